/*
 * Searches the board for the best move, keeps one candidate and plays it on its blocks after a
 * delay. SetHint runs its stages in a fixed order, combinations, matches, then double taps, and a
 * later stage runs only while nothing has been found. The result is cached until Clear marks the
 * board as changed. It holds plain block pointers, so that call must come before the stored blocks
 * go away.
 */
#include "engine/HintModule.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "engine/BoardUtil.h"
#include "engine/SwappableCells.h"
#include "framework/util/TolvaUtils.h"
#include "skills/BlockChanges.h"

namespace Tolva {
namespace {

bool IsBlast(E_Blocktype type) {
    return IsLineBlock(type) || type == E_Blocktype::BOMB || type == E_Blocktype::BOOMERANG;
}

E_MATCHTYPE RankCombination(E_Blocktype first, E_Blocktype second) {
    // Puts a rainbow block first, so one set of tests serves both orders: a bomb and a rainbow
    // rank like a rainbow and a bomb.
    if (second == E_Blocktype::RAINBOW) std::swap(first, second);
    if (first == E_Blocktype::RAINBOW) {
        if (second == E_Blocktype::RAINBOW) return E_MATCHTYPE::COMBINATION_DOUBLEWILD;
        if (second == E_Blocktype::NORMAL) return E_MATCHTYPE::COMBINATION_WILD_NORMAL;
        if (IsBlast(second)) return E_MATCHTYPE::COMBINATION_WILD_BOMB;
    }
    return IsBlast(first) && IsBlast(second) ? E_MATCHTYPE::COMBINATION_DOUBLEBOMB : E_MATCHTYPE::NORMAL;
}

} // namespace

void HintSet::SetBlocks(std::vector<BlockBase*> hintBlocks, E_MATCHTYPE type) {
    blocks = std::move(hintBlocks);
    matchType = type;
}

bool HintModule::SetHint(Board& board) {
    if (!_bDirty) return _currentHintSet.has_value();
    // Cleared before the search, so that a board without moves is remembered too and not searched
    // again on each call.
    _bDirty = false;

    // The cells are shuffled so that equally good moves are offered at random.
    SwappableCells cells(board);
    TolvaUtils::ShuffleList(cells.specials);
    FindCombinations(cells.specials);
    if (!_currentHintSet) {
        TolvaUtils::ShuffleList(cells.normals);
        FindMatches(board, cells.normals);
    }
    if (!_currentHintSet) FindDoubleTaps(cells.specials);
    return _currentHintSet.has_value();
}

bool HintModule::CheckAndSetDoubleClickableSpecialBlockAvailable(Board& board) {
    // Must precede the reset, because the blocks to calm are known only from the stored set. The
    // dirty flag is left alone: while it is false, SetHint answers with the result found here.
    HintOff();
    _currentHintSet.reset();

    std::vector<BoardCell*> specials;
    for (const auto* const block : board.GetSpecialBlocks()) {
        if (block->IsPoppableState()) specials.push_back(block->boardcell);
    }
    FindDoubleTaps(specials);
    return _currentHintSet.has_value();
}

void HintModule::Consider(HintSet candidate) {
    // Lower is better, and a tie keeps the earlier candidate. With a line held, a bomb match
    // replaces it, but a second bomb match does not.
    if (!_currentHintSet || candidate.matchType < _currentHintSet->matchType) {
        _currentHintSet = std::move(candidate);
    }
}

void HintModule::FindCombinations(const std::vector<BoardCell*>& specials) {
    for (const BoardCell* const cell : specials) {
        for (const BoardCell* const neighbour : cell->listNearBoardCell) {
            if (!IsCombinationPair(*cell, *neighbour)) continue;
            Consider({.blocks = {cell->block, neighbour->block},
                      .matchType = RankCombination(cell->block->type, neighbour->block->type),
                      .isCombinationSet = true});
        }
    }
}

void HintModule::FindMatches(Board& board, const std::vector<BoardCell*>& normals) {
    for (auto cell = normals.begin(); cell != normals.end(); ++cell) {
        for (BoardCell* const neighbour : (*cell)->listNearBoardCell) {
            // Only the cells before the current one are searched. For neighbours A and B in that
            // order, the pair is tried from A and skipped from B.
            const bool alreadyTried = std::find(normals.begin(), cell, neighbour) != cell;
            if (alreadyTried || !IsSwapDestination(*neighbour)) continue;

            for (HintInfo& hint : BoardUtil::FindPossibleHintInfo(board, **cell, *neighbour)) {
                Consider({.blocks = std::move(hint.hintBlocks), .matchType = hint.matchType});
            }
        }
    }
}

void HintModule::FindDoubleTaps(const std::vector<BoardCell*>& specials) {
    for (const BoardCell* const cell : specials) {
        // The rank stays at the default NORMAL, so the first special that qualifies is kept and
        // the others tie with it.
        if (cell->IsActivatableByDoubleClick()) Consider({.blocks = {cell->block}});
    }
}

void HintModule::StartHint() {
    // A hint left on through a fake swap shows anew after the delay.
    HintOff();
    _bPlaying = true;
    _fTimer = HintDelay;
}

void HintModule::StopHint() {
    _bPlaying = false;
    HintOff();
}

void HintModule::Clear() {
    // The hint has to go off while the set still exists; after the reset its blocks could no
    // longer be returned to idle.
    StopHint();
    _bDirty = true;
    _currentHintSet.reset();
}

void HintModule::UpdateMe(float delta) {
    // HintOn sets the flag even when there is no move to show, so the timer fires once per start.
    if (!_bPlaying || _bHintOn) return;
    _fTimer -= delta;
    if (_fTimer <= 0.0F) HintOn();
}

void HintModule::HintOn() {
    _bHintOn = true;
    if (_currentHintSet) std::ranges::for_each(_currentHintSet->blocks, &BlockBase::PlayHintAnimation);
}

void HintModule::HintOff() {
    if (!_bHintOn) return;
    _bHintOn = false;
    if (_currentHintSet) std::ranges::for_each(_currentHintSet->blocks, &BlockBase::PlayIdleAnimation);
}

} // namespace Tolva
