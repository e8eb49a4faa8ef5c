// A sprite that burns in as _SourceGlowDissolveFade rises from 0 to 1, or away when _SourceGlowDissolveInvert is 1.
#include "shaders/include/quad"
#include "shaders/include/noise"

#ifdef FRAGMENT
uniform float _SourceGlowDissolveFade, _SourceGlowDissolveInvert;
uniform vec4 _DissolveColor;

void main() {
    float threshold = distance(uv, vec2(0.5)) + 0.25 * Bumps(vec3(uv * 5.0, 0.3));
    float shown = (_SourceGlowDissolveFade * 1.15 - 0.08 - threshold) * (1.0 - 2.0 * _SourceGlowDissolveInvert);
    vec4 color = MainTexel() * tint;
    color.rgb = mix(_DissolveColor.rgb * color.a, color.rgb, smoothstep(0.02, 0.08, shown));
    WriteQuad(color * smoothstep(0.0, 0.02, shown));
}
#endif
