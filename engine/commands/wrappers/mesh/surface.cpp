#include "engine/commands/wrappers/mesh/surface.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/surface_entries.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/scene/entity.h"
#include "engine/core/scene/entity.h"

namespace lumora {

template class ObjectWrapper<TSurface, engine::Surface>;

std::shared_ptr<TSurface> TSurface::NewSurface() { return CreateObject(NewSurfaceEntry()); }

std::shared_ptr<TSurface> TSurface::WrapperOfSurfaceOf(engine::Entity* owner,
                                                       engine::Surface* surface) {
    return TEntity::GetObject(owner) ? CreateObject(surface) : nullptr;
}

std::shared_ptr<TSurface> TSurface::CreateSurface(Handle<TMesh> mesh, Handle<TBrush> paint) {
    return mesh->CreateSurface(paint);
}

std::shared_ptr<TSurface> TSurface::Copy() const {
    return CreateObject(SurfaceCopyEntry(instance));
}

void TSurface::FreeSurface() { FreeSurfaceEntry(instance); }

void TSurface::PaintSurface(Handle<TBrush> paint) { PaintSurfaceEntry(instance, paint->instance); }

std::shared_ptr<TBrush> TSurface::GetSurfaceBrush() const {
    return TBrush::CreateObject(GetSurfaceBrushEntry(instance));
}

int TSurface::AddVertex(float x, float y, float z, float u, float v, float w) {
    return AddVertexEntry(instance, x, y, z, u, v, w);
}

int TSurface::AddTriangle(int first, int second, int third) {
    return AddTriangleEntry(instance, first, second, third);
}

void TSurface::RemoveTri(int triangle) { RemoveTriEntry(instance, triangle); }

void TSurface::ClearSurface(int clear_vertices, int clear_triangles) {
    ClearSurfaceEntry(instance, clear_vertices, clear_triangles);
}

int TSurface::CountVertices() const { return CountVerticesEntry(instance); }

int TSurface::CountTriangles() const { return CountTrianglesEntry(instance); }

int TSurface::TriangleVertex(int triangle, int corner) const {
    return TriangleVertexEntry(instance, triangle, corner);
}

float TSurface::TriangleNX(int triangle) const { return TriangleNXEntry(instance, triangle); }

float TSurface::TriangleNY(int triangle) const { return TriangleNYEntry(instance, triangle); }

float TSurface::TriangleNZ(int triangle) const { return TriangleNZEntry(instance, triangle); }

void TSurface::VertexCoords(int vertex, float x, float y, float z) {
    VertexCoordsEntry(instance, vertex, x, y, z);
}

void TSurface::VertexNormal(int vertex, float x, float y, float z) {
    VertexNormalEntry(instance, vertex, x, y, z);
}

void TSurface::VertexColor(int vertex, float red, float green, float blue, float alpha) {
    VertexColorEntry(instance, vertex, red, green, blue, alpha);
}

void TSurface::VertexTexCoords(int vertex, float u, float v, float w, int set) {
    VertexTexCoordsEntry(instance, vertex, u, v, w, set);
}

float TSurface::VertexX(int vertex) const { return VertexXEntry(instance, vertex); }

float TSurface::VertexY(int vertex) const { return VertexYEntry(instance, vertex); }

float TSurface::VertexZ(int vertex) const { return VertexZEntry(instance, vertex); }

float TSurface::VertexNX(int vertex) const { return VertexNXEntry(instance, vertex); }

float TSurface::VertexNY(int vertex) const { return VertexNYEntry(instance, vertex); }

float TSurface::VertexNZ(int vertex) const { return VertexNZEntry(instance, vertex); }

float TSurface::VertexRed(int vertex) const { return VertexRedEntry(instance, vertex); }

float TSurface::VertexGreen(int vertex) const { return VertexGreenEntry(instance, vertex); }

float TSurface::VertexBlue(int vertex) const { return VertexBlueEntry(instance, vertex); }

float TSurface::VertexAlpha(int vertex) const { return VertexAlphaEntry(instance, vertex); }

float TSurface::VertexU(int vertex, int set) const { return VertexUEntry(instance, vertex, set); }

float TSurface::VertexV(int vertex, int set) const { return VertexVEntry(instance, vertex, set); }

float TSurface::VertexW(int vertex, int set) const { return VertexWEntry(instance, vertex, set); }

void TSurface::SurfaceColor(float red, float green, float blue, float alpha) {
    SurfaceColorEntry(instance, red, green, blue, alpha);
}

void TSurface::SurfaceRed(float red) { SurfaceRedEntry(instance, red); }

void TSurface::SurfaceGreen(float green) { SurfaceGreenEntry(instance, green); }

void TSurface::SurfaceBlue(float blue) { SurfaceBlueEntry(instance, blue); }

void TSurface::SurfaceAlpha(float alpha) { SurfaceAlphaEntry(instance, alpha); }

void TSurface::UpdateNormals() { SurfaceUpdateNormalsEntry(instance); }

void TSurface::UpdateTexCoords() { UpdateTexCoordsEntry(instance); }

void TSurface::UpdateVBO() { UpdateVBOEntry(instance); }

void TSurface::FreeVBO() { FreeVBOEntry(instance); }

void TSurface::SurfaceFloatArrayAdd(int kind, float value) {
    SurfaceFloatArrayAddEntry(instance, kind, value);
}

float* TSurface::SurfaceFloatArrayResize(int kind, int count) {
    return SurfaceFloatArrayResizeEntry(instance, kind, count);
}

int* TSurface::SurfaceIntArrayResize(int kind, int count) {
    return SurfaceIntArrayResizeEntry(instance, kind, count);
}

float* TSurface::SurfaceFloatArrayCopy(int kind, Handle<TSurface> source) {
    return SurfaceFloatArrayCopyEntry(instance, kind, source->instance);
}

}  // namespace lumora
