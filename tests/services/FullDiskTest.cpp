// A phone whose storage is full, and which the system then stops: what was paid for is kept whole or
// undone whole, on the device and on the server alike.

#include <functional>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/OnlineTest.h"

namespace Tolva::Testing {
namespace {

class FullDiskTest : public OnlineTest {
public:
    FullDiskTest() { UseServer(); }

    Json Command(std::string_view command) { return Do(command); }
    void Press(std::string_view widget, std::string_view pathEnd) { game->Press(widget, pathEnd); }
    /// Takes the offer and watches its ad to the end.
    void Watch(const char* widget, const char* button) {
        game->Press(widget, button);
        game->Until([] { return Platform::Runtime::Current().IsPaused(); }, "the ad");
        game->Until([] { return !Platform::Runtime::Current().IsPaused(); }, "the end of the ad");
    }

protected:
    /// The system stops the game while its saves fail, and the disk is freed before it starts again.
    void KillAndStartAgain() {
        Kill();
        FreeSaves();
        RestartToLobby();
    }
};

struct SpendCase {
    const char* name;
    /// Made while the saves fail; the server has answered what it was told by its end.
    std::function<void(FullDiskTest&)> spend;
};

// The player pays or wins something while nothing reaches the disk, and the server would have heard of it.
class SpendWhileTheDiskIsFull : public FullDiskTest, public testing::WithParamInterface<SpendCase> {};

TEST_P(SpendWhileTheDiskIsFull, IsUndoneOnTheServerToo) {
    RestartToLobby();
    Global::UserMgr().UseLife();
    Global::RequestSyncPost();
    Drain();
    ASSERT_EQ(ServerProgress(), Progress());
    const Json before = Progress();
    const Json lifeRecord = Do("record LIFE")["record"];
    const Json accountBefore = Account();

    FailSaves();
    GetParam().spend(*this);
    Drain();
    EXPECT_NE(Progress(), before) << "the spend has happened";
    EXPECT_EQ(ServerProgress(), before) << "and the server has not heard of it";

    KillAndStartAgain();
    EXPECT_EQ(Progress(), before);
    EXPECT_EQ(ServerProgress(), before);
    EXPECT_EQ(Do("record LIFE")["record"], lifeRecord) << "the lives were bought with jewels that came back";
    EXPECT_EQ(Account()["_freeCoinShop"], accountBefore["_freeCoinShop"]) << "the gift has not been had";
    EXPECT_GE(TakeErrors("cannot save"), 1);
}

INSTANTIATE_TEST_SUITE_P(FullDisk, SpendWhileTheDiskIsFull,
                         testing::Values(SpendCase{"Lives",
                                                   [](FullDiskTest& test) {
                                                       Global::WidgetMgr().ShowLifeShopPopup();
                                                       test.Press("LifePopupWidget", "Buy");
                                                   }},
                                         SpendCase{"DailyGift",
                                                   [](FullDiskTest& test) {
                                                       Global::WidgetMgr().ShowCoinShopPopup();
                                                       test.Command("frames 1");
                                                       test.Watch("CoinShopPopupWidget", "Gift");
                                                       test.Press("EffGetCoinClamWidget", "Claim");
                                                   }},
                                         SpendCase{"PackInALevel",
                                                   [](FullDiskTest& test) {
                                                       test.Command("start");
                                                       test.Command("pack 204");
                                                       test.Press("ItemPackBuyPopupWidget", "Buy");
                                                   }},
                                         SpendCase{"WonLevel",
                                                   [](FullDiskTest& test) {
                                                       test.Command("start");
                                                       test.Command("play");
                                                       test.Command("until widget GameClearPopupWidget");
                                                   }}),
                         [](const testing::TestParamInfo<SpendCase>& info) { return info.param.name; });

TEST_F(FullDiskTest, TheDailyGiftThatAKillTookIsHadOnceMoreAndOnlyOnce) {
    RestartToLobby();
    const int jewels = Progress()["jewels"];
    const auto claim = [&] {
        Global::WidgetMgr().ShowCoinShopPopup();
        game->Frames();
        Watch("CoinShopPopupWidget", "Gift");
        game->Press("EffGetCoinClamWidget", "Claim");
        Drain();
    };
    FailSaves();
    claim();
    KillAndStartAgain();
    EXPECT_EQ(TakeErrors("cannot save"), 1);
    EXPECT_EQ(ServerProgress()["jewels"], jewels) << "the server has not heard of the gift";

    claim();
    EXPECT_EQ(Progress()["jewels"], jewels + 50);
    EXPECT_EQ(ServerProgress(), Progress());
    Global::WidgetMgr().ShowCoinShopPopup();
    game->Frames();
    EXPECT_FALSE(Global::UserMgr().IsWatchAdsShopAble()) << "once a day";
}

} // namespace
} // namespace Tolva::Testing
