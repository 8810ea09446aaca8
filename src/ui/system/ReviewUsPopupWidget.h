#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

/// Asks for a review in the store.
class ReviewUsPopupWidget final : public ClosablePopupWidget {
public:
    /// `onComplete` runs when the popup closes, whatever the answer.
    void SetInfo(Callback<> onComplete) { _onComplete = std::move(onComplete); }
    /// It follows a level's clear popup, whose results are over only once it closes.
    eWidgetHold Holds() const override { return eWidgetHold::LEVEL; }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void OnClickClose() override;

private:
    void OnClickBeSure();

    Ref<UIModule::UIModuleButton> _beSureButton;
    Callback<> _onComplete;
};

} // namespace Tolva
