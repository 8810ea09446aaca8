// A block's links and its general state: the timers, swaps and merges.

#include "board/blocks/BlockBase.h"

#include "board/Board.h"
#include "board/covers/BlockLayeredBase.h"
#include "engine/GameState.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {
namespace {

using Config = GameEngineConfig;

/// How much nearer than its row the moved block of a swap is drawn.
constexpr float SwapFrontDepth = 15;
/// Seconds for which a merging block shows its animation before it moves.
constexpr float MergeDelay = 0.1F;
constexpr float MergeAcceleration = 1;

void ShowTrail(SceneObject* trail, bool isShown) {
    if (trail) trail->SetActive(isShown);
}

} // namespace

BlockBase::BlockBase(E_Blocktype kind, const BlockPropertyBase& property)
    : BoardPiece(property, DepthOfKind(kind)), type(kind), _property(property) {}

AbstractGameBoardObject* BlockBase::Attachment() const {
    return layered;
}

void BlockBase::SetSkin() {
    BorrowSkin(E_DPLAYER::BLOCK);
    PlayIdleAnimation();
}

void BlockBase::Destroy() {
    SetGeneralState(E_BlockState::READYTODISPOSE);
    if (layered) layered->Destroy();
    layered = nullptr;
    BoardPiece::Destroy();
}

void BlockBase::AssignBoardCell(BoardCell& cell) {
    if (boardcell) return;
    boardcell = &cell;
    lastboardcell = &cell;
}

void BlockBase::LeaveBoardCell() {
    BoardCell* cell = std::exchange(boardcell, nullptr);
    if (!cell || cell->block != this) return;
    cell->DetachBlock();
    cell->GetBoard().onEmpty(*cell);
}

void BlockBase::AttachBlockLayered(BlockLayeredBase& cover) {
    if (layered) return;
    layered = &cover;
    cover.AssignBlock(*this);
    cover.SetPosition(Position());
    cover.SetZ(GivenDepth());
}

void BlockBase::DetachBlockLayered() {
    if (!layered) return;
    if (boardcell) boardcell->GetBoard().OnBlockLayeredRemoved(*layered);
    layered = nullptr;
    CheckDrop();
}

void BlockBase::UpdateMe(float delta) {
    // A frozen board holds the motion, while the timers run on.
    if ((IsMoving() || _fade.isPlaying) && !GameState::Instance().IsBoardFreeze) {
        UpdateAlphaScale();
        UpdateMovingState(delta);
    }
    if (boardcell) boardcell->recordPreviousBlockSpeed(_fMovingSpeed);
    if (_enumGeneralState != E_BlockState::STABLE) UpdateGeneralState(delta);
}

void BlockBase::UpdateGeneralState(float delta) {
    switch (_enumGeneralState) {
        case E_BlockState::POPPING:
            if (RunStateTimer(delta)) SetPoppingStateComplete();
            break;
        case E_BlockState::INVINCIBLE:
            if (RunStateTimer(delta)) SetInvincibleStateComplete();
            break;
        case E_BlockState::MERGING:
            if (!IsMoving()) SetMergingStateComplete();
            break;
        case E_BlockState::SWAP: UpdateSwapState(); break;
        case E_BlockState::FAKESWAP: UpdateFakeSwapState(); break;
        case E_BlockState::OBSTACLEACTION: UpdateObstacelActionState(); break;
        default: break;
    }
}

void BlockBase::SetGeneralState(E_BlockState state) {
    if (_enumGeneralState == E_BlockState::READYTODISPOSE) return;
    HideSwapTrails();
    _enumGeneralState = state;
}

void BlockBase::SetTimedState(E_BlockState state, float seconds) {
    SetGeneralState(state);
    _fStateTimer = seconds;
}

bool BlockBase::RunStateTimer(float delta) {
    _fStateTimer -= delta;
    return _fStateTimer < 0;
}

void BlockBase::ReplaceState(E_BlockState from, E_BlockState to) {
    if (_enumGeneralState == from) SetGeneralState(to);
}

void BlockBase::SetInvincible(float timer) {
    SetTimedState(E_BlockState::INVINCIBLE, timer == 0 ? Config::INVINCIBLE_TIME : timer);
}

void BlockBase::SetInvincibleStateComplete() {
    SetStableState();
    CheckDrop();
}

void BlockBase::SetSwap(Ref<SceneObject> swapeffect, bool isfirst) {
    StartSwapMove(E_BlockState::SWAP, boardcell->DisplayPosition(), isfirst);
    _goSwapEffect = std::move(swapeffect);
    ShowTrail(_goSwapEffect, true);
    MoveSwapTrails();
}

void BlockBase::SetFakeSwap(Vec2 targetpoint, Ref<SceneObject> swapeffect, Ref<SceneObject> swapeffectback,
                            bool isfirst) {
    StartSwapMove(E_BlockState::FAKESWAP, targetpoint, isfirst);
    _goSwapEffect = std::move(swapeffect);
    _goSwapEffectBack = std::move(swapeffectback);
    ShowTrail(_goSwapEffect, true);
    ShowTrail(_goSwapEffectBack, false);
    MoveSwapTrails();
}

void BlockBase::StartSwapMove(E_BlockState state, Vec2 targetpoint, bool isfirst) {
    if (isfirst) SetZ(boardcell->RowDepth() - SwapFrontDepth);
    SetCustomTargetMove(targetpoint, Config::SWAP_INITIAL_VELOCITY, Config::DROP_ACCELERATION);
    SetGeneralState(state);
}

void BlockBase::UpdateSwapState() {
    MoveSwapTrails();
    if (!IsMoving()) SetSwapStateComplete();
}

void BlockBase::SetSwapStateComplete() {
    if (!IsFurtherActionPrevented) boardcell->GetBoard().onSwapComplete(*boardcell);
    SetZ(boardcell->RowDepth());
    SetStableState();
}

void BlockBase::UpdateFakeSwapState() {
    MoveSwapTrails();
    if (IsMoving()) return;

    // An arrival sets the position exactly, so this tells the two ends of the trip apart.
    if (Position() == boardcell->DisplayPosition()) {
        SetFakeSwapStateComplete();
        return;
    }
    ShowTrail(std::exchange(_goSwapEffect, nullptr), false);
    ShowTrail(_goSwapEffectBack, true);
    SetMoveToMyBoardCellPosition(Config::SWAP_INITIAL_VELOCITY, Config::DROP_ACCELERATION);
}

void BlockBase::SetFakeSwapStateComplete() {
    SetZ(boardcell->RowDepth());
    SetStableState();
}

void BlockBase::MoveSwapTrails() {
    for (SceneObject* trail : {_goSwapEffect.Get(), _goSwapEffectBack.Get()}) {
        if (trail) trail->localPosition = Platform::WithZ(Position(), 0);
    }
}

// The trails are forgotten too, because the next swap lends the same ones to other blocks.
void BlockBase::HideSwapTrails() {
    ShowTrail(std::exchange(_goSwapEffect, nullptr), false);
    ShowTrail(std::exchange(_goSwapEffectBack, nullptr), false);
}

// Unlike a hit, a merge shows no particles and adds no score: the match is scored as a whole.
void BlockBase::SetPreProcessForMerging() {
    if (!TakesHitItself()) return;
    SetPoppingState();
    AffectNear();
}

void BlockBase::SetMerging(BoardCell& target) {
    SetPreProcessForMerging();
    if (!IsPoppingState() || type != E_Blocktype::NORMAL) return;
    PlayMergeAnimation();
    SetCustomTargetMove(target.DisplayPosition(), Config::MERGE_VELOCITY, MergeAcceleration, MergeDelay);
    SetGeneralState(E_BlockState::MERGING);
}

void BlockBase::SetMergingStateComplete() {
    LeaveBoardCell();
    SetReadyToDispose();
}

void BlockBase::SetPreProcessForMergingOrigin() {
    if (!TakesHitItself()) return;
    LoseHealth();
    AffectNear();
    StopAnimation();
}

} // namespace Tolva
