/*
 * Turns the language file into one text map per language and answers lookups from it. Create and
 * Get both lower-case the key, so the two sides meet whatever the letter case.
 */
#include "data/localization/LocalizationDataTable.h"

#include "framework/util/StringUtil.h"

namespace Tolva {
namespace {

/// A spreadsheet cell exports a line break as a written "\n" followed by a real line ending.
std::string JoinExportedLines(std::string text) {
    constexpr std::string_view ExportedBreak = "\\n\r\n";
    for (std::size_t at = text.find(ExportedBreak); at != std::string::npos;
         at = text.find(ExportedBreak, at + 1)) {
        // Four characters shrink to one, so the search resumes just past the new break.
        text.replace(at, ExportedBreak.size(), "\n");
    }
    return text;
}

} // namespace

bool LocalizationDataTable::Create(std::unique_ptr<ISerializableData> data) {
    auto* file = dynamic_cast<TableData::LocalizationDataSerializable*>(data.get());
    if (!file) return false;
    for (auto& [language, entries] : file->languages) {
        // A language that already has texts is skipped whole, not merged.
        if (IsExistLanguage(language)) continue;
        for (TableData::LocalizationInfo& entry : entries) {
            // Runs only for a language with entries, so an empty list leaves IsExistLanguage false
            // and Get turns to English. Of two keys that differ only in case, the first stays.
            _datas[language].try_emplace(StringUtil::ToLower(entry.Key),
                                         JoinExportedLines(std::move(entry.Value)));
        }
    }
    return true;
}

std::string LocalizationDataTable::Get(std::string_view key) const {
    std::string lowerKey = StringUtil::ToLower(key);
    const auto texts = _datas.find(IsExistLanguage(_curType) ? _curType : eLocalizationType::EN);
    if (texts == _datas.end()) return lowerKey;
    const auto entry = texts->second.find(lowerKey);
    return entry == texts->second.end() ? lowerKey : entry->second;
}

} // namespace Tolva
