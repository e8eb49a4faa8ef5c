// Marks a disc around the hero in the minimap's mask. Both values are in its texels.
layout(rgba8, binding = 0) writeonly uniform image2D target;
uniform vec4 playerPos;
uniform float maxLength;

void CSMain() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(texel, imageSize(target)))) return;
    if (distance(vec2(texel) + 0.5, playerPos.xy) <= maxLength) imageStore(target, texel, vec4(1.0));
}
