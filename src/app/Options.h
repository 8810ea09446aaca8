#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Device.h"

namespace CLI {
class App;
}

namespace Tolva {

/// What can be chosen on the command line of the game and of the driver.
struct Options {
    std::filesystem::path dataFolder;    ///< empty: nothing is kept
    std::filesystem::path overlayFolder; ///< content looked up before the shipped one
    Platform::PlatformKind platform = Platform::PlatformKind::Android;
    std::string language = "en";
    std::optional<Platform::Vec2Int> screenSize;
    std::string serverUrl; ///< empty: that of the build settings, or else the stand-in
    bool offline = false;
};

/// Fills `options` from the command line; `addOwn` declares what the program takes besides.
/// Gives an exit code when the program must stop: after the help, or after one line about a bad option.
std::optional<int> ParseOptions(int argc, char** argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addOwn = {});

} // namespace Tolva
