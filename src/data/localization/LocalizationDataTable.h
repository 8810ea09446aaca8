#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/tables/GameData.h"

namespace Tolva {

/// The texts of every language, by lower-cased key.
class LocalizationDataTable final : public IGameData {
public:
    explicit LocalizationDataTable(eLocalizationType language) : _curType(language) {}

    bool Create(std::unique_ptr<ISerializableData> data) override;
    void Clear() override { _datas.clear(); }

    void ChangeLanguage(eLocalizationType language) { _curType = language; }
    /// Whether the language has any text.
    bool IsExistLanguage(eLocalizationType language) const { return _datas.contains(language); }
    /// The text of a key in any letter case, or else the key in lower case. A language without texts is
    /// served in English.
    std::string Get(std::string_view key) const;

private:
    std::map<eLocalizationType, std::unordered_map<std::string, std::string>> _datas;
    eLocalizationType _curType;
};

} // namespace Tolva
