/*
 * Drives the game on SDL: a pass of the loop hands queued events to the runtime's input, runs one
 * frame, then either draws and paces it or, in the background, naps. Phone lifecycle events take a
 * second path, an event watch that SDL calls as they arrive, ahead of the queue. Both paths meet
 * in the background flag and the pointer state, where a touch under way is cancelled before the
 * game is paused. The loop ends once the runtime has been asked to quit.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/core/Runtime.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/Host.h"
#include "platform/sdl/SdlDisplay.h"

namespace Tolva::Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// How long a minimised game sleeps between frames unless an event wakes it.
constexpr int BackgroundNapMilliseconds = 250;
/// A frame that took this share of its period has been paced by the display, and sleeping would miss the
/// next.
constexpr float PacedShare = 0.9F;

class WindowLoop {
public:
    // SDL keeps the raw `this` given to the watch, so the destructor has to remove it and copying
    // is deleted. The cast throws `std::bad_cast` if the runtime's display is not an `SdlDisplay`.
    explicit WindowLoop(Runtime& runtime)
        : _runtime(runtime), _display(dynamic_cast<SdlDisplay&>(Runtime::Get<Display>())) {
        SDL_AddEventWatch(&WatchLifecycle, this);
    }
    ~WindowLoop() { SDL_DelEventWatch(&WatchLifecycle, this); }
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    void Run() {
        auto lastStart = SteadyClock::now();
        while (!_runtime.IsQuitRequested()) {
            const auto start = SteadyClock::now();
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            // The time passed runs from the start of the last pass to the start of this one, so
            // drawing and sleeping count too. Events are handled first so that this frame sees
            // their input.
            _runtime.Frame(Seconds(start - std::exchange(lastStart, start)).count());
            (_runtime.device.keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();

            if (_inBackground) {
                // With a null event SDL leaves whatever ended the nap in the queue, for the next
                // pass to poll.
                SDL_WaitEventTimeout(nullptr, BackgroundNapMilliseconds);
                // The nap is no game time.
                lastStart = SteadyClock::now();
            } else {
                Runtime::Get<SceneRenderer>().Draw();
                WaitForNextFrame(start);
            }
        }
    }

private:
    /// A phone may freeze or end the app as soon as it has sent these, so they cannot wait in the queue.
    static int WatchLifecycle(void* self, SDL_Event* event) {
        auto& loop = *static_cast<WindowLoop*>(self);
        if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING)
            loop.SetInBackground(true);
        if (event->type == SDL_APP_DIDENTERFOREGROUND) loop.SetInBackground(false);
        if (event->type == SDL_APP_TERMINATING) loop._runtime.RequestQuit();
        return 0;
    }

    // SDL reports the first finger as the mouse too, so the mouse is all there is to read.
    void Handle(const SDL_Event& event) {
        Input::Keys& keys = _runtime.input.PendingKeys();
        switch (event.type) {
            case SDL_QUIT: _runtime.RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window); break;
            case SDL_MOUSEMOTION: PushPointer(TouchPhase::Moved, {event.motion.x, event.motion.y}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
            case SDL_MOUSEWHEEL: keys.wheel += event.wheel.preciseY; break;
            case SDL_TEXTINPUT: keys.typed += event.text.text; break;
            case SDL_KEYDOWN:
                // Backspace brings no text input event, so it joins the typed text here, on key
                // down, which repeats while the key is held.
                if (event.key.keysym.sym == SDLK_BACKSPACE) keys.typed += '\b';
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                    keys.backReleased = true;
                break;
            default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetInBackground(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetInBackground(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: _runtime.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                CancelTouch();
                _runtime.SetFocused(false);
                break;
            default: break;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        // The exchange drops repeats. After a cancelled touch the flag is already false, so the
        // later release of the button compares equal and no `Ended` follows the `Canceled`.
        if (event.button != SDL_BUTTON_LEFT || std::exchange(_pointerDown, down) == down) return;
        PushPointer(down ? TouchPhase::Began : TouchPhase::Ended, {event.x, event.y});
    }

    void PushPointer(TouchPhase phase, Vec2Int windowPoint) {
        _runtime.input.Push({phase, _display.WindowToScreen(ToVec2(windowPoint))});
    }

    void CancelTouch() {
        if (!std::exchange(_pointerDown, false)) return;
        _runtime.input.Push({TouchPhase::Canceled, _runtime.input.PointerPosition()});
    }

    void SetInBackground(bool inBackground) {
        if (inBackground) CancelTouch();
        _inBackground = inBackground;
        _runtime.SetPaused(PauseReason::Background, inBackground);
    }

    // At a target of 60 the period is 16.7 ms and the limit 15 ms: a frame that took 5 ms sleeps
    // for 11.7 ms, one that took 15.5 ms goes straight on. A target of zero or less means no
    // sleep.
    void WaitForNextFrame(SteadyClock::time_point start) const {
        if (_runtime.device.targetFrameRate <= 0) return;
        const Seconds period(1 / static_cast<float>(_runtime.device.targetFrameRate));
        const Seconds spent = SteadyClock::now() - start;
        if (spent < period * PacedShare) std::this_thread::sleep_for(period - spent);
    }

    Runtime& _runtime;
    SdlDisplay& _display;
    bool _pointerDown = false;
    bool _inBackground = false;
};

} // namespace

void RunWindowLoop(Runtime& runtime) {
    WindowLoop(runtime).Run();
}

} // namespace Tolva::Platform
