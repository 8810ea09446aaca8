/*
 * Checks scroll lists and grids that show long data with a small set of reused cells. MakeView
 * boots an idle game with a viewport, an empty content and a model cell; a controller or module
 * then fills the content, and ScrollTo moves it. The tests compare the numbers in the live cells,
 * read by Shown, with those expected at that position, and the count of cell objects with a fixed
 * number.
 */
#include <algorithm>
#include <numeric>

#include "platform/assets/Assets.h"
#include "support/IdleGame.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/scroll/UIModuleScrollView.h"

namespace Tolva::Testing {
namespace {

using namespace UIModule;
using Numbers = std::vector<int>;

// A cell that remembers the number it was given; -1 means that it has had none. The data must hold
// exactly an int, or any_cast throws.
struct NumberCell : ScrollItem {
    void OnAwake() override {}
    void SetInfo(const std::any& data, IScrollReceiver* receiver) override {
        ScrollItem::SetInfo(data, receiver);
        number = std::any_cast<int>(data);
    }

    int number = -1;
};

/// From `first` up to but without `end`.
Numbers Range(int first, int end) {
    Numbers numbers(end - first);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

ScrollList<int> ListOf(int count) {
    return std::make_shared<Numbers>(Range(0, count));
}

/// A viewport of 3.7 by 4.2 cells.
class ScrollViewTest : public IdleGame {
protected:
    void MakeView(bool horizontal = false) {
        overlay.Write("View.json", R"({"Canvas": {}, "children": [
            {"name": "Cell", "active": false, "Rect": {"size": 100}, "Button": {}, "UIModuleButton": {}, "NumberCell": {}},
            {"name": "View", "Rect": {"size": [370, 420]}, "ClipMask": {}, "ScrollRect": {"content": "Content"},
             "children": [{"name": "Content", "Rect": {"size": 7}}]}]})");
        Boot();
        // The template names NumberCell, so the type is registered before the template is loaded.
        RegisterComponent<NumberCell>("NumberCell");
        SceneObject& root = Platform::TheAssets().Load<Platform::Template>("View")->Instantiate();
        view = root.FindComponent<Platform::ScrollRect>("View");
        view->horizontal = horizontal;
        view->vertical = !horizontal;
        cell = root.FindComponent<NumberCell>("Cell");
    }

    void ScrollTo(Vec2 position) {
        view->content->SetAnchoredPosition(position);
        // Sent by hand after the move, so that listeners find the new position.
        view->onValueChanged.Emit({});
    }

    int CellCount() const { return view->content->Object().ChildCount(); }

    Numbers Shown() const {
        Numbers numbers;
        for (const NumberCell* each : view->content->Object().GetComponentsInChildren<NumberCell>()) {
            if (each->IsAlive()) numbers.push_back(each->number);
        }
        std::ranges::sort(numbers);
        return numbers;
    }

    Ref<Platform::ScrollRect> view;
    Ref<NumberCell> cell;
};

TEST_F(ScrollViewTest, AListKeepsThreePagesAroundTheViewInEveryDirection) {
    struct Case {
        eScrollPattern pattern;
        int page;
        Vec2 step; ///< of the content, to scroll by one cell
    };
    const Case cases[] = {{eScrollPattern::VerticalDown, 5, {0, 110}},
                          {eScrollPattern::VerticalUp, 5, {0, -110}},
                          {eScrollPattern::Horizontal, 3, {-110, 0}}};
    for (const auto& [pattern, page, step] : cases) {
        MakeView(pattern == eScrollPattern::Horizontal);
        // With the spacing a cell takes 110 units, and 407 by 462 is again 3.7 by 4.2 cells.
        view->Viewport().SetSizeDelta({407, 462});
        ScrollViewController<int> list;
        list.OnInit(view, {10, 10}, cell, pattern);
        list.OnEnter(ListOf(100));
        EXPECT_EQ(Shown(), Range(0, 2 * page));

        // Twenty cells on with a page of 5, the content holds 15 to 29: the page before, the one
        // in view and the one after.
        for (int cells = 0; cells <= 4 * page; ++cells) ScrollTo(step * static_cast<float>(cells));
        EXPECT_EQ(Shown(), Range(3 * page, 6 * page));
        // The cells keep their places while the data moves up by one, so place 15 now shows 16.
        list.RemoveData(0);
        EXPECT_EQ(Shown(), Range(3 * page + 1, 6 * page + 1))
            << "a change must not move the cells out of view";
        for (int cells = 4 * page; cells >= page; --cells) ScrollTo(step * static_cast<float>(cells));
        EXPECT_EQ(Shown(), Range(1, 3 * page + 1));
        EXPECT_EQ(CellCount(), 3 * page);
    }
}

TEST_F(ScrollViewTest, AGridKeepsOneRowMoreThanItShows) {
    MakeView();
    GridScrollViewController<int> grid;
    grid.OnInit(view, {}, cell);
    grid.OnEnter(ListOf(0));
    EXPECT_EQ(view->content->Size(), (Vec2{7, 7}));
    EXPECT_EQ(Shown(), Numbers{});

    const auto list = ListOf(40);
    grid.OnEnter(list);
    // Three columns of 100 fit into 370, so 40 items need 14 rows, 1400 high.
    EXPECT_EQ(view->content->Size(), (Vec2{370, 1400}));
    ScrollTo({0, -50});
    EXPECT_EQ(Shown(), Range(0, 18));
    // Nine rows lie above 950, so the first number shown is 27; the 13 items left need fewer cells
    // than the 18 that exist.
    ScrollTo({0, 950});
    EXPECT_EQ(Shown(), Range(27, 40));
    EXPECT_EQ(CellCount(), 18);
    // Thirty items fill ten rows, 1000 high; less the viewport's 420 that is 580.
    grid.OnMovePosition(30);
    EXPECT_EQ(view->content->AnchoredPosition(), (Vec2{0, 580}));

    grid.OnExit();
    ScrollTo({0, 300});
    EXPECT_EQ(Shown(), Numbers{});
    EXPECT_EQ(list->size(), 40U);
}

TEST_F(ScrollViewTest, AModuleMakesItsCellsOnceAndHearsWhichIsTouched) {
    struct Module : UIModuleScrollView<int> {
        using UIModuleScrollView::UIModuleScrollView;
        void SetScrollInfo() override { OnScrollEnter(list); }
        void OnSelectEvent(ScrollItem& item) override { selected = dynamic_cast<NumberCell&>(item).number; }

        ScrollList<int> list = ListOf(3);
        int selected = -1;
    };
    MakeView();
    Module module(view, cell, eScrollPattern::VerticalDown);
    module.Panel = &view->Object();
    module.OnEnterModule();
    // Entering again must not make a second set: 15 is three pages of 5, though the list has 3
    // items.
    module.OnEnterModule();
    EXPECT_EQ(CellCount(), 15);
    Frames(30);
    // 150 below the viewport's upper edge is the middle of the second cell, which holds 1.
    game->Tap({360, 640 - 210 + 150});
    EXPECT_EQ(module.selected, 1);

    module.OnExitModule();
    // The module shares this list and empties it on leaving, while the grid's OnExit above left
    // its list whole.
    EXPECT_TRUE(module.list->empty());
    EXPECT_FALSE(view->Object().IsActiveSelf());
}

TEST_F(ScrollViewTest, WithoutACellOrAPatternNothingHappens) {
    MakeView();
    // The grid lacks a model cell and the list gets a raw 9 for its pattern; the calls below must
    // pass without making a cell, even with three items to show.
    UIModuleGridScrollView<int> grid(view, nullptr);
    UIModuleScrollView<int> list(view, cell, static_cast<eScrollPattern>(9));
    grid.OnEnterModule();
    grid.AddData(1);
    grid.OnMovePosition(1);
    list.OnEnterModule();
    list.OnScrollEnter(ListOf(3));
    list.ClearData();
    EXPECT_EQ(CellCount(), 0);
}

} // namespace
} // namespace Tolva::Testing
