#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/Files.h"
#include "scenarios/Child.h"

namespace Tolva::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// `cmake --install` of this build, moved elsewhere and started by a relative path from another folder,
/// reaches its title with its art and music: nothing is looked up beside the source or the build.
TEST(Install, GivesAFolderThatRunsFromAnywhere) {
    const TempFolder work;
    Child install({"cmake", "--install", Platform::ProgramFolder(), "--prefix", work.Path() / "installed"});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();
    fs::rename(work.Path() / "installed", work.Path() / "moved");
    fs::create_directory(work.Path() / "elsewhere");

    // The disk driver writes what would be heard to a file: silence is all zero bytes.
    const fs::path sound = work.Path() / "sound.raw";
    const fs::path analytics = work.Path() / "data/analytics.jsonl";
    Child game({"env", "-i", "-C", work.Path() / "elsewhere", "ASAN_OPTIONS=detect_leaks=0",
                "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string(),
                "../moved/tolva", "--data", work.Path() / "data", "--language", "en"});
    const auto hasTitle = [&] {
        return Platform::ReadFile(analytics).value_or("").find("QV_APP_OPEN") != std::string::npos;
    };
    const auto isHeard = [&] {
        return std::ranges::any_of(Platform::ReadFile(sound).value_or(""),
                                   [](char byte) { return byte != 0; });
    };
    const auto hasFailed = [&] { return game.Errors().find("error") != std::string::npos; };
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    while (!(hasTitle() && isHeard()) && !hasFailed() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(hasTitle()) << game.Errors();
    EXPECT_TRUE(isHeard());

    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_FALSE(hasFailed()) << game.Errors();
    EXPECT_EQ(game.Output(), "");
}

} // namespace
} // namespace Tolva::Testing
