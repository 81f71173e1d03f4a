#pragma once

#include "engine/geometry/mesh/surface.h"

namespace lumora {

inline engine::Surface* NewSurfaceEntry() { return engine::Surface::NewSurface(); }

inline engine::Surface* SurfaceCopyEntry(engine::Surface* surface) {
    return surface ? surface->Copy() : nullptr;
}

inline void FreeSurfaceEntry(engine::Surface* surface) {
    if (surface) surface->FreeSurface();
}

inline void PaintSurfaceEntry(engine::Surface* surface, engine::Brush* paint) {
    if (surface && paint) surface->PaintSurface(*paint);
}

inline engine::Brush* GetSurfaceBrushEntry(engine::Surface* surface) {
    return surface ? surface->GetSurfaceBrush() : nullptr;
}

inline int AddVertexEntry(engine::Surface* surface, float x, float y, float z, float u, float v,
                          float w) {
    return surface ? surface->AddVertex(x, y, z, u, v, w) : 0;
}

inline int AddTriangleEntry(engine::Surface* surface, int first, int second, int third) {
    return surface ? surface->AddTriangle(first, second, third) : 0;
}

inline void RemoveTriEntry(engine::Surface* surface, int triangle) {
    if (surface) surface->RemoveTri(triangle);
}

inline void ClearSurfaceEntry(engine::Surface* surface, int clear_vertices, int clear_triangles) {
    if (surface) surface->ClearSurface(clear_vertices != 0, clear_triangles != 0);
}

inline int CountVerticesEntry(engine::Surface* surface) {
    return surface ? surface->CountVertices() : 0;
}

inline int CountTrianglesEntry(engine::Surface* surface) {
    return surface ? surface->CountTriangles() : 0;
}

inline int TriangleVertexEntry(engine::Surface* surface, int triangle, int corner) {
    return surface ? surface->TriangleVertex(triangle, corner) : 0;
}

inline float TriangleNXEntry(engine::Surface* surface, int triangle) {
    return surface ? surface->TriangleNX(triangle) : 0;
}

inline float TriangleNYEntry(engine::Surface* surface, int triangle) {
    return surface ? surface->TriangleNY(triangle) : 0;
}

inline float TriangleNZEntry(engine::Surface* surface, int triangle) {
    return surface ? surface->TriangleNZ(triangle) : 0;
}

inline void VertexCoordsEntry(engine::Surface* surface, int vertex, float x, float y, float z) {
    if (surface) surface->VertexCoords(vertex, x, y, z);
}

inline void VertexNormalEntry(engine::Surface* surface, int vertex, float x, float y, float z) {
    if (surface) surface->VertexNormal(vertex, x, y, z);
}

inline void VertexColorEntry(engine::Surface* surface, int vertex, float red, float green,
                             float blue, float alpha) {
    if (surface) surface->VertexColor(vertex, red, green, blue, alpha);
}

inline void VertexTexCoordsEntry(engine::Surface* surface, int vertex, float u, float v, float w,
                                 int set) {
    if (surface) surface->VertexTexCoords(vertex, u, v, w, set);
}

inline float VertexXEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexX(vertex) : 0;
}

inline float VertexYEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexY(vertex) : 0;
}

inline float VertexZEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexZ(vertex) : 0;
}

inline float VertexNXEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexNX(vertex) : 0;
}

inline float VertexNYEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexNY(vertex) : 0;
}

inline float VertexNZEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexNZ(vertex) : 0;
}

inline float VertexRedEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexRed(vertex) : 0;
}

inline float VertexGreenEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexGreen(vertex) : 0;
}

inline float VertexBlueEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexBlue(vertex) : 0;
}

inline float VertexAlphaEntry(engine::Surface* surface, int vertex) {
    return surface ? surface->VertexAlpha(vertex) : 0;
}

inline float VertexUEntry(engine::Surface* surface, int vertex, int set) {
    return surface ? surface->VertexU(vertex, set) : 0;
}

inline float VertexVEntry(engine::Surface* surface, int vertex, int set) {
    return surface ? surface->VertexV(vertex, set) : 0;
}

inline float VertexWEntry(engine::Surface* surface, int vertex, int set) {
    return surface ? surface->VertexW(vertex, set) : 0;
}

inline void SurfaceColorEntry(engine::Surface* surface, float red, float green, float blue,
                              float alpha) {
    if (surface) surface->SurfaceColor(red, green, blue, alpha);
}

inline void SurfaceRedEntry(engine::Surface* surface, float red) {
    if (surface) surface->SurfaceRed(red);
}

inline void SurfaceGreenEntry(engine::Surface* surface, float green) {
    if (surface) surface->SurfaceGreen(green);
}

inline void SurfaceBlueEntry(engine::Surface* surface, float blue) {
    if (surface) surface->SurfaceBlue(blue);
}

inline void SurfaceAlphaEntry(engine::Surface* surface, float alpha) {
    if (surface) surface->SurfaceAlpha(alpha);
}

inline void SurfaceUpdateNormalsEntry(engine::Surface* surface) {
    if (surface) surface->UpdateNormals();
}

inline void UpdateTexCoordsEntry(engine::Surface* surface) {
    if (surface) surface->UpdateTexCoords();
}

inline void UpdateVBOEntry(engine::Surface* surface) {
    if (surface) surface->UpdateVBO();
}

inline void FreeVBOEntry(engine::Surface* surface) {
    if (surface) surface->FreeVBO();
}

}  // namespace lumora
