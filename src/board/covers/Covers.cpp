/*
 * Each cover hands its kind, its property record and its starting health to the base class, which
 * handles the hits, and supplies only the effect of one hit, placed at the cover's own position.
 */
#include "board/covers/Covers.h"

#include "presentation/effects/GameEffectManager.h"

namespace Tolva {

SpringJailBlockLayered::SpringJailBlockLayered()
    : BlockLayeredBase(E_BlockLayeredType::SPRINGJAIL, Properties::ROPE_BLOCKLAYERED, /*startHealth=*/3) {}

void SpringJailBlockLayered::PlayExternalPopAnimation() {
    GameEffectManager::Instance().AddRopeLayeredPopEffect(x(), y());
}

SlimeBlockLayered::SlimeBlockLayered()
    : BlockLayeredBase(E_BlockLayeredType::SLIME, Properties::SLIME_BLOCKLAYERED, /*startHealth=*/1) {}

void SlimeBlockLayered::PlayExternalPopAnimation() {
    GameEffectManager::Instance().AddJellyPopEffect(x(), y());
}

IceBlockLayered::IceBlockLayered()
    : BlockLayeredBase(E_BlockLayeredType::ICE, Properties::ICE_BLOCKLAYERED, /*startHealth=*/3) {}

void IceBlockLayered::PlayExternalPopAnimation() {
    // Ice starts its sound here itself; rope and slime only call the effect manager.
    PlaySound("sfx_obstacle_ice_destroy");
    GameEffectManager::Instance().AddIcePopEffect(x(), y());
}

// Only ice replaces the base's name, taking it from its property record.
std::string IceBlockLayered::GetBounceAnimationName() const {
    return PrefixedIfSkeletal(Property().animation_bounce);
}

} // namespace Tolva
