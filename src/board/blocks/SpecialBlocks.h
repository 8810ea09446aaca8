#pragma once

#include "board/blocks/SpecialBlockBase.h"

namespace Tolva {

/// Clears its column.
class VerticalBlock final : public SpecialBlockBase {
public:
    VerticalBlock() : SpecialBlockBase(E_Blocktype::VERTICAL, Properties::VERTICAL_BLOCK) {}
};

/// Clears its row.
class HorizontalBlock final : public SpecialBlockBase {
public:
    HorizontalBlock() : SpecialBlockBase(E_Blocktype::HORIZONTAL, Properties::HORIZONTAL_BLOCK) {}
};

/// Clears the cells around it.
class BombBlock final : public SpecialBlockBase {
public:
    BombBlock() : SpecialBlockBase(E_Blocktype::BOMB, Properties::BOMB_BLOCK) {}
};

/// Left by a combination. Skills pass it by; the engine fires it when the combination has ended.
class BonusBombBlock final : public SpecialBlockBase {
public:
    BonusBombBlock() : SpecialBlockBase(E_Blocktype::BONUSBOMB, Properties::BONUSBOMB_BLOCK) {}

    void SetPopByEngine() override { SetPop(false, false); }
};

/// A bonus bomb with the blast of a full bomb.
class BigBonusBombBlock final : public SpecialBlockBase {
public:
    BigBonusBombBlock() : SpecialBlockBase(E_Blocktype::BIGBONUSBOMB, Properties::BIGBONUSBOMB_BLOCK) {}

    void SetPopByEngine() override { SetPop(false, false); }

private:
    bool ShowsMakeAnimation() const override { return false; }
};

/// Hits its neighbours and sends off a homing plane.
class BoomerangBlock final : public SpecialBlockBase {
public:
    BoomerangBlock() : SpecialBlockBase(E_Blocktype::BOOMERANG, Properties::BOOMERANG_BLOCK) {}

private:
    void PlayPopAnimation() override { _skin.PlayOneShot("PLANEPOP"); }
};

} // namespace Tolva
