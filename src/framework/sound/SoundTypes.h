#pragma once

namespace Tolva::Manager {

/// The groups of the sound table.
enum class eSoundType { BGM = 0, SFX_UI = 1, SFX_LOBBY = 2, SFX_INGAME = 3 };

/// The kinds of music; each but the first has a mixer channel of its own.
enum class eBGMType { LOGIN_BGM = 0, LOBBY_BGM = 1, INGAME_BGM = 2, INGAME_BGM_WIN = 3, INGAME_BGM_LOSE = 4 };

/// The sounds that a template can give to a button or a popup.
enum class eUIModuleSfxType {
    NONE = -1,
    COMMON_BUTTON_CLICK = 0,
    COMMON_POPUP_CLOSE = 1,
    COMMON_POPUP_OPEN = 2
};

} // namespace Tolva::Manager

namespace Tolva {
using Manager::eBGMType;
using Manager::eSoundType;
using Manager::eUIModuleSfxType;
} // namespace Tolva
