/*
 * Resets three of the run's records at the start, then restarts the app-open record and reports an
 * opening whenever focus returns.
 */
#include "services/analytics/AppEventDataManager.h"

#include "services/analytics/ThirdPartyAdapter.h"

namespace Tolva::Manager {

void AppEventDataManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    // The other four records stay as constructed.
    GetData<FBAppEvent_AppOpenData>().Initlize();
    GetData<FBAppEvent_ADCompleteData>().Initlize();
    GetData<FBAppEvent_CrossData>().Initlize();
}

void AppEventDataManager::OnAppFocus(bool focused) {
    if (!focused) return;
    GetData<FBAppEvent_AppOpenData>().Initlize();
    ThirdPartyAdapter::SendAppEvent_AppOpen(false);
}

} // namespace Tolva::Manager
