#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/LoopbackServer.h"
#include "support/GameTest.h"

namespace Tolva::Testing {

inline const std::string LoginRoute = "POST /users/login";
inline const std::string PullRoute = "GET /sync?data=me,userItems";
inline const std::string PushRoute = "POST /sync";

/// A game server for one player on loopback, which any route can be made to misbehave.
class TestGameServer : public LoopbackServer {
public:
    TestGameServer();

    /// Makes the player one whom the server has known for a while.
    void Remember(int level, int jewels, const Json& items = Json::array());
    /// The routes asked for since the last call.
    std::vector<std::string> TakeRoutes();
    /// Forgets the token of the last login, as a session that has expired: until the next login every
    /// sync is answered 401.
    void Expire() { token.clear(); }
    /// The bearer token that a request carried, empty for none.
    static std::string BearerOf(const WireRequest& request);
    /// Whether a request carried a token that an earlier answer had refused with a 401.
    bool WasARefusedTokenSent() const;

    Json me;
    Json userItems = Json::array();
    Json setting = Json::object();
    /// The token of the last login: "t0ken", then "t0ken2", "t0ken3"...; empty once expired.
    std::string token;
    /// The token that each answered request carried and its answer's status, in the order answered.
    std::vector<std::pair<std::string, int>> answered;
    /// Routes that get this reply and have no effect.
    std::map<std::string, WireReply> faults;
    /// Gives the next `times` requests of the route that reply, with no effect; the route works after them.
    void FailNext(const std::string& route, const WireReply& reply, int times = 1) {
        _failNext[route] = {reply, times};
    }

private:
    WireReply Answer(const WireRequest& request);

    /// The faults of `FailNext`, with how many requests are still to get them.
    std::map<std::string, std::pair<WireReply, int>> _failNext;
    size_t _routesTaken = 0;
    int _logins = 0;
};

/// The real game with its stand-ins, or with `server` once `UseServer` has been called.
class OnlineTest : public GameTest {
protected:
    void UseServer() { options.game.serverUrl = server.Url(); }
    /// Starts the game anew; no frame has run yet.
    void Restart();
    /// Starts the game anew and waits until the lobby has come to rest.
    void RestartToLobby();
    /// Runs until no request is in flight or waiting.
    void Drain();
    /// From now on, until the next start, `server` answers after a frame only while `isServing` is set.
    void ServeOnlyWhenAsked();
    /// Wins a level, earns 50 jewels and buys a booster 205, pushes it as every screen does, and runs
    /// until no request is in flight or waiting.
    void PlayAndPush();
    /// The bodies of the pushes that `server` has received, oldest first.
    std::vector<Json> Pushes() const;

    /// The level, jewels and item counts that the player has, and that `server` holds.
    Json Progress();
    Json ServerProgress() const;
    Json Account() { return Do("record ACCOUNT")["record"]; }
    /// "SERVICE name" of each analytics event since the last call.
    std::vector<std::string> TakeAnalytics();
    /// Whether the system dialog is up with the text of that language key.
    bool ShowsNotice(const std::string& key);
    /// Presses the control of the system dialog with that place among its reachable ones.
    void AnswerNotice(size_t button = 0);

    TestGameServer server;
    bool isServing = true;
};

using Texts = std::vector<std::string>;

} // namespace Tolva::Testing
