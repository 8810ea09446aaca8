#pragma once

#include <string_view>

namespace Tolva {

/// Plays an ingame sound once; nothing for an empty key.
void PlayIngameSound(std::string_view key);

} // namespace Tolva
