#pragma once

#include <array>

#include "data/tables/TableRows.h"
#include "framework/widget/WidgetBase.h"

namespace Tolva {

class JewelView;
class LifeView;
class LocalizationText;
class StageProgress;
namespace Platform {
class Animator;
class Template;
} // namespace Platform
namespace UIModule {
class UIModuleButton;
}

/// The lobby: the stage's picture with the heroine's remarks, the stage progress, Play, and the dialogue
/// that follows a stage's intro. The picture, its tooltip and the dialogue's panel may each be missing.
class LobbyWidget final : public WidgetBase {
public:
    /// Hangs a copy of the stage's picture behind the lobby.
    void SetLobbyBackground(const Platform::Template& background);
    /// Before the show: the dialogue will start the tooltips and the progress bar.
    void SetStartEpisode() { _isStartEpisode = true; }
    /// Runs the dialogue, which ends in the start popup of the player's level.
    void StartEpisode();

    void OnUpdate(float dt) override;
    void OnSubscribe(const IBroadcast& message) override;

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;

private:
    static constexpr int CHOICE_LENGTH = 3;

    static void OnClickOption();
    static void OnClickGameStart();

    int TooltipCount() const;
    void ShowTooltip(int index);
    void ShowNextTooltip();
    void ScheduleTooltip(float seconds);
    Routine AutoTooltipCoroutine(float seconds);
    void StartToolTip();
    void OnClickStageBG();

    void FindDialogueParts();
    void SetChoiceBtns();
    void RemoveChoiceBtns() const;
    void OnClickChoice(int index);
    Routine OpenDialogue();
    Routine AutoCloseCoroutine();
    Routine CanvasFadeCoroutine(bool inverse);
    Routine FinishEpisode();

    Ref<UIModule::UIModuleButton> _btnPlay;
    Ref<UIModule::UIModuleButton> _btnOption;
    Ref<LocalizationText> _txtPlay;
    Ref<JewelView> _jewelView;
    Ref<LifeView> _lifeView;
    Ref<StageProgress> _stageProgress;
    const StageInfo* _stageInfo = nullptr;

    Ref<SceneObject> _backgroundGO;
    Ref<SceneObject> _stageRoot;
    Ref<UIModule::UIModuleButton> _btnStageBG;
    Ref<SceneObject> _tooltipGO;
    Ref<Platform::Animator> _aniTooltip;
    Ref<LocalizationText> _txtTooltip;
    int _tooltipIdx = 0;
    RoutineHandle _autoTooltipCoroutine;

    Ref<Platform::CanvasGroup> _episodeCanvasGroup;
    Ref<LocalizationText> _txtEventTitle;
    Ref<LocalizationText> _txtResult;
    Ref<Platform::Animator> _aniChoice;
    std::array<Ref<LocalizationText>, CHOICE_LENGTH> _txtChoiceList;
    std::array<Ref<UIModule::UIModuleButton>, CHOICE_LENGTH> _btnChoices;
    bool _isStartEpisode = false;
};

} // namespace Tolva
