// Where a homing plane flies: the ranking of a BoardCell, and the Board's choice among them.

#include <optional>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/systems/GoldBar.h"
#include "board/tiles/TileBase.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "framework/util/TolvaUtils.h"

namespace Tolva {
namespace {

using enum E_HommingPriority;
using Rank = std::optional<E_HommingPriority>;

bool IsGoalOpen(const BlockBase& block) {
    return !GameState::Instance().CheckCompleteBlock(block);
}

/// The kinds that are ranked before anything on the floor.
Rank RankByKind(const BlockBase& block) {
    const auto byGoal = [&block](E_HommingPriority open, E_HommingPriority met) {
        return IsGoalOpen(block) ? open : met;
    };
    switch (block.type) {
        case E_Blocktype::BRINGDOWN:
            if (!GameState::Instance().isBringDownLevel) return std::nullopt;
            return byGoal(BRINGDOWNOBJECT, NONE);
        case E_Blocktype::BIGPLATE: return byGoal(BIGPLATE, NONE);
        case E_Blocktype::JACKINTHEBOX: return byGoal(JACKINTHEBOX, NONE);
        case E_Blocktype::BOX: return byGoal(BOX, OBSTACLE);
        case E_Blocktype::BUBBLE: return byGoal(BUBBLE, OBSTACLE);
        default: return std::nullopt;
    }
}

/// Carpet and gold bars. A rainbow is spent on either only when that is the last one.
Rank RankByFloor(const BoardCell& cell, bool laysCarpet) {
    const GameState& state = GameState::Instance();
    const bool isRainbow = cell.Holds(E_Blocktype::RAINBOW);
    const auto isWorthIt = [isRainbow](int left) { return isRainbow ? left == 1 : left > 0; };

    if (!cell.tile->IsLayered()) {
        const int carpets =
            state.GetCurrnetTileLayeredCount(E_TileLayeredType::CARPET, CollectData::AnyColor);
        if (laysCarpet && isWorthIt(carpets)) return JAMTILE;
    } else if (cell.goldBar) {
        const int bars = state.GetCurrnetCollectMissionCount(E_MissionType::GOLDBAR, CollectData::AnyColor);
        if (cell.goldBar->isPartiallyAppered && isWorthIt(bars)) return HIDDENOBJECT;
        if (!cell.goldBar->isPartiallyAppered && bars > 0) return HIDDENOBJECTSINGLESIZE;
    }
    return std::nullopt;
}

E_HommingPriority RankCell(const BoardCell& cell, bool laysCarpet) {
    if (!cell.tile) return NONE;
    const BlockBase* block = cell.block;
    if (const Rank rank = block ? RankByKind(*block) : std::nullopt) return *rank;
    if (const Rank rank = RankByFloor(cell, laysCarpet)) return *rank;

    if (block && block->IsObstacle()) {
        const bool isCoverWanted =
            block->layered && !GameState::Instance().CheckCompleteBlockLayered(*block->layered);
        return IsGoalOpen(*block) || isCoverWanted ? OBSTACLEMISSION : OBSTACLE;
    }
    if (cell.tile->IsLayered() && !cell.tile->IsCarpeted()) return OBSTACLE;
    if (cell.Holds(E_Blocktype::NORMAL)) return IsGoalOpen(*block) ? NORMALBLOCKMISSION : NORMALBLOCK;
    return block && block->IsSpecial() ? SPECIALBLOCK : NONE;
}

/// A bring-down piece cannot be hit, so the plane takes its cover or the block in its way.
BoardCell* FindHelpFor(BoardCell& pieceCell) {
    if (pieceCell.block->IsLayered()) return &pieceCell;
    BoardCell* ahead = pieceCell.Neighbour(pieceCell.v2DropDirectionVector);
    const bool canBeCleared =
        ahead && !ahead->isTargetingByHomming && ahead->IsPoppable() && !ahead->Holds(E_Blocktype::BRINGDOWN);
    return canBeCleared ? ahead : nullptr;
}

} // namespace

void BoardCell::RefreshHommingPrioirty(bool checkjam) {
    hommingPriority = RankCell(*this, checkjam);
}

BoardCell* Board::GetHommingTarget(bool isJamed) {
    std::vector<BoardCell*> candidates;
    for (BoardCell* cell : Cells()) {
        if (cell->isTargetingByHomming || !(cell->IsPoppable() || cell->Holds(E_Blocktype::BRINGDOWN)))
            continue;
        cell->RefreshHommingPrioirty(isJamed);
        if (cell->hommingPriority != NONE) candidates.push_back(cell);
    }

    TolvaUtils::ShuffleList(candidates);
    BoardCell* best = nullptr;
    for (BoardCell* cell : candidates) {
        if (cell->hommingPriority == BRINGDOWNOBJECT) {
            if (BoardCell* help = FindHelpFor(*cell)) return help;
        } else if (!best || cell->hommingPriority < best->hommingPriority) {
            best = cell;
        }
    }
    return best;
}

} // namespace Tolva
