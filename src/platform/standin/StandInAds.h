#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/standin/StandInDialog.h"

namespace Tolva::Platform {

/// Test ads: a short full-screen card that can be watched to its end or closed early, with the game
/// paused around it as on a phone. Loading needs a connection and takes one frame.
class StandInAds final : public AdsSdk {
public:
    /// How long a card runs, in seconds.
    static constexpr float RewardedLength = 3;
    static constexpr float InterstitialLength = 2;

    void SetPauseOnBackground(bool /*pause*/) override {}
    void Initialize(const std::string& appId) override;
    void InitializeMediation() override {}
    void SetConsent(const AdConsent& consent) override { _consent = consent; }
    std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId, AdEvents events) override;
    std::unique_ptr<Ad> CreateRewarded(const std::string& unitId, AdEvents events) override;
    std::unique_ptr<Ad> CreateBanner(const std::string& unitId, AdPosition position,
                                     AdEvents events) override;
    void Poll() override;

private:
    class TestAd;

    /// The full-screen ad that is showing.
    struct Card {
        Card(TestAd& shown, const std::string& dialogName, float seconds);

        Ref<TestAd> ad;
        StandInDialog dialog;
        float length;
        float watched = 0;
        bool opened = false;
        bool closeRequested = false;
    };

    void RunCard();
    void CloseCard();

    AdConsent _consent;
    std::vector<Callback<>> _nextPoll;
    std::optional<Card> _card;
};

} // namespace Tolva::Platform
