/*
 * Forwards a toggle's value changes to one bound action after playing a sound. The first Set that
 * finds a toggle holds until Remove resets the flag and clears the event, so a caller that wants
 * another action must call Remove first.
 */
#include "ui/controls/UIModuleToggle.h"

#include "framework/widget/WidgetBase.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Toggle.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva::UIModule {

void UIModuleToggle::Load(const Fields& fields) {
    fields.Read("Toggle", Toggle);
    Widget::ReadSfxType(fields, "SfxToggleClick", SfxToggleClick);
}

Platform::Toggle* UIModuleToggle::FindToggle() {
    if (!Toggle) Toggle = Object().GetComponent<Platform::Toggle>();
    return Toggle;
}

void UIModuleToggle::Set(const Tracked& owner, std::function<void(bool)> action) {
    if (_isSetListener || !FindToggle()) return;
    // Raised only once a toggle is found, so a Set that failed for lack of one can be tried again.
    _isSetListener = true;
    const Callback<bool> bound(owner, std::move(action));
    Toggle->onValueChanged.Connect(*this, [this, bound](bool isOn) { OnClickAction(isOn, bound); });
}

void UIModuleToggle::Remove() {
    _isSetListener = false;
    if (Toggle) Toggle->onValueChanged.Clear();
}

void UIModuleToggle::OnClickAction(bool isOn, const Callback<bool>& action) const {
    if (!action) return;
    PlayControlSound(SfxToggleClick);
    action(isOn);
}

void UIModuleToggle::SetActive(bool active) {
    if (FindToggle()) Toggle->Object().SetActive(active);
}

} // namespace Tolva::UIModule
