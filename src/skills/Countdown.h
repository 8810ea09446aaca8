#pragma once

namespace Tolva {

/// A timer in seconds that its owner runs down step by step.
class Countdown {
public:
    explicit Countdown(float seconds = 0) : _left(seconds) {}

    void Start(float seconds) { _left = seconds; }

    /// True in the step in which the time runs out, and in every later one until it starts anew.
    /// A wait of a whole number of steps runs out in its last step: the rounding of the steps may
    /// leave a trace of time there, which would hold it for one more.
    bool Tick(float delta) {
        _left -= delta;
        return _left <= RoundingSlack;
    }

private:
    /// Seconds; far less than a step.
    static constexpr float RoundingSlack = 1e-4F;

    float _left;
};

} // namespace Tolva
