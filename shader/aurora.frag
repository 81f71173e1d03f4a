// Northern lights over a mountain lake. Each note raises rays from the curtain: low notes on the
// left, high notes on the right. The kick drum lights the horizon.

uniform vec2 resolution;      // The size of the picture in pixels.
uniform float time;           // Seconds since the program started.
uniform sampler2D iChannel0;  // The spectrum: 512 bins of 10.8 Hz each, in two rows.

const float BINS = 512.0;
const float SHORE = 0.23;  // The far side of the lake, as a share of the picture's height.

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

// A zigzag between 0 and 1, and a smooth wave between -1 and 1; both repeat at every whole number.
vec4 zigzag(vec4 x) {
    return abs(fract(x) * 2.0 - 1.0);
}

vec4 wave(vec4 x) {
    vec4 z = zigzag(x);
    return z * z * (6.0 - 4.0 * z) - 1.0;
}

// A number from 0 to 1 that looks random, but is always the same for one cell of a grid.
float random(vec2 cell) {
    vec2 f = fract(cell * vec2(0.3719, 0.5813) + cell.yx * cell.yx * 0.01237);
    return fract((f.x + 3.1) * (f.y + 7.7) * 91.37);
}

// One curtain of light. It hangs down to the height `hem` and shows the bins from `lowBin` to
// `highBin` across the picture.
vec3 curtain(vec2 p, float hem, float phase, float lowBin, float highBin) {
    vec4 drift = time * vec4(0.021, -0.034, 0.027, -0.05);
    vec4 sway = wave(p.x * vec4(0.83, 2.1, 1.7, 4.3) + drift + phase);
    float above = p.y - hem - 0.06 * sway.x - 0.024 * sway.y - 0.005 * sway.w;

    // The rays lean towards a point high overhead, and crowd together in the folds.
    float along = 0.5 + (p.x - 0.5) * (0.8 + 0.33 * p.y) + 0.022 * sway.z;
    float sound = level(mix(lowBin, highBin, along * (0.45 + 0.55 * along)));
    vec4 threads = wave(along * vec4(23.0, 41.0, 67.0, 109.0) + drift * 6.0);
    float grain = 1.0 + dot(threads, vec4(0.08, 0.07, 0.06, 0.05));

    // A loud note makes its ray taller and brighter. Rays turn from green to violet as they rise.
    float rise = max(above, 0.0) / (0.075 + 0.2 * sound * grain);
    float rays = smoothstep(-0.025, 0.012, above) * exp2(-rise * 2.6) * (0.2 + sound) * grain;
    vec3 colour = mix(vec3(0.05, 1.0, 0.36), vec3(0.03, 0.5, 0.75), smoothstep(0.0, 0.7, rise));
    colour = mix(colour, vec3(1.3, 0.12, 1.6), smoothstep(0.45, 1.5, rise));
    return colour * rays + vec3(0.0, 0.03, 0.022) / (1.0 + above * above * 110.0);
}

// At most one star in each cell of a grid; `pixel` is the size of a pixel in that space.
float stars(vec2 p, float pixel) {
    const float CELLS = 46.0;
    vec2 cell = floor(p * CELLS);
    float luck = random(cell);
    vec2 offset = fract(p * CELLS) - 0.2 - 0.6 * fract(luck * vec2(37.0, 113.0));
    float radius = max(0.07, pixel * CELLS * 1.2);
    float disc = max(1.0 - dot(offset, offset) / (radius * radius), 0.0);
    float twinkle = 0.5 + abs(fract(time * 0.4 + luck * 59.0) - 0.5);
    return disc * disc * twinkle * pow(luck, 9.0);
}

// The height of a mountain range above the shore. It dips in the middle, to frame the overlays.
float ridge(float x, float seed) {
    float peaks = dot(zigzag(x * vec4(1.3, 3.1, 7.3, 17.9) + seed), vec4(0.4, 0.33, 0.15, 0.06));
    float crags = dot(zigzag(x * vec4(11.3, 29.0, 43.0, 79.0) - seed), vec4(5.0, 2.5, 1.5, 0.8));
    return (peaks + 0.01 * crags) * (0.11 + 0.19 * x * x);
}

void main() {
    vec2 p = gl_FragCoord.xy / resolution;
    float pixel = 1.0 / resolution.y;
    float aspect = resolution.x / resolution.y;
    float kick = min(loudMagnitude(5.0) * 2.5, 1.0);

    // The lake mirrors everything above it, broken up by ripples that widen towards the viewer.
    float water = step(p.y, SHORE);
    float depth = max(SHORE - p.y, 0.0);
    float away = 1.0 / (depth + 0.05);
    vec4 crests = vec4(2.3, 3.7, 5.9, 1.3) + (p.x - 0.5) * vec4(0.13, -0.21, 0.3, -0.09);
    vec4 ripples = wave(away * crests + time * vec4(0.3, 0.43, 0.61, 0.2));
    p.x += depth * dot(ripples, vec4(0.008, 0.006, 0.004, 0.0));
    p.y = max(p.y, SHORE) + depth * (2.6 + dot(ripples, vec4(0.0, 0.03, 0.02, 0.04)));
    float altitude = p.y - SHORE;
    float x = (p.x - 0.5) * aspect;

    vec3 dusk = mix(vec3(0.012, 0.05, 0.11), vec3(0.2, 0.07, 0.26), kick);
    vec3 light = vec3(0.001, 0.002, 0.012) + dusk * exp2(-altitude * 10.0 - x * x);
    light += stars(vec2(x, p.y), pixel) * (1.0 - water);
    light += curtain(p, 0.765, 0.0, 14.0, 150.0) * 0.8;
    light += curtain(p, 0.48, 0.43, 60.0, 400.0) * vec3(0.7, 0.42, 0.7);

    // Two ranges: a far one in the mist, and a near one that is almost black.
    float farRidge = ridge(x, 0.2) * 1.15;
    float nearRidge = ridge(x * 0.9, 0.77) * 0.62 - 0.028;
    vec3 mist = vec3(0.001, 0.005, 0.012) + dusk * 0.4 * exp2(-altitude * 30.0);
    light = mix(mist, light, smoothstep(-pixel, pixel, altitude - farRidge));
    light = mix(vec3(0.0003, 0.001, 0.003), light, smoothstep(-pixel, pixel, altitude - nearRidge));
    light *= mix(vec3(1.0), vec3(0.36, 0.45, 0.55), water);

    // Light adds up linearly; the square root turns it into what the screen expects.
    gl_FragColor = vec4(sqrt(light), 1.0);
}
