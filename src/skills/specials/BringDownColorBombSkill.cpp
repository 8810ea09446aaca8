/*
 * Gives the colour of a bring-down piece to a few randomly picked normal blocks.
 * BringDownColorBombSkill reserves its targets at ignition, launches a ColorBombProjectile at one
 * of them per tick, waits until all projectiles are done and then finishes. Both classes share
 * countTargeted on the block: the skill holds a count while the target waits, the projectile while
 * it flies.
 */
#include "skills/specials/BringDownColorBombSkill.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/Board.h"
#include "board/blocks/BringdownBlock.h"
#include "engine/GameState.h"
#include "framework/util/TolvaUtils.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/BlockChanges.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr float FlightSeconds = 1;
constexpr float ThrowInterval = 0.05F;
constexpr std::size_t MostTargets = 5;

std::string FlightState(int color) {
    constexpr std::array Suffixes{"_RED", "_YELLOW", "_GREEN", "_MAGENTA", "_NAVY", "_BLUE"};
    // Colours 1 to 6 have a suffix: 1 gives BRINGDOWN_REDGOAL2, while 0 or 7 gives plain
    // BRINGDOWNGOAL2.
    const bool hasSuffix = color >= 1 && color <= std::ssize(Suffixes);
    return std::string("BRINGDOWN") + (hasSuffix ? Suffixes.at(color - 1) : "") + "GOAL2";
}

} // namespace

ColorBombProjectile::ColorBombProjectile(Board& board, Vec2 origin, BlockBase& target, E_Blocktype type,
                                         int color)
    : GameSkillBase(board), _origin(origin), _target(target), _type(type), _color(color) {}

void ColorBombProjectile::OnIgnite() {
    ++_target.countTargeted;
    _skin.Borrow({.name = "BRINGDOWN", .animatedChild = "BRINGDOWN"});
    _skin.PlaceOnBoard(EffectLayer::Outer, _origin);
    _skin.Play(FlightState(_color));
    _skin.FlyTo(_target.Position(), FlightSeconds, Platform::Ease::OutCirc, [this] { OnArrival(); });
}

void ColorBombProjectile::OnArrival() {
    _skin.Release();
    --_target.countTargeted;
    // A target that lost its cell during the flight is left alone, and newblock() stays null.
    if (_target.boardcell) {
        _newblock = &TransformBlock(_target, _type, _color);
        GameEffectManager::Instance().AddColorBombPopEffect(_target.x(), _target.y());
    }
    isDone = true;
}

BringDownColorBombSkill::BringDownColorBombSkill(Board& board, BringdownBlock& block)
    : GameSkillBase(board),
      _block(block),
      _color(block.color != 0 ? block.color : GameState::Instance().PickColorFromDropTable()) {}

void BringDownColorBombSkill::OnIgnite() {
    _timer.Start(ThrowInterval);
    std::vector<BlockBase*> candidates = _board.GetNormalBlocksMatchable();
    TolvaUtils::ShuffleList(candidates);
    // The list has been shuffled, so the first five blocks that pass are a random pick.
    for (BlockBase* block : candidates) {
        if (!block->IsStableState() || block->countTargeted > 0 || block->color == _color) continue;
        ++block->countTargeted;
        block->SetSuspendMoving(true);
        _targets.push_back(block);
        if (_targets.size() == MostTargets) break;
    }
}

void BringDownColorBombSkill::UpdateMe(float delta) {
    if (!_timer.Tick(delta)) return;
    _timer.Start(ThrowInterval);

    // Without any target the first tick goes straight to Finish, as all_of is true for an empty
    // list.
    if (!_targets.empty()) {
        ThrowNext();
    } else if (std::ranges::all_of(_projectiles, &ColorBombProjectile::isDone)) {
        Finish();
    }
}

void BringDownColorBombSkill::ThrowNext() {
    BlockBase& target = *_targets.front();
    _targets.pop_front();
    // Gives up the count taken in OnIgnite; the projectile takes its own when it ignites.
    --target.countTargeted;
    _projectiles.push_back(&GameSkillManager::Instance().AddColorBombProjectileSkill(
        _board, _block.Position(), target, E_Blocktype::NORMAL, _color));
}

void BringDownColorBombSkill::Finish() {
    _block.Collect();
    isDone = true;
    for (const ColorBombProjectile* projectile : _projectiles) {
        // Projectiles are read after they are done, so they must stay alive until here. Null marks
        // a target that had left the board.
        if (BlockBase* block = projectile->newblock()) block->CheckDrop();
    }
}

} // namespace Tolva
