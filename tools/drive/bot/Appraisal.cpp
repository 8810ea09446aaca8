/*
 * Scores the cells of a resting board against the goals that are still open. The constructor works
 * out once what depends on the place: the depth of the drop route, the ways out for bring-down
 * pieces and the nearness of goals. The hit methods then add what the cell holds at the moment of
 * the call. Both tables are indexed by cell and keep their values from construction, so an
 * appraisal serves one board position.
 */
#include "drive/bot/Appraisal.h"

#include <algorithm>
#include <cstdlib>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/tiles/TileBase.h"
#include "board/tiles/TileLayeredBase.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"

namespace Tolva::Drive {
namespace {

// A hit's base value. Further terms add to these, so their ratios decide what the bot prefers: one
// goal hit outweighs three blocks of a goal's color, 22 to 21.
constexpr float PlainBlock = 1;
constexpr float GoalColor = 7;
constexpr float ObstacleHit = 6;
constexpr float GoalHit = 22;
/// Per cell that falls when a cell is emptied: deep matches start more cascades.
constexpr float Depth = 0.15F;
/// For a cell right beside a goal piece; it fades with the distance.
constexpr float Nearness = 2;

/// A bring-down piece falls for free, but a step aside takes a swap.
constexpr int SidestepCost = 3;
// Stands for no way out. A step from such a cell gives at least 100, which can't lower a
// neighbour's 99, so it never spreads as a real distance.
constexpr int Unreachable = 99;

size_t IndexOf(const BoardCell& cell) {
    return LevelLayout::IndexOf({cell.Col, cell.Row});
}

// A goal whose remaining count has reached 0 no longer matches, so finished goals stop attracting
// moves.
template <class Kind>
bool IsWanted(char category, Kind type, int color = CollectData::AnyColor) {
    return std::ranges::any_of(GameState::Instance().collectTargets, [&](const auto& goal) {
        return goal->currentRealCount > 0 && goal->CheckTarget(category, static_cast<int>(type), color);
    });
}

bool IsWanted(const BlockBase& block) {
    return IsWanted(CollectData::Block, block.type, block.color);
}

bool IsWanted(const BlockLayeredBase& cover) {
    return IsWanted(CollectData::BlockLayered, cover.type, cover.color);
}

bool HidesWantedBar(const BoardCell& cell) {
    return cell.goldBar && cell.tile && cell.tile->layered &&
           IsWanted(CollectData::Mission, E_MissionType::GOLDBAR);
}

/// Whether the cell holds something that a goal asks for and that will not come by itself.
bool HoldsFixedGoal(const BoardCell& cell) {
    if (HidesWantedBar(cell)) return true;
    if (!cell.block) return false;
    if (cell.block->layered && IsWanted(*cell.block->layered)) return true;
    return cell.block->Property().IsObstacle && IsWanted(*cell.block);
}

} // namespace

// The order matters: the loop assigns the place values and the later steps add to them, and
// clearing the way reads the exit distances. A negative depth counts as 0.
Appraisal::Appraisal(const Board& board)
    : _board(board), _wantsCarpet(IsWanted(CollectData::TileLayered, E_TileLayeredType::CARPET)) {
    for (const BoardCell* const cell : board.Cells()) {
        const int depth = std::max(cell->dropToRouteVertices.maxtopdepthfromgenerator, 0);
        _placeValue[IndexOf(*cell)] = Depth * static_cast<float>(depth);
    }
    MeasureExitDistances();
    RewardClearingTheWay();
    PullTowardsGoals();
}

// Repeats passes over the board until no distance drops. An exit costs 0, the cell that falls into
// it 1, and a cell that must first step aside into that one 1 + 3 = 4. Distances only shrink and
// can't go below 0, so the passes end.
void Appraisal::MeasureExitDistances() {
    _exitDistance.fill(Unreachable);
    for (bool changed = true; changed;) {
        changed = false;
        for (const BoardCell* const cell : _board.Cells()) {
            int best = cell->isBringdownDestination ? 0 : Unreachable;
            for (const BoardCell* const next : cell->listNearBoardCell) {
                const bool falls = next == cell->dropToRouteVertices.topPrioirtyRouteVertex;
                // A fall along the drop route counts as it is, but a swap needs a tile that can
                // hold a block at both ends.
                if (!falls && !(cell->IsTileOccupiable() && next->IsTileOccupiable())) continue;
                best = std::min(best, _exitDistance[IndexOf(*next)] + (falls ? 1 : SidestepCost));
            }
            int& known = _exitDistance[IndexOf(*cell)];
            changed = changed || best < known;
            known = std::min(known, best);
        }
    }
}

// Follows the drop route down from each wanted bring-down piece and raises the worth of the cells
// below it. Routes that share a cell add up there.
void Appraisal::RewardClearingTheWay() {
    for (const BlockBase* const piece : _board.GetBlocksByType(E_Blocktype::BRINGDOWN)) {
        if (!IsWanted(*piece)) continue;
        for (const BoardCell* cell = piece->boardcell; !cell->isBringdownDestination;) {
            const BoardCell* const next = cell->dropToRouteVertices.topPrioirtyRouteVertex;
            // Each step must come strictly closer to an exit. This ends the walk on a route that
            // leads nowhere, where both distances are 99, and rules out going round in a loop.
            if (!next || _exitDistance[IndexOf(*next)] >= _exitDistance[IndexOf(*cell)]) break;
            _placeValue[IndexOf(*next)] += GoalHit;
            cell = next;
        }
    }
}

void Appraisal::PullTowardsGoals() {
    PerCell<float> pull{};
    for (const BoardCell* const goal : _board.Cells()) {
        const bool wantsCarpetHere = _wantsCarpet && goal->IsTileOccupiable() && !goal->tile->IsCarpeted();
        if (!HoldsFixedGoal(*goal) && !wantsCarpetHere) continue;
        for (const BoardCell* const cell : _board.Cells()) {
            const int distance = std::abs(cell->Col - goal->Col) + std::abs(cell->Row - goal->Row);
            float& strongest = pull[IndexOf(*cell)];
            // The nearest goal alone counts, not the sum, so a cluster of goals doesn't outbid a
            // hit. At distance 0 or 1 the pull is 2, at distance 4 it is 0.5.
            strongest = std::max(strongest, Nearness / static_cast<float>(std::max(distance, 1)));
        }
    }
    std::ranges::transform(_placeValue, pull, _placeValue.begin(), std::plus{});
}

// The worth of the block itself, without its place or floor. A cover takes the hit first, so it
// decides the value; a wanted block beneath raises it to a goal hit unless that block is a normal
// one.
float Appraisal::BlockHit(const BlockBase& block) const {
    if (block.layered) {
        const bool guardsGoal = block.type != E_Blocktype::NORMAL && IsWanted(block);
        return IsWanted(*block.layered) || guardsGoal || _wantsCarpet ? GoalHit : ObstacleHit;
    }
    // Hitting a bring-down piece gains nothing; its progress is rated by `Shift`.
    if (block.type == E_Blocktype::BRINGDOWN) return 0;
    if (block.type == E_Blocktype::NORMAL) return IsWanted(block) ? GoalColor : PlainBlock;
    // A wanted special block must be worth more fired than kept for a combination.
    if (IsWanted(block)) return block.IsSpecial() ? 4 * GoalHit : GoalHit;
    // An unwanted special block earns nothing here. Its value comes from the cells its blast
    // reaches, which `Forecast` adds.
    if (!block.IsObstacle()) return 0;
    // Carpet needs the floor, and a turn without a popped bubble lets them spread.
    return _wantsCarpet || block.type == E_Blocktype::BUBBLE ? 2 * ObstacleHit : ObstacleHit;
}

float Appraisal::FloorHit(const BoardCell& cell) const {
    if (!cell.tile->layered || cell.tile->IsCarpeted()) return 0;
    return HidesWantedBar(cell) || _wantsCarpet ? GoalHit : 0;
}

// Sums carpet, block, place and floor. A bare normal block of a goal's color at depth 4, with no
// goal pulling and a plain floor, gives 7 + 4 * 0.15 = 7.6. The place value counts only when there
// is a block to remove, and a bare bring-down piece leaves just the carpet part.
float Appraisal::DirectHit(const BoardCell& cell, bool laysCarpet) const {
    if (!cell.IsTileOccupiable()) return 0;

    float value = laysCarpet && _wantsCarpet && cell.IsCarpetable() ? GoalHit : 0;
    if (!cell.block) return value + FloorHit(cell);
    if (cell.block->type == E_Blocktype::BRINGDOWN && !cell.block->layered) return value;

    value += BlockHit(*cell.block) + _placeValue[IndexOf(cell)];
    // An obstacle over a wanted floor has to go first, which is half the work.
    return value + (cell.block->IsObstacle() ? FloorHit(cell) / 2 : FloorHit(cell));
}

float Appraisal::NearHit(const BoardCell& cell) const {
    const BlockBase* const block = cell.block;
    if (!block) return 0;
    const bool reacts =
        block->Property().isAffectableByNear || (block->layered && block->layered->IsAffectableByNear());
    // A hit from the side lays no carpet, hence the false.
    return reacts ? DirectHit(cell, false) : 0;
}

// Moving from distance 4 to 1 gains 3, worth 66. The clamp keeps a step to or from an unreachable
// cell, a difference of up to 99, from drowning all other terms.
float Appraisal::Shift(const BoardCell& from, const BoardCell& to) const {
    if (!from.block || from.block->type != E_Blocktype::BRINGDOWN || !IsWanted(*from.block)) return 0;
    const int gain = _exitDistance[IndexOf(from)] - _exitDistance[IndexOf(to)];
    return GoalHit * static_cast<float>(std::clamp(gain, -SidestepCost, SidestepCost));
}

float Appraisal::Made(E_Blocktype special) {
    return IsWanted(CollectData::Block, special) ? 2 * GoalHit : 0;
}

} // namespace Tolva::Drive
