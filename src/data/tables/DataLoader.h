#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/GameData.h"

namespace Tolva {
struct PacketGameInfo;
}

/// Reads the JSON text assets into records. A file that is missing gives nothing; so does one that is
/// malformed, after logging where.
namespace Tolva::TableData::DataLoader {

/// The names below the table folder.
std::string GetGameDataPath(std::string_view fileName);
std::string GetLocalizationDataPath(std::string_view fileName);
std::string GetSoundDataPath(std::string_view fileName);

/// `Row` is the row type of one of the eight game tables.
template <class Row>
std::unique_ptr<RowsSerializable<Row>> LoadGameData(std::string_view fileName);
std::unique_ptr<LocalizationDataSerializable> LoadLocalizationData(std::string_view fileName);
std::unique_ptr<SoundDataSerializable> LoadSoundData(std::string_view fileName);
/// Only a level that passes the validator is given out.
std::optional<PacketGameInfo> LoadLevelData(std::string_view fileName);

} // namespace Tolva::TableData::DataLoader

namespace Tolva {
namespace DataLoader = TableData::DataLoader;
} // namespace Tolva
