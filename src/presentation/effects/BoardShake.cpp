/*
 * Shakes the board root with a tween whose strength grows with the number of requests since the
 * last rest. Request and the tween's own completion both go through Stop, which restores the rest
 * position.
 */
#include "presentation/effects/BoardShake.h"

#include <algorithm>

#include "engine/GameEngine.h"
#include "engine/GameEngineConfig.h"
#include "platform/anim/Tween.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

namespace {

constexpr float LargestAmplitude = 10;
constexpr float ShakeSeconds = 0.6F;
constexpr int Vibrato = 20;
constexpr float Randomness = 90;

Vec3 RestPosition() {
    using Config = GameEngineConfig;
    return {Config::BOARD_POSITION_OFFSET_X + Config::GAMEBOARD_POSITION_OFFSET_X,
            Config::BOARD_POSITION_OFFSET_Y + Config::GAMEBOARD_POSITION_OFFSET_Y, 0};
}

} // namespace

void BoardShake::Request(bool reset, float strength) {
    SceneObject* boardRoot = GameEngine::BOARD_CONTAINER;
    if (!boardRoot) return;

    // Taken before Stop, which sets the counter to 0. At a strength of 5 the first request gives
    // 5, the second 10, and a third would give 15 but is capped at 10.
    const int count = reset ? 1 : _tweenerCount + 1;
    Stop();
    _tweenerCount = count;
    _amplitude = std::min(static_cast<float>(count) * strength, LargestAmplitude);

    const Platform::Shake shake{
        .duration = ShakeSeconds, .strength = _amplitude, .vibrato = Vibrato, .randomness = Randomness};
    Platform::TweenShake(_tweener, *boardRoot, shake).OnComplete([this] { Stop(); });
}

void BoardShake::Stop() {
    // Without a shake the board is left where it is, not moved to the rest position.
    if (_tweenerCount == 0) return;
    _tweener.Reset();
    _tweenerCount = 0;
    _amplitude = 0;
    if (SceneObject* boardRoot = GameEngine::BOARD_CONTAINER) boardRoot->localPosition = RestPosition();
}

} // namespace Tolva
