/*
 * Turns event values into text and hands them to the app-analytics SDK, until Shutdown closes the
 * way for good.
 */
#include "services/analytics/FirebaseManager.h"

#include <fmt/format.h>

#include "framework/Global.h"

namespace Tolva::Manager {

void FirebaseManager::ActEvent(const std::string& logName, const Platform::EventParams& params) {
    if (_isShutDown || !Global::IsConnected()) return;

    Platform::TextParams texts;
    for (const auto& [key, value] : params) {
        // The visitor formats whichever type the value holds, so an integer 12 becomes "12".
        texts.emplace_back(key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    Platform::Runtime::Get<Platform::AppAnalyticsSdk>().LogEvent(logName, texts);
}

void FirebaseManager::Shutdown() {
    _isShutDown = true;
    Platform::Runtime::Get<Platform::AppAnalyticsSdk>().Flush();
}

} // namespace Tolva::Manager
