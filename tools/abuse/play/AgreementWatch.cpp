/*
 * Adds up the game time for which device and server differ, and throws once it exceeds a limit.
 * Agreement or a failed push clears both counts, while a frame that is not free leaves them
 * standing. Time is taken from one call to the next, so AfterFrame must see every frame.
 */
#include "abuse/play/AgreementWatch.h"

#include <algorithm>

#include "abuse/Fault.h"
#include "abuse/play/Traffic.h"
#include "platform/core/Format.h"

namespace Tolva::Abuse {

void AgreementWatch::AfterFrame(const Sight& sight) {
    // The first frame, and a clock that has gone back, count as 0 s.
    const double elapsed = _lastTime ? std::max(sight.time - *_lastTime, 0.0) : 0.0;
    _lastTime = sight.time;
    // The game has tried, in a level perhaps, and the back-off decides when it tries again.
    if (sight.record == sight.held || sight.hasPushFailed) {
        _apartFor = 0;
        _pushDueFor = 0;
        return;
    }
    if (sight.hasConnectionReturned) _pushDueFor = 0;
    // _lastTime has already moved on, so the time spent here is not counted later.
    if (!sight.isFree) return;
    _apartFor += elapsed;
    // One free frame without a push due starts this count over, while _apartFor runs on.
    _pushDueFor = sight.isPushDue ? _pushDueFor + elapsed : 0;
    // With a pushWait of 20 the limit is 30 + 20 = 50 s.
    const double pushPatience = PushPatience + sight.pushWait;
    const bool isPushLate = _pushDueFor > pushPatience;
    if (_apartFor <= Patience && !isPushLate) return;
    throw Fault(Platform::Format(
        "device and server have stayed apart for {0} s in which nothing kept them so{1}{4}: the device "
        "holds {2}, the server {3}",
        isPushLate ? pushPatience : Patience,
        isPushLate ? ", with a newer state on the device and a token" : "", sight.held.ToString(),
        sight.record ? sight.record->ToString() : "nothing",
        sight.pushWait > 0
            ? Platform::Format(", after a push that failed and a wait of {0} s", sight.pushWait)
            : ""));
}

double AgreementWatch::PushWaitAfter(int failures) {
    return BackOffAfter(failures);
}

void AgreementWatch::Restarted() {
    *this = {};
}

} // namespace Tolva::Abuse
