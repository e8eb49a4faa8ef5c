#pragma once

#include "engine/Render/Camera.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"

namespace Testing {

/// A small screen, and a camera that looks straight down on ten metres by ten: +x is right and +z is up.
class RenderTest : public EngineTest {
protected:
    static constexpr int Side = 100;

    /// `yaml` adds entries to those of the stage.
    void SetStage(const std::string& yaml = "") {
        Load(R"(
camera:
  position: [0, 10, 0]
  rotation: [90, 0, 0]
  Camera: {orthographic: true, orthographicSize: 5, backgroundColor: "#000000"}
  Lighting: {sunAngles: [45, 90], hazeColor: "#00000000"}
  PostProcessVolume: {bloom: {active: false}, vignette: 0, saturation: 1, contrast: 1}
)" + yaml);
        Engine::Screen::SetSize({Side, Side});
        camera = Spawn<Engine::Camera>("camera");
    }

    /// A level square, two metres wide.
    static Engine::Ref<Engine::Mesh> Tile(Engine::Color32 color) {
        Engine::MeshData tile{.indices = {0, 1, 2, 0, 2, 3}};
        for (const Engine::Vec3& corner : {Engine::Vec3(-1, 0, -1), {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}) {
            tile.vertices.push_back({.position = corner, .color = color});
        }
        return Engine::New<Engine::Mesh>(tile);
    }

    template <class T = Engine::MeshRenderer>
    static T& Place(Engine::Ref<Engine::Mesh> mesh, const Engine::Vec3& position, float scale = 1) {
        T& renderer = Engine::SceneObject::Create("Tile").AddComponent<T>();
        renderer.mesh = std::move(mesh);
        renderer.GetTransform().SetPosition(position);
        renderer.GetTransform().SetLocalScale(Engine::Vec3(scale));
        return renderer;
    }

    /// The pixel over a point of the ground.
    static Engine::Color32 Over(const Engine::Picture& picture, float x, float z) {
        return picture.At(Engine::ToInt((x + 5) * Side / 10), Engine::ToInt((z + 5) * Side / 10));
    }

    static constexpr Engine::Color32 Red{220, 0, 0, 0};
    static constexpr Engine::Color32 Green{0, 220, 0, 0};
    static constexpr Engine::Color32 Grey{150, 150, 150, 0};
    static constexpr Engine::Color32 Black{0, 0, 0};

    Engine::Ref<Engine::Camera> camera;
};

MATCHER(IsRed, "") {
    return arg.r > 150 && arg.g < 60 && arg.b < 60;
}

MATCHER(IsGreen, "") {
    return arg.g > 150 && arg.r < 60 && arg.b < 60;
}

} // namespace Testing
