/*
 * Fills one dialog for each request and reports which button was pressed. OnEnter looks up the
 * parts once and routes both buttons to Answer; SetDialog then replaces texts, button states and
 * callback together, so nothing of the previous request remains.
 */
#include "ui/system/SystemPopupWidget.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

namespace {

// The label used when the caller gives none. Types other than the two named here fall through to
// the plain OK.
const char* FirstButtonKey(eSystemPopupType type) {
    if (type == eSystemPopupType::OKAndCancel) return "string_btn_quit";
    if (type == eSystemPopupType::OKAndCancel_HideBottom) return "string_btn_cancel";
    return "string_btn_ok";
}

} // namespace

void SystemPopupWidget::OnEnter() {
    const SceneObject& popup = *Object().Find("Canvas/Popup");
    _btnQuit = popup.FindComponent<UIModuleButton>("Btn_group/btn_red");
    _btnCancel = popup.FindComponent<UIModuleButton>("Btn_group/btn_green");
    _textQuit = _btnQuit->Object().FindComponent<LocalizationText>("txt_quit");
    _textCancel = _btnCancel->Object().FindComponent<LocalizationText>("txt_cancel");
    _leavingFace = _btnQuit->Object().Find("Leaving");
    _title = popup.FindComponent<LocalizationText>("PopupBox/TitleRibbon/txt_Title");
    _msg = popup.FindComponent<LocalizationText>("txt_msg");
    _btnQuit->Set(*this, [this] { Answer(true); });
    _btnCancel->Set(*this, [this] { Answer(false); });
}

void SystemPopupWidget::SetDialog(const std::string& title, const std::string& message,
                                  const std::string& textButton, eSystemPopupType systemPopupType,
                                  Callback<bool> completed) {
    const bool hasSecondButton = systemPopupType == eSystemPopupType::OKAndCancel;
    // For a type that does not report, an empty callback is stored, which also drops one left from
    // an earlier dialog.
    const bool reportsAnswer = hasSecondButton || systemPopupType == eSystemPopupType::OK;
    _title->SetTextKey(title);
    _msg->SetTextKey(message);
    _completed = reportsAnswer ? std::move(completed) : Callback<bool>{};

    _textQuit->SetTextKey(textButton.empty() ? FirstButtonKey(systemPopupType) : textButton);
    // The leaving face belongs to the default quit label only. OKAndCancel with an empty text
    // shows it; OKAndCancel with "string_btn_update" hides it but keeps the cancel button.
    _leavingFace->SetActive(hasSecondButton && textButton.empty());
    _textCancel->SetTextKey("string_btn_cancel");
    _btnCancel->SetActive(hasSecondButton);
}

void SystemPopupWidget::Answer(bool isFirstButton) {
    // Hidden first: the callback may open the dialog again.
    Hide();
    _completed.CallOnce(isFirstButton);
}

} // namespace Tolva
