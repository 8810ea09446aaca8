/*
 * Turns a set of coloured blocks into the kind of the rainbow's partner by laser, then pops the
 * blocks of that kind in turn. `UpdateMe()` drives the phases, and the slide's callback only sets
 * a phase for it to act on. `_listTargets` serves twice: first as the queue for lasers, then,
 * refilled after a wait, as the queue for pops. Each laser is a separate skill that pops its
 * target and places the special by itself, so the pops start from a fresh look at the board and
 * not from a list of what the lasers made.
 */
#include "skills/combinations/SkillWildCombination.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/BlockChanges.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr float LaserInterval = 0.05F;
constexpr float LaserFlightSeconds = 0.4F;
constexpr float WaitSeconds = 1.6F;
constexpr float PopInterval = 0.2F;

bool IsRainbow(const BlockBase& block) {
    return block.type == E_Blocktype::RAINBOW;
}

/// The other direction of a line block; any other kind stays as it is.
E_Blocktype Turned(E_Blocktype type) {
    if (!IsLineBlock(type)) return type;
    return type == E_Blocktype::VERTICAL ? E_Blocktype::HORIZONTAL : E_Blocktype::VERTICAL;
}

std::string_view StartState(E_Blocktype partner) {
    if (IsLineBlock(partner)) return "WILDPOPBOMB2_START";
    return partner == E_Blocktype::BOOMERANG ? "WILDPOPPLANE_START" : "WILDPOPBOMB_START";
}

/// Orders blocks along the diagonals, from the top left corner to the bottom right.
std::deque<BlockBase*> InDiagonalOrder(std::vector<BlockBase*> blocks) {
    // `x - y` picks the diagonal and `y` the place along it: (0, 8) has key -8 and comes before
    // (0, 0) with key 0, while (1, 0) precedes (2, 1) on diagonal 1.
    const auto key = [](const BlockBase* block) { return std::pair(block->x() - block->y(), block->y()); };
    std::ranges::sort(blocks, {}, key);
    return {blocks.begin(), blocks.end()};
}

} // namespace

// Swaps the roles if the rainbow came as the slave, so `_bbSlave` is the partner and its type can
// be read here.
SkillWildCombination::SkillWildCombination(Board& board, BlockBase& master, BlockBase& slave)
    : CombinationSkill(board, IsRainbow(master) ? master : slave, IsRainbow(master) ? slave : master),
      _combinedtype(_bbSlave.type),
      _centre(Midpoint()) {}

void SkillWildCombination::OnIgnite() {
    HoldBlocks();
    Slide(_bbSlave, _centre);
    // Only one of the two slides reports back, so the lasers are started once.
    Slide(_bbMaster, _centre, [this] { _phase = Phase::Gathered; });
}

void SkillWildCombination::UpdateMe(float delta) {
    switch (_phase) {
        case Phase::Gather: break;
        case Phase::Gathered: StartLasers(); break;
        case Phase::Lasers:
            if (_timer.Tick(delta)) FireNextLaser();
            break;
        case Phase::Wait:
            if (_timer.Tick(delta)) EndWait();
            break;
        // Collecting happens one update after the blocks were terminated in `EndWait()`; the
        // fall-through then ticks the new timer with the same delta.
        case Phase::Waited: StartPops(); [[fallthrough]];
        case Phase::Pops:
            if (_timer.Tick(delta)) PopNextTarget();
            break;
    }
}

void SkillWildCombination::StartLasers() {
    _phase = Phase::Lasers;
    _timer.Start(LaserInterval);
    HideBlocks();
    _skin.Borrow(WildSkin);
    _skin.PlaceOnBoard(EffectLayer::Outer, _centre);
    _skin.Play(StartState(_combinedtype));
    PlayIngameSound("sfx_block_special_5x1_start");
    _listTargets = InDiagonalOrder(_board.GetNumerousColoredNormalBlocks());
}

void SkillWildCombination::FireNextLaser() {
    if (_listTargets.empty()) {
        _phase = Phase::Wait;
        _timer.Start(WaitSeconds);
        return;
    }
    BlockBase& target = *_listTargets.front();
    _listTargets.pop_front();
    // The target is dropped without a laser, and the direction does not turn.
    if (IsUnderSlime(target)) return;

    GameSkillManager::Instance().AddWildCombinationProjectileSkill(_board, _centre, target, _combinedtype,
                                                                   IsCarpet);
    _timer.Start(LaserInterval);
    // Starting from VERTICAL, three lasers carry VERTICAL, HORIZONTAL, VERTICAL.
    _combinedtype = Turned(_combinedtype);
}

void SkillWildCombination::EndWait() {
    _phase = Phase::Waited;
    TerminateBlocks();
    _skin.Release();
    GameEffectManager::Instance().AddWildOriginPopEffect(_centre.x, _centre.y);
}

void SkillWildCombination::StartPops() {
    _phase = Phase::Pops;
    _timer.Start(PopInterval);
    std::vector<BlockBase*> blocks = _board.GetBlocksByType(_combinedtype);
    // Lasers carry both directions, and `_combinedtype` holds just the next one. Other kinds skip
    // this, as `Turned()` would return the same type and list each block twice.
    if (IsLineBlock(_combinedtype)) {
        const std::vector<BlockBase*> crossing = _board.GetBlocksByType(Turned(_combinedtype));
        blocks.insert(blocks.end(), crossing.begin(), crossing.end());
    }
    _listTargets = InDiagonalOrder(std::move(blocks));
}

void SkillWildCombination::PopNextTarget() {
    _timer.Start(PopInterval);
    // The skill is over only if the queue was empty on entry, so one more interval passes after
    // the last pop.
    isDone = _listTargets.empty();
    while (!_listTargets.empty()) {
        BlockBase& block = *_listTargets.front();
        _listTargets.pop_front();
        if (!block.IsPoppableState()) continue;
        block.SetPopBySkill();
        return;
    }
}

SkillWildCombinationProjectile::SkillWildCombinationProjectile(Board& board, Vec2 origin, BlockBase& target,
                                                               E_Blocktype special, bool isCarpet)
    : GameSkillBase(board), _origin(origin), _target(target), _combinedtype(special) {
    IsCarpet = isCarpet;
}

void SkillWildCombinationProjectile::OnIgnite() {
    _laser.Borrow("WILDTARGETLASER");
    _laser.PlaceOnBoard(EffectLayer::Outer, _origin);
    _laser.AnchorBeams();
    _laser.FlyTo(_target.Position(), LaserFlightSeconds, Platform::Ease::OutCirc, [this] {
        _laser.Release();
        // The target may have left its cell during the flight; the skill ends either way.
        if (BoardCell* cell = _target.boardcell) {
            Transform(*cell);
            SpreadCarpet(*cell);
        }
        isDone = true;
    });
}

void SkillWildCombinationProjectile::Transform(BoardCell& cell) const {
    if (!cell.IsPoppable()) return;
    _target.SetPopByETC();
    // A cover has taken the hit instead.
    if (_target.health > 0) return;

    BlockBase& special = PlaceNewBlock(cell, _combinedtype);
    // Taken over from the target, so that the special appears where the target was, even between
    // cells.
    special.SetPosition(_target.Position());
    special.PlayCountdownAnimaiton();
}

} // namespace Tolva
