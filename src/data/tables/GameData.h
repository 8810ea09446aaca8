#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/localization/LocalizationType.h"
#include "data/tables/TableRows.h"

namespace Tolva::TableData {

/// A record that is read whole from one file.
struct ISerializableData {
    virtual ~ISerializableData() = default;
};

/// The file of a game table: its rows, under the key "data".
template <class Row>
struct RowsSerializable : ISerializableData {
    std::vector<Row> data;
};

using CommonSerializable = RowsSerializable<CommonData>;
using StageSerializable = RowsSerializable<StageInfo>;
using ItemDataSerializable = RowsSerializable<Item>;
using AdsSerializable = RowsSerializable<AdsItem>;
using JewelBuySerializable = RowsSerializable<JewelGoods>;
using PackageSerializable = RowsSerializable<Package>;
using IAPSerializable = RowsSerializable<IAP>;
using IAPBuySerializable = RowsSerializable<IAPGoods>;

struct LocalizationInfo {
    std::string Key;
    std::string Value;
};

/// The language file: a list of texts under each language's name.
struct LocalizationDataSerializable : ISerializableData {
    std::map<eLocalizationType, std::vector<LocalizationInfo>> languages;
};

/// The sound table: the clip names of each group.
struct SoundDataSerializable : ISerializableData {
    std::vector<std::string> BGM;
    std::vector<std::string> SfxIngame;
    std::vector<std::string> SfxUI;
    std::vector<std::string> SfxLobby;
};

/// A loaded table.
class IGameData {
public:
    virtual ~IGameData() = default;

    /// Takes over a record. False when there is none or it is of another kind.
    virtual bool Create(std::unique_ptr<ISerializableData> data) = 0;
    virtual void Clear() = 0;
};

/// A table that is used as its file has it.
class GameDataTable final : public IGameData {
public:
    bool Create(std::unique_ptr<ISerializableData> data) override {
        _gameData = std::move(data);
        return _gameData != nullptr;
    }
    void Clear() override { _gameData.reset(); }

    ISerializableData* GameData() const { return _gameData.get(); }

private:
    std::unique_ptr<ISerializableData> _gameData;
};

} // namespace Tolva::TableData

namespace Tolva {
using TableData::IGameData;
using TableData::ISerializableData;
} // namespace Tolva
