#pragma once

#include <memory>

#include "data/ItemTypes.h"
#include "framework/Singleton.h"

namespace Tolva {

class GameItemBase;

/// Owns the one armed in-level item.
class GameItemManager : public Singleton<GameItemManager> {
public:
    GameItemManager();
    ~GameItemManager();

    void Init();
    /// Level teardown: destroys the armed item.
    void Clear();

    /// Arms a new item of `type` in place of the present one. An id that is no in-level item
    /// changes nothing. Returns `Current()`.
    GameItemBase* AllocHardCurrencyItem(eItemsType type, bool isFree = false);
    /// The item turn is over.
    void CompleteCurrentItem();
    /// The player disarmed the item.
    void CancelCurrentItem();

    /// The armed item, or null. Do not keep it: it is freed when the next item is armed.
    GameItemBase* Current() const { return _itemCurrent.get(); }

private:
    void Retire();

    bool _bInited = false;
    std::unique_ptr<GameItemBase> _itemCurrent;
    /// An item may be disarmed from inside its own completion, so its memory waits here.
    std::unique_ptr<GameItemBase> _itemRetired;
};

} // namespace Tolva
