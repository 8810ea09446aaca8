#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "drive/BoardPlayer.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "scenarios/Child.h"
#include "ui/ScreenTest.h"

namespace Tolva::Testing {
namespace {

using namespace std::chrono_literals;
using Platform::Format;
using Clock = std::chrono::steady_clock;

/// However slow the machine, no step of the game takes longer than this.
constexpr auto StepLimit = 5min;
/// A step whose press has left the data folder as it was for this long is taken again.
constexpr auto RetryAfter = 30s;
/// From the lobby's first frame to the story's choices, the intro and the dialogue's fade take 7.5 s.
constexpr auto StoryLength = 10s;
/// From a choice to the start popup, the dialogue waits 4 s and fades for 1.5 s.
constexpr auto ChoiceLength = 8s;
/// A popup is pressed once it has faded in, and the one before it has faded out.
constexpr auto PopupFade = 1s;

/// The game in a window of a virtual display, played with a real mouse pointer.
///
/// The window shows nothing that a test can read, so every step waits for what the game writes to its data
/// folder: the analytics journal, the saved records and the stand-in server's copy of them. A press is made
/// once, and again only when nothing at all has come of it. Where the game writes nothing (a story choice,
/// closing the tutorial), the point pressed is one that the rehearsal has shown to do nothing on the screen
/// that follows, so that a second press cannot go astray.
class WindowTest : public ScreenTest {
protected:
    /// Where to point, in the pixels of the headless screen.
    struct Script {
        Vec2 choice;
        Vec2 play;
        Vec2 tutorialClose;
        Vec2 swipeFrom;
        Vec2 swipeTo;
        Vec2 next;
        Vec2 playNext;
        // Saved records as they are when the story is due and when each tutorial has been shown.
        std::string storyDue;
        std::string firstTutorial;
        std::string secondTutorial;
    };

    /// Plays the road headless, to learn where its controls lie and that pressing them twice is safe.
    Script Rehearse() {
        const TempFolder saves;
        options.game.dataFolder = saves.Path();
        Launch();
        Script script;
        script.choice = Find("LobbyWidget", "choice_1");
        script.storyDue = Saved(saves.Path(), "EPISODE");
        game->Tap(script.choice);
        script.play = Find("GameStartPopupWidget", "Play");
        ExpectHarmless("the story's choice on the start popup", [&] { game->Tap(script.choice); });
        game->Tap(script.play);

        script.tutorialClose = Find("TutorialPopupWidget", "Close");
        script.firstTutorial = Saved(saves.Path(), "TUTORIAL");
        script.swipeFrom = Drive::BoardPlayer::ScreenPoint({3, 2});
        script.swipeTo = Drive::BoardPlayer::ScreenPoint({2, 2});
        const auto swipe = [&] {
            game->Touch(Platform::TouchPhase::Began, script.swipeFrom);
            game->Touch(Platform::TouchPhase::Moved, script.swipeTo);
            game->Touch(Platform::TouchPhase::Ended, script.swipeTo);
        };
        ExpectHarmless("the swipe on the tutorial", swipe);
        game->Tap(script.tutorialClose);
        Do("until engine USERTURN");
        ExpectHarmless("the tutorial's close button in the player's turn",
                       [&] { game->Tap(script.tutorialClose); });
        swipe();

        script.next = Find("GameClearPopupWidget", "Continue");
        ExpectHarmless("the swipe on the clear popup", swipe);
        game->Tap(script.next);
        script.playNext = Find("GameStartPopupWidget", "Play");
        game->Tap(script.playNext);
        game->UntilWidget("TutorialPopupWidget");
        script.secondTutorial = Saved(saves.Path(), "TUTORIAL");
        _screen = Platform::ToVec2(Platform::TheDevice().screenSize);
        Quit();
        options.game.dataFolder = data.Path();
        return script;
    }

    void OpenWindow() {
        _server.emplace(Texts{"Xvfb", "-displayfd", "1", "-screen", "0", "640x640x24", "-noreset"});
        WaitFor("the display", [&] { return _server->Output().ends_with('\n'); });
        _display = "DISPLAY=:" + std::to_string(std::stoi(_server->Output()));

        // The graphics driver leaks, so leaks are looked for in the headless tests only.
        _program.emplace(Texts{"env", _display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                               "ASAN_OPTIONS=detect_leaks=0", Platform::ProgramFolder() / "tolva", "--data",
                               data.Path(), "--overlay", overlay.Path(), "--language", "en"});
        WaitFor("the title", [&] { return !Reports("QV_APP_OPEN").empty(); });
        std::istringstream geometry(Xdotool("search --name Tolva getwindowgeometry --shell"));
        std::map<std::string, float> values;
        for (std::string name, value; std::getline(geometry, name, '=') && std::getline(geometry, value);) {
            values[name] = std::stof(value);
        }
        _origin = {values.at("X"), values.at("Y")};
        _scale = values.at("HEIGHT") / _screen.y;
    }

    void CloseWindow() {
        EXPECT_EQ(_program->Terminate(), 0);
        EXPECT_EQ(_program->Errors().find("error"), std::string::npos) << _program->Errors();
    }

    void Drag(Vec2 from, Vec2 to) const {
        const auto moveTo = [this](Vec2 point) {
            const Vec2 pixel = _origin + point * _scale;
            return Format("mousemove {0} {1} sleep 0.1", std::lround(pixel.x), std::lround(pixel.y));
        };
        Xdotool(moveTo(from) + " mousedown 1 sleep 0.1 " + moveTo(to) + " mouseup 1");
    }
    void Click(Vec2 point) const { Drag(point, point); }

    /// The parameters of the analytics events of that name, from every service that received them.
    std::vector<Json> Reports(std::string_view name) const {
        std::vector<Json> reports;
        std::istringstream lines(Platform::ReadFile(data.Path() / "analytics.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const auto entry = Platform::ParseJson(line);
            if (entry && entry->value("type", "") == "analytics" && entry->value("name", "") == name)
                reports.push_back((*entry)["params"]);
        }
        return reports;
    }
    bool HasStarted(int level) const {
        return std::ranges::any_of(Reports("QV_LV_START"),
                                   [&](const Json& params) { return params["LV"] == level; });
    }

    /// A saved record as it lies in that data folder, encrypted; empty while there is none. The cipher gives
    /// the same text for the same record, so the rehearsal tells what the window's game will write.
    static std::string Saved(const std::filesystem::path& folder, const std::string& key) {
        const auto store = Platform::ParseJson(Platform::ReadFile(folder / "preferences.json").value_or(""));
        return store && store->contains(key) ? (*store)[key].get<std::string>() : "";
    }

    void WaitFor(std::string_view what, const std::function<bool()>& done) {
        const auto start = Clock::now();
        while (!done()) {
            if (Clock::now() - start > StepLimit) Fail(what);
            std::this_thread::sleep_for(100ms);
        }
        Note(what, start, 0);
    }

    /// Takes `step`, then waits until `done`. The step is taken again only when the data folder has stayed
    /// as it was for `RetryAfter`: whatever the game does, it writes something within that time.
    void Take(std::string_view what, const std::function<void()>& step, const std::function<bool()>& done) {
        const auto start = Clock::now();
        int repeats = 0;
        step();
        std::string footprint = Footprint();
        auto still = Clock::now();
        while (!done()) {
            if (Clock::now() - start > StepLimit) Fail(what);
            std::this_thread::sleep_for(100ms);
            if (std::string now = Footprint(); now != footprint) {
                footprint = std::move(now);
                still = Clock::now();
            } else if (Clock::now() - still > RetryAfter) {
                ++repeats;
                step();
                footprint = Footprint();
                still = Clock::now();
            }
        }
        Note(what, start, repeats);
    }

private:
    /// Waits until a touch would reach the control, and gives its place.
    Vec2 Find(std::string_view widget, std::string_view pathEnd) {
        game->Until([&] { return CanPress(widget, pathEnd); }, pathEnd);
        const auto controls = game->Controls();
        return std::ranges::find_if(controls,
                                    [&](const Drive::Control& control) {
                                        return control.widget == widget && control.path.ends_with(pathEnd);
                                    })
            ->point;
    }

    /// Checks that `touch` leaves the screen and the player's goods as they were.
    void ExpectHarmless(std::string_view what, const std::function<void()>& touch) {
        const auto look = [this] {
            Json state = State();
            for (const char* moving : {"frame", "board", "score", "combo"}) state.erase(moving);
            return state;
        };
        const Json before = look();
        touch();
        game->Frames(60);
        EXPECT_EQ(look(), before) << what;
    }

    std::string Footprint() const {
        std::string footprint;
        for (const char* file : {"analytics.jsonl", "preferences.json", "standin-server.json"})
            footprint += Platform::ReadFile(data.Path() / file).value_or("");
        return footprint;
    }

    static void Note(std::string_view what, Clock::time_point start, int repeats) {
        const std::chrono::duration<double> took = Clock::now() - start;
        std::cout << Format("{0}: {1:F1} s", what, took.count())
                  << (repeats > 0 ? Format(", pressed again {0} times", repeats) : "") << '\n'
                  << std::flush;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(Format("waited too long for {0}\n{1}\n{2}", what,
                                        _program ? _program->Errors() : "",
                                        Platform::ReadFile(data.Path() / "analytics.jsonl").value_or("")));
    }

    std::string Xdotool(const std::string& commands) const {
        Texts arguments{"env", _display, "xdotool"};
        std::istringstream words(commands);
        for (std::string word; words >> word;) arguments.push_back(word);
        Child xdotool(arguments);
        if (xdotool.Wait() != 0) throw std::runtime_error("xdotool " + commands + ": " + xdotool.Errors());
        return xdotool.Output();
    }

    std::optional<Child> _server;
    std::optional<Child> _program;
    std::string _display;
    Vec2 _screen;
    Vec2 _origin;
    float _scale = 1;
};

TEST_F(WindowTest, ANewPlayerWinsTheFirstLevelWithTheMouseAndGoesOn) {
    // The shipped stages, for the story; a first level that one swap wins, since the program's seed is
    // random.
    std::filesystem::remove(overlay.Path() / "ExcelTableDatas/Game/stages.json");
    WriteLevel(1, {.board = "1 1 2 1 3 4 / 4 5 3 4 5 3 / 2 3 4 5 2 1", .goals = "BA.C1:3", .moves = 1});
    const Script script = Rehearse();

    OpenWindow();
    WaitFor("the lobby and its story", [&] { return Saved(data.Path(), "EPISODE") == script.storyDue; });
    std::this_thread::sleep_for(StoryLength);
    // A press on Play that comes too early lands on the third choice, which leads the same way.
    Take(
        "a choice and the start popup",
        [&] {
            Click(script.choice);
            std::this_thread::sleep_for(ChoiceLength);
            Click(script.play);
        },
        [&] { return HasStarted(1); });

    // The goal popup closes by itself; the tutorial is recorded as it shows.
    WaitFor("the tutorial", [&] { return Saved(data.Path(), "TUTORIAL") == script.firstTutorial; });
    Take(
        "the tutorial closed and the winning swap",
        [&] {
            std::this_thread::sleep_for(PopupFade);
            Click(script.tutorialClose);
            std::this_thread::sleep_for(PopupFade);
            Drag(script.swipeFrom, script.swipeTo);
        },
        [&] { return !Reports("kv_ad_rv_prompt").empty(); });
    const auto press = [&](Vec2 point) {
        return [&, point] {
            std::this_thread::sleep_for(PopupFade);
            Click(point);
        };
    };
    Take("the reward taken", press(script.next), [&] { return !Reports("QV_LV_FINISH").empty(); });
    Take("the next level", press(script.playNext), [&] { return HasStarted(2); });
    WaitFor("its tutorial", [&] { return Saved(data.Path(), "TUTORIAL") == script.secondTutorial; });
    CloseWindow();

    // Offline, so that it is the save that tells and not the server.
    options.game.offline = true;
    RestartToLobby();
    EXPECT_EQ(State()["level"], 2);
    EXPECT_EQ(game->Widgets(), Texts{"LobbyWidget"}) << "the story has been seen";
    EXPECT_EQ(Do("record TUTORIAL")["record"]["_tutorialData"], "1,2");
}

} // namespace
} // namespace Tolva::Testing
