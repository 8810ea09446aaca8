#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Platform {

/// Standard Base64 with padding and no line breaks.
std::string Base64Encode(std::string_view bytes);

/// The bytes of `text`. None unless its length is a multiple of four, every character is of the
/// standard alphabet, and padding stands only at the end.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace Tolva::Platform
