/*
 * Numbers the pages that code can name without a string.
 */
#pragma once

namespace Tolva::Manager {

enum class ePageType { SPLASH_PAGE = 0, TITLE_PAGE = 1, LOBBY_PAGE = 2, INGAME_PAGE = 3, MAPTOOL_PAGE = 4 };

} // namespace Tolva::Manager

namespace Tolva {
using Manager::ePageType;
} // namespace Tolva
