#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/surface_data.h"

namespace lumora {

/// A block of vertices and triangles with a brush of its own. commands.h tells what the operations
/// do.
class TSurface : public ObjectWrapper<TSurface, engine::Surface> {
public:
    // ---- Life. A surface is its meshes' while any lists it, and else the caller's. ----

    static std::shared_ptr<TSurface> NewSurface();
    static std::shared_ptr<TSurface> Create() { return NewSurface(); }
    /// The wrapper of `surface`, one of `owner`'s: made on first use when `owner` is wrapped, and
    /// Null when it is not, since only a wrapped mesh's surfaces have wrappers.
    static std::shared_ptr<TSurface> WrapperOfSurfaceOf(engine::Entity* owner,
                                                        engine::Surface* surface);
    static std::shared_ptr<TSurface> CreateSurface(Handle<TMesh> mesh,
                                                   Handle<TBrush> paint = nullptr);
    std::shared_ptr<TSurface> Copy() const;
    /// Does nothing to a surface that a mesh lists.
    void FreeSurface();
    void PaintSurface(Handle<TBrush> paint);
    std::shared_ptr<TBrush> GetSurfaceBrush() const;

    // ---- Building ----

    int AddVertex(float x, float y, float z, float u = 0, float v = 0, float w = 0);
    int AddTriangle(int first, int second, int third);
    void RemoveTri(int triangle);
    void ClearSurface(int clear_vertices = 1, int clear_triangles = 1);
    int CountVertices() const;
    int CountTriangles() const;
    int TriangleVertex(int triangle, int corner) const;
    // A normal as long as twice the triangle's area.
    float TriangleNX(int triangle) const;
    float TriangleNY(int triangle) const;
    float TriangleNZ(int triangle) const;

    // ---- Single vertices ----

    void VertexCoords(int vertex, float x, float y, float z);
    void VertexNormal(int vertex, float x, float y, float z);
    void VertexColor(int vertex, float red, float green, float blue, float alpha = 1);
    void VertexTexCoords(int vertex, float u, float v, float w = 0, int set = 0);
    float VertexX(int vertex) const;
    float VertexY(int vertex) const;
    float VertexZ(int vertex) const;
    float VertexNX(int vertex) const;
    float VertexNY(int vertex) const;
    float VertexNZ(int vertex) const;
    float VertexRed(int vertex) const;
    float VertexGreen(int vertex) const;
    float VertexBlue(int vertex) const;
    float VertexAlpha(int vertex) const;
    float VertexU(int vertex, int set = 0) const;
    float VertexV(int vertex, int set = 0) const;
    float VertexW(int vertex, int set = 0) const;

    // ---- All vertices ----

    void SurfaceColor(float red, float green, float blue, float alpha = 1);
    void SurfaceRed(float red);
    void SurfaceGreen(float green);
    void SurfaceBlue(float blue);
    void SurfaceAlpha(float alpha);
    void UpdateNormals();
    /// Gives every vertex its place in the bounding box, from 0 to 1, as u, v, w of set 1.
    void UpdateTexCoords();
    void UpdateVBO();
    void FreeVBO();

    // ---- Whole arrays ----
    // `kind` is the array's member id, and `count` is in numbers, not vertices. `no_verts` is left
    // to the caller. They give the array's first element, or null for a kind that they do not
    // serve.

    void SurfaceFloatArrayAdd(int kind, float value);
    float* SurfaceFloatArrayResize(int kind, int count);
    int* SurfaceIntArrayResize(int kind, int count);
    /// Appends the same array of `source`; not for bone weights.
    float* SurfaceFloatArrayCopy(int kind, Handle<TSurface> source);

    // ---- Fields. The numbers are member ids. ----
    // The arrays are as GL draws them: z is negated, colours run from 0 to 1 and a triangle's last
    // corner comes first. A write shows at the next draw; after one through an address that was
    // taken before the last draw, set `reset_vbo` to -1.

    static constexpr TPtrMap<TSurface> surf_map{};

    Member<SurfaceIntEntry, 1> no_verts{this};
    Member<SurfaceIntEntry, 2> no_tris{this};
    Member<SurfaceFloatArrayEntry, 3> vert_coords{this};
    Member<SurfaceFloatArrayEntry, 4> vert_norm{this};
    Member<SurfaceFloatArrayEntry, 5> vert_tex_coords0{this};
    Member<SurfaceFloatArrayEntry, 6> vert_tex_coords1{this};
    Member<SurfaceFloatArrayEntry, 7> vert_col{this};
    Member<SurfaceShortArrayEntry, 8> tris{this};
    Member<SurfaceIntEntry, 9> vert_bone1_no{this};
    Member<SurfaceIntEntry, 10> vert_bone2_no{this};
    Member<SurfaceIntEntry, 11> vert_bone3_no{this};
    Member<SurfaceIntEntry, 12> vert_bone4_no{this};
    Member<SurfaceFloatArrayEntry, 13> vert_weight1{this};
    Member<SurfaceFloatArrayEntry, 14> vert_weight2{this};
    Member<SurfaceFloatArrayEntry, 15> vert_weight3{this};
    Member<SurfaceFloatArrayEntry, 16> vert_weight4{this};
    ObjectMember<TBrush, SurfaceBrushEntry, 17> brush{this};
    ObjectMember<TShader, SurfaceShaderEntry, 18, Unwrapped::kSkip> ShaderMat{this};
    Member<SurfaceBufferIdsEntry, 19> vbo_id{this};
    Member<SurfaceIntEntry, 20> vert_array_size{this};
    Member<SurfaceIntEntry, 21> tri_array_size{this};
    Member<SurfaceIntEntry, 22> vmin{this};
    Member<SurfaceIntEntry, 23> vmax{this};
    Member<SurfaceIntEntry, 24> vbo_enabled{this};
    Member<SurfaceIntEntry, 25> reset_vbo{this};
    Member<SurfaceIntEntry, 26> alpha_enable{this};

private:
    LifeLog log_{"TSurface"};
};

}  // namespace lumora
