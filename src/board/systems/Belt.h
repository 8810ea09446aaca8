#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Tolva {

class Board;
class BoardCell;
struct BeltLayout;

/// A conveyor that shifts every block on its path by one cell after each swap. On an open belt the
/// last block reappears before the first cell.
class Belt {
public:
    /// Takes the path and lays its pieces.
    void SetData(Board& board, const BeltLayout& layout);
    void Run();
    void Destroy();

private:
    /// Lays the piece of a cell that is entered by the step `previous` and left by `current`.
    void SetBeltSkin(const BoardCell& cell, char previous, char current);
    void SetOpenBeltWarpPosition(const BoardCell& first, char letter);

    std::vector<BoardCell*> _listBoardCells;
    bool _bClosedBelt = false;
    /// Where a block re-enters an open belt, in board coordinates.
    Vec2 _v2OpenBeltWarpPosition{};
    std::vector<Ref<SceneObject>> _listGoSkins;
};

} // namespace Tolva
