#include "abuse/play/Whereabouts.h"

#include <algorithm>

#include "framework/Constants.h"

namespace Tolva::Abuse {
namespace {

constexpr std::string_view GoalPopup = "GameGoalPopupWidget";
constexpr std::string_view ClearPopup = "GameClearPopupWidget";
/// The clear of a level asks for a review once; it belongs to the results.
constexpr std::string_view ReviewPopup = "ReviewUsPopupWidget";

bool IsFinale(E_EngineState state) {
    using enum E_EngineState;
    return state == WAITFORSTABLETOSTARTFINALE || state == PREFINALE || state == FINALE ||
           state == POSTFINALE;
}

} // namespace

bool Whereabouts::Sight::Shows(std::string_view widget) const {
    return std::ranges::count(widgets, widget) > 0;
}

void Whereabouts::Update(const Sight& sight, bool wasLevelPaid) {
    _isBetweenPages = sight.isBetweenPages;
    _isOnLevelPage = sight.page == Constants::INGAME_PAGE_NAME;
    if (sight.page == Constants::TITLE_PAGE_NAME) _hasSeenTitle = true;
    _isPastTitle = _hasSeenTitle && !sight.isBetweenPages &&
                   (sight.page == Constants::LOBBY_PAGE_NAME || sight.page == Constants::INGAME_PAGE_NAME);

    if (wasLevelPaid) _phase = Phase::Paid;
    // Every level opens with its goals, and the life for it has been paid by then.
    if (sight.Shows(GoalPopup) && _phase != Phase::Playing) {
        _phase = Phase::Playing;
        _isWon = false;
    }
    if (_phase == Phase::Playing) {
        _isWon = _isWon || IsFinale(sight.engine);
        // Given up, the level's page may be left while its board still plays.
        const bool isLeft = !_isOnLevelPage && !sight.isBetweenPages;
        if (sight.engine == E_EngineState::END || isLeft)
            _phase = _isWon && !isLeft ? Phase::Won : Phase::Outside;
    }
    if (sight.Shows(ClearPopup)) _phase = Phase::Results;
    if (_phase == Phase::Results && !sight.Shows(ClearPopup) && !sight.Shows(ReviewPopup))
        _phase = Phase::Outside;
    if (_phase == Phase::Won && !_isOnLevelPage && !sight.isBetweenPages) _phase = Phase::Outside;
}

void Whereabouts::Restarted() {
    *this = {};
}

void Whereabouts::Began(std::string_view page) {
    _hasSeenTitle = page == Constants::LOBBY_PAGE_NAME || page == Constants::INGAME_PAGE_NAME;
}

} // namespace Tolva::Abuse
