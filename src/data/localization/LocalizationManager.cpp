/*
 * Settles the language at app start and owns the table that Get reads. English is the fallback
 * twice: when the phone's language is not in the list, and when the file has no texts for the one
 * chosen.
 */
#include "data/localization/LocalizationManager.h"

#include <array>
#include <utility>

#include "data/tables/DataLoader.h"
#include "platform/core/Runtime.h"

namespace Tolva::Manager {
namespace {

constexpr auto DeviceLanguages = std::to_array<std::pair<std::string_view, eLocalizationType>>({
    {"fr", eLocalizationType::FR},
    {"de", eLocalizationType::DE},
    {"ja", eLocalizationType::JP},
    {"ko", eLocalizationType::KR},
    {"pt", eLocalizationType::PT},
    {"es", eLocalizationType::ES},
});

} // namespace

void LocalizationManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    // The language comes first because the table is constructed with it.
    SetCurrentLanguage();
    CreateLocalizationData();
}

void LocalizationManager::OnAppEnd() {
    _localizationData.reset();
    GlobalManagerBase::OnAppEnd();
}

std::string LocalizationManager::Get(std::string_view key) const {
    return _localizationData ? _localizationData->Get(key) : std::string(key);
}

void LocalizationManager::SetCurrentLanguage() {
    const Platform::Device& device = Platform::TheDevice();
    if (!device.IsPhone()) return;
    for (const auto& [code, language] : DeviceLanguages) {
        // Needs an exact match with a listed code; without one the initial EN stays.
        if (code == device.language) _curLocalization = language;
    }
}

void LocalizationManager::CreateLocalizationData() {
    auto file = DataLoader::LoadLocalizationData("language");
    if (!file) return;
    LocalizationDataTable& table = _localizationData.emplace(_curLocalization);
    table.Create(std::move(file));
    if (table.IsExistLanguage(_curLocalization)) return;
    // The manager's own value changes along with the table's, so CurLocalization agrees with the
    // language that Get asks for.
    _curLocalization = eLocalizationType::EN;
    table.ChangeLanguage(_curLocalization);
}

} // namespace Tolva::Manager
