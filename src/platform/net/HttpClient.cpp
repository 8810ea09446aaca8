/*
 * Helpers for requests: the method's name, the target and a check of header text.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace Tolva::Platform {

const char* ToString(HttpMethod method) {
    return method == HttpMethod::Get ? "GET" : "POST";
}

std::string_view HttpRequest::Target() const {
    constexpr std::string_view SchemeEnd = "://";
    const size_t scheme = url.find(SchemeEnd);
    const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + SchemeEnd.size());
    return path == std::string::npos ? "/" : std::string_view(url).substr(path);
}

bool IsHeaderSafe(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char character) { return std::iscntrl(character) != 0; });
}

} // namespace Tolva::Platform
