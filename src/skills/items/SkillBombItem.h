#pragma once

#include "skills/BlastWave.h"
#include "skills/GameSkillBase.h"

namespace Tolva {

/// The blast of the bomb item: a wave from its target over the whole board.
class SkillBombItem final : public GameSkillBase {
public:
    SkillBombItem(Board& board, const BoardCell& origin, bool isCarpet);

    void UpdateMe(float delta) override;
    void Finish() { isDone = true; }

private:
    void OnIgnite() override {}

    BlastWave _wave;
};

} // namespace Tolva
