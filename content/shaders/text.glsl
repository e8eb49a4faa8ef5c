// Letters from their distance fields. The x of `extra` is the field's value at the edge to draw, and its y is 1 for
// an outline.
#include "shaders/include/quad"

#ifdef FRAGMENT
void main() {
    float field = MainTexel().a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.004);
    // In tiny text a pixel spans the whole field, which must still end inside its quad.
    float cover = Saturate((field - extra.x) / perPixel + 0.5) * Saturate(field * 32.0);
    // An outline lies under its letter, so it fades first, or it would show through.
    WriteQuad(tint * (cover * mix(1.0, tint.a * tint.a, extra.y)));
}
#endif
