// What a shadow caster costs to set up, and how that grows with its triangles; what a frame with
// shadows costs.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/engine_window.h"
#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/world_render.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "platform/display/graphics.h"

namespace lumora::engine {
namespace {

constexpr int kFewTriangles = 5'000;
constexpr int kManyTriangles = 50'000;

class Stage {
    EngineWindow window_;

public:
    Stage() {
        Camera::CreateCamera();
        Light::CreateLight(Bits(LightType::kPoint))->PositionEntity(20, 10, 0);
    }

    ~Stage() { ShadowObject::store.Clear(); }

    /// A sheet of `columns` by `rows` squares, two triangles each, that share their edges.
    static Mesh* MakeSheet(int columns, int rows) {
        Mesh* const sheet = Mesh::CreateMesh();
        Surface* const surface = sheet->CreateSurface();
        // Step `step` of `steps` from -1 to 1.
        const auto across = [](int step, int steps) {
            return static_cast<float>(step) / static_cast<float>(steps) * 2 - 1;
        };
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                surface->AddVertex(across(column, columns), across(row, rows), 0);
            }
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int corner = row * (columns + 1) + column;
                surface->AddTriangle(corner, corner + columns + 1, corner + 1);
                surface->AddTriangle(corner + 1, corner + columns + 1, corner + columns + 2);
            }
        }
        sheet->PositionEntity(0, 0, 10);
        return sheet;
    }
};

/// The links of a sheet: each inner edge joins two triangles.
int CountLinks(const ShadowObject& caster) {
    int links = 0;
    for (const ShadowTriangle& record : caster.Records()) {
        for (const int across : record.nb_index) links += across != ShadowTriangle::kNone;
    }
    return links;
}

int InnerEdgeEnds(int columns, int rows) {
    const int inner = (columns - 1) * rows + (rows - 1) * columns + columns * rows;
    return 2 * inner;
}

/// Reports as `ratio` how much more a caster of ten times the triangles costs to set up; linear
/// growth gives 10.
void SetUpCaster(benchmark::State& state) {
    const Stage stage;
    struct Sheet {
        Mesh* mesh;
        int columns, rows;
    };
    const Sheet few{Stage::MakeSheet(50, 50), 50, 50};
    const Sheet many{Stage::MakeSheet(250, 100), 250, 100};
    const auto seconds_for = [&](const Sheet& sheet) {
        const auto start = std::chrono::steady_clock::now();
        ShadowObject* const caster = ShadowObject::CreateShadow(*sheet.mesh);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (CountLinks(*caster) != InnerEdgeEnds(sheet.columns, sheet.rows)) {
            state.SkipWithError("wrong neighbours");
        }
        caster->FreeShadow();
        return seconds;
    };
    static_assert(50 * 50 * 2 == kFewTriangles && 250 * 100 * 2 == kManyTriangles);
    seconds_for(few);
    double few_seconds = 0;
    double many_seconds = 0;
    for (auto _ : state) {
        few_seconds += seconds_for(few);
        many_seconds += seconds_for(many);
    }
    state.counters["ratio"] = many_seconds / few_seconds;
}
BENCHMARK(SetUpCaster)->Iterations(5)->Unit(benchmark::kMillisecond);

/// A steady frame: the volume of a ball is rebuilt and counted for the light.
void FrameWithShadows(benchmark::State& state) {
    const Stage stage;
    Mesh* const ball = Mesh::CreateSphere(32);
    ball->PositionEntity(0, 0, 10);
    ShadowObject* const caster = ShadowObject::CreateShadow(*ball);
    for (auto _ : state) {
        RenderWorld();
        platform::Flip(0);
        glFinish();
    }
    if (caster->Render != 1 || caster->ShadowMesh->GetSurface(1)->CountTriangles() == 0) {
        state.SkipWithError("no shadow");
    }
}
BENCHMARK(FrameWithShadows)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::engine
