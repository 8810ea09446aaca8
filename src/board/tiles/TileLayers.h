#pragma once

#include "board/tiles/TileLayeredBase.h"

namespace Tolva {

/// Loses a level to every hit that reaches the floor. Gold bars hide under it.
class GrassTileLayered final : public TileLayeredBase {
public:
    GrassTileLayered();

private:
    void SetPoppingState() override;
    std::string GetPopAnimationName() const override;
    std::string GetIdleAnimationName() const override;
};

/// Spreads with the pops that start on it, and is never hit.
class CarpetTileLayered final : public TileLayeredBase {
public:
    CarpetTileLayered();

private:
    std::string GetMakeAnimationName() const override { return Prefixed(Property().animation_make); }
};

} // namespace Tolva
