/*
 * Attaches, finds and samples scene objects, and takes path texts apart. Both forms of
 * AttachObject end in SceneObjectFactory::AddChild, which resets the object's transform and layer.
 * The path functions work on the text alone and do not look at the disk.
 */
#include "framework/util/EngineAssist.h"

#include "framework/util/SceneObjectFactory.h"
#include "platform/scene/Template.h"

namespace Tolva::EngineAssist {
namespace {

constexpr std::string_view Slashes = "/\\";

} // namespace

SceneObject* AttachObject(SceneObject* parent, SceneObject* object, bool instantiate) {
    // From here on the clone stands in for the argument: it is what gets attached and returned,
    // and the original stays where it was.
    if (object && instantiate) object = &object->Clone(parent);
    SceneObjectFactory::AddChild(parent, object);
    return object;
}

SceneObject& AttachObject(SceneObject* parent, const Platform::Template& source) {
    // Instantiate has already made the copy, so false avoids a second one. The dereference holds
    // without a parent too, since the object itself is returned and not the result of AddChild.
    return *AttachObject(parent, &source.Instantiate(parent), false);
}

SceneObject* NextChildTransform(const SceneObject* object) {
    return object ? object->Child(0) : nullptr;
}

SceneObject* FindChildSceneObject(const SceneObject* object, std::string_view path) {
    return object ? object->Find(path) : nullptr;
}

SceneObject* FindChildDeep(const SceneObject* object, std::string_view path) {
    if (!object) return nullptr;
    // Each branch is searched to its end before the next, so a deep match under the first child
    // comes before a shallow one under the second.
    if (SceneObject* found = object->Find(path)) return found;
    for (const SceneObject* child : object->Children()) {
        if (SceneObject* found = FindChildDeep(child, path)) return found;
    }
    return nullptr;
}

SceneObject& Sample(const Platform::Template& source) {
    SceneObject& sample = source.Instantiate();
    sample.SetActive(false);
    // Destruction waits for the end of the frame, so callers may read the sample now but must not
    // keep the reference.
    sample.Destroy();
    return sample;
}

bool GetActive(const Component* component) {
    return component && component->IsLive();
}

std::string GetFileName(std::string_view srcPath, bool bRemoveExtension) {
    const std::size_t slash = srcPath.find_last_of(Slashes);
    const std::string_view name = slash == std::string_view::npos ? srcPath : srcPath.substr(slash + 1);
    // Only the last extension goes: "a/b.tar.gz" gives "b.tar". Without a dot, rfind gives npos
    // and the whole name stays.
    return std::string(bRemoveExtension ? name.substr(0, name.rfind('.')) : name);
}

std::string GetFileExt(std::string_view srcPath) {
    // Looking at the file name alone keeps dots in directories out: "v1.2/readme" has no
    // extension.
    const std::string name = GetFileName(srcPath, false);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

std::string GetDirectory(std::string_view srcPath) {
    const std::size_t slash = srcPath.find_last_of(Slashes);
    return slash == std::string_view::npos ? "" : std::string(srcPath.substr(0, slash));
}

std::string CombinePath(std::string_view lhPath, std::string_view rhPath) {
    std::string path(lhPath);
    if (!path.empty() && !rhPath.empty() && !path.ends_with('/')) path += '/';
    return path += rhPath;
}

} // namespace Tolva::EngineAssist
