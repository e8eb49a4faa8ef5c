// Lists the blades that are near enough, and in view or so close to it that they may lean in.
#include "shaders/include/grass"

layout(std430, binding = 1) buffer _VisibleGrassIDBuffer { uint visibleCount; uint visible[]; };
layout(std430, binding = 2) writeonly buffer _VisibleGrassBuffer { float visibleBladeFloats[]; };
uniform mat4 _GRASS_MATRIX_MVP;
uniform vec4 _DispatchOffset; // the first blade of this dispatch, and the one after its last
uniform float _MaxDrawDistance;
uniform float _Margin; // in clip space

void CSMain() {
    uint blade = uint(_DispatchOffset.x) + gl_GlobalInvocationID.x;
    if (blade >= uint(_DispatchOffset.y)) return;
    vec4 clip = _GRASS_MATRIX_MVP * vec4(BladeAt(blade).root, 1.0);
    if (clip.w > _MaxDrawDistance || max(abs(clip.x), abs(clip.y)) > clip.w + _Margin) return;
    visible[atomicAdd(visibleCount, 1u)] = blade;
}

// After the culling, for a vertex stage that reads no storage block: lines the listed blades up, to be read by instance.
void CSGather() {
    uint slot = gl_GlobalInvocationID.x;
    if (slot >= visibleCount) return;
    uint from = visible[slot] * 11u;
    for (uint i = 0u; i < 11u; ++i) visibleBladeFloats[slot * 11u + i] = bladeFloats[from + i];
}
