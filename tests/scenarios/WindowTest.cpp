#include <chrono>
#include <filesystem>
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

/// The game in a window of a virtual display, played with a real mouse pointer.
class WindowTest : public ScreenTest {
protected:
    /// Where to point, in the pixels of the headless screen.
    struct Script {
        std::vector<Vec2> toLevel;
        Vec2 tutorialOk;
        Vec2 swipeFrom;
        Vec2 swipeTo;
        Vec2 next;
    };

    /// Plays the road headless, to learn where its controls lie.
    Script Rehearse() {
        const TempFolder saves;
        options.game.dataFolder = saves.Path();
        Launch();
        Script script;
        script.toLevel = {Find("LobbyWidget", "choice_2"), Find("GameStartPopupWidget", "Play")};
        script.tutorialOk = Find("TutorialPopupWidget", "OK");
        Do("until engine USERTURN");
        script.swipeFrom = Drive::BoardPlayer::ScreenPoint({3, 2});
        script.swipeTo = Drive::BoardPlayer::ScreenPoint({2, 2});
        Do("swipe 3 2 2 2");
        script.next = Find("GameClearPopupWidget", "Continue");
        _screen = Platform::ToVec2(Platform::TheDevice().screenSize);
        Quit();
        options.game.dataFolder = data.Path();
        return script;
    }

    void OpenWindow() {
        _server.emplace(Texts{"Xvfb", "-displayfd", "1", "-screen", "0", "640x640x24", "-noreset"});
        Repeat([&] { return _server->Output().ends_with('\n'); }, [] {});
        _display = "DISPLAY=:" + std::to_string(std::stoi(_server->Output()));

        // The graphics driver leaks, so leaks are looked for in the headless tests only.
        _program.emplace(Texts{"env", _display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                               "ASAN_OPTIONS=detect_leaks=0", Platform::ProgramFolder() / "tolva", "--data",
                               data.Path(), "--overlay", overlay.Path(), "--language", "en"});
        Repeat([&] { return HasReported("QV_APP_OPEN"); }, [] {});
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

    void Drag(Vec2 from, Vec2 to) {
        const auto moveTo = [this](Vec2 point) {
            const Vec2 pixel = _origin + point * _scale;
            return Format("mousemove {0} {1} sleep 0.1", std::lround(pixel.x), std::lround(pixel.y));
        };
        Xdotool(moveTo(from) + " mousedown 1 sleep 0.1 " + moveTo(to) + " mouseup 1");
    }
    void Click(Vec2 point) { Drag(point, point); }

    /// The window shows nothing that a test can read, but the analytics file tells how far the game has come.
    bool HasReported(std::string_view event) const {
        return Platform::ReadFile(data.Path() / "analytics.jsonl").value_or("").find(event) !=
               std::string::npos;
    }

    /// However slow the machine, `step` is repeated until it has had its effect.
    static void Repeat(const std::function<bool()>& done, const std::function<void()>& step) {
        const auto deadline = std::chrono::steady_clock::now() + 3min;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the game does not go on");
            step();
            std::this_thread::sleep_for(100ms);
        }
    }

private:
    /// Presses the control, and gives its place.
    Vec2 Find(std::string_view widget, std::string_view pathEnd) {
        game->Until([&] { return CanPress(widget, pathEnd); }, pathEnd);
        const auto controls = game->Controls();
        const Vec2 point = std::ranges::find_if(controls, [&](const Drive::Control& control) {
                               return control.widget == widget && control.path.ends_with(pathEnd);
                           })->point;
        game->Tap(point);
        return point;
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

// Off by default: its blind clicks sometimes stall the run. --gtest_also_run_disabled_tests runs it.
TEST_F(WindowTest, DISABLED_ANewPlayerWinsTheFirstLevelWithTheMouse) {
    std::filesystem::remove(overlay.Path() / "ExcelTableDatas/Game/stages.json");
    // A repeated click can land on an ad's button; the booster that it wins goes to the bottom row.
    WriteLevel(1, {.board = "1 1 2 1 3 4 / 4 5 3 4 5 3 / 2 3 4 5 2 1", .goals = "BA.C1:3", .moves = 1});
    const Script script = Rehearse();

    OpenWindow();
    Repeat([&] { return HasReported("QV_LV_START"); },
           [&] {
               for (const Vec2 point : script.toLevel) Click(point);
           });
    Repeat([&] { return HasReported("QV_LV_FINISH"); },
           [&] {
               Click(script.tutorialOk);
               Drag(script.swipeFrom, script.swipeTo);
               Click(script.next);
           });
    CloseWindow();

    // Offline, so that it is the save that tells and not the server.
    options.game.offline = true;
    RestartToLobby();
    EXPECT_EQ(State()["level"], 2);
    EXPECT_EQ(game->Widgets(), Texts{"LobbyWidget"}) << "the story has been seen";
    EXPECT_EQ(Do("record TUTORIAL")["record"]["_tutorialData"], "1");
}

} // namespace
} // namespace Tolva::Testing
