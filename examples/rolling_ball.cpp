// A ball rolls over a course of bumps and domes and bounces between two walls, while a figure
// made of boxes and bones marches beside it. The world's collisions keep the ball on the course;
// the figure's walk is a loop of key frames.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/commands/commands.h"
#include "examples/example.h"

using namespace lumora;

namespace {

constexpr int kBall = 1, kScenery = 2;
constexpr int kByPolygons = 2, kSlide = 2;
constexpr float kBallRadius = 0.5f;
constexpr float kDegreesPerRadian = 57.29578f;

struct Vec {
    float x = 0, y = 0, z = 0;

    Vec operator+(const Vec& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec operator-(const Vec& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vec operator*(float f) const { return {x * f, y * f, z * f}; }
    Vec operator*(const Vec& v) const { return {x * v.x, y * v.y, z * v.z}; }
    float Dot(const Vec& v) const { return x * v.x + y * v.y + z * v.z; }
};

struct Rgb {
    std::uint8_t red, green, blue;
};

/// Two colours in squares, `tiles` to a side.
std::shared_ptr<TTexture> PaintChecks(Rgb first, Rgb second, int tiles) {
    struct Pixel {
        std::uint8_t red, green, blue, alpha = 255;
    };
    constexpr int kSize = 128;
    std::vector<Pixel> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgb& rgb = (x * tiles / kSize + y * tiles / kSize) % 2 ? first : second;
            pixels.push_back({rgb.red, rgb.green, rgb.blue});
        }
    }
    auto texture = CreateTexture(kSize, kSize);
    BufferToTex(texture, pixels.data());
    return texture;
}

/// Adds a box around `center` with flat faces, and gives the number of its first vertex. Each
/// face runs clockwise as seen from outside, which is the side that is drawn.
int AddBox(Handle<TSurface> surface, const Vec& center, const Vec& half_size) {
    struct Side {
        Vec normal, across, up;  ///< `across` x `up` is minus the normal.
    };
    constexpr std::array<Side, 6> kSides = {{
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    }};
    const int first = CountVertices(surface);
    for (const Side& side : kSides) {
        const Vec middle = center + side.normal * half_size;
        const Vec across = side.across * half_size, up = side.up * half_size;
        const int corner = CountVertices(surface);
        for (const Vec& at : {middle - across - up, middle - across + up, middle + across + up,
                              middle + across - up}) {
            const int vertex = AddVertex(surface, at.x, at.y, at.z);
            VertexNormal(surface, vertex, side.normal.x, side.normal.y, side.normal.z);
        }
        AddTriangle(surface, corner, corner + 1, corner + 2);
        AddTriangle(surface, corner, corner + 2, corner + 3);
    }
    return first;
}

/// A marching figure: one mesh, whose boxes follow seven bones.
class Figure {
public:
    Figure() {
        const auto shirt = CreateSurface(mesh_, CreateBrush(70, 130, 220));
        const auto trousers = CreateSurface(mesh_, CreateBrush(60, 60, 80));
        const auto skin = CreateSurface(mesh_, CreateBrush(240, 190, 150));

        // Each part is built around its bone, as the bone stands at rest.
        struct Part {
            Handle<TSurface> surface;
            int surface_number;
            Vec center, half_size;
        };
        const std::array<Part, kBones> parts = {{
            {trousers, 2, {0, 0, 0}, {0.32f, 0.12f, 0.17f}},       // hips
            {shirt, 1, {0, 0.38f, 0}, {0.32f, 0.36f, 0.17f}},      // chest
            {skin, 3, {0, 0.18f, 0}, {0.16f, 0.18f, 0.16f}},       // head
            {shirt, 1, {0, -0.3f, 0}, {0.09f, 0.34f, 0.09f}},      // left arm
            {shirt, 1, {0, -0.3f, 0}, {0.09f, 0.34f, 0.09f}},      // right arm
            {trousers, 2, {0, -0.45f, 0}, {0.11f, 0.47f, 0.11f}},  // left leg
            {trousers, 2, {0, -0.45f, 0}, {0.11f, 0.47f, 0.11f}},  // right leg
        }};
        std::array<int, kBones> first_vertex{};
        for (int part = 0; part < kBones; ++part) {
            first_vertex[part] =
                AddBox(parts[part].surface, parts[part].center, parts[part].half_size);
        }

        // The bones come after the surfaces. They count from 1 in the order they are made.
        hips_ = CreateBone(mesh_);
        chest_ = CreateBone(mesh_, hips_);
        head_ = CreateBone(mesh_, chest_);
        left_arm_ = CreateBone(mesh_, chest_);
        right_arm_ = CreateBone(mesh_, chest_);
        left_leg_ = CreateBone(mesh_, hips_);
        right_leg_ = CreateBone(mesh_, hips_);
        constexpr int kBoxVertices = 24;
        for (int part = 0; part < kBones; ++part) {
            for (int vertex = 0; vertex < kBoxVertices; ++vertex) {
                SkinMesh(mesh_, parts[part].surface_number, first_vertex[part] + vertex, part + 1);
            }
        }

        // Four poses make one stride, a quarter turn of the swing apart; the fifth closes the loop.
        constexpr int kPoses = 4;
        AddAnimSeq(mesh_, kStride);
        for (int key = 0; key <= kPoses; ++key) {
            const float phase = static_cast<float>(key) * std::numbers::pi_v<float> / 2;
            const float swing = std::sin(phase) * 35;
            const float bob = std::abs(std::cos(phase)) * 0.06f;
            Pose(hips_, {0, 1.05f + bob, 0}, {0, swing * 0.2f, 0});
            Pose(chest_, {0, 0.12f, 0}, {-4, -swing * 0.3f, 0});
            Pose(head_, {0, 0.76f, 0}, {swing * 0.15f, swing * 0.3f, 0});
            Pose(left_arm_, {-0.43f, 0.7f, 0}, {swing, 0, -6});
            Pose(right_arm_, {0.43f, 0.7f, 0}, {-swing, 0, 6});
            Pose(left_leg_, {-0.16f, -0.08f, 0}, {-swing, 0, 0});
            Pose(right_leg_, {0.16f, -0.08f, 0}, {swing, 0, 0});
            const int frame = key * kStride / kPoses;
            SetAnimKey(mesh_, static_cast<float>(frame));
        }
        Animate(mesh_, 1, 0.4f);
    }

    Handle<TMesh> mesh() const { return mesh_; }

private:
    static constexpr int kBones = 7;
    static constexpr int kStride = 40;  ///< Frames.

    static void Pose(Handle<TBone> bone, const Vec& position, const Vec& angles) {
        PositionEntity(bone, position.x, position.y, position.z);
        RotateEntity(bone, angles.x, angles.y, angles.z);
    }

    std::shared_ptr<TMesh> mesh_ = CreateMesh();
    std::shared_ptr<TBone> hips_, chest_, head_, left_arm_, right_arm_, left_leg_, right_leg_;
};

/// Makes the entity something that the ball runs into.
template <class T>
std::shared_ptr<T> Scenery(std::shared_ptr<T> entity, const Vec& at, Rgb color) {
    PositionEntity(entity, at.x, at.y, at.z);
    EntityColor(entity, color.red, color.green, color.blue);
    EntityType(entity, kScenery);
    return entity;
}

/// The floor, two walls, and what lies between them.
void BuildCourse() {
    auto floor = Scenery(CreateCube(), {0, -0.1f, -2}, {255, 255, 255});
    ScaleEntity(floor, 11, 0.1f, 7);
    auto checks = PaintChecks({210, 200, 180}, {120, 150, 110}, 8);
    ScaleTexture(checks, 1 / 4.0f, 1 / 5.6f);
    EntityTexture(floor, checks);

    for (const float side : {-1.0f, 1.0f}) {
        auto wall = Scenery(CreateCube(), {side * 9.5f, 0.6f, 0}, {150, 90, 60});
        ScaleEntity(wall, 0.4f, 0.6f, 5);
    }
    // Bumps lie across the course, half sunk into the floor.
    for (const float x : {-6.0f, 4.5f}) {
        auto bump = Scenery(CreateCylinder(24), {x, -0.35f, 0}, {230, 160, 40});
        RotateEntity(bump, 90, 0, 0);
        ScaleEntity(bump, 0.6f, 1.5f, 0.6f);
    }
    for (const float x : {-2.0f, 1.2f}) {
        auto dome = Scenery(CreateSphere(16), {x, -0.1f, 0}, {200, 70, 70});
        ScaleEntity(dome, 1.4f, 0.4f, 1.4f);
    }
}

/// The ball, with the speed it has of its own.
class Ball {
public:
    Ball() {
        ScaleEntity(mesh_, kBallRadius, kBallRadius, kBallRadius);
        EntityTexture(mesh_, PaintChecks({250, 250, 250}, {30, 30, 30}, 4));
        EntityShininess(mesh_, 0.6f);
        PositionEntity(mesh_, -8, 1.5f, 0);
        EntityRadius(mesh_, kBallRadius);
        EntityType(mesh_, kBall);
    }

    /// Before the world update.
    void Move() {
        constexpr float kGravity = 0.012f, kCruise = 0.14f, kPush = 0.004f;
        speed_.y -= kGravity;
        // It is pushed on whichever way it goes, up to its cruising speed.
        if (std::abs(speed_.x) < kCruise) speed_.x += speed_.x < 0 ? -kPush : kPush;
        // And drawn back to the middle line, as if the course were a shallow trough.
        speed_.z = (speed_.z - last_.z * kPush) * 0.97f;
        TranslateEntity(mesh_, speed_.x, speed_.y, speed_.z);
    }

    /// After it: what the ball has hit takes away the speed into it, and the walls throw it back.
    void Bounce() {
        for (int impact = 1; impact <= CountCollisions(mesh_); ++impact) {
            const Vec normal{CollisionNX(mesh_, impact), CollisionNY(mesh_, impact),
                             CollisionNZ(mesh_, impact)};
            const float into = speed_.Dot(normal);
            if (into >= 0) continue;
            const float bounce = std::abs(normal.y) < 0.3f ? 1.8f : 1.05f;
            speed_ = speed_ - normal * (into * bounce);
        }
        // It rolls: it turns by the way it has gone, about the level line across it.
        const Vec now{EntityX(mesh_, 1), EntityY(mesh_, 1), EntityZ(mesh_, 1)};
        const Vec gone = now - last_;
        last_ = now;
        TurnEntity(mesh_, gone.z / kBallRadius * kDegreesPerRadian, 0,
                   -gone.x / kBallRadius * kDegreesPerRadian, 1);
    }

    bool OnTheCourse() const {
        return std::abs(last_.x) < 9.5f && last_.y > 0 && std::abs(last_.z) < 5;
    }

private:
    std::shared_ptr<TMesh> mesh_ = CreateSphere(20);
    Vec speed_{};
    Vec last_{-8, 1.5f, 0};
};

}  // namespace

int main(int argc, char** argv) {
    Example example(argc, argv);
    if (!OpenGraphics3D(example.width, example.height, 0, example.mode)) return 1;

    auto camera = CreateCamera();
    PositionEntity(camera, 0, 4.6f, -10.5f);
    RotateEntity(camera, 23, 0, 0);
    CameraZoom(camera, 1.05f);
    CameraClsColor(camera, 150, 190, 230);

    auto sun = CreateLight();
    RotateEntity(sun, 40, -55, 0);
    AmbientLight(70, 75, 95);

    BuildCourse();
    Figure figure;
    PositionEntity(figure.mesh(), 0.8f, 0, 2.6f);
    RotateEntity(figure.mesh(), 0, -30, 0);
    Ball ball;
    Collisions(kBall, kScenery, kByPolygons, kSlide);

    do {
        ball.Move();
        UpdateWorld();
        ball.Bounce();
        if (!ball.OnTheCourse()) {
            std::cerr << "The ball has left the course.\n";
            return 1;
        }
        RenderWorld();

        BeginMax2D();
        DrawText("A ball rolls over bumps and domes; a figure marches beside it. Escape quits.", 20,
                 20);
        EndMax2D();
    } while (example.NextFrame());
}
