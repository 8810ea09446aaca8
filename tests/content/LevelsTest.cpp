/*
 * Reads the shipped levels into GameLevelData and checks design rules on them. The fixture loads
 * them afresh for each test, in the order of their numbers. One test passes each level through the
 * Check functions, which use EXPECT so that a single run lists as many offences as it can. The
 * other two look across all levels: where a mechanic first appears compared with its tutorial, and
 * which kinds of goal are asked for.
 */
#include <map>
#include <set>

#include "board/level/GameLevelData.h"
#include "board/level/LevelFile.h"
#include "board/level/LevelText.h"
#include "content/ShippedContent.h"
#include "data/tables/GameDataManager.h"
#include "platform/core/Format.h"

namespace Tolva::Testing {
namespace {

using LevelText::CellName;
using LevelText::Split;
using Platform::Format;

class ContentLevels : public ShippedContent {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a partly filled
    // list.
    void SetUp() override {
        for (int number = 1; number <= Global::GameDataMgr().MAX_LEVEL(); ++number) {
            const std::string file = Format("LevelDatas/{0}.json", number);
            const LevelFileResult read =
                ReadLevelFile(Platform::TheAssets().ReadText(file).value_or(""), file);
            ASSERT_TRUE(read.level) << read.error;
            ASSERT_EQ(read.level->gid, number);
            levels.emplace_back().ParseTempData(*read.level);
        }
        // The loop stops at MAX_LEVEL, so a file left over beyond it shows up only in this count.
        ASSERT_EQ(AssetsIn("LevelDatas").size(), levels.size());
    }

    std::vector<GameLevelData> levels;
};

// The goals stand before the first '^' and are parted by '-': "BA.C1:9-LA:9" gives "BA.C1:9" and
// "LA:9". The views point into the level's own string, so the level must outlive them.
std::vector<std::string_view> GoalsOf(const GameLevelData& level) {
    return Split(Split(level.clear_rawcondition, '^').front(), '-');
}

// The grid test comes first so that At is not asked for a cell outside the layout.
bool HasTile(const LevelLayout& layout, Vec2Int cell) {
    return LevelLayout::IsOnGrid(cell) && layout.At(cell).tiletype != E_Tiletype::NONE;
}

// A missing parameter counts the same as one that sets no health. The comparisons with 0 therefore
// object only to a zero that is really written down.
int HealthOf(const OptionalParameter& parameter) {
    return parameter ? parameter->L : GameBoardObjectParameter::Absent;
}

void CheckColours(const GameLevelData& level) {
    constexpr int LeastWeight = 10;
    EXPECT_EQ(level.drop_data.back(), 0) << "colour 6 has no look of its own";
    // A weight of 0 leaves the colour out, and 10 or more is fine. Anything between, such as 5,
    // fails.
    for (const int weight : level.drop_data) EXPECT_TRUE(weight == 0 || weight >= LeastWeight) << weight;
}

void CheckGoals(const GameLevelData& level, size_t hudSlots) {
    EXPECT_LE(GoalsOf(level).size(), hudSlots);
    for (const std::string_view goal : GoalsOf(level)) {
        EXPECT_FALSE(goal.starts_with("YA") || goal.starts_with('T')) << goal << " is never counted";
        // Applies to BA goals only: "BA:20" fails, "BA.C1:20" passes and "LA:9" is not concerned.
        EXPECT_TRUE(!goal.starts_with("BA") || goal.starts_with("BA.C")) << goal << " names no colour";
    }
}

void CheckHealth(E_Blocktype block, const OptionalParameter& parameter) {
    EXPECT_NE(HealthOf(parameter), 0);
    if (block != E_Blocktype::NORMAL) return;
    EXPECT_EQ(HealthOf(parameter), GameBoardObjectParameter::Absent) << "a normal block has no health";
}

void CheckCells(const LevelLayout& layout) {
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        SCOPED_TRACE(CellName(position));
        const BoardCellData& cell = layout.At(position);
        CheckHealth(cell.blocktype, cell.blockparam);
        EXPECT_NE(HealthOf(cell.blocklayeredparam), 0);
        EXPECT_NE(HealthOf(cell.tilelayeredparam), 0);
        EXPECT_FALSE(cell.IsGenerator() && cell.blocktype == E_Blocktype::NONE)
            << "a generator cell starts empty";
        EXPECT_FALSE(cell.IsBringdownDestination() && cell.blocktype == E_Blocktype::BRINGDOWN)
            << "a bring-down piece starts on an exit";
    }
}

// Blocks from presets and generators are not among the board's cells, so CheckCells does not see
// them. They have to keep the same health rule.
void CheckRefills(const LevelLayout& layout) {
    for (const PresetLayout& preset : layout.presets) {
        for (const BoardCellData& block : preset.blocks) CheckHealth(block.blocktype, block.blockparam);
    }
    for (const GeneratorLayout& generator : layout.generators) {
        SCOPED_TRACE(CellName(generator.cell));
        EXPECT_NE(layout.At(generator.cell).blocktype, E_Blocktype::NONE) << "a generator cell starts empty";
        for (const GeneratorEntryLayout& entry : generator.entries) CheckHealth(entry.blocktype, entry.param);
    }
}

void CheckGoldBars(const LevelLayout& layout) {
    // A plane carries carpet anywhere, so no cell is out of its reach.
    const bool hasCarpet =
        std::ranges::count(layout.cells, E_TileLayeredType::CARPET, &BoardCellData::tilelayeredtype) > 0;
    EXPECT_TRUE(layout.goldBars.empty() || !hasCarpet) << "carpet can bury a gold bar for good";
    for (const GoldBarsLayout& bars : layout.goldBars) {
        for (const Vec2Int pivot : bars.pivots) {
            for (int i = 0; i < bars.size.x * bars.size.y; ++i) {
                // Walks the bar row by row from its pivot, with x growing and y falling. For a bar
                // 2 wide, i = 3 gives the offset (1, -1).
                const Vec2Int cell = pivot + Vec2Int{i % bars.size.x, -(i / bars.size.x)};
                EXPECT_EQ(layout.At(cell).tilelayeredtype, E_TileLayeredType::GRASS) << CellName(cell);
            }
        }
    }
}

/// Takes away, again and again, the cells from which a block can go nowhere. Any that remain lead into a
/// circle.
void CheckNoEndlessSlide(const LevelLayout& layout) {
    std::vector<Vec2Int> open;
    for (const Vec2Int cell : LevelLayout::TextOrder()) {
        if (HasTile(layout, cell)) open.push_back(cell);
    }
    // A block can go to the cell ahead or to either neighbour of that cell. Swapping x and y turns
    // the step by a right angle: (0, -1) gives (-1, 0). The sign does not matter, because both
    // sides are looked at. The cell is a dead end once none of the three is still open.
    const auto isDeadEnd = [&](Vec2Int cell) {
        const Vec2Int step = StepOf(layout.At(cell).Direction());
        const Vec2Int ahead = cell + step;
        const Vec2Int side{step.y, step.x};
        return std::ranges::none_of(open, [&](Vec2Int other) {
            return other == ahead || other == ahead + side || other == ahead - side;
        });
    };
    // Taking a cell away can turn the cells leading to it into dead ends, so the search starts
    // again from the front, which also avoids the iterators that erase makes invalid. In a column
    // of three that all point down, the lowest goes first, then the middle, then the top. Two
    // cells that point at each other both stay. Each round removes one cell or ends the loop, so
    // it always finishes.
    for (auto cell = open.begin(); (cell = std::ranges::find_if(open, isDeadEnd)) != open.end();)
        open.erase(cell);
    // The message is built only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(open.empty()) << "a block from " << CellName(open.front())
                              << " can slide to and fro for ever";
}

TEST_F(ContentLevels, KeepTheRulesThatTheValidatorLeavesToTheDesigner) {
    // The goal row's prefab has one child for each goal it can show, so the limit follows the
    // prefab.
    const size_t hudSlots = Document("Prefabs/UI/GoalRow").at("children").size();
    for (const GameLevelData& level : levels) {
        SCOPED_TRACE(Format("level {0}", level.gid));
        CheckColours(level);
        CheckGoals(level, hudSlots);
        CheckCells(level.layout);
        CheckRefills(level.layout);
        CheckGoldBars(level.layout);
        CheckNoEndlessSlide(level.layout);
    }
}

/// The objects that a level places, by their two letters, its directions ("D1") and its systems.
std::set<std::string> MechanicsOf(const GameLevelData& level) {
    const LevelLayout& layout = level.layout;
    std::set<std::string> used;
    // Works on the raw text before the first '^', where '-' parts the cells and ':' the objects in
    // a cell. "BA:LA-TA" would add BA, LA and TA.
    for (const std::string_view cell : Split(Split(level.board_rawdata, '^').front(), '-')) {
        for (const std::string_view object : Split(cell, ':')) used.emplace(object.substr(0, 2));
    }
    for (const BoardCellData& cell : layout.cells)
        used.insert(Format("D{0}", static_cast<int>(cell.Direction())));
    for (const BeltLayout& belt : layout.belts) used.insert(belt.isClosed ? "closed belt" : "open belt");
    if (!layout.generators.empty()) used.insert("generator");
    if (!layout.presets.empty()) used.insert("preset");
    if (!layout.goldBars.empty()) used.insert("gold bar");
    return used;
}

// Each lesson maps the level that shows a tutorial to the mechanics it explains, the leading one
// first.
TEST_F(ContentLevels, UseEveryMechanicAndNoneBeforeItsTutorial) {
    // clang-format off
    const std::map<int, Names> lessons = {
        {1, {"BA", "TA", "D0", "preset"}}, {2, {"BC", "BD"}}, {3, {"BB"}}, {4, {"BE"}}, {5, {"BI"}}, {6, {"BH"}},
        {8, {"YA", "gold bar"}}, {11, {"BF"}}, {13, {"LA"}}, {15, {"BG"}}, {17, {"TB"}}, {19, {"generator"}},
        {21, {"LC"}}, {23, {"YB"}}, {25, {"LB"}}, {27, {"BN"}}, {31, {"open belt", "closed belt"}},
        {34, {"D1", "D2", "D3"}}, {37, {"BJ"}}, {41, {"BL"}}, {43, {"BK"}}, {46, {"BM"}},
    };
    // clang-format on
    std::map<std::string, int> firstLevel;
    for (const GameLevelData& level : levels) {
        // emplace keeps an entry that is already there. As the levels come in ascending order, the
        // lowest number stays.
        for (const std::string& mechanic : MechanicsOf(level)) firstLevel.emplace(mechanic, level.gid);
    }
    for (const auto& [taughtAt, mechanics] : lessons) {
        EXPECT_PRED1(IsShipped, Format("Prefabs/Widget/Popup/TutorialPopupWidget_{0}", taughtAt));
        // For a mechanic that no level uses, operator[] gives 0, which is below every lesson's
        // level and so fails too.
        for (const std::string& mechanic : mechanics)
            EXPECT_GE(firstLevel[mechanic], taughtAt) << mechanic << " comes too early, or never (0)";

        // Special blocks are made by the player. Anything else is on the board of the level that explains it.
        const std::set<std::string> specials = {"BB", "BC", "BE", "BH"};
        if (specials.contains(mechanics.front())) continue;
        // Only the leading mechanic has to appear in that very level. Level 8 must have YA, while
        // its gold bar may come later.
        EXPECT_EQ(firstLevel[mechanics.front()], taughtAt) << mechanics.front();
    }
}

TEST_F(ContentLevels, AskForEveryKindOfGoalThatIsCounted) {
    // Holds views into the goal strings of `levels`, which the fixture keeps alive until the test
    // is over.
    std::set<std::string_view> asked;
    for (const GameLevelData& level : levels) {
        for (const std::string_view goal : GoalsOf(level)) asked.insert(goal.substr(0, 2));
    }
    for (const std::string_view kind : Split("BA BB BC BD BE BF BG BH BI BJ BK BL BM BN LA LB LC YB MA", ' '))
        EXPECT_TRUE(asked.contains(kind)) << kind;
}

} // namespace
} // namespace Tolva::Testing
