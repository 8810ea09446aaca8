#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/MatchInfo.h"

namespace Tolva {

class Board;

/// One match that a swap would make.
struct HintInfo {
    std::vector<BlockBase*> hintBlocks;
    E_MATCHTYPE matchType = E_MATCHTYPE::NORMAL;
};

} // namespace Tolva

/// Match search, swaps and the recolouring at level start.
/// In a swap, `first` is the cell that the player moved from.
namespace Tolva::BoardUtil {

// Match search: these only read the board.

/// The best match through `origin`, re-centred on its junction. Empty when the cell holds no
/// matchable block; otherwise a record that may hold no match.
std::optional<MatchInfo> FindMatch(Board& board, BoardCell& origin);
/// Whether the block in `origin` is part of a run or a square; cheaper than FindMatch.
bool HasMatch(Board& board, BoardCell& origin);
/// Whether the cell holds a matchable block of `color`; if so it joins `bucket`, when given.
bool CheckBlock(Board& board, int col, int row, int color, std::vector<BoardCell*>* bucket = nullptr);
void GetRowMatchInfo(Board& board, int col, int row, int color, MatchInfo& matchinfo);
void GetColMatchInfo(Board& board, int col, int row, int color, MatchInfo& matchinfo);
void GetTwoByTwoMatchInfo(Board& board, int col, int row, int color, MatchInfo& matchinfo);
/// The record centred on whichever matched cell joins the most blocks; ties keep the earlier.
MatchInfo FindInnerBetterMatch(Board& board, MatchInfo matchinfo);

// Swap tests: these leave the board as they found it.

/// Whether the cells are neighbours; a toy ball also reaches the diagonal ones.
bool CheckSwapPossiblePosition(const BoardCell& first, const BoardCell& second);
/// Whether the swap is a real one: it makes a match or moves a block that always swaps.
bool CheckSwapPossible(Board& board, BoardCell& first, BoardCell& second);
/// Whether exchanging the two cells' blocks would make a match at either.
bool CheckSwapMakesMatch(Board& board, BoardCell& first, BoardCell& second);
/// What the swap would match: a rainbow pair, the match at `first`, the match at `second`.
std::vector<HintInfo> FindPossibleHintInfo(Board& board, BoardCell& first, BoardCell& second);

// Swaps

/// Exchanges the blocks of two cells at once, without motion. Either cell may be empty.
void SwapBlock(BoardCell& first, BoardCell& second);
/// The exchange of a trial swap; a second call restores the board.
void PreSwapBlock(BoardCell& first, BoardCell& second);
/// Carries out a real swap of the player as one of the three cases below.
void SwapBlockByUser(BoardCell& first, BoardCell& second);
void NormalSwapBlockByUser(BoardCell& first, BoardCell& second, bool iscarpet);
void RainbowSwapByUser(BoardCell& first, BoardCell& second, bool iscarpet);
void MarbleRollByUser(BoardCell& first, BoardCell& second);
/// Sends both blocks there and back; the cells keep them.
void FakeSwap(BoardCell& first, BoardCell& second);

// Level set-up

/// Recolours the normal blocks whose colour was drawn so that none of them stands in a match.
/// False, with the drawn colours kept, when no such colouring is found within the step budget.
bool BreakPreMatch(Board& board);
/// The search behind BreakPreMatch, over the blocks of `cells`.
bool BreakMatch(Board& board, std::span<BoardCell* const> cells, std::span<const int> colors);
void ChangeSkins(std::span<BoardCell* const> cells);

} // namespace Tolva::BoardUtil
