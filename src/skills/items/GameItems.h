#pragma once

#include "skills/items/GameItemBase.h"

namespace Tolva {

/// Pops its target and cuts on from there: the column (V_LINE_HAMMER), the row (H_LINE_HAMMER) or,
/// with a wave, the whole board (BOMB). Shields do not stop it.
class ScissorGameItem final : public GameItemBase {
public:
    explicit ScissorGameItem(eItemsType type);

    bool ValidateTarget(const BoardCell& target) const override;

private:
    void OnEffectComplete(Board& board, BoardCell& target) override;
    /// Starts the item's skill and gives the animator state that goes with it.
    std::string_view Cut(Board& board, BoardCell& target) const;
};

/// Takes one layer off its target: off the cover, the block or, on an empty cell, the floor.
class SingleHammerGameItem final : public GameItemBase {
public:
    SingleHammerGameItem();

    bool ValidateTarget(const BoardCell& target) const override;

private:
    void OnEffectComplete(Board& board, BoardCell& target) override;
};

/// Has the board reshuffled.
class ShuffleGameItem final : public GameItemBase {
public:
    ShuffleGameItem();

    bool ValidateTarget(const BoardCell& target) const override;

private:
    void OnEffectComplete(Board& board, BoardCell& target) override;
};

} // namespace Tolva
