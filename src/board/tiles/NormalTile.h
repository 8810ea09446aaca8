#pragma once

#include "board/tiles/TileBase.h"

namespace Tolva {

/// A tile that can hold a block. Together they draw the board's checkerboard.
class NormalTile final : public TileBase {
public:
    NormalTile();

    void SetSkin() override;
    void AssignBoardCell(BoardCell& cell) override;
};

} // namespace Tolva
