#pragma once

#include <span>
#include <vector>

#include "board/systems/Belt.h"

namespace Tolva {

/// All the belts of a level.
class BeltSystem {
public:
    void SetData(Board& board, std::span<const BeltLayout> belts);
    /// Shifts the belts one after another, in the order of the level file.
    void Run();
    void Destroy();

private:
    std::vector<Belt> _listBelt;
};

} // namespace Tolva
