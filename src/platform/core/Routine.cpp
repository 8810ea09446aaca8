/*
 * Drives coroutines across frames. Each started routine keeps a stack of nested routines, and
 * `Step` resumes the innermost one until it yields a wait, which is stored with the frame and time
 * at which it began. `Resume` runs twice per game frame and steps the routines whose wait is over;
 * the second pass also frees those that have ended.
 */
#include "platform/core/Routine.h"

#include "platform/core/Runtime.h"

namespace Tolva::Platform {

// Shared state of one started routine: the scheduler owns it, while handles refer to it weakly.
struct RunningRoutine {
    Ref<const Tracked> owner;
    std::vector<Routine> stack; ///< the innermost last
    Routine::Wait wait;
    std::int64_t waitFrame = 0; ///< in which the wait began
    double waitTime = 0;
    bool stopped = false;

    RunningRoutine() = default;
    RunningRoutine(const RunningRoutine&) = delete;
    RunningRoutine& operator=(const RunningRoutine&) = delete;
    // An inner routine may refer to the locals of the outer one.
    ~RunningRoutine() {
        while (!stack.empty()) stack.pop_back();
    }

    bool IsRunning() const { return !stopped && owner; }

    bool IsDue(bool endOfFrame) const {
        // Decided before the frame check, so a wait that begins earlier in a frame can end in that
        // same frame's last pass.
        if (std::holds_alternative<EndOfFrame>(wait)) return endOfFrame;
        const Clock& clock = TheClock();
        // Other waits end only in the first pass and never in the frame they began in; even
        // `Seconds{0}` waits for the next frame.
        if (endOfFrame || clock.FrameCount() == waitFrame) return false;
        if (const auto* seconds = std::get_if<Seconds>(&wait))
            return clock.Time() - waitTime >= seconds->duration;
        if (const auto* until = std::get_if<Until>(&wait)) return until->isDone();
        return true;
    }
};

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    // Only sets a flag, because the routine may be the one now executing; its coroutine frames are
    // freed later, in the end-of-frame pass.
    if (const auto running = _running.lock()) running->stopped = true;
}

RoutineHandle StartRoutine(const Tracked& owner, Routine routine) {
    return Runtime::Get<RoutineScheduler>().Start(owner, std::move(routine));
}

RoutineHandle RoutineScheduler::Start(const Tracked& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = &owner;
    running->stack.push_back(std::move(routine));
    // Listed before its first step, so routines started by that step come after it in the order.
    _routines.push_back(running);
    Step(*running);

    RoutineHandle handle;
    handle._running = running;
    return handle;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // A routine started during the pass has had its step for now.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        // The reference stays valid if a step starts another routine: the vector may reallocate,
        // but the object it points to does not move.
        RunningRoutine& running = *_routines[i];
        if (running.IsRunning() && running.IsDue(endOfFrame)) Step(running);
    }
    if (!endOfFrame) return;

    // Freeing a routine runs the destructors of its locals, which must find the list in order.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : _routines) {
        if (!running->IsRunning()) ended.push_back(std::move(running));
    }
    // The ended entries were left null by the move, so this removes just those and keeps the
    // others in order. `ended` frees them on return.
    std::erase(_routines, nullptr);
}

void RoutineScheduler::Step(RunningRoutine& running) {
    while (running.IsRunning()) {
        const auto handle = running.stack.back()._handle;
        handle.resume();
        if (handle.done()) {
            // Copied before the pop, which destroys the coroutine together with its promise.
            const std::exception_ptr exception = handle.promise().exception;
            running.stack.pop_back();
            // An exception ends the whole stack; the outer routines do not get to catch it.
            // Without one, the loop resumes the outer routine at once.
            if (exception || running.stack.empty()) running.stopped = true;
            if (exception) std::rethrow_exception(exception);
        } else if (auto* nested = std::get_if<std::unique_ptr<Routine>>(&handle.promise().wait)) {
            // The loop goes on with the nested routine in the same step, so entering it costs no
            // frame.
            running.stack.push_back(std::move(**nested));
        } else {
            running.wait = std::move(handle.promise().wait);
            running.waitFrame = TheClock().FrameCount();
            running.waitTime = TheClock().Time();
            return;
        }
    }
}

} // namespace Tolva::Platform
