/*
 * Fans the engine loop's callbacks out to the list `_managers`: forward when the managers start,
 * step, pause or enter a page, backward when a page is left or the application quits. `OnCreate`
 * claims `_instance`, picks the render size and creates the managers; until that has succeeded,
 * `_isInitialized` is false and the loop callbacks return at once. Each frame also polls the
 * network and, late in the frame, the back key. The static functions reach the managers through
 * `_instance`.
 */
#include "framework/Global.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "framework/bus/BroadcastManager.h"
#include "framework/page/PageManager.h"
#include "framework/util/StringUtil.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace Tolva {
namespace {

constexpr int TargetFrameRate = 60;

} // namespace

bool Global::IsInitialized() {
    return _instance && _instance->_isInitialized;
}

SceneObject* Global::RootSceneObject() {
    return _instance ? &_instance->Object() : nullptr;
}

bool Global::IsConnected() {
    return _instance && _instance->_isConnected;
}

void Global::Load(const Fields& fields) {
    fields.Read("UseDebugLog", UseDebugLog);
}

void Global::OnCreate() {
    // A second root removes itself and leaves `_instance` alone. Its own slots stay empty, so its
    // later callbacks and its `OnDestroy` touch no manager of the first root.
    if (_instance && _instance != this) {
        Object().Destroy();
        return;
    }
    // Must come before `InitializeManager`: a manager's start-up may use earlier managers, and the
    // accessors look them up through `_instance`.
    _instance = this;
    Platform::TheAssets().ReleaseUnused();
    Object().survivesSceneLoads = true;

    Platform::Device& device = Platform::TheDevice();
    device.targetFrameRate = TargetFrameRate;
    if (device.IsPhone()) device.keepScreenAwake = true;
    SetResolution();

    try {
        InitializeManager();
    } catch (const std::exception& error) {
        // `_isInitialized` is still false here, so the loop callbacks stay off. The managers made
        // so far keep their slots until `OnDestroy` ends them.
        Platform::Runtime::Current().Fail(error.what());
        return;
    }
    device.multiTouch = false;
}

void Global::OnStart() {
    if (!_isInitialized) return;
    // The loop walks the list itself, so a manager must not add or remove managers from within
    // such a callback.
    for (Manager::ManagerBase* manager : _managers) manager->OnEnter();
    InitializeServices();
}

void Global::OnFixedStep(float dt) {
    if (!_isInitialized) return;
    for (Manager::ManagerBase* manager : _managers) manager->OnFixedUpdate(dt);
}

void Global::OnFrame(float dt) {
    if (!_isInitialized) return;
    for (Manager::ManagerBase* manager : _managers) manager->OnUpdate(dt);
    // Comes after the updates, so `OnUpdate` sees the connection state measured in the frame
    // before.
    CheckInternetReachability();
}

void Global::OnLateFrame(float dt) {
    if (!_isInitialized) return;
    for (Manager::ManagerBase* manager : _managers) manager->OnLateUpdate(dt);
    AndroidBackKey();
}

void Global::OnPause(bool paused) {
    if (!_isInitialized) return;
    for (Manager::ManagerBase* manager : _managers) manager->OnAppPause(paused);
}

void Global::OnFocus(bool focused) {
    if (!_isInitialized) return;
    for (Manager::ManagerBase* manager : _managers) manager->OnAppFocus(focused);
}

void Global::OnQuit() {
    if (!_isInitialized) return;
    // The index is tested before it is lowered: three managers give 2, 1, 0, and an empty list
    // gives nothing, without the unsigned index wrapping round.
    for (std::size_t i = _managers.size(); i-- > 0;) _managers[i]->OnLeave();
}

void Global::OnDestroy() {
    // Also runs after a failed start-up, as empty slots are skipped. The `clear` then drops
    // pointers that were added from outside and have no slot here.
    FinalizeManager();
    _managers.clear();
}

void Global::OnPageEnter(std::string_view pageName, bool sceneLoad) {
    _isLockEscape = false;
    for (Manager::ManagerBase* manager : _managers) manager->OnPageEnter(pageName, sceneLoad);
}

Routine Global::OnPageExit() {
    _isLockEscape = true;
    for (std::size_t i = _managers.size(); i-- > 0;) co_yield _managers[i]->OnPageExit();
    co_yield EndOfFrame{};
}

void Global::AddManager(Manager::ManagerBase& manager) {
    // Managers are told apart by name, not by address, so a second one of the same name is left
    // out without an error.
    const auto hasSameName = [&](const Manager::ManagerBase* listed) {
        return StringUtil::EqualsIgnoreCase(listed->Name(), manager.Name());
    };
    if (std::ranges::none_of(_managers, hasSameName)) _managers.push_back(&manager);
}

void Global::RemoveManager(const Manager::ManagerBase& manager) {
    // The name is a view into the manager's own string. It stays valid during the removal, which
    // erases a pointer and not the manager.
    RemoveManager(manager.Name());
}

void Global::RemoveManager(std::string_view name) {
    std::erase_if(_managers, [&](const Manager::ManagerBase* listed) {
        return StringUtil::EqualsIgnoreCase(listed->Name(), name);
    });
}

void Global::SetResolution() {
    const Platform::Device& device = Platform::TheDevice();
    OriginalScreenWidth = device.screenSize.x;
    OriginalScreenHeight = device.screenSize.y;
    if (!device.IsPhone()) return;

    // Float values keep the divisions from truncating: 1280 / 2048 must give 0.625, not 0. A
    // 1536x2048 screen gives a width of 960, above 720, so the height is fixed and the size is
    // 960x1280. A 720x1600 screen gives about 576, so the width is fixed and the size is 720x1600.
    // Either way the screen's shape is kept, up to rounding down.
    const Vec2 screen = Platform::ToVec2(device.screenSize);
    const auto widthAtFullHeight = static_cast<int>(HighMaxResolutionHeight / screen.y * screen.x);
    if (widthAtFullHeight > HighMaxResolutionWidth) {
        ScreenMatchMode = 1;
        ModeWidth = widthAtFullHeight;
        ModeHeight = HighMaxResolutionHeight;
    } else {
        ScreenMatchMode = 0;
        ModeWidth = HighMaxResolutionWidth;
        ModeHeight = static_cast<int>(HighMaxResolutionWidth / screen.x * screen.y);
    }
    ScreenResolution();
}

void Global::ScreenResolution() const {
    Platform::TheDevice().renderSize = {ModeWidth, ModeHeight};
}

void Global::MeasureReachability() {
    _isConnected = Platform::TheDevice().reachability != Platform::Reachability::NotReachable;
}

void Global::CheckInternetReachability() {
    const bool wasConnected = _isConnected;
    MeasureReachability();
    // Only the change from offline to online goes on; a lost connection or an unchanged state ends
    // here.
    if (wasConnected || !_isConnected) return;

    ConnectionReturned();
}

void Global::AndroidBackKey() const {
    if (Platform::TheDevice().platform == Platform::PlatformKind::IOS) return;
    if (_isLockEscape || !Platform::TheInput().CurrentKeys().backReleased) return;

    // The last popup in the list takes the key, and the page gets it only when no popup is active.
    const std::vector<WidgetBase*> popups = WidgetMgr().GetAllActivePopupWidget();
    if (popups.empty()) {
        PageBack();
    } else {
        popups.back()->OnAndroidBackKey();
    }
}

void Global::PageBack() {
    if (PageBase* page = PageMgr().CurrentPage()) page->OnAndroidBackKey();
}

void Global::BroadCast(eBroadcastHandlerType handlerTypes, const IBroadcast& message) {
    // The check comes first because the accessor dereferences `_instance` unchecked. The flag is
    // set after the last manager's start-up, so bus calls made through these functions during
    // `OnAppStart` do nothing.
    if (IsInitialized()) BroadCastMgr().Broadcast(handlerTypes, message);
}

void Global::SubscribeHandler(IBroadcastHandler* handler) {
    if (IsInitialized()) BroadCastMgr().SubscribeHandler(handler);
}

void Global::UnSubscribeHandler(IBroadcastHandler* handler) {
    if (IsInitialized()) BroadCastMgr().UnSubscribeHandler(handler);
}

void Global::WaitForFrameOfNextBroadCast(eBroadcastHandlerType handlerType,
                                         std::shared_ptr<const IBroadcast> message) {
    if (IsInitialized()) BroadCastMgr().WaitForFrameOfNextBroadCast(handlerType, std::move(message));
}

void Global::WaitForSecondsBroadCast(eBroadcastHandlerType handlerType, float seconds,
                                     std::shared_ptr<const IBroadcast> message) {
    if (IsInitialized()) BroadCastMgr().WaitForSecondsBroadCast(handlerType, seconds, std::move(message));
}

eItemAttribute Global::FindItemAttribute(eItemsType type) {
    // Depends on the order of the enumerators: a type declared between these two, ends included,
    // counts as in-level, and any other as a booster.
    const bool isInLevel = type >= eItemsType::SHUFFLE && type <= eItemsType::SINGLEHAMMER;
    return isInLevel ? eItemAttribute::INGAME : eItemAttribute::BOOSTER;
}

std::string Global::GetFullVersion() {
    const std::string& version = Platform::TheDevice().appVersion;
    const std::vector<std::string> parts = StringUtil::Split(version, ".");
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = i < parts.size() ? Platform::ParseInt(parts[i]) : std::nullopt;
        if (!number)
            throw std::runtime_error("the app version \"" + version + "\" does not have three numbers");
        numbers[i] = *number;
    }
    // Only the third number is padded, to two digits: 1.12.3 gives "1.12.3_11203".
    return StringUtil::Format("{0}_{1}{2}{3:D2}", version, numbers[0], numbers[1], numbers[2]);
}

void Global::AddSizeLog(int size) {
    ++Count;
    Size += size;
}

void Global::Log(std::string_view message) const {
    if (UseDebugLog)
        Platform::Log::Info("<color=cyan>[Tolva_Global]</color> <color=#ffffffff>{0}</color>", message);
}

void Global::LogWarning(std::string_view message) const {
    if (UseDebugLog)
        Platform::Log::Warning("<color=cyan>[Tolva_Global]</color> <color=#ffff00ff>{0}</color>", message);
}

void Global::LogError(std::string_view message) const {
    if (UseDebugLog)
        Platform::Log::Error("<color=cyan>[Tolva_Global]</color> <color=#ff0000ff>{0}</color>", message);
}

void Global::LogException(const std::exception& exception) const {
    if (UseDebugLog) Platform::Log::Write(Platform::Log::Level::Error, exception.what());
}

} // namespace Tolva
