/*
 * Reads a sprite's size, scale, pivot and slice borders by searching the SVG text, without an XML
 * parser. Parse first strips the comments, then cuts out the opening <svg> tag and lets
 * ReadNumbers fill the fields from its attributes. Absent attributes keep the defaults of the
 * struct, and the checks at the end refuse values that make no usable picture.
 */
#include "SvgHeader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Tolva::Content {
namespace {

constexpr size_t NotFound = std::string_view::npos;

// Text inside a comment must not pass for the root element or a forbidden filter. "a<!--b-->c"
// becomes "ac"; a comment that never ends swallows the rest.
std::string WithoutComments(std::string_view svg) {
    constexpr std::string_view CommentEnd = "-->";
    std::string text;
    for (size_t start = svg.find("<!--"); start != NotFound; start = svg.find("<!--")) {
        text += svg.substr(0, start);
        const size_t end = svg.find(CommentEnd, start);
        svg.remove_prefix(end == NotFound ? svg.size() : end + CommentEnd.size());
    }
    return text += svg;
}

// The result points into `tag`, which must outlive it. The name must be followed directly by the
// equals sign.
std::optional<std::string_view> Attribute(std::string_view tag, const std::string& name) {
    // In `<svg stroke-width="3" width="40"` the first match for "width" follows a hyphen and is
    // passed over, and the second gives "40".
    for (size_t at = tag.find(name + '='); at != NotFound; at = tag.find(name + '=', at + 1)) {
        // "stroke-width" is not "width".
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const size_t quote = tag.find_first_of("\"'", at);
        if (quote == NotFound) break;
        // Ends at the same kind of quote that opened the value, so the other kind may appear
        // inside.
        return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return std::nullopt;
}

/// Fills `numbers` from an attribute, and leaves them alone when it is absent.
void ReadNumbers(std::string_view tag, const std::string& name, std::span<float> numbers) {
    const auto value = Attribute(tag, name);
    if (!value) return;
    std::istringstream stream{std::string(*value)};
    for (float& number : numbers) stream >> number;
    // Noted before the next read, which fails by itself when nothing follows the last number.
    const bool complete = !stream.fail();
    std::string rest;
    stream >> rest;
    // Two numbers read from "0.5 1" pass, but "0.5" has too few, "0.5 1 2" leaves a rest, and the
    // comma in "0.5,1" stops the reading.
    if (!complete || !(rest.empty() || rest == "px")) {
        throw std::runtime_error(name + " must be " + std::to_string(numbers.size()) +
                                 " plain number(s), not \"" + std::string(*value) + '"');
    }
}

int ToPixels(float units, float scale) {
    // Rounds to the nearest pixel and never below 1: at scale 2, 10.2 units give 20 pixels and 0.1
    // units still give 1.
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

} // namespace

SvgHeader SvgHeader::Parse(std::string_view svg) {
    const std::string text = WithoutComments(svg);
    if (text.find("<feDropShadow") != NotFound) {
        throw std::runtime_error("feDropShadow would hide its element; use feGaussianBlur and feOffset");
    }
    const size_t start = text.find("<svg");
    if (start == NotFound) throw std::runtime_error("there is no <svg> element");
    const std::string tag = text.substr(start, text.find('>', start) - start);

    SvgHeader header;
    ReadNumbers(tag, "width", {&header.width, 1});
    ReadNumbers(tag, "height", {&header.height, 1});
    ReadNumbers(tag, "data-scale", {&header.scale, 1});
    ReadNumbers(tag, "data-pivot", header.pivot);
    ReadNumbers(tag, "data-slice", header.slice);

    // Width and height start at 0, so this also catches attributes that are absent.
    if (header.width <= 0 || header.height <= 0) throw std::runtime_error("<svg> needs a width and a height");
    if (header.scale <= 0) throw std::runtime_error("data-scale must be above 0");
    const auto [left, top, right, bottom] = header.slice;
    // Opposite borders may meet but not overlap: in a width of 40, 20 and 20 pass while 20 and 21
    // do not.
    if (std::ranges::min(header.slice) < 0 || left + right > header.width || top + bottom > header.height) {
        throw std::runtime_error("the data-slice borders do not fit in the picture");
    }
    return header;
}

int SvgHeader::PixelWidth() const {
    return ToPixels(width, scale);
}

int SvgHeader::PixelHeight() const {
    return ToPixels(height, scale);
}

} // namespace Tolva::Content
