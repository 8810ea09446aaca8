#pragma once

#include <typeinfo>

#include "framework/Prelude.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Tolva::Lib::Pattern {

/// A plain object of which each run has one, made on first use and owned by the runtime.
template <class T>
class Singleton {
public:
    static T& Instance() { return Platform::Runtime::GetOrInstall<T>(); }
    /// Null before the first use and once the run has ended.
    static T* InstanceOrNull() { return Platform::Runtime::Find<T>(); }
};

/// Makes the object that carries a component singleton which no scene provides.
SceneObject& CreateSingletonHost(const std::type_info& type, bool survivesSceneLoads);

/// A component of which there is one at a time: the one in the scene, else one made on first use.
template <class T>
class MonoSingleton : public Behaviour {
public:
    /// Whether an instance made on first use lasts for the run. `T` may hide this with its own value.
    static constexpr bool SurvivesSceneLoads = true;

    static T& Instance() {
        if (!_instance) _instance = Platform::TheScene().FindComponent<T>();
        if (!_instance)
            _instance = &CreateSingletonHost(typeid(T), T::SurvivesSceneLoads).template AddComponent<T>();
        return *_instance;
    }
    /// The instance already in use, or null. For teardown, which must not bring one into being.
    static T* InstanceOrNull() { return _instance; }

protected:
    static inline Ref<T> _instance;
};

} // namespace Tolva::Lib::Pattern

namespace Tolva {
using Lib::Pattern::MonoSingleton;
using Lib::Pattern::Singleton;
} // namespace Tolva
