#pragma once

#include "data/ItemTypes.h"
#include "framework/Prelude.h"

namespace Tolva {

namespace Platform {
class Button;
class Text;
} // namespace Platform
namespace UIModule {
class UIModuleButton;
}

/// A button that a tap selects and a second tap deselects.
class BaseItemSlot : public Component {
public:
    bool IsSelected = false;

    virtual void OnBtnItem() { IsSelected = !IsSelected; }

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;

    Ref<Platform::Button> _btnItem;
};

/// One slot of the item bar: the item's button with its count, or a plus button when the player has none.
class IngameItemSlot final : public BaseItemSlot {
public:
    eItemsType ItemType = eItemsType::NONE;
    Signal<> OnItemBtn;
    Signal<> OnPlusBtn;

    void OnBtnItem() override;
    void SetCount(int count);
    /// Whether the engine takes items now. The item's own button also needs a count above 0.
    void SetEnable(bool bEnable);
    bool IsEnable() const { return _isEnabled; }
    /// Shows or hides the marker of the armed item.
    void SelectedEnable(bool bEnable) const;
    /// Puts the slot back to rest.
    void ItemTurnComplete();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;

private:
    void OnClicknBtnPlus() { OnPlusBtn.Emit(); }
    void RefreshSlotUI() const;

    Ref<SceneObject> _goAmount;
    Ref<Platform::Text> _txtCount;
    Ref<UIModule::UIModuleButton> _btnPlus;
    Ref<SceneObject> _goButtonSelected;
    int _count = 0;
    bool _isEnabled = false;
};

} // namespace Tolva
