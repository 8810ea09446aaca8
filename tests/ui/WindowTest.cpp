/*
 * Plays the first level twice, to prove that it can be won with a mouse. A headless run inside the
 * test learns where the controls lie; then the game runs as a process of its own on a virtual
 * display, and `xdotool` clicks the same places, scaled to the window. The analytics file in the
 * shared data folder tells when to go on. `Rehearse` has to come before `OpenWindow`, which needs
 * the screen size that it stores. At the end a headless start on the same folder checks what the
 * window game saved.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "board/Board.h"
#include "board/BoardCell.h"
#include "drive/BoardPlayer.h"
#include "engine/GameEngine.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/scene/Camera.h"
#include "ui/ScreenTest.h"

namespace Tolva::Testing {
namespace {

using namespace std::chrono_literals;
using Platform::Format;

/// A program of the test's own, which is asked to end when this goes.
class Child {
public:
    /// Its standard output goes to the file `output`.
    Child(Texts arguments, const std::filesystem::path& output) {
        // `argv` points into the strings of `arguments`, a copy of the caller's list that lives
        // until the process has been started. The list must end with a null pointer.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The file is opened in the new process, so there is nothing to close here. O_TRUNC drops
        // what an earlier child wrote to the same file.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int error = posix_spawnp(&_id, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }
    // With a copy, two objects would signal and wait for one process. There is no move either,
    // hence the `emplace` calls below.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Terminate(); }

    /// Both give the status as `waitpid` reports it: 0 for success.
    int Wait() {
        // `_id` is cleared as the wait begins, so the process is waited for once, and later calls
        // give the stored status.
        if (_id != 0) waitpid(std::exchange(_id, 0), &_status, 0);
        return _status;
    }
    int Terminate() {
        // The check matters: `kill` with 0 would signal the test's whole process group.
        if (_id != 0) kill(_id, SIGTERM);
        return Wait();
    }

private:
    pid_t _id = 0;
    int _status = 0;
};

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
        // A folder of its own keeps this win out of `data`, where the window game must still find
        // a new player.
        const TempFolder saves;
        options.game.dataFolder = saves.Path();
        Launch();
        Script script;
        // Braced lists are evaluated from left to right, and `Find` also presses, so the level is
        // chosen before Play is looked for.
        script.toLevel = {Find("LobbyWidget", "choice_2"), Find("GameStartPopupWidget", "Play")};
        script.tutorialOk = Find("TutorialPopupWidget", "OK");
        Do("until engine USERTURN");
        // Both points are read before the swipe, while the board is at rest on the player's turn.
        script.swipeFrom = CellPoint(3, 0);
        script.swipeTo = CellPoint(2, 0);
        Do("swipe 3 0 2 0");
        script.next = Find("GameClearPopupWidget", "Continue");
        _screen = Platform::ToVec2(Platform::TheDevice().screenSize);
        Quit();
        options.game.dataFolder = data.Path();
        return script;
    }

    void OpenWindow() {
        const auto number = _scratch.Path() / "display";
        // With `-displayfd 1` the server picks a free display and writes its number to standard
        // output, here the file. `-noreset` keeps it from resetting whenever its last client
        // leaves, as each `xdotool` call does.
        _server.emplace(Texts{"Xvfb", "-displayfd", "1", "-screen", "0", "640x640x24", "-noreset"}, number);
        // The line break ends the number, so a half-written one is never used: "99" and a line
        // break give `DISPLAY=:99`.
        Repeat([&] { return Read(number).ends_with('\n'); }, [] {});
        _display = "DISPLAY=:" + std::to_string(std::stoi(Read(number)));

        // The graphics driver leaks, so leaks are looked for in the headless tests only.
        _program.emplace(Texts{"env", _display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                               "ASAN_OPTIONS=detect_leaks=0", Platform::ProgramFolder() / "tolva", "--data",
                               data.Path(), "--overlay", overlay.Path(), "--language", "en"},
                         _scratch.Path() / "game");
        Repeat([&] { return HasReported("QV_APP_OPEN"); }, [] {});
        // The answer has lines such as `X=0`, split at the equals sign. `at` throws below if a
        // value is absent.
        std::istringstream geometry(Xdotool("search --name Tolva getwindowgeometry --shell"));
        std::map<std::string, float> values;
        for (std::string name, value; std::getline(geometry, name, '=') && std::getline(geometry, value);) {
            values[name] = std::stof(value);
        }
        _origin = {values.at("X"), values.at("Y")};
        // One factor serves both axes, so the window must have the proportions of the headless
        // screen. At half its height, the point (300, 800) lies 150 right of and 400 below the
        // window's origin.
        _scale = values.at("HEIGHT") / _screen.y;
    }

    int CloseWindow() { return _program->Terminate(); }

    void Drag(Vec2 from, Vec2 to) {
        const auto moveTo = [this](Vec2 point) {
            const Vec2 pixel = _origin + point * _scale;
            return Format("mousemove {0} {1} sleep 0.1", std::lround(pixel.x), std::lround(pixel.y));
        };
        // One call carries the whole gesture, with pauses that keep press, movement and release
        // apart.
        Xdotool(moveTo(from) + " mousedown 1 sleep 0.1 " + moveTo(to) + " mouseup 1");
    }
    void Click(Vec2 point) { Drag(point, point); }

    /// The window shows nothing that a test can read, but the analytics file tells how far the game has come.
    bool HasReported(std::string_view event) const {
        // A match anywhere in the file counts, including one from an earlier run on the same
        // folder. A file that does not exist yet reads as empty.
        return Read(data.Path() / "analytics.jsonl").find(event) != std::string::npos;
    }

    /// However slow the machine, `step` is repeated until it has had its effect.
    static void Repeat(const std::function<bool()>& done, const std::function<void()>& step) {
        // Each call has its own three minutes. `done` is asked first, so `step` may run not at all
        // or many times, and must bear repetition.
        const auto deadline = std::chrono::steady_clock::now() + 3min;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the game does not go on");
            step();
            std::this_thread::sleep_for(100ms);
        }
    }

private:
    static std::string Read(const std::filesystem::path& file) {
        return Platform::ReadFile(file).value_or("");
    }

    /// Presses the control, and gives its place.
    Vec2 Find(std::string_view widget, std::string_view pathEnd) {
        game->Until([&] { return CanPress(widget, pathEnd); }, pathEnd);
        const auto controls = game->Controls();
        // The result is used without a check, relying on the wait above. The point is taken before
        // the tap, which may close the widget.
        const Vec2 point = std::ranges::find_if(controls, [&](const Drive::Control& control) {
                               return control.widget == widget && control.path.ends_with(pathEnd);
                           })->point;
        game->Tap(point);
        return point;
    }

    // Goes from the board container to the world, through the camera to the screen, then flips the
    // vertical axis.
    static Vec2 CellPoint(int column, int row) {
        const GameEngine& engine = Drive::BoardPlayer::Engine();
        const Vec2 onBoard = engine.CurrentBoard()->getBoardCellByPos(column, row)->DisplayPosition();
        const Vec2 world = GameEngine::BOARD_CONTAINER->LocalToWorld().Point(onBoard);
        return Drive::FlipY(engine.gameCamera->WorldToScreen().Point(world));
    }

    // The commands are split at white space without a shell, so no argument can contain a space.
    std::string Xdotool(const std::string& commands) const {
        Texts arguments{"env", _display, "xdotool"};
        std::istringstream words(commands);
        for (std::string word; words >> word;) arguments.push_back(word);
        const auto output = _scratch.Path() / "xdotool";
        if (Child(arguments, output).Wait() != 0) throw std::runtime_error("xdotool failed: " + commands);
        return Read(output);
    }

    // Members go in reverse order: the game ends before its display server, and both before the
    // folder that holds their output.
    TempFolder _scratch;
    std::optional<Child> _server;
    std::optional<Child> _program;
    std::string _display;
    Vec2 _screen;
    Vec2 _origin;
    float _scale = 1;
};

TEST_F(WindowTest, ANewPlayerWinsTheFirstLevelWithTheMouse) {
    std::filesystem::remove(overlay.Path() / "ExcelTableDatas/Game/stages.json");
    WriteLevel(1, {.board = EasyLevel.board, .goals = EasyLevel.goals, .moves = 1});
    const Script script = Rehearse();

    OpenWindow();
    Repeat([&] { return HasReported("QV_LV_START"); },
           [&] {
               for (const Vec2 point : script.toLevel) Click(point);
           });
    // The test cannot see which popup is open, so every pass makes all three gestures. With one
    // move in the level, a single swipe has to win it.
    Repeat([&] { return HasReported("QV_LV_FINISH"); },
           [&] {
               Click(script.tutorialOk);
               Drag(script.swipeFrom, script.swipeTo);
               Click(script.next);
           });
    // The status is 0 only if the game ends by itself with exit code 0 on SIGTERM. The wait also
    // ensures that it is gone before the next start uses its folder.
    EXPECT_EQ(CloseWindow(), 0);

    RestartToLobby();
    EXPECT_EQ(State()["level"], 2);
    EXPECT_EQ(Do("record TUTORIAL")["record"]["_tutorialData"], "1");
}

} // namespace
} // namespace Tolva::Testing
