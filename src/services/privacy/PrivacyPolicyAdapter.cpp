/*
 * Keeps an age and the year it was given in the preferences, and turns them into content-rating
 * flags and a child flag. `Init` works out the present age from the stored pair, while
 * `SetChildPrivacy` stores a new pair and rates it at once. `InitPopup` has to run before
 * `CheckSettingAndShowPolicyPopup`, which calls back at once when it holds no popup.
 */
#include "services/privacy/PrivacyPolicyAdapter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "framework/Global.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "services/ads/AdsManager.h"
#include "ui/startup/PrivacyPolicyPopup.h"

namespace Tolva {
namespace {

Platform::Preferences& Preferences() {
    return Platform::Runtime::Get<Platform::Preferences>();
}

// Only the UTC year counts: an age of 12 stored in December 2023 is taken as 13 from January 2024.
int CurrentYear() {
    const auto today = std::chrono::floor<std::chrono::days>(Platform::TheClock().UtcNow());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

} // namespace

void PrivacyPolicyAdapter::Init() {
    _settingYear = Preferences().GetInt(AGE_SET_KEY);
    _settingAge = Preferences().GetInt(FIRST_SET_AGE_KEY);
    if (!IsDataSetting()) return;

    // Either number may be any integer, so the sum is made wide and cut off where the rating ends.
    const std::int64_t age = _settingAge + std::abs(std::int64_t{CurrentYear()} - _settingYear);
    // Only the upper end needs a cut, as the years added are never negative; any age from
    // `COMPARE_MA` up gets the same label.
    SetContentsLabel(static_cast<int>(std::min<std::int64_t>(age, COMPARE_MA)));
}

void PrivacyPolicyAdapter::InitPopup() {
    _policyPopup = Platform::TheScene().FindComponent<PrivacyPolicyPopup>();
    if (IsDataSetting()) DestroyPopup();
}

void PrivacyPolicyAdapter::CheckSettingAndShowPolicyPopup(Callback<> callback) {
    if (Preferences().GetInt(AGE_SET_KEY) != 0) DestroyPopup();
    if (!_policyPopup) {
        callback();
        return;
    }
    IsShowPopup = true;
    _policyPopup->Init();
    _policyPopup->SetCompleteCallback(std::move(callback));
    _policyPopup->ShowPopup();
}

void PrivacyPolicyAdapter::SetChildPrivacy(int age) {
    _settingYear = CurrentYear();
    _settingAge = age;
    Preferences().SetInt(AGE_SET_KEY, _settingYear);
    Preferences().SetInt(FIRST_SET_AGE_KEY, _settingAge);
    SetContentsLabel(age);
    Global::AdsMgr().PreloadRewardedAds();
}

// Clearing the pointer makes a second call harmless and tells `CheckSettingAndShowPolicyPopup`
// that there is nothing to show.
void PrivacyPolicyAdapter::DestroyPopup() {
    if (_policyPopup) _policyPopup->Object().Destroy();
    _policyPopup = nullptr;
}

void PrivacyPolicyAdapter::SetContentsLabel(int age) {
    if (age >= COMPARE_MA) {
        IsPrivacyMA = true;
    } else if (age >= COMPARE_T) {
        IsPrivacyT = true;
    } else if (age >= COMPARE_PG) {
        IsPrivacyPG = true;
    } else {
        IsPrivacyG = true;
    }
    IsChildPrivacy = age < COMPARE_CHILD_AGE;
}

} // namespace Tolva
