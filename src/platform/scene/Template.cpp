/*
 * Turns resolved template nodes into live objects in three passes: the whole tree with its
 * components attached, then the fields, then Create and RefreshLive. Each object keeps the node it
 * was built from, which LoadComponents reads its fields from and Clone builds from again.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateNode.h"

namespace Tolva::Platform {

std::shared_ptr<Template> Template::Load(Assets& assets, const std::string& path) {
    auto root = TemplateNode::Read(assets, path);
    if (!root) return nullptr;
    auto loaded = std::make_shared<Template>();
    loaded->_root = std::move(root);
    return loaded;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return *Build({_root}, parent).front();
}

std::vector<SceneObject*> Template::Build(const Nodes& nodes, SceneObject* parent) {
    std::vector<SceneObject*> objects;
    objects.reserve(nodes.size());
    for (const auto& node : nodes) objects.push_back(&BuildObject(node, parent));
    // A field may point to any object of the group, so all of them must exist before the first is
    // read. Likewise no component is created before all fields are loaded.
    for (SceneObject* object : objects) LoadComponents(*object);
    for (SceneObject* object : objects) {
        object->CreateComponents();
        object->RefreshComponents();
    }
    return objects;
}

SceneObject& Template::BuildObject(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(node->name, parent);
    object._source = node;
    object.tag = node->tag;
    object.layer = node->layer;
    object.localPosition = node->position;
    object.localScale = WithZ(node->scale, 1);
    object.localRotation = node->rotation;
    object.opacity = node->opacity;
    object.hidden = node->hidden;
    // At this point the object has no components or children, so switching it off calls no hooks.
    object.SetActive(node->active);

    const auto& registry = Runtime::Get<ComponentRegistry>();
    // Attach runs no hooks, unlike AddComponent. The order must match the node's entries, since
    // LoadComponents pairs the two by index.
    for (const auto& entry : node->components) object.Attach(registry.Make(entry.type));
    for (const auto& child : node->children) BuildObject(child, &object);
    return object;
}

void Template::LoadComponents(SceneObject& object) {
    const TemplateNode& node = *object._source;
    for (std::size_t i = 0; i < node.components.size(); ++i) {
        const TemplateNode::ComponentEntry& entry = node.components[i];
        // Fields are tracked only for the first instance of an entry; later ones get null and skip
        // the bookkeeping.
        std::set<const Json*> visited;
        const Fields::Source source{entry.place, &object, &entry.shared, entry.checked ? nullptr : &visited};
        const Fields fields(*entry.fields, source);

        Component& component = *object._components[i];
        fields.Read("enabled", component._enabled);
        component.Load(fields);
        // If Load throws, the flag stays unset and the next instance is checked instead.
        if (!std::exchange(entry.checked, true)) fields.RefuseUnread();
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) LoadComponents(*object._children[i]);
}

const Template::Nodes& Template::RootChildren() const {
    return _root->children;
}

} // namespace Tolva::Platform
