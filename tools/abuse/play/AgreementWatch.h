#pragma once

#include <optional>

#include "abuse/Holdings.h"

namespace Tolva::Abuse {

/// Device and server must come to agree. Past the title, whatever the device holds, lives aside, the
/// server's record must hold too within `Patience` seconds in which nothing keeps them apart: a push of
/// what changed on the device, or a pull of what the server holds, has had every chance to succeed; and
/// within `PushPatience` of them when the device holds a newer state than the server took and a token
/// that the server takes, so that nothing but a push is wanted. A push that failed is asked again after a
/// wait that doubles with each failure in a row, so after one the count starts again, and the push may
/// take as much longer as that wait, no more. The network's return asks at once and starts the wait
/// over, so the count starts again there too, with no wait. The game's own idea of what waits to be pushed is
/// never asked: a device that believes that it has nothing to push, and one that never sends what it has,
/// fail alike.
class AgreementWatch {
public:
    /// What a frame showed, as the auditor tells it.
    struct Sight {
        /// What the device holds, lives aside.
        Holdings held;
        /// What the server's record holds, lives aside; empty before it has one.
        std::optional<Holdings> record;
        /// Nothing keeps device and server apart: the device is past the title and in no level, knows its
        /// account, is not paused, its saves work, and the server answers within the game's time-out to a
        /// session that it has not refused.
        bool isFree = false;
        /// The device holds a newer state than the last that the server took, and a token that the server
        /// takes: a push is all that they wait for.
        bool isPushDue = false;
        /// A push has failed in this frame while the network was up: the game has tried, and asks again
        /// after `pushWait`.
        bool hasPushFailed = false;
        /// The network has come back since the last frame: the game asks at once for the push that waits,
        /// and the push's time starts again from here.
        bool hasConnectionReturned = false;
        /// Seconds that the game waits before it asks again for the push that failed last: 10 after the
        /// first failure in a row, twice as long after each further one, up to three minutes; 0 once one
        /// has succeeded.
        double pushWait = 0;
        /// Game time at the end of the frame.
        double time = 0;
    };

    /// Seconds in which nothing keeps device and server apart. The game asks for an owed pull again with
    /// a wait that doubles after each failure, up to three minutes; a failed login is asked again so too.
    static constexpr double Patience = 240;
    /// The same for a push, which leaves with the next commit; a few requests ahead of it may each wait for
    /// their time-out.
    static constexpr double PushPatience = 30;
    /// The wait of the game before it asks again for a push that failed `failures` times in a row.
    static double PushWaitAfter(int failures);

    /// After every frame. Throws `Fault` when device and server have stayed apart too long.
    void AfterFrame(const Sight& sight);
    /// The game has started again: it has yet to pass its title.
    void Restarted();
    /// They have been apart for a while in which nothing kept them so.
    bool IsApart() const { return _apartFor > 0; }

private:
    /// Seconds in which nothing kept them apart, since they last agreed.
    double _apartFor = 0;
    /// Of those, the last in a row in which a push was due, since the last that failed.
    double _pushDueFor = 0;
    std::optional<double> _lastTime;
};

} // namespace Tolva::Abuse
