#include "engine/loaders/formats/b3d/b3d_file.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

#include "engine/loaders/formats/b3d/b3d_records.h"
#include "engine/loaders/formats/b3d/b3d_surfaces.h"
#include "engine/loaders/formats/chunk_walker.h"
#include "engine/loaders/formats/finite_floats.h"

namespace lumora::formats {
namespace {

/// Magic, length and version.
constexpr std::size_t kHeaderSize = 12;

std::string B3DPeekTag(const Chunk& chunk) {
    std::string tag;
    for (std::size_t i = 0; i < sizeof(chunk.id); ++i) {
        tag += static_cast<char>(chunk.id >> (CHAR_BIT * i));
    }
    return tag;
}

B3DTag TagOf(const Chunk& chunk) { return B3DTagId(B3DPeekTag(chunk)); }

/// An unknown tag counts only when it looks like one and its length fits; else it is stray bytes.
bool IsChunk(const Chunk& chunk) {
    const auto is_tag_character = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const std::string tag = B3DPeekTag(chunk);
    return B3DIsKnownTag(tag) || (!chunk.overruns && std::ranges::all_of(tag, is_tag_character));
}

constexpr ChunkLayout kLayout = {.has_wide_id = true, .is_chunk = IsChunk};

/// Orders a node's chunks so that each finds what it needs: its mesh, frame count or bone.
void SortNodeChunks(std::vector<Chunk>& chunks) {
    const auto has_tag = [](auto... tags) {
        return [=](const Chunk& chunk) { return ((TagOf(chunk) == tags) || ...); };
    };
    if (std::ranges::any_of(chunks, has_tag(B3DTag::kMesh))) {
        const auto rest = std::stable_partition(
            chunks.begin(), chunks.end(), has_tag(B3DTag::kMesh, B3DTag::kVrts, B3DTag::kTris));
        std::stable_partition(rest, chunks.end(), has_tag(B3DTag::kAnim));
    } else if (const auto bone = std::ranges::find_if(chunks, has_tag(B3DTag::kBone));
               bone != chunks.end()) {
        std::stable_partition(chunks.begin(), bone + 1, std::not_fn(has_tag(B3DTag::kKeys)));
    }
}

/// Where in the hierarchy a chunk stands.
struct Scope {
    int level = -1;
    std::optional<std::size_t> node;
    std::optional<std::size_t> animated_node;  ///< The nearest one with both MESH and ANIM.
    std::optional<std::size_t> vertex_list;    ///< The last one of this node.
    bool in_mesh_chunk = false;
};

class B3DParser {
public:
    explicit B3DParser(ByteSpan bytes) : bytes_(bytes) {}

    B3DFile Parse() && {
        file_.has_magic = AsText(bytes_).starts_with("BB3D");
        if (bytes_.size() < kHeaderSize) {
            file_.status = ParseStatus::kCutShort;
            return std::move(file_);
        }
        ByteReader reader(bytes_);
        reader.ReadU32();
        const std::size_t length = reader.ReadU32();
        header_overruns_ = length > reader.remaining();
        file_.version = reader.ReadI32();
        Scope top;
        ParseChunks(WalkChunks(reader, kLayout), top);
        return Finish();
    }

private:
    B3DFile Finish() {
        if (refused_) {
            B3DFile header;
            header.status = ParseStatus::kRefused;
            header.has_magic = file_.has_magic;
            header.version = file_.version;
            return header;
        }
        AddB3DSurfaces(runs_, file_);
        for (B3DNode& node : file_.nodes) {
            if (node.mesh && !node.mesh->frames) node.mesh->influences = {};
        }
        return std::move(file_);
    }

    /// A record that its chunk cannot hold ends that chunk; the records before it count.
    void ParseChunks(const std::vector<Chunk>& chunks, Scope& scope) {
        for (const Chunk& chunk : chunks) {
            bool whole = !(chunk.overruns && header_overruns_);
            try {
                ByteReader reader(chunk.content);
                ParseChunk(TagOf(chunk), reader, scope);
            } catch (const FormatError&) {
                whole = false;
            }
            if (!whole && chunk.Ends(bytes_)) file_.status = ParseStatus::kCutShort;
        }
    }

    void ParseChunk(B3DTag tag, ByteReader& reader, Scope& scope) {
        switch (tag) {
            case B3DTag::kTexs: return ParseTextures(reader, scope);
            case B3DTag::kBrus: return ParseBrushes(reader, scope);
            case B3DTag::kNode: return ParseNode(reader, scope);
            case B3DTag::kAnim: return ParseAnimation(reader, scope);
            case B3DTag::kMesh: return ParseMesh(reader, scope);
            case B3DTag::kVrts: return ParseVertices(reader, scope);
            case B3DTag::kTris: return ParseTriangles(reader, scope);
            case B3DTag::kBone: return ParseBone(reader, scope);
            case B3DTag::kKeys: return ParseKeys(reader, scope);
            case B3DTag::kOther: return;
        }
    }

    void ParseTextures(ByteReader& reader, const Scope& scope) {
        while (!reader.AtEnd()) Add(file_.textures, ReadB3DTexture(reader), B3DTag::kTexs, scope);
    }

    void ParseBrushes(ByteReader& reader, const Scope& scope) {
        const int texture_count = reader.ReadI32();
        while (!reader.AtEnd()) {
            Add(file_.brushes, ReadB3DBrush(reader, texture_count), B3DTag::kBrus, scope);
        }
    }

    void ParseNode(ByteReader& reader, const Scope& outer) {
        Scope scope;
        scope.level = outer.level + 1;
        scope.animated_node = outer.animated_node;
        if (scope.level >= kMaxB3DNodeLevels) return;
        B3DNode node = ReadB3DNode(reader);
        node.parent = outer.node;
        scope.node = Add(file_.nodes, std::move(node), B3DTag::kNode, scope);
        std::vector<Chunk> chunks = WalkChunks(reader, kLayout);
        SortNodeChunks(chunks);
        ParseChunks(chunks, scope);
    }

    void ParseMesh(ByteReader& reader, Scope& scope) {
        if (!scope.node || scope.in_mesh_chunk) return;
        const int brush_id = reader.ReadI32();
        Note(B3DTag::kMesh, scope, brush_id);
        if (!MeshOf(scope.node)) file_.nodes[*scope.node].mesh.emplace().brush_id = brush_id;
        last_mesh_node_ = scope.node;
        scope.in_mesh_chunk = true;
        ParseChunks(WalkChunks(reader, kLayout), scope);
        scope.in_mesh_chunk = false;
    }

    void ParseVertices(ByteReader& reader, Scope& scope) {
        B3DMesh* mesh = MeshOf(scope.node);
        if (!mesh) return;
        scope.vertex_list =
            Add(file_.vertex_lists, {reader.ReadI32(), reader.ReadI32(), reader.ReadI32(), {}},
                B3DTag::kVrts, scope);
        B3DVertexList& list = file_.vertex_lists.back();
        while (!reader.AtEnd()) {
            list.vertices.push_back(ReadB3DVertex(reader, list));
            if (mesh->influences.size() < list.vertices.size()) mesh->influences.emplace_back();
        }
    }

    void ParseTriangles(ByteReader& reader, const Scope& scope) {
        if (!scope.vertex_list) return;
        const int brush_id = reader.ReadI32();
        const B3DOutlineEntry& previous = file_.outline.back();
        if (previous.tag != B3DTag::kTris || previous.value != brush_id ||
            runs_.back().node != scope.node) {
            runs_.push_back({*scope.node, *scope.vertex_list, brush_id, {}});
        }
        Note(B3DTag::kTris, scope, brush_id);
        const std::size_t vertex_count = file_.vertex_lists[*scope.vertex_list].vertices.size();
        while (!reader.AtEnd()) {
            const Triangle corners = {reader.ReadU32(), reader.ReadU32(), reader.ReadU32()};
            if (std::ranges::max(corners) < vertex_count) runs_.back().triangles.push_back(corners);
        }
    }

    void ParseAnimation(ByteReader& reader, Scope& scope) {
        const B3DAnimation animation{reader.ReadI32(), reader.ReadI32(), ReadFiniteFloat(reader)};
        if (animation.frames < 0 || animation.frames > kMaxB3DFrames) refused_ = true;
        Add(file_.animations, animation, B3DTag::kAnim, scope);
        if (MeshOf(scope.node)) scope.animated_node = scope.node;
        if (B3DMesh* mesh = MeshOf(last_mesh_node_)) mesh->frames = animation.frames;
    }

    void ParseBone(ByteReader& reader, const Scope& scope) {
        if (!scope.node || MeshOf(scope.node)) return;
        Note(B3DTag::kBone, scope);
        std::optional<B3DBone>& bone = file_.nodes[*scope.node].bone;
        if (!bone) bone = NewBone(scope);
        B3DMesh* mesh = MeshOf(bone->mesh_node);
        while (!reader.AtEnd()) {
            const std::size_t vertex = reader.ReadU32();
            const float weight = ReadFiniteFloat(reader);
            if (mesh && vertex < mesh->influences.size()) {
                AddInfluence(mesh->influences[vertex], bone->number, weight);
            }
        }
    }

    B3DBone NewBone(const Scope& scope) {
        B3DBone bone;
        bone.mesh_node = scope.animated_node ? scope.animated_node : last_mesh_node_;
        if (B3DMesh* mesh = MeshOf(bone.mesh_node)) bone.number = ++mesh->bone_count;
        if (scope.animated_node) {
            bone.frames = MeshOf(scope.animated_node)->frames.value_or(0);
        } else if (!file_.animations.empty()) {
            bone.frames = file_.animations.back().frames;
        }
        key_slots_ += static_cast<std::size_t>(bone.frames) + 1;
        if (key_slots_ > kMaxB3DKeySlots) refused_ = true;
        return bone;
    }

    void ParseKeys(ByteReader& reader, const Scope& scope) {
        Note(B3DTag::kKeys, scope);
        if (!scope.node || !file_.nodes[*scope.node].bone) return;
        B3DBone& bone = *file_.nodes[*scope.node].bone;
        const int flags = reader.ReadI32();
        while (!reader.AtEnd()) {
            const B3DKey key = ReadB3DKey(reader, flags);
            if (key.frame >= 0 && key.frame <= bone.frames) bone.keys.push_back(key);
        }
    }

    B3DMesh* MeshOf(std::optional<std::size_t> node) {
        return node && file_.nodes[*node].mesh ? &*file_.nodes[*node].mesh : nullptr;
    }

    /// Appends a record to its list and to the outline, and gives its index.
    template <typename Record>
    std::size_t Add(std::vector<Record>& list, Record record, B3DTag tag, const Scope& scope) {
        Note(tag, scope, static_cast<int>(list.size()));
        list.push_back(std::move(record));
        return list.size() - 1;
    }

    void Note(B3DTag tag, const Scope& scope, int value = 0) {
        file_.outline.push_back({tag, scope.level, value});
    }

    ByteSpan bytes_;
    B3DFile file_;
    std::vector<B3DTriangleRun> runs_;
    std::optional<std::size_t> last_mesh_node_;
    std::size_t key_slots_ = 0;
    /// Tells a file that lost its end from one whose exporter merely overstated a chunk.
    bool header_overruns_ = false;
    bool refused_ = false;
};

}  // namespace

B3DFile ParseB3DFile(ByteSpan bytes) { return B3DParser(bytes).Parse(); }

}  // namespace lumora::formats
