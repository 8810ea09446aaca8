// A block's moving state: falls, bounces, moves to a point, and the fade that goes with them.

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/DropTarget.h"
#include "board/blocks/BlockBase.h"

namespace Tolva {
namespace {

using Config = GameEngineConfig;

/// A refill starts a little slower than the block ahead of it, so that it never catches up.
constexpr float RefillSpeedFactor = 0.95F;
/// How far above its target a block comes out of a pipe.
constexpr float PipeExitHeight = 100;

/// Whether a coordinate that moves along `direction` has reached `target`; if so it is put there.
bool Arrive(float& coordinate, float direction, float target) {
    const bool hasArrived = direction < 0 ? coordinate <= target : coordinate >= target;
    if (hasArrived) coordinate = target;
    return hasArrived;
}

/// 1 at `point`, falling to 0 one cell away.
float Nearness(Vec2 position, Vec2 point) {
    const float distance = std::max(std::abs(point.x - position.x), std::abs(point.y - position.y));
    return std::max(Config::BOARDCELL_HEIGHT - distance, 0.0F) / Config::BOARDCELL_HEIGHT;
}

} // namespace

void BlockBase::UpdateMovingState(float delta) {
    switch (_enumMovingState) {
        case E_BlockMovingState::IDLE: break;
        case E_BlockMovingState::DROPPING:
            if (boardcell && Advance(boardcell->DisplayPosition(), Config::DROP_ACCELERATION, true, delta)) {
                SetDropMStateComplete();
            }
            break;
        case E_BlockMovingState::BOUNCING:
            if (boardcell && Advance(boardcell->DisplayPosition(), Config::DROP_ACCELERATION, false, delta)) {
                SetBounceMStateComplete();
            }
            break;
        case E_BlockMovingState::CUSTOMTARGET:
            if (_fCustomDelay > 0) {
                _fCustomDelay -= delta;
            } else if (Advance(_v2CustomTargetPosition, _fCustomAcceleration, true, delta)) {
                SetCustomTargetMStateComplete();
            }
            break;
    }
}

/// One step of accelerated motion; true on arrival. With `correctDiagonal`, one column and one row
/// take as long as one row alone.
bool BlockBase::Advance(Vec2 target, float acceleration, bool correctDiagonal, float delta) {
    const bool isDiagonal = correctDiagonal && _v2MovingVector.x != 0 && _v2MovingVector.y != 0;
    const float factor = isDiagonal ? Config::DROP_DIAGNAL_CORRECTION_FACTOR : 1;
    const float travel = factor * (_fMovingSpeed * delta + acceleration * delta * delta / 2);
    _fMovingSpeed = std::min(_fMovingSpeed + acceleration * delta, Config::DROP_MAXVELOCITY);

    Vec2 position = Position() + _v2MovingVector * travel;
    const bool hasArrivedX = Arrive(position.x, _v2MovingVector.x, target.x);
    const bool hasArrivedY = Arrive(position.y, _v2MovingVector.y, target.y);
    SetPosition(position);
    return hasArrivedX && hasArrivedY;
}

void BlockBase::SetMovingVector(Vec2 target) {
    _v2MovingVector = (target - Position()).Normalized();
}

void BlockBase::SetIdleMState() {
    _enumMovingState = E_BlockMovingState::IDLE;
    _v2MovingVector = {};
    _fMovingSpeed = 0;
}

// Where two drop directions meet, the diagonal routes can close a circle. A block that never slides back into
// its own trail cannot go round it for ever.
BoardCell* BlockBase::FindDropTarget() const {
    const BoardCellRouteVertices& routes = boardcell->dropToRouteVertices;
    BoardCell* target = BoardUtil::FindDropToBoardCell(routes);
    const bool leadsBack =
        !_fallTrail.empty() && _fallTrail.back() == boardcell && std::ranges::count(_fallTrail, target) > 0;
    return leadsBack && target != BoardUtil::FindDropToTopPriority(routes) ? nullptr : target;
}

void BlockBase::CheckDrop() {
    if (!boardcell) return;
    BoardCell* target = IsDroppableState() ? FindDropTarget() : nullptr;
    if (target) {
        SetDropTo(*target);
    } else {
        boardcell->GetBoard().onDropComplete(*boardcell);
    }
}

/// Falls on at the end of a motion or a pop, if there is a cell to fall to.
bool BlockBase::TryDropOn() {
    if (_bSuspendMoving) return false;
    BoardCell* target = FindDropTarget();
    if (target) SetDropTo(*target);
    return target != nullptr;
}

void BlockBase::SetDropTo(BoardCell& target) {
    const bool isThroughPipe = !boardcell->dropToRouteVertices.IsNormalVertex(target);
    if (_fallTrail.empty() || _fallTrail.back() != boardcell) _fallTrail = {boardcell};
    _fallTrail.push_back(&target);
    boardcell->recordPreviousBlockSpeed(_fMovingSpeed);
    LeaveBoardCell();
    AssignBoardCell(target);
    target.AttachBlock(*this);
    if (isThroughPipe) {
        SetY(target.displayY + PipeExitHeight);
        PlayAlphaScale(0, 0, false);
    }
    SetDropMState();
}

void BlockBase::SetNewBlock(float speed) {
    _fMovingSpeed = RefillSpeedFactor * speed;
    PlayAlphaScale(0, 0, false);
    SetDropMState();
    SetStableState();
}

void BlockBase::SetDropMState() {
    _enumMovingState = E_BlockMovingState::DROPPING;
    SetMovingVector(boardcell->DisplayPosition());
}

void BlockBase::SetDropMStateComplete() {
    StopAlphaScale();
    if (!TryDropOn()) SetBounceMState();
}

void BlockBase::SetBounceMState() {
    _enumMovingState = E_BlockMovingState::BOUNCING;
    _fMovingSpeed *= -Config::BOUNCING_VELOCITY_CORRECTION_FACTOR;
    PlayBounceSound();
}

void BlockBase::SetBounceMStateComplete() {
    if (IsDroppable() && TryDropOn()) return;
    SetIdleMState();
    boardcell->GetBoard().onDropComplete(*boardcell);
    PlayBounceAnimation();
}

// A knock-back is a bounce whose way back is the opposite of `vector`.
void BlockBase::SetKnockBack(Vec2 vector, float power) {
    if (!IsKnockBackableState()) return;
    _enumMovingState = E_BlockMovingState::BOUNCING;
    _v2MovingVector = (-vector).Normalized();
    _fMovingSpeed = -power;
}

void BlockBase::SetCustomTargetMove(Vec2 targetpoint, float initialspeed, float acceleration, float delay) {
    _enumMovingState = E_BlockMovingState::CUSTOMTARGET;
    SetMovingVector(targetpoint);
    _v2CustomTargetPosition = targetpoint;
    _fMovingSpeed = initialspeed;
    _fCustomAcceleration = acceleration;
    _fCustomDelay = delay;
}

void BlockBase::SetMoveToMyBoardCellPosition(float initialspeed, float acceleration) {
    SetCustomTargetMove(boardcell->DisplayPosition(), initialspeed, acceleration);
}

void BlockBase::SetCustomTargetMStateComplete() {
    SetIdleMState();
    if (!boardcell || IsFurtherActionPrevented) return;
    if (IsDroppableState() && TryDropOn()) return;
    boardcell->GetBoard().onDropComplete(*boardcell);
}

void BlockBase::PlayAlphaScale(float initalpha, float initscale, bool recordstartposition) {
    if (recordstartposition) _fade.origin = Position();
    _fade.isPlaying = true;
    _fade.drivesAlpha = initalpha != 1;
    _fade.drivesScale = initscale != 1;
    SetAlpha(initalpha);
    SetScale(initscale);
}

void BlockBase::UpdateAlphaScale() {
    if (!_fade.isPlaying || !boardcell) return;
    const float toCell = Nearness(Position(), boardcell->DisplayPosition());
    const float shown = std::max(toCell, Nearness(Position(), _fade.origin));
    if (_fade.drivesAlpha) SetAlpha(shown);
    if (_fade.drivesScale) SetScale(shown);
    if (toCell >= 1) StopAlphaScale();
}

void BlockBase::StopAlphaScale() {
    if (!_fade.isPlaying) return;
    _fade.isPlaying = false;
    SetAlpha(1);
    SetScale(1);
}

} // namespace Tolva
