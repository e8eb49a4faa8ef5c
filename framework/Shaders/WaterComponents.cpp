/*
 * Drives three visual effects for water and liquids. One renders the scene's normals through an
 * extra camera into a texture that shaders can read globally. The other two work tick by tick: one
 * moves an object along a sine around its starting place, and the other turns an object's motion
 * into a decaying swing passed to its renderer.
 */
#include "framework/Shaders/WaterComponents.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Texture.h"

namespace Velmora::inline Shaders {

ENGINE_TYPE(NormalsReplacementShader, BaseMono) {
    FIELD(normalsShader).Required();
}

ENGINE_TYPE(WaterBob, BaseMono) {
    FIELD(height);
    FIELD(period).AtLeast(0);
}

ENGINE_TYPE(Wobble, BaseMono) {
    FIELD(maxWobble);
    FIELD(wobbleSpeed);
    FIELD(recovery);
}

namespace {

const ShaderProperty WobbleX{"_WobbleX"};
const ShaderProperty WobbleZ{"_WobbleZ"};

} // namespace

void NormalsReplacementShader::Initialize() {
    const Ref<Camera> own = GetComponent<Camera>();
    const Ref<RenderTexture> renderTexture = New<RenderTexture>(own->PixelSize());
    ShaderGlobals().SetTexture("_CameraNormalsTexture", renderTexture);
    SceneObject::Create("Normals camera", &GetTransform()).AddComponent<Camera>([&](Camera& camera) {
        // The copy comes first, so that the settings below stand whatever it brings along.
        camera.CopyFrom(*own);
        camera.targetTexture = renderTexture;
        camera.replacementShader = normalsShader;
        camera.replacementTag = "RenderType";
        camera.depth = own->depth - 1;
    });
}

void WaterBob::Initialize() {
    initialPosition = GetTransform().Position();
    // Maps 0 to 1 and 1 to -1, giving a shift in seconds that is added to the time.
    offset = 1 - 2 * EngineRandom().Value();
}

void WaterBob::Tick() {
    if (!initialPosition) return;
    // Measured from the starting place, not the current one, so errors don't build up. A height of
    // 0.1 and a period of 1 swing 0.1 either way in about 6.3 seconds.
    GetTransform().SetPosition(*initialPosition - Axis::Up * std::sin((Time::Now() + offset) * period) * height);
}

void Wobble::Initialize() {
    rend = GetComponent<Renderer>();
}

void Wobble::Tick() {
    constexpr float TurnShare = 0.2f;
    if (!rend) return;
    const float deltaTime = Time::DeltaTime();
    time += deltaTime;
    // Fades the swing towards zero: a tick of 0.02 seconds at a recovery of 1 keeps 98 percent.
    wobbleAmountToAdd = Lerp(wobbleAmountToAdd, Vec2(), deltaTime * recovery);
    const Vec2 wobbleAmount = wobbleAmountToAdd * std::sin(2 * Pi * wobbleSpeed * time);
    rend->Values().SetFloat(WobbleX, wobbleAmount.x);
    rend->Values().SetFloat(WobbleZ, wobbleAmount.y);

    const Vec3 position = GetTransform().Position();
    const Vec3 angles = GetTransform().EulerAngles();
    // A tick of no length, as in a pause, would divide by zero.
    if (deltaTime > 0) {
        const Vec3 velocity = (lastPos - position) / deltaTime;
        const Vec3 turn = angles - lastRot;
        const Vec2 push(velocity.x + TurnShare * turn.z, velocity.z + TurnShare * turn.x);
        // The clamp bounds what a teleport or a wrapping angle can add. At a limit of 0.03, a push
        // of 2 gives 0.06 and is cut to 0.03. It shows from the next tick on.
        wobbleAmountToAdd += glm::clamp(push * maxWobble, -maxWobble, maxWobble);
    }
    lastPos = position;
    lastRot = angles;
}

} // namespace Velmora::inline Shaders
