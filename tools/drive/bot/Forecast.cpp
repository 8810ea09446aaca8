/*
 * Plays one move out on paper: every cell that a match, blast or combination reaches is passed to
 * the `Appraisal` and its worth added to a running total. The set of hit cells makes each direct
 * hit count once and ends chains of special blocks. The board's blocks stay where they are, so a
 * forecast describes one move and must start afresh for the next.
 */
#include "drive/bot/Forecast.h"

#include <cstdlib>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "drive/bot/Appraisal.h"
#include "engine/BoardUtil.h"
#include "engine/MatchUtil.h"

namespace Tolva::Drive {
namespace {

using enum E_Blocktype;

constexpr Vec2Int Across{1, 0};
constexpr Vec2Int Upright{0, 1};

/// The share of its worth that a special block must beat to be fired now rather than kept.
constexpr float Keeping = 0.45F;

size_t IndexOf(const BoardCell& cell) {
    return LevelLayout::IndexOf({cell.Col, cell.Row});
}

bool HoldsBare(const BoardCell& cell, E_Blocktype type) {
    return cell.block && cell.block->type == type && !cell.block->layered;
}

} // namespace

Forecast::Forecast(Board& board, const Appraisal& appraisal, bool keepsSpecials)
    : _board(board), _appraisal(appraisal), _keepsSpecials(keepsSpecials) {}

// What having the block on the board is worth. A bomb counts 75 when made, but firing one costs
// 0.45 * 75 = 33.75, so its blast must bring in more than that to pay off.
float Forecast::Worth(E_Blocktype special) const {
    if (!_keepsSpecials) return 0;
    switch (special) {
        case NONE: return 0;
        case RAINBOW: return 110;
        case BOMB: return 75;
        default: return 45;
    }
}

void Forecast::Match(BoardCell& cell) {
    std::optional<MatchInfo> match = BoardUtil::FindMatch(_board, cell);
    if (!match || !match->isMatchableSet()) return;

    // Has to run before `IsCarpet` is read, and the result must be in place before the first hit
    // is valued.
    match->PreCheckCarpet();
    _laysCarpet = match->IsCarpet;
    std::vector<BoardCell*> cells = match->getMatchingBoardCells();
    cells.push_back(match->matchOrigin);
    for (BoardCell* const matched : cells) {
        Hit(matched);
        // A match on a covered block stays with its cover and doesn't reach the cells beside it.
        if (!matched->block->layered) HitNeighbours(*matched);
    }

    const E_Blocktype special = MatchUtil::SpecialMadeBy(*match);
    if (special != NONE) _value += Worth(special) + Appraisal::Made(special);
}

void Forecast::Fire(BoardCell& cell, bool laysCarpet) {
    _laysCarpet = laysCarpet;
    Hit(&cell);
}

void Forecast::FireRainbow(BoardCell& rainbow, int color, bool laysCarpet) {
    _laysCarpet = laysCarpet;
    // Spent rather than hit, since a hit would set it off at the commonest color instead of the
    // chosen one.
    Spend(rainbow);
    TakeColor(color);
}

void Forecast::Combine(BoardCell& master, BoardCell& slave, bool laysCarpet) {
    _laysCarpet = laysCarpet;
    const E_Blocktype first = master.block->type;
    const E_Blocktype second = slave.block->type;
    const auto includes = [&](E_Blocktype kind) { return first == kind || second == kind; };
    const auto besides = [&](E_Blocktype kind) { return first == kind ? second : first; };
    // Both blocks are marked as hit before any blast, so the combined effect replaces their own
    // blasts instead of adding to them.
    Spend(master);
    Spend(slave);

    if (first == RAINBOW && second == RAINBOW) {
        Area(slave, Board::colCount, Board::colCount + Board::rowCount);
    } else if (includes(RAINBOW)) {
        // Each block of the list turns into the partner: with a bomb, each one is hit and then
        // blasts as a bomb. The blast follows even if an earlier one already hit that cell.
        for (const BlockBase* const block : _board.GetNumerousColoredNormalBlocks()) {
            Hit(block->boardcell);
            Blast(besides(RAINBOW), *block->boardcell);
        }
    } else if (first == BOOMERANG && second == BOOMERANG) {
        // All nine cells around and including the destination, then three planes with no payload.
        Area(slave, 1, 2);
        Plane(NONE);
        Plane(NONE);
        Plane(NONE);
    } else if (includes(BOOMERANG)) {
        Area(slave, 1, 1);
        // The loaded plane picks first and so gets the most valuable target.
        Plane(besides(BOOMERANG));
        Plane(NONE);
    } else if (first == BOMB && second == BOMB) {
        // A square of 7 by 7 without its corners, 37 cells; a single bomb takes 21 of 25.
        Area(slave, 3, 4);
    } else {
        // Two line blocks clear one row and one column. With a bomb the cross is three wide, and
        // strips that begin off the board are skipped by `Sweep`.
        const int width = includes(BOMB) ? 1 : 0;
        for (int offset = -width; offset <= width; ++offset) {
            Sweep(slave.Neighbour(Upright * offset), Across);
            Sweep(slave.Neighbour(Across * offset), Upright);
        }
    }
}

void Forecast::Hit(BoardCell* cell) {
    if (!cell || _hit[IndexOf(*cell)]) return;

    if (cell->block && cell->block->IsSpecial() && !cell->block->layered) {
        // Marks the cell before the blast. Two special blocks within each other's reach would
        // otherwise set each other off without end.
        Spend(*cell);
        Blast(cell->block->type, *cell);
        return;
    }
    _hit.set(IndexOf(*cell));
    _value += _appraisal.DirectHit(*cell, _laysCarpet);
}

void Forecast::HitNeighbours(const BoardCell& cell) {
    for (const BoardCell* const neighbour : cell.listNearBoardCell) {
        const size_t index = IndexOf(*neighbour);
        // A cell touched from the side counts once as such, yet stays open to a direct hit later,
        // which adds its full worth.
        if (_hit[index] || _touched[index]) continue;
        _touched.set(index);
        _value += _appraisal.NearHit(*neighbour);
    }
}

void Forecast::Spend(BoardCell& cell) {
    _hit.set(IndexOf(cell));
    _value += _appraisal.DirectHit(cell, _laysCarpet) - Keeping * Worth(cell.block->type);
}

void Forecast::Blast(E_Blocktype kind, BoardCell& origin) {
    switch (kind) {
        case VERTICAL: Sweep(&origin, Upright); break;
        case HORIZONTAL: Sweep(&origin, Across); break;
        case BOMB: Area(origin, 2, 3); break;
        case BOOMERANG:
            Area(origin, 1, 1);
            Plane(NONE);
            break;
        case RAINBOW: TakeColor(CommonestColor()); break;
        default: break;
    }
}

void Forecast::Sweep(BoardCell* origin, Vec2Int axis) {
    if (!origin) return;
    for (const Vec2Int step : {axis, -axis}) {
        // Both directions begin at the origin, whose second hit is ignored. A bare shield takes
        // the hit and stops the beam; a covered one lets it through.
        for (BoardCell* cell = origin; cell; cell = cell->Neighbour(step)) {
            Hit(cell);
            if (HoldsBare(*cell, SHIELD)) break;
        }
    }
}

void Forecast::Area(const BoardCell& origin, int reach, int steps) {
    for (int row = -reach; row <= reach; ++row) {
        for (int col = -reach; col <= reach; ++col) {
            if (std::abs(col) + std::abs(row) <= steps) Hit(origin.Neighbour({col, row}));
        }
    }
}

void Forecast::Plane(E_Blocktype payload) {
    BoardCell* target = nullptr;
    float best = 0;
    for (BoardCell* const cell : _board.Cells()) {
        // Skipping hit cells sends successive planes to different targets. If nothing left is
        // worth more than 0, the plane does nothing and its payload is lost.
        if (!cell->block || _hit[IndexOf(*cell)]) continue;
        const float value = _appraisal.DirectHit(*cell, _laysCarpet);
        if (value <= best) continue;
        best = value;
        target = cell;
    }
    if (!target) return;
    Hit(target);
    Blast(payload, *target);
}

void Forecast::TakeColor(int color) {
    for (BoardCell* const cell : _board.Cells()) {
        if (!cell->IsMatchable() || cell->block->color != color) continue;
        Hit(cell);
        HitNeighbours(*cell);
    }
}

int Forecast::CommonestColor() const {
    const std::vector<BlockBase*> blocks = _board.GetNumerousColoredNormalBlocks();
    // Reads the color off the first block of the list, and gives 0 when the list is empty.
    return blocks.empty() ? 0 : blocks.front()->color;
}

} // namespace Tolva::Drive
