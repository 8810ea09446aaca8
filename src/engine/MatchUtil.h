#pragma once

#include <optional>

#include "board/BoardTypes.h"
#include "engine/MatchInfo.h"

/// Turns a found match into pops, a special block, combo and score.
namespace Tolva::MatchUtil {

/// Whether the record exists and holds a run or a square.
bool CheckMatch(const std::optional<MatchInfo>& matchinfo);

/// The special block that a match makes; NONE for a plain run of three.
E_Blocktype SpecialMadeBy(const MatchInfo& match);

/// Resolves the match, if there is one. Called by the board for each cell whose swap or fall has
/// ended; a match that is not the player's own adds one to the combo.
void HandleMatch(std::optional<MatchInfo> matchinfo, bool isuserswap);

/// Pops every matched block.
void PopMatches(const MatchInfo& matchinfo);

/// Makes sure that the origin holds an uncovered block; false when the match has none.
bool CheckAndTryMakeValidOrigin(MatchInfo& matchinfo);
/// Sends the blocks of the two runs into the origin.
void MergeRelatedBlocks(const MatchInfo& matchinfo);
/// Replaces the cell's block by the special block that a match has made.
void PlaceNewBlock(BoardCell& target, BlockBase& newblock, bool iscarpet);

/// `scorebase` times the combo, which counts as 1 to 4.
int ComboAppliedScore(int scorebase);

} // namespace Tolva::MatchUtil
