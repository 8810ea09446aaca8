#include "ui/shop/EffGetCoinWidget.h"

#include "framework/Global.h"
#include "framework/anim/KavoroAnimationManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Fields.h"
#include "ui/shop/CurrencyViews.h"

namespace Tolva {

void EffGetCoinWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("aniGetCoin", _aniGetCoin);
    fields.Read("jewelView", _jewelView);
}

void EffGetCoinWidget::ShowWidget() {
    _jewelView->Init();
    // A second gain starts the shower afresh; the end of the first must not hide it.
    KavoroAnimationManager::ClearAnimator(_aniGetCoin);
    KavoroAnimationManager::PlayKinema(_aniGetCoin, "Eff_getcoin", {*this, [this] { Hide(); }});
    Global::SoundMgr().PlayUISFX("sfx_ui_common_get_coin");
}

void EffGetCoinWidget::OnSubscribe(const IBroadcast& message) {
    _jewelView->Follow(message);
}

} // namespace Tolva
