// A curved wall of LEDs on a polished floor: bass on the left, treble on the right.
//
// To make a shader of your own, copy this file and pick the copy in Kelvane's start dialog.

uniform vec2 resolution;      // The size of the picture in pixels.
uniform float time;           // Seconds since the program started.
uniform sampler2D iChannel0;  // The spectrum: 512 bins of 10.8 Hz each, in two rows.

const float BINS = 512.0;
const float COLUMNS = 44.0;
const float ROWS = 36.0;
const float FLOOR = 0.2;                 // Where the wall stands, as a share of the height.
const float WALL_HEIGHT = 0.66;          // Likewise, in the middle of the wall.
const float CURVE = 0.2;                 // How much taller the wall looks at its ends.
const vec2 LED_SIZE = vec2(0.78, 0.62);  // As a share of its cell.

// The texture is mipmapped. This bias keeps every read on the sharp, full-size image.
const float SHARP = -16.0;

// Row 0 is sensitive, and full from a magnitude of 0.03 on. Between two bins it gives their mean.
float quietMagnitude(float bin) {
    return texture2D(iChannel0, vec2((bin + 0.5) / BINS, 0.25), SHARP).r * 0.031;
}

// Row 1 has no such limit: red is its low byte and alpha its high byte. Read whole bins only.
float loudMagnitude(float bin) {
    vec4 texel = texture2D(iChannel0, vec2((floor(bin) + 0.5) / BINS, 0.75), SHARP);
    return (texel.r + texel.a * 256.0) * 0.092;
}

// The bin at a place from 0 to 1 along the wall. Like a keyboard, it gives each octave equal room,
// except in the bass, where there are too few bins for that.
float binAt(float place) {
    return 14.0 * exp2(place * 5.1) - 11.0;
}

// How much of a column is lit, from 0 to 1.
float columnLevel(float column) {
    float place = (column + 0.5) / COLUMNS;
    float bin = binAt(place);
    float reach = (bin + 11.0) * 0.027;  // A third of the column's width in bins.
    float magnitude = max(loudMagnitude(bin + 0.5),
                          max(quietMagnitude(bin - reach), quietMagnitude(bin + reach)));
    // Music grows weaker towards the treble; tilt it level, then show about 38 dB of it.
    return clamp((log2(magnitude + 1e-6) + place * 3.2 + 7.9) / 6.3, 0.0, 1.0);
}

// From blue at the foot of a column through violet and pink to amber at its top.
vec3 ledColour(float height, float place) {
    vec3 foot = mix(vec3(0.02, 0.22, 1.0), vec3(0.0, 0.85, 0.75), place);
    vec3 colour = mix(foot, vec3(0.42, 0.1, 1.0), smoothstep(0.03, 0.36, height));
    colour = mix(colour, vec3(1.0, 0.05, 0.36), smoothstep(0.3, 0.6, height));
    return mix(colour, vec3(1.0, 0.5, 0.03), smoothstep(0.56, 0.86, height));
}

void main() {
    vec2 screen = gl_FragCoord.xy / resolution;

    // Bend the wall around the viewer: its ends are nearer, so they look larger.
    float side = screen.x * 2.0 - 1.0;
    float nearness = 1.0 + CURVE * side * side;
    float place = 0.5 + 0.57 * side / (1.0 + 0.5 * CURVE * side * side);
    float height = ((screen.y - 0.5) / nearness + 0.5 - FLOOR) / WALL_HEIGHT;

    // The floor shows the wall upside down, ever more blurred.
    float onFloor = step(height, 0.0);
    float depth = max(-height, 0.0);
    height = abs(height) * (1.0 + 0.5 * onFloor);

    vec2 grid = vec2(place * COLUMNS, height * ROWS);
    vec2 cell = floor(grid);
    vec2 inCell = abs(grid - cell - 0.5) * 2.0;  // 0 in the middle of a cell, 1 at its edge.
    float onWall = step(0.0, place) * step(place, 1.0) * step(height, 1.0);

    // The bottom row is always on, and the topmost lit LED burns hotter than the rest.
    float litRows = 1.0 + floor(columnLevel(cell.x) * (ROWS - 1.0));
    float lit = step(cell.y + 0.5, litRows);
    float tip = lit * step(litRows, cell.y + 1.5);

    // A rounded lens, whose edge is one pixel soft at any resolution.
    vec2 softness = 2.0 * vec2(COLUMNS, ROWS / WALL_HEIGHT) / resolution + depth * vec2(1.6, 4.0);
    vec2 inside = clamp((LED_SIZE - inCell) / softness + 0.5, 0.0, 1.0);
    float dome = max(1.0 - 0.62 * dot(inCell, inCell), 0.0);
    float lens = inside.x * inside.y * smoothstep(0.4, 0.52, dome + depth);

    vec3 hue = ledColour((cell.y + 0.5) / ROWS, place);
    float shine = 0.5 + 0.7 * (cell.y + 1.0) / litRows;
    vec3 light = lens * (hue * 0.004 + vec3(0.003, 0.003, 0.011));
    light += lens * lit * shine * dome * dome * (hue * 1.25 + 0.04 + tip * 0.8);

    // Each column glows into the gaps around its LEDs, and a little above its tip.
    float above = max(grid.y - litRows, 0.0);
    light += hue * (0.085 - 0.045 * inCell.x * inCell.x) * exp2(-above);
    light *= onWall * mix(1.0, 0.3 * exp2(-depth * 11.0), onFloor);

    // A haze along the foot of the wall swells with the kick drum and drifts in colour.
    float kick = min(loudMagnitude(5.0) * 2.5, 1.0);
    float drift = abs(fract(time * 0.04 + side * 0.15) * 2.0 - 1.0);
    vec3 haze = mix(vec3(0.1, 0.12, 1.0), vec3(0.6, 0.06, 0.9), drift);
    light += haze * (0.03 + 0.08 * kick) * (1.05 - side * side) / (1.0 + height * height * 22.0);

    // Light adds up linearly; the square root turns it into what the screen expects.
    gl_FragColor = vec4(sqrt(light), 1.0);
}
