#pragma once

#include <string>
#include <tuple>

#include "framework/ManagerBase.h"
#include "services/analytics/FBAppEventData.h"

namespace Tolva::Manager {

class AppEventDataManagerSetting : public ManagerSettingBase {};

/// Holds the run's capture records, one of each kind.
class AppEventDataManager final : public GlobalManagerBase<AppEventDataManagerSetting> {
public:
    void OnAppStart(ManagerSettingBase* managerSetting) override;
    /// Regaining the focus begins a new session and reports it.
    void OnAppFocus(bool focused) override;
    std::string ToString() const { return Name(); }

    template <class Record>
    Record& GetData() {
        return std::get<Record>(_appEventData);
    }

private:
    std::tuple<FBAppEvent_LvCompleteData, FBAppEvent_AppOpenData, FBAppEvent_ADCompleteData,
               FBAppEvent_PayData, FBAppEvent_PurchaseData, FBAppEvent_Interstitial, FBAppEvent_CrossData>
        _appEventData;
};

} // namespace Tolva::Manager
