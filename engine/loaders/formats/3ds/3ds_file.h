#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaders/formats/3ds/3ds_chunk_ids.h"
#include "engine/loaders/formats/byte_reader.h"
#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

/// Red, green and blue from 0 to 255, whether the file holds bytes or floats.
using Color3DS = std::array<std::uint8_t, 3>;

struct MapParameter3DS {
    Chunk3DSId id = CHUNK_MAPVSCALE;  ///< Or the U scale, an offset or the rotation.
    float value = 0;
    bool follows_file_name = false;
};

struct Map3DS {
    int layer = 0;                    ///< 0 for texture map 1, 1 for texture map 2.
    std::optional<std::string> file;  ///< As written.
    std::vector<MapParameter3DS> parameters;
};

struct Material3DS {
    std::string name;
    /// Exporters may write a plain and then a gamma-corrected colour; a reader takes one of them.
    std::vector<Color3DS> diffuse;
    std::optional<float> shininess;  ///< The file's percentage times 0.01.
    std::vector<Map3DS> maps;
};

/// A face-material list.
struct FaceGroup3DS {
    std::string material_name;
    /// The first and the last material of that name among those that come earlier in the file.
    std::optional<std::size_t> first_material, last_material;
    /// Index the mesh's `faces`. A face may be listed more than once, and in several groups.
    std::vector<std::uint16_t> faces;
};

/// A triangle mesh chunk.
struct Mesh3DS {
    std::string name;  ///< Its object's.
    std::vector<Float3> vertices;
    std::vector<Float2> tex_coords;  ///< One for each vertex; v is not negated.
    std::vector<Triangle> faces;     ///< Without those that name no vertex.
    std::vector<FaceGroup3DS> groups;
    std::optional<std::array<Float3, 4>> matrix;  ///< The three axes, then the origin.
};

struct Key3DS {
    int frame = 0;  ///< Not negative.
    Float3 value{};
};

/// A node of the keyframer. Its rotation track is not kept.
struct Node3DS {
    std::string name;  ///< An object's, or "$$$DUMMY".
    std::string instance_name;
    std::vector<Key3DS> position_keys;
    std::vector<Key3DS> scale_keys;
};

/// A chunk that was understood, with what a log may say about it.
struct Outline3DS {
    Chunk3DSId id = CHUNK_MAIN;
    /// The name in the chunk; for a triangle mesh, its object's.
    std::string text;
    /// The count of a list, the version, the node's number or its parent's, as written.
    int number = 0;
    /// A colour (0 to 255) or the pivot; in the first, a scale, a map parameter or a percentage
    /// times 0.01. A diffuse or shininess chunk repeats the values of its last sub-chunk.
    Float3 values{};
    /// For a material, triangle mesh, face group, map or node: its place in the list that holds it.
    std::size_t index = 0;
    std::vector<Outline3DS> children;
};

/// The content of a 3DS file.
struct File3DS {
    /// `kWrongFormat` unless the main chunk is as long as the file. With `kCutShort`, the lists
    /// hold a sound model of what came before the cut.
    ParseStatus status = ParseStatus::kOk;
    std::vector<Material3DS> materials;
    std::vector<Mesh3DS> meshes;
    std::vector<Node3DS> nodes;
    Outline3DS outline;  ///< The main chunk.
};

File3DS Parse3DSFile(ByteSpan bytes);

/// The triangles that `group` lists, in its order.
std::vector<Triangle> FacesOf(const Mesh3DS& mesh, const FaceGroup3DS& group);

/// The triangles that no group with a known material lists, in the file's order.
std::vector<Triangle> UnpaintedFacesOf(const Mesh3DS& mesh);

}  // namespace lumora::formats
