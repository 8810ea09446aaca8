/*
 * Owns one running game and steps it from code: a command line or a direct call turns into touches
 * and frames, and pages, widgets and controls are read back between frames. `Launch` and `Quit`
 * bracket each run, and what the next run takes over passes through the driver's own members.
 * `Restart`, `Kill` and `Reinstall` differ in what they do to the data folder around that pair.
 * Waiting goes through `Until`, which steps with `Frames`, where the hooks and the check for a
 * quit sit.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "app/Game.h"
#include "common/TempFolder.h"
#include "drive/Commands.h"
#include "drive/EventLog.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/widget/WidgetBase.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/standin/StandInServer.h"
#include "platform/ui/Control.h"
#include "platform/ui/TouchRouter.h"

namespace Tolva::Drive {

using Platform::Format;
using Platform::Json;
using Platform::Runtime;
using Platform::TouchPhase;

namespace {

/// The in-process server's record, which stands for a server elsewhere: what happens to the device leaves
/// it alone.
constexpr std::string_view ServerFile = "standin-server.json";
/// The phone's store keeps unfinished purchases for the store's account, not in the game's files.
constexpr std::string_view StoreFile = "standin-store.json";

// Null when the client is of another type or there is none. `Launch` and `Quit` then skip the
// server's settings, and the setters throw.
Platform::StandInServer* StandInServer() {
    return dynamic_cast<Platform::StandInServer*>(Runtime::Find<Platform::HttpClient>());
}

/// Removes everything from the data folder but the server's record, and the store's with `keepStore`.
void RemoveDeviceFiles(const std::filesystem::path& folder, bool keepStore = false) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path name = entry.path().filename();
        if (name == ServerFile || (keepStore && name == StoreFile)) continue;
        std::filesystem::remove_all(entry.path());
    }
}

} // namespace

// Its own inverse, so it serves both directions: on a screen 1000 high, y 100 becomes 900, and 900
// becomes 100 again.
Vec2 FlipY(Vec2 point) {
    return {point.x, static_cast<float>(Platform::TheDevice().screenSize.y) - point.y};
}

Driver::Driver(const DriverOptions& options) : _options(options), _events(std::make_unique<EventLog>()) {
    Launch();
}

// Defaulted here because the header only declares `Game` and `EventLog`. `_game` is the last
// member and so is destroyed first, while the event log still exists.
Driver::~Driver() = default;

void Driver::Launch() {
    _game =
        std::make_unique<Game>(GameSetup{_options.game, _options.presentation, _options.seed, _options.now});
    // Comes after the game's construction, which provides the services to listen to, and before
    // `Start`, so that events of the start are recorded too.
    _events->Connect();
    if (auto* server = StandInServer()) {
        server->answerDelay = _serverDelay;
        server->refusedLogins = _refusedLogins;
        server->failedPushes = _failedPushes;
    }
    _game->Start();
}

// Everything is read before `reset` destroys the runtime. The delay is not read back, as
// `DelayServerAnswers` has already stored it.
void Driver::Quit() {
    _options.now = _game->runtime.clock.UtcNow();
    // A number drawn from the ending run seeds the next one, so a restart does not replay the same
    // random sequence, yet stays repeatable.
    _options.seed = _game->runtime.gameRandom.Next();
    _options.game.offline = _game->runtime.device.reachability == Platform::Reachability::NotReachable;
    if (const auto* server = StandInServer()) {
        _refusedLogins = server->refusedLogins;
        _failedPushes = server->failedPushes;
    }
    _game.reset();
}

void Driver::DelayServerAnswers(int frames) {
    auto* server = StandInServer();
    if (!server) throw CommandError("the game talks to a real server");
    _serverDelay = frames;
    server->answerDelay = frames;
}

void Driver::RefuseLogins(int count) {
    auto* server = StandInServer();
    if (!server) throw CommandError("the game talks to a real server");
    // Set on the server alone: `Quit` copies the count that is left, and `Launch` hands it to the
    // next server.
    server->refusedLogins = count;
}

void Driver::FailPushes(int count) {
    auto* server = StandInServer();
    if (!server) throw CommandError("the game talks to a real server");
    server->failedPushes = count;
}

void Driver::Restart() {
    Quit();
    Launch();
}

void Driver::Kill() {
    const std::filesystem::path& folder = DataFolder();
    if (folder.empty()) throw CommandError("the game keeps no data folder");
    // Between frames the files hold what the commits wrote; the quit writes more, which the kill undoes.
    const TempFolder written;
    std::filesystem::copy(folder, written.Path(), std::filesystem::copy_options::recursive);
    Quit();
    RemoveDeviceFiles(folder);
    for (const auto& entry : std::filesystem::directory_iterator(written.Path())) {
        // `RemoveDeviceFiles` left the server's current record in place. Copying the older one
        // would fail on the existing file, as no overwrite option is given.
        if (entry.path().filename() == ServerFile) continue;
        std::filesystem::copy(entry.path(), folder / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
    Launch();
}

void Driver::Reinstall() {
    const std::filesystem::path& folder = DataFolder();
    if (folder.empty()) throw CommandError("the game keeps no data folder");
    Quit();
    // Read before the files go and set again before the launch, so the new game meets the same
    // disk from its first save.
    const bool savesFail = AreSavesFailing(folder);
    RemoveDeviceFiles(folder, true);
    SetSavesFailing(folder, savesFail);
    Launch();
}

Json Driver::Run(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        const auto command = std::ranges::find(Commands(), name, &Command::name);
        if (command == Commands().end()) throw CommandError(Format("unknown command \"{0}\"", name));

        Json answer{{"ok", true}};
        command->run(*this, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        // The answer begun above is dropped, with any fields a failed command had added. An empty
        // line ends here too, since `Word` throws.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Frames(int count) {
    Runtime& runtime = _game->runtime;
    for (int frame = 0; frame < count; ++frame) {
        // Checked before each frame, so a quit during the last frame of one call is reported only
        // by the next call.
        if (runtime.IsQuitRequested()) throw CommandError(QuitError);
        if (Runtime::Get<Platform::HttpClient>().IsWaitingForNetwork()) {
            // Frames otherwise run faster than real time, and a wait would use up its patience
            // before the network could answer.
            std::this_thread::sleep_for(std::chrono::duration<float>(Platform::Clock::FixedStep));
        }
        if (beforeFrame) beforeFrame();
        runtime.Frame();
        if (afterFrame) afterFrame();
    }
}

void Driver::Until(const std::function<bool()>& done, std::string_view what, float patience) {
    // `done` is asked before the first frame, so a condition that already holds costs none. With
    // patience for 3 frames it is asked 4 times, the last after the third frame, and then the wait
    // throws.
    for (auto framesLeft = static_cast<int>(patience / Platform::Clock::FixedStep); !done(); --framesLeft) {
        if (framesLeft == 0) {
            throw CommandError(Format("waited {0} s for {1}; page {2}, widgets {3}", patience, what, Page(),
                                      Json(Widgets()).dump()));
        }
        Frames();
    }
}

void Driver::UntilPage(std::string_view name) {
    const auto entered = [&] {
        return Page() == name && !Global::PageMgr().IsTransitioning() && !IsShowing("LoadingPopupWidget");
    };
    Until(entered, name);
}

void Driver::UntilWidget(std::string_view name) {
    Until([&] { return IsShowing(name); }, name);
}

void Driver::Touch(TouchPhase phase, Vec2 point) {
    _game->runtime.input.Push({phase, FlipY(point)});
    Frames();
}

// Press and release go in separate frames, so a tap advances the game by two.
void Driver::Tap(Vec2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void Driver::Back() {
    _game->runtime.input.PendingKeys().backReleased = true;
    Frames();
}

std::vector<Control> Driver::Controls() const {
    std::vector<Control> controls;
    for (const auto& reachable : Platform::TouchRouter::ReachableControls()) {
        const SceneObject& object = reachable.control->Object();
        const std::string path = object.FullPath();
        const auto* widget = object.GetComponentInParents<Widget::WidgetBase>();
        // Outside any widget, "Canvas/Panel/OK" gives "Canvas"; a path without a slash is taken
        // whole.
        controls.push_back({widget ? widget->WidgetName() : path.substr(0, path.find('/')), path,
                            reachable.text, FlipY(reachable.screenPoint)});
    }
    return controls;
}

void Driver::Press(std::string_view widget, std::string_view pathEnd) {
    Vec2 point;
    const auto reachable = [&] {
        for (const Control& control : Controls()) {
            if ((!widget.empty() && control.widget != widget) || !control.path.ends_with(pathEnd)) continue;
            point = control.point;
            return true;
        }
        return false;
    };
    // `Until` returns without another frame once the control is found, so `point` is still current
    // when the tap goes in.
    Until(reachable, Format("the control {0} of {1}", pathEnd, widget));
    Tap(point);
}

std::string Driver::Page() const {
    // The check of `Global` comes first, so a wait may begin before the game has set up its
    // managers.
    return Global::IsInitialized() && Global::PageMgr().CurrentPage() ? Global::PageMgr().CurrentPageName()
                                                                      : "";
}

std::vector<std::string> Driver::Widgets() const {
    std::vector<std::string> names;
    if (!Global::IsInitialized()) return names;
    for (const auto* widget : Global::WidgetMgr().GetAllActiveWidget()) names.push_back(widget->WidgetName());
    return names;
}

bool Driver::IsShowing(std::string_view widget) const {
    return std::ranges::count(Widgets(), widget) > 0;
}

Json Driver::TakeEvents() {
    return _events->Take();
}

void Driver::SetRecordingEvents(bool recording) {
    _events->recording = recording;
}

} // namespace Tolva::Drive
