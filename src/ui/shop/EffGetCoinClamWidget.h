#pragma once

#include <string>

#include "framework/widget/WidgetBase.h"

namespace Tolva {

namespace Platform {
class Animator;
class Text;
} // namespace Platform
namespace UIModule {
class UIModuleButton;
}

/// Presents a reward, and grants it when the player claims it by the button or the back key.
class EffGetCoinClamWidget final : public WidgetBase {
public:
    /// `type` and `summary` go into the change log of the grant.
    void SetInfo(int itemID, int itemCnt, std::string type, std::string summary);

    void OnAndroidBackKey() override { OnClickClaimItem(); }
    eWidgetHold Holds() const override { return eWidgetHold::GRANT; }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override {}

private:
    void OnClickClaimItem();

    Ref<Platform::Animator> _aniReward;
    Ref<UIModule::UIModuleButton> _clamButton;
    Ref<Platform::Text> _txtValue;
    int _rewardItemID = 0;
    int _rewardItemCnt = 0;
    std::string _type;
    std::string _summary;
};

} // namespace Tolva
