#pragma once

#include "engine/loaders/formats/b3d/b3d_file.h"
#include "engine/loaders/formats/byte_reader.h"

/// The records of a B3D file, field by field. Each throws `FormatError` when it is cut short.
namespace lumora::formats {

B3DTexture ReadB3DTexture(ByteReader& reader);
B3DBrush ReadB3DBrush(ByteReader& reader, int texture_count);
/// The name and transform with which a NODE chunk begins.
B3DNode ReadB3DNode(ByteReader& reader);
/// One vertex with the fields that `list` announces.
B3DVertex ReadB3DVertex(ByteReader& reader, const B3DVertexList& list);
B3DKey ReadB3DKey(ByteReader& reader, int flags);

}  // namespace lumora::formats
