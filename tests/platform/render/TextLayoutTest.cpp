/*
 * Lays out text and checks its line breaks, size and alignment, then checks the glyphs of the real
 * fonts. The layout tests use a font with square characters, so a line's width is its character
 * count times the size. LinesOf turns a layout back into text, which lets the cases be written as
 * pairs of strings. The font tests load through the asset store and compare coverage bitmaps.
 */
#include <utf8cpp/utf8.h>

#include "platform/RuntimeTest.h"
#include "platform/render/Font.h"
#include "platform/render/text/TextLayout.h"

namespace Tolva::Platform {
namespace {

/// Every character is one em wide.
class SquareFont : public FontMetrics {
public:
    float Advance(char32_t /*character*/) const override { return 1; }
    float Kerning(char32_t /*left*/, char32_t /*right*/) const override { return 0; }
};

/// The lines without their spaces, joined by "|".
std::string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A line break shows only as a change of y between neighbouring glyphs.
        if (i > 0 && layout.glyphs[i].y != layout.glyphs[i - 1].y) lines += U'|';
        lines += layout.glyphs[i].character;
    }
    return utf8::utf32to8(lines);
}

TEST(TextLayoutTest, BreaksLinesWhereTheScriptAllows) {
    // Spaces at a break take no room, and a word longer than the line is cut. An exclamation mark
    // or ideographic full stop may not start a line, so it pulls the text before it down, even
    // across a space. An opening bracket may not end one. Korean breaks at its spaces and not
    // between syllables. An invalid byte becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"ab cd efg", "abcd|efg"},
        {"abcde   fg", "abcde|fg"},
        {"a\r\nb", "a|b"},
        {"abc-defg", "abc-|defg"},
        {"a bcd !", "a|bcd!"},
        {"abcdefgh", "abcde|fgh"},
        {"あいうえおかき", "あいうえお|かき"},
        {"あいうえお。き", "あいうえ|お。き"},
        {"あいうえ「お」", "あいうえ|「お」"},
        {"가나다 라마바", "가나다|라마바"},
        {"a\xFF", "a\uFFFD"},
    };
    // At size 10 a box 50 wide holds five characters. With minSize equal to size the text cannot
    // shrink to avoid a break.
    const TextLayout::Options fiveWide{.boxWidth = 50, .boxHeight = 500, .size = 10, .minSize = 10};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout::Make(text, SquareFont(), fiveWide)), lines);
}

TEST(TextLayoutTest, BalancingEvensOutLinesWithoutAddingOne) {
    // Filling lines greedily would give "ab cd ef" and a lone "g". The second case has no better
    // split, and in the third "a b c d" already fits on one line, so it is not divided.
    const std::pair<std::string, std::string> cases[] = {
        {"ab cd ef g", "abcd|efg"},
        {"abcdefgh i", "abcdefgh|i"},
        {"a b c d\ne", "abcd|e"},
    };
    TextLayout::Options eightWide{.boxWidth = 80, .boxHeight = 500, .size = 10, .minSize = 10};
    eightWide.balance = true;
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout::Make(text, SquareFont(), eightWide)), lines);
}

TEST(TextLayoutTest, ShrinksRatherThanCutAWordOrOverflow) {
    const TextLayout::Options box{
        .boxWidth = 100, .boxHeight = 30, .size = 20, .minSize = 4, .lineSpacing = 1};
    EXPECT_EQ(TextLayout::Make("abcde", SquareFont(), box).size, 20);

    const TextLayout word = TextLayout::Make("abcdefghij", SquareFont(), box);
    EXPECT_EQ(word.lineCount, 1);
    // Ten characters in a width of 100 allow a size of 10 at most. The tolerance accepts a result
    // slightly below that.
    EXPECT_NEAR(word.size, 9.75, 0.25);

    const TextLayout twoWords = TextLayout::Make("abcde fghij", SquareFont(), box);
    EXPECT_EQ(twoWords.lineCount, 2);
    // On one line, 11 characters would force the size down to about 9. Two lines in a height of 30
    // allow up to 15.
    EXPECT_NEAR(twoWords.size, 14.6, 0.4);

    // Even at size 4 this takes 36 lines of 25 letters, far too high for the box, but the size
    // stops at minSize.
    EXPECT_EQ(TextLayout::Make(std::string(900, 'a'), SquareFont(), box).size, 4);
}

TEST(TextLayoutTest, AlignsEachLineWithoutItsTrailingSpaces) {
    const TextLayout layout = TextLayout::Make(
        "abcd e", SquareFont(),
        {.boxWidth = 50, .boxHeight = 100, .size = 10, .minSize = 10, .alignX = 1, .alignY = 1});
    // The first line is 40 wide and ends at the right edge of 50, so it starts at 10. Counting the
    // space after "d" would move it to 0.
    EXPECT_FLOAT_EQ(layout.glyphs.front().x, 10);
    EXPECT_FLOAT_EQ(layout.glyphs.back().x, 40);
    EXPECT_NEAR(layout.glyphs.front().y, 91, 1);
}

using FontTest = RuntimeTest;

TEST_F(FontTest, ASubstituteIsDrawnInPlaceOfItsCharacter) {
    const auto font = TheAssets().Load<Font>(Font::DefaultPath);
    EXPECT_EQ(font->Rasterise(U'0', 32).coverage, font->Rasterise(U'O', 32).coverage);
    EXPECT_EQ(font->Advance(U'0'), font->Advance(U'O'));
}

TEST_F(FontTest, EveryFontFindsInkForEveryLanguage) {
    for (const std::string path : {"Fonts/Default", "Fonts/BMJUA_ttf"}) {
        const auto font = TheAssets().Load<Font>(path);
        // The fonts have no such emoji and draw a question mark for it. A character that matches
        // this bitmap below is therefore missing from the font.
        const GlyphBitmap standIn = font->Rasterise(U'\U0001F600', 32);
        EXPECT_EQ(standIn.coverage, font->Rasterise(U'?', 32).coverage);
        for (const char32_t character : std::u32string(U"Aßéãœ¿×あ漢한")) {
            const GlyphBitmap glyph = font->Rasterise(character, 32);
            EXPECT_TRUE(std::ranges::any_of(glyph.coverage, [](int ink) { return ink > 200; }))
                << path << +character;
            EXPECT_NE(glyph.coverage, standIn.coverage) << path << +character;
        }
    }
}

} // namespace
} // namespace Tolva::Platform
