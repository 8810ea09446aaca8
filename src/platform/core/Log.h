#pragma once

#include <string_view>

#include "platform/core/Format.h"
#include "platform/core/Signal.h"

/// Lines on standard error, with the placeholders of `Format`.
namespace Tolva::Platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Raised for every line. Tests fail on an error they did not expect.
Signal<Level, std::string_view>& Written();

/// Whether lines also go to standard error; on by default.
void SetEcho(bool echo);

template <class... Args>
void Info(std::string_view format, const Args&... args) {
    Write(Level::Info, Format(format, args...));
}

template <class... Args>
void Warning(std::string_view format, const Args&... args) {
    Write(Level::Warning, Format(format, args...));
}

template <class... Args>
void Error(std::string_view format, const Args&... args) {
    Write(Level::Error, Format(format, args...));
}

} // namespace Tolva::Platform::Log
