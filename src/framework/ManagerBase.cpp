/*
 * Supplies what managers and their settings share: logging behind a flag, default routines that
 * end after one yield, a name and a root object in the scene. `GlobalManagerBase` calls `InitName`
 * before `CreateRootObject`, because the object is given that name.
 */
#include "framework/ManagerBase.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Fields.h"

namespace Tolva::Manager {

void ManagerSettingBase::Load(const Fields& fields) {
    fields.Read("UseDebugLog", UseDebugLog);
}

void ManagerSettingBase::Log(std::string_view message) const {
    if (UseDebugLog) Platform::Log::Info("<color=#ffffffff>{0}</color>", message);
}

void ManagerSettingBase::LogWarning(std::string_view message) const {
    if (UseDebugLog) Platform::Log::Warning("<color=#ffff00ff>{0}</color>", message);
}

void ManagerSettingBase::LogError(std::string_view message) const {
    if (UseDebugLog) Platform::Log::Error("<color=#ff0000ff>{0}</color>", message);
}

Routine ManagerBase::OnPageExit() {
    co_yield EndOfFrame{};
}

Routine ManagerBase::OnAppPreload() {
    co_yield EndOfFrame{};
}

bool ManagerBase::CheckPlatform(bool isInit) const {
    return (isInit || IsInitialize) && Platform::TheDevice().IsPhone();
}

void ManagerBase::InitName() {
    constexpr std::string_view Prefix = "Tolva.Manager.";
    // Names the most derived class, so this must not run in a base constructor.
    // "Tolva.Manager.SoundManager" is cut to "SoundManager".
    _name = Platform::FullTypeName(typeid(*this));
    if (_name.starts_with(Prefix)) _name.erase(0, Prefix.size());
    if (_name.empty()) throw std::runtime_error("manager name is empty");
}

void ManagerBase::CreateRootObject(SceneObject& parent, const std::string& name) {
    // A repeated call keeps the existing object and its name, and only changes the parent.
    if (!_rootObject) _rootObject = &SceneObject::Create(name);
    _rootObject->SetParent(&parent, Platform::Keep::World);
}

void ManagerBase::DestroyRootObject() {
    if (_rootObject) _rootObject->Destroy();
    _rootObject = nullptr;
}

} // namespace Tolva::Manager
