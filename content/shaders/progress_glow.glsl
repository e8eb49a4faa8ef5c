// A bar that fills from the left as _SourceGlowDissolveFade rises from 0 to 1, and glows where it ends.
#include "shaders/include/quad"

#ifdef FRAGMENT
uniform float _SourceGlowDissolveFade;
uniform vec4 _DissolveColor;

void main() {
    float behind = _SourceGlowDissolveFade * 1.08 - uv.x;
    vec4 color = MainTexel() * tint;
    color.rgb = mix(_DissolveColor.rgb * color.a, color.rgb, smoothstep(0.0, 0.08, behind));
    WriteQuad(color * smoothstep(0.0, 0.012, behind));
}
#endif
