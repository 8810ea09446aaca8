#pragma once

#include <vector>

#include "skills/CellClaims.h"
#include "skills/combinations/CombinationSkill.h"

namespace Tolva {

/// Bomb + line: the neighbours are drawn into the origin, then three rows and three columns are swept.
class SkillThreeByThreePlusFourByOne final : public SteppedCombination {
public:
    SkillThreeByThreePlusFourByOne(Board& board, BlockBase& master, BlockBase& slave)
        : SteppedCombination(board, master, slave) {}

    /// Stops the eight neighbours where they are, to be removed with the blocks that were drawn in.
    void SuspendNeighbours();

private:
    void OnIgnite() override;
    void GatherNeighbours();
    void DrawIn(BlockBase& block);
    void SweepRows() const;
    void SweepColumns();
    void Finish();

    /// The blocks that were drawn in; sweeps pass them by.
    std::vector<BlockBase*> _listSuspended;
    CellClaims _listOwned;
};

} // namespace Tolva
