#include "abuse/fuzz/Stroll.h"

#include <nlohmann/json.hpp>

#include "abuse/Fault.h"
#include "abuse/play/RandomPlayer.h"
#include "drive/Driver.h"
#include "platform/core/Runtime.h"

namespace Tolva::Abuse {

void Stroll(Drive::Driver& driver, std::string_view input) {
    constexpr int Inputs = 25;
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    driver.SetRecordingEvents(false);
    Demand(driver, "frames 400");

    RandomPlayer player(driver, std::hash<std::string_view>()(input));
    for (int count = 0; count < Inputs; ++count) {
        // The records are what is being tried; a stroll leaves the saves alone and never starts the game
        // again.
        for (const std::string& command : player.NextInput()) {
            const bool startsAgain = command == "restart" || command == "kill" || command == "reinstall";
            if (!startsAgain && !command.starts_with("disk ")) driver.Run(command);
        }
    }
    if (runtime.ExitCode() != 0) throw Fault("the game has ended with an error");
}

} // namespace Tolva::Abuse
