// Smooth bumps between 0 and 1, about one to a unit. Folded waves are far cheaper than hashed noise.
float Bumps(vec3 point) {
    vec3 folded = abs(fract(point.yzx * 0.61 + point.zxy * 0.37) - 0.5);
    vec3 waves = abs(fract(point + folded * 1.3) - 0.5);
    return (waves.x + waves.y + waves.z) * (2.0 / 3.0);
}
