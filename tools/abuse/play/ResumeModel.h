#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "abuse/Holdings.h"

namespace Tolva::Abuse {

/// What a restart may resume from. While the saves work the game keeps what it held; while they fail it may
/// lose what was not on disk, and then resume from any of the moments since its save was last on disk, or
/// take the server's record of a state no older than that. Lives are left aside throughout: the server does
/// not carry them, and they recharge over a restart.
///
/// The server may hear only of what the disk holds, or a kill would leave it ahead of the device: what
/// lives on the device alone (the lives bought, the day of the shop's gift) would then disagree with the
/// jewels that the server gives back.
class ResumeModel {
public:
    /// What the device holds at the first frame that is judged, which is taken to be on disk.
    explicit ResumeModel(const Holdings& held);

    /// The game has been quit with `held` and started again, and has run no frame yet. `savesFail` tells
    /// whether the quit's save could reach the disk. Throws `Fault` when the server holds a state that the
    /// disk has never held.
    void Restarted(const Holdings& held, bool savesFail);
    /// Called after every frame with what the game holds then; acts on the first after a restart. True
    /// when the game may have resumed from an older moment than the last, so that what lives aside must be
    /// read again. Throws `Fault` when it holds what it has not held since its save was last on disk.
    bool Resume(const Holdings& held);
    /// Whether the change from `before` to `held` is that of a server's record that the device may hold
    /// after the last restart; takes it when it is. Throws `Fault` when the record holds jewels spent on
    /// lives, or the shop's gift, that the device knows nothing of, or when the device holds its row beside
    /// the items that it held before: a row comes only with its items.
    bool TakeServerRecord(const Holdings& before, const Holdings& held);
    /// After every frame: what the device holds now, the states that the pushes taken by the server in
    /// it showed, and whether its save is on disk.
    void Remember(const Holdings& held, const std::vector<Holdings>& pushed, bool isOnDisk);
    /// A commit has put `held` on disk, wherever it was made: in a frame, or between frames as the game
    /// leaves or quits. A push of that state tells the server only what the disk held.
    void Committed(const Holdings& held);

    /// The store has been paid for `transaction`, whose goods the device now holds.
    void Paid(const std::string& transaction) { _goods.insert(transaction); }
    /// The store has heard that the game is done with `transaction`: it will never report it again, so its
    /// goods must stay wherever they are.
    void Finished(const std::string& transaction) { _finished.insert(transaction); }
    bool IsFinished(const std::string& transaction) const { return _finished.contains(transaction); }
    /// The purchases whose goods the device holds now, finished or not, by transaction.
    const std::set<std::string>& Goods() const { return _goods; }
    /// The device's state is newer than the last that a push told the server of.
    bool IsAheadOfPushes() const { return !_pushed.empty() && _version > _pushed.back().version; }
    /// The purchases whose goods the state of the last push that the server took held; empty before one.
    const std::set<std::string>& PushedGoods() const;
    /// The server has taken a push of this device's.
    bool HasPushed() const { return !_pushed.empty(); }
    /// The device has taken the account that the server holds, whole: its goods are those of the
    /// server's record.
    void TookAccount(const std::set<std::string>& goods) { _goods = goods; }
    /// Whether some moment that the game may have resumed from lacks the goods of `transaction`.
    bool MayLack(const std::string& transaction) const;
    /// Whether every one of them lacks them.
    bool SurelyLacks(const std::string& transaction) const;
    /// The goods of `transaction` have come again after the restart: the game resumed from a moment that
    /// lacked them.
    void GrantedAgain(const std::string& transaction);
    /// Goods thought to be those of `mistaken`, come again since the last restart, were those of `actual`:
    /// so they are in every moment remembered since they came.
    void Mistaken(const std::string& mistaken, const std::string& actual);

    /// Lives have been bought for jewels.
    void BoughtLives() { ++_livesBought; }
    /// The shop's gift, whose ad began on `day` (UTC, as yyyymmdd), has been claimed. Throws `Fault` when
    /// the device had claimed that day's or a later one's already.
    void ClaimedGift(int day);

private:
    /// What the device held at the end of a frame, lives aside.
    struct Moment {
        Holdings held;
        /// The purchases whose goods it includes, finished or not, by transaction.
        std::set<std::string> goods;
        /// Counts the changes of the device's state over the whole visit, restarts included: a state that
        /// the game resumes from keeps its own, so a later one has a larger number.
        std::int64_t version = 0;
        /// How many times lives have been bought for jewels in the states that led here.
        int livesBought = 0;
        /// The day of the last gift of the shop in them, as yyyymmdd; 0 before any.
        int giftDay = 0;
    };

    static bool Lacks(const Moment& moment, const std::string& transaction);
    /// The device's state now.
    Moment Now(const Holdings& held) const;
    /// Takes `bases` as the moments that the device may hold now.
    void Base(std::vector<Moment> bases);

    /// The game may have resumed from any of `_resumable`.
    bool _isResumeUncertain = false;
    bool _isRestarting = false; ///< No frame has run since the restart.
    /// The purchases whose goods the device holds now, finished or not.
    std::set<std::string> _goods;
    /// The purchases that the store has finished.
    std::set<std::string> _finished;
    /// Every change since the last frame whose save reached the disk, beginning with that frame.
    std::vector<Moment> _sinceSaved;
    /// What the latest pushes that the server has taken told it, oldest first.
    std::deque<Moment> _pushed;
    /// The version of the device's state now.
    std::int64_t _version = 0;
    /// The version of the moment before each purchase's goods came again, by transaction.
    std::map<std::string, std::int64_t> _grantedAgainAfter;
    std::int64_t _lastVersion = 0;
    /// The latest states of the device, oldest first, whatever the saves did: a push may be built long
    /// before it reaches the server, and what it carries is judged by the state that it shows.
    std::deque<Moment> _history;
    /// At the last restart, the moments that the game may resume from, from its disk or the server's record.
    std::vector<Moment> _resumable;
    /// Those of them that the game may have resumed from, judging by what it has done since.
    std::vector<Moment> _bases;
    int _livesBought = 0;
    int _giftDay = 0;
    /// The latest state that the server has taken, while no commit has put it on disk.
    std::optional<Holdings> _unproven;
    /// The latest states that commits have put on disk, lives aside, oldest first. A push is built from the
    /// commit that holds its state, in a frame or between frames, so it shows one of them.
    std::deque<Holdings> _committed;
};

} // namespace Tolva::Abuse
