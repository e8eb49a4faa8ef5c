/*
 * Holds two separate aids. One writes a pause clock to the shader globals in each late tick; the
 * other merges meshes into one renderer for each group drawn alike.
 */
#include "framework/Common/RenderingAids.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"

namespace Velmora::inline Common {

ENGINE_TYPE(ShaderTimeUpdater, BaseMono) {}

ENGINE_TYPE(StaticBatchingGroup, BaseMono) {
    METHOD(Batch);
}

namespace {

const ShaderProperty CustomTime{"_CustomTime"};

// One renderer will draw the whole group, so whatever it decides for a mesh has to match.
bool AreDrawnAlike(const MeshRenderer& a, const MeshRenderer& b) {
    return a.material == b.material && a.Values() == b.Values() && a.castShadows == b.castShadows &&
           a.GetSceneObject().Layer() == b.GetSceneObject().Layer();
}

} // namespace

void ShaderTimeUpdater::LateTick() {
    const float step = Time::UnscaledDeltaTime();
    // Uses the unscaled step because scaled time stands still in a pause. Six seconds into one,
    // the vector is (0.3, 6, 3, 2).
    _time = Time::Scale() == 0 ? _time + Vec4(step / 20, step, step * 0.5f, step / 3) : Vec4();
    ShaderGlobals().SetVector(CustomTime, _time);
}

void StaticBatchingGroup::Batch() {
    std::vector<MeshRenderer*> plain = GetComponentsInChildren<MeshRenderer>();
    // The exact type test also leaves out classes derived from the renderer.
    std::erase_if(plain, [](const MeshRenderer* each) { return typeid(*each) != typeid(MeshRenderer) || !each->mesh; });
    for (MeshRenderer* first : plain) {
        // A disabled renderer was either off from the start or has been joined to an earlier one.
        if (!first->Enabled()) continue;
        const Mat4 toFirst = glm::inverse(first->GetTransform().LocalToWorld());
        MeshData joined;
        for (MeshRenderer* other : plain) {
            if (!other->Enabled() || !AreDrawnAlike(*first, *other)) continue;
            joined.Append(other->mesh->Data(), toFirst * other->GetTransform().LocalToWorld());
            other->SetEnabled(other == first);
        }
        // Replaced only after the inner loop, which still reads the first renderer's old mesh. A
        // new mesh leaves the old one unchanged for others that share it.
        first->mesh = New<Mesh>(std::move(joined));
    }
}

} // namespace Velmora::inline Common
