/*
 * Plays a stage's intro on a timer and then closes itself. `OnEnter` finds the two texts and makes
 * them transparent, so it has to run before `SetStageInfo` fills them. The show starts the
 * coroutine that fades them in and out and hands over to the lobby by a broadcast.
 */
#include "ui/lobby/EpisodePopupWidget.h"

#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/LocalizationText.h"

namespace Tolva {

namespace {

constexpr const char* TITLE_FORMAT = "string_title_foreword_{0}";
constexpr const char* DESC_FORMAT = "string_title_description_{0}";

constexpr float TitleDelay = 0.5F;
constexpr float DescriptionDelay = 0.75F;
constexpr float ReadingSeconds = 2.5F;
constexpr float TextFadeInSeconds = 1.25F;
constexpr float TextFadeOutSeconds = 2;
constexpr float PopupFadeOutSeconds = 1;

} // namespace

void EpisodePopupWidget::OnEnter() {
    _txtTitle = Object().FindComponent<LocalizationText>("Canvas/Popup/txt_title");
    _txtDesc = Object().FindComponent<LocalizationText>("Canvas/Popup/txt_desc");
    _txtTitle->HideAlpha();
    _txtDesc->HideAlpha();
}

void EpisodePopupWidget::SetStageInfo(const StageInfo& stageInfo) {
    _txtTitle->SetTextKey(Platform::Format(TITLE_FORMAT, stageInfo.id));
    _txtDesc->SetTextKey(Platform::Format(DESC_FORMAT, stageInfo.id));
}

void EpisodePopupWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    StartRoutine(AutoCloseCoroutine());
}

// The waits add up, while the fades run alongside: title at 0.5 s, description at 1.25 s, both
// fading out from 3.75 s, the broadcast at 5.75 s.
Routine EpisodePopupWidget::AutoCloseCoroutine() {
    co_yield Seconds{TitleDelay};
    _txtTitle->DOFadeIn(TextFadeInSeconds);
    co_yield Seconds{DescriptionDelay};
    _txtDesc->DOFadeIn(TextFadeInSeconds);
    co_yield Seconds{ReadingSeconds};
    _txtTitle->DOFadeOut(TextFadeOutSeconds);
    _txtDesc->DOFadeOut(TextFadeOutSeconds);
    co_yield Seconds{TextFadeOutSeconds};
    // Sent before the popup starts to fade, so that the lobby page can show its screen underneath.
    Global::BroadCast(eBroadcastHandlerType::PAGE, MsgStartEpisode{});
    Hide(PopupFadeOutSeconds);
}

} // namespace Tolva
