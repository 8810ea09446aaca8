#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "framework/sound/SoundTypes.h"
#include "ui/controls/UIModule.h"

namespace Tolva::Platform {
class Toggle;
}

namespace Tolva::UIModule {

/// Gives a toggle one action and a click sound. Without a toggle every operation does nothing.
class UIModuleToggle final : public Component, public IUIModule {
public:
    /// That of the own object unless another is given.
    Ref<Platform::Toggle> Toggle;
    eUIModuleSfxType SfxToggleClick = eUIModuleSfxType::COMMON_BUTTON_CLICK;

    /// Binds `action`, which is told the new state. Unlike a button's, the first binding stays until
    /// `Remove`.
    void Set(const Tracked& owner, std::function<void(bool)> action);
    void Remove();
    void OnClickAction(bool isOn, const Callback<bool>& action) const;
    /// Shows or hides the toggle's object.
    void SetActive(bool active);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { FindToggle(); }

private:
    Platform::Toggle* FindToggle();

    bool _isSetListener = false;
};

} // namespace Tolva::UIModule

namespace Tolva {
using UIModule::UIModuleToggle;
} // namespace Tolva
