/*
 * Keeps the list of running skills and gives them their fixed step until they report themselves
 * done. The factories build a skill through Enlist, ignite it and in many cases start a picture, a
 * sound or a shake of the board beside it. Skills call factories in turn, so the list can grow
 * while UpdateMe or CutShort walks it, and both loops allow for that. A retired skill leaves the
 * running list, but its object lives on in _levelSkills until Clear.
 */
#include "skills/GameSkillManager.h"

#include <utility>

#include "board/BoardCell.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/combinations/BombCombinations.h"
#include "skills/combinations/CarryingPlanes.h"
#include "skills/combinations/PlaneCombinations.h"
#include "skills/combinations/SkillDoubleFourByOne.h"
#include "skills/combinations/SkillDoubleWildCombination.h"
#include "skills/combinations/SkillThreeByThreePlusFourByOne.h"
#include "skills/combinations/SkillWildCombination.h"
#include "skills/flow/SkillApplyBooster.h"
#include "skills/flow/SkillFinale.h"
#include "skills/flow/SkillShowGravity.h"
#include "skills/items/SkillBombItem.h"
#include "skills/specials/BombSkills.h"
#include "skills/specials/BringDownColorBombSkill.h"
#include "skills/specials/PlaneSkills.h"
#include "skills/specials/SkillLineRemove.h"
#include "skills/specials/SkillRainbow3.h"

namespace Tolva {

namespace {

// Seconds from the start of a blast's picture to its first hit.
constexpr float BombFuse = 0.25F;
constexpr float BombItemFuse = 0.3F;

GameEffectManager& Effects() {
    return GameEffectManager::Instance();
}

} // namespace

// Defaulted here because the header only declares GameSkillBase, and the unique_ptr elements of
// _levelSkills need the complete type to delete their skills.
GameSkillManager::GameSkillManager() = default;
GameSkillManager::~GameSkillManager() = default;

void GameSkillManager::Init() {
    _bInited = true;
}

// Does nothing before Init. The flag stays set afterwards, so the manager can serve another level
// and be cleared again.
void GameSkillManager::Clear() {
    if (!_bInited) return;
    DestroyRunningSkills();
    // _listSkills holds plain pointers to these objects, so it has to be emptied before they are
    // freed.
    _levelSkills.clear();
}

void GameSkillManager::CutShort() {
    // A rainbow that is cut short pops its targets, which may append further skills.
    for (std::size_t i = 0; i < _listSkills.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The reference is to the skill and not to its slot, so it stays valid when an append
        // moves the vector's storage. The size is read anew each round, so appended skills are
        // reached in the same loop.
        GameSkillBase& skill = *_listSkills[i];
        // A skill still on its fuse has not run OnIgnite, so it is only destroyed below, which
        // also ends its wait.
        if (skill.isIgnited && !skill.isDone) skill.CutShort();
    }
    DestroyRunningSkills();
}

void GameSkillManager::DestroyRunningSkills() {
    // The member list is already empty when the first Destroy runs, so IsStable returns true from
    // then on.
    for (GameSkillBase* skill : std::exchange(_listSkills, {})) skill->Destroy();
}

void GameSkillManager::UpdateMe(float delta) {
    // Taken once, so a skill added during the pass waits for the next one. With three running and
    // the first launching another, indexes 0 to 2 are stepped and index 3 is left alone.
    const std::size_t count = _listSkills.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameSkillBase& skill = *_listSkills[i];
        if (skill.isIgnited && !skill.isDone) skill.UpdateMe(delta);
        // Tested apart from the step, because a skill can finish inside OnIgnite without a single
        // UpdateMe, as a carrying plane that finds no target does.
        if (skill.isDone) _listSkillsToDispose.push_back(&skill);
    }
    // Removal waits for the end of the loop above, where erasing would shift the indexes and skip
    // a skill. Destroy does not delete the skill, so references to it still hold.
    for (GameSkillBase* skill : _listSkillsToDispose) {
        std::erase(_listSkills, skill);
        skill->Destroy();
    }
    _listSkillsToDispose.clear();
}

// Ownership goes to _levelSkills and a plain pointer to the running list. From here on IsStable is
// false, even while the skill waits on a fuse.
template <class Skill, class... Args>
Skill& GameSkillManager::Enlist(Args&&... args) {
    auto owned = std::make_unique<Skill>(std::forward<Args>(args)...);
    Skill& skill = *owned;
    _levelSkills.push_back(std::move(owned));
    _listSkills.push_back(&skill);
    return skill;
}

template <class Skill, class... Args>
void GameSkillManager::StartWithMatchSound(Args&&... args) {
    auto& skill = Enlist<Skill>(std::forward<Args>(args)...);
    PlayIngameSound("sfx_block_special_match");
    skill.Ignite();
}

void GameSkillManager::AddLineRemoveSkill(Board& board, BoardCell& origin, E_SkillLDirection direction,
                                          const LineSweep& sweep) {
    Enlist<SkillLineRemove>(board, origin, direction, sweep).Ignite();
}

// Two separate skills run, one each way from the origin, and IsStable stays false until both are
// done. noEffect drops only the streak; the board shakes regardless.
void GameSkillManager::AddVerticalRemoveSkill(Board& board, BoardCell& origin, const LineSweep& sweep) {
    AddLineRemoveSkill(board, origin, E_SkillLDirection::NORTH, sweep);
    AddLineRemoveSkill(board, origin, E_SkillLDirection::SOUTH, sweep);
    if (!sweep.noEffect) Effects().AddVerticalEffect(origin.displayX, origin.displayY);
    Effects().ShakeBoard(false);
}

void GameSkillManager::AddHorizontalRemoveSkill(Board& board, BoardCell& origin, const LineSweep& sweep) {
    AddLineRemoveSkill(board, origin, E_SkillLDirection::WEST, sweep);
    AddLineRemoveSkill(board, origin, E_SkillLDirection::EAST, sweep);
    if (!sweep.noEffect) Effects().AddHorizontalEffect(origin.displayX, origin.displayY);
    Effects().ShakeBoard(false);
}

// Ignites without a fuse, so OnIgnite has already run when the picture is added.
void GameSkillManager::AddBombSkill(Board& board, BoardCell& origin, bool noEffect, bool isCarpet) {
    Enlist<SkillBomb>(board, origin, isCarpet).Ignite();
    if (!noEffect) Effects().AddBombEffect(origin.displayX, origin.displayY, 1, /*hasFuse=*/false);
    Effects().ShakeBoard(false);
}

// The picture starts now and OnIgnite follows after BombFuse. In between the skill is listed but
// not stepped.
void GameSkillManager::AddBombSkill2(Board& board, BoardCell& origin, bool isCarpet) {
    Enlist<SkillBomb2>(board, origin, isCarpet).Ignite(BombFuse);
    Effects().AddBombEffect(origin.displayX, origin.displayY, 1);
}

void GameSkillManager::AddBonusBombSkill(Board& board, BoardCell& origin) {
    auto& skill = Enlist<SkillBonusBomb>(board, origin);
    Effects().AddBonusBombEffect(origin.displayX, origin.displayY);
    skill.Ignite();
}

void GameSkillManager::AddRainbowSkill(Board& board, BoardCell& origin, RainbowBlock& block, bool isCarpet) {
    Enlist<SkillRainbow3>(board, origin, block, isCarpet).Ignite();
}

void GameSkillManager::AddNormalPlaneSkill(Board& board, BoardCell& origin, bool isCarpet, bool noEffect) {
    Enlist<SkillNormalPlane>(board, origin, isCarpet, noEffect).Ignite();
}

void GameSkillManager::AddDoubleTwoByTwoCombinationSkill(Board& board, BlockBase& master, BlockBase& slave) {
    StartWithMatchSound<SkillTwoByTwoCombination>(board, master, slave);
}

void GameSkillManager::AddTwoByTwoCombinationSkill(Board& board, BlockBase& master, BlockBase& slave) {
    StartWithMatchSound<SkillTwoByTwoOtherCombination>(board, master, slave);
}

void GameSkillManager::AddWildCombinationSkill(Board& board, BlockBase& master, BlockBase& slave) {
    Enlist<SkillWildCombination>(board, master, slave).Ignite();
}

void GameSkillManager::AddDoubleWildCombinationSkill(Board& board, BlockBase& master, BlockBase& slave) {
    Enlist<SkillDoubleWildCombination>(board, master, slave).Ignite();
}

void GameSkillManager::AddThreeByThreePlusFourByOneCombinationSkill(Board& board, BlockBase& master,
                                                                    BlockBase& slave) {
    StartWithMatchSound<SkillThreeByThreePlusFourByOne>(board, master, slave);
}

void GameSkillManager::AddDoubleThreeByThreeCombinationSkill(Board& board, BlockBase& master,
                                                             BlockBase& slave) {
    StartWithMatchSound<SkillDoubleThreeByThreeCombination>(board, master, slave);
}

void GameSkillManager::AddDoubleThreeByThreeCombination2Skill(Board& board, BlockBase& master,
                                                              BlockBase& slave) {
    StartWithMatchSound<SkillDoubleThreeByThreeCombination2>(board, master, slave);
}

void GameSkillManager::AddDoubleFourByOneCOmbinationSkill(Board& board, BlockBase& master, BlockBase& slave) {
    StartWithMatchSound<SkillDoubleFourByOne>(board, master, slave);
}

void GameSkillManager::AddTwoByTwoProjectileSkill(Board& board, BoardCell& origin, bool afterblow,
                                                  bool isCarpet) {
    Enlist<SkillTwoByTwoProjectile>(board, origin, afterblow, isCarpet).Ignite();
}

void GameSkillManager::AddTwoByTwoCombinationProjectileSkill(Board& board, BoardCell& origin,
                                                             E_Blocktype payload, bool isCarpet) {
    StartWithMatchSound<SkillTwoByTwoCombinationProjectile2>(board, origin, payload, isCarpet);
}

void GameSkillManager::AddWildCombinationProjectileSkill(Board& board, Vec2 origin, BlockBase& target,
                                                         E_Blocktype special, bool isCarpet) {
    Enlist<SkillWildCombinationProjectile>(board, origin, target, special, isCarpet).Ignite();
}

// The reference outlives the projectile's run, because retiring only takes it off the running
// list; after Clear it dangles.
ColorBombProjectile& GameSkillManager::AddColorBombProjectileSkill(Board& board, Vec2 origin,
                                                                   BlockBase& target, E_Blocktype type,
                                                                   int color) {
    auto& skill = Enlist<ColorBombProjectile>(board, origin, target, type, color);
    skill.Ignite();
    return skill;
}

void GameSkillManager::AddBringDownColorBombSkill(Board& board, BringdownBlock& block) {
    Enlist<BringDownColorBombSkill>(board, block).Ignite();
}

// Shows the same picture as AddBonusBombSkill, but holds the ignition back by 0.3 seconds where
// that one ignites at once.
void GameSkillManager::AddBombItemSkill(Board& board, BoardCell& origin, bool isCarpet) {
    auto& skill = Enlist<SkillBombItem>(board, origin, isCarpet);
    Effects().AddBonusBombEffect(origin.displayX, origin.displayY);
    skill.Ignite(BombItemFuse);
}

void GameSkillManager::AddFinaleSkill(Board& board) {
    Enlist<SkillFinale>(board).Ignite();
}

void GameSkillManager::AddApplyBoosterSkill(Board& board) {
    Enlist<SkillApplyBooster>(board).Ignite();
}

void GameSkillManager::AddShowingGravitySkill(Board& board) {
    Enlist<SkillShowGravity>(board).Ignite();
}

} // namespace Tolva
