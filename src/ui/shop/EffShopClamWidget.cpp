/*
 * Picks one of two ready-made rows by the offer's type and lets it draw the offer.
 */
#include "ui/shop/EffShopClamWidget.h"

#include "platform/scene/Fields.h"
#include "ui/shop/IAPItem.h"

namespace Tolva {

void EffShopClamWidget::Load(const Fields& fields) {
    ClosablePopupWidget::Load(fields);
    fields.Read("iapItem", _iapItem);
    fields.Read("iapPack", _iapPack);
}

void EffShopClamWidget::SetInfo(const IAPGoods& offer) {
    // Init only switches a row on, so the one from an earlier purchase must be hidden here.
    _iapItem->Object().SetActive(false);
    _iapPack->Object().SetActive(false);
    IAPItem& row = offer.refType == IAPItem::ItemType ? *_iapItem : *_iapPack;
    row.Init(offer);
}

} // namespace Tolva
