#pragma once

#include <string_view>
#include <vector>

#include "data/tables/TableRows.h"
#include "framework/NetResult.h"
#include "framework/Prelude.h"

namespace Tolva {

class LocalizationText;
namespace Platform {
class Text;
}
namespace UIModule {
class UIModuleButton;
}

/// One offer's row, in the shop or in the claim popup.
class IAPItem : public Component {
public:
    /// The values of `IAPGoods::refType` that have a row.
    static constexpr std::string_view ItemType = "item";
    static constexpr std::string_view PackageType = "package";

    /// Shows the row with this offer.
    virtual void Init(const IAPGoods& offer);
    /// Gives the row the height that its icon needs.
    void SetRectSize() const;

protected:
    void Load(const Fields& fields) override;

private:
    void setCostInfo() const;
    void setImageInfo();
    void SetButton();
    /// Shows the offer's badge, if it has one.
    void SetIcon() const;
    void OnClickBuy() const;
    static void BuyCallback(const IAPGoods& offer, eStatusCode status);

    Ref<LocalizationText> _txtName;
    /// Its children are the icons of the grades, in order.
    Ref<SceneObject> _bigIconContainer;
    Ref<Platform::Text> _valueText; ///< May be absent.
    Ref<SceneObject> _popularMaskGO;
    Ref<SceneObject> _bestMaskGO;
    /// Its first child shows the price.
    Ref<UIModule::UIModuleButton> _buyButton;
    IAPGoods _iapData;
    int _iconIndex = 0;
};

/// One reward of a package row: a picture and a count.
class PackageItem final : public Component {
public:
    /// Shows the item's picture. False, with no picture shown, for an item that has none.
    bool SetType(int itemId) const;
    void SetCount(int count) const;

protected:
    void Load(const Fields& fields) override;

private:
    Ref<Platform::Text> _txtCount;
    /// Its children are the pictures, named for their items.
    Ref<SceneObject> _lstItem;
};

/// The row of a package, which also lists as many of its rewards as it has slots for.
class IAPPack final : public IAPItem {
public:
    void Init(const IAPGoods& offer) override;

protected:
    /// The slots are those below the row, in order.
    void OnCreate() override;

private:
    std::vector<Ref<PackageItem>> _lstPackItem;
};

} // namespace Tolva
