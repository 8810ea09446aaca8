#pragma once

#include "framework/Prelude.h"

namespace Tolva {

/// The shake of the board root. A request during a shake starts it anew from the rest position,
/// and stronger, up to a cap.
class BoardShake {
public:
    static constexpr float UsualStrength = 5;

    /// `reset` forgets the requests made since the board last rested.
    void Request(bool reset, float strength);
    /// Ends a running shake and puts the board at rest.
    void Stop();

    /// Display units; 0 at rest.
    float Amplitude() const { return _amplitude; }

private:
    Lifetime _tweener;
    int _tweenerCount = 0;
    float _amplitude = 0;
};

} // namespace Tolva
