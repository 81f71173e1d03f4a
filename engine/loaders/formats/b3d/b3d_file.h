#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaders/formats/b3d/b3d_tags.h"
#include "engine/loaders/formats/byte_reader.h"
#include "engine/loaders/formats/model_data.h"
#include "engine/loaders/formats/surface_section.h"

namespace lumora::formats {

inline constexpr int kMaxB3DNodeLevels = 100;
inline constexpr int kMaxB3DBrushTextures = 8;
inline constexpr int kMaxB3DFrames = 1'000'000;
/// Bounds the frames of the timelines of all bones together.
inline constexpr std::size_t kMaxB3DKeySlots = 8'388'608;

struct B3DTexture {
    /// In `flags`: the texture uses the second set of coordinates.
    static constexpr int kSecondCoordSet = 0x10000;

    std::string file;  ///< As written; may be empty.
    int flags = 0;
    int blend = 0;
    Float2 position{};
    Float2 scale{};
    float rotation = 0;  ///< In radians.
};

struct B3DBrush {
    std::string name;
    Float4 color{};  ///< Red, green, blue and alpha, from 0 to 1.
    float shininess = 0;
    int blend = 0;
    int fx = 0;
    /// The first eight, as written: an id outside `B3DFile::textures` means an empty layer.
    std::vector<int> texture_ids;
};

/// What a VRTS chunk lacks has the value of a new vertex.
struct B3DVertex {
    Float3 position{};
    Float3 normal{};
    Float4 color{1, 1, 1, 1};            ///< From 0 to 1.
    std::array<Float2, 2> tex_coords{};  ///< The first two components of the first two sets.
};

/// A VRTS chunk.
struct B3DVertexList {
    static constexpr int kHasNormals = 1;
    static constexpr int kHasColors = 2;

    int flags = 0;
    int set_count = 0;  ///< Of texture coordinates, as written.
    int set_size = 0;
    std::vector<B3DVertex> vertices;
};

/// A run of TRIS chunks with one brush, or a part of a run that one surface cannot hold.
struct B3DSurface {
    int brush_id = -1;            ///< As written: one outside `B3DFile::brushes` means none.
    std::size_t vertex_list = 0;  ///< Indexes `B3DFile::vertex_lists`.
    /// Its vertices index that list. They are the whole range from the lowest to the highest
    /// number used; only where that would be too many are they just the ones used.
    SurfaceSection section;
};

/// The four largest weights on a vertex, in falling order and not rescaled.
struct B3DInfluences {
    std::array<int, 4> bones{};  ///< `B3DBone::number`, or 0 in an empty slot.
    Float4 weights{};
};

struct B3DMesh {
    int brush_id = -1;  ///< For the entity. One outside `B3DFile::brushes` means none.
    std::vector<B3DSurface> surfaces;
    /// The frame count of the ANIM chunk that applies to this mesh; none when it is static.
    std::optional<int> frames;
    int bone_count = 0;
    /// Indexed by the numbers in any surface's `section.vertices`; empty for a static mesh.
    std::vector<B3DInfluences> influences;
};

/// One record of a KEYS chunk. Several may name one frame; their flags are then to be or-ed.
struct B3DKey {
    static constexpr int kHasPosition = 1;
    static constexpr int kHasScale = 2;
    static constexpr int kHasRotation = 4;

    int frame = 0;  ///< From 0 to the bone's `frames`.
    int flags = 0;
    Float3 position{};
    Float3 scale{};
    Float4 rotation{};  ///< w, x, y, z
};

struct B3DBone {
    /// The node of the mesh that the bone belongs to: the nearest enclosing one with MESH and ANIM,
    /// or else the last one read that has a MESH, which may even be a child of the bone.
    std::optional<std::size_t> mesh_node;
    int number = 0;  ///< From 1 within that mesh.
    int frames = 0;
    std::vector<B3DKey> keys;
};

/// Has a mesh, a bone or neither, never both.
struct B3DNode {
    std::string name;
    std::optional<std::size_t> parent;  ///< An earlier node; none at the top level.
    Float3 position{};
    Float3 scale{};
    Float4 rotation{};  ///< w, x, y, z
    std::optional<B3DMesh> mesh;
    std::optional<B3DBone> bone;
};

/// An ANIM chunk.
struct B3DAnimation {
    int flags = 0;
    int frames = 0;
    float frames_per_second = 0;
};

/// A chunk, or a record of a TEXS or BRUS chunk, as a log describes it.
struct B3DOutlineEntry {
    B3DTag tag = B3DTag::kOther;
    int level = -1;  ///< Of the enclosing NODE, or of this one; -1 outside all nodes.
    /// TEXS, BRUS, NODE, VRTS, ANIM: the index in the file's list of that kind. MESH, TRIS: the
    /// brush id. Otherwise 0.
    int value = 0;
};

/// The content of a B3D file. Positions and rotations are as written: no z is negated.
struct B3DFile {
    /// With `kCutShort`, the rest holds a sound model of what came before the cut. With `kRefused`
    /// (a frame count out of bounds) it is empty. The header is left for the reader to judge.
    ParseStatus status = ParseStatus::kOk;
    bool has_magic = false;  ///< The file starts with "BB3D".
    int version = 0;

    std::vector<B3DTexture> textures;
    std::vector<B3DBrush> brushes;
    std::vector<B3DVertexList> vertex_lists;
    std::vector<B3DAnimation> animations;
    /// In the file's order, so the first is the root. Nodes nested too deep are left out.
    std::vector<B3DNode> nodes;
    /// In the order handled: the file's, but within a node MESH comes first and ANIM next.
    std::vector<B3DOutlineEntry> outline;
};

B3DFile ParseB3DFile(ByteSpan bytes);

}  // namespace lumora::formats
