#pragma once

#include <vector>

#include "data/tables/TableRows.h"
#include "ui/ClosablePopupWidget.h"

namespace Tolva {

class IAPItem;
class JewelView;
class LifeView;
namespace Platform {
class RectTransform;
class ScrollRect;
} // namespace Platform

/// The shop: offers for money, and free jewels for an ad once a UTC day.
class CoinShopPopupWidget final : public ClosablePopupWidget {
public:
    /// The daily ad paid out; called by the current page. Only the ad that a tap of this run started pays,
    /// and only once.
    void EarnedReward();
    /// The daily ad ended without paying; called by the current page. The day stays used up: it is so
    /// from the ad's start.
    void CancelRewarded();

    void OnUpdate(float dt) override;
    void OnSubscribe(const IBroadcast& message) override;

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;
    void OnClickClose() override;

private:
    void SetProductList();
    void AddRow(const IAPGoods& offer);
    void OnClickFreeCoinAds();

    Ref<UIModule::UIModuleButton> _freeCoinAdsButton;
    Ref<Platform::ScrollRect> _scrollView;
    Ref<JewelView> _jewelView;
    Ref<LifeView> _lifeView;
    /// The first two children of the scroll content, which the rows are copied from.
    Ref<SceneObject> _packageTemplate;
    Ref<SceneObject> _itemTemplate;
    std::vector<Ref<IAPItem>> _itemList;
    /// From the tap that started the daily ad to the ad's end.
    bool _isGiftAdRunning = false;
};

} // namespace Tolva
