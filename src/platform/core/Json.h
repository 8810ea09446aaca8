#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Tolva::Platform {

/// Keeps the order of keys. Files that look inside a value include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Never throws. The failure names line and column; nesting deeper than 64 levels is refused.
Result<Json> ParseJson(std::string_view text);

/// One line without spaces. Bytes that are not UTF-8 become U+FFFD.
std::string WriteJson(const Json& value);

} // namespace Tolva::Platform
