/*
 * Keeps the position, depth, visibility, scale and opacity of a board object in its own fields and
 * copies each to the skin when there is one. Position, depth and visibility also go on to the
 * attachment, while scale and opacity stay with the object.
 */
#include "board/objects/AbstractGameBoardObject.h"

#include "platform/scene/SceneObject.h"

namespace Tolva {

AbstractGameBoardObject::AbstractGameBoardObject(const BoardObjectPropertyBase& record, float depthOffset)
    : _record(record), _depthOffset(depthOffset) {}

void AbstractGameBoardObject::Destroy() {
    _skin.Release();
    ExpireRefs();
}

SceneObject* AbstractGameBoardObject::Skin() const {
    return _skin.Root();
}

Vec3 AbstractGameBoardObject::GetWorldPosition() const {
    return _skin.WorldPosition();
}

void AbstractGameBoardObject::SetPosition(Vec2 position) {
    _fx = position.x;
    _fy = position.y;
    // Only x and y change; the depth that SetZ wrote is put back.
    if (SceneObject* skin = Skin()) skin->localPosition = Platform::WithZ(position, skin->localPosition.z);
    if (AbstractGameBoardObject* attachment = Attachment()) attachment->SetPosition(position);
}

void AbstractGameBoardObject::SetZ(float value) {
    _fz = CalculateZOrder(value);
    if (SceneObject* skin = Skin()) skin->localPosition.z = _fz;
    // The attachment gets the raw value, since it subtracts its own offset: given 10, an offset of
    // 0.5 yields 9.5 here without shifting the attachment.
    if (AbstractGameBoardObject* attachment = Attachment()) attachment->SetZ(value);
}

void AbstractGameBoardObject::SetVisible(bool value) {
    _bVisible = value;
    _skin.SetActive(value);
    if (AbstractGameBoardObject* attachment = Attachment()) attachment->SetVisible(value);
}

void AbstractGameBoardObject::SetScale(float value) {
    _fScale = value;
    if (SceneObject* skin = Skin()) skin->localScale = {value, value, skin->localScale.z};
}

void AbstractGameBoardObject::SetAlpha(float value) {
    _fAlpha = value;
    if (SceneObject* skin = Skin()) skin->opacity = value;
}

} // namespace Tolva
