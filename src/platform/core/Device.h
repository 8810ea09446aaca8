#pragma once

#include <functional>
#include <string>

#include "platform/core/Maths.h"

namespace Tolva::Platform {

enum class PlatformKind { Android, IOS, Desktop };

enum class Reachability { NotReachable, Carrier, LocalNetwork };

/// What the device reports, handed in at start, and what the game asks of it.
struct Device {
    PlatformKind platform = PlatformKind::Android;
    std::string language = "en";   ///< two lower-case letters
    Vec2Int screenSize{720, 1280}; ///< pixels; fixed for the run, whatever becomes of the window
    int dpi = 300;                 ///< pixels an inch
    Reachability reachability = Reachability::LocalNetwork;
    std::string deviceId = "device";
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    std::string operatingSystem = "Linux";
    std::string appVersion = "1.0.0";
    /// Hands an address to the browser or the store.
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};

    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    bool multiTouch = true;
    /// A hint for phones that scale in hardware; a window draws at its real pixel density.
    Vec2Int renderSize;

    bool IsPhone() const { return platform != PlatformKind::Desktop; }
};

} // namespace Tolva::Platform
