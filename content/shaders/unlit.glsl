// A mesh in its own colours, untouched by light and fog: beams, shields, markers.
#tag RenderType Opaque
#include "shaders/include/view"
#include "shaders/include/mesh"

VARYING vec4 color;
VARYING vec2 uv;
uniform vec4 _Color;

#ifdef VERTEX
void main() {
    gl_Position = viewProjection * vec4(ObjectToWorld() * vec4(inPosition, 1.0), 1.0);
    color = vec4(inColor.rgb * _Color.rgb, inColor.a);
    uv = inUv;
}
#else
uniform sampler2D _MainTex;
out vec4 outColor;

void main() {
    outColor = vec4(color.rgb, 1.0);
#ifdef TEXTURED
    outColor *= texture(_MainTex, uv);
#endif
#ifdef BLENDED
    outColor *= _Color.a;
#else
    outColor.a = max(color.a, solidAlpha);
#endif
}
#endif
