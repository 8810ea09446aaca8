/*
 * Turns a goal text into a category, a kind, a colour and a count, and keeps the count while the
 * level is played. ReadGoal does the parsing for both the checks and ParseData, so they agree on
 * what is well formed. ParseData has to run before the target tests and the icon getters, which
 * work on the fields it fills. The real and the shown count are separate, and each change of the
 * shown one passes through SetCurrentcount, which tells the listeners.
 */
#include "engine/CollectData.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "board/level/BoardCellData.h"
#include "board/level/LevelText.h"
#include "board/objects/Properties.h"
#include "engine/GameState.h"
#include "platform/core/Format.h"
#include "presentation/goals/IconBinder.h"

namespace Tolva {
namespace {

// The defaults stand in for a malformed text in ParseData: category 0 fits no case of KindOf, so
// the kind becomes 0 as well.
struct GoalText {
    char category = 0;
    char kind = 0;
    int color = CollectData::AnyColor;
    int count = 0;
};

/// Far more pieces than any level holds, and far enough from the integers' ends for every count that the
/// board adds or takes away during a level.
constexpr int MostPieces = 1'000'000;

/// Two letters, any parameters each led by ".", then ":" and the count. Empty when malformed.
std::optional<GoalText> ReadGoal(std::string_view text) {
    const std::vector<std::string_view> halves = LevelText::Split(text, ':');
    // "BA.C3:20" splits into "BA.C3" and "20". Anything after a second ":" is ignored.
    if (halves.size() < 2) return std::nullopt;

    const std::optional<int> count = Platform::ParseInt(halves[1]);
    const std::vector<std::string_view> tokens = LevelText::Split(halves[0], '.');
    const auto isTooShort = [](std::string_view token) { return token.size() < 2; };
    // Every token needs two characters, the first one in particular, because its characters 0 and
    // 1 are read below without another check.
    if (!count || std::ranges::any_of(tokens, isTooShort)) return std::nullopt;

    GameBoardObjectParameter parameters;
    // The first token holds the category and the kind, so the parameters start at the second: for
    // "BA.C3" only "C3" is passed on.
    parameters.ParseData(std::span(tokens).subspan(1));
    // A count of 2,000,000 is cut to 1,000,000 here, so later additions stay far from overflow.
    return GoalText{.category = tokens[0][0],
                    .kind = tokens[0][1],
                    .color = parameters.C,
                    .count = std::min(*count, MostPieces)};
}

// Puts the kinds of five enums into one int. A number therefore means something only together with
// its category, and NamesKnownKind takes 0 as unknown.
int KindOf(char category, char letter) {
    switch (category) {
        case CollectData::Block:
            return static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForBlock(letter));
        case CollectData::BlockLayered:
            return static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForBlockLayered(letter));
        case CollectData::Tile:
            return static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForTile(letter));
        case CollectData::TileLayered:
            return static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForTileLayered(letter));
        case CollectData::Mission:
            return static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForETC(letter));
        default: return 0;
    }
}

// `Kind` selects the property table, since the plain int no longer tells which enum it came from.
// A type without a record gives an empty name.
template <class Kind>
std::string_view IconNameOf(int type) {
    const auto* const record = Properties::Of(static_cast<Kind>(type));
    return record ? record->iconnamebase : "";
}

std::string_view IconNameBase(char category, int type) {
    switch (category) {
        case CollectData::Block: return IconNameOf<E_Blocktype>(type);
        case CollectData::BlockLayered: return IconNameOf<E_BlockLayeredType>(type);
        case CollectData::Tile: return IconNameOf<E_Tiletype>(type);
        case CollectData::TileLayered: return IconNameOf<E_TileLayeredType>(type);
        case CollectData::Mission:
            // The gold bar is the only mission kind with an icon, and its name comes from the
            // hidden object's properties.
            return type == static_cast<int>(E_MissionType::GOLDBAR) ? Properties::HIDDEN_OBJECT.iconnamebase
                                                                    : "";
        default: return "";
    }
}

} // namespace

bool CollectData::IsWellFormed(std::string_view text) {
    return ReadGoal(text).has_value();
}

bool CollectData::NamesKnownKind(std::string_view text) {
    const std::optional<GoalText> goal = ReadGoal(text);
    return goal && KindOf(goal->category, goal->kind) != 0;
}

void CollectData::ParseData(std::string_view text) {
    const GoalText goal = ReadGoal(text).value_or(GoalText{});
    _charCategory = goal.category;
    _intTypeEnum = KindOf(goal.category, goal.kind);
    targetcolor = goal.color;
    // Comes after the category, kind and colour are set, because it raises VALUE_CHANGED and
    // listeners may read the whole goal.
    ResetCounts(goal.count);

    GameState& state = GameState::Instance();
    // The flags are only raised here, never lowered, so a goal of another kind leaves them as they
    // are.
    if (IsBlock(E_Blocktype::BRINGDOWN)) {
        state.isBringDownLevel = true;
        state.bringdownRemain = goal.count;
    } else if (IsBlock(E_Blocktype::JACKINTHEBOX)) {
        state.isJackInTheBoxLevel = true;
        state.jackintheboxRemain = goal.count;
    }
}

bool CollectData::IsBlock(E_Blocktype type) const {
    return _charCategory == Block && _intTypeEnum == static_cast<int>(type);
}

bool CollectData::IsNormalBlock() const {
    return IsBlock(E_Blocktype::NORMAL);
}

bool CollectData::CheckTarget(char category, int type, int color) const {
    // The category must be compared too, as kinds of different categories can share a number.
    return category == _charCategory && type == _intTypeEnum && CheckColor(color);
}

bool CollectData::CheckColor(int color) const {
    return targetcolor == AnyColor || targetcolor == color;
}

bool CollectData::CheckTargetComplete(char category, int type, int color) const {
    // The shown count can pass below 0, so a test for exactly 0 would miss a goal that was
    // exceeded.
    return CheckTarget(category, type, color) && _intCurrentCount <= 0;
}

void CollectData::SetCurrentcount(int count) {
    _intCurrentCount = count;
    VALUE_CHANGED.Emit(count);
}

void CollectData::AddToCounts(int amount) {
    // The real count changes first, so that a listener called by SetCurrentcount finds both up to
    // date. With both at 20, an amount of -3 makes both 17.
    currentRealCount += amount;
    SetCurrentcount(_intCurrentCount + amount);
}

void CollectData::ResetCounts(int count) {
    targetcount = count;
    currentRealCount = count;
    SetCurrentcount(count);
}

std::string CollectData::GetIconPrefabString() {
    // This changes the goal itself and not just the name: CheckColor accepts every colour
    // afterwards.
    if (IsBlock(E_Blocktype::RAINBOW) || IsBlock(E_Blocktype::BRINGDOWN)) targetcolor = AnyColor;

    std::string name(IconNameBase(_charCategory, _intTypeEnum));
    // The colour is added only to a known name, so a base name "x" with colour 3 gives "x_3",
    // while an unknown kind stays empty.
    if (!name.empty() && targetcolor != AnyColor) name += "_" + std::to_string(targetcolor);
    return name;
}

std::shared_ptr<Platform::Sprite> CollectData::GetTargetIcon() {
    // Only a sprite that was found is kept. After a null result, the next call asks the IconBinder
    // again.
    if (!spriteIcon) spriteIcon = IconBinder::Instance().GetIconSpriteFromCollecData(*this);
    return spriteIcon;
}

} // namespace Tolva
