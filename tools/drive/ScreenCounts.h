#pragma once

#include <map>
#include <optional>

#include "platform/core/Json.h"

namespace Tolva::Drive {

/// The counts that the player reads on screen: the jewel view and the item bar.
struct ScreenCounts {
    /// The balance that the frontmost jewel view shows once its count is over; none when no jewel view
    /// shows.
    std::optional<int> jewels;
    /// The count of each item on the item bar, by item id; none when no bar shows.
    std::optional<std::map<int, int>> items;
    /// The jewel view is counting to a new balance, or pausing before it does.
    bool isCounting = false;

    /// Reads them off the scene as it stands.
    static ScreenCounts Read();
    /// `{"jewels": N, "items": {"101": N}}`, each key left out when no such view shows.
    Platform::Json ToJson() const;
};

} // namespace Tolva::Drive
