#include "tests/app/end_to_end/probe.h"

namespace kelvane::probe {
namespace {

using lumora::test::Color;
using lumora::test::Frame;

constexpr int kCentre = 640;
constexpr int kBarsY = 250;
constexpr int kCirclesY = 360;
constexpr int kMeterY = 440;
constexpr int kBottom = 719;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kWhite{255, 255, 255};
constexpr int kShaderBlue = 51;

}  // namespace

const char* const kShader = R"(
uniform vec2 resolution;
uniform float time;
uniform sampler2D iChannel0;

void main() {
    vec2 at = gl_FragCoord.xy;
    vec2 colour = at / resolution;
    if (at.y < 1.0 && at.x < 512.0) {
        colour = texture2D(iChannel0, vec2(at.x / 512.0, 0.25), -16.0).rg;
    } else if (at.y < 1.0) {
        colour = vec2(floor(time) / 255.0, fract(time));
    }
    gl_FragColor = vec4(colour, 0.2, 1.0);
}
)";

int LoudestColumn(const Frame& frame) {
    std::vector<int> full;
    for (int x = 0; x < 512; ++x) {
        if (frame.At(x, kBottom).red == 255) full.push_back(x);
    }
    return full.empty() ? -1 : (full.front() + full.back()) / 2;
}

double Seconds(const Frame& frame) {
    const Color clock = frame.At(1000, kBottom);
    return clock.red + clock.green / 255.0;
}

bool FillsTheFrame(const Frame& frame) {
    const auto has = [&](int x, int y, int red, int green) {
        return lumora::test::IsColor(red, green, kShaderBlue).Matches(frame.At(x, y));
    };
    return has(0, frame.height - 2, 0, 0) && has(frame.width - 1, 0, 255, 255) &&
           has(frame.width * 3 / 4, frame.height * 3 / 4, 191, 64);
}

std::vector<int> WhiteBars(const Frame& frame) {
    std::vector<int> bars;
    for (int bar = 0; bar < 41; ++bar) {
        if (frame.At(kCentre - 585 + 30 * bar, kBarsY) == kWhite) bars.push_back(bar);
    }
    return bars;
}

int MeterReach(const Frame& frame, int direction) {
    const int first = direction < 0 ? kCentre - 1 : kCentre;
    int reach = 0;
    while (reach < kCentre && frame.At(first + direction * reach, kMeterY) == kWhite) ++reach;
    return reach;
}

VisibleOverlays Overlays(const Frame& frame) {
    return {.strip = frame.At(256, 32) == kRed,
            .bars = frame.At(kCentre - 600, kBarsY) == kRed,
            .circles = frame.At(kCentre, kCirclesY) == kGreen,
            .meter = MeterReach(frame, -1) > 0};
}

}  // namespace kelvane::probe
