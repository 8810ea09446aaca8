#pragma once

#include "board/BoardTypes.h"
#include "presentation/overlay/GameSceneEffectBase.h"

namespace Tolva {

class BlockBase;

/// After half a second, the icon of a special block flies onto a block and takes its place.
/// Meanwhile nothing else can hit that block.
class PowerupThrowEffect final : public GameSceneEffectBase {
public:
    PowerupThrowEffect(SceneObject& overlay, Vec2 origin, BlockBase& target, E_Blocktype type);

private:
    void Throw();
    void OnThrowComplete();

    Vec2 _origin;
    BlockBase& _target;
    E_Blocktype _combinedtype;
};

} // namespace Tolva
