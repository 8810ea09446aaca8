#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"

namespace Tolva::Platform {

/// Resumes in the next frame, after the frame callbacks.
struct NextFrame {};
/// Resumes after the late callbacks: of this frame, or of the next when those have already run.
struct EndOfFrame {};
/// Resumes once that much game time has passed, in the next frame at the earliest.
struct Seconds {
    float duration;
};
/// Resumes in the first later frame in which the operation reports that it is done.
struct Until {
    std::function<bool()> isDone;
};

/// Work that waits across frames: a coroutine that `co_yield`s one of the waits above, or another routine,
/// which starts at once and returns without losing a frame. Take parameters by value, and never write a
/// routine as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Wait = std::variant<NextFrame, EndOfFrame, Seconds, Until, std::unique_ptr<Routine>>;

    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always yield_value(Routine nested) {
            return yield_value(std::make_unique<Routine>(std::move(nested)));
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Wait wait;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

struct RunningRoutine;

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// No later step runs. A routine may stop itself: it then ends at its next wait.
    void Stop();

private:
    friend class RoutineScheduler;
    std::weak_ptr<RunningRoutine> _running;
};

/// Runs the first step at once. The routine ends with `owner`. Components use `Behaviour::StartRoutine`.
RoutineHandle StartRoutine(const Tracked& owner, Routine routine);

/// The runtime's list of routines, resumed in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(const Tracked& owner, Routine routine);
    void ResumeInFrame() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }
    void Clear() { _routines.clear(); }

private:
    void Resume(bool endOfFrame);
    static void Step(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

} // namespace Tolva::Platform
