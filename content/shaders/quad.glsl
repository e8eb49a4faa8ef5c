// Particles, trails and sprites: the texture times the vertex colour.
#include "shaders/include/quad"

#ifdef FRAGMENT
void main() { WriteQuad(MainTexel() * tint); }
#endif
