#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace Tolva::Platform {

/// One argument of a text format: an integer, a real number or a text.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}

    std::variant<long long, double, std::string> value;
};

/// Fills numbered placeholders: "{0}", "{3:D2}" and "{0:00}" (at least two digits), "{0:F2}" (two decimals);
/// "{{" and "}}" are braces. Formats come from translators, so a bad placeholder just stays in the text.
std::string FormatWith(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatWith(format, list);
}

/// The whole text as a decimal integer, with an optional sign and blanks around it; empty on overflow.
std::optional<int> ParseInt(std::string_view text);

/// The dotted name of a class, such as "Tolva.Manager.PageManager".
std::string FullTypeName(const std::type_info& type);

} // namespace Tolva::Platform
