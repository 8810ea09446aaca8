/*
 * Hides two rainbows behind a wind-up animation and then lets a blast wave run from the point
 * between them. The wind-up tween moves the phase to `Burst`, and from there `UpdateMe()` steps
 * through shake, wave and end, at most one phase per update. The two blocks are terminated only
 * when the wave reports that it has finished.
 */
#include "skills/combinations/SkillDoubleWildCombination.h"

#include "platform/anim/Tween.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"

namespace Tolva {

namespace {

constexpr float WindUpSeconds = 2.6F;
constexpr float BurstShake = 30;
/// In front of the backdrop that dims the board.
constexpr float SkinDepth = -1000;

} // namespace

SkillDoubleWildCombination::SkillDoubleWildCombination(Board& board, BlockBase& master, BlockBase& slave)
    : CombinationSkill(board, master, slave), _wave(board, Midpoint()) {}

void SkillDoubleWildCombination::OnIgnite() {
    HoldBlocks();
    HideBlocks();

    const Vec2 origin = Midpoint();
    _skin.Borrow(WildSkin);
    _skin.PlaceOnBoard(EffectLayer::Outer, origin, SkinDepth);
    _skin.Play("WILDPOPWILD");
    GameEffectManager::Instance().AddWildWildBGEffect(origin.x, origin.y);
    // The callback only sets the phase and frees the skin; the shaking is left to the next update.
    Platform::TweenWait(_lifetime, WindUpSeconds).OnComplete([this] {
        _phase = Phase::Burst;
        _skin.Release();
    });
    PlayIngameSound("sfx_block_special_5x1_5x1");
}

void SkillDoubleWildCombination::UpdateMe(float delta) {
    switch (_phase) {
        case Phase::WindUp: break;
        case Phase::Burst:
            GameEffectManager::Instance().ShakeBoard(false, BurstShake);
            _phase = Phase::Wave;
            break;
        case Phase::Wave:
            if (!_wave.Advance(delta, IsCarpet)) break;
            TerminateBlocks();
            _phase = Phase::Over;
            break;
        // Reached one update after the blocks are terminated.
        case Phase::Over: isDone = true; break;
    }
}

} // namespace Tolva
