/*
 * Binds a cell's button and toggle to the receiver that SetInfo last handed over, and hides or
 * shows the cell through a canvas group. Clicks and toggle changes are dropped while there is no
 * receiver.
 */
#include "ui/scroll/ScrollItem.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/controls/UIModuleToggle.h"

namespace Tolva::UIModule {

void ScrollItem::OnCreate() {
    if (auto* button = Object().GetComponent<UIModuleButton>()) {
        button->Set(*this, [this] { OnButtonClick(); });
    }
    if (auto* toggle = Object().GetComponent<UIModuleToggle>()) {
        toggle->Set(*this, [this](bool isOn) { OnSelectToggle(isOn); });
    }
    _toggleUI = Object().GetComponent<Platform::Toggle>();
    // Recorded before OnAwake, so that derived cells can already read InitSizeDelta there.
    _initSizeDelta = GetOwner().SizeDelta();
    OnAwake();
}

void ScrollItem::OnDestroy() {
    _receiver = nullptr;
    Dispose();
}

void ScrollItem::SetInfo(const std::any& /*data*/, IScrollReceiver* receiver) {
    _receiver = receiver;
}

void ScrollItem::SetAlive(bool alive) {
    // A new cell counts as alive, so the first SetAlive(false) gets past this check and adds the
    // canvas group.
    if (_isAlive == alive) return;
    _isAlive = alive;
    auto& group = Object().GetOrAddComponent<Platform::CanvasGroup>();
    group.alpha = alive ? 1 : 0;
    group.interactable = alive;
    group.blocksTouches = alive;
}

void ScrollItem::OnButtonClick() {
    if (_receiver) _receiver->OnSelectEvent(*this);
}

void ScrollItem::OnSelectToggle(bool isOn) {
    if (!_receiver) return;
    // Set before the event, so that the receiver reads the new state from the cell.
    IsToggleOn = isOn;
    _receiver->OnSelectEvent(*this);
}

void ScrollItem::SetToggle(bool isOn) const {
    if (_toggleUI) _toggleUI->SetIsOn(isOn);
}

Platform::RectTransform& ScrollItem::GetOwner() const {
    return Object().GetOrAddComponent<Platform::RectTransform>();
}

void ScrollItem::UpdateOwner() const {
    SetPosition({});
    Object().SetScale(1);
}

void ScrollItem::SetPosition(Vec2 position) const {
    GetOwner().SetAnchoredPosition(position);
}

} // namespace Tolva::UIModule
