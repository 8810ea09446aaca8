#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Ref.h"

namespace Tolva::Drive {
class Driver;
}

namespace Tolva::Abuse {

/// The game has done something that it never may.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Remembers the first error that is logged while it lives.
class ErrorTrap : public Platform::Tracked {
public:
    ErrorTrap();

    /// Throws `Fault` once there has been one.
    void Check() const;

    /// Errors that contain this, unless it is empty, are expected and not remembered.
    std::string excused;

private:
    std::string _first;
};

/// Carries out a command of the driver and gives its answer. Throws `Fault` when it fails.
Platform::Json Demand(Drive::Driver& driver, std::string_view command);

} // namespace Tolva::Abuse
