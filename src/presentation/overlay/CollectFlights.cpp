/*
 * Moves collected pieces from the board to their goal icons with tweens that are set up in the
 * constructors. Each flight places its container at the start of its path, lays its own scaling,
 * rising or turning over it, and leaves the final move to SwingAfter. The end of that move marks
 * the effect done and calls onLanding, where the caller does its counting. The tweens hang on
 * _lifetime, so freeing a flight early means that it never lands.
 */
#include "presentation/overlay/CollectFlights.h"

#include <utility>

#include "engine/GameEngineConfig.h"
#include "platform/anim/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

namespace {

using Platform::Ease;

constexpr float FlightDepth = -70;
constexpr float SwingSeconds = 1;
/// The length of the pop, and of a turned picture's coming upright.
constexpr float SettleSeconds = 0.2F;
constexpr float RiseHeight = 30;
constexpr float HoverSeconds = 0.6F;
/// The flying copy is smaller than the piece on the board.
constexpr float PieceScale = 1 / 1.4F;

} // namespace

CollectFlight::CollectFlight(SceneObject& overlay, FlightPath path)
    : GameSceneEffectBase(overlay), _path(std::move(path)) {
    // The parameter has been moved from by now, so the start is read from the member.
    _goContainer->SetWorldPosition(Platform::WithZ(_path.start, FlightDepth));
}

void CollectFlight::SwingAfter(float delay) {
    // Both axes take the same time but ease differently, which bends the path. Only the X tween
    // reports the landing, so that onLanding runs once.
    Platform::TweenWorldY(_lifetime, *_goContainer, _path.destination.y, SwingSeconds)
        .SetDelay(delay)
        .SetEase(Ease::InExpo);
    Platform::TweenWorldX(_lifetime, *_goContainer, _path.destination.x, SwingSeconds)
        .SetDelay(delay)
        .SetEase(Ease::InBack)
        .OnComplete([this] {
            isDone = true;
            _path.onLanding();
        });
}

PieceThrowEffect::PieceThrowEffect(SceneObject& overlay, FlightPath path, const FlightRecipe& recipe)
    : CollectFlight(overlay, std::move(path)) {
    SceneObject& container = *_goContainer;
    container.SetScale(GameEngineConfig::TEST_SCALE);
    ShowPiece(recipe);

    if (recipe.popScale > 0) {
        Platform::TweenScale(_lifetime, container, recipe.popScale, SettleSeconds).SetEase(Ease::OutBack);
    }
    // The rise and the swing both drive Y, so riseSeconds must not exceed HoverSeconds. A rise of
    // 0.4 leaves the piece hanging for 0.2 seconds before the swing starts at 0.6.
    Platform::TweenWorldY(_lifetime, container, _path.start.y + RiseHeight, recipe.riseSeconds)
        .SetEase(Ease::OutExpo);
    Platform::TweenScale(_lifetime, container, recipe.endScale, SwingSeconds)
        .SetDelay(HoverSeconds)
        .SetEase(Ease::InExpo);
    SwingAfter(HoverSeconds);
}

void PieceThrowEffect::ShowPiece(const FlightRecipe& recipe) {
    _skin.Borrow(recipe.skin);
    SceneObject* piece = _skin.Object();
    // Without a skin the flight goes on unseen and still lands, so the goal is counted all the
    // same.
    if (!piece) return;

    _skin.AttachTo(&*_goContainer);
    piece->localScale = piece->localScale * PieceScale;
    if (recipe.showsOnlyAnimatedChild) {
        for (SceneObject* child : piece->Children())
            child->SetActive(child->name == recipe.skin.animatedChild);
    }
    if (!recipe.state.empty()) _skin.Play(recipe.state);
}

CollectThrowEffect::CollectThrowEffect(SceneObject& overlay, FlightPath path, const Look& look)
    : CollectFlight(overlay, std::move(path)) {
    SceneObject& container = *_goContainer;
    container.AddComponent<Platform::SpriteRenderer>().sprite = look.sprite;
    container.SetScale(look.startScale);
    container.localRotation = look.rotation;

    Platform::TweenRotation(_lifetime, container, 0, SettleSeconds);
    // Starts at 0.2 and lasts 0.8 seconds, so it ends together with the one-second swing.
    Platform::TweenScale(_lifetime, container, GameEngineConfig::TEST_SCALE * look.endScale,
                         SwingSeconds - SettleSeconds)
        .SetDelay(SettleSeconds)
        .SetEase(Ease::InExpo);
    SwingAfter(0);
}

PowerupCollectThrowEffect::PowerupCollectThrowEffect(SceneObject& overlay, FlightPath path)
    : CollectThrowEffect(overlay, std::move(path), {}) {}

void PowerupCollectThrowEffect::AttachTrail() {
    _skin.Borrow("PLANETRAILCLOUD");
    _skin.AttachTo(&*_goContainer);
}

} // namespace Tolva
