#pragma once

#include "framework/Prelude.h"
#include "framework/bus/Broadcast.h"
#include "ui/controls/CountingText.h"

namespace Tolva {

class LocalizationText;
namespace UIModule {
class UIModuleButton;
}

/// A counter with a plus button. Its screen initialises it on showing and disposes of it on hiding.
class CurrencyViewBase : public Component {
public:
    bool isInitialize = false;

    virtual void Init();
    virtual void Dispose() { isInitialize = false; }

protected:
    void Load(const Fields& fields) override;
    virtual void onClickAddCurrency() = 0;

    Ref<UIModule::UIModuleButton> _addButton;
    Ref<Platform::Text> _valueText;
};

/// The jewel balance; the plus button opens the shop.
class JewelView final : public CurrencyViewBase {
public:
    void Init() override;
    /// Counts to the new balance after a short pause.
    void UpdateValue(int balance);
    /// Its screen passes its messages on; those about the balance update the view.
    void Follow(const IBroadcast& message);
    /// The balance that it shows once its count is over.
    int ShownBalance() const { return _viewValue.Target(); }
    /// It is counting to a new balance, or pausing before it does.
    bool IsCounting() const { return _viewValue.IsCounting(); }

private:
    void onClickAddCurrency() override;

    CountingText _viewValue;
};

/// The lives and the time to the next one. The plus button shows only when none is left.
class LifeView final : public CurrencyViewBase {
public:
    void Init() override;
    /// Called by its screen every frame.
    void OnUpdate();

private:
    void Load(const Fields& fields) override;
    void onClickAddCurrency() override;
    void ShowCount();

    Ref<LocalizationText> _txtState;
    int _curLifeCount = 0;
};

} // namespace Tolva
