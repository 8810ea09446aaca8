/*
 * Returns the id kept in the preferences, first drawing and saving one if there is none. Zero
 * padding keeps its length fixed: a draw of 0x2a becomes 0000002a.
 */
#include "platform/standin/DeviceId.h"

#include <fmt/core.h>

#include <random>

#include "platform/storage/Preferences.h"

namespace Tolva::Platform {

std::string LoadDeviceId(const std::filesystem::path& folder) {
    constexpr const char* Key = "id";
    Preferences stored(folder, "device");
    if (stored.GetString(Key).empty()) {
        std::random_device entropy;
        stored.SetString(Key,
                         fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
        stored.Save();
        stored.Commit();
    }
    return stored.GetString(Key);
}

} // namespace Tolva::Platform
