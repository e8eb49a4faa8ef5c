/*
 * Turns a gathered view or the overlay's queue into draw calls. Each pass uploads its view block,
 * collects entries, sorts them where order matters and calls `Flush`, which merges neighbours into
 * batches, uploads their poses and indices together and then draws. The entries, batches and
 * buffers are shared by the passes, so one pass must be flushed before the next collects. For a
 * camera the order is shadows, solids, then what is blended.
 */
#include "engine/Render/Gl/GlPainter.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Mesh.h"

namespace Engine {

namespace {

const ShaderProperty MainTexValue{"_MainTex"};
const ShaderProperty ShadowMapValue{"_ShadowMap"};
const ShaderProperty BonesValue{"_BonesPerInstance"};
const ShaderProperty CutOffValue{"_CutOff"};
const ShaderProperty GhostValue{"_GhostValue"};
const ShaderProperty RingColorValue{"_RingColor"};
const ShaderProperty UseSnowValue{"_UseSnow"};

constexpr GLuint ViewBinding = 0;
constexpr GLuint PoseBinding = 1;
constexpr GLuint FirstInstanceLocation = 6; // after those of a mesh's vertices
constexpr float AdditiveGlow = 0.55f;

struct QualityPreset {
    int samples;
    int shadowMapSize;
    bool softShadows;
};

const QualityPreset& CurrentPreset() {
    // Indexed by the quality level, which must therefore be 0, 1 or 2.
    static constexpr QualityPreset Presets[] = {{1, 768, false}, {4, 1024, false}, {4, 1024, true}};
    return Presets[Graphics::QualityLevel()];
}

/// The block `View` of shaders/include/view, member for member.
struct ViewBlock {
    // The order and sizes must stay as the shader has them. Each Vec3 is followed by a float, so
    // that the two fill sixteen bytes and the next Vec3 starts on a multiple of sixteen.
    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec3 cameraPosition;
    float time = Time::Now();
    Vec3 toSun;
    float shadowStrength = 0;
    Vec3 sunColor;
    float shadowTexel = 0;
    Vec3 skyColor;
    float shadowBias = 0;
    Vec3 groundColor;
    float hazeStart = 0;
    Vec3 rimColor;
    float hazePerMetre = 0;
    Vec3 hazeColor;
    float hazeLimit = 0;
    float fogAmount = 0;
    float solidAlpha = 1;
    // Fills up the last sixteen bytes after the two floats.
    Vec2 padding;
};

/// Linear, by the shaders' own shortcut.
Vec3 Squared(const Color& color) {
    return (color * color).ToVec4();
}

ViewBlock BlockOf(const Camera& camera, const CameraView& view) {
    const LightSettings& light = view.Light();
    // Haze from 20 to 120 metres gives 1 / 100 = 0.01 a metre; the lower limit of 0.01 avoids a
    // division by zero when both ends are equal. `solidAlpha` is 1 just for a camera that draws
    // into a texture, where alpha means coverage and not glow.
    ViewBlock block{.viewProjection = camera.WorldToClip(),
                    .cameraPosition = camera.GetTransform().Position(),
                    .toSun = -view.Sunlight(),
                    .sunColor = Squared(light.sunColor) * light.sunIntensity,
                    .skyColor = Squared(light.skyColor),
                    .groundColor = Squared(light.groundColor),
                    .hazeStart = light.hazeRange.x,
                    .rimColor = Squared(light.rimColor),
                    .hazePerMetre = 1 / std::max(light.hazeRange.y - light.hazeRange.x, 0.01f),
                    .hazeColor = light.hazeColor.ToVec4(),
                    .hazeLimit = light.hazeColor.a,
                    .fogAmount = camera.fog ? 1.0f : 0.0f,
                    .solidAlpha = camera.targetTexture ? 1.0f : 0.0f};
    if (const std::optional<ShadowFit>& shadows = view.Shadows()) {
        // Halves and shifts clip space, so that -1 to 1 becomes the 0 to 1 of texture coordinates
        // and stored depth.
        block.worldToShadow = Compose(Vec3(0.5f), {}, Vec3(0.5f)) * shadows->worldToClip;
        block.shadowStrength = light.shadowStrength;
        block.shadowTexel = 1.0f / static_cast<float>(CurrentPreset().shadowMapSize);
        // The bias follows the size of a shadow texel in the world: 0.05 metres gives 0.06, or
        // 0.08 with soft shadows.
        block.shadowBias = shadows->texelMetres * (CurrentPreset().softShadows ? 1.6f : 1.2f);
    }
    return block;
}

void UploadView(GLuint buffer, const ViewBlock& block) {
    GlUpload(GL_UNIFORM_BUFFER, buffer, std::span(&block, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, ViewBinding, buffer);
}

// The draw's own values come first, then those of the source, then the material's. Any of the
// three may be null.
ValueChain ChainOf(const DrawQueue::Source& source, const Material* material, const ShaderValues* own = nullptr) {
    return {{own, source.values, material ? &material->values : nullptr}};
}

bool IsGhost(const DrawQueue::MeshItem& item) {
    return ChainOf(item.source, item.material).GetFloat(GhostValue) < 1;
}

BlendMode BlendOf(const DrawQueue::MeshItem& item) {
    const BlendMode mode = item.material ? item.material->blend : BlendMode::Opaque;
    // A ghost of an opaque material counts as blended, which takes it out of the shadow and solid
    // passes and puts it into `PaintBlended`.
    return mode == BlendMode::Opaque && IsGhost(item) ? BlendMode::Alpha : mode;
}

bool HaveSameValues(const DrawQueue::Source& a, const DrawQueue::Source& b) {
    // The same pointer, or null on both sides, settles it without comparing the contents. Null
    // against a set of values counts as different.
    return a.values == b.values || (a.values && b.values && *a.values == *b.values);
}

bool CanShareDraw(const DrawQueue::MeshItem& a, const DrawQueue::MeshItem& b) {
    // A shared draw uses the first item's mesh, material and values for all its instances, so
    // these must agree. Indirect draws stay apart, as their instance count comes from a buffer.
    return a.mesh == b.mesh && a.material == b.material && a.boneCount == b.boneCount && a.mirrored == b.mirrored &&
           !a.indirectArguments && !b.indirectArguments && HaveSameValues(a.source, b.source);
}

ShaderOptions OptionsFor(const DrawQueue::MeshItem& item, const ValueChain& values, ShaderOptions pass) {
    using enum ShaderOptions;
    const ShaderOptions shape =
        pass | When(values.GetFloat(CutOffValue) > 0, Dissolve) | When(item.instances != nullptr, InstanceAttributes);
    // The shadow pass keeps just the options for dissolving and instance attributes; the rest are
    // for the colour passes.
    if (pass == ShadowPass) return shape;
    const bool isFigure = item.boneCount > 1;
    return shape | When(isFigure, Figure) | When(!isFigure && CurrentPreset().softShadows, SoftShadows) |
           When(values.Find(MainTexValue), Textured) | When(values.GetFloat(UseSnowValue) != 0, Snow) |
           When(ShaderGlobals().GetColor(RingColorValue).a > 0, FogRing);
}

void SetClip(const std::optional<Rect>& clip) {
    GlSwitch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Vec2Int low(RoundToInt(clip->x), RoundToInt(clip->y));
    // Both edges are rounded before subtracting, so clips that share an edge meet exactly: 10.4 to
    // 20.6 becomes 10 to 21, a width of 11. A negative size would be a GL error, hence the 0.
    const Vec2Int size = glm::max(Vec2Int(RoundToInt(clip->Max().x), RoundToInt(clip->Max().y)) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

} // namespace

GlPainter::GlPainter(GlContext& shared)
    : context(shared),
      litShader(Content::Get<Shader>("shaders/lit")),
      quadShader(Content::Get<Shader>("shaders/quad")) {
    GLint alignment = 1;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    // Turns bytes into pose rows: an alignment of 256 bytes is 16 rows. It must not be 0, because
    // `BatchMesh` divides by it.
    poseAlignment = std::max<std::size_t>(alignment / sizeof(Vec4), 1);

    // The layout remembers `vertexBuffer` itself, so `Flush` can replace the contents without
    // describing the attributes again.
    glBindVertexArray(quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GlAttribute<QuadVertex>(0, 3, GL_FLOAT, offsetof(QuadVertex, position));
    GlAttribute<QuadVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
    GlAttribute<QuadVertex>(3, 2, GL_FLOAT, offsetof(QuadVertex, uv));
    GlAttribute<QuadVertex>(5, 4, GL_FLOAT, offsetof(QuadVertex, extra));
    glDepthFunc(GL_LEQUAL);
}

void GlPainter::PaintCamera(const Camera& camera, GlTarget& target) {
    // The shadow map is made even when the view turns out to have no shadows, because `DrawMeshes`
    // binds its texture in every pass.
    view.Gather(camera, Sized(shadowMap, CurrentPreset().shadowMapSize).Size());
    // Decides what the target's alpha holds: glow for the main picture, coverage for a texture.
    // `SetBlend` reads it, so it must be set before any draw.
    alphaIsGlow = !camera.targetTexture;
    ViewBlock block = BlockOf(camera, view);
    if (view.Shadows()) {
        ViewBlock fromSun = block;
        fromSun.viewProjection = view.Shadows()->worldToClip;
        UploadView(viewBuffer, fromSun);
        PaintShadows();
    }

    // The shadow pass left the sun's matrix in this same buffer.
    UploadView(viewBuffer, block);
    target.Begin(camera.replacementShader ? 1 : CurrentPreset().samples);
    const Color& back = camera.backgroundColor;
    // Alpha 0 means no glow. A texture's background is multiplied by its alpha instead, to match
    // the premultiplied blending: 0.8 at alpha 0.5 is cleared to 0.4.
    const Color clear = alphaIsGlow ? back.WithAlpha(0) : (back * back.a).WithAlpha(back.a);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // `DrawQuads` leaves depth writes off, and `glClear` would then not clear the depth.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PaintSolids(camera);
    if (!camera.replacementShader) PaintBlended();
    target.End();
}

void GlPainter::PaintOverlay(const DrawQueue& overlay, Vec2Int size) {
    const Vec2 corner = size;
    Mat4 toClip = glm::ortho(0.0f, corner.x, 0.0f, corner.y);
    toClip[2][2] = 0; // depth means nothing here, and must not get anything clipped
    UploadView(viewBuffer, {.viewProjection = toClip});
    alphaIsGlow = false;
    // The entries are not sorted, which keeps the order in which the quads were added.
    for (const QuadItem& item : overlay.Quads()) entries.push_back({&item.source, nullptr, &item});
    Flush(overlay, ShaderOptions::None);
}

void GlPainter::PaintShadows() {
    shadowMap->Begin();
    for (const MeshItem& item : view.Queue().Meshes()) {
        // Tests for sunlight and not for the view, since a mesh out of sight can still throw its
        // shadow into it.
        if (item.source.inSunlight && BlendOf(item) == BlendMode::Opaque) entries.push_back({&item.source, &item});
    }
    SortForInstancing();
    Flush(view.Queue(), ShaderOptions::ShadowPass);
}

void GlPainter::PaintSolids(const Camera& camera) {
    for (const MeshItem& item : view.Queue().Meshes()) {
        if (item.source.inView && BlendOf(item) == BlendMode::Opaque && IsDrawnBy(camera, item)) {
            entries.push_back({&item.source, &item});
        }
    }
    SortForInstancing();
    Flush(view.Queue(), ShaderOptions::None, camera.replacementShader.Get());
}

bool GlPainter::IsDrawnBy(const Camera& camera, const MeshItem& item) const {
    if (!camera.replacementShader || camera.replacementTag.empty()) return true;
    const Shader& own = item.material && item.material->shader ? *item.material->shader : *litShader;
    const std::string_view wanted = camera.replacementShader->Tag(camera.replacementTag);
    // Without a value for the tag in the replacement shader nothing is drawn, not even a mesh
    // whose own shader lacks it too.
    return !wanted.empty() && own.Tag(camera.replacementTag) == wanted;
}

void GlPainter::PaintBlended() {
    for (const MeshItem& item : view.Queue().Meshes()) {
        if (item.source.inView && BlendOf(item) != BlendMode::Opaque) entries.push_back({&item.source, &item});
    }
    for (const QuadItem& item : view.Queue().Quads()) {
        if (item.source.inView) entries.push_back({&item.source, nullptr, &item});
    }
    // Negating the distance puts far before near: 30, 5 and NaN become -30, -5 and 0. NaN must not
    // reach the comparison, as it has no place in an order. The stable sort leaves ties as they
    // were added.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
        const float distance = entry.source->distance;
        return std::pair(entry.source->sortingOrder, std::isnan(distance) ? 0 : -distance);
    });
    Flush(view.Queue(), ShaderOptions::Blended);
}

void GlPainter::SortForInstancing() {
    // Figures go first, then whatever stands tall enough to cast a shadow: the ground behind is then never shaded.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
        const MeshItem& item = *entry.mesh;
        // False sorts before true, so what is in sunlight comes first. The serials then bring
        // equal materials and meshes side by side, which matters because `BatchMesh` compares an
        // item with the last batch alone.
        return std::tuple(-item.boneCount, !item.source.inSunlight, item.material ? item.material->Serial() : 0,
                          item.mesh->Serial(), item.mirrored);
    });
}

void GlPainter::Flush(const DrawQueue& queue, ShaderOptions pass, const Shader* replacement) {
    // All batches are formed before the first draw, so that each buffer is uploaded once for the
    // whole pass.
    batches.clear();
    poseRows.clear();
    indices.clear();
    for (const Entry& entry : entries) entry.mesh ? BatchMesh(queue, *entry.mesh) : BatchQuads(queue, *entry.quads);
    entries.clear();

    if (!poseRows.empty()) {
        // Each draw binds a whole block's worth, however little of it is its own.
        poseRows.resize(poseRows.size() + DrawQueue::MaxPoseRows);
        GlUpload(GL_UNIFORM_BUFFER, poseBuffer, poseRows, GL_STREAM_DRAW);
    }
    if (!indices.empty()) {
        // The binding of an index buffer belongs to the bound vertex array, so without this line
        // the upload below would change some mesh's layout.
        glBindVertexArray(quadLayout);
        GlUpload(GL_ARRAY_BUFFER, vertexBuffer, queue.QuadVertices(), GL_STREAM_DRAW);
        GlUpload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    }
    for (const Batch& batch : batches) batch.mesh ? DrawMeshes(batch, pass, replacement) : DrawQuads(batch);
    // Later code starts from a known state. A scissor left on, for one, would confine the next
    // `glClear` to its rectangle.
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
}

void GlPainter::BatchMesh(const DrawQueue& queue, const MeshItem& item) {
    const std::span<const Vec4> rows = queue.PoseRows().subspan(item.firstRow, std::size_t(item.boneCount) * 3);
    // The rows from the batch's start to its new end must fit into one block of 1023: 341 rigid
    // meshes, or three figures of 100 bones, as a fourth would need 1200.
    const bool joins = !batches.empty() && batches.back().mesh && CanShareDraw(*batches.back().mesh, item) &&
                       poseRows.size() + rows.size() - batches.back().first <= DrawQueue::MaxPoseRows;
    if (!joins) {
        // A bound range must start at a multiple of the device's alignment. With 16 rows, 21 are
        // padded to 32. Padding is added just before a new batch, so the rows within one stay
        // contiguous.
        poseRows.resize((poseRows.size() + poseAlignment - 1) / poseAlignment * poseAlignment);
        batches.push_back({.mesh = &item, .first = poseRows.size()});
    }
    poseRows.insert(poseRows.end(), rows.begin(), rows.end());
    ++batches.back().count;
}

void GlPainter::BatchQuads(const DrawQueue& queue, const QuadItem& item) {
    const QuadItem* last = batches.empty() ? nullptr : batches.back().quads;
    // Only neighbours are joined, as drawing out of turn would change the blended result.
    if (!last || last->style != item.style || !HaveSameValues(last->source, item.source)) {
        batches.push_back({.quads = &item, .first = indices.size()});
    }
    // Copying the indices in drawing order makes each batch one unbroken run. They still count
    // from the start of the queue's vertices, which need no sorting. Here `count` is a number of
    // indices, where for meshes it is one of instances.
    const std::span<const std::uint32_t> own = queue.QuadIndices().subspan(item.firstIndex, item.indexCount);
    indices.insert(indices.end(), own.begin(), own.end());
    batches.back().count += static_cast<int>(own.size());
}

void GlPainter::DrawMeshes(const Batch& batch, ShaderOptions pass, const Shader* replacement) {
    const MeshItem& item = *batch.mesh;
    const Material* material = item.material;
    drawValues.SetInt(BonesValue, item.boneCount);
    const ValueChain values = ChainOf(item.source, material, &drawValues);

    const Shader& own = material && material->shader ? *material->shader : *litShader;
    const GlProgram* program = context.programs.Get(replacement ? *replacement : own, OptionsFor(item, values, pass));
    // With no program to use, the batch is left out and the rest still drawn.
    if (!program) return;
    program->Use(values, context.resources);
    program->BindTexture(ShadowMapValue, shadowMap->TextureName());

    SetBlend(BlendOf(item), 0);
    SetClip({});
    glEnable(GL_DEPTH_TEST);
    glDepthMask(!material || material->blend == BlendMode::Opaque); // a ghost still hides its own far side
    GlSwitch(GL_CULL_FACE, !material || !material->doubleSided);
    // Clockwise is the usual front. Mirroring reverses the winding, so without the switch culling
    // would remove the near sides.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    context.resources.BindMesh(*item.mesh);
    glBindBufferRange(GL_UNIFORM_BUFFER, PoseBinding, poseBuffer, static_cast<GLintptr>(batch.first * sizeof(Vec4)),
                      DrawQueue::MaxPoseRows * sizeof(Vec4));

    ++context.statistics.drawCalls;
    if (item.indirectArguments) {
        const int instanceLocations = item.instances ? BindInstances(*item.instances) : 0;
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, context.resources.BufferName(*item.indirectArguments));
        // The null pointer is an offset of 0 into the bound arguments. The triangles go uncounted,
        // since their number is known only to the buffer.
        glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
        // The mesh's own layout serves other draws too.
        for (int location = 0; location < instanceLocations; ++location) {
            glDisableVertexAttribArray(FirstInstanceLocation + location);
        }
        return;
    }
    const auto indexCount = static_cast<GLsizei>(item.mesh->IndexCount());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    context.statistics.triangles += indexCount / 3 * batch.count;
}

int GlPainter::BindInstances(const GpuBuffer& instances) {
    constexpr int FloatsToALocation = 4;
    const int floats = instances.Stride() / static_cast<int>(sizeof(float));
    // Rounds up: a stride of 40 bytes is 10 floats, which take three locations with 4, 4 and 2 of
    // them. The records are read as floats throughout. The caller needs the number returned to
    // switch the same locations off again.
    const int locations = (floats + FloatsToALocation - 1) / FloatsToALocation;
    glBindBuffer(GL_ARRAY_BUFFER, context.resources.BufferName(instances));
    for (int location = 0; location < locations; ++location) {
        const GLuint slot = FirstInstanceLocation + location;
        const std::size_t offset = std::size_t(location) * FloatsToALocation * sizeof(float);
        const void* const start =
            reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr): as GL takes it
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, std::min(FloatsToALocation, floats - location * FloatsToALocation), GL_FLOAT,
                              GL_FALSE, instances.Stride(), start);
        // Moves on once for each instance instead of once for each vertex.
        glVertexAttribDivisor(slot, 1);
    }
    return locations;
}

void GlPainter::DrawQuads(const Batch& batch) {
    const QuadStyle& style = batch.quads->style;
    const ValueChain values = ChainOf(batch.quads->source, style.material);
    const Shader& shader = style.material && style.material->shader ? *style.material->shader : *quadShader;
    const bool textured = style.texture || values.Find(MainTexValue);
    const GlProgram* program = context.programs.Get(shader, When(textured, ShaderOptions::Textured));
    if (!program) return;
    program->Use(values, context.resources);
    // Must follow `Use`, so that the style's texture replaces a `_MainTex` found among the values.
    if (style.texture) program->BindTexture(MainTexValue, context.resources.TextureName(style.texture));

    SetBlend(style.blend, style.glow);
    SetClip(style.clip);
    GlSwitch(GL_DEPTH_TEST, !style.onTop);
    // Blended quads are tested against depth but do not write it, so they cannot hide what is
    // drawn after them.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quadLayout);
    const std::size_t offset = batch.first * sizeof(std::uint32_t);
    const void* const start =
        reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr): as GL takes it
    glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, start);
    ++context.statistics.drawCalls;
    context.statistics.triangles += batch.count / 3;
}

void GlPainter::SetBlend(BlendMode mode, float glow) const {
    GlSwitch(GL_BLEND, mode != BlendMode::Opaque);
    if (mode == BlendMode::Opaque) return;
    const bool additive = mode == BlendMode::Additive;
    const float glowAdded = additive ? std::max(glow, AdditiveGlow) : glow;
    const float coverageAdded = additive ? 0 : 1;
    const GLenum kept = additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // The constant scales the source's alpha on its way into the target. For coverage, 0.5 drawn
    // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, while additive light adds 0 and leaves it alone. For
    // glow, additive drawing uses at least `AdditiveGlow`.
    glBlendColor(0, 0, 0, alphaIsGlow ? glowAdded : coverageAdded);
    // The colour's source factor is one, so shaders must give colour already multiplied by alpha.
    glBlendFuncSeparate(GL_ONE, kept, GL_CONSTANT_ALPHA, kept);
}

} // namespace Engine
