/*
 * Turns UTF-8 text into glyph positions inside a box. The text is decoded and measured once, in
 * ems, so trying another size only changes how many ems fit on a line. Make breaks the text
 * greedily, shrinks and breaks again until it fits or the smallest size is reached, then may even
 * out the lines before it places the glyphs from the top line down.
 */
#include "platform/render/text/TextLayout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <limits>
#include <string>

namespace Tolva::Platform {
namespace {

/// The height of capitals and digits in ems. Centring that, not the font's line box, centres what the eye
/// sees.
constexpr float CapHeight = 0.72f;
// Each retry is 5% smaller, as in 40, 38, 36.1.
constexpr float ShrinkStep = 0.95f;

constexpr std::u32string_view NeverStartsLine =
    U"、。，．・：；？！ー〜～…‥々）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)]%";
constexpr std::u32string_view NeverEndsLine = U"（「『【〔〈《([";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// Kana, kanji and their punctuation, which are written without spaces.
bool IsJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

// The bans are tested before the permissions, so a hyphen followed by a full stop stays with it.
// As a space may not start a line, a run of spaces stays on the line before: "a  b" can break only
// in front of the b.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || NeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (NeverEndsLine.find(before) != std::u32string_view::npos) return false;
    return IsSpace(before) || before == U'-' || IsJapanese(before) || IsJapanese(after);
}

// Malformed bytes are replaced first because utf8to32 throws on them. Without '\r', "\r\n" counts
// as one line end.
std::u32string Decode(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string characters;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    std::erase(characters, U'\r');
    return characters;
}

// A half-open range of character indices. Trailing spaces lie inside it, the '\n' that ends it
// does not.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// In ems, without trailing spaces.
    float width = 0;
};

struct Lines {
    std::vector<Line> lines;
    bool cutsWord = false;
};

/// The characters of a text with the pen's step after each.
class Paragraphs {
public:
    Paragraphs(std::string_view text, const FontMetrics& font) : characters(Decode(text)) {
        for (size_t i = 0; i < characters.size(); ++i) {
            const float kerning =
                i + 1 < characters.size() ? font.Kerning(characters[i], characters[i + 1]) : 0;
            // The kerning towards the next character is part of the step, so a pen position is a
            // plain sum of steps.
            steps.push_back(characters[i] == U'\n' ? 0 : font.Advance(characters[i]) + kerning);
        }
    }

    Lines Break(float maxWidth) const {
        Lines result;
        // The `<=` gives empty text one empty line and "a\n" two lines. Fits, Balanced and
        // BlockHeight depend on there being at least one.
        for (size_t begin = 0; begin <= characters.size();) {
            const Line line = FillLine(begin, maxWidth, result.cutsWord);
            result.lines.push_back(line);
            const bool wrapped = line.end < characters.size() && characters[line.end] != U'\n';
            begin = wrapped ? line.end : line.end + 1;
        }
        return result;
    }

    std::u32string characters;
    std::vector<float> steps;

private:
    // With steps of 0.5 and a width of 1.2, "ab cd" notes a break before c at width 1.0. The pen
    // then reaches 2.0, so the line is "ab " and the next one starts at c.
    Line FillLine(size_t begin, float maxWidth, bool& cutsWord) const {
        Line line{begin, begin};
        Line atLastBreak = line;
        float pen = 0;
        for (size_t i = begin; i < characters.size() && characters[i] != U'\n'; line.end = ++i) {
            if (i > begin && MayBreakBetween(characters[i - 1], characters[i])) atLastBreak = line;
            pen += steps[i];
            // Spaces move the pen but neither widen the line nor overflow it, so they may hang
            // over the edge.
            if (IsSpace(characters[i])) continue;
            // The first character is taken however wide it is; otherwise Break would never
            // advance.
            if (pen > maxWidth && i > begin) {
                if (atLastBreak.end > begin) return atLastBreak;
                cutsWord = true;
                return line;
            }
            line.width = pen;
        }
        return line;
    }
};

// The first line counts as one em: three lines at a spacing of 1.2 make 3.4 ems.
float BlockHeight(const Lines& broken, float lineSpacing) {
    return 1 + static_cast<float>(broken.lines.size() - 1) * lineSpacing;
}

// The width is tested even after wrapping, since a single character wider than the box does not
// set `cutsWord`.
bool Fits(const Lines& broken, float size, const TextLayout::Options& options) {
    const float widest = std::ranges::max(broken.lines, {}, &Line::width).width;
    return !broken.cutsWord && widest * size <= options.boxWidth &&
           BlockHeight(broken, options.lineSpacing) * size <= options.boxHeight;
}

/// The narrowest breaking that needs no more lines than `broken`, so that no word is left on its own.
Lines Balanced(const Paragraphs& text, Lines broken) {
    constexpr float Precision = 0.25f;
    float tooNarrow = 0;
    float wideEnough = std::ranges::max(broken.lines, {}, &Line::width).width;
    // Bisects the width, with `broken` holding the last breaking that passed. From 8 ems it takes
    // five rounds to close the gap to 0.25.
    while (wideEnough - tooNarrow > Precision) {
        const float width = (tooNarrow + wideEnough) / 2;
        Lines narrower = text.Break(width);
        if (narrower.cutsWord || narrower.lines.size() > broken.lines.size()) {
            tooNarrow = width;
        } else {
            wideEnough = width;
            broken = std::move(narrower);
        }
    }
    return broken;
}

} // namespace

TextLayout TextLayout::Make(std::string_view utf8, const FontMetrics& font, const Options& options) {
    TextLayout layout;
    if (options.size <= 0) return layout;
    const Paragraphs text(utf8, font);
    const auto breakAt = [&](float size) {
        // At size 30 a box 300 wide holds 10 ems. Without wrapping only '\n' ends a line.
        return text.Break(options.wrap ? options.boxWidth / size : std::numeric_limits<float>::infinity());
    };

    const float minSize = std::max(options.minSize, 1.0f);
    float size = options.size;
    Lines broken = breakAt(size);
    while (size > minSize && !Fits(broken, size, options)) {
        // The last step lands exactly on `minSize`, where the loop ends even if the text still
        // overflows.
        size = std::max(size * ShrinkStep, minSize);
        broken = breakAt(size);
    }
    if (options.wrap && options.balance && broken.lines.size() > 1)
        broken = Balanced(text, std::move(broken));
    layout.size = size;
    layout.lineCount = static_cast<int>(broken.lines.size());

    const float height = BlockHeight(broken, options.lineSpacing) * size;
    const float top = (options.boxHeight - height) * options.alignY + height;
    // A line of size 20 centred in a height of 100 has its top at 60 and its baseline at 42.8. Its
    // capitals reach 57.2, so their middle is at 50.
    float baseline = top - (1 + CapHeight) / 2 * size;
    for (const Line& line : broken.lines) {
        float pen = (options.boxWidth - line.width * size) * options.alignX;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (!IsSpace(text.characters[i])) layout.glyphs.push_back({text.characters[i], pen, baseline});
            pen += text.steps[i] * size;
        }
        layout.endX = pen;
        layout.endY = baseline;
        baseline -= options.lineSpacing * size;
    }
    return layout;
}

} // namespace Tolva::Platform
