/*
 * Runs the bar of item buttons in a level, from the tap to the spending of the item. A tap on a
 * slot records the armed type both here and in GameState. The engine answers with ITEM_USED when
 * the item has found its target and with ITEM_COMPLETED when its work ends, which is when one is
 * taken from the user's stock and pushed. The shuffle skips arming and is spent at once. Init has
 * to run after leveldata is set, since it makes the connections that Clear drops.
 */
#include "presentation/hud/UIItems.h"

#include <utility>

#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "platform/scene/Fields.h"
#include "presentation/hud/IngameItemSlot.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/shop/BuyPopups.h"

namespace Tolva {

namespace {
constexpr int ShuffleId = static_cast<int>(eItemsType::SHUFFLE);
}

void UIItems::Load(const Fields& fields) {
    fields.Read("arrSlots", _arrSlots);
    fields.Read("goBack", _goBack);
}

void UIItems::Init() {
    GameState& state = GameState::Instance();
    if (!state.leveldata) return;
    // Drops the connections of an earlier Init, so that a second call does not make each tap act
    // twice.
    Clear();
    for (IngameItemSlot* slot : _arrSlots) {
        slot->OnItemBtn.Connect(_listening, [this, slot] { OnItem(*slot); });
        slot->OnPlusBtn.Connect(_listening, [this, slot] { OnPlusItem(*slot); });
    }
    RefreshItems();
    SetEnable(false);
    state.ITEM_USED.Connect(_listening, [this] { HandleItemUsed(); });
    state.ITEM_COMPLETED.Connect(_listening, [this] { HandleItemCompleted(); });
}

void UIItems::Clear() {
    // Comes first: it spends a running item by _currentIDX, which CancleNowItem resets, and it
    // lowers the flag that would make CancleNowItem return early.
    ClearEvent();
    _isItemRunning = false;
    CancleNowItem();
}

void UIItems::ClearEvent() {
    // An item that has found its target has done its work on the board, so it is spent even when
    // the level is left or started again before that work is over.
    if (std::exchange(_isItemRunning, false)) SpendItem();
    _listening.Reset();
}

void UIItems::SetEnable(bool enable) const {
    for (const auto& slot : _arrSlots) slot->SetEnable(enable);
}

void UIItems::RefreshItems() const {
    for (const auto& slot : _arrSlots) {
        slot->SetCount(Global::UserMgr().GetItemCount(static_cast<int>(slot->ItemType)));
    }
}

void UIItems::CancleNowItem() {
    if (_isItemRunning) return;
    GameState::Instance().SetCurrentItem(eItemsType::NONE);
    ItemSelectCancle();
}

void UIItems::ItemSelectCancle() {
    _currentIDX = eItemsType::NONE;
    _isItemRunning = false;
    for (const auto& slot : _arrSlots) slot->ItemTurnComplete();
    ShowBackdrop(false);
}

void UIItems::ShowBackdrop(bool isShown) const {
    ItemSelectAction(isShown);
    _goBack->SetActive(isShown);
}

void UIItems::OnItem(IngameItemSlot& slot) {
    UIModule::PlayControlSound(eUIModuleSfxType::COMMON_BUTTON_CLICK);
    // Read before the cancel below, which sets the current item to NONE. With no item running, a
    // tap on the armed slot therefore only disarms it, while a tap on another slot moves the
    // choice there.
    const eItemsType armed = GameState::Instance().CurrentItem();
    if (armed != eItemsType::NONE) CancleNowItem();
    if (slot.ItemType == armed) return;

    if (slot.ItemType == eItemsType::SHUFFLE) {
        ItemSelectCancle();
        UseShuffle();
        Global::RequestSyncPost();
        return;
    }
    slot.IsSelected = true;
    slot.SelectedEnable(true);
    _currentIDX = slot.ItemType;
    GameState::Instance().SetCurrentItem(slot.ItemType);
    ShowBackdrop(true);
}

void UIItems::OnPlusItem(const IngameItemSlot& slot) {
    if (!slot.IsEnable() || Global::GameMgr().IsGameEnd()) return;
    CancleNowItem();
    if (slot.ItemType == eItemsType::SHUFFLE) {
        BuyItemShuffle();
    } else {
        BoosterBuyPopupWidget::ShowFor(static_cast<int>(slot.ItemType));
    }
}

void UIItems::BuyItemShuffle() {
    const JewelGoods* goods = Offers::FindGoodsForItem(ShuffleId);
    if (!goods) return;
    if (!Offers::CanAfford(*goods)) {
        Offers::OpenShopInLevel(ePayOrigin::INGAME_ITEM);
        return;
    }
    ThirdPartyAdapter::SetCapturePurchase(ePurchaseOrigin::INGAME_ITEM);
    Global::UserMgr().UseJewel(*goods);
    // The count is read after the purchase has been applied, and the shuffle is played at once
    // rather than kept in stock.
    if (Global::UserMgr().GetItemCount(ShuffleId) > 0) UseShuffle();
    // One push carries the purchase and the use. It may answer after the level has been left.
    Global::RequestSyncPost(
        {Global::UserMgr(), [goods](eStatusCode /*status*/) { Offers::ReportPurchase(*goods); }});
}

void UIItems::UseShuffle() const {
    Global::GameMgr().StartItemShuffle();
    Global::UserMgr().UseUserItem(ShuffleId);
    RefreshItems();
    Offers::LevelRecord().UseIngameItem(ShuffleId);
}

void UIItems::HandleItemUsed() {
    // From here on CancleNowItem does nothing, and the item is spent by HandleItemCompleted or
    // ClearEvent, whichever comes first.
    _isItemRunning = true;
    ShowBackdrop(false);
}

void UIItems::HandleItemCompleted() {
    // Must precede ItemSelectCancle, which resets the _currentIDX that tells SpendItem what to
    // take.
    SpendItem();
    // The bar does not wait for the push: by its answer the player may have armed the next item.
    ItemSelectCancle();
    RefreshItems();
}

void UIItems::SpendItem() const {
    Global::UserMgr().UseUserItem(static_cast<int>(_currentIDX));
    Global::RequestSyncPost();
}

} // namespace Tolva
