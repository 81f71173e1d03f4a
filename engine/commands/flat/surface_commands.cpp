#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TSurface> NewSurface() { return TSurface::NewSurface(); }

std::shared_ptr<TSurface> CopySurface(Handle<TSurface> surface) { return surface->Copy(); }

void FreeSurface(Handle<TSurface> surface) { surface->FreeSurface(); }

void PaintSurface(Handle<TSurface> surface, Handle<TBrush> brush) { surface->PaintSurface(brush); }

std::shared_ptr<TBrush> GetSurfaceBrush(Handle<TSurface> surface) {
    return surface->GetSurfaceBrush();
}

int AddVertex(Handle<TSurface> surface, float x, float y, float z, float u, float v, float w) {
    return surface->AddVertex(x, y, z, u, v, w);
}

int AddTriangle(Handle<TSurface> surface, int first, int second, int third) {
    return surface->AddTriangle(first, second, third);
}

void ClearSurface(Handle<TSurface> surface, int clear_vertices, int clear_triangles) {
    surface->ClearSurface(clear_vertices, clear_triangles);
}

int CountVertices(Handle<TSurface> surface) { return surface->CountVertices(); }

int CountTriangles(Handle<TSurface> surface) { return surface->CountTriangles(); }

int TriangleVertex(Handle<TSurface> surface, int triangle, int corner) {
    return surface->TriangleVertex(triangle, corner);
}

void VertexCoords(Handle<TSurface> surface, int vertex, float x, float y, float z) {
    surface->VertexCoords(vertex, x, y, z);
}

void VertexNormal(Handle<TSurface> surface, int vertex, float x, float y, float z) {
    surface->VertexNormal(vertex, x, y, z);
}

void VertexColor(Handle<TSurface> surface, int vertex, float red, float green, float blue,
                 float alpha) {
    surface->VertexColor(vertex, red, green, blue, alpha);
}

void VertexTexCoords(Handle<TSurface> surface, int vertex, float u, float v, float w, int set) {
    surface->VertexTexCoords(vertex, u, v, w, set);
}

float VertexX(Handle<TSurface> surface, int vertex) { return surface->VertexX(vertex); }

float VertexY(Handle<TSurface> surface, int vertex) { return surface->VertexY(vertex); }

float VertexZ(Handle<TSurface> surface, int vertex) { return surface->VertexZ(vertex); }

float VertexNX(Handle<TSurface> surface, int vertex) { return surface->VertexNX(vertex); }

float VertexNY(Handle<TSurface> surface, int vertex) { return surface->VertexNY(vertex); }

float VertexNZ(Handle<TSurface> surface, int vertex) { return surface->VertexNZ(vertex); }

float VertexRed(Handle<TSurface> surface, int vertex) { return surface->VertexRed(vertex); }

float VertexGreen(Handle<TSurface> surface, int vertex) { return surface->VertexGreen(vertex); }

float VertexBlue(Handle<TSurface> surface, int vertex) { return surface->VertexBlue(vertex); }

float VertexAlpha(Handle<TSurface> surface, int vertex) { return surface->VertexAlpha(vertex); }

float VertexU(Handle<TSurface> surface, int vertex, int set) {
    return surface->VertexU(vertex, set);
}

float VertexV(Handle<TSurface> surface, int vertex, int set) {
    return surface->VertexV(vertex, set);
}

float VertexW(Handle<TSurface> surface, int vertex, int set) {
    return surface->VertexW(vertex, set);
}

}  // namespace lumora
