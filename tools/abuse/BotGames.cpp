#include "abuse/BotGames.h"

#include "abuse/Dice.h"
#include "abuse/Fault.h"
#include "board/level/LevelLayout.h"
#include "common/TempFolder.h"
#include "data/tables/GameDataManager.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/levels/RandomLevel.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"

namespace Tolva::Abuse {
namespace {

constexpr std::array InLevelItems{eItemsType::SHUFFLE, eItemsType::V_LINE_HAMMER, eItemsType::H_LINE_HAMMER,
                                  eItemsType::BOMB, eItemsType::SINGLEHAMMER};

/// Uses a few items on cells drawn at random, which the bot never would.
void UseItems(Drive::BoardPlayer& player, Dice& dice) {
    using enum E_EngineState;
    constexpr int Tries = 6;
    GameState& state = GameState::Instance();
    for (int count = 0; count < Tries; ++count) {
        if (player.UntilState({USERTURN, OUTOFMOVE, PREFINALE, SHOWINGNOPOSSIBLEMOVESLIDE}) != USERTURN)
            return;
        const eItemsType item = dice.Pick(InLevelItems);
        if (item == eItemsType::SHUFFLE) {
            Global::GameMgr().StartItemShuffle();
            continue;
        }
        state.SetCurrentItem(item);
        player.Tap({dice.Range(0, LevelLayout::Columns), dice.Range(0, LevelLayout::Rows)});
        if (!Drive::BoardPlayer::Engine().IsItemRunning()) state.SetCurrentItem(eItemsType::NONE);
    }
}

Tally PlayLevel(Drive::Driver& driver, int level, std::uint64_t seed) {
    const ErrorTrap errors;
    Dice dice(seed);
    const bool hasHelp = dice.OneIn(3);
    GameState& state = GameState::Instance();
    state.booster_1 = state.booster_2 = state.booster_3 = hasHelp;

    driver.SetRecordingEvents(false);
    Drive::BoardPlayer player(driver);
    player.BuildLevel(level);
    player.PassIntro();
    if (hasHelp) UseItems(player, dice);
    player.PlayAndInspect();
    errors.Check();
    return {{driver.IsShowing("GameClearPopupWidget") ? "games won" : "games lost", 1},
            {"games with boosters and items", hasHelp}};
}

} // namespace

Tally PlayShippedLevel(std::uint64_t seed) {
    Drive::Driver driver({.seed = seed});
    return PlayLevel(driver, static_cast<int>((seed - 1) % Global::GameDataMgr().MAX_LEVEL()) + 1, seed);
}

Tally PlayGeneratedLevel(std::uint64_t seed) {
    const TempFolder overlay;
    overlay.Write("LevelDatas/1.json", Drive::MakeRandomLevel(seed).ToJson(1));
    Drive::Driver driver({.game = {.overlayFolder = overlay.Path()}, .seed = seed});
    return PlayLevel(driver, 1, seed);
}

} // namespace Tolva::Abuse
