#pragma once

#include <memory>
#include <vector>

#include "framework/Prelude.h"
#include "framework/Singleton.h"
#include "skills/LineSweep.h"

namespace Tolva {

class BlockBase;
class Board;
class BoardCell;
class BringdownBlock;
class ColorBombProjectile;
class GameSkillBase;
class RainbowBlock;
enum class E_Blocktype;

/// Makes, steps and retires every skill. A factory returns after the skill's `Ignite`, so its
/// first pops have happened; the skill is stepped from the next pass on.
class GameSkillManager : public Singleton<GameSkillManager> {
public:
    GameSkillManager();
    ~GameSkillManager();

    /// Called by the engine as it sets up its modules.
    void Init();
    /// Level teardown: drops every skill without touching the board.
    void Clear();
    /// The finale is skipped: ends every skill and leaves the board able to come to rest.
    void CutShort();
    /// One pass over the running skills, in the fixed step.
    void UpdateMe(float delta);

    bool IsStable() const { return _listSkills.empty(); }
    /// True while exactly one skill runs; the finale asks this about itself.
    bool IsLastSkill() const { return _listSkills.size() == 1; }

    // One popped special block.
    void AddLineRemoveSkill(Board& board, BoardCell& origin, E_SkillLDirection direction,
                            const LineSweep& sweep);
    void AddVerticalRemoveSkill(Board& board, BoardCell& origin, const LineSweep& sweep);
    void AddHorizontalRemoveSkill(Board& board, BoardCell& origin, const LineSweep& sweep);
    void AddBombSkill(Board& board, BoardCell& origin, bool noEffect, bool isCarpet);
    /// Shows the blast and counts as running at once; the cells are hit a quarter of a second later.
    void AddBombSkill2(Board& board, BoardCell& origin, bool isCarpet);
    void AddBonusBombSkill(Board& board, BoardCell& origin);
    void AddRainbowSkill(Board& board, BoardCell& origin, RainbowBlock& block, bool isCarpet);
    void AddNormalPlaneSkill(Board& board, BoardCell& origin, bool isCarpet, bool noEffect);

    // Two specials swapped together: `master` was moved onto `slave`.
    /// Plane + plane.
    void AddDoubleTwoByTwoCombinationSkill(Board& board, BlockBase& master, BlockBase& slave);
    /// Plane + line or bomb.
    void AddTwoByTwoCombinationSkill(Board& board, BlockBase& master, BlockBase& slave);
    /// Rainbow + line, bomb or plane.
    void AddWildCombinationSkill(Board& board, BlockBase& master, BlockBase& slave);
    /// Rainbow + rainbow.
    void AddDoubleWildCombinationSkill(Board& board, BlockBase& master, BlockBase& slave);
    /// Bomb + line.
    void AddThreeByThreePlusFourByOneCombinationSkill(Board& board, BlockBase& master, BlockBase& slave);
    /// Bomb + bomb.
    void AddDoubleThreeByThreeCombinationSkill(Board& board, BlockBase& master, BlockBase& slave);
    /// Bomb + bomb as one blast that leaves a big bonus bomb.
    void AddDoubleThreeByThreeCombination2Skill(Board& board, BlockBase& master, BlockBase& slave);
    /// Line + line.
    void AddDoubleFourByOneCOmbinationSkill(Board& board, BlockBase& master, BlockBase& slave);

    // Projectiles, launched by other skills. Points are board-local.
    void AddTwoByTwoProjectileSkill(Board& board, BoardCell& origin, bool afterblow, bool isCarpet);
    void AddTwoByTwoCombinationProjectileSkill(Board& board, BoardCell& origin, E_Blocktype payload,
                                               bool isCarpet);
    void AddWildCombinationProjectileSkill(Board& board, Vec2 origin, BlockBase& target, E_Blocktype special,
                                           bool isCarpet);
    /// The result stays readable until the level is torn down.
    ColorBombProjectile& AddColorBombProjectileSkill(Board& board, Vec2 origin, BlockBase& target,
                                                     E_Blocktype type, int color);
    void AddBringDownColorBombSkill(Board& board, BringdownBlock& block);

    // The bomb item and the flow of a level.
    void AddBombItemSkill(Board& board, BoardCell& origin, bool isCarpet);
    void AddFinaleSkill(Board& board);
    void AddApplyBoosterSkill(Board& board);
    void AddShowingGravitySkill(Board& board);

private:
    /// Makes a skill and appends it to the running list, not yet ignited.
    template <class Skill, class... Args>
    Skill& Enlist(Args&&... args);

    /// Enlists a skill, plays the sound of two specials meeting and ignites it.
    template <class Skill, class... Args>
    void StartWithMatchSound(Args&&... args);

    void DestroyRunningSkills();

    bool _bInited = false;
    /// The running skills, in the order they were added.
    std::vector<GameSkillBase*> _listSkills;
    /// Those found done during a pass; empty between passes.
    std::vector<GameSkillBase*> _listSkillsToDispose;
    /// Every skill of the level, running or retired.
    std::vector<std::unique_ptr<GameSkillBase>> _levelSkills;
};

} // namespace Tolva
