#pragma once

#include "board/blocks/BlockBase.h"

namespace Tolva {

/// The coloured piece that the player matches.
class NormalBlock final : public BlockBase {
public:
    NormalBlock();

    /// Colour 0 is replaced by a draw from the level's drop table.
    void SetParam(const OptionalParameter& param) override;
    void SetSkin() override;
    void RefreshSkin() override;

    /// The skin's child that shows the block's colour.
    std::string_view GetSubSkinName() const;
    /// Shows the coloured child `name` and hides the others.
    void ActiveSkin(std::string_view name);
    void AllSubSkinHide() { ActiveSkin(""); }

private:
    void ShowColor();
    void PlayExternalPopAnimation() override;
    void CountScore(bool byskill) override;
};

} // namespace Tolva
