/*
 * Plays the two bomb pair combinations as lists of timed steps run by SteppedCombination. Both
 * hold the blocks, slide the master onto the slave, launch their blasts as separate skills, and
 * end by taking the pair away and leaving a bonus block on the origin.
 */
#include "skills/combinations/BombCombinations.h"

#include "board/BoardCell.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr float MergeSeconds = 0.4F;
constexpr float BlastInterval = 0.06F;

} // namespace

void SkillDoubleThreeByThreeCombination::OnIgnite() {
    HoldBlocks();
    // Counted from the end of the slide, the blasts come at about 0.4, 0.46, 0.52, 0.58 and 0.64
    // seconds, the last being four diagonal ones together, and Finish at 0.7.
    SlideAndPlay({
        {[this] { PlayCombineEffect(EffectEnd::Ignored); }, MergeSeconds},
        {[this] { BlastAt({{0, 2}}); }, BlastInterval},
        {[this] { BlastAt({{0, -2}}); }, BlastInterval},
        {[this] { BlastAt({{-2, 0}}); }, BlastInterval},
        {[this] { BlastAt({{2, 0}}); }, BlastInterval},
        {[this] { BlastAt({{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}); }, BlastInterval},
        {[this] { Finish(); }},
    });
}

void SkillDoubleThreeByThreeCombination::BlastAt(std::initializer_list<Vec2Int> offsets) const {
    for (const Vec2Int offset : offsets) {
        // Near the edge of the board a neighbour can be null, and that blast is left out.
        BoardCell* cell = _bcOrigin.Neighbour(offset);
        if (cell) GameSkillManager::Instance().AddBombSkill(_board, *cell, false, IsCarpet);
    }
}

void SkillDoubleThreeByThreeCombination::Finish() {
    // The slave stands on the origin and LeaveOnOrigin fills only an empty cell, so the pair has
    // to go first.
    TerminateBlocks();
    LeaveOnOrigin(E_Blocktype::BONUSBOMB);
}

void SkillDoubleThreeByThreeCombination2::OnIgnite() {
    HoldBlocks();
    SlideAndPlay({{[this] { Blast(); }, BlastInterval}, {[this] { Finish(); }}});
}

void SkillDoubleThreeByThreeCombination2::Blast() {
    HideBlocks();
    // The blast is a skill of its own with a 0.25 second fuse, so it outlasts the 0.06 second wait
    // of this step.
    GameSkillManager::Instance().AddBombSkill2(_board, _bcOrigin, IsCarpet);
}

void SkillDoubleThreeByThreeCombination2::Finish() {
    TerminateBlocks();
    LeaveOnOrigin(E_Blocktype::BIGBONUSBOMB);
}

} // namespace Tolva
