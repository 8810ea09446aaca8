#include "presentation/overlay/CollectFlights.h"

#include <utility>

#include "engine/GameEngineConfig.h"
#include "platform/anim/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

namespace {

using Platform::Ease;

constexpr float FLIGHT_DEPTH = -70;
constexpr float SWING_SECONDS = 1;
/// The length of the pop, and of a turned picture's coming upright.
constexpr float SETTLE_SECONDS = 0.2F;
constexpr float RISE_HEIGHT = 30;
constexpr float HOVER_SECONDS = 0.6F;
/// The flying copy is smaller than the piece on the board.
constexpr float PIECE_SCALE = 1 / 1.4F;

} // namespace

CollectFlight::CollectFlight(SceneObject& overlay, FlightPath path)
    : GameSceneEffectBase(overlay), _path(std::move(path)) {
    _goContainer->SetWorldPosition(Platform::WithZ(_path.start, FLIGHT_DEPTH));
}

void CollectFlight::SwingAfter(float delay) {
    Platform::TweenWorldY(_lifetime, *_goContainer, _path.destination.y, SWING_SECONDS)
        .SetDelay(delay)
        .SetEase(Ease::InExpo);
    Platform::TweenWorldX(_lifetime, *_goContainer, _path.destination.x, SWING_SECONDS)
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
        Platform::TweenScale(_lifetime, container, recipe.popScale, SETTLE_SECONDS).SetEase(Ease::OutBack);
    }
    Platform::TweenWorldY(_lifetime, container, _path.start.y + RISE_HEIGHT, recipe.riseSeconds)
        .SetEase(Ease::OutExpo);
    Platform::TweenScale(_lifetime, container, recipe.endScale, SWING_SECONDS)
        .SetDelay(HOVER_SECONDS)
        .SetEase(Ease::InExpo);
    SwingAfter(HOVER_SECONDS);
}

void PieceThrowEffect::ShowPiece(const FlightRecipe& recipe) {
    _skin.Borrow(recipe.skin);
    SceneObject* piece = _skin.Object();
    if (!piece) return;

    _skin.AttachTo(&*_goContainer);
    piece->localScale = piece->localScale * PIECE_SCALE;
    if (recipe.showsOnlyAnimatedChild) {
        for (SceneObject* child : piece->Children()) child->SetActive(child->name == recipe.skin.animatedChild);
    }
    if (!recipe.state.empty()) _skin.Play(recipe.state);
}

CollectThrowEffect::CollectThrowEffect(SceneObject& overlay, FlightPath path, const Look& look)
    : CollectFlight(overlay, std::move(path)) {
    SceneObject& container = *_goContainer;
    container.AddComponent<Platform::SpriteRenderer>().sprite = look.sprite;
    container.SetScale(look.startScale);
    container.localRotation = look.rotation;

    Platform::TweenRotation(_lifetime, container, 0, SETTLE_SECONDS);
    Platform::TweenScale(_lifetime, container, GameEngineConfig::TEST_SCALE * look.endScale,
                         SWING_SECONDS - SETTLE_SECONDS)
        .SetDelay(SETTLE_SECONDS)
        .SetEase(Ease::InExpo);
    SwingAfter(0);
}

} // namespace Tolva
