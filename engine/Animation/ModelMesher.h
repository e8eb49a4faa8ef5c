#pragma once

#include "engine/Render/Mesh.h"

namespace Engine {

class ModelAsset;

/// Merges a model's shapes, at rest, into one mesh whose vertices know their bones. Creases are darkened, and triangles
/// that are buried in another shape of the same part are left out.
MeshData BuildModelMesh(const ModelAsset& model);

} // namespace Engine
