/*
 * Starts a special block's skill through Fire, either at the hit or at the end of the pop delay,
 * as IsPostAffect decides.
 */
#include "board/blocks/SpecialBlockBase.h"

#include "board/Board.h"
#include "engine/GameState.h"

namespace Tolva {

SpecialBlockBase::SpecialBlockBase(E_Blocktype kind, const SpecialBlockPropertyBase& property)
    : BlockBase(kind, property), _specialProperty(property) {}

void SpecialBlockBase::SetSkin() {
    BlockBase::SetSkin();
    if (ShowsMakeAnimation()) PlayMakeAnimation();
}

bool SpecialBlockBase::ShowsMakeAnimation() const {
    return GameState::Instance().IsLevelStarted;
}

void SpecialBlockBase::SetPopByUser() {
    isPopByUser = true;
    BlockBase::SetPopByUser();
}

void SpecialBlockBase::Fire() {
    // The cell is tested first, so a block without one does not use up its single shot. The flag
    // is set before the board is called, so a skill that comes back to this block cannot start it
    // twice.
    if (!boardcell || std::exchange(_hasFired, true)) return;
    boardcell->GetBoard().OnSpecialPop(*boardcell, *this);
    isPopByUser = false;
}

void SpecialBlockBase::SetPoppingState() {
    BlockBase::SetPoppingState();
    if (IsPostAffect() || !IsPoppingState() || health > 0 || !boardcell) return;
    // The skill may take the block off the board before it returns.
    BoardCell& cell = *boardcell;
    Fire();
    cell.GetBoard().OnPoppedBySkill(cell);
}

void SpecialBlockBase::SetPoppingStateComplete() {
    if (IsPostAffect() && health <= 0) Fire();
    BlockBase::SetPoppingStateComplete();
}

} // namespace Tolva
