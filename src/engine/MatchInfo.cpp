/*
 * Ranks a match and counts or lists its cells from run lengths and buckets that must be filled
 * beforehand. The origin is in none of the buckets, so code that needs it adds it separately. The
 * counts use the lengths and the square entries, and TrySwitchOrigin keeps both sizes unchanged,
 * so they hold after a switch.
 */
#include "engine/MatchInfo.h"

#include <algorithm>

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"

namespace Tolva {
namespace {

constexpr int LineRun = 4;
constexpr int RainbowRun = 5;

bool HoldsUncoveredBlock(const BoardCell* cell) {
    return cell->block && !cell->block->IsLayered();
}

} // namespace

bool MatchInfo::isMatchableSet() const {
    return colMatch >= MinRun || rowMatch >= MinRun || !squareBucket.empty();
}

E_MATCHTYPE MatchInfo::GetMatchResultType() const {
    const auto [shorter, longer] = std::minmax(rowMatch, colMatch);
    // The order of the tests decides mixed shapes: runs of 5 and 3 make a wild, 4 and 3 a bomb,
    // and 4 and 1 a line, even with a square present.
    if (longer >= RainbowRun) return E_MATCHTYPE::NORMAL_WILD;
    if (shorter >= MinRun) return E_MATCHTYPE::NORMAL_BOMB;
    if (longer >= LineRun) return E_MATCHTYPE::NORMAL_LINE;
    if (!squareBucket.empty()) return E_MATCHTYPE::NROMAL_PLANE;
    return E_MATCHTYPE::NORMAL;
}

int MatchInfo::getMatchBlockCount() const {
    // Both lengths include the origin, so one is taken off: runs of 3 and 4 give 6.
    return colMatch + rowMatch - 1;
}

int MatchInfo::GetCountOfMatchRelatedBlocks() const {
    return getMatchBlockCount() + static_cast<int>(squareBucket.size());
}

int MatchInfo::GetCountOfMatchRelatedBlocksForTwoByTwo() const {
    // Two cells of each run already belong to the square.
    const auto beyondSquare = [](int run) { return std::max(run - 2, 0); };
    // A lone square gives 3 + 1 = 4; with a row of 3 through it the result is 5.
    return static_cast<int>(squareBucket.size()) + 1 + beyondSquare(colMatch) + beyondSquare(rowMatch);
}

std::vector<BoardCell*> MatchInfo::getMatchingBoardCells() const {
    std::vector<BoardCell*> cells = colBucket;
    cells.insert(cells.end(), rowBucket.begin(), rowBucket.end());
    cells.insert(cells.end(), squareBucket.begin(), squareBucket.end());
    return cells;
}

std::vector<BlockBase*> MatchInfo::getMatchingBlocks() const {
    std::vector<BlockBase*> blocks;
    const auto add = [&blocks](const BoardCell* cell) {
        if (cell->block) blocks.push_back(cell->block);
    };
    std::ranges::for_each(colBucket, add);
    std::ranges::for_each(rowBucket, add);
    add(matchOrigin);
    std::ranges::for_each(squareBucket, add);
    return blocks;
}

bool MatchInfo::isMatchBaordCell(const BoardCell& boardcell) const {
    return std::ranges::count(getMatchingBoardCells(), &boardcell) > 0;
}

void MatchInfo::PreCheckCarpet() {
    // Once set, the flag stays set, whatever the cells say later.
    IsCarpet = IsCarpet || matchOrigin->IsCarpetSourceable() ||
               std::ranges::any_of(getMatchingBoardCells(), &BoardCell::IsCarpetSourceable);
}

bool MatchInfo::TrySwitchOrigin() {
    if (HoldsUncoveredBlock(matchOrigin)) return true;

    for (std::vector<BoardCell*>* bucket : {&colBucket, &rowBucket, &squareBucket}) {
        const auto found = std::ranges::find_if(*bucket, HoldsUncoveredBlock);
        if (found == bucket->end()) continue;

        BoardCell* const newOrigin = *found;
        bucket->erase(found);
        // The old origin takes the place of the new one in its bucket, so its cell remains part of
        // the match.
        bucket->push_back(matchOrigin);
        matchOrigin = newOrigin;
        return true;
    }
    return false;
}

} // namespace Tolva
