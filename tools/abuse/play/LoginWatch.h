#pragma once

#include <optional>
#include <string>

#include "abuse/Tally.h"
#include "platform/core/Ref.h"

namespace Tolva::Platform {
class StandInServer;
struct HttpRequest;
struct HttpTransfer;
} // namespace Tolva::Platform

namespace Tolva::Abuse {

/// Follows the logins that the stand-in server hears. One that fails while the network is up (no answer in
/// time, a lost answer, a status but 200 or 401) is asked again, with a wait that doubles after each such
/// failure: 10 s, 20 s, and so on up to three minutes. Once that wait is over, the next login must leave
/// within `Patience` seconds in which nothing keeps it back: the player is past the title and in no level,
/// the game is not paused, the network is up and nothing else is on its way to the server. Nor may it
/// leave before its wait is over, unless the title sends it or the network has just returned. A 401 leads
/// to the title instead, and a network that returns to a login of its own, so either ends the wait.
class LoginWatch : public Platform::Tracked {
public:
    /// What a frame showed, as the auditor tells it.
    struct Sight {
        /// Nothing keeps a login back.
        bool isFree = false;
        /// Game time at the end of the frame.
        double time = 0;
    };

    /// Seconds in which nothing keeps the login back, once its wait is over.
    static constexpr double Patience = 15;
    /// Seconds by which a login asked again may seem to leave early: the game counts its wait from the
    /// frame in which it hears of the failure. A login that leaves within them of a failure was waiting
    /// behind it.
    static constexpr double Slack = 0.1;

    /// Counts into `tally`.
    explicit LoginWatch(Tally& tally) : _tally(tally) {}
    LoginWatch(const LoginWatch&) = delete;
    LoginWatch& operator=(const LoginWatch&) = delete;

    /// Listens to the server of the running game, if it has a stand-in one. Called again after every
    /// start, which begins with a login of its own.
    void Attach();
    /// After every frame. Throws `Fault` when a failed login has not been asked again in time, or has been
    /// asked again too soon.
    void AfterFrame(const Sight& sight);
    /// The network has come back: the game logs in by itself, and the wait starts over.
    void NetworkReturned();

private:
    void Sent(const Platform::HttpRequest& request);
    void Ended(const Platform::HttpTransfer& transfer);

    Tally& _tally;
    Platform::StandInServer* _server = nullptr;
    /// The failures in a row since the last login that succeeded.
    int _failures = 0;
    /// When the login that failed last is due again, and when it failed, game time; empty when none is.
    std::optional<double> _dueAt;
    std::optional<double> _failedAt;
    /// Seconds in which nothing kept it back since it was due.
    double _freeSince = 0;
    double _lastTime = 0;
    /// The network was up at the end of the last frame.
    bool _wasReachable = false;
    std::string _fault;
};

} // namespace Tolva::Abuse
