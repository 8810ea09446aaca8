/*
 * Runs the closing sequence in four phases: fire the specials present, change a normal block for
 * each move left, fire those changed blocks one by one, then fire whatever remains. `UpdateMe()`
 * calls a phase's handler only when `_timer` ticks, so handlers set the pace by restarting it. Two
 * of the phase changes, and the end of the skill, wait until board, skills and effects have come
 * to rest.
 */
#include "skills/flow/SkillFinale.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/GameBoardManager.h"
#include "board/blocks/BlockBase.h"
#include "engine/GameState.h"
#include "framework/util/TolvaUtils.h"
#include "platform/core/Random.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"
#include "presentation/overlay/GameSceneEffectManager.h"
#include "skills/BlockChanges.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

/// What a move can become, each as likely as the others.
constexpr std::array Specials{E_Blocktype::HORIZONTAL, E_Blocktype::VERTICAL, E_Blocktype::BOMB,
                              E_Blocktype::BOOMERANG};

constexpr float PauseSeconds = 0.5F;
constexpr float PauseAfterVolley = 1;
constexpr float PopInterval = 0.2F;
constexpr float SpeedUpPerMove = 1.08F;
constexpr int ScorePerMove = 1000;

} // namespace

void SkillFinale::UpdateMe(float delta) {
    // Scaling the delta shortens the pauses: after ten changes the factor is 1.08 to the tenth
    // power, about 2.16, and 0.5 seconds take about 0.23.
    if (!_timer.Tick(_fTimeScale * delta)) return;
    switch (_enumCurrentPhase) {
        case E_PHASE::PRE_CHANGE: HandlePreChange(); break;
        case E_PHASE::CHANGING: HandleChanging(); break;
        case E_PHASE::POP_CHANGED: HandlePopChanged(); break;
        case E_PHASE::POP_REMAINED: HandlePopRamained(); break;
    }
}

void SkillFinale::EnterPhase(E_PHASE phase) {
    _enumCurrentPhase = phase;
    _timer.Start(PauseSeconds);
    _fTimeScale = 1;
}

void SkillFinale::HandlePreChange() {
    if (PopAllSpecials()) SetToChangingPhase();
}

void SkillFinale::HandleChanging() {
    GameState& state = GameState::Instance();
    if (state.CurrentMove <= 0) {
        SetToPopChangedPhase();
        return;
    }

    // A block that has lost its cell can no longer be replaced, and `ChangeOneBlock()`
    // dereferences that cell.
    std::erase_if(_listTargetBlocks, [](const BlockBase* block) { return !block->boardcell; });
    if (_listTargetBlocks.empty()) {
        std::vector<BlockBase*> blocks = _board.GetNormalBlocksWithNoObstacle();
        TolvaUtils::ShuffleList(blocks);
        _listTargetBlocks.assign(blocks.begin(), blocks.end());
    }
    if (_listTargetBlocks.empty()) {
        // Without a block to change, the moves left are dropped unscored, and the next call moves
        // on to the following phase.
        state.SetMoveHard(0);
    } else {
        ChangeOneBlock();
    }
}

void SkillFinale::ChangeOneBlock() {
    const E_Blocktype type = Specials.at(Platform::GameRandom().Range(0, std::ssize(Specials)));
    BoardCell& cell = *_listTargetBlocks.front()->boardcell;
    _listTargetBlocks.pop_front();

    GameState& state = GameState::Instance();
    state.UseMove(false);
    _listSpecialBlocks.push_back(&PlaceNewBlock(cell, type));
    _timer.Start(PauseSeconds);
    _fTimeScale *= SpeedUpPerMove;

    GameEffectManager::Instance().AddSpecialBlockMergeEffect(cell.displayX, cell.displayY);
    PlayIngameSound("sfx_level_moves_counter");
    state.CurrentScore += ScorePerMove;
}

void SkillFinale::HandlePopChanged() {
    // The search starts from the front each time, so blocks that others have already set off are
    // passed over.
    const auto next = std::ranges::find_if(_listSpecialBlocks, &BlockBase::IsPoppableState);
    if (next != _listSpecialBlocks.end()) {
        (*next)->SetPopByFinale();
        _timer.Start(PopInterval);
        return;
    }
    // Blocks that cannot pop at this moment are given up here and left to the last phase. Until
    // the board rests, the handler comes back every 0.5 seconds.
    _listSpecialBlocks.clear();
    _timer.Start(PauseSeconds);
    if (IsBoardStable()) SetToPopRemainedPhase();
}

void SkillFinale::HandlePopRamained() {
    if (PopAllSpecials()) SetDone();
}

bool SkillFinale::PopAllSpecials() {
    const std::vector<BlockBase*> specials = _board.GetSpecialBlocks();
    bool hasPopped = false;
    for (BlockBase* block : specials) {
        if (!block->IsPoppableState()) continue;
        block->SetPopByFinale();
        hasPopped = true;
    }
    // A volley means another round, as its pops can still change what is on the board.
    if (hasPopped) {
        _timer.Start(PauseAfterVolley);
        return false;
    }
    // A special that cannot be fired on a board at rest (a bonus bomb) never will be.
    if (IsBoardStable()) return true;
    if (!specials.empty()) _timer.Start(PauseSeconds);
    return false;
}

bool SkillFinale::IsBoardStable() {
    // The finale is a running skill itself, so it asks whether it is the last one.
    return GameBoardManager::Instance().IsStable() && GameSkillManager::Instance().IsLastSkill() &&
           GameEffectManager::Instance().IsStable() && GameSceneEffectManager::Instance().IsStable();
}

} // namespace Tolva
