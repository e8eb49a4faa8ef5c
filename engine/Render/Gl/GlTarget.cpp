/*
 * Gives passes somewhere to draw: colour textures that can be sampled or read back, and depth
 * textures that are sampled by comparison. A colour pass runs `Begin`, the draws, then `End`.
 * `Begin` picks between the texture's own framebuffer and a workspace that adds depth or several
 * samples, and `End` resolves those samples into the texture. Framebuffer and viewport stay as
 * each `Begin` leaves them.
 */
#include "engine/Render/Gl/GlTarget.h"

#include "engine/Render/Graphics.h"

namespace Engine {

bool GlDrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // `glGetString` gives null when no context is current, and a `string_view` must not be made
    // from null.
    return Graphics::IsSoftwareRenderer(name ? name : "");
}

// The driver is asked on the first call alone, so a context must be current by then.
void AwaitEarlierPasses() {
    // A process has one driver, whichever context is current.
    static const bool drawsInSoftware = GlDrawsInSoftware();
    if (drawsInSoftware) glFinish();
}

// Each side is raised to at least 1, since texture storage of size 0 is an error: (0, 300) becomes
// (1, 300).
GlTarget::GlTarget(Vec2Int targetSize, GLenum color, GLenum depth)
    : size(glm::max(targetSize, 1)), colorFormat(color), depthFormat(depth) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, colorFormat, size.x, size.y);
    GlSampling(GL_LINEAR, GL_LINEAR);

    // A render texture may first be asked for in the middle of another target's pass.
    GLint interrupted = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &interrupted);
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor rectangle also limits clears, so the interrupted pass's clipping would leave
    // part of the new texture unset.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    constexpr GLfloat Clear[4] = {};
    glClearBufferfv(GL_COLOR, 0, Clear);
    glBindFramebuffer(GL_FRAMEBUFFER, interrupted);
    GlSwitch(GL_SCISSOR_TEST, wasClipping);
}

void GlTarget::Begin(int samples) {
    // One sample and no depth need nothing beside the texture, so a workspace from an earlier
    // `Begin` is freed. Size and formats never change, which leaves the sample count as the one
    // reason to rebuild.
    if (samples == 1 && depthFormat == GL_NONE) {
        workspace.reset();
    } else if (!workspace || workspace->samples != samples) {
        MakeWorkspace(samples);
    }
    AwaitEarlierPasses();
    glBindFramebuffer(GL_FRAMEBUFFER, workspace ? workspace->framebuffer : framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void GlTarget::End() {
    // With one sample the draws went straight into the texture, so there is nothing to resolve.
    if (!workspace || workspace->samples == 1) return;
    AwaitEarlierPasses();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, workspace->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture GlTarget::Read() const {
    Picture picture(size);
    // Reads the texture's framebuffer, not the workspace, so a multisampled pass must have ended
    // first. Rows arrive bottom first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void GlTarget::MakeWorkspace(int samples) {
    workspace.emplace(samples);
    glBindFramebuffer(GL_FRAMEBUFFER, workspace->framebuffer);
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (samples > 1) {
        attach(GL_COLOR_ATTACHMENT0, workspace->color, colorFormat);
    } else {
        // A workspace of one sample borrows the texture as its colour and adds only depth.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (depthFormat != GL_NONE) attach(GL_DEPTH_ATTACHMENT, workspace->depth, depthFormat);
}

GlShadowMap::GlShadowMap(int mapSize) : size(mapSize) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    GlSampling(GL_LINEAR, GL_LINEAR);
    // Sampling now returns the result of comparing a reference depth with the stored one, not the
    // depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void GlShadowMap::Begin() const {
    AwaitEarlierPasses();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    // `glClear` obeys the depth mask: had an earlier draw turned depth writes off, the old depths
    // would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace Engine
