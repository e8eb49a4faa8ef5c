// A tuft that gusts of wind run through, and that bends away from whoever walks by. It is lit as the ground is. Its
// shadow is that of a slimmer, shorter blade, and no blade shades another, or the meadow would darken into a smear.
#define OWN_SHADE_REACH 0.8
#include "shaders/include/surface"

#ifdef VERTEX
#include "shaders/include/grass"
#ifndef INSTANCE_ATTRIBUTES
layout(std430, binding = 1) readonly buffer _VisibleGrassIDBuffer { uint visibleCount; uint visible[]; };
#endif
uniform vec4 _InteractVector; // where, and how far it reaches
uniform float _MeshHeight;

void main() {
#ifdef INSTANCE_ATTRIBUTES
    Blade blade = InstanceBlade();
#else
    Blade blade = BladeAt(visible[gl_InstanceID]);
#endif
    vec3 root = blade.root;
    vec2 size = blade.size;
    float rise = Saturate(inPosition.y / _MeshHeight);
    float turn = root.x * 12.9 + root.z * 7.3;
#ifdef SHADOW_PASS
    size *= vec2(0.5, 0.7);
#endif
    vec2 across = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * inPosition.xz * size.x;

    float gust = sin(time * 1.6 - root.x * 0.45 - root.z * 0.25);
    vec2 lean = vec2(0.09, 0.04) * (0.4 + gust + 0.35 * sin(time * 3.7 + turn));
    vec3 away = root - _InteractVector.xyz;
    float trodden = Saturate(1.0 - length(away) / max(_InteractVector.w, 0.001));
    lean += away.xz / max(length(away.xz), 0.05) * trodden * 0.6;

    vec3 world = root + vec3(across.x, inPosition.y * size.y * (1.0 - 0.7 * trodden), across.y);
    world.xz += lean * rise * size.y;
    vec3 color = blade.color * mix(vec3(0.84, 0.88, 0.86), vec3(1.2, 1.17, 1.0) + 0.05 * gust, rise);
    EmitSurface(world, blade.normal, vec4(color, 0.0));
}
#else
void main() { WriteSurface(vec4(1.0)); }
#endif
