// A picture without its colours, for what is locked or cannot be afforded.
#include "shaders/include/quad"

#ifdef FRAGMENT
void main() {
    vec4 color = MainTexel() * tint;
    WriteQuad(vec4(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)) * 0.8), color.a));
}
#endif
