#pragma once

#include "board/blocks/BlockBase.h"

namespace Tolva {

/// A block that never matches and shows its remaining health.
class StagedBlock : public BlockBase {
protected:
    using BlockBase::BlockBase;

    std::string GetIdleAnimationName() const override { return Staged(Property().animation_idle); }
    std::string GetPopAnimationName() const override { return Staged(Property().animation_pop); }
    std::string GetStateAnimationName(std::string_view name) const override { return Prefixed(name); }
};

/// Stands still, and is hit by every pop next to it, a skill's too.
class BoxBlock final : public StagedBlock {
public:
    BoxBlock();

private:
    void PlayPopAnimation() override;
};

/// Stands still, and is hit by matches next to it.
class WoodBlock final : public StagedBlock {
public:
    WoodBlock();

private:
    void PlayExternalPopAnimation() override;
};

/// Falls and can be swapped. Line sweeps stop at it.
class ShieldBlock final : public StagedBlock {
public:
    ShieldBlock();

private:
    void PlayExternalPopAnimation() override;
};

} // namespace Tolva
