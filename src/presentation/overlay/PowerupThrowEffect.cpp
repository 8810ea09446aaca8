/*
 * Replaces a block on the board with a special one by throwing that block's icon at it. The
 * constructor marks the target and starts a wait, Throw shows the icon and moves it, and
 * OnThrowComplete releases the mark and changes the block, 1.5 seconds after the start. The target
 * is held by reference, so the block object must outlive the effect.
 */
#include "presentation/overlay/PowerupThrowEffect.h"

#include "board/blocks/BlockBase.h"
#include "engine/CollectData.h"
#include "engine/GameEngineConfig.h"
#include "platform/anim/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "presentation/effects/GameEffectManager.h"
#include "presentation/goals/IconBinder.h"
#include "skills/BlockChanges.h"

namespace Tolva {

namespace {

constexpr float WaitSeconds = 0.5F;
constexpr float ThrowSeconds = 1;
constexpr float ThrowDepth = -100;

} // namespace

PowerupThrowEffect::PowerupThrowEffect(SceneObject& overlay, Vec2 origin, BlockBase& target, E_Blocktype type)
    : GameSceneEffectBase(overlay), _origin(origin), _target(target), _combinedtype(type) {
    // Raised already before the wait, so the block counts as targeted for the whole 1.5 seconds;
    // OnThrowComplete takes it back.
    ++_target.countTargeted;
    Platform::TweenWait(_lifetime, WaitSeconds).OnComplete([this] { Throw(); });
}

void PowerupThrowEffect::Throw() {
    SceneObject& container = *_goContainer;
    container.AddComponent<Platform::SpriteRenderer>().sprite =
        IconBinder::Instance().GetBlockIconSpriteFromTypeAndColor(_combinedtype, CollectData::AnyColor);
    container.SetScale(GameEngineConfig::TEST_SCALE);
    container.SetWorldPosition(Platform::WithZ(_origin, ThrowDepth));

    // Read once, as the throw starts; a block that moves later is not followed.
    const Vec3 destination = _target.GetWorldPosition();
    Platform::TweenWorldY(_lifetime, container, destination.y, ThrowSeconds).SetEase(Platform::Ease::OutCirc);
    Platform::TweenWorldX(_lifetime, container, destination.x, ThrowSeconds)
        .SetEase(Platform::Ease::OutCirc)
        .OnComplete([this] { OnThrowComplete(); });
}

void PowerupThrowEffect::OnThrowComplete() {
    --_target.countTargeted;
    // A block that has lost its cell during the flight is left unchanged and gets no pop.
    if (_target.boardcell) {
        TransformBlock(_target, _combinedtype, 0);
        GameEffectManager::Instance().AddColorBombPopEffect(_target.x(), _target.y());
    }
    isDone = true;
}

} // namespace Tolva
