/*
 * Routes a button's click through one guarded handler that plays a sound and then runs the bound
 * action. Set replaces the connection made before, and the handler drops clicks that come while an
 * action runs. The button is looked up on the own object when first needed and then kept.
 */
#include "ui/controls/UIModuleButton.h"

#include "framework/Global.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/TypeAsist.h"
#include "framework/widget/WidgetBase.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Button.h"

namespace Tolva::UIModule {

void PlayControlSound(eUIModuleSfxType sound) {
    if (sound != eUIModuleSfxType::NONE) Global::SoundMgr().PlayUISFX(TypeAsist::ToName(sound));
}

void UIModuleButton::Load(const Fields& fields) {
    fields.Read("Button", Button);
    Widget::ReadSfxType(fields, "SfxButtonClick", SfxButtonClick);
}

Platform::Button* UIModuleButton::FindButton() {
    if (!Button) Button = Object().GetComponent<Platform::Button>();
    return Button;
}

void UIModuleButton::Set(const Tracked& owner, std::function<void()> action) {
    _isclickeventprocessing = false;
    if (!FindButton()) return;
    // Without this, a second Set would add a connection, and one click would run both actions in
    // turn.
    Button->onClick.Disconnect(*this);
    Button->onClick.Connect(*this,
                            [this, bound = Callback<>(owner, std::move(action))] { OnclickAction(bound); });
}

void UIModuleButton::Remove() {
    if (Button) Button->onClick.Clear();
}

void UIModuleButton::OnclickAction(const Callback<>& action) {
    if (_isclickeventprocessing || !action) return;
    // Goes up before the sound and the action, so a click raised from inside the action returns at
    // the check above.
    _isclickeventprocessing = true;
    PlayControlSound(SfxButtonClick);
    action();
    _isclickeventprocessing = false;
}

void UIModuleButton::SetActive(bool active) {
    if (FindButton()) Button->Object().SetActive(active);
}

void UIModuleButton::SetInteractable(bool interactable) {
    if (FindButton()) Button->interactable = interactable;
}

} // namespace Tolva::UIModule
