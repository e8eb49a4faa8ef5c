#pragma once

#include <string>
#include <vector>

#include "engine/Render/Compute.h"
#include "engine/Render/Frustum.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "framework/Core/BaseMono.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Grass {

/// One blade, laid out as the shaders read it.
struct GrassData {
    Vec3 position; ///< Of its root, in the world.
    Vec3 color;
    Vec3 normal;
    Vec2 length; ///< Scales its width and its height.
};
static_assert(sizeof(GrassData) == 44);

/// Draws a field of blades with one indirect draw. The blades are sorted into cells and uploaded once. When the camera
/// has moved, the processor culls the cells, and a kernel the blades of those that are left. Where the vertex stage
/// cannot read the blades, a second kernel lines up the survivors for it to read by instance.
class GrassRenderer : public BaseMono {
public:
    GrassRenderer() { tick = true; }

    /// A new list takes effect at the next set-up.
    const std::vector<GrassData>& GrassList() const { return grassData; }
    void SetGrassData(std::vector<GrassData> blades) { grassData = std::move(blades); }
    int Count() const { return static_cast<int>(grassData.size()); }

    void DoEnable() override { OnEnableInternal(); }
    void DoDisable() override { OnDisableInternal(); }
    void Tick() override;

    void Reset();

    /// Keeps its copies of the kernel and the material.
    void ResetFaster();

    void OnEnableInternal();
    void OnDisableInternal();
    void MainSetup(bool full);

    bool IsSetUp() const { return _init; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(GrassRenderer);

    void CreateBuffers();
    void ReleaseAllBuffers();
    Mesh& GetGrassMeshCache();
    Bounds CalculateBounds() const;
    void SetupGrassCells();
    int CellOf(const Vec3& position) const;
    Vec3 GetCellPosition(int cell) const;
    Vec3 GetRenderPositionOffset() const { return GetTransform().Position() - _originalPosition; }

    void UpdateCamera();
    bool HasCameraMoved() const;
    void GetNoCulling();
    void GetFrustumCulling();
    void GetComputeShaderCulling();
    void GatherVisibleBlades();
    void Draw();

    std::string id;
    float drawDistance = 100;
    float cellSize = 10;
    Vec3 grassSize{1, 2, 1}; ///< The box that one blade may fill.
    Ref<Mesh> instanceMesh;  ///< Without one, a single triangle.
    Ref<Material> instanceMaterial;
    Ref<ComputeProgram> cullingComputeShader;
    std::vector<GrassData> grassData;
    Ref<CameraVariable> activeCamera;
    bool isCutsceneGrass = false;
    Ref<Camera> cutsceneCam;
    bool isUseOtherLayer = false;

    Bounds _bounds;
    Bounds _offsetBounds;
    Vec2Int _cellCount; ///< Along x and z.
    Vec3 _cellRealSize;
    std::vector<int> _cellStarts; ///< Where each cell's blades begin in the buffer, and last where they all end.
    std::vector<int> _visibleCellIDList;
    Frustum _cameraFrustumPlanes;
    float _cameraOriginalFarPlane = 0;
    float _adjustedDrawDistance = 0; ///< The far limit of the cells' test.

    Ref<Camera> _mainCamera;
    Vec3 _cachedCamPos;
    Quat _cachedCamRot;
    Vec3 _originalPosition;

    Ref<Mesh> _cachedGrassMesh;
    Ref<Material> _instancedMaterial;
    Ref<ComputeProgram> _instancedCullingComputeShader;
    Ref<GpuBuffer> _allGrassBuffer;
    Ref<GpuBuffer> _visibleGrassIDBuffer;
    Ref<GpuBuffer> _argsBuffer;
    Ref<ComputeProgram> _gatherComputeShader; ///< Only where the vertex stage reads no storage block.
    Ref<GpuBuffer> _visibleGrassBuffer;       ///< The visible blades in drawing order, for that device.
    std::uint32_t _threadGroupSize = 0;

    bool _init = false;
    bool _culling = false;
    bool _onEnable = false; ///< The next tick culls even if the camera has not moved.
};

/// Tells the grass where to bend away from.
class GrassInteract : public BaseMono {
public:
    GrassInteract() { tick = true; }

    void Tick() override;

private:
    DESCRIBED(GrassInteract);

    float interactRadius = 0;
};

} // namespace Quorvane2::inline Grass
