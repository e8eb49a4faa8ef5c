#pragma once

#include "engine/Render/Gl/GlPainter.h"

namespace Engine {

/// Bloom, grading and the vignette.
class GlPostProcess {
public:
    explicit GlPostProcess(GlContext& shared);

    /// Draws the finished `scene` into `output`, or into the window when that is null, and leaves it bound.
    void Apply(const GlTarget& scene, const PostProcessSettings& settings, GlTarget* output);

private:
    const GlTarget& SpreadGlow(const GlTarget& scene);
    void Pass(const Shader& shader, const GlTarget& source, const GlTarget* bloom = nullptr);

    GlContext& context;
    Ref<Shader> gatherShader;
    Ref<Shader> blurShader;
    Ref<Shader> finishShader;
    std::optional<GlTarget> glow;
    std::optional<GlTarget> halfBlurred;
    GlVertexArrayName noVertices;
    ShaderValues values;
};

/// Makes draws go to `output`, or to the window when that is null.
void BeginOutput(GlTarget* output, Vec2Int size);

} // namespace Engine
