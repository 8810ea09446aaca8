/*
 * Hits are saved up as steps and driven later, one cell at a time, in the obstacle turn. Collect
 * adds to _intCount, Run enters the action state, and UpdateObstacelActionState decides after each
 * finished move whether to drive on, wait, park or leave. A parked truck that is hit with its way
 * blocked celebrates at once and leaves in its next Run, while a driving one that meets a dead end
 * starts its exit in the same turn. PlayThen chains the clips by keeping the next step in
 * _afterAnimation.
 */
#include "board/blocks/JackInTheBoxBlock.h"

#include <bitset>

#include "board/Board.h"
#include "board/GameBoardManager.h"
#include "board/level/LevelLayout.h"

namespace Tolva {
namespace {

using Config = GameEngineConfig;

/// How far a leaving truck drives, which takes it off any screen.
constexpr float ExitDistance = 1280;
constexpr float ExitAcceleration = 1;

/// The truck in the cell, if it is taking its turn.
const JackInTheBoxBlock* DrivingTruckIn(const BoardCell* cell) {
    const auto* truck = cell ? dynamic_cast<const JackInTheBoxBlock*>(cell->block) : nullptr;
    return truck && truck->IsInAction() ? truck : nullptr;
}

} // namespace

JackInTheBoxBlock::JackInTheBoxBlock()
    : BlockBase(E_Blocktype::JACKINTHEBOX, Properties::JACKINTHEBOX_BLOCK) {}

void JackInTheBoxBlock::SetParam(const OptionalParameter& param) {
    if (!param) return;
    BlockBase::SetParam(param);
    SetDirectionVector();
}

void JackInTheBoxBlock::SetDirectionVector() {
    const std::optional<DropDirection> facing = DirectionFromDigit(distance);
    if (!facing) return;
    _v2Direction = StepOf(*facing);
    _facing = *facing;
}

void JackInTheBoxBlock::SetSkin() {
    _readyEffect.Borrow("TRUCKREADY", E_DPLAYER::INNEREFFECT);
    SetReady(false);
    BlockBase::SetSkin();
}

void JackInTheBoxBlock::Destroy() {
    BlockBase::Destroy();
    _readyEffect.Release();
}

void JackInTheBoxBlock::SetReady(bool value) {
    _readyEffect.Place(Position(), 0);
    _readyEffect.SetActive(value);
}

BoardCell* JackInTheBoxBlock::GetNextTarget() const {
    return boardcell ? boardcell->Neighbour(_v2Direction) : nullptr;
}

bool JackInTheBoxBlock::CanEnterNextTarget() const {
    const BoardCell* target = GetNextTarget();
    return target && target->IsJackInTheBoxable();
}

void JackInTheBoxBlock::Collect() {
    // Once the truck is collected or at a dead end, a further hit is dropped, so it neither adds a
    // step nor replaces a clip of the exit.
    if (_bAlreadyCollected || _bReachDeadEnd || GeneralState() == E_BlockState::READYTODISPOSE) return;
    ++_intCount;
    // First, so that the celebration of a collecting hit replaces it.
    PlayHitAnimation();
    // A driving truck can use the new step in the turn that is already running.
    if (IsInAction()) return;
    SetReady(true);
    CheckPreCollect();
}

void JackInTheBoxBlock::CheckPreCollect() {
    if (!CanEnterNextTarget()) StartPreCollectStep();
}

bool JackInTheBoxBlock::Run() {
    // StartPreCollectStep clears the steps, so the count alone would keep a collected truck here
    // for good. It has reported its pop as well, so it joins the exit below at the second step and
    // skips StartCollectStep, which would report again.
    if (!_bAlreadyCollected && _intCount <= 0) return false;
    SetObstacelActionState();
    if (_bAlreadyCollected) {
        OnFinishStep2AnimationComplete();
    } else {
        PlayMoveAnimation();
    }
    return true;
}

void JackInTheBoxBlock::UpdateObstacelActionState() {
    // With two steps, the first update drives and leaves 1, the arrival drives again and leaves 0,
    // and the second arrival finds no step and parks the truck.
    if (IsMoving()) return;
    if (_bReachDeadEnd) {
        // Disposal waits for both the drive off the screen, through IsMoving, and the end of the
        // OUT clip.
        if (_bFinishStepDone) SetTerminate(false);
        return;
    }
    if (CheckAndMove()) return;

    if (_bReachDeadEnd) {
        StartCollectStep();
    } else {
        SetStableState();
        PlayIdleAnimation();
    }
}

/// True while the truck's turn goes on, whether it drove or has to wait.
bool JackInTheBoxBlock::CheckAndMove() {
    SetReady(false);
    if (_intCount <= 0) return false;

    const BoardCell* target = GetNextTarget();
    if (CheckDeadLockSituation(target)) {
        ClearCount();
        return false;
    }
    // Waiting spends no step: the truck stays in action and tries again at the next update.
    if (IsTargetJackIntheBoxNotTowardsMe(target)) return true;

    // Move changes boardcell, so the cell being left is kept for the event, which goes out once
    // the new normal block has been placed there.
    BoardCell& old = *boardcell;
    if (!Move()) return false;
    old.DispatchEvent(E_BoardCellEvent::JACKINTHEBOX_REMOVED, this);
    return true;
}

bool JackInTheBoxBlock::Move() {
    if (_intCount <= 0) return false;
    if (!CanEnterNextTarget()) {
        ClearCount();
        _bReachDeadEnd = true;
        return false;
    }
    --_intCount;
    BoardCell& old = *boardcell;
    MoveToTargetPosition(*GetNextTarget());
    CreateNewNormalBlockOnOldPosition(old);
    return true;
}

/// Whether the driving trucks from `target` on wait for each other in a ring that includes this one.
/// A ring further ahead is not this truck's affair: its members find it themselves.
bool JackInTheBoxBlock::CheckDeadLockSituation(const BoardCell* target) const {
    // With A facing B, B facing C and C facing A, the walk from A passes B and C, reaches A's own
    // cell and gives true. For a truck D that faces B, the walk meets B a second time and gives
    // false; without this set it would circle for ever.
    std::bitset<LevelLayout::CellCount> visited;
    while (target != boardcell) {
        const JackInTheBoxBlock* truck = DrivingTruckIn(target);
        if (!truck) return false;
        const size_t index = LevelLayout::IndexOf({target->Col, target->Row});
        if (visited[index]) return false;
        visited.set(index);
        target = truck->GetNextTarget();
    }
    return true;
}

bool JackInTheBoxBlock::IsTargetJackIntheBoxNotTowardsMe(const BoardCell* target) const {
    const JackInTheBoxBlock* truck = DrivingTruckIn(target);
    return truck && truck->_v2Direction != -_v2Direction;
}

void JackInTheBoxBlock::MoveToTargetPosition(BoardCell& target) {
    if (target.block) target.block->SetSoftTerminate();
    // Both sides of the old link are cut before the new one is made, which also frees the old cell
    // for the normal block. The move is started last because it heads for the newly assigned cell.
    boardcell->DetachBlock();
    DetachFromBoardCell();
    AssignBoardCell(target);
    target.AttachBlock(*this);
    SetMoveToMyBoardCellPosition(Config::BELT_VELOCITY, 0);
}

void JackInTheBoxBlock::CreateNewNormalBlockOnOldPosition(BoardCell& old) {
    BlockBase& dropped =
        *GameBoardManager::Instance().AllocBlock(E_Blocktype::NORMAL, GameBoardObjectParameter{.C = color});
    old.PlaceBlock(dropped);
    dropped.PlayMakeAnimation();
    dropped.SetInvincible();
}

void JackInTheBoxBlock::StartPreCollectStep() {
    SetReady(false);
    ClearCount();
    _bReachDeadEnd = true;
    _bAlreadyCollected = true;
    SetGeneralState(E_BlockState::CUSTOMSTATE);
    ReportPop();
    PlayThen("TRUCKGOAL", &JackInTheBoxBlock::OnPreFinishStep1AnimationComplete);
}

void JackInTheBoxBlock::OnPreFinishStep1AnimationComplete() {
    _skin.MoveTo(E_DPLAYER::OUTEREFFECT);
    PlayThen(Facing("POP2"), &JackInTheBoxBlock::OnPreFinishStep2AnimationComplete);
}

void JackInTheBoxBlock::OnPreFinishStep2AnimationComplete() {
    PlayCollectAnimation();
    PlaySound("sfx_obstacle_marrow_out");
    // Only now can the truck take another turn, and _bAlreadyCollected makes Run start the exit.
    SetStableState();
}

void JackInTheBoxBlock::StartCollectStep() {
    ReportPop();
    PlayThen(Facing("POP2"), &JackInTheBoxBlock::OnFinishStep1AnimationComplete);
}

void JackInTheBoxBlock::OnFinishStep1AnimationComplete() {
    _skin.MoveTo(E_DPLAYER::OUTEREFFECT);
    PlayThen(Facing("POP1"), &JackInTheBoxBlock::OnFinishStep2AnimationComplete);
}

void JackInTheBoxBlock::OnFinishStep2AnimationComplete() {
    SetCustomTargetMove(Position() + Platform::ToVec2(_v2Direction) * ExitDistance, Config::MERGE_VELOCITY,
                        ExitAcceleration);
    PlayThen(Facing("OUT"), &JackInTheBoxBlock::OnOutAnimationComplete);
}

void JackInTheBoxBlock::OnOutAnimationComplete() {
    if (BoardCell* cell = boardcell) {
        LeaveBoardCell();
        cell->DispatchEvent(E_BoardCellEvent::JACKINTHEBOX_REMOVED, this);
    }
    _bFinishStepDone = true;
}

std::string JackInTheBoxBlock::Facing(std::string_view name) const {
    return Prefixed(SideWordOf(_facing)).append(name);
}

void JackInTheBoxBlock::PlayIdleAnimation() {
    _skin.Play(Facing(Property().animation_idle));
}

void JackInTheBoxBlock::PlayHitAnimation() {
    PlaySound("sfx_obstacle_marrow_on");
    _skin.Play(Facing("HIT"));
}

void JackInTheBoxBlock::PlayMoveAnimation() {
    PlaySound("sfx_obstacle_marrow_move");
    _skin.Play(Facing("MOVE"));
}

void JackInTheBoxBlock::PlayThen(std::string_view state, Continuation next) {
    _afterAnimation = next;
    // A clip that did not start would not report its end, so the chain goes on at once instead of
    // stalling.
    if (!_skin.PlayOneShot(state)) OnAnimationComplete();
}

void JackInTheBoxBlock::OnAnimationComplete() {
    // The field is emptied before the call, since the next step may store its own follower through
    // PlayThen, and a later reset would wipe that out.
    if (const Continuation next = std::exchange(_afterAnimation, nullptr)) {
        (this->*next)();
        return;
    }
    if (_bReachDeadEnd) return;
    if (IsInAction()) {
        PlayMoveAnimation();
    } else {
        BlockBase::OnAnimationComplete();
    }
}

} // namespace Tolva
