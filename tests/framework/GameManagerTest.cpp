/*
 * Takes the game back and forth between the lobby and a small test level, and checks that retries
 * and returns do not pile up borrowed pool items or scene objects. The fixture writes level 901,
 * launches offline and waits for the lobby, from which EnterLevel goes on.
 */
#include "drive/levels/LevelSketch.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "framework/util/TolvaUtils.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

class GameManagerTest : public GameTest {
protected:
    GameManagerTest() {
        overlay.Write("LevelDatas/901.json",
                      Drive::LevelSketch{.board = "1 2 1 / 2 1 3 / 3 4 5"}.ToJson(901));
        options.game.offline = true;
        Launch().UntilPage("LobbyPage");
    }

    void EnterLevel() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Global::GameMgr().Init(901));
        Global::PageMgr().Transition(TolvaUtils::PAGE_INGAME_DEFAULT);
        game->UntilPage("IngamePage");
    }
    void EnterLobby() {
        Global::PageMgr().Transition(TolvaUtils::PAGE_LOBBY_DEFAULT);
        game->UntilPage("LobbyPage");
    }
};

TEST_F(GameManagerTest, ARetryReloadsTheLevelAndBorrowsNoMoreThanTheFirstTry) {
    EnterLevel();
    Global::GameMgr().RetryLevel();
    const auto lent = IngameObjectPoolManager::Instance().LentItems();
    const auto level = GameState::Instance().leveldata;
    game->Frames(30);

    Global::GameMgr().RetryLevel();
    EXPECT_NE(GameState::Instance().leveldata, level);
    // Guards the comparison that follows, which two empty lists would pass.
    EXPECT_FALSE(lent.empty());
    EXPECT_EQ(IngameObjectPoolManager::Instance().LentItems(), lent);
}

TEST_F(GameManagerTest, TheEngineAndEverythingOfALevelGoWithItsScene) {
    EnterLevel();
    EXPECT_NE(Global::GameMgr().Engine(), nullptr);
    EnterLobby();
    EXPECT_EQ(Global::GameMgr().Engine(), nullptr);
    // Counted after a first visit, so anything that visit leaves for good is already included and
    // only growth with a further visit shows.
    const int objects = Platform::TheScene().CountObjects();

    EnterLevel();
    EnterLobby();
    EXPECT_EQ(Platform::TheScene().CountObjects(), objects);
}

} // namespace
} // namespace Tolva::Testing
