/*
 * Follows a render texture from the source that creates it for a camera, through a shared variable
 * that raises an event, to the target that shows it in an image. The first test covers the size
 * chosen on enabling, the second the handover and clean-up as either end is switched off.
 */
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Render/Screen.h"
#include "framework/Common/RenderTextureSource.h"
#include "framework/Common/RenderTextureTarget.h"
#include "tests/support/EngineTest.h"

namespace Testing {
using namespace Velmora;

class RenderTextureTest : public EngineTest {
protected:
    RenderTextureTest() {
        Load(R"(
preview: {type: RenderTextureVariable, isRaiseEvent: true}
small: {Camera: {}, RenderTextureSource: {camera: ., renderTextureVariable: preview, size: [64, 32]}}
full: {base: small, RenderTextureSource: {isFullScreen: true}}
trimmed: {base: full, RenderTextureSource: {fullScreenOffset: [-19.5, 2.5]}}
panel: {RectTransform: {}, RawImage: {enabled: false}, RenderTextureTarget: {event: preview, rawImage: .}}
)");
    }
};

TEST_F(RenderTextureTest, AFullScreenTextureTakesTheScreensShapeWhenEnabled) {
    // A full screen texture is at least 1920 wide and keeps the screen's shape: 1440 by 1080 is
    // scaled by 4/3 to 1920 by 1440, while 2400 by 1080 stays. The offset gives 1900.5 by 1082.5,
    // and both halves come down.
    const struct {
        const char* source;
        Vec2Int screen, expected;
    } cases[] = {{"small", {2400, 1080}, {64, 32}},
                 {"full", {2400, 1080}, {2400, 1080}},
                 {"full", {1280, 720}, {1920, 1080}},
                 {"full", {1440, 1080}, {1920, 1440}},
                 {"trimmed", {1920, 1080}, {1900, 1082}}};
    for (const auto& [source, screen, expected] : cases) {
        // The size has to be set before the spawn, since the source reads it when it is enabled.
        Screen::SetSize(screen);
        EXPECT_EQ(Spawn<Camera>(source).targetTexture->Size(), expected) << source << " on " << screen.x;
    }
}

TEST_F(RenderTextureTest, TheTargetShowsTheTextureForAsLongAsBothAreEnabled) {
    RawImage& image = Spawn<RawImage>("panel");
    RenderTextureSource& source = Spawn<RenderTextureSource>("small");
    const Camera& camera = *source.GetComponent<Camera>();
    const Ref<RenderTexture> first = camera.targetTexture;
    // The panel's image is authored as disabled, so the arriving texture must also have switched
    // it on.
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetTexture(), first.Get());

    source.SetEnabled(false);
    EXPECT_FALSE(image.Enabled() || image.GetTexture() || camera.targetTexture);

    source.SetEnabled(true);
    // Enabling again makes a new texture instead of bringing back the first, so nobody should hold
    // on to the old one.
    EXPECT_NE(camera.targetTexture, first);
    EXPECT_EQ(image.GetTexture(), camera.targetTexture.Get());

    image.GetComponent<RenderTextureTarget>()->SetEnabled(false);
    EXPECT_EQ(image.GetTexture(), nullptr);
}

} // namespace Testing
