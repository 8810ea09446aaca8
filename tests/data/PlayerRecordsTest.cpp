/*
 * Checks that a player's progress survives saving, restarts, damaged entries and the passing of
 * time. A case usually boots the game, changes the player through the user manager and then
 * decrypts the stored entry, so it judges what reached the store and not just what is in memory.
 * Damaged or partial entries are written into the preferences while no game runs and then loaded
 * by a normal boot. The game's clock is moved by command, so lives and the daily shop ad are
 * tested without waiting. Several cases overwrite stored entries with a marker text, and a marker
 * still there afterwards proves that nothing was written.
 */
#include <functional>
#include <limits>

#include "data/tables/GameDataManager.h"
#include "data/user/SecurityAsist.h"
#include "data/user/UserManager.h"
#include "framework/GameManager.h"
#include "framework/bus/Messages.h"
#include "platform/storage/Preferences.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

using Platform::Preferences;

class PlayerRecordsTest : public IdleGame {
protected:
    static Manager::UserManager& Player() { return Global::UserMgr(); }
    static Preferences& Store() { return Platform::Runtime::Get<Preferences>(); }
    /// What is stored now, which is what a killed game would leave behind.
    static std::string StoredText(std::string_view key) {
        // An entry that cannot be decrypted makes value() throw, so the test fails here and never
        // compares an empty text.
        return SecurityAsist::DecryptString(Store().GetString(key)).value();
    }
    static Json Stored(std::string_view key) { return Json::parse(StoredText(key)); }

    /// Restarts with one entry replaced.
    void RestartWithEntry(std::string_view key, const std::string& entry) {
        // The game has to end before the entry is replaced, or a save of its own could still
        // overwrite it.
        Quit();
        {
            // The inner block closes this second store before the boot, so that only the game has
            // the path open when it loads.
            Preferences store(data.Path());
            store.SetString(key, entry);
            store.Save();
            // A failed commit leaves the helper at once, without booting on the old entry.
            ASSERT_TRUE(store.Commit());
        }
        Boot();
    }
    void RestartWithJson(std::string_view key, std::string_view json) {
        // The argument below is encrypted before RestartWithEntry quits the game, so a game is
        // launched first if none is running.
        if (!game) Launch();
        RestartWithEntry(key, SecurityAsist::EncryptString(json));
    }
    // The clock command counts in seconds: 20 minutes are sent as "clock 1200".
    void PassMinutes(int minutes) { Do("clock " + std::to_string(minutes * 60)); }
};

TEST_F(PlayerRecordsTest, AFirstRunWritesTheFiveEntries) {
    Launch();
    std::string items;
    // One of each starting item, in stored order. The comma goes in front of each entry but the
    // first, as the list is compared as text.
    for (const int id : {101, 102, 103, 201, 202, 203, 204, 205}) {
        items +=
            (items.empty() ? "" : ",") + (R"({"user_id":0,"item_id":)" + std::to_string(id)) + R"(,"cnt":1})";
    }
    // Comparing text instead of parsed JSON also pins field names, their order and the number
    // formats. A renamed field would no longer be found in entries that players already have, and
    // would fall back to its first value.
    EXPECT_EQ(
        StoredText("ACCOUNT"),
        R"({"OS":"Linux","Platform":11,"DeviceID":")" + Platform::TheDevice().deviceId +
            R"(","_userID":0,"_adsID":"","_level":1,"_jewel":800,"_sum_price":0,"_updated":"","_created":"",)"
            R"("_freeCoinShop":"0","userItems":[)" +
            items + R"(],"itemLogDatas":[],"jewelLogDatas":[],"needSyncPost":0})");
    EXPECT_EQ(StoredText("OPTION"), R"({"_onBGM":true,"_onSFX":true,"_onPushMsg":true})");
    EXPECT_EQ(StoredText("LIFE"), R"({"_lifeCount":5,"_startChargingTime":""})");
    EXPECT_EQ(StoredText("TUTORIAL"), R"({"_tutorialData":""})");
    EXPECT_EQ(StoredText("EPISODE"), R"({"_lowData":""})");

    // The advertising id and the charging start were still empty in the texts above. They are
    // known only after the first frames, and have to be in the store after a soft save.
    Frames(2);
    Player().SaveLocalData(false);
    EXPECT_EQ(Stored("ACCOUNT")["_adsID"], Platform::TheDevice().advertisingId);
    EXPECT_EQ(Stored("LIFE")["_startChargingTime"], "2026-03-05T12:00:00Z");
}

TEST_F(PlayerRecordsTest, ASoftSaveSkipsCleanRecordsAndAPauseSkipsOnlyTheEpisodes) {
    Boot();
    // The second boot loads what the first one stored, so no record has a change waiting when the
    // soft save comes.
    Boot();
    const Names keys{"ACCOUNT", "OPTION", "LIFE", "TUTORIAL", "EPISODE"};
    for (const std::string& key : keys) Store().SetString(key, "untouched");
    Player().SaveLocalData(false);
    for (const std::string& key : keys) EXPECT_EQ(Store().GetString(key), "untouched") << key;
    Do("pause");
    // One comparison covers both outcomes: EPISODE must still hold the marker, and the four other
    // entries must have lost it.
    for (const std::string& key : keys)
        EXPECT_EQ(Store().GetString(key) == "untouched", key == "EPISODE") << key;
}

TEST_F(PlayerRecordsTest, EverythingSurvivesARestart) {
    options.game.offline = true;
    Boot();
    Player().AddItem(1, 50, "shopAd", "");
    Player().UseUserItem(203);
    Player().UseLife();
    Player().SetSFX(false);
    // Level 3 is added twice but kept once, so the stored list is "12,3".
    for (const int level : {12, 3, 3}) Player().AddTutorialData(level);
    EXPECT_EQ(Stored("TUTORIAL")["_tutorialData"], "12,3");
    // Every grant and spend is pushed; offline the push waits for the connection, and across a restart.
    Global::RequestSyncPost({});

    // The second run poses as another platform, to show further down that the stored Platform 11
    // is not replaced.
    options.game.platform = Platform::PlatformKind::IOS;
    Boot();
    EXPECT_EQ(Player().GetJewel(), 850);
    EXPECT_EQ(Player().GetItemCount(203), 0);
    EXPECT_EQ(Player().GetLife(), 4);
    EXPECT_TRUE(Player().IsOnBGM() && !Player().IsOnSFX());
    // Level 1 must not be found in "12,3", which a plain text search would do.
    EXPECT_TRUE(Player().IsExistTutorial(12) && !Player().IsExistTutorial(1));
    EXPECT_TRUE(Player().NeedSyncPost());
    EXPECT_EQ(Player().JewelLogDatas, (std::vector<JewelLogData>{{"shopAd", "", 800, 850}}));
    EXPECT_EQ(Player().ItemLogDatas, (std::vector<ItemLogData>{{203, "useItem", "", 0}}));
    // A full save rewrites the account even without a change, so the 11 read next was carried
    // through this run and is not just an entry left alone.
    Player().SaveLocalData(true);
    EXPECT_EQ(Stored("ACCOUNT")["Platform"], 11) << "the identity of the first run stays";
}

TEST_F(PlayerRecordsTest, AnUnreadableAccountAppliesNothingAndLeavesAPlayableOne) {
    Launch();
    Names entries{"", "abcde", "abc!efgh", "AAAAAAAAAAAAAAAAAAAAAA=="};
    // These texts decrypt well and fail later: no object, a cut-off text, a wrong type, a number
    // too large for an int, a list entry that is no object, and levels below 1. Several put a
    // valid _level 9 ahead of the bad field, so a loader that applied fields while reading would
    // show level 9 instead of 1.
    for (const char* json :
         {"[1]", R"({"_level":9,"_jewel")", R"({"_level":9,"_jewel":"many"})",
          R"({"_level":9,"_jewel":1e99})", R"({"_level":9,"userItems":[{"item_id":101},7]})",
          R"({"_level":0,"_jewel":9})", R"({"_level":-2147483648,"_jewel":9})"}) {
        entries.push_back(SecurityAsist::EncryptString(json));
    }
    for (const std::string& entry : entries) {
        RestartWithEntry("ACCOUNT", entry);
        EXPECT_EQ(Player().GetLevel(), 1) << entry;
        EXPECT_EQ(Player().GetJewel(), 800);
        EXPECT_EQ(Player().Items().size(), 8U);
        EXPECT_EQ(Store().GetString("ACCOUNT"), entry) << "kept until the next save";
    }
}

TEST_F(PlayerRecordsTest, ARecordComesBackFromAFileOfItsOwnUnlessThatIsDamaged) {
    Boot();
    const std::filesystem::path file = data.Path() / "episodes";
    // A file that does not exist gives an empty result, the same answer as a damaged one.
    EXPECT_FALSE(SecurityAsist::BinaryDeserialize<StoredEpisode>(file));
    ASSERT_TRUE(SecurityAsist::BinarySerialize(StoredEpisode{"1:2:"}, file));
    EXPECT_EQ(SecurityAsist::BinaryDeserialize<StoredEpisode>(file).value().lowData, "1:2:");
    data.Write("episodes", "damaged");
    EXPECT_FALSE(SecurityAsist::BinaryDeserialize<StoredEpisode>(file));
}

TEST_F(PlayerRecordsTest, FieldsThatAnEntryLacksKeepTheirFirstValues) {
    // A null list counts as missing and keeps the eight starting items, an unknown field is
    // ignored, needSyncPost 2 reads as not set, and a day that is no number leaves the shop ad
    // available.
    RestartWithJson(
        "ACCOUNT",
        R"({"_level":9,"_userID":4000000000,"userItems":null,"extra":1,"needSyncPost":2,"_freeCoinShop":"soon"})");
    EXPECT_EQ(Player().GetLevel(), 9);
    // The id is above 2147483647, so it survives only if it is read as unsigned.
    EXPECT_EQ(Player().TryGetUserID(), 4000000000U);
    EXPECT_EQ(Player().GetJewel(), 800);
    EXPECT_EQ(Player().Items().size(), 8U);
    EXPECT_FALSE(Player().NeedSyncPost());
    EXPECT_TRUE(Player().IsWatchAdsShopAble());

    RestartWithJson("EPISODE", R"({"_lowData":"3:x:7:"})");
    // The unreadable "x" must not stop the reading, or episode 7 behind it would count as new.
    EXPECT_FALSE(Player().IsEnterEpisode(7));
    // Asking also records the visit: the first question about 8 answers true and appends "8:",
    // while the "x" stays where it was.
    EXPECT_TRUE(Player().IsEnterEpisode(8));
    EXPECT_EQ(Stored("EPISODE")["_lowData"], "3:x:7:8:");
}

TEST_F(PlayerRecordsTest, JewelGoodsAreLoggedAnnouncedAndStoredWithTheirPayment) {
    // Plays the part of a widget showing the jewels. It keeps the announced totals in order, so a
    // missed or repeated message gives a different list.
    struct JewelView : BroadCastHandler {
        std::string HandlerName() const override { return "JewelView"; }
        eBroadcastHandlerType GetHandlerType() const override { return eBroadcastHandlerType::WIDGET; }
        void OnSubscribe(const IBroadcast& message) override {
            if (const auto* update = message.As<MsgUpdateJewel>()) shown.push_back(update->Jewel);
        }
        std::vector<int> shown;
    } view;
    Boot();
    view.SubscribeHandler();
    // Makes room for the bought lives: 4 and 3 more are held at the limit of 5, which the last
    // check reads.
    Player().UseLife();
    Player().SaveLocalData(false);
    for (const int refId : {102, 204, 3, 77, 2})
        Player().UseJewel(JewelGoods{.refId = refId, .refCount = 3, .jewelPrice = 100});

    EXPECT_EQ(view.shown, (std::vector{700, 600, 500, 400, 300}));
    // The purchase of 77 is paid and announced, from 500 to 400, but leaves no log line. That is
    // why the third line ends at 500 and the fourth starts at 400.
    EXPECT_EQ(Player().JewelLogDatas, (std::vector<JewelLogData>{{"buyBooster", "", 800, 700},
                                                                 {"buyItem", "", 700, 600},
                                                                 {"buyLife", "", 600, 500},
                                                                 {"gameContinue", "", 400, 300}}));
    EXPECT_EQ(Player().ItemLogDatas,
              (std::vector<ItemLogData>{{102, "buyBooster", "", 4}, {204, "buyItem", "", 4}}));
    EXPECT_TRUE(game->IsShowing("EffGetMoveWidget"));
    const Json account = Stored("ACCOUNT");
    EXPECT_EQ(account["_jewel"], 300);
    // Row 1 is item 102, the second starting item: 1 held and 3 bought make 4.
    EXPECT_EQ(account["userItems"][1]["cnt"], 4);
    EXPECT_EQ(account["jewelLogDatas"].size(), 4U);
    EXPECT_EQ(account["needSyncPost"], 0);
    EXPECT_EQ(Stored("LIFE")["_lifeCount"], 5);
}

TEST_F(PlayerRecordsTest, GoodsWithoutARowGetOneAndHeldRowsStayInPlace) {
    overlay.Write("ExcelTableDatas/Game/packages.json", R"({"data": [{"id": 1, "list": [
        {"itemId": 1, "itemCount": 30}, {"itemId": 205, "itemCount": 2}, {"itemId": 3, "itemCount": 1}, {"itemId": 7, "itemCount": 5}]}]})");
    RestartWithJson("ACCOUNT", R"({"userItems":[{"user_id":5,"item_id":101,"cnt":0}]})");
    // This pointer is kept until the end of the test. Callers may hold on to a row, so adding rows
    // must not move the existing ones.
    const UserItemData* held = Player().GetUserItemData(101);
    EXPECT_EQ(held->user_id, 0U);
    // Item 101 has none left and 203 has no row. Neither use may reach the log or create a row, so
    // only 101, 102 and 205 are stored below.
    Player().UseUserItem(101);
    Player().UseUserItem(203);
    Player().UseLife();
    Player().UseLife();

    Player().UseJewel(JewelGoods{.refId = 102, .refCount = 3, .jewelPrice = 10});
    // Package 1 gives 30 jewels, two of item 205 and one life, and its item 7 has no effect.
    // Package 2 is not in the table and gives nothing.
    for (const int package : {1, 2})
        Player().BuyInAppItem({.refType = "package", .refId = package, .productName = "pack"});
    // 800 less 10 for the booster plus 30 from the package.
    EXPECT_EQ(Player().GetJewel(), 820);
    EXPECT_EQ(Player().ItemLogDatas,
              (std::vector<ItemLogData>{{102, "buyBooster", "", 3}, {205, "inapp", "pack", 2}}));
    EXPECT_EQ(Stored("ACCOUNT")["userItems"].size(), 3U);
    // Two lives spent from 5 leave 3, and the package adds one.
    EXPECT_EQ(Stored("LIFE")["_lifeCount"], 4);

    std::vector<UserItemData> pulled{{9, 101, 6}};
    // A hundred new ids would make a plain vector without reserved space reallocate, and held
    // would then dangle. The three rows from before make 103 in total.
    for (int id = 300; id < 400; ++id) pulled.push_back({9, id, 1});
    Player().UpdateSyncUserContentsData(pulled);
    EXPECT_EQ(*held, pulled.front());
    EXPECT_EQ(Player().Items().size(), 103U);
}

TEST_F(PlayerRecordsTest, TheClearRewardIsStoredButNotLoggedAndNeverWrapsAround) {
    Boot();
    Player().IncJewel(15);
    EXPECT_EQ(Stored("ACCOUNT")["_jewel"], 815);
    EXPECT_TRUE(Player().JewelLogDatas.empty());
    // 815 plus the largest int would overflow, so the sum has to stop at that largest value.
    Player().IncJewel(std::numeric_limits<int>::max());
    EXPECT_EQ(Player().GetJewel(), std::numeric_limits<int>::max());
}

TEST_F(PlayerRecordsTest, OnlyClearingTheHighestLevelAdvancesButEveryClearRefundsTheLife) {
    Boot();
    // The played level stays 1 for both rounds. The first win lifts the player from 1 to 2; in the
    // second the player is already past level 1, so only the life comes back.
    Global::GameMgr().CurrentLevel = 1;
    for (const bool isFirstClear : {true, false}) {
        Player().UseLife();
        Player().ClearGame();
        EXPECT_EQ(Global::GameMgr().FirstClear, isFirstClear);
        EXPECT_EQ(Player().GetLevel(), 2);
        EXPECT_TRUE(Player().IsFullLife());
    }
}

TEST_F(PlayerRecordsTest, TheShopAdReturnsAtMidnightUtc) {
    Boot();
    Player().SetFreeCoinShop(Player().TodayAsText());
    EXPECT_EQ(Stored("ACCOUNT")["_freeCoinShop"], "20260305");
    // The run starts at noon UTC, so 719 minutes lead to 23:59 of the same day and one more minute
    // to the next day.
    PassMinutes(12 * 60 - 1);
    EXPECT_FALSE(Player().IsWatchAdsShopAble());
    PassMinutes(1);
    EXPECT_TRUE(Player().IsWatchAdsShopAble());
}

TEST_F(PlayerRecordsTest, ALongAbsenceIsCaughtUpInOneStepAndAClockPutBackCostsAtMostOnePeriod) {
    using std::chrono::minutes;
    using std::chrono::seconds;
    constexpr minutes Week(7 * 24 * 60);
    // Lives and start of the period as stored before the boot, and what must be stored and shown
    // after it.
    struct Case {
        int lives;
        seconds startAgo; ///< negative for a start ahead of the clock
        int livesAfter;
        seconds startAgoAfter;
        std::string left;
    };
    // Five lives, one each 30 minutes. A life and a whole period for each step that one period a frame
    // would take, capped lives, and then no write but the next recharge.
    const std::vector<Case> cases{
        {2, minutes(95), 5, minutes(5), "24:59"},
        {1, minutes(61), 3, minutes(1), "28:59"},
        {0, minutes(89), 2, minutes(29), "00:59"},
        {3, minutes(29), 3, minutes(29), "00:59"},
        {0, Week + minutes(5), 5, minutes(5), "24:59"},
        {5, minutes(40), 5, minutes(10), "19:59"},
        {5, Week + minutes(5), 5, minutes(5), "24:59"},
        {4, -minutes(24 * 60) + seconds(1900), 4, {}, "29:59"},
    };
    Launch();
    for (const Case& c : cases) {
        RestartWithJson("LIFE", Json{{"_lifeCount", c.lives},
                                     {"_startChargingTime", Platform::FormatUtc(options.now - c.startAgo)}}
                                    .dump());
        EXPECT_EQ(Player().GetLife(), c.livesAfter)
            << c.lives << " lives from " << c.startAgo.count() << " s ago";
        EXPECT_EQ(Stored("LIFE")["_lifeCount"], c.livesAfter);
        EXPECT_EQ(Stored("LIFE")["_startChargingTime"], Platform::FormatUtc(options.now - c.startAgoAfter));
        EXPECT_EQ(Player().GetChargingLeftTime(), c.left);
        // The nearest recharge in the table is 59 seconds away, so ten frames have no reason to
        // write.
        Store().SetString("LIFE", "untouched");
        Frames(10);
        EXPECT_EQ(Store().GetString("LIFE"), "untouched");
    }
}

TEST_F(PlayerRecordsTest, EveryChangeOfLivesIsStoredWithWhatCausesIt) {
    Boot();
    Global::GameMgr().CurrentLevel = 1;
    // Each change comes with the lives that must be stored right after it. No save is called in
    // between, so the change has to write the entry itself. The last purchase adds 5 lives to 4
    // and is held at 5.
    const std::vector<std::pair<std::function<void()>, int>> changes{
        {[] { Player().UseLife(); }, 4},
        {[] { Player().UseLife(); }, 3},
        {[] { Player().AddLife(1); }, 4},
        {[] { Player().ClearGame(); }, 5},
        {[] { Player().UseLife(); }, 4},
        {[] { Player().AddItem(3, 1, "inapp", "lives"); }, 5},
        {[] { Player().UseLife(); }, 4},
        {[] { Player().UseJewel(JewelGoods{.refId = 3, .refCount = 5, .jewelPrice = 100}); }, 5},
    };
    for (const auto& [change, lives] : changes) {
        change();
        EXPECT_EQ(Stored("LIFE")["_lifeCount"], lives);
    }
    EXPECT_EQ(Stored("ACCOUNT")["_level"], 2) << "the win is stored whole";
}

TEST_F(PlayerRecordsTest, OnlySpendingFromAFullStockRestartsThePeriod) {
    // The first life is spent from a full stock, so its period starts at minute 20. The second, at
    // minute 40, must leave that start alone: 10 of 30 minutes remain. Had the period run from the
    // boot, a life would have returned at minute 30, leaving 4 lives and 19:59.
    Boot();
    PassMinutes(20);
    Player().UseLife();
    PassMinutes(20);
    Player().UseLife();
    Frames(2);
    EXPECT_EQ(Player().GetLife(), 3);
    EXPECT_EQ(Player().GetChargingLeftTime(), "09:59");
}

TEST_F(PlayerRecordsTest, WithoutAChargeTimeLivesAreFullAndTheStoreIsLeftAlone) {
    // Only the row for the life limit is left, so the charge time reads zero. No period can be
    // counted with that, and a spent life comes back within a frame.
    overlay.Write("ExcelTableDatas/Game/common.json", R"({"data": [{"id": 1, "value": 5}]})");
    Boot();
    Player().UseLife();
    Frames(1);
    EXPECT_TRUE(Player().IsFullLife());
    Store().SetString("LIFE", "untouched");
    Frames(10);
    EXPECT_EQ(Store().GetString("LIFE"), "untouched");
}

} // namespace
} // namespace Tolva::Testing
