/*
 * Builds the run's services, drives them frame by frame and takes them down again. A frame reads
 * the clock and input, polls the services, runs the game unless paused, and ends with a flush.
 * Game code is called through `Guarded`, which turns a `std::exception` into a failed run, after
 * which `Frame` does nothing.
 */
#include "platform/core/Runtime.h"

#include "platform/Components.h"
#include "platform/anim/Tween.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace Tolva::Platform {

Runtime::Runtime(RuntimeSettings settings)
    : device(std::move(settings.device)),
      clock(settings.startTime),
      gameRandom(settings.seed),
      visualRandom(~settings.seed) {
    TOLVA_ASSERT(!_current);
    // Must come before the first `Install`, which registers its object through `Current()`.
    _current = this;
    Install<Assets>(std::move(settings.contentFolders));
    RegisterPlatformComponents(Install<ComponentRegistry>());
    Install<RoutineScheduler>();
    Install<TweenPlayer>();
    Install<Scene>();
}

Runtime::~Runtime() {
    _shuttingDown = true;
    Guarded([] { TheScene().Quit(); });
    FlushServices();
    Guarded([] { TheScene().DestroyAll(); });
    FlushServices();

    // Coroutine locals and callbacks are released while the installed objects still exist, since
    // their destructors may use them.
    Get<RoutineScheduler>().Clear();
    Get<TweenPlayer>().Clear();
    _tearingDown = true;
    // These raw pointers go before the objects that they point to.
    _services.clear();
    while (!_owned.empty()) {
        // Forgotten first, so `Find` returns null while the object's destructor runs.
        _owned.back().forget();
        _owned.pop_back();
    }
    // Last, so that the destructors above can still reach the runtime.
    _current = nullptr;
}

void Runtime::Start(std::string_view sceneName) {
    Guarded([&] { TheScene().Load(sceneName); });
}

void Runtime::Frame(float elapsed) {
    if (_failed) return;
    Guarded([&] {
        const int fixedSteps = clock.BeginFrame(elapsed, IsPaused());
        input.BeginFrame();
        // By index: a service may install another.
        for (std::size_t i = 0; i < _services.size(); ++i) _services[i]->Poll();
        // Asked again because a service may have changed the pause state in `Poll`.
        if (!IsPaused()) RunGameFrame(fixedSteps);
        TheScene().EndFrame();
    });
    FlushServices();
}

// The order is fixed steps, frame callbacks, tweens, routines, late callbacks, end-of-frame
// routines; late callbacks therefore see what tweens and routines changed.
void Runtime::RunGameFrame(int fixedSteps) {
    Scene& scene = TheScene();
    for (int step = 0; step < fixedSteps; ++step) scene.FixedStep(Clock::FixedStep);
    scene.Frame(clock.DeltaTime());
    Get<TweenPlayer>().Advance();
    Get<RoutineScheduler>().ResumeInFrame();
    scene.LateFrame(clock.DeltaTime());
    Get<RoutineScheduler>().ResumeAtEndOfFrame();
}

void Runtime::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = IsPaused();
    const int bit = static_cast<int>(reason);
    _pauseReasons = paused ? _pauseReasons | bit : _pauseReasons & ~bit;
    // Reasons are bits, and only the first set and the last cleared are announced. With both set
    // the value is 3; clearing `Background` leaves 2, and the game stays paused.
    if (IsPaused() == wasPaused) return;

    Guarded([&] {
        if (paused) TheScene().Pause(true);
        // Walks a copy, because a service may install another and so reallocate the list.
        for (Service* service : std::vector(_services)) service->OnPause(paused);
        if (!paused) TheScene().Pause(false);
    });
    FlushServices();
}

void Runtime::SetFocused(bool focused) {
    // Passes on changes only; repeating the current focus state does nothing.
    if (std::exchange(_focused, focused) != focused) Guarded([&] { TheScene().Focus(focused); });
}

void Runtime::Fail(std::string_view reason) {
    Log::Write(Log::Level::Error, reason);
    _failed = true;
    _quitRequested = true;
}

void Runtime::FlushServices() {
    for (Service* service : _services) service->Flush();
}

void Runtime::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

} // namespace Tolva::Platform
