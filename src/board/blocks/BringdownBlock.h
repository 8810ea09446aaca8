#pragma once

#include "board/blocks/BlockBase.h"

namespace Tolva {

/// A piece that no hit damages. It is collected when it arrives on an exit cell.
class BringdownBlock final : public BlockBase {
public:
    BringdownBlock();

    /// Colour 0 is replaced by a draw from the level's drop table.
    void SetParam(const OptionalParameter& param) override;
    void SetPop(bool, bool) override { SetPopOnlyLayered(); }
    /// Hits the cover, if there is one.
    void SetPopOnlyLayered();

    /// Counts the piece and takes it off the board. Nothing when it has already left.
    void Collect();
    void SetDone() { Collect(); }
    void FinalAction() { Collect(); }

private:
    bool CollectAtExit();
    void SetDropMStateComplete() override;
    void SetCustomTargetMStateComplete() override;
    void SetSwapStateComplete() override;

    /// The prefix and the name of the colour.
    std::string AnimationBase() const;
    std::string GetIdleAnimationName() const override;
    std::string GetBounceAnimationName() const override;
};

} // namespace Tolva
