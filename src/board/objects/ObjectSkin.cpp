/*
 * Holds one pooled visual and drives either the animator or the skeleton of one of its parts.
 * Borrow comes first, then Animate to choose the part, then OnPlayedThrough, and after that the
 * plays. All plays pass through Start, and the busy flag decides whether the end of an animation
 * still reaches the callback.
 */
#include "board/objects/ObjectSkin.h"

#include "framework/anim/KavoroAnimationManager.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

void ObjectSkin::Borrow(std::string_view name, E_DPLAYER layer) {
    Release();
    _poolItem = IngameObjectPoolManager::Instance().GetItem(name);
    _root = _poolItem->GetItem();
    MoveTo(layer);
}

void ObjectSkin::Release() {
    // Done while the visual is still held, so that a frozen skeleton is enabled again before it
    // goes back to the pool.
    ForgetAnimator();
    _root = nullptr;
    // The member is emptied as the item is handed over, so a second Release passes null and cannot
    // return the same item twice.
    IngameObjectPoolManager::ReleaseItem(std::exchange(_poolItem, nullptr));
}

Vec3 ObjectSkin::WorldPosition() const {
    return _root ? _root->WorldPosition() : Vec3{};
}

void ObjectSkin::MoveTo(E_DPLAYER layer) {
    if (_root) GameBoardDisplayManager::Instance().Add(layer, *_root);
}

void ObjectSkin::Place(Vec2 position, float depth) {
    if (_root) _root->localPosition = Platform::WithZ(position, depth);
}

void ObjectSkin::SetRotation(float degrees) {
    if (_root) _root->localRotation = degrees;
}

void ObjectSkin::SetActive(bool active) {
    if (_root) _root->SetActive(active);
    if (!active) StopWaiting();
}

void ObjectSkin::Animate(std::string_view child, bool isSkeletal) {
    // The old part is given up even if the new child is not found; then no animator is left and
    // later plays start nothing.
    ForgetAnimator();
    SceneObject* part = _root ? _root->Find(child) : nullptr;
    if (!part) return;
    part->SetActive(true);
    _animator = part->GetComponent<Platform::Animator>();
    if (isSkeletal) _skeleton = part->GetComponent<Platform::Skeleton>();
}

void ObjectSkin::ForgetAnimator() {
    if (_skeleton) _skeleton->SetEnabled(true);
    _skeletonListener.Reset();
    _skeleton = nullptr;
    _animator = nullptr;
    _playedThrough = nullptr;
    StopWaiting();
}

void ObjectSkin::OnPlayedThrough(const Tracked& owner, std::function<void()> callback) {
    // The end of a play that was replaced or given up finds the skin not busy, and is dropped.
    _playedThrough = {owner, [this, callback = std::move(callback)] {
                          // The flag is cleared before the callback runs, so a PlayOneShot started
                          // inside the callback keeps its own busy state.
                          if (std::exchange(_isBusy, false)) callback();
                      }};
    if (_skeleton)
        _skeleton->completed.Connect(_skeletonListener, [this](std::string_view) { _playedThrough(); });
}

bool ObjectSkin::Start(std::string_view state, bool loop, const Callback<>& playedThrough) {
    // Comes before the tests, so even a play that cannot start ends the wait for the previous one.
    StopWaiting();
    if (!_animator || !_animator->Object().IsActiveInHierarchy()) return false;

    if (_skeleton) {
        if (!_skeleton->HasAnimation(state)) return false;
        _skeleton->SetEnabled(true);
        _skeleton->SetAnimation(state, loop);
    } else if (loop) {
        KavoroAnimationManager::PlayKinemaLoop(_animator, state);
    } else {
        KavoroAnimationManager::PlayKinema(_animator, state, playedThrough);
    }
    return true;
}

bool ObjectSkin::PlayOneShot(std::string_view state) {
    _isBusy = Start(state, false, _playedThrough);
    return _isBusy;
}

void ObjectSkin::Play(std::string_view state) {
    // An animator gets no callback here. A skeleton still signals its end, but the skin is not
    // busy and the signal is dropped.
    Start(state, false, nullptr);
}

void ObjectSkin::Loop(std::string_view state) {
    Start(state, true, nullptr);
}

void ObjectSkin::FreezeSkeleton() {
    if (_skeleton) _skeleton->SetEnabled(false);
}

} // namespace Tolva
