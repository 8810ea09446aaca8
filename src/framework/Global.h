#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemTypes.h"
#include "framework/NetResult.h"
#include "framework/Singleton.h"
#include "framework/bus/Broadcast.h"

namespace Tolva {

namespace BroadCast {
class IBroadcastHandler;
}

namespace Manager {
class AdsManager;
class AppEventDataManager;
class AppsflyerManager;
class BrazeManager;
class BroadcastManager;
class CrossPromotionManager;
class FacebookManager;
class FirebaseManager;
class GameDataManager;
class GameManager;
class IAPManager;
class LocalizationManager;
class ManagerBase;
class NetManager;
class PageManager;
class ResourceManager;
class SoundManager;
class TutorialManager;
class UserManager;
class WidgetManager;
} // namespace Manager

/// The application root: a component of the first scene that lasts for the run. It owns the managers,
/// passes the loop's callbacks on to them, and hosts the routines of plain objects.
class Global final : public MonoSingleton<Global> {
public:
    /// The reference resolution of the UI.
    static constexpr int HighMaxResolutionWidth = 720;
    static constexpr int HighMaxResolutionHeight = 1280;

    Global();
    ~Global() override;

    // The managers, in the order of their creation. Each exists from its start-up to its end.
    static Manager::BroadcastManager& BroadCastMgr();
    static Manager::ResourceManager& ResourceMgr();
    static Manager::NetManager& NetMgr();
    static Manager::GameDataManager& GameDataMgr();
    static Manager::LocalizationManager& LocalizationMgr();
    static Manager::UserManager& UserMgr();
    static Manager::SoundManager& SoundMgr();
    static Manager::WidgetManager& WidgetMgr();
    static Manager::PageManager& PageMgr();
    static Manager::GameManager& GameMgr();
    static Manager::IAPManager& IAPManager();
    static Manager::CrossPromotionManager& CrossPromotionMgr();
    static Manager::TutorialManager& TutorialMgr();
    static Manager::AppEventDataManager& AppEventDataMgr();
    static Manager::AppsflyerManager& AppsflyerMgr();
    static Manager::AdsManager& AdsMgr();
    static Manager::FacebookManager& FaceBookMgr();
    static Manager::BrazeManager& BrazeMgr();
    static Manager::FirebaseManager& FirebaseMgr();

    /// True while all managers exist.
    static bool IsInitialized();
    /// Null when there is no root.
    static SceneObject* RootSceneObject();

    // The message bus. These do nothing unless the root is initialised.
    /// Delivers at once to every active handler whose type lies within `handlerTypes`.
    static void BroadCast(eBroadcastHandlerType handlerTypes, const IBroadcast& message);
    static void SubscribeHandler(BroadCast::IBroadcastHandler* handler);
    static void UnSubscribeHandler(BroadCast::IBroadcastHandler* handler);
    static void WaitForFrameOfNextBroadCast(eBroadcastHandlerType handlerType,
                                            std::shared_ptr<const IBroadcast> message);
    static void WaitForSecondsBroadCast(eBroadcastHandlerType handlerType, float seconds,
                                        std::shared_ptr<const IBroadcast> message);

    // The game server and the store; defined with the online services.
    static void RequestLogin(OnNetResultDelegate result, bool bShowLoading);
    /// Pulls the player's record.
    static void RequestSync(OnNetResultDelegate result);
    /// Pushes the player's record; follows every grant and spend.
    static void RequestSyncPost(OnNetResultDelegate result = {});
    static void RequestIAP(const std::string& productID, OnNetResultDelegate result);
    /// The connection has come back: logs in again when no token is held, else pushes what waits.
    static void ConnectionReturned();
    /// The result of the login made when the connection comes back: followed as a login away from the title.
    static void LoginCallback(eStatusCode statusCode);
    static std::string GetDeviceType();

    /// Whether the device had a network when the root last looked, which it does every frame.
    static bool IsConnected();
    static eItemAttribute FindItemAttribute(eItemsType type);
    /// The version as the server wants it: 1.2.3 gives "1.2.3_1203". Throws unless it has three numbers.
    static std::string GetFullVersion();

    bool UseDebugLog = false;
    bool ShowCrossPromotion = true;
    /// The screen in pixels, measured at start-up.
    int OriginalScreenWidth = 750;
    int OriginalScreenHeight = 1334;
    /// The render size chosen on phones; 0 elsewhere.
    int ModeWidth = 0;
    int ModeHeight = 0;
    /// 0 when the UI matches the reference width, 1 when it matches the height.
    float ScreenMatchMode = 0;
    /// The requests sent so far and their size in bytes.
    int Count = 0;
    long long Size = 0;

    void AddSizeLog(int size);
    /// Asks the device for the render size chosen at start-up.
    void ScreenResolution() const;
    /// Gives the back key to the current page.
    static void PageBack();

    /// Called by the page transition right before a page is entered.
    void OnPageEnter(std::string_view pageName, bool sceneLoad);
    /// Run by the page transition before it loads another scene. Locks the back key until the next entry.
    Routine OnPageExit();

    /// The managers that take part in the fan-outs, in order.
    const std::vector<Manager::ManagerBase*>& Managers() const { return _managers; }
    /// Appends to that list unless it holds the name already, in any letter case. Takes no ownership.
    void AddManager(Manager::ManagerBase& manager);
    void RemoveManager(const Manager::ManagerBase& manager);
    void RemoveManager(std::string_view name);

    /// These write only while `UseDebugLog` is set.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogException(const std::exception& exception) const;

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep(float dt) override;
    void OnFrame(float dt) override;
    void OnLateFrame(float dt) override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    struct ManagerSlots;

    template <class T>
    static T& GetManager();
    template <class T>
    void CreateManager();
    template <class T>
    void DestroyManager();
    void InitializeManager();
    void FinalizeManager();
    static void InitializeServices();

    void SetResolution();
    void MeasureReachability();
    void CheckInternetReachability();
    void AndroidBackKey() const;

    std::unique_ptr<ManagerSlots> _slots;
    std::vector<Manager::ManagerBase*> _managers;
    bool _isInitialized = false;
    bool _isLockEscape = false;
    bool _isConnected = false;
};

} // namespace Tolva
