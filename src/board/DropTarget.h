#pragma once

namespace Tolva {
class Board;
class BoardCell;
struct BoardCellRouteVertices;
} // namespace Tolva

/// The choice of the cell that a block falls into.
namespace Tolva::BoardUtil {

/// The next cell for a block whose cell has the routes `to`; null when it stays for now.
///
/// A block falls straight whenever it can. It slides diagonally only into a cell that nothing will
/// fill from straight upstream, preferring the longer drop, then the larger hollow.
BoardCell* FindDropToBoardCell(const BoardCellRouteVertices& to);

/// The first cell straight downstream that can hold a block, looking through pipes.
BoardCell* FindDropToTopPriority(const BoardCellRouteVertices& to);
/// The same upstream.
BoardCell* FindDropFromTopPriority(const BoardCellRouteVertices& from);

/// Whether nothing will fall straight into `targetcell`. `depth` cells of the lookahead are spent.
bool IsDropToPossibleAdjustingLookahead(const BoardCell& targetcell, int depth);
/// `depth` plus the run of empty cells from `targetcell` straight downstream.
int EstimateDropToEmptyDepth(const BoardCell& targetcell, int depth);
/// The empty cells downstream of `boardcell`, itself included. Marks the cells it enters and skips
/// the marked ones.
int EstimateEmptyBoardCellCount(BoardCell& boardcell);
void ClearCheckingFlag(Board& board);

/// The cell itself, or null when a skill has claimed it.
BoardCell* DoubleCheckOwned(BoardCell* boardcell);

} // namespace Tolva::BoardUtil
