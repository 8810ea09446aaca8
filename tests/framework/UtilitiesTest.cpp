/*
 * Pins down the edge cases of small helpers: shuffles, timed waits, version and price texts,
 * paths, searches in the scene, copying under a parent, and the undo history. Tests that need a
 * scene or frames run on Platform::RuntimeTest, while the text and history tests need no runtime.
 * They share no state, so each can be read by itself.
 */
#include <algorithm>
#include <set>

#include "framework/command/CommandManager.h"
#include "framework/util/ComponentFactory.h"
#include "framework/util/EngineAssist.h"
#include "framework/util/SceneObjectFactory.h"
#include "framework/util/StringUtil.h"
#include "framework/util/TolvaUtils.h"
#include "platform/RuntimeTest.h"
#include "platform/scene/Camera.h"

namespace Tolva {
namespace {

using Texts = std::vector<std::string>;
using UtilitiesTest = Platform::RuntimeTest;

TEST_F(UtilitiesTest, AShuffleReachesEveryOrderOfItsRangeAndNothingBeyond) {
    std::set<std::vector<int>> orders;
    // Three elements have 3! = 6 orders. With a fair shuffle, the chance that 100 rounds miss one
    // of them is below one in ten million.
    for (int round = 0; round < 100; ++round) {
        std::vector<int> list{1, 2, 3, 4, 5};
        TolvaUtils::ShuffleList(list, 3);
        EXPECT_TRUE(list[3] == 4 && list[4] == 5);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
    // Four numbers from 3 up to but not including 7 must be exactly 3, 4, 5 and 6, so none repeats
    // and the upper bound is left out.
    EXPECT_TRUE(std::ranges::is_permutation(TolvaUtils::GetRandom(4, 3, 7), std::vector{3, 4, 5, 6}));
}

TEST_F(UtilitiesTest, WaitForStartsOverWhenItsConditionBreaks) {
    bool holds = true;
    const RoutineHandle wait = StartRoutine(*this, TolvaUtils::WaitFor([&] { return holds; }, 0.5F));
    Frames(20);
    // The condition held for 20 frames and then for 25, but the broken frame between them discards
    // the first 20. The 25 fall short of half a second; the 35 reached at the end do not.
    holds = false;
    Frames(1);
    holds = true;
    Frames(25);
    EXPECT_TRUE(wait.IsRunning());
    Frames(10);
    EXPECT_FALSE(wait.IsRunning());
}

TEST(TextUtilities, ComparesVersions) {
    struct Case {
        const char* app;
        const char* last;
        bool needsUpdate;
    };
    // Parts compare as numbers, so 1.10.0 is above 1.9.0. The number after the underscore decides
    // only between equal versions: 1.2.3_1203 needs 1.2.3_1204, but 1.10.0_1 does not need
    // 1.9.0_2. A malformed last version asks for an update, an empty one does not.
    for (const auto& [app, last, needsUpdate] : {
             Case{"1.2.3_1203", "1.2.4_1204", true},
             Case{"1.3.0_1300", "1.2.9_1209", false},
             Case{"1.2.3_1203", "1.2.3_1204", true},
             Case{"1.2.3_1203", "1.2.3_1203", false},
             Case{"1.10.0_1", "1.9.0_2", false},
             Case{"1.2.3_1203", "1.2_12", true},
             Case{"1.2.3_1203", "1.x.0_1", true},
             Case{"1.2.3_1203", "", false},
         }) {
        EXPECT_EQ(TolvaUtils::CompareVersionForNeedUpdate(app, last), needsUpdate) << app << " " << last;
    }
}

TEST(TextUtilities, SpacesOnlyAOneCharacterCurrencySign) {
    // The pound sign is one character but two bytes in UTF-8, so counting bytes would not
    // recognise it.
    EXPECT_EQ(TolvaUtils::GetPrettyLocalizedPrice("£0.99"), "£ 0.99");
    // Left alone are an empty text, a sign with nothing after it, a price that starts with a
    // digit, and a sign of two characters.
    for (const char* price : {"", "$", "0,99 €", "R$4.90"})
        EXPECT_EQ(TolvaUtils::GetPrettyLocalizedPrice(price), price);
}

TEST(TextUtilities, FormatsSplitsAndTakesPathsApart) {
    EXPECT_EQ(StringUtil::Format("{{{0}"), "{{{0}");
    // Either character separates. The double semicolon and the trailing comma each leave an empty
    // part, and Remove drops both.
    EXPECT_EQ(StringUtil::Split("a,b;;c,", ",;"), (Texts{"a", "b", "", "c", ""}));
    EXPECT_EQ(StringUtil::Split("a,b;;c,", ",;", StringUtil::EmptyParts::Remove), (Texts{"a", "b", "c"}));

    using namespace EngineAssist;
    // Both kinds of slash separate folders, and just the last extension is cut off.
    EXPECT_EQ(GetFileName("a.b\\c.d.json", true), "c.d");
    EXPECT_EQ(GetFileName("a/", false), "");
    EXPECT_EQ(GetFileExt("a.b/c"), "");
    EXPECT_EQ(GetFileExt("a/c.json"), ".json");
    EXPECT_EQ(GetDirectory("/a"), "");
    EXPECT_EQ(CombinePath("a/", "b"), "a/b");
    // A slash is added unless the first part ends in one; a leading slash of the second part is
    // kept, which doubles it.
    EXPECT_EQ(CombinePath("a", "/b"), "a//b");
}

TEST_F(UtilitiesTest, SearchesDifferInOrderAndInWhatTheySkip) {
    SceneObject& root = Make(R"({"name": "Root", "children": [
        {"name": "Off", "active": false, "children": [{"name": "Twin", "Camera": {}}]},
        {"name": "Twin"}]})");
    SceneObject* deep = root.Find("Off/Twin");
    SceneObject* near = root.Find("Twin");
    // Of the two Twins this search takes the active one directly under the root, while the next
    // one takes the first in depth-first order, although its parent is inactive.
    EXPECT_EQ(EngineAssist::FindChildDeep(&root, "Twin"), near);
    EXPECT_EQ(ComponentFactory::FindDescendantByName(&root, "Twin"), deep);
    // The result follows the tree and not the list of names: the root comes first, and a name
    // given twice adds its object twice. The Twin below the inactive object is left out.
    EXPECT_EQ(SceneObjectFactory::FindChildSceneObjects(&root, Texts{"Twin", "Root", "Twin"}),
              (std::vector{&root, near, near}));

    using Platform::Camera;
    EXPECT_EQ(ComponentFactory::FindInDescendantsByName<Camera>(&root, "Twin"), deep->GetComponent<Camera>());
    // The camera below the inactive object does not count here, so AddNew makes a child named
    // after the component type.
    EXPECT_EQ(ComponentFactory::GetChildComponent<Camera>(&root, IfNotExist::ReturnNull), nullptr);
    EXPECT_EQ(ComponentFactory::GetChildComponent<Camera>(&root, IfNotExist::AddNew)->Object().FullPath(),
              "Root/Tolva.Platform.Camera");
}

TEST_F(UtilitiesTest, AttachingResetsThePlacementOfTheCopyOnly) {
    SceneObject& parent = Make(R"({"layer": "Overlay", "position": [5, 5]})");
    SceneObject& source = Make(R"({"position": [1, 2], "rotation": 30, "scale": 2})");
    const SceneObject& copy = *EngineAssist::AttachObject(&parent, &source, true);
    // With its own placement reset the copy sits exactly at its parent, and it takes over the
    // parent's layer.
    EXPECT_EQ(copy.WorldPosition(), (Vec3{5, 5, 0}));
    EXPECT_TRUE(copy.localRotation == 0 && copy.localScale.x == 1 && copy.layer == Platform::Layer::Overlay);
    // Without the reset the copy keeps the rotation. That it is still 30 also shows that the first
    // call did not change the source.
    EXPECT_EQ(EngineAssist::AttachObject(nullptr, &source, false)->localRotation, 30);
}

/// Adds its amount to a total; refuses an amount of 0.
struct AddCommand : ICommand {
    AddCommand(int& total, int amount) : total(total), amount(amount) {}

    // Adds before it refuses; as a refused amount is 0, the total is unaffected.
    bool Execute() override {
        Redo();
        return amount != 0;
    }
    void Redo() override { total += amount; }
    void Undo() override { total -= amount; }
    std::string Name() const override { return std::to_string(amount); }
    // The copy refers to the same total, so undoing or redoing a clone changes that one too.
    std::unique_ptr<ICommand> Clone() const override { return std::make_unique<AddCommand>(*this); }

    // Not owned: the integer must outlive the history that holds the command.
    int& total;
    int amount;
};

TEST(CommandHistory, KeepsTheNewestStepsAndForgetsRedoOnANewOne) {
    int total = 0;
    CommandManager history;
    history.MaxCommand = 2;
    const auto run = [&](int amount) {
        history.CurrentCommand = std::make_unique<AddCommand>(total, amount);
        return history.Execute();
    };
    for (const int amount : {1, 10, 100}) run(amount);
    // Three steps made 111 and the limit of 2 dropped the oldest. Undoing 100 and 10 leaves 1, a
    // third undo finds nothing, and the redo of 10 gives 11.
    EXPECT_EQ(history.Undo()->Name(), "100");
    EXPECT_EQ(history.Undo()->Name(), "10");
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.Redo()->Name(), "10");
    EXPECT_EQ(total, 11);

    EXPECT_FALSE(run(0));
    EXPECT_EQ(history.CurrentCommand, nullptr);
    // A refused command is not kept and does not clear the redo list, which still holds the step
    // of 100. The accepted 5 clears it.
    EXPECT_EQ(history.RedoCommands().size(), 1U);
    run(5);
    EXPECT_EQ(history.Redo(), nullptr);
}

} // namespace
} // namespace Tolva
