/*
 * Starts the game in a window and turns any exception from setup, loading or the loop into one log
 * line and exit code 1.
 */
#include <random>

#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/sdl/Host.h"
#include "platform/standin/DeviceId.h"

int main(int argc, char** argv) try {
    using namespace Tolva;

    GameSetup setup{.presentation = Platform::Presentation::Window, .seed = std::random_device()()};
    // Set before parsing, so that `--language` can override it.
    setup.options.language = Platform::SystemLanguage();
    if (const auto exitCode = ParseOptions(argc, argv, "Tolva, a match-three game", setup.options))
        return *exitCode;
    // An empty folder would mean that nothing is kept, so the player's own folder steps in after
    // parsing.
    if (setup.options.dataFolder.empty()) setup.options.dataFolder = Platform::UserDataFolder("Tolva");

    Game game(setup);
    // The device's details are filled in before `Start`, so the first scene can already use them.
    game.runtime.device.openUrl = Platform::OpenUrl;
    game.runtime.device.deviceId = Platform::LoadDeviceId(setup.options.dataFolder);
    game.Start();
    Platform::RunWindowLoop(game.runtime);
    return game.runtime.ExitCode();
} catch (const std::exception& error) {
    Tolva::Platform::Log::Write(Tolva::Platform::Log::Level::Error, error.what());
    return 1;
}
