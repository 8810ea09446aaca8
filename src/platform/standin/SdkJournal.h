#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/core/Json.h"
#include "platform/core/Signal.h"

namespace Tolva::Platform {

/// Where the stand-ins note what a real SDK would have sent: one line of JSON each, in a local file.
class SdkJournal {
public:
    /// On reaching this many bytes the file drops its older half.
    static constexpr std::uintmax_t MaxFileSize = std::uintmax_t{256} * 1024;

    /// With an empty `folder` nothing is written.
    explicit SdkJournal(const std::filesystem::path& folder);

    /// `entry` is an object whose "type" is "analytics" for an event, "ad", "store", or "sdk" for set-up.
    void Record(const Json& entry);

    Signal<const Json&> Recorded;

private:
    void Trim() const;

    std::filesystem::path _file;
};

} // namespace Tolva::Platform
