#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"

namespace Tolva::Platform {

class Assets;
class RoutineScheduler;
class Scene;
class TweenPlayer;

/// Something installed on the runtime that takes part in every frame, also while the game is paused.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// At the start of a frame, once its input is known: the place to deliver results.
    virtual void Poll() {}
    /// At the end of a frame, and at once after the game has handled a pause or the quit.
    virtual void Flush() {}
    /// After the game has heard that it is paused, and before it hears that it resumes.
    virtual void OnPause(bool /*paused*/) {}
};

/// Why the game stands still. It runs again when no reason is left.
enum class PauseReason { Background = 1, CoveredBySdk = 2 };

struct RuntimeSettings {
    Device device;
    std::uint64_t seed = 1;
    std::optional<UtcTime> startTime;                  ///< the system clock when empty
    std::vector<std::filesystem::path> contentFolders; ///< searched in order
};

/// One run of the game: the loop, and the owner of everything that lives for the run. There is one runtime
/// at a time; a process may start any number of them in turn.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings);
    /// Quits if that is still to do, destroys the scene, then what was installed, newest first.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        TOLVA_ASSERT(_current);
        return *_current;
    }

    /// Makes an object that lives for the run, to be found as `T`: a back end under its interface, or a
    /// singleton. One that is a `Service` takes part in the frames, in the order of installation.
    template <class T, std::derived_from<T> Concrete = T, class... Args>
    static Concrete& Install(Args&&... args) {
        TOLVA_ASSERT(!_installed<T> && !Current()._tearingDown);
        auto object = std::make_shared<Concrete>(std::forward<Args>(args)...);
        _installed<T> = object.get();
        if constexpr (std::derived_from<Concrete, Service>) Current()._services.push_back(object.get());
        Current()._owned.push_back({object, [] { _installed<T> = nullptr; }});
        return *object;
    }
    template <class T>
    static T* Find() {
        return _installed<T>;
    }
    template <class T>
    static T& Get() {
        TOLVA_ASSERT(_installed<T>);
        return *_installed<T>;
    }
    /// Installs a default `T` on first use.
    template <class T>
    static T& GetOrInstall() {
        return _installed<T> ? *_installed<T> : Install<T>();
    }

    /// Loads the first scene.
    void Start(std::string_view sceneName);
    /// Runs one frame, all but the drawing. `elapsed` is the real time since the last, in seconds.
    void Frame(float elapsed = Clock::FixedStep);

    /// While paused, only input and services run.
    void SetPaused(PauseReason reason, bool paused);
    bool IsPaused() const { return _pauseReasons != 0; }
    bool IsPausedFor(PauseReason reason) const { return (_pauseReasons & static_cast<int>(reason)) != 0; }
    void SetFocused(bool focused);

    /// Asks the owner of the loop to end the run after this frame.
    void RequestQuit() { _quitRequested = true; }
    /// Logs the error and ends the run with exit code 1. So does an exception that leaves a frame.
    void Fail(std::string_view reason);
    bool IsQuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _failed ? 1 : 0; }
    /// True from the quit on: nothing may be created on demand any more.
    bool IsShuttingDown() const { return _shuttingDown; }

    Device device;
    Clock clock;
    Input input;
    Random gameRandom;
    Random visualRandom;

private:
    struct Owned {
        std::shared_ptr<void> object;
        void (*forget)();
    };

    void RunGameFrame(int fixedSteps);
    void FlushServices();
    void Guarded(const std::function<void()>& work);

    static inline Runtime* _current = nullptr;
    template <class T>
    static inline T* _installed = nullptr;

    std::vector<Owned> _owned;
    std::vector<Service*> _services;
    int _pauseReasons = 0;
    bool _focused = true;
    bool _quitRequested = false;
    bool _failed = false;
    bool _shuttingDown = false;
    bool _tearingDown = false;
};

inline Device& TheDevice() {
    return Runtime::Current().device;
}
inline Clock& TheClock() {
    return Runtime::Current().clock;
}
inline Input& TheInput() {
    return Runtime::Current().input;
}
inline Scene& TheScene() {
    return Runtime::Get<Scene>();
}
inline Assets& TheAssets() {
    return Runtime::Get<Assets>();
}

} // namespace Tolva::Platform
