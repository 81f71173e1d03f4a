#include "engine/loaders/formats/3ds/3ds_file.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/loaders/formats/3ds/3ds_records.h"
#include "engine/loaders/formats/chunk_walker.h"
#include "engine/loaders/formats/finite_floats.h"

namespace lumora::formats {
namespace {

constexpr ChunkLayout kLayout = {.length_includes_header = true};
/// Every mesh of an object repeats its name, so an endless name could fill the memory.
constexpr std::size_t kMaxObjectNameLength = 255;

/// One function for each kind of enclosing chunk. None leads back to itself, which bounds the
/// nesting. Each fills in the chunk's outline and tells whether it knew the chunk.
class Parser3DS {
public:
    explicit Parser3DS(ByteSpan bytes) : bytes_(bytes) {}

    File3DS Parse() && {
        ByteReader reader(bytes_);
        const auto is_main = [&] {
            return reader.ReadU16() == CHUNK_MAIN && reader.ReadU32() == bytes_.size();
        };
        if (TryParse(is_main).value_or(false)) {
            Descend(reader, file_.outline, &Parser3DS::InMain);
        } else {
            file_.status = ParseStatus::kWrongFormat;
        }
        return std::move(file_);
    }

private:
    using Handler = bool (Parser3DS::*)(ByteReader&, Outline3DS&);

    /// Hands each chunk in the rest of `reader` to `handler`. Data that its chunk cannot hold ends
    /// that chunk, and the walk goes on with the next.
    bool Descend(ByteReader& reader, Outline3DS& parent, Handler handler) {
        for (const Chunk& chunk : WalkChunks(reader, kLayout)) {
            Outline3DS outline;
            outline.id = static_cast<Chunk3DSId>(chunk.id);
            ByteReader content(chunk.content);
            const std::optional<bool> known =
                TryParse([&] { return (this->*handler)(content, outline); });
            if (!known && chunk.Ends(bytes_)) file_.status = ParseStatus::kCutShort;
            // A group counts with the faces that it has; any other chunk only when it is whole.
            if (known.value_or(outline.id == CHUNK_FACEMATLIST && outline.number > 0)) {
                parent.children.push_back(std::move(outline));
            }
        }
        return true;
    }

    bool InMain(ByteReader& reader, Outline3DS& chunk) {
        switch (chunk.id) {
            case CHUNK_M3DVERSION: chunk.number = reader.ReadI32(); return true;
            case CHUNK_3DEDITOR: return Descend(reader, chunk, &Parser3DS::InEditor);
            case CHUNK_KEYFRAMER: return Descend(reader, chunk, &Parser3DS::InKeyframer);
            default: return false;
        }
    }

    bool InEditor(ByteReader& reader, Outline3DS& chunk) {
        switch (chunk.id) {
            case CHUNK_MASTERSCALE: chunk.values[0] = ReadFiniteFloat(reader); return true;
            case CHUNK_MATBLOCK: return ReadMaterial(reader, chunk);
            case CHUNK_OBJECTBLOCK:
                chunk.text = reader.ReadCString();
                object_name_ = chunk.text.substr(0, kMaxObjectNameLength);
                return Descend(reader, chunk, &Parser3DS::InObject);
            default: return false;
        }
    }

    bool InObject(ByteReader& reader, Outline3DS& chunk) {
        if (chunk.id != CHUNK_TRIMESH) return false;
        chunk.text = Append(file_.meshes, chunk).name = object_name_;
        Descend(reader, chunk, &Parser3DS::InMesh);
        Finish3DSMesh(file_.meshes.back());
        return true;
    }

    bool InMesh(ByteReader& reader, Outline3DS& chunk) {
        if (chunk.id != CHUNK_FACELIST) return InFaceList(reader, chunk);
        Read3DSFaceList(reader, ReadCount(reader, chunk), file_.meshes.back());
        return Descend(reader, chunk, &Parser3DS::InFaceList);
    }

    /// Exporters disagree on which of these go inside the face list, so both places are accepted.
    bool InFaceList(ByteReader& reader, Outline3DS& chunk) {
        Mesh3DS& mesh = file_.meshes.back();
        switch (chunk.id) {
            case CHUNK_VERTEXLIST: Read3DSVertexList(reader, ReadCount(reader, chunk), mesh); break;
            case CHUNK_MAPLIST: Read3DSMapList(reader, ReadCount(reader, chunk), mesh); break;
            case CHUNK_FACEMATLIST: ReadFaceGroup(reader, chunk, mesh); break;
            case CHUNK_TRANSMATRIX:
                mesh.matrix = {ReadFiniteFloats<3>(reader), ReadFiniteFloats<3>(reader),
                               ReadFiniteFloats<3>(reader), ReadFiniteFloats<3>(reader)};
                break;
            default: return false;
        }
        return true;
    }

    void ReadFaceGroup(ByteReader& reader, Outline3DS& chunk, Mesh3DS& mesh) {
        chunk.text = reader.ReadCString();
        const int count = ReadCount(reader, chunk);
        FaceGroup3DS& group = Append(mesh.groups, chunk);
        group.material_name = chunk.text;
        if (const auto found = materials_.find(chunk.text); found != materials_.end()) {
            group.first_material = found->second.first;
            group.last_material = found->second.last;
        }
        Read3DSFaceMaterial(reader, count, group);
    }

    bool ReadMaterial(ByteReader& reader, Outline3DS& chunk) {
        const Material3DS& material = Append(file_.materials, chunk);
        Descend(reader, chunk, &Parser3DS::InMaterial);
        materials_.try_emplace(material.name, Namesakes{chunk.index}).first->second.last =
            chunk.index;
        return true;
    }

    bool InMaterial(ByteReader& reader, Outline3DS& chunk) {
        Material3DS& material = file_.materials.back();
        switch (chunk.id) {
            case CHUNK_MATNAME: material.name = chunk.text = reader.ReadCString(); break;
            case CHUNK_DIFFUSE:
                chunk.values.fill(kFullIntensity);
                ReadValue(reader, chunk, &Parser3DS::InDiffuse);
                break;
            case CHUNK_SHININESS:
                ReadValue(reader, chunk, &Parser3DS::InPercentage);
                material.shininess = chunk.values[0];
                break;
            case CHUNK_TEXTUREMAP1:
            case CHUNK_TEXTUREMAP2:
                Append(material.maps, chunk).layer = chunk.id == CHUNK_TEXTUREMAP2 ? 1 : 0;
                return Descend(reader, chunk, &Parser3DS::InMap);
            default: return false;
        }
        return true;
    }

    /// Reads a chunk whose value stands in a sub-chunk.
    void ReadValue(ByteReader& reader, Outline3DS& chunk, Handler handler) {
        Descend(reader, chunk, handler);
        if (!chunk.children.empty()) chunk.values = chunk.children.back().values;
    }

    bool InDiffuse(ByteReader& reader, Outline3DS& chunk) {
        if (chunk.id < CHUNK_RGB3F || chunk.id > CHUNK_RGBGAMMA3F) return false;
        const Color3DS color = Read3DSColor(reader, chunk.id);
        std::copy(color.begin(), color.end(), chunk.values.begin());
        file_.materials.back().diffuse.push_back(color);
        return true;
    }

    // A chunk handler, taken by member pointer like the others.
    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    bool InPercentage(ByteReader& reader, Outline3DS& chunk) {
        if (chunk.id != CHUNK_PERCENTI && chunk.id != CHUNK_PERCENTF) return false;
        chunk.values[0] = Read3DSPercent(reader, chunk.id);
        return true;
    }

    bool InMap(ByteReader& reader, Outline3DS& chunk) {
        Map3DS& map = file_.materials.back().maps.back();
        switch (chunk.id) {
            case CHUNK_MAPFILENAME: map.file = chunk.text = reader.ReadCString(); return true;
            case CHUNK_MAPVSCALE:
            case CHUNK_MAPUSCALE:
            case CHUNK_MAPUOFFSET:
            case CHUNK_MAPVOFFSET:
            case CHUNK_MAPROTATION:
                chunk.values[0] = ReadFiniteFloat(reader);
                map.parameters.push_back({chunk.id, chunk.values[0], map.file.has_value()});
                return true;
            default: return false;
        }
    }

    bool InKeyframer(ByteReader& reader, Outline3DS& chunk) {
        if (chunk.id != CHUNK_MESHINFO) return false;
        Append(file_.nodes, chunk);
        return Descend(reader, chunk, &Parser3DS::InNode);
    }

    bool InNode(ByteReader& reader, Outline3DS& chunk) {
        Node3DS& node = file_.nodes.back();
        switch (chunk.id) {
            case CHUNK_HIERINFO:
                node.name = chunk.text = reader.ReadCString();
                reader.ReadU32();  // Two words of flags.
                chunk.number = reader.ReadU16();
                break;
            case CHUNK_INSTNAME: node.instance_name = chunk.text = reader.ReadCString(); break;
            case CHUNK_PIVOT: chunk.values = ReadFiniteFloats<3>(reader); break;
            case CHUNK_HIERPOS: chunk.number = reader.ReadU16(); break;
            case CHUNK_POSTRACK: Read3DSTrack(reader, node.position_keys); break;
            case CHUNK_SCALETRACK: Read3DSTrack(reader, node.scale_keys); break;
            default: return false;
        }
        return true;
    }

    static int ReadCount(ByteReader& reader, Outline3DS& chunk) {
        return chunk.number = reader.ReadU16();
    }

    /// Starts the record that `chunk` describes.
    template <typename Record>
    static Record& Append(std::vector<Record>& list, Outline3DS& chunk) {
        chunk.index = list.size();
        return list.emplace_back();
    }

    struct Namesakes {
        std::size_t first = 0, last = 0;
    };

    ByteSpan bytes_;
    File3DS file_;
    std::string object_name_;
    std::map<std::string, Namesakes> materials_;
};

}  // namespace

File3DS Parse3DSFile(ByteSpan bytes) { return Parser3DS(bytes).Parse(); }

std::vector<Triangle> FacesOf(const Mesh3DS& mesh, const FaceGroup3DS& group) {
    std::vector<Triangle> triangles;
    triangles.reserve(group.faces.size());
    for (const std::uint16_t face : group.faces) triangles.push_back(mesh.faces[face]);
    return triangles;
}

std::vector<Triangle> UnpaintedFacesOf(const Mesh3DS& mesh) {
    std::vector<bool> painted(mesh.faces.size());
    for (const FaceGroup3DS& group : mesh.groups) {
        if (!group.first_material) continue;
        for (const std::uint16_t face : group.faces) painted[face] = true;
    }
    std::vector<Triangle> triangles;
    for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
        if (!painted[face]) triangles.push_back(mesh.faces[face]);
    }
    return triangles;
}

}  // namespace lumora::formats
