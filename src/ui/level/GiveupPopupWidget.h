#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

/// Ends the running level: back to the lobby, or a retry in place for a life, after the interstitial.
class GiveupPopupWidget final : public ClosablePopupWidget {
public:
    void OnSubscribe(const IBroadcast& message) override;
    /// Called as the level is won, runs out of moves or is lost under a shown give-up popup: nothing is
    /// left to give up, and the popup that follows opens over it. A retry that has spent its life still
    /// waits. The popup withdraws by itself as soon as the goals are met, before the finale.
    static void Withdraw();
    /// A retry has spent its life, and the level begins again once the interstitial is over.
    eWidgetHold Holds() const override {
        return _awaitsInterstitial ? eWidgetHold::LEVEL : eWidgetHold::NONE;
    }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void HideWidget() override;
    void OnUpdate(float dt) override;
    void OnClickClose() override;

private:
    void OnClickQuitButton();
    void OnClickRetryButton();
    void StartGame();

    Ref<UIModule::UIModuleButton> _quitButton;
    Ref<UIModule::UIModuleButton> _retryButton;
    /// The retry's life is spent, so nothing else can be chosen any more.
    bool _awaitsInterstitial = false;
};

} // namespace Tolva
