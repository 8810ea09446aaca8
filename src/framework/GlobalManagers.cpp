// The application root's managers: their storage, their creation and their end.

#include <tuple>

#include "data/localization/LocalizationManager.h"
#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/bus/BroadcastManager.h"
#include "framework/page/PageManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/widget/WidgetManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AppEventDataManager.h"
#include "services/analytics/AppsflyerManager.h"
#include "services/analytics/BrazeManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/net/NetManager.h"
#include "services/promotion/CrossPromotionManager.h"
#include "services/settings/BuildInfoSettings.h"
#include "services/store/IAPManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tolva {
namespace {

// Expands to one owning pointer per type: `Slots<A, B>` is a tuple of `unique_ptr<A>` and
// `unique_ptr<B>`.
template <class... Managers>
using Slots = std::tuple<std::unique_ptr<Managers>...>;

} // namespace

/// A slot holds its manager from before its start-up, even one that throws, until after its end.
struct Global::ManagerSlots {
    // Each type may stand here only once, or the lookup by type does not compile. A new manager
    // needs an entry here, a line in both `InitializeManager` and `FinalizeManager`, and an
    // accessor. The standard leaves the order in which a tuple destroys its elements open, so the
    // order of the ends comes from `FinalizeManager`.
    Slots<Manager::BroadcastManager, Manager::ResourceManager, Manager::NetManager, Manager::GameDataManager,
          Manager::LocalizationManager, Manager::UserManager, Manager::SoundManager, Manager::WidgetManager,
          Manager::PageManager, Manager::GameManager, Manager::IAPManager, Manager::CrossPromotionManager,
          Manager::TutorialManager, Manager::AppEventDataManager, Manager::AppsflyerManager,
          Manager::AdsManager, Manager::FacebookManager, Manager::BrazeManager, Manager::FirebaseManager>
        slots;

    template <class T>
    std::unique_ptr<T>& Of() {
        return std::get<std::unique_ptr<T>>(slots);
    }
};

Global::Global() : _slots(std::make_unique<ManagerSlots>()) {}
// Defaulted here and not in the header, where `ManagerSlots` is incomplete and its `unique_ptr`
// could not be destroyed.
Global::~Global() = default;

template <class T>
T& Global::GetManager() {
    // Needs a root: `_instance` is not checked. The slot is filled during the manager's own
    // start-up and end, so a manager can be reached through its accessor in both.
    T* manager = _instance->_slots->Of<T>().get();
    TOLVA_ASSERT(manager);
    return *manager;
}

template <class T>
void Global::CreateManager() {
    using Setting = typename T::SettingType;
    std::unique_ptr<T>& manager = _slots->Of<T>();
    // A second call for the same type does nothing, so a manager is started once.
    if (manager) return;

    auto* setting = Object().GetComponentInChildren<Setting>();
    // Without an authored setting the root gets one with default values, so the start-up is always
    // handed a setting of the right type.
    if (!setting) setting = &Object().GetOrAddComponent<Setting>();
    // Stored before the start-up, so that `FinalizeManager` finds the manager and calls its
    // `OnAppEnd` even when `OnAppStart` throws.
    manager = std::make_unique<T>();
    manager->OnAppStart(setting);
    // Must follow the start-up, which sets the name that the list compares. A manager whose
    // start-up threw never joins the fan-outs.
    AddManager(*manager);
}

template <class T>
void Global::DestroyManager() {
    std::unique_ptr<T>& manager = _slots->Of<T>();
    if (!manager) return;
    // The end runs while the manager is still in its slot and in the list. The list holds plain
    // pointers and finds them by name, so the removal must come before the `reset` that frees
    // both.
    manager->OnAppEnd();
    RemoveManager(*manager);
    manager.reset();
}

void Global::InitializeManager() {
    _managers.clear();
    CreateManager<Manager::BroadcastManager>();
    CreateManager<Manager::ResourceManager>();
    CreateManager<Manager::NetManager>();
    // Measured before the remaining managers start, so that they see the real state and not the
    // initial false. It also gives the first frame's check a true starting point: a game started
    // online does not count as a connection that came back.
    MeasureReachability();
    CreateManager<Manager::GameDataManager>();
    CreateManager<Manager::LocalizationManager>();
    CreateManager<Manager::UserManager>();
    CreateManager<Manager::SoundManager>();
    CreateManager<Manager::WidgetManager>();
    CreateManager<Manager::PageManager>();
    CreateManager<Manager::GameManager>();
    CreateManager<Manager::IAPManager>();
    CreateManager<Manager::CrossPromotionManager>();
    CreateManager<Manager::TutorialManager>();
    CreateManager<Manager::AppEventDataManager>();
    CreateManager<Manager::AppsflyerManager>();
    CreateManager<Manager::AdsManager>();
    CreateManager<Manager::FacebookManager>();
    CreateManager<Manager::BrazeManager>();
    CreateManager<Manager::FirebaseManager>();
    // Set last, so a throw above leaves the loop callbacks and the bus functions switched off.
    _isInitialized = true;
}

void Global::FinalizeManager() {
    // The reverse of the creation, except that the records are saved before the sound ends.
    DestroyManager<Manager::FirebaseManager>();
    DestroyManager<Manager::BrazeManager>();
    DestroyManager<Manager::FacebookManager>();
    DestroyManager<Manager::AdsManager>();
    DestroyManager<Manager::AppsflyerManager>();
    DestroyManager<Manager::AppEventDataManager>();
    DestroyManager<Manager::TutorialManager>();
    DestroyManager<Manager::CrossPromotionManager>();
    DestroyManager<Manager::IAPManager>();
    DestroyManager<Manager::GameManager>();
    DestroyManager<Manager::PageManager>();
    DestroyManager<Manager::WidgetManager>();
    // The managers for localization, game data, net, resources and broadcasts still exist at this
    // point, so the user manager's end may use them.
    DestroyManager<Manager::UserManager>();
    DestroyManager<Manager::SoundManager>();
    DestroyManager<Manager::LocalizationManager>();
    DestroyManager<Manager::GameDataManager>();
    DestroyManager<Manager::NetManager>();
    DestroyManager<Manager::ResourceManager>();
    // Ends last, and the flag is cleared only afterwards, so after a full start-up the other
    // managers can still send and unsubscribe in their `OnAppEnd`. They must not reach for a
    // manager that has already ended.
    DestroyManager<Manager::BroadcastManager>();
    _isInitialized = false;
}

void Global::InitializeServices() {
    // Runs from `OnStart`, once the listed managers have had their `OnEnter`.
    AdsMgr().Initialize();
    AppsflyerMgr().Init(BuildInfoSettings::Instance().PackageName);
}

// The accessors are plain functions because the body of `GetManager` is visible in this source
// alone; callers elsewhere need just the forward declarations.
Manager::BroadcastManager& Global::BroadCastMgr() {
    return GetManager<Manager::BroadcastManager>();
}

Manager::ResourceManager& Global::ResourceMgr() {
    return GetManager<Manager::ResourceManager>();
}

Manager::NetManager& Global::NetMgr() {
    return GetManager<Manager::NetManager>();
}

Manager::GameDataManager& Global::GameDataMgr() {
    return GetManager<Manager::GameDataManager>();
}

Manager::LocalizationManager& Global::LocalizationMgr() {
    return GetManager<Manager::LocalizationManager>();
}

Manager::UserManager& Global::UserMgr() {
    return GetManager<Manager::UserManager>();
}

Manager::SoundManager& Global::SoundMgr() {
    return GetManager<Manager::SoundManager>();
}

Manager::WidgetManager& Global::WidgetMgr() {
    return GetManager<Manager::WidgetManager>();
}

Manager::PageManager& Global::PageMgr() {
    return GetManager<Manager::PageManager>();
}

Manager::GameManager& Global::GameMgr() {
    return GetManager<Manager::GameManager>();
}

Manager::IAPManager& Global::IAPManager() {
    return GetManager<Manager::IAPManager>();
}

Manager::CrossPromotionManager& Global::CrossPromotionMgr() {
    return GetManager<Manager::CrossPromotionManager>();
}

Manager::TutorialManager& Global::TutorialMgr() {
    return GetManager<Manager::TutorialManager>();
}

Manager::AppEventDataManager& Global::AppEventDataMgr() {
    return GetManager<Manager::AppEventDataManager>();
}

Manager::AppsflyerManager& Global::AppsflyerMgr() {
    return GetManager<Manager::AppsflyerManager>();
}

Manager::AdsManager& Global::AdsMgr() {
    return GetManager<Manager::AdsManager>();
}

Manager::FacebookManager& Global::FaceBookMgr() {
    return GetManager<Manager::FacebookManager>();
}

Manager::BrazeManager& Global::BrazeMgr() {
    return GetManager<Manager::BrazeManager>();
}

Manager::FirebaseManager& Global::FirebaseMgr() {
    return GetManager<Manager::FirebaseManager>();
}

} // namespace Tolva
