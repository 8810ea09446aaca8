#include "platform/core/Input.h"

#include <utility>

namespace Tolva::Platform {

void Input::BeginFrame() {
    _keys = std::exchange(_pendingKeys, {});
    if (_touch && (_touch->phase == TouchPhase::Ended || _touch->phase == TouchPhase::Canceled))
        _touch.reset();
    if (_touch) _touch->phase = TouchPhase::Stationary;

    // Moves are merged; a beginning or an end gets a frame to itself, and what follows it waits.
    while (!_pending.empty()) {
        const Touch next = _pending.front();
        const bool isMove = next.phase == TouchPhase::Moved;
        if (!isMove && _touch && _touch->phase == TouchPhase::Moved) return;
        if (next.phase == TouchPhase::Began && _touch) {
            // The end of the last touch was lost.
            _touch->phase = TouchPhase::Canceled;
            return;
        }
        _pending.pop_front();
        _pointer = next.position;
        if (!_touch && next.phase != TouchPhase::Began) continue;
        _touch = next;
        if (!isMove) return;
    }
}

} // namespace Tolva::Platform
