#include "board/systems/Generator.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/GameBoardManager.h"
#include "board/blocks/BlockBase.h"
#include "engine/GameState.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "presentation/goals/IconBinder.h"

namespace Tolva {
namespace {

constexpr int Percent = 100;
/// In front of the dispenser.
constexpr float EffectDepth = -10;
/// From the first icon's middle to the last one's, in the units of the icons.
constexpr float IconSpread = 52;

struct IconObject {
    std::string_view icon;
    std::string_view object;
};

/// An icon name that is not listed, such as one with a colour, shows nothing.
constexpr std::array<IconObject, 16> IconObjects{{
    {"NORMAL", "Goal_blue"},
    {"WILD", "Goal_5x1wild"},
    {"BRINGDOWN", "Goal_bringdown"},
    {"BOMB", "Goal_3x3bomb"},
    {"PLANE", "Goal_2x2roket"},
    {"SLIME_BEAR_FAKE", "Goal_jellyfake"},
    {"SLIME_BEAR", "Goal_jelly"},
    {"JACKINTHEBOX", "Goal_truck"},
    {"BUBBLE", "Goal_sand"},
    {"BIGPLATE", "Goal_2x2lip"},
    {"VERTICAL", "Goal_1x4line"},
    {"HORIZONTAL", "Goal_4x1line"},
    {"SHIELD", "Goal_cusion"},
    {"WOODBLOCK", "Goal_woodenbox"},
    {"ICE", "Goal_ice"},
    {"ROPE", "Goal_rope"},
}};

/// The goal still needs a piece, and the player has none to work on.
bool IsBringdownDue() {
    const GameState& state = GameState::Instance();
    return state.isBringDownLevel && state.bringdownCountOnBoard == 0 && state.bringdownRemain >= 1 &&
           !state.bringdownCollectedAtThisTurn;
}

} // namespace

std::string Generator::GeneratorProb::GetIconPrefabString() const {
    const BoardObjectPropertyBase* record = Properties::Of(blocktype);
    if (!record) record = Properties::Of(blocklayeredtype);

    std::string name(record ? record->iconnamebase : "");
    if (param && param->C != GameBoardObjectParameter::Absent) name += "_" + std::to_string(param->C);
    return name;
}

std::shared_ptr<Platform::Sprite> Generator::GeneratorProb::GetIconSprite() const {
    return IconBinder::Instance().GetIconSprite("ICON_" + GetIconPrefabString());
}

void Generator::SetData(Board& board, const GeneratorLayout& layout) {
    for (const GeneratorEntryLayout& entry : layout.entries) _listProb.push_back({entry, entry.maxcount});
    for (const GeneratorProb& entry : _listProb) {
        if (entry.IsBringdown()) bringdownProb = &entry;
    }

    _bc = board.getBoardCellByPos(layout.cell.x, layout.cell.y);
    _bc->generator = this;
    _bc->isGenerator = true;
    SetSkins();
}

void Generator::Destroy() {
    if (_bc) _bc->generator = nullptr;
    bringdownProb = nullptr;
    _listProb.clear();
    _art.Release();
    _effect.Release();
}

// The dispenser always hangs above its cell; only the effect turns with the drop direction.
void Generator::SetSkins() {
    const Vec2 above = _bc->PositionAt({0, 1});
    _effect.Borrow("GENERATORACTION", E_DPLAYER::OUTEREFFECT);
    _effect.SetRotation(AngleOf(_bc->dropDirection));
    _effect.Place(above, EffectDepth);

    _art.Borrow("PRODUCE", E_DPLAYER::OUTEREFFECT);
    _art.Animate("Produce");
    _art.Place(above, 0);
    _art.Play("PRODUCEIDLE");
    ShowIcons();
}

void Generator::ShowIcons() {
    const SceneObject* window = _art.Root() ? _art.Root()->Find("Produce/IconGoal") : nullptr;
    if (!window) return;
    for (SceneObject* icon : window->Children()) icon->SetActive(false);

    std::vector<SceneObject*> shown;
    for (const GeneratorProb& entry : _listProb) {
        const auto* row = std::ranges::find(IconObjects, entry.GetIconPrefabString(), &IconObject::icon);
        SceneObject* icon = row == IconObjects.end() ? nullptr : window->Find(row->object);
        if (icon && std::ranges::find(shown, icon) == shown.end()) shown.push_back(icon);
    }

    // Several icons share the window side by side, each overlapping the one before.
    const auto gaps = static_cast<float>(shown.size()) - 1;
    float x = gaps > 0 ? -IconSpread / 2 : 0;
    for (SceneObject* icon : shown) {
        icon->SetActive(true);
        icon->localPosition.x = x;
        x += IconSpread / std::max(gaps, 1.0F);
    }
}

BlockBase* Generator::GenerateBlock() {
    _art.Play("PRODUCESTART");
    _effect.SetActive(false);
    _effect.SetActive(true);
    if (_listProb.empty()) return nullptr;

    // This piece is owed, so it does not come out of the entry's count.
    if (bringdownProb && IsBringdownDue()) {
        return GameBoardManager::Instance().AllocBlock(bringdownProb->blocktype, bringdownProb->param);
    }

    const int draw = Platform::GameRandom().Range(0, Percent);
    long long sum = 0;
    for (GeneratorProb& entry : _listProb) {
        sum += entry.prob;
        if (sum < draw) continue;
        if (entry.remaincount < 1) return nullptr;
        if (entry.category == GeneratorProb::BlockCategory || entry.category == GeneratorProb::CoverCategory)
            return Produce(entry);
    }
    return nullptr;
}

BlockBase* Generator::Produce(GeneratorProb& entry) {
    if (!FilterBlock(entry.blocktype)) return nullptr;
    --entry.remaincount;
    GameBoardManager& objects = GameBoardManager::Instance();
    if (entry.category == GeneratorProb::BlockCategory)
        return objects.AllocBlock(entry.blocktype, entry.param);

    // Whatever cover the entry names: ice is the only one that can fall.
    BlockBase* block = objects.AllocBlock(E_Blocktype::NORMAL);
    block->AttachBlockLayered(*objects.AllocBlockLayeredBase(E_BlockLayeredType::ICE, entry.param));
    return block;
}

bool Generator::FilterBlock(E_Blocktype type) {
    if (type != E_Blocktype::BRINGDOWN) return true;
    const GameState& state = GameState::Instance();
    const bool isGoalSupplied = state.isBringDownLevel && state.bringdownRemain < 0;
    return !state.bringdownCollectedAtThisTurn && state.bringdownCountOnBoard < state.bringdownMax &&
           !isGoalSupplied;
}

} // namespace Tolva
