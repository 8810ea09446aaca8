// The driver's commands that do to the device what a player or the phone does outside the game: kill it,
// reinstall it, and have the in-process server refuse its logins or fail its pushes; and what `state` reads
// off the screen.

#include <filesystem>
#include <string>
#include <vector>

#include "data/user/UserManager.h"
#include "drive/Commands.h"
#include "framework/Global.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/standin/StandInServer.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

using DeviceCommandsTest = GameTest;

Platform::StandInServer& Server() {
    return dynamic_cast<Platform::StandInServer&>(Platform::Runtime::Get<Platform::HttpClient>());
}

Platform::Preferences& Saves() {
    return Platform::Runtime::Get<Platform::Preferences>();
}

TEST_F(DeviceCommandsTest, AKillLosesWhatOnlyTheQuitWouldHaveSaved) {
    Do("until page LobbyPage");
    Saves().SetString("committed", "yes");
    Saves().Save();
    Do("frames 1");
    Saves().SetString("unsaved", "yes");
    Saves().Save();
    Do("kill");
    EXPECT_TRUE(Saves().HasKey("committed"));
    EXPECT_FALSE(Saves().HasKey("unsaved"));

    Saves().SetString("unsaved", "yes");
    Saves().Save();
    Do("restart");
    EXPECT_TRUE(Saves().HasKey("unsaved"));
}

TEST_F(DeviceCommandsTest, AReinstallKeepsOnlyTheServersRecordAndTheStateOfTheDisk) {
    Do("until page LobbyPage");
    Do("level 4");
    Do("disk fail");
    Do("reinstall");
    EXPECT_EQ(State()["level"], 1);
    EXPECT_EQ(Server().Record()["me"]["level"], 4);
    EXPECT_TRUE(Drive::AreSavesFailing(data.Path()));
    Do("disk work");
    // The phone's store keeps what it has not finished for the store's account, not in the game's files.
    const Json kept{{"kept", "tolva.jewels.650"}};
    Quit();
    {
        Platform::Preferences store(data.Path(), "standin-store");
        store.SetString("unfinished", kept.dump());
        store.Save();
        store.Flush();
    }
    Do("reinstall");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "standin-server.json"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json"));
    Quit();
    EXPECT_EQ(Platform::Preferences(data.Path(), "standin-store").GetString("unfinished"), kept.dump());
    TakeErrors("cannot save");
}

TEST_F(DeviceCommandsTest, TheServerRefusesTheLoginsItIsToldToAcrossRestarts) {
    Do("until page LobbyPage");
    EXPECT_FALSE(game->Run("server refuse -1")["ok"]);
    Do("server refuse 2");
    Do("restart");
    game->TakeEvents();
    Do("until page TitlePage");
    game->Until([] { return Server().refusedLogins == 1; }, "the refused login");
    Do("restart");
    EXPECT_EQ(Server().refusedLogins, 1);
    Do("server refuse 0");
    EXPECT_EQ(Server().refusedLogins, 0);
    Do("server refuse");
    EXPECT_EQ(Server().refusedLogins, 1) << "one login, without a count";
    Do("server refuse 0");
    game->TakeEvents();
    Do("restart");
    Do("until page LobbyPage");
    bool wasLoginRefused = false;
    for (const Json& event : TakeEvents("http"))
        wasLoginRefused = wasLoginRefused || (event["path"] == "/users/login" && event["status"] == 401);
    EXPECT_FALSE(wasLoginRefused);
}

TEST_F(DeviceCommandsTest, TheServerFailsThePushesItIsToldToAcrossRestarts) {
    Do("until page LobbyPage");
    EXPECT_FALSE(game->Run("server fail -1")["ok"]);
    Do("server fail 2");
    game->TakeEvents();
    Do("level 4");
    Do("frames 5");
    std::vector<int> statuses;
    for (const Json& event : TakeEvents("http"))
        if (event["method"] == "POST" && event["path"] == "/sync") statuses.push_back(event["status"]);
    EXPECT_EQ(statuses, std::vector<int>{500});
    EXPECT_EQ(Server().Record()["me"]["level"], 1) << "a failed push changes nothing";
    Do("restart");
    EXPECT_EQ(Server().failedPushes, 1);
    Do("server fail 0");
    EXPECT_EQ(Server().failedPushes, 0);
    Do("server fail");
    EXPECT_EQ(Server().failedPushes, 1) << "one push, without a count";
}

TEST_F(DeviceCommandsTest, StateTellsWhatTheViewsOnScreenShowOnceTheirCountIsOver) {
    Do("until page LobbyPage");
    Do("restart");
    Do("until widget LobbyWidget");
    EXPECT_EQ(State()["shown"], (Json{{"jewels", 800}})) << "the lobby has no item bar";
    Global::UserMgr().IncJewel(26);
    EXPECT_EQ(State()["shown"]["jewels"], 826) << "counting, it tells where the count ends";
    Do("start");
    const Json shown = State()["shown"];
    EXPECT_FALSE(shown.contains("jewels")) << "a level shows no jewel view";
    const Json bar{{"201", 1}, {"202", 1}, {"203", 1}, {"204", 1}, {"205", 1}};
    EXPECT_EQ(shown["items"], bar);
}

} // namespace
} // namespace Tolva::Testing
