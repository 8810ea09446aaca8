/*
 * Draws a pipe segment turned to its drop direction and picks its art by which neighbours along
 * that direction continue it. SetSkinDirection has to come before SetJoint, which steps along the
 * stored direction.
 */
#include "board/tiles/PipeTile.h"

#include "board/BoardCell.h"

namespace Tolva {

PipeTile::PipeTile() : TileBase(E_Tiletype::PIPE, Properties::PIPE_TILE) {}

void PipeTile::SetSkin() {
    _skin.Borrow(GetSkinName(), E_DPLAYER::OUTEREFFECT);
    _skin.Animate(Property().animatedChild);
}

void PipeTile::SetSkinDirection(DropDirection direction) {
    _direction = direction;
    _skin.SetRotation(AngleOf(direction));
}

void PipeTile::SetJoint() {
    // Upstream is one step against the drop: a pipe there and none downstream gives PIPE_DOWN, the
    // reverse PIPE_UP.
    const Vec2Int step = StepOf(_direction);
    const bool upstream = IsJoinedTo(boardcell->Neighbour(-step));
    const bool downstream = IsJoinedTo(boardcell->Neighbour(step));
    if (upstream) {
        _skin.Loop(downstream ? "PIPE_JOINT" : "PIPE_DOWN");
    } else {
        _skin.Loop(downstream ? "PIPE_UP" : "PIPE_1");
    }
}

bool PipeTile::IsJoinedTo(const BoardCell* cell) const {
    return cell && cell->tile && cell->tile->type == E_Tiletype::PIPE && cell->dropDirection == _direction;
}

} // namespace Tolva
