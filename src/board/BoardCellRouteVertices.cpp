/*
 * Keeps the routes on one side of a cell as one straight route plus an ordered list of the others,
 * next to what the generator pass finds out about the cell.
 */
#include "board/BoardCellRouteVertices.h"

#include <algorithm>

namespace Tolva {

void BoardCellRouteVertices::addVertex(BoardCell& boardcell, bool isSecondary) {
    if (!isSecondary && !topPrioirtyRouteVertex) {
        topPrioirtyRouteVertex = &boardcell;
    } else if (std::ranges::count(secondaryPriorityRouteVertices, &boardcell) == 0) {
        secondaryPriorityRouteVertices.push_back(&boardcell);
    }
}

void BoardCellRouteVertices::clear() {
    *this = {};
}

bool BoardCellRouteVertices::IsNormalVertex(const BoardCell& target) const {
    return &target == topPrioirtyRouteVertex ||
           std::ranges::count(secondaryPriorityRouteVertices, &target) > 0;
}

void BoardCellRouteVertices::SetTopPriorityDepthFromGenerator(int depth) {
    isblockpopulatablelinearly = true;
    // Where several chains pass, the deepest count wins: 2, then 5, then 3 leaves 5. The initial
    // -1 loses even to the 0 of a generator.
    maxtopdepthfromgenerator = std::max(maxtopdepthfromgenerator, depth);
}

} // namespace Tolva
