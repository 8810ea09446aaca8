#pragma once

#include "board/blocks/SpecialBlockBase.h"

namespace Tolva {

/// Clears one colour. Once swapped or hit by a skill it is held in its cell until its own skill calls
/// SetDone.
class RainbowBlock final : public SpecialBlockBase {
public:
    RainbowBlock();

    /// A rainbow has no colour of its own and always goes off at the first hit.
    void SetParam(const OptionalParameter& param) override;

    void SetPopByLineRemove(bool isCarpet, Vec2Int) override { IgniteFromCarpet(isCarpet); }
    void SetPopByBomb2(bool isCarpet) override { IgniteFromCarpet(isCarpet); }
    void SetPopByBomb(bool) override { IgniteBySkill(); }
    void SetPopByFinale() override { IgniteBySkill(); }
    void SetPopByMarble() override { IgniteBySkill(); }
    void SetPopByRainbow() override { IgniteBySkill(); }
    void SetPopBySkill() override { IgniteBySkill(); }
    void SetPopByHammer() override { IgniteBySkill(); }
    void SetPopByETC() override { IgniteBySkill(); }

    /// Takes a hit, and if it goes off, stays in its cell while its skill runs.
    void IgniteBySkill();
    /// The skill has ended: the block leaves the board.
    void SetDone();

    bool isDone = false;

private:
    void SetSwapStateComplete() override;
    void IgniteFromCarpet(bool isCarpet);
};

} // namespace Tolva
