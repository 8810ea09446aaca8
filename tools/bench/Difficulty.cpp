/*
 * Plays a range of levels with the bot, many seeded games to a level, and reduces each level to
 * one row of a Markdown table. MeasureDifficulty hands the levels out to worker processes. In a
 * worker, MeasureLevel keeps one driver and player, PlayGame turns one seed into a GameResult, and
 * TableRow condenses the results into the text that travels back. A game lost within its budget is
 * played on, so that the table can also tell how many moves the goals would have taken.
 */
#include "bench/Difficulty.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/tables/GameDataManager.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/Workers.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "platform/core/Random.h"

namespace Tolva::Bench {
namespace {

using enum E_EngineState;

/// Out of moves, the bot plays on for this many more, to show how far it was from a win.
constexpr int ExtraMoves = 60;

// What one game tells the table. With a budget of 20, a game that needed 27 moves is lost, yet its
// 27 still enters the columns of moves needed.
struct GameResult {
    int budget = 0;
    /// Empty when even the extra moves did not meet the goals.
    std::optional<int> movesNeeded;
    /// The share of the goals still open when the budget ran out, 0 to 1.
    double goalsOpen = 0;
    // Counted while moves of the budget are left, not during the extra ones.
    int reshuffles = 0;
    /// It ended on a board without any move.
    bool isDead = false;

    bool IsWon() const { return movesNeeded && *movesNeeded <= budget; }
};

// The plain average over the goals, whatever their size: one with 5 of 10 open and one with 0 of
// 40 give (0.5 + 0) / 2 = 0.25. A target count of 0 is divided by as 1, and the clamp keeps an
// overshot count from offsetting another goal.
double ShareOfGoalsOpen() {
    const auto& goals = GameState::Instance().collectTargets;
    double sum = 0;
    for (const auto& goal : goals) {
        sum += std::clamp(static_cast<double>(goal->currentRealCount) / std::max(goal->targetcount, 1), 0.0,
                          1.0);
    }
    return sum / static_cast<double>(goals.size());
}

GameResult PlayGame(Drive::BoardPlayer& player, int level, int seed) {
    // The level fills the upper 32 bits and the seed the lower ones, so no two games of a table
    // share a start value. Seeding comes before the level is built, which makes a game independent
    // of those played earlier in the same process.
    Platform::GameRandom() = Platform::Random(static_cast<std::uint64_t>(level) << 32U | seed);
    player.BuildLevel(level);
    player.PassIntro();

    GameResult result;
    // Read before the first move, as the count changes during play and AddMove raises it later.
    result.budget = GameState::Instance().CurrentMove;
    // `made` runs on through the extra moves; the loop ends through the returns below.
    for (int made = 0;;) {
        switch (player.UntilState({USERTURN, PREFINALE, OUTOFMOVE, SHUFFLE, SHOWINGNOPOSSIBLEMOVESLIDE})) {
            case USERTURN:
                player.MakeBotMove();
                ++made;
                break;
            case SHUFFLE:
                if (made < result.budget) ++result.reshuffles;
                // Waits for a state beyond SHUFFLE, so that the next round does not count the same
                // reshuffle again.
                player.UntilState({USERTURN, PREFINALE, SHOWINGSHUFFLESLIDE});
                break;
            case OUTOFMOVE:
                // Out of moves for the second time. With a budget of 20 the first time comes at 20
                // moves and the second at 80, when movesNeeded stays empty and goalsOpen keeps the
                // share from the first.
                if (made > result.budget) return result;
                // Must be taken before the extra moves, which go on to close goals.
                result.goalsOpen = ShareOfGoalsOpen();
                GameState::Instance().AddMove(ExtraMoves, false);
                Drive::BoardPlayer::ClosePopups();
                player.UntilState({USERTURN, SHOWINGSHUFFLESLIDE});
                break;
            case PREFINALE: result.movesNeeded = made; return result;
            default:
                // No move is possible. During the extra moves this does not count as a dead board,
                // since the game had already been lost by running out.
                result.isDead = made < result.budget;
                if (result.isDead) result.goalsOpen = ShareOfGoalsOpen();
                return result;
        }
    }
}

/// The number of moves within which `percent` of the games met their goals.
std::string MovesNeededBy(const std::vector<GameResult>& games, size_t percent) {
    std::vector<int> needed;
    for (const GameResult& game : games) {
        if (game.movesNeeded) needed.push_back(*game.movesNeeded);
    }
    std::ranges::sort(needed);
    // Rounds up: of 40 games, 25% is rank 10, the tenth smallest number. Games that did not meet
    // their goals count in the 40 but are missing from `needed`, so if 30 games met them, rank 36
    // for 90% gives "never".
    const size_t rank = (games.size() * percent + 99) / 100;
    return rank <= needed.size() ? std::to_string(needed[rank - 1]) : "never";
}

// Needs at least one game, whose budget stands for the level's. Moves left are averaged over the
// wins, open goals over the losses and reshuffles over all games; a dash replaces an average over
// nothing. Won games leave goalsOpen at 0, so summing it over all games is the same as over the
// losses.
std::string TableRow(int level, const std::vector<GameResult>& games) {
    int wins = 0;
    int dead = 0;
    double movesLeft = 0;
    double goalsOpen = 0;
    double reshuffles = 0;
    for (const GameResult& game : games) {
        if (game.IsWon()) {
            ++wins;
            movesLeft += game.budget - game.movesNeeded.value_or(0);
        }
        dead += game.isDead ? 1 : 0;
        goalsOpen += game.goalsOpen;
        reshuffles += game.reshuffles;
    }
    const auto count = static_cast<int>(games.size());
    return fmt::format("| {} | {} | {:.0f}% | {} | {} / {} / {} | {} | {:.1f} | {} |", level,
                       games.front().budget, 100.0 * wins / count,
                       wins > 0 ? fmt::format("{:.1f}", movesLeft / wins) : "-", MovesNeededBy(games, 25),
                       MovesNeededBy(games, 50), MovesNeededBy(games, 90),
                       wins < count ? fmt::format("{:.0f}%", 100 * goalsOpen / (count - wins)) : "-",
                       reshuffles / count, dead);
}

Drive::DriverOptions GameOptions(const DifficultyOptions& options) {
    Drive::DriverOptions game;
    game.game.overlayFolder = options.overlayFolder;
    return game;
}

std::string MeasureLevel(int level, const DifficultyOptions& options) {
    Drive::Driver driver(GameOptions(options));
    driver.SetRecordingEvents(false);
    Drive::BoardPlayer player(driver);
    std::vector<GameResult> games;
    for (int seed = 1; seed <= options.seeds; ++seed) {
        games.push_back(PlayGame(player, level, seed));
    }
    return TableRow(level, games);
}

} // namespace

bool MeasureDifficulty(DifficultyOptions options) {
    // The last level is known to the game's own tables, so a driver starts the game just to ask.
    // It is gone at the end of this block, before the workers start games of their own.
    if (options.lastLevel == 0) {
        const Drive::Driver driver(GameOptions(options));
        options.lastLevel = Global::GameDataMgr().MAX_LEVEL();
    }
    // Both ends count: levels 7 to 12 make 6 tasks, and index 5 is level 12.
    const int count = options.lastLevel - options.firstLevel + 1;
    const std::vector<Drive::WorkResult> rows = Drive::RunInWorkers(
        count, options.jobs, "levels",
        [&options](int index) { return MeasureLevel(options.firstLevel + index, options); });

    fmt::print(
        "| Level | Moves | Won | Moves left in a win | Moves for 25 / 50 / 90% wins | Goals open in a loss "
        "| Reshuffles a game | Dead boards |\n|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    for (int index = 0; index < count; ++index) {
        const Drive::WorkResult& row = rows[index];
        // A failed level keeps its place in the table: its number, the reason and six empty cells
        // fill the eight columns.
        fmt::print("{}\n", row.succeeded ? row.text
                                         : fmt::format("| {} | failed: {} | | | | | | |",
                                                       options.firstLevel + index, row.text));
    }
    return std::ranges::all_of(rows, &Drive::WorkResult::succeeded);
}

} // namespace Tolva::Bench
