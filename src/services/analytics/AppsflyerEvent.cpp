/*
 * Builds attribution events as a name with text parameters and sends nothing itself. Banner and
 * interstitial events carry the scene, while the four rewarded-ad events carry a set of parameters
 * made once by `RvOffer`, so that one offer can be followed from prompt to completion.
 */
#include "services/analytics/AppsflyerEvent.h"

namespace Tolva {
namespace {

Platform::TextParams InScene(eEventScene scene) {
    return {{"kv_scene", EventText(scene)}};
}

} // namespace

// The event's name doubles as the key of its parameter: for BANNER that is `af_ad_impression` =
// "Banner".
AppsflyerEvent AppsflyerEvent_AdImpression(eAfADType type) {
    return {"af_ad_impression", {{"af_ad_impression", EventText(type)}}};
}

AppsflyerEvent AppsflyerEvent_BrImpression(eEventScene scene) {
    return {"kv_ad_banner_impression", InScene(scene)};
}

AppsflyerEvent AppsflyerEvent_BrClick(eEventScene scene) {
    return {"kv_ad_banner_click", InScene(scene)};
}

AppsflyerEvent AppsflyerEvent_IsRequested() {
    return {"kv_ad_interstitial_requested", InScene(eEventScene::LOBBY)};
}

AppsflyerEvent AppsflyerEvent_IsImpression() {
    return {"kv_ad_interstitial_impression", InScene(eEventScene::LOBBY)};
}

AppsflyerEvent AppsflyerEvent_IsExit() {
    return {"kv_ad_interstitial_exit", InScene(eEventScene::LOBBY)};
}

AppsflyerEvent AppsflyerEvent_IsClick() {
    return {"kv_ad_interstitial_click", InScene(eEventScene::LOBBY)};
}

Platform::TextParams RvOffer(eRvScene sceneType, eRvRewardType rewardType, int reward,
                             const std::string& id) {
    // The amount is sent as text. A `LOBBY_LIFE` offer of 1 LIFE gives "Lobby_Life", "1" and
    // "Life", followed by `id` unchanged.
    return {{"kv_scene", EventText(sceneType)},
            {"kv_reward", std::to_string(reward)},
            {"kv_reward_type", EventText(rewardType)},
            {"kv_placement_id", id}};
}

AppsflyerEvent AppsflyerEvent_RvPrompt(const Platform::TextParams& offer) {
    return {"kv_ad_rv_prompt", offer};
}

AppsflyerEvent AppsflyerEvent_RvRequested(const Platform::TextParams& offer) {
    return {"kv_ad_rv_requested", offer};
}

AppsflyerEvent AppsflyerEvent_RvInitiated(const Platform::TextParams& offer) {
    return {"kv_ad_rv_initiated", offer};
}

AppsflyerEvent AppsflyerEvent_RvCompleted(const Platform::TextParams& offer) {
    return {"kv_ad_rv_completed", offer};
}

// The name alone suffices here; `Params` falls back to its empty default.
AppsflyerEvent AppsflyerEvent_FstFail() {
    return {"1st_session_level_failed"};
}

AppsflyerEvent AppsflyerEvent_UnderTeen() {
    return {"tolva_under_thirteen"};
}

AppsflyerEvent AppsflyerEvent_FtPurchase() {
    return {"af_first_time_purchase"};
}

} // namespace Tolva
