#pragma once

#include <vector>

namespace Tolva {

class BoardCell;

/// The cells that one skill keeps falling blocks out of.
class CellClaims {
public:
    void Claim(BoardCell& cell);

    /// Lets go of every cell and queues those that nobody else claims for their refill.
    void ReleaseAll();

private:
    std::vector<BoardCell*> _cells;
};

} // namespace Tolva
