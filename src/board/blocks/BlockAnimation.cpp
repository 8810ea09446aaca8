// A block's animations and sounds. It is not retired, and does not bounce, while a one-shot plays.

#include "board/blocks/BlockBase.h"
#include "board/covers/BlockLayeredBase.h"

namespace Tolva {

std::string BlockBase::GetIdleAnimationName() const {
    return Prefixed(_property.animation_idle);
}

std::string BlockBase::GetPopAnimationName() const {
    return Prefixed(_property.animation_pop);
}

std::string BlockBase::GetBounceAnimationName() const {
    return std::string(_property.animation_bounce);
}

std::string BlockBase::GetStateAnimationName(std::string_view name) const {
    return PrefixedIfSkeletal(name);
}

void BlockBase::PlayIdleAnimation() {
    LoopIdle(GetIdleAnimationName());
}

void BlockBase::PlayPopAnimation() {
    if (_property.animation_pop.empty()) return;
    const bool hasStarted = _skin.PlayOneShot(GetPopAnimationName());
    // A skeleton without a pop of its own just vanishes.
    if (!hasStarted && _skin.IsSkeletal()) SetVisible(false);
}

void BlockBase::PlayMakeAnimation() {
    _skin.PlayOneShot(GetStateAnimationName(_property.animation_make));
}

void BlockBase::PlayMergeAnimation() {
    _skin.PlayOneShot("SPECIALMATCH");
    if (_skin.IsSkeletal()) StopAnimation();
}

void BlockBase::PlayHintAnimation() {
    _skin.Loop(GetStateAnimationName(_property.animation_hint));
}

void BlockBase::PlayCountdownAnimaiton() {
    const std::string name = GetStateAnimationName(_property.animation_countdown);
    if (_skin.IsSkeletal()) {
        _skin.Loop(name);
    } else {
        _skin.Play(name);
    }
}

void BlockBase::PlayBounceAnimation() {
    const bool bounces = type == E_Blocktype::NORMAL || type == E_Blocktype::BRINGDOWN;
    if (!bounces || _skin.IsBusy()) return;
    _skin.PlayOneShot(GetBounceAnimationName());
    if (layered && _skin.IsSkeletal()) layered->PlayBounceAnimation();
}

void BlockBase::PlayTouchAnimation() {
    if (!_property.animation_touch.empty() && !_skin.IsSkeletal()) _skin.Play(_property.animation_touch);
}

void BlockBase::PlayPopSound() const {
    if (_property.SFX_POP == E_SoundType::OBSTACLE_SAND_POP) PlaySound("sfx_obstacle_sand_destroy");
}

void BlockBase::PlayBounceSound() const {
    if (_property.SFX_BOUNCE != E_SoundType::NONE) PlaySound("sfx_block_common_drop");
}

void BlockBase::StopAnimation() {
    _skin.StopWaiting();
}

void BlockBase::OnAnimationComplete() {
    if (_enumGeneralState == E_BlockState::STABLE) PlayIdleAnimation();
}

} // namespace Tolva
