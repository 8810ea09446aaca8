/*
 * Shared tools for the level parsers: splitting, reading numbers and positions, and raising
 * faults. Each fault ends in the one-argument Refuse, which throws LevelFormatError, so parsers
 * need no error results and code after a refusal does not run.
 */
#include "board/level/LevelText.h"

#include "board/IngameUtility.h"
#include "board/level/LevelLayout.h"
#include "platform/core/Format.h"

namespace Tolva::LevelText {

// The pieces are views into `text`, so its characters must outlive them. "a--b" split at '-' gives
// "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

void Refuse(const std::string& fault) {
    throw LevelFormatError(fault);
}

void Refuse(std::string_view text, std::string_view fault) {
    Refuse(Platform::Format("\"{0}\" {1}", text, fault));
}

int ParseNumber(std::string_view text) {
    const std::optional<int> number = Platform::ParseInt(text);
    if (!number) Refuse(text, "is not an integer");
    return *number;
}

Vec2Int ParsePosition(std::string_view text) {
    const auto pieces = Split(text, '.');
    if (pieces.size() < 2) Refuse(text, "is not a column, a dot and a row");
    const Vec2Int written{ParseNumber(pieces[0]), ParseNumber(pieces[1])};
    // The grid test comes before the row is turned over, so the message can quote the position as
    // it was written.
    if (!LevelLayout::IsOnGrid(written)) Refuse(Platform::Format("cell {0}: off the grid", text));
    return IngameUtility::ReverseYBoardCoordinate(written.x, written.y);
}

std::string CellName(Vec2Int position) {
    // Turning the row over twice restores it, so the same call serves both directions.
    const Vec2Int written = IngameUtility::ReverseYBoardCoordinate(position.x, position.y);
    return Platform::Format("cell {0}.{1}", written.x, written.y);
}

} // namespace Tolva::LevelText
