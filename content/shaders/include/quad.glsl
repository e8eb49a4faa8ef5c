// The vertex stage and the inputs of particles, sprites and interface. A shader adds a fragment stage that ends in
// WriteQuad. Colours here are premultiplied by their alpha, as textures are.
#include "shaders/include/view"

VARYING vec2 uv;
VARYING vec4 tint;
#ifdef CLIP
VARYING vec2 clipPoint;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;
uniform mat4 _QuadTransform;
uniform vec4 _Color;

void main() {
    gl_Position = viewProjection * (_QuadTransform * vec4(inPosition, 1.0));
    uv = inUv;
    tint = inColor * _Color;
    tint.rgb *= tint.a;
#ifdef CLIP
    clipPoint = inPosition.xy;
#endif
}
#else
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;
uniform float _Grey;
uniform float _Opacity;
out vec4 outColor;

vec4 MainTexel() {
#ifdef TEXTURED
    return texture(_MainTex, uv);
#else
    return vec4(1.0);
#endif
}

void WriteQuad(vec4 color) {
#ifdef CLIP
    if (any(lessThan(clipPoint, _ClipRect.xy)) || any(greaterThan(clipPoint, _ClipRect.zw))) discard;
#endif
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _Grey);
    outColor = color * _Opacity;
}
#endif
