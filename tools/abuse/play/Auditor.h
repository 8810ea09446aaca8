#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abuse/Holdings.h"
#include "abuse/Tally.h"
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
    /// The game has been quit, its files deleted but the server's, and started again, and has run no frame
    /// yet. From now on no server record may hold less than the account did, beyond what the device spends.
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
        /// The device holds the id of an account on the server.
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
    };

    /// A purchase for money that the store has yet to hear is finished, and so reports again at a start.
    struct Unfinished {
        std::string product;
        /// Reported again at the last start, and not granted since.
        bool mayComeAgain = false;
        /// Its goods have come again since the last start, as far as can be told: those of two purchases
        /// of one product look alike until the store hears which one is finished.
        bool isGrantedAgain = false;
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
    /// The item bar must soon show what the booster purchase popup sold in the level, and let it go.
    void OweOnBar(eItemsType item);
    /// Once the title's sync after a restart is over, device and server must agree, unless the device
    /// knows that it has changes to push, or knows no account yet.
    void CheckAgreement();
    /// Tells the refusal watch what the frame showed.
    void WatchRefusals(bool wasInLevel);
    /// After a reinstall, no push may leave the server with less than the account had, beyond what has
    /// been spent since.
    void CheckFloor(const std::vector<Holdings>& pushed);
    /// The disk has taken a commit, wherever it was made.
    void OnCommitted();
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
    /// Whether the change is that of a device that knew no account on the server and has taken the one
    /// that the server holds, whole, in place of what it held.
    bool TakeAccount();
    /// A device that learns the id of an account that the server already held, as a reinstalled one does,
    /// takes the account whole in the same frame: row and items together, in place of what it played before.
    /// Throws `Fault` when it does not.
    void CheckAccountTaken() const;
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
    /// The game has restarted, and its title's sync is not yet over.
    bool _isSyncAwaited = false;
    ResumeModel _model;
    std::map<std::string, Unfinished> _unfinished; ///< by transaction
    std::vector<std::string> _finished;            ///< in this frame
    /// Since when the goods of a purchase reported again have been due. Game time.
    std::optional<double> _owedSince;
    ServerWatch _server;
    RefusalWatch _refusals;
};

} // namespace Tolva::Abuse
