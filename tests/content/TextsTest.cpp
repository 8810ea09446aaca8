/*
 * Checks the shipped texts in three ways: the languages agree with English in keys and
 * placeholders, the keys that templates and tables ask for exist, and the fonts can draw the
 * characters used. The fixture's constructor reads the language table into one map of texts per
 * language, and all the tests work on that.
 */
#include <utf8cpp/utf8.h>

#include <map>
#include <set>

#include "content/ShippedContent.h"
#include "data/ItemTypes.h"
#include "data/tables/GameDataManager.h"
#include "platform/core/Format.h"
#include "platform/render/Font.h"

namespace Tolva::Testing {
namespace {

using Platform::Format;
using Texts = std::map<std::string, std::string>;

class ContentTexts : public ShippedContent {
protected:
    ContentTexts() {
        const Json file = Document("ExcelTableDatas/Localization/language");
        for (const auto& [language, entries] : file.items()) {
            for (const Json& entry : entries) {
                // emplace keeps the first text and reports false for a repeated key. Plain
                // assignment would hide the duplicate.
                const bool isNew = languages[language].emplace(entry.at("Key"), entry.at("Value")).second;
                EXPECT_TRUE(isNew) << language << ' ' << entry;
            }
        }
    }

    // Looking in English is enough, because the first test holds the other languages to the same
    // keys.
    void ExpectText(const std::string& key) { EXPECT_TRUE(languages["EN"].contains(key)) << key; }

    /// Checks the text keys at any depth of a template or a table.
    void ExpectTextsOf(const Json& value) {
        // True for both objects and arrays, so lists are walked as well. The recursion ends at
        // plain values.
        if (!value.is_structured()) return;
        for (const auto& [name, member] : value.items()) {
            if (name == "TextKey" || name == "scriptKeys" || name == "productName") ExpectText(member);
            ExpectTextsOf(member);
        }
    }

    std::map<std::string, Texts> languages;
};

// "{0} of {1}" gives "{0" and "{1", as the closing brace is left out. A translation may change
// their order, but a multiset still notices when one is used twice or dropped.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open));
    return found;
}

TEST_F(ContentTexts, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const Texts& english = languages["EN"];
    for (const char* language : {"EN", "FR", "ES", "DE", "PT", "KR", "JP"}) {
        Texts& texts = languages[language];
        // Has to come before the loop: texts[key] adds an empty text for a missing key, which
        // would change the size being compared.
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, text] : english) {
            EXPECT_NE(texts[key], "") << language << ' ' << key;
            EXPECT_EQ(PlaceholdersOf(texts[key]), PlaceholdersOf(text)) << language << ' ' << key;
        }
    }
}

TEST_F(ContentTexts, EveryKeyThatATemplateOrATableAsksForExists) {
    for (const char* folder : {"Prefabs", "Scenes", "ExcelTableDatas/Game"}) {
        for (const std::string& path : AssetsIn(folder)) ExpectTextsOf(Document(path));
    }
    const Json stages = Document("ExcelTableDatas/Game/stages");
    for (const Json& stage : stages.at("data")) {
        // For stage 4 the part "talk_title" asks for "string_talk_title_4".
        for (const char* part : {"title_foreword", "title_description", "talk_title", "talk_choice1",
                                 "talk_choice2", "talk_choice3", "talk_result"}) {
            ExpectText(Format("string_{0}_{1}", part, stage.at("id").get<int>()));
        }
    }
    for (const eItemsType item : HeldItems) {
        // The order of the enum decides the word: values below SHUFFLE are boosters. The remainder
        // by 100 drops the group digits, so a value of 203 would give 3.
        const char* kind = item < eItemsType::SHUFFLE ? "booster" : "item";
        for (const char* part : {"title", "dec"})
            ExpectText(Format("string_{0}{1}_{2}", kind, static_cast<int>(item) % 100, part));
    }
}

TEST_F(ContentTexts, EveryCharacterHasInkInItsLanguagesFont) {
    // A character and the question mark must be drawn at one size, or their pictures could not be
    // compared.
    constexpr int PixelsPerEm = 32;
    for (const auto& [language, texts] : languages) {
        std::set<char32_t> characters;
        for (const auto& [key, text] : texts) {
            for (const char32_t character : utf8::utf8to32(text)) characters.insert(character);
        }
        // Blanks are rightly drawn without ink and would fail the test below.
        for (const char32_t blank : {U' ', U'\n', U'\u00A0', U'\u3000'}) characters.erase(blank);

        const auto font = Platform::TheAssets().Load<Platform::Font>(language == "KR" ? "Fonts/BMJUA_ttf"
                                                                                      : "Fonts/Default");
        // A font draws a question mark for what it lacks.
        const auto standIn = font->Rasterise(U'?', PixelsPerEm).coverage;
        for (const char32_t character : characters) {
            const auto ink = font->Rasterise(character, PixelsPerEm).coverage;
            const bool hasInk = std::ranges::any_of(ink, [](std::uint8_t pixel) { return pixel > 0; });
            // A picture equal to the question mark's means that the character is missing. The
            // question mark itself is let through, since it always equals its own picture.
            EXPECT_TRUE(hasInk && (ink != standIn || character == U'?'))
                << language << ": " << utf8::utf32to8(std::u32string(1, character));
        }
    }
}

} // namespace
} // namespace Tolva::Testing
