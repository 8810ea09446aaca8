#pragma once

#include <string_view>
#include <vector>

#include "board/BoardTypes.h"
#include "skills/combinations/CombinationSkill.h"

namespace Tolva {

/// A plane swapped with a special that is no rainbow: the two merge and launch something. The
/// board is frozen from the swap until a second after the launch.
class PlaneCombination : public SteppedCombination {
protected:
    PlaneCombination(Board& board, BlockBase& master, BlockBase& slave, std::string_view sound)
        : SteppedCombination(board, master, slave), _sound(sound) {}

    virtual void Launch() = 0;
    void Hit(const std::vector<BoardCell*>& cells) const;

private:
    void OnIgnite() final;
    void Merge();

    std::string_view _sound;
};

/// Plane + plane: the eight neighbours are hit and three planes take off.
class SkillTwoByTwoCombination final : public PlaneCombination {
public:
    SkillTwoByTwoCombination(Board& board, BlockBase& master, BlockBase& slave);

private:
    void Launch() override;
};

/// Plane + line or bomb: the four neighbours are hit and one plane carries the other block away.
class SkillTwoByTwoOtherCombination final : public PlaneCombination {
public:
    SkillTwoByTwoOtherCombination(Board& board, BlockBase& master, BlockBase& slave);

private:
    void Launch() override;

    E_Blocktype _combinedtype;
};

} // namespace Tolva
