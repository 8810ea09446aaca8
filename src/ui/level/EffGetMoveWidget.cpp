#include "ui/level/EffGetMoveWidget.h"

#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/anim/KavoroAnimationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"

namespace Tolva {

void EffGetMoveWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("aniGetMove", _aniGetMove);
    fields.Read("moveCnt", _moveCnt);
}

void EffGetMoveWidget::SetInfo(int addMoveCnt) {
    _addMoveCnt = addMoveCnt;
    if (_moveCnt) _moveCnt->text = Platform::Format("+{0}", addMoveCnt);
}

void EffGetMoveWidget::ShowWidget() {
    // The moves are paid for and the engine is waiting, so an effect that cannot play ends at once.
    if (!_aniGetMove || !_aniGetMove->Object().IsActiveInHierarchy()) {
        OnClose();
        return;
    }
    KavoroAnimationManager::PlayKinema(_aniGetMove, "Eff_getmove", {*this, [this] { OnClose(); }});
}

void EffGetMoveWidget::OnClose() {
    GameState::Instance().AddMove(_addMoveCnt, true);
    Global::GameMgr().SetPopupClosed();
    Hide();
}

} // namespace Tolva
