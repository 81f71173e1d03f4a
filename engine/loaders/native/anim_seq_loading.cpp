// Reads the animation that `Entity::LoadAnimSeq` appends.
#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/loaders/native/b3d_reader.h"

namespace lumora::engine {

int Entity::LoadAnimSeq(const std::string& file) {
    Mesh* const model = LoadB3DFile(file, nullptr);
    if (!model) return 0;
    const int sequence = AppendAnimSeq(*model);
    model->FreeEntity();
    return sequence;
}

}  // namespace lumora::engine
