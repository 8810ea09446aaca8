/*
 * Compares the build numbers inside the server's version texts with this build's own, and turns
 * the result into an update state.
 */
#include "services/settings/VersionInfoData.h"

#include <fmt/core.h>

#include <string_view>

#include "platform/core/Format.h"
#include "services/settings/BuildInfoSettings.h"

namespace Tolva {
namespace {

bool IsNewerThanThisBuild(std::string_view version) {
    const size_t separator = version.find('_');
    if (separator == std::string_view::npos) return false;
    version.remove_prefix(separator + 1);
    // "1.2.3_1203" and "1.2.3_1203_x" both leave "1203"; without a second underscore `find` gives
    // npos and the rest is kept.
    version = version.substr(0, version.find('_'));

    const std::optional<int> build = Platform::ParseInt(version);
    return build && BuildInfoSettings::Instance().BundleVersion < *build;
}

} // namespace

eUpdateState VersionInfoData::GetUpdateState() const {
    // The minimum is tested first, so a build below both bounds must update.
    if (IsNewerThanThisBuild(min_version)) return eUpdateState::REQUIRED;
    if (IsNewerThanThisBuild(max_version)) return eUpdateState::RECOMMEND;
    return eUpdateState::NONE;
}

std::string VersionInfoData::ToString() const {
    return fmt::format("\nmin_version : {0}, max_version : {1}, link : {2}, age_on : {3}", min_version,
                       max_version, link, age_on);
}

} // namespace Tolva
