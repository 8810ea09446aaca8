/*
 * Returns the current runtime's two generators, so each run has its own streams.
 */
#include "platform/core/Random.h"

#include "platform/core/Runtime.h"

namespace Tolva::Platform {

Random& GameRandom() {
    return Runtime::Current().gameRandom;
}

Random& VisualRandom() {
    return Runtime::Current().visualRandom;
}

} // namespace Tolva::Platform
