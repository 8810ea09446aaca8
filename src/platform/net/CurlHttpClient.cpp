/*
 * Sends HTTP requests through libcurl's multi interface without blocking the caller. `Send` wraps
 * a request in a `Job` and returns the transfer that the job will fill in; `Poll` moves the
 * transfers along, finishes those that have a result, drops their jobs and then raises
 * `Completed`. A request that is refused at the start also gets a result, so its failure arrives
 * through the next `Poll` like any other. Nothing advances unless `Poll` is called.
 */
#include "platform/net/CurlHttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "platform/core/Log.h"

namespace Tolva::Platform {
namespace {

constexpr float MillisecondsPerSecond = 1000;

/// An address as libcurl reads it, so that what is checked is what is contacted.
class ParsedUrl {
public:
    // An address that cannot be parsed leaves the handle without parts: `Part` then returns empty
    // strings, every check is false, and the address is refused.
    explicit ParsedUrl(const std::string& url) { curl_url_set(_url.get(), CURLUPART_URL, url.c_str(), 0); }

    bool IsSecure() const { return Part(CURLUPART_SCHEME) == "https"; }
    bool IsPlain() const { return Part(CURLUPART_SCHEME) == "http"; }

    bool IsLoopback() const {
        const std::string host = Part(CURLUPART_HOST);
        in_addr address{};
        if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
            // The address is in network byte order, so it is converted before the shift. What
            // remains is the top byte, which is 127 for the whole loopback block, not just for one
            // address.
            return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
        }
        // The complete host is compared, so a longer name that merely starts with `localhost` does
        // not match. libcurl keeps the brackets around an IPv6 host.
        return host == "localhost" || host == "[::1]";
    }

private:
    std::string Part(CURLUPart part) const {
        char* text = nullptr;
        if (curl_url_get(_url.get(), part, &text, 0) != CURLUE_OK) return {};
        // Copied because the text belongs to libcurl and must be released with `curl_free`.
        std::string copy = text;
        curl_free(text);
        return copy;
    }

    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> _url{curl_url(), curl_url_cleanup};
};

} // namespace

/// One transfer with the libcurl handles that carry it.
class CurlHttpClient::Job {
public:
    // Failures are stored in `result` instead of being thrown. The address is checked first, so a
    // refused one never reaches the multi handle.
    Job(CURLM* multi, HttpRequest request) : _multi(multi) {
        transfer->request = std::move(request);
        if (!IsAllowedUrl(transfer->request.url)) {
            result = CURLE_UNSUPPORTED_PROTOCOL;
        } else if (!_easy || !AddHeaders()) {
            result = CURLE_BAD_FUNCTION_ARGUMENT;
        } else {
            Configure();
            if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) result = CURLE_FAILED_INIT;
        }
    }

    ~Job() {
        // The easy handle must leave the multi handle before it is cleaned up, and it refers to
        // the header list, which is therefore freed last.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
        // The caller may hold the transfer longer than the job lives; this gives it a final state
        // if the client goes away midway.
        if (!transfer->IsDone()) transfer->state = HttpState::Aborted;
    }

    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    bool Owns(const CURL* easy) const { return easy == _easy; }

    /// Turns `result` into the transfer's final state.
    void Finish() {
        // This concerns the transport only: a response with status 404 is also `Finished`, and the
        // caller has to look at the status.
        if (result == CURLE_OK) {
            ReadResponse();
            transfer->state = HttpState::Finished;
            return;
        }
        // Only the address is logged: the headers hold the login token.
        Log::Warning("request to {0} failed: {1}", transfer->request.url, curl_easy_strerror(*result));
        // Drops a partly received body, so that a failed transfer shows no half response.
        transfer->response = {};
        transfer->state = HttpState::Error;
        if (result == CURLE_OPERATION_TIMEDOUT) {
            long bytesSent = 0;
            curl_easy_getinfo(_easy, CURLINFO_REQUEST_SIZE, &bytesSent);
            // With no request bytes sent, the time ran out while connecting, so the server cannot
            // have acted on the request. Otherwise it may have.
            transfer->state = bytesSent == 0 ? HttpState::ConnectionTimedOut : HttpState::TimedOut;
        }
    }

    const std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    std::optional<CURLcode> result; ///< Set once the transfer is over.

private:
    static size_t OnBody(char* data, size_t /*itemSize*/, size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        // Returning a number other than `count` makes libcurl end the transfer with a write error.
        // A body of exactly `MaxBodySize` is still accepted.
        if (body.size() + count > MaxBodySize) return 0;
        body.append(data, count);
        return count;
    }

    bool AddHeaders() {
        for (const auto& [name, value] : transfer->request.headers) {
            std::string line = name;
            line.append(": ").append(value);
            // The check covers the joined line, name and value together; one refused line fails
            // the whole request before it is sent.
            if (!IsHeaderSafe(line)) return false;
            _headers = curl_slist_append(_headers, line.c_str());
        }
        // A name without a value keeps libcurl from adding that header by itself.
        _headers = curl_slist_append(_headers, "Accept:");
        // Otherwise libcurl may announce a larger body with this header and wait for the server's
        // go-ahead before sending it.
        _headers = curl_slist_append(_headers, "Expect:");
        return true;
    }

    void Configure() {
        const HttpRequest& request = transfer->request;
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // `IsAllowedUrl` has checked this address only, and a redirect could lead elsewhere. A 3xx
        // response is delivered to the caller as it is.
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 requires the certificate to match the host name; the option above checks the
        // chain that vouches for it.
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for timeouts, which would affect the whole process.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // On a kept connection that the server drops, libcurl would silently send a push a second time.
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
        // Seconds become whole milliseconds, so 2.5 gives 2500. libcurl takes 0 as no limit.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(request.timeout * MillisecondsPerSecond));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &transfer->response.body);
        // A proxy would carry loopback traffic off this machine, in the clear.
        if (ParsedUrl(request.url).IsLoopback()) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        if (request.method == HttpMethod::Post) {
            // The explicit size lets a body contain zero bytes; without it libcurl would measure
            // the text up to the first one.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            // libcurl does not copy this data, so the request has to stay unchanged in the
            // transfer until the job is gone.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    void ReadResponse() {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->response.status = static_cast<int>(status);

        constexpr int LastRequest = -1;
        curl_header* header = nullptr;
        // Passing the previous header moves on to the next; null both starts the walk and ends it.
        while ((header = curl_easy_nextheader(_easy, CURLH_HEADER, LastRequest, header))) {
            std::string name = header->name;
            // Names are stored in lower case, so a lookup does not depend on the server's
            // spelling. Values of a repeated header are collected in order. `unsigned char`
            // matters because `tolower` must not get a negative value.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            transfer->response.headers[name].emplace_back(header->value);
        }
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
};

bool CurlHttpClient::IsAllowedUrl(const std::string& url) {
    const ParsedUrl parsed(url);
    return parsed.IsSecure() || (parsed.IsPlain() && parsed.IsLoopback());
}

CurlHttpClient::CurlHttpClient()
    : _multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
    if (!_multi) throw std::runtime_error("cannot start the HTTP client");
}

CurlHttpClient::~CurlHttpClient() {
    // Jobs detach themselves from the multi handle when destroyed, so they go before it.
    _jobs.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
    // The transfer is shared with the job, so the caller can watch its state and may also drop it
    // early.
    return _jobs.emplace_back(std::make_unique<Job>(_multi, std::move(request)))->transfer;
}

void CurlHttpClient::Poll() {
    if (_jobs.empty()) return;

    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        for (const auto& job : _jobs) {
            // Messages name just the easy handle, so the job is found by comparing handles.
            if (message->msg == CURLMSG_DONE && job->Owns(message->easy_handle)) {
                job->result = message->data.result;
            }
        }
    }

    // Holds the transfers beyond their jobs, even if the caller has let go of them.
    std::vector<std::shared_ptr<HttpTransfer>> ended;
    for (const auto& job : _jobs) {
        if (!job->result) continue;
        job->Finish();
        ended.push_back(job->transfer);
    }
    std::erase_if(_jobs, [](const auto& job) { return job->result.has_value(); });
    // Raised after the list is settled, so a listener may call `Send` without disturbing a loop
    // over `_jobs`.
    for (const auto& transfer : ended) Completed.Emit(*transfer);
}

} // namespace Tolva::Platform
