#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

class LocalizationText;
namespace UIModule {
class UIModuleToggle;
}

/// The lobby's settings: music, sound, the player's id, the version, and the way out of the game.
class SettingsPopupWidget final : public ClosablePopupWidget {
protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;

private:
    void SetOption() const;

    Ref<UIModule::UIModuleButton> _quitButton;
    Ref<UIModule::UIModuleToggle> _bgmToggle;
    Ref<UIModule::UIModuleToggle> _sfxToggle;
    Ref<LocalizationText> _userIDText;
    Ref<LocalizationText> _versionText;
};

} // namespace Tolva
