#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/level/PacketGameInfo.h"

namespace Tolva {

struct LevelFileResult {
    /// The level, ready for GameLevelData::ParseTempData; empty when the file was refused.
    std::optional<PacketGameInfo> level;
    /// Why it was refused: the file, the field, the cell where there is one, and the fault.
    std::string error;
};

/// Reads and validates the JSON text of a level. Changes no game state.
LevelFileResult ReadLevelFile(std::string_view json, std::string_view fileName);

/// The first fault of a level, as "field: place: fault"; empty when the level can be played.
std::optional<std::string> ValidateLevel(const PacketGameInfo& level);

} // namespace Tolva
