// The world normal of each solid, from -1..1 to 0..1, for a camera whose picture others read, as the water does.
#tag RenderType Opaque
#include "shaders/include/view"
#include "shaders/include/mesh"

VARYING vec3 normal;

#ifdef VERTEX
void main() {
    mat4x3 pose = ObjectToWorld();
    gl_Position = viewProjection * vec4(pose * vec4(inPosition, 1.0), 1.0);
    normal = NormalToWorld(pose, inNormal);
}
#else
out vec4 outColor;

void main() { outColor = vec4(normalize(normal) * 0.5 + 0.5, 1.0); }
#endif
