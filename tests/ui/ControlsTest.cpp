/*
 * Drives the wrappers for a button, a toggle and a text through the platform controls beneath
 * them. Each test boots the game, builds an object holding a control and its wrapper, then acts on
 * one of the two. What ran is read from `calls`, a list that the bound actions append to, or from
 * the text and font of the label.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/IdleGame.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/controls/UIModuleToggle.h"

namespace Tolva::Testing {
namespace {

class ControlsTest : public IdleGame {
protected:
    /// A new object with a `Control` and its wrapper, which is given.
    template <class Control, class Wrapper>
    static Wrapper& Make() {
        SceneObject& object = SceneObject::Create("Control");
        object.AddComponent<Control>();
        return object.AddComponent<Wrapper>();
    }

    Names calls;
};

TEST_F(ControlsTest, AButtonRunsOnlyItsLatestActionWhichMayClickOrUnbindIt) {
    Boot();
    auto& button = Make<Platform::Button, UIModuleButton>();
    // Sounds made so far are taken away, so the count below covers the clicks alone.
    TakeSounds();
    button.Set(*this, [&] { calls.emplace_back("first"); });
    button.Set(*this, [&] {
        // Three clicks are emitted, yet "second" is noted once: the click from inside the action
        // does not run it again, and the last one comes after `Remove`.
        button.Button->onClick.Emit();
        button.Remove();
        calls.emplace_back("second");
    });
    button.Button->onClick.Emit();
    button.Button->onClick.Emit();
    EXPECT_EQ(calls, Names{"second"});
    EXPECT_EQ(TakeSounds().size(), 1U);

    button.SfxButtonClick = eUIModuleSfxType::NONE;
    button.Set(*this, [&] { calls.emplace_back("silent"); });
    button.Button->onClick.Emit();
    EXPECT_EQ(calls.back(), "silent");
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ControlsTest, AToggleKeepsItsFirstActionUntilItIsRemoved) {
    Boot();
    auto& toggle = Make<Platform::Toggle, UIModuleToggle>();
    const auto bind = [&](const std::string& name) {
        toggle.Set(*this, [this, name](bool isOn) { calls.push_back(name + (isOn ? " on" : " off")); });
    };
    bind("first");
    // This binding is ignored while "first" holds. After `Remove` the next one is accepted, hence
    // "third off".
    bind("second");
    toggle.Toggle->SetIsOn(true);
    toggle.Remove();
    bind("third");
    toggle.Toggle->SetIsOn(false);
    EXPECT_EQ(calls, (Names{"first on", "third off"}));
}

TEST_F(ControlsTest, ATextResolvesItsKeyWithArgumentsAndAgainWhenEnabled) {
    Boot();
    auto& localized = Make<Platform::Text, LocalizationText>();
    const auto& label = *localized.Object().GetComponent<Platform::Text>();
    EXPECT_EQ(label.text, "EMPTY");
    localized.SetTextKey("string_level_count");
    EXPECT_EQ(label.text, "Level {0}");
    localized.SetTextKey("string_level_count", {12});
    // Plain text replaces what is shown but not the key and its argument, so enabling again turns
    // "Level {0}" and 12 into "Level 12".
    localized.SetNormalText("plain");
    EXPECT_EQ(label.text, "plain");
    localized.SetEnabled(false);
    localized.SetEnabled(true);
    EXPECT_EQ(label.text, "Level 12");
    EXPECT_FALSE(label.font);
}

TEST_F(ControlsTest, KoreanTextsGetTheirOwnFont) {
    // The table and the language must be in place before `Boot`.
    overlay.Write("ExcelTableDatas/Localization/language.json", R"({"KR": [{"Key": "a", "Value": "b"}]})");
    options.game.language = "ko";
    Boot();
    const auto& localized = Make<Platform::Text, LocalizationText>();
    EXPECT_TRUE(localized.Object().GetComponent<Platform::Text>()->font);
}

} // namespace
} // namespace Tolva::Testing
