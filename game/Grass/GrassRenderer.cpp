/*
 * Set-up turns the list of blades into device buffers and a table of cells, and ticks work from
 * those. A tick picks the camera, refreshes the list of visible blade numbers if there is a reason
 * to, and draws with that list's counter as the instance count. The list stays on the device
 * between ticks, so a still camera costs a draw but no culling. _init lets ticks through from a
 * completed set-up until the next release.
 */
#include "game/Grass/GrassRenderer.h"

#include <algorithm>
#include <numeric>

#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Graphics.h"
#include "game/Utils/ShaderPropertyIDs.h"

namespace Quorvane2::inline Grass {

ENGINE_TYPE(GrassData) {
    FIELD(position);
    FIELD(color);
    FIELD(normal);
    FIELD(length);
}

ENGINE_TYPE(GrassRenderer, BaseMono) {
    FIELD(id);
    FIELD(drawDistance);
    FIELD(cellSize);
    FIELD(grassSize);
    FIELD(instanceMesh);
    FIELD(instanceMaterial).Required();
    FIELD(cullingComputeShader).Required();
    FIELD(grassData);
    FIELD(activeCamera);
    FIELD(isCutsceneGrass);
    FIELD(cutsceneCam);
    FIELD(isUseOtherLayer);
    METHOD(Reset);
}

ENGINE_TYPE(GrassInteract, BaseMono) {
    FIELD(interactRadius);
}

void GrassRenderer::OnEnableInternal() {
    // Drops what an earlier set-up left, so a Reset while running starts from nothing.
    OnDisableInternal();
    MainSetup(true);
}

namespace {

constexpr const char* CullingKernel = "CSMain";
constexpr const char* GatheringKernel = "CSGather";
const ShaderProperty VisibleGrassBufferId{"_VisibleGrassBuffer"};

// Rounds up, so that a last, partly filled group still runs: 130 threads in groups of 64 give (130
// + 63) / 64 = 3. The group size must be above 0.
int GroupsFor(int threads, std::uint32_t groupSize) {
    return static_cast<int>((static_cast<std::uint32_t>(threads) + groupSize - 1) / groupSize);
}

} // namespace

void GrassRenderer::OnDisableInternal() {
    _instancedCullingComputeShader = _gatherComputeShader = nullptr;
    _instancedMaterial = nullptr;
    _cachedGrassMesh = nullptr;
    ReleaseAllBuffers();
}

void GrassRenderer::Reset() {
    OnEnableInternal();
}

void GrassRenderer::ResetFaster() {
    // After a disable, or a set-up that ended early on an empty list, there may be no copies to
    // keep, and a full set-up has to make them.
    if (!_init) return Reset();
    ReleaseAllBuffers();
    MainSetup(false);
}

void GrassRenderer::ReleaseAllBuffers() {
    _allGrassBuffer = _visibleGrassIDBuffer = _argsBuffer = _visibleGrassBuffer = nullptr;
    _visibleCellIDList.clear();
    _init = false;
}

void GrassRenderer::MainSetup(bool full) {
    // The blades' positions hold for where the object stands now. Later movement is added as an
    // offset from here.
    _originalPosition = GetTransform().Position();
    // After a release this leaves _init false, so ticks do nothing until there are blades and
    // set-up runs again.
    if (grassData.empty()) return;
    UpdateCamera();
    _culling = static_cast<bool>(_mainCamera);
    if (full) {
        // Copies, because the kernel's name and the buffers are written into them, and the
        // assigned assets may serve other renderers.
        _instancedCullingComputeShader = Clone(*cullingComputeShader);
        _instancedCullingComputeShader->kernel = CullingKernel;
        _threadGroupSize = _instancedCullingComputeShader->groupSize.x;
        _instancedMaterial = Clone(*instanceMaterial);
    }
    // Comes after the culling copy, from which it is cloned; a quick set-up still has that one.
    _gatherComputeShader = nullptr;
    if (!Graphics::VertexStageReadsStorage()) {
        _gatherComputeShader = Clone(*_instancedCullingComputeShader);
        _gatherComputeShader->kernel = GatheringKernel;
    }
    // The buffers must exist before the cells are set up, as that step uploads the sorted blades
    // into one of them.
    CreateBuffers();
    _instancedCullingComputeShader->values.SetFloat(ShaderPropertyIDs::MaxDrawDistanceId, drawDistance);
    _adjustedDrawDistance = drawDistance;
    SetupGrassCells();
    _init = true;
    _onEnable = true; // new buffers list no blade, however still the camera is
}

// Each list is sized for the case that all blades are visible at once. The material and the
// kernels outlive a quick reset, so they have to be pointed at the new buffers here.
void GrassRenderer::CreateBuffers() {
    _allGrassBuffer = New<GpuBuffer>(Count(), static_cast<int>(sizeof(GrassData)));
    _visibleGrassIDBuffer = New<GpuBuffer>(Count(), static_cast<int>(sizeof(std::uint32_t)), GpuBufferKind::Append);
    for (ShaderValues* values : {&_instancedMaterial->values, &_instancedCullingComputeShader->values}) {
        values->SetBuffer(ShaderPropertyIDs::AllGrassBufferId, _allGrassBuffer);
        values->SetBuffer(ShaderPropertyIDs::VisibleGrassIDBufferId, _visibleGrassIDBuffer);
    }
    if (_gatherComputeShader) {
        _visibleGrassBuffer = New<GpuBuffer>(Count(), static_cast<int>(sizeof(GrassData)));
        _gatherComputeShader->values.SetBuffer(ShaderPropertyIDs::AllGrassBufferId, _allGrassBuffer);
        _gatherComputeShader->values.SetBuffer(ShaderPropertyIDs::VisibleGrassIDBufferId, _visibleGrassIDBuffer);
        _gatherComputeShader->values.SetBuffer(VisibleGrassBufferId, _visibleGrassBuffer);
    }
    // The five integers of an indexed indirect draw: index count, instance count, and three
    // starting values left at 0. For 1000 blades of the built-in triangle they are 3, 1000, 0, 0,
    // 0. The instance count is only a first value, which Draw replaces with the counter.
    const std::vector<int> arguments{static_cast<int>(GetGrassMeshCache().Data().indices.size()), Count(), 0, 0, 0};
    _argsBuffer =
        New<GpuBuffer>(1, static_cast<int>(std::span(arguments).size_bytes()), GpuBufferKind::IndirectArguments);
    _argsBuffer->SetData(arguments);
}

Mesh& GrassRenderer::GetGrassMeshCache() {
    if (instanceMesh) return *instanceMesh;
    // Made at first need and kept until the renderer is disabled: half a unit wide at the root,
    // with its tip at Axis::Up.
    if (!_cachedGrassMesh) {
        _cachedGrassMesh = New<Mesh>(MeshData{{{Vec3(-0.25f, 0, 0)}, {Vec3(0.25f, 0, 0)}, {Axis::Up}}, {2, 1, 0}});
    }
    return *_cachedGrassMesh;
}

// Joins one box of grassSize for each blade, standing on its root: a root at y = 3 with a height
// of 2 covers y from 3 to 5. Starting from the first blade keeps places outside the field from
// being drawn in.
Bounds GrassRenderer::CalculateBounds() const {
    const auto boxOf = [&](const GrassData& blade) {
        return Bounds{blade.position + Axis::Up * (grassSize.y / 2), grassSize};
    };
    Bounds bounds = grassData.empty() ? Bounds() : boxOf(grassData.front());
    for (const GrassData& blade : grassData) bounds.Encapsulate(boxOf(blade));
    return bounds;
}

void GrassRenderer::SetupGrassCells() {
    _bounds = CalculateBounds();
    // Rounds up to whole cells, then shrinks them to fit: 25 units at a cellSize of 10 give 3
    // cells of about 8.33. Upwards there is a single layer. CellOf reads the bounds and the
    // counts, so both are set before the blades are sorted.
    _cellCount = {CeilToInt(_bounds.size.x / cellSize), CeilToInt(_bounds.size.z / cellSize)};
    _cellRealSize = _bounds.size / Vec3(_cellCount.x, 1, _cellCount.y);

    // Sorted by cell, a run of neighbouring cells is one range of blades, and so one dispatch.
    _cellStarts.assign(_cellCount.x * _cellCount.y + 1, 0);
    // A counting sort. Each count goes one slot to the right, so for cells with 2, 0 and 3 blades
    // the slots 0, 2, 0, 3 add up to the starts 0, 2, 2, 5. An empty cell has the same start as
    // the next one.
    for (const GrassData& blade : grassData) ++_cellStarts[CellOf(blade.position) + 1];
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    // The sort uses up a copy, as culling still needs the starts. grassData keeps its own order,
    // so its indices do not match those of the buffer.
    std::vector<int> nextPlace = _cellStarts;
    std::vector<GrassData> sorted(grassData.size());
    for (const GrassData& blade : grassData) sorted[nextPlace[CellOf(blade.position)]++] = blade;
    _allGrassBuffer->SetData(sorted);
}

// A share of 1 would give count itself, one past the last cell, and is held to count - 1. Numbers
// run along x first: in a grid 3 wide, column 1 of row 2 is 1 + 3 * 2 = 7.
int GrassRenderer::CellOf(const Vec3& position) const {
    const auto along = [&](int axis, int count) {
        const float share = InverseLerp(_bounds.Min()[axis], _bounds.Max()[axis], position[axis]);
        return std::min(count - 1, FloorToInt(share * static_cast<float>(count)));
    };
    return along(0, _cellCount.x) + _cellCount.x * along(2, _cellCount.y);
}

// Undoes the numbering of CellOf: in a grid 3 wide, cell 7 is column 7 % 3 = 1 of row 7 / 3 = 2.
// The half step leads to the middle of the cell, and the offset takes it along with the object.
Vec3 GrassRenderer::GetCellPosition(int cell) const {
    const Vec3 index(cell % _cellCount.x, 0, cell / _cellCount.x);
    return _bounds.Min() + (index + 0.5f) * _cellRealSize + GetRenderPositionOffset();
}

void GrassRenderer::UpdateCamera() {
    // Cutscene grass goes by its own camera, other grass by the shared variable. If that gives
    // none, the main camera steps in, and even that may be missing.
    _mainCamera = isCutsceneGrass ? cutsceneCam : activeCamera ? activeCamera->Value() : nullptr;
    if (!_mainCamera) _mainCamera = Camera::Main();
}

// Compares with the pose of the last culling, not of the last tick, so a slow drift adds up until
// it counts. Equal rotations have a dot product of 1. The same rotation with its sign turned
// counts as movement, which merely costs one more culling.
bool GrassRenderer::HasCameraMoved() const {
    const Transform& view = _mainCamera->GetTransform();
    return !(glm::dot(view.Rotation(), _cachedCamRot) > 0.999999f &&
             SqrLength(view.Position() - _cachedCamPos) < 1e-10f);
}

void GrassRenderer::Tick() {
    if (!_init) return;
    UpdateCamera();
    if (!_culling) {
        GetNoCulling();
    } else if (_mainCamera && (std::exchange(_onEnable, false) || HasCameraMoved())) {
        // The first culling after a set-up needs no movement. Its flag is used up only when there
        // is a camera, so it waits for one.
        _cachedCamPos = _mainCamera->GetTransform().Position();
        _cachedCamRot = _mainCamera->GetTransform().Rotation();
        GetFrustumCulling();
        GetComputeShaderCulling();
    }
    Draw();
}

void GrassRenderer::GetNoCulling() {
    std::vector<std::uint32_t> all(_visibleGrassIDBuffer->Count());
    std::iota(all.begin(), all.end(), 0);
    _visibleGrassIDBuffer->SetCounter(0);
    _visibleGrassIDBuffer->SetData(all);
    GatherVisibleBlades();
}

void GrassRenderer::GetFrustumCulling() {
    _visibleCellIDList.clear();
    // The far plane is changed just while the frustum is taken, so the camera's own picture keeps
    // its reach.
    _cameraOriginalFarPlane = std::exchange(_mainCamera->farClip, _adjustedDrawDistance);
    _cameraFrustumPlanes = _mainCamera->GetFrustum();
    _mainCamera->farClip = _cameraOriginalFarPlane;

    // Goes through the cells in rising order, which the joining of runs in GetComputeShaderCulling
    // relies on.
    for (int cell = 0; cell < _cellCount.x * _cellCount.y; ++cell) {
        const bool hasBlades = _cellStarts[cell + 1] > _cellStarts[cell];
        if (hasBlades && _cameraFrustumPlanes.Touches({GetCellPosition(cell), _cellRealSize})) {
            _visibleCellIDList.push_back(cell);
        }
    }
}

void GrassRenderer::GetComputeShaderCulling() {
    ComputeProgram& kernel = *_instancedCullingComputeShader;
    kernel.values.SetMatrix(ShaderPropertyIDs::GrassMatrixMvpId, _mainCamera->WorldToClip());
    kernel.values.SetVector(ShaderPropertyIDs::PositionOffset, Vec4(GetRenderPositionOffset(), 0));
    // Emptied once, before the loop, since the runs all add to the same list.
    _visibleGrassIDBuffer->SetCounter(0);

    // Joins cells whose numbers follow on: 4, 5, 6 and 9 make two runs, and the first covers the
    // blades from _cellStarts[4] up to, but not including, _cellStarts[7]. The extra last entry of
    // the table gives even the last cell an end.
    for (auto first = _visibleCellIDList.begin(), end = _visibleCellIDList.end(); first != end;) {
        auto last = first;
        while (last + 1 != end && *(last + 1) == *last + 1) ++last;
        const int start = _cellStarts[*first];
        const int stop = _cellStarts[*last + 1];
        // Whole groups can reach past the run: 100 blades in groups of 64 start 128 threads. The
        // kernel is therefore given the end as well as the start.
        kernel.values.SetVector(ShaderPropertyIDs::DispatchOffsetId, Vec4(start, stop, 0, 0));
        kernel.Dispatch(GroupsFor(stop - start, _threadGroupSize));
        first = last + 1;
    }
    GatherVisibleBlades();
}

void GrassRenderer::GatherVisibleBlades() {
    // The counter stays on the device, so every slot that may hold a blade gets a thread.
    if (_gatherComputeShader) _gatherComputeShader->Dispatch(GroupsFor(Count(), _threadGroupSize));
}

void GrassRenderer::Draw() {
    constexpr int InstanceCountOffset = 4;
    if (_visibleCellIDList.empty()) return;
    const Vec3 offset = GetRenderPositionOffset();
    _offsetBounds = {_bounds.center + offset, _bounds.size};
    _instancedMaterial->values.SetVector(ShaderPropertyIDs::PositionOffset, Vec4(offset, 0));
    // Comes before the draw that reads it. The counter lands 4 bytes in, on the second integer, so
    // the processor need not read it back.
    _visibleGrassIDBuffer->CopyCounterTo(*_argsBuffer, InstanceCountOffset);
    Graphics::DrawIndirect({.mesh = GetGrassMeshCache(),
                            .material = _instancedMaterial,
                            .arguments = _argsBuffer,
                            .bounds = _offsetBounds,
                            .layer = isUseOtherLayer ? GetSceneObject().Layer() : 0,
                            .instances = _visibleGrassBuffer});
}

void GrassRenderer::Validate(Validation& check) const {
    // SetupGrassCells divides by cellSize, and a width and depth above 0 give even a single blade
    // a cell to lie in.
    check.Require(cellSize > 0, "cellSize", "must be above 0");
    check.Require(grassSize.x > 0 && grassSize.z > 0, "grassSize", "must be above 0");
}

void GrassInteract::Tick() {
    // This is one global value, so with several of these objects the last to tick wins.
    ShaderGlobals().SetVector(ShaderPropertyIDs::InteractVectorId, Vec4(GetTransform().Position(), interactRadius));
}

} // namespace Quorvane2::inline Grass
