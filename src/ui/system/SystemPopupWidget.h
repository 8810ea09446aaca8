#pragma once

#include <string>

#include "framework/widget/WidgetManager.h"

namespace Tolva {

class LocalizationText;
namespace UIModule {
class UIModuleButton;
}

/// The one shared dialog: a title, a message and one or two buttons. The back key does nothing on it.
class SystemPopupWidget final : public WidgetBase {
public:
    /// The texts are language keys; an empty `textButton` leaves the first button the label of its type.
    /// `completed` is told whether the first button was pressed, except by the two HideBottom types.
    void SetDialog(const std::string& title, const std::string& message, const std::string& textButton,
                   eSystemPopupType systemPopupType, Callback<bool> completed);

protected:
    void OnEnter() override;

private:
    void Answer(bool isFirstButton);

    Ref<UIModule::UIModuleButton> _btnQuit;
    Ref<UIModule::UIModuleButton> _btnCancel;
    Ref<LocalizationText> _textQuit;
    Ref<LocalizationText> _textCancel;
    Ref<LocalizationText> _title;
    Ref<LocalizationText> _msg;
    /// The first button's face when it leaves something, in place of the one that goes on.
    Ref<SceneObject> _leavingFace;
    Callback<bool> _completed;
};

} // namespace Tolva
