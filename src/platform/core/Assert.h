#pragma once

namespace Tolva::Platform {

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

} // namespace Tolva::Platform

/// Guards an invariant of our own code, in every build. Bad outside data is an error value instead.
#define TOLVA_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::Tolva::Platform::FailAssertion(#condition, __FILE__, __LINE__))
