// What the watches of random play read of the game's requests to the in-process server, and of the device
// that sends them.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/net/HttpClient.h"

namespace Tolva::Platform {
class StandInServer;
}

namespace Tolva::Abuse {

/// The in-process server that the game now calls; none when it calls another.
Platform::StandInServer* TheStandInServer();

bool IsLogin(const Platform::HttpRequest& request);
bool IsPull(const Platform::HttpRequest& request);
bool IsPush(const Platform::HttpRequest& request);
/// Whether the device has a network.
bool IsReachable();
/// Whether the title is the current page: it logs in and pulls on its own road, whatever waits.
bool IsTitleCurrent();
/// Whether the in-process server has carried out a pull and still holds its answer back.
bool IsPullHeld();

/// Whether `me`, a user row, is that of an account that no push has reached: the server stamps every push.
bool IsNewRow(const nlohmann::json& me);
/// The user row of a login's answer; none when the answer holds no sound one.
std::optional<nlohmann::json> RowOf(const Platform::HttpResponse& response);

/// Seconds that the game waits before it asks again after `failures` failures in a row: 10 after the first,
/// twice as long after each further one, up to three minutes; none before a failure.
double BackOffAfter(int failures);

} // namespace Tolva::Abuse
