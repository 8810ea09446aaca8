// The driver's commands that do to the device what a player or the phone does outside the game: kill it,
// reinstall it, and have the in-process server refuse its logins.

#include <filesystem>
#include <string>

#include "drive/Commands.h"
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

} // namespace
} // namespace Tolva::Testing
