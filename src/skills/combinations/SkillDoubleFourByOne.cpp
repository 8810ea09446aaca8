/*
 * Slides two line blocks together, plays the merge effect, then sends one vertical and one
 * horizontal sweep from the origin cell. The slave ends with the sweeps and the master 0.2 seconds
 * later, through steps that run in the order listed.
 */
#include "skills/combinations/SkillDoubleFourByOne.h"

#include "board/blocks/BlockBase.h"
#include "presentation/IngameSound.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr float MergeSeconds = 0.4F;
/// The master keeps its cell for as long as the swept blocks keep theirs.
constexpr float SweepSeconds = 0.2F;

} // namespace

void SkillDoubleFourByOne::OnIgnite() {
    HoldBlocks();
    SlideAndPlay({
        {[this] { PlayCombineEffect(EffectEnd::Awaited); }, MergeSeconds},
        {[this] { SweepCross(); }, SweepSeconds},
        {[this] { _bbMaster.SetTerminate(true); }},
    });
    PlayIngameSound("sfx_block_special_4x1_4x1");
}

void SkillDoubleFourByOne::SweepCross() {
    GameSkillManager& skills = GameSkillManager::Instance();
    skills.AddVerticalRemoveSkill(_board, _bcOrigin, {.isCarpet = IsCarpet});
    skills.AddHorizontalRemoveSkill(_board, _bcOrigin, {.isCarpet = IsCarpet});
    // Only the slave ends here, as the last step of `OnIgnite()` still needs the master.
    _bbSlave.SetTerminate(true);
    LeaveOnOrigin(E_Blocktype::BONUSBOMB);
}

} // namespace Tolva
