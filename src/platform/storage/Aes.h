#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Platform {

inline constexpr std::size_t Aes256KeySize = 32;

/// AES-256 in ECB mode with PKCS7 padding. Throws `std::invalid_argument` unless `key` is 32 bytes.
std::string Aes256EcbEncrypt(std::string_view key, std::string_view plain);

/// The reverse of `Aes256EcbEncrypt`. None when `cipher` is not whole blocks or its padding is wrong.
std::optional<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher);

} // namespace Tolva::Platform
