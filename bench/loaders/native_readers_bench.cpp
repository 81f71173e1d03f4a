// The engine's model readers on grids of two sizes, ten times apart in triangles, so that a run
// shows how the time grows with the model.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/loaders/native/3ds_reader.h"
#include "engine/loaders/native/b3d_reader.h"
#include "engine/loaders/native/md2_reader.h"
#include "engine/loaders/native/x_reader.h"
#include "tests/models/model_files.h"

namespace lumora {
namespace {

using engine::Mesh;
using engine::native::ModelFile;
using Reader = Mesh* (*)(const ModelFile&, engine::Entity*);
using Maker = test::Bytes (*)(const test::TestModel&);

test::Bytes MakeMD2(const test::TestModel& model) { return test::MakeMD2File(model); }

int Triangles(Mesh& mesh) {
    int count = 0;
    for (const auto& surface : mesh.EditableSurfaces()) count += surface->CountTriangles();
    return count;
}

void Load(benchmark::State& state, Maker make, Reader read) {
    const auto side = static_cast<int>(state.range(0));
    const ModelFile file{make(test::GridModel(side, side)), {}};
    const int expected = 2 * (side - 1) * (side - 1);
    for (auto _ : state) {
        Mesh* const mesh = read(file, nullptr);
        if (!mesh || Triangles(*mesh) != expected) {
            state.SkipWithError("the model did not load whole");
            break;
        }
        mesh->FreeEntity();
    }
    state.counters["triangles"] = expected;
    state.SetItemsProcessed(state.iterations() * expected);
}

// 33 by 33 vertices make 2,048 triangles and 102 by 102 make 20,402.
BENCHMARK_CAPTURE(Load, b3d, test::MakeB3DFile, engine::LoadB3DFile)->Arg(33)->Arg(102);
BENCHMARK_CAPTURE(Load, 3ds, test::Make3DSFile, engine::Load3DSFile)->Arg(33)->Arg(102);
BENCHMARK_CAPTURE(Load, x, test::MakeXFile, engine::LoadXFile)->Arg(33)->Arg(102);
BENCHMARK_CAPTURE(Load, md2, MakeMD2, engine::LoadMD2File)->Arg(33)->Arg(102);

}  // namespace
}  // namespace lumora
