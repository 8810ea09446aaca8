#pragma once

#include "framework/widget/WidgetBase.h"

namespace Tolva {

namespace Platform {
class Animator;
class Text;
} // namespace Platform

/// The effect that every grant of moves goes through. When its animation ends, it adds the moves to the
/// level and releases the engine.
class EffGetMoveWidget final : public WidgetBase {
public:
    void SetInfo(int addMoveCnt);

protected:
    void Load(const Fields& fields) override;
    void ShowWidget() override;
    void HideWidget() override {}

private:
    void OnClose();

    Ref<Platform::Animator> _aniGetMove;
    Ref<Platform::Text> _moveCnt;
    int _addMoveCnt = 0;
};

} // namespace Tolva
