/*
 * Runs a slot of the item bar: taps flip the selection and are passed on as signals, while the
 * owner sets count, availability and marker from outside. Changes to count, availability or
 * selection end in RefreshSlotUI, which derives the visible parts from `_count`, `_isEnabled` and
 * `IsSelected`. Code that writes `IsSelected` directly gets no redraw.
 */
#include "presentation/hud/IngameItemSlot.h"

#include "framework/GameManager.h"
#include "framework/Global.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void BaseItemSlot::Load(const Fields& fields) {
    fields.Read("btnItem", _btnItem);
}

void BaseItemSlot::OnCreate() {
    _btnItem->onClick.Connect(*this, [this] { OnBtnItem(); });
}

void IngameItemSlot::Load(const Fields& fields) {
    BaseItemSlot::Load(fields);
    int itemId = 0;
    fields.Read("ItemType", itemId);
    ItemType = static_cast<eItemsType>(itemId);
    fields.Read("goAmount", _goAmount);
    fields.Read("txtCount", _txtCount);
    fields.Read("btnPlus", _btnPlus);
    fields.Read("goButtonSelected", _goButtonSelected);
}

void IngameItemSlot::OnCreate() {
    BaseItemSlot::OnCreate();
    _btnPlus->Set(*this, &IngameItemSlot::OnClicknBtnPlus);
}

void IngameItemSlot::OnBtnItem() {
    if (Global::GameMgr().IsGameEnd()) return;
    // Flips `IsSelected` before the signal, so listeners see the new state. The redraw comes last,
    // to include whatever they changed.
    BaseItemSlot::OnBtnItem();
    OnItemBtn.Emit();
    RefreshSlotUI();
}

void IngameItemSlot::SetCount(int count) {
    _count = count;
    _txtCount->text = std::to_string(count);
    RefreshSlotUI();
}

void IngameItemSlot::SetEnable(bool bEnable) {
    _isEnabled = bEnable;
    RefreshSlotUI();
}

void IngameItemSlot::SelectedEnable(bool bEnable) const {
    _goButtonSelected->SetActive(bEnable);
}

void IngameItemSlot::ItemTurnComplete() {
    IsSelected = false;
    SelectedEnable(false);
    RefreshSlotUI();
}

// With count 3 and the slot selected, the amount is hidden and the button stays usable for
// deselecting; with count 0 the plus button takes over.
void IngameItemSlot::RefreshSlotUI() const {
    const bool hasAny = _count > 0;
    _goAmount->SetActive(hasAny && !IsSelected);
    _btnItem->interactable = hasAny && _isEnabled;
    _btnPlus->SetActive(!hasAny);
    _btnPlus->SetInteractable(_isEnabled);
}

} // namespace Tolva
