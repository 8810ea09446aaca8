/*
 * Reads parameter pieces by their first letter and stores the digit that follows in the field of
 * that letter.
 */
#include "board/level/GameBoardObjectParameter.h"

#include "board/level/LevelText.h"

namespace Tolva {
namespace {

int ParseDigit(std::string_view piece) {
    if (piece.size() < 2) LevelText::Refuse(piece, "is a parameter without its digit");
    const char digit = piece[1];
    // Only the second character counts: "L3" gives 3 and "Lx" gives Absent.
    return digit >= '0' && digit <= '9' ? digit - '0' : GameBoardObjectParameter::Absent;
}

} // namespace

void GameBoardObjectParameter::ParseData(std::span<const std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        // Must come before the switch, because front() on an empty view is undefined.
        if (piece.empty()) LevelText::Refuse("a parameter is empty");
        switch (piece.front()) {
            case 'L': L = ParseDigit(piece); break;
            case 'C': C = ParseDigit(piece); break;
            case 'D': D = ParseDigit(piece); break;
            case 'S': S = ParseDigit(piece); break;
            default: break;
        }
    }
}

} // namespace Tolva
