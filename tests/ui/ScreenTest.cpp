/*
 * Lays out the small world that screen tests play in and carries out their common steps. The
 * constructor writes the stage table and the level files into the overlay, so a test that wants
 * other data writes over them before it starts the game. Steps a player could take go through the
 * game's controls, while balances and item counts are set straight on the user manager.
 */
#include "ui/ScreenTest.h"

#include <algorithm>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/ui/Text.h"
#include "ui/Offers.h"

namespace Tolva::Testing {

namespace {

// Must agree with endLevel in the stage table that the constructor writes.
constexpr int LevelCount = 20;
// Six rows of six; in the last one, swapping the 2 with the 1 on its right lines up three 1s.
constexpr const char* OpenBoard =
    "?+gen ?+gen ?+gen ?+gen ?+gen ?+gen / ? ? ? ? ? ? / ? ? ? ? ? ? / "
    "? ? ? ? ? ? / 4 5 3 4 5 3 / 1 1 2 1 3 4";

} // namespace

const Drive::LevelSketch EasyLevel{.board = OpenBoard, .goals = "BA:3", .moves = 3};
const Drive::LevelSketch HopelessLevel{.board = OpenBoard, .moves = 1};

ScreenTest::ScreenTest() {
    WriteTable("stages", Json::parse(R"([{"id": 1, "startLevel": 1, "endLevel": 20, "list": []}])"));
    for (int level = 1; level <= LevelCount; ++level) WriteLevel(level, HopelessLevel);
}

void ScreenTest::WriteLevel(int level, const Drive::LevelSketch& sketch) const {
    overlay.Write("LevelDatas/" + std::to_string(level) + ".json", sketch.ToJson(level));
}

void ScreenTest::WriteTable(const std::string& name, const Json& rows) const {
    overlay.Write("ExcelTableDatas/Game/" + name + ".json", Json{{"data", rows}}.dump());
}

// Looks at the controls of this moment and runs no frames, whereas Press waits for its control.
bool ScreenTest::CanPress(std::string_view widget, std::string_view pathEnd) {
    return std::ranges::any_of(game->Controls(), [&](const Drive::Control& control) {
        return control.widget == widget && control.path.ends_with(pathEnd);
    });
}

SceneObject& ScreenTest::Part(std::string_view widget, const std::string& path) {
    const WidgetBase* owner = Global::WidgetMgr().FindWidget(widget);
    SceneObject* part = owner ? owner->Object().Find("Canvas/" + path) : nullptr;
    if (!part) throw std::runtime_error(std::string(widget) + " has no " + path);
    return *part;
}

std::string ScreenTest::TextOf(std::string_view widget, const std::string& path) {
    return Part(widget, path).GetComponent<Platform::Text>()->text;
}

void ScreenTest::WatchAd() {
    const auto& runtime = Platform::Runtime::Current();
    // The pause has to be seen first: waiting only for the game to run would end at once if the ad
    // had not begun yet.
    game->Until([&] { return runtime.IsPaused(); }, "the ad");
    game->Until([&] { return !runtime.IsPaused(); }, "the end of the ad");
    game->Frames(2);
}

void ScreenTest::SkipAd() {
    Press("", "RewardedAd/Close");
    AnswerNotice();
}

void ScreenTest::OpenGiveup() {
    Press("IngameWidget", "Settings");
    Press("IngameWidget", "Quit");
}

void ScreenTest::RunOutOfMoves() {
    Do("until engine USERTURN");
    Do("play");
    game->UntilWidget("ContinuePopupWidget");
}

// Spends the difference, so from 300 down to 100 it uses 200; a higher target makes the amount
// negative.
void ScreenTest::SetJewels(int balance) {
    auto& user = Global::UserMgr();
    user.UseJewel(user.GetJewel() - balance);
}

// Can only lower the stock: with a count at or above the present one the loop does nothing.
void ScreenTest::SetLives(int count) {
    while (Global::UserMgr().GetLife() > count) Global::UserMgr().UseLife();
}

int ScreenTest::CountOf(int itemId) {
    return Global::UserMgr().GetItemCount(itemId);
}

void ScreenTest::SetCount(int itemId, int count) {
    while (CountOf(itemId) > count) Global::UserMgr().UseUserItem(itemId);
    if (CountOf(itemId) < count) Global::UserMgr().AddItem(itemId, count - CountOf(itemId), "test", "");
}

int ScreenTest::PriceOf(int itemId) {
    return Offers::FindGoodsForItem(itemId)->jewelPrice;
}

} // namespace Tolva::Testing
