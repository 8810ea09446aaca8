/*
 * Compares the events that the game reports with their expected text, down to the order of the
 * parameters. Social events go to FACEBOOK with a copy for FIREBASE, attribution events to
 * APPSFLYER and purchases to BRAZE, and `TakeSocial` checks such a pair and strips what all social
 * events share. `Start` gives the player a known stock that the shared text fragments below
 * repeat. The later tests cover the conditions under which events are dropped, a service that
 * throws, the size of the journal file and the turns of the cross promotions.
 */
#include "data/user/SecurityAsist.h"
#include "data/user/UserManager.h"
#include "drive/levels/LevelSketch.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "platform/sdk/Store.h"
#include "platform/standin/SdkJournal.h"
#include "platform/storage/Preferences.h"
#include "services/OnlineTest.h"
#include "services/analytics/AppEventDataManager.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "services/privacy/PrivacyPolicyAdapter.h"
#include "services/promotion/CrossPromotionManager.h"

namespace Tolva::Testing {
namespace {

using Adapter = ThirdPartyAdapter;

// A different count of each item, so that no two keys can be mixed up.
const std::string Items = R"("ITEM_SHUFFLE":5,"ITEM_HR":7,"ITEM_VR":6,"ITEM_B":8,"ITEM_H":9)";
// Item 101 is `BOOSTER_OLB`, 102 is `BOOSTER_CB` and 103 is `BOOSTER_GM`.
const std::string Boosters = R"("BOOSTER_OLB":2,"BOOSTER_CB":3,"BOOSTER_GM":4)";
// The same stock under the `B4_` keys, followed by the jewels. A change to the amounts in `Start`
// must be made in all three texts.
const std::string Before = R"("B4_ITEM_SHUFFLE":5,"B4_ITEM_HR":7,"B4_ITEM_VR":6,"B4_ITEM_B":8,"B4_ITEM_H":9,)"
                           R"("B4_BOOSTER_OLB":2,"B4_BOOSTER_CB":3,"B4_BOOSTER_GM":4,"B4_JEWELS":800)";

class AnalyticsTest : public OnlineTest {
protected:
    void Start() {
        RestartToLobby();
        int extra = 0;
        // Adds 1 of item 101, 2 of item 102 and so on up to 8 of item 205. The expected counts are
        // one higher, as the new account already holds one of each: item 201 gets 4 and is
        // reported as 5.
        for (const int item : {101, 102, 103, 201, 202, 203, 204, 205})
            Global::UserMgr().AddItem(item, ++extra, "", "");
        game->TakeEvents();
    }

    /// The name and own parameters of the one social event since the last call. Checks the base
    /// parameters and the mirror on the way.
    std::string TakeSocial() {
        const auto events = TakeEvents("analytics");
        // Exactly one social event may be waiting, as it counts twice, once for each service. Take
        // each event before sending the next.
        EXPECT_EQ(events.size(), 2U);
        EXPECT_EQ(events.at(0)["service"], "FACEBOOK");
        Json mirror = events.at(0);
        mirror["service"] = "FIREBASE";
        // The FIREBASE copy carries every parameter as text, so the number 17 becomes "17". Texts
        // stay as they are, or they would be quoted twice.
        for (Json& value : mirror["params"]) value = value.is_string() ? value : Json(value.dump());
        EXPECT_EQ(events.at(1), mirror);

        // The order of these entries matters, because they are compared as text with the start of
        // the event. The time is read here, so the clock must not be moved between sending an
        // event and taking it.
        const Json base = {{"PLAYER_UID", 1},
                           {"APP_VERSION", "1.0.0"},
                           {"DEVICE_ID", Platform::TheDevice().deviceId},
                           {"PLAYER_TIME_UTC", Platform::FormatUtc(Platform::TheClock().UtcNow())},
                           {"PLATFORM", "AOS"}};
        const std::string params = events[0]["params"].dump();
        const size_t baseLength = base.dump().size();
        // Both texts are the same up to the closing brace of the base, which is left out of the
        // cut and put back for the comparison.
        EXPECT_EQ(params.substr(0, baseLength - 1) + "}", base.dump());
        // Skips the base and the comma after it, and drops the last brace. With the base {"a":1},
        // 7 characters long, and the parameters {"a":1,"b":2}, 13 long, the cut starts at 7, takes
        // 5 characters and gives "b":2.
        return events[0]["name"].get<std::string>() + " " +
               params.substr(baseLength, params.size() - baseLength - 1);
    }

    // The review goes to FACEBOOK and FIREBASE, the click to APPSFLYER and the purchase to BRAZE,
    // so what is left in the journal tells which routes were open.
    static void SendOneOfEachRoute() {
        Adapter::SendAppEvent_Review();
        Adapter::SendAppsflyer_IsClick();
        Adapter::SendBraze_PurchaseComplate({"1", {.id = "offer", .isoCurrencyCode = "USD"}}, "offer");
    }
};

TEST_F(AnalyticsTest, ALevelIsReportedFromItsStartToItsEnd) {
    Start();
    // The level must lie in the overlay before it is loaded. Its 17 moves come back as
    // `INITIAL_MOVE`.
    overlay.Write("LevelDatas/1.json", Drive::LevelSketch{.board = "1 1 2 1", .moves = 17}.ToJson(1));
    Global::GameMgr().CurrentLevel = 1;
    Global::GameMgr().LoadLevel(1);

    Adapter::SendAppEvent_LvPlay("");
    EXPECT_EQ(TakeSocial(), R"(QV_LV_START "LV":1,"INITIAL_MOVE":17,)"
                            R"("INITIAL_JEWEL":800,"BOOSTER":"NULL",)" +
                                Items);

    Adapter::InitRecordLvAppEvent("[BOOSTER_CB]");
    // This reference is used again after the second `InitRecordLvAppEvent`, so the record has to
    // be reset in place and not replaced.
    auto& level = Global::AppEventDataMgr().GetData<FBAppEvent_LvCompleteData>();
    for (int item = 201; item <= 205; ++item) {
        // Item 201 is used once, 202 twice and so on up to five times for 205, so each key has a
        // count of its own.
        for (int use = 200; use < item; ++use) level.UseIngameItem(item);
    }
    level.BuyMove();
    level.SetJewelShopOpend();
    // A number is reported as a jewel product, here `JEWEL_4`, and a text as it stands. Each is
    // followed by a comma and a space, the last one too.
    level.AddPurchaseProduct(4);
    level.AddPurchaseProduct("pack");
    GameState::Instance().CurrentMove = 11;
    // Moves the clock on by 75 seconds since the record began, which is the reported playing time.
    Do("clock 75");
    Adapter::SendAppEvent_LvComplete(false, 0, true, true);
    EXPECT_EQ(TakeSocial(),
              R"(QV_LV_FINISH "LV":1,"PLAYING_TIME":"75","LV_CLEARED":"NO","INITIAL_MOVE":17,)"
              R"("MOVE_LEFT":11,"JEWEL_SHOP":"YES","PURCHASE_MOVE":1,"PURCHSAE_PRODUCT":"JEWEL_4, pack, ",)"
              R"("INITIAL_JEWEL":800,"GET_JEWEL":0,"BOOSTER":"[BOOSTER_CB]",)"
              R"("ITEM_SHUFFLE":1,"ITEM_HR":3,"ITEM_VR":2,"ITEM_B":4,"ITEM_H":5)");

    // A new record must forget the uses, purchases and shop visit of the one before.
    Adapter::InitRecordLvAppEvent("[]");
    level.SetPlayTime();
    Adapter::SendAppEvent_LvComplete(true, 14, false, false);
    EXPECT_EQ(TakeSocial(), R"(QV_LV_FINISH "LV":1,"PLAYING_TIME":"0","LV_CLEARED":"YES","INITIAL_MOVE":17,)"
                            R"("MOVE_LEFT":0,"JEWEL_SHOP":"NO","PURCHASE_MOVE":0,"PURCHSAE_PRODUCT":"NULL",)"
                            R"("INITIAL_JEWEL":800,"GET_JEWEL":14,"BOOSTER":"[]",)"
                            R"("ITEM_SHUFFLE":0,"ITEM_HR":0,"ITEM_VR":0,"ITEM_B":0,"ITEM_H":0)");
}

TEST_F(AnalyticsTest, SessionAdAndPurchaseEventsCarryTheirExactParameters) {
    Start();
    // Coming back from a pause is enough to report that the app was opened.
    Do("pause");
    Do("resume");
    EXPECT_EQ(TakeSocial(), R"(QV_APP_OPEN "PLAYER_EVER_PAY":"NO","SESSION_START":"Play","JEWELS":800,)" +
                                Items + "," + Boosters);

    Adapter::InitRecordLvAppEvent("");
    // The session time counts from the record begun just above.
    Do("clock 30");
    const std::string session = R"("TYPE":"REWARD_DAILY_SHOP","SESSION_TIME":"30","PLAY_CNT":1)";
    Adapter::SendAppEvent_ADStart(eAppEventVideoRewardType::REWARD_DAILY_SHOP, 3);
    EXPECT_EQ(TakeSocial(), R"(QV_AD_START "LV":3,)" + Before + "," + session);
    // The end of an ad repeats the session part but not the stock.
    Adapter::SendAppEvent_ADEnd(eAppEventVideoRewardType::REWARD_DAILY_SHOP, 3);
    EXPECT_EQ(TakeSocial(), R"(QV_AD_END "LV":3,)" + session);

    GameState::Instance().CurrentMove = 6;
    // The origin is set beforehand and goes out with the payment that follows. Only the first of
    // these two origins brings the moves left along.
    Adapter::SetCapturePay(ePayOrigin::INGAME_PACKAGE);
    Adapter::SendAppEvent_Pay("offer");
    EXPECT_EQ(TakeSocial(), R"(QV_PAY "LV":1,)" + Before +
                                R"(,"ORIGIN":"INGAME_PACKAGE","PAYING_PRODUCT":"offer","MOVE_LEFT":6)");
    Adapter::SetCapturePay(ePayOrigin::INGAME_MORE_LIFE);
    Adapter::SendAppEvent_Pay("offer");
    EXPECT_EQ(TakeSocial(),
              R"(QV_PAY "LV":1,)" + Before + R"(,"ORIGIN":"INGAME_MORE_LIFE","PAYING_PRODUCT":"offer")");

    Adapter::SetCapturePurchase(ePurchaseOrigin::INGAME_MORE_MOVE);
    // The product is reported as name, amount and price joined by underscores: `MOVE_5_100`.
    Adapter::SendAppEvent_Purchase(Adapter::GetItemName(2), 5, 100);
    EXPECT_EQ(TakeSocial(),
              R"(QV_PURCHASE "LV":1,)" + Before +
                  R"(,"ORIGIN":"INGAME_MORE_MOVE","PURCHASE_PRODUCT":"MOVE_5_100","MOVE_LEFT":6)");
    Adapter::SetCapturePurchase(ePurchaseOrigin::LOBBY_LEVEL_POPUP);
    Adapter::SendAppEvent_Purchase(Adapter::GetItemName(103), 3, 90);
    EXPECT_EQ(TakeSocial(), R"(QV_PURCHASE "LV":1,)" + Before +
                                R"(,"ORIGIN":"LOBBY_LEVEL_POPUP","PURCHASE_PRODUCT":"BOOSTER_GM_3_90")");

    Adapter::SendAppEvent_Cross(2, eAppEventCrossOrigin::LOBBY_MOREGAME, true);
    EXPECT_EQ(TakeSocial(), R"(QV_CROSS "LV":2,"ORIGIN":"LOBBY_MOREGAME","CLICK":"YES")");
    Adapter::SendAppEvent_CrossClick(2);
    EXPECT_EQ(TakeSocial(), R"(QV_CROSS_CLICK "LV":2,"ORIGIN":"LOBBY_MOREGAME")");
}

TEST_F(AnalyticsTest, AnItemThePlayerHoldsNoEntryForCountsZero) {
    Start();
    // An older save, from before every account held an entry for each item.
    Json account = Do("record ACCOUNT")["record"];
    Json items = Json::array();
    for (const Json& row : account["userItems"]) {
        // Takes out one item and one booster, so that both groups of keys are tested.
        if (row["item_id"] != 201 && row["item_id"] != 102) items.push_back(row);
    }
    account["userItems"] = items;
    const std::string entry = SecurityAsist::EncryptString(account.dump());
    // The game must be closed before its save is changed, or it could write its own account over
    // this one.
    Quit();
    {
        // The inner block ends this store before the game opens the same folder again.
        Platform::Preferences store(data.Path());
        store.SetString("ACCOUNT", entry);
        store.Save();
        ASSERT_TRUE(store.Commit());
    }
    RestartToLobby();
    // Makes sure that loading has not put the two entries back, as the test would then prove
    // nothing.
    ASSERT_FALSE(Global::UserMgr().GetUserItemData(201) || Global::UserMgr().GetUserItemData(102));
    game->TakeEvents();

    Adapter::SendAppEvent_ADStart(eAppEventVideoRewardType::REWARD_LIFE, 1);
    const std::string event = TakeSocial();
    // Only the two missing entries count 0. The session part that follows is left unchecked.
    EXPECT_TRUE(event.starts_with(R"(QV_AD_START "LV":1,"B4_ITEM_SHUFFLE":0,"B4_ITEM_HR":7,"B4_ITEM_VR":6,)"
                                  R"("B4_ITEM_B":8,"B4_ITEM_H":9,"B4_BOOSTER_OLB":2,"B4_BOOSTER_CB":0,)"
                                  R"("B4_BOOSTER_GM":4,"B4_JEWELS":800,)"))
        << event;
}

TEST_F(AnalyticsTest, AttributionEventsCarryTheirExactParameters) {
    Start();
    Adapter::SendAppsflyer_AdImpression(eAfADType::INTERSTITIAL);
    Adapter::SendAppsflyer_BrClick();
    Adapter::SendAppsflyer_IsClick();
    Adapter::SendAppsflyer_RvPrompt(eRvScene::LOBBY_LIFE, eRvRewardType::LIFE, 1, "RW");
    // Without a placement nothing is sent: six calls are made, and five events are expected.
    Adapter::SendAppsflyer_RVInitiated(std::nullopt);
    Adapter::SendAppsflyer_FstFail();

    Texts sent;
    for (const Json& event : TakeEvents("analytics")) {
        EXPECT_EQ(event["service"], "APPSFLYER");
        sent.push_back(event["name"].get<std::string>() + " " + event["params"].dump());
    }
    EXPECT_EQ(
        sent,
        (Texts{
            R"(af_ad_impression {"af_ad_impression":"Insterstitial"})",
            R"(kv_ad_banner_click {"kv_scene":"Lobby"})", R"(kv_ad_interstitial_click {"kv_scene":"Lobby"})",
            R"(kv_ad_rv_prompt {"kv_scene":"Lobby_Life","kv_reward":"1","kv_reward_type":"Life","kv_placement_id":"RW"})",
            "1st_session_level_failed {}"}));

    // After this the same player starts again, which is no longer the first session, so the
    // failure must not be reported a second time.
    Global::RequestSyncPost();
    Drain();
    Start();
    Adapter::SendAppsflyer_FstFail();
    EXPECT_EQ(TakeAnalytics(), Texts{});
}

TEST_F(AnalyticsTest, TheGatesDropWhatMustNotGoOut) {
    Start();
    Do("net none");
    game->Frames();
    SendOneOfEachRoute();
    // Without a network only the social event is dropped.
    EXPECT_EQ(TakeAnalytics(), (Texts{"APPSFLYER kv_ad_interstitial_click", "BRAZE purchase"}));

    Do("net lan");
    game->Frames();
    // With the age of a child all three routes close, even though the network is back.
    PrivacyPolicyAdapter::Instance().SetChildPrivacy(12);
    SendOneOfEachRoute();
    EXPECT_EQ(TakeAnalytics(), Texts{});

    options.game.platform = Platform::PlatformKind::Desktop;
    // The age set above must not carry over to this start, or all events would be dropped again.
    // On the desktop only the attribution event is missing.
    options.game.dataFolder.clear();
    Start();
    SendOneOfEachRoute();
    EXPECT_EQ(TakeAnalytics(), (Texts{"FACEBOOK QV_REVIEW", "FIREBASE QV_REVIEW", "BRAZE purchase"}));
}

TEST_F(AnalyticsTest, AFailingServiceNeverThrowsIntoTheCaller) {
    Start();
    Lifetime saboteur;
    // The handler throws for each event that the journal records, in place of a service that
    // breaks. The connection is tied to `saboteur`, which must live until the events have been
    // sent.
    Platform::Runtime::Get<Platform::SdkJournal>().Recorded.Connect(
        saboteur, [](const Json&) { throw std::runtime_error("the SDK broke"); });
    EXPECT_NO_THROW(SendOneOfEachRoute());
}

TEST_F(AnalyticsTest, TheJournalStaysWithinItsSizeAndKeepsTheNewestWholeLines) {
    Platform::SdkJournal journal(data.Path());
    // Writes about a million characters in all, 10,000 of padding in each record.
    for (int i = 0; i < 100; ++i) journal.Record({{"number", i}, {"padding", std::string(10'000, 'x')}});

    const std::filesystem::path file = data.Path() / "analytics.jsonl";
    EXPECT_LE(file_size(file), Platform::SdkJournal::MaxFileSize);
    std::ifstream lines(file);
    Json last;
    // Parsing throws on a line that was cut, so every line left in the file must be whole.
    for (std::string line; std::getline(lines, line);) last = Json::parse(line);
    EXPECT_EQ(last["number"], 99);
}

TEST_F(AnalyticsTest, CrossPromotionsRotateAndFallDueEveryFifthLevel) {
    Restart();
    auto& promotion = Global::CrossPromotionMgr();
    std::string due;
    std::string kinds;
    for (int level = 0; level < 6; ++level) {
        // Asked before the play is counted, so the first pass sees 0 plays and the sixth sees 5.
        // Both are due, which gives "x----x".
        due += promotion.ShowCrossPromotionGameAfter() ? 'x' : '-';
        promotion.AddPlayCount();
        // This call moves on to the next kind, and `GetShowType` must then agree with it. After 3
        // the turn goes back to 0.
        const auto next = promotion.GetNextShowType();
        EXPECT_EQ(promotion.GetShowType(), next);
        EXPECT_TRUE(promotion.GetPromotionUrl(next).starts_with("https://"));
        kinds += std::to_string(static_cast<int>(next));
    }
    EXPECT_EQ(due, "x----x");
    EXPECT_EQ(kinds, "123012");
    // These values lie just outside the kinds 0 to 3 and must give an empty address.
    for (const int kind : {-1, 4}) {
        EXPECT_EQ(
            promotion.GetPromotionUrl(static_cast<Manager::CrossPromotionManager::ePromotionType>(kind)), "");
    }
}

} // namespace
} // namespace Tolva::Testing
