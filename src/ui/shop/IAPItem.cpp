/*
 * Draws one store offer as a row and carries its purchase from the tap to the grant. Init copies
 * the offer and fills the row's parts from that copy. A tap checks the connection and asks the
 * store for the product; on success the callback shows the claim popup, grants the goods and
 * requests a sync. A package row then also fills its reward slots from the package table.
 */
#include "ui/shop/IAPItem.h"

#include <fmt/format.h>

#include <array>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/net/NetManager.h"
#include "services/store/IAPManager.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/shop/EffShopClamWidget.h"

namespace Tolva {

namespace {

constexpr float RowWidth = 636;
/// By icon; a row with any other icon is as high as the first.
constexpr std::array<float, 5> RowHeights{180, 180, 195, 250, 250};

// The result must equal the name of a picture object in the slot. Those names count from 0, so
// BOOSTER_1 gives "Booster_0". An empty result means that the item has no picture.
std::string_view PictureName(eItemsType item) {
    switch (item) {
        case eItemsType::JEWEL: return "Coin";
        case eItemsType::BOOSTER_1: return "Booster_0";
        case eItemsType::BOOSTER_2: return "Booster_1";
        case eItemsType::BOOSTER_3: return "Booster_2";
        case eItemsType::SHUFFLE: return "Item_0";
        case eItemsType::V_LINE_HAMMER: return "Item_1";
        case eItemsType::H_LINE_HAMMER: return "Item_2";
        case eItemsType::BOMB: return "Item_3";
        case eItemsType::SINGLEHAMMER: return "Item_4";
        default: return {};
    }
}

} // namespace

void IAPItem::Load(const Fields& fields) {
    fields.Read("txtName", _txtName);
    fields.Read("bigIconContainer", _bigIconContainer);
    fields.Read("valueText", _valueText);
    fields.Read("popularMaskGO", _popularMaskGO);
    fields.Read("bestMaskGO", _bestMaskGO);
    fields.Read("buyButton", _buyButton);
}

void IAPItem::Init(const IAPGoods& offer) {
    // Copied first, because the setters below read the member and not the parameter.
    _iapData = offer;
    Object().SetActive(true);
    setCostInfo();
    setImageInfo();
    SetButton();
    SetIcon();
    _txtName->SetTextKey(offer.productName);
}

void IAPItem::setCostInfo() const {
    if (_valueText) _valueText->text = std::to_string(_iapData.refCount);
}

void IAPItem::SetIcon() const {
    _bestMaskGO->SetActive(_iapData.valueMark == "best");
    _popularMaskGO->SetActive(_iapData.valueMark == "popular");
}

// Grades count from 1 and children from 0: grade 3 shows child 2 and stores 2 in _iconIndex, for
// which SetRectSize gives a height of 195. A grade without a matching child hides all the icons
// and leaves _iconIndex as it was.
void IAPItem::setImageInfo() {
    for (int index = 0; index < _bigIconContainer->ChildCount(); ++index) {
        const bool isShown = index + 1 == _iapData.productGrade;
        _bigIconContainer->Child(index)->SetActive(isShown);
        if (isShown) _iconIndex = index;
    }
}

void IAPItem::SetButton() {
    const IAP product = Global::GameDataMgr().GetIAPProductOrNull(_iapData.iapId);
    std::string price = Global::IAPManager().FindProducts(product.productId);
    // The store's own price text wins. Without one the table price is shown in dollars, so 4.99
    // becomes "$4.99".
    if (price.empty()) price = fmt::format("${}", product.aosPrice);
    _buyButton->Object().Child(0)->GetComponent<Platform::Text>()->text = price;
    _buyButton->Set(*this, &IAPItem::OnClickBuy);
}

void IAPItem::SetRectSize() const {
    const float height = RowHeights[_iconIndex < std::ssize(RowHeights) ? _iconIndex : 0];
    Object().GetComponent<Platform::RectTransform>()->SetSizeDelta({RowWidth, height});
}

// The callback carries its own copy of the offer and touches no member of the row, so the offer
// that was tapped is the one granted, even if Init has given the row another since.
void IAPItem::OnClickBuy() const {
    auto& widgets = Global::WidgetMgr();
    // Until the device knows its account on the server, what it bought could give way to that account.
    if (!Global::IsConnected() || !Global::NetMgr().Sync.KnowsAccount()) {
        widgets.ShowConnectionLostPopup();
        return;
    }
    // Not owned by the row: the list may be rebuilt before the store answers.
    const OnNetResultDelegate bought{widgets,
                                     [offer = _iapData](eStatusCode status) { BuyCallback(offer, status); }};
    Global::RequestIAP(Global::GameDataMgr().GetIAPProductOrNull(_iapData.iapId).productId, bought);
}

void IAPItem::BuyCallback(const IAPGoods& offer, eStatusCode status) {
    auto& widgets = Global::WidgetMgr();
    // A timeout shows its popup and then leaves at the next check like other failures, so nothing
    // below runs without Success.
    if (status == eStatusCode::TimeOut) widgets.ShowConnectionLostPopup();
    if (status != eStatusCode::Success) return;

    // The popup is only a display: if it is not found, the goods are still granted below.
    if (auto* claim = widgets.FindWidget<EffShopClamWidget>(Constants::EFF_SHOP_CLAM_WIDGET_NAME)) {
        claim->SetInfo(offer);
        claim->Show();
    }
    Global::UserMgr().BuyInAppItem(offer);
    Global::RequestSyncPost();
}

void PackageItem::Load(const Fields& fields) {
    fields.Read("txtCount", _txtCount);
    fields.Read("lstItem", _lstItem);
}

bool PackageItem::SetType(int itemId) const {
    const std::string_view name = PictureName(static_cast<eItemsType>(itemId));
    for (SceneObject* picture : _lstItem->Children()) picture->SetActive(picture->name == name);
    return !name.empty();
}

void PackageItem::SetCount(int count) const {
    _txtCount->text = std::to_string(count);
}

void IAPPack::OnCreate() {
    // Inactive slots are included, as one that starts hidden would otherwise not be found and
    // could not be filled.
    for (PackageItem* slot : Object().GetComponentsInChildren<PackageItem>(Platform::Inactive::Include)) {
        _lstPackItem.emplace_back(slot);
    }
}

void IAPPack::Init(const IAPGoods& offer) {
    IAPItem::Init(offer);
    // The claim popup's row has shown other packages before.
    for (const auto& slot : _lstPackItem) slot->Object().SetActive(false);
    const Package* package = Global::GameDataMgr().FindRow<Package>(
        [&offer](const Package& row) { return row.id == offer.refId; });
    // Without a package row the offer keeps its name, price and icon, and lists no rewards.
    if (!package) return;

    auto slot = _lstPackItem.begin();
    for (const RewardItem& reward : package->list) {
        if (slot == _lstPackItem.end()) break;
        // A reward without a picture does not use up its slot. Jewels, an unknown item and a bomb
        // fill slots 0 and 1 with no gap between them; once the slots run out, further rewards are
        // not listed.
        if (!(*slot)->SetType(reward.itemId)) continue;
        (*slot)->SetCount(reward.itemCount);
        (*slot)->Object().SetActive(true);
        ++slot;
    }
}

} // namespace Tolva
