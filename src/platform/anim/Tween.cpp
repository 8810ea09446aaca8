/*
 * Moves values over time: the factories wrap a getter and a setter in a TweenState, and
 * TweenPlayer steps it until it completes or dies. The player's list owns the states while Tween
 * handles hold weak pointers, so calls on a handle whose state is gone change nothing. A waiting
 * tween stays in the list, polls its `previous` and keeps that state alive after the player has
 * dropped it. Killing merely marks a state, which the player removes at the end of its Advance.
 */
#include "platform/anim/Tween.h"

#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {

// StartTween fills the first six members by position, so their order must match its list. The rest
// start from their defaults and can be changed through the handle or while running.
struct TweenState {
    Ref<const Tracked> owner;
    Ref<const Tracked> target; ///< the owner, for a tween without an object
    std::function<float()> get;
    std::function<void(float)> set;
    float to = 0;
    float duration = 0;

    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    bool realTime = false;
    std::shared_ptr<TweenState> previous; ///< in a sequence, until it has completed

    // Empty until the delay is over, so that changes made to the value during the wait are taken
    // into account.
    std::optional<float> from;
    // Includes the delay; the progress is counted from `elapsed - delay`.
    float elapsed = 0;
    bool completed = false;
    bool killed = false;

    bool IsActive() const { return !completed && !killed && owner && target; }

    void Kill() {
        killed = true;
        // Works back through the sequence. Tweens that wait for this one find out in their own
        // Advance.
        if (previous) previous->Kill();
    }

    void Advance(float dt) {
        if (previous) {
            if (previous->IsActive()) return;
            // A previous tween that ended without completing was killed or lost its owner or
            // target, and the rest of the sequence dies with it.
            killed = !previous->completed;
            // The time by which the previous one overran its end belongs to this one.
            dt = previous->elapsed - previous->delay - previous->duration;
            previous.reset();
            if (killed) return;
        }
        elapsed += dt;
        if (elapsed < delay) return;
        if (!from) from = get();

        constexpr float RoundingSlack = 1e-5F;
        // The slack lets a sum of frame times that falls just short still count as the end. A zero
        // duration is finished at once, so the division below is not reached.
        const bool finished = elapsed - delay >= duration - RoundingSlack;
        set(finished ? to : Lerp(*from, to, Eased(ease, (elapsed - delay) / duration)));
        // The setter may have killed this tween or destroyed its owner or target, in which case it
        // must not complete.
        if (!finished || !IsActive()) return;
        completed = true;
        // Marked completed before the call, so the callback already sees the tween as inactive.
        // Moving the callback out keeps it alive while it runs, even if it sets another one, and
        // frees its captures afterwards.
        if (onComplete) std::exchange(onComplete, {})();
    }
};

namespace {

Tween StartTween(const Tracked& owner, const Tracked& target, std::function<float()> get,
                 std::function<void(float)> set, float to, float duration) {
    return Runtime::Get<TweenPlayer>().Add(std::make_shared<TweenState>(
        TweenState{&owner, &target, std::move(get), std::move(set), to, duration}));
}

// Writes a single axis, so tweens of x and y can run on one object together. The lambdas hold a
// bare reference to the object; the `target` in the state is what ends the calls once it is gone.
Tween TweenLocalAxis(const Tracked& owner, SceneObject& target, float Vec3::* axis, float to,
                     float duration) {
    const auto get = [&target, axis] { return target.localPosition.*axis; };
    const auto set = [&target, axis](float value) { target.localPosition.*axis = value; };
    return StartTween(owner, target, get, set, to, duration);
}

Tween TweenWorldAxis(const Tracked& owner, SceneObject& target, float Vec3::* axis, float to,
                     float duration) {
    const auto get = [&target, axis] { return target.WorldPosition().*axis; };
    const auto set = [&target, axis](float value) {
        // The position is read afresh at each step, so that changes made elsewhere to the other
        // axes are kept.
        Vec3 position = target.WorldPosition();
        position.*axis = value;
        target.SetWorldPosition(position);
    };
    return StartTween(owner, target, get, set, to, duration);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetRealTime() const {
    if (const auto state = _state.lock()) state->realTime = true;
    return *this;
}

// Holds one callback: a second call replaces the first.
Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Then(const Tween& next) const {
    // `next` holds this state strongly, since it needs `completed` and `elapsed` after the player
    // has let go of it. Returning `next` lets a.Then(b).Then(c) build a chain.
    if (const auto state = next._state.lock()) state->previous = _state.lock();
    return next;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

// For values without an object of their own: the owner doubles as the target, so its lifetime
// alone decides.
Tween TweenValue(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    return StartTween(owner, owner, std::move(get), std::move(set), to, duration);
}

Tween TweenValue(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set) {
    return TweenValue(owner, [from] { return from; }, std::move(set), to, duration);
}

Tween TweenWait(const Tracked& owner, float duration) {
    return TweenValue(owner, 0, 1, duration, [](float) {});
}

Tween TweenLocalX(const Tracked& owner, SceneObject& target, float to, float duration) {
    return TweenLocalAxis(owner, target, &Vec3::x, to, duration);
}

Tween TweenLocalY(const Tracked& owner, SceneObject& target, float to, float duration) {
    return TweenLocalAxis(owner, target, &Vec3::y, to, duration);
}

Tween TweenWorldX(const Tracked& owner, SceneObject& target, float to, float duration) {
    return TweenWorldAxis(owner, target, &Vec3::x, to, duration);
}

Tween TweenWorldY(const Tracked& owner, SceneObject& target, float to, float duration) {
    return TweenWorldAxis(owner, target, &Vec3::y, to, duration);
}

Tween TweenScale(const Tracked& owner, SceneObject& target, float to, float duration) {
    // Starts from the x scale alone and then sets one scale for the whole object.
    const auto get = [&target] { return target.localScale.x; };
    const auto set = [&target](float scale) { target.SetScale(scale); };
    return StartTween(owner, target, get, set, to, duration);
}

Tween TweenRotation(const Tracked& owner, SceneObject& target, float toDegrees, float duration) {
    const auto get = [&target, toDegrees] {
        // Picks the equivalent of the present angle that lies within 180 degrees of the goal. From
        // 350 to 10 the start becomes -10, so the object turns 20 degrees forward rather than 340
        // back.
        return toDegrees + std::remainder(target.localRotation - toDegrees, 360.0F);
    };
    const auto set = [&target](float degrees) { target.localRotation = degrees; };
    return StartTween(owner, target, get, set, toDegrees, duration);
}

Tween TweenShake(const Tracked& owner, SceneObject& target, const Shake& shake) {
    // At least two, because with one the loop below would move no stop and nothing would shake.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * shake.duration));
    // The first and last stops keep the position held at this call, not the one after a delay, so
    // the shake returns there.
    std::vector<Vec3> stops(jolts + 1, target.localPosition);
    float direction = VisualRandom().Between(0, 360);
    for (int i = 1; i < jolts; ++i) {
        // With 5 jolts the four moved stops get 1, 0.8, 0.6 and 0.4 of the strength.
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(jolts);
        stops[i] = stops[i] + WithZ(Vec2::FromDegrees(direction) * shake.strength * fade, 0);
        direction += 180 + VisualRandom().Between(-shake.randomness, shake.randomness);
    }
    const auto set = [&target, stops = std::move(stops), jolts](float progress) {
        // The whole part picks the stretch and the rest the place in it: 2.25 is a quarter of the
        // way from stop 2 to stop 3. At the very end the limit keeps `stop + 1` inside the list.
        const int stop = std::min(static_cast<int>(progress), jolts - 1);
        target.localPosition = Lerp(stops[stop], stops[stop + 1], progress - static_cast<float>(stop));
    };
    const auto start = [] { return 0.0F; };
    // Linear gives the jolts equal time; the default ease would crowd them at the start.
    return StartTween(owner, target, start, set, static_cast<float>(jolts), shake.duration)
        .SetEase(Ease::Linear);
}

void KillTweens(const Tracked& ownerOrTarget) {
    if (auto* player = Runtime::Find<TweenPlayer>()) player->Kill(ownerOrTarget);
}

Tween TweenPlayer::Add(std::shared_ptr<TweenState> state) {
    Tween tween;
    tween._state = _tweens.emplace_back(std::move(state));
    return tween;
}

void TweenPlayer::Advance() {
    const Clock& clock = TheClock();
    // A tween made by a completion starts in the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // Refers to the state and not to its slot, because a callback that adds a tween may
        // reallocate the list.
        TweenState& tween = *_tweens[i];
        if (tween.IsActive()) tween.Advance(tween.realTime ? clock.RealDeltaTime() : clock.DeltaTime());
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

void TweenPlayer::Kill(const Tracked& ownerOrTarget) {
    for (const auto& tween : _tweens) {
        // Marks without erasing, since a callback may call this while Advance is going through the
        // list by index.
        if (tween->owner == &ownerOrTarget || tween->target == &ownerOrTarget) tween->Kill();
    }
}

} // namespace Tolva::Platform
