/*
 * Runs the lobby screen in two modes. In the plain one, showing it starts the progress bar and a
 * self-renewing timer for the heroine's remarks. In story mode the show leaves these out; the
 * dialogue opens, waits for one choice, shows the answer, fades out, and `FinishEpisode` then
 * starts them and opens what Play would open. `SetLobbyBackground` supplies the optional picture
 * and tooltip, and both modes work on the stage looked up in `OnEnter`.
 */
#include "ui/lobby/LobbyWidget.h"

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/TolvaUtils.h"
#include "framework/widget/WidgetManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/lobby/StageProgress.h"
#include "ui/shop/CurrencyViews.h"

namespace Tolva {

using Platform::Format;

namespace {

constexpr float AUTO_TOOLTIP_DURATION = 5;
// The first remark comes after 5 * 0.3 = 1.5 seconds, the following ones 5 * 2 = 10 seconds apart
// unless a press on the picture brings one sooner.
constexpr float FirstTooltipSeconds = AUTO_TOOLTIP_DURATION * 0.3F;
constexpr float NextTooltipSeconds = AUTO_TOOLTIP_DURATION * 2;
constexpr float DialogueFadeSeconds = 1.5F;
/// How long the heroine's answer to a choice stays.
constexpr float ResultSeconds = 4;

constexpr const char* TITLE_FORMAT = "string_talk_title_{0}";
constexpr const char* CHOICE_FORMAT = "string_talk_choice{0}_{1}";
constexpr const char* RESULT_FORMAT = "string_talk_result_{0}";

} // namespace

void LobbyWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("btnPlay", _btnPlay);
    fields.Read("btnOption", _btnOption);
    fields.Read("jewelView", _jewelView);
    fields.Read("lifeView", _lifeView);
    fields.Read("backgroundGO", _backgroundGO);
    fields.Read("episodeCanvasGroup", _episodeCanvasGroup);
    fields.Read("stageProgress", _stageProgress);
}

void LobbyWidget::OnEnter() {
    _btnOption->Set(*this, &OnClickOption);
    _btnPlay->Set(*this, &OnClickGameStart);
    _txtPlay = _btnPlay->Object().FindComponent<LocalizationText>("txt");
    if (_episodeCanvasGroup) FindDialogueParts();
    // Null when there is no current stage; then there are no remarks, and `StartEpisode` returns
    // at once.
    _stageInfo = Global::GameDataMgr().GetCurrentStageOrNull();
}

void LobbyWidget::SetLobbyBackground(const Platform::Template& background) {
    // A second call replaces the earlier picture instead of stacking another on it.
    if (_stageRoot) _stageRoot->Destroy();
    _stageRoot = &background.Instantiate(_backgroundGO);
    _btnStageBG = _stageRoot->GetComponent<UIModuleButton>();
    if (_btnStageBG) {
        // The picture takes presses only once `ShowWidget` or, after a story, `FinishEpisode`
        // enables it.
        _btnStageBG->SetInteractable(false);
        _btnStageBG->Set(*this, &LobbyWidget::OnClickStageBG);
    }
    _tooltipGO = _stageRoot->Find("tooltip");
    if (!_tooltipGO) return;
    _tooltipGO->SetActive(false);
    _aniTooltip = _tooltipGO->GetComponent<Platform::Animator>();
    _txtTooltip = _tooltipGO->FindComponent<LocalizationText>("txt_msg");
}

void LobbyWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    _jewelView->Init();
    _lifeView->Init();
    _txtPlay->SetTextKey(Global::GameDataMgr().IS_ALL_CLEAR_LEVEL() ? "stirng_btn_coming"
                                                                    : "string_btn_play");
    // In the plain mode the bar jumps to its width; after a story it grows. Only the step is
    // prepared here, and the bar stays hidden until `Progress`.
    _stageProgress->Init(!_isStartEpisode);
    // In story mode the remaining steps are left to `FinishEpisode`.
    if (_isStartEpisode) return;

    if (_btnStageBG) _btnStageBG->SetInteractable(true);
    if (_tooltipGO) _tooltipGO->SetActive(true);
    ScheduleTooltip(FirstTooltipSeconds);
    _stageProgress->Progress();
}

void LobbyWidget::HideWidget() {
    _stageProgress->Clear();
    _jewelView->Dispose();
    _lifeView->Dispose();
    WidgetBase::HideWidget();
}

void LobbyWidget::OnUpdate(float /*dt*/) {
    _lifeView->OnUpdate();
}

void LobbyWidget::OnSubscribe(const IBroadcast& message) {
    _jewelView->Follow(message);
}

void LobbyWidget::OnClickOption() {
    Global::WidgetMgr().ShowWidget(Constants::SETTING_POPUP_WIDGET_NAME);
}

void LobbyWidget::OnClickGameStart() {
    if (Global::GameDataMgr().IS_ALL_CLEAR_LEVEL()) {
        Global::WidgetMgr().ShowComingSoonPopup();
    } else {
        Global::WidgetMgr().ShowGameStartPopup(Global::UserMgr().GetLevel());
    }
}

// Tooltips

int LobbyWidget::TooltipCount() const {
    // Zero when the stage, the animator or the text is missing. A positive count is thus what
    // allows `ShowTooltip` to use all three unchecked.
    return _stageInfo && _aniTooltip && _txtTooltip ? static_cast<int>(_stageInfo->list.size()) : 0;
}

void LobbyWidget::ShowTooltip(int index) {
    _tooltipIdx = index;
    _txtTooltip->SetTextKey(_stageInfo->list[index].scriptKeys);
    _aniTooltip->SetTrigger("show");
    // Each remark schedules the next, which keeps the remarks going without a loop.
    ScheduleTooltip(NextTooltipSeconds);
}

void LobbyWidget::ShowNextTooltip() {
    // Wraps round at the end: with three remarks and the initial index 0, the order is 1, 2, 0.
    // The count is tested first, which also avoids a remainder by zero.
    if (TooltipCount() > 0) ShowTooltip((_tooltipIdx + 1) % TooltipCount());
}

void LobbyWidget::ScheduleTooltip(float seconds) {
    // Keeps a single timer: a remark brought up by a press restarts the wait. When the timer
    // itself has run out, this call comes from within it, as its last step.
    _autoTooltipCoroutine.Stop();
    _autoTooltipCoroutine = StartRoutine(AutoTooltipCoroutine(seconds));
}

Routine LobbyWidget::AutoTooltipCoroutine(float seconds) {
    co_yield Seconds{seconds};
    ShowNextTooltip();
}

void LobbyWidget::StartToolTip() {
    if (TooltipCount() > 0) {
        _tooltipGO->SetActive(true);
        // The upper bound is exclusive, so three remarks give an index of 0, 1 or 2.
        ShowTooltip(TolvaUtils::Int_Random_Exclusive_Max(0, TooltipCount()));
    }
    _stageProgress->Progress();
}

void LobbyWidget::OnClickStageBG() {
    // A press counts only after the tooltip's animation has played through, so quick presses
    // cannot skip remarks.
    if (_aniTooltip && _aniTooltip->NormalizedTime() >= 1) ShowNextTooltip();
}

// The story's dialogue

void LobbyWidget::FindDialogueParts() {
    SceneObject& panel = _episodeCanvasGroup->Object();
    // Hidden here and shown by `OpenDialogue`, so a lobby without a story never displays it.
    panel.SetActive(false);
    _txtEventTitle = panel.FindComponent<LocalizationText>("StateText");
    _txtResult = panel.FindComponent<LocalizationText>("choice/result_Text");
    _aniChoice = panel.FindComponent<Platform::Animator>("choice");
    for (int index = 0; index < CHOICE_LENGTH; ++index) {
        // The scene counts the choices from 1: index 0 looks for "choice/choice_1" and, below it,
        // "Text".
        const std::string path = Format("choice/choice_{0}", index + 1);
        _btnChoices[index] = panel.FindComponent<UIModuleButton>(path);
        _txtChoiceList[index] = panel.FindComponent<LocalizationText>(path + "/Text");
    }
}

void LobbyWidget::StartEpisode() {
    if (!_stageInfo) return;
    if (!_episodeCanvasGroup) {
        // A lobby without a dialogue panel skips the talk but still gets its remarks, its progress
        // bar and the popup that follows.
        StartRoutine(FinishEpisode());
        return;
    }
    _txtEventTitle->SetTextKey(Format(TITLE_FORMAT, _stageInfo->id));
    _txtResult->SetTextKey(Format(RESULT_FORMAT, _stageInfo->id));
    for (int index = 0; index < CHOICE_LENGTH; ++index) {
        // For the first choice in stage 4 the key is "string_talk_choice1_4".
        _txtChoiceList[index]->SetTextKey(Format(CHOICE_FORMAT, index + 1, _stageInfo->id));
    }
    SetChoiceBtns();
    StartRoutine(OpenDialogue());
}

void LobbyWidget::SetChoiceBtns() {
    for (int index = 0; index < CHOICE_LENGTH; ++index) {
        // The index is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        _btnChoices[index]->Set(*this, [this, index] { OnClickChoice(index); });
        _btnChoices[index]->SetInteractable(true);
    }
}

void LobbyWidget::RemoveChoiceBtns() const {
    Global::SoundMgr().PlayUISFX("ZQ_sfx_action_activate");
    // All choices are switched off by the first press, so one dialogue cannot start two closing
    // coroutines.
    for (const auto& button : _btnChoices) {
        button->Remove();
        button->SetInteractable(false);
    }
}

Routine LobbyWidget::OpenDialogue() {
    // Play is off during the fade and the equally long wait after it, 1.5 + 1.5 = 3 seconds. It
    // does not wait for a choice.
    _btnPlay->SetInteractable(false);
    co_yield CanvasFadeCoroutine(false);
    _episodeCanvasGroup->Object().SetActive(true);
    co_yield Seconds{DialogueFadeSeconds};
    _btnPlay->SetInteractable(true);
}

void LobbyWidget::OnClickChoice(int index) {
    RemoveChoiceBtns();
    _aniChoice->SetTrigger(Format("choice_{0}", index + 1));
    StartRoutine(AutoCloseCoroutine());
}

Routine LobbyWidget::AutoCloseCoroutine() {
    co_yield Seconds{ResultSeconds};
    co_yield CanvasFadeCoroutine(true);
    co_yield FinishEpisode();
}

// Moves the panel's alpha from 0 to 1, or from 1 to 0 with `inverse`, at a pace that does not
// depend on the frame rate.
Routine LobbyWidget::CanvasFadeCoroutine(bool inverse) {
    float progress = 0;
    while (progress < 1) {
        co_yield NextFrame{};
        // The clamp makes the fade end exactly at its limit: 0.95 plus a step of 0.1 gives 1,
        // which also ends the loop.
        progress = Platform::Clamp01(progress + Platform::TheClock().DeltaTime() / DialogueFadeSeconds);
        _episodeCanvasGroup->alpha = inverse ? 1 - progress : progress;
    }
}

Routine LobbyWidget::FinishEpisode() {
    // Makes up for what `ShowWidget` left out: the first remark, picked at random, and the bar's
    // growth.
    StartToolTip();
    co_yield NextFrame{};
    if (_btnStageBG) _btnStageBG->SetInteractable(true);
    // Checked again, because `StartEpisode` also comes here when there is no panel.
    if (_episodeCanvasGroup) _episodeCanvasGroup->Object().SetActive(false);
    co_yield NextFrame{};
    // As Play does: a record that came meanwhile may have put the player past the last level.
    OnClickGameStart();
}

} // namespace Tolva
