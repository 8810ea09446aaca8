#pragma once

#include "data/ItemTypes.h"
#include "presentation/BorrowedSkin.h"

namespace Tolva {

class Board;
class BoardCell;

/// An armed in-level item. It waits for a valid cell, plays its animation over that cell and then
/// does its work. It spends nothing: the item bar does that when the item turn completes.
class GameItemBase {
public:
    GameItemBase(const GameItemBase&) = delete;
    GameItemBase& operator=(const GameItemBase&) = delete;
    virtual ~GameItemBase() = default;

    /// Gives back the animation object; the item does nothing more. May be called twice.
    void Destroy() { _actionEffect.Release(); }
    void Cancel() { Destroy(); }

    /// Starts the item on `target`. False, and nothing happens, when that is no valid target or
    /// the item has one already.
    bool TryExecute(Board& board, BoardCell& target);
    virtual bool ValidateTarget(const BoardCell& target) const = 0;

    eItemsType Type() const { return _type; }

    /// The item has accepted a target; further taps are ignored.
    bool IsRunning = false;
    /// The item's own work is over; skills it started may still run.
    bool IsDone = false;

protected:
    /// How the item shows over its target.
    struct Look {
        SkinName skin;
        float depth = 0;
        /// Played as it takes aim; empty for none.
        std::string_view sound;
    };

    GameItemBase(eItemsType type, const Look& look) : _type(type), _look(look) {}

    /// The item has taken aim.
    virtual void OnEffectComplete(Board& board, BoardCell& target) = 0;

    BorrowedSkin _actionEffect;

private:
    eItemsType _type;
    Look _look;
};

} // namespace Tolva
