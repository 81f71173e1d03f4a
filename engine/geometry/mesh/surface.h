#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/gl/gl_name.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/brush.h"
#include "engine/geometry/mesh/tex_coord_set.h"

namespace lumora::engine {

class Shader;
class Surface;

using SurfaceList = std::vector<std::shared_ptr<Surface>>;

/// The arrays that are drawn, in the order of their buffers in `Surface::vbo_id`.
enum class SurfaceArray { kPositions, kTexCoords0, kTexCoords1, kNormals, kColors, kTriangles };

inline constexpr std::array kVertexArrays = {SurfaceArray::kPositions, SurfaceArray::kTexCoords0,
                                             SurfaceArray::kTexCoords1, SurfaceArray::kNormals,
                                             SurfaceArray::kColors};

/// The bits of `Surface::reset_vbo`.
enum class Changed {
    kPositions = 1,
    kTexCoords = 2,
    kNormals = 4,
    kColors = 8,
    kTriangles = 16,
    kEverything = -1,
};

/// One drawable piece of a mesh: vertices, triangles, a brush and the GL buffers that mirror them.
///
/// The arrays are stored as GL draws them, with z negated and the corners of each triangle in
/// reverse; the operations convert. Vertices and triangles are numbered from 0. A number that
/// names nothing reads as 0 and writes nothing.
///
/// A surface is always held by `std::shared_ptr`: copies of a mesh share it.
class Surface : public Object, public std::enable_shared_from_this<Surface> {
public:
    /// Corners are 16-bit numbers. See `Mesh::SurfaceWithRoom` for geometry that needs more.
    static constexpr int kMaxVertices = 65536;
    static constexpr int kCorners = 3;
    static constexpr int kBuffers = 6;
    static constexpr int kUnsetVmin = 1000000;

    Surface();

    // ---- Ownership ----

    /// A free-standing surface, kept until a mesh lists it or `FreeSurface` is called.
    static Surface* NewSurface();
    /// A free-standing `Clone`.
    Surface* Copy() const;
    /// Does nothing to a surface that a mesh lists.
    void FreeSurface();
    /// Appends the surface to a mesh's list, which owns it from then on.
    void AddTo(SurfaceList& list);
    /// Takes every entry out of the list. A surface that no list holds is free-standing again.
    void RemoveFrom(SurfaceList& list);

    /// Everything but the GL buffers.
    std::shared_ptr<Surface> Clone() const;
    /// The drawn arrays and the brush, without bones or shader.
    std::shared_ptr<Surface> CloneGeometry() const;
    /// The positions alone: one frame of an animation.
    std::shared_ptr<Surface> ClonePositions() const;
    /// The positions with their bone numbers and weights.
    std::shared_ptr<Surface> CloneSkin() const;

    // ---- Building ----

    int CountVertices() const { return no_verts; }
    int CountTriangles() const { return no_tris; }
    /// Gives the number of the new vertex: white, without a normal. `w` is not stored.
    int AddVertex(float x, float y, float z, float u = 0, float v = 0, float w = 0);
    /// Gives the new *count* of triangles, or 0 for a corner outside 0 to 65535. The vertices may
    /// be added later; until then the triangle is not drawn.
    int AddTriangle(int first, int second, int third);
    /// Appends the vertices and triangles of `source`, which may be this surface.
    void Append(const Surface& source);
    /// Whether triangles could name that many more vertices.
    bool HasRoomFor(int vertices) const { return vertices <= kMaxVertices - StoredVertices(); }
    void RemoveTri(int triangle);
    /// Only a flag of exactly 1 clears.
    void ClearSurface(int clear_vertices = 1, int clear_triangles = 1);
    /// Reverses every triangle and every normal.
    void Flip();

    // ---- Single vertices. Colours run from 0 to 255, alpha from 0 to 1. ----

    Vector Position(int vertex) const;
    Vector Normal(int vertex) const;
    void SetPosition(int vertex, const Vector& position);
    void SetNormal(int vertex, const Vector& normal);
    void VertexCoords(int vertex, float x, float y, float z) { SetPosition(vertex, {x, y, z}); }
    void VertexNormal(int vertex, float x, float y, float z) { SetNormal(vertex, {x, y, z}); }
    void VertexColor(int vertex, float red, float green, float blue, float alpha = 1);
    /// Sets 0 and 1 take u and v. Any other number means set 1 with `w` as well; that set then
    /// holds three values per vertex until the vertices are cleared.
    void VertexTexCoords(int vertex, float u, float v, float w = 0, int set = 0);

    float VertexX(int vertex) const { return Position(vertex).x; }
    float VertexY(int vertex) const { return Position(vertex).y; }
    float VertexZ(int vertex) const { return Position(vertex).z; }
    float VertexNX(int vertex) const { return Normal(vertex).x; }
    float VertexNY(int vertex) const { return Normal(vertex).y; }
    float VertexNZ(int vertex) const { return Normal(vertex).z; }
    float VertexRed(int vertex) const;
    float VertexGreen(int vertex) const;
    float VertexBlue(int vertex) const;
    float VertexAlpha(int vertex) const;
    float VertexU(int vertex, int set = 0) const;
    float VertexV(int vertex, int set = 0) const;
    float VertexW(int vertex, int set = 0) const;

    // ---- Single triangles ----

    /// The vertex numbers in the order given to `AddTriangle`.
    std::array<int, kCorners> Corners(int triangle) const;
    /// `corner` is 0, 1 or 2.
    int TriangleVertex(int triangle, int corner) const;
    /// As long as twice the triangle's area.
    Vector TriangleNormal(int triangle) const;
    float TriangleNX(int triangle) const { return TriangleNormal(triangle).x; }
    float TriangleNY(int triangle) const { return TriangleNormal(triangle).y; }
    float TriangleNZ(int triangle) const { return TriangleNormal(triangle).z; }

    // ---- The whole surface ----

    void SurfaceColor(float red, float green, float blue, float alpha);
    void SurfaceRGB(float red, float green, float blue);
    void SurfaceRed(float red);
    void SurfaceGreen(float green);
    void SurfaceBlue(float blue);
    void SurfaceAlpha(float alpha);
    /// A free-standing copy, for the caller to free.
    Brush* GetSurfaceBrush() const { return brush.Copy(); }
    void PaintSurface(const Brush& paint) { brush = paint; }
    /// Smooth normals: vertices at one position share one.
    void UpdateNormals();
    /// Gives every vertex its place in the bounding box, from 0 to 1, as u, v, w of set 1.
    void UpdateTexCoords();

    // ---- What is safe to read. Callers may write counts and arrays apart; these never lie. ----

    /// `no_verts`, or fewer when the positions run out.
    int StoredVertices() const;
    /// `no_tris`, or fewer when `tris` runs out.
    int StoredTriangles() const;
    /// The floats per vertex of a vertex array: 3 for positions and normals, 4 for colours, 2 for
    /// texture coordinates (or 3 in set 1).
    int Width(SurfaceArray array) const;
    /// The values of all `StoredVertices`, or none when the array is too short for them.
    std::span<const float> Values(SurfaceArray array) const;
    /// Whether all three corners name stored vertices.
    bool IsComplete(int triangle) const;
    /// The stored corners of the complete triangles; valid until the surface changes. They are
    /// checked again only when a count has changed or `MarkChanged` has been told of triangles.
    std::span<const std::uint16_t> DrawableCorners() const;

    // ---- GL buffers ----

    /// Call after writing an array directly.
    void MarkChanged(Changed what);
    void MarkChanged(SurfaceArray array);
    /// Call on handing out an array that may or may not be written. It counts as changed at the
    /// next draw, but `reset_vbo` does not show it.
    void MarkLent(SurfaceArray array);
    /// Makes the buffers hold `Values` and `DrawableCorners`, uploading only what has changed.
    /// The last buffers filled stay bound. Does nothing without a context.
    void UpdateVBO();
    void FreeVBO() { vbo_id.Reset(); }
    /// 0 before the first `UpdateVBO`.
    unsigned Buffer(SurfaceArray array) const { return vbo_id.get(static_cast<int>(array)); }

    // ---- Fields ----

    int no_verts = 0;
    int no_tris = 0;
    std::vector<float> vert_coords, vert_norm, vert_col;
    /// Set 1 is as wide as what was last written to it.
    TexCoordSet vert_tex_coords0, vert_tex_coords1;
    std::vector<std::uint16_t> tris;
    /// Up to four bones for each vertex; filled by whoever skins the mesh.
    std::vector<int> vert_bone1_no, vert_bone2_no, vert_bone3_no, vert_bone4_no;
    std::vector<float> vert_weight1, vert_weight2, vert_weight3, vert_weight4;

    Brush brush;
    Ref<Shader> ShaderMat;  ///< At first the world's ambient shader.

    gl::Names<gl::Kind::kBuffer, kBuffers> vbo_id;
    int vert_array_size = 1;          ///< The smallest power of two above `no_verts`.
    int tri_array_size = 1;           ///< The same for `no_tris`.
    int vmin = kUnsetVmin, vmax = 0;  ///< The vertex numbers that a model file gave this surface.
    int vbo_enabled;                  ///< At first the world's setting.
    int reset_vbo = static_cast<int>(Changed::kEverything);  ///< Since the last upload.
    int alpha_enable = 0;                                    ///< The verdict of `Mesh::Alpha`.

private:
    /// What `DrawableCorners` found, and for which counts.
    struct TriangleCheck {
        static constexpr int kUnchecked = -1;

        int vertices = kUnchecked;
        int triangles = kUnchecked;
        bool all_complete = true;
        std::vector<std::uint16_t> complete_corners;  ///< Filled only when some are not.
    };

    /// The smallest power of two above `count`.
    static int CapacityFor(int count) { return static_cast<int>(std::bit_ceil(count + 1u)); }

    std::span<const float> Floats(SurfaceArray array) const;
    /// For sizing; a texture coordinate set's values are written through `Write`, which widens it.
    std::vector<float>& Floats(SurfaceArray array);
    /// Null for an array that is no texture coordinate set.
    TexCoordSet* TexCoords(SurfaceArray array);
    /// Where a vertex's values start in an array; negative when they are not there.
    std::ptrdiff_t Offset(SurfaceArray array, int vertex) const;
    float Read(SurfaceArray array, int vertex, int component) const;
    /// The first values of a stored vertex; more than the width widen a texture coordinate set.
    void Write(SurfaceArray array, int vertex, std::span<const float> values);
    void Write(SurfaceArray array, int vertex, std::initializer_list<float> values) {
        Write(array, vertex, std::span(values.begin(), values.size()));
    }
    Vector ReadVector(SurfaceArray array, int vertex) const;
    void FillColorChannel(int channel, float value);
    /// Counts in one more vertex, with 0 for all its values, and gives its number.
    int AddBlankVertex();
    void TakeSkin(const Surface& source);
    void CheckTriangles() const;
    void UploadIfChanged(SurfaceArray array, std::span<const std::byte> bytes);

    int lent_ = 0;  ///< Bits of `Changed`.
    mutable TriangleCheck check_;
    std::array<std::size_t, kBuffers> uploaded_bytes_{};
};

}  // namespace lumora::engine
