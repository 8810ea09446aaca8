#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Preferences.h"

namespace Tolva::Platform {

/// The game server for one player, answered in-process: login, pull and push. Its record lies in the data
/// folder. A request reaches it on the frame after it is sent and is carried out then; the answer comes on
/// that frame too, or `answerDelay` frames later, as over a slow network.
class StandInServer final : public HttpClient {
public:
    /// With an empty `folder` the record lasts for the run only.
    explicit StandInServer(const std::filesystem::path& folder) : _storage(folder, "standin-server") {}

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;
    void Poll() override;

    /// Forgets the login token, as a server whose session has expired: until the next login every sync
    /// is answered 401.
    void Expire() { _token.clear(); }
    /// The player's record as it stands: "me" and "userItems". Null before the first login has made it.
    Json Record() const;
    /// Whether a request that `which` picks has been carried out and its answer is still held back.
    bool IsHolding(const std::function<bool(const HttpRequest&)>& which) const;

    /// Frames between carrying out a request and answering it. A request whose answer would come after
    /// its time-out ends as timed out instead, though the server has carried it out; one whose network
    /// is gone by then ends in an error.
    int answerDelay = 0;
    /// How many of the next logins are answered 401, as by a server that no longer knows the device. A
    /// refused login changes nothing: neither the record nor the token.
    int refusedLogins = 0;
    /// How many of the next pushes are answered 500, as by a server that fails to store them. A failed
    /// push changes nothing.
    int failedPushes = 0;
    /// Lets a tool turn each answer into that of a faulty server.
    std::function<void(HttpTransfer&)> tamper;
    /// Hears each push that the server has taken into its record, as it was sent.
    std::function<void(const Json& push)> onPush;
    /// Raised for each request as the game sends it.
    Signal<const HttpRequest&> sent;
    /// Raised for each answer as it reaches the game, after `tamper`, before `Completed`: a request that
    /// the game sends as it reads the answer comes after it.
    Signal<const HttpTransfer&> answered;

private:
    struct Waiting {
        std::shared_ptr<HttpTransfer> transfer;
        std::optional<std::int64_t> answerFrame; ///< Empty until the request has been carried out.
        HttpState ending = HttpState::Finished;
    };

    /// Carries the request out and decides when and how it ends. False when it has ended already.
    bool Arrive(Waiting& waiting);
    void End(HttpTransfer& transfer, HttpState state);
    HttpResponse Answer(const HttpRequest& request);
    HttpResponse Login(const Json& request);
    HttpResponse Push(const Json& request);
    bool IsAuthorized(const HttpRequest& request) const;
    bool Keep(const Json& record);

    Preferences _storage;
    std::string _token; ///< Empty until the first login.
    std::vector<Waiting> _waiting;
};

} // namespace Tolva::Platform
