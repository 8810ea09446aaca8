/*
 * Turns logged errors and failed driver commands into `Fault` exceptions.
 */
#include "abuse/Fault.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/core/Log.h"

namespace Tolva::Abuse {

namespace Log = Platform::Log;

ErrorTrap::ErrorTrap() {
    Log::Written().Connect(*this, [this](Log::Level level, std::string_view text) {
        // `excused` is read at each message, so changing it affects later messages but not an
        // error already remembered.
        if (!excused.empty() && text.find(excused) != std::string_view::npos) return;
        if (level == Log::Level::Error && _first.empty()) _first = text;
    });
}

void ErrorTrap::Check() const {
    if (!_first.empty()) throw Fault("logged: " + _first);
}

// The error text is read only from an answer that is not ok.
Platform::Json Demand(Drive::Driver& driver, std::string_view command) {
    Platform::Json answer = driver.Run(command);
    if (answer["ok"] != true) throw Fault(std::string(command) + ": " + answer["error"].get<std::string>());
    return answer;
}

} // namespace Tolva::Abuse
