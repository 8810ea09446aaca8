/*
 * Times the retries of a failed request through a countdown that IsDue runs down and a wait that
 * grows with each failure.
 */
#include "services/net/Backoff.h"

#include <algorithm>

namespace Tolva::Net {

void Backoff::Failed() {
    _dueIn = _wait;
    // Successive failures wait 10, 20, 40, 80, 160 and then 180 s.
    _wait = std::min(_wait * 2, LongestWait);
}

void Backoff::Reset() {
    _dueIn.reset();
    _wait = FirstWait;
}

void Backoff::StartOver() {
    // Only a pending retry is brought forward; an empty countdown stays empty, so nothing is asked
    // that had not failed.
    if (_dueIn) _dueIn = 0;
    _wait = FirstWait;
}

bool Backoff::IsDue(float dt) {
    if (!_dueIn) return false;
    _dueIn = std::max(*_dueIn - dt, 0.0F);
    // Stays true on later calls until the countdown is set again or cleared.
    return *_dueIn == 0;
}

} // namespace Tolva::Net
