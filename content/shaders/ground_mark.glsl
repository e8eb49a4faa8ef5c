// A shape on the ground with a crisp outline, which fills from its origin as _Fill goes from 0 to 1.
// _Shape 0 is a sector _Spread degrees wide (360: a circle), 1 a strip and 2 a fan; both of those start at the bottom.
#include "shaders/include/quad"

#ifdef FRAGMENT
uniform float _Shape, _Spread, _Fill;

// How many pixels a point lies on the positive side of where `field` is 0.
float Pixels(float field) { return field / max(length(vec2(dFdx(field), dFdy(field))), 1e-6); }

void main() {
    vec2 point = uv * 2.0 - 1.0;
    float along = _Shape < 0.5 ? length(point) : uv.y;
    float inside = Pixels(1.0 - along);
    if (_Shape > 1.5) {
        inside = min(inside, min(Pixels(uv.y - point.x), Pixels(uv.y + point.x)));
    } else if (_Shape > 0.5) {
        inside = min(min(inside, Pixels(uv.y)), min(Pixels(1.0 - point.x), Pixels(1.0 + point.x)));
    } else if (_Spread < 360.0) {
        float side = radians(_Spread * 0.5);
        inside = min(inside, Pixels(point.y * sin(side) - abs(point.x) * cos(side)));
    }

    float outline = 1.0 - smoothstep(2.5, 3.5, inside);
    float filled = smoothstep(-0.5, 0.5, Pixels(_Fill - along));
    float body = 0.2 + filled * mix(0.2, 0.45, along / max(_Fill, 0.01));
    WriteQuad(tint * max(outline, body) * smoothstep(0.0, 1.0, inside));
}
#endif
