// A liquid in a flask. The parts that glow are the liquid: above its surface, which tilts as a Wobble says, they show
// the empty glass. The rest of the flask is drawn as it is.
#include "shaders/include/surface"

VARYING float aboveSurface; // metres, along the flask's up; below 0 is liquid
VARYING float liquid;       // 1 on the liquid's vertices
VARYING vec3 albedo;

#ifdef VERTEX
uniform float _WobbleX, _WobbleZ;
uniform float _Level; // the height of the surface above the flask's origin, at rest

void main() {
    mat4x3 pose = ObjectToWorld();
    vec3 world = pose * vec4(inPosition, 1.0);
    vec2 tilt = clamp(vec2(_WobbleX, _WobbleZ), -0.7, 0.7);
    aboveSurface = world.y - pose[3].y - _Level - dot(world.xz - pose[3].xz, tilt);
    liquid = step(0.01, inColor.a);
    albedo = inColor.rgb;
    EmitSurface(world, NormalToWorld(pose, inNormal), inColor);
}
#else
uniform vec4 _GlassColor;

void main() {
    float glass = liquid * step(0.0, aboveSurface);
    float rim = liquid * (1.0 - smoothstep(0.0, 0.025, abs(aboveSurface)));
    vec3 asGlass = _GlassColor.rgb / max(albedo, vec3(0.05)); // the light stays, the colour becomes the glass's
    WriteSurface(vec4(mix(vec3(1.0), asGlass, glass) + 0.35 * rim, 1.0));
}
#endif
