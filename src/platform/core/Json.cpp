#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace Tolva::Platform {
namespace {

// Copying and writing a value recurse, so hostile nesting has to be stopped at the door.
constexpr int MaxDepth = 64;

bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

/// The library's message without its error number, and without the input it quotes, which may be secret.
std::string Reason(std::string_view message) {
    if (const auto start = message.find("] "); start != std::string_view::npos)
        message.remove_prefix(start + 2);
    return std::string(message.substr(0, message.find("; last read")));
}

} // namespace

Result<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text)) return Failure{"nested too deeply"};
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        return Failure{Reason(error.what())};
    }
}

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Tolva::Platform
