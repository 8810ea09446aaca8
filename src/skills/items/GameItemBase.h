#pragma once

#include <string_view>

#include "data/ItemTypes.h"
#include "framework/Prelude.h"
#include "presentation/BorrowedSkin.h"

namespace Tolva {

class Board;
class BoardCell;

/// An armed in-level item. It waits for a valid cell, plays its animation over that cell and then
/// does its work. It spends nothing: the item bar does that when the item turn completes.
class GameItemBase {
public:
    explicit GameItemBase(eItemsType type) : _type(type) {}
    GameItemBase(const GameItemBase&) = delete;
    GameItemBase& operator=(const GameItemBase&) = delete;
    virtual ~GameItemBase() = default;

    /// Gives back the animation object; the item does nothing more. May be called twice.
    void Destroy();
    void Cancel() { Destroy(); }

    /// Starts the item on `target`. False, and nothing happens, when that is no valid target.
    virtual bool TryExecute(Board& board, BoardCell& target) = 0;
    virtual bool ValidateTarget(const BoardCell& target) const = 0;

    eItemsType Type() const { return _type; }

    /// The item has accepted a target; further taps are ignored.
    bool IsRunning = false;
    /// The item's own work is over; skills it started may still run.
    bool IsDone = false;

protected:
    eItemsType _type;
    BorrowedSkin _actionEffect;
    Lifetime _lifetime;
};

} // namespace Tolva
