/*
 * Tests what is drawn as quads: screen overlays, sprites in the world, and the textures, drawings
 * and programs behind them. Overlay callbacks add their quads to a DrawQueue during a frame, and
 * Screenshot renders such a frame and returns its pixels. Several tests count frames, because
 * textures and programs leave the device after going unused for a set number of them, so an extra
 * Screenshot can change a result. Callbacks stay registered until removed, and those holding a raw
 * texture pointer must not outlive the texture.
 */
#include "engine/Render/DrawQueue.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/engine/Render/RenderTest.h"

namespace Testing {
using namespace Engine;

class QuadsTest : public RenderTest {
protected:
    /// Covers the screen with one quad, over whatever was added before.
    static void Overlay(const QuadStyle& style, Color32 color = {}) {
        // The style and colour are captured by value, since the callback runs in later frames,
        // long after this function has returned. The null owner lets a test drop it again with
        // RemoveAll(nullptr).
        Graphics::OnOverlay().Add(nullptr, [=](DrawQueue& queue) {
            const std::span<QuadVertex> quad = queue.AddQuads(style, 1);
            const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // The corners serve twice: scaled by Side as positions in pixels, and unscaled as
            // texture coordinates.
            for (int at = 0; at < 4; ++at) quad[at] = {{corners[at] * float{Side}, 0}, corners[at], color};
        });
    }

    // Makes a patch of plain colour that lies flat, so that the stage's camera sees its face.
    // Height then decides which of two patches is nearer.
    static SpriteRenderer& Patch(const Vec3& position, Color color) {
        SpriteRenderer& patch = SceneObject::Create("Patch").AddComponent<SpriteRenderer>();
        patch.GetTransform().SetPositionAndRotation(position, Euler(90, 0, 0));
        patch.color = color;
        return patch;
    }

    static constexpr Color PureRed{1, 0, 0};
    static constexpr Color PureGreen{0, 1, 0};
};

TEST_F(QuadsTest, TheOverlayKeepsItsOrderBlendsAndClips) {
    SetStage();
    // With the camera off, the overlays are blended over nothing but black and the sums below come
    // out exactly.
    camera->SetEnabled(false);
    Overlay({}, {255, 0, 0});
    Overlay({.clip = Rect{0, 0, 30, 60}}, {0, 255, 0, 128});
    Overlay({.blend = BlendMode::Additive, .clip = Rect{70, 0, 30, 100}}, {0, 0, 255});
    // A clip of negative width is empty. Were it ignored, this black quad would cover all the
    // pixels checked below.
    Overlay({.clip = Rect{50, 50, -5, 10}}, Black);

    const Picture picture = Screenshot();
    // The last pixel inside a clip of 30 by 60. Green at 128 of 255 over full red leaves 127 of
    // the red; the next pixel on either axis is untouched.
    EXPECT_EQ(picture.At(29, 59), Color32(127, 128, 0));
    EXPECT_EQ(picture.At(30, 59), Color32(255, 0, 0));
    EXPECT_EQ(picture.At(29, 60), Color32(255, 0, 0));
    EXPECT_EQ(picture.At(80, 50), Color32(255, 0, 255));
}

TEST_F(QuadsTest, WorldQuadsSortByOrderThenDistanceAndHideBehindSolids) {
    SetStage();
    // The red patch is higher and so nearer, and must cover the green one although it was added
    // first.
    Patch({-3, 2, 0}, PureRed);
    Patch({-3, 1, 0}, PureGreen);
    // The sorting order outranks distance: this patch is below the red one and still covers it.
    Patch({0, 1, 0}, PureGreen).sortingOrder = 1;
    Patch({0, 2, 0}, PureRed);
    Place(Tile(Red), {3, 3, 0});
    // Both green patches lie beneath the solid tile; only the one marked onTop shows through.
    Patch({3, 0, -0.5f}, PureGreen);
    Patch({3, 0, 0.5f}, PureGreen).onTop = true;

    const Picture picture = Screenshot();
    EXPECT_THAT(Over(picture, -3, 0), IsRed());
    EXPECT_THAT(Over(picture, 0, 0), IsGreen());
    EXPECT_THAT(Over(picture, 3, -0.5f), IsRed());
    EXPECT_THAT(Over(picture, 3, 0.5f), IsGreen());
}

TEST_F(QuadsTest, ASpriteStandsUprightAndKeepsItsBorderWhenStretched) {
    SetStage(R"(
flag:
  type: Sprite
  border: [0, 0, 0, 10]
  svg: <svg width="20" height="20"><rect width="20" height="20" fill="#0f0"/><rect width="20" height="10" fill="#f00"/></svg>
)");
    SpriteRenderer& patch = Patch({}, Color::White());
    patch.sprite = Get<Sprite>("flag");
    patch.size = {8, 8};
    // The red strip is 10 pixels high, so at 0.1 a pixel it stays 1 unit high while the sprite is
    // stretched to 8. It covers 3 to 4 above the centre. Stretched without a border it would take
    // the whole upper half, and the check at 2 would find red.
    patch.borderScale = 0.1f;
    EXPECT_EQ(patch.sprite->Size(), Vec2Int(20, 20));

    const Picture picture = Screenshot();
    EXPECT_THAT(Over(picture, 0, 3.5f), IsRed());
    EXPECT_THAT(Over(picture, 0, 2), IsGreen());
}

TEST_F(QuadsTest, EditedPixelsReachTheScreen) {
    SetStage();
    const Ref<Texture> texture = New<Texture>(Picture({1, 2}, PureRed), TextureFilter::Point);
    Overlay({.texture = texture.Get()});
    EXPECT_THAT(Screenshot().At(50, 90), IsRed());
    // The screenshot before has already put the texture on the device, so the edit has to be
    // noticed and sent again.
    texture->EditPixels().At(0, 1) = PureGreen;
    EXPECT_THAT(Screenshot().At(50, 90), IsGreen());
}

// As behind the curtain when a scene has been left: a picture that the last frame did not draw leaves the device, what
// that frame drew stays, and the picture comes back when it is drawn again.
TEST_F(QuadsTest, APictureTheLastFrameDidNotDrawLeavesTheDeviceUntilItIsDrawnAgain) {
    SetStage();
    const Ref<Texture> red = New<Texture>(Picture({1, 1}, PureRed), TextureFilter::Point);
    const Ref<Texture> green = New<Texture>(Picture({1, 1}, PureGreen), TextureFilter::Point);
    const Texture* shown = red.Get();
    // The variable is captured by reference, so assigning to shown changes what the next frame
    // draws.
    Graphics::OnOverlay().Add(nullptr, [&](DrawQueue& queue) {
        const std::span<QuadVertex> quad = queue.AddQuads({.texture = shown}, 1);
        const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int at = 0; at < 4; ++at) quad[at] = {{corners[at] * float{Side}, 0}, corners[at], {}};
    });
    EXPECT_THAT(Screenshot().At(50, 50), IsRed());
    shown = green.Get();
    EXPECT_THAT(Screenshot().At(50, 50), IsGreen());
    // The last frame drew only the green texture, yet the red one is still counted: one unseen
    // frame alone drops nothing.
    const int both = Graphics::Statistics().textures;

    Graphics::DropWhatTheLastFrameDidNotUse();
    EXPECT_EQ(Graphics::Statistics().textures, both - 1) << "the red one goes, the green one stays";
    EXPECT_THAT(Screenshot().At(50, 50), IsGreen());
    shown = red.Get();
    EXPECT_THAT(Screenshot().At(50, 50), IsRed());
    EXPECT_EQ(Graphics::Statistics().textures, both);
}

// A drawing leaves its pixels to the device, and paints them again when asked; what was edited cannot be painted again.
TEST_F(QuadsTest, ADrawnSpriteIsPaintedAgainButKeepsAnEdit) {
    SetStage(R"(
flag: {type: Sprite, svg: <svg width="4" height="4"><rect width="4" height="4" fill="#0f0"/></svg>}
)");
    const Sprite& flag = Get<Sprite>("flag");
    Overlay({.texture = &flag});
    EXPECT_THAT(Screenshot().At(50, 50), IsGreen());
    // The drawing states a size of 4 by 4 but is painted with 8 by 8 pixels.
    ASSERT_EQ(flag.Pixels().size, Vec2Int(8, 8));
    EXPECT_THAT(flag.Pixels().At(3, 3), IsGreen());

    // After this the SVG no longer describes the pixels. Painting it again would bring the green
    // back, so both the screen and the pixels read back must stay red.
    for (Color32& pixel : const_cast<Sprite&>(flag).EditPixels().pixels) pixel = PureRed;
    EXPECT_THAT(Screenshot().At(50, 50), IsRed());
    EXPECT_THAT(flag.Pixels().At(3, 3), IsRed());
}

// The check names a missing file already; the painter must say the same, not blame a drawing that states no size.
TEST_F(QuadsTest, ASpriteWhoseFileIsMissingSaysSoWhenPainted) {
    SetStage("lost: {type: Sprite, file: icons/nowhere.svg}\n");
    Overlay({.texture = &Get<Sprite>("lost")});
    // Drawing the overlay is what makes the sprite paint itself, and so what logs the error.
    Screenshot();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("there is no file 'icons/nowhere.svg'")));
}

// A slip in a drawing is logged where it is, and what can still be read is painted.
TEST_F(QuadsTest, AMalformedDrawingIsLoggedAtItsLineAndTheRestIsPainted) {
    SetStage(R"(
torn:
  type: Sprite
  svg: |
    <svg width="4" height="4">
      <rect width="4" height="4" fill="#0f0"/>
      <rect width="2" height="2" fill="#f00">
    </svg>
)");
    Overlay({.texture = &Get<Sprite>("torn")});
    // The unclosed rectangle covers only the quarter next to the drawing's origin, so this point
    // shows the green one whether or not the red was painted.
    EXPECT_THAT(Screenshot().At(90, 90), IsGreen());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(
                                  "line 3 of the SVG of test/torn: the <rect> opened here is never closed")));
}

// A drawing that does not keep its device copy loses it once unseen for a while, and is painted again when shown;
// the rest are painted once, however long they go unseen.
TEST_F(QuadsTest, AnUnseenDrawingIsDroppedFromTheDeviceAndPaintedAgainWhenShown) {
    // Counts how often it is asked for its pixels. The counter is mutable because Paint is const,
    // and Repaints tells the texture that its pixels can be had again.
    class Drawing : public Texture {
    public:
        explicit Drawing(bool keeps) { keepOnDevice = keeps; }
        mutable int paints = 0;

    protected:
        Picture Paint() const override {
            ++paints;
            return Picture({2, 2}, PureGreen);
        }
        bool Repaints() const override { return true; }
    };

    SetStage();
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "kept" : "dropped");
        const Ref<Drawing> drawing = New<Drawing>(keeps);
        bool shown = true;
        // The drawing is the owner of the callback, so that the callback can be removed by it at
        // the end of the pass.
        Graphics::OnOverlay().Add(drawing.Get(), [&](DrawQueue& queue) {
            if (!shown) return;
            const std::span<QuadVertex> quad = queue.AddQuads({.texture = drawing.Get()}, 1);
            const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (int at = 0; at < 4; ++at) quad[at] = {{corners[at] * float{Side}, 0}, corners[at], Color32{}};
        });
        // Runs one frame more than the limit, so a drawing wrongly counted as unseen would be
        // dropped and painted a second time.
        for (int frame = 0; frame <= Texture::UnseenFrames; ++frame) Screenshot();
        EXPECT_EQ(drawing->paints, 1) << "painted again while on screen";

        shown = false;
        for (int frame = 0; frame <= Texture::UnseenFrames; ++frame) Screenshot();
        shown = true;
        EXPECT_THAT(Screenshot().At(50, 50), IsGreen());
        EXPECT_EQ(drawing->paints, keeps ? 1 : 2);
        // The callback refers to this pass's drawing and flag, which are about to go out of scope.
        Graphics::OnOverlay().RemoveAll(drawing.Get());
    }
}

TEST_F(QuadsTest, ATextureThatKeepsOnlyItsAlphaShowsWhiteOfThatAlpha) {
    SetStage();
    camera->SetEnabled(false);
    const Picture halfRed({2, 2}, Color32(255, 0, 0, 128));
    // Over black, red at alpha 128 shows as 128 of red. With only the alpha kept, the colour
    // counts as white, which gives 128 in all three channels.
    for (const auto& [channels, seen] : {std::pair(TextureChannels::Rgba, Color32(128, 0, 0)),
                                         std::pair(TextureChannels::Alpha, Color32(128, 128, 128))}) {
        const Ref<Texture> texture = New<Texture>(halfRed, TextureFilter::Mipmapped, channels);
        Overlay({.texture = texture.Get()});
        EXPECT_EQ(Screenshot().At(50, 50), seen);
        // The overlay holds a bare pointer to the texture, which is released at the end of this
        // pass.
        Graphics::OnOverlay().RemoveAll(nullptr);
    }
}

// A page of one byte a pixel reaches the device as it is, and again after each edit; reading it back sees the edit.
TEST_F(QuadsTest, AnAlphaTextureShowsWhiteOfItsBytesAndEachEdit) {
    SetStage();
    camera->SetEnabled(false);
    const Ref<AlphaTexture> page = New<AlphaTexture>(Vec2Int(2, 2));
    Overlay({.texture = page.Get()});
    for (const std::uint8_t alpha : {std::uint8_t{128}, std::uint8_t{255}}) {
        // The second pass edits a page that the device already holds, so a copy that was sent only
        // once would still show 128.
        std::ranges::fill(page->EditAlpha(), alpha);
        EXPECT_EQ(Screenshot().At(50, 50), Color32(alpha, alpha, alpha));
        EXPECT_EQ(page->Pixels().At(1, 1), Color32(255, 255, 255, alpha));
    }
    Graphics::OnOverlay().RemoveAll(nullptr);
}

// The scene's programs are used in every frame and stay; the overlay's textured one goes once unused for a while.
TEST_F(QuadsTest, AProgramUnusedForAWhileIsDeletedAndLinkedAgainWhenNeeded) {
    SetStage();
    Place(Tile(Red), {}, 5);
    const Ref<Texture> white = New<Texture>(Picture({1, 1}, Color::White()));
    bool shown = true;
    Graphics::OnOverlay().Add(white.Get(), [&](DrawQueue& queue) {
        if (!shown) return;
        const std::span<QuadVertex> quad = queue.AddQuads({.texture = white.Get()}, 1);
        // The quad fills one quarter of the screen, so the red tile stays visible beside it.
        const Vec2 corners[] = {{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
        for (int at = 0; at < 4; ++at) quad[at] = {{corners[at] * float{Side}, 0}, corners[at], Color32(0, 255, 0)};
    });
    Screenshot();
    const int linked = Graphics::Statistics().programs;

    shown = false;
    // Starting at 1 makes this one frame fewer than the limit, so the program is still there. The
    // single frame after it reaches the limit and removes it.
    for (int frame = 1; frame < Shader::UnusedFrames; ++frame) Screenshot();
    EXPECT_EQ(Graphics::Statistics().programs, linked);
    Screenshot();
    EXPECT_EQ(Graphics::Statistics().programs, linked - 1);

    shown = true;
    const Picture picture = Screenshot();
    EXPECT_THAT(picture.At(25, 25), IsGreen());
    EXPECT_THAT(picture.At(75, 75), IsRed());
    EXPECT_EQ(Graphics::Statistics().programs, linked);
    Graphics::OnOverlay().RemoveAll(white.Get());
}

TEST_F(QuadsTest, ARenderTextureShowsItsOwnCamerasLayersOnAClearGround) {
    SetStage();
    Camera& preview = Spawn<Camera>("camera");
    // The two cameras share out the layers: the preview draws only layer 3 and the stage's camera
    // all the others. Green can therefore reach the screen only through the preview's texture.
    preview.cullingMask = LayerMask::Of(3);
    preview.backgroundColor = Color::Clear();
    camera->cullingMask = ~preview.cullingMask;
    Place(Tile(Red), {}, 5);
    Place(Tile(Green), {3, 1, 3}).GetSceneObject().SetLayer(3);

    for (const ColorFormat format : {ColorFormat::Rgba8, ColorFormat::Rgb10A2}) {
        preview.targetTexture = New<RenderTexture>(Vec2Int(64), format, DepthFormat::Depth24Stencil8);
        Overlay({.texture = preview.targetTexture.Get()});
        const Picture picture = Screenshot();
        EXPECT_THAT(Over(picture, 3, 3), IsGreen());
        // The preview's ground is clear, so where it drew nothing the red of the main camera shows
        // through the overlay.
        EXPECT_THAT(Over(picture, -3, -3), IsRed());
    }
    // The preview is newer and would win a tie in depth, but a camera that draws into a texture
    // does not own the screen.
    EXPECT_EQ(Camera::Main(), camera.Get());
}

TEST_F(QuadsTest, AGlowDissolveBurnsASpriteInOrAway) {
    SetStage("burning: {type: Material, shader: shaders/glow_dissolve}");
    SpriteRenderer& patch = Patch({}, PureGreen);
    patch.material = Get<Material>("burning");
    for (const int invert : {0, 1}) {
        for (const int fade : {0, 1}) {
            patch.Values().SetInt("_SourceGlowDissolveInvert", invert);
            patch.Values().SetInt("_SourceGlowDissolveFade", fade);
            // A fade of 1 shows the sprite and 0 hides it; with invert set it is the other way
            // round.
            EXPECT_EQ(Over(Screenshot(), 0, 0), fade != invert ? Color32(PureGreen) : Black);
        }
    }
}

TEST_F(QuadsTest, APictureSurvivesAFileAndBadOnesAreErrors) {
    Picture picture({3, 2});
    // A low alpha with distinct colours shows whether the file keeps colour and alpha apart:
    // multiplying the colour by alpha on the way would lose digits.
    picture.At(2, 1) = {10, 20, 30, 40};
    picture.SavePng(DataFolder() / "picture.png");
    EXPECT_EQ(Picture::Decode(Disk().Read(DataFolder() / "picture.png")).pixels, picture.pixels);

    EXPECT_THROW(picture.SavePng(DataFolder() / "missing/picture.png"), std::runtime_error);
    EXPECT_THROW(Picture::Decode("not a picture"), std::runtime_error);
    EXPECT_THROW(Picture::FromSvg(R"(<svg width="99999" height="99999"/>)"), std::runtime_error);
}

TEST_F(QuadsTest, MistakesInDrawingsAndShadersAreFoundWithoutADevice) {
    Load(R"(
sizeless: {type: Sprite, svg: '<svg stroke-width="3" height="4"/>'}
lost: {type: Shader, text: '#include "shaders/nowhere"'}
)");
    EXPECT_THAT(Mistakes(), testing::UnorderedElementsAre(testing::HasSubstr("test.yaml:2: a sprite needs"),
                                                          testing::HasSubstr("shaders/nowhere")));
}

} // namespace Testing
