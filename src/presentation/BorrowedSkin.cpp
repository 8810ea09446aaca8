/*
 * Holds one pooled scene object at a time and places, moves and animates it. Borrow sets the pool
 * item, its object and the animator, and the other operations test for what they need before they
 * act. Tweens and animation completions are bound to the loan's lifetime, which Release resets.
 */
#include "presentation/BorrowedSkin.h"

#include <utility>

#include "board/GameBoardDisplayManager.h"
#include "framework/anim/KavoroAnimationManager.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Beam.h"
#include "platform/anim/Tween.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

void AddToEffectLayer(EffectLayer layer, SceneObject& object) {
    GameBoardDisplayManager::Instance().Add(
        layer == EffectLayer::Outer ? E_DPLAYER::OUTEREFFECT : E_DPLAYER::INNEREFFECT, object);
}

void BorrowedSkin::Borrow(const SkinName& skin) {
    Release();
    _poolItem = IngameObjectPoolManager::Instance().GetItem(skin.name, ePath::IngamePrefab);
    _object = _poolItem->GetItem();
    if (_object) _animator = _object->FindComponent<Platform::Animator>(skin.animatedChild);
}

void BorrowedSkin::Release() {
    // Comes first, so that no tween of this loan still moves the object once it is back in the
    // pool.
    _loan.Reset();
    _object = nullptr;
    _animator = nullptr;
    IngameObjectPoolManager::ReleaseItem(std::exchange(_poolItem, nullptr));
}

void BorrowedSkin::PlaceOnBoard(EffectLayer layer, Vec2 point, float depth) {
    if (!_object) return;
    AddToEffectLayer(layer, *_object);
    _object->localPosition = Platform::WithZ(point, depth);
}

void BorrowedSkin::AttachTo(SceneObject* parent, Vec2 offset) {
    if (!_object || !parent) return;
    _object->SetParent(parent);
    // The offset adds to the present position: a template at (3, -4) with an offset of (10, 0)
    // ends at (13, -4). The depth stays.
    MoveTo(_object->localPosition.XY() + offset);
}

void BorrowedSkin::MoveTo(Vec2 localPoint) {
    if (_object) _object->localPosition = Platform::WithZ(localPoint, _object->localPosition.z);
}

void BorrowedSkin::SetRotation(float degrees) {
    if (_object) _object->localRotation = degrees;
}

void BorrowedSkin::AnchorBeams() {
    if (_object) Platform::Beam::AnchorAll(*_object);
}

void BorrowedSkin::Play(std::string_view state, std::function<void()> onComplete) {
    // An animator that is inactive in the hierarchy counts as missing; `onComplete` then runs
    // before Play returns.
    if (!_animator || !_animator->Object().IsActiveInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    KavoroAnimationManager::PlayKinema(_animator, state, {_loan, std::move(onComplete)});
}

void BorrowedSkin::FlyTo(Vec2 localPoint, float seconds, Platform::Ease ease,
                         std::function<void()> onArrival) {
    if (!_object) {
        // Called without a test, so `onArrival` must hold a function, unlike the completion of
        // Play.
        onArrival();
        return;
    }
    // Both axes share the duration and the ease, which keeps the path straight. The arrival hangs
    // on one of them so that it is reported once.
    Platform::TweenLocalY(_loan, *_object, localPoint.y, seconds).SetEase(ease);
    Platform::TweenLocalX(_loan, *_object, localPoint.x, seconds)
        .SetEase(ease)
        .OnComplete(std::move(onArrival));
}

} // namespace Tolva
