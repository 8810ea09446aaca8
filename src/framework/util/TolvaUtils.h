#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Prelude.h"
#include "framework/page/LoadingInfo.h"

/// Small shared services. Every draw comes from the game's seeded random stream.
namespace Tolva::TolvaUtils {

extern const PageTransition PAGE_TITLE_DEFAULT;
extern const PageTransition PAGE_LOBBY_DEFAULT;
extern const PageTransition PAGE_INGAME_DEFAULT;

int Int_Random_Exclusive_Max(int inclusiveMin, int exclusiveMax);
int Int_Random_Inclusive_Max(int inclusiveMin, int inclusiveMax);
float Float_Random(float min, float max);
/// `length` different numbers of [min, max), which must hold that many, in the order drawn.
std::vector<int> GetRandom(int length, int min, int max);
/// One of the heroine's two idle animations.
std::string GetRandomAnimation_VelisaSpine();

/// Shuffles the first `nLength` elements.
template <class List>
void ShuffleList(List& list, int nLength) {
    for (int i = 0; i < nLength; ++i) {
        const int other = Int_Random_Exclusive_Max(i, nLength);
        if (other != i) std::swap(list[i], list[other]);
    }
}

template <class List>
void ShuffleList(List& list) {
    ShuffleList(list, static_cast<int>(list.size()));
}

/// Ends once `condition` has held without a break for longer than `delay` seconds of real time.
Routine WaitFor(std::function<bool()> condition, float delay);

/// Puts a space between a one-character currency sign and the digits that follow it.
std::string GetPrettyLocalizedPrice(std::string_view localizedPrice);
/// Whether at least `gap` seconds have passed since `strTime`; true when that is no UTC time.
bool UtcTimeAfterTime(std::string_view strTime, int gap);
/// For versions such as "1.2.3_1203": true when the last one is newer or either is malformed, but false
/// when no last version is known (an empty text).
bool CompareVersionForNeedUpdate(std::string_view strAppVersion, std::string_view strLastVersion);
/// The same for versions that are one number.
bool CompareSimpleVersionForNeedUpdate(std::string_view strAppVersion, std::string_view strLastVersion);

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);
void LogException(const std::exception& exception, const SceneObject& context);

} // namespace Tolva::TolvaUtils
