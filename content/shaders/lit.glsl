// The standard surface: vertex colour times _Color and the material's texture, under snow where the level has it.
#tag RenderType Opaque
#include "shaders/include/surface"

uniform vec4 _Color;
#ifdef TEXTURED
VARYING vec2 uv;
#endif

#ifdef VERTEX
uniform float _UseSnow, _SnowOpacity, _SnowTiling;
uniform vec4 _SnowColor;
uniform vec4 _SnowRange; // snow starts where the normal's y passes x, and is deep from y on
uniform sampler2D _SnowTexture;

vec3 UnderSnow(vec3 color, vec3 world, vec3 normal) {
#ifdef SNOW
    float lying = Saturate((normal.y - _SnowRange.x) / max(_SnowRange.y - _SnowRange.x, 0.001));
    float drift = textureLod(_SnowTexture, fract(world.xz * _SnowTiling * 0.1), 0.0).r;
    float onScenery = Saturate(1.0 - _Rim) * fogAmount;
    return mix(color, _SnowColor.rgb, lying * drift * _SnowOpacity * onScenery);
#else
    return color;
#endif
}

void main() {
    mat4x3 pose = ObjectToWorld();
    vec3 world = pose * vec4(inPosition, 1.0);
    vec3 normal = NormalToWorld(pose, inNormal);
    EmitSurface(world, normal, vec4(UnderSnow(inColor.rgb * _Color.rgb, world, normal), inColor.a));
#ifdef TEXTURED
    uv = inUv;
#endif
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, uv);
    WriteSurface(vec4(texel.rgb / max(texel.a, 0.004), texel.a * _Color.a));
#else
    WriteSurface(vec4(1.0, 1.0, 1.0, _Color.a));
#endif
}
#endif
