/*
 * Ties the component names used by scene data to the C++ types behind them, in one straight run of
 * registrations. The calls are grouped by area of the UI and none uses the result of another. The
 * types are template arguments, which is why the widget headers come together here.
 */
#include "ui/Components.h"

#include "platform/scene/Template.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/controls/UIModuleToggle.h"
#include "ui/level/BoosterButton.h"
#include "ui/level/ContinuePopupWidget.h"
#include "ui/level/EffGetMoveWidget.h"
#include "ui/level/GameClearPopupWidget.h"
#include "ui/level/GameGoalPopupWidget.h"
#include "ui/level/GameStartPopupWidget.h"
#include "ui/level/GiveupPopupWidget.h"
#include "ui/level/GoalIconRow.h"
#include "ui/lobby/EpisodePopupWidget.h"
#include "ui/lobby/LobbyWidget.h"
#include "ui/lobby/StageProgress.h"
#include "ui/shop/BuyPopups.h"
#include "ui/shop/CoinShopPopupWidget.h"
#include "ui/shop/CurrencyViews.h"
#include "ui/shop/EffGetCoinClamWidget.h"
#include "ui/shop/EffGetCoinWidget.h"
#include "ui/shop/EffShopClamWidget.h"
#include "ui/shop/IAPItem.h"
#include "ui/shop/LifePopupWidget.h"
#include "ui/startup/PrivacyPolicyPopup.h"
#include "ui/startup/TitleMusic.h"
#include "ui/startup/TitleWidget.h"
#include "ui/system/CanceledAdsPopupWidget.h"
#include "ui/system/ComingSoonPopupWidget.h"
#include "ui/system/ConnectionLostPopupWidget.h"
#include "ui/system/LoadingPopupWidget.h"
#include "ui/system/ReviewUsPopupWidget.h"
#include "ui/system/SettingsPopupWidget.h"
#include "ui/system/SystemPopupWidget.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialPopupWidget.h"

namespace Tolva {

// The caller owns the registry; this function only adds to it. A new component needs a line here
// and its header above. The names are plain strings that the compiler cannot compare with the
// types, so a misspelt one still builds, and renaming a class does not rename its entry. Each name
// occurs once, and it should stay so, since a name can stand for only one type.
void RegisterUIComponents(Platform::ComponentRegistry& registry) {
    registry.Add<LocalizationText>("LocalizationText");
    // This is the button type that ClosablePopupWidget reads from its "closeButtons" field.
    // ClosablePopupWidget itself has no entry here; a popup derived from it needs a line of its
    // own.
    registry.Add<UIModuleButton>("UIModuleButton");
    registry.Add<UIModuleToggle>("UIModuleToggle");

    registry.Add<TitleMusic>("TitleMusic");
    registry.Add<TitleWidget>("TitleWidget");
    registry.Add<PrivacyPolicyPopup>("PrivacyPolicyPopup");
    registry.Add<LoadingPopupWidget>("LoadingPopupWidget");
    registry.Add<SystemPopupWidget>("SystemPopupWidget");
    registry.Add<ConnectionLostPopupWidget>("ConnectionLostPopupWidget");
    registry.Add<CanceledAdsPopupWidget>("CanceledAdsPopupWidget");
    registry.Add<ComingSoonPopupWidget>("ComingSoonPopupWidget");
    registry.Add<ReviewUsPopupWidget>("ReviewUsPopupWidget");
    registry.Add<SettingsPopupWidget>("SettingsPopupWidget");

    registry.Add<LobbyWidget>("LobbyWidget");
    registry.Add<EpisodePopupWidget>("EpisodePopupWidget");
    registry.Add<StageProgress>("StageProgress");

    // PlayerPlace looks this popup and GiveupPopupWidget up by their concrete types to learn
    // whether a level has been paid for, so a change of either type has to be carried over there.
    registry.Add<GameStartPopupWidget>("GameStartPopupWidget");
    registry.Add<BoosterButton>("BoosterButton");
    registry.Add<GoalIconRow>("GoalIconRow");
    registry.Add<GameGoalPopupWidget>("GameGoalPopupWidget");
    registry.Add<ContinuePopupWidget>("ContinuePopupWidget");
    registry.Add<GiveupPopupWidget>("GiveupPopupWidget");
    registry.Add<GameClearPopupWidget>("GameClearPopupWidget");
    registry.Add<EffGetMoveWidget>("EffGetMoveWidget");
    registry.Add<TutorialPopupWidget>("TutorialPopupWidget");
    // The registered name leaves out the namespace that the type needs in C++.
    registry.Add<Manager::TutorialManagerSetting>("TutorialManagerSetting");

    registry.Add<CoinShopPopupWidget>("CoinShopPopupWidget");
    registry.Add<IAPItem>("IAPItem");
    // Not every component has a header of its own name: none above is called after IAPPack,
    // BuyItem or JewelView. One header may bring several components, so it can go only when none
    // of its types is registered any more.
    registry.Add<IAPPack>("IAPPack");
    registry.Add<PackageItem>("PackageItem");
    registry.Add<EffShopClamWidget>("EffShopClamWidget");
    registry.Add<BoosterBuyPopupWidget>("BoosterBuyPopupWidget");
    registry.Add<ItemPackBuyPopupWidget>("ItemPackBuyPopupWidget");
    registry.Add<BuyItem>("BuyItem");
    registry.Add<LifePopupWidget>("LifePopupWidget");
    registry.Add<JewelView>("JewelView");
    registry.Add<LifeView>("LifeView");
    registry.Add<EffGetCoinWidget>("EffGetCoinWidget");
    registry.Add<EffGetCoinClamWidget>("EffGetCoinClamWidget");
}

} // namespace Tolva
