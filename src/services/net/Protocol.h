#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/user/UserRows.h"
#include "services/settings/VersionInfoData.h"

/// The messages exchanged with the game server. Field names are their JSON keys, sent in this order.
/// `appVersion` is filled by the client as a request starts, and so is `userId` but for the push's, which
/// the outbox sets as it builds the push: the id that its body names.
namespace Tolva {

struct LoginRequestProtocol {
    std::uint32_t userId = 0;
    std::string deviceType;
    std::string deviceId;
    std::string adId;
    std::string appVersion;
};

struct LoginResponseProtocol {
    UserData me;
    std::string token;
    VersionInfoData setting;

    /// The server has made the account at this login: its row has not been updated since it was created,
    /// the two stamps compared exactly.
    bool IsAccountNew() const { return me.created == me.updated; }
    /// Leaves the token out.
    std::string ToString() const;
};

/// The pull. It goes out as a GET, so its fields are never sent.
struct SyncRequestProtocol {
    std::uint32_t userId = 0;
    std::string appVersion;
};

struct SyncResponseProtocol {
    UserData me;
    std::optional<std::vector<UserItemData>> userItems;

    std::string ToString() const;
};

/// The push.
struct SyncPostRequestProtocol {
    std::uint32_t userId = 0;
    std::string appVersion;
    UserData me;
    std::vector<UserItemDataMarshal> userItems;
    std::vector<JewelLogData> jewelLogs;
    std::vector<ItemLogData> itemLogs;
};

struct SyncPostResponseProtocol {
    std::string res;

    std::string ToString() const;
};

namespace Net {

using IReqProtocol = std::variant<LoginRequestProtocol, SyncRequestProtocol, SyncPostRequestProtocol>;
using IResProtocol = std::variant<LoginResponseProtocol, SyncResponseProtocol, SyncPostResponseProtocol>;

/// The request as compact JSON.
std::string Serialize(const IReqProtocol& request);

/// Reads `body` as the reply to `request`. None unless all of it is sound: a JSON object with every part
/// that its handling needs, each of the right type and in range, and, for a request sent under an
/// account (its `userId` as the client stamped it), no user row of another account.
std::optional<IResProtocol> ParseReply(const IReqProtocol& request, std::string_view body);

} // namespace Net
} // namespace Tolva
