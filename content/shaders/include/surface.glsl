// Sun, sky, shadow and fog for a solid surface. The vertex stage calls EmitSurface, the fragment stage WriteSurface.
// Triangles are small, so light and fog are worked out once a vertex, in sun and in shade, and a pixel only chooses
// between the two. Those of a FIGURE are so small that its vertices choose as well.
#include "shaders/include/fog"
#include "shaders/include/mesh"
#include "shaders/include/noise"
#include "shaders/include/shadow"

// What lies within this many metres of a surface towards the sun does not shade it.
#ifndef OWN_SHADE_REACH
#define OWN_SHADE_REACH 0.0
#endif

#if defined(DISSOLVE) || defined(FOG_RING)
VARYING vec3 worldPosition;
#endif
#ifndef SHADOW_PASS
VARYING vec4 sunlit; // alpha: glow
#ifndef FIGURE
VARYING vec3 shaded;
VARYING vec3 shadowPoint;
#endif
#endif

#ifdef VERTEX
uniform float _Rim;
uniform float _GetHitEmissionRate;
uniform vec4 _ShadowColor;

// Leaves the palette alone and rolls highlights off, so that bright colours keep their hue.
vec3 Develop(vec3 light) {
    float peak = max(max(light.r, light.g), max(light.b, 0.75));
    return ToGamma(light * (1.0 - 0.0625 / (peak - 0.5)) / peak);
}

// The colour is sRGB, with glow in alpha.
void EmitSurface(vec3 world, vec3 normal, vec4 color) {
    gl_Position = viewProjection * vec4(world, 1.0);
#if defined(DISSOLVE) || defined(FOG_RING)
    worldPosition = world;
#endif
#ifndef SHADOW_PASS
    vec3 albedo = ToLinear(color.rgb);
    float facingSun = dot(normal, toSun);
    float facingCamera = Saturate(dot(normal, normalize(cameraPosition - world)));
    float edge = (1.0 - facingCamera) * (1.0 - facingCamera);

    // A little light from the eye keeps faces readable, and tells the sides of a shaded block apart.
    vec3 ambient = mix(groundColor, skyColor, 0.5 + 0.5 * normal.y) * (0.85 + 0.15 * facingSun + 0.3 * facingCamera);
    vec3 rim = rimColor * (0.25 + albedo) * (edge * edge * Saturate(0.7 + normal.y));
    vec3 inShade = albedo * ambient * (1.0 + 0.25 * _Rim) + rim * _Rim;
    float sunShare = Saturate(facingSun) * (1.45 - 0.55 * facingSun); // walls and faces catch more than their due
    vec3 inSun = inShade + albedo * sunColor * sunShare;
    inShade = mix(inShade, albedo * _ShadowColor.rgb, _ShadowColor.a * Saturate(facingSun * 4.0));

    float flash = 0.72 * _GetHitEmissionRate;
    vec3 own = mix(Develop(albedo * 1.5), vec3(1.0, 0.97, 0.92), step(0.001, flash));
    float emission = max(color.a, flash);
    Air air = AirAt(world);
    inSun = mix(Develop(inSun), own, emission) * air.kept + air.added;
    inShade = mix(Develop(inShade), own, emission) * air.kept + air.added;

    sunlit = vec4(inSun, max(color.a, 0.25 * flash) * air.clearness);
#ifdef FIGURE
    sunlit.rgb = mix(inShade, inSun, mix(0.3, 1.0, Sunlight(ShadowPoint(world + toSun * 0.15, normal))));
#else
    shaded = inShade;
    shadowPoint = ShadowPoint(world + toSun * OWN_SHADE_REACH, normal);
#endif
#endif
}
#endif

#ifdef FRAGMENT
uniform float _CutOff;
uniform float _GhostValue;
uniform vec4 _DissolveColor;

// Discards what has burnt away; gives 1 at the burning edge and 0 on whole surface.
float Dissolve() {
#ifdef DISSOLVE
    float left = Bumps(worldPosition * 1.1) - mix(0.05, 1.0, _CutOff);
    if (left < 0.0) discard;
    return 1.0 - smoothstep(0.02, 0.06, left);
#else
    return 0.0;
#endif
}

#ifdef SHADOW_PASS
void WriteSurface(vec4 tint) { Dissolve(); }
#else
out vec4 outColor;

// The tint multiplies the lit colour; its alpha is the opacity of a blended material.
void WriteSurface(vec4 tint) {
    vec4 color = sunlit;
#ifndef FIGURE
    color.rgb = mix(shaded, sunlit.rgb, Sunlight(shadowPoint));
#endif
    color = mix(vec4(color.rgb * tint.rgb, color.a), vec4(_DissolveColor.rgb, 1.0), Dissolve());
#ifdef FOG_RING
    color.rgb = DrawFogRing(color.rgb, worldPosition);
#endif
#ifdef BLENDED
    vec3 ghost = mix(color.rgb, vec3(0.6, 0.85, 1.0), 0.45);
    outColor = vec4(mix(ghost, color.rgb, _GhostValue), 1.0) * (tint.a * mix(0.4, 1.0, _GhostValue));
#else
    outColor = vec4(color.rgb, max(color.a, solidAlpha));
#endif
}
#endif
#endif
