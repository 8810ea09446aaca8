#pragma once

#include <vector>

namespace Tolva {

class BoardCell;

/// One side of a cell's drop routes: where its block may fall to, or where blocks may come from.
struct BoardCellRouteVertices {
    /// The cell lies on a straight chain that starts at a generator.
    bool isblockpopulatablelinearly = false;
    /// The largest number of straight steps from a generator; -1 when there is none.
    int maxtopdepthfromgenerator = -1;
    /// The first straight route found, or null.
    BoardCell* topPrioirtyRouteVertex = nullptr;
    /// The other routes, in the order found.
    std::vector<BoardCell*> secondaryPriorityRouteVertices;

    /// A second straight route becomes a secondary one.
    void addVertex(BoardCell& boardcell, bool isSecondary);
    void clear();
    /// Whether `target` is one of the routes. A block that falls anywhere else went through a pipe.
    bool IsNormalVertex(const BoardCell& target) const;
    void SetTopPriorityDepthFromGenerator(int depth);
};

} // namespace Tolva
