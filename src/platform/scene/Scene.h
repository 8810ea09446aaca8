#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {

/// The tree of everything on stage: the objects of the loaded scene and those that outlive it.
/// Reached through `TheScene()`.
class Scene {
public:
    Scene();
    ~Scene();

    /// The name of the scene loaded last.
    const std::string& Name() const { return _name; }
    /// Whether "Scenes/<name>" is there to be loaded.
    static bool Exists(std::string_view name);
    /// Destroys what does not survive scene loads and builds the scene `name`. Throws `ContentError`.
    void Load(std::string_view name);
    /// Loads at the end of the next frame, when no callback of the old scene is under way, and returns in
    /// the frame after that. The load goes ahead even if the routine is stopped meanwhile.
    Routine LoadAsync(std::string name);

    /// The nameless object whose children are the top of the scene.
    SceneObject& Root() const { return *_root; }
    /// The first active object with that tag.
    SceneObject* FindWithTag(std::string_view tag) const;
    /// The first component of that type on an active object.
    template <class T>
    T* FindComponent() const {
        return _root->GetComponentInChildren<T>();
    }
    /// Active or not; the benchmark watches it for leaks.
    int CountObjects() const;

    // The steps of a frame and of the run, called by the runtime.
    void FixedStep(float dt);
    void Frame(float dt);
    void LateFrame(float dt);
    /// Carries out the deferred destructions and a pending load.
    void EndFrame();
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    void DestroyAll();

private:
    friend class Behaviour;
    friend class Component;
    friend class SceneObject;

    template <class Hook>
    void ForEachBehaviour(Hook hook);
    void DestroyDoomed();

    std::unique_ptr<SceneObject> _root;
    std::string _name;
    std::string _pendingLoad;
    std::vector<Ref<Behaviour>> _behaviours;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

} // namespace Tolva::Platform
