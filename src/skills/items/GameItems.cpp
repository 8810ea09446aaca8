/*
 * Holds the work of the items once they have taken aim. Each OnEffectComplete plays a second
 * animation on the effect borrowed by TryExecute, and the end of that animation sets IsDone. The
 * scissor items start their board skill as this animation begins, while the hammer and the shuffle
 * act when it ends.
 */
#include "skills/items/GameItems.h"

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr SkinName ScissorsSkin{.name = "SCISSORS", .animatedChild = "ITEM_02"};
constexpr SkinName EraserSkin{.name = "ERASER", .animatedChild = "ITEM_01"};
constexpr float ScissorsDepth = -70;
/// Display units per second: slow enough for the eye to follow the blades.
constexpr float CutSpeed = 1000;

} // namespace

ScissorGameItem::ScissorGameItem(eItemsType type)
    : GameItemBase(type, {.skin = ScissorsSkin, .depth = ScissorsDepth, .sound = "sfx_item_missile"}) {}

bool ScissorGameItem::ValidateTarget(const BoardCell& target) const {
    return target.IsCrossHammerAble();
}

void ScissorGameItem::OnEffectComplete(Board& board, BoardCell& target) {
    // The sweep gets ignoreOrigin, so the target's own block is popped here, before the cut
    // starts.
    if (target.block) target.block->SetPop(false, false);
    // Cut runs first, as the argument: the skill is already added when the matching animation
    // starts.
    _actionEffect.Play(Cut(board, target), [this] { IsDone = true; });
    GameEffectManager::Instance().AddScissorStartEffect(target.displayX, target.displayY);
}

std::string_view ScissorGameItem::Cut(Board& board, BoardCell& target) const {
    GameSkillManager& skills = GameSkillManager::Instance();
    const LineSweep sweep{
        .noEffect = true,
        .isCarpet = target.IsCarpetSourceable(),
        .speed = CutSpeed,
        .ignoreOrigin = true,
        .ignoreShield = true,
        .isScissor = true,
    };
    switch (Type()) {
        case eItemsType::V_LINE_HAMMER: skills.AddVerticalRemoveSkill(board, target, sweep); return "MOVE_V";
        case eItemsType::H_LINE_HAMMER:
            skills.AddHorizontalRemoveSkill(board, target, sweep);
            return "MOVE_H";
        // Reached by BOMB, the remaining type MakeItem gives this class. Of the sweep it uses only
        // the carpet flag.
        default: skills.AddBombItemSkill(board, target, sweep.isCarpet); return "MOVE";
    }
}

SingleHammerGameItem::SingleHammerGameItem() : GameItemBase(eItemsType::SINGLEHAMMER, {.skin = EraserSkin}) {}

bool SingleHammerGameItem::ValidateTarget(const BoardCell& target) const {
    return target.IsSingleHammerAble();
}

void SingleHammerGameItem::OnEffectComplete(Board& /*board*/, BoardCell& target) {
    _actionEffect.Play("CLEAN", [this, &target] {
        IsDone = true;
        // The cell is read when CLEAN ends, not when aim was taken. The tile is hit only if no
        // block is there at that moment.
        if (target.block) {
            target.block->SetPopByHammer();
        } else if (target.tile) {
            target.tile->SetPopByHammer();
        }
    });
    PlayIngameSound("sfx_item_hammer");
}

ShuffleGameItem::ShuffleGameItem() : GameItemBase(eItemsType::SHUFFLE, {.skin = EraserSkin}) {}

bool ShuffleGameItem::ValidateTarget(const BoardCell& target) const {
    // The shuffle ignores the cell in its work, but still needs a target that passes the hammer's
    // test.
    return target.IsSingleHammerAble();
}

void ShuffleGameItem::OnEffectComplete(Board& /*board*/, BoardCell& /*target*/) {
    _actionEffect.Play("CLEAN", [this] {
        IsDone = true;
        Global::GameMgr().StartShuffle();
    });
}

} // namespace Tolva
