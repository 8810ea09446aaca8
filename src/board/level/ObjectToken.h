#pragma once

#include <string_view>

#include "board/level/GameBoardObjectParameter.h"

namespace Tolva {

/// One object as cells, presets and generators write it: "BG.L3" is category B, kind G, health 3.
struct ObjectToken {
    /// Throws LevelFormatError when the token is malformed.
    static ObjectToken Parse(std::string_view text);

    char category = 0;
    char kind = 0;
    /// Empty when the token ends after its kind.
    OptionalParameter param;
};

} // namespace Tolva
