#pragma once

#include <memory>
#include <string_view>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class Sprite;
}

namespace Tolva::IngameUtility {

/// Turns a level-file position, whose row counts from the top, into a board position, and back.
Vec2Int ReverseYBoardCoordinate(int col, int row);

/// The sprite at the root of an ingame template; null when the template is missing or shows none.
std::shared_ptr<Platform::Sprite> GetTemplateSprite(std::string_view templateName);

} // namespace Tolva::IngameUtility
