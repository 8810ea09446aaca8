#include "abuse/play/AgreementWatch.h"

#include <algorithm>

#include "abuse/Fault.h"
#include "platform/core/Format.h"

namespace Tolva::Abuse {

void AgreementWatch::AfterFrame(const Sight& sight) {
    const double elapsed = _lastTime ? std::max(sight.time - *_lastTime, 0.0) : 0.0;
    _lastTime = sight.time;
    if (sight.record == sight.held) {
        _apartFor = 0;
        _pushDueFor = 0;
        return;
    }
    if (!sight.isFree) return;
    _apartFor += elapsed;
    _pushDueFor = sight.isPushDue ? _pushDueFor + elapsed : 0;
    const bool isPushLate = _pushDueFor > PushPatience;
    if (_apartFor <= Patience && !isPushLate) return;
    throw Fault(Platform::Format(
        "device and server have stayed apart for {0} s in which nothing kept them so{1}: the device holds "
        "{2}, the server {3}",
        isPushLate ? PushPatience : Patience,
        isPushLate ? ", with a newer state on the device and a token" : "", sight.held.ToString(),
        sight.record ? sight.record->ToString() : "nothing"));
}

void AgreementWatch::Restarted() {
    *this = {};
}

} // namespace Tolva::Abuse
