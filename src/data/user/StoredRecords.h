#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/user/UserRows.h"

/// What each of the player's records keeps across restarts.
namespace Tolva {

struct StoredAccount {
    // The device of the first run.
    std::string os;
    int platform = 0;
    std::string deviceID;
    std::string adsID;

    UserData user;
    std::string freeCoinShop = "0"; ///< The UTC day, as yyyyMMdd, of the last free-jewel ad.
    std::vector<UserItemData> userItems;
    std::vector<ItemLogData> itemLogDatas;
    std::vector<JewelLogData> jewelLogDatas;
    int needSyncPost = 0;
};

struct StoredOption {
    bool onBGM = true;
    bool onSFX = true;
    bool onPushMsg = true;
};

struct StoredLife {
    int lifeCount = 0;
    std::string startChargingTime; ///< UTC, to the second.
};

struct StoredTutorial {
    std::string tutorialData; ///< Levels in the order shown: "1,2,5".
};

struct StoredEpisode {
    std::string lowData; ///< Stages in the order entered: "1:2:3:".
};

/// The JSON of one of the records above.
template <class Stored>
struct StoredForm {
    static std::string Write(const Stored& record);
    /// Replaces the fields that the text names. False, and nothing is replaced, when any of it is malformed.
    static bool Read(std::string_view json, Stored& record);
};

} // namespace Tolva
