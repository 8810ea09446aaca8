#pragma once

#include <functional>
#include <string_view>

#include "board/GameBoardDisplayManager.h"
#include "framework/Prelude.h"

namespace Tolva::Platform {
class Animator;
class Skeleton;
} // namespace Tolva::Platform

namespace Tolva {

class PoolItemContainer;

/// A visual borrowed from the ingame pools and shown in a display layer, with the animations of one of
/// its parts. This is the only place that knows how an animator differs from a skeleton.
///
/// Every operation does nothing while no visual is held, or when it has no such animator.
class ObjectSkin {
public:
    ObjectSkin() = default;
    ObjectSkin(const ObjectSkin&) = delete;
    ObjectSkin& operator=(const ObjectSkin&) = delete;

    /// Borrows a copy of the template `name`, giving back any that is held.
    void Borrow(std::string_view name, E_DPLAYER layer);
    void Release();

    SceneObject* Root() const { return _root; }
    /// Zero without a visual.
    Vec3 WorldPosition() const;
    void MoveTo(E_DPLAYER layer);
    /// `position` is in board coordinates.
    void Place(Vec2 position, float depth);
    void SetRotation(float degrees);
    /// A hidden visual reports no end of an animation, so hiding it also stops waiting for one.
    void SetActive(bool active);

    /// Activates `child`, the root when empty, and plays all further animations on it.
    void Animate(std::string_view child, bool isSkeletal = false);
    /// `callback` runs whenever a PlayOneShot has played through. Call this after Animate.
    void OnPlayedThrough(const Tracked& owner, std::function<void()> callback);
    bool IsSkeletal() const { return _skeleton.Get() != nullptr; }

    // Each play replaces the one before it.

    /// Plays `state` once and is busy until it ends. False, and not busy, when it cannot start.
    bool PlayOneShot(std::string_view state);
    /// Plays `state` once, with nobody waiting for it.
    void Play(std::string_view state);
    void Loop(std::string_view state);
    /// Holds a skeleton in its present pose until the next play.
    void FreezeSkeleton();

    bool IsBusy() const { return _isBusy; }
    void StopWaiting() { _isBusy = false; }

private:
    /// False when nothing was started.
    bool Start(std::string_view state, bool loop, const Callback<>& playedThrough);
    void ForgetAnimator();

    Ref<PoolItemContainer> _poolItem;
    Ref<SceneObject> _root;
    Ref<Platform::Animator> _animator;
    /// The same component as `_animator` when the skin is skeletal.
    Ref<Platform::Skeleton> _skeleton;
    Callback<> _playedThrough;
    Lifetime _skeletonListener;
    bool _isBusy = false;
};

} // namespace Tolva
