#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {

class Batch;
class Camera;
class Graphic;

/// The place of a camera or canvas among the others; the least is drawn first.
struct DrawOrder {
    float depth = 0;
    /// A canvas lies over a camera of the same depth.
    bool isCanvas = false;
    int sortingOrder = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// From the world, as every canvas sees it, to pixels of `Device::screenSize` from the bottom left.
Affine CanvasToScreen();

/// One walk through the scene, which gathers what is to be drawn. Components call the first group of
/// operations from `OnDraw`; each acts on the whole of the object being visited and on its descendants.
class DrawContext {
public:
    void Submit(Graphic& graphic);
    void AddCamera(const Camera& camera);
    /// Graphics from here down are drawn in tree order, as a layer of their own.
    void BeginCanvas(DrawOrder order);
    void MultiplyOpacity(float opacity);
    /// Cuts off what lies outside `area`, which is in the object's own units. A turned object is cut along
    /// its upright bounds.
    void Clip(const Rect& area);

    /// Forgets the last walk and makes a new one.
    void Gather(SceneObject& root);
    /// Draws what was gathered. `screenToPixels` leads from `Device::screenSize` to the display's pixels.
    void Draw(Batch& batch, const Affine& screenToPixels);

private:
    static constexpr int NoCanvas = -1;

    /// What an object hands down to its children.
    struct State {
        Affine toWorld;
        Color tint;
        float z = 0;
        Layer layer = Layer::Default;
        int canvas = NoCanvas; ///< an index of `_passes`
        std::optional<Rect> clip;
    };
    struct Item {
        Graphic* graphic = nullptr;
        const Pose* pose = nullptr;
        State state;
    };
    struct Pass {
        DrawOrder order;
        int index = 0;
        const Camera* camera = nullptr; ///< null for a canvas
    };

    void Visit(SceneObject& object, const State& inherited);
    void SelectItems(const Pass& pass);

    std::uint32_t _drawing = 0;
    State* _state = nullptr;
    std::vector<Item> _items;
    std::vector<Pass> _passes;
    std::vector<const Item*> _selected;
};

} // namespace Tolva::Platform
