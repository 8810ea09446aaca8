#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "platform/Presentation.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Json.h"
#include "platform/core/Ref.h"

namespace Tolva {
class Game;
}

namespace Tolva::Drive {

class EventLog;

struct DriverOptions {
    Options game;
    std::uint64_t seed = 1;
    Platform::UtcTime now = Platform::ParseUtc("2026-03-05T12:00:00Z").value();
    Platform::Presentation presentation = Platform::Presentation::Headless;
};

/// A command that cannot be carried out; the driver answers it with "ok": false.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The error of a command that would run a frame once the game has quit.
inline constexpr const char* QuitError = "the game has quit";

/// A control that a touch would reach now.
struct Control {
    std::string widget; ///< the class of the widget it lies in, or the name of its topmost object
    std::string path;
    std::string text;
    Platform::Vec2 point; ///< screen pixels from the top left
};

/// Runs the real game without a window, as fast as it can. Frames run only inside its operations, and all
/// input goes in as touches. Screen points are pixels from the top left.
class Driver : public Platform::Tracked {
public:
    static constexpr float DefaultPatience = 120; ///< seconds of game time

    /// Starts the game; no frame has run yet. Without a data folder, saves are kept in memory.
    explicit Driver(const DriverOptions& options = {});
    /// Quits as closing the window would.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Carries out one line of the command language and gives its answer. Never throws.
    Platform::Json Run(std::string_view line);

    /// Quits and starts the game again on the same data folder, as the same device at the same time of day.
    void Restart();
    /// Ends the game as a kill would, then starts it again as `Restart` does: the data folder keeps only
    /// what the game's commits had written, not what its quit would have. Throws `CommandError` without a
    /// data folder.
    void Kill();
    /// Quits, deletes the game's files from the data folder and starts again, as a player who reinstalls
    /// the game. The in-process server's record stays, as it stands for a server elsewhere, and so do the
    /// store's unfinished purchases, which a phone's store keeps for the store's account. A disk whose
    /// saves fail stays so. Throws `CommandError` without a data folder.
    void Reinstall();

    /// Throws `CommandError` once the game has ended.
    void Frames(int count = 1);
    /// Runs frames until `done`; throws `CommandError` naming `what` when that takes too long.
    void Until(const std::function<bool()>& done, std::string_view what, float patience = DefaultPatience);
    /// The page is current, entered, and no loading overlay shows.
    void UntilPage(std::string_view name);
    void UntilWidget(std::string_view name);

    /// One touch event, then one frame.
    void Touch(Platform::TouchPhase phase, Platform::Vec2 point);
    void Tap(Platform::Vec2 point);
    void Back();

    std::vector<Control> Controls() const;
    /// Waits for a control whose path ends in `pathEnd`, in `widget` unless that is empty, and taps it.
    void Press(std::string_view widget, std::string_view pathEnd);

    /// The class name of the current page; empty before the first.
    std::string Page() const;
    /// The class names of the widgets on screen, back to front.
    std::vector<std::string> Widgets() const;
    bool IsShowing(std::string_view widget) const;

    /// Where the game keeps its saves; empty when they are kept in memory.
    const std::filesystem::path& DataFolder() const { return _options.game.dataFolder; }
    /// Has the in-process server answer each request `frames` frames after it has carried it out, from
    /// now on and after every restart. Throws `CommandError` when the game talks to a real server.
    void DelayServerAnswers(int frames);
    /// Has the in-process server answer the next `count` logins 401, however often the game restarts
    /// meanwhile. Throws `CommandError` when the game talks to a real server.
    void RefuseLogins(int count);
    /// Has the in-process server answer the next `count` pushes 500, however often the game restarts
    /// meanwhile. Throws `CommandError` when the game talks to a real server.
    void FailPushes(int count);

    /// What happened since the last call: requests, analytics, sounds, ads, opened links and errors.
    Platform::Json TakeEvents();
    /// Long runs that never ask for events switch them off.
    void SetRecordingEvents(bool recording);

    /// Called around every frame, for measurements and checks.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    void Launch();
    /// Quits the game, keeping what the next launch takes over from it.
    void Quit();

    DriverOptions _options;
    std::unique_ptr<EventLog> _events;
    int _serverDelay = 0;   ///< frames
    int _refusedLogins = 0; ///< as the last game left them
    int _failedPushes = 0;  ///< as the last game left them
    std::unique_ptr<Game> _game;
};

/// Between the driver's screen points and the input's, which count from the bottom.
Platform::Vec2 FlipY(Platform::Vec2 point);

} // namespace Tolva::Drive
