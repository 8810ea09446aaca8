/*
 * Holds the splash, then counts down and asks for the title page. OnInitialize starts a routine
 * that releases _isTrigger after the hold, and OnUpdate adds up frame time only while it is
 * released.
 */
#include "ui/startup/SplashPage.h"

#include "framework/Constants.h"

namespace Tolva {

namespace {
constexpr float HoldSeconds = 0.5F;
constexpr float CountdownSeconds = 1;
constexpr float FadeOutSeconds = 0.3F;
} // namespace

Routine SplashPage::OnEnter(float progress) {
    co_yield PageBase::OnEnter(progress);
    _isTrigger = true;
    _nextPageCurrentTime = 0;
}

void SplashPage::OnInitialize() {
    Platform::StartRoutine(*this, StartSplashNextPageStateCoroutine(HoldSeconds));
}

Routine SplashPage::StartSplashNextPageStateCoroutine(float seconds) {
    if (seconds > 0) {
        co_yield Seconds{seconds};
    } else {
        co_yield EndOfFrame{};
    }
    _isTrigger = false;
}

void SplashPage::OnUpdate(float dt) {
    if (_isTrigger) return;
    // With a hold of 0.5 and a countdown of 1, the title is asked for about 1.5 seconds after
    // OnInitialize.
    _nextPageCurrentTime += dt;
    if (!CheckNextPage()) return;
    // Set again before the transition, so that later frames do not ask for the title a second
    // time.
    _isTrigger = true;
    TransitionPage(Constants::TITLE_PAGE_NAME, Constants::TITLE_SCENE_NAME, 0, FadeOutSeconds);
}

bool SplashPage::CheckNextPage() const {
    return _nextPageCurrentTime >= CountdownSeconds;
}

} // namespace Tolva
