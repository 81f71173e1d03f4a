#include "engine/commands/debug/debug_text.h"

#include <cstdint>
#include <cstdio>

#include "engine/commands/wrappers/world/global3d.h"
#include "platform/draw2d/draw2d.h"
#include "platform/draw2d/text.h"

namespace lumora {

void DebugText(int y, const std::string& text) { DebugTextAt(0, y, text); }

void DebugTextAt(int x, int y, const std::string& text) {
    platform::DrawFixedText(text, x, y,
                            {TGlobal3D::txt_red, TGlobal3D::txt_green, TGlobal3D::txt_blue, 255});
    // The text has blended behind the world's back: its next surface sets blending afresh.
    *TGlobal3D::alpha_enable = -1;
    *TGlobal3D::blend_mode = -1;
}

void SetDebugTextColor(int red, int green, int blue) {
    TGlobal3D::txt_red = static_cast<std::uint8_t>(red);
    TGlobal3D::txt_green = static_cast<std::uint8_t>(green);
    TGlobal3D::txt_blue = static_cast<std::uint8_t>(blue);
}

void DrawShadowText(const std::string& text, int x, int y) {
    const platform::Color saved = platform::GetColor();
    platform::SetColor(0, 0, 0);
    platform::DrawText(text, static_cast<float>(x + 1), static_cast<float>(y + 1));
    platform::SetColor(255, 255, 255);
    platform::DrawText(text, static_cast<float>(x), static_cast<float>(y));
    platform::SetColor(saved.red, saved.green, saved.blue);
}

std::string DebugNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(value));
    return text;
}

}  // namespace lumora
