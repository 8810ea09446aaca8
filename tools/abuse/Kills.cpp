#include "abuse/Kills.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "abuse/Dice.h"
#include "abuse/Fault.h"
#include "abuse/Holdings.h"
#include "common/TempFolder.h"
#include "data/tables/GameDataManager.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "platform/storage/Preferences.h"
#include "ui/shop/BuyPopups.h"

namespace Tolva::Abuse {
namespace {

using Platform::Format;
using Nanoseconds = std::chrono::nanoseconds;

/// The shop's first offer, a package, is bought for money, and this item, which is not in it, for jewels.
constexpr auto BoughtItem = eItemsType::V_LINE_HAMMER;
/// Enough for a payment, its grant, its confirmation and its push.
constexpr int FramesToSettle = 6;
constexpr int FramesToOpen = 30;

Nanoseconds Measure(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Does `work`, which is expected to take `length`, and has the kernel kill this process somewhere in it.
[[noreturn]] void DieDuring(const std::function<void()>& work, Nanoseconds length, Dice& dice) {
    const auto delay = 1 + static_cast<long>(static_cast<float>(length.count()) * dice.Between(0, 1));
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec when{.it_value = {.tv_sec = delay / std::nano::den, .tv_nsec = delay % std::nano::den}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        throw std::runtime_error("cannot set a timer");
    }
    work();
    for (;;) pause();
}

/// Runs `life` in a process of its own, which must end by SIGKILL.
void RunUntilKilled(const std::function<void()>& life) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            life();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    const bool wasKilled = child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
                           WTERMSIG(status) == SIGKILL;
    if (!wasKilled) throw Fault("the game ended before it was killed");
}

class Shopper {
public:
    explicit Shopper(const Drive::DriverOptions& options) : _driver(options) {}

    void GoToLobby() {
        _driver.UntilPage("LobbyPage");
        _driver.Frames(FramesToSettle);
    }

    /// Goes as far as the last touch of a purchase, and gives the rest of it.
    std::function<void()> Prepare(bool forMoney) {
        if (_driver.IsShowing("EffShopClamWidget")) _driver.Press("EffShopClamWidget", "/Claim");
        if (forMoney) {
            Global::WidgetMgr().ShowCoinShopPopup();
            _driver.Frames(FramesToOpen);
            _driver.Press("CoinShopPopupWidget", "/Buy");
        } else {
            BoosterBuyPopupWidget::ShowFor(static_cast<int>(BoughtItem));
        }
        _driver.Frames(FramesToOpen);
        return [this, forMoney] {
            _driver.Press(forMoney ? "StorePurchase" : "BoosterBuyPopupWidget", "/Buy");
            Settle();
        };
    }

    void Settle() { _driver.Frames(FramesToSettle); }

private:
    Drive::Driver _driver;
};

struct StoreBooks {
    int payments = 0;
    bool isOneOpen = false;
};

/// What the store has charged, read from its own file.
StoreBooks ReadStoreBooks(const TempFolder& saves) {
    const Platform::Preferences books(saves.Path(), "standin-store");
    return {books.GetInt("transactions"), books.GetString("unfinished", "{}") != "{}"};
}

/// Leaves a paid purchase of `productId` that the game never heard of, as a kill before its report does.
void LeaveUnfinished(const TempFolder& saves, const std::string& productId) {
    Platform::Preferences books(saves.Path(), "standin-store");
    books.SetInt("transactions", books.GetInt("transactions") + 1);
    books.SetString("unfinished", nlohmann::json{{"left over", productId}}.dump());
    books.Save();
    books.Flush();
}

bool HasFile(const TempFolder& saves, std::string_view namePart) {
    return std::ranges::any_of(std::filesystem::directory_iterator(saves.Path()), [&](const auto& file) {
        return file.path().filename().string().find(namePart) != std::string::npos;
    });
}

/// A purchase left over from an earlier run and one bought now are both granted while the saves fail, so
/// that neither is confirmed; then the saves work again and the kill strikes while both are confirmed.
/// The server saves all along, so a push that told it of goods before the player's own saves held them
/// would have them granted twice after the kill: once from its record, once as the store reports them again.
Tally KillWhileConfirmingTwo(const Drive::DriverOptions& options, const TempFolder& saves, Dice& dice) {
    Holdings start;
    Holdings offer;
    std::string productId;
    {
        Shopper shopper(options);
        shopper.GoToLobby();
        const auto& tables = Global::GameDataMgr();
        const IAPGoods& row = std::ranges::min(*tables.GetIAPGoodsListOrNull(), {}, &IAPGoods::sorting);
        start = Holdings::Current();
        offer = Holdings::Of(row);
        productId = tables.GetIAPProductOrNull(row.iapId).productId;
    }
    LeaveUnfinished(saves, productId);

    RunUntilKilled([&] {
        Drive::SetSavesFailing(saves.Path(), true);
        Shopper shopper(options);
        shopper.GoToLobby();
        shopper.Prepare(true)();
        const auto settle = [&] { shopper.Settle(); };
        const Nanoseconds length = Measure(settle);
        Drive::SetSavesFailing(saves.Path(), false);
        // Saving and the store's confirmations sync files, which the blocked settle never does: the kill
        // is spread wider, so that it also strikes once they are done.
        DieDuring(settle, length * 10, dice);
    });
    const bool wasOpen = ReadStoreBooks(saves).isOneOpen;
    const bool wereSaved =
        !Platform::Preferences(saves.Path()).GetString("tolva_lastGrantedPurchase").empty();
    Drive::SetSavesFailing(saves.Path(), false);

    const int payments = ReadStoreBooks(saves).payments;
    Holdings held;
    {
        Shopper shopper(options);
        shopper.GoToLobby();
        held = Holdings::Current();
    }
    const Holdings expected = start + offer * 2;
    if (held != expected || payments != 2) {
        throw Fault(
            Format("after {0} payments and a kill while confirming two, the player holds {1}, not {2}",
                   payments, held.ToString(), expected.ToString()));
    }
    if (ReadStoreBooks(saves).isOneOpen) throw Fault("a purchase stays open");
    const char* moment = !wasOpen ? "confirmed" : (wereSaved ? "saved but not all confirmed" : "not saved");
    return {{"kills", 1}, {Format("kills while confirming two grants: {0}", moment), 1}};
}

} // namespace

Tally KillWhileBuying(std::uint64_t seed) {
    Dice dice(seed);
    const ErrorTrap errors;
    const TempFolder saves;
    Drive::DriverOptions options{.game = {.dataFolder = saves.Path()}, .seed = seed};
    if (dice.OneIn(4)) {
        Tally tally = KillWhileConfirmingTwo(options, saves, dice);
        errors.Check();
        return tally;
    }

    Holdings start;
    Holdings offer;
    Holdings pack;
    const Nanoseconds launchTime = Measure([&] {
        Shopper shopper(options);
        shopper.GoToLobby();
        const auto& tables = Global::GameDataMgr();
        start = Holdings::Current();
        offer = Holdings::Of(std::ranges::min(*tables.GetIAPGoodsListOrNull(), {}, &IAPGoods::sorting));
        pack = Holdings::Of(*tables.FindRow<JewelGoods>(
            [](const JewelGoods& row) { return row.refId == static_cast<int>(BoughtItem); }));
    });

    // One purchase of each kind is completed, the second being the measure of the one that is cut short.
    const bool forMoney = !dice.OneIn(3);
    RunUntilKilled([&] {
        Shopper shopper(options);
        shopper.GoToLobby();
        shopper.Prepare(!forMoney)();
        const Nanoseconds length = Measure(shopper.Prepare(forMoney));
        DieDuring(shopper.Prepare(forMoney), length, dice);
    });
    const bool wasOpen = ReadStoreBooks(saves).isOneOpen;
    const bool wasWriting = HasFile(saves, ".new");

    options.game.offline = dice.OneIn(4);
    const bool killsStart = dice.OneIn(3);
    if (killsStart)
        RunUntilKilled([&] { DieDuring([&] { Shopper(options).GoToLobby(); }, launchTime, dice); });

    // The second start is online, and shows that neither the store nor the server takes anything back.
    bool isBought = false;
    for (const bool offline : {options.game.offline, false}) {
        options.game.offline = offline;
        const int payments = ReadStoreBooks(saves).payments;
        Shopper shopper(options);
        shopper.GoToLobby();
        const Holdings held = Holdings::Current();
        const Holdings completed = start + offer + pack;
        isBought = forMoney ? payments == 2 : isBought || held != completed;
        const Holdings expected = isBought ? completed + (forMoney ? offer : pack) : completed;
        if (held != expected || payments != (forMoney && isBought ? 2 : 1)) {
            throw Fault(Format("after {0} payments the player holds {1}, not {2}", payments, held.ToString(),
                               expected.ToString()));
        }
    }
    if (ReadStoreBooks(saves).isOneOpen) throw Fault("a purchase stays open");
    if (HasFile(saves, "unreadable")) throw Fault("a file was left unreadable");
    errors.Check();

    const char* moment = wasOpen ? "charged but not confirmed" : (isBought ? "bought" : "not bought");
    return {{"kills", 1 + int{killsStart}},
            {"kills during the next start", killsStart},
            {"kills that left a file half saved", wasWriting},
            {Format("kills in a purchase for {0}: {1}", forMoney ? "money" : "jewels", moment), 1}};
}

} // namespace Tolva::Abuse
