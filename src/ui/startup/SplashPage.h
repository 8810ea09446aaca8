#pragma once

#include "framework/page/PageBase.h"

namespace Tolva {

/// The first page: shows the logo for a moment and moves on to the title.
class SplashPage final : public PageBase {
public:
    Routine OnEnter(float progress) override;
    void OnInitialize() override;
    void OnUpdate(float dt) override;

    /// Whether the countdown has run out.
    bool CheckNextPage() const;

private:
    Routine StartSplashNextPageStateCoroutine(float seconds);

    /// The countdown is held: before it starts, and for good once the title is asked for.
    bool _isTrigger = true;
    float _nextPageCurrentTime = 0;
};

} // namespace Tolva
