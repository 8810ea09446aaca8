// How a block takes hits and leaves the board.
//
// Every report to the board may start skills and further pops, which can come back to this block.
// So its cell is read anew after each.

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/blocks/SpecialBlockBase.h"
#include "board/covers/BlockLayeredBase.h"

namespace Tolva {

/// Whether a hit costs the block itself health. A cover is given the hit instead.
bool BlockBase::TakesHitItself() {
    // A second hit within the pop delay is ignored, so one blast costs a box one layer.
    if (IsPoppingState() || _enumGeneralState == E_BlockState::READYTODISPOSE) return false;
    if (layered) {
        layered->SetPop();
        return false;
    }
    return health > 0;
}

void BlockBase::SetPop(bool affectnear, bool byskill) {
    if (!TakesHitItself()) return;
    SetPoppingState();
    if (affectnear) AffectNear();
    if (byskill && boardcell && _property.isPopAffectNear) boardcell->GetBoard().OnPoppedBySkill(*boardcell);
    PlayExternalPopAnimation();
    CountScore(byskill);
}

void BlockBase::SetPopByLineRemove(bool isCarpet, Vec2Int /*sweep*/) {
    SetPopFromCarpet(isCarpet, true);
}

void BlockBase::SetPopByBomb(bool isCarpet) {
    SetPopFromCarpet(isCarpet, false);
}

void BlockBase::SetPopByBomb2(bool isCarpet) {
    SetPopFromCarpet(isCarpet, true);
}

void BlockBase::SetPopFromCarpet(bool isCarpet, bool byskill) {
    IsPopBySomthingCarpeted = isCarpet;
    SetPop(false, byskill);
    IsPopBySomthingCarpeted = false;
}

void BlockBase::SetAffectedByNear() {
    if (layered && layered->IsAffectableByNear()) {
        layered->SetPop();
    } else if (_property.isAffectableByNear) {
        SetPop(false, false);
    }
}

void BlockBase::SetAffectedByPoppedBySkill() {
    if (layered && layered->IsAffectableByNearPoppedBySkill()) {
        layered->SetPop();
    } else if (_property.isAffectableByNearPoppedBySkill) {
        SetPop(false, false);
    }
}

void BlockBase::AffectNear() {
    if (boardcell && _property.isPopAffectNear) boardcell->GetBoard().OnAffectNear(*boardcell);
}

void BlockBase::SetPoppingState() {
    SetTimedState(E_BlockState::POPPING, GameEngineConfig::POP_DELAY_TIME + _property.extraPopDelay);
    PlayPopAnimation();
    PlayPopSound();
    LoseHealth();
}

void BlockBase::LoseHealth() {
    if (--health > 0) return;
    _bSuspendMoving = true;
    ReportPop();
}

void BlockBase::ReportPop() {
    if (!boardcell || std::exchange(_isPopReported, true)) return;
    boardcell->GetBoard().OnPop(boardcell, *this);
}

void BlockBase::SetPoppingStateComplete() {
    if (health > 0) {
        if (boardcell && IsDroppableState()) TryDropOn();
        SetStableState();
    } else {
        LeaveBoardCell();
        SetReadyToDispose();
    }
}

void BlockBase::CountScore(bool /*byskill*/) {
    CountBaseScore();
}

void BlockBase::SetTerminate(bool iscollect) {
    if (iscollect && boardcell && health > 0) {
        ReportPop();
        health = 0;
        CountScore(false);
    }
    LeaveBoardCell();
    StopAnimation();
    SetReadyToDispose();
}

void BlockBase::SetSoftTerminate() {
    if (_enumGeneralState == E_BlockState::READYTODISPOSE) return;
    if (layered) layered->SetSoftTerminate();
    // A block without health has had its pop already.
    if (health > 0) {
        PlayExternalPopAnimation();
        ReportPop();
    }
    if (SpecialBlockBase* special = AsSpecial()) special->Fire();
    LeaveBoardCell();
    StopAnimation();
    SetReadyToDispose();
}

void BlockBase::SetReadyToDispose() {
    SetGeneralState(E_BlockState::READYTODISPOSE);
    StopAlphaScale();
    // The block is retired only when its cover is, and nothing else would end that cover.
    if (layered) layered->SetReadyToDispose();
}

} // namespace Tolva
