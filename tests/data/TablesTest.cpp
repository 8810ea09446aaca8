/*
 * Loads small replacement tables and texts through the overlay and checks what the game reads from
 * them. A replacement takes effect at the next launch, so the cases write the files first, launch,
 * and then ask the table or localization manager. Both groups cover the fallbacks too: missing
 * rows, broken files, unknown levels, and languages or keys without a text.
 */
#include "data/localization/LocalizationManager.h"
#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

class TablesTest : public IdleGame {
protected:
    void WriteTable(const std::string& name, const std::string& rows) {
        overlay.Write("ExcelTableDatas/Game/" + name + ".json", R"({"data": [)" + rows + "]}");
    }
    static Manager::GameDataManager& Tables() { return Global::GameDataMgr(); }
};

TEST_F(TablesTest, AMissingCommonRowReadsZeroAndTheFirstOfTwoCounts) {
    WriteTable("common", R"({"id": 1, "value": 7, "note": "ignored"}, {"id": 1, "value": 9}, {"id": 3})");
    Launch();
    EXPECT_EQ(Tables().MAX_LIFE(), 7);
    EXPECT_EQ(Tables().REVIEW_LEVEL(), 0);
    EXPECT_EQ(Tables().MAX_LEVEL(), 0);
}

TEST_F(TablesTest, ABrokenTableIsAbsentAndTheOthersLoad) {
    WriteTable("common", R"({"id": 1, "value": 7}, {"id": 7, "value": "many"})");
    overlay.Write("ExcelTableDatas/Game/stages.json", "{");
    Launch();
    // The error names the exact place, here the second row, counted from zero.
    EXPECT_EQ(TakeErrors("common.json: unexpected value at /data/1/value"), 1);
    EXPECT_EQ(TakeErrors("stages.json"), 1);
    EXPECT_EQ(Tables().GameDataTables().size(), 6U);
    // The valid first row said 7, so reading 5 shows that one bad row discards its whole table.
    // Built-in values then apply, whereas a row missing from a loaded table reads zero.
    EXPECT_EQ(Tables().MAX_LIFE(), 5);
    EXPECT_EQ(Tables().MAX_LEVEL(), 490);
    EXPECT_EQ(Tables().GetStageIdxByLevel(30), 1);
    EXPECT_EQ(Tables().IsEnterStage(), nullptr);
}

TEST_F(TablesTest, AStoryPlaysOnlyOnTheFirstVisitAtItsStagesFirstLevel) {
    WriteTable("stages", R"({"id": 1, "startLevel": 1, "endLevel": 20},
        {"id": 2, "startLevel": 21, "endLevel": 40, "isExistStageEvent": true},
        {"id": 3, "startLevel": 41, "endLevel": 60, "isExistStageEvent": true})");
    Launch();
    // The question is asked on the level before the story: 20 is true because a stage with an
    // event starts at 21.
    for (const int level : {19, 20, 21, 60})
        EXPECT_EQ(Tables().IsExistStageEvent(level), level == 20) << level;
    EXPECT_EQ(Tables().GetStageIdxByLevel(21), 2);
    // A level beyond the last stage falls back to stage 1.
    EXPECT_EQ(Tables().GetStageIdxByLevel(61), 1);

    // Asking is not free of effects: it marks the stage as visited, so the order of the calls
    // below matters.
    const auto storyAt = [](int level) {
        Global::UserMgr().SetLevel(level);
        const StageInfo* stage = Tables().IsEnterStage();
        return stage ? stage->id : 0;
    };
    EXPECT_EQ(storyAt(1), 0);
    EXPECT_EQ(storyAt(21), 2);
    // Stage 3 is entered past its first level, so no story plays, yet the visit counts. That is
    // why level 41 gives nothing either after the relaunch.
    EXPECT_EQ(storyAt(42), 0);
    Launch();
    EXPECT_EQ(storyAt(21), 0);
    EXPECT_EQ(storyAt(41), 0);

    Global::UserMgr().SetLevel(Tables().MAX_LEVEL());
    EXPECT_FALSE(Tables().IS_ALL_CLEAR_LEVEL());
    Global::UserMgr().SetLevel(Tables().MAX_LEVEL() + 1);
    EXPECT_TRUE(Tables().IS_ALL_CLEAR_LEVEL());
}

class LocalizationTest : public IdleGame {
protected:
    // The file must be in place before a test launches the game. English holds one key twice in
    // different case, and French is listed without texts.
    LocalizationTest() {
        overlay.Write("ExcelTableDatas/Localization/language.json", R"({
            "EN": [{"Key": "String_Hello", "Value": "Hello"}, {"Key": "string_hello", "Value": "Second"},
                   {"Key": "lines", "Value": "a\\n\r\nb\\nc"}],
            "DE": [{"Key": "string_hello", "Value": "Hallo"}],
            "FR": []})");
    }
    static std::string Text(std::string_view key) { return Global::LocalizationMgr().Get(key); }
};

TEST_F(LocalizationTest, APhonesLanguageIsUsedWhenItHasTexts) {
    using enum Platform::PlatformKind;
    struct Case {
        Platform::PlatformKind platform;
        const char* language;
        bool isGerman;
    };
    // The device language counts only on phones. French has an empty list and Italian none at all,
    // and both fall back to English.
    for (const Case& device : {Case{Android, "de", true}, Case{IOS, "de", true}, Case{Desktop, "de", false},
                               Case{Android, "fr", false}, Case{IOS, "it", false}}) {
        options.game.platform = device.platform;
        options.game.language = device.language;
        Launch();
        EXPECT_EQ(Text("string_hello"), device.isGerman ? "Hallo" : "Hello");
        EXPECT_EQ(Global::LocalizationMgr().CurLocalization(),
                  device.isGerman ? eLocalizationType::DE : eLocalizationType::EN);
    }
}

TEST_F(LocalizationTest, KeysIgnoreCaseAndAMissingTextShowsItsKey) {
    Launch();
    EXPECT_EQ(Text("STRING_HELLO"), "Hello");
    // With texts loaded, a missing key comes back in the lower case used for the search.
    EXPECT_EQ(Text("String_Missing"), "string_missing");
    // A written-out \n directly before a real line break collapses with it into one break; one
    // inside a line stays as two characters.
    EXPECT_EQ(Text("lines"), "a\nb\\nc");

    overlay.Write("ExcelTableDatas/Localization/language.json", "not json");
    Launch();
    EXPECT_EQ(TakeErrors("language.json"), 1);
    // Without any texts the key comes back exactly as it was given.
    EXPECT_EQ(Text("String_Hello"), "String_Hello");
}

} // namespace
} // namespace Tolva::Testing
