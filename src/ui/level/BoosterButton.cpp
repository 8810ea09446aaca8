/*
 * Keeps one booster slot in step with the game state and the player's stock. Init either locks the
 * slot or reads back the stored choice, draws it and binds the press. A press flips the choice,
 * going through a jewel purchase first when the booster is to be chosen and the stock is empty.
 * The flip is then written to the game state and the markings are redrawn.
 */
#include "ui/level/BoosterButton.h"

#include <string>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void BoosterButton::Load(const Fields& fields) {
    fields.Read("iconContainer", _iconContainer);
    fields.Read("addMarking", _addMarking);
    fields.Read("amountMarking", _amountMarking);
    fields.Read("selectMarking", _selectMarking);
    // Comes before the read, so a button named in the fields takes the place of the one on the own
    // object.
    _boosterButton = Object().GetComponent<UIModuleButton>();
    fields.Read("boosterButton", _boosterButton);
}

bool& BoosterButton::Choice() const {
    GameState& state = GameState::Instance();
    const auto booster = static_cast<eItemsType>(BoosterId);
    if (booster == eItemsType::BOOSTER_1) return state.booster_1;
    return booster == eItemsType::BOOSTER_2 ? state.booster_2 : state.booster_3;
}

void BoosterButton::Init(int boosterId) {
    BoosterId = boosterId;
    const auto& user = Global::UserMgr();
    if (!user.GetUserItemData(boosterId)) return;
    if (user.GetLevel() < Global::GameDataMgr().GetItemData(boosterId).unlockLevel) {
        ShowLocked();
        return;
    }
    isEquip = Choice();
    SetIcon();
    UpdateButtonState();
    _boosterButton->Set(*this, &BoosterButton::onClickBooster);
    _boosterButton->SetInteractable(true);
}

void BoosterButton::ShowLocked() const {
    for (const auto& part : {_iconContainer, _addMarking, _amountMarking, _selectMarking})
        part->SetActive(false);
    _boosterButton->SetInteractable(false);
}

void BoosterButton::SetIcon() const {
    // The icons are numbered from zero: BOOSTER_1 is 101, so id 102 shows "Item1" and hides its
    // siblings.
    const std::string name = "Item" + std::to_string(BoosterId - static_cast<int>(eItemsType::BOOSTER_1));
    _iconContainer->SetActive(true);
    for (SceneObject* icon : _iconContainer->Children()) icon->SetActive(icon->name == name);
}

void BoosterButton::UpdateButtonState() const {
    const int count = Global::UserMgr().GetItemCount(BoosterId);
    _selectMarking->SetActive(isEquip);
    _addMarking->SetActive(!isEquip && count <= 0);
    _amountMarking->SetActive(!isEquip && count > 0);
    _amountMarking->Child(0)->GetComponent<Platform::Text>()->text = std::to_string(count);
}

void BoosterButton::onClickBooster() {
    // Taking a choice back needs no stock, so a chosen booster with a count of 0 is released
    // without a purchase.
    const bool mustBuy = !isEquip && Global::UserMgr().GetItemCount(BoosterId) <= 0;
    if (!mustBuy || Buy()) SelectItem();
}

bool BoosterButton::Buy() const {
    const JewelGoods* goods = Offers::FindGoodsForItem(BoosterId);
    if (!goods) return false;
    // With too few jewels the coin shop opens instead, and the false result leaves the slot
    // unchosen until another press.
    if (!Offers::CanAfford(*goods)) {
        Global::WidgetMgr().ShowCoinShopPopup();
        return false;
    }
    ThirdPartyAdapter::SetCapturePurchase(ePurchaseOrigin::LOBBY_LEVEL_POPUP);
    Offers::ReportPurchase(*goods);
    Global::UserMgr().UseJewel(*goods);
    Global::RequestSyncPost();
    return true;
}

void BoosterButton::SelectItem() {
    isEquip = !isEquip;
    // Choice returns a reference, so this writes the game state's own flag, which the next Init
    // reads back.
    Choice() = isEquip;
    UpdateButtonState();
}

} // namespace Tolva
