#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/core/Ref.h"

namespace Tolva::Drive {

/// Collects what the game does to the world outside it, as the `events` command reports it.
class EventLog : public Platform::Tracked {
public:
    /// Listens to the log and to the services of the current runtime, in place of an earlier one.
    void Connect();

    Platform::Json Take() { return std::exchange(_events, Platform::Json::array()); }

    bool recording = true;

private:
    void Add(Platform::Json event);

    Platform::Json _events = Platform::Json::array();
};

} // namespace Tolva::Drive
