/*
 * Turns the JSON text of a level into a validated record or an error message. ReadRecord collects
 * the fields through the small readers, then ValidateLevel checks the result, and the level is
 * handed out only when both find no fault. Faults travel as LevelFormatError to the one catch in
 * ReadLevelFile. A missing number reads as 0 and a missing optional text as empty.
 */
#include "board/level/LevelFile.h"

#include <utility>

#include "board/level/LevelText.h"
#include "data/JsonRecord.h"

namespace Tolva {
namespace {

using Platform::Json;

/// The value of a key; null when the key is missing or null.
const Json* FindValue(const Json& file, const std::string& key) {
    const auto found = file.find(key);
    return found == file.end() || found->is_null() ? nullptr : &*found;
}

int ReadInt(const Json& file, const std::string& key) {
    const Json* value = FindValue(file, key);
    if (!value) return 0;
    if (!JsonRecord::Holds<int>(*value)) LevelText::Refuse(key + ": not an integer");
    return value->get<int>();
}

std::string ReadText(const Json& file, const std::string& key) {
    const Json* value = FindValue(file, key);
    if (!value) return {};
    if (!value->is_string()) LevelText::Refuse(key + ": not a text");
    return value->get<std::string>();
}

std::string ReadRequiredText(const Json& file, const std::string& key) {
    // Refuses only a missing or null key; an empty text passes here and is left to ValidateLevel.
    if (!FindValue(file, key)) LevelText::Refuse(key + ": missing");
    return ReadText(file, key);
}

PacketGameInfo ReadRecord(std::string_view json) {
    const Platform::Result<Json> file = Platform::ParseJson(json);
    if (!file) LevelText::Refuse(file.Error());
    if (!file->is_object()) LevelText::Refuse("not a JSON object");
    // Designated initialisers must follow the order in which PacketGameInfo declares its members.
    // They also run in that order, so the first bad field here is the one reported.
    return {
        .gid = ReadInt(*file, "gid"),
        .difficulty = ReadInt(*file, "difficulty"),
        .clear_condition = ReadText(*file, "clear_condition"),
        .items = ReadInt(*file, "items"),
        .boosters = ReadInt(*file, "boosters"),
        .move_cnt = ReadInt(*file, "move_cnt"),
        .powerup = ReadInt(*file, "powerup"),
        .drop_data = ReadRequiredText(*file, "drop_data"),
        .board_data = ReadRequiredText(*file, "board_data"),
        .system_data = ReadText(*file, "system_data"),
        .mission_data = ReadText(*file, "mission_data"),
    };
}

} // namespace

LevelFileResult ReadLevelFile(std::string_view json, std::string_view fileName) {
    try {
        PacketGameInfo level = ReadRecord(json);
        // Throwing the validator's message sends it through the same catch as a reading fault, so
        // both get the file name.
        if (const auto fault = ValidateLevel(level)) LevelText::Refuse(*fault);
        return {std::move(level), {}};
    } catch (const LevelFormatError& error) {
        // A text "gid: not an integer" from "a.json" becomes "a.json: gid: not an integer".
        // Exceptions of other types pass through to the caller.
        return {std::nullopt, std::string(fileName) + ": " + error.what()};
    }
}

} // namespace Tolva
