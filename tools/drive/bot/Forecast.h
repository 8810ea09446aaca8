#pragma once

#include <bitset>

#include "board/level/LevelLayout.h"

namespace Tolva {
class Board;
class BoardCell;
} // namespace Tolva

namespace Tolva::Drive {

class Appraisal;

/// Adds up the worth of what one move would hit, following chains of special blocks. It foresees
/// no cascades, as a player mostly cannot, and it changes nothing.
class Forecast {
public:
    /// `keepsSpecials` is false on the last move, after which a special block is of no use.
    Forecast(Board& board, const Appraisal& appraisal, bool keepsSpecials);

    /// The match through `cell`, if there is one.
    void Match(BoardCell& cell);
    /// The special block in `cell` goes off.
    void Fire(BoardCell& cell, bool laysCarpet);
    /// The rainbow block in `rainbow` takes every block of `color`.
    void FireRainbow(BoardCell& rainbow, int color, bool laysCarpet);
    /// The special block in `master` is moved onto that in `slave`.
    void Combine(BoardCell& master, BoardCell& slave, bool laysCarpet);

    float Value() const { return _value; }

private:
    using CellSet = std::bitset<LevelLayout::CellCount>;

    /// Counts a hit on `cell`, which may be null, and sets off a special block there.
    void Hit(BoardCell* cell);
    void HitNeighbours(const BoardCell& cell);
    /// Takes the special block in `cell` off the board without its own blast.
    void Spend(BoardCell& cell);
    void Blast(E_Blocktype kind, BoardCell& origin);
    void Sweep(BoardCell* origin, Vec2Int axis);
    /// Hits the cells at most `reach` columns and rows, and `steps` steps, from `origin`.
    void Area(const BoardCell& origin, int reach, int steps);
    /// A plane lands on the most valuable cell and fires `payload` there.
    void Plane(E_Blocktype payload);
    void TakeColor(int color);
    int CommonestColor() const;
    float Worth(E_Blocktype special) const;

    Board& _board;
    const Appraisal& _appraisal;
    bool _keepsSpecials;
    bool _laysCarpet = false;
    CellSet _hit;
    CellSet _touched;
    float _value = 0;
};

} // namespace Tolva::Drive
