#pragma once

#include <vector>

#include "data/ItemTypes.h"
#include "framework/Prelude.h"

namespace Tolva {

class IngameItemSlot;

/// The item bar. A tap arms an item for the engine, and the item is spent when it has done its work; the
/// shuffle alone needs no target and acts at once.
class UIItems final : public Component {
public:
    /// Told true when an item is armed, and false when the bar returns to rest.
    Callback<bool> ItemSelectAction;

    /// Readies the bar for the loaded level, disabled until the player's first turn.
    void Init();
    /// The level is torn down: stops listening and disarms.
    void Clear();
    /// Stops listening; an item still at work on the board is spent first.
    void ClearEvent();
    void SetEnable(bool enable) const;
    /// Shows the player's counts.
    void RefreshItems() const;
    /// Disarms the armed item, unless it has found its target: it is then running, and will be spent.
    void CancleNowItem();

protected:
    void Load(const Fields& fields) override;

private:
    void OnItem(IngameItemSlot& slot);
    void OnPlusItem(const IngameItemSlot& slot);
    void BuyItemShuffle();
    void UseShuffle() const;
    void HandleItemUsed();
    void HandleItemCompleted();
    /// Spends one of the armed item and pushes the change.
    void SpendItem() const;
    void ShowBackdrop(bool isShown) const;
    /// Forgets the armed item and puts every slot back to rest.
    void ItemSelectCancle();

    std::vector<Ref<IngameItemSlot>> _arrSlots;
    /// Dims all but the board and the bar while an item waits for its target.
    Ref<SceneObject> _goBack;
    /// The armed item. The game state forgets it before it reports the item complete.
    eItemsType _currentIDX = eItemsType::NONE;
    bool _isItemRunning = false;
    Lifetime _listening;
};

} // namespace Tolva
