/*
 * Starts an armed item on its cell: the effect is placed over the target and plays its aiming
 * animation, whose end hands over to the subclass through OnEffectComplete.
 */
#include "skills/items/GameItemBase.h"

#include "board/BoardCell.h"
#include "engine/GameEngineConfig.h"
#include "framework/Global.h"
#include "platform/scene/SceneObject.h"
#include "presentation/IngameSound.h"
#include "presentation/overlay/GameSceneEffectManager.h"
#include "services/analytics/AppEventDataManager.h"

namespace Tolva {

bool GameItemBase::TryExecute(Board& board, BoardCell& target) {
    if (IsRunning || !ValidateTarget(target)) return false;
    // Nothing here resets the flag, so one item takes one target.
    IsRunning = true;

    _actionEffect.Borrow(_look.skin);
    if (SceneObject* effect = _actionEffect.Object()) {
        effect->SetParent(&GameSceneEffectManager::Instance().Object());
        effect->SetScale(GameEngineConfig::TEST_SCALE);
        effect->SetWorldPosition(Platform::WithZ(target.GetWorldPosition().XY(), _look.depth));
    }
    // The callback refers to the item, the board and the cell without owning them, so all three
    // must outlive the animation.
    _actionEffect.Play("TARGETING", [this, &board, &target] { OnEffectComplete(board, target); });
    PlayIngameSound(_look.sound);

    if (_type != eItemsType::SHUFFLE) {
        Global::AppEventDataMgr().GetData<FBAppEvent_LvCompleteData>().UseIngameItem(static_cast<int>(_type));
    }
    return true;
}

} // namespace Tolva
