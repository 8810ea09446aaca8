/*
 * Sets off a popped plane in two stages. The first is over within its own ignition: it spreads
 * carpet, marks the neighbours' blocks for popping and queues a projectile with the skill manager.
 * The projectile flies by means of its base class and does its damage in OnArrival, where Hit
 * serves the target and, if asked for, its neighbours. The carpet flag is settled in the
 * constructor, because ignition both uses it and passes it on.
 */
#include "skills/specials/PlaneSkills.h"

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "engine/GameEngineConfig.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

SkillNormalPlane::SkillNormalPlane(Board& board, BoardCell& origin, bool isCarpet, bool noEffect)
    : GameSkillBase(board), _origin(origin), _bNoEffect(noEffect) {
    // Either source is enough: the caller's flag, or an origin that starts carpet by itself.
    IsCarpet = isCarpet || StartsCarpet(origin);
}

void SkillNormalPlane::OnIgnite() {
    if (!_bNoEffect) {
        GameEffectManager::Instance().AddPlaneTakeOffEffect(_origin.displayX, _origin.displayY, false);
    }
    SpreadCarpet(_origin);
    for (BoardCell* cell : _origin.listNearBoardCell) {
        Glow(*cell);
        SpreadCarpet(*cell);
        // Carpet has already reached this neighbour even if nothing in it can pop; the block is
        // touched only once IsPoppable agrees.
        if (cell->IsPoppable()) cell->block->SetPopBySkill();
    }
    // The false is the afterblow: the origin's neighbours have been marked above, and the landing
    // will hit its target alone.
    GameSkillManager::Instance().AddTwoByTwoProjectileSkill(_board, _origin, false, IsCarpet);
    isDone = true;
}

SkillTwoByTwoProjectile::SkillTwoByTwoProjectile(Board& board, BoardCell& origin, bool afterblow,
                                                 bool isCarpet)
    : HomingPlane(board, origin, GameEngineConfig::PLANE_MOVE_VELOCITY, isCarpet), _bAfterblow(afterblow) {}

void SkillTwoByTwoProjectile::OnIgnite() {
    // When the launch fails, neither the targeting marker nor the start effect is shown.
    if (!Launch()) return;
    _marker.Play("TARGETING", [this] { _marker.Release(); });
    GameEffectManager::Instance().AddPlaneStartPopEffect(_bcOrigin.displayX, _bcOrigin.displayY);
}

void SkillTwoByTwoProjectile::OnArrival(BoardCell& target) {
    GameEffectManager& effects = GameEffectManager::Instance();
    Hit(target);
    effects.ShakeBoard(false);
    if (_bAfterblow) {
        for (BoardCell* cell : target.listNearBoardCell) Hit(*cell);
    }
    effects.AddPlaneFinalPopEffect(target.displayX, target.displayY);
}

void SkillTwoByTwoProjectile::Hit(BoardCell& cell) const {
    // A target that can no longer pop by the time of landing still receives the carpet.
    if (cell.IsPoppable()) cell.block->SetPopByMarble();
    SpreadCarpet(cell);
}

} // namespace Tolva
