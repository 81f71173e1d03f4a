#include "engine/loaders/native/x_reader.h"

#include <optional>
#include <vector>

#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/texture/texture.h"
#include "engine/loaders/formats/directx/x_file.h"
#include "engine/loaders/native/model_reading.h"

namespace lumora::engine {
namespace {

using namespace formats;

/// The flags with which a DirectX file's textures are loaded.
constexpr int kTextureFlags = 0;

Brush BrushOf(const native::ModelFile& model, const XMaterial& material) {
    Brush brush;
    brush.name = material.name;
    brush.red = material.color[0];
    brush.green = material.color[1];
    brush.blue = material.color[2];
    brush.alpha = material.color[3];
    if (!material.texture.empty()) {
        if (Texture* const texture =
                native::LoadModelTexture(model, material.texture, kTextureFlags)) {
            brush.BrushTexture(*texture, 0, 0);
        }
    }
    return brush;
}

}  // namespace

Mesh* LoadXFile(const std::string& file, Entity* parent) {
    const std::optional<native::ModelFile> model = native::ReadModelFile(file);
    return model ? LoadXFile(*model, parent) : nullptr;
}

Mesh* LoadXFile(const native::ModelFile& model, Entity* parent) {
    const XFile parsed = ParseXFile(model.bytes);
    if (parsed.status == ParseStatus::kWrongFormat) return Mesh::CreateCube();
    if (parsed.status == ParseStatus::kRefused) return nullptr;

    // The material brushes are plain values, never entered in `Brush::brush_list`: painting
    // copies them into the surfaces, and they go when the load ends.
    std::vector<Brush> brushes;
    brushes.reserve(parsed.materials.size());
    for (const XMaterial& material : parsed.materials) {
        brushes.push_back(BrushOf(model, material));
    }

    Mesh* const mesh = Mesh::CreateMesh(parent);
    for (const XMesh& data : parsed.meshes) {
        for (const XSurface& part : data.surfaces) {
            Surface& surface = native::AddSection(
                *mesh, part.section, [&](Surface& s, int index, std::uint32_t source) {
                    const XVertex& v = data.vertices[source];
                    s.SetPosition(index, {v.position[0], v.position[1], v.position[2]});
                    s.SetNormal(index, {v.normal[0], v.normal[1], v.normal[2]});
                    s.VertexTexCoords(index, v.tex_coords[0], v.tex_coords[1]);
                });
            if (part.material) surface.PaintSurface(brushes[*part.material]);
            if (!data.has_normals) surface.UpdateNormals();
        }
    }
    mesh->MarkShapeChanged();
    return mesh;
}

}  // namespace lumora::engine
