/*
 * Shared helpers: ready-made page transitions, random draws, a waiting coroutine, price and
 * version texts, and logging. The integer draws pass through Int_Random_Exclusive_Max and share
 * one random stream, so adding or dropping a draw shifts the results that come later. The version
 * checks lean towards an update when a version cannot be read.
 */
#include "framework/util/TolvaUtils.h"

#include <algorithm>
#include <optional>

#include "framework/Constants.h"
#include "framework/util/StringUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::TolvaUtils {
namespace {

PageTransition BehindLoadingWidget(const char* page, const char* scene) {
    return {{.PageName = page, .SceneName = scene, .FadeOutDuration = 0.5F, .IsShowLoadingWidget = true}};
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Bytes after the first of a UTF-8 character have the form 10xxxxxx. The euro sign is E2 82 AC: 82
// and AC pass this test, E2 does not.
bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The three numbers and the build number of a version, as texts; none for another shape.
std::optional<std::vector<std::string>> VersionParts(std::string_view version) {
    const std::vector<std::string> halves = StringUtil::Split(version, "_");
    if (halves.size() != 2) return std::nullopt;
    // Split keeps empty parts and they count, so "1..3_7" still has three here. Whether each part
    // is a number is settled by the caller.
    std::vector<std::string> parts = StringUtil::Split(halves[0], ".");
    if (parts.size() != 3) return std::nullopt;
    parts.push_back(halves[1]);
    return parts;
}

} // namespace

const PageTransition PAGE_TITLE_DEFAULT =
    BehindLoadingWidget(Constants::TITLE_PAGE_NAME, Constants::TITLE_SCENE_NAME);
const PageTransition PAGE_LOBBY_DEFAULT =
    BehindLoadingWidget(Constants::LOBBY_PAGE_NAME, Constants::LOBBY_SCENE_NAME);
const PageTransition PAGE_INGAME_DEFAULT =
    BehindLoadingWidget(Constants::INGAME_PAGE_NAME, Constants::INGAME_SCENE_NAME);

int Int_Random_Exclusive_Max(int inclusiveMin, int exclusiveMax) {
    return Platform::GameRandom().Range(inclusiveMin, exclusiveMax);
}

int Int_Random_Inclusive_Max(int inclusiveMin, int inclusiveMax) {
    // The upper bound must lie below the largest int, or the + 1 overflows.
    return Int_Random_Exclusive_Max(inclusiveMin, inclusiveMax + 1);
}

float Float_Random(float min, float max) {
    return Platform::GameRandom().Between(min, max);
}

std::vector<int> GetRandom(int length, int min, int max) {
    // With fewer numbers in the range than asked for, the loop below could never end.
    TOLVA_ASSERT(length <= max - min);
    std::vector<int> drawn;
    while (std::cmp_less(drawn.size(), length)) {
        const int number = Int_Random_Exclusive_Max(min, max);
        // A repeat is dropped and drawn again, so the number of draws taken from the stream
        // varies, and grows as length nears the size of the range.
        if (std::ranges::find(drawn, number) == drawn.end()) drawn.push_back(number);
    }
    return drawn;
}

std::string GetRandomAnimation_VelisaSpine() {
    // Both ends can be drawn, so 51 of the 101 values, 0 to 50, give "idle2".
    return Int_Random_Inclusive_Max(0, 100) <= 50 ? "idle2" : "idle";
}

Routine WaitFor(std::function<bool()> condition, float delay) {
    float held = 0;
    while (held <= delay) {
        // One frame in which the condition fails sets the time back to 0. With a delay of 0.5 and
        // frames of 0.2 seconds, held goes 0.2, 0.4, 0.6, and the routine ends on the frame after
        // the third test.
        held = condition() ? held + Platform::TheClock().RealDeltaTime() : 0;
        co_yield NextFrame{};
    }
}

std::string GetPrettyLocalizedPrice(std::string_view localizedPrice) {
    std::string price(localizedPrice);
    if (price.empty() || IsDigit(price.front())) return price;
    // Skips the remaining bytes of the first character. In "€5" the search starts at byte 1,
    // passes two continuation bytes and stops at the 5, giving "€ 5". "US$5" stays as it is,
    // because S is not a digit.
    const auto afterSign = std::find_if_not(price.begin() + 1, price.end(), IsUtf8Continuation);
    if (afterSign != price.end() && IsDigit(*afterSign)) price.insert(afterSign, ' ');
    return price;
}

bool UtcTimeAfterTime(std::string_view strTime, int gap) {
    const std::optional<Platform::UtcTime> time = Platform::ParseUtc(strTime);
    // A time in the future gives a negative difference, so it counts as not yet passed for a gap
    // of zero or more.
    return !time || Platform::TheClock().UtcNow() - *time >= std::chrono::seconds(gap);
}

bool CompareVersionForNeedUpdate(std::string_view strAppVersion, std::string_view strLastVersion) {
    if (strLastVersion.empty()) return false;
    const auto appParts = VersionParts(strAppVersion);
    const auto lastParts = VersionParts(strLastVersion);
    if (!appParts || !lastParts) return true;
    for (std::size_t i = 0; i < appParts->size(); ++i) {
        const std::optional<int> app = Platform::ParseInt((*appParts)[i]);
        const std::optional<int> last = Platform::ParseInt((*lastParts)[i]);
        if (!app || !last) return true;
        // The first part that differs decides, and parts compare as numbers: 1.9.0_8 against
        // 1.10.0_2 stops at 9 and 10 and returns true, without looking at the build numbers.
        if (*app != *last) return *last > *app;
    }
    return false;
}

bool CompareSimpleVersionForNeedUpdate(std::string_view strAppVersion, std::string_view strLastVersion) {
    const std::optional<int> app = Platform::ParseInt(strAppVersion);
    const std::optional<int> last = Platform::ParseInt(strLastVersion);
    return !app || !last || *last > *app;
}

void Log(std::string_view message) {
    // The message goes in as an argument and not as the format, so braces in it are not meant as
    // placeholders.
    Platform::Log::Info("[Tolva_Utils_Log] : {0}", message);
}

void LogWarning(std::string_view message) {
    Platform::Log::Warning("[Tolva_Utils_LogWarning] : {0}", message);
}

void LogError(std::string_view message) {
    Platform::Log::Error("[Tolva_Utils_LogError] : {0}", message);
}

void LogException(const std::exception& exception) {
    Platform::Log::Error("{0}", exception.what());
}

void LogException(const std::exception& exception, const SceneObject& context) {
    Platform::Log::Error("{0}: {1}", context.FullPath(), exception.what());
}

} // namespace Tolva::TolvaUtils
