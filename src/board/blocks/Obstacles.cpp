/*
 * Ties three staged blocks to their property records and gives each its own pop effect. The box
 * adds its effect to the staged pop animation, while wood and shield supply theirs through the
 * external pop hook.
 */
#include "board/blocks/Obstacles.h"

#include "presentation/effects/GameEffectManager.h"

namespace Tolva {

BoxBlock::BoxBlock() : StagedBlock(E_Blocktype::BOX, Properties::BOX_BLOCK) {}

void BoxBlock::PlayPopAnimation() {
    StagedBlock::PlayPopAnimation();
    GameEffectManager::Instance().AddJellyPopEffect(x(), y());
}

WoodBlock::WoodBlock() : StagedBlock(E_Blocktype::WOODBLOCK, Properties::WOODBLOCK_BLOCK) {}

void WoodBlock::PlayExternalPopAnimation() {
    GameEffectManager::Instance().AddWoodBoxPopEffect(x(), y(), health);
}

ShieldBlock::ShieldBlock() : StagedBlock(E_Blocktype::SHIELD, Properties::SHIELD_BLOCK) {}

void ShieldBlock::PlayExternalPopAnimation() {
    GameEffectManager::Instance().AddShieldPopEffect(x(), y());
}

} // namespace Tolva
