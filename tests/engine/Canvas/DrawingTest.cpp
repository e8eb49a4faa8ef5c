/*
 * Shows small screens written in YAML and checks what they would draw: the vertices and batches of
 * a DrawQueue, or the pixels of a screenshot where clipping, materials and lettering matter. A
 * test calls Show, changes a widget, then asks Drawn again. That refills the fixture's one queue,
 * so a reference taken earlier then sees the new contents. Positions are in pixels from the bottom
 * left, with y upwards. World renderers are instead submitted by hand to a queue begun with a
 * camera.
 */
#include "engine/Canvas/Text/WorldText.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Canvas/Widgets/InterfaceParticles.h"
#include "engine/Render/Camera.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/support/Screenshot.h"

namespace Testing {
namespace {

using namespace Engine;

class CanvasDrawingTest : public CanvasTest {
protected:
    // Grows from the first vertex, since a box started at the origin would take in a point that
    // was not drawn. The queue must hold at least one vertex.
    static Bounds Extent(const DrawQueue& queue) {
        Bounds extent{queue.QuadVertices().front().position, {}};
        for (const QuadVertex& vertex : queue.QuadVertices()) extent.Encapsulate(vertex.position);
        return extent;
    }

    Rect DrawnRect() {
        const Bounds extent = Extent(Drawn());
        return Rect::FromCorners(extent.Min(), extent.Max());
    }

    // Adds up the triangles, three indices at a time, as half the length of the cross product of
    // two sides. An empty queue gives 0, so this can be asked when nothing shows, where DrawnRect
    // cannot. Overlapping triangles count twice.
    float DrawnArea() {
        const DrawQueue& queue = Drawn();
        const auto corner = [&](std::size_t at) { return queue.QuadVertices()[queue.QuadIndices()[at]].position; };
        float area = 0;
        for (std::size_t at = 0; at < queue.QuadIndices().size(); at += 3) {
            area += Length(Cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at))) / 2;
        }
        return area;
    }

    // The bottom left anchor puts the image's corner at 0, 0, so the expected rectangles can be
    // read as parts of 200 by 100.
    void ShowImage(const std::string& settings) {
        Show("Image: {RectTransform: {anchor: BottomLeft, size: [200, 100]}, Image: {" + settings + "}}");
    }
};

TEST_F(CanvasDrawingTest, FillsCoverTheirShare) {
    // A quarter of 200 by 100 is 5000, whatever the direction. The round fills start at the top:
    // the first quarter clockwise is the upper right, from 100, 50, and counterclockwise it is the
    // upper left.
    const std::pair<std::string, Rect> cases[] = {
        {"fill: LeftToRight", {0, 0, 50, 100}},
        {"fill: RightToLeft", {150, 0, 50, 100}},
        {"fill: BottomToTop", {0, 0, 200, 25}},
        {"fill: TopToBottom", {0, 75, 200, 25}},
        {"fill: Clockwise", {100, 50, 100, 50}},
        {"fill: CounterClockwise", {0, 50, 100, 50}},
        {"fill: LeftToRight, sprite: ui/skin/pill", {0, 0, 50, 100}},
    };
    for (const auto& [settings, part] : cases) {
        SCOPED_TRACE(settings);
        ShowImage(settings + ", fillAmount: 0.25");
        EXPECT_THAT(DrawnRect(), Covers(part.x, part.y, part.width, part.height));
        EXPECT_NEAR(DrawnArea(), 5000, 1);
        // An amount above 1 counts as full, 200 * 100 = 20000, and does not stretch the image.
        The<Image>("Image").SetFillAmount(7);
        EXPECT_NEAR(DrawnArea(), 20000, 1);
        // NaN fails every ordered comparison, so a plain clamp could let it through into the
        // vertices. It must draw nothing.
        The<Image>("Image").SetFillAmount(NAN);
        EXPECT_EQ(DrawnArea(), 0);
    }
}

TEST_F(CanvasDrawingTest, AnImageKeepsItsShapeOrTakesItsNativeSize) {
    ShowImage("sprite: icons/heart, keepAspect: true");
    // The square heart is limited by the height of 100 and centred in the width: (200 - 100) / 2 =
    // 50.
    EXPECT_THAT(DrawnRect(), Covers(50, 0, 100, 100));
    Image& image = The<Image>("Image");
    image.SetOverrideSprite(&Get<Sprite>("ui/skin/circle"));
    // The native size is taken from the override while there is one, not from the heart beneath
    // it.
    image.SetNativeSize();
    EXPECT_THAT(DrawnRect(), Covers(0, 0, 128, 128));
    image.SetOverrideSprite(nullptr);
    EXPECT_EQ(Drawn().Quads().front().style.texture, &Get<Sprite>("icons/heart"));
}

TEST_F(CanvasDrawingTest, GroupsMultiplyAndClippersIntersect) {
    Show(R"(
    Outer: {RectTransform: {anchor: BottomLeft, size: 100}, Clipper: {}, CanvasGroup: {alpha: 0.5}, children: {
      Inner: {RectTransform: {anchor: BottomLeft, at: 50, size: 100}, Image: {}, Clipper: {}, CanvasGroup: {alpha: 0.4}},
      Outside: {RectTransform: {anchor: BottomLeft, at: 100, size: 100}, Image: {}}}})");
    const DrawQueue& queue = Drawn();
    // Four vertices are Inner's alone. Outer has no graphic, and Outside starts at 100, where
    // Outer's clip ends, so it is left out of the queue.
    ASSERT_EQ(queue.QuadVertices().size(), 4u);
    // 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(queue.QuadVertices()[0].color.a, 51);
    // Outer spans 0 to 100 and Inner 50 to 150, which leaves 50 to 100 on both axes.
    EXPECT_THAT(*queue.Quads()[0].style.clip, Covers(50, 50, 50, 50));
}

TEST_F(CanvasDrawingTest, BatchesMergeOnlyWhereTheOrderCannotShow) {
    Show(R"(
    Grid: {RectTransform: Fill, GridLayout: {spacing: 10}, children: {
      Cell: {repeat: 40, RectTransform: {}, Image: ui/skin/card, Label: {text: "12"}}}},
    Cover: {active: false, RectTransform: {anchor: TopLeft, size: 80}, Image: ui/skin/card})");
    // The cells do not overlap, so the 40 cards can go into one batch and the 40 labels into a
    // second, though card and label alternate in the hierarchy.
    EXPECT_EQ(Drawn().Quads().size(), 2u);
    FindWidget("Grid").Parent()->Find("Cover")->GetSceneObject().SetActive(true);
    // Cover lies over the first cell and its label. Joining the earlier batch of cards would put
    // it under that label, so it needs a third batch, drawn last.
    ASSERT_EQ(Drawn().Quads().size(), 3u);
    EXPECT_EQ(Drawn().Quads().back().style.texture, &Get<Sprite>("ui/skin/card"));
}

TEST_F(CanvasDrawingTest, PixelsAreClippedGreyedAndLettered) {
    Show(R"(
    Paper: {RectTransform: Fill, Image: {color: "#0000ff"}},
    Window: {RectTransform: {anchor: BottomLeft, size: 100}, Clipper: {}, children: {
      Wide: {RectTransform: {size: 400}, Image: {color: "#ff0000"}}}},
    Locked: {RectTransform: {anchor: TopLeft, size: 100}, Image: {color: "#ff0000", material: ui/styles/grey}},
    Letter: {RectTransform: {}, Label: {text: I, size: 300, color: "#00ff00", style: ui/styles/outlined}})");
    const Picture screen = Screenshot();
    const Color32 paper(0, 0, 255);
    // Wide reaches far beyond Window, so columns 99 and 100 show that the clip ends exactly at the
    // edge of 100.
    EXPECT_EQ(screen.At(99, 50), Color32(255, 0, 0));
    EXPECT_EQ(screen.At(100, 50), paper);
    EXPECT_EQ(screen.At(50, 670), Color32(61, 61, 61));
    // The three samples walk right from the letter's middle at 640: inside the stem, in its
    // outline, then past both.
    EXPECT_EQ(screen.At(636, 360), Color32(0, 255, 0));
    EXPECT_EQ(screen.At(680, 360), Color32(Get<TextStyle>("ui/styles/outlined").outlineColor));
    EXPECT_EQ(screen.At(710, 360), paper);
}

class CountingGraphic : public Graphic {
public:
    int builds = 0;

private:
    // Leaves the mesh empty, as the test needs just the number of calls.
    void BuildMesh(CanvasMesh&) override { ++builds; }
};

TEST_F(CanvasDrawingTest, AMeshIsRebuiltOnlyWhenItWouldDiffer) {
    Show("Shape: {RectTransform: {size: 100}}");
    RectTransform& rect = FindWidget("Shape");
    CountingGraphic& graphic = rect.GetSceneObject().AddComponent<CountingGraphic>();
    Drawn();
    // Moving and scaling leave the mesh as it was, so the second Drawn adds no build. The later
    // changes of width and alpha do alter it and add one each, with a Drawn between them so that
    // they cannot share a build.
    rect.SetAnchoredPosition({10, 10});
    rect.SetLocalScale(Vec3(2));
    graphic.SetColor(Color::White());
    Drawn();
    EXPECT_EQ(graphic.builds, 1);
    rect.SetWidth(50);
    Drawn();
    graphic.SetAlpha(0.5f);
    Drawn();
    EXPECT_EQ(graphic.builds, 3);
}

TEST_F(CanvasDrawingTest, ParticlesPlayInAPauseAtTheCanvasScale) {
    Show(R"(Sparks: {RectTransform: {}, InterfaceParticles: {unitsPerMetre: 50},
      children: {Dots: {ParticleSystem: {burst: 1, size: 2, lifetime: 1}}}})");
    // With time stopped, the particles can age only by unscaled time.
    Time::SetScale(0);
    InterfaceParticles& sparks = The<InterfaceParticles>("Sparks");
    sparks.Play();
    Step(2);
    // A dot of 2 metres at 50 units per metre is 100 wide, centred on 640, 360.
    EXPECT_THAT(DrawnRect(), Covers(590, 310, 100, 100));
    // Outlasts the lifetime of 1 second, after which the effect must report its own end.
    StepSeconds(1.5);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(CanvasDrawingTest, WorldTextAndBarsTurnToTheCamera) {
    Load(R"(
camera: {Camera: {}, rotation: 90}
text: {position: [10, 2, 0], rotation: 33, WorldText: {text: "1234", size: 1}}
enemy: {position: [10, 2, 0], rotation: 33, children: {Bar: {base: ui/kit/world_bar}}}
)");
    const Camera& camera = Spawn<Camera>("camera");
    for (const char* name : {"text", "enemy"}) {
        Renderer& renderer = *Spawn(name).GetComponentInChildren<Renderer>();
        DrawQueue queue;
        // The camera is turned by 90 and the objects by 33. A flat mesh facing the camera then has
        // no depth along x and its width along z, whatever the object's own rotation.
        queue.Begin(&camera);
        renderer.Submit(queue);
        const Bounds extent = Extent(queue);
        EXPECT_THAT(extent.center, IsNear(Vec3(10, 2, 0), 0.1f)) << name;
        EXPECT_NEAR(extent.size.x, 0, 1e-3) << name;
        EXPECT_GT(extent.size.z, 1) << name;
        // Bounds that missed the turned mesh could get it culled while still in view.
        EXPECT_TRUE(renderer.WorldBounds().Contains(extent.Max())) << name;
    }
}

TEST_F(CanvasDrawingTest, ARawImageShowsNothingWithoutATexture) {
    Show("Map: {RectTransform: {}, RawImage: {}}");
    RawImage& map = The<RawImage>("Map");
    // The temporary Ref ends with this statement, so from here on the image has to keep the
    // texture alive itself.
    map.SetTexture(New<RenderTexture>(Vec2Int(200, 100)).Get());
    map.SetNativeSize();
    Step();
    EXPECT_THAT(DrawnRect(), Covers(540, 310, 200, 100));
    map.SetTexture(nullptr);
    EXPECT_EQ(DrawnArea(), 0);
}

// A closed screen is not drawn again, so its widgets must not hold what they last showed: a render texture of a
// picture that is gone would keep its memory on the device until the whole scene is unloaded.
TEST_F(CanvasDrawingTest, AnImageLetsGoOfItsTextureOnceChangedWhetherDrawnAgainOrNot) {
    for (const bool drawnAgain : {false, true}) {
        SCOPED_TRACE(drawnAgain ? "drawn again" : "hidden");
        Show("Map: {RectTransform: {size: 100}, RawImage: {}}");
        RawImage& map = The<RawImage>("Map");
        Weak<RenderTexture> picture;
        {
            // The test's own reference ends with this block and the weak one keeps nothing alive,
            // so what remains afterwards is held by the engine.
            const Ref<RenderTexture> made = New<RenderTexture>(Vec2Int(64));
            picture = made;
            map.SetTexture(made.Get());
        }
        Screenshot();
        ASSERT_TRUE(picture.IsInMemory());

        // The object is hidden before its texture is taken away, so no later drawing can replace
        // what was held for the last one.
        if (!drawnAgain) map.GetSceneObject().SetActive(false);
        map.SetTexture(nullptr);
        if (drawnAgain) Screenshot();
        // The release has until the end of a frame and need not happen inside SetTexture.
        Step();
        EXPECT_FALSE(picture.IsInMemory());
    }
}

} // namespace
} // namespace Testing
