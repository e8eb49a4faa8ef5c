/*
 * Defines one shared object for each shader property, common to all sources that include it. The
 * string has to match the name declared in the shader exactly, while the C++ name, with or without
 * its `Id`, is free.
 */
#pragma once

#include "engine/Render/ShaderValues.h"
#include "game/Namespaces.h"

/// The names by which the grass reaches its shaders.
namespace Quorvane2::inline Utils::ShaderPropertyIDs {

inline const ShaderProperty GrassMatrixMvpId{"_GRASS_MATRIX_MVP"};
inline const ShaderProperty AllGrassBufferId{"_AllGrassBuffer"};
inline const ShaderProperty VisibleGrassIDBufferId{"_VisibleGrassIDBuffer"};
inline const ShaderProperty DispatchOffsetId{"_DispatchOffset"};
inline const ShaderProperty PositionOffset{"_PositionOffset"};
inline const ShaderProperty MaxDrawDistanceId{"_MaxDrawDistance"};
inline const ShaderProperty InteractVectorId{"_InteractVector"};

} // namespace Quorvane2::inline Utils::ShaderPropertyIDs
