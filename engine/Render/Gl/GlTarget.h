#pragma once

#include <optional>

#include "engine/Render/Gl/GlName.h"
#include "engine/Render/Picture.h"

namespace Engine {

/// Whether the driver rasterises on the processor.
bool GlDrawsInSoftware();

/// Called as a pass begins. A device that rasterises on the processor bins each pass into a scene of its own, and a
/// pass begun while one before it is still being rasterised takes a new scene, whose bins the driver keeps for good:
/// the more loaded the machine, the more it would keep. There it waits until what was given before is drawn.
void AwaitEarlierPasses();

/// A texture to draw into. It starts clear.
class GlTarget {
public:
    explicit GlTarget(Vec2Int targetSize, GLenum color = GL_RGBA8, GLenum depth = GL_NONE);

    /// Makes it what draws go to. With several samples a pixel, the texture has the picture only after `End`.
    void Begin(int samples = 1);
    void End();

    Picture Read() const;

    Vec2Int Size() const { return size; }
    GLuint TextureName() const { return texture; }

private:
    /// What only a scene needs, and so is made when one is first drawn.
    struct Workspace {
        explicit Workspace(int sampleCount) : samples(sampleCount) {}

        GlFramebufferName framebuffer;
        GlRenderbufferName color;
        GlRenderbufferName depth;
        int samples;
    };

    void MakeWorkspace(int samples);

    Vec2Int size;
    GLenum colorFormat;
    GLenum depthFormat;
    GlTextureName texture;
    GlFramebufferName framebuffer;
    std::optional<Workspace> workspace;
};

/// Depths as the sun sees them.
class GlShadowMap {
public:
    explicit GlShadowMap(int mapSize);

    /// Clears it and makes it what draws go to.
    void Begin() const;

    int Size() const { return size; }
    GLuint TextureName() const { return texture; }

private:
    int size;
    GlTextureName texture;
    GlFramebufferName framebuffer;
};

/// Makes `target` anew unless it has that size.
template <class Target, class Size, class... Formats>
Target& Sized(std::optional<Target>& target, const Size& size, Formats... formats) {
    if (!target || target->Size() != size) target.emplace(size, formats...);
    return *target;
}

} // namespace Engine
