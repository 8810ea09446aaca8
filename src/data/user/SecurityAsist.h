#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the local save: AES-256 in ECB mode with PKCS7 padding, under the build's save key.
namespace Tolva::SecurityAsist {

/// Encrypts, then encodes as Base64. The same text always gives the same result.
std::string EncryptString(std::string_view toEncrypt);
/// None for a text that `EncryptString` cannot have made; an empty text stays empty.
std::optional<std::string> DecryptString(std::string_view toDecrypt);

/// The same without Base64.
std::string EncryptBytes(std::string_view bytes);
std::optional<std::string> DecryptBytes(std::string_view bytes);

} // namespace Tolva::SecurityAsist
