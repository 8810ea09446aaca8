#include "ui/controls/CountingText.h"

#include <cmath>
#include <string>

#include "platform/anim/Tween.h"
#include "platform/ui/Text.h"

namespace Tolva {

namespace {
constexpr float CountSeconds = 0.7F;
}

void CountingText::Set(int value) {
    _counting.Reset();
    _target = value;
    Show(value);
}

void CountingText::CountTo(int value, float pause) {
    _counting.Reset();
    _target = value;
    if (value == _shown) return;
    // The tween carries the progress rather than the number, which a float could not hold exactly.
    const auto step = [this, from = _shown, value](float progress) {
        Show(static_cast<int>(std::lround(Platform::Lerp<double>(from, value, progress))));
    };
    const Platform::Tween hold = Platform::TweenWait(_counting, pause);
    hold.Then(Platform::TweenValue(_counting, 0, 1, CountSeconds, step));
}

void CountingText::Show(int value) {
    _shown = value;
    if (text) text->text = std::to_string(value);
}

} // namespace Tolva
