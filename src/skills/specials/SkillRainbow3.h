#pragma once

#include <deque>
#include <vector>

#include "skills/Countdown.h"
#include "skills/GameSkillBase.h"
#include "skills/specials/TVLaser.h"

namespace Tolva {

class RainbowBlock;

/// A rainbow going off by itself: one laser after another takes hold of the blocks of one colour,
/// and a second after the last they all pop together.
class SkillRainbow3 final : public GameSkillBase {
public:
    SkillRainbow3(Board& board, BoardCell& origin, RainbowBlock& block, bool isCarpet);

    void UpdateMe(float delta) override;
    void CutShort() override { Finish(); }

private:
    void OnIgnite() override;
    int ChooseColor() const;
    void MakeTargetList();
    /// Takes candidates off the list until one can be aimed at; null when none can.
    BlockBase* TakeCandidate();
    /// Looks once more at the board when the list is used up, for blocks that have fallen in.
    BlockBase* GetNextTarget();
    void FireNextLaser();
    void Finish();

    RainbowBlock& _block;
    BoardCell& _origin;
    /// Where the rainbow went off; its block may fall or leave meanwhile.
    Vec2 _position;
    int _intColor;
    BorrowedSkin& _skin = AddSkin();
    Countdown _timer;
    std::deque<BlockBase*> _listCandidates;
    std::vector<TVLaser> _listLaser;
    bool isTargetingFinished = false;
    bool _bStandbyEffectDone = false;
};

} // namespace Tolva
