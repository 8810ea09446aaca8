/*
 * Runs a rainbow as a timed sequence driven by UpdateMe. OnIgnite starts the timer and the opening
 * animation; after that each expiry of the timer fires one more laser, until no target is left and
 * the final wait begins. Every laser holds its block until Finish pops them all. CutShort goes
 * through Finish too, so an early end still lifts the holds and marks the rainbow block as done.
 */
#include "skills/specials/SkillRainbow3.h"

#include "board/Board.h"
#include "board/blocks/RainbowBlock.h"
#include "engine/GameState.h"
#include "framework/util/TolvaUtils.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/BlockChanges.h"
#include "skills/GameSkillConfig.h"

namespace Tolva {

namespace {

/// Seconds from the end of the targeting to the pop.
constexpr float FinalWait = 1;

} // namespace

// ChooseColor runs inside the initialiser list and reads `_block`, so `_block` must stay declared
// before `_intColor`.
SkillRainbow3::SkillRainbow3(Board& board, BoardCell& origin, RainbowBlock& block, bool isCarpet)
    : GameSkillBase(board),
      _block(block),
      _origin(origin),
      _position(block.Position()),
      _intColor(ChooseColor()) {
    IsCarpet = isCarpet || IsPoppedByCarpet(origin);
}

// Zero means "no colour" at each stage, and the first stage with another value wins: the block
// itself, the wanted colour from the drop table, the commonest blocks on the board, then a plain
// pick from the table. With 0 on the block, 0 wanted and a commonest block of colour 3, the result
// is 3.
int SkillRainbow3::ChooseColor() const {
    if (_block.color != 0) return _block.color;

    const GameState& state = GameState::Instance();
    if (const int wanted = state.PickColorFromDropTableCollectDataFirst(); wanted != 0) return wanted;

    const std::vector<BlockBase*> commonest = _board.GetNumerousColoredNormalBlocks();
    if (!commonest.empty() && commonest.front()->color != 0) return commonest.front()->color;
    return state.PickColorFromDropTable();
}

void SkillRainbow3::OnIgnite() {
    _timer.Start(GameSkillConfig::SKILL_RAINBOW_NORMAL_DELAY);
    SpreadCarpet(_origin);
    MakeTargetList();

    _skin.Borrow(WildSkin);
    _skin.PlaceOnBoard(EffectLayer::Outer, _position);
    _skin.Play("WILDPOP_START", [this] { _bStandbyEffectDone = true; });
    PlayIngameSound("sfx_block_special_5x1_start");
}

void SkillRainbow3::UpdateMe(float delta) {
    // Lasers move on every frame, before the timer can end the update, so those in flight do not
    // stall between two shots.
    for (TVLaser& laser : _listLaser) laser.UpdateMe(delta);
    if (!_timer.Tick(delta)) return;

    if (!isTargetingFinished) {
        // Finish needs both the elapsed timer and the end of the opening animation, so a long
        // animation delays the pop.
        FireNextLaser();
    } else if (_bStandbyEffectDone) {
        Finish();
    }
}

void SkillRainbow3::MakeTargetList() {
    std::vector<BlockBase*> blocks = _board.GetBlocksByColor(_intColor);
    // The shuffle makes the lasers pick their blocks in random order.
    TolvaUtils::ShuffleList(blocks);
    _listCandidates.assign(blocks.begin(), blocks.end());
}

BlockBase* SkillRainbow3::TakeCandidate() {
    while (!_listCandidates.empty()) {
        BlockBase* block = _listCandidates.front();
        _listCandidates.pop_front();
        // Blocks are tested when they are taken, not when the list is made, because the board can
        // change between two shots. A rejected block is dropped from the list.
        if (!IsUnderSlime(*block) && block->IsPoppableState()) return block;
    }
    return nullptr;
}

// The list is rebuilt at most once per call, so a board with nothing to aim at gives null instead
// of an endless search.
BlockBase* SkillRainbow3::GetNextTarget() {
    if (BlockBase* block = TakeCandidate()) return block;
    MakeTargetList();
    return TakeCandidate();
}

void SkillRainbow3::FireNextLaser() {
    BlockBase* target = GetNextTarget();
    if (!target) {
        isTargetingFinished = true;
        _timer.Start(FinalWait);
        return;
    }
    _timer.Start(GameSkillConfig::SKILL_RAINBOW_NORMAL_DELAY);
    // Growing the vector may move the earlier lasers. That works because a laser holds only
    // references and plain values and hands out no pointer to itself.
    _listLaser.emplace_back(*target, AddSkin(), AddSkin(), AddSkin()).Play(_position);
}

void SkillRainbow3::Finish() {
    for (TVLaser& laser : _listLaser) {
        // The cell is looked up now, not when the laser was fired, so the carpet goes where the
        // block stands at the end. A block without a cell gets no carpet but is still popped.
        if (BoardCell* cell = laser.Target().boardcell) SpreadCarpet(*cell);
        laser.Pop();
    }
    _listLaser.clear();
    _block.SetDone();
    isDone = true;
    GameEffectManager::Instance().AddWildOriginPopEffect(_position.x, _position.y);
}

} // namespace Tolva
