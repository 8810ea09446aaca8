/*
 * Plays out the life of an ad without a network: ads note their steps in the journal and report
 * back through their handlers. Results of loading, and refusals to show, are queued and delivered
 * by the next `Poll`, so a caller is not called back from inside its own call. Full-screen ads
 * share the one card slot, which `Poll` advances until it is closed or has run its length. A
 * banner lives in its own ad and neither takes that slot nor pauses the game.
 */
#include "platform/standin/StandInAds.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/standin/SdkJournal.h"

namespace Tolva::Platform {
namespace {

enum class Format { Interstitial, Rewarded, Banner };

const char* ToString(Format format) {
    switch (format) {
        case Format::Interstitial: return "interstitial";
        case Format::Rewarded: return "rewarded";
        case Format::Banner: return "banner";
    }
    return "";
}

} // namespace

class StandInAds::TestAd final : public Ad, public Tracked {
public:
    TestAd(StandInAds& sdk, Format format, std::string unitId, AdEvents handlers, AdPosition position = {})
        : events(std::move(handlers)),
          _sdk(sdk),
          _format(format),
          _unitId(std::move(unitId)),
          _position(position) {}

    // Consent is noted as it stands at the call, but the connection is checked when the queued
    // step runs. A failed load also clears an earlier success.
    void Load(const AdRequest& request) override {
        Json details = {{"childDirected", request.childDirected},
                        {"dataProtectionConsent", _sdk._consent.dataProtectionConsent},
                        {"hasUserConsent", _sdk._consent.hasUserConsent},
                        {"ageRestrictedUser", _sdk._consent.ageRestrictedUser}};
        details.update(Json(request.extras));
        Note("load", details);
        Later([this] {
            _loaded = TheDevice().reachability != Reachability::NotReachable;
            Raise(_loaded ? "loaded" : "failedToLoad", _loaded ? events.loaded : events.failedToLoad);
        });
    }

    bool IsLoaded() const override { return _loaded; }

    void Show() override {
        // Banners may appear while a card is up; a second full-screen ad may not.
        if (!_loaded || (_format != Format::Banner && _sdk._card)) {
            Later([this] { Raise("failedToShow", events.failedToShow); });
            return;
        }
        Note("show");
        if (_format == Format::Banner) {
            _banner.emplace(_position == AdPosition::Top ? "TopBanner" : "BottomBanner");
            return;
        }
        // One load pays for one full-screen show. A banner keeps its loaded state, so it can be
        // shown again after `Hide`.
        _loaded = false;
        if (_format == Format::Rewarded) {
            _sdk._card.emplace(*this, "RewardedAd", RewardedLength);
        } else {
            _sdk._card.emplace(*this, "InterstitialAd", InterstitialLength);
        }
    }

    void Hide() override { _banner.reset(); }

    /// A copy of the handler is called, because it may destroy this ad.
    template <class... Args>
    void Raise(const char* action, const std::function<void(const Args&...)>& handler,
               const Args&... args) const {
        // Noted before the handler runs, since the ad may be gone afterwards.
        Note(action);
        if (handler) std::function<void(const Args&...)>{handler}(args...);
    }

    bool IsRewarded() const { return _format == Format::Rewarded; }

    const AdEvents events;

private:
    void Later(std::function<void()> step) { _sdk._nextPoll.emplace_back(*this, std::move(step)); }

    void Note(const char* action, const Json& details = Json::object()) const {
        Json entry = {{"type", "ad"}, {"action", action}, {"format", ToString(_format)}, {"unit", _unitId}};
        entry.update(details);
        Runtime::Get<SdkJournal>().Record(entry);
    }

    // Used by loading and showing, so the SDK object must outlive the ads it creates.
    StandInAds& _sdk;
    Format _format;
    std::string _unitId;
    AdPosition _position;
    bool _loaded = false;
    std::optional<StandInDialog> _banner;
};

StandInAds::Card::Card(TestAd& shown, const std::string& dialogName, float seconds)
    : ad(&shown), dialog(dialogName), length(seconds) {
    // The click just sets a flag, so the dialog is not destroyed from within its own button's
    // handler. The handler holds `this`, so a card must stay where it was built.
    dialog.OnClick("Close", [this] { closeRequested = true; });
}

void StandInAds::Initialize(const std::string& appId) {
    Runtime::Get<SdkJournal>().Record(
        {{"type", "sdk"}, {"service", "ADS"}, {"call", "start"}, {"argument", appId}});
}

std::unique_ptr<Ad> StandInAds::CreateInterstitial(const std::string& unitId, AdEvents events) {
    return std::make_unique<TestAd>(*this, Format::Interstitial, unitId, std::move(events));
}

std::unique_ptr<Ad> StandInAds::CreateRewarded(const std::string& unitId, AdEvents events) {
    return std::make_unique<TestAd>(*this, Format::Rewarded, unitId, std::move(events));
}

std::unique_ptr<Ad> StandInAds::CreateBanner(const std::string& unitId, AdPosition position,
                                             AdEvents events) {
    return std::make_unique<TestAd>(*this, Format::Banner, unitId, std::move(events), position);
}

void StandInAds::Poll() {
    // The queue is swapped out first: a step may queue another, for instance by loading again, and
    // that one waits for the next poll.
    for (const Callback<>& step : std::exchange(_nextPoll, {})) step();
    if (_card) RunCard();
}

void StandInAds::RunCard() {
    Card& card = *_card;
    Runtime& runtime = Runtime::Current();
    // Tested before time is added, so a card closes one poll after it is full. With a length of 2
    // and steps of 0.5 s, the fourth poll reaches 2.0 and the fifth closes it.
    if (!card.ad || card.closeRequested || card.watched >= card.length) {
        CloseCard();
        return;
    }
    if (!std::exchange(card.opened, true)) {
        runtime.SetPaused(PauseReason::CoveredBySdk, true);
        if (card.ad) card.ad->Raise("opening", card.ad->events.opening);
    }

    // The card closes a frame after the back key, so that the game does not hear the same key.
    if (TheInput().CurrentKeys().backReleased) card.closeRequested = true;
    if (!runtime.IsPausedFor(PauseReason::Background)) card.watched += TheClock().RealDeltaTime();

    // Rounded up and held at 1 or more: with 2.6 s left it reads 3, and on the full last frame 1,
    // not 0.
    const int secondsLeft = static_cast<int>(std::ceil(card.length - card.watched));
    card.dialog.SetText("Countdown/Seconds", std::to_string(std::max(secondsLeft, 1)));
    card.dialog.Part("Progress/Fill").localScale.x = std::min(card.watched / card.length, 1.0F);
}

void StandInAds::CloseCard() {
    const Ref<TestAd> ad = _card->ad;
    const bool watchedToEnd = _card->watched >= _card->length;
    // What is needed later is copied out first. The slot is emptied before the handlers run so
    // that they can show another ad at once. `ad` is tested again after the reward, whose handler
    // may destroy it.
    _card.reset();

    if (ad && ad->IsRewarded() && watchedToEnd)
        ad->Raise("rewardEarned", ad->events.rewardEarned, AdReward{"test", 1});
    if (ad) ad->Raise("closed", ad->events.closed);
    Runtime::Current().SetPaused(PauseReason::CoveredBySdk, false);
}

} // namespace Tolva::Platform
