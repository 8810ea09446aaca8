/*
 * Notes the placement, opacity and parts of a fresh copy once, at construction. Each loan restores
 * the placement and opacity, and each release quiets the noted parts before the item joins the
 * idle queue again.
 */
#include "framework/pool/PoolItemContainer.h"

#include <utility>

#include "framework/anim/KavoroAnimationManager.h"
#include "framework/pool/PoolGroup.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"

namespace Tolva {

PoolItemContainer::PoolItemContainer(PoolGroup& group, SceneObject* object) : _group(group), _object(object) {
    if (!object) return;
    _originalPosition = object->localPosition;
    _originalScale = object->localScale;
    _originalRotation = object->localRotation;
    _originalOpacity = object->opacity;

    // Returning false keeps `FindFirst` going, so the search serves as a walk over the object and
    // everything below it.
    const auto note = [this](SceneObject& part) {
        _parts.emplace_back(&part);
        if (auto* animator = part.GetComponent<Platform::Animator>()) _animators.emplace_back(animator);
        return false;
    };
    object->FindFirst(note, Platform::Inactive::Include);
    object->SetActive(false);
}

SceneObject* PoolItemContainer::GetItem() {
    SceneObject* object = _object;
    if (!object) return nullptr;
    // Restored before activation, so nothing the last borrower changed here shows on the new loan.
    object->localPosition = _originalPosition;
    object->localScale = _originalScale;
    object->localRotation = _originalRotation;
    object->opacity = _originalOpacity;
    object->SetActive(true);
    return object;
}

void PoolItemContainer::Release() {
    // A second release of the same loan stops here. Otherwise the item would stand in the idle
    // queue twice and go to two borrowers.
    if (!std::exchange(_isLent, false)) return;

    for (const SceneObject* part : _parts) {
        if (part) Platform::KillTweens(*part);
    }
    for (Platform::Animator* animator : _animators) {
        KavoroAnimationManager::ClearAnimator(animator);
        if (auto* skeleton = dynamic_cast<Platform::Skeleton*>(animator)) skeleton->completed.Clear();
    }
    if (SceneObject* object = _object) {
        object->SetActive(false);
        object->SetParent(_group.container());
    }
    _group.ReleaseItem(*this);
}

} // namespace Tolva
