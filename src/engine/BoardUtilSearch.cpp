// The match search, and the recolouring that keeps a new board free of matches.
#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "board/level/GameLevelData.h"
#include "engine/BoardUtil.h"
#include "engine/GameState.h"
#include "framework/util/TolvaUtils.h"

namespace Tolva::BoardUtil {
namespace {

/// Colours tried by one BreakMatch before it gives up; sized to fit a frame.
constexpr int RecolorBudget = 20000;

/// The (side, vertical) steps to the four squares around a cell, in the order they are listed.
constexpr Vec2Int SquareCorners[] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

/// Counts the cells of `color` that follow (col, row) in the direction of `step`.
int CountRun(Board& board, int col, int row, Vec2Int step, int color, std::vector<BoardCell*>* bucket) {
    int count = 0;
    // The offset starts at count + 1, so the start cell itself is neither tested nor listed. The
    // run ends at the first cell that fails CheckBlock, which includes a position without a cell,
    // so no separate bounds test is needed.
    while (CheckBlock(board, col + step.x * (count + 1), row + step.y * (count + 1), color, bucket)) {
        ++count;
    }
    return count;
}

/// The length of the line of `color` through (col, row), that cell included.
int MeasureLine(Board& board, int col, int row, Vec2Int axis, int color,
                std::vector<BoardCell*>* bucket = nullptr) {
    // The bucket receives the cells before the origin, nearest first, and then those after it, but
    // never the origin.
    const int before = CountRun(board, col, row, {-axis.x, -axis.y}, color, bucket);
    const int after = CountRun(board, col, row, axis, color, bucket);
    // With matching cells in columns 2, 3 and 5 and the origin in column 4, this gives 2 + 1 + 1 =
    // 4. The 1 is added without a look at the origin, so the caller must pass a colour that the
    // origin has or is meant to have.
    return before + 1 + after;
}

// Tests the three cells besides (col, row), which is taken to have `color` already.
bool IsSquare(Board& board, int col, int row, Vec2Int corner, int color) {
    return CheckBlock(board, col + corner.x, row, color) && CheckBlock(board, col, row + corner.y, color) &&
           CheckBlock(board, col + corner.x, row + corner.y, color);
}

// Reads the colour without a null test, so `origin` must hold a block. FindMatch makes sure of
// that through IsMatchable.
MatchInfo MatchAround(Board& board, BoardCell& origin) {
    const int color = origin.block->color;
    MatchInfo match;
    match.matchOrigin = &origin;
    GetRowMatchInfo(board, origin.Col, origin.Row, color, match);
    GetColMatchInfo(board, origin.Col, origin.Row, color, match);
    // Squares are looked for only when neither line is longer than MinRun, so a longer line leaves
    // squareBucket empty.
    if (match.rowMatch <= MatchInfo::MinRun && match.colMatch <= MatchInfo::MinRun) {
        GetTwoByTwoMatchInfo(board, origin.Col, origin.Row, color, match);
    }
    return match;
}

/// Depth-first: a colour is kept once it makes no match and the later cells can be coloured too.
bool Recolor(Board& board, std::span<BoardCell* const> cells, std::span<const int> colors, int& budget) {
    // Each earlier cell has found a colour by now, so the search has succeeded. An empty list
    // given to BreakMatch ends here too.
    if (cells.empty()) return true;

    BoardCell& cell = *cells.front();
    const int drawnColor = cell.block->color;
    // All depths of the recursion share `colors`, so each one shuffles a copy of its own.
    std::vector<int> order(colors.begin(), colors.end());
    TolvaUtils::ShuffleList(order);
    for (const int color : order) {
        // The budget is shared by reference across all depths. Once it is below 0, each depth
        // leaves its loop, restores its cell and returns false, so the whole search unwinds
        // quickly.
        if (--budget < 0) break;
        cell.block->color = color;
        // The colour under trial stays on the block during the recursion, so that the later cells
        // are tested against it. Cells further down the list still show their former colours here,
        // and those count in HasMatch too.
        if (!HasMatch(board, cell) && Recolor(board, cells.subspan(1), colors, budget)) return true;
    }
    // Restoring the colour lets the caller try its next colour against the board it started from,
    // and a failed search leaves every block as it was.
    cell.block->color = drawnColor;
    return false;
}

// Accepts a block only if it is normal both now and in the level data, and the data sets no colour
// above 0. A cell whose data says C = 3 is left out, so BreakPreMatch keeps its colour.
bool HoldsBlockOfDrawnColor(const BoardCell& cell) {
    if (!cell.IsTileOccupiable() || !cell.block || cell.block->type != E_Blocktype::NORMAL) return false;
    const BoardCellData& data = cell.initialBoardCellData;
    return data.blocktype == E_Blocktype::NORMAL && (!data.blockparam || data.blockparam->C <= 0);
}

} // namespace

bool CheckBlock(Board& board, int col, int row, int color, std::vector<BoardCell*>* bucket) {
    BoardCell* const cell = board.getBoardCellByPos(col, row);
    // The tests for a missing cell and a missing block must come before the colour is read.
    if (!cell || !cell->block || cell->block->color != color || !cell->block->IsMatchableState())
        return false;
    if (bucket) bucket->push_back(cell);
    return true;
}

void GetRowMatchInfo(Board& board, int col, int row, int color, MatchInfo& matchinfo) {
    constexpr Vec2Int Right{1, 0};
    // The first measurement has no bucket because CountRun lists cells as it goes, and a line that
    // is too short would leave them behind. In that case rowMatch and rowBucket keep what they
    // held.
    if (MeasureLine(board, col, row, Right, color) < MatchInfo::MinRun) return;
    matchinfo.rowBucket.clear();
    matchinfo.rowMatch = MeasureLine(board, col, row, Right, color, &matchinfo.rowBucket);
}

void GetColMatchInfo(Board& board, int col, int row, int color, MatchInfo& matchinfo) {
    constexpr Vec2Int Up{0, 1};
    if (MeasureLine(board, col, row, Up, color) < MatchInfo::MinRun) return;
    matchinfo.colBucket.clear();
    matchinfo.colMatch = MeasureLine(board, col, row, Up, color, &matchinfo.colBucket);
}

void GetTwoByTwoMatchInfo(Board& board, int col, int row, int color, MatchInfo& matchinfo) {
    for (const Vec2Int corner : SquareCorners) {
        if (!IsSquare(board, col, row, corner, color)) continue;
        // IsSquare has found a block in all three cells, so none of these pointers is null. Two
        // squares on the same side share a cell, which is then listed twice: the corners {-1, 1}
        // and {-1, -1} both add (col - 1, row).
        matchinfo.squareBucket.push_back(board.getBoardCellByPos(col + corner.x, row));
        matchinfo.squareBucket.push_back(board.getBoardCellByPos(col, row + corner.y));
        matchinfo.squareBucket.push_back(board.getBoardCellByPos(col + corner.x, row + corner.y));
    }
}

// Looks at the match from each of its cells, because MatchAround sees only the lines through its
// origin. A row whose end cell also stands in a column shows as a row from its middle, but as both
// lines from that end. The result may therefore have another matchOrigin.
MatchInfo FindInnerBetterMatch(Board& board, MatchInfo matchinfo) {
    for (BoardCell* const cell : matchinfo.getMatchingBoardCells()) {
        MatchInfo other = MatchAround(board, *cell);
        const int count = other.getMatchBlockCount();
        // The strict comparison keeps the earlier match on a tie.
        if (count > MatchInfo::MinRun && count > matchinfo.getMatchBlockCount()) matchinfo = std::move(other);
    }
    return matchinfo;
}

// A value does not yet mean that there is a match, since MatchAround also returns when it finds
// nothing. FindPossibleHintInfo therefore asks isMatchableSet as well.
std::optional<MatchInfo> FindMatch(Board& board, BoardCell& origin) {
    if (!origin.IsMatchable()) return std::nullopt;
    return FindInnerBetterMatch(board, MatchAround(board, origin));
}

// Looks for the same lines and squares as MatchAround, but stops at the first one and gathers no
// cells, which suits the many calls from Recolor.
bool HasMatch(Board& board, BoardCell& origin) {
    if (!origin.IsMatchable()) return false;

    const int color = origin.block->color;
    for (const Vec2Int axis : {Vec2Int{1, 0}, Vec2Int{0, 1}}) {
        if (MeasureLine(board, origin.Col, origin.Row, axis, color) >= MatchInfo::MinRun) return true;
    }
    for (const Vec2Int corner : SquareCorners) {
        if (IsSquare(board, origin.Col, origin.Row, corner, color)) return true;
    }
    return false;
}

bool BreakPreMatch(Board& board) {
    std::vector<BoardCell*> cells;
    for (BoardCell* const cell : board.Cells()) {
        if (HoldsBlockOfDrawnColor(*cell)) cells.push_back(cell);
    }
    // On failure Recolor has put the old colours back, so the skins still fit and need no refresh.
    if (!BreakMatch(board, cells, GameState::Instance().leveldata->drop_colors)) return false;
    ChangeSkins(cells);
    return true;
}

// Each call starts with a full budget. Every cell must hold a block, and a false result means that
// no colour has changed.
bool BreakMatch(Board& board, std::span<BoardCell* const> cells, std::span<const int> colors) {
    int budget = RecolorBudget;
    return Recolor(board, cells, colors, budget);
}

// Recolor changes only the colour field, so the look of the blocks has to be brought up to date
// separately. Each cell must hold a block.
void ChangeSkins(std::span<BoardCell* const> cells) {
    for (BoardCell* const cell : cells) {
        cell->block->RefreshSkin();
    }
}

} // namespace Tolva::BoardUtil
