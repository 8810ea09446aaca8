#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Tolva {

class Board;
class BoardCell;

/// A circle that grows from a point and hits every cell of the board once, as it gets there.
/// A block that is busy at that moment is spared.
class BlastWave {
public:
    /// `origin` is board-local.
    BlastWave(const Board& board, Vec2 origin);

    /// Grows for `delta` seconds. True once every cell has been reached.
    bool Advance(float delta, bool isCarpet);

private:
    struct Target {
        BoardCell* cell;
        float distance;
        bool isChecked = false;
    };

    std::vector<Target> _listTargets;
    float _radius = 0;
};

} // namespace Tolva
