#pragma once

#include <vector>

#include "data/ItemTypes.h"
#include "data/tables/TableRows.h"
#include "ui/ClosablePopupWidget.h"

namespace Tolva {

class LocalizationText;
namespace Platform {
class Text;
}

/// The picture and the count of one item that a purchase popup can sell.
class BuyItem final : public Component {
public:
    eItemsType ItemType() const { return _itemType; }
    void SetCount(int count) const;
    void SetData(const JewelGoods& goods) const { SetCount(goods.refCount); }

protected:
    void Load(const Fields& fields) override;

private:
    Ref<Platform::Text> _txtCount;
    eItemsType _itemType = eItemsType::NONE;
};

/// Sells one pack of a booster or an in-level item for jewels.
class BuyPopupBase : public ClosablePopupWidget {
public:
    /// Before the show: the item to sell. One without a goods row reads as an empty pack at no price.
    void SetBoosterID(int itemID);

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    virtual void OnClickBuyItem() = 0;

    int ItemID() const { return _itemID; }
    bool IsIngameItem() const;
    const JewelGoods& Goods() const { return _jewelBuyData; }
    /// Spends the jewels and pushes. When the push answers, the purchase is reported and `pushed` runs.
    void Buy(Callback<> pushed) const;
    /// True when the shop opened.
    bool OpenShop() const;

private:
    Ref<UIModule::UIModuleButton> _buyButton;
    std::vector<Ref<BuyItem>> _buyItemList;
    Ref<Platform::Text> _txtAmount;
    Ref<LocalizationText> _txtTitle;
    Ref<LocalizationText> _txtState;
    int _itemID = 0;
    JewelGoods _jewelBuyData;
};

/// The item bar's purchase popup. The engine is suspended while it shows, and it stays until the push of
/// a purchase has answered.
class BoosterBuyPopupWidget final : public BuyPopupBase {
public:
    /// Shows the popup that the lobby made for the run.
    static void ShowFor(int itemID);

protected:
    void ShowWidget() override;
    void HideWidget() override;
    void OnClickBuyItem() override;

private:
    /// Counts the hides, so that an answer can tell whether its showing is still on.
    int _showing = 0;
    bool _isPushPending = false;
};

/// A bigger pack, which falls back to the ordinary purchase popup when it is turned down.
class ItemPackBuyPopupWidget final : public BuyPopupBase {
public:
    void ClosePopup() { Hide(); }
    void OnAndroidBackKey() override {}

protected:
    void OnClickClose() override;
    void OnClickBuyItem() override;
};

} // namespace Tolva
