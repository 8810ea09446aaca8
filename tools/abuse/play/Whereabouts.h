#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/E_EngineState.h"

namespace Tolva::Abuse {

/// Where the player is, as an onlooker tells it: from the life paid for a level, the popups that open and
/// close, the state of the board and the pages seen. The game keeps its own idea of this, and its rules
/// are what is checked, so it is never asked.
class Whereabouts {
public:
    /// What one frame showed.
    struct Sight {
        std::vector<std::string> widgets; ///< class names, back to front
        E_EngineState engine = E_EngineState::STANDBY;
        /// The current page's class name; empty before the first.
        std::string page;
        bool isBetweenPages = false;

        bool Shows(std::string_view widget) const;
    };

    /// After every frame. `wasLevelPaid` tells that a life has been taken in it for a level, from its start
    /// popup or a retry: the level waits for its interstitial, then its page, until its goals show.
    void Update(const Sight& sight, bool wasLevelPaid);
    /// The game has started again, on its splash page and in no level.
    void Restarted();
    /// Watching begins after the game's start, with `page` current: past the title, its sync is taken
    /// to be over.
    void Began(std::string_view page);

    /// Certainly in a level that is not over: a life has been paid for it and it waits to begin, its board
    /// plays, or its results are up. A lost level is over once its board has ended it, as a retry costs a
    /// life of its own.
    bool IsInLevel() const { return _phase != Phase::Outside && _phase != Phase::Won; }
    /// A level runs: from the life paid for it to its results closed, a won level's last moves included.
    bool IsLevelRunning() const { return _phase != Phase::Outside; }
    /// Perhaps in a level, as the game may judge it: also on the level's page while its board has ended,
    /// and between a won level's last move and its results.
    bool MayBeInLevel() const { return _phase != Phase::Outside || _isOnLevelPage; }
    /// Since the game last started its title has been current, and now the lobby or a level is, with no page
    /// on its way: the title's sync is over.
    bool IsPastTitle() const { return _isPastTitle; }
    bool IsBetweenPages() const { return _isBetweenPages; }

private:
    enum class Phase {
        Outside,
        Paid,    ///< The life is paid; the goal popup has yet to open.
        Playing, ///< The goal popup has opened, and the board has yet to end the level.
        Won,     ///< The board has ended the level after its finale; the results have yet to open.
        Results, ///< The results are up, or the popups that they lead to.
    };

    Phase _phase = Phase::Outside;
    /// The level in play has reached its finale.
    bool _isWon = false;
    bool _hasSeenTitle = false;
    bool _isPastTitle = false;
    bool _isBetweenPages = false;
    bool _isOnLevelPage = false;
};

} // namespace Tolva::Abuse
