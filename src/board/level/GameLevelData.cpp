#include "board/level/GameLevelData.h"

#include <algorithm>
#include <utility>

#include "board/level/LevelText.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "platform/core/Format.h"

namespace Tolva {
namespace {

/// Far enough below the largest integer for every continue and for the reward of the moves left.
constexpr int MostMoves = 1'000'000;

/// The goals, then the star scores; those count only when there are exactly two parts.
std::vector<std::string_view> SplitCondition(std::string_view condition) {
    return LevelText::Split(condition, '^');
}

void CheckGoals(std::string_view condition) {
    if (condition.empty()) return;
    for (const std::string_view goal : LevelText::Split(SplitCondition(condition)[0], '-')) {
        if (!CollectData::IsWellFormed(goal))
            LevelText::Refuse(goal, "is not an object, a colon and a count");
        // Nothing would ever count towards it, so the level could not be won.
        if (!CollectData::NamesKnownKind(goal)) LevelText::Refuse(goal, "names no kind of goal");
    }
}

} // namespace

void GameLevelData::ParseTempData(const PacketGameInfo& gamedata) {
    gid = gamedata.gid;
    move = std::clamp(gamedata.move_cnt, 0, MostMoves);
    difficulty = gamedata.difficulty;
    items = gamedata.items;
    boosters = gamedata.boosters;
    powerup = Platform::Format("{0:D4}", gamedata.powerup);
    board_rawdata = gamedata.board_data;
    clear_rawcondition = gamedata.clear_condition;
    system_rawdata = gamedata.system_data;
    mission_rawdata = gamedata.mission_data;

    LevelText::Within("drop_data", [&] { ParseDropTable(gamedata.drop_data); });
    LevelText::Within("clear_condition", [&] { CheckGoals(clear_rawcondition); });
    layout = LevelLayout::Parse(gamedata);
}

void GameLevelData::ParseDropTable(std::string_view text) {
    const auto values = LevelText::Split(text, ',');
    if (values.size() < ColorCount || values.size() == ColorCount + 1) {
        LevelText::Refuse(text, "is not six or eight numbers");
    }

    drop_colors.clear();
    long long total = 0;
    for (size_t index = 0; index < ColorCount; ++index) {
        const int weight = LevelText::ParseNumber(values[index]);
        total += weight;
        if (!std::in_range<int>(total)) LevelText::Refuse(text, "adds up to more than an integer holds");
        drop_data[index] = weight;
        drop_cumulative[index] = static_cast<int>(total);
        if (weight > 0) drop_colors.push_back(static_cast<int>(index) + 1);
    }
    droptotal = drop_cumulative.back();

    if (values.size() > ColorCount) {
        bringdown_max = LevelText::ParseNumber(values[ColorCount]);
        bringdown_prob = LevelText::ParseNumber(values[ColorCount + 1]);
    }
}

std::vector<int> GameLevelData::DrawableColors() const {
    // The draw takes a number from 0 to below the total and gives the first colour of a weight other
    // than 0 whose running sum reaches it, or colour 1 when none does or the total is not above 0.
    constexpr int FallbackColor = 1;
    if (droptotal <= 0) return {FallbackColor};

    std::vector<int> colors;
    // The least number that no earlier colour takes.
    long long untaken = 0;
    for (size_t index = 0; index < ColorCount; ++index) {
        if (drop_data[index] == 0) continue;
        if (untaken <= std::min(drop_cumulative[index], droptotal - 1))
            colors.push_back(static_cast<int>(index) + 1);
        untaken = std::max(untaken, drop_cumulative[index] + 1LL);
    }
    if (untaken < droptotal) colors.push_back(FallbackColor);
    std::ranges::sort(colors);
    colors.erase(std::ranges::unique(colors).begin(), colors.end());
    return colors;
}

std::vector<std::shared_ptr<CollectData>> GameLevelData::GetCollectData() const {
    std::vector<std::shared_ptr<CollectData>> goals;
    if (clear_rawcondition.empty()) return goals;

    // A goal of either kind sets its flag again.
    GameState& state = GameState::Instance();
    state.isBringDownLevel = false;
    state.isJackInTheBoxLevel = false;

    const auto parts = SplitCondition(clear_rawcondition);
    for (const std::string_view text : LevelText::Split(parts[0], '-')) {
        goals.push_back(std::make_shared<CollectData>());
        goals.back()->ParseData(text);
    }

    constexpr std::string_view DefaultScores = "10000-20000-30000";
    const auto scores = LevelText::Split(parts.size() == 2 ? parts[1] : DefaultScores, '-');
    state.scores = std::vector<std::string>(scores.begin(), scores.end());
    return goals;
}

bool GameLevelData::hasIngameItemPermission(int order) const {
    constexpr int BitCount = 32;
    return order >= 0 && order < BitCount && ((static_cast<unsigned>(items) >> order) & 1U) != 0;
}

} // namespace Tolva
