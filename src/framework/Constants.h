/*
 * Gathers the strings by which code refers to scenes, pages and widgets, along with a few shared
 * vector and colour values. The strings are plain character pointers, so compare them through
 * `std::string_view`, as `GameManager::OnPageEnter` does; `==` between two of the pointers would
 * compare addresses.
 */
#pragma once

#include "platform/core/Maths.h"

/// The fixed names that tie the code to the content. Widget paths are relative to the widget folder.
namespace Tolva::Constants {

// The number and dot are part of the scene name.
inline constexpr const char* SPLASH_SCENE_NAME = "0.Splash";
inline constexpr const char* TITLE_SCENE_NAME = "1.Title";
inline constexpr const char* LOBBY_SCENE_NAME = "2.Lobby";
inline constexpr const char* INGAME_SCENE_NAME = "3.Ingame";

// `GameManager` looks for the engine when the page entered with a scene load has the name
// `INGAME_PAGE_NAME`; with another value there it would hold no engine and ignore requests.
inline constexpr const char* SPLASH_PAGE_NAME = "SplashPage";
inline constexpr const char* TITLE_PAGE_NAME = "TitlePage";
inline constexpr const char* LOBBY_PAGE_NAME = "LobbyPage";
inline constexpr const char* INGAME_PAGE_NAME = "IngamePage";

inline constexpr const char* TITLE_WIDGET_NAME = "TitleWidget";
inline constexpr const char* LOBBY_WIDGET_NAME = "LobbyWidget";
inline constexpr const char* INGAME_WIDGET_NAME = "IngameWidget";

// The part before the slash is a subfolder of the widget folder; the three names above have none.
inline constexpr const char* SYSTEM_POPUP_WIDGET_NAME = "SystemPopup/SystemPopupWidget";
inline constexpr const char* LOADING_POPUP_WIDGET_NAME = "SystemPopup/LoadingPopupWidget";
inline constexpr const char* CONNECTION_LOST_POPUP_WIDGET_NAME = "SystemPopup/ConnectionLostPopupWidget";
inline constexpr const char* CANCELED_ADS_WIDGET_NAME = "SystemPopup/CanceledAdsPopupWidget";

// A path has to equal the content's own letter for letter, so change one only together with the
// content. It cannot be worked out from the constant's name: `LIFE_SHOP_POPUP_WIDGET_NAME` stands
// for `Popup/LifePopupWidget`.
inline constexpr const char* GAME_START_POPUP_WIDGET_NAME = "Popup/GameStartPopupWidget";
inline constexpr const char* SETTING_POPUP_WIDGET_NAME = "Popup/SettingsPopupWidget";
inline constexpr const char* COIN_SHOP_POPUP_WIDGET_NAME = "Popup/CoinSHopPopupWidget";
inline constexpr const char* LIFE_SHOP_POPUP_WIDGET_NAME = "Popup/LifePopupWidget";
inline constexpr const char* GAME_CLEAR_POPUP_WIDGET_NAME = "Popup/GameClearPopupWidget";
inline constexpr const char* GAME_GOAL_POPUP_WIDGET_NAME = "Popup/GameGoalPopupWidget";
inline constexpr const char* GIVEUP_POPUP_WIDGET_NAME = "Popup/GiveupPopupWidget";
inline constexpr const char* CONTINUE_POPUP_WIDGET_NAME = "Popup/ContinuePopupWidget";
inline constexpr const char* BOOSTER_BUY_POPUP_WIDGET_NAME = "Popup/BoosterBuyPopupWidget";
inline constexpr const char* EFF_GET_COIN_POPUP_WIDGET_NAME = "Popup/EffGetCoinWidget";
inline constexpr const char* EFF_GET_COIN_CLAIM_POPUP_WIDGET_NAME = "Popup/EffGetCoinClamWidget";
inline constexpr const char* EFF_GET_MOVE_POPUP_WIDGET_NAME = "Popup/EffGetMoveWidget";
inline constexpr const char* EFF_SHOP_CLAM_WIDGET_NAME = "Popup/EffShopClamWidget";
inline constexpr const char* COMING_SOON_POPUP_WIDGET_NAME = "Popup/ComingSoonPopupWidget";
inline constexpr const char* REVIEW_US_POPUP_WIDGET_NAME = "Popup/ReviewUsPopupWidget";
inline constexpr const char* EPISODE_POPUP_WIDGET = "Popup/EpisodePopupWidget";

inline constexpr const char* MAIN_MIXER = "MainMixer";

// These three hold readable text, not paths.
inline constexpr const char* NETWORK_ERROR_TITLE_NAME = "Network Error";
inline constexpr const char* NETWORK_ERROR_CODE_NAME = "Error Code";
inline constexpr const char* NETWORK_ERROR_BUTTON_NAME = "OK";

inline constexpr Platform::Vec2 Vec2_Zero{0, 0};
inline constexpr Platform::Vec2 Vec2_One{1, 1};
inline constexpr Platform::Vec3 Vec3_Zero{0, 0, 0};
inline constexpr Platform::Vec3 Vec3_One{1, 1, 1};
// White with zero alpha: raising the alpha alone fades in to white, with no dark tint on the way.
inline constexpr Platform::Color Color_Zero_Alpha{1, 1, 1, 0};

} // namespace Tolva::Constants
