#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/localization/LocalizationDataTable.h"
#include "framework/ManagerBase.h"

namespace Tolva::Manager {

class LocalizationManagerSetting : public ManagerSettingBase {};

/// Chooses the language once, from the phone's, and turns keys into its texts.
class LocalizationManager final : public GlobalManagerBase<LocalizationManagerSetting> {
public:
    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;

    eLocalizationType CurLocalization() const { return _curLocalization; }
    /// A text that is missing shows as its key: in lower case, or unchanged without a language file.
    std::string Get(std::string_view key) const;

private:
    void SetCurrentLanguage();
    void CreateLocalizationData();

    std::optional<LocalizationDataTable> _localizationData;
    eLocalizationType _curLocalization = eLocalizationType::EN;
};

} // namespace Tolva::Manager
