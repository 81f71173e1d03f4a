// The life of a scene as a user meets it: each of five rounds makes a fresh field of cubes, draws
// it, turns it and frees it, in that order, and every figure is the median of the five rounds in
// wall-clock milliseconds. Then picks of a fine sphere and cold loads of an OBJ grid, also five
// rounds each. Prints `lumora <measure> <milliseconds>` lines, and exits 1 when a check fails.
//
// usage: rounds_bench [--obj FILE]
//   FILE  the wavy grid to load; without it the program writes one to a temporary folder, and
//         removes it at the end

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "bench/cube_field.h"
#include "engine/commands/commands.h"

namespace lumora {
namespace {

constexpr int kRounds = 5;
constexpr float kSpacing = bench::CubeField::kSpacing;
constexpr int kCubeTriangles = bench::CubeField::kCubeTriangles;
constexpr float kCameraDistance = 260;
/// Across the view at z = 0.
constexpr float kViewWidth = 2 * kCameraDistance;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "rounds_bench: %s\n", what.c_str());
    std::exit(1);
}

void Check(bool holds, const std::string& otherwise) {
    if (!holds) Fail(otherwise);
}

/// Wall-clock milliseconds that `work` takes.
double Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

void Print(const char* name, double figure) { std::printf("lumora %s %.3f\n", name, figure); }

double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// A camera at (0, 0, -260) along +z that sees 90 degrees across, one white light along +z.
void SetTheStage() {
    Check(OpenGraphics3D(640, 480, 0, 2, 60, -2) == 1, "no graphics: " + Graphics3DError());
    const auto camera = CreateCamera();
    PositionEntity(camera, 0, 0, -kCameraDistance);
    CameraZoom(camera, 1);
    CameraRange(camera, 1, 1000);
    LightColor(CreateLight(1), 255, 255, 255);
}

using bench::CubeField;

/// Clears, updates and draws the world, swaps the buffers and waits for the drawing to end.
void Frame() {
    UpdateWorld();
    CubeField::Draw();
}

/// Five rounds of make, draw, turn and free on a fresh field each; prints the medians.
/// Only a field that the view holds whole is checked for being drawn whole; the frames of one it
/// does not are left out of the figures.
void FieldRounds(const std::shared_ptr<TMesh>& model, int count, int columns, const char* suffix) {
    const bool in_view = columns * kSpacing < kViewWidth;
    std::array<std::vector<double>, 4> figures;
    for (int round = 0; round < kRounds; ++round) {
        const int entities = TEntity::entity_list_id;
        CubeField field(model, count, columns, count / columns);
        figures[0].push_back(Time([&] { field.Create(); }));
        Check(TEntity::entity_list_id == entities + count, "cubes are missing");

        Frame();
        figures[1].push_back(Time(Frame));
        Check(!in_view || RenderedTriangles() == count * kCubeTriangles,
              "not every cube was drawn");

        figures[2].push_back(Time([&] { field.Turn(); }));
        const float cosine = static_cast<float>(std::cos(std::numbers::pi / 180));
        for (const auto& cube : {field.cubes().front(), field.cubes().back()}) {
            Check(std::abs(EntityYaw(cube, 1) - 1) < 1e-3f &&
                      std::abs(GetMatElement(cube, 0, 0) - cosine) < 1e-5f,
                  "a cube did not turn");
        }

        // The first frame may have made entities of the engine's own, which stay.
        const int kept = TEntity::entity_list_id - count;
        figures[3].push_back(Time([&] { field.Free(); }));
        Check(TEntity::entity_list_id == kept, "cubes are left");
    }
    const std::array<const char*, 4> names{"create", "frame", "move", "free"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (in_view || i != 1) Print((std::string(names[i]) + suffix).c_str(), Median(figures[i]));
}

/// Heap bytes that each of 10,000 copies takes once it has all its wrappers.
void CopyBytes(const std::shared_ptr<TMesh>& model) {
    constexpr int kCount = 10'000;
    CubeField field(model, kCount, 100, 100);
    const double before = HeapBytes();
    field.Create();
    Check(field.WrapParts() == kCount, "a cube lacks a wrapper");
    const double bytes = (HeapBytes() - before) / kCount;
    field.Free();
    std::printf("lumora cube_copy_bytes %.0f\n", bytes);
}

/// Radius 1 at the origin, poles on y, two triangles for every slice and stack, facing out.
std::shared_ptr<TMesh> CreateFineSphere(int slices, int stacks) {
    const auto sphere = CreateMesh();
    const auto surface = CreateSurface(sphere);
    const double degree = std::numbers::pi / 180;
    for (int stack = 0; stack <= stacks; ++stack) {
        const double latitude = 180.0 * stack / stacks * degree;
        for (int slice = 0; slice <= slices; ++slice) {
            const double longitude = 360.0 * (slice % slices) / slices * degree;
            AddVertex(surface, static_cast<float>(std::sin(latitude) * std::cos(longitude)),
                      static_cast<float>(std::cos(latitude)),
                      static_cast<float>(std::sin(latitude) * std::sin(longitude)));
        }
    }
    for (int stack = 0; stack < stacks; ++stack) {
        for (int slice = 0; slice < slices; ++slice) {
            const int top = stack * (slices + 1) + slice, bottom = top + slices + 1;
            AddTriangle(surface, top, top + 1, bottom + 1);
            AddTriangle(surface, top, bottom + 1, bottom);
        }
    }
    return sphere;
}

/// 1,000 segments through the near side of the sphere, from z = -5 to 5.
void PickRounds() {
    constexpr int kColumns = 40, kRows = 25, kSlices = 128, kStacks = 125;
    constexpr float kHalfSpread = 0.6f, kReach = 5, kFacetDepth = 0.002f;
    const auto sphere = CreateFineSphere(kSlices, kStacks);
    Check(CountTriangles(GetSurface(sphere, 1)) == 2 * kSlices * kStacks, "the sphere is wrong");
    EntityPickMode(sphere, 2);
    LinePick(0, 0, -kReach, 0, 0, 2 * kReach);  // builds the collision tree

    const auto spread = [](int index, int count) {
        return std::lerp(-kHalfSpread, kHalfSpread,
                         static_cast<float>(index) / static_cast<float>(count - 1));
    };
    std::vector<double> figures;
    for (int round = 0; round < kRounds; ++round) {
        int near_hits = 0;
        figures.push_back(Time([&] {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const float x = spread(column, kColumns), y = spread(row, kRows);
                    const bool hit = LinePick(x, y, -kReach, 0, 0, 2 * kReach) == sphere;
                    near_hits +=
                        hit && std::abs(PickedZ() + std::sqrt(1 - x * x - y * y)) < kFacetDepth;
                }
            }
        }));
        Check(near_hits == kColumns * kRows, "a pick missed the near side of the sphere");
    }
    FreeEntity(sphere);
    Print("pick_1k", Median(figures));
}

/// 300 by 200 points of y = sin(x) cos(z), 0.1 apart, each with its own texture coordinates and
/// normal; two triangles a cell, counter-clockwise seen from above.
std::string WriteWavyGrid() {
    constexpr int kColumns = 300, kRows = 200;
    constexpr double kStep = 0.1;
    const auto path = std::filesystem::temp_directory_path() /
                      ("rounds_bench_grid_" + std::to_string(getpid()) + ".obj");
    std::FILE* const out = std::fopen(path.c_str(), "w");
    Check(out != nullptr, "cannot write " + path.string());
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const double x = column * kStep, z = row * kStep;
            std::fprintf(out, "v %.6f %.6f %.6f\n", x, std::sin(x) * std::cos(z), z);
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            std::fprintf(out, "vt %.6f %.6f\n", column / double{kColumns - 1},
                         row / double{kRows - 1});
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const double x = column * kStep, z = row * kStep;
            const double nx = -std::cos(x) * std::cos(z), nz = std::sin(x) * std::sin(z);
            const double length = std::hypot(nx, 1.0, nz);
            std::fprintf(out, "vn %.6f %.6f %.6f\n", nx / length, 1 / length, nz / length);
        }
    }
    for (int row = 0; row + 1 < kRows; ++row) {
        for (int column = 0; column + 1 < kColumns; ++column) {
            const int a = row * kColumns + column + 1, b = a + 1, c = a + kColumns, d = c + 1;
            std::fprintf(out, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, c, c, c, b, b, b);
            std::fprintf(out, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", b, b, b, c, c, c, d, d, d);
        }
    }
    Check(std::fclose(out) == 0, "cannot write " + path.string());
    return path.string();
}

int TrianglesBelow(const std::shared_ptr<TEntity>& entity) {
    int count = 0;
    if (const auto mesh = std::dynamic_pointer_cast<TMesh>(entity)) {
        for (int i = 1; i <= CountSurfaces(mesh); ++i) count += CountTriangles(GetSurface(mesh, i));
    }
    for (int i = 1; i <= CountChildren(entity); ++i) count += TrianglesBelow(GetChild(entity, i));
    return count;
}

/// Cold loads: each round reads and builds the file anew; freeing the model is not timed.
void LoadRounds(const std::string& path, int triangles) {
    std::vector<double> figures;
    for (int round = 0; round < kRounds; ++round) {
        std::shared_ptr<TMesh> model;
        figures.push_back(Time([&] { model = LoadAnimMesh(path); }));
        Check(model != nullptr, "cannot load " + path);
        const int loaded = TrianglesBelow(model);
        Check(triangles ? loaded == triangles : loaded > 0,
              path + " gave " + std::to_string(loaded) + " triangles");
        FreeEntity(model);
    }
    Print("load_obj", Median(figures));
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    using namespace lumora;
    std::string obj_file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--obj" && i + 1 < argc) {
            obj_file = argv[++i];
        } else if (!argument.starts_with("--benchmark_")) {  // meant for the other programs
            Fail("usage: rounds_bench [--obj FILE]");
        }
    }
    // The grid of 119,002 triangles that the program writes itself.
    const bool own_file = obj_file.empty();
    const int grid_triangles = own_file ? 299 * 199 * 2 : 0;
    if (own_file) obj_file = WriteWavyGrid();
    std::printf("obj_file %s\n", obj_file.c_str());

    SetTheStage();
    const auto model = CreateCube();
    HideEntity(model);
    Check(CountVertices(GetSurface(model, 1)) == 24 &&
              CountTriangles(GetSurface(model, 1)) == kCubeTriangles,
          "the cube is not one of 24 vertices and 12 triangles");

    FieldRounds(model, 10'000, 100, "_10k");
    FieldRounds(model, 100'000, 1000, "_100k");
    CopyBytes(model);
    FreeEntity(model);
    PickRounds();
    LoadRounds(obj_file, grid_triangles);
    if (own_file) std::filesystem::remove(obj_file);
    std::fflush(stdout);
    return 0;
}
