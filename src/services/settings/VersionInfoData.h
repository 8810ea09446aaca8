#pragma once

#include <string>

namespace Tolva {

enum class eUpdateState { NONE = 0, REQUIRED = 1, RECOMMEND = 2 };

/// The server's settings for this app, received with every login. Field names are their JSON keys.
struct VersionInfoData {
    /// Versions look like "1.2.3_1203"; only the build number after the underscore is compared.
    std::string min_version;
    std::string max_version;
    std::string link;
    int age_on = 0;

    /// The app's page in the store.
    const std::string& StoreLink() const { return link; }
    /// Whether this build is older than the server demands or recommends. A version without a
    /// readable build number sets no bound.
    eUpdateState GetUpdateState() const;
    bool IsOpenAgeGate() const { return age_on == 1; }
    std::string ToString() const;
};

} // namespace Tolva
