#include "engine/loaders/formats/b3d/b3d_records.h"

#include <cstddef>

#include "engine/loaders/formats/finite_floats.h"

namespace lumora::formats {

B3DTexture ReadB3DTexture(ByteReader& reader) {
    return {.file = reader.ReadCString(),
            .flags = reader.ReadI32(),
            .blend = reader.ReadI32(),
            .position = ReadFiniteFloats<2>(reader),
            .scale = ReadFiniteFloats<2>(reader),
            .rotation = ReadFiniteFloat(reader)};
}

B3DBrush ReadB3DBrush(ByteReader& reader, int texture_count) {
    B3DBrush brush;
    brush.name = reader.ReadCString();
    brush.color = ReadFiniteFloats<4>(reader);
    brush.shininess = ReadFiniteFloat(reader);
    brush.blend = reader.ReadI32();
    brush.fx = reader.ReadI32();
    for (int layer = 0; layer < texture_count; ++layer) {
        const int id = reader.ReadI32();
        if (layer < kMaxB3DBrushTextures) brush.texture_ids.push_back(id);
    }
    return brush;
}

B3DNode ReadB3DNode(ByteReader& reader) {
    B3DNode node;
    node.name = reader.ReadCString();
    node.position = ReadFiniteFloats<3>(reader);
    node.scale = ReadFiniteFloats<3>(reader);
    node.rotation = ReadFiniteFloats<4>(reader);
    return node;
}

B3DVertex ReadB3DVertex(ByteReader& reader, const B3DVertexList& list) {
    B3DVertex vertex;
    vertex.position = ReadFiniteFloats<3>(reader);
    if (list.flags & B3DVertexList::kHasNormals) vertex.normal = ReadFiniteFloats<3>(reader);
    if (list.flags & B3DVertexList::kHasColors) vertex.color = ReadFiniteFloats<4>(reader);
    if (list.set_count <= 0 || list.set_size <= 0) return vertex;

    for (std::size_t set = 0; set < static_cast<std::size_t>(list.set_count); ++set) {
        for (std::size_t axis = 0; axis < static_cast<std::size_t>(list.set_size); ++axis) {
            const float value = ReadFiniteFloat(reader);
            if (set < vertex.tex_coords.size() && axis < vertex.tex_coords[set].size()) {
                vertex.tex_coords[set][axis] = value;
            }
        }
    }
    return vertex;
}

B3DKey ReadB3DKey(ByteReader& reader, int flags) {
    B3DKey key;
    key.frame = reader.ReadI32();
    key.flags = flags;
    if (flags & B3DKey::kHasPosition) key.position = ReadFiniteFloats<3>(reader);
    if (flags & B3DKey::kHasScale) key.scale = ReadFiniteFloats<3>(reader);
    if (flags & B3DKey::kHasRotation) key.rotation = ReadFiniteFloats<4>(reader);
    return key;
}

}  // namespace lumora::formats
