/*
 * Prints the place and the failed condition to stderr, then aborts the process without unwinding.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Tolva::Platform {

void FailAssertion(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken invariant: %s\n", file, line, condition);
    std::abort();
}

} // namespace Tolva::Platform
