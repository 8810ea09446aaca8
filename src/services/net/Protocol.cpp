#include "services/net/Protocol.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <utility>

#include "platform/net/HttpClient.h"

namespace Tolva {

std::string LoginResponseProtocol::ToString() const {
    return me.ToString() + setting.ToString();
}

std::string SyncResponseProtocol::ToString() const {
    return fmt::format("me : {0}, userItemsCount : {1}", me.ToString(), userItems ? userItems->size() : 0);
}

std::string SyncPostResponseProtocol::ToString() const {
    return fmt::format("res : {0}", res);
}

namespace Net {
namespace {

// Requests.

using Outgoing = nlohmann::ordered_json;

Outgoing Write(const UserData& row) {
    return {{"id", row.id},           {"level", row.level},
            {"jewel", row.jewel},     {"sum_price", row.sum_price},
            {"created", row.created}, {"updated", row.updated}};
}

Outgoing Write(const UserItemData& row) {
    return {{"user_id", row.user_id}, {"item_id", row.item_id}, {"cnt", row.cnt}};
}

Outgoing Write(const JewelLogData& row) {
    return {{"type", row.type}, {"summary", row.summary}, {"prev", row.prev}, {"after", row.after}};
}

Outgoing Write(const ItemLogData& row) {
    return {{"itemId", row.itemId}, {"type", row.type}, {"summary", row.summary}, {"cnt", row.cnt}};
}

template <class Row>
Outgoing Write(const std::vector<Row>& rows) {
    Outgoing list = Outgoing::array();
    for (const Row& row : rows) list.push_back(Write(row));
    return list;
}

Outgoing Write(const LoginRequestProtocol& request) {
    return {{"userId", request.userId},
            {"deviceType", request.deviceType},
            {"deviceId", request.deviceId},
            {"adId", request.adId},
            {"appVersion", request.appVersion}};
}

Outgoing Write(const SyncRequestProtocol& request) {
    return {{"userId", request.userId}, {"appVersion", request.appVersion}};
}

Outgoing Write(const SyncPostRequestProtocol& request) {
    return {{"userId", request.userId},
            {"appVersion", request.appVersion},
            {"me", Write(request.me)},
            {"userItems", Write(request.userItems)},
            {"jewelLogs", Write(request.jewelLogs)},
            {"itemLogs", Write(request.itemLogs)}};
}

// Replies. Each `Read` is false for a value of the wrong type or out of range.

// Not the ordered kind: that one copies members recursively as an object grows, so deep nesting in a
// hostile reply would overflow the stack.
using Incoming = nlohmann::json;

bool Read(const Incoming& json, UserData& row);
bool Read(const Incoming& json, VersionInfoData& setting);
bool Read(const Incoming& json, std::optional<std::vector<UserItemData>>& rows);

bool Read(const Incoming& json, std::string& text) {
    if (!json.is_string()) return false;
    text = json.get<std::string>();
    return true;
}

/// Ids and counts are never negative.
template <std::integral Number>
bool Read(const Incoming& json, Number& number) {
    if (!json.is_number_unsigned() || !std::in_range<Number>(json.get<std::uint64_t>())) return false;
    number = json.get<Number>();
    return true;
}

template <class Value>
bool Needed(const Incoming& object, const char* key, Value& value) {
    const auto member = object.find(key);
    return member != object.end() && Read(*member, value);
}

/// A member that is missing or null leaves `value` as it is.
template <class Value>
bool Optional(const Incoming& object, const char* key, Value& value) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() || Read(*member, value);
}

/// Levels count from 1: a row at level 0 would leave the player with no level to start.
bool Read(const Incoming& json, UserData& row) {
    return Needed(json, "id", row.id) && Needed(json, "level", row.level) && row.level >= 1 &&
           Needed(json, "jewel", row.jewel) && Optional(json, "sum_price", row.sum_price) &&
           Needed(json, "created", row.created) && Needed(json, "updated", row.updated);
}

bool Read(const Incoming& json, VersionInfoData& setting) {
    // The switch is the one signed number: a negative value is as good as 0.
    const auto ageOn = json.find("age_on");
    const bool isNegative = ageOn != json.end() && ageOn->is_number_integer() && !ageOn->is_number_unsigned();
    return json.is_object() && Optional(json, "min_version", setting.min_version) &&
           Optional(json, "max_version", setting.max_version) && Optional(json, "link", setting.link) &&
           (isNegative || Optional(json, "age_on", setting.age_on));
}

bool Read(const Incoming& json, std::optional<std::vector<UserItemData>>& rows) {
    if (!json.is_array()) return false;
    rows.emplace();
    for (const Incoming& entry : json) {
        UserItemData& row = rows->emplace_back();
        const bool isSound = Optional(entry, "user_id", row.user_id) &&
                             Needed(entry, "item_id", row.item_id) && Needed(entry, "cnt", row.cnt);
        if (!isSound) return false;
    }
    return true;
}

/// A request sent under an account is answered with that account's row, or with a row that names none
/// (id 0). A row of another account would make the device play, push and log in as that one.
bool IsOfTheAccount(const UserData& row, std::uint32_t sentUnder) {
    return sentUnder == 0 || row.id == 0 || row.id == sentUnder;
}

std::optional<IResProtocol> ReadReplyTo(const LoginRequestProtocol& request, const Incoming& json) {
    LoginResponseProtocol reply;
    const bool isSound = Needed(json, "me", reply.me) && Needed(json, "token", reply.token) &&
                         Optional(json, "setting", reply.setting) && IsOfTheAccount(reply.me, request.userId);
    if (!isSound || reply.token.empty() || !Platform::IsHeaderSafe(reply.token)) return std::nullopt;
    return reply;
}

std::optional<IResProtocol> ReadReplyTo(const SyncRequestProtocol& request, const Incoming& json) {
    SyncResponseProtocol reply;
    const bool isSound = Needed(json, "me", reply.me) && Optional(json, "userItems", reply.userItems) &&
                         IsOfTheAccount(reply.me, request.userId);
    if (!isSound) return std::nullopt;
    return reply;
}

std::optional<IResProtocol> ReadReplyTo(const SyncPostRequestProtocol&, const Incoming& json) {
    SyncPostResponseProtocol reply;
    if (!Optional(json, "res", reply.res)) return std::nullopt;
    return reply;
}

} // namespace

std::string Serialize(const IReqProtocol& request) {
    const Outgoing json = std::visit([](const auto& record) { return Write(record); }, request);
    constexpr int Compact = -1;
    return json.dump(Compact, ' ', false, Outgoing::error_handler_t::replace);
}

std::optional<IResProtocol> ParseReply(const IReqProtocol& request, std::string_view body) {
    if (!body.starts_with('{')) return std::nullopt;
    const Incoming json = Incoming::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return std::visit([&](const auto& record) { return ReadReplyTo(record, json); }, request);
}

} // namespace Net
} // namespace Tolva
