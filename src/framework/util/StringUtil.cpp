/*
 * Splits, lowers and compares texts byte by byte. Both tests that ignore case rest on Lower, which
 * changes only A to Z, so UTF-8 letters outside ASCII must match exactly.
 */
#include "framework/util/StringUtil.h"

#include <algorithm>

namespace Tolva::StringUtil {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

void Append(std::string& src, std::string_view args) {
    src += args;
}

std::vector<std::string> Split(std::string_view input, std::string_view separator, EmptyParts options) {
    std::vector<std::string> parts;
    if (input.empty() || separator.empty()) return parts;
    // The bound includes the size itself, so a separator at the end yields a last empty part:
    // "a,b," cut at "," gives "a", "b" and "", or just "a" and "b" with Remove.
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find_first_of(separator, start), input.size());
        if (end > start || options == EmptyParts::Keep) parts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // An empty part is found in any text.
    return ToLower(text).find(ToLower(part)) != std::string::npos;
}

} // namespace Tolva::StringUtil
