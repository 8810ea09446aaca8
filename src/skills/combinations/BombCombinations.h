#pragma once

#include <initializer_list>

#include "skills/combinations/CombinationSkill.h"

namespace Tolva {

/// Bomb + bomb: eight blasts around the origin, and a bonus bomb left on it.
class SkillDoubleThreeByThreeCombination final : public SteppedCombination {
public:
    SkillDoubleThreeByThreeCombination(Board& board, BlockBase& master, BlockBase& slave)
        : SteppedCombination(board, master, slave) {}

private:
    void OnIgnite() override;
    void BlastAt(std::initializer_list<Vec2Int> offsets) const;
    void Finish();
};

/// Bomb + bomb in two beats: one ordinary blast, and a big bonus bomb left on the origin.
class SkillDoubleThreeByThreeCombination2 final : public SteppedCombination {
public:
    SkillDoubleThreeByThreeCombination2(Board& board, BlockBase& master, BlockBase& slave)
        : SteppedCombination(board, master, slave) {}

private:
    void OnIgnite() override;
    void Blast();
    void Finish();
};

} // namespace Tolva
