#pragma once

#include <chrono>
#include <string>

/// Fixed texts of the build.
namespace Tolva::BuilderUtils {

/// The identifier of an ad unit that is switched off.
inline constexpr const char* UN_USED = "unused";
inline constexpr const char* UNEXPECTED_PLATFORM = "unexpected_platform";

// The identifiers with which the ads SDK serves test ads.
inline constexpr const char* AOS_MOBILEADS_TEST_APPID = "test-android-app";
inline constexpr const char* AOS_BANNER_TEST_ID = "test-android-banner";
inline constexpr const char* AOS_INTERSTITIAL_TEST_ID = "test-android-interstitial";
inline constexpr const char* AOS_REWARDED_TEST_ID = "test-android-rewarded";
inline constexpr const char* IOS_MOBILEADS_TEST_APPID = "test-ios-app";
inline constexpr const char* IOS_BANNER_TEST_ID = "test-ios-banner";
inline constexpr const char* IOS_INTERSTITIAL_TEST_ID = "test-ios-interstitial";
inline constexpr const char* IOS_REWARDED_TEST_ID = "test-ios-rewarded";

// The compile-time switches of each kind of build.
inline constexpr const char* RELEASE_USE_CHEAT_DEFINE = "USE_ONGUI;USE_CHEAT";
inline constexpr const char* RELEASE_TESTSERVER_USE_CHEAT_DEFINE = "IS_TEST_SERVER;USE_ONGUI;USE_CHEAT";
inline constexpr const char* LIVE_DEFINE = "";
inline constexpr const char* DEV_DEFINE_LIVE_SETVER =
    "IS_DEVELOPMENT_OPT;USE_GLOBAL_LOG;USE_UTILS_LOG;USE_ONGUI;USE_CHEAT";
inline constexpr const char* DEV_DEFINE_TEST_SERVER =
    "IS_TEST_SERVER;IS_DEVELOPMENT_OPT;USE_GLOBAL_LOG;USE_UTILS_LOG;USE_ONGUI;USE_CHEAT";

/// A time as a build's file name carries it: "[2026-3-5_12h_0m]".
std::string ToName(std::chrono::system_clock::time_point time);

} // namespace Tolva::BuilderUtils
