#pragma once

#include "skills/combinations/CombinationSkill.h"

namespace Tolva {

/// Line + line, whatever their directions: the origin's column and row, and a bonus bomb left on it.
class SkillDoubleFourByOne final : public SteppedCombination {
public:
    SkillDoubleFourByOne(Board& board, BlockBase& master, BlockBase& slave)
        : SteppedCombination(board, master, slave) {}

private:
    void OnIgnite() override;
    void SweepCross();
};

} // namespace Tolva
