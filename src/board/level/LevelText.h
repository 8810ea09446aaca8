#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"

namespace Tolva {

/// A fault in a level. It passes up through the parsers, each of which adds where it was, and
/// ValidateLevel turns it into a message.
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tolva

/// What the parsers of a level's texts share.
namespace Tolva::LevelText {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

[[noreturn]] void Refuse(const std::string& fault);
[[noreturn]] void Refuse(std::string_view text, std::string_view fault);

int ParseNumber(std::string_view text);

/// Reads "column.row", whose row counts from the top, as a board position on the grid.
Vec2Int ParsePosition(std::string_view text);

/// Names a board position as a level file would: "cell 3.0" is in the top row.
std::string CellName(Vec2Int position);

/// Runs `read`, and puts `place` in front of the fault that it finds.
template <class Read>
void Within(std::string_view place, Read read) {
    try {
        read();
    } catch (const LevelFormatError& error) {
        Refuse(std::string(place) + ": " + error.what());
    }
}

} // namespace Tolva::LevelText
