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

private:
    void Show(int value);

    int _shown = 0;
    Lifetime _counting;
};

} // namespace Tolva
