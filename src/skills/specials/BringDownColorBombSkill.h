#pragma once

#include <deque>
#include <vector>

#include "board/BoardTypes.h"
#include "skills/Countdown.h"
#include "skills/GameSkillBase.h"

namespace Tolva {

class BlockBase;
class BringdownBlock;

/// Flies to a block and turns it into one of another kind or colour.
class ColorBombProjectile final : public GameSkillBase {
public:
    ColorBombProjectile(Board& board, Vec2 origin, BlockBase& target, E_Blocktype type, int color);

    /// Null until the arrival, and when the target had left the board by then.
    BlockBase* newblock() const { return _newblock; }

private:
    void OnIgnite() override;
    void OnArrival();

    Vec2 _origin;
    BlockBase& _target;
    E_Blocktype _type;
    int _color;
    BorrowedSkin& _skin = AddSkin();
    BlockBase* _newblock = nullptr;
};

/// A bring-down piece gives its colour to up to five normal blocks and is then collected.
class BringDownColorBombSkill final : public GameSkillBase {
public:
    BringDownColorBombSkill(Board& board, BringdownBlock& block);

    void UpdateMe(float delta) override;

private:
    void OnIgnite() override;
    void ThrowNext();
    void Finish();

    BringdownBlock& _block;
    int _color;
    Countdown _timer;
    std::deque<BlockBase*> _targets;
    std::vector<const ColorBombProjectile*> _projectiles;
};

} // namespace Tolva
