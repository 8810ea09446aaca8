/*
 * Gathers errors, sounds, journal entries, finished requests and opened links into one JSON array,
 * in order of arrival, until `Take` empties it.
 */
#include "drive/EventLog.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/standin/SdkJournal.h"

namespace Tolva::Drive {

using namespace Platform;

void EventLog::Connect() {
    // Drops the connections made for the previous game, so that a restart does not record an event
    // twice.
    ExpireRefs();
    Log::Written().Connect(*this, [this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) Add({{"type", "error"}, {"text", text}});
    });
    TheAudio().clipStarted.Connect(*this, [this](const AudioClip& clip) {
        if (recording) Add({{"type", "sound"}, {"name", clip.Name()}});
    });
    Runtime::Get<SdkJournal>().Recorded.Connect(*this, [this](const Json& entry) { Add(entry); });
    Runtime::Get<HttpClient>().Completed.Connect(*this, [this](const HttpTransfer& transfer) {
        // A body that does not parse, such as an empty one, is recorded as null.
        const Result<Json> body = ParseJson(transfer.request.body);
        Add({{"type", "http"},
             {"method", ToString(transfer.request.method)},
             {"path", transfer.request.Target()},
             {"body", body ? *body : Json()},
             {"status", transfer.response.status}});
    });
    TheDevice().openUrl = [this](const std::string& url) { Add({{"type", "link"}, {"url", url}}); };
}

// Events that arrive while recording is off are lost; those gathered earlier stay.
void EventLog::Add(Json event) {
    if (recording) _events.push_back(std::move(event));
}

} // namespace Tolva::Drive
