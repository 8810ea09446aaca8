#include "abuse/BotGames.h"

#include "abuse/Fault.h"
#include "common/TempFolder.h"
#include "data/tables/GameDataManager.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/levels/RandomLevel.h"
#include "framework/Global.h"

namespace Tolva::Abuse {
namespace {

Tally PlayLevel(Drive::Driver& driver, int level) {
    const ErrorTrap errors;
    driver.SetRecordingEvents(false);
    Drive::BoardPlayer player(driver);
    player.BuildLevel(level);
    player.PassIntro();
    player.PlayAndInspect();
    errors.Check();
    return {{driver.IsShowing("GameClearPopupWidget") ? "games won" : "games lost", 1}};
}

} // namespace

Tally PlayShippedLevel(std::uint64_t seed) {
    Drive::Driver driver({.seed = seed});
    return PlayLevel(driver, static_cast<int>((seed - 1) % Global::GameDataMgr().MAX_LEVEL()) + 1);
}

Tally PlayGeneratedLevel(std::uint64_t seed) {
    const TempFolder overlay;
    overlay.Write("LevelDatas/1.json", Drive::MakeRandomLevel(seed).ToJson(1));
    Drive::Driver driver({.game = {.overlayFolder = overlay.Path()}, .seed = seed});
    return PlayLevel(driver, 1);
}

} // namespace Tolva::Abuse
