#include "skills/combinations/SkillDoubleWildCombination.h"

#include "platform/anim/Tween.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"

namespace Tolva {

namespace {

constexpr float WIND_UP_SECONDS = 2.6F;
constexpr float BURST_SHAKE = 30;
/// In front of the backdrop that dims the board.
constexpr float SKIN_DEPTH = -1000;

} // namespace

SkillDoubleWildCombination::SkillDoubleWildCombination(Board& board, BlockBase& master, BlockBase& slave)
    : CombinationSkill(board, master, slave), _wave(board, Midpoint()) {}

void SkillDoubleWildCombination::OnIgnite() {
    HoldBlocks();
    HideBlocks();

    const Vec2 origin = Midpoint();
    _skin.Borrow(WILD_SKIN);
    _skin.PlaceOnBoard(EffectLayer::Outer, origin, SKIN_DEPTH);
    _skin.Play("WILDPOPWILD");
    GameEffectManager::Instance().AddWildWildBGEffect(origin.x, origin.y);
    Platform::TweenWait(_lifetime, WIND_UP_SECONDS).OnComplete([this] {
        _phase = Phase::Burst;
        _skin.Release();
    });
    PlayIngameSound("sfx_block_special_5x1_5x1");
}

void SkillDoubleWildCombination::UpdateMe(float delta) {
    switch (_phase) {
        case Phase::WindUp: break;
        case Phase::Burst:
            GameEffectManager::Instance().ShakeBoard(false, BURST_SHAKE);
            _phase = Phase::Wave;
            break;
        case Phase::Wave:
            if (!_wave.Advance(delta, IsCarpet)) break;
            TerminateBlocks();
            _phase = Phase::Over;
            break;
        case Phase::Over: isDone = true; break;
    }
}

} // namespace Tolva
