// Lays bloom over the scene, grades it and darkens its corners.
#include "shaders/include/screen"

#ifdef FRAGMENT
uniform sampler2D _Bloom;
uniform vec4 _Grade; // bloom intensity, vignette, saturation, contrast

void main() {
    vec3 color = texelFetch(_Source, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef TEXTURED
    color += texture(_Bloom, uv).rgb * _Grade.x * (1.0 - 0.6 * color);
#endif
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Grade.z);
    color = (color - 0.5) * _Grade.w + 0.5;
    vec2 fromCentre = uv - 0.5;
    float corner = smoothstep(0.08, 0.6, dot(fromCentre, fromCentre));
    // Less than one step of noise keeps the gradient from showing rings.
    float dither = (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 280.0;
    outColor = vec4(color * (1.0 - _Grade.y * corner * vec3(1.0, 0.95, 0.8)) + dither, 1.0);
}
#endif
