#include "app/picture/overlays.h"

#include <cmath>
#include <cstddef>

#include "platform/draw2d/draw2d.h"

namespace kelvane {
namespace {

using namespace lumora::platform;

// Sizes are in pixels; a `Top` is a share of the display's height.
constexpr float kBarsTop = 0.3F;
constexpr float kBarsLeftOfCentre = 600;
constexpr float kBarPitch = 30;
constexpr float kBarWidth = 29;
constexpr float kBarHeight = 87;
constexpr float kOctaveMarkWidth = 2;

constexpr float kStripMiddle = 32;
constexpr float kStripBottom = 64;

constexpr float kCirclePitch = 150;
constexpr float kCircleDiameter = 100;  ///< At scale 1, which a band has at half its peak.
constexpr float kSmallestCircleScale = 0.5F;

constexpr float kMeterTop = 0.6F;
constexpr float kMeterHeight = 20;

struct Rgb {
    int red, green, blue;
};
constexpr Rgb kMarkColor{255, 0, 0};
constexpr Rgb kBassColor{255, 0, 0};
constexpr Rgb kMidColor{0, 255, 0};
constexpr Rgb kTrebleColor{0, 128, 255};

void UseColor(const Rgb& color) { SetColor(color.red, color.green, color.blue); }
void UseGrey(int shade) { SetColor(shade, shade, shade); }

void DrawNoteBars(const NoteShades& shades, float centre, float top) {
    for (std::size_t note = 0; note < shades.size(); ++note) {
        const float x = centre - kBarsLeftOfCentre + kBarPitch * static_cast<float>(note);
        UseGrey(shades[note]);
        DrawRect(x, top, kBarWidth, kBarHeight);
        if (note % kNotesPerOctave == 0) {
            UseColor(kMarkColor);
            DrawRect(x, top, kOctaveMarkWidth, kBarHeight);
        }
    }
}

void DrawStrip(const Strip& strip) {
    for (std::size_t column = 0; column < strip.size(); ++column) {
        const auto x = static_cast<float>(column);
        UseGrey(strip[column].upper);
        DrawLine(x, 0, x, kStripMiddle);
        UseGrey(strip[column].lower);
        DrawLine(x, kStripMiddle, x, kStripBottom);
    }
    UseColor(kMarkColor);
    DrawLine(0, kStripMiddle, kSpectrumColumns - 1, kStripMiddle);
}

void DrawCircle(float level, const Rgb& color, float x, float y) {
    const float scale = level + kSmallestCircleScale;
    const float radius = kCircleDiameter / 2 * scale;
    UseColor(color);
    SetScale(scale, scale);
    DrawOval(std::trunc(x - radius), std::trunc(y - radius), kCircleDiameter, kCircleDiameter);
    SetScale(1, 1);
}

void DrawCircles(const BandLevels& bands, float x, float y) {
    DrawCircle(bands.bass, kBassColor, x - kCirclePitch, y);
    DrawCircle(bands.mid, kMidColor, x, y);
    DrawCircle(bands.treble, kTrebleColor, x + kCirclePitch, y);
}

void DrawMeter(const MeterWidths& meter, float centre, float top) {
    const auto left = static_cast<float>(meter.left);
    UseGrey(kWhite);
    DrawRect(centre - left, top, left, kMeterHeight);
    DrawRect(centre, top, meter.right, kMeterHeight);
}

}  // namespace

void DrawOverlays(const SpectrumAnalyzer& analysis, const OverlaySwitches& switches, int width,
                  int height) {
    // The centre lies on a whole pixel.
    const int centre_column = width / 2;
    const int centre_row = height / 2;
    const auto centre_x = static_cast<float>(centre_column);
    const auto centre_y = static_cast<float>(centre_row);
    const auto full_height = static_cast<float>(height);

    SetBlend(BlendMode::kSolid);
    if (switches.analyzer) DrawNoteBars(analysis.note_shades(), centre_x, kBarsTop * full_height);
    if (switches.waveform) DrawStrip(analysis.strip());
    if (switches.visualizer) {
        DrawCircles(analysis.bands(), centre_x, centre_y);
        DrawMeter(analysis.meter(), centre_x, kMeterTop * full_height);
    }
}

}  // namespace kelvane
