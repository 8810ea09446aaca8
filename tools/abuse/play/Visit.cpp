#include "abuse/play/Visit.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>

#include "abuse/Fault.h"
#include "abuse/play/Auditor.h"
#include "abuse/play/RandomPlayer.h"
#include "abuse/play/Traffic.h"
#include "common/TempFolder.h"
#include "data/tables/GameDataManager.h"
#include "drive/BoardPlayer.h"
#include "drive/BoardReport.h"
#include "drive/Driver.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/render/SceneRenderer.h"
#include "platform/storage/Preferences.h"

namespace Tolva::Abuse {
namespace {

using Platform::Json;
using Platform::PlatformKind;
using Platform::Runtime;

/// On average, how many inputs lie between two searches for a way forward.
constexpr int InputsPerSearch = 120;
/// The same while the saves fail, when the title may wait for them.
constexpr int InputsPerSearchWhileFailing = 30;
/// What the game logs when a save fails.
constexpr const char* SaveError = "cannot save";
/// The popup of a gift to claim, the shop's daily one among them.
constexpr const char* ClaimPopup = "EffGetCoinClamWidget";

struct Device {
    PlatformKind platform;
    const char* platformName;
    const char* language;
    Vec2Int screen;
};

const Device& DeviceOf(std::uint64_t seed) {
    static constexpr auto Devices = std::to_array<Device>({
        {PlatformKind::Android, "android", "ja", {1536, 2048}},
        {PlatformKind::Android, "android", "en", {720, 1280}},
        {PlatformKind::IOS, "ios", "ko", {1170, 2532}},
        {PlatformKind::Android, "android", "de", {1080, 2340}},
        {PlatformKind::Desktop, "desktop", "fr", {540, 960}},
        {PlatformKind::Android, "android", "pt", {360, 640}},
        {PlatformKind::Android, "android", "es", {720, 1600}},
    });
    return Devices[seed % Devices.size()];
}

bool StartsOffline(std::uint64_t seed) {
    return seed % 5 == 0;
}

Drive::DriverOptions OptionsOf(const Visit& visit, const TempFolder& saves) {
    const Device& device = DeviceOf(visit.seed);
    return {.game = {.dataFolder = saves.Path(),
                     .platform = device.platform,
                     .language = device.language,
                     .screenSize = device.screen,
                     .offline = StartsOffline(visit.seed)},
            .seed = visit.seed,
            .presentation = visit.presentation};
}

/// A popup that belongs to one state of the engine, and must not be left over in another.
struct BoundPopup {
    const char* widget;
    E_EngineState state;
};

constexpr auto BoundPopups = std::to_array<BoundPopup>({
    {"GameGoalPopupWidget", E_EngineState::SHOWINGSTARTSLIDE},
    {"TutorialPopupWidget", E_EngineState::TUTORIAL},
    {"ContinuePopupWidget", E_EngineState::OUTOFMOVE},
    {"GameClearPopupWidget", E_EngineState::END},
    {"GameStartPopupWidget", E_EngineState::END},
});

void InspectLevel(const Drive::Driver& driver) {
    const GameEngine* engine = Drive::BoardPlayer::FindEngine();
    if (!engine) return;
    for (const auto& [widget, state] : BoundPopups) {
        if (engine->EnumEngineState() == state || !driver.IsShowing(widget)) continue;
        throw Fault(fmt::format("{} shows in the state {}", widget, ToName(engine->EnumEngineState())));
    }
    if (GameState::Instance().CurrentMove < 0) throw Fault("fewer than no moves are left");
    if (engine->EnumEngineState() != E_EngineState::USERTURN) return;
    if (const auto fault = Drive::FindBoardFault(*engine->CurrentBoard())) throw Fault(*fault);
}

class Session {
public:
    /// `errors` hears of the saves too.
    Session(const Visit& visit, ErrorTrap& errors)
        : _visit(visit),
          _outerErrors(errors),
          _dice(~visit.seed),
          _driver(OptionsOf(visit, _saves)),
          _player(_driver, visit.seed) {
        _driver.afterFrame = [this] { AfterFrame(); };
    }

    /// `afterInput` may look at the game.
    Tally Play(const std::function<void(Drive::Driver&)>& afterInput) {
        // The first launch is judged too: its title may fail to reach the server.
        _auditor.emplace(_driver);
        try {
            Carry(_player.FirstLaunch());
            ChooseLevel();
        } catch (const Fault& fault) {
            _errors.Check();
            throw Fault(
                fmt::format("first launch: {}; showing {}", fault.what(), Json(_driver.Widgets()).dump()));
        }
        for (int input = 1; input <= _visit.inputs; ++input) {
            try {
                Carry(_player.NextInput());
                InspectLevel(_driver);
                // A 401 leads back to the title, which must lead on again.
                const int refusals = _auditor->tally["server answers 401"];
                const bool wasRefused = std::exchange(_refusals, refusals) != refusals;
                const int searchEvery = _savesFail ? InputsPerSearchWhileFailing : InputsPerSearch;
                if (input == _visit.inputs || wasRefused || _dice.OneIn(searchEvery)) FindWayForward();
            } catch (const Fault& fault) {
                _errors.Check();
                throw Fault(fmt::format("input {}: {}; showing {}", input, fault.what(),
                                        Json(_driver.Widgets()).dump()));
            }
            if (afterInput) afterInput(_driver);
        }
        if (_savesFail) Do("disk work");
        _tally["inputs"] = _visit.inputs;
        _tally.merge(_auditor->tally);
        return _tally;
    }

    /// Carries out `steps` in order, judged as the inputs of random play are.
    Tally Follow(const std::vector<std::string>& steps) {
        _auditor.emplace(_driver);
        for (std::size_t step = 0; step < steps.size(); ++step) {
            try {
                // Steps written down from random play restart after a confirmed exit themselves.
                const bool isRestartNext = step + 1 < steps.size() && steps[step + 1] == "restart";
                Do(steps[step], !isRestartNext);
                InspectLevel(_driver);
            } catch (const Fault& fault) {
                _errors.Check();
                throw Fault(fmt::format("step {} ({}): {}; showing {}", step + 1, steps[step], fault.what(),
                                        Json(_driver.Widgets()).dump()));
            }
        }
        _tally.merge(_auditor->tally);
        return _tally;
    }

private:
    /// A new player is hammered from the splash on; the others begin in the lobby, anywhere in the campaign.
    void ChooseLevel() {
        if (_dice.OneIn(4)) return;
        const int level = _dice.Range(1, Global::GameDataMgr().MAX_LEVEL() + 1);
        Carry({"until page LobbyPage", fmt::format("level {}", level)});
        // Offline, the level's push fails at once and no frame has run to commit its save.
        if (!Runtime::Get<Platform::Preferences>().IsOnDisk()) Do("frames 1");
    }

    /// Whatever has happened, touches alone must lead to a move that the board takes, or to the game's end.
    void FindWayForward() {
        Carry(_player.LiftFinger());
        if (Do("onward")["finished"] == false) Do("play 1");
        ++_tally["ways forward found"];
    }

    void Carry(const Script& script) {
        for (const std::string& command : script) Do(command);
    }

    /// `restartsAfterQuit`: once the player has confirmed the exit, the game starts again.
    Json Do(const std::string& command, bool restartsAfterQuit = true) {
        if (_visit.onCommand) _visit.onCommand(command);
        if (_auditor && command.starts_with("level ")) {
            if (const auto level = Platform::ParseInt(command.substr(command.find(' ') + 1)))
                _auditor->ChoosesLevel(*level);
        }
        const bool isClaimAsPulled = _driver.IsShowing(ClaimPopup) && IsPullHeld();
        Json answer = _driver.Run(command);
        _errors.Check();
        if (isClaimAsPulled && !_driver.IsShowing(ClaimPopup))
            ++_tally["gifts claimed while a pull's answer is held"];
        if (command == "restart" || command == "kill" || command == "reinstall") _auditor->ForgiveDebts();
        if (command == "restart") {
            _auditor->Restarted();
            ++_tally["restarts"];
        }
        if (command == "kill") _auditor->Killed();
        if (command == "reinstall") _auditor->Reinstalled();
        if (command.starts_with("clock -") && _driver.IsShowing("CoinShopPopupWidget"))
            ++_tally["clocks moved back with the shop open"];
        if (command == "pause" && _savesFail) ++_tally["pauses while saves fail"];
        if (command.starts_with("disk ")) {
            _savesFail = command == "disk fail";
            _errors.excused = _savesFail ? SaveError : "";
            _outerErrors.excused = _errors.excused;
            _auditor->SetSavesFail(_savesFail);
            if (_savesFail) {
                ++_tally["stretches of failing saves"];
                _tally["visits with failing saves"] = 1;
            }
        }
        // The player has confirmed the exit, perhaps in the middle of the command; a fault that the frames
        // before showed still counts.
        const bool hasQuit = Runtime::Current().IsQuitRequested();
        if (answer["ok"] != true && !(hasQuit && answer["error"] == Drive::QuitError))
            throw Fault(command + ": " + answer["error"].get<std::string>());
        if (hasQuit && restartsAfterQuit) return Do("restart");
        return answer;
    }

    void AfterFrame() {
        if (auto* renderer = Runtime::Find<Platform::SceneRenderer>()) renderer->Draw();
        if (_auditor) _auditor->AfterFrame();
    }

    const Visit& _visit;
    ErrorTrap& _outerErrors;
    Dice _dice;
    ErrorTrap _errors;
    TempFolder _saves;
    Drive::Driver _driver;
    RandomPlayer _player;
    std::optional<Auditor> _auditor;
    Tally _tally;
    bool _savesFail = false;
    int _refusals = 0; ///< 401 answers so far
};

Tally Play(const Visit& visit, const std::function<void(Drive::Driver&)>& afterInput) {
    ErrorTrap untilAfterQuit;
    Tally tally = Session(visit, untilAfterQuit).Play(afterInput);
    untilAfterQuit.Check();
    return tally;
}

} // namespace

std::string DriverOptionsOf(std::uint64_t seed) {
    const Device& device = DeviceOf(seed);
    return fmt::format("--seed {} --platform {} --language {} --screen {}x{}{}", seed, device.platformName,
                       device.language, device.screen.x, device.screen.y,
                       StartsOffline(seed) ? " --offline" : "");
}

Tally PlayVisit(const Visit& visit) {
    return Play(visit, {});
}

Tally AuditSteps(const Visit& visit, const std::vector<std::string>& steps) {
    ErrorTrap untilAfterQuit;
    Tally tally = Session(visit, untilAfterQuit).Follow(steps);
    untilAfterQuit.Check();
    return tally;
}

std::string TraceVisit(const Visit& visit) {
    std::size_t digest = 0;
    Play(visit, [&digest](Drive::Driver& driver) {
        Platform::Random upcoming = Platform::GameRandom();
        const Json sight = {digest, upcoming.Next(), Demand(driver, "state"), Demand(driver, "buttons")};
        digest = std::hash<std::string>()(Platform::WriteJson(sight));
    });
    return fmt::format("{:016x}", digest);
}

} // namespace Tolva::Abuse
