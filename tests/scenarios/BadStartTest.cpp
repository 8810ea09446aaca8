/*
 * Starts the real programs as child processes with options or files that cannot work, and checks
 * how they give up: exit code 1 or 2, one line on standard error and nothing on standard output. A
 * test first changes the fixture's program path, overlay or display flag where it needs to, since
 * the helper reads them at the moment it is called.
 */
#include <algorithm>
#include <filesystem>

#include "platform/core/Files.h"
#include "scenarios/Child.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

/// The real programs, started in a way that cannot work. The game draws off screen where it gets that far.
class BadStart : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// The program must fail with one line that contains `reason`.
    void ExpectRefusal(const Words& options, const std::string& reason) const {
        // The graphics driver leaks; a program that starts after all must not hold up the tests.
        Words command{"timeout", "100", "env", "-i", "ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy"};
        // The environment is emptied by `env -i`, so without this variable SDL finds no display.
        // It must come before the program, because `env` takes the first word without an equals
        // sign as the command.
        if (hasDisplay) command.emplace_back("SDL_VIDEODRIVER=offscreen");
        command.insert(command.end(), {program, "--data", data.Path()});
        command.insert(command.end(), options.begin(), options.end());

        Child child(command);
        const int exitCode = child.Wait();
        const std::string errors = child.Errors();
        // `timeout` exits with 124 when its 100 seconds run out, so a program that starts and
        // keeps running fails here.
        EXPECT_TRUE(exitCode == 1 || exitCode == 2) << exitCode << " for " << reason;
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_NE(errors.find(reason), std::string::npos) << errors;
        EXPECT_EQ(child.Output(), "");
    }

    fs::path program = Platform::ProgramFolder() / GetParam();
    bool hasDisplay = true;
};

TEST_P(BadStart, NamesTheBadOption) {
    ExpectRefusal({"--fullscreen"}, "--fullscreen");
    ExpectRefusal({"--screen", "0x0"}, "--screen");
    ExpectRefusal({"--overlay", data.Path() / "nowhere"}, "nowhere");
    ExpectRefusal({"--server", "http://example.org"}, "must be https");
}

TEST_P(BadStart, NamesTheMissingContentFolder) {
    const TempFolder elsewhere;
    fs::copy(program, elsewhere.Path());
    // Copying a file into a folder keeps its name, so the copy is found under the same parameter.
    program = elsewhere.Path() / GetParam();
    ExpectRefusal({}, (elsewhere.Path() / "content").string());
}

TEST_P(BadStart, NamesTheBrokenTemplate) {
    // The first text breaks off inside an array; the second parses, but holds the key `Imagee`.
    for (const char* text : {R"({"children": [)", R"({"children": [{"name": "Logo", "Imagee": {}}]})"}) {
        overlay.Write("Scenes/0.Splash.json", text);
        ExpectRefusal({"--overlay", overlay.Path()}, "Scenes/0.Splash");
    }
}

TEST_P(BadStart, LeavesTheSavesOfARunningCopyAlone) {
    // The game in this process now uses the same data folder that the child is given.
    Do("until page LobbyPage");
    const auto save = Platform::ReadFile(data.Path() / "preferences.json");
    ExpectRefusal({}, "another copy of the game");
    EXPECT_EQ(Platform::ReadFile(data.Path() / "preferences.json"), save);
}

INSTANTIATE_TEST_SUITE_P(Programs, BadStart, testing::Values("tolva", "tolva-drive"));

using BadWindowStart = BadStart;

TEST_P(BadWindowStart, SaysThatThereIsNoDisplay) {
    hasDisplay = false;
    ExpectRefusal({}, "display");
}

// The alias gives the test a suite name of its own, so it runs for `tolva` alone.
INSTANTIATE_TEST_SUITE_P(Programs, BadWindowStart, testing::Values("tolva"));

} // namespace
} // namespace Tolva::Testing
