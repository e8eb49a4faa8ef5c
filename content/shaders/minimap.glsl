// The dim map, through which the lit one shows wherever the mask has been marked.
#include "shaders/include/quad"

#ifdef FRAGMENT
uniform sampler2D _LitTex;
uniform sampler2D _MaskTex;

void main() {
    vec2 reach = 0.9 / vec2(textureSize(_MaskTex, 0)); // four taps soften the mask's stepped edge
    float explored = texture(_MaskTex, uv + reach).a + texture(_MaskTex, uv - reach).a;
    reach.y = -reach.y;
    explored += texture(_MaskTex, uv + reach).a + texture(_MaskTex, uv - reach).a;
    WriteQuad(mix(MainTexel(), texture(_LitTex, uv), explored * 0.25) * tint);
}
#endif
