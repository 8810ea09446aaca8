#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Singleton.h"

namespace Tolva {

namespace Platform {
class Animator;
}

/// Plays animator states and calls back when they have played through. Only animators with a callback to
/// serve cost anything, one look at their time each frame.
///
/// Every operation ignores a null animator. A play on an inactive object does nothing at all, and
/// deactivating an object during a watched play drops all its callbacks uncalled.
class KavoroAnimationManager final : public MonoSingleton<KavoroAnimationManager> {
public:
    /// Plays a state once. The callback of an earlier play that is still pending is called first, at once.
    static void PlayKinema(Platform::Animator* animator, std::string_view state, Callback<> callback = {});
    /// Plays a looping state, during which no callback fires. A pending one is called first.
    static void PlayKinemaLoop(Platform::Animator* animator, std::string_view state);
    /// Freezes the animator and drops all its callbacks.
    static void StopKinema(Platform::Animator* animator);

    /// Calls `callback` at the end of every later `PlayKinema`. An owner has at most one for each animator.
    static void AddPersistentCompleteCallBack(Platform::Animator* animator, const Tracked& owner,
                                              std::function<void()> callback);
    static void RemovePersistentCompleteCallBack(Platform::Animator* animator, const Tracked& owner);
    /// Drops all callbacks of the animator uncalled; it goes on playing.
    static void ClearAnimator(const Platform::Animator* animator);

    /// How many animators have callbacks.
    int PendingCount() const { return static_cast<int>(_dictAnimator.size()); }

protected:
    void OnCreate() override;

private:
    struct KavoroAnimator;

    /// A play whose end is awaited. Stale once the wrapper carries another number.
    struct Watch {
        std::shared_ptr<KavoroAnimator> wrapper;
        std::uint64_t number = 0;
        std::int64_t startFrame = 0;
    };

    static std::shared_ptr<KavoroAnimator> Find(const Platform::Animator* animator);
    std::shared_ptr<KavoroAnimator> GetTargetAnimatorInternal(Platform::Animator& animator);
    /// Settles the previous play and starts the state. False when the animator cannot play.
    static bool StartState(Platform::Animator* animator, std::string_view state);
    void CheckAndClearSelf(KavoroAnimator& wrapper);
    void Drop(KavoroAnimator& wrapper);

    Routine PlayKinemaRoutine();
    void Poll(KavoroAnimator& wrapper);

    std::unordered_map<const Platform::Animator*, std::shared_ptr<KavoroAnimator>> _dictAnimator;
    std::vector<Watch> _watches; ///< In the order in which the plays began.
    std::uint64_t _lastWatchNumber = 0;
};

} // namespace Tolva
