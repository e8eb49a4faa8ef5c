// A figure whose vertices are read from a texture, a row for each frame, in place of being skinned.
#include "shaders/include/surface"

#ifdef VERTEX
uniform highp sampler2D _AnimTex;
uniform float _Magnitude;
uniform float _OffsetY1, _OffsetY2; // the rows of this clip and the last, as shares of the texture's height
uniform float _OffsetYLerp;         // how much of the last is left
uniform vec4 _Color;
uniform float _ColorStrength;

vec3 BakedPosition(float row) {
    ivec2 texel = ivec2(vec2(inUv2, row) * vec2(textureSize(_AnimTex, 0)) + 0.5);
    return (texelFetch(_AnimTex, texel, 0).rgb - 0.5) * _Magnitude;
}

void main() {
    mat4x3 pose = ObjectToWorld();
    vec3 position = mix(BakedPosition(_OffsetY1), BakedPosition(_OffsetY2), _OffsetYLerp);
    vec3 color = mix(inColor.rgb, _Color.rgb, _ColorStrength);
    EmitSurface(pose * vec4(position, 1.0), NormalToWorld(pose, inNormal), vec4(color, inColor.a));
}
#else
void main() { WriteSurface(vec4(1.0)); }
#endif
