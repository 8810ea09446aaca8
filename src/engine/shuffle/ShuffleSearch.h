#pragma once

#include <array>
#include <span>
#include <vector>

namespace Tolva {

class BlockBase;
class Board;
class BoardCell;

/// The blocks still to be placed, by colour.
struct BlockCountInfo {
    struct Group {
        int color = 0;
        std::vector<BlockBase*> blocks;
    };

    explicit BlockCountInfo(std::span<BlockBase* const> blocklist);

    /// Some colour has three blocks, and there is another colour to keep them apart.
    bool IsPossibleToMakeThreeMatchPattern() const;
    int TotalRemainBlockCount() const;

    /// In the order in which the colours first occur.
    std::vector<Group> groups;
};

/// A move that could be planted: with one colour on `fixedmatches`, a block of that colour swapped
/// from any of `targets` into `pivot` completes a match.
struct PossibleMatchInfo {
    BoardCell* pivot = nullptr;
    int color = 0;
    std::vector<BoardCell*> fixedmatches;
    std::vector<BoardCell*> targets;
};

/// Deals lifted blocks back onto their emptied cells: plants one move, then fills the rest without
/// a match. The blocks are attached to the cells but are not told so.
class ShuffleSearch {
public:
    ShuffleSearch(Board& board, std::span<BoardCell* const> cells, std::span<BlockBase* const> blocks);

    /// True when every cell has been filled; otherwise they are all still empty.
    bool Run();

private:
    /// Cells 0 to 2 form a line, which the block of cell 3 completes when swapped into cell 0.
    using Placement = std::array<BoardCell*, 4>;
    using Group = BlockCountInfo::Group;

    /// Every place where a pattern lies wholly on empty floor.
    std::vector<Placement> CheckThreeMatchPattern() const;
    bool TryPopulatePatternNoPreMatchAllowed(std::vector<Placement> placements);

    /// The harder search also builds its move on squares and on blocks that stay in place.
    std::vector<BoardCell*> GetHardShufflePatternableBoardcell() const;
    std::vector<PossibleMatchInfo> SearchHardShufflePatterns() const;
    bool TryPopulateHardShuffleNoPreMatchAllowed(std::vector<PossibleMatchInfo> candidates);

    /// Puts blocks of `group` on `seeds` and fills the other cells; undoes all of it on failure.
    bool TryPlant(Group& group, std::span<BoardCell* const> seeds);
    bool PopulateRemainBlocksNoMatchAllowed(std::span<BoardCell* const> cells);

    std::vector<Group*> ShuffledGroups();

    Board& _board;
    std::span<BoardCell* const> _cells;
    BlockCountInfo _pool;
    /// Fill steps of the present attempt.
    int _recurrsioncount = 0;
    /// Fill steps left to all attempts of the present search.
    int _budget = 0;
};

} // namespace Tolva
