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
        return;
    }
    if (!sight.isFree) return;
    _apartFor += elapsed;
    if (_apartFor <= Patience) return;
    throw Fault(Platform::Format(
        "device and server have stayed apart for {0} s in which nothing kept them "
        "so: the device holds {1}, the server {2}",
        Patience, sight.held.ToString(), sight.record ? sight.record->ToString() : "nothing"));
}

void AgreementWatch::Restarted() {
    *this = {};
}

} // namespace Tolva::Abuse
