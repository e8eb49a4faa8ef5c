// The sun's shadow map.
#include "shaders/include/view"

uniform highp sampler2DShadow _ShadowMap;

// Lifted off the surface, the more so the more obliquely the sun strikes it, so that it does not shade itself.
vec3 ShadowPoint(vec3 world, vec3 normal) {
    float facing = dot(normal, toSun);
    vec3 lift = normal * sqrt(Saturate(1.0 - facing * facing)) + toSun * 0.5;
    return (worldToShadow * vec4(world + lift * shadowBias, 1.0)).xyz;
}

// How dark a shadow may be there: they fade out towards the edge of the map.
float ShadowDepth(vec3 point) {
    vec2 fromCentre = abs(point.xy - 0.5);
    return Saturate((0.5 - max(fromCentre.x, fromCentre.y)) * 30.0) * shadowStrength;
}

// 1 in the sun and 0 in shadow.
float Sunlight(vec3 point) {
#ifdef SOFT_SHADOWS
    vec3 along = vec3(0.62, 0.48, 0.0) * shadowTexel;
    vec3 across = vec3(-along.y, along.x, 0.0);
    float light = 0.25 * (texture(_ShadowMap, point + along) + texture(_ShadowMap, point - along) +
                          texture(_ShadowMap, point + across) + texture(_ShadowMap, point - across));
#else
    float light = texture(_ShadowMap, point);
#endif
    return 1.0 - (1.0 - light) * ShadowDepth(point);
}
