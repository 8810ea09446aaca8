/*
 * Gives enum values their text names. Each ToName overload passes its own list of pairs to Lookup,
 * which returns the matching name or else the value as a decimal number, so a value without a pair
 * still yields a text.
 */
#include "framework/util/TypeAsist.h"

#include <initializer_list>
#include <utility>

namespace Tolva::TypeAsist {
namespace {

// Scans in order, and the first match wins. The name is copied into the returned string, so the
// result does not depend on the temporary list. A value of 99 without a pair gives "99".
template <class Enum>
std::string Lookup(Enum value, std::initializer_list<std::pair<Enum, const char*>> names) {
    for (const auto& [member, name] : names) {
        if (member == value) return name;
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::string ToName(ePageType type) {
    using enum ePageType;
    // A new page type needs a pair here, or its name becomes its number.
    return Lookup(type, {{SPLASH_PAGE, "SplashPage"},
                         {TITLE_PAGE, "TitlePage"},
                         {LOBBY_PAGE, "LobbyPage"},
                         {INGAME_PAGE, "IngamePage"},
                         {MAPTOOL_PAGE, "MapToolPage"}});
}

std::string ToName(eLocalizationType type) {
    using enum eLocalizationType;
    return Lookup(type, {{EN, "EN"}, {FR, "FR"}, {ES, "ES"}, {DE, "DE"}, {KR, "KR"}, {PT, "PT"}, {JP, "JP"}});
}

std::string ToName(eDataKeyType type) {
    using enum eDataKeyType;
    // Spelling and case do not follow one pattern: OPTION gives "Opt", while EPISODE stays in
    // capitals. Comparisons with these texts must match them exactly.
    return Lookup(type, {{ACCOUNT, "Account"},
                         {OPTION, "Opt"},
                         {LIFE, "Life"},
                         {TUTORIAL, "Tutorial"},
                         {EPISODE, "EPISODE"}});
}

std::string ToName(eSoundType type) {
    using enum eSoundType;
    return Lookup(type, {{BGM, "BGM"}, {SFX_UI, "UI"}, {SFX_LOBBY, "Lobby"}, {SFX_INGAME, "Ingame"}});
}

std::string ToName(eBGMType type) {
    using enum eBGMType;
    // "IngameBGM" is also the start of the win and lose names, so a substring search for it
    // matches all three.
    return Lookup(type, {{LOGIN_BGM, "LoginBGM"},
                         {LOBBY_BGM, "LobbyBGM"},
                         {INGAME_BGM, "IngameBGM"},
                         {INGAME_BGM_WIN, "IngameBGM_Win"},
                         {INGAME_BGM_LOSE, "IngameBGM_Lose"}});
}

std::string ToName(eUIModuleSfxType type) {
    using enum eUIModuleSfxType;
    // NONE has a pair of its own, so it gives "NONE" and not "-1".
    return Lookup(type, {{NONE, "NONE"},
                         {COMMON_BUTTON_CLICK, "ZQ_sfx_ui_button"},
                         {COMMON_POPUP_CLOSE, "sfx_ui_common_popup_close"},
                         {COMMON_POPUP_OPEN, "sfx_ui_common_popup_open"}});
}

} // namespace Tolva::TypeAsist
