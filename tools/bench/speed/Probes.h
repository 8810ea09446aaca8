#pragma once

#include <cstdint>

/// What the system tells about this process.
namespace Tolva::Bench {

constexpr double BytesPerKiB = 1024;
constexpr double BytesPerMiB = 1024 * 1024;

/// The CPU time of the calling thread so far, in the kernel too. Other programs hardly disturb it.
double ThreadMilliseconds();

/// How often the calling thread has read from a file so far, by whatever library.
std::int64_t FileReads();

/// The most memory that the process has had resident, libraries included.
std::int64_t PeakResidentBytes();

/// What is allocated and not yet freed.
std::int64_t HeapBytes();

} // namespace Tolva::Bench
