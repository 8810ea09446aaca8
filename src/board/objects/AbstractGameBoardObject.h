#pragma once

#include <string_view>

#include "board/level/GameBoardObjectParameter.h"
#include "board/objects/ObjectSkin.h"
#include "board/objects/Properties.h"
#include "engine/GameEngineConfig.h"
#include "framework/Prelude.h"

namespace Tolva {

class BoardCell;

/// The base of tiles, tile layers, blocks and covers: a position in board coordinates and a skin that
/// follows it. A value written before SetSkin is kept but not shown.
class AbstractGameBoardObject : public Tracked {
public:
    virtual ~AbstractGameBoardObject() = default;
    AbstractGameBoardObject(const AbstractGameBoardObject&) = delete;
    AbstractGameBoardObject& operator=(const AbstractGameBoardObject&) = delete;

    // GameBoardManager calls these: the first two once, in this order.
    virtual void SetParam(const OptionalParameter& param) = 0;
    virtual void SetSkin() = 0;
    virtual void UpdateMe(float delta) = 0;
    /// Gives back the skin and leaves the object inert. May be called twice.
    virtual void Destroy();

    /// The root of the object's visual; null before SetSkin and after Destroy.
    SceneObject* Skin() const;
    std::string_view GetSkinName() const { return _record.skinnamebase; }

    float x() const { return _fx; }
    float y() const { return _fy; }
    /// The depth within the display layer, after CalculateZOrder. Smaller is nearer.
    float z() const { return _fz; }
    Vec2 Position() const { return {_fx, _fy}; }
    float Scale() const { return _fScale; }
    float Alpha() const { return _fAlpha; }
    bool visible() const { return _bVisible; }
    /// The skin's position in the world; zero without a skin.
    Vec3 GetWorldPosition() const;

    // Position, depth and visibility are passed on to whatever lies on the object.
    void SetX(float value) { SetPosition({value, _fy}); }
    void SetY(float value) { SetPosition({_fx, value}); }
    void SetPosition(Vec2 position);
    void SetZ(float value);
    void SetVisible(bool value);
    void SetScale(float value);
    void SetAlpha(float value);

    /// The cell that the object belongs to; null once it has left the board.
    BoardCell* boardcell = nullptr;
    /// The cell that it was last given, which stays when it leaves.
    BoardCell* lastboardcell = nullptr;

protected:
    /// The object lies `depthOffset` nearer than the depth that it is given.
    AbstractGameBoardObject(const BoardObjectPropertyBase& record, float depthOffset);

    /// The cover of a block, the layer of a tile.
    virtual AbstractGameBoardObject* Attachment() const { return nullptr; }
    /// The depth offset of a kind: later kinds of a category lie nearer.
    template <class Kind>
    static constexpr float DepthOfKind(Kind kind) {
        return GameEngineConfig::OFFSET_TYPE_Z * static_cast<float>(kind);
    }
    float CalculateZOrder(float value) const { return value - _depthOffset; }
    /// The depth that the object was given.
    float GivenDepth() const { return _fz + _depthOffset; }

    ObjectSkin _skin;

private:
    const BoardObjectPropertyBase& _record;
    float _depthOffset;
    float _fScale = 1;
    float _fAlpha = 1;
    bool _bVisible = true;
    float _fx = 0;
    float _fy = 0;
    float _fz = 0;
};

} // namespace Tolva
