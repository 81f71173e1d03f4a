#include "engine/loaders/native/3ds_reader.h"

#include <optional>
#include <vector>

#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/texture/texture.h"
#include "engine/loaders/formats/3ds/3ds_file.h"
#include "engine/loaders/native/model_reading.h"

namespace lumora::engine {
namespace {

using namespace formats;

/// Masked: the colour black is left out.
constexpr int kTextureFlags = 4;

/// Applies the parameters that follow the map's file name to the texture that it loaded.
void SetMapParameters(Texture& texture, const Map3DS& map) {
    for (const MapParameter3DS& parameter : map.parameters) {
        if (!parameter.follows_file_name) continue;
        switch (parameter.id) {
            case CHUNK_MAPVSCALE: texture.v_scale = parameter.value; break;
            case CHUNK_MAPUSCALE: texture.u_scale = parameter.value; break;
            case CHUNK_MAPUOFFSET: texture.u_pos = parameter.value; break;
            case CHUNK_MAPVOFFSET: texture.v_pos = parameter.value; break;
            case CHUNK_MAPROTATION: texture.angle = parameter.value; break;
            default: break;
        }
    }
}

Brush BrushOf(const native::ModelFile& model, const Material3DS& material) {
    Brush brush;
    brush.name = material.name;
    for (const Map3DS& map : material.maps) {
        if (!map.file) continue;
        Texture* const texture = native::LoadModelTexture(model, *map.file, kTextureFlags);
        if (!texture) continue;
        SetMapParameters(*texture, map);
        brush.BrushTexture(*texture, 0, map.layer == 0 ? 0 : 1);
    }
    // A textured material shows its texture unchanged; any other its own colour.
    if (brush.no_texs == 0 && !material.diffuse.empty()) {
        const Color3DS& color = material.diffuse.front();
        brush.BrushColor(color[0], color[1], color[2]);
    }
    return brush;
}

void AddVertex3DS(const Mesh3DS& object, Surface& surface, int index, std::uint32_t source) {
    const Float3& position = object.vertices[source];
    const Float2& uv = object.tex_coords[source];
    surface.SetPosition(index, {position[0], position[1], position[2]});
    for (int set = 0; set < 2; ++set) surface.VertexTexCoords(index, uv[0], -uv[1], 0, set);
}

void AddSections(Mesh& mesh, const Mesh3DS& object, const std::vector<SurfaceSection>& sections,
                 const Brush* paint) {
    for (const SurfaceSection& section : sections) {
        if (section.triangles.empty()) continue;
        Surface& surface = native::AddSection(
            mesh, section,
            [&](Surface& s, int i, std::uint32_t v) { AddVertex3DS(object, s, i, v); });
        if (paint) surface.PaintSurface(*paint);
    }
}

void AddObject(Mesh& mesh, const Mesh3DS& object, const std::vector<Brush>& brushes) {
    // The object's own surface keeps all its vertices when they fit, as the file numbers them.
    const std::vector<Triangle> unpainted = UnpaintedFacesOf(object);
    const bool fits = object.vertices.size() <= kMaxSurfaceVertices;
    AddSections(mesh, object,
                fits ? std::vector{SectionOfRange(
                           unpainted, 0, static_cast<std::uint32_t>(object.vertices.size()))}
                     : SplitIntoSections(unpainted),
                nullptr);
    for (const FaceGroup3DS& group : object.groups) {
        if (!group.first_material) continue;
        AddSections(mesh, object, SplitIntoUnsharedSections(FacesOf(object, group)),
                    &brushes[*group.first_material]);
    }
}

}  // namespace

Mesh* Load3DSFile(const std::string& file, Entity* parent) {
    const std::optional<native::ModelFile> model = native::ReadModelFile(file);
    return model ? Load3DSFile(*model, parent) : nullptr;
}

Mesh* Load3DSFile(const native::ModelFile& model, Entity* parent) {
    const File3DS parsed = Parse3DSFile(model.bytes);
    if (parsed.status == ParseStatus::kWrongFormat) return nullptr;

    // The material brushes are plain values, never entered in `Brush::brush_list`: painting
    // copies them into the surfaces, and they go when the load ends.
    std::vector<Brush> brushes;
    brushes.reserve(parsed.materials.size());
    for (const Material3DS& material : parsed.materials) {
        brushes.push_back(BrushOf(model, material));
    }
    Mesh* const mesh = Mesh::CreateMesh(parent);
    for (const Mesh3DS& object : parsed.meshes) AddObject(*mesh, object, brushes);
    mesh->UpdateNormals();
    mesh->MarkShapeChanged();
    return mesh;
}

}  // namespace lumora::engine
