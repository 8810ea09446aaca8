#include "bench/speed/Probes.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

namespace Tolva::Bench {
namespace {

/// The number after `label` in one of the kernel's reports. Makes exactly one read.
std::int64_t ReadCounter(const char* file, const char* label) {
    std::array<char, 4096> text{};
    const int input = open(file, O_RDONLY);
    const bool wasRead = input >= 0 && read(input, text.data(), text.size() - 1) > 0;
    if (input >= 0) close(input);
    const char* line = wasRead ? std::strstr(text.data(), label) : nullptr;
    if (!line) throw std::runtime_error(std::string("cannot read ") + file);
    return std::strtoll(line + std::strlen(label), nullptr, 10);
}

/// The allocator keeps a few freed blocks of each small size at hand, and counts them as in use. With that
/// cache full, two readings differ only by what the program holds.
void FillAllocatorCache() {
    constexpr size_t SizeStep = 16;
    constexpr size_t LargestCached = 1040;
    constexpr size_t BlocksOfASize = 32;
    for (size_t size = SizeStep; size <= LargestCached; size += SizeStep) {
        std::array<void* volatile, BlocksOfASize> blocks{};
        for (auto& block : blocks) block = ::operator new(size);
        for (void* block : blocks) ::operator delete(block);
    }
}

} // namespace

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::int64_t FileReads() {
    static std::int64_t ownReads = 0;
    return ReadCounter("/proc/thread-self/io", "syscr:") - ownReads++;
}

std::int64_t PeakResidentBytes() {
    return ReadCounter("/proc/self/status", "VmHWM:") * static_cast<std::int64_t>(BytesPerKiB);
}

std::int64_t HeapBytes() {
    FillAllocatorCache();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

} // namespace Tolva::Bench
