#pragma once

#include <vector>

#include "engine/loaders/formats/3ds/3ds_file.h"
#include "engine/loaders/formats/byte_reader.h"

/// The data of 3DS chunks, field by field. Each function throws `FormatError` when the data is cut
/// short; a list then keeps the entries before the cut. The lists take the count that precedes
/// them.
namespace lumora::formats {

/// `id` is one of the four colour chunks.
Color3DS Read3DSColor(ByteReader& reader, Chunk3DSId id);
/// `id` is one of the two percentage chunks; 100 % gives 1.
float Read3DSPercent(ByteReader& reader, Chunk3DSId id);

void Read3DSVertexList(ByteReader& reader, int count, Mesh3DS& mesh);
void Read3DSFaceList(ByteReader& reader, int count, Mesh3DS& mesh);
void Read3DSMapList(ByteReader& reader, int count, Mesh3DS& mesh);
void Read3DSFaceMaterial(ByteReader& reader, int count, FaceGroup3DS& group);

/// A position or scale track, with its header.
void Read3DSTrack(ByteReader& reader, std::vector<Key3DS>& keys);

/// Makes the lists of a mesh agree, once all of them have been read in whatever order.
void Finish3DSMesh(Mesh3DS& mesh);

}  // namespace lumora::formats
