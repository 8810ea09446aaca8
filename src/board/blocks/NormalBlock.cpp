/*
 * Settles the colour of a plain piece and shows it by switching between the children of one skin.
 * SetSkin borrows the skin and ShowColor picks the child, so RefreshSkin can show a changed colour
 * without borrowing again.
 */
#include "board/blocks/NormalBlock.h"

#include <array>

#include "board/BoardCell.h"
#include "engine/GameState.h"
#include "platform/scene/SceneObject.h"
#include "presentation/effects/GameEffectManager.h"

namespace Tolva {
namespace {

/// The skin's children for colours 1 to 5.
constexpr std::array<std::string_view, 5> SubSkins{"block_R", "block_Y", "block_G", "block_P", "block_B"};

} // namespace

NormalBlock::NormalBlock() : BlockBase(E_Blocktype::NORMAL, Properties::NORMAL_BLOCK) {}

void NormalBlock::SetParam(const OptionalParameter& param) {
    BlockBase::SetParam(param);
    // The draw follows the base call, so a colour given in the parameter is kept.
    if (color == 0) color = GameState::Instance().PickColorFromDropTable();
}

void NormalBlock::SetSkin() {
    _skin.Borrow(GetSkinName(), E_DPLAYER::BLOCK);
    ShowColor();
}

void NormalBlock::RefreshSkin() {
    ShowColor();
    if (boardcell) boardcell->ResetPosition();
}

void NormalBlock::ShowColor() {
    ActiveSkin(GetSubSkinName());
    AnimateChild(GetSubSkinName());
    PlayIdleAnimation();
}

std::string_view NormalBlock::GetSubSkinName() const {
    // Colour 3 gives index 2, block_G; a colour outside 1 to 5 falls back to index 0, block_R.
    const bool hasOwnSkin = color >= 1 && color <= std::ssize(SubSkins);
    return SubSkins[hasOwnSkin ? static_cast<size_t>(color) - 1 : 0];
}

void NormalBlock::ActiveSkin(std::string_view name) {
    const SceneObject* skin = Skin();
    if (!skin) return;
    for (const std::string_view subSkin : SubSkins) {
        if (SceneObject* child = skin->Find(subSkin)) child->SetActive(subSkin == name);
    }
}

void NormalBlock::PlayExternalPopAnimation() {
    // A hit that leaves health shows no effect.
    if (health == 0) GameEffectManager::Instance().AddNormalPopEffect(x(), y(), color);
}

// A match is scored as a whole by the engine.
void NormalBlock::CountScore(bool byskill) {
    if (byskill) CountBaseScore();
}

} // namespace Tolva
