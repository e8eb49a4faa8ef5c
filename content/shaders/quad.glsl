// Particles, sprites, interface pictures and text.
#include "shaders/include/quad"

#ifdef FRAGMENT
#ifdef DISTANCE_FIELD
uniform vec4 _FieldShape; // the field's values at the fill's edge and the outline's, and the softness
uniform vec4 _OutlineColor;

void main() {
    float field = texture(_MainTex, uv).r;
    float pixel = max(length(vec2(dFdx(field), dFdy(field))), 0.002) + _FieldShape.z;
    vec2 inside = clamp((field - _FieldShape.xy) / pixel + 0.5, 0.0, 1.0);
    vec4 outline = vec4(_OutlineColor.rgb, 1.0) * (_OutlineColor.a * tint.a * inside.y);
    WriteQuad(mix(outline, tint, inside.x));
}
#else
void main() { WriteQuad(MainTexel() * tint); }
#endif
#endif
