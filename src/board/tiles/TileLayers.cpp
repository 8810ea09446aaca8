/*
 * Gives the two floor layers their kind and property set, and lets grass add effects and staged
 * animation names to the shared pop cycle.
 */
#include "board/tiles/TileLayers.h"

#include "presentation/effects/GameEffectManager.h"

namespace Tolva {

GrassTileLayered::GrassTileLayered()
    : TileLayeredBase(E_TileLayeredType::GRASS, Properties::SAND_TILELAYERED) {}

// The effects run on each accepted hit, not just on the one that removes the layer.
void GrassTileLayered::SetPoppingState() {
    TileLayeredBase::SetPoppingState();
    GameEffectManager::Instance().AddHiddenTilePopEffect(x(), y());
    GameEffectManager::Instance().AddGrassPopEffect(x(), y());
}

std::string GrassTileLayered::GetPopAnimationName() const {
    return Staged(Property().animation_pop);
}

std::string GrassTileLayered::GetIdleAnimationName() const {
    return Staged(Property().animation_idle);
}

CarpetTileLayered::CarpetTileLayered()
    : TileLayeredBase(E_TileLayeredType::CARPET, Properties::CARPET_TILELAYERED) {}

} // namespace Tolva
