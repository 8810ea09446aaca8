/*
 * Encrypts and decrypts saves under one key; the string pair wraps the byte pair in Base64.
 */
#include "data/user/SecurityAsist.h"

#include "platform/storage/Aes.h"
#include "platform/storage/Base64.h"
#include "services/settings/BuildInfoSettings.h"

namespace Tolva::SecurityAsist {

std::string EncryptString(std::string_view toEncrypt) {
    return Platform::Base64Encode(EncryptBytes(toEncrypt));
}

std::optional<std::string> DecryptString(std::string_view toDecrypt) {
    // Padding makes even an empty plaintext a full block, so empty input is no ciphertext and is
    // answered here.
    if (toDecrypt.empty()) return "";
    const std::optional<std::string> bytes = Platform::Base64Decode(toDecrypt);
    return bytes ? DecryptBytes(*bytes) : std::nullopt;
}

std::string EncryptBytes(std::string_view bytes) {
    // A save opens only under the key that wrote it.
    return Platform::Aes256EcbEncrypt(BuildInfoSettings::Instance().SaveKey, bytes);
}

std::optional<std::string> DecryptBytes(std::string_view bytes) {
    return Platform::Aes256EcbDecrypt(BuildInfoSettings::Instance().SaveKey, bytes);
}

} // namespace Tolva::SecurityAsist
