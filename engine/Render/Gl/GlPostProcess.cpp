/*
 * Turns a finished scene into the final image with full-screen passes. When bloom is active, glow
 * is first gathered into a small target and blurred along one axis, then the other. The last pass
 * draws the scene, with that glow if there is any, into the output. The passes share one set of
 * shader values, so each step is set just before its draw.
 */
#include "engine/Render/Gl/GlPostProcess.h"

#include "engine/Content/Content.h"

namespace Engine {

namespace {

const ShaderProperty SourceValue{"_Source"};
const ShaderProperty BloomValue{"_Bloom"};
const ShaderProperty StepValue{"_Step"};
const ShaderProperty GradeValue{"_Grade"};

/// Glow is spread in a picture of this height, so that it reaches equally far on every screen.
constexpr int GlowHeight = 180;

} // namespace

void BeginOutput(GlTarget* output, Vec2Int size) {
    if (output) return output->Begin();
    AwaitEarlierPasses();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

GlPostProcess::GlPostProcess(GlContext& shared)
    : context(shared),
      gatherShader(Content::Get<Shader>("shaders/post/gather_glow")),
      blurShader(Content::Get<Shader>("shaders/post/blur")),
      finishShader(Content::Get<Shader>("shaders/post/finish")) {}

void GlPostProcess::Apply(const GlTarget& scene, const PostProcessSettings& settings, GlTarget* output) {
    const GlTarget* bloom = settings.bloom.active ? &SpreadGlow(scene) : nullptr;
    // Only now, since the glow passes bind targets of their own.
    BeginOutput(output, scene.Size());
    values.SetVector(GradeValue, {settings.bloom.intensity, settings.vignette, settings.saturation, settings.contrast});
    Pass(*finishShader, scene, bloom);
}

const GlTarget& GlPostProcess::SpreadGlow(const GlTarget& scene) {
    // The width follows the scene's shape: 1920 by 1080 gives 180 * 1920 / 1080 = 320. The clamp
    // keeps a very narrow scene from a width of 0.
    const Vec2Int size(Clamp(GlowHeight * scene.Size().x / scene.Size().y, 1, Picture::MaxSide), GlowHeight);
    const Vec2 texel = 1.0f / Vec2(size);
    const auto pass = [&](const Shader& shader, const GlTarget& source, std::optional<GlTarget>& target, Vec2 step) {
        Sized(target, size).Begin();
        values.SetVector(StepValue, {step, 0, 0});
        Pass(shader, source);
    };
    pass(*gatherShader, scene, glow, texel / 4.0f);
    // A pass must not read the target it draws into, so the two take turns.
    pass(*blurShader, *glow, halfBlurred, {texel.x, 0});
    pass(*blurShader, *halfBlurred, glow, {0, texel.y});
    return *glow;
}

void GlPostProcess::Pass(const Shader& shader, const GlTarget& source, const GlTarget* bloom) {
    const GlProgram* program = context.programs.Get(shader, When(bloom, ShaderOptions::Textured));
    if (!program) return;
    program->Use({{&values}}, context.resources);
    // After `Use`, which puts the chain's texture, or white, behind the same sampler.
    program->BindTexture(SourceValue, source.TextureName());
    if (bloom) program->BindTexture(BloomValue, bloom->TextureName());
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++context.statistics.drawCalls;
}

} // namespace Engine
