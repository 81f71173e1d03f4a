#include "engine/geometry/shader/uniform_binding.h"

#include "engine/core/gl/gl.h"
#include "engine/core/render/geometry_view.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/surface.h"
#include "engine/geometry/mesh/surface_view.h"
#include "engine/special/terrain.h"

namespace lumora::engine {
namespace {

constexpr int kMaxComponents = UniformBinding::kMaxComponents;

/// The variables' present values, then zeros.
template <class T>
std::array<T, kMaxComponents> ValuesOf(const std::array<const T*, kMaxComponents>& variables) {
    std::array<T, kMaxComponents> values{};
    for (int i = 0; i < kMaxComponents; ++i) {
        if (variables[i]) values[i] = *variables[i];
    }
    return values;
}

VertexStream Select(const GeometryView& geometry, int selector) {
    switch (static_cast<VertexArray>(selector)) {
        case VertexArray::kPositions:
            return geometry.rest_positions ? geometry.rest_positions : geometry.positions;
        case VertexArray::kTexCoords0: return geometry.tex_coords[0].First(2);
        case VertexArray::kTexCoords1: return geometry.tex_coords[1].First(2);
        case VertexArray::kNormals: return geometry.normals;
        case VertexArray::kRgb: return geometry.colors.First(3);
        case VertexArray::kRgba: return geometry.colors;
    }
    return {};
}

/// Feeds the attribute from `source`, if that has a value for every vertex drawn.
void BindSurfaceAttribute(int location, const GeometryView& source, int selector,
                          int vertices_drawn) {
    const VertexStream stream = Select(source, selector);
    if (!stream || source.vertex_count < vertices_drawn) return;
    glVertexAttribPointer(location, stream.components, GL_FLOAT, GL_FALSE, stream.stride,
                          stream.Bind());
    glEnableVertexAttribArray(location);
}

/// A terrain's vertex record: position, normal, and texture coordinates of set 0.
constexpr std::size_t kTerrainRecordFloats = 8;

/// Where a `VertexArray` lies in a terrain's vertex record; no floats for one that it lacks.
struct RecordField {
    int first = 0;
    int floats = 0;
};

RecordField TerrainRecordField(int selector) {
    switch (static_cast<VertexArray>(selector)) {
        case VertexArray::kPositions: return {0, 3};
        case VertexArray::kNormals: return {3, 3};
        case VertexArray::kTexCoords0:
        case VertexArray::kTexCoords1: return {6, 2};
        case VertexArray::kRgb:
        case VertexArray::kRgba: break;
    }
    return {};
}

}  // namespace

void BindTerrainAttribute(int location, const Terrain& terrain, int selector) {
    const RecordField field = TerrainRecordField(selector);
    const auto records = static_cast<std::size_t>(terrain.vertexindex);
    if (field.floats == 0 || records == 0) return;
    if (terrain.vertices.size() < kTerrainRecordFloats * records) return;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(location, field.floats, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(kTerrainRecordFloats * sizeof(float)),
                          terrain.vertices.data() + field.first);
    glEnableVertexAttribArray(location);
}

void UniformBinding::Upload(const Matrix& model, const GeometryView* drawn,
                            const Terrain* terrain) const {
    if (location < 0) return;
    const Camera* camera = Global3D::camera_in_use;
    const int width = components - 1;
    const auto upload = [this](const Matrix& matrix) {
        glUniformMatrix4fv(location, 1, GL_FALSE, matrix.data());
    };
    switch (kind) {
        case Kind::kFloats:
            std::array{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv}[width](
                location, 1, ValuesOf(floats).data());
            break;
        case Kind::kFloatAttribute:
            std::array{glVertexAttrib1fv, glVertexAttrib2fv, glVertexAttrib3fv,
                       glVertexAttrib4fv}[width](location, ValuesOf(floats).data());
            break;
        case Kind::kIntegers:
            std::array{glUniform1iv, glUniform2iv, glUniform3iv, glUniform4iv}[width](
                location, 1, ValuesOf(integers).data());
            break;
        case Kind::kEntityMatrix:
            if (entity) upload(entity->mat);
            break;
        case Kind::kEntityInverse:
            if (entity) upload(entity->mat.RigidInverse());
            break;
        case Kind::kVertexArray:
            if (surface) {
                const int vertices_drawn = drawn     ? drawn->vertex_count
                                           : terrain ? terrain->vertexindex
                                                     : 0;
                BindSurfaceAttribute(location, ViewOf(*surface), selector, vertices_drawn);
            } else if (terrain) {
                BindTerrainAttribute(location, *terrain, selector);
            } else if (drawn) {
                BindSurfaceAttribute(location, *drawn, selector, drawn->vertex_count);
            }
            break;
        case Kind::kModelMatrix: upload(model); break;
        case Kind::kViewMatrix:
            if (camera) upload(camera->mod_mat);
            break;
        case Kind::kProjectionMatrix:
            if (camera) upload(camera->proj_mat);
            break;
        case Kind::kModelViewMatrix:
            if (camera) upload(model * camera->mat.RigidInverse());
            break;
        case Kind::kCallbacks: break;
    }
}

void UniformBinding::Release() const {
    if (kind == Kind::kVertexArray && location >= 0) glDisableVertexAttribArray(location);
}

}  // namespace lumora::engine
