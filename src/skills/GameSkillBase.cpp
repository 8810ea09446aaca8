/*
 * Shared start and end of a skill, and the carpet helpers that skills use on cells. A fused start
 * hangs on the skill's lifetime, so Destroy also calls off an ignition that is still pending.
 */
#include "skills/GameSkillBase.h"

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "platform/anim/Tween.h"

namespace Tolva {

void GameSkillBase::Destroy() {
    _lifetime.Reset();
    for (BorrowedSkin& skin : _skins) skin.Release();
}

void GameSkillBase::Ignite(float fuse) {
    if (fuse > 0) {
        // The second call has no fuse and goes straight on. Until then isIgnited stays false, so
        // the skill is not stepped.
        Platform::TweenWait(_lifetime, fuse).OnComplete([this] { Ignite(); });
        return;
    }
    isIgnited = true;
    OnIgnite();
}

void GameSkillBase::SpreadCarpet(BoardCell& cell) const {
    if (IsCarpet && cell.IsCarpetable()) cell.tile->SetCarpet();
}

bool GameSkillBase::IsPoppedByCarpet(const BoardCell& cell) {
    return cell.block && cell.block->IsPopBySomthingCarpeted;
}

bool GameSkillBase::StartsCarpet(const BoardCell& cell) {
    return cell.IsCarpetSourceable() || IsPoppedByCarpet(cell);
}

void GameSkillBase::Glow(BoardCell& cell) {
    if (cell.tile) cell.tile->PlayGlow();
}

} // namespace Tolva
