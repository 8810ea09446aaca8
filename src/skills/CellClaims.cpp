/*
 * Remembers the cells it has marked as owned, so that ReleaseAll can undo each Claim exactly once.
 */
#include "skills/CellClaims.h"

#include "board/Board.h"

namespace Tolva {

void CellClaims::Claim(BoardCell& cell) {
    cell.SetOwned();
    _cells.push_back(&cell);
}

void CellClaims::ReleaseAll() {
    for (BoardCell* cell : _cells) {
        cell->SetDeOwned();
        // Asked only after this claim is undone, so an owner still found here is another one.
        if (!cell->isTemporaryOwned()) cell->GetBoard().onEmpty(*cell);
    }
    _cells.clear();
}

} // namespace Tolva
