#pragma once

#include "framework/Prelude.h"

namespace Tolva {

namespace UIModule {
class UIModuleButton;
}

/// One booster slot of the start popup: chooses the booster for the next level, buying it first when the
/// player has none. The choice itself is kept in the game state.
class BoosterButton final : public Component {
public:
    /// An `eItemsType`, 101 to 103.
    int BoosterId = 0;
    bool isEquip = false;

    /// At every show of the popup. A booster that is still locked shows nothing and takes no press.
    void Init(int boosterId);
    void UpdateButtonState() const;
    void refreshItem() const { UpdateButtonState(); }

protected:
    void Load(const Fields& fields) override;

private:
    /// The game state's flag for this booster.
    bool& Choice() const;
    void ShowLocked() const;
    void SetIcon() const;
    void onClickBooster();
    /// False when nothing was bought.
    bool Buy() const;
    void SelectItem();

    Ref<SceneObject> _iconContainer;
    Ref<SceneObject> _addMarking;
    Ref<SceneObject> _amountMarking;
    Ref<SceneObject> _selectMarking;
    Ref<UIModule::UIModuleButton> _boosterButton;
};

} // namespace Tolva
