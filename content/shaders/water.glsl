// Water that swells, glints where ripples cross, and laps at its shore in a line of foam.
#include "shaders/include/surface"

VARYING vec3 place; // metres across the level, and how near the shore it is, from 0 to 1

#ifdef VERTEX
void main() {
    vec3 world = ObjectToWorld() * vec4(inPosition, 1.0);
    world.y += 0.035 * (sin(time * 1.3 + inUv.x * 0.8) + sin(time * 0.9 + inUv.y * 0.6));
    place = vec3(inUv, inUv2);
    EmitSurface(world, inNormal, inColor);
}
#else
uniform vec4 _FoamColor;

void main() {
    WriteSurface(vec4(1.0));
#ifndef SHADOW_PASS
    vec2 drift = place.xy * vec2(0.3, 0.5) + 0.12 * sin(place.yx * vec2(1.3, 0.9) + time * 0.7);
    float ripple = Bumps(vec3(drift + time * 0.05, time * 0.11));
    float glint = smoothstep(0.62, 0.68, ripple);
    float tide = place.z + 0.3 * (ripple - 0.5) + 0.06 * sin(time * 1.4 + place.x + place.y);
    float foam = smoothstep(0.66, 0.72, tide) + 0.3 * smoothstep(0.05, 0.02, abs(tide - 0.46));
    // Foam is as bright as the water under it is lit, so that shade and fog dim it too.
    vec3 white = _FoamColor.rgb * min(1.0, outColor.g * 1.5);
    outColor.rgb = mix(outColor.rgb * (0.95 + 0.1 * ripple), white, max(0.22 * glint, _FoamColor.a * foam));
#endif
}
#endif
