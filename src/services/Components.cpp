/*
 * Enters the settings components of the online services in the component registry, each under a
 * text name.
 */
#include "services/Components.h"

#include "platform/scene/Template.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AppEventDataManager.h"
#include "services/analytics/AppsflyerManager.h"
#include "services/analytics/BrazeManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/net/NetManager.h"
#include "services/promotion/CrossPromotionManager.h"
#include "services/store/IAPManager.h"

namespace Tolva {

// The names are plain strings that equal the class names without their namespace. Renaming a class
// does not change its string, so whatever looks a component up by name depends on the text here. A
// new settings component of these services needs its own line.
void RegisterServicesComponents(Platform::ComponentRegistry& registry) {
    registry.Add<Manager::NetManagerSetting>("NetManagerSetting");
    registry.Add<Manager::IAPManagerSetting>("IAPManagerSetting");
    registry.Add<Manager::CrossPromotionManagerSetting>("CrossPromotionManagerSetting");
    registry.Add<Manager::AppEventDataManagerSetting>("AppEventDataManagerSetting");
    registry.Add<Manager::AppsflyerManagerSetting>("AppsflyerManagerSetting");
    registry.Add<Manager::AdsManagerSetting>("AdsManagerSetting");
    registry.Add<Manager::FacebookManagerSetting>("FacebookManagerSetting");
    registry.Add<Manager::BrazeManagerSetting>("BrazeManagerSetting");
    registry.Add<Manager::FirebaseManagerSetting>("FirebaseManagerSetting");
}

} // namespace Tolva
