#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "drive/bot/Bot.h"
#include "engine/E_EngineState.h"
#include "platform/core/Input.h"

namespace Tolva {
class GameEngine;
}

namespace Tolva::Drive {

class Driver;

/// Plays a level with the driver's finger. Cells are column and row, row 0 at the bottom.
/// What needs a board throws `CommandError` without one.
class BoardPlayer {
public:
    explicit BoardPlayer(Driver& driver) : _driver(driver) {}

    /// The engine, while it has a board; otherwise null.
    static GameEngine* FindEngine();
    static GameEngine& Engine();

    /// Builds `level` from any page, past the lobby and for no life. The goal popup is open then,
    /// and nothing on the board has moved yet.
    void BuildLevel(int level);
    /// The same with `text` in place of the level's file, which must exist.
    void BuildLevel(int level, std::string_view text);
    /// Hides every popup and lets an engine that waits for one go on.
    static void ClosePopups();
    /// Closes the goal and tutorial popups and runs until the board has had its first fall.
    void PassIntro();

    /// The centre of a cell on the driver's screen.
    static Vec2 ScreenPoint(Vec2Int cell);
    /// One touch event over the centre of a cell, then one frame.
    void Touch(Platform::TouchPhase phase, Vec2Int cell);
    void Tap(Vec2Int cell);
    void Swipe(Vec2Int from, Vec2Int to);

    /// Runs until the engine is in one of `states`, and gives that one.
    E_EngineState UntilState(std::initializer_list<E_EngineState> states);
    /// Runs until the player's turn, the continue popup or the end of the level. The turn counts once no
    /// popup is left fading out over the board, which takes no touch until then.
    void Settle();
    /// A popup is hidden and still fading out, and none is shown.
    static bool IsPopupFadingOut();
    /// Makes the bot's move, in the player's turn, without waiting for what follows.
    void MakeBotMove();
    /// Lets the bot play until it is out of moves, the level ends or it has made `moves` moves,
    /// settling after each. Gives the number made.
    int Play(int moves = std::numeric_limits<int>::max());
    /// Plays to the end, skipping a long finale, and throws when the board rests with a fault.
    /// `actsInstead` is asked in each turn, and answers true when it has taken the turn itself.
    void PlayAndInspect(const std::function<bool()>& actsInstead = {});

private:
    /// Says what keeps the board from coming to rest, when `done` takes too long.
    void Until(const std::function<bool()>& done);

    Driver& _driver;
};

} // namespace Tolva::Drive
