#pragma once

#include <vector>

namespace Tolva {

class BlockBase;
class BoardCell;

/// The kind of a match or of a possible move; lower is better.
enum class E_MATCHTYPE {
    COMBINATION_DOUBLEWILD,  ///< Two rainbow blocks.
    COMBINATION_WILD_BOMB,   ///< A rainbow block and another special.
    COMBINATION_DOUBLEBOMB,  ///< Two other specials.
    COMBINATION_WILD_NORMAL, ///< A rainbow block and a normal block.
    NORMAL_WILD,             ///< A run of five or more.
    NORMAL_BOMB,             ///< Two crossing runs.
    NORMAL_LINE,             ///< A run of four.
    NROMAL_PLANE,            ///< A 2 by 2 square.
    NORMAL,                  ///< A run of three.
};

/// The runs and squares of one colour through one cell. It may hold no match at all.
struct MatchInfo {
    /// The shortest run that counts.
    static constexpr int MinRun = 3;

    /// The centre of the match, where its special block appears.
    BoardCell* matchOrigin = nullptr;
    /// Length of the vertical run, origin included: 1, or at least MinRun.
    int colMatch = 1;
    /// Its other cells: those below, then those above, nearest first. Empty without a run.
    std::vector<BoardCell*> colBucket;
    /// Length of the horizontal run, origin included: 1, or at least MinRun.
    int rowMatch = 1;
    /// Its other cells: those to the left, then those to the right. Empty without a run.
    std::vector<BoardCell*> rowBucket;
    /// The three other cells of each square; a cell of two squares is listed twice.
    std::vector<BoardCell*> squareBucket;
    /// The match spreads carpet; set by PreCheckCarpet.
    bool IsCarpet = false;

    bool isMatchableSet() const;
    E_MATCHTYPE GetMatchResultType() const;

    /// The blocks of the two runs, the origin once.
    int getMatchBlockCount() const;
    /// The scored count: the runs and every square entry.
    int GetCountOfMatchRelatedBlocks() const;
    /// The scored count of a match that makes a plane.
    int GetCountOfMatchRelatedBlocksForTwoByTwo() const;

    /// Column, row and square cells, without the origin.
    std::vector<BoardCell*> getMatchingBoardCells() const;
    /// The blocks of the column, the row, the origin and the squares.
    std::vector<BlockBase*> getMatchingBlocks() const;
    /// Whether the cell is one of the matched cells other than the origin.
    bool isMatchBaordCell(const BoardCell& boardcell) const;

    /// Sets IsCarpet when any matched cell is a source of carpet.
    void PreCheckCarpet();
    /// Moves the origin off a covered block. False when every matched block is covered.
    bool TrySwitchOrigin();
};

} // namespace Tolva
