#pragma once

#include "framework/Prelude.h"

namespace Tolva {

namespace Platform {
class Text;
}

/// A number in a text that jumps or counts to new values. A new value always stops the count under way.
class CountingText {
public:
    Ref<Platform::Text> text;

    void Set(int value);
    /// Holds the shown number for `pause` seconds, then counts to `value`.
    void CountTo(int value, float pause);
    /// The number that it shows once its count is over: the one it counts to, or the one it shows.
    int Target() const { return _target; }
    /// A count is under way, or its pause.
    bool IsCounting() const { return _shown != _target; }

private:
    void Show(int value);

    int _shown = 0;
    int _target = 0;
    Lifetime _counting;
};

} // namespace Tolva
