#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

/// Plain records to and from JSON by field name. A record lists its fields once, in a function
/// `VisitFields(record, visit)` of its own namespace that calls `visit(key, field)` for each.
namespace Tolva::JsonRecord {

using Platform::Json;

/// A value of the wrong type or range; the text is the path of keys that leads to it.
class Mismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <std::integral Number>
bool Holds(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<Number>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<Number>(json.get<std::int64_t>());
}

/// Fills `target`, whose fields keep their values where the JSON has none or null. Throws `Mismatch`.
template <class T>
void Fill(const Json& json, T& target, const std::string& place = {}) {
    const auto require = [&](bool fits) {
        if (!fits) throw Mismatch(place.empty() ? "/" : place);
    };
    if constexpr (std::same_as<T, bool>) {
        require(json.is_boolean());
        target = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        require(Holds<std::underlying_type_t<T>>(json));
        target = json.get<T>();
    } else if constexpr (std::integral<T>) {
        require(Holds<T>(json));
        target = json.get<T>();
    } else if constexpr (std::floating_point<T>) {
        require(json.is_number());
        target = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        require(json.is_string());
        target = json.get<std::string>();
    } else if constexpr (List<T>) {
        require(json.is_array());
        target = T(json.size());
        for (std::size_t i = 0; i < target.size(); ++i)
            Fill(json[i], target[i], place + "/" + std::to_string(i));
    } else {
        require(json.is_object());
        VisitFields(target, [&](const std::string& key, auto& field) {
            const auto member = json.find(key);
            if (member != json.end() && !member->is_null()) Fill(*member, field, place + "/" + key);
        });
    }
}

/// `defaults` with the fields that `text` names replaced: all of them, or a failure.
template <class T>
Platform::Result<T> Parse(std::string_view text, T defaults = {}) {
    const Platform::Result<Json> json = Platform::ParseJson(text);
    if (!json) return Platform::Failure{json.Error()};
    try {
        Fill(*json, defaults);
    } catch (const Mismatch& mismatch) {
        return Platform::Failure{std::string("unexpected value at ") + mismatch.what()};
    }
    return defaults;
}

/// The fields in the order in which they are listed.
template <class T>
Json ToJson(T value) {
    if constexpr (List<T>) {
        Json list = Json::array();
        for (auto& element : value) list.push_back(ToJson(std::move(element)));
        return list;
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        return Json(std::move(value));
    } else {
        Json object = Json::object();
        VisitFields(value,
                    [&](const std::string& key, auto& field) { object[key] = ToJson(std::move(field)); });
        return object;
    }
}

} // namespace Tolva::JsonRecord
