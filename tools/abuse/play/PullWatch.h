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

/// Follows the pulls that the stand-in server hears, and what the logins leave owed. A login that succeeds
/// and finds an account that the server has known for a while leaves the server's record owed: a pull, or a
/// push when the device has changes of its own, must follow, at once or, in a level, once it is over. A pull
/// of that record that fails while the network is up (no answer in time, a lost answer, a status but 200 or
/// 401) is asked again with a wait that doubles after each such failure in a row: 10 s, 20 s, and so on up
/// to three minutes. An account that the server has just made has nothing to bring, so a failed pull of it
/// is not asked again. A pull answered 200 while a level runs is not taken, and is asked again once the level
/// is over, unless device and server agree already.
///
/// Once what is owed is due, the next pull (or push) must leave within `Patience` seconds in which nothing
/// keeps it back; nor may a pull asked again leave before its wait is over, unless the title sends it, the
/// network has just returned, or a login has succeeded since. A 401 leads to the title, whose login decides
/// afresh, and a network that returns asks for what is owed at once, the wait starting over.
class PullWatch : public Platform::Tracked {
public:
    /// What a frame showed, as the auditor tells it.
    struct Sight {
        /// Nothing keeps a request back: the player is past the title and in no level, no page is on its
        /// way, the game is not paused, its saves work, the network is up and nothing else is on its way.
        bool isFree = false;
        /// A level runs or waits to start, or a page is on its way: a pull's answer read now is not taken.
        bool isLevelAhead = false;
        /// The device holds what the server's record holds, lives aside.
        bool isAgreed = false;
        /// Game time at the end of the frame.
        double time = 0;
    };

    /// Seconds in which nothing keeps the pull back, once it is due.
    static constexpr double Patience = 15;
    /// Seconds by which a pull asked again may seem to leave early: the game counts its wait from the frame
    /// in which it hears of the failure.
    static constexpr double Slack = 0.1;

    /// Counts into `tally`.
    explicit PullWatch(Tally& tally) : _tally(tally) {}
    PullWatch(const PullWatch&) = delete;
    PullWatch& operator=(const PullWatch&) = delete;

    /// Listens to the server of the running game, if it has a stand-in one. Called again after every
    /// start, whose title pulls on its own road.
    void Attach();
    /// After every frame. Throws `Fault` when what was owed has not been asked in time, or a pull asked
    /// again has left too soon.
    void AfterFrame(const Sight& sight);
    /// The network has come back: what is owed is asked at once, and the wait starts over.
    void NetworkReturned();
    /// A pull has been answered 200 in this frame, and the next sight tells whether it was taken.
    bool IsAnswered() const { return _isAnswered; }

private:
    void Sent(const Platform::HttpRequest& request);
    void Ended(const Platform::HttpTransfer& transfer);
    /// Owes a pull from `at` on, game time, for the reason `what`.
    void Owe(std::string what, double at, double wait);

    Tally& _tally;
    Platform::StandInServer* _server = nullptr;
    /// The pulls in a row that have failed since the last that was taken.
    int _failures = 0;
    /// When the owed pull is due, game time; empty when none is owed.
    std::optional<double> _dueAt;
    /// When the last pull failed, game time.
    std::optional<double> _failedAt;
    /// The last login that succeeded found an account that the server has taken a push for, and neither a
    /// pull nor a push has brought device and server together since: a pull that fails is asked again.
    bool _isRecordOwed = false;
    /// What left it owed, and the wait before it, for the fault's text.
    std::string _owedBy;
    double _wait = 0;
    /// A pull has been answered 200 in this frame: whether it was taken is told by the frame's sight.
    bool _isAnswered = false;
    /// Seconds in which nothing kept it back since it was due.
    double _freeSince = 0;
    double _lastTime = 0;
    /// The network was up at the end of the last frame.
    bool _wasReachable = false;
    std::string _fault;
};

} // namespace Tolva::Abuse
