#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/base/flags.h"
#include "engine/core/gl/context.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/state_cache.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {
namespace {

Changed ChangeOf(SurfaceArray array) {
    switch (array) {
        case SurfaceArray::kPositions: return Changed::kPositions;
        case SurfaceArray::kTexCoords0:
        case SurfaceArray::kTexCoords1: return Changed::kTexCoords;
        case SurfaceArray::kNormals: return Changed::kNormals;
        case SurfaceArray::kColors: return Changed::kColors;
        case SurfaceArray::kTriangles: return Changed::kTriangles;
    }
    return Changed::kEverything;
}

}  // namespace

void Surface::MarkChanged(Changed what) {
    reset_vbo |= Bits(what);
    if (Has(Bits(what), Changed::kTriangles)) check_.triangles = TriangleCheck::kUnchecked;
}

void Surface::MarkChanged(SurfaceArray array) { MarkChanged(ChangeOf(array)); }

void Surface::MarkLent(SurfaceArray array) {
    lent_ |= Bits(ChangeOf(array));
    if (array == SurfaceArray::kTriangles) check_.triangles = TriangleCheck::kUnchecked;
}

void Surface::UpdateVBO() {
    if (!gl::HasContext()) return;
    reset_vbo |= std::exchange(lent_, 0);
    if (!vbo_id) {
        vbo_id = decltype(vbo_id)::Generate();
        MarkChanged(Changed::kEverything);
    }
    // The bit may have been set directly, by a caller who wrote `tris` in place.
    if (Has(reset_vbo, Changed::kTriangles)) CheckTriangles();

    for (const SurfaceArray array : kVertexArrays) {
        UploadIfChanged(array, std::as_bytes(Values(array)));
    }
    UploadIfChanged(SurfaceArray::kTriangles, std::as_bytes(DrawableCorners()));
    reset_vbo = 0;
}

/// A new size counts as a change, so that no draw can read past the end of a buffer.
void Surface::UploadIfChanged(SurfaceArray array, std::span<const std::byte> bytes) {
    std::size_t& uploaded = uploaded_bytes_[Bits(array)];
    if (!Has(reset_vbo, ChangeOf(array)) && uploaded == bytes.size()) return;
    const GLenum target =
        array == SurfaceArray::kTriangles ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    glBindBuffer(target, Buffer(array));
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    uploaded = bytes.size();
    state_cache::ForgetArrays();
}

}  // namespace lumora::engine
