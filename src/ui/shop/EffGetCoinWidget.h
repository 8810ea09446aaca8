#pragma once

#include "framework/widget/WidgetBase.h"

namespace Tolva {

class JewelView;
namespace Platform {
class Animator;
}

/// The shower of jewels that plays whenever the player gains some. It hides itself.
class EffGetCoinWidget final : public WidgetBase {
public:
    void OnSubscribe(const IBroadcast& message) override;

protected:
    void Load(const Fields& fields) override;
    void ShowWidget() override;
    void HideWidget() override {}

private:
    Ref<Platform::Animator> _aniGetCoin;
    Ref<JewelView> _jewelView;
};

} // namespace Tolva
