/*
 * Borrows the tile's skin and picks its shade once the cell is known.
 */
#include "board/tiles/NormalTile.h"

#include "board/BoardCell.h"

namespace Tolva {

NormalTile::NormalTile() : TileBase(E_Tiletype::NORMAL, Properties::NORMAL_TILE) {}

void NormalTile::SetSkin() {
    _skin.Borrow(GetSkinName(), E_DPLAYER::TILE);
    _skin.Animate(Property().animatedChild);
}

void NormalTile::AssignBoardCell(BoardCell& cell) {
    TileBase::AssignBoardCell(cell);
    // Column plus row changes parity between adjacent cells: column 2, row 3 gives 5, which is odd
    // and plays BGTILE2.
    const bool isOdd = (boardcell->Col + boardcell->Row) % 2 != 0;
    _skin.Play(isOdd ? "BGTILE2" : "BGTILE1");
}

} // namespace Tolva
