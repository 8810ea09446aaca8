#pragma once

#include "board/covers/BlockLayeredBase.h"

namespace Tolva {

/// Rope: its block stays in place but still matches.
class SpringJailBlockLayered final : public BlockLayeredBase {
public:
    SpringJailBlockLayered();

private:
    void PlayExternalPopAnimation() override;
};

/// Slime: its block neither moves nor matches, and pops next to it wear it off.
class SlimeBlockLayered final : public BlockLayeredBase {
public:
    SlimeBlockLayered();

private:
    void PlayExternalPopAnimation() override;
};

/// Ice: its block falls and matches but cannot be swapped.
class IceBlockLayered final : public BlockLayeredBase {
public:
    IceBlockLayered();

private:
    void PlayExternalPopAnimation() override;
    std::string GetBounceAnimationName() const override;
};

} // namespace Tolva
