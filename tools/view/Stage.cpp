#include "tools/view/Stage.h"

#include <stdexcept>

#include "engine/Content/Content.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/Terrain.h"
#include "engine/Reflection/TypeInfo.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Lighting.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "tools/view/Item.h"

using namespace Engine;

namespace Viewer {

namespace {

/// How far the game's camera stands from the hero.
constexpr float GameDistance = 19;

/// None for particles, sprites and the like, whose reach says little about where to look.
std::optional<Bounds> SolidBounds(const Renderer& renderer) {
    const auto* model = dynamic_cast<const MeshRenderer*>(&renderer);
    if (model && model->mesh) return model->MeshRenderer::WorldBounds(); // a figure at rest, not all it could reach
    if (renderer.CastsShadows() && !model) return renderer.WorldBounds();
    return {};
}

/// Around all that is solid under `roots`; a figure's room where nothing is.
Bounds BoundsOf(const std::vector<SceneObject*>& roots) {
    std::optional<Bounds> all;
    for (const SceneObject* root : roots) {
        for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
            const std::optional<Bounds> box = SolidBounds(*renderer);
            if (!all) all = box;
            if (box) all->Encapsulate(*box);
        }
    }
    return all.value_or(Bounds{{0, 1, 0}, {4, 3, 4}});
}

/// Null when the entry is nothing that can stand on the stage.
SceneObject* Place(const std::string& name) {
    if (const auto* original = Content::Find<SceneObject>(name)) return &Instantiate(*original);
    Mesh* mesh = Content::Find<Mesh>(name);
    if (!mesh) return nullptr;
    SceneObject& holder = SceneObject::Create(name);
    holder.AddComponent<MeshRenderer>().mesh = mesh;
    return &holder;
}

/// Lays out the level as a mission's ground does, without the mission: false when there is no level of that name.
bool PlaceLevel(const std::string& name) {
    LevelAsset* level = Content::Find<LevelAsset>(name);
    if (!level) return false;
    SceneObject::Create(name).AddComponent<Terrain>([level](Terrain& ground) {
        // Set as content sets it, before the terrain is created from it.
        for (const FieldInfo& field : TypeOf<Terrain>().fields) {
            if (field.name == "level") field.type->setObject(field.In(dynamic_cast<void*>(&ground)), level);
        }
    });
    return true;
}

/// In reading order, as seen from in front.
void SetOutInRows(const std::vector<SceneObject*>& things) {
    float spacing = 0;
    for (SceneObject* thing : things) {
        const Vec3 size = BoundsOf({thing}).size;
        spacing = std::max({spacing, size.x * 1.2f, size.z * 1.2f});
    }
    const int count = static_cast<int>(things.size());
    const int columns = std::max(CeilToInt(std::sqrt(count * 2.0f)), 5);
    for (int index = 1; index < count; ++index) {
        const int row = index / columns;
        const Vec3 place(index % columns, 0, 1.6f * static_cast<float>(row));
        things[index]->GetTransform().SetPosition(place * Vec3(-spacing, 0, spacing));
    }
}

void AddFloor(float height) {
    MeshData floor{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        floor.vertices.push_back({.position = {corner.x * 200, height, corner.y * 200}, .color = {118, 142, 96, 0}});
    }
    MeshRenderer& renderer = SceneObject::Create("Floor").AddComponent<MeshRenderer>();
    renderer.mesh = New<Mesh>(floor);
    renderer.castShadows = false;
}

/// How far back along its axis the camera must stand from `target` to see all of `box`.
float DistanceToFit(const Camera& camera, const Quat& rotation, const Vec3& target, const Bounds& box) {
    const float slope = std::tan(camera.fieldOfView * DegToRad / 2) * 0.95f;
    float distance = 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = box.Min() + box.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 local = Inverse(rotation) * (point - target);
        distance =
            std::max(distance, std::max(std::abs(local.x) / camera.Aspect(), std::abs(local.y)) / slope - local.z);
    }
    return distance;
}

} // namespace

void SetStage(const std::vector<std::string>& names) {
    std::vector<SceneObject*> things;
    std::vector<SceneObject*> cards;
    for (const std::string& name : names) {
        if (name.ends_with('/')) {
            for (const std::string& each : Content::Names(name)) {
                if (SceneObject* thing = Place(each)) things.push_back(thing);
            }
        } else if (const auto* scene = Content::Find<SceneAsset>(name)) {
            Scenes::Load(*scene, SceneMode::Additive);
        } else if (SceneObject* thing = Place(name)) {
            things.push_back(thing);
        } else if (const auto item = PlaceItem(name)) {
            cards.push_back(item->card);
            things.insert(things.end(), item->held.begin(), item->held.end());
        } else if (!PlaceLevel(name)) {
            throw std::runtime_error(
                fmt::format("There is no scene, template, mesh, item or level named \"{}\".", name));
        }
    }
    SetOutInRows(things);
    LineUpIcons(cards);
}

void FrameStage(const Framing& framing) {
    const Camera* own = Camera::Main();
    if (own && !framing.IsGiven()) return;

    std::vector<SceneObject*> roots;
    for (const Scene* scene : Scenes::All()) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    const Bounds box = BoundsOf(roots);
    // A landscape brings its own ground, and is seen as the game sees it.
    const bool isLandscape = own || FindObjectOfType<Terrain>();
    if (!isLandscape) AddFloor(std::min(box.Min().y, 0.0f) - 0.01f);

    Camera& camera = SceneObject::Create("Viewer").AddComponent<Camera>();
    if (own) camera.CopyFrom(*own);
    camera.depth += 1;
    camera.farClip = 1000;
    camera.fieldOfView = framing.fieldOfView.value_or(isLandscape ? camera.fieldOfView : 25);

    const Vec3 target = framing.target.value_or(box.center);
    const Quat rotation =
        Euler(framing.pitch.value_or(isLandscape ? 50 : 25), framing.yaw.value_or(isLandscape ? 0 : 165), 0);
    const float distance = framing.distance.value_or(
        isLandscape && framing.target ? GameDistance : DistanceToFit(camera, rotation, target, box));
    camera.GetTransform().SetPosition(framing.camera.value_or(target - rotation * Axis::Forward * distance));
    camera.GetTransform().LookAt(target);

    // From far off, the haze would hide everything and the shadows would not reach.
    Lighting& light = camera.GetSceneObject().AddComponent<Lighting>(
        [&](Lighting& added) { static_cast<LightSettings&>(added) = Lighting::OfScene(); });
    const float standOff = std::max(Distance(camera.GetTransform().Position(), target) - GameDistance, 0.0f);
    light.hazeRange += 2 * standOff;
    light.shadowDistance += 2 * standOff;
    if (isLandscape) return;
    light.sunAngles.y += camera.GetTransform().EulerAngles().y;
    light.hazeColor.a = 0;
}

} // namespace Viewer
