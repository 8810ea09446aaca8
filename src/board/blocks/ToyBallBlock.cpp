/*
 * Rolls a ball cell by cell and reports it to the board as a special pop where it stops. SetRoll
 * starts a ball at rest, SetNextRoll picks each target and starts the move, and UpdateGeneralState
 * handles the way and the arrival. The ball leaves its board cell at the first arrival; from then
 * on _currentPosition alone tells where it is.
 */
#include "board/blocks/ToyBallBlock.h"

#include "board/Board.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/tiles/TileBase.h"
#include "platform/core/Random.h"

namespace Tolva {
namespace {

using Config = GameEngineConfig;

constexpr SpecialBlockPropertyBase ToyBallRecord = [] {
    SpecialBlockPropertyBase record;
    record.skinnamebase = "BOOMERANG";
    record.isDroppable = true;
    record.isSwappable = true;
    record.isPopAffectNear = true;
    record.isPreventCarpet = false;
    return record;
}();

ToyBallBlock* BallIn(const BoardCell& cell) {
    return dynamic_cast<ToyBallBlock*>(cell.block);
}

} // namespace

ToyBallBlock::ToyBallBlock() : SpecialBlockBase(E_Blocktype::TOYBALL, ToyBallRecord) {}

void ToyBallBlock::SetPopByLineRemove(bool /*isCarpet*/, Vec2Int sweep) {
    SetRoll(sweep, Config::MARBLE_ROLLING_COUNT);
}

void ToyBallBlock::SetPopByFinale() {
    SetRoll(GetDirectionVector(), Config::MARBLE_ROLLING_COUNT);
}

Vec2Int ToyBallBlock::GetDirectionVector() {
    Vec2Int step;
    // A draw of (0, 0) is thrown away, since it gives no direction to roll in.
    while (step == Vec2Int{}) {
        step.x = Platform::GameRandom().Range(-1, 2);
        step.y = Platform::GameRandom().Range(-1, 2);
    }
    return step;
}

void ToyBallBlock::SetRoll(Vec2Int step, int count) {
    if (!IsStableState() || !boardcell) return;
    if (layered) {
        layered->SetPop();
        return;
    }
    _v2RollingDir = step;
    _intRollingRemainCount = count;
    _currentPosition = boardcell;
    _bAlreadyCurrentTargetAffected = false;
    // Rolling from now on, so that a ball which this one sets off cannot set it off in turn.
    SetGeneralState(E_BlockState::ROLLING);
    SetNextRoll(true);
}

/// The cell to roll to; null where the roll ends. Another ball in the way rolls on, and this one
/// turns back.
BoardCell* ToyBallBlock::FindNextCell() {
    BoardCell* next = _currentPosition->Neighbour(_v2RollingDir);
    if (ToyBallBlock* other = next ? BallIn(*next) : nullptr) {
        other->SetRoll(_v2RollingDir, Config::MARBLE_ROLLING_COUNT);
        // A ball rolling right with one cell left sends the other one right, then turns left
        // itself with a full count. The cell behind must pass the same test below, or the roll
        // ends here.
        _intRollingRemainCount = Config::MARBLE_ROLLING_COUNT;
        _v2RollingDir = -_v2RollingDir;
        next = _currentPosition->Neighbour(_v2RollingDir);
    }
    return next && next->isUsing && !BallIn(*next) ? next : nullptr;
}

void ToyBallBlock::SetNextRoll(bool notyetrolled) {
    // The search comes before the count is tested: a ball that has used its last cell but meets
    // another gets a new count and rolls back.
    _currentTargetPosition = FindNextCell();
    if (!_currentTargetPosition || _intRollingRemainCount <= 0) {
        // After a roll the arrival has already played this glow.
        if (notyetrolled) _currentPosition->tile->PlayGlow();
        SetRollDone();
        return;
    }
    const bool isDiagonal = _v2RollingDir.x != 0 && _v2RollingDir.y != 0;
    const float speed =
        Config::MARBLE_MOVE_VELOCITY * (isDiagonal ? Config::DROP_DIAGNAL_CORRECTION_FACTOR : 1);
    SetCustomTargetMove(_currentTargetPosition->DisplayPosition(), speed, 0);
    StopAnimation();
}

void ToyBallBlock::UpdateGeneralState(float delta) {
    if (GeneralState() != E_BlockState::ROLLING) {
        SpecialBlockBase::UpdateGeneralState(delta);
    } else if (IsMoving()) {
        UpdateMarbleRollingState();
    } else {
        SetMarbleRollingStateComplete();
    }
}

void ToyBallBlock::UpdateMarbleRollingState() {
    // The flag allows one hit for each cell. On the first leg the cell still holds this ball,
    // whose own SetPopByMarble does nothing.
    if (_bAlreadyCurrentTargetAffected || !_currentPosition->IsPoppable()) return;
    _bAlreadyCurrentTargetAffected = true;
    _currentPosition->block->SetPopByMarble();
    _currentPosition->tile->PlayGlow();
}

void ToyBallBlock::SetMarbleRollingStateComplete() {
    --_intRollingRemainCount;
    BoardCell& reached = *_currentTargetPosition;
    reached.tile->PlayGlow();
    // A block hit on arrival is not hit again as the ball rolls on; a cell that was not poppable
    // gets a second chance then.
    _bAlreadyCurrentTargetAffected = reached.IsPoppable();
    if (_bAlreadyCurrentTargetAffected) reached.block->SetPopByMarble();
    LeaveBoardCell();
    _currentPosition = &reached;
    SetNextRoll(false);
}

void ToyBallBlock::SetRollDone() {
    _currentPosition->GetBoard().OnSpecialPop(*_currentPosition, *this);
    LeaveBoardCell();
    SetReadyToDispose();
}

} // namespace Tolva
