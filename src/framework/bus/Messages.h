#pragma once

#include <string>
#include <utility>

#include "data/localization/LocalizationType.h"
#include "framework/bus/Broadcast.h"

namespace Tolva {

/// The places that offer a rewarded ad; each has an ad slot of its own.
enum class eRewardedAds {
    GAME_START = 0,
    GAME_BOOSTER = 1,
    GAME_CONTINUE = 2,
    GAME_CLEAR = 3,
    SHOP_FREE_COIN = 4,
    FREE_LIFE = 5,
};

/// The outcome of a rewarded ad that was watched to its end.
struct EarnedReward {
    /// The reward as the ad network names it. The game decides the real reward by the slot.
    struct Info {
        std::string Type;
        double Amount = 0;
    };

    eRewardedAds RewardAdsType = eRewardedAds::GAME_START;
    Info RewardInfo;
};

// System messages.

struct MsgChangeLanguage : BroadcastBase<eBroadcastCode::CHANGE_LANGUAGE> {
    explicit MsgChangeLanguage(eLocalizationType language) : LocalizationType(language) {}
    eLocalizationType LocalizationType;
};

// Page messages.

/// A rewarded ad paid out.
struct MsgEarnedRewarded : BroadcastBase<eBroadcastCode::EARNED_REWARD> {
    explicit MsgEarnedRewarded(EarnedReward reward) : Reward(std::move(reward)) {}
    EarnedReward Reward;
};

/// A rewarded ad ended without a reward.
struct MsgCancelRewardAds : BroadcastBase<eBroadcastCode::CANCEL_REWARD> {
    explicit MsgCancelRewardAds(eRewardedAds slot) : RewardAdsType(slot) {}
    eRewardedAds RewardAdsType;
};

/// The stage's intro has ended; the lobby goes on with the story's dialogue.
struct MsgStartEpisode : BroadcastBase<eBroadcastCode::START_EPISODE_EVENT> {};

// Widget messages.

/// The jewel balance changed.
struct MsgUpdateJewel : BroadcastBase<eBroadcastCode::UPDATE_JEWEL> {
    explicit MsgUpdateJewel(int jewel) : Jewel(jewel) {}
    int Jewel;
};

/// The level was torn down; the item bar is rebuilt.
struct MsgIngameItemClear : BroadcastBase<eBroadcastCode::INGAME_ITEM_CLEAR> {};

/// Item counts may have changed.
struct MsgIngameItemRefresh : BroadcastBase<eBroadcastCode::INGAME_ITEM_REFRESH> {};

/// Whether the item bar takes input.
struct MsgIngameItemEnable : BroadcastBase<eBroadcastCode::INGAME_ITEM_ENABLE> {
    explicit MsgIngameItemEnable(bool enable) : Enable(enable) {}
    bool Enable;
};

/// Whether the HUD hides its offer of a booster for an ad.
struct MsgIngameAdsDisable : BroadcastBase<eBroadcastCode::INGAME_ITEM_DISABLE> {
    explicit MsgIngameAdsDisable(bool disable) : Disable(disable) {}
    bool Disable;
};

/// The moves left changed.
struct MsgIngameMoveCnt : BroadcastBase<eBroadcastCode::INGAME_MOVE_COUNT> {
    MsgIngameMoveCnt(int count, bool isTween) : Cnt(count), IsTween(isTween) {}
    int Cnt;
    bool IsTween;
};

struct MsgShow5MovesLeft : BroadcastBase<eBroadcastCode::SHOW_5_MOVE_LEFT> {};

/// The finale may be skipped with a tap.
struct MsgShowIngameBtnTap : BroadcastBase<eBroadcastCode::SHOW_INGAME_BTN_TAP> {};

struct MsgHideIngameBtnTap : BroadcastBase<eBroadcastCode::HIDE_INGAME_BTN_TAP> {};

/// A level has started; the HUD builds its goal icons.
struct MsgSettingGoalIcon : BroadcastBase<eBroadcastCode::SET_GOAL_ICON> {};

/// The interstitial before a level is over, or none was shown.
struct MsgClosedInterstitial : BroadcastBase<eBroadcastCode::CLOSED_INTERSTITIAL> {
    explicit MsgClosedInterstitial(bool isShowAds) : IsShowAds(isShowAds) {}
    bool IsShowAds;
};

} // namespace Tolva
