/*
 * Runs the life of a cover that lies on a block. A hit takes one health and starts a timed popping
 * state; when the time is up, the cover either returns to rest and has its block check for a drop,
 * or lets go of the block and waits to be disposed of.
 */
#include "board/covers/BlockLayeredBase.h"

#include "board/blocks/BlockBase.h"

namespace Tolva {
namespace {

/// Seconds; longer than a block's pop delay.
constexpr float CoverPopTime = 0.3F;

} // namespace

BlockLayeredBase::BlockLayeredBase(E_BlockLayeredType kind, const BlockLayeredPropertyBase& property,
                                   int startHealth)
    : BoardPiece(property, GameEngineConfig::OFFSET_CATEGORY_Z + DepthOfKind(kind)),
      type(kind),
      _property(property) {
    health = startHealth;
}

void BlockLayeredBase::SetSkin() {
    BorrowSkin(E_DPLAYER::BLOCK);
    PlayIdleAnimation();
}

void BlockLayeredBase::Destroy() {
    SetReadyToDispose();
    BoardPiece::Destroy();
}

void BlockLayeredBase::AssignBlock(BlockBase& owner) {
    // The first owner stays: a call with another block changes nothing while one is set.
    if (!block) block = &owner;
}

void BlockLayeredBase::UpdateMe(float delta) {
    const bool isPopping = _enumGeneralState == E_BlockLayeredState::POPPING;
    if (!isPopping && _enumGeneralState != E_BlockLayeredState::INVINCIBLE) return;
    _fStateTimer -= delta;
    if (_fStateTimer >= 0) return;

    // SetPop has already taken the health, so a cover hit at 2 stands at 1 here and goes back to
    // rest, while one hit at 1 stands at 0 and goes.
    if (isPopping && health <= 0) {
        SetSoftTerminate();
    } else {
        SetStableState();
    }
}

void BlockLayeredBase::SetPop() {
    // Hits while the cover pops or is invincible are dropped, so one blast cannot strip several
    // layers at once.
    if (!IsStableState() || health <= 0) return;
    _enumGeneralState = E_BlockLayeredState::POPPING;
    _fStateTimer = CoverPopTime;
    // The staged name is built before the health drops, so the clip belongs to the layer that is
    // being lost.
    if (!_property.animation_pop.empty()) _skin.PlayOneShot(Staged(_property.animation_pop));
    --health;
    PlayExternalPopAnimation();
    CountBaseScore();
}

void BlockLayeredBase::SetStableState() {
    _enumGeneralState = E_BlockLayeredState::STABLE;
    if (block) block->CheckDrop();
}

void BlockLayeredBase::SetInvincibleState() {
    _enumGeneralState = E_BlockLayeredState::INVINCIBLE;
    _fStateTimer = GameEngineConfig::INVINCIBLE_TIME;
}

void BlockLayeredBase::SetSoftTerminate() {
    if (block) block->DetachBlockLayered();
    DetachFromBlock();
    SetReadyToDispose();
}

bool BlockLayeredBase::IsReadyToDisposeState() const {
    // A clip that is still playing holds back the disposal, so the last pop can be seen to its
    // end.
    return _enumGeneralState == E_BlockLayeredState::READYTODISPOSE && !_skin.IsBusy();
}

// The idle of the new health follows only if the pop clip outlasts the pop time.
void BlockLayeredBase::OnAnimationComplete() {
    if (!IsStableState()) return;
    PlayIdleAnimation();
    if (block) block->CheckDrop();
}

void BlockLayeredBase::PlayIdleAnimation() {
    if (!_skin.IsBusy()) LoopIdle(Staged(_property.animation_idle));
}

void BlockLayeredBase::PlayBounceAnimation() {
    if (!_skin.IsBusy()) _skin.Play(GetBounceAnimationName());
}

std::string BlockLayeredBase::GetBounceAnimationName() const {
    return Prefixed(_property.animation_bounce);
}

} // namespace Tolva
