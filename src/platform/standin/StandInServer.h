#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Preferences.h"

namespace Tolva::Platform {

/// The game server for one player, answered in-process on the frame after each request: login, pull
/// and push. Its record lies in the data folder.
class StandInServer final : public HttpClient {
public:
    /// With an empty `folder` the record lasts for the run only.
    explicit StandInServer(const std::filesystem::path& folder) : _storage(folder, "standin-server") {}

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;
    void Poll() override;

    /// Lets a tool turn each answer into that of a faulty server.
    std::function<void(HttpTransfer&)> tamper;

private:
    HttpResponse Answer(const HttpRequest& request);
    HttpResponse Login(const Json& request);
    HttpResponse Push(const Json& request);
    bool IsAuthorized(const HttpRequest& request) const;
    /// The player's "me" and "userItems".
    Json Record() const;
    bool Keep(const Json& record);

    Preferences _storage;
    std::string _token; ///< Empty until the first login.
    std::vector<std::shared_ptr<HttpTransfer>> _waiting;
};

} // namespace Tolva::Platform
