/*
 * Lets the bot play series of games and counts how they end. Both public functions hand
 * `PlaySeries` a way to build a level from a game's number; the rest is shared. One driver serves
 * the whole series, and the first failure ends it with a `Fault` that names the game.
 */
#include "abuse/BotGames.h"

#include "abuse/Dice.h"
#include "abuse/Fault.h"
#include "board/level/LevelLayout.h"
#include "data/tables/GameDataManager.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/levels/RandomLevel.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "platform/core/Format.h"

namespace Tolva::Abuse {
namespace {

constexpr std::array InLevelItems{eItemsType::SHUFFLE, eItemsType::V_LINE_HAMMER, eItemsType::H_LINE_HAMMER,
                                  eItemsType::BOMB, eItemsType::SINGLEHAMMER};

/// Uses a few items on cells drawn at random, which the bot never would.
void UseItems(Drive::BoardPlayer& player, Dice& dice) {
    using enum E_EngineState;
    // These are tries, not uses: a tap that starts nothing counts too.
    constexpr int Tries = 6;
    GameState& state = GameState::Instance();
    for (int count = 0; count < Tries; ++count) {
        if (player.UntilState({USERTURN, OUTOFMOVE, PREFINALE, SHOWINGNOPOSSIBLEMOVESLIDE}) != USERTURN)
            return;
        const eItemsType item = dice.Pick(InLevelItems);
        // A shuffle needs no cell and starts at once; the other items are chosen first and then
        // used by a tap.
        if (item == eItemsType::SHUFFLE) {
            Global::GameMgr().StartItemShuffle();
            continue;
        }
        state.SetCurrentItem(item);
        player.Tap({dice.Range(0, LevelLayout::Columns), dice.Range(0, LevelLayout::Rows)});
        // If the tap started nothing, the item is put back, so that it does not stay chosen for
        // later touches.
        if (!Drive::BoardPlayer::Engine().IsItemRunning()) state.SetCurrentItem(eItemsType::NONE);
    }
}

/// Plays a game for each of the `count` numbers that belong to `seed`, all in one run of the game.
Tally PlaySeries(std::uint64_t seed, int count,
                 const std::function<void(Drive::BoardPlayer&, int number)>& build) {
    // Set up before the driver, so that errors logged while the game starts are remembered too.
    const ErrorTrap errors;
    Dice dice(seed);
    Drive::Driver driver({.seed = seed});
    driver.SetRecordingEvents(false);
    Drive::BoardPlayer player(driver);
    Tally tally;
    for (int game = 1; game <= count; ++game) {
        // Seed 3 and game 5 give 2 * 20 + 5 = 45. A `count` above `GamesPerSeed` runs into the
        // numbers of the next seed.
        const int number = static_cast<int>(seed - 1) * GamesPerSeed + game;
        const bool hasHelp = dice.OneIn(3);
        GameState& state = GameState::Instance();
        // Set for every game, since the state outlives a game and boosters would otherwise carry
        // over.
        state.booster_1 = state.booster_2 = state.booster_3 = hasHelp;
        try {
            build(player, number);
            player.PassIntro();
            if (hasHelp) UseItems(player, dice);
            player.PlayAndInspect();
            errors.Check();
        } catch (const std::exception& error) {
            throw Fault(Platform::Format("game {0}: {1}", number, error.what()));
        }
        ++tally[driver.IsShowing("GameClearPopupWidget") ? "games won" : "games lost"];
        tally["games with boosters and items"] += hasHelp ? 1 : 0;
    }
    return tally;
}

} // namespace

Tally PlayShippedLevels(std::uint64_t seed, int count) {
    return PlaySeries(seed, count, [](Drive::BoardPlayer& player, int number) {
        // Keeps the level within 1 and the maximum: with 50 levels, game 50 plays level 50 and
        // game 51 level 1.
        player.BuildLevel((number - 1) % Global::GameDataMgr().MAX_LEVEL() + 1);
    });
}

Tally PlayGeneratedLevels(std::uint64_t seed, int count) {
    return PlaySeries(seed, count, [](Drive::BoardPlayer& player, int number) {
        player.BuildLevel(1, Drive::MakeRandomLevel(number).ToJson(1));
    });
}

} // namespace Tolva::Abuse
