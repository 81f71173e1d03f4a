#include "engine/loaders/formats/directx/x_mesh.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/loaders/formats/vertex_splitter.h"

namespace lumora::formats {
namespace {

using Numbers = std::span<const double>;

constexpr std::uint32_t kNoIndex = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kQuadCorners = 4;

std::uint32_t ToIndex(double number) {
    return number >= 0 && number < kNoIndex ? static_cast<std::uint32_t>(number) : kNoIndex;
}

/// Reads the numbers of a block in order, guided by its counts and never past its end.
class NumberReader {
public:
    /// A null block has no numbers.
    explicit NumberReader(const XTemplate* block) : rest_(block ? block->numbers : Numbers()) {}

    /// A count, limited to `limit`.
    std::size_t ReadCount(std::size_t limit) {
        const Numbers count = Take(1);
        return count.empty() || count[0] < 0 ? 0 : std::min<std::size_t>(ToIndex(count[0]), limit);
    }

    /// A count, then that many records of `width` numbers.
    Numbers ReadList(std::size_t width = 1) { return Take(ReadCount(rest_.size()) * width); }

    template <std::size_t kWidth>
    std::vector<std::array<float, kWidth>> ReadVectors() {
        const Numbers numbers = ReadList(kWidth);
        std::vector<std::array<float, kWidth>> vectors(numbers.size() / kWidth);
        for (std::size_t i = 0; i < vectors.size() * kWidth; ++i) {
            vectors[i / kWidth][i % kWidth] = FiniteOrZero(numbers[i]);
        }
        return vectors;
    }

    /// A count, then that many lists of corners.
    std::vector<Numbers> ReadFaces() {
        std::vector<Numbers> faces;
        for (std::size_t left = ReadCount(rest_.size()); left > 0 && !rest_.empty(); --left) {
            faces.push_back(ReadList());
        }
        return faces;
    }

private:
    Numbers Take(std::size_t count) {
        const Numbers taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    Numbers rest_;
};

/// A MeshNormals block.
class NormalList {
public:
    explicit NormalList(const XTemplate* block) {
        NumberReader reader(block);
        normals_ = reader.ReadVectors<3>();
        faces_ = reader.ReadFaces();
    }

    bool empty() const { return normals_.empty(); }

    Float3 At(std::uint32_t index) const {
        return index < normals_.size() ? normals_[index] : Float3{};
    }

    /// Where the normals' own face list is silent, normal i belongs to vertex i.
    Float3 AtCorner(std::size_t face, std::size_t corner, std::uint32_t vertex) const {
        const bool listed = face < faces_.size() && corner < faces_[face].size();
        return At(listed ? ToIndex(faces_[face][corner]) : vertex);
    }

private:
    std::vector<Float3> normals_;
    std::vector<Numbers> faces_;
};

/// The triangles of a mesh, sorted by the numbers of its MeshMaterialList block.
class MaterialGroups {
public:
    MaterialGroups(const XTemplate* list, std::size_t entry_count) {
        NumberReader reader(list);
        painted_.resize(reader.ReadCount(list ? entry_count + list->numbers.size() : 0));
        indices_ = reader.ReadList();
    }

    /// Faces beyond the end of the index list take its last index.
    std::vector<Triangle>& OfFace(std::size_t face) {
        if (indices_.empty()) return unpainted_;
        const std::uint32_t index = ToIndex(indices_[std::min(face, indices_.size() - 1)]);
        return index < painted_.size() ? painted_[index] : unpainted_;
    }

    const std::vector<Triangle>& unpainted() const { return unpainted_; }
    const std::vector<std::vector<Triangle>>& painted() const { return painted_; }

private:
    Numbers indices_;
    std::vector<Triangle> unpainted_;
    std::vector<std::vector<Triangle>> painted_;
};

/// Under a mirroring transform each triangle's corners go last first, so that its outside, which
/// the mirror has turned round, stays the side it winds towards.
void Triangulate(std::span<const std::uint32_t> corners, bool mirrored,
                 std::vector<Triangle>& triangles) {
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        triangles.push_back(mirrored ? Triangle{c, b, a} : Triangle{a, b, c});
    };
    if (corners.size() == kQuadCorners) {
        add(corners[0], corners[1], corners[2]);
        add(corners[2], corners[3], corners[0]);
        return;
    }
    for (std::size_t i = 2; i < corners.size(); ++i) add(corners[0], corners[i - 1], corners[i]);
}

/// Triangulates the faces into their groups and gives the vertices that they then need.
VertexSplitter<Float3> SortFaces(std::span<const Numbers> faces, std::size_t vertex_count,
                                 const NormalList& normals, bool mirrored, MaterialGroups& groups) {
    VertexSplitter<Float3> splitter(vertex_count);
    const auto is_vertex = [vertex_count](double number) { return ToIndex(number) < vertex_count; };
    std::vector<std::uint32_t> corners;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (!std::ranges::all_of(faces[face], is_vertex)) continue;
        corners.clear();
        for (const double number : faces[face]) {
            const std::uint32_t vertex = ToIndex(number);
            corners.push_back(splitter.Use(vertex, normals.AtCorner(face, corners.size(), vertex)));
        }
        Triangulate(corners, mirrored, groups.OfFace(face));
    }
    return splitter;
}

void AddSurfaces(std::vector<SurfaceSection> sections, std::optional<std::size_t> material,
                 XMesh& mesh) {
    for (SurfaceSection& section : sections)
        mesh.surfaces.push_back({material, std::move(section)});
}

void AddUnpaintedSurfaces(std::span<const Triangle> triangles, XMesh& mesh) {
    if (mesh.vertices.size() > kMaxSurfaceVertices) {
        AddSurfaces(SplitIntoSections(triangles), std::nullopt, mesh);
    } else {
        const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.surfaces.push_back({std::nullopt, SectionOfRange(triangles, 0, count)});
    }
}

}  // namespace

XMesh XParseMesh(const XTemplate& block, const XTransform& transform,
                 const XTemplate* material_list,
                 std::span<const std::optional<std::size_t>> materials) {
    NumberReader reader(&block);
    const std::vector<Float3> positions = reader.ReadVectors<3>();
    const NormalList normals(XFindTemplate(block, "meshnormals"));
    std::vector<Float2> tex_coords =
        NumberReader(XFindTemplate(block, "meshtexturecoords")).ReadVectors<2>();
    tex_coords.resize(positions.size());
    MaterialGroups groups(material_list, materials.size());
    const auto splitter =
        SortFaces(reader.ReadFaces(), positions.size(), normals, transform.Mirrors(), groups);

    XMesh mesh;
    mesh.has_normals = !normals.empty();
    mesh.vertices.reserve(splitter.vertices().size());
    for (const auto& [source, normal] : splitter.vertices()) {
        mesh.vertices.push_back({transform.MovePoint(positions[source]),
                                 transform.TurnNormal(normal.value_or(normals.At(source))),
                                 tex_coords[source]});
    }
    if (!material_list || !groups.unpainted().empty()) {
        AddUnpaintedSurfaces(groups.unpainted(), mesh);
    }
    for (std::size_t i = 0; i < groups.painted().size(); ++i) {
        AddSurfaces(SplitIntoUnsharedSections(groups.painted()[i]),
                    i < materials.size() ? materials[i] : std::nullopt, mesh);
    }
    return mesh;
}

}  // namespace lumora::formats
