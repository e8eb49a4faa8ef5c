/*
 * Samples animated figures into rows of vertex positions, a frame of the game for each sample.
 * AnimationToTexture gathers the poses of each figure, normalizes them, and joins them into one
 * texture that its products share. A vertex finds its texel by its place in the mesh:
 * CreateTexture and CreateMesh both number the vertices in order, so order and width must agree
 * between them. TransformToTexture works on its own, adding the frames of a turn to an Output that
 * is handed to it, without normalizing them or making a texture.
 */
#include "framework/BakedSkinMesh/Bakers.h"

#include <bit>

#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline BakedSkinMesh {

ENGINE_TYPE(AnimationClipData) {
    FIELD(clip).Required();
    FIELD(speed);
    FIELD(isDefault);
    type.Shorthand("clip");
}

// The other fields are working values, which each bake fills anew.
ENGINE_TYPE(AnimData) {
    FIELD(dataName);
    FIELD(target).Required();
    FIELD(scale);
    FIELD(meshScale);
    FIELD(posOffset);
    FIELD(rotOffset);
    FIELD(clips);
    FIELD(product);
}

ENGINE_TYPE(AnimationToTexture, BaseMono) {
    FIELD(mirror);
    FIELD(appendName);
    FIELD(framesPerSecond);
    FIELD(animDatas);
    FIELD(onBaked);
    METHOD(Do);
}

ENGINE_TYPE(TransformToTexture, BaseMono) {
    FIELD(mirror);
    FIELD(dataName);
    FIELD(target).Required();
    // This and the two clips may be left empty, and Pose then skips their part.
    FIELD(targetTo);
    FIELD(clipFrom);
    FIELD(clipTo);
    FIELD(framesPerSecond);
    FIELD(duration).AtLeast(0);
    FIELD(from).Required();
    FIELD(to).Required();
    METHOD(Pose);
}

namespace {

Model& FigureOf(const SceneObject& object) {
    return *Ref<Model>(object.GetComponentInChildren<Model>());
}

/// The markers of a turn are often bare objects, which a clip leaves as they are.
void PoseIfFigure(const SceneObject* object, AnimationClip& clip, float time) {
    if (Model* figure = object ? object->GetComponentInChildren<Model>() : nullptr) figure->SetPose(clip, time);
}

std::vector<Vec3> SnapshotPose(Model& figure, const Mat4& placement, MeshRenderer* mirror) {
    MeshData posed = figure.BakeMesh();
    std::vector<Vec3> positions;
    positions.reserve(posed.vertices.size());
    // The 1 makes the translation of the placement count.
    for (const MeshVertex& vertex : posed.vertices) positions.emplace_back(placement * Vec4(vertex.position, 1));
    // Comes after the positions are read, since it moves the pose away.
    if (mirror) mirror->mesh = New<Mesh>(std::move(posed));
    return positions;
}

/// How far sample `index` is through a clip of `frames`, which has one sample more than that.
float ShareOfClip(int index, int frames) {
    // For 4 frames the samples 0 to 4 lie at 0, 0.25, 0.5, 0.75 and 1. A clip too short for a
    // frame has one sample, at 0.
    return frames > 0 ? static_cast<float>(index) / static_cast<float>(frames) : 0;
}

/// The rows run on across clips and figures without gaps.
void AppendClip(std::vector<ClipData>& clips, ClipData clip, int frames, int rowOffset) {
    // The offset counts for the first clip of a list alone. From offset 10, a clip of 2 frames
    // takes rows 10 to 12 and the next one begins at 13.
    clip.frameStart = clips.empty() ? rowOffset : clips.back().frameEnd + 1;
    clip.frameEnd = clip.frameStart + frames;
    clips.push_back(std::move(clip));
}

int PowerOfTwoFor(std::size_t count) {
    // 5 gives 8, and 0 gives 1, so that even an empty bake has a texture with a size.
    return static_cast<int>(std::bit_ceil(count));
}

} // namespace

Routine AnimationToTexture::Sample() {
    SampledMeshData total;
    int mostVertices = 0;
    for (std::size_t index = 0; index < animDatas.size(); ++index) {
        AnimData& figure = animDatas[index];
        // Without this, a second bake would add its rows to those of the first.
        figure.clipDatas.clear();
        figure.data = {};
        for (const AnimationClipData& clip : figure.clips) {
            // The total does not grow until the figure is done, so its clips all get the same
            // offset and AppendClip counts on from there.
            co_await SampleClip(index, clip, static_cast<int>(total.frames.size()));
        }
        // Each figure is scaled by its own magnitude, so a small one does not lose precision
        // beside a large one. It must happen before the figure joins the total, which holds
        // normalized frames.
        figure.magnitude = figure.data.Normalized();
        total.Append(figure.data);
        mostVertices = std::max(mostVertices, figure.data.VertexCount());
        co_await NextFrame();
    }

    // Has to wait for the last figure: the texture must be wide enough for the largest of them and
    // high enough for all their frames.
    const int width = PowerOfTwoFor(mostVertices);
    const Ref<Texture> texture = CreateTexture(total, width, PowerOfTwoFor(total.frames.size()));
    for (AnimData& figure : animDatas) {
        if (!figure.clipDatas.empty()) figure.clipDatas.front().isDefault = true;
        // A product that is already set is refilled in place, so references to it stay good.
        if (!figure.product) {
            figure.product = New<BakedAnimationData>();
            figure.product->SetContentName(Format(DATA_PATH, figure.dataName));
        }
        figure.product->SetData(CreateMesh(figure, width), texture, figure.clipDatas, figure.magnitude);
    }
    onBaked.Invoke();
}

// The clip is taken by value, so that the routine keeps its own copy across the waits.
Routine AnimationToTexture::SampleClip(std::size_t figureIndex, AnimationClipData clip, int rowOffset) {
    AnimData& figure = animDatas[figureIndex];
    const float duration = clip.clip->Length();
    const int frames = ToInt(duration * static_cast<float>(framesPerSecond));
    const Mat4 placement = Compose(figure.posOffset, Euler(figure.rotOffset), Vec3(figure.scale));
    // Both ends are sampled: a clip of 1 second at 60 frames per second fills 61 rows.
    for (int index = 0; index <= frames; ++index) {
        Nestrel::LogFormat("Bake clip {0} - frame {1}/{2}", clip.clip->Name(), index, frames);
        Model& model = FigureOf(*figure.target);
        model.SetPose(*clip.clip, duration * ShareOfClip(index, frames));
        figure.data.AddFrame(SnapshotPose(model, placement, mirror.Get()));
        co_await NextFrame();
    }
    const ClipData baked{.name = clip.clip->Name(),
                         .duration = duration,
                         .speed = clip.speed,
                         .loop = clip.clip->Loops(),
                         .isDefault = clip.isDefault};
    AppendClip(figure.clipDatas, baked, frames, rowOffset);
}

Ref<Texture> AnimationToTexture::CreateTexture(const SampledMeshData& data, int width, int height) const {
    Picture picture({width, height});
    for (int row = 0; row < std::ssize(data.frames); ++row) {
        // A figure with fewer vertices than the width leaves the rest of its rows untouched.
        for (int column = 0; const Vec3& vertex : data.frames[row].vertices) {
            picture.At(column++, row) = Color{vertex.x, vertex.y, vertex.z};
        }
    }
    // Neighbouring texels belong to different vertices, so they must not be mixed by filtering.
    const Ref<Texture> texture = New<Texture>(std::move(picture), TextureFilter::Point);
    texture->SetContentName(TEXTURE_PATH());
    return texture;
}

Ref<Mesh> AnimationToTexture::CreateMesh(const AnimData& figure, int width) {
    const Quat turn = Euler(figure.rotOffset);
    // Works on a copy, so the figure's own mesh stays as it is.
    MeshData data = FigureOf(*figure.target).mesh->Data();
    for (int column = 0; MeshVertex & vertex : data.vertices) {
        vertex.position = turn * vertex.position * figure.meshScale;
        vertex.normal = turn * vertex.normal;
        // Vertex 3 at a width of 8 gets 0.375, where its texel begins.
        vertex.uv2 = {static_cast<float>(column++) / static_cast<float>(width), 0};
        vertex.bone = 0;
    }
    const Ref<Mesh> mesh = New<Mesh>(std::move(data));
    mesh->SetContentName(Format("{0} baked mesh", figure.dataName));
    return mesh;
}

void TransformToTexture::Pose() {
    Transform& place = target->GetTransform();
    const Transform& body = FigureOf(*target).GetTransform();
    // The rotation goes first, because turning the target can move the figure below it. The shift
    // on the next line then brings the figure to the origin.
    place.SetRotation(Inverse(body.Rotation()));
    place.SetPosition(place.Position() - body.Position());
    for (const Ref<SceneObject>& other : {from, to, targetTo}) {
        if (other) other->GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
    }
    // The turn starts from the last pose of one clip, while targetTo shows the first pose of the
    // other.
    if (clipFrom) {
        for (const Ref<SceneObject>& other : {target, from, to})
            PoseIfFigure(other.Get(), *clipFrom, clipFrom->Length());
    }
    if (clipTo) PoseIfFigure(targetTo.Get(), *clipTo, 0);
}

Routine TransformToTexture::Sample(Ref<Output> output, int prevOffset) {
    const int frames = ToInt(duration * static_cast<float>(framesPerSecond));
    for (int index = 0; index <= frames; ++index) {
        Nestrel::LogFormat("Bake frame {0}/{1}", index, frames);
        target->GetTransform().SetRotation(
            Lerp(from->GetTransform().Rotation(), to->GetTransform().Rotation(), ShareOfClip(index, frames)));
        Model& model = FigureOf(*target);
        // Sampled in world space, so the turn of the target ends up in the positions.
        output->data.AddFrame(SnapshotPose(model, model.GetTransform().LocalToWorld(), mirror.Get()));
        co_await NextFrame();
    }
    // Added after the frames, with the default speed and no loop. The offset matters only if the
    // output has no clips yet.
    AppendClip(output->clipDatas, {.name = dataName, .duration = duration}, frames, prevOffset);
}

} // namespace Velmora::inline BakedSkinMesh
