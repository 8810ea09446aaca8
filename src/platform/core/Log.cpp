/*
 * Prints a line to standard error unless echo is off, then hands it to the listeners of one
 * signal, which is created on first use and shared by the process.
 */
#include "platform/core/Log.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

namespace Tolva::Platform::Log {
namespace {

bool echoing = true;

} // namespace

void Write(Level level, std::string_view text) {
    constexpr std::array Prefixes{"", "warning: ", "error: "};
    if (echoing)
        std::fputs(fmt::format("tolva: {}{}\n", Prefixes[static_cast<int>(level)], text).c_str(), stderr);
    // Listeners hear the line even when echo is off.
    Written().Emit(level, text);
}

Signal<Level, std::string_view>& Written() {
    static Signal<Level, std::string_view> signal;
    return signal;
}

void SetEcho(bool echo) {
    echoing = echo;
}

} // namespace Tolva::Platform::Log
