// Thirteen texels along one axis in seven filtered taps: a bright core with a long skirt.
#include "shaders/include/screen"

#ifdef FRAGMENT
vec4 Pair(float offset) { return texture(_Source, uv + _Step * offset) + texture(_Source, uv - _Step * offset); }

void main() { outColor = 0.17 * texture(_Source, uv) + 0.235 * Pair(1.45) + 0.125 * Pair(3.4) + 0.055 * Pair(5.4); }
#endif
