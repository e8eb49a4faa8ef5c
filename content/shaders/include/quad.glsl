// The vertex stage and the inputs of particles, sprites and interface. A shader adds a fragment stage that ends in
// WriteQuad. Colours here are premultiplied by their alpha, as textures are.
#include "shaders/include/view"

VARYING vec2 uv;
VARYING vec4 tint;
VARYING vec4 extra;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;
layout(location = 5) in vec4 inExtra;
uniform vec4 _Color;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    tint = inColor * _Color;
    tint.rgb *= tint.a;
    extra = inExtra;
}
#else
uniform sampler2D _MainTex;
uniform float _Opacity;
out vec4 outColor;

vec4 MainTexel() {
#ifdef TEXTURED
    return texture(_MainTex, uv, -0.5); // the finer of two mipmaps: a picture is never enlarged from a small one
#else
    return vec4(1.0);
#endif
}

void WriteQuad(vec4 color) { outColor = color * _Opacity; }
#endif
