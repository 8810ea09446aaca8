#pragma once

#include <string>

/// The enumerations of the analytics events and the texts they are reported as. Reports downstream
/// are keyed on these texts, so even their misspellings must stay.
namespace Tolva {

enum class eAfADType { REWARDED, INTERSTITIAL, BANNER };

enum class eEventScene { LOBBY, INGAME };

/// Where a rewarded ad is offered.
enum class eRvScene {
    INGAME_GAMECLEAR,
    INGAME_MOREMOVE,
    INGAME_BONUS,
    INGAME_MOVE,
    INGAME_LIFE,
    LOBBY_LIFE,
    LOBBY_BOOSTER,
};

enum class eRvRewardType { LIFE, JEWEL, MOVE, BOOSTER };

enum class eAppEventVideoRewardType {
    INTERSTITIAL,
    REWARD_JEWEL,
    REWARD_MORE_MOVE,
    REWARD_BOOSTER,
    REWARD_MOVE,
    REWARD_LIFE,
    REWARD_DAILY_SHOP,
};

/// What led the player to a purchase with money.
enum class ePayOrigin {
    LOBBY,
    LOBBY_LEVEL_POPUP,
    LOBBY_MORE_LIFE,
    LOBBY_PACKAGE,
    INGAME_ITEM,
    INGAME_MORE_MOVE,
    INGAME_MORE_LIFE,
    INGAME_PACKAGE,
};

/// What led the player to spend jewels.
enum class ePurchaseOrigin {
    INGAME_ITEM,
    INGAME_MORE_MOVE,
    INGAME_MORE_LIFE,
    LOBBY_LEVEL_POPUP,
    LOBBY_MORE_LIFE,
};

/// What jewels were spent on.
enum class ePurchaseEventType {
    NONE,
    MOVE,
    LIFE,
    ITEM_SHUFFLE,
    ITEM_HR,
    ITEM_VR,
    ITEM_B,
    ITEM_H,
    BOOSTER_OLB,
    BOOSTER_CB,
    BOOSTER_GM,
};

enum class eAppEventCrossOrigin { LOBBY_MOREGAME, NON };

std::string EventText(eAfADType value);
std::string EventText(eEventScene value);
std::string EventText(eRvScene value);
std::string EventText(eRvRewardType value);
std::string EventText(eAppEventVideoRewardType value);
std::string EventText(ePayOrigin value);
std::string EventText(ePurchaseOrigin value);
std::string EventText(ePurchaseEventType value);
std::string EventText(eAppEventCrossOrigin value);
std::string EventText(bool flag);

/// Whether the origin lies in a running level, so that the moves left are worth reporting.
bool ReportsMovesLeft(ePayOrigin origin);
bool ReportsMovesLeft(ePurchaseOrigin origin);

} // namespace Tolva
