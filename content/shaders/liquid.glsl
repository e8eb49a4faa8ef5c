// A liquid in a flask: what is above its middle tilts as a Wobble says.
#include "shaders/include/surface"

#ifdef VERTEX
uniform float _WobbleX, _WobbleZ;
uniform float _Level; // the height in the mesh from which it sloshes

void main() {
    mat4x3 pose = ObjectToWorld();
    vec3 world = pose * vec4(inPosition, 1.0);
    world.y += step(_Level, inPosition.y) * dot(world.xz - pose[3].xz, clamp(vec2(_WobbleX, _WobbleZ), -0.7, 0.7));
    EmitSurface(world, NormalToWorld(pose, inNormal), inColor);
}
#else
void main() { WriteSurface(vec4(1.0)); }
#endif
