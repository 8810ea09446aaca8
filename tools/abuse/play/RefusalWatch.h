#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "abuse/Tally.h"
#include "platform/core/Ref.h"

namespace Tolva::Platform {
class StandInServer;
struct HttpRequest;
struct HttpTransfer;
} // namespace Tolva::Platform

namespace Tolva::Abuse {

/// Follows what the stand-in server refuses and the notices that the game shows for it. A 401 ends the
/// token that its request carried: nothing may carry it again, the login included, though requests already
/// on their way meanwhile may. Each refusal, and each login answered 401, calls for one notice, unless a
/// login succeeds before the notice could open; a notice that no refusal calls for is one too many. A login
/// when the network returns that meets the player for the first time may lead to the same notice, and to the
/// title, but need not.
class RefusalWatch : public Platform::Tracked {
public:
    /// What a frame showed, as the auditor tells it.
    struct Sight {
        /// The notice of a refused session has opened in this frame, or closed.
        bool isNoticeOpened = false;
        bool isNoticeClosed = false;
        /// It closed, or opened, while the shared dialog shows another text: the notice has been replaced.
        bool isDialogUp = false;
        /// A level that is not over has been in play throughout the frame.
        bool isInLevel = false;
        /// The popup that grants what was earned or paid, open now; empty when none is.
        std::string grantPopup;
        /// Nothing that a notice may wait for: no level perhaps in play, no page on its way, no popup that
        /// grants, and the game is not paused.
        bool canNoticeOpen = false;
        /// The title page is current and at rest, with nothing in flight and nothing to press.
        bool isTitleStuck = false;
        /// Game time at the end of the frame.
        double time = 0;
    };

    /// Counts into `tally`.
    explicit RefusalWatch(Tally& tally) : _tally(tally) {}
    RefusalWatch(const RefusalWatch&) = delete;
    RefusalWatch& operator=(const RefusalWatch&) = delete;

    /// Listens to the server of the running game, if it has a stand-in one. Called again after every start:
    /// the refusals of the game before die with it, since the token lives in memory.
    void Attach();
    /// After every frame. Throws `Fault` for the first thing amiss.
    void AfterFrame(const Sight& sight);
    /// Whether the disk holds the id of the player's account, as the auditor last saw it.
    void KnowsAccount(bool knows) { _knowsAccount = knows; }

private:
    struct Refusal {
        std::string what;
        /// A notice may come for it but need not: a request that carried no token was refused, or a login
        /// found the player new. Its chance passes once nothing has kept the notice from opening for a while.
        bool isOptional = false;
        /// A notice has opened since it came.
        bool isNoticed = false;
        /// A notice has been counted against it.
        bool hasNotice = false;
        /// A login has succeeded since it came: no notice is owed, nor may one open for it, even in the
        /// frame of that login's answer.
        bool isEnded = false;
        /// Game seconds since it came in which nothing kept a notice from opening.
        double freeSeconds = 0;
    };

    void Sent(const Platform::HttpRequest& request);
    void Answered(const Platform::HttpTransfer& transfer);
    void NoticeOpened(const Sight& sight);

    Tally& _tally;
    Platform::StandInServer* _server = nullptr;
    std::vector<Refusal> _refusals;
    /// The tokens that a 401 has ended in this run of the game.
    std::set<std::string> _refused;
    /// The last notice is counted against this refusal, in case it proves to be replaced by another dialog.
    std::optional<std::size_t> _lastNoticed;
    /// The notice showed at the end of the last frame.
    bool _isNoticeUp = false;
    /// The last login that succeeded ended a refusal before its notice, and none has come since.
    bool _hasLoginEndedOne = false;
    /// A login was sent from the title, and the request after it has yet to be sent.
    bool _isTitlePullAwaited = false;
    double _lastTime = 0;
    /// Since when the title has had nothing to press. Game time.
    std::optional<double> _stuckSince;
    bool _knowsAccount = false;
    std::string _fault;
};

} // namespace Tolva::Abuse
