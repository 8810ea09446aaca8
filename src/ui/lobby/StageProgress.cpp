/*
 * Turns a level's place in its stage into two bar widths and moves the front bar between them. An
 * init method prepares the step, `Progress` shows it, and `Clear` hides the bar and forgets the
 * step, after which `Progress` does nothing until the next init.
 */
#include "ui/lobby/StageProgress.h"

#include <algorithm>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "platform/anim/Tween.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva {

namespace {
constexpr float GrowSeconds = 1.5F;
}

void StageProgress::Load(const Fields& fields) {
    fields.Read("progressBack", _progressBack);
    fields.Read("progress", _progress);
}

void StageProgress::Init(bool isHard) {
    Prepare(Global::UserMgr().GetLevel(), 0, isHard);
}

void StageProgress::InitLevelClear() {
    Prepare(Global::GameMgr().CurrentLevel, 1, false);
}

void StageProgress::Prepare(int level, int levelsDone, bool isHard) {
    // Cleared before the lookup, so a level in no stage leaves no old step or visible bar behind.
    Clear();
    const StageInfo* stage = Global::GameDataMgr().GetStageByLevelOrNull(level);
    if (!stage) return;
    const float levelWidth = PROGRESS_MAX / static_cast<float>(stage->endLevel - stage->startLevel + 1);
    // For a stage of levels 11 to 20 a level is 655 / 10 = 65.5 wide. At level 13 with
    // `levelsDone` 0, two levels lie behind, so the bar goes from 65.5 to 131; with 1 it goes from
    // 131 to 196.5. On the stage's first level the target is 0, and the clamp keeps the start from
    // going negative.
    const float target = levelWidth * static_cast<float>(level - stage->startLevel + levelsDone);
    _step = Step{.from = std::max(0.0F, target - levelWidth), .to = target};
    _isHard = isHard;
    _progressBack->SetSizeDelta({target, PROGRESS_HEIGHT});
}

void StageProgress::Progress() {
    if (!_step) return;
    Object().SetActive(true);
    const auto setWidth = [this](float width) { _progress->SetSizeDelta({width, PROGRESS_HEIGHT}); };
    // A tween still running would go on overwriting the width set next.
    Platform::KillTweens(*this);
    setWidth(_isHard ? _step->to : _step->from);
    if (!_isHard) Platform::TweenValue(*this, _step->from, _step->to, GrowSeconds, setWidth);
}

void StageProgress::Clear() {
    Platform::KillTweens(*this);
    Object().SetActive(false);
    _step.reset();
}

} // namespace Tolva
