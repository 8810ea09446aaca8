#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Format.h"

/// Texts here are names and keys: letter case means that of ASCII.
namespace Tolva::StringUtil {

enum class EmptyParts { Keep, Remove };

/// Fills the numbered placeholders. Without arguments the format comes back as it is, braces included.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(format);
    } else {
        return Platform::Format(format, args...);
    }
}

void Append(std::string& src, std::string_view args);

/// Cuts at every character of `separator`. No parts at all when either text is empty.
std::vector<std::string> Split(std::string_view input, std::string_view separator,
                               EmptyParts options = EmptyParts::Keep);

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

} // namespace Tolva::StringUtil
