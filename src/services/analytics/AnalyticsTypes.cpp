/*
 * Turns the analytics enumerations into the texts that events carry, and tells which origins
 * report the moves left. The `EventText` overloads for enumerations pass their texts to `Pick`,
 * which uses the value as an index, so a list and its enumeration must change together.
 */
#include "services/analytics/AnalyticsTypes.h"

#include <initializer_list>

namespace Tolva {
namespace {

/// `texts` are in the order of the members; a value outside them is written as its number.
template <class Enum>
std::string Pick(Enum value, std::initializer_list<const char*> texts) {
    // A negative value turns into a huge index and so also ends up as its number: with two texts,
    // 1 gives the second, 2 gives "2" and -1 gives "-1".
    const auto index = static_cast<size_t>(value);
    return index < texts.size() ? texts.begin()[index] : std::to_string(static_cast<int>(value));
}

} // namespace

std::string EventText(eAfADType value) {
    return Pick(value, {"Rewared", "Insterstitial", "Banner"});
}

std::string EventText(eEventScene value) {
    return Pick(value, {"Lobby", "Ingame"});
}

std::string EventText(eRvScene value) {
    return Pick(value, {"Ingame_GameClear", "Ingame_MoreMove", "Ingame_Bonus", "Ingame_Move", "Ingame_Life",
                        "Lobby_Life", "Lobby_Booster"});
}

std::string EventText(eRvRewardType value) {
    return Pick(value, {"Life", "Jewel", "Move", "Booster"});
}

std::string EventText(eAppEventVideoRewardType value) {
    return Pick(value, {"INTERSTITIAL", "REWARD_JEWEL", "REWARD_MORE_MOVE", "REWARD_BOOSTER", "REWARD_MOVE",
                        "REWARD_LIFE", "REWARD_DAILY_SHOP"});
}

std::string EventText(ePayOrigin value) {
    return Pick(value, {"LOBBY", "LOBBY_LEVEL_POPUP", "LOBBY_MORE_LIFE", "LOBBY_PACKAGE", "INGAME_ITEM",
                        "INGAME_MORE_MOVE", "INGAME_MORE_LIFE", "INGAME_PACKAGE"});
}

// The order differs from `ePayOrigin`: 0 is INGAME_ITEM here and LOBBY there.
std::string EventText(ePurchaseOrigin value) {
    return Pick(value, {"INGAME_ITEM", "INGAME_MORE_MOVE", "INGAME_MORE_LIFE", "LOBBY_LEVEL_POPUP",
                        "LOBBY_MORE_LIFE"});
}

std::string EventText(ePurchaseEventType value) {
    return Pick(value, {"NONE", "MOVE", "LIFE", "ITEM_SHUFFLE", "ITEM_HR", "ITEM_VR", "ITEM_B", "ITEM_H",
                        "BOOSTER_OLB", "BOOSTER_CB", "BOOSTER_GM"});
}

std::string EventText(eAppEventCrossOrigin value) {
    return Pick(value, {"LOBBY_MOREGAME", "NON"});
}

// An int or a pointer converts to bool and would land here too.
std::string EventText(bool flag) {
    return flag ? "YES" : "NO";
}

// `INGAME_MORE_LIFE` is left out, so a purchase from there carries no moves.
bool ReportsMovesLeft(ePayOrigin origin) {
    return origin == ePayOrigin::INGAME_ITEM || origin == ePayOrigin::INGAME_MORE_MOVE ||
           origin == ePayOrigin::INGAME_PACKAGE;
}

bool ReportsMovesLeft(ePurchaseOrigin origin) {
    return origin == ePurchaseOrigin::INGAME_ITEM || origin == ePurchaseOrigin::INGAME_MORE_MOVE;
}

} // namespace Tolva
