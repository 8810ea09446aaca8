#pragma once

#include <string>
#include <vector>

/// The rows of the eight game tables. Field names are the keys of the JSON files.
namespace Tolva::TableData {

enum class eCommonDataType {
    NONE = 0,
    MAX_LIFE = 1,
    LIFE_CHARGE_TIME = 2, ///< Minutes.
    REVIEW_LEVEL = 3,
    GAME_CLEAR_REWARD = 4,
    INTERSTITIAL_LEVEL = 5,
    INTERSTITIAL_COUNT = 6,
    MAX_LEVEL = 7,
    MAX_STAGE_IDX = 8,
};

/// "common": one game-wide constant.
struct CommonData {
    eCommonDataType id = eCommonDataType::NONE;
    int value = 0;
};

/// One tooltip of a stage's lobby.
struct stStageScript {
    std::string scriptKeys; ///< A language key.
};

/// "stages": a run of levels with one lobby picture, one piece of music and one story.
struct StageInfo {
    int id = 0;
    int startLevel = 0;
    int endLevel = 0;               ///< Inclusive.
    bool isExistStageEvent = false; ///< The stage opens with a story.
    std::string stageBGM;
    std::vector<stStageScript> list;
};

/// "items": a booster or an in-level item.
struct Item {
    int id = 0; ///< An `eItemsType`.
    std::string type;
    int unlockLevel = 0; ///< The account level from which its button works.
    int maxValue = 0;
};

/// "adsRewards": what a rewarded ad is worth.
struct AdsItem {
    int id = 0;
    std::string adsType;
    std::string refType;
    int refId = 0;
    int refCount = 0;
};

/// "jewelBuyDatas": `jewelPrice` jewels buy `refCount` of the item `refId`.
struct JewelGoods {
    int id = 0;
    std::string refType;
    int refId = 0;
    int refCount = 0;
    int jewelPrice = 0;
};

/// One content of a package.
struct RewardItem {
    int itemId = 0;
    int itemCount = 0;
    int itemRate = 0;
    bool isFixed = false;
};

/// "packages": goods that the shop sells together.
struct Package {
    int id = 0;
    int rewardCount = 0;
    std::vector<RewardItem> list;
};

/// "iaps": a product of the phone's store.
struct IAP {
    int id = 0;
    std::string productId;
    float aosPrice = 0; ///< Shown when the store gives no price of its own.
    float iosPrice = 0;
};

/// "iapBuyDatas": an offer of the shop.
struct IAPGoods {
    int id = 0;
    int productGrade = 0; ///< The icon, counted from 1; 0 keeps the offer out of the list.
    int sorting = 0;
    std::string refType;   ///< "item" or "package".
    std::string valueMark; ///< The badge: "best", "popular" or none.
    int refId = 0;
    int refCount = 0;
    int iapId = 0;
    std::string productName; ///< A language key.
};

} // namespace Tolva::TableData

namespace Tolva {
using TableData::AdsItem;
using TableData::eCommonDataType;
using TableData::IAP;
using TableData::IAPGoods;
using TableData::Item;
using TableData::JewelGoods;
using TableData::Package;
using TableData::RewardItem;
using TableData::StageInfo;
} // namespace Tolva
