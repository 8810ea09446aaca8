/*
 * Reads a template file and everything it includes, and turns the result into a tree of nodes. The
 * Expander first works on plain JSON: it copies an included tree, lays the including object's
 * members over it and applies overrides to named descendants. MakeNode then splits each object
 * into properties, components and children. Errors are thrown as ContentError with the file or
 * object they concern, so a faulty template yields no node at all.
 */
#include "platform/scene/TemplateNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"

namespace Tolva::Platform {
namespace {

/// Makes room for `extra` more members. Left to itself, a growing object copies all that lies below it.
void ReserveMembers(Json& object, std::size_t extra) {
    auto& members = object.get_ref<Json::object_t&>();
    if (members.capacity() >= members.size() + extra) return;
    Json::object_t roomier;
    roomier.reserve(members.size() + extra);
    // Values are moved, so what lies below them stays where it is. Keys are const in this
    // container and have to be copied.
    for (auto& [key, value] : members) roomier.emplace_back(key, std::move(value));
    members.swap(roomier);
}

/// Turns a template file into one JSON tree without includes and overrides.
class Expander {
public:
    explicit Expander(Assets& assets) : _assets(assets) {}

    /// Null when there is no such file.
    const Json* ExpandFile(const std::string& path) {
        // A file included several times is expanded once per Expander.
        if (const auto known = _expanded.find(path); known != _expanded.end()) return &known->second;
        // If a includes b and b includes a, the list holds a and b when a comes up again, and the
        // error names b.json, where the include stands.
        if (std::ranges::find(_open, path) != _open.end()) Refuse(Format("\"{0}\" includes itself", path));
        const std::shared_ptr<Json> source = _assets.ReadJson(path + ".json");
        if (!source) return nullptr;

        _open.push_back(path);
        // The default name is the last part of the path: "ui/Button" gives "Button", and without a
        // slash rfind's npos plus 1 wraps to 0 and keeps it all. It is put in before expansion, so
        // it also replaces the name of a template that this file's root includes.
        if (source->is_object() && !source->contains("name")) {
            ReserveMembers(*source, 1);
            (*source)["name"] = path.substr(path.rfind('/') + 1);
        }
        Json tree = Expand(*source);
        _open.pop_back();
        return &_expanded.emplace(path, std::move(tree)).first->second;
    }

private:
    Json Expand(const Json& source) {
        if (!source.is_object()) Refuse("a template and each of its children must be an object");
        Json tree = Json::object();
        if (const auto include = source.find("include"); include != source.end()) {
            const Json* included = include->is_string() ? ExpandFile(include->get<std::string>()) : nullptr;
            if (!included) Refuse(Format("cannot include {0}", include->dump()));
            // A copy, because the expanded file is kept for other includes and this tree is about
            // to be changed.
            tree = *included;
        }
        Change(tree, source);
        return tree;
    }

    // Members are applied in the order written, so an override reaches a child added by the same
    // object only if "children" stands before it. Children are added to those already there, never
    // replaced.
    void Change(Json& tree, const Json& changes) {
        if (!changes.is_object()) Refuse("an override must be an object");
        ReserveMembers(tree, changes.size());
        for (const auto& [key, value] : changes.items()) {
            // Expand has dealt with this key already.
            if (key == "include") continue;
            if (key == "children") {
                if (!value.is_array()) Refuse("\"children\" must be a list");
                for (const Json& child : value) tree["children"].push_back(Expand(child));
            } else if (key == "override") {
                for (const auto& [path, change] : value.items()) Change(Descendant(tree, path), change);
            } else if (value.is_null()) {
                // Null takes out an included component, or sends a property back to its default in
                // TemplateNode.
                tree.erase(key);
            } else {
                // Objects merge member by member, while lists and plain values are replaced whole.
                // {"a": 1, "b": 2} patched with {"b": null, "c": 3} becomes {"a": 1, "c": 3}.
                tree[key].merge_patch(value);
            }
        }
    }

    // For "Panel/Title" the name is "Panel" and the search goes on below it with "Title". The
    // first child of that name decides; a later namesake is not tried.
    Json& Descendant(Json& tree, std::string_view path) const {
        const std::string_view name = path.substr(0, path.find('/'));
        if (tree.contains("children")) {
            for (Json& child : tree["children"]) {
                if (!child.contains("name") || child["name"] != std::string(name)) continue;
                return name == path ? child : Descendant(child, path.substr(name.size() + 1));
            }
        }
        Refuse(Format("there is no \"{0}\" to override in {1}", name, tree.value("name", Json("")).dump()));
    }

    // Needs an open file to name. Expand and its helpers run only while one is on the list, and
    // ExpandFile refuses only after finding the path there.
    [[noreturn]] void Refuse(const std::string& reason) const {
        throw ContentError(Format("{0}.json: {1}", _open.back(), reason));
    }

    Assets& _assets;
    std::vector<std::string> _open; ///< the chain of includes being read
    // ExpandFile hands out pointers into this map, which stay valid as further files are added.
    std::map<std::string, Json> _expanded;
};

// The case of the first letter tells components from properties.
bool NamesComponent(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

void ReadProperties(const Json& properties, const std::string& place, TemplateNode& node) {
    std::set<const Json*> visited;
    const Fields::Source source{.place = place, .visited = &visited};
    const Fields fields(properties, source);
    fields.Read("name", node.name);
    fields.Read("tag", node.tag);
    fields.Read("position", node.position);
    fields.Read("scale", node.scale);
    fields.Read("rotation", node.rotation);
    fields.Read("opacity", node.opacity);
    fields.Read("active", node.active);
    fields.Read("hidden", node.hidden);
    fields.Read("layer", node.layer);
    fields.RefuseUnread();
}

// The place grows on the way down, as in "menu.json: Panel/Title", and a component's place adds
// its type.
std::shared_ptr<const TemplateNode> MakeNode(const Json& tree, const std::string& placeOfParent) {
    const Json name = tree.value("name", Json(""));
    const std::string place = placeOfParent + (name.is_string() ? name.get<std::string>() : "?");
    const auto node = std::make_shared<TemplateNode>();

    Json properties = Json::object();
    for (const auto& [key, value] : tree.items()) {
        if (key == "children") {
            for (const Json& child : value) node->children.push_back(MakeNode(child, place + "/"));
        } else if (!NamesComponent(key)) {
            properties[key] = value;
        } else if (const auto& registry = Runtime::Get<ComponentRegistry>(); registry.Knows(key)) {
            // The fields are copied into an object of their own, since the expanded tree goes away
            // when Read returns.
            node->components.push_back(
                {key, Format("{0}: {1}", place, key), std::make_shared<const Json>(value)});
        } else if (!registry.skipUnknown) {
            throw ContentError(Format("{0}: unknown component \"{1}\"", place, key));
        }
    }
    ReadProperties(properties, place, *node);
    return node;
}

} // namespace

std::shared_ptr<const TemplateNode> TemplateNode::Read(Assets& assets, const std::string& path) {
    Expander expander(assets);
    const Json* tree = expander.ExpandFile(path);
    return tree ? MakeNode(*tree, path + ".json: ") : nullptr;
}

} // namespace Tolva::Platform
