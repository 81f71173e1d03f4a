#include "fuzz/harness/exercise_wrapped_model.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/core/scene/entity.h"
#include "engine/geometry/texture/texture.h"
#include "engine/loaders/wrapped/meshes/mesh_loader.h"
#include "fuzz/harness/exercise_model.h"
#include "platform/io/debug_log.h"
#include "platform/io/memory_stream.h"

namespace lumora::test {
namespace {

/// What a load must leave as it found it, once its result is freed.
struct Census {
    int children = 0;
    std::size_t brushes = 0;
    int entities = 0;
    int textures = 0;
    int entity_wrappers = 0;
    int surface_wrappers = 0;
    int matrix_wrappers = 0;

    static Census Take() {
        return {TEntity::CountAllChildren(TGlobal3D::root_ent),
                TBrush::brush_list.Snapshot().size(),
                engine::Entity::store.size(),
                engine::Texture::store.size(),
                TEntity::ent_map.size(),
                TSurface::surf_map.size(),
                TMatPtr::matptr_map.size()};
    }
    bool operator==(const Census&) const = default;
};

/// The world, set up once: every log line is written and dropped, and an OBJ file's library is
/// the input itself, in a folder of this process.
class Stage {
public:
    Stage()
        : folder_(std::filesystem::temp_directory_path() /
                  ("wrapped_fuzz_" + std::to_string(::getpid()))) {
        TGlobal3D::InitGlobals();
        TGlobal3D::Log_B3D = TGlobal3D::Log_OBJ = TGlobal3D::Log_3DS = TGlobal3D::Log_MD2 = 1;
        platform::SetDebugLogHook([](std::string_view) {});
        // Missing textures and libraries are reported on standard output.
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
        std::filesystem::create_directories(folder_);
        RegisterMeshLoaders();
        // The engine's readers open files by name; the fuzz targets of the files reach them.
        for (TMeshLoader* loader = TMeshLoader::Head(); loader && !readers_; loader = loader->_succ)
            readers_ = dynamic_cast<TMeshLoaderMax*>(loader);
        if (!readers_) std::abort();
    }
    ~Stage() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string Url(WrappedReader reader, formats::ByteSpan bytes) const {
        switch (reader) {
            case WrappedReader::kB3D: return (folder_ / "model.b3d").string();
            case WrappedReader::kMD2: return (folder_ / "model.md2").string();
            case WrappedReader::kOBJ: {
                std::ofstream library(folder_ / "model.mtl", std::ios::binary | std::ios::trunc);
                library.write(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<std::streamsize>(bytes.size()));
                if (!library.flush()) std::abort();
                return (folder_ / "model.obj").string();
            }
            case WrappedReader::k3DS:
            case WrappedReader::kWhole3DS: return (folder_ / "model.3ds").string();
        }
        std::abort();
    }

    TMeshLoaderMax& readers() const { return *readers_; }

private:
    std::filesystem::path folder_;
    TMeshLoaderMax* readers_ = nullptr;
};

}  // namespace

void ExerciseWrappedModel(WrappedReader reader, formats::ByteSpan bytes) {
    static const Stage stage;
    TGlobal3D::Loader_3DS2 = reader == WrappedReader::kWhole3DS ? 1 : 0;
    const std::string url = stage.Url(reader, bytes);
    const Census before = Census::Take();
    for (const bool animated : {true, false}) {
        platform::TMemoryStream stream({bytes.begin(), bytes.end()});
        std::shared_ptr<TMesh> mesh;
        try {
            mesh = animated ? stage.readers().LoadAnimMesh(stream, url, nullptr, -1)
                            : stage.readers().LoadMesh(stream, url, nullptr, -1);
        } catch (const platform::TStreamException&) {
            // Cut short: the reader freed what it had made.
        }
        if (mesh) {
            if (!IsSound(*TMesh::GetInstance(mesh))) std::abort();
            if (const int frames = mesh->AnimLength(); frames > 0) {
                mesh->SetAnimTime(static_cast<float>(frames) / 2);
                mesh->SetAnimTime(static_cast<float>(frames));
            }
            mesh->FreeEntity();
        }
        if (!(Census::Take() == before)) std::abort();
    }
}

}  // namespace lumora::test
