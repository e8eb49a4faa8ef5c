#include "engine/Render/Gl/GlTarget.h"

#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"

namespace Testing {
using namespace Engine;

class PassesTest : public EngineTest {};

// Scaled copies of a large texture take the rasteriser's threads a long while, and binning them hardly any: without
// the wait, the next pass would begin with them still being drawn.
TEST_F(PassesTest, OnASoftwareDeviceAPassBeginsOnlyOnceThoseBeforeItAreDrawn) {
    AttachDevice();
    constexpr int Side = 2048;
    constexpr int Copies = 24;
    GlTarget source({Side, Side});
    GlTarget busy({Side, Side});
    GlTarget next({16, 16});
    GlFramebufferName reading;
    busy.Begin();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.TextureName(), 0);
    for (int copy = 0; copy < Copies; ++copy) {
        glBlitFramebuffer(0, 0, Side, Side, 0, 0, Side - 1 - copy, Side - 1, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    next.Begin();
    const GLenum state = glClientWaitSync(drawn, 0, 0);
    EXPECT_NE(state, static_cast<GLenum>(GL_WAIT_FAILED));
    // A device with memory of its own queues passes as it sees fit.
    if (GlDrawsInSoftware()) {
        EXPECT_EQ(state, static_cast<GLenum>(GL_ALREADY_SIGNALED))
            << "The next pass began while the copies before it were still being drawn.";
    }
    glDeleteSync(drawn);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Testing
