/*
 * Carries a floor layer from hit to removal. SetPop accepts a hit and starts the POPPING state,
 * UpdateMe counts the delay down, and its end either returns the layer to STABLE or takes it off
 * its tile for disposal. The state gates the rest: only a STABLE layer takes a hit or restarts its
 * idle animation.
 */
#include "board/tiles/TileLayeredBase.h"

#include "board/tiles/TileBase.h"

namespace Tolva {

TileLayeredBase::TileLayeredBase(E_TileLayeredType kind, const TileLayeredPropertyBase& property)
    : BoardPiece(property, GameEngineConfig::OFFSET_CATEGORY_Z + DepthOfKind(kind)),
      type(kind),
      _property(property) {}

void TileLayeredBase::SetSkin() {
    BorrowSkin(E_DPLAYER::TILE);
    PlayIdleAnimation();
}

// Leaving STABLE first keeps an animation that ends later from starting the idle loop again.
void TileLayeredBase::Destroy() {
    SetReadyToDispose();
    BoardPiece::Destroy();
}

void TileLayeredBase::AssignTile(TileBase& owner) {
    if (!tile) tile = &owner;
}

void TileLayeredBase::UpdateMe(float delta) {
    if (_enumGeneralState != E_TileLayeredState::POPPING) return;
    _fStateTimer -= delta;
    if (_fStateTimer < 0) SetPoppingStateComplete();
}

void TileLayeredBase::SetPop() {
    if (!IsStableState() || health <= 0) return;
    SetPoppingState();
    CountBaseScore();
}

void TileLayeredBase::SetPoppingState() {
    _enumGeneralState = E_TileLayeredState::POPPING;
    _fStateTimer = GameEngineConfig::POP_DELAY_TIME;
    if (!_property.animation_pop.empty()) _skin.PlayOneShot(GetPopAnimationName());
    PlayPopSound();
    // The level drops last, so the pop animation is named at the count before the hit and the next
    // idle one at the count after it: 2, then 1.
    --health;
}

void TileLayeredBase::SetPoppingStateComplete() {
    if (health > 0) {
        SetStableState();
        return;
    }
    // The tile is told first, while the pointer can still reach it; cleared earlier, the tile
    // would go on holding a layer that is up for disposal.
    if (tile) tile->DetachTileLayered();
    DetachFromTile();
    SetReadyToDispose();
}

void TileLayeredBase::SetStableState() {
    _enumGeneralState = E_TileLayeredState::STABLE;
    PlayIdleAnimation();
}

bool TileLayeredBase::IsReadyToDisposeState() const {
    return _enumGeneralState == E_TileLayeredState::READYTODISPOSE && !_skin.IsBusy();
}

void TileLayeredBase::OnAnimationComplete() {
    if (IsStableState()) PlayIdleAnimation();
}

void TileLayeredBase::PlayIdleAnimation() {
    LoopIdle(GetIdleAnimationName());
}

void TileLayeredBase::PlayMakeAnimation() {
    _skin.PlayOneShot(GetMakeAnimationName());
}

void TileLayeredBase::PlayPopSound() const {
    if (_property.SFX_POP == E_SoundType::OBSTACLE_GLASS_POP) PlaySound("sfx_obstacle_grass_tile_break");
}

void TileLayeredBase::PlayMakeSound() const {
    if (_property.SFX_MAKE == E_SoundType::OBSTACLE_CARPET_MAKE) PlaySound("sfx_obstacle_carpet");
}

std::string TileLayeredBase::GetMakeAnimationName() const {
    return PrefixedIfSkeletal(_property.animation_make);
}

std::string TileLayeredBase::GetPopAnimationName() const {
    return Prefixed(_property.animation_pop);
}

std::string TileLayeredBase::GetIdleAnimationName() const {
    return Prefixed(_property.animation_idle);
}

} // namespace Tolva
