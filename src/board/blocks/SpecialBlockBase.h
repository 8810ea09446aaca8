#pragma once

#include "board/blocks/BlockBase.h"

namespace Tolva {

/// A block that starts a skill when its last health goes.
class SpecialBlockBase : public BlockBase {
public:
    SpecialBlockBase* AsSpecial() override { return this; }
    bool IsSpecial() const override { return true; }

    /// A block that is made during play shows its make animation.
    void SetSkin() override;
    void SetPopByUser() override;

    bool IsActivatableByDoubleClick() const { return _specialProperty.isActivatableByDoubleClick; }
    /// Whether the skill starts at the end of the pop delay rather than at the hit.
    bool IsPostAffect() const { return _specialProperty.isPostAffect; }

    /// Has the board start the block's skill. A block goes off only once, and only from a cell.
    void Fire();

protected:
    SpecialBlockBase(E_Blocktype kind, const SpecialBlockPropertyBase& property);

    void SetPoppingState() override;
    void SetPoppingStateComplete() override;
    /// Whether SetSkin plays the make animation.
    virtual bool ShowsMakeAnimation() const;

private:
    const SpecialBlockPropertyBase& _specialProperty;
    bool _hasFired = false;
};

} // namespace Tolva
