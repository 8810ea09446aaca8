// The input is an object with the "status" and the "body" that the server gives to "login", "pull" and
// "push". An input of any other shape is itself the body of every answer.

#include <nlohmann/json.hpp>

#include "abuse/Fault.h"
#include "abuse/fuzz/FuzzTarget.h"
#include "abuse/fuzz/Stroll.h"
#include "drive/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/standin/StandInServer.h"
#include "services/net/Protocol.h"

namespace Tolva::Abuse {
namespace {

using Platform::HttpResponse;
using Platform::Json;

constexpr int Ok = 200;

constexpr const char* SoundAnswers = R"({
    "login": {"status": 200, "body": {
        "me": {"id": 42, "level": 17, "jewel": 900, "sum_price": 199, "created": "day 1", "updated": "day 2"},
        "token": "t0ken",
        "setting": {"min_version": "0.9.0", "max_version": "1.0.0", "link": "https://example.org/tolva", "age_on": 0}}},
    "pull": {"status": 200, "body": {
        "me": {"id": 42, "level": 17, "jewel": 900, "sum_price": 199, "created": "day 1", "updated": "day 2"},
        "userItems": [{"user_id": 42, "item_id": 101, "cnt": 2}, {"user_id": 42, "item_id": 205, "cnt": 0}]}},
    "push": {"status": 200, "body": {"res": "ok"}}
})";

// Falls back request by request: an input with a sound "login" but no "pull" answers the login
// from its own entry and gives its whole text as the body of the pull.
HttpResponse AnswerTo(const std::string& request, std::string_view input) {
    const Platform::Result<Json> answers = Platform::ParseJson(input);
    // contains is false on anything but an object, so an array or a number takes this way out
    // instead of making at throw.
    if (!answers || !answers->contains(request) || !answers->at(request).contains("body"))
        return {Ok, {}, std::string(input)};
    const Json& answer = answers->at(request);
    const Json status = answer.value("status", Json());
    // A status that is absent or no integer, such as "401" in quotes, becomes 200.
    return {status.is_number_integer() ? status.get<int>() : Ok, {}, Platform::WriteJson(answer.at("body"))};
}

// Any request that is neither a Get nor sent to /sync is given the login answer.
std::string NameOf(const Platform::HttpRequest& request) {
    if (request.method == Platform::HttpMethod::Get) return "pull";
    return request.Target() == "/sync" ? "push" : "login";
}

class ReplyTarget final : public FuzzTarget {
public:
    std::vector<std::string> Samples() override {
        Json answers = Json::parse(SoundAnswers);
        // The second sample is a bare login body; having no "login" member, it becomes the body of
        // every answer.
        std::vector<std::string> samples{answers.dump(), answers["login"]["body"].dump()};
        answers["login"]["body"]["setting"].update({{"age_on", 1}, {"max_version", "2.0.0"}});
        samples.push_back(answers.dump());
        // Replaces the settings changed above, so the last sample has none at all, and a push
        // refused with 401.
        answers["login"]["body"]["setting"] = nullptr;
        answers["push"]["status"] = 401;
        samples.push_back(answers.dump());
        return samples;
    }

    bool Read(std::string_view input) override {
        // All three parsers run even after one has refused, which && would prevent. The status
        // plays no part here.
        const std::array accepted{
            Net::ParseReply(LoginRequestProtocol{}, AnswerTo("login", input).body).has_value(),
            Net::ParseReply(SyncRequestProtocol{}, AnswerTo("pull", input).body).has_value(),
            Net::ParseReply(SyncPostRequestProtocol{}, AnswerTo("push", input).body).has_value()};
        return std::ranges::count(accepted, false) == 0;
    }

    void Play(std::string_view input) override {
        const ErrorTrap errors;
        Drive::Driver driver;
        auto& server = dynamic_cast<Platform::StandInServer&>(Platform::Runtime::Get<Platform::HttpClient>());
        // Set before Stroll takes the game through its title. The lambda keeps a view, not a copy,
        // so the text of the input must outlive the answers.
        server.tamper = [input](Platform::HttpTransfer& transfer) {
            transfer.response = AnswerTo(NameOf(transfer.request), input);
        };
        Stroll(driver, input);
        errors.Check();
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}

} // namespace Tolva::Abuse
