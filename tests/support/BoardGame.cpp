/*
 * Drives a real game from a test: it builds a level from a sketch, plays taps and items, waits for
 * the board to come to rest and reads the result. The driver runs the game and the player acts on
 * it, while the state is read from the game's own global objects. A level must be built before the
 * board or its goals are read.
 */
#include "support/BoardGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "board/Board.h"
#include "engine/CollectData.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"

namespace Tolva::Testing {
namespace {

Drive::DriverOptions OptionsFor(const TempFolder& overlay, std::uint64_t seed,
                                std::optional<Vec2Int> screenSize) {
    Drive::DriverOptions options;
    options.game.overlayFolder = overlay.Path();
    options.game.screenSize = screenSize;
    options.seed = seed;
    return options;
}

} // namespace

// The driver's options take the path of `_overlay`, so that member has to be declared before
// `_driver`, as members are initialised in order of declaration.
BoardGame::BoardGame(std::uint64_t seed, std::optional<Vec2Int> screenSize)
    : _driver(OptionsFor(_overlay, seed, screenSize)) {}

BoardGame::BoardGame(const Drive::LevelSketch& level, std::uint64_t seed) : BoardGame(seed, {}) {
    Start(level);
}

void BoardGame::Build(const Drive::LevelSketch& level) {
    const std::string path = "LevelDatas/" + std::to_string(LEVEL);
    const std::string text = level.ToJson(LEVEL);
    _overlay.Write(path + ".json", text);
    _player.BuildLevel(LEVEL, text);
    // Drops what was reported up to here, so `HasPlayed` answers only for the level just built.
    _driver.TakeEvents();
    _sounds.clear();
}

void BoardGame::Start(const Drive::LevelSketch& level) {
    Build(level);
    _player.PassIntro();
}

void BoardGame::DoubleTap(Vec2Int cell) {
    Tap(cell);
    Tap(cell);
}

void BoardGame::UseItem(eItemsType item, Vec2Int cell) {
    // The item has to be current before the tap, which then serves as its target.
    GameState::Instance().SetCurrentItem(item);
    Tap(cell);
}

void BoardGame::ClosePopups() {
    Drive::BoardPlayer::ClosePopups();
    Frames(1);
}

void BoardGame::Settle() {
    using enum E_EngineState;
    _player.UntilState({USERTURN, SHOWINGSHUFFLESLIDE, PREFINALE, OUTOFMOVE, END});
    if (State() == END) return;
    // The failure is not fatal, so the test goes on, but a faulty board is reported even where a
    // test expects nothing of it.
    if (const auto fault = Drive::FindBoardFault(TheBoard())) ADD_FAILURE() << *fault << "\n" << Picture();
}

Board& BoardGame::TheBoard() const {
    return *Engine().CurrentBoard();
}

BoardCell& BoardGame::Cell(Vec2Int position) const {
    return *TheBoard().getBoardCellByPos(position.x, position.y);
}

E_EngineState BoardGame::State() const {
    return Global::GameMgr().GetEngineState();
}

int BoardGame::Moves() const {
    return GameState::Instance().CurrentMove;
}

int BoardGame::GoalLeft(size_t goal) const {
    return GameState::Instance().collectTargets.at(goal)->currentRealCount;
}

bool BoardGame::HasPlayed(std::string_view sound) {
    for (const Platform::Json& event : _driver.TakeEvents()) {
        // Taking the events uses them up, so sounds are kept for later questions about other
        // names.
        if (event["type"] == "sound") _sounds.push_back(event["name"]);
    }
    return std::ranges::count(_sounds, sound) > 0;
}

} // namespace Tolva::Testing
