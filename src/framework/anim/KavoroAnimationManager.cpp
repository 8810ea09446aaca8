/*
 * Starts animator states and finds out by polling when they have played through. A play with
 * something to call has a wrapper, in a table keyed by the animator's address, and a numbered
 * watch in a list. The routine started in OnCreate goes through the watches each frame and hands
 * the current ones to Poll, which fires the callbacks. A watch is cancelled by changing its
 * wrapper's number, and the routine sweeps it out later. Callbacks may start, stop or clear plays.
 */
#include "framework/anim/KavoroAnimationManager.h"

#include <algorithm>
#include <utility>

#include "platform/anim/Animator.h"

namespace Tolva {

using Platform::Animator;

/// The callbacks of one animator. Callbacks re-enter the manager, so whoever calls one holds the wrapper.
struct KavoroAnimationManager::KavoroAnimator {
    explicit KavoroAnimator(Animator& target) : key(&target), animator(&target) {}

    // The table key, kept as a raw address so that Drop can still erase the entry once the
    // animator is destroyed.
    const Animator* key;
    Ref<Animator> animator;
    Callback<> oneShot;
    std::vector<Callback<>> persistent;
    bool isPersistentArmed = false; ///< They are still to be called for the current play.
    std::uint64_t watchNumber = 0;  ///< 0 while no play is watched.
    bool isDropped = false;

    bool AwaitsEnd() const { return !isDropped && (oneShot || (isPersistentArmed && !persistent.empty())); }

    // Strictly greater, so a time of exactly 1 still counts as playing and 1.02 as ended.
    bool HasPlayedThrough() const { return animator->IsLive() && animator->NormalizedTime() > 1; }

    void StopCurrentKinema() const { animator->SetEnabled(false); }

    /// Calls the one-shot callback unless it has been called.
    void ParameterCallBack() { oneShot.CallOnce(); }

    void PersistentCallback() {
        // Disarmed before the calls, so that a play started by a callback can arm it again.
        if (!std::exchange(isPersistentArmed, false)) return;
        // A copy, since a callback may add or remove registrations and so invalidate iterators
        // into the list.
        const std::vector<Callback<>> registered = persistent;
        for (const Callback<>& callback : registered) callback();
    }
};

namespace {

bool CanPlay(const Animator* animator) {
    return animator && animator->Object().IsActiveInHierarchy();
}

} // namespace

void KavoroAnimationManager::OnCreate() {
    Platform::StartRoutine(*this, PlayKinemaRoutine());
}

void KavoroAnimationManager::PlayKinema(Animator* animator, std::string_view state, Callback<> callback) {
    if (!StartState(animator, state)) return;
    // Only a play with a callback creates a wrapper; one without still needs an existing wrapper
    // for its persistent callbacks.
    const auto wrapper = callback ? Instance().GetTargetAnimatorInternal(*animator) : Find(animator);
    if (!wrapper) return;

    if (callback) wrapper->oneShot = std::move(callback);
    wrapper->isPersistentArmed = true;
    KavoroAnimationManager& self = Instance();
    // A play begun while another is watched takes over that watch, so a wrapper has one current
    // watch at most. Numbers start at 1, which leaves 0 free for "unwatched".
    if (wrapper->AwaitsEnd() && wrapper->watchNumber == 0) {
        wrapper->watchNumber = ++self._lastWatchNumber;
        self._watches.push_back({wrapper, wrapper->watchNumber, Platform::TheClock().FrameCount()});
    }
    self.CheckAndClearSelf(*wrapper);
}

void KavoroAnimationManager::PlayKinemaLoop(Animator* animator, std::string_view state) {
    if (!StartState(animator, state)) return;
    const auto wrapper = Find(animator);
    if (!wrapper) return;

    wrapper->isPersistentArmed = false;
    // Makes the watch of the earlier play stale; the routine removes it on its next pass.
    wrapper->watchNumber = 0;
    Instance().CheckAndClearSelf(*wrapper);
}

bool KavoroAnimationManager::StartState(Animator* animator, std::string_view state) {
    if (!CanPlay(animator)) return false;
    if (const auto wrapper = Find(animator); wrapper && wrapper->oneShot) {
        wrapper->ParameterCallBack();
        // The callback may have given the skin back.
        if (!CanPlay(animator)) return false;
    }
    animator->SetEnabled(true);
    animator->Play(state);
    return true;
}

void KavoroAnimationManager::StopKinema(Animator* animator) {
    if (!animator) return;
    Instance().GetTargetAnimatorInternal(*animator)->StopCurrentKinema();
    ClearAnimator(animator);
}

void KavoroAnimationManager::AddPersistentCompleteCallBack(Animator* animator, const Tracked& owner,
                                                           std::function<void()> callback) {
    if (!animator) return;
    const auto wrapper = Instance().GetTargetAnimatorInternal(*animator);
    const auto isOwners = [&](const Callback<>& other) { return other.IsOwnedBy(owner); };
    // A second registration by the same owner is ignored and the first one stays.
    if (std::ranges::none_of(wrapper->persistent, isOwners))
        wrapper->persistent.emplace_back(owner, std::move(callback));
}

void KavoroAnimationManager::RemovePersistentCompleteCallBack(Animator* animator, const Tracked& owner) {
    const auto wrapper = Find(animator);
    if (!wrapper) return;
    std::erase_if(wrapper->persistent,
                  [&](const Callback<>& callback) { return !callback || callback.IsOwnedBy(owner); });
    Instance().CheckAndClearSelf(*wrapper);
}

void KavoroAnimationManager::ClearAnimator(const Animator* animator) {
    if (const auto wrapper = Find(animator)) Instance().Drop(*wrapper);
}

std::shared_ptr<KavoroAnimationManager::KavoroAnimator> KavoroAnimationManager::Find(
    const Animator* animator) {
    KavoroAnimationManager* self = InstanceOrNull();
    if (!self) return nullptr;
    const auto found = self->_dictAnimator.find(animator);
    if (found == self->_dictAnimator.end()) return nullptr;

    auto wrapper = found->second;
    if (wrapper->animator) return wrapper;
    // Left behind by a destroyed animator that had the same address.
    self->Drop(*wrapper);
    return nullptr;
}

std::shared_ptr<KavoroAnimationManager::KavoroAnimator> KavoroAnimationManager::GetTargetAnimatorInternal(
    Animator& animator) {
    if (auto wrapper = Find(&animator)) return wrapper;
    return _dictAnimator[&animator] = std::make_shared<KavoroAnimator>(animator);
}

void KavoroAnimationManager::CheckAndClearSelf(KavoroAnimator& wrapper) {
    if (!wrapper.oneShot && wrapper.persistent.empty()) Drop(wrapper);
}

void KavoroAnimationManager::Drop(KavoroAnimator& wrapper) {
    // A callback may drop this wrapper and start a play that puts a new one under the same key.
    // When Poll then clears the old wrapper, the flag keeps it from erasing the new entry.
    if (std::exchange(wrapper.isDropped, true)) return;
    wrapper.oneShot = {};
    wrapper.persistent.clear();
    wrapper.watchNumber = 0;
    _dictAnimator.erase(wrapper.key);
}

Routine KavoroAnimationManager::PlayKinemaRoutine() {
    const auto isStale = [](const Watch& watch) { return watch.number != watch.wrapper->watchNumber; };
    while (true) {
        co_yield NextFrame{};
        // A watch begun in frame 120 is first polled in frame 121. The list is in starting order,
        // so the loop can end at the first watch of the current frame.
        const std::int64_t frame = Platform::TheClock().FrameCount();
        // By index: callbacks start new plays, which are first looked at in the next frame.
        for (std::size_t i = 0; i < _watches.size() && _watches[i].startFrame < frame; ++i) {
            if (isStale(_watches[i])) continue;
            // Held here, since the callbacks may move the list and drop the wrapper from the table.
            const std::shared_ptr<KavoroAnimator> wrapper = _watches[i].wrapper;
            Poll(*wrapper);
        }
        std::erase_if(_watches, isStale);
    }
}

void KavoroAnimationManager::Poll(KavoroAnimator& wrapper) {
    if (!CanPlay(wrapper.animator)) {
        Drop(wrapper);
        return;
    }
    if (!wrapper.HasPlayedThrough()) return;

    wrapper.ParameterCallBack();
    wrapper.PersistentCallback();
    // The watch number is kept here because PlayKinema, finding it nonzero, added no watch of its
    // own.
    if (wrapper.AwaitsEnd()) return; // A callback has started the next play.
    wrapper.watchNumber = 0;
    CheckAndClearSelf(wrapper);
}

} // namespace Tolva
