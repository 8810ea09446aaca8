/*
 * Puts a template instance on screen and gives access to its parts by path, throwing when the
 * content does not match. Construction creates the instance and destruction removes it, so its
 * owner controls how long it shows.
 */
#include "platform/standin/StandInDialog.h"

#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Tolva::Platform {
namespace {

template <class T>
T& ComponentOf(const SceneObject& part) {
    T* component = part.GetComponent<T>();
    if (!component) throw ContentError(part.FullPath() + " lacks the component that its dialog needs");
    return *component;
}

} // namespace

StandInDialog::StandInDialog(const std::string& name) {
    const std::string path = "Prefabs/StandIn/" + name;
    const auto source = TheAssets().Load<Template>(path);
    if (!source) throw ContentError(path + " is missing");
    _root = &source->Instantiate();
    _root->survivesSceneLoads = true;
}

StandInDialog::~StandInDialog() {
    // The reference is empty if the object has already been destroyed elsewhere, and then there is
    // nothing left to remove.
    if (!_root) return;
    _root->SetActive(false);
    _root->Destroy();
}

SceneObject& StandInDialog::Part(std::string_view path) const {
    SceneObject* part = _root->Find(path);
    if (!part) throw ContentError(_root->name + " has no " + std::string(path));
    return *part;
}

void StandInDialog::SetText(std::string_view path, std::string text) const {
    ComponentOf<Text>(Part(path)).text = std::move(text);
}

void StandInDialog::OnClick(std::string_view path, std::function<void()> handler) const {
    // Connected on behalf of this dialog, which is `Tracked`, rather than of the caller that
    // supplied the handler.
    ComponentOf<Button>(Part(path)).onClick.Connect(*this, std::move(handler));
}

} // namespace Tolva::Platform
