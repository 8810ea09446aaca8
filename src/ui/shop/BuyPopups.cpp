/*
 * Sells boosters and in-game items for jewels. SetBoosterID chooses the goods and fills in the
 * texts, and a click on the buy button then either opens the shop, when the player can't afford
 * them, or goes through Buy, which spends the jewels and requests a sync. BoosterBuyPopupWidget
 * suspends the game while shown and waits for the answer before it hides; ItemPackBuyPopupWidget
 * hides at once.
 */
#include "ui/shop/BuyPopups.h"

#include "data/user/UserManager.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void BuyItem::Load(const Fields& fields) {
    int itemId = 0;
    fields.Read("itemType", itemId);
    _itemType = static_cast<eItemsType>(itemId);
    fields.Read("txtCount", _txtCount);
}

void BuyItem::SetCount(int count) const {
    _txtCount->text = std::to_string(count);
}

void BuyPopupBase::Load(const Fields& fields) {
    ClosablePopupWidget::Load(fields);
    fields.Read("buyButton", _buyButton);
    fields.Read("txtAmount", _txtAmount);
    fields.Read("txtTitle", _txtTitle);
    fields.Read("txtState", _txtState);
}

void BuyPopupBase::OnEnter() {
    ClosablePopupWidget::OnEnter();
    _buyButton->Set(*this, &BuyPopupBase::OnClickBuyItem);
    // Inactive entries must be included, because SetBoosterID switches off every entry but those
    // of the item on sale.
    for (BuyItem* item : Object().GetComponentsInChildren<BuyItem>(Platform::Inactive::Include)) {
        _buyItemList.emplace_back(item);
    }
}

bool BuyPopupBase::IsIngameItem() const {
    return Global::FindItemAttribute(static_cast<eItemsType>(_itemID)) == eItemAttribute::INGAME;
}

void BuyPopupBase::SetBoosterID(int itemID) {
    // Set first, because IsIngameItem reads it when the text key is chosen below.
    _itemID = itemID;
    const JewelGoods* goods = Offers::FindGoodsForItem(itemID);
    _jewelBuyData = goods ? *goods : JewelGoods{};
    for (const auto& item : _buyItemList) {
        const bool isSold = item->ItemType() == static_cast<eItemsType>(itemID);
        item->Object().SetActive(isSold);
        if (isSold) item->SetData(_jewelBuyData);
    }

    // Ids count from 101 for boosters and from 201 for items; their texts count from 1.
    const std::string key =
        Platform::Format(IsIngameItem() ? "string_item{0}" : "string_booster{0}", itemID % 100);
    // For an in-game item with id 203 the keys are string_item3_title and string_item3_dec.
    _txtTitle->SetTextKey(key + "_title");
    _txtState->SetTextKey(key + "_dec");
    _txtAmount->text = std::to_string(_jewelBuyData.jewelPrice);
}

void BuyPopupBase::Buy(Callback<> pushed) const {
    ThirdPartyAdapter::SetCapturePurchase(IsIngameItem() ? ePurchaseOrigin::INGAME_ITEM
                                                         : ePurchaseOrigin::LOBBY_LEVEL_POPUP);
    Global::UserMgr().UseJewel(_jewelBuyData);
    // The goods are captured by value: by the time the answer arrives, SetBoosterID may have put
    // other goods in the popup.
    const auto answered = [goods = _jewelBuyData, pushed = std::move(pushed)](eStatusCode /*status*/) {
        Offers::ReportPurchase(goods);
        pushed();
    };
    Global::RequestSyncPost({*this, answered});
}

bool BuyPopupBase::OpenShop() const {
    return Offers::OpenShop(IsIngameItem() ? ePayOrigin::INGAME_ITEM : ePayOrigin::LOBBY_LEVEL_POPUP);
}

void BoosterBuyPopupWidget::ShowFor(int itemID) {
    auto* popup =
        Global::WidgetMgr().FindWidget<BoosterBuyPopupWidget>(Constants::BOOSTER_BUY_POPUP_WIDGET_NAME);
    if (!popup) return;
    // Chosen before Show, so that the popup never appears with the previous item.
    popup->SetBoosterID(itemID);
    popup->Show();
}

void BoosterBuyPopupWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    Global::GameMgr().SetSuspend(true);
}

void BoosterBuyPopupWidget::HideWidget() {
    // Gives the next showing a new number. If a purchase made in showing 4 is answered after the
    // popup was hidden and opened again, 4 no longer equals 5, and the answer leaves the new
    // showing open.
    ++_showing;
    _isPushPending = false;
    Global::GameMgr().SetSuspend(false);
    WidgetBase::HideWidget();
}

void BoosterBuyPopupWidget::OnClickBuyItem() {
    // Keeps a second click from spending jewels again while the first purchase awaits its answer.
    if (_isPushPending) return;
    if (!Offers::CanAfford(Goods())) {
        // OpenShop comes first in the condition, so the shop opens for boosters too, but only a
        // shop opened for an in-game item is recorded.
        if (OpenShop() && IsIngameItem()) Offers::LevelRecord().SetJewelShopOpend();
        return;
    }
    const auto pushed = [this, showing = _showing] {
        Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameItemRefresh{});
        if (showing == _showing) Hide();
    };
    _isPushPending = true;
    Buy({*this, pushed});
}

void ItemPackBuyPopupWidget::OnClickClose() {
    Hide();
    // Closing without buying leads on to the single-item popup for the same id.
    BoosterBuyPopupWidget::ShowFor(ItemID());
}

void ItemPackBuyPopupWidget::OnClickBuyItem() {
    if (!Offers::CanAfford(Goods())) {
        OpenShop();
        return;
    }
    Buy({});
    Hide();
}

} // namespace Tolva
