/*
 * Finds an arrangement by planting and backtracking. `Run` lists the moves that could be planted;
 * for one of them `TryPlant` puts blocks of one colour on the seed cells, and the recursive fill
 * deals out the remaining blocks so that none completes a match. The simple search tries lines on
 * empty floor, and the harder one follows when that fails. Both draw on the same `_pool`, so a
 * failed attempt has to return its blocks and empty its cells before the next begins.
 */
#include "engine/shuffle/ShuffleSearch.h"

#include <algorithm>
#include <optional>

#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "engine/BoardUtil.h"
#include "framework/util/TolvaUtils.h"

namespace Tolva {
namespace {

/// One fill gives up after this many steps, and the next planted move is tried.
constexpr int AttemptSteps = 1000;
/// All fills of one search together; sized so that both searches fit a frame.
constexpr int SearchSteps = 12000;

using Pattern = std::array<Vec2Int, 4>;

/// Offsets from an anchor cell, in the order of a Placement.
constexpr Pattern THREE_MATCH_PATTERNS[] = {
    {{{1, 0}, {0, 0}, {2, 0}, {1, -1}}}, {{{0, 0}, {1, 0}, {2, 0}, {0, -1}}},
    {{{2, 0}, {0, 0}, {1, 0}, {2, -1}}}, {{{1, 0}, {0, 0}, {2, 0}, {1, 1}}},
    {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}},  {{{2, 0}, {0, 0}, {1, 0}, {2, 1}}},
    {{{0, 0}, {0, 1}, {0, 2}, {1, 0}}},  {{{0, 1}, {0, 0}, {0, 2}, {1, 1}}},
    {{{0, 2}, {0, 0}, {0, 1}, {1, 2}}},  {{{0, 0}, {0, 1}, {0, 2}, {-1, 0}}},
    {{{0, 1}, {0, 0}, {0, 2}, {-1, 1}}}, {{{0, 2}, {0, 0}, {0, 1}, {-1, 2}}},
    {{{1, 0}, {2, 0}, {3, 0}, {0, 0}}},  {{{2, 0}, {0, 0}, {1, 0}, {3, 0}}},
    {{{0, 1}, {0, 2}, {0, 3}, {0, 0}}},  {{{0, 2}, {0, 0}, {0, 1}, {0, 3}}},
};

/// Every smallest match through a cell, as the offsets of its other cells.
const std::vector<std::vector<Vec2Int>>& MatchShapes() {
    // The first six are lines of three with the cell at the end, in the middle or at the start;
    // the last four are 2x2 squares with the cell at each corner.
    static const std::vector<std::vector<Vec2Int>> shapes = {
        {{-2, 0}, {-1, 0}},         {{-1, 0}, {1, 0}},
        {{1, 0}, {2, 0}},           {{0, -2}, {0, -1}},
        {{0, -1}, {0, 1}},          {{0, 1}, {0, 2}},
        {{-1, 0}, {0, 1}, {-1, 1}}, {{-1, 0}, {0, -1}, {-1, -1}},
        {{1, 0}, {0, 1}, {1, 1}},   {{1, 0}, {0, -1}, {1, -1}},
    };
    return shapes;
}

bool Contains(std::span<BoardCell* const> cells, const BoardCell* cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// The pattern's cells; empty when one of them is not part of the board.
std::optional<std::array<BoardCell*, 4>> Locate(Board& board, const BoardCell& anchor,
                                                const Pattern& pattern) {
    std::array<BoardCell*, 4> cells{};
    for (size_t i = 0; i < pattern.size(); ++i) {
        cells[i] = board.getBoardCellByPos(anchor.Col + pattern[i].x, anchor.Row + pattern[i].y);
        if (!cells[i] || !cells[i]->isUsing) return std::nullopt;
    }
    return cells;
}

/// The move that completes `shape` at `pivot`. Each cell of the shape must be one of `open` or
/// already hold a block of the colour.
std::optional<PossibleMatchInfo> PlanMatch(Board& board, BoardCell& pivot, int color,
                                           std::span<const Vec2Int> shape, std::span<BoardCell* const> open) {
    PossibleMatchInfo plan;
    plan.pivot = &pivot;
    plan.color = color;
    for (const Vec2Int offset : shape) {
        const int col = pivot.Col + offset.x;
        const int row = pivot.Row + offset.y;
        // A null cell is not in `open`, so it goes on to `CheckBlock`, just like a cell whose
        // block stays in place.
        if (BoardCell* const cell = board.getBoardCellByPos(col, row); Contains(open, cell)) {
            plan.fixedmatches.push_back(cell);
        } else if (!BoardUtil::CheckBlock(board, col, row, color)) {
            return std::nullopt;
        }
    }
    // The moving block must come from outside the shape, whose open cells need a block each. With
    // the pivot at (3,3) and offsets (-2,0) and (-1,0), cell (2,3) is a fixed match and no target,
    // while (4,3) is a target if it is open and a listed neighbour.
    for (BoardCell* const neighbour : pivot.listNearBoardCell) {
        if (Contains(open, neighbour) && !Contains(plan.fixedmatches, neighbour))
            plan.targets.push_back(neighbour);
    }
    return plan;
}

// The group must not be empty: callers test its size first.
void Place(BlockCountInfo::Group& group, BoardCell& cell) {
    cell.AttachBlock(*group.blocks.back());
    group.blocks.pop_back();
}

// Reads the block before detaching it, since the cell is the one place that still refers to it.
void TakeBack(BlockCountInfo::Group& group, BoardCell& cell) {
    group.blocks.push_back(cell.block);
    cell.DetachBlock();
}

} // namespace

BlockCountInfo::BlockCountInfo(std::span<BlockBase* const> blocklist) {
    for (BlockBase* const block : blocklist) {
        auto group = std::ranges::find(groups, block->color, &Group::color);
        // Inserting at the end keeps the colours in order of first occurrence; the returned
        // iterator stays usable even if the vector has reallocated.
        if (group == groups.end()) group = groups.insert(group, {block->color, {}});
        group->blocks.push_back(block);
    }
}

bool BlockCountInfo::IsPossibleToMakeThreeMatchPattern() const {
    const auto fillsARun = [](const Group& group) { return group.blocks.size() >= MatchInfo::MinRun; };
    // Colour counts of 5 and 1 pass; 2, 2 and 2 fail for want of a run, and a single colour with 9
    // fails for want of a second.
    return groups.size() > 1 && std::ranges::any_of(groups, fillsARun);
}

int BlockCountInfo::TotalRemainBlockCount() const {
    std::size_t count = 0;
    for (const Group& group : groups) count += group.blocks.size();
    return static_cast<int>(count);
}

ShuffleSearch::ShuffleSearch(Board& board, std::span<BoardCell* const> cells,
                             std::span<BlockBase* const> blocks)
    : _board(board), _cells(cells), _pool(blocks) {}

bool ShuffleSearch::Run() {
    if (!_pool.IsPossibleToMakeThreeMatchPattern()) return false;
    std::vector<Placement> placements = CheckThreeMatchPattern();
    if (placements.empty()) return false;

    // The second search is prepared after the first has emptied all its cells again, so its
    // candidates are measured against the blocks that stayed in place.
    return TryPopulatePatternNoPreMatchAllowed(std::move(placements)) ||
           TryPopulateHardShuffleNoPreMatchAllowed(SearchHardShufflePatterns());
}

std::vector<ShuffleSearch::Placement> ShuffleSearch::CheckThreeMatchPattern() const {
    const auto isEmptyFloor = [](const BoardCell* cell) { return cell->IsTileOccupiable() && !cell->block; };
    std::vector<Placement> placements;
    for (const BoardCell* const anchor : _cells) {
        for (const Pattern& pattern : THREE_MATCH_PATTERNS) {
            const std::optional<Placement> placement = Locate(_board, *anchor, pattern);
            if (placement && std::ranges::all_of(*placement, isEmptyFloor)) placements.push_back(*placement);
        }
    }
    return placements;
}

bool ShuffleSearch::TryPopulatePatternNoPreMatchAllowed(std::vector<Placement> placements) {
    _budget = SearchSteps;
    TolvaUtils::ShuffleList(placements);
    for (const Placement& placement : placements) {
        if (_budget <= 0) break;
        // Cell 0 is left to the ordinary fill, which cannot give it the planted colour because
        // that would complete the line. For the first pattern the seeds are (0,0), (2,0) and
        // (1,-1); swapping (1,-1) into (1,0) then completes the row.
        const auto seeds = std::span(placement).subspan(1);
        if (!std::ranges::all_of(seeds, [this](const BoardCell* cell) { return Contains(_cells, cell); }))
            continue;

        for (Group* const group : ShuffledGroups()) {
            if (TryPlant(*group, seeds)) return true;
        }
    }
    return false;
}

std::vector<BoardCell*> ShuffleSearch::GetHardShufflePatternableBoardcell() const {
    std::vector<BoardCell*> patternable;
    for (const BoardCell* const anchor : _cells) {
        for (const Pattern& pattern : THREE_MATCH_PATTERNS) {
            const std::optional<Placement> placement = Locate(_board, *anchor, pattern);
            if (!placement) continue;
            for (BoardCell* const cell : *placement) {
                // `Locate` checks only that the cells are part of the board, so a pattern may
                // cross cells that keep their block. Those are dropped here, and the others are
                // listed once.
                if (Contains(_cells, cell) && !Contains(patternable, cell)) patternable.push_back(cell);
            }
            break;
        }
    }
    return patternable;
}

std::vector<PossibleMatchInfo> ShuffleSearch::SearchHardShufflePatterns() const {
    const std::vector<BoardCell*> patternable = GetHardShufflePatternableBoardcell();
    std::vector<PossibleMatchInfo> candidates;
    for (BoardCell* const pivot : patternable) {
        for (const Group& group : _pool.groups) {
            // Ten shapes are tried for each pivot and colour: 40 pivots and 5 colours give 2000
            // plans to test.
            for (const std::vector<Vec2Int>& shape : MatchShapes()) {
                std::optional<PossibleMatchInfo> plan =
                    PlanMatch(_board, *pivot, group.color, shape, patternable);
                if (plan) candidates.push_back(std::move(*plan));
            }
        }
    }
    return candidates;
}

bool ShuffleSearch::TryPopulateHardShuffleNoPreMatchAllowed(std::vector<PossibleMatchInfo> candidates) {
    _budget = SearchSteps;
    TolvaUtils::ShuffleList(candidates);
    for (const PossibleMatchInfo& candidate : candidates) {
        // The lookup cannot miss: candidate colours come from these groups, and a group stays in
        // the list when its blocks run out.
        Group& group = *std::ranges::find(_pool.groups, candidate.color, &Group::color);
        for (BoardCell* const target : candidate.targets) {
            if (_budget <= 0) return false;
            // Blocks that stay in place may supply part of the shape, so the seeds can be fewer
            // than its cells plus one. A line with one such block needs one fixed match and the
            // target, thus two blocks of the colour.
            std::vector<BoardCell*> seeds = candidate.fixedmatches;
            seeds.push_back(target);
            if (TryPlant(group, seeds)) return true;
        }
    }
    return false;
}

bool ShuffleSearch::TryPlant(Group& group, std::span<BoardCell* const> seeds) {
    // Tested before anything is placed, so this exit has nothing to undo.
    if (group.blocks.size() < seeds.size()) return false;

    for (BoardCell* const seed : seeds) {
        Place(group, *seed);
    }
    // The seeds are tested once all of them lie on the board, as they may form a match with each
    // other or with blocks that stayed.
    if (std::ranges::none_of(seeds, [this](BoardCell* seed) { return BoardUtil::HasMatch(_board, *seed); })) {
        std::vector<BoardCell*> remaining;
        std::ranges::copy_if(_cells, std::back_inserter(remaining), &BoardCell::IsEmpty);
        // Each attempt starts its own step count, while `_budget` runs on through the whole
        // search.
        _recurrsioncount = 0;
        if (PopulateRemainBlocksNoMatchAllowed(remaining)) return true;
    }
    // A failed fill has already emptied the cells it filled, which leaves the seeds to take back.
    for (BoardCell* const seed : seeds) {
        TakeBack(group, *seed);
    }
    return false;
}

bool ShuffleSearch::PopulateRemainBlocksNoMatchAllowed(std::span<BoardCell* const> cells) {
    // The attempt count is tested first, so a call that it stops costs no budget. An attempt thus
    // spends at most 999 steps, and 12000 cover twelve exhausted ones. Past the limit, deeper
    // calls fail at once while the recursion unwinds. Filling 60 cells takes at least 61 steps,
    // the last being the one that finds no cell left.
    if (++_recurrsioncount >= AttemptSteps || --_budget < 0) return false;
    if (cells.empty() || _pool.TotalRemainBlockCount() == 0) return true;

    // A run or a square is seen when its last cell is filled, so testing the new cell is enough.
    BoardCell& cell = *cells.front();
    // One try per colour is enough, since blocks of a colour are interchangeable here.
    for (Group* const group : ShuffledGroups()) {
        if (group->blocks.empty()) continue;
        Place(*group, cell);
        if (!BoardUtil::HasMatch(_board, cell) && PopulateRemainBlocksNoMatchAllowed(cells.subspan(1)))
            return true;
        // Restores the cell and the pool, so the next colour, or the caller, starts from the same
        // state.
        TakeBack(*group, cell);
    }
    return false;
}

// Shuffles pointers and leaves the groups where they are. The pointers stay valid through the
// recursion because `_pool.groups` does not change size after construction.
std::vector<ShuffleSearch::Group*> ShuffleSearch::ShuffledGroups() {
    std::vector<Group*> groups;
    groups.reserve(_pool.groups.size());
    for (Group& group : _pool.groups) {
        groups.push_back(&group);
    }
    TolvaUtils::ShuffleList(groups);
    return groups;
}

} // namespace Tolva
