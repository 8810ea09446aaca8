/*
 * Fills numbered placeholders, parses integers strictly and makes dotted type names. Filling scans
 * the format once and hands what stands between braces down to the formatting of one argument. An
 * empty result on the way means that the placeholder was not understood, and its characters are
 * then copied as they stand.
 */
#include "platform/core/Format.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <memory>

namespace Tolva::Platform {
namespace {

// A larger count after D or F makes the placeholder invalid, which bounds the padding a format can
// ask for.
constexpr int MaxDigits = 32;

std::optional<int> ParseDigitCount(std::string_view text) {
    const std::optional<int> count = ParseInt(text);
    return count && *count >= 0 && *count <= MaxDigits ? count : std::nullopt;
}

std::string Padded(long long number, int digits) {
    // The width counts the minus sign, so it is widened by one for negatives: -5 with two digits
    // gives "-05".
    return fmt::format("{:0{}}", number, digits + (number < 0 ? 1 : 0));
}

std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view style) {
    if (const auto* text = std::get_if<std::string>(&arg.value)) return *text;
    const auto* integer = std::get_if<long long>(&arg.value);
    const double real = integer ? static_cast<double>(*integer) : std::get<double>(arg.value);
    if (style.empty()) return integer ? std::to_string(*integer) : fmt::format("{:.7g}", real);

    if (style.find_first_not_of('0') == std::string_view::npos) {
        const auto digits = static_cast<int>(style.size());
        return integer ? Padded(*integer, digits) : fmt::format("{:0{}.0f}", real, digits);
    }
    // The style is not empty here, so its first character can be read. A letter without a count,
    // such as "D", yields no digits and is refused.
    const std::optional<int> digits = ParseDigitCount(style.substr(1));
    if (digits && style[0] == 'D' && integer) return Padded(*integer, *digits);
    if (digits && style[0] == 'F') return fmt::format("{:.{}f}", real, *digits);
    return std::nullopt;
}

/// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    const auto colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    return FormatOne(args[*index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

} // namespace

std::string FormatWith(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            // Skips the second brace of a pair; the first is appended below.
            ++i;
        } else if (const auto end = c == '{' ? format.find('}', i) : std::string_view::npos;
                   end != std::string_view::npos) {
            // On failure only the opening brace is copied and the scan resumes right after it, so
            // a later placeholder still works: in "{x {0}" the "{0}" is filled.
            if (const auto filled = FillPlaceholder(format.substr(i + 1, end - i - 1), args)) {
                text += *filled;
                i = end;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    // from_chars takes a minus but no plus. The plus of "+-5" is kept so that the text is refused
    // instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free as the deleter. It gives null on
    // failure, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

} // namespace Tolva::Platform
