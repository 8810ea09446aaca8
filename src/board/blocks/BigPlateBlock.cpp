#include "board/blocks/BigPlateBlock.h"

#include "board/Board.h"

namespace Tolva {

BigPlateBlock::BigPlateBlock() : StagedBlock(E_Blocktype::BIGPLATE, Properties::BIGPLATE_BLOCK) {
    health = Property().default_level;
}

void BigPlateBlock::SetAdditionalData() {
    if (std::exchange(_bInited, true)) return;
    for (const Vec2Int step : Footprint) {
        BoardCell& cell = *boardcell->Neighbour(step);
        _listBoardCell.push_back(&cell);
        if (BlockBase* other = cell.block; other && other != this) {
            other->SetTerminate(false);
            // A terminated truck does not leave its cell by itself.
            other->DetachFromBoardCell();
            cell.DetachBlock();
        }
        cell.AttachBlock(*this);
    }
    SetPosition((boardcell->DisplayPosition() + boardcell->PositionAt(Footprint.back())) / 2);
}

void BigPlateBlock::SetPop(bool /*affectnear*/, bool /*byskill*/) {
    if (health <= 0 || !boardcell) return;
    PlayPopAnimation();
    if (health == 1) {
        SetPoppingState();
    } else {
        --health;
        boardcell->GetBoard().OnPop(boardcell, *this);
    }
}

void BigPlateBlock::LeaveBoardCell() {
    if (_listBoardCell.empty()) {
        StagedBlock::LeaveBoardCell();
        return;
    }
    for (BoardCell* cell : std::exchange(_listBoardCell, {})) {
        cell->DetachBlock();
        cell->GetBoard().onEmpty(*cell);
    }
    DetachFromBoardCell();
}

void BigPlateBlock::PlayPopAnimation() {
    if (_skin.PlayOneShot(GetPopAnimationName())) PlaySound("sfx_obstacle_egg_pop");
}

} // namespace Tolva
