#pragma once

#include <optional>

namespace Tolva::Net {

/// A request asked again after it failed: 10 s later, the wait doubling up to three minutes.
class Backoff {
public:
    /// Seconds between a failure and the first time it is asked again, and the longest wait.
    static constexpr float FirstWait = 10;
    static constexpr float LongestWait = 180;

    /// It failed: asked again after the wait, which doubles for the next failure.
    void Failed();
    /// Asked again as soon as it may be, the wait left as it is.
    void AskSoon() { _dueIn = 0; }
    /// Not asked again, the wait left as it is: the next failure goes on doubling it.
    void Cancel() { _dueIn.reset(); }
    /// It succeeded: not asked again, and the next failure waits the first wait.
    void Reset();
    /// The connection has returned: what waits is asked at once, and the wait starts over.
    void StartOver();
    /// Counts down `dt` seconds; whether it is to be asked now.
    bool IsDue(float dt);

private:
    std::optional<float> _dueIn; ///< Seconds until it is asked again; none when it is not.
    float _wait = FirstWait;
};

} // namespace Tolva::Net
