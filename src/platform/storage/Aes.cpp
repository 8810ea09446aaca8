#include "platform/storage/Aes.h"

#include <mbedtls/aes.h>

#include <climits>
#include <stdexcept>

namespace Tolva::Platform {
namespace {

constexpr std::size_t BlockSize = 16;

/// Runs whole blocks through the cipher in place; `mode` is the library's direction.
void Transform(std::string_view key, int mode, std::string& blocks) {
    if (key.size() != Aes256KeySize) throw std::invalid_argument("an AES-256 key must be 32 bytes long");

    mbedtls_aes_context context;
    mbedtls_aes_init(&context);
    const auto setKey = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
    setKey(&context, reinterpret_cast<const unsigned char*>(key.data()), Aes256KeySize * CHAR_BIT);
    for (std::size_t offset = 0; offset < blocks.size(); offset += BlockSize) {
        auto* block = reinterpret_cast<unsigned char*>(&blocks[offset]);
        mbedtls_aes_crypt_ecb(&context, mode, block, block);
    }
    mbedtls_aes_free(&context);
}

} // namespace

std::string Aes256EcbEncrypt(std::string_view key, std::string_view plain) {
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    std::string blocks(plain);
    blocks.append(padding, static_cast<char>(padding));
    Transform(key, MBEDTLS_AES_ENCRYPT, blocks);
    return blocks;
}

std::optional<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher) {
    if (cipher.empty() || cipher.size() % BlockSize != 0) return std::nullopt;

    std::string blocks(cipher);
    Transform(key, MBEDTLS_AES_DECRYPT, blocks);

    const std::size_t padding = static_cast<unsigned char>(blocks.back());
    if (padding == 0 || padding > BlockSize) return std::nullopt;
    const std::size_t length = blocks.size() - padding;
    if (blocks.find_first_not_of(blocks.back(), length) != std::string::npos) return std::nullopt;
    blocks.resize(length);
    return blocks;
}

} // namespace Tolva::Platform
