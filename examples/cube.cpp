// A first program: a lit, textured cube that turns, with a line of text over it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/commands/commands.h"
#include "examples/example.h"

using namespace lumora;

namespace {

/// Orange and cream tiles. `LoadTexture("tiles.png")` would take them from a file instead.
std::shared_ptr<TTexture> PaintTiles() {
    struct Pixel {
        std::uint8_t red, green, blue, alpha = 255;
    };
    constexpr Pixel kOrange{255, 128, 32}, kCream{255, 244, 224};
    constexpr int kTile = 64, kSize = 4 * kTile;

    std::vector<Pixel> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            pixels.push_back((x / kTile + y / kTile) % 2 ? kOrange : kCream);
        }
    }
    auto texture = CreateTexture(kSize, kSize);
    BufferToTex(texture, pixels.data());
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    Example example(argc, argv);
    if (!OpenGraphics3D(example.width, example.height, 0, example.mode)) return 1;

    // x points right, y up and z into the screen.
    auto camera = CreateCamera();
    PositionEntity(camera, 0, 0, -7);
    CameraZoom(camera, 2);
    CameraClsColor(camera, 18, 22, 38);

    auto cube = CreateCube();
    EntityTexture(cube, PaintTiles());

    auto sun = CreateLight();
    PositionEntity(sun, -3, 4, -5);
    PointEntity(sun, cube);
    AmbientLight(50, 55, 85);

    do {
        TurnEntity(cube, -0.4f, 0.6f, 0);
        RenderWorld();

        BeginMax2D();
        DrawText("Hello from Lumora. Escape quits.", 20, 20);
        EndMax2D();
    } while (example.NextFrame());
}
