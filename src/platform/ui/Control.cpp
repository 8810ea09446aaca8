/*
 * Requires a rectangle at load, because touches are only matched against rectangles, and works out
 * on each call whether the control may act.
 */
#include "platform/ui/Control.h"

#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {

void Control::Load(const Fields& fields) {
    RectTransform::Require(Object(), fields);
    fields.Read("interactable", interactable);
}

bool Control::AcceptsInput() const {
    if (!IsLive() || !interactable) return false;
    // Starts at the control's own object and goes up to the root; a disabled group has no say.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

} // namespace Tolva::Platform
