/*
 * Plays one generated level per seed, each in a worker process, and prints the seeds that failed.
 * PlayRandomLevel writes the level into an overlay folder, starts a driver on it and lets the bot
 * play, with Meddle taking some of the turns if asked to. Failure travels as an exception: an
 * error in the log is turned into one after the game, and the worker's result then carries its
 * text to Soak.
 */
#include "bench/Soak.h"

#include "bench/Workers.h"
#include "common/TempFolder.h"
#include "data/ItemTypes.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/levels/RandomLevel.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <fmt/core.h>

#include <array>

namespace Tolva::Bench {
namespace {

namespace Log = Platform::Log;

/// Now and then does something that the bot never would; false when it leaves the turn to the bot.
bool Meddle(Drive::BoardPlayer& player, Platform::Random& random) {
    using enum eItemsType;
    constexpr std::array ITEMS{V_LINE_HAMMER, H_LINE_HAMMER, BOMB, SINGLEHAMMER};
    GameState& state = GameState::Instance();
    const auto anyCell = [&] {
        // Range leaves out its upper bound, hence the + 1 for the last column and row.
        return Vec2Int{random.Range(state.mincol, state.maxcol + 1), random.Range(state.minrow, state.maxrow + 1)};
    };

    // Of the 12 outcomes 0 to 5 meddle, so about half of the turns stay with the bot. Items and
    // swipes have two outcomes each, twice the chance of a shuffle or a booster.
    switch (random.Range(0, 12)) {
        case 0: Global::GameMgr().StartItemShuffle(); return true;
        case 1: Global::GameMgr().SetStateApplyBoosterForAds(); return true;
        case 2:
        case 3:
            state.SetCurrentItem(ITEMS.at(random.Range(0, ITEMS.size())));
            player.Tap(anyCell());
            // A tap that set no item going leaves it selected; it is put away so that it does not
            // linger into the next turn.
            if (!Drive::BoardPlayer::Engine().IsItemRunning()) state.SetCurrentItem(NONE);
            return true;
        case 4:
        case 5: {
            // The two cells are drawn independently, so they may coincide or lie far apart.
            const Vec2Int from = anyCell();
            player.Swipe(from, anyCell());
            return true;
        }
        default: return false;
    }
}

/// Throws when anything goes wrong.
void PlayRandomLevel(int seed, bool meddles) {
    // Declared before the driver and so destroyed after it: the level's file exists for as long as
    // the game runs.
    const TempFolder overlay;
    overlay.Write("LevelDatas/1.json", Drive::MakeRandomLevel(seed).ToJson(1));

    // Connected before the driver is built, so errors while the game starts count too. The first
    // one is kept, as later ones may just follow from it. The string is declared before
    // `listening` because the handler writes to it.
    std::string firstError;
    const Lifetime listening;
    Log::SetEcho(false);
    Log::Written().Connect(listening, [&firstError](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error && firstError.empty()) firstError = text;
    });

    Drive::DriverOptions options;
    options.game.overlayFolder = overlay.Path();
    options.seed = seed;
    Drive::Driver driver(options);
    driver.SetRecordingEvents(false);
    Drive::BoardPlayer player(driver);
    player.BuildLevel(1);
    player.PassIntro();
    // A generator apart from the game's: the same seed repeats the same meddling, and its draws do
    // not shift the game's own.
    Platform::Random random(seed);
    player.PlayAndInspect([&] { return meddles && Meddle(player, random); });
    if (!firstError.empty()) throw std::runtime_error(firstError);
}

} // namespace

bool Soak(const SoakOptions& options) {
    const int count = options.lastSeed - options.firstSeed + 1;
    const std::vector<WorkResult> games = RunInWorkers(count, options.jobs, "games", [&options](int index) {
        PlayRandomLevel(options.firstSeed + index, options.meddles);
        return std::string();
    });

    int failures = 0;
    for (int index = 0; index < count; ++index) {
        if (games[index].succeeded) continue;
        fmt::print("seed {}: {}\n", options.firstSeed + index, games[index].text);
        ++failures;
    }
    fmt::print("{} of {} games failed\n", failures, count);
    return failures == 0;
}

} // namespace Tolva::Bench
