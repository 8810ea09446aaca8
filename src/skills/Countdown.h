#pragma once

namespace Tolva {

/// A timer in seconds that its owner runs down step by step.
class Countdown {
public:
    explicit Countdown(float seconds = 0) : _left(seconds) {}

    void Start(float seconds) { _left = seconds; }

    /// True in the step in which the time runs out, and in every later one until it starts anew.
    bool Tick(float delta) {
        _left -= delta;
        return _left <= 0;
    }

private:
    float _left;
};

} // namespace Tolva
