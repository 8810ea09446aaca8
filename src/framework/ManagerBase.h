#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/Prelude.h"

namespace Tolva::Manager {

/// The settings of one manager, authored on the application root or below it.
class ManagerSettingBase : public Behaviour {
public:
    bool UseDebugLog = false;

    /// These write only while `UseDebugLog` is set.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

protected:
    void Load(const Fields& fields) override;
};

/// One of the run-long services of the application root, which calls every operation below.
class ManagerBase : public Tracked {
public:
    ManagerBase() = default;
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;
    virtual ~ManagerBase() = default;

    /// Set by the managers of outside services while their SDK is ready.
    bool IsInitialize = false;

    /// The class name; empty before the start-up.
    const std::string& Name() const { return _name; }
    SceneObject* RootObject() const { return _rootObject; }

    /// Right after construction; may use the managers created before this one. Throws to stop the game.
    virtual void OnAppStart(ManagerSettingBase* managerSetting) = 0;
    /// When the root is destroyed, also after a start-up that threw.
    virtual void OnAppEnd() = 0;
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    /// Right before a page is entered.
    virtual void OnPageEnter(std::string_view /*pageName*/, bool /*sceneLoad*/) {}
    /// When a page is left for another scene. Waits for the end of the frame unless overridden.
    virtual Routine OnPageExit();
    /// Once, before the first frame.
    virtual void OnEnter() {}
    /// Once, when the application quits.
    virtual void OnLeave() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnLateUpdate(float /*dt*/) {}
    virtual void OnFixedUpdate(float /*fdt*/) {}
    virtual Routine OnAppPreload();

    /// Whether an SDK may be called: on a phone, once it is ready or while it is being set up (`isInit`).
    bool CheckPlatform(bool isInit = false) const;

protected:
    /// Takes the name from the class. Throws when that leaves nothing.
    void InitName();
    /// Makes the root object unless there is one, and puts it under `parent`.
    void CreateRootObject(SceneObject& parent, const std::string& name);
    void DestroyRootObject();

private:
    std::string _name;
    Ref<SceneObject> _rootObject;
};

/// The start and the end that all managers share. An override of `OnAppStart` calls this one first,
/// an override of `OnAppEnd` calls this one last.
template <class TMgrSetting>
class GlobalManagerBase : public ManagerBase {
public:
    using SettingType = TMgrSetting;

    /// Null before the start-up and after the end.
    TMgrSetting* Setting() const { return _setting; }

    void OnAppStart(ManagerSettingBase* managerSetting) override {
        InitName();
        _setting = dynamic_cast<TMgrSetting*>(managerSetting);
        if (!_setting) throw std::runtime_error(MissingSettingText());
        CreateRootObject(_setting->Object(), Name());
    }

    void OnAppEnd() override {
        DestroyRootObject();
        if (_setting) _setting->Destroy();
        _setting = nullptr;
    }

private:
    virtual const char* MissingSettingText() const { return "manager setting is null"; }

    Ref<TMgrSetting> _setting;
};

} // namespace Tolva::Manager
