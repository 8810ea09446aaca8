#pragma once

#include "board/DropDirection.h"
#include "board/tiles/TileBase.h"

namespace Tolva {

/// A tile that holds no block: blocks fall through it, hidden behind its art.
class PipeTile final : public TileBase {
public:
    PipeTile();

    void SetSkin() override;
    /// Turns the art to the cell's drop direction.
    void SetSkinDirection(DropDirection direction);
    /// Picks the art that joins the neighbouring pipes. Called once every cell has its tile.
    void SetJoint();

private:
    /// Whether `cell` is a pipe that runs the same way.
    bool IsJoinedTo(const BoardCell* cell) const;

    DropDirection _direction = DropDirection::S;
};

} // namespace Tolva
