#pragma once

#include <deque>

#include "skills/combinations/CombinationSkill.h"

namespace Tolva {

/// Rainbow + line, bomb or plane: lasers turn the commonest colour into the partner's kind, then
/// every block of that kind goes off, one after another. The rainbow counts as the master
/// whichever block the player moved.
class SkillWildCombination final : public CombinationSkill {
public:
    SkillWildCombination(Board& board, BlockBase& master, BlockBase& slave);

    void UpdateMe(float delta) override;

private:
    enum class Phase { Gather, Gathered, Lasers, Wait, Waited, Pops };

    void OnIgnite() override;
    void StartLasers();
    void FireNextLaser();
    void EndWait();
    void StartPops();
    void PopNextTarget();

    /// What the next laser makes; line blocks alternate in direction.
    E_Blocktype _combinedtype;
    Phase _phase = Phase::Gather;
    Countdown _timer;
    Vec2 _centre;
    /// The blocks still to get a laser, and later those still to pop.
    std::deque<BlockBase*> _listTargets;
    BorrowedSkin& _skin = AddSkin();
};

/// One laser of that combination: it pops its target and puts a special block in its place.
class SkillWildCombinationProjectile final : public GameSkillBase {
public:
    SkillWildCombinationProjectile(Board& board, Vec2 origin, BlockBase& target, E_Blocktype special,
                                   bool isCarpet);

private:
    void OnIgnite() override;
    void Transform(BoardCell& cell) const;

    Vec2 _origin;
    BlockBase& _target;
    E_Blocktype _combinedtype;
    BorrowedSkin& _laser = AddSkin();
};

} // namespace Tolva
