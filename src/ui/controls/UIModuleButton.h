#pragma once

#include <concepts>
#include <functional>

#include "framework/Prelude.h"
#include "framework/sound/SoundTypes.h"
#include "ui/controls/UIModule.h"

namespace Tolva::Platform {
class Button;
}

namespace Tolva::UIModule {

/// Gives a button one action and a click sound. Without a button every operation does nothing.
class UIModuleButton final : public Component, public IUIModule {
public:
    /// That of the own object unless another is given.
    Ref<Platform::Button> Button;
    eUIModuleSfxType SfxButtonClick = eUIModuleSfxType::COMMON_BUTTON_CLICK;

    /// Binds `action` in place of the one before, for as long as `owner` lives.
    void Set(const Tracked& owner, std::function<void()> action);
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Set(Owner& owner, Method method) {
        Set(owner, [&owner, method] { (owner.*method)(); });
    }
    /// Unbinds the action; the action itself may call this.
    void Remove();
    /// Plays the sound and runs `action`, unless an action of this button is still running.
    void OnclickAction(const Callback<>& action);

    /// Shows or hides the button's object.
    void SetActive(bool active);
    void SetInteractable(bool interactable);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { FindButton(); }

private:
    Platform::Button* FindButton();

    bool _isclickeventprocessing = false;
};

/// Plays the sound of a control; nothing for `NONE`.
void PlayControlSound(eUIModuleSfxType sound);

} // namespace Tolva::UIModule

namespace Tolva {
using UIModule::UIModuleButton;
} // namespace Tolva
