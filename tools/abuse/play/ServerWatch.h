#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "abuse/Holdings.h"
#include "abuse/Tally.h"
#include "platform/core/Json.h"
#include "platform/core/Ref.h"

namespace Tolva::Platform {
class StandInServer;
struct HttpTransfer;
} // namespace Tolva::Platform

namespace Tolva::Abuse {

/// Listens to the stand-in server: every push that it takes must agree with itself, and the same push must
/// not come again and again. It also counts the answers that were held back or refused, and follows the
/// record that the server keeps.
class ServerWatch : public Platform::Tracked {
public:
    /// Counts into `tally`.
    explicit ServerWatch(Tally& tally) : _tally(tally) {}
    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;
    ~ServerWatch();

    /// Listens to the server of the running game, if it has a stand-in one; called again after a restart,
    /// which drops what was in flight.
    void Attach();
    /// Called after every frame. Throws `Fault` for the first thing that the server has heard amiss since the
    /// last call.
    void Check();

    /// The level, jewels and items of each push that the server has taken since the last call, lives aside.
    std::vector<Holdings> TakePushed() { return std::exchange(_pushed, {}); }
    /// The level, jewels and items that the server's record holds, lives aside; empty until it has taken
    /// a push that this has heard.
    const std::optional<Holdings>& Record() const { return _record; }

    /// The player's account as the server keeps it.
    struct Account {
        /// Lives aside.
        Holdings held;
        /// Which of `HeldItems` it has a row for.
        std::array<bool, HeldItems.size()> isListed{};
        /// It has never taken a push: the server made it at a login.
        bool isNew = true;
    };
    /// What the server holds now; empty without a stand-in server, or before it has made the account.
    std::optional<Account> ReadAccount() const;
    /// Whether a pull has been answered 200 since the last call.
    bool TakePulled() { return std::exchange(_isPulled, false); }
    /// The requests that the game has sent in this run of it and that have yet to end, answered or not.
    int InFlight() const { return _inFlight; }
    /// A 401 has answered a request since the last login that the game heard succeed, in this run of it:
    /// the game holds no token that the server takes.
    bool IsRefused() const { return _isRefused; }
    /// The game holds a token that the server takes: a login that it heard succeed, and no 401 since.
    bool HoldsToken() const { return _hasLoggedIn && !_isRefused; }
    /// The server's answers come past the game's time-out, or the network is gone: nothing that the game
    /// sends can succeed.
    bool IsStalled() const;
    /// The server answers the next pushes 500, as it has been told to.
    bool FailsPushes() const;

    /// The pushes in a row that failed while the network was up (no answer within the time-out, or a
    /// status but 200 or 401), since the last that succeeded, the network's return or the start of this
    /// run of the game.
    int PushFailures() const { return _pushFailures; }
    /// Whether a push has failed so since the last call.
    bool TakePushFailed() { return std::exchange(_hasPushFailed, false); }
    /// Whether the network has come back since the last call: the game asks at once what waits, and the
    /// wait for a push asked again starts over.
    bool TakeConnectionReturned() { return std::exchange(_hasConnectionReturned, false); }
    /// Since this install began, with its first launch or its reinstall, one of its logins has reached the
    /// server while the server held no account, or one that no push had reached: the account is this
    /// install's own, never one that a reinstall owes, and what the install plays is never given up for
    /// it. Judged by what the server held, never by the stamps of later.
    bool IsAccountOwn() const { return _isAccountOwn; }
    /// The files of the game have been deleted: the server's account is no longer this install's.
    void Reinstalled() { _isAccountOwn = false; }
    /// Whether a login has been answered 200 since the last call, in this run of the game, with the id of
    /// an account that no push has reached: the game must store that id at once.
    bool TakeNewAccountAnswered() { return std::exchange(_isNewAccountAnswered, false); }

private:
    void Heard(const Platform::Json& push);
    void PushEnded(const Platform::HttpTransfer& transfer);

    Tally& _tally;
    Platform::StandInServer* _server = nullptr;
    /// What the last push that was answered 200 in this run of the game told the server; empty before it.
    std::string _acknowledged;
    /// How many pushes in a row have told it that, since the requests last piled up.
    int _copies = 0;
    /// When the requests last piled up: an answer was held, or the network was gone. Game time.
    double _lastStall = 0;
    std::string _fault;
    std::vector<Holdings> _pushed;
    std::optional<Holdings> _record;
    int _inFlight = 0;
    bool _isRefused = false;
    bool _isPulled = false;
    bool _hasLoggedIn = false;
    int _pushFailures = 0;
    bool _hasPushFailed = false;
    bool _isAccountOwn = false;
    bool _isNewAccountAnswered = false;
    /// The network was up at the last check.
    bool _wasReachable = false;
    bool _hasConnectionReturned = false;
};

} // namespace Tolva::Abuse
