#pragma once

#include <gtest/gtest.h>

#include "board/BoardCell.h"
#include "common/TempFolder.h"
#include "data/ItemTypes.h"
#include "drive/BoardPlayer.h"
#include "drive/BoardReport.h"
#include "drive/Driver.h"
#include "drive/levels/LevelSketch.h"

namespace Tolva::Testing {

/// The real game, headless, playing a small board written as text (see Drive::LevelSketch):
///
///     BoardGame game({.board = "1 1 2 1 box"});
///     game.Swipe({3, 0}, {2, 0});
///     game.Settle();
///     EXPECT_EQ(game.Picture(), ". . . 2 box");
///
/// Nothing refills unless a cell is marked "gen". One game can play many boards in turn, which is much
/// faster than a game for each. Cells are column and row, row 0 at the bottom.
class BoardGame {
public:
    /// The level file that the boards are written to.
    static constexpr int LEVEL = 1;

    /// A game without a level yet.
    BoardGame() : BoardGame(1, {}) {}
    BoardGame(std::uint64_t seed, std::optional<Vec2Int> screenSize);
    /// A game that has started `level`.
    explicit BoardGame(const Drive::LevelSketch& level, std::uint64_t seed = 1);

    /// Builds a level in place of the present one and stays at the goal popup: nothing has fallen,
    /// matched or been shuffled, but board objects and skills are stepped.
    void Build(const Drive::LevelSketch& level);
    /// Builds a level and runs to its first turn, or to where Settle would stop.
    void Start(const Drive::LevelSketch& level);

    // Input

    void Touch(Platform::TouchPhase phase, Vec2Int cell) { _player.Touch(phase, cell); }
    void Tap(Vec2Int cell) { _player.Tap(cell); }
    void DoubleTap(Vec2Int cell);
    void Swipe(Vec2Int from, Vec2Int to) { _player.Swipe(from, to); }
    /// Arms an item as the item bar does, and taps `cell`.
    void UseItem(eItemsType item, Vec2Int cell);
    /// Hides the popups and lets the engine take its next step.
    void ClosePopups();

    // Time. Waiting for more than two minutes of game time throws.

    void Frames(int count) { _driver.Frames(count); }
    void RunUntil(const std::function<bool()>& done) { _driver.Until(done, "the test's condition"); }
    /// Runs to the end of the turn and checks the resting board for faults. It stops before a
    /// reshuffle, a finale or a continue, so the board is as the turn left it.
    void Settle();

    // What there is to see

    /// The board in the notation of LevelSketch, rows joined by " / ".
    std::string Picture() const { return Drive::DrawBoard(TheBoard()); }
    GameEngine& Engine() const { return Drive::BoardPlayer::Engine(); }
    Board& TheBoard() const;
    BoardCell& Cell(Vec2Int position) const;
    E_EngineState State() const;
    int Moves() const;
    /// What is left of a goal, as the rules see it.
    int GoalLeft(size_t goal = 0) const;
    /// Whether the sound has started since the level was built.
    bool HasPlayed(std::string_view sound);

    Drive::Driver& TheDriver() { return _driver; }
    Drive::BoardPlayer& Player() { return _player; }

private:
    TempFolder _overlay;
    Drive::Driver _driver;
    Drive::BoardPlayer _player{_driver};
    std::vector<std::string> _sounds;
};

} // namespace Tolva::Testing
