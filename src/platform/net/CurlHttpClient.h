#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace Tolva::Platform {

/// HTTP through libcurl's multi interface. Certificates and host names are verified.
class CurlHttpClient final : public HttpClient {
public:
    /// A longer answer ends its transfer in an error.
    static constexpr std::size_t MaxBodySize = std::size_t{1} << 20;

    /// Whether requests may go to `url`: https anywhere, plain http only to this machine.
    static bool IsAllowedUrl(const std::string& url);

    CurlHttpClient();
    /// Aborts what is still under way.
    ~CurlHttpClient() override;

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;
    bool IsWaitingForNetwork() const override { return !_jobs.empty(); }
    void Poll() override;

private:
    class Job;

    void* _multi; ///< libcurl's multi handle.
    std::vector<std::unique_ptr<Job>> _jobs;
};

} // namespace Tolva::Platform
