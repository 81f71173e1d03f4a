// Model files, whole and damaged, in the random run.
#include <string>

#include "tests/commands/random_run/random_run.h"
#include "tests/support/captured_output.h"

namespace lumora::test {
namespace {

std::string Extension(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot + 1);
}

/// A small enough model that copies of it keep within the run's room.
std::shared_ptr<Wrapper> Load(RandomRun& run) {
    if (!RandomRun::HasRoom()) return nullptr;
    if (run.OneIn(40)) {
        AssimpStreamMeshes(run.Int(0, 1), run.Small());
    } else {
        LibraryMeshes(run.OneIn(8) ? run.Small() : run.Int(0, 1));
    }
    const std::string& file = run.AnyModel();
    const int flags = run.OneIn(2) ? -1 : run.Int(0, 63);
    switch (run.Int(0, 5)) {
        case 0: return LoadMesh(file, run.Parent(), flags);
        case 1: return LoadMD2(file, run.Parent());
        case 2: return LoadSprite(run.AnyImage(), run.Small(), run.Parent());
        case 3: {
            const auto entity = run.Pick();
            const int sequence = LoadAnimSeq(entity, file);
            EXPECT_TRUE(Handle<TEntity>(entity) || sequence == 0);
            return nullptr;
        }
        default: return LoadAnimMesh(file, run.Parent(), flags);
    }
}

/// What every later load goes through.
void SetLoading(RandomRun& run) {
    const auto axis = [&run](int one) { return run.OneIn(6) ? run.Float(2) : one; };
    switch (run.Int(0, 4)) {
        case 0: return MeshDebugLog(run.OneIn(4) ? run.Small() : 0);
        case 1: return MeshTransform(run.Small());
        case 2: return MeshTextureFlags(run.Int(0, 63));
        case 3:
            return Matrix3DS(axis(1), axis(0), axis(0), axis(0), axis(1), axis(0), axis(0), axis(0),
                             axis(1));
        default:
            return MatrixMD2(axis(1), axis(0), axis(0), axis(0), axis(1), axis(0), axis(0), axis(0),
                             axis(1));
    }
}

void FindLoader(RandomRun& run) {
    const std::string extension = run.OneIn(4) ? "none" : Extension(run.AnyModel());
    const TMeshLoader* const loader = FindMeshLoader(extension);
    if (loader) {
        EXPECT_TRUE(loader->CanLoadMesh(extension));
    }
}

const MoveFamily kModelMoves({
    {"load a model", [](RandomRun& run) { CaptureStdout([&] { run.Keep(Load(run)); }); }, 6},
    {"model loading settings", SetLoading, 2},
    {"FindMeshLoader", FindLoader, 1},
});

}  // namespace
}  // namespace lumora::test
