#pragma once

#include <optional>
#include <vector>

#include "engine/MatchInfo.h"

namespace Tolva {

class Board;

/// One possible move: the blocks that show it and how good it is.
struct HintSet {
    void SetBlocks(std::vector<BlockBase*> hintBlocks, E_MATCHTYPE type);

    std::vector<BlockBase*> blocks;
    E_MATCHTYPE matchType = E_MATCHTYPE::NORMAL;
    /// Two blocks to be swapped together: two specials, or a rainbow block and a normal one.
    bool isCombinationSet = false;
};

/// Finds the best possible move and shows it once the player has waited for a while.
/// Its search also tells the turn machine whether any move exists.
class HintModule {
public:
    /// Whether a move exists. Searches only when the board has changed since the last call.
    bool SetHint(Board& board);
    /// Offers only the specials that a double tap fires; false when there are none.
    bool CheckAndSetDoubleClickableSpecialBlockAvailable(Board& board);
    /// The move that would be shown; empty when there is none or the board has changed.
    const std::optional<HintSet>& Current() const { return _currentHintSet; }

    /// Starts the delay, at the beginning of the player's turn.
    void StartHint();
    /// No hint for the rest of this turn.
    void StopHint();
    /// The board has changed: stops the hint and drops the move found.
    void SetDirty() { Clear(); }
    void Clear();

    /// Counts the delay down, in the fixed step.
    void UpdateMe(float delta);

    /// Show or hide the move at once.
    void HintOn();
    void HintOff();
    bool IsHintOn() const { return _bHintOn; }

private:
    /// Seconds before a hint shows.
    static constexpr float HintDelay = 2.0F;

    /// Keeps `candidate` when it is strictly better than the move found so far.
    void Consider(HintSet candidate);
    void FindCombinations(const std::vector<BoardCell*>& specials);
    void FindMatches(Board& board, const std::vector<BoardCell*>& normals);
    void FindDoubleTaps(const std::vector<BoardCell*>& specials);

    float _fTimer = 0.0F;
    bool _bDirty = true;
    bool _bPlaying = false;
    bool _bHintOn = false;
    std::optional<HintSet> _currentHintSet;
};

} // namespace Tolva
