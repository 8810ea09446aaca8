#pragma once

#include "skills/BlastWave.h"
#include "skills/combinations/CombinationSkill.h"

namespace Tolva {

/// Rainbow + rainbow: after a long wind-up a wave from between the two pops the whole board.
class SkillDoubleWildCombination final : public CombinationSkill {
public:
    SkillDoubleWildCombination(Board& board, BlockBase& master, BlockBase& slave);

    void UpdateMe(float delta) override;

private:
    enum class Phase { WindUp, Burst, Wave, Over };

    void OnIgnite() override;

    Phase _phase = Phase::WindUp;
    BlastWave _wave;
    BorrowedSkin& _skin = AddSkin();
};

} // namespace Tolva
