#pragma once

#include <string>

namespace Tolva {

/// A level file as it is written: one field for each JSON key. docs/content.md describes the texts.
struct PacketGameInfo {
    int gid = 0;
    int difficulty = 0;
    std::string clear_condition;
    int items = 0;
    int boosters = 0;
    int move_cnt = 0;
    int powerup = 0;
    std::string drop_data;
    std::string board_data;
    std::string system_data;
    std::string mission_data;
};

} // namespace Tolva
