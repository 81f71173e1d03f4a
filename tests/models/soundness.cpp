#include "tests/models/soundness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/loaders/formats/3ds/3ds_file.h"
#include "engine/loaders/formats/b3d/b3d_file.h"
#include "engine/loaders/formats/directx/x_file.h"
#include "engine/loaders/formats/md2/md2_file.h"
#include "engine/loaders/formats/md2/md2_normals.h"
#include "engine/loaders/formats/obj/corner_merger.h"
#include "engine/loaders/formats/obj/mtl_file.h"
#include "engine/loaders/formats/obj/obj_file.h"

namespace lumora::test {
namespace {

using namespace formats;

void Expect(bool condition, const char* promise) {
    if (!condition) throw std::logic_error(std::string("broken promise: ") + promise);
}

template <typename... Lists>
void ExpectFinite(const Lists&... lists) {
    const auto is_finite = [](float value) { return std::isfinite(value); };
    Expect((std::ranges::all_of(lists, is_finite) && ...), "numbers are finite");
}

void ExpectBelow(const auto& indices, std::size_t size) {
    for (const std::size_t index : indices) Expect(index < size, "indices are in range");
}

void CheckSection(const auto& section) {
    Expect(section.vertices.size() <= kMaxSurfaceVertices, "a section fits a surface");
    for (const Triangle16& corners : section.triangles)
        ExpectBelow(corners, section.vertices.size());
}

void Check(const B3DFile& file, const B3DMesh& mesh) {
    for (const B3DSurface& surface : mesh.surfaces) {
        CheckSection(surface.section);
        ExpectBelow(surface.section.vertices,
                    file.vertex_lists.at(surface.vertex_list).vertices.size());
        if (mesh.frames) ExpectBelow(surface.section.vertices, mesh.influences.size());
    }
    for (const B3DInfluences& influences : mesh.influences) {
        ExpectBelow(influences.bones, mesh.bone_count + 1);
        ExpectFinite(influences.weights);
    }
}

void Check(const B3DFile& file, const B3DBone& bone) {
    Expect(bone.frames >= 0 && bone.frames <= kMaxB3DFrames, "frame counts are bounded");
    if (bone.mesh_node) {
        const int bone_count = file.nodes.at(*bone.mesh_node).mesh.value().bone_count;
        Expect(bone.number >= 1 && bone.number <= bone_count, "bones are numbered in their mesh");
    }
    for (const B3DKey& key : bone.keys) {
        Expect(key.frame >= 0 && key.frame <= bone.frames, "keys lie within the frames");
        ExpectFinite(key.position, key.scale, key.rotation);
    }
}

void Check(const B3DFile& file) {
    for (const B3DVertexList& list : file.vertex_lists) {
        for (const B3DVertex& v : list.vertices) {
            ExpectFinite(v.position, v.normal, v.color, v.tex_coords[0], v.tex_coords[1]);
        }
    }
    for (std::size_t i = 0; i < file.nodes.size(); ++i) {
        const B3DNode& node = file.nodes[i];
        Expect(!node.parent || *node.parent < i, "parents come first");
        Expect(!(node.mesh && node.bone), "no node is both mesh and bone");
        ExpectFinite(node.position, node.scale, node.rotation);
        if (node.mesh) Check(file, *node.mesh);
        if (node.bone) Check(file, *node.bone);
    }
}

void Check(const File3DS& file) {
    for (const Mesh3DS& mesh : file.meshes) {
        Expect(mesh.tex_coords.size() == mesh.vertices.size(), "every vertex has coordinates");
        for (const Float3& position : mesh.vertices) ExpectFinite(position);
        for (const Triangle& corners : mesh.faces) ExpectBelow(corners, mesh.vertices.size());
        for (const FaceGroup3DS& group : mesh.groups) {
            ExpectBelow(group.faces, mesh.faces.size());
            Expect(!group.last_material || *group.last_material < file.materials.size(),
                   "materials exist");
        }
    }
}

void Check(const MD2File& file) {
    Expect((file.status == ParseStatus::kOk) == !file.frames.empty(), "a model has frames");
    for (const TMD2Triangle& t : file.triangles) {
        ExpectBelow(Triangle16{t.v0, t.v1, t.v2}, file.tex_coords.size());
    }
    for (const TMD2Frame& frame : file.frames) {
        Expect(frame.verts.size() == file.tex_coords.size(), "every frame has every vertex");
        for (const TMD2Vertex& vertex : frame.verts) {
            ExpectFinite(Float3{vertex.x, vertex.y, vertex.z});
            Expect(vertex.normalindex < kMD2NormalCount, "normals exist");
        }
    }
}

void Check(const XFile& file) {
    for (const XMesh& mesh : file.meshes) {
        for (const XVertex& v : mesh.vertices) ExpectFinite(v.position, v.normal, v.tex_coords);
        for (const auto& [material, section] : mesh.surfaces) {
            CheckSection(section);
            ExpectBelow(section.vertices, mesh.vertices.size());
            Expect(!material || *material < file.materials.size(), "materials exist");
        }
    }
}

void Check(const ObjFile& file) {
    for (const TObjVertex& v : file.vertices) {
        ExpectFinite(Float3{v.x, v.y, v.z}, Float3{v.r, v.g, v.b});
    }
    for (const auto& [vi, ti, ni] : file.corners) {
        Expect(vi > 0 && vi < file.vertices.size() && ti < file.tex_coords.size() &&
                   ni < file.normals.size(),
               "corners name what exists");
    }
    CornerMerger merger(file);
    std::size_t group = merger.AddGroup();
    for (const ObjStatement& statement : file.statements) {
        if (statement.kind == ObjStatement::Kind::kUseMaterial) {
            group = merger.AddGroup();
            merger.Resume(group, statement.vertex_count);
        }
        merger.AddTriangles(group, file.CornersOf(statement));
    }
    for (std::size_t i = 0; i <= group; ++i) {
        for (const ObjSection& section : merger.sections(i)) CheckSection(section);
    }
}

void Check(std::span<const MtlMaterial> materials) {
    for (const MtlMaterial& material : materials) {
        for (const MtlSetting& setting : material.settings) {
            ExpectFinite(setting.color, std::span(&setting.alpha, 1));
        }
    }
}

}  // namespace

void CheckParsesSoundly(std::string_view name, ByteSpan bytes) {
    if (name.ends_with(".b3d")) return Check(ParseB3DFile(bytes));
    if (name.ends_with(".3ds")) return Check(Parse3DSFile(bytes));
    if (name.ends_with(".md2")) return Check(ParseMD2File(bytes));
    if (name.ends_with(".x")) return Check(ParseXFile(bytes));
    if (name.ends_with(".obj")) return Check(ParseObjFile(bytes));
    if (name.ends_with(".mtl")) return Check(ParseMtlFile(bytes));
    throw std::invalid_argument("no parser for " + std::string(name));
}

}  // namespace lumora::test
