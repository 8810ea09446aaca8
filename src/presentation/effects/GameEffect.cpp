/*
 * Plays one borrowed skin inside a container that carries the point, depth and scale. It sets
 * `isDone` either from the animator state's completion or from a countdown in UpdateMe.
 */
#include "presentation/effects/GameEffect.h"

#include "platform/scene/SceneObject.h"
#include "presentation/IngameSound.h"

namespace Tolva {

GameEffect::GameEffect(const EffectRecipe& recipe, Vec2 point, float scale)
    : _isTimed(recipe.state.empty()), _fTimer(recipe.seconds) {
    _goContainer->localPosition = Platform::WithZ(point, recipe.depth);
    _goContainer->SetScale(scale);
    AddToEffectLayer(recipe.layer, *_goContainer);

    _skin.Borrow(recipe.skin);
    _skin.AttachTo(&*_goContainer);
    if (!_isTimed) {
        // The completion may come within this call, when the skin cannot play; the effect is then
        // done as soon as it is constructed.
        _skin.Play(recipe.state, [this] {
            isDone = true;
            _skin.Release();
        });
    }
    PlayIngameSound(recipe.sound);
}

void GameEffect::UpdateMe(float delta) {
    if (!_isTimed) return;
    _fTimer -= delta;
    // With 1 second and steps of 0.25, the fourth step ends the effect.
    isDone = _fTimer <= 0;
}

} // namespace Tolva
