/*
 * Plays the game server for the tests and gives them the steps to run a game against it. After
 * each frame the fixture lets the server answer waiting requests, and the server keeps one
 * account, which a login or pull reads and a push overwrites. Tests change the account or its
 * faults, run the game, wait with Drain and then compare the two sides. A game must have been
 * launched before the helpers that use it are called.
 */
#include "services/OnlineTest.h"

#include <algorithm>

#include "data/localization/LocalizationManager.h"
#include "data/user/UserManager.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/widget/WidgetBase.h"
#include "framework/widget/WidgetManager.h"
#include "platform/ui/Text.h"
#include "services/net/NetManager.h"

namespace Tolva::Testing {

TestGameServer::TestGameServer()
    : me({{"id", 42},
          {"level", 1},
          {"jewel", 800},
          {"sum_price", 0},
          {"created", "day 1"},
          {"updated", "day 1"}}) {
    // Wraps Answer to note the token and status of each reply, which WasARefusedTokenSent reads
    // later. The lambda holds this, so the server must stay where it was built.
    answer = [this](const WireRequest& request) {
        WireReply reply = Answer(request);
        const bool isAnswer = reply.bytes.starts_with("HTTP/1.1 ");
        // "HTTP/1.1 " is nine characters long, so the status is the three that follow, as 401 in
        // "HTTP/1.1 401". Replies that are not HTTP have no status and are not noted.
        if (isAnswer) answered.emplace_back(BearerOf(request), std::stoi(reply.bytes.substr(9, 3)));
        return reply;
    };
}

bool TestGameServer::WasARefusedTokenSent() const {
    std::vector<std::string> refused;
    // Goes in the order of the replies and looks a token up before adding it, so the request that
    // was first refused does not count, only a later one with the same token.
    for (const auto& [bearer, status] : answered) {
        if (!bearer.empty() && std::ranges::find(refused, bearer) != refused.end()) return true;
        if (status == 401) refused.push_back(bearer);
    }
    return false;
}

void TestGameServer::Remember(int level, int jewels, const Json& items) {
    // The update merges, so the id, price and creation day stay, while the items below are
    // replaced as a whole.
    me.update({{"level", level}, {"jewel", jewels}, {"updated", "day 2"}});
    userItems = items;
}

// Moves a cursor and leaves the requests themselves in place, because Pushes reads them all again.
std::vector<std::string> TestGameServer::TakeRoutes() {
    std::vector<std::string> routes;
    while (_routesTaken < requests.size()) routes.push_back(requests[_routesTaken++].Route());
    return routes;
}

std::string TestGameServer::BearerOf(const WireRequest& request) {
    const std::string_view field = "\r\nAuthorization: Bearer ";
    const size_t start = request.head.find(field);
    if (start == std::string::npos) return {};
    const size_t from = start + field.size();
    // If no line end follows, the length becomes huge and substr stops at the end of the head.
    return request.head.substr(from, request.head.find("\r\n", from) - from);
}

WireReply TestGameServer::Answer(const WireRequest& request) {
    const std::string route = request.Route();
    // A standing fault comes first and uses up none of the failures counted below.
    if (faults.contains(route)) return faults.at(route);
    if (const auto fault = _failNext.find(route); fault != _failNext.end()) {
        // Copied before the erase, which destroys the stored reply.
        const WireReply reply = fault->second.first;
        if (--fault->second.second <= 0) _failNext.erase(fault);
        return reply;
    }
    if (route == LoginRoute) {
        // Each login replaces the token: "t0ken", then "t0ken2". A request still carrying the old
        // one gets a 401.
        token = ++_logins == 1 ? "t0ken" : "t0ken" + std::to_string(_logins);
        return WireReply::Http(200, Json{{"me", me}, {"token", token}, {"setting", setting}}.dump());
    }
    // Before the first login the token is empty and would equal the missing one of a bare request,
    // hence the separate check.
    if (token.empty() || BearerOf(request) != token) return WireReply::Http(401, "{}");
    if (route == PullRoute) return WireReply::Http(200, Json{{"me", me}, {"userItems", userItems}}.dump());

    // Any other route with a valid token is taken as a push, so its body must be JSON with "me"
    // and "userItems".
    const Json push = Json::parse(request.body);
    Remember(push["me"]["level"], push["me"]["jewel"], push["userItems"]);
    return WireReply::Http(200, R"({"res":"ok"})");
}

void OnlineTest::Restart() {
    Launch().afterFrame = [this] { server.Serve(); };
}

void OnlineTest::RestartToLobby() {
    Restart();
    game->UntilPage("LobbyPage");
    Drain();
}

void OnlineTest::Drain() {
    // Frames run first so that a request just asked for can start; otherwise the wait could end
    // before it began.
    game->Frames();
    game->Until([] { return !Global::NetMgr().IsNetAction(); }, "the last request");
}

void OnlineTest::ServeOnlyWhenAsked() {
    // Replaces the hook set by Restart and reads isServing anew after each frame, so a test can
    // switch it at will. Another Restart brings back constant serving.
    game->afterFrame = [this] {
        if (isServing) server.Serve();
    };
}

void OnlineTest::PlayAndPush() {
    auto& user = Global::UserMgr();
    user.SetLevel(user.GetLevel() + 1);
    user.AddItem(1, 50, "shopAd", "");
    user.AddItem(205, 1, "buyBooster", "");
    Global::RequestSyncPost();
    Drain();
}

std::vector<Json> OnlineTest::Pushes() const {
    std::vector<Json> bodies;
    for (const WireRequest& request : server.requests) {
        if (request.Route() == PushRoute) bodies.push_back(Json::parse(request.body));
    }
    return bodies;
}

Json OnlineTest::Progress() {
    const Json state = State();
    return {{"level", state["level"]}, {"jewels", state["jewels"]}, {"items", state["items"]}};
}

Json OnlineTest::ServerProgress() const {
    Json items = Json::object();
    // Object keys are strings, so the item number 205 becomes "205". This gives the shape that
    // Progress has, and the two can be compared directly.
    for (const Json& row : server.userItems) items[row["item_id"].dump()] = row["cnt"];
    return {{"level", server.me["level"]}, {"jewels", server.me["jewel"]}, {"items", items}};
}

std::vector<std::string> OnlineTest::TakeAnalytics() {
    std::vector<std::string> names;
    for (const Json& event : TakeEvents("analytics")) {
        names.push_back(event["service"].get<std::string>() + " " + event["name"].get<std::string>());
    }
    return names;
}

bool OnlineTest::ShowsNotice(const std::string& key) {
    // Checked first because the lookup below is dereferenced at once.
    if (!game->IsShowing("SystemPopupWidget")) return false;
    SceneObject& dialog = Global::WidgetMgr().FindWidget(Constants::SYSTEM_POPUP_WIDGET_NAME)->Object();
    const std::string expected(Global::LocalizationMgr().Get(key));
    return std::ranges::any_of(dialog.GetComponentsInChildren<Platform::Text>(),
                               [&](const Platform::Text* label) { return label->text == expected; });
}

void OnlineTest::AnswerNotice(size_t button) {
    std::vector<Drive::Control> controls;
    const auto isReachable = [&] {
        // Collected anew at each check, so the tap uses the list in which the button was found.
        // The index counts only the controls of the notice.
        controls = game->Controls();
        std::erase_if(controls,
                      [](const Drive::Control& control) { return control.widget != "SystemPopupWidget"; });
        return button < controls.size();
    };
    game->Until(isReachable, "the notice's button");
    game->Tap(controls[button].point);
}

} // namespace Tolva::Testing
