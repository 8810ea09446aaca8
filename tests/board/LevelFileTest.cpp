/*
 * Feeds level files to ReadLevelFile as JSON text and checks what comes back: a level, or an error
 * naming the field and often the cell at fault. Read patches a small valid file with a test's
 * changes, and Parse goes on to fill a GameLevelData. Files count rows from the top and the layout
 * counts them from the bottom, so text cell 0.0 is {0, 8}. The last two tests mark the border
 * between faults that are refused and oddities that are let through.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

#include "board/level/GameLevelData.h"
#include "board/level/LevelFile.h"

namespace Tolva {
namespace {

using Json = nlohmann::json;
/// Tokens by "column.row", the row counted from the top.
using Cells = std::map<std::string, std::string>;

/// A full board of `rest`, but for `cells`.
std::string BoardText(const Cells& cells = {}, const std::string& rest = "TA:BA") {
    std::string text;
    // Columns come first: token 21 is column 21 / 9 = 2 and row 21 % 9 = 3, so it takes the text
    // of "2.3".
    for (int token = 0; token < 81; ++token) {
        const auto found = cells.find(std::to_string(token / 9) + "." + std::to_string(token % 9));
        text += (token == 0 ? "" : "-") + (found == cells.end() ? rest : found->second);
    }
    return text;
}

// The cells reach the file through board_data, so a change that sets board_data itself replaces
// them.
LevelFileResult Read(const Json& changes, const Cells& cells = {}) {
    Json file{{"gid", 7}, {"drop_data", "10,10,10,10,10,0"}, {"board_data", BoardText(cells)}};
    // In a merge patch a null member removes its key, which is how the "missing" cases are made. A
    // patch that is null as a whole, as {} is here, would turn the entire file into null, hence
    // the check.
    if (!changes.is_null()) file.merge_patch(changes);
    return ReadLevelFile(file.dump(), "7");
}

GameLevelData Parse(const Json& changes, const Cells& cells = {}) {
    const LevelFileResult result = Read(changes, cells);
    // Checked first, so that an unexpected refusal is reported with its message before the level
    // is asked for.
    EXPECT_EQ(result.error, "");
    GameLevelData level;
    level.ParseTempData(result.level.value());
    return level;
}

Json With(const char* key, const Json& value) {
    return {{key, value}};
}

/// A board of `cells` alone, with `drops`.
Json Only(const Cells& cells, const char* drops) {
    // Cells that are not listed become "O", unused, so blocks can move through the listed ones
    // alone.
    return {{"board_data", BoardText(cells, "O")}, {"drop_data", drops}};
}

TEST(LevelFile, ReadsNumbersAndTheDropTable) {
    const GameLevelData level =
        Parse({{"move_cnt", 25}, {"powerup", 12}, {"items", 5}, {"drop_data", "0,0,10,20,10,10,3,40"}});
    EXPECT_EQ(level.gid, 7);
    EXPECT_EQ(level.move, 25);
    EXPECT_EQ(level.powerup, "0012");
    // 5 is binary 101: bits 0 and 2 are set, bit 1 is clear.
    EXPECT_TRUE(level.hasIngameItemPermission(2));
    EXPECT_FALSE(level.hasIngameItemPermission(1));
    // Running sums of the first six numbers: 0, 0, 10, 10 + 20 = 30, 30 + 10 = 40, 40 + 10 = 50.
    // Colours of weight 0 are left out of drop_colors.
    EXPECT_EQ(level.drop_cumulative, (std::array{0, 0, 10, 30, 40, 50}));
    EXPECT_EQ(level.droptotal, 50);
    EXPECT_EQ(level.drop_colors, (std::vector{3, 4, 5, 6}));
    // The seventh and eighth numbers are no weights and stay out of the total of 50.
    EXPECT_EQ(level.bringdown_max, 3);
    EXPECT_EQ(level.bringdown_prob, 40);
}

TEST(LevelFile, HoldsTheMovesWhereCountingCannotOverflow) {
    // Counts that fit an int are pulled into the range 0 to 1,000,000. One that does not fit, such
    // as 1LL << 40, is refused instead.
    EXPECT_EQ(Parse(With("move_cnt", std::numeric_limits<int>::min())).move, 0);
    EXPECT_EQ(Parse(With("move_cnt", std::numeric_limits<int>::max())).move, 1'000'000);
}

TEST(LevelFile, ReadsCellsByColumnFromTheTop) {
    const GameLevelData level =
        Parse({}, {{"0.0", "O"}, {"1.8", "TA.S2.D1.C1:YA.L2:BA:BG.L3.Cx.X1.L4:ZZ:LC"}});
    EXPECT_TRUE(level.layout.At({0, 8}).isNotUsing);

    const BoardCellData& cell = level.layout.At({1, 0});
    EXPECT_TRUE(cell.IsGenerator());
    EXPECT_TRUE(cell.IsBringdownDestination());
    EXPECT_EQ(cell.Direction(), DropDirection::E);
    EXPECT_EQ(cell.tilelayeredtype, E_TileLayeredType::GRASS);
    EXPECT_EQ(cell.tilelayeredparam.value().L, 2);
    // BA and BG both name a block, and the later one wins. The unknown ZZ changes nothing.
    EXPECT_EQ(cell.blocktype, E_Blocktype::BOX);
    // L occurs twice in BG.L3.Cx.X1.L4; the later value, 4, is kept.
    EXPECT_EQ(cell.blockparam.value().L, 4);
    // Cx holds no number and ends up as -1, the same value the ice below has for an L that was
    // never written.
    EXPECT_EQ(cell.blockparam.value().C, -1);
    EXPECT_EQ(cell.blocklayeredtype, E_BlockLayeredType::ICE);
    EXPECT_EQ(cell.blocklayeredparam.value().L, -1);
}

TEST(LevelFile, ReadsPresetsSystemsAndMissions) {
    const LevelLayout layout = Parse({{"board_data", BoardText() + "^4:TA:BE-O-BA.C2"},
                                      {"system_data", "R=x^B=0.0:RDLU-5.8:RU^G=4.0:LC,3,20:BJ.L2,1,5"},
                                      {"mission_data", "C=2.0,5.3:2:1"}})
                                   .layout;
    // Three entries make two blocks, because O adds none.
    ASSERT_EQ(layout.presets.at(0).blocks.size(), 2U);
    EXPECT_EQ(layout.presets[0].blocks[0].blocktype, E_Blocktype::BOMB);

    // RDLU ends where it began, which closes the belt. The start is stored once and not repeated
    // at the end of the path.
    EXPECT_TRUE(layout.belts.at(0).isClosed);
    EXPECT_EQ(layout.belts[0].path, (std::vector<Vec2Int>{{0, 8}, {1, 8}, {1, 7}, {0, 7}}));
    EXPECT_FALSE(layout.belts.at(1).isClosed);
    // 5.8 lies in the bottom row, y 0, so U leads up to y 1.
    EXPECT_EQ(layout.belts[1].path, (std::vector<Vec2Int>{{5, 0}, {6, 0}, {6, 1}}));

    const auto& entries = layout.generators.at(0).entries;
    // An entry written without parameters has no param at all, unlike the ice in a cell, whose
    // param exists and holds -1.
    EXPECT_FALSE(entries.at(0).param);
    EXPECT_EQ(entries.at(1).blocktype, E_Blocktype::SHIELD);
    // In BJ.L2,1,5 the count comes before the probability.
    EXPECT_EQ(entries[1].maxcount, 1);
    EXPECT_EQ(entries[1].prob, 5);

    // Row 3 from the top becomes 8 - 3 = 5. Both pivots share the one size, 2 by 1.
    EXPECT_EQ(layout.goldBars.at(0).pivots, (std::vector<Vec2Int>{{2, 8}, {5, 5}}));
    EXPECT_EQ(layout.goldBars[0].size, (Vec2Int{2, 1}));
}

TEST(LevelFile, RefusesFaultsAndSaysWhere) {
    // Blocks fall downwards unless D turns them. TA.D2 at 2.3 sends them up to 2.2, which sends
    // them back. The longer circle runs 0.0, 1.0, 1.1, 0.1 and back to 0.0, with a pipe at 1.1.
    const struct {
        // With the weights 1,1 the draws are 0 and 1, and colour 1's running sum of 1 already
        // covers both, so colour 2 never appears.
        Json changes;
        // Refills can slide one column aside for each row they fall: from the generator at 4.0
        // they reach column 0 at 0.4, and from 8.6 they reach column 6 at 6.8. The cell named is
        // the lower left one of a line or square that refills can form.
        Cells cells;
        // Holds just the start of the expected text, so the wording after it can change without
        // breaking the case.
        std::string message;
    } cases[] = {
        {With("gid", "7"), {}, "gid: not an integer"},
        {With("move_cnt", 1LL << 40), {}, "move_cnt: not an integer"},
        {With("system_data", 3), {}, "system_data: not a text"},
        {With("drop_data", nullptr), {}, "drop_data: missing"},
        {With("board_data", nullptr), {}, "board_data: missing"},
        {With("drop_data", "1,1,1,1,1"), {}, "drop_data: \"1,1,1,1,1\" is not six or eight"},
        {With("drop_data", "1,1,1,1,1,1,1"), {}, "drop_data: \"1,1,1,1,1,1,1\" is not six or eight"},
        {With("drop_data", "1,x,1,1,1,1"), {}, "drop_data: \"x\" is not an integer"},
        {With("drop_data", "2147483647,1,0,0,0,0"), {}, "drop_data: \"2147483647,1,0,0,0,0\" adds up"},
        {With("clear_condition", "BA:3-BG"), {}, "clear_condition: \"BG\""},
        {With("clear_condition", "B:3"), {}, "clear_condition: \"B:3\""},
        {With("clear_condition", "BA:many"), {}, "clear_condition: \"BA:many\""},
        {With("clear_condition", "BA.C:3"), {}, "clear_condition: \"BA.C:3\""},
        {With("clear_condition", "BA:3-BZ:3"), {}, "clear_condition: \"BZ:3\" names no kind of goal"},
        {With("clear_condition", "ZA:3"), {}, "clear_condition: \"ZA:3\" names no kind"},
        {With("clear_condition", "LD.C1:2"), {}, "clear_condition: \"LD.C1:2\" names no kind"},
        {With("clear_condition", "MB:0"), {}, "clear_condition: \"MB:0\" names no kind"},
        {With("board_data", "TA-TA"), {}, "board_data: 2 cells instead of 81"},
        {{}, {{"2.3", "TA:B"}}, "board_data: cell 2.3: \"B\" lacks"},
        {{}, {{"2.3", "TA:BA.C"}}, "board_data: cell 2.3: \"C\" is a parameter without"},
        {{}, {{"2.3", "TA:BA."}}, "board_data: cell 2.3: a parameter is empty"},
        {{}, {{"2.3", "BA"}}, "board_data: cell 2.3: a used cell without a tile"},
        {{}, {{"2.3", "TZ"}}, "board_data: cell 2.3: a used cell without a tile"},
        {{}, {{"2.3", "TA.D2"}}, "board_data: cell 2.2: blocks fall in a circle"},
        {{},
         {{"0.0", "TA.D1"}, {"1.1", "TB.D3"}, {"0.1", "TA.D2"}},
         "board_data: cell 0.0: blocks fall in a circle"},
        {{}, {{"2.3", "TB.S1"}}, "board_data: cell 2.3: a generator on a pipe"},
        {{}, {{"8.3", "TA:BM"}}, "board_data: cell 8.3: a plate off the grid"},
        {{}, {{"3.8", "TA:BM"}}, "board_data: cell 3.8: a plate off the grid"},
        {{}, {{"2.3", "TA:BM"}, {"3.4", "O"}}, "board_data: cell 3.4: a plate on an unused cell"},
        {{}, {{"2.3", "TB:BM"}}, "board_data: cell 2.3: a plate on a pipe"},
        {With("board_data", BoardText() + "^9:BA"), {}, "board_data: preset of column 9: off the grid"},
        {With("board_data", BoardText() + "^3"), {}, "board_data: \"3\" is not a preset"},
        {With("board_data", BoardText() + "^3:BA-BM"), {}, "board_data: preset of column 3: a plate"},
        {With("system_data", "B"), {}, "system_data: \"B\" is a key without a value"},
        {With("system_data", "G=0.0^G=1.0"), {}, "system_data: \"G\" is a key that occurs twice"},
        {With("system_data", "B=2.3:"), {}, "system_data: cell 2.3: a belt without steps"},
        {With("system_data", "B=2:R"), {}, "system_data: \"2\" is not a column"},
        {With("system_data", "B=8.3:R"), {}, "system_data: cell 9.3: a belt off the grid"},
        {With("system_data", "B=1.3:RR"), {{"2.3", "O"}}, "system_data: cell 2.3: a belt on an unused cell"},
        {With("system_data", "B=1.3:RR"), {{"2.3", "TB"}}, "system_data: cell 2.3: a belt on a pipe"},
        {With("system_data", "B=1.3:RRL"), {}, "system_data: cell 2.3: a belt comes here twice"},
        {With("system_data", "B=1.3:RxR"), {}, "system_data: cell 2.3: a belt comes here twice"},
        {With("system_data", "B=4.4:L"), {{"2.3", "TA:BM"}}, "system_data: cell 3.4: a belt crosses a plate"},
        {With("system_data", "G=2.9"), {}, "system_data: cell 2.9: off the grid"},
        {With("system_data", "G=2.3"),
         {{"2.3", "O"}},
         "system_data: cell 2.3: a generator on an unused cell"},
        {With("system_data", "G=2.3:BA,5"), {}, "system_data: cell 2.3: \"BA,5\" is not an object"},
        {With("system_data", "G=2.3:B,5,5"), {}, "system_data: cell 2.3: \"B\" lacks"},
        {With("system_data", "G=2.3:BM,5,5"), {}, "system_data: cell 2.3: a plate"},
        {With("mission_data", "C=2.3:2"), {}, "mission_data: \"2.3:2\" is not pivots"},
        {With("mission_data", "C=2.3:0:1"), {}, "mission_data: cell 2.3: a gold bar without cells"},
        {With("mission_data", "C=0.0,7.3:3:1"), {}, "mission_data: cell 7.3: a gold bar off the grid"},
        {With("mission_data", "C=2.7:1:2147483647"), {}, "mission_data: cell 2.7: a gold bar off the grid"},
        // Refills of one colour that can line up match for ever.
        {With("drop_data", "0,0,0,0,0,0"),
         {{"4.0", "TA.S1:BA"}},
         "drop_data: \"0,0,0,0,0,0\" draws colour 1 alone, so refills match for ever at cell 0.4"},
        {{{"drop_data", "0,0,10,0,0,0"}, {"system_data", "G=8.6"}},
         {},
         "drop_data: \"0,0,10,0,0,0\" draws colour 3 alone, so refills match for ever at cell 6.8"},
        // The first colour takes one draw more than its weight, and here every draw.
        {With("drop_data", "1,1,0,0,0,0"),
         {{"4.0", "TA.S1"}},
         "drop_data: \"1,1,0,0,0,0\" draws colour 1 alone"},
        {{{"drop_data", "10,-10,10,0,0,0"}, {"system_data", "G=8.6:BE,9,100"}}, {}, "drop_data: \"10,-10,10"},
        {With("drop_data", "-10,10,0,0,0,0"),
         {{"0.0", "TA.S2"}},
         "drop_data: \"-10,10,0,0,0,0\" draws colour 1"},
        {Only({{"2.6", "TA.S1"}, {"2.7", "TA"}, {"2.8", "TA"}}, "0,5,0,0,0,0"),
         {},
         "drop_data: \"0,5,0,0,0,0\" draws colour 2 alone, so refills match for ever at cell 2.8"},
        {Only({{"2.7", "TA.S1"}, {"3.7", "TA.S1"}, {"2.8", "TA"}, {"3.8", "TA"}}, "0,5,0,0,0,0"),
         {},
         "drop_data: \"0,5,0,0,0,0\" draws colour 2 alone, so refills match for ever at cell 2.8"},
        // Past an unused cell, the refills fall aslant into the bottom row.
        {Only({{"1.6", "TA.S1"}, {"0.7", "TA"}, {"2.7", "TA"}, {"0.8", "TA"}, {"1.8", "TA"}, {"2.8", "TA"}},
              "0,5,0,0,0,0"),
         {},
         "drop_data: \"0,5,0,0,0,0\" draws colour 2 alone, so refills match for ever at cell 0.8"},
    };
    for (const auto& [changes, cells, message] : cases) {
        const LevelFileResult result = Read(changes, cells);
        // A refused file yields no level, not even a partly filled one.
        EXPECT_FALSE(result.level) << message;
        EXPECT_TRUE(result.error.starts_with("7: " + message)) << result.error << "\ninstead of\n" << message;
    }
    EXPECT_EQ(ReadLevelFile("[]", "7").error, "7: not a JSON object");
    // The text breaks off in the middle, and only the level's name in front is compared, which
    // leaves the wording of the syntax error open.
    EXPECT_TRUE(ReadLevelFile("{\"gid\": ", "7").error.starts_with("7: "));
}

// Unknown names, keys and parameters, a surplus 82nd cell and a probability of 200 are let
// through. A gold bar may lie on an unused cell, which a belt, a generator or a plate may not. Two
// belts may start in the same cell, though one belt may not enter a cell twice on its way.
TEST(LevelFile, AcceptsOddButPlayableLevels) {
    // In -5,10,0,0,0,10 the running sums are -5, then 5 up to the fifth colour, then 15. Draws 0
    // to 5 give colour 2 and 6 to 14 give colour 6, so refills need not match for ever.
    const std::pair<Json, Cells> cases[] = {
        // Without generators nothing refills, so one colour only paints the blocks that the file places.
        {With("drop_data", "0,0,0,0,0,0"), {}},
        {With("drop_data", "0,0,7,0,0,0"), {}},
        // Refills that cannot line up, beside blocks that the file places.
        {Only({{"2.7", "TA.S1"}, {"2.8", "TA"}, {"3.8", "TA:BA.C3"}, {"4.8", "TA:BA.C3"}}, "0,0,7,0,0,0"),
         {}},
        {Only({{"1.6", "TA.S1"}, {"1.7", "TB"}, {"0.7", "TA"}, {"2.7", "TA"}}, "0,0,0,0,0,0"), {}},
        // A negative weight is never drawn, and here leaves two colours.
        {{{"drop_data", "-5,10,0,0,0,10"}, {"system_data", "G=8.6"}}, {}},
        {With("clear_condition", "BA:3-BA.X1:0-TB:1-YA:1^a^b"), {}},
        {With("board_data", BoardText() + "-TA^"), {}},
        {With("board_data", BoardText() + "^3:TA-BZ"), {}},
        {With("system_data", "P=1^M^B=0.0:RL-0.0:DD^G=3.3-4.4:ZZ,1,200"), {}},
        {With("mission_data", "X=1^C=7.7:2:2"), {{"7.7", "O"}}},
        {{}, {{"2.3", "TB.D7:YA:BG:LC"}, {"4.4", "TA:BZ:LC"}}},
        // The second plate is swallowed by the first, so it never reaches off the grid.
        {{}, {{"7.7", "TA:BM"}, {"8.8", "TA:BM"}}},
    };
    for (const auto& [changes, cells] : cases) EXPECT_EQ(Read(changes, cells).error, "") << changes;
}

} // namespace
} // namespace Tolva
