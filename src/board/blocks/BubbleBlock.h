#pragma once

#include "board/blocks/BlockBase.h"

namespace Tolva {

/// An obstacle that spreads after every turn in which no bubble was popped.
class BubbleBlock final : public BlockBase {
public:
    /// What a bubble may spread onto, in the order that the board tries.
    enum class Prey { EmptyCell, Normal, Special };

    BubbleBlock();

    /// Spreads into one neighbour of that sort, chosen at random; false when there is none.
    bool RunBubble(Prey priority);

private:
    void CreateBubble(BoardCell& target);
    void PlayGenAnimation(const BoardCell& from);
    std::string GetPopAnimationName() const override;
    std::string GetStateAnimationName(std::string_view name) const override { return Prefixed(name); }
};

} // namespace Tolva
