// Shrinks the scene to a quarter, keeping only what glows.
#include "shaders/include/screen"

#ifdef FRAGMENT
vec3 Glow(float x, float y) {
    vec4 scene = texture(_Source, uv + _Step * vec2(x, y));
    return scene.rgb * scene.rgb * scene.a;
}

void main() { outColor = vec4(0.25 * (Glow(-1.0, -1.0) + Glow(1.0, -1.0) + Glow(-1.0, 1.0) + Glow(1.0, 1.0)), 1.0); }
#endif
