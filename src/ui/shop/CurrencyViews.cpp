/*
 * Drives the jewel and life counters that screens embed. Both begin with the shared Init, which
 * binds the plus button to a virtual handler, so each view opens its own popup. From then on the
 * jewel view changes when its screen passes on a balance message, while the life view compares its
 * count with the user data on each update.
 */
#include "ui/shop/CurrencyViews.h"

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "ui/Offers.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

namespace {
constexpr float JewelPauseSeconds = 0.5F;
}

void CurrencyViewBase::Load(const Fields& fields) {
    fields.Read("addButton", _addButton);
    fields.Read("valueText", _valueText);
}

void CurrencyViewBase::Init() {
    isInitialize = true;
    _addButton->Set(*this, &CurrencyViewBase::onClickAddCurrency);
}

void JewelView::Init() {
    CurrencyViewBase::Init();
    // The counter needs its text before it is given the first value.
    _viewValue.text = _valueText;
    _viewValue.Set(Global::UserMgr().GetJewel());
}

void JewelView::UpdateValue(int balance) {
    _viewValue.CountTo(balance, JewelPauseSeconds);
}

void JewelView::Follow(const IBroadcast& message) {
    if (const auto* update = message.As<MsgUpdateJewel>()) UpdateValue(update->Jewel);
}

void JewelView::onClickAddCurrency() {
    Offers::OpenShop(ePayOrigin::LOBBY);
}

void LifeView::Load(const Fields& fields) {
    CurrencyViewBase::Load(fields);
    fields.Read("txtState", _txtState);
}

void LifeView::Init() {
    CurrencyViewBase::Init();
    ShowCount();
    OnUpdate();
}

void LifeView::OnUpdate() {
    const auto& user = Global::UserMgr();
    if (user.GetLife() != _curLifeCount) ShowCount();
    // Below the maximum the time is rewritten on each call. At the maximum this is skipped, so the
    // text that ShowCount set for full lives is not overwritten.
    if (_curLifeCount < Global::GameDataMgr().MAX_LIFE())
        _txtState->SetNormalText(user.GetChargingLeftTime());
}

void LifeView::ShowCount() {
    const auto& user = Global::UserMgr();
    _curLifeCount = user.GetLife();
    _valueText->text = std::to_string(_curLifeCount);
    if (user.IsFullLife()) _txtState->SetTextKey("string_full");
    _addButton->SetActive(user.IsEmptyLife());
}

void LifeView::onClickAddCurrency() {
    Global::WidgetMgr().ShowLifeShopPopup();
}

} // namespace Tolva
