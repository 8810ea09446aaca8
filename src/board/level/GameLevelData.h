#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/level/LevelLayout.h"
#include "board/level/PacketGameInfo.h"

namespace Tolva {

class CollectData;

/// The level record. One is made for each start of a level and not changed after ParseTempData.
class GameLevelData {
public:
    static constexpr size_t ColorCount = 6;

    /// Fills the record from a level that passed the validator; any other throws LevelFormatError.
    void ParseTempData(const PacketGameInfo& gamedata);

    /// Makes the level's goals, and tells GameState the star scores and the kind of level.
    std::vector<std::shared_ptr<CollectData>> GetCollectData() const;

    /// Whether bit `order`, 0 to 31, of `items` is set.
    bool hasIngameItemPermission(int order) const;

    int gid = 0;
    int move = 0;
    int difficulty = 0;
    int items = 0;
    int boosters = 0;
    /// Four flags, each "0" or "1".
    std::string powerup = "0000";

    /// The weights of colours 1 to 6, their running sums and their total.
    std::array<int, ColorCount> drop_data{10, 10, 10, 10, 10, 10};
    std::array<int, ColorCount> drop_cumulative{10, 20, 30, 40, 50, 60};
    int droptotal = 60;
    /// The colours whose weight is above 0, ascending.
    std::vector<int> drop_colors;
    /// The colours that GameState::PickColorFromDropTable can give, ascending; never empty.
    std::vector<int> DrawableColors() const;
    /// Most bring-down pieces that generators keep on the board at once.
    int bringdown_max = 0;
    int bringdown_prob = 0;

    std::string board_rawdata;
    std::string clear_rawcondition;
    std::string system_rawdata;
    std::string mission_rawdata;
    /// The board, system and mission texts, parsed.
    LevelLayout layout;

private:
    void ParseDropTable(std::string_view text);
};

} // namespace Tolva
