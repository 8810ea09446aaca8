#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "abuse/Holdings.h"
#include "abuse/Tally.h"
#include "abuse/play/AgreementWatch.h"
#include "abuse/play/LoginWatch.h"
#include "abuse/play/PullWatch.h"
#include "abuse/play/RefusalWatch.h"
#include "abuse/play/ResumeModel.h"
#include "abuse/play/ServerWatch.h"
#include "abuse/play/Whereabouts.h"
#include "engine/E_EngineState.h"
#include "platform/core/Clock.h"
#include "platform/core/Ref.h"

namespace Tolva::Drive {
class Driver;
}

namespace Tolva::Abuse {

/// Checks frame by frame that jewels, items, lives and the level change only for a reason, and that the
/// player gets what was paid for. It judges by what an onlooker sees (the finger, the popups, the pages, the
/// clock, what the store, the ads and the server report, what the disk holds) and by the tables, never by
/// the game's own change logs or its idea of where the player is.
class Auditor : public Platform::Tracked {
public:
    /// Takes the driver's events from now on.
    explicit Auditor(Drive::Driver& driver);
    Auditor(const Auditor&) = delete;
    Auditor& operator=(const Auditor&) = delete;

    /// Throws `Fault`.
    void AfterFrame();
    /// Whoever quits the game gives up the level or the reward that was about to come.
    void ForgiveDebts();
    /// From now on the game's saves fail, or they work again.
    void SetSavesFail(bool fail);
    /// The game has been quit and started again, and has run no frame yet.
    void Restarted();
    /// The same after a kill: the quit's save has not been made.
    void Killed();
    /// The game has been quit, its files deleted but the server's and the store's, and started again, and
    /// has run no frame yet. From now on no server record may hold less than the account did, beyond what
    /// the device spends; the store's unfinished purchases must come again, once the device knows the
    /// account.
    void Reinstalled();
    /// The driver is about to make `level` the player's level, as a visit does that chooses its level.
    void ChoosesLevel(int level) { _chosenLevel = level; }

    /// The widgets opened, the payments, the ads and the items used so far.
    Tally tally;

private:
    /// The game at the end of a frame.
    struct Sight {
        Holdings holdings;
        Platform::UtcTime time;
        std::vector<std::string> widgets;
        E_EngineState engine = E_EngineState::STANDBY;
        eItemsType runningItem = eItemsType::NONE;
        std::array<bool, 3> chosenBoosters{};
        /// The notice that the server has refused the session, which leads to the title.
        bool showsRefusal = false;
        /// The shared dialog that shows that notice, whatever its text.
        bool showsDialog = false;
        /// What the disk holds is the record of an account on the server: it holds its id.
        bool hasServerId = false;
        /// The page manager's current page, and whether one is on its way.
        std::string page;
        bool isBetweenPages = false;

        bool Shows(std::string_view widget) const;
    };

    /// Something that accounts for a change in this frame.
    struct Reason {
        Holdings change;
        /// It has certainly happened, and its change must be there.
        bool isCertain = false;
        /// Called when it is part of the explanation.
        std::function<void()> taken{};
        /// The goods of a purchase that the store reports again, which may come in the frame in which the
        /// account does.
        bool isPurchase = false;
    };

    /// A purchase for money that the store has yet to hear is finished, and so reports again at a start.
    struct Unfinished {
        std::string product;
        /// Reported again at the last start, and not granted since.
        bool mayComeAgain = false;
        /// Its goods have come again since the last start, as far as can be told: those of two purchases
        /// of one product look alike until the store hears which one is finished.
        bool isGrantedAgain = false;
        /// Its goods went with a reinstall after it was paid, and have not come again since.
        bool isLost = false;
        /// How often its goods have come since the last reinstall, its payment included: while it is
        /// lost, none.
        int grants = 1;
    };

    /// Something that has been paid for and must come soon.
    struct Debt {
        std::string what;
        double deadline = 0; ///< game time
        std::function<bool()> isPaid;
        /// Goods for the item bar, which have nothing to do with the life that a level takes.
        bool isOnBar = false;
    };

    Sight Look() const;
    bool HasOpened(std::string_view widget) const;
    void ReadEvents();
    void ExpectAdReward();
    /// The item bar must soon show what the booster purchase popup sold in the level, once that popup has
    /// closed.
    void OweOnBar(eItemsType item);
    /// Tells the agreement watch what the frame showed.
    void WatchAgreement();
    /// Tells the login and pull watches what the frame showed.
    void WatchLogins();
    /// Whether the device holds what the server's record holds, lives aside.
    bool AgreesWithServer() const;
    /// Every purchase that the store has finished must be held by the server's record, whatever becomes of
    /// the device, since the store never reports it again: within `Grace` seconds of game time, and at once
    /// when the device is reinstalled, which takes its disk away. Throws `Fault`.
    void CheckFinishedHeld(bool isReinstalled);
    /// The id of an account that a login of this install has just made must reach the disk in the commit
    /// of the frame in which the game reads the answer.
    void CheckOwnIdStored();
    /// Whenever the jewel view and the item bar are at rest (not counting, no popup granting over them, no
    /// move of the level under way that changes them, no item bought in the level still owed on the bar),
    /// they show what the record holds, within `ShownPatience` seconds. Throws `Fault`.
    void CheckShownCounts();
    /// Tells the refusal watch what the frame showed.
    void WatchRefusals(bool wasInLevel);
    /// After a reinstall, no push may leave the server with less than the account had, beyond what has
    /// been spent since.
    void CheckFloor(const std::vector<Holdings>& pushed);
    /// The disk has taken a commit, wherever it was made.
    void OnCommitted();
    /// Reads what the disk holds now, as after a start.
    void ReadDisk();
    /// Listens to the commits of the running game.
    void AttachCommits();
    /// Follows the game that has been started again.
    void Relaunched();
    void AddTouchReasons();
    void AddLevelReasons();
    void AddRecharge();
    /// After a restart, reads again what the model cannot tell: the lives' period.
    void ReadLives();
    /// Lives read while the game stood paused, before it had run a frame since its restart: it catches up
    /// the lives of a long absence only once it runs, so they are read again then.
    bool _areLivesStale = false;
    void AddGrantsAgain();
    /// The store has heard that the game is done with a purchase.
    void TakeFinished(const std::string& transaction);
    /// Whether the change is all explained; takes the reasons that explain it.
    bool Explain();
    /// Whether the change is that of a server's record that the device may hold after the last restart.
    bool TakeServerRecord();
    /// Whether the change is that of a device that knew no account on disk and has taken the one that the
    /// server holds, whole, in place of what it held. Purchases reported again may come in the same frame.
    bool TakeAccount();
    /// Whether what the device holds, less some of the purchases reported again that may come in this
    /// frame, is `account` whole; the reasons of those purchases, as a set of bits, when it is.
    std::optional<unsigned> WholeWith(const ServerWatch::Account& account) const;
    /// A device whose disk learns the id of an account that the server already held, as a reinstalled one
    /// does, has taken the account whole: row and items together, in place of what it played before, in the
    /// frame in which the id reached the disk or in the pull that brought it while the saves failed. Throws
    /// `Fault` when it has not.
    void CheckAccountTaken() const;
    /// The device holds `record`, the server's record or account, in place of its own, whose goods were
    /// those of the purchases `held`: it may not do so while a level runs or waits to start, nor hold less
    /// than it last committed (unless `mayGiveWay`: the account that a reinstall owes), nor give up a
    /// purchase that the store has finished and whose goods the record, `recordGoods`, lacks. Throws
    /// `Fault`.
    void CheckTaken(std::string_view record, const std::set<std::string>& held,
                    const std::set<std::string>& recordGoods, bool mayGiveWay);
    /// Lives that changed beside a record are explained by the frame's other reasons. Whether they are;
    /// `before` then takes the lives of now.
    bool ExplainLivesBeside(Holdings& before);
    void CollectGrantsAgain();
    /// `grace` is in seconds of game time.
    void Owe(std::string what, std::function<bool()> isPaid, double grace);
    void CollectDebts();

    Drive::Driver& _driver;
    Sight _before;
    Sight _now;
    std::vector<Reason> _reasons;
    std::vector<Debt> _debts;
    /// What the ad on screen will be worth, and what one that was watched to its end still is.
    Holdings _adPromise;
    std::optional<Holdings> _adReward;
    /// The day, as yyyymmdd, on which the shop's gift on screen, or the one watched to its end, began.
    std::optional<int> _adGiftDay;
    std::optional<int> _rewardGiftDay;
    /// How far the clock has moved forward since lives were last full, less the periods used.
    std::chrono::milliseconds _recharged{};
    bool _isLevelPaid = false;
    /// A life has been paid for a level in this frame.
    bool _wasLevelPaid = false;
    Whereabouts _where;
    /// The level that the driver makes the player's in the next frame.
    std::optional<int> _chosenLevel;
    /// Since the last reinstall: what the account held then, less what the device has spent since.
    std::optional<Holdings> _floor;

    bool _savesFail = false;
    ResumeModel _model;
    /// What the last commit put on disk, lives aside, and whether one has done so since the last frame was
    /// judged.
    std::optional<Holdings> _committed;
    bool _hasCommitted = false;
    /// The disk holds the id of an account on the server.
    bool _isIdOnDisk = false;
    /// What the disk held at the end of the last frame, less what the device has spent since: no start
    /// and no trip to the title may leave it less.
    std::optional<Holdings> _kept;
    /// Since the last reinstall the device has not known its account on disk, and the server held one then:
    /// the device gives what it played meanwhile up for it.
    bool _owesAccount = false;
    /// The device has taken the account whole since it last knew no account on disk.
    bool _isAccountTaken = false;
    /// The purchases whose goods the server's record holds, by transaction. It outlives reinstalls, as the
    /// server's record does.
    std::set<std::string> _serverGoods;
    /// Every purchase that the store has finished in the visit, by transaction, reinstalls included, with
    /// the seconds of game time that the server's record has lacked its goods since.
    std::map<std::string, double> _storeFinished;
    /// Frames audited in the visit, restarts and reinstalls included.
    std::int64_t _frames = 0;
    /// The frame in which each purchase was last granted, by transaction (`_frames`); a reinstall keeps
    /// them.
    std::map<std::string, std::int64_t> _grantFrames;
    /// The purchases granted before the server last took a push: it holds their goods, as the game pushes
    /// nothing that its disk does not hold. It outlives reinstalls, as the server's record does.
    std::set<std::string> _pushedSinceGrant;
    /// The frames, unpaused and with their commit on disk, since the game was answered a login that made
    /// the account, while the disk holds no id; empty when no id is owed.
    std::optional<int> _ownIdFrames;
    /// Seconds of game time in which the jewel view, and the item bar, have been at rest and shown other
    /// counts than the record holds.
    double _jewelsMisshownFor = 0;
    double _itemsMisshownFor = 0;
    /// Seconds of game time since the views were last read.
    double _shownElapsed = 0;
    /// Frames since the store was last paid.
    int _framesSincePaid = std::numeric_limits<int>::max() / 2;
    /// The product of every purchase paid, by transaction.
    std::map<std::string, std::string> _products;
    std::map<std::string, Unfinished> _unfinished; ///< by transaction
    std::vector<std::string> _finished;            ///< in this frame
    /// Since when the goods of a purchase reported again have been due. Game time.
    std::optional<double> _owedSince;
    ServerWatch _server;
    RefusalWatch _refusals;
    AgreementWatch _agreement;
    LoginWatch _logins;
    PullWatch _pulls;
    /// The network was up at the end of the last frame.
    bool _wasReachable = false;
};

} // namespace Tolva::Abuse
