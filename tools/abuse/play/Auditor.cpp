#include "abuse/play/Auditor.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "abuse/Fault.h"
#include "data/tables/GameDataManager.h"
#include "data/user/SecurityAsist.h"
#include "data/user/UserManager.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/ScreenCounts.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "presentation/hud/IngameItemSlot.h"
#include "presentation/hud/UIItems.h"
#include "ui/controls/LocalizationText.h"

namespace Tolva::Abuse {
namespace {

using Platform::Format;
using Platform::Json;

constexpr std::string_view StartPopup = "GameStartPopupWidget";
constexpr std::string_view GoalPopup = "GameGoalPopupWidget";
constexpr std::string_view ClearPopup = "GameClearPopupWidget";
constexpr std::string_view LifePopup = "LifePopupWidget";
constexpr std::string_view Shop = "CoinShopPopupWidget";
constexpr std::string_view BoosterPopup = "BoosterBuyPopupWidget";
constexpr std::string_view Ingame = "IngameWidget";
constexpr std::string_view Title = "TitleWidget";
/// The popups whose button grants what was earned or paid: the shop's gift, a purchase.
constexpr auto GrantPopups = std::to_array<std::string_view>({"EffGetCoinClamWidget", "EffShopClamWidget"});

constexpr int DailyAdJewels = 50;
/// The message of the notice that the server has refused the session.
constexpr std::string_view RefusalText = "string_auth_dec";
/// Seconds of game time between a payment and what it buys.
constexpr double Grace = 15;
/// Seconds of game time in which a view at rest may show another count than the record, as its screen
/// passes the news on.
constexpr double ShownPatience = 0.5;
/// The popups that grant over the jewel view and the item bar: the views count what they bring once they
/// close.
constexpr auto CountingPopups = std::to_array<std::string_view>(
    {"EffGetCoinWidget", "EffGetCoinClamWidget", "EffShopClamWidget", "EffGetMoveWidget"});
/// Frames between two readings of what the views show, which costs more than a frame does.
constexpr int ShownEvery = 6;
/// The same for an item bought in a level, which comes when the push has been answered: a few requests
/// ahead of it may each wait for their time-out.
constexpr double BarGrace = 40;

/// The widget that sells the good for jewels.
std::string_view SellerOf(int itemId) {
    switch (static_cast<eItemsType>(itemId)) {
        case eItemsType::MOVE: return "ContinuePopupWidget";
        case eItemsType::LIFE: return LifePopup;
        case eItemsType::SHUFFLE: return "IngameWidget";
        case eItemsType::BOOSTER_1:
        case eItemsType::BOOSTER_2:
        case eItemsType::BOOSTER_3: return StartPopup;
        default: return BoosterPopup;
    }
}

Holdings OneLess(eItemsType item) {
    return Holdings::Of(static_cast<int>(item), -1);
}

/// How many of `item` `held` holds; 0 for what it does not count.
int CountOf(const Holdings& held, eItemsType item) {
    const auto place = std::ranges::find(HeldItems, item);
    return place == HeldItems.end() ? 0 : held.items[static_cast<std::size_t>(place - HeldItems.begin())];
}

Holdings OfferOf(const std::string& productId) {
    const auto& tables = Global::GameDataMgr();
    const auto sells = [&](const IAPGoods& row) {
        return tables.GetIAPProductOrNull(row.iapId).productId == productId;
    };
    return Holdings::Of(*tables.FindRow<IAPGoods>(sells));
}

/// The UTC day of `time`, as yyyymmdd.
int DayOf(Platform::UtcTime time) {
    std::string day = Platform::FormatUtc(time).substr(0, 10);
    std::erase(day, '-');
    return Platform::ParseInt(day).value_or(0);
}

/// Whether the item bar shows how many of `item` the player holds; true without a bar.
bool BarShowsHeld(eItemsType item) {
    const auto* bar = Platform::TheScene().FindComponent<UIItems>();
    if (!bar) return true;
    for (const IngameItemSlot* slot : bar->Object().GetComponentsInChildren<IngameItemSlot>()) {
        if (slot->ItemType != item) continue;
        // As the slot's template names it.
        const auto* count = slot->Object().FindComponent<Platform::Text>("Amount/Count");
        return count && count->text == std::to_string(Global::UserMgr().GetItemCount(static_cast<int>(item)));
    }
    return true;
}

/// The shared dialog, when it shows.
const WidgetBase* ShownDialog() {
    const auto* popup = Global::WidgetMgr().FindWidget<WidgetBase>(Constants::SYSTEM_POPUP_WIDGET_NAME);
    return popup && popup->IsActive() ? popup : nullptr;
}

bool ShowsRefusal() {
    const WidgetBase* popup = ShownDialog();
    if (!popup) return false;
    const auto texts = popup->Object().GetComponentsInChildren<LocalizationText>();
    return std::ranges::any_of(texts,
                               [](const LocalizationText* text) { return text->TextKey == RefusalText; });
}

/// Whether `held` is the whole of `account`, lives aside. Items of which the account has no row may stay as
/// they were `before`, or go.
bool IsWhole(const Holdings& held, const Holdings& before, const ServerWatch::Account& account) {
    if (held.level != account.held.level || held.jewels != account.held.jewels) return false;
    for (std::size_t i = 0; i < held.items.size(); ++i) {
        const bool isKept = !account.isListed[i] && (held.items[i] == before.items[i] || held.items[i] == 0);
        if (held.items[i] != account.held.items[i] && !isKept) return false;
    }
    return true;
}

/// The account record that a commit put on disk.
struct StoredAccount {
    /// Lives aside.
    Holdings held;
    /// It holds the id of an account on the server.
    bool hasServerId = false;
};

/// The account record that the file in `folder` holds; empty when there is none.
std::optional<StoredAccount> ReadStored(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    std::ifstream file(folder / "preferences.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const Json stored = Json::parse(text.str(), nullptr, false);
    if (!stored.is_object() || !stored.contains("ACCOUNT") || !stored["ACCOUNT"].is_string())
        return std::nullopt;
    const auto decrypted = SecurityAsist::DecryptString(stored["ACCOUNT"].get<std::string>());
    const Json account = Json::parse(decrypted.value_or(""), nullptr, false);
    if (!account.is_object()) return std::nullopt;
    Holdings held{.level = account.value("_level", 0), .jewels = account.value("_jewel", 0)};
    for (const Json& row : account.value("userItems", Json::array())) {
        held = held + Holdings::Of(row.value("item_id", 0), row.value("cnt", 0));
    }
    return StoredAccount{held, account.value("_userID", 0) != 0};
}

/// Whether `change` changes the lives alone, or nothing.
bool IsLivesAlone(Holdings change) {
    change.lives = 0;
    return change == Holdings{};
}

/// Whether `held` holds less than `kept` of anything, lives aside.
bool IsLess(const Holdings& held, const Holdings& kept) {
    bool isLess = held.level < kept.level || held.jewels < kept.jewels;
    for (std::size_t i = 0; i < held.items.size(); ++i) isLess = isLess || held.items[i] < kept.items[i];
    return isLess;
}

/// Takes from `floor` what `change` spent, lives aside.
void LowerBy(Holdings& floor, const Holdings& change) {
    floor.level += std::min(change.level, 0);
    floor.jewels += std::min(change.jewels, 0);
    for (std::size_t i = 0; i < change.items.size(); ++i) floor.items[i] += std::min(change.items[i], 0);
}

bool HasFingerLifted() {
    const auto& touch = Platform::TheInput().CurrentTouch();
    return touch && touch->phase == Platform::TouchPhase::Ended;
}

} // namespace

bool Auditor::Sight::Shows(std::string_view widget) const {
    return std::ranges::count(widgets, widget) > 0;
}

Auditor::Auditor(Drive::Driver& driver)
    : _driver(driver),
      _now(Look()),
      _model(_now.holdings),
      _server(tally),
      _refusals(tally),
      _logins(tally),
      _pulls(tally) {
    _driver.TakeEvents();
    _server.Attach();
    _refusals.Attach();
    _logins.Attach();
    _pulls.Attach();
    AttachCommits();
    ReadDisk();
    _kept = _committed;
    _now.hasServerId = _isIdOnDisk;
    _where.Began(_now.page);
}

void Auditor::AttachCommits() {
    Platform::Runtime::Get<Platform::Preferences>().committed.Connect(*this, [this](bool isOnDisk) {
        // The quit's commit is judged by the restart that follows it.
        if (isOnDisk && !Platform::Runtime::Current().IsShuttingDown()) OnCommitted();
    });
}

void Auditor::OnCommitted() {
    // What the file holds: a listener before this one may have set more already.
    const auto stored = ReadStored(_driver.DataFolder());
    if (!stored) return;
    _model.Committed(stored->held);
    _committed = stored->held;
    _hasCommitted = true;
    _isIdOnDisk = stored->hasServerId;
}

void Auditor::ReadDisk() {
    const auto stored = ReadStored(_driver.DataFolder());
    _committed = stored ? std::optional(stored->held) : std::nullopt;
    _hasCommitted = false;
    _isIdOnDisk = stored && stored->hasServerId;
}

Auditor::Sight Auditor::Look() const {
    const GameState& state = GameState::Instance();
    const GameEngine* engine = Drive::BoardPlayer::FindEngine();
    Sight sight{
        .holdings = Holdings::Current(),
        .time = Platform::TheClock().UtcNow(),
        .widgets = _driver.Widgets(),
        .engine = Global::GameMgr().GetEngineState(),
        .chosenBoosters = {state.booster_1, state.booster_2, state.booster_3},
        .showsRefusal = ShowsRefusal(),
        .showsDialog = ShownDialog() != nullptr,
        .page = _driver.Page(),
        .isBetweenPages = Global::PageMgr().IsTransitioning(),
    };
    // The item bar spends the item, and it lets go of it as the HUD goes.
    if (engine && engine->IsItemRunning() && sight.Shows(Ingame)) sight.runningItem = state.CurrentItem();
    return sight;
}

bool Auditor::HasOpened(std::string_view widget) const {
    return _now.Shows(widget) && !_before.Shows(widget);
}

void Auditor::AfterFrame() {
    ++_frames;
    ++_framesSincePaid;
    _before = std::exchange(_now, Look());
    // The frame's own commit has been heard already.
    _now.hasServerId = _isIdOnDisk;
    for (const std::string& widget : _now.widgets) {
        if (!_before.Shows(widget)) ++tally["opened " + widget];
    }
    _reasons.clear();
    ReadEvents();
    if (_model.Resume(_now.holdings)) {
        _before.holdings = _now.holdings;
        ReadLives();
    } else if (_areLivesStale && !Platform::Runtime::Current().IsPaused()) {
        _before.holdings.lives = _now.holdings.lives;
        ReadLives();
    }
    _wasLevelPaid = false;
    if (HasFingerLifted()) AddTouchReasons();
    AddLevelReasons();
    AddRecharge();
    AddGrantsAgain();
    if (const auto level = std::exchange(_chosenLevel, std::nullopt)) {
        _reasons.push_back({{.level = *level - _before.holdings.level}});
        if (_floor) _floor->level = std::min(_floor->level, *level);
    }
    // A pull that brings the account whole while the disk knows none has taken it, though nothing shows.
    const bool isAccountPulled = _server.TakePulled() && !_before.hasServerId;
    if (isAccountPulled) {
        const auto account = _server.ReadAccount();
        if (account && !account->isNew && WholeWith(*account)) _isAccountTaken = true;
    }
    CheckAccountTaken();
    // In that frame the change is the account's, with what was granted on it: purchases reported again
    // may add up to the same, when the account holds the goods of other purchases of their products.
    if (isAccountPulled && TakeAccount()) {
        // Taken, and the grants that it chose with it.
    } else if (Explain()) {
        // Spent from the account, which a server record may then lack, and from what the disk held.
        const Holdings change = _now.holdings - _before.holdings;
        if (_floor) LowerBy(*_floor, {.jewels = change.jewels, .items = change.items});
        if (_kept) LowerBy(*_kept, change);
    } else if (!TakeAccount() && !TakeServerRecord()) {
        std::string known;
        for (const Reason& reason : _reasons)
            known += (reason.isCertain ? " certainly " : " perhaps ") + reason.change.ToString();
        throw Fault(Format("holdings changed by {0}; reasons:{1}",
                           (_now.holdings - _before.holdings).ToString(), known.empty() ? " none" : known));
    }
    for (const std::string& transaction : std::exchange(_finished, {})) TakeFinished(transaction);

    const bool wasInLevel = _where.IsInLevel();
    _where.Update({_now.widgets, _now.engine, _now.page, _now.isBetweenPages}, _wasLevelPaid);
    WatchAgreement();
    WatchLogins();
    WatchRefusals(wasInLevel);
    CollectDebts();
    CollectGrantsAgain();
    if (HasOpened(GoalPopup) && !std::exchange(_isLevelPaid, false))
        throw Fault("a level has started for no life");
    _server.Check();
    const std::vector<Holdings> pushed = _server.TakePushed();
    // The server has taken a push since these were granted, in an earlier frame: every push leaves only
    // once the disk holds what it carries, and a grant's goods reach the disk in the frame of the grant.
    if (!pushed.empty()) {
        for (const auto& [transaction, grantFrame] : _grantFrames)
            if (grantFrame < _frames) _pushedSinceGrant.insert(transaction);
    }
    CheckFloor(pushed);
    _model.Remember(_now.holdings, pushed, Platform::Runtime::Get<Platform::Preferences>().IsOnDisk());
    // A reinstalled device begins a model of its own, with no push yet: the server keeps what it held.
    if (_model.HasPushed()) _serverGoods = _model.PushedGoods();
    CheckFinishedHeld(false);
    CheckOwnIdStored();
    CheckShownCounts();
    if (std::exchange(_hasCommitted, false)) _kept = _committed;
    if (_now.hasServerId) _owesAccount = false;
}

void Auditor::ForgiveDebts() {
    _debts.clear();
    _adReward.reset();
    _isLevelPaid = false;
    _now.chosenBoosters = {};
}

void Auditor::SetSavesFail(bool fail) {
    _savesFail = fail;
}

void Auditor::Restarted() {
    if (_savesFail) ++tally["restarts while saves fail"];
    _model.Restarted(_now.holdings, _savesFail);
    for (auto& [transaction, purchase] : _unfinished) purchase.mayComeAgain = true;
    Relaunched();
}

void Auditor::Killed() {
    ++tally["kills"];
    // The files hold what the last commit wrote, which may be older than the last frame.
    _model.Restarted(_now.holdings, true);
    for (auto& [transaction, purchase] : _unfinished) purchase.mayComeAgain = true;
    Relaunched();
}

void Auditor::Reinstalled() {
    ++tally["reinstalls"];
    // As the push of a purchase may still fail, be refused or wait for its answer.
    constexpr int RightAfter = 120;
    if (_framesSincePaid <= RightAfter) ++tally["reinstalls right after a payment"];
    CheckFinishedHeld(true);
    // The quit before the reinstall is judged as any quit.
    _model.Restarted(_now.holdings, _savesFail);
    Relaunched();
    _now = Look();
    _now.hasServerId = _isIdOnDisk;
    _before = _now;
    _model = ResumeModel(_now.holdings);
    // A new device, a beginner; but the phone's store keeps what it has not finished for its own account,
    // and reports each again.
    for (auto& [transaction, purchase] : _unfinished) {
        purchase.mayComeAgain = true;
        purchase.isGrantedAgain = false;
        purchase.isLost = true;
        purchase.grants = 0;
    }
    _owedSince.reset();
    _adGiftDay.reset();
    _rewardGiftDay.reset();
    ReadLives();
    const auto account = _server.ReadAccount();
    _server.Reinstalled();
    _floor.reset();
    if (account && !account->isNew) _floor = account->held;
    _owesAccount = account && !account->isNew;
    _isAccountTaken = false;
    _kept.reset();
}

void Auditor::Relaunched() {
    _server.Attach();
    _refusals.Attach();
    _logins.Attach();
    _pulls.Attach();
    // The answer, if the game ever read it, went with the game.
    _ownIdFrames.reset();
    AttachCommits();
    _where.Restarted();
    _agreement.Restarted();
    ReadDisk();
    _refusals.KnowsAccount(_isIdOnDisk);
    // An account taken while the saves failed is gone with what the disk lacked.
    _isAccountTaken = _isAccountTaken && _isIdOnDisk;
}

void Auditor::ReadLives() {
    // What the lives were at that moment is not known, nor when the stored period began: from here on
    // they are audited again, from what the lives view shows.
    _areLivesStale = Platform::Runtime::Current().IsPaused();
    const std::string left = Global::UserMgr().GetChargingLeftTime();
    const auto minutes = Platform::ParseInt(left.substr(0, left.find(':')));
    const auto seconds = Platform::ParseInt(left.substr(left.find(':') + 1));
    if (minutes && seconds) {
        const auto shown = std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds);
        _recharged = std::max(Global::GameDataMgr().LIFE_CHARGE_TIME() - shown, {});
    }
}

void Auditor::AddGrantsAgain() {
    // The game grants them only past the title, whose sync may bring the account in their place: a change
    // while the title is still current is never theirs, though it may look just like them.
    const bool mayBePastTitle =
        _now.page == Constants::LOBBY_PAGE_NAME || _now.page == Constants::INGAME_PAGE_NAME;
    if (!mayBePastTitle) return;
    // Two purchases of one product look alike: a grant is taken first for one whose goods are surely
    // missing, then for one that the moment resumed from may lack, as the game grants only what its
    // disk does not hold.
    const auto offer = [this](bool isSurelyMissing) {
        for (auto& [transaction, purchase] : _unfinished) {
            // Unless the moment resumed from holds them already.
            const bool mayLack = purchase.isLost || _model.MayLack(transaction);
            const bool isMissing = purchase.isLost || (mayLack && _model.SurelyLacks(transaction));
            if (!purchase.mayComeAgain || !mayLack || isMissing != isSurelyMissing) continue;
            const auto granted = [this, &transaction, &purchase] {
                purchase.mayComeAgain = false;
                purchase.isGrantedAgain = true;
                ++tally[purchase.isLost ? "purchases granted again after a reinstall"
                                        : "purchases granted again after a restart"];
                purchase.isLost = false;
                ++purchase.grants;
                _model.GrantedAgain(transaction);
                _grantFrames[transaction] = _frames;
            };
            _reasons.push_back({OfferOf(purchase.product), false, granted, true});
        }
    };
    offer(true);
    offer(false);
}

void Auditor::TakeFinished(const std::string& transaction) {
    const auto finished = _unfinished.find(transaction);
    if (finished == _unfinished.end()) return;
    _storeFinished.emplace(transaction, 0);
    // The game finishes a purchase reported again once it has granted it, or at once when its goods were
    // already on disk. Granted, while another purchase of the product was thought to be: they were this
    // one's.
    if (finished->second.mayComeAgain && (finished->second.isLost || _model.SurelyLacks(transaction))) {
        const auto isMistaken = [&](const auto& entry) {
            return entry.second.isGrantedAgain && entry.second.product == finished->second.product;
        };
        if (const auto other = std::ranges::find_if(_unfinished, isMistaken); other != _unfinished.end()) {
            other->second.isGrantedAgain = false;
            other->second.mayComeAgain = true;
            // Lost, unless it was granted once more since the reinstall that took its goods.
            other->second.isLost = --other->second.grants == 0;
            _model.Mistaken(other->first, transaction);
            // The grant was this one's, and so is what the server has taken since.
            if (const auto grant = _grantFrames.find(other->first); grant != _grantFrames.end()) {
                _grantFrames[transaction] = grant->second;
                if (_pushedSinceGrant.erase(other->first) > 0) _pushedSinceGrant.insert(transaction);
            }
        } else if (finished->second.isLost) {
            // The reinstalled device has no record of a grant: only one made since lets the game finish it.
            throw Fault(
                Format("the store has finished the purchase of {0}, whose goods went with a reinstall "
                       "and have not come again",
                       finished->second.product));
        }
    }
    _unfinished.erase(finished);
    _model.Finished(transaction);
}

bool Auditor::ExplainLivesBeside(Holdings& before) {
    if (before.lives == _now.holdings.lives) return true;
    const Holdings kept = _before.holdings;
    _before.holdings = _now.holdings;
    _before.holdings.lives = before.lives;
    const bool areLivesExplained = Explain();
    _before.holdings = kept;
    if (!areLivesExplained) return false;
    before.lives = _now.holdings.lives;
    return true;
}

bool Auditor::TakeServerRecord() {
    // A record that changes nothing is no record taken: what was certain has not come.
    if (IsLivesAlone(_now.holdings - _before.holdings)) return false;
    // The server carries no lives. Those that change in the same frame, as a life is spent on a level that
    // starts while the record comes, must be explained by the frame's other reasons.
    Holdings before = _before.holdings;
    if (!ExplainLivesBeside(before)) return false;
    const std::set<std::string> held = _model.Goods();
    if (!_model.TakeServerRecord(before, _now.holdings)) return false;
    CheckTaken("the server's record", held, _model.Goods(), false);
    ++tally["server records taken after a restart"];
    return true;
}

std::optional<unsigned> Auditor::WholeWith(const ServerWatch::Account& account) const {
    std::vector<std::size_t> grants;
    for (std::size_t i = 0; i < _reasons.size(); ++i) {
        if (_reasons[i].isPurchase) grants.push_back(i);
    }
    for (unsigned choice = 0; choice < 1U << grants.size(); ++choice) {
        Holdings held = _now.holdings;
        for (std::size_t i = 0; i < grants.size(); ++i) {
            if ((choice >> i & 1U) != 0) held = held - _reasons[grants[i]].change;
        }
        if (!IsWhole(held, _before.holdings, account)) continue;
        unsigned chosen = 0;
        for (std::size_t i = 0; i < grants.size(); ++i) {
            if ((choice >> i & 1U) != 0) chosen |= 1U << grants[i];
        }
        return chosen;
    }
    return std::nullopt;
}

bool Auditor::TakeAccount() {
    // A device that knows an account on disk takes its row only with its items, from the pull after a login.
    if (_before.hasServerId || IsLivesAlone(_now.holdings - _before.holdings)) return false;
    const auto account = _server.ReadAccount();
    // An account that the server has just made takes what the device played before instead, and so does
    // one that a login of this install found new, whatever pushes have reached it since.
    if (!account || account->isNew || _server.IsAccountOwn()) return false;
    const std::optional<unsigned> grants = WholeWith(*account);
    if (!grants) return false;
    Holdings before = _before.holdings;
    if (!ExplainLivesBeside(before)) return false;
    CheckTaken("the server's account", _model.Goods(), _serverGoods, _owesAccount);
    // The account's goods first, then those of the purchases granted on it in the same frame.
    _model.TookAccount(_serverGoods);
    for (std::size_t i = 0; i < _reasons.size(); ++i) {
        if ((*grants >> i & 1U) != 0 && _reasons[i].taken) _reasons[i].taken();
    }
    // What the device played since the reinstall has given way, once and for all.
    if (_owesAccount && _kept) _kept = _now.holdings;
    _isAccountTaken = true;
    ++tally["accounts taken whole"];
    return true;
}

void Auditor::CheckAccountTaken() const {
    if (_before.hasServerId || !_now.hasServerId) return;
    // Taken in an earlier frame, whose commit failed.
    if (_isAccountTaken) return;
    const auto account = _server.ReadAccount();
    // The account that this install's own login found new holds nothing that the device owes.
    if (!account || account->isNew || _server.IsAccountOwn() || WholeWith(*account)) return;
    // Its row beside older items, or its id alone beside what the device played, which the next push
    // would give the server.
    throw Fault(
        Format("the device has learned the id of the server's account without taking the account "
               "whole: it holds {0}, where the server holds {1}",
               _now.holdings.ToString(), account->held.ToString()));
}

void Auditor::CheckTaken(std::string_view record, const std::set<std::string>& held,
                         const std::set<std::string>& recordGoods, bool mayGiveWay) {
    // What was owed stays owed until the level is over: its boosters and items must not change under it.
    if (_where.IsLevelRunning() || _before.Shows(StartPopup)) {
        throw Fault(Format("the device has taken {0}, {1}, while a level ran or waited to start", record,
                           _now.holdings.ToString()));
    }
    if (!mayGiveWay && _kept && IsLess(_now.holdings, *_kept)) {
        throw Fault(
            Format("the device has taken {0}, {1}, less than it last committed, less what it has spent "
                   "since: {2}; only a reinstall gives that up, for the account that the server held then",
                   record, _now.holdings.ToString(), _kept->ToString()));
    }
    for (const std::string& transaction : held) {
        if (!_model.IsFinished(transaction) || recordGoods.contains(transaction)) continue;
        throw Fault(
            Format("the device has taken {0}, {1}, which lacks the goods of the purchase of {2} that "
                   "the store has finished",
                   record, _now.holdings.ToString(), _products[transaction]));
    }
}

void Auditor::CollectGrantsAgain() {
    const auto isOwed = [this](const auto& entry) {
        return entry.second.mayComeAgain && (entry.second.isLost || _model.SurelyLacks(entry.first));
    };
    const auto owed = std::ranges::find_if(_unfinished, isOwed);
    // The game grants them once it is past the title and knows, on disk, the account that they belong
    // to, and outside a level, whose boosters and items they would change; each must reach the disk
    // before the next.
    const bool isLevelAhead = _where.MayBeInLevel() || _now.Shows(StartPopup) || _where.IsBetweenPages();
    if (owed == _unfinished.end() || _savesFail || !_where.IsPastTitle() || !_now.hasServerId ||
        isLevelAhead) {
        _owedSince.reset();
        return;
    }
    if (!_owedSince) _owedSince = Platform::TheClock().Time();
    if (Platform::TheClock().Time() > *_owedSince + Grace) {
        throw Fault(Format("the store reported the purchase of {0} again, which the game has not granted",
                           owed->second.product));
    }
}

void Auditor::ReadEvents() {
    for (const Json& event : _driver.TakeEvents()) {
        const std::string action = event.value("action", "");
        if (action == "paid" || action == "cancelled") ++tally["purchases " + action];
        if (action == "show") ++tally["ads shown"];
        if (action == "rewardEarned") ++tally["ads rewarded"];
        if (action == "paid") {
            _framesSincePaid = 0;
            _reasons.push_back({OfferOf(event["product"]), true});
            _unfinished[event["transaction"]] = {event["product"]};
            _products[event["transaction"]] = event["product"];
            _model.Paid(event["transaction"]);
            _grantFrames[event["transaction"]] = _frames;
            if (_savesFail) ++tally["purchases paid while saves fail"];
        }
        // Its goods may come in the same frame, as it is granted again.
        if (action == "finished") _finished.push_back(event["transaction"]);
        if (action == "show" && event["format"] == "rewarded") ExpectAdReward();
        if (action == "rewardEarned") {
            _adReward = _adPromise;
            _rewardGiftDay = _adGiftDay;
        }
    }
    const auto claimed = [this] {
        _adReward.reset();
        if (const auto day = std::exchange(_rewardGiftDay, std::nullopt)) _model.ClaimedGift(*day);
    };
    if (_adReward) _reasons.push_back({*_adReward, false, claimed});
}

void Auditor::ExpectAdReward() {
    // The topmost of these has offered the ad. The other offers pay in moves or blocks.
    _adPromise = {};
    _adGiftDay.reset();
    for (const std::string& widget : _before.widgets) {
        if (widget == LifePopup) _adPromise = {.lives = 1};
        if (widget == Shop) _adPromise = {.jewels = DailyAdJewels};
        if (widget == ClearPopup) _adPromise = {.jewels = GameState::Instance().CalcGameClearJewel()};
        if (widget == LifePopup || widget == Shop || widget == ClearPopup) {
            _adGiftDay = widget == Shop ? std::optional(DayOf(_now.time)) : std::nullopt;
        }
    }
}

void Auditor::OweOnBar(eItemsType item) {
    ++tally["items bought in a level"];
    // Once the popup that sold it has closed, the bar must show it, even under a popup opened again.
    const auto isPaid = [this, item, isSellerClosed = false]() mutable {
        isSellerClosed = isSellerClosed || !_now.Shows(BoosterPopup);
        return !_now.Shows(Ingame) || (isSellerClosed && BarShowsHeld(item));
    };
    Owe(Format("item {0}, bought in the level, on the item bar once its popup has closed",
               static_cast<int>(item)),
        isPaid, BarGrace);
    _debts.back().isOnBar = true;
}

void Auditor::WatchAgreement() {
    Holdings held = _now.holdings;
    held.lives = 0;
    AgreementWatch::Sight sight{.held = held, .time = Platform::TheClock().Time()};
    // A device that knows no account on disk holds what it played before, which gives way once it does;
    // an owed pull is asked only outside a level, and no request succeeds while the server is out of reach
    // or has refused the session.
    sight.isFree = _where.IsPastTitle() && !_where.MayBeInLevel() && !_where.IsBetweenPages() &&
                   !_now.Shows(StartPopup) && _now.hasServerId && !_savesFail &&
                   !Platform::Runtime::Current().IsPaused() && !_server.IsStalled() && !_server.IsRefused();
    sight.isPushDue = _model.IsAheadOfPushes() && _server.HoldsToken();
    sight.hasPushFailed = _server.TakePushFailed();
    sight.hasConnectionReturned = _server.TakeConnectionReturned();
    sight.pushWait = AgreementWatch::PushWaitAfter(_server.PushFailures());
    // Reading the server's record costs more than a frame does; it matters only while they may be apart.
    if (sight.isFree || _agreement.IsApart()) {
        if (const auto account = _server.ReadAccount()) {
            // An item that the server has never heard of, as those that a new player begins with, is the
            // device's alone until the next push lists it.
            sight.record = account->held;
            for (std::size_t i = 0; i < held.items.size(); ++i) {
                if (!account->isListed[i]) sight.record->items[i] = held.items[i];
            }
        }
    } else {
        sight.record = held;
    }
    const bool wasApart = _agreement.IsApart();
    _agreement.AfterFrame(sight);
    if (wasApart && !_agreement.IsApart()) ++tally["agreements after a while apart"];
}

void Auditor::WatchLogins() {
    const bool isReachable = Platform::TheDevice().reachability != Platform::Reachability::NotReachable;
    if (isReachable && !std::exchange(_wasReachable, isReachable)) {
        _logins.NetworkReturned();
        _pulls.NetworkReturned();
    }
    _wasReachable = isReachable;
    // As when the game may ask anything again: nothing else is on its way, and no level is ahead.
    const bool isFree = _where.IsPastTitle() && !_where.MayBeInLevel() && !_where.IsBetweenPages() &&
                        !_now.Shows(StartPopup) && !Platform::Runtime::Current().IsPaused() && isReachable &&
                        _server.InFlight() == 0;
    _logins.AfterFrame({.isFree = isFree, .time = Platform::TheClock().Time()});

    const bool isLevelAhead = _where.MayBeInLevel() || _where.IsBetweenPages() || _now.Shows(StartPopup) ||
                              _before.Shows(StartPopup);
    _pulls.AfterFrame({.isFree = isFree && !_savesFail,
                       .isLevelAhead = isLevelAhead,
                       .isAgreed = isLevelAhead && _pulls.IsAnswered() && AgreesWithServer(),
                       .time = Platform::TheClock().Time()});
}

bool Auditor::AgreesWithServer() const {
    const auto account = _server.ReadAccount();
    if (!account) return false;
    Holdings held = _now.holdings;
    held.lives = 0;
    // Items that the server has never listed are the device's alone.
    Holdings record = account->held;
    for (std::size_t i = 0; i < held.items.size(); ++i) {
        if (!account->isListed[i]) record.items[i] = held.items[i];
    }
    return record == held;
}

void Auditor::CheckFinishedHeld(bool isReinstalled) {
    for (auto& [transaction, lackedFor] : _storeFinished) {
        if (_pushedSinceGrant.contains(transaction)) {
            lackedFor = 0;
            continue;
        }
        lackedFor += Platform::TheClock().DeltaTime();
        if (isReinstalled) {
            throw Fault(
                Format("the device has been reinstalled while the server's record lacked the goods of "
                       "the purchase of {0}, which the store has finished and never reports again",
                       _products.at(transaction)));
        }
        if (lackedFor > Grace) {
            throw Fault(
                Format("the store has finished the purchase of {0}, whose goods the server's record "
                       "has lacked for {1} s since: a reinstall would lose them",
                       _products.at(transaction), Grace));
        }
    }
}

void Auditor::CheckShownCounts() {
    _shownElapsed += Platform::TheClock().DeltaTime();
    if (Platform::TheClock().FrameCount() % ShownEvery != 0) return;
    const double elapsed = std::exchange(_shownElapsed, 0);
    const bool isGranting =
        std::ranges::any_of(CountingPopups, [this](std::string_view popup) { return _now.Shows(popup); });
    const Drive::ScreenCounts shown = Drive::ScreenCounts::Read();
    const bool isJewelAtRest = shown.jewels && !shown.isCounting && !isGranting;
    _jewelsMisshownFor =
        isJewelAtRest && *shown.jewels != _now.holdings.jewels ? _jewelsMisshownFor + elapsed : 0;
    // A move changes the items as it plays out, and an item bought in the level reaches the bar once its
    // push is answered, which is judged on its own. A popup over the bar, as the shop, has it counted once
    // it closes.
    const bool isBarAtRest = shown.items && !_now.widgets.empty() && _now.widgets.back() == Ingame &&
                             _now.engine == E_EngineState::USERTURN && _now.runningItem == eItemsType::NONE &&
                             std::ranges::none_of(_debts, &Debt::isOnBar);
    std::string misshown;
    if (isBarAtRest) {
        for (const auto& [item, count] : *shown.items) {
            const int held = CountOf(_now.holdings, static_cast<eItemsType>(item));
            if (count != held)
                misshown = Format("item {0} as {1}, where the record holds {2}", item, count, held);
        }
    }
    _itemsMisshownFor = misshown.empty() ? 0 : _itemsMisshownFor + elapsed;
    if (_jewelsMisshownFor > ShownPatience) {
        throw Fault(
            Format("the jewel view at rest has shown {0} jewels for {1} s, where the record holds {2}",
                   *shown.jewels, ShownPatience, _now.holdings.jewels));
    }
    if (_itemsMisshownFor > ShownPatience)
        throw Fault(Format("the item bar at rest has shown {0} for {1} s", misshown, ShownPatience));
}

void Auditor::CheckOwnIdStored() {
    if (_server.TakeNewAccountAnswered() && !_now.hasServerId) _ownIdFrames = 0;
    if (!_ownIdFrames) return;
    if (_now.hasServerId) {
        _ownIdFrames.reset();
        return;
    }
    // The game reads the answer in the first frame that it runs after it, a frame later at the most.
    const bool isCommitted = Platform::Runtime::Get<Platform::Preferences>().IsOnDisk();
    if (Platform::Runtime::Current().IsPaused() || !isCommitted || ++*_ownIdFrames < 2) return;
    throw Fault(
        "a login has told the device of the account that the server made for it, but the commit of that "
        "frame has not put its id on disk");
}

void Auditor::WatchRefusals(bool wasInLevel) {
    RefusalWatch::Sight sight{
        .isNoticeOpened = _now.showsRefusal && !_before.showsRefusal,
        .isNoticeClosed = !_now.showsRefusal && _before.showsRefusal,
        .isDialogUp = _now.showsDialog && !_now.showsRefusal,
        .isInLevel = wasInLevel && _where.IsInLevel(),
        .time = Platform::TheClock().Time(),
    };
    for (const std::string_view popup : GrantPopups) {
        if (_now.Shows(popup)) sight.grantPopup = popup;
    }
    const bool isPaused = Platform::Runtime::Current().IsPaused();
    sight.canNoticeOpen =
        !_where.MayBeInLevel() && !_where.IsBetweenPages() && sight.grantPopup.empty() && !isPaused;
    // Looking for controls costs more than a frame does, so it comes last.
    const bool isTitleBare =
        std::ranges::all_of(_now.widgets, [](const std::string& widget) { return widget == Title; });
    sight.isTitleStuck = _now.page == Constants::TITLE_PAGE_NAME && !_now.isBetweenPages && !isPaused &&
                         isTitleBare && _server.InFlight() == 0 && _driver.Controls().empty();
    _refusals.KnowsAccount(_now.hasServerId);
    _refusals.AfterFrame(sight);
}

void Auditor::CheckFloor(const std::vector<Holdings>& pushed) {
    if (!_floor) return;
    for (const Holdings& state : pushed) {
        bool isLess = state.level < _floor->level || state.jewels < _floor->jewels;
        for (std::size_t i = 0; i < state.items.size(); ++i)
            isLess = isLess || state.items[i] < _floor->items[i];
        if (isLess) {
            throw Fault(
                Format("after a reinstall the server has taken {0}, less than the account held, "
                       "less what has been spent since: {1}",
                       state.ToString(), _floor->ToString()));
        }
    }
}

void Auditor::AddTouchReasons() {
    const auto oweMoves = [this] {
        Owe("the moves of a continue", [] { return GameState::Instance().CurrentMove > 0; }, Grace);
    };
    for (const JewelGoods& goods : *Global::GameDataMgr().GetJewelBuyListOrNull()) {
        if (!_before.Shows(SellerOf(goods.refId)) || _before.holdings.jewels < goods.jewelPrice) continue;
        Reason& purchase = _reasons.emplace_back(Reason{Holdings::Of(goods)});
        const auto item = static_cast<eItemsType>(goods.refId);
        if (item == eItemsType::MOVE) purchase.taken = oweMoves;
        if (item == eItemsType::LIFE) purchase.taken = [this] { _model.BoughtLives(); };
        if (SellerOf(goods.refId) == BoosterPopup && _before.Shows(Ingame))
            purchase.taken = [this, item] { OweOnBar(item); };
    }

    if (_now.engine == E_EngineState::SHOWINGSHUFFLESLIDE && _before.engine != _now.engine) {
        _reasons.push_back({OneLess(eItemsType::SHUFFLE)});
    }

    if (!_before.Shows(StartPopup) && !_before.Shows("GiveupPopupWidget")) return;
    const auto oweLevel = [this] {
        _isLevelPaid = true;
        _wasLevelPaid = true;
        Owe("the level for which a life was taken", [this] { return HasOpened(GoalPopup); }, Grace);
    };
    if (std::ranges::all_of(_debts, &Debt::isOnBar))
        _reasons.push_back({OneLess(eItemsType::LIFE), false, oweLevel});
    // A life that is taken and one that is recharged in the same frame hide each other. The start of a
    // period is saved to the second, as the recharge allows for.
    const auto recharged = _recharged + (_now.time - _before.time);
    if (recharged >= Global::GameDataMgr().LIFE_CHARGE_TIME() - std::chrono::seconds(1)) _isLevelPaid = true;
}

void Auditor::AddLevelReasons() {
    for (std::size_t i = 0; i < _now.chosenBoosters.size(); ++i) {
        const bool isPlaced =
            _before.chosenBoosters[i] && !_now.chosenBoosters[i] && !_before.Shows(StartPopup);
        if (isPlaced) _reasons.push_back({OneLess(HeldItems[i]), true});
    }
    // An item that has found its target is spent when its turn ends, and also when its level is left
    // before that; a restart of the game in the middle of its work may leave it unspent, so only the
    // end of its turn makes the charge certain.
    // The item is spent from what the record holds: with none held, the bar has none to use.
    const eItemsType started = _now.runningItem;
    if (started != eItemsType::NONE && started != _before.runningItem &&
        CountOf(_now.holdings, started) < 1) {
        throw Fault(
            Format("item {0} is used on the board, though the player holds none", static_cast<int>(started)));
    }
    if (_before.runningItem != eItemsType::NONE && _now.runningItem == eItemsType::NONE) {
        _reasons.push_back(
            {OneLess(_before.runningItem), _now.Shows("IngameWidget") && _now.engine > E_EngineState::ITEM});
        ++tally["items used on the board"];
    }
    if (HasOpened(ClearPopup)) {
        // Only the player's highest level leads on: a record that the server brought back while an older
        // level's start popup was open may have moved it past the one played.
        const int levels = Global::GameMgr().CurrentLevel == _before.holdings.level ? 1 : 0;
        _reasons.push_back(
            {{.level = levels, .jewels = GameState::Instance().CalcGameClearJewel(), .lives = 1}, true});
    }
}

void Auditor::AddRecharge() {
    const auto& tables = Global::GameDataMgr();
    if (_before.holdings.lives == tables.MAX_LIFE()) _recharged = {};
    _recharged += std::max(_now.time - _before.time, {});
    // The start of a period is saved to the second.
    const auto period = tables.LIFE_CHARGE_TIME() - std::chrono::seconds(1);
    // A long absence is caught up in one frame, with a life for each period up to the cap.
    const auto periods = std::min<std::int64_t>(_recharged / period, std::max(tables.MAX_LIFE(), 0));
    for (std::int64_t life = 0; life < periods; ++life)
        _reasons.push_back({{.lives = 1}, false, [this, period] { _recharged -= period; }});
}

bool Auditor::Explain() {
    const auto isChosen = [](unsigned choice, std::size_t reason) { return (choice >> reason & 1U) != 0; };
    const auto explains = [&](unsigned choice) {
        Holdings sum = _before.holdings;
        for (std::size_t i = 0; i < _reasons.size(); ++i) {
            if (_reasons[i].isCertain || isChosen(choice, i)) sum = sum + _reasons[i].change;
        }
        sum.lives = std::min(sum.lives, Global::GameDataMgr().MAX_LIFE());
        return sum == _now.holdings;
    };
    for (unsigned choice = 0; choice < 1U << _reasons.size(); ++choice) {
        if (!explains(choice)) continue;
        for (std::size_t i = 0; i < _reasons.size(); ++i) {
            if (isChosen(choice, i) && _reasons[i].taken) _reasons[i].taken();
        }
        return true;
    }
    return false;
}

void Auditor::Owe(std::string what, std::function<bool()> isPaid, double grace) {
    _debts.push_back({std::move(what), Platform::TheClock().Time() + grace, std::move(isPaid)});
}

void Auditor::CollectDebts() {
    std::erase_if(_debts, [](const Debt& debt) { return debt.isPaid(); });
    for (const Debt& debt : _debts) {
        if (Platform::TheClock().Time() > debt.deadline) throw Fault("the player never got " + debt.what);
    }
}

} // namespace Tolva::Abuse
