// A black sun whose corona is the spectrum: bass at the bottom, treble at the top, the same on both
// sides. The kick drum makes it swell.

uniform vec2 resolution;      // The size of the picture in pixels.
uniform float time;           // Seconds since the program started.
uniform sampler2D iChannel0;  // The spectrum: 512 bins of 10.8 Hz each, in two rows.

const float PI = 3.14159265;
const float BINS = 512.0;
const float RADIUS = 0.235;  // Of the disc, as a share of the picture's shorter side.
const float SPOKES = 72.0;   // On each side.

// The texture is mipmapped. This bias keeps every read on the sharp, full-size image.
const float SHARP = -16.0;

// Row 0 is sensitive: it runs from 0 to 1, and is full from a magnitude of 0.03 on.
float level(float bin) {
    return texture2D(iChannel0, vec2((bin + 0.5) / BINS, 0.25), SHARP).r;
}

// Row 1 has no such limit: red is its low byte and alpha its high byte. Read whole bins only.
float loudMagnitude(float bin) {
    vec4 texel = texture2D(iChannel0, vec2((floor(bin) + 0.5) / BINS, 0.75), SHARP);
    return (texel.r + texel.a * 256.0) * 0.092;
}

// The bin at a place on the rim, from 0 at the bottom to 1 at the top.
float binAt(float place) {
    return 24.0 * exp2(place * 3.6) - 20.0;
}

// A smooth wave between -1 and 1 that repeats at every whole number; four at a time.
vec4 wave(vec4 x) {
    vec4 z = abs(fract(x) * 2.0 - 1.0);
    return z * z * (6.0 - 4.0 * z) - 1.0;
}

// The colour of something that glows: from deep red through gold to white as `heat` grows.
vec3 fire(float heat) {
    return heat * vec3(1.0, 0.06 + 0.42 * heat, 0.05 + 0.14 * heat * heat);
}

// Thin bars around the rim, one for each slice of the spectrum.
float spokes(float place, float radius, float altitude, float pixel) {
    float centre = (floor(place * SPOKES) + 0.5) / SPOKES;
    float loudness = log2(loudMagnitude(binAt(centre) + 0.5) + 1e-6) + centre * 3.0;
    float size = clamp((loudness + 8.2) / 6.3, 0.0, 1.0);
    float reach = 0.004 + 0.23 * size * size;

    // The distance to the bar's centre line gives it round ends.
    float along = altitude - 0.016;
    float gap = length(vec2((place - centre) * PI * radius, along - clamp(along, 0.0, reach)));
    return smoothstep(-pixel, pixel, 0.0024 - gap) * mix(0.55, 1.3, clamp(along / reach, 0.0, 1.0));
}

// Embers that fly outwards, each in a lane of its own.
float embers(float turn, float radius) {
    const float LANES = 150.0;
    float lane = floor(turn * LANES);
    float luck = fract(lane * lane * 0.1377 + lane * 0.6180);
    float along = fract(0.5 / (radius + 0.2) + time * (0.06 + 0.1 * luck) + luck * 41.0);
    float across = (fract(turn * LANES) - 0.5) * radius * 26.0;
    float trail = smoothstep(0.0, 0.002, along) * exp2(-along * 160.0);
    return max(1.0 - across * across, 0.0) * trail * luck;
}

void main() {
    float pixel = 1.0 / min(resolution.x, resolution.y);
    vec2 p = (gl_FragCoord.xy - 0.5 * resolution) * pixel;
    float radius = length(p);
    float turn = atan(p.x, 1e-6 - p.y) / (2.0 * PI);  // From -0.5 to 0.5; 0 points down.
    float place = abs(turn) * 2.0;

    float kick = min(loudMagnitude(5.0) * 2.5, 1.0);
    float altitude = radius - RADIUS * (1.0 + 0.07 * kick);
    float outside = smoothstep(-pixel, pixel, altitude);
    float above = max(altitude, 0.0);

    // The corona: streamers that waver as they flow outwards, and reach further on a loud note.
    vec4 flow = wave(turn * vec4(5.0, 11.0, 23.0, 47.0) + above * vec4(0.5, -0.8, 1.1, -0.9) +
                     time * vec4(0.04, -0.07, 0.11, -0.16));
    float streamers = 1.0 + dot(flow, vec4(0.2, 0.16, 0.11, 0.07));
    float sound = level(binAt(place + 0.03 * above * flow.y)) * (0.5 + 0.9 * place);
    float heat = 0.55 * exp2(-above / ((0.05 + 0.035 * kick) * streamers));
    heat += 0.3 * sound * streamers * exp2(-above * 7.5);
    heat += 1.4 * exp2(-above * 300.0);
    heat += spokes(place, radius, altitude, pixel);
    heat += embers(turn, radius) * (0.6 + kick) * smoothstep(0.05, 0.25, above);

    vec3 space = vec3(0.035, 0.006, 0.075) * (0.6 + kick) * streamers * exp2(-above * 5.5);
    vec3 disc = fire(0.22 * exp2(min(altitude, 0.0) * 90.0)) + vec3(0.0006, 0.0002, 0.002);
    vec3 light = mix(disc, space + fire(heat), outside);

    // Light adds up linearly; the square root turns it into what the screen expects.
    gl_FragColor = vec4(sqrt(light), 1.0);
}
