/*
 * Moves a point over the board frame by frame and acts on a cell when the point enters it.
 * UpdateMe waits out the delay, advances the point and calls Enter once per change of cell; Enter
 * applies the carpet and shield rules around Hit. The carpet flag changes along the way, so what
 * happens to a cell depends on the cells before it.
 */
#include "skills/specials/SkillLineRemove.h"

#include <array>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/GameSkillConfig.h"

namespace Tolva {

namespace {

/// In the order of `E_SkillLDirection`.
constexpr std::array<Vec2Int, 4> Steps{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

} // namespace

SkillLineRemove::SkillLineRemove(Board& board, BoardCell& origin, E_SkillLDirection direction,
                                 const LineSweep& sweep)
    : GameSkillBase(board),
      _origin(origin),
      _sweep(sweep),
      _step(Steps.at(static_cast<std::size_t>(direction))),
      _point(origin.DisplayPosition()) {
    // A speed of zero stands for the default.
    if (_sweep.speed == 0) _sweep.speed = GameSkillConfig::SKILL_LINE_REMOVE_SPEED;
    IsCarpet = sweep.isCarpet || StartsCarpet(origin);
}

void SkillLineRemove::UpdateMe(float delta) {
    if (_sweep.delay > 0) {
        // Time left over from the delay is not turned into movement. With a delay of 0.05 and
        // frames of 0.03, two frames only wait (0.02, then -0.01) and the third moves the point.
        _sweep.delay -= delta;
        return;
    }
    _point += Platform::ToVec2(_step) * (_sweep.speed * delta);

    BoardCell* cell = _board.getBoardCellByPixel(_point.x, _point.y);
    if (!cell) {
        isDone = true;
    } else if (cell != _bcPrevTarget) {
        // Several frames may pass inside one cell; remembering it keeps the cell from being hit on
        // each of them.
        _bcPrevTarget = cell;
        Enter(*cell);
    }
}

void SkillLineRemove::Enter(BoardCell& cell) {
    Glow(cell);
    // An ignored origin still glows, but it is not hit, takes no carpet, and cannot stop the sweep
    // as a shield.
    if (&cell == &_origin && _sweep.ignoreOrigin) return;
    // The hit comes before the carpet flag is updated, so a wood block is popped with the flag the
    // sweep arrived with.
    Hit(cell);

    // Wood wipes the carpet off the sweep; crossing carpet picks it up for the cells that follow.
    if (cell.Holds(E_Blocktype::WOODBLOCK)) IsCarpet = false;
    SpreadCarpet(cell);
    IsCarpet = IsCarpet || cell.IsCarpetSourceable();

    const bool isBareShield = cell.Holds(E_Blocktype::SHIELD) && !cell.block->IsLayered();
    if (isBareShield && !_sweep.ignoreShield) isDone = true;
}

void SkillLineRemove::Hit(BoardCell& cell) const {
    if (cell.IsPoppable()) {
        // A tile is hit only where no block stands on it. A block that cannot pop therefore covers
        // its tile, and that cell gets no scissor effect either.
        cell.block->SetPopByLineRemove(IsCarpet, _step);
    } else if (!cell.block && cell.tile) {
        cell.tile->SetPopByLineRemove();
    } else {
        return;
    }
    if (_sweep.isScissor) GameEffectManager::Instance().AddScissorPopEffect(cell.displayX, cell.displayY);
}

} // namespace Tolva
