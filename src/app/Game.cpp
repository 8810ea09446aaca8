/*
 * Turns a `GameSetup` into a runtime that is ready to start. `MakeSettings` runs in the
 * initializer list, so a missing content folder throws before any runtime exists. The constructor
 * body then needs that runtime, because the services and game types are installed on the current
 * one.
 */
#include "app/Game.h"

#include <stdexcept>

#include "app/GameTypes.h"
#include "app/Services.h"
#include "platform/core/Files.h"
#include "services/settings/BuildInfoSettings.h"

namespace Tolva {
namespace {

Platform::RuntimeSettings MakeSettings(const GameSetup& setup) {
    const Options& options = setup.options;
    Platform::RuntimeSettings settings{.seed = setup.seed, .startTime = setup.startTime};
    settings.device.platform = options.platform;
    settings.device.language = options.language;
    if (options.screenSize) settings.device.screenSize = *options.screenSize;
    if (options.offline) settings.device.reachability = Platform::Reachability::NotReachable;

    const std::filesystem::path shipped = Platform::ProgramFolder() / "content";
    if (!is_directory(shipped))
        throw std::runtime_error("the content folder is missing: " + shipped.string());
    // The order is the search order, so the overlay has to go in first to win over a shipped file
    // of the same name.
    if (!options.overlayFolder.empty()) settings.contentFolders.push_back(options.overlayFolder);
    settings.contentFolders.push_back(shipped);
    return settings;
}

} // namespace

Game::Game(const GameSetup& setup) : runtime(MakeSettings(setup)) {
    runtime.device.appVersion = BuildInfoSettings::Instance().BuildVersion;
    Platform::InstallPresentation(setup.presentation);
    InstallServices(setup.options.dataFolder, setup.options.serverUrl);
    RegisterGameTypes();
}

void Game::Start() {
    runtime.Start("0.Splash");
}

} // namespace Tolva
