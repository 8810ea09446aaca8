#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Ref.h"

namespace Tolva::Platform {

class SceneObject;
struct TweenState;

/// Names a running tween; dropping the handle does not stop it. A tween advances in game time after the
/// frame callbacks, eases with OutQuad unless told otherwise, reads its start value when its delay is over,
/// and dies without completing when its owner or its target does.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Runs whatever the time scale.
    Tween SetRealTime() const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Makes a sequence: `next` waits for this tween to complete, and killing either kills both.
    /// Gives `next`.
    Tween Then(const Tween& next) const;

    bool IsActive() const;

private:
    friend class TweenPlayer;
    std::weak_ptr<TweenState> _state;
};

Tween TweenValue(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);
Tween TweenValue(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set);
/// Changes nothing: a pause in a sequence, or a timer with `OnComplete`.
Tween TweenWait(const Tracked& owner, float duration);

Tween TweenLocalX(const Tracked& owner, SceneObject& target, float to, float duration);
Tween TweenLocalY(const Tracked& owner, SceneObject& target, float to, float duration);
Tween TweenWorldX(const Tracked& owner, SceneObject& target, float to, float duration);
Tween TweenWorldY(const Tracked& owner, SceneObject& target, float to, float duration);
Tween TweenScale(const Tracked& owner, SceneObject& target, float to, float duration);
/// Turns the short way round.
Tween TweenRotation(const Tracked& owner, SceneObject& target, float toDegrees, float duration);

struct Shake {
    float duration = 0;
    float strength = 0;   ///< local units at the start; it fades out
    int vibrato = 0;      ///< jolts a second
    float randomness = 0; ///< degrees by which a jolt may miss the opposite of the one before
};

/// Shakes the local position and ends where it began.
Tween TweenShake(const Tracked& owner, SceneObject& target, const Shake& shake);

/// Kills every tween that `ownerOrTarget` owns or is the target of.
void KillTweens(const Tracked& ownerOrTarget);

/// The runtime's list of tweens, advanced in the order in which they were made.
class TweenPlayer {
public:
    Tween Add(std::shared_ptr<TweenState> state);
    void Advance();
    void Kill(const Tracked& ownerOrTarget);
    void Clear() { _tweens.clear(); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Tolva::Platform
