/*
 * Plays the plane combinations as one timed sequence: the board freezes, the blocks slide together
 * and merge, the subclass launches its projectiles, and the board thaws. The base class owns that
 * sequence and the hitting of neighbours, while each subclass supplies the sound and `Launch()`.
 * The merge has already terminated both blocks when the launch comes, so a launch works from the
 * origin cell and from values saved in the constructor.
 */
#include "skills/combinations/PlaneCombinations.h"

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "engine/GameState.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr float MergeSeconds = 0.4F;
constexpr float FrozenAfterLaunch = 1;
constexpr int PlanesOfAPair = 3;

} // namespace

void PlaneCombination::OnIgnite() {
    GameState::Instance().IsBoardFreeze = true;
    SlideAndPlay({
        {[this] { Merge(); }, MergeSeconds},
        {[this] { Launch(); }, FrozenAfterLaunch},
        {[] { GameState::Instance().IsBoardFreeze = false; }},
    });
    PlayIngameSound(_sound);
}

void PlaneCombination::Merge() {
    _bbSlave.SetTerminate(true);
    _bbMaster.SetTerminate(true);
    PlayCombineEffect(EffectEnd::Ignored);
}

// A cell that cannot be popped still glows and goes through `SpreadCarpet()`.
void PlaneCombination::Hit(const std::vector<BoardCell*>& cells) const {
    for (BoardCell* cell : cells) {
        if (cell->IsPoppable()) cell->block->SetPopByCombine();
        Glow(*cell);
        SpreadCarpet(*cell);
    }
}

SkillTwoByTwoCombination::SkillTwoByTwoCombination(Board& board, BlockBase& master, BlockBase& slave)
    : PlaneCombination(board, master, slave, "sfx_block_special_2x2_2x2") {}

void SkillTwoByTwoCombination::Launch() {
    Hit(_bcOrigin.listNearBoardCell);
    Hit(_bcOrigin.listDiagnalBoardCell);
    GameEffectManager::Instance().AddPlaneTakeOffEffect(_bcOrigin.displayX, _bcOrigin.displayY, true);
    for (int i = 0; i < PlanesOfAPair; ++i) {
        GameSkillManager::Instance().AddNormalPlaneSkill(_board, _bcOrigin, IsCarpet, true);
    }
}

// Keeps the partner's type, since both blocks are terminated before `Launch()`. BOOMERANG is the
// plane, so BOOMERANG with BOMB gives BOMB whichever of the two is the master.
SkillTwoByTwoOtherCombination::SkillTwoByTwoOtherCombination(Board& board, BlockBase& master,
                                                             BlockBase& slave)
    : PlaneCombination(board, master, slave, "sfx_block_special_match"),
      _combinedtype(master.type == E_Blocktype::BOOMERANG ? slave.type : master.type) {}

void SkillTwoByTwoOtherCombination::Launch() {
    Hit(_bcOrigin.listNearBoardCell);
    GameSkillManager::Instance().AddTwoByTwoCombinationProjectileSkill(_board, _bcOrigin, _combinedtype,
                                                                       IsCarpet);
}

} // namespace Tolva
