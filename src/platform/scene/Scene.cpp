/*
 * Owns the tree of objects under one root, runs the callbacks of its behaviours and replaces
 * scenes. Destruction and asynchronous loads are only noted while callbacks run; EndFrame carries
 * them out, in that order. Destruction itself has two stages, first the hooks of everything doomed
 * and then the freeing of memory.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Template.h"

namespace Tolva::Platform {
namespace {

std::string ScenePath(std::string_view name) {
    return Format("Scenes/{0}", name);
}

} // namespace

Scene::Scene() : _root(new SceneObject("")) {}

Scene::~Scene() = default;

bool Scene::Exists(std::string_view name) {
    return TheAssets().Locate(ScenePath(name) + ".json").has_value();
}

void Scene::Load(std::string_view name) {
    // Fetched before anything is destroyed, so an unknown name throws while the current scene is
    // still whole.
    const auto scene = TheAssets().Load<Template>(ScenePath(name));
    if (!scene) throw ContentError(ScenePath(name) + ".json: there is no such scene");

    for (SceneObject* object : _root->Children()) {
        if (!object->survivesSceneLoads) object->Destroy();
    }
    // Runs at once, so the old objects are gone before the new ones are built.
    DestroyDoomed();
    _name = name;
    Template::Build(scene->RootChildren(), nullptr);
}

Routine Scene::LoadAsync(std::string name) {
    co_yield NextFrame{};
    // Only notes the name for EndFrame. A second request in the same frame replaces the first.
    _pendingLoad = std::move(name);
    co_yield NextFrame{};
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return _root->FindFirst([&](const SceneObject& object) { return object.tag == tag; });
}

int Scene::CountObjects() const {
    int count = -1; // the root is not an object of the scene
    _root->FindFirst(
        [&](const SceneObject&) {
            ++count;
            // Returning false keeps FindFirst going through the whole tree.
            return false;
        },
        Inactive::Include);
    return count;
}

template <class Hook>
void Scene::ForEachBehaviour(Hook hook) {
    // A behaviour enabled during the pass joins the next one.
    for (std::size_t i = 0, count = _behaviours.size(); i < count; ++i) {
        // Fetched by index, as hooks may append to the list and move its storage.
        Behaviour* behaviour = _behaviours[i];
        if (!behaviour || !behaviour->IsLive()) continue;
        if (!std::exchange(behaviour->_started, true)) behaviour->OnStart();
        // Asked again because OnStart may have disabled or destroyed the behaviour.
        if (behaviour->IsLive()) hook(*behaviour);
    }
}

void Scene::FixedStep(float dt) {
    ForEachBehaviour([=](Behaviour& behaviour) { behaviour.OnFixedStep(dt); });
}

void Scene::Frame(float dt) {
    ForEachBehaviour([=](Behaviour& behaviour) { behaviour.OnFrame(dt); });
}

void Scene::LateFrame(float dt) {
    ForEachBehaviour([=](Behaviour& behaviour) { behaviour.OnLateFrame(dt); });
}

void Scene::Pause(bool paused) {
    ForEachBehaviour([=](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void Scene::Focus(bool focused) {
    ForEachBehaviour([=](Behaviour& behaviour) { behaviour.OnFocus(focused); });
}

void Scene::Quit() {
    // What never started is not started just to be told that the run is over.
    for (const Ref<Behaviour>& behaviour : std::vector(_behaviours)) {
        if (behaviour && behaviour->IsLive() && behaviour->_started) behaviour->OnQuit();
    }
}

// The list is trimmed last, so that it reflects both the destruction and the load.
void Scene::EndFrame() {
    DestroyDoomed();
    if (!_pendingLoad.empty()) Load(std::exchange(_pendingLoad, {}));

    std::erase_if(_behaviours, [](const Ref<Behaviour>& behaviour) {
        // Clearing `_listed` lets RefreshLive add the behaviour again when it next becomes live.
        if (behaviour) behaviour->_listed = behaviour->IsLive();
        return !behaviour || !behaviour->_listed;
    });
}

void Scene::DestroyAll() {
    // What outlives scenes goes last, as the rest may still call on it.
    for (const bool survivors : {false, true}) {
        for (SceneObject* object : _root->Children()) {
            if (survivors || !object->survivesSceneLoads) object->Destroy();
        }
        DestroyDoomed();
    }
}

void Scene::DestroyDoomed() {
    // Every hook runs before any memory goes. Hooks may doom more, so the lists grow meanwhile.
    std::size_t components = 0;
    std::size_t objects = 0;
    // Waiting components go before the next object, including those that a hook has just doomed.
    while (components < _doomedComponents.size() || objects < _doomedObjects.size()) {
        if (components < _doomedComponents.size()) {
            if (Component* component = _doomedComponents[components++]) component->Finish();
        } else if (SceneObject* object = _doomedObjects[objects++]) {
            object->FinishComponents();
        }
    }

    // The lists are emptied first, so whatever a destructor dooms waits for the next call.
    const auto doomedComponents = std::exchange(_doomedComponents, {});
    const auto doomedObjects = std::exchange(_doomedObjects, {});
    for (const Ref<Component>& component : doomedComponents) {
        // Something doomed twice is already gone at its second entry.
        if (!component) continue;
        auto& siblings = component->Object()._components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        // Held until the end of the pass, so the destructor runs when the list no longer contains
        // the component.
        const std::unique_ptr<Component> removed = std::move(*place);
        siblings.erase(place);
    }
    for (const Ref<SceneObject>& object : doomedObjects) {
        // A child doomed along with its parent is skipped if the parent came first, since that
        // expired its references.
        if (!object) continue;
        const std::unique_ptr<SceneObject> removed = object->Detach();
        // Destructors of components may still give things back, so none of the tree may look alive to them.
        removed->FindFirst(
            [](SceneObject& below) {
                below.ExpireRefs();
                return false;
            },
            Inactive::Include);
    }
}

} // namespace Tolva::Platform
