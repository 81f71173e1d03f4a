// A valley among hills and snowy peaks, with a pond in its middle. A fountain plays in the pond,
// and above it drops of water gather, merge and part again. The land is a terrain whose heights
// and colours the example works out itself; the fountain is a ring of particle emitters; the
// drops are blobs of one fluid.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/commands/commands.h"
#include "examples/example.h"

using namespace lumora;

namespace {

constexpr int kGrid = 128;  ///< Terrain cells along each side.
constexpr float kCell = 2;  ///< World units to a cell.
constexpr float kHalfWidth = kGrid * kCell / 2;
constexpr float kHeightScale = 30;  ///< A raw height of 1 stands this high.
constexpr float kWaterLevel = 4.5f;
constexpr float kPi = 3.14159265f;

float SmoothStep(float low, float high, float x) {
    const float t = std::clamp((x - low) / (high - low), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// A few waves of different lengths and directions, from -1 to 1 or so.
float Ripples(float x, float z) {
    return 0.5f * std::sin(x * 0.043f + 1.3f) * std::cos(z * 0.037f - 0.4f) +
           0.3f * std::sin((x + z) * 0.081f + 2.1f) +
           0.2f * std::sin(x * 0.17f - z * 0.13f) * std::cos(z * 0.19f + x * 0.05f);
}

/// The height of the land at a world point, from 0 to 1.
float Land(float x, float z) {
    const float from_pond = std::hypot(x, z * 1.2f);
    // The valley floor climbs into hills all round, and into peaks behind the pond.
    float height = 0.1f + 0.36f * SmoothStep(13, 85, from_pond);
    height += 0.07f * Ripples(x, z) * SmoothStep(10, 40, from_pond);
    const float behind = SmoothStep(25, 100, z);
    const float ridge = 0.55f + 0.45f * std::sin(x * 0.045f + 0.7f) * std::cos(x * 0.021f);
    height += 0.6f * behind * ridge * (0.8f + 0.2f * Ripples(z * 1.7f, x * 1.7f));
    return std::clamp(height, 0.0f, 1.0f);
}

float LandY(float x, float z) { return Land(x, z) * kHeightScale; }

/// The same for a grid point of the terrain, which lies at (x, height, -z) in its own space.
float WorldX(int x) { return -kHalfWidth + static_cast<float>(x) * kCell; }
float WorldZ(int z) { return kHalfWidth - static_cast<float>(z) * kCell; }

struct Pixel {
    std::uint8_t red, green, blue, alpha = 255;
};

Pixel Mix(const Pixel& a, const Pixel& b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        const auto start = static_cast<float>(from);
        const auto end = static_cast<float>(to);
        return static_cast<std::uint8_t>(
            std::lround(start + (end - start) * std::clamp(t, 0.0f, 1.0f)));
    };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

/// A small hash that gives the colours their grain.
float Grain(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

/// Sand by the water, grass on the slopes, rock where they are steep and snow on the peaks.
std::shared_ptr<TTexture> PaintLand() {
    constexpr int kSize = 512;
    constexpr Pixel kSand{210, 195, 150}, kGrass{62, 118, 44}, kMeadow{150, 168, 78},
        kRock{120, 112, 104}, kSnow{245, 246, 250};
    std::vector<Pixel> pixels;
    pixels.reserve(std::size_t{kSize} * kSize);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // Texture u follows grid x, v follows grid z.
            const float x =
                -kHalfWidth + (static_cast<float>(column) + 0.5f) * (2 * kHalfWidth / kSize);
            const float z =
                kHalfWidth - (static_cast<float>(row) + 0.5f) * (2 * kHalfWidth / kSize);
            const float y = LandY(x, z);
            const float slope =
                std::hypot(LandY(x + 1, z) - LandY(x - 1, z), LandY(x, z + 1) - LandY(x, z - 1)) *
                0.5f;
            const float grain = Grain(column, row);
            Pixel color =
                Mix(kGrass, kMeadow, 0.45f + 0.6f * Ripples(x * 2.2f, z * 2.2f) + grain * 0.35f);
            color = Mix(kSand, color, SmoothStep(kWaterLevel + 0.3f, kWaterLevel + 1.6f, y));
            color = Mix(color, kRock, SmoothStep(0.45f, 0.8f, slope + grain * 0.15f));
            color = Mix(color, kSnow, SmoothStep(19, 22, y + grain * 2 - slope * 2));
            const float shade = 0.9f + 0.2f * grain;
            color = Mix({0, 0, 0}, color, shade);
            pixels.push_back(color);
        }
    }
    auto texture = CreateTexture(kSize, kSize);
    BufferToTex(texture, pixels.data());
    return texture;
}

std::shared_ptr<TTerrain> BuildLand() {
    auto terrain = CreateTerrain(kGrid);
    for (int x = 0; x <= kGrid; ++x) {
        for (int z = 0; z <= kGrid; ++z) ModifyTerrain(terrain, x, z, Land(WorldX(x), WorldZ(z)));
    }
    terrain->UpdateNormals();
    TerrainDetail(terrain, 2000);
    PositionEntity(terrain, -kHalfWidth, 0, kHalfWidth);
    ScaleEntity(terrain, kCell, 1, kCell);
    EntityTexture(terrain, PaintLand());
    TerrainScaleTexCoords(terrain, kGrid, kGrid);
    return terrain;
}

/// The pond's surface and the stone bowl of the fountain in it.
void BuildPond() {
    auto water = CreateCylinder(48);
    PositionEntity(water, 0, kWaterLevel, 0);
    ScaleEntity(water, 14, 0.05f, 12);
    EntityColor(water, 45, 105, 150);
    EntityAlpha(water, 0.8f);
    EntityShininess(water, 1);

    auto bowl = CreateCylinder(32);
    PositionEntity(bowl, 0, kWaterLevel, 0);
    ScaleEntity(bowl, 2, 0.5f, 2);
    EntityColor(bowl, 170, 160, 150);
    auto stem = CreateCylinder(16);
    PositionEntity(stem, 0, kWaterLevel + 1, 0);
    ScaleEntity(stem, 0.35f, 1, 0.35f);
    EntityColor(stem, 150, 140, 130);
}

/// A dome round the camera, pale at the horizon and deep blue overhead, beyond fog and light.
std::shared_ptr<TMesh> BuildSky() {
    auto sky = CreateSphere(24);
    FlipMesh(sky);
    const auto surface = GetSurface(sky, 1);
    for (int vertex = 0; vertex < CountVertices(surface); ++vertex) {
        const float up = std::max(0.0f, VertexY(surface, vertex));
        const float t = std::pow(up, 0.6f);
        VertexColor(surface, vertex, 200 - 150 * t, 220 - 110 * t, 240 - 40 * t);
    }
    EntityFX(sky, 1 + 2 + 8);
    ScaleEntity(sky, 450, 450, 450);
    return sky;
}

/// A soft round spot, bright in the middle and clear at the edge.
std::shared_ptr<TTexture> PaintSpot() {
    constexpr int kSize = 64;
    std::vector<Pixel> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float glow = std::pow(std::max(0.0f, 1 - (dx * dx + dy * dy)), 2.0f);
            const auto level = static_cast<std::uint8_t>(std::lround(255 * glow));
            pixels.push_back({level, level, level, level});
        }
    }
    auto texture = CreateTexture(kSize, kSize, 1 + 2 + 8);
    BufferToTex(texture, pixels.data());
    return texture;
}

/// A jet in the middle and a ring of lower ones leaning outwards, all falling back under gravity.
class Fountain {
public:
    explicit Fountain(float top) {
        EntityTexture(drop_, PaintSpot());
        EntityBlend(drop_, 3);
        HideEntity(drop_);
        AddJet(0, 0, top, 0.37f, 0.05f);
        constexpr int kRing = 10;
        for (int jet = 0; jet < kRing; ++jet) {
            const float angle = 360.0f * static_cast<float>(jet) / kRing;
            AddJet(angle, 18, top - 0.6f, 0.3f, 0.03f);
        }
    }

private:
    void AddJet(float yaw, float lean, float height, float speed, float spread) {
        constexpr float kGravity = 0.0085f;
        auto jet = CreateParticleEmitter(drop_);
        PositionEntity(jet, 0, height, 0);
        RotateEntity(jet, -90 + lean, yaw, 0);
        EmitterRate(jet, 10);
        EmitterParticleLife(jet, 0, static_cast<int>(2.1f * speed / kGravity), 6);
        EmitterParticleSpeed(jet, speed, speed);
        EmitterVector(jet, 0, -kGravity / speed, 0, 0, -kGravity / speed, 0);
        EmitterVariance(jet, spread);
        EmitterParticleAlpha(jet, 0.9f, 0.1f);
        EmitterParticleScale(jet, 0.16f, 0.16f, 0.36f, 0.36f);
        EmitterParticleColor(jet, 230, 245, 255, 110, 170, 255);
        jets_.push_back(std::move(jet));
    }

    std::shared_ptr<TSprite> drop_ = CreateSprite();
    std::vector<std::shared_ptr<TParticleEmitter>> jets_;
};

/// Drops of water that circle above the fountain, meet and merge, and part again.
class Drops {
public:
    explicit Drops(float height) : height_(height) {
        EntityColor(fluid_, 120, 190, 255);
        EntityShininess(fluid_, 1);
        EntityAlpha(fluid_, 0.85f);
        for (const float charge : {1.1f, 0.9f, 0.8f, 0.6f, 0.5f}) {
            blobs_.push_back(CreateBlob(fluid_, charge));
        }
        Move(0);
    }

    void Move(float seconds) {
        for (std::size_t n = 0; n < blobs_.size(); ++n) {
            const float phase = static_cast<float>(n) * 2 * kPi / static_cast<float>(blobs_.size());
            const float turn = seconds * (0.55f + 0.12f * static_cast<float>(n)) + phase;
            const float reach = 1.4f + 2.8f * (0.5f + 0.5f * std::sin(seconds * 0.7f + phase * 2));
            PositionEntity(blobs_[n], std::cos(turn) * reach,
                           height_ + 1.1f * std::sin(seconds * 1.3f + phase * 3),
                           std::sin(turn) * reach);
        }
    }

private:
    float height_;
    std::shared_ptr<TFluid> fluid_ = CreateFluid();
    std::vector<std::shared_ptr<TBlob>> blobs_;
};

}  // namespace

int main(int argc, char** argv) {
    Example example(argc, argv);
    if (!OpenGraphics3D(example.width, example.height, 0, example.mode)) return 1;

    constexpr float kSky[] = {200, 220, 240};  // At the horizon.
    auto camera = CreateCamera();
    CameraRange(camera, 0.5f, 500);
    CameraClsColor(camera, kSky[0], kSky[1], kSky[2]);
    CameraFogMode(camera, 1);
    CameraFogColor(camera, kSky[0], kSky[1], kSky[2]);
    CameraFogRange(camera, 90, 420);

    auto sun = CreateLight();
    RotateEntity(sun, 35, -40, 0);
    LightColor(sun, 255, 240, 215);
    AmbientLight(95, 100, 120);

    BuildLand();
    auto sky = BuildSky();
    BuildPond();
    Fountain fountain(kWaterLevel + 2.1f);
    Drops drops(kWaterLevel + 9.8f);
    auto sight = CreatePivot();
    PositionEntity(sight, 0, kWaterLevel + 5.5f, 0);

    do {
        // The camera circles slowly round the pond, a little above the valley floor.
        const float seconds = example.seconds();
        const float around = -0.35f + seconds * 0.05f;
        const float x = std::sin(around) * 16, z = -std::cos(around) * 16;
        PositionEntity(camera, x, std::max(LandY(x, z), kWaterLevel) + 6.5f, z);
        PointEntity(camera, sight);
        PositionEntity(sky, x, 0, z);

        drops.Move(seconds);
        UpdateWorld();
        RenderWorld();

        BeginMax2D();
        DrawText(
            "A fountain plays in a valley; above it drops of water merge and part. Escape quits.",
            20, 20);
        EndMax2D();
    } while (example.NextFrame());
}
