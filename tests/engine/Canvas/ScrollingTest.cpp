/*
 * Drives scroll views, a recycling list and a carousel with a simulated finger, the wheel and
 * direct calls, then checks where the content rests and which cells are shown. The list and
 * carousel classes merely supply a cell template and, for the list, a cell size; their engine
 * bases hand items to the cells, which record them. Tests build the views from YAML text, fill
 * them with consecutive integers and read back the numbers in sorted order.
 */
#include <numeric>

#include "engine/Canvas/Scrolling/Carousel.h"
#include "engine/Canvas/Scrolling/RecyclingList.h"
#include "engine/Input/Input.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Testing {

using namespace Engine;

// Keeps what the view hands it, so that a test can read the number shown, how often the cell was
// filled and where the carousel placed it. A number of -1 means the cell was not filled yet.
class NumberCell : public ListCell<int> {
public:
    void UpdateContent(const int& item) override {
        number = item;
        ++fills;
    }
    void UpdatePosition(float value) override { position = value; }

    int number = -1;
    int fills = 0;
    float position = 0;
};

class NumberList : public RecyclingList<int> {
    SceneObject& CellTemplate() const override { return Content::Get<SceneObject>("test/cell"); }
    float CellSize() const override { return 90; }
};

class NumberCarousel : public Carousel<int> {
    SceneObject& CellTemplate() const override { return Content::Get<SceneObject>("test/cell"); }
};

ENGINE_TYPE(NumberCell, ListCell<int>) {}
ENGINE_TYPE(NumberList, RecyclingList<int>) {}
ENGINE_TYPE(NumberCarousel, Carousel<int>) {}

namespace {

using testing::ElementsAre;

class ScrollingTest : public CanvasTest {
protected:
    // The content is 1300 high in a view of 300, so it can travel 1000. An offset of 200 then
    // reads as a normalized y of 1 - 200 / 1000 = 0.8, where 1 is the top.
    ScrollView& ShowView(const std::string& settings = "") {
        Show("View: {RectTransform: {size: 300}, ScrollView: {content: ./Content, " + settings +
             "}, children: {Content: {RectTransform: {anchor: FillTop, size: [0, 1300]}}}}");
        return The<ScrollView>("View");
    }

    static std::vector<int> Numbers(int count, int first = 0) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    static std::vector<int> NumbersShown(const Component& view) {
        std::vector<int> numbers;
        for (const NumberCell* cell : view.GetComponentsInChildren<NumberCell>()) numbers.push_back(cell->number);
        // Reused cells need not stand in the order of their numbers, so sorting makes the result
        // comparable.
        std::ranges::sort(numbers);
        return numbers;
    }

    const std::string cellTemplate = "cell: {RectTransform: {}, NumberCell: {}}";
};

TEST_F(ScrollingTest, FollowsTheFingerThenCoastsToRestEvenInAPause) {
    ScrollView& view = ShowView();
    // With time scaled to 0, dragging and coasting must still run, so neither may depend on scaled
    // time.
    Time::SetScale(0);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
    finger.Press("View");
    finger.MoveBy({50, 200}, 10);
    EXPECT_EQ(view.GetContent().AnchoredPosition(), Vec2(0, 200));
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.8f);
    finger.Release();
    StepSeconds(4);
    EXPECT_GT(view.GetContent().AnchoredPosition().y, 500);
    EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(ScrollingTest, ResistsBeyondAnEndAndSpringsBack) {
    ScrollView& view = ShowView();
    finger.Press("View");
    finger.MoveBy({0, -200}, 10);
    // A pull of 200 beyond the top moves the content by less than half of that.
    EXPECT_THAT(view.GetContent().AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    finger.Release();
    StepSeconds(1);
    EXPECT_NEAR(view.GetContent().AnchoredPosition().y, 0, 1e-3);

    view.SetVelocity({0, 9000});
    StepSeconds(2);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-5);
}

TEST_F(ScrollingTest, TheWheelAndARigidViewStopAtTheEnds) {
    ScrollView& view = ShowView("elastic: false, inertia: false");
    finger.Drag("View", {0, -100});
    EXPECT_EQ(view.GetContent().AnchoredPosition().y, 0);
    finger.Drag("View", {0, 100});
    Step(10);
    EXPECT_EQ(view.GetContent().AnchoredPosition().y, 100);
    Input::Scroll({0, -100});
    Step();
    EXPECT_EQ(view.GetContent().AnchoredPosition().y, 1000);
}

TEST_F(ScrollingTest, AListHasCellsOnlyForWhatIsInView) {
    Show(
        R"(List: {RectTransform: {anchor: BottomLeft, size: 300}, NumberList: {content: ./Content, spacing: 10, padding: [5, 0]},
      children: {Content: {RectTransform: {}}}})",
        cellTemplate);
    NumberList& list = The<NumberList>("List");
    list.UpdateData(Numbers(1000));
    EXPECT_THAT(NumbersShown(list), ElementsAre(0, 1, 2));
    // Cells are 90 + 10 = 100 apart, so cell 1 spans 100 to 190 below the top of the list, and its
    // lower edge lies at 300 - 190 = 110. Padding of 5 on both sides leaves a width of 290.
    EXPECT_THAT(RectTransform::Of(*list.CellAt(1)).ScreenRect(), Covers(5, 110, 290, 90));

    finger.Press("List");
    finger.MoveBy({0, 150}, 5);
    Step(30);
    finger.Release();
    // Scrolled by 150, the list spans 150 to 450, which still cuts cell 1 (100 to 190) and cell 4
    // (400 to 490).
    EXPECT_THAT(NumbersShown(list), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(static_cast<NumberCell*>(list.CellAt(2))->fills, 1) << "a cell that stays in view is left alone";

    list.JumpTo(500);
    list.UpdateData(Numbers(1000, 1000));
    EXPECT_THAT(NumbersShown(list), ElementsAre(1500, 1501, 1502));
    EXPECT_EQ(list.GetContent().ChildCount(), 4);

    list.UpdateData(Numbers(5));
    // Five cells are 490 high, so the offset falls back to 190, exactly where cell 1 ends. The
    // superset leaves open whether that cell still counts as in view.
    EXPECT_THAT(NumbersShown(list), testing::IsSupersetOf({2, 3, 4}));
    list.UpdateData({});
    Step();
    EXPECT_THAT(NumbersShown(list), testing::IsEmpty());
}

TEST_F(ScrollingTest, AListCanBeFilledBeforeItIsShownOrLaidOut) {
    SceneObject& screen =
        Show(R"(Popup: {active: false, RectTransform: {size: 200}, RowLayout: {share: true}, children: {
      List: {RectTransform: {}, NumberList: {content: ./Content}, children: {Content: {RectTransform: {}}}}}})",
             cellTemplate);
    NumberList& list = *screen.GetComponentInChildren<NumberList>(Inactive::Include);
    list.ScrollToTop();
    list.UpdateData(Numbers(10));
    list.GetSceneObject().Parent()->SetActive(true);
    Step(2);
    EXPECT_THAT(NumbersShown(list), ElementsAre(0, 1, 2));
    EXPECT_FLOAT_EQ(RectTransform::Of(*list.CellAt(0)).Width(), 200);
}

TEST_F(ScrollingTest, ACarouselSnapsAndAnnouncesOnlyThePlayersChoice) {
    Show("Heroes: {RectTransform: {size: [800, 200]}, NumberCarousel: {cellInterval: 0.25}}", cellTemplate);
    NumberCarousel& carousel = The<NumberCarousel>("Heroes");
    std::vector<int> chosen;
    carousel.OnSelectionChanged().Add(nullptr, [&](int index) { chosen.push_back(index); });
    carousel.UpdateData(Numbers(8));
    EXPECT_THAT(NumbersShown(carousel), ElementsAre(0, 1, 2));

    carousel.ScrollTo(4, 1, Ease::Linear);
    Step(30);
    EXPECT_NEAR(carousel.ScrollPosition(), 2, 1e-3);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(static_cast<NumberCell*>(carousel.CellAt(4))->position, 0.5f);
    EXPECT_FLOAT_EQ(static_cast<NumberCell*>(carousel.CellAt(5))->position, 0.75f);

    // Cells are 0.25 * 800 = 200 pixels apart, so 130 to the right goes from 4 to 3.35, which
    // snaps to 3. The long drag ends at 7, the last of eight. The ScrollTo(4) before them must not
    // appear in chosen.
    finger.Drag("Heroes", {130, 0}, 60);
    StepSeconds(1);
    EXPECT_EQ(carousel.ScrollPosition(), 3);
    finger.Drag("Heroes", {-3000, 0});
    StepSeconds(1);
    EXPECT_EQ(carousel.ScrollPosition(), 7);
    EXPECT_THAT(chosen, ElementsAre(3, 7));
}

TEST_F(ScrollingTest, AListAlsoRunsSideways) {
    Show(R"(List: {RectTransform: {anchor: BottomLeft, size: [180, 50]}, children: {Content: {RectTransform: {}}},
      NumberList: {content: ./Content, horizontal: true, vertical: false, inertia: false}})",
         cellTemplate);
    NumberList& list = The<NumberList>("List");
    list.UpdateData(Numbers(6));
    finger.Drag("List", {-135, 20}, 5);
    // Six cells of 90 make 540 in a view of 180, so 135 of the 360 to travel is 0.375. Cell 2
    // begins at 180 and appears at 180 - 135 = 45.
    EXPECT_FLOAT_EQ(list.NormalizedPosition().x, 0.375f);
    EXPECT_THAT(NumbersShown(list), ElementsAre(1, 2, 3));
    EXPECT_THAT(RectTransform::Of(*list.CellAt(2)).ScreenRect(), Covers(45, 0, 90, 50));
}

} // namespace
} // namespace Testing
