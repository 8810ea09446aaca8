/*
 * Takes the game from launch to the lobby and checks what may hold it up or change it on the way:
 * the offer or demand of an update, the question of age, and the rating and unit of the ads
 * requested. Most tests set what the server sends at login, or write stored values, before the
 * launch that reads them. The Take calls hand over only what came since the last such call, so
 * their order within a test is part of what it checks.
 */
#include <climits>
#include <filesystem>

#include "platform/storage/Preferences.h"
#include "services/OnlineTest.h"
#include "services/privacy/PrivacyPolicyAdapter.h"
#include "services/settings/BuildInfoSettings.h"
#include "services/settings/VersionInfoData.h"

namespace Tolva::Testing {
namespace {

class GateTest : public OnlineTest {
protected:
    /// The rating of each ad request since the last call, with "+child" when it was tagged.
    Texts TakeAdRatings() {
        Texts ratings;
        for (const Json& event : TakeEvents("ad")) {
            if (event["action"] != "load") continue;
            ratings.push_back(event["max_ad_content_rating"].get<std::string>() +
                              (event["childDirected"] == true ? "+child" : ""));
        }
        return ratings;
    }

    // Comparing with six entries also fixes the number of loads: a missing or repeated request
    // fails just as a wrong rating does.
    static Texts EverySlot(const std::string& rating) { return Texts(6, rating); }
};

TEST_F(GateTest, OnlyAReadableBuildNumberAboveOursAsksForAnUpdate) {
    Restart();
    using enum eUpdateState;
    // Each row is minimum, maximum and result. Build 1000 asks for nothing and 1001 does, as a
    // maximum for a recommended update and as a minimum for a required one. The number is read
    // after the first underscore, so a bare "1001" does not count while "1.0.1_1001_beta" does.
    // "1001x" and 99999999999, too large for a 32-bit int, are ignored.
    const std::tuple<const char*, const char*, eUpdateState> cases[] = {
        {"", "", NONE},
        {"1.0.0_1000", "1.0.0_1000", NONE},
        {"1.0.0_1000", "1.0.1_1001", RECOMMEND},
        {"1.0.1_1001", "1.0.1_1001", REQUIRED},
        {"1001", "1.0.1_1001_beta", RECOMMEND},
        {"1.0.1_1001x", "2_99999999999", NONE},
    };
    for (const auto& [minimum, maximum, expected] : cases) {
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((VersionInfoData{minimum, maximum}.GetUpdateState()), expected)
            << minimum << ' ' << maximum;
    }
}

TEST_F(GateTest, ARequiredUpdateOnlyOpensTheStoreAndNeverLeavesTheTitleWithoutItsNotice) {
    UseServer();
    const std::string link = "https://store.example/tolva";
    server.setting = {{"min_version", "2.0.0_2000"}, {"max_version", "2.0.0_2000"}, {"link", link}};
    Restart();
    game->Until([&] { return ShowsNotice("string_update_dec"); }, "the notice");
    // Counting also takes the events, so each pass sees only the link that its own answer opened.
    const auto links = [&] { return TakeEvents("link").size(); };
    const std::tuple<const char*, std::function<void()>> comebacks[] = {
        {"stays", [] {}},
        {"leaves and comes back",
         [&] {
             Do("pause");
             game->Frames(30);
             Do("resume");
         }},
        {"presses back", [&] { game->Back(); }},
    };
    // There is no restart between the passes: each one answers the notice that the one before left
    // on the screen.
    for (const auto& [how, comeBack] : comebacks) {
        SCOPED_TRACE(how);
        AnswerNotice();
        EXPECT_EQ(links(), 1U);
        comeBack();
        game->Frames(300);
        EXPECT_TRUE(ShowsNotice("string_update_dec"));
        game->Back();
        game->Frames(30);
        EXPECT_TRUE(ShowsNotice("string_update_dec"));
        EXPECT_EQ(game->Page(), "TitlePage");
    }
    EXPECT_EQ(server.TakeRoutes(), Texts{LoginRoute});
}

TEST_F(GateTest, ARecommendedUpdateGoesOnToTheLobbyWhetherTakenOrDeclined) {
    UseServer();
    // Without a min_version only the maximum counts, which makes the update recommended and not
    // required.
    server.setting = {{"max_version", "2.0.0_2000"}, {"link", "https://store.example/tolva"}};
    for (const size_t button : {0, 1}) {
        SCOPED_TRACE(button == 0 ? "update" : "decline");
        Restart();
        game->Until([&] { return ShowsNotice("string_update_dec"); }, "the offer");
        game->Back();
        game->Frames(30);
        EXPECT_TRUE(ShowsNotice("string_update_dec"));
        AnswerNotice(button);
        if (button == 0) Do("pause");
        if (button == 0) Do("resume");
        game->UntilPage("LobbyPage");
        EXPECT_EQ(TakeEvents("link").size(), button == 0 ? 1U : 0U);
    }
}

// A reinstall owes the account that the server holds. While the offer of an update waits nothing is sent,
// not the owed pull either, nor when the connection comes and goes; Cancel goes on as an up-to-date build
// does, with one pull. After a required update nothing is sent at all.
TEST_F(GateTest, TheUpdateDialogSendsNothingAndItsCancelPullsOnce) {
    UseServer();
    server.Remember(9, 4000);
    const auto waitOnTheDialog = [&] {
        game->Until([&] { return ShowsNotice("string_update_dec"); }, "the dialog");
        game->Frames(30 * 60);
        Do("net none");
        game->Frames(2);
        Do("net lan");
        game->Frames(30 * 60);
        // Taking the routes here removes the login from the list, so the check after Cancel sees
        // only what Cancel set off.
        EXPECT_EQ(server.TakeRoutes(), Texts{LoginRoute});
    };
    server.setting = {{"max_version", "2.0.0_2000"}, {"link", "https://store.example/tolva"}};
    Restart();
    waitOnTheDialog();
    AnswerNotice(1);
    game->UntilPage("LobbyPage");
    game->Frames(60 * 60);
    EXPECT_EQ(server.TakeRoutes(), Texts{PullRoute});
    EXPECT_EQ(State()["level"], 9);

    Quit();
    // The game is stopped before its data is removed, and the empty folder makes the next launch a
    // fresh install again.
    std::filesystem::remove_all(data.Path());
    server.setting = {{"min_version", "2.0.0_2000"}, {"link", "https://store.example/tolva"}};
    Restart();
    waitOnTheDialog();
}

TEST_F(GateTest, AChildIsAskedOnceAndFromThenOnGetsTaggedAdsAndNoAnalytics) {
    UseServer();
    server.setting = {{"age_on", 1}};
    Restart();
    game->Until([] { return PrivacyPolicyAdapter::Instance().IsShowPopup; }, "the age popup");
    EXPECT_EQ(TakeAdRatings(), EverySlot("T"));

    game->Press("", "Age");
    Do("type 9");
    game->Press("", "Accept");
    game->UntilPage("LobbyPage");
    // The answer brings a new load for all six slots, since those requested before it carried the
    // untagged "T".
    EXPECT_EQ(TakeAdRatings(), EverySlot("PG+child"));

    Restart();
    game->Frames(2);
    Do("pause");
    Do("resume");
    game->UntilPage("LobbyPage");
    EXPECT_EQ(TakeAnalytics(), Texts{});
    EXPECT_FALSE(PrivacyPolicyAdapter::Instance().IsShowPopup);
}

TEST_F(GateTest, TheStoredAgeRatesTheVeryFirstAdRequests) {
    // Each row is the stored year, the stored age and the rating. The first five show the steps at
    // 7, 12, 13 and 18. With 2026 as the current year, 11 stored in 2024 has become 13, so the tag
    // is gone. In the last two rows, plain int arithmetic on the year or age would overflow.
    const std::tuple<int, int, const char*> cases[] = {
        {2026, 6, "G+child"}, {2026, 7, "PG+child"}, {2026, 12, "T+child"},
        {2026, 13, "T"},      {2026, 18, "MA"},      {2024, 11, "T"},
        {2028, 11, "T"},      {2025, INT_MAX, "MA"}, {INT_MIN, 5, "MA"},
    };
    for (const auto& [year, age, rating] : cases) {
        Quit();
        {
            // The block destroys this Preferences object before the launch reads the same folder.
            Platform::Preferences stored(data.Path());
            stored.SetInt("tolva_ageSettingYear", year);
            stored.SetInt("tolva_firstSettingAge", age);
            stored.Save();
            stored.Flush();
        }
        Launch().Frames(2);
        EXPECT_EQ(TakeAdRatings(), EverySlot(rating)) << age << " in " << year;
    }
}

TEST_F(GateTest, AChildNeverGetsTheAudienceNetworksUnits) {
    overlay.Write("BuildInfoSettings.json", R"({
        "saveKey": "a key that is 32 characters long", "_isTestAdsMode": false, "_isFacebookAudience": true,
        "_aosBannerAdID": "banner", "_useAOSReward": true, "_aosRewardAdID": "plain", "_aosRewardAdID_FB": "audience"
    })");
    Launch().Frames(2);
    EXPECT_EQ(BuildInfoSettings::Instance().AOSBannerAdID(), "unused");
    EXPECT_EQ(TakeEvents("ad").at(0)["unit"], "audience");
    PrivacyPolicyAdapter::Instance().SetChildPrivacy(12);
    // The earlier take emptied the list, so the first event here is a request made after the age
    // was set.
    EXPECT_EQ(TakeEvents("ad").at(0)["unit"], "plain");
}

} // namespace
} // namespace Tolva::Testing
