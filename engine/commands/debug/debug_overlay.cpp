#include "engine/commands/debug/debug_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/commands/debug/debug_text.h"
#include "engine/commands/entries/entity_entries.h"
#include "engine/commands/wrappers/animation/bone.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/sprite.h"
#include "engine/commands/wrappers/scene/light.h"
#include "engine/commands/wrappers/scene/pivot.h"
#include "platform/input/keyboard.h"

namespace lumora {
namespace {

using platform::KeyHit;

constexpr int kSphereSegments = 16;
constexpr float kSphereAlpha = 0.25f;
constexpr float kOverlayAlpha = 0.5f;
constexpr int kOverlayOrder = -99;  ///< Drawn after the rest of the scene.
constexpr int kPages = 5;
constexpr float kShownAsZero = 0.0001f;
constexpr int kTextureLines = 4;  ///< The texture slots that page 3 lists.
/// Farther from the viewport's corner than any display reaches, in pixels.
constexpr float kBeyondAnyDisplay = 1e6f;
/// The pages are laid out in lines of text, 20 pixels apart.
constexpr int kLineHeight = 20;
constexpr int kMatrixColumnWidth = 100;  ///< Page 1 writes the matrix in four columns.
constexpr int kEntityBrushColumn = 200;  ///< Page 3 writes the entity's brush beside the surface's.

/// The top of the line of text with this number, counting from 0 at the top of the viewport.
constexpr int Line(int number) { return number * kLineHeight; }

std::string Text(int value) { return std::to_string(value); }

/// The world position of the centre of the mesh's bounds.
std::array<float, 3> BoundsCentre(TMesh& mesh) {
    mesh.GetBounds();
    const auto middle = [](float low, float high) { return low + (high - low) * 0.5f; };
    TEntity::TFormPoint(middle(*mesh.min_x, *mesh.max_x), middle(*mesh.min_y, *mesh.max_y),
                        middle(*mesh.min_z, *mesh.max_z), &mesh, nullptr);
    return {TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ()};
}

/// Writes `mark` where the camera's last projection fell. A point near the camera's plane projects
/// far outside any display, and is not marked.
void MarkProjection(const char* mark) {
    const float x = TCamera::ProjectedX(), y = TCamera::ProjectedY();
    if (std::abs(x) < kBeyondAnyDisplay && std::abs(y) < kBeyondAnyDisplay) {
        DebugTextAt(static_cast<int>(x), static_cast<int>(y), mark);
    }
}

void WritePosition(Handle<TEntity> entity, int global, int y) {
    const std::array<std::pair<const char*, float>, 6> values = {{
        {"X: ", entity->EntityX(global)},
        {"Y: ", entity->EntityY(global)},
        {"Z: ", entity->EntityZ(global)},
        {"Pitch: ", entity->EntityPitch(global)},
        {"Yaw: ", entity->EntityYaw(global)},
        {"Roll: ", entity->EntityRoll(global)},
    }};
    for (const auto& [label, value] : values) {
        DebugText(y, label + DebugNumber(std::abs(value) < kShownAsZero ? 0 : value));
        y += kLineHeight;
    }
}

void WriteBrush(TBrush& brush, int x) {
    DebugTextAt(x, Line(5), "Name: " + brush.name.str());
    DebugTextAt(x, Line(6), "Red: " + DebugNumber(*brush.red));
    DebugTextAt(x, Line(7), "Green: " + DebugNumber(*brush.green));
    DebugTextAt(x, Line(8), "Blue: " + DebugNumber(*brush.blue));
    DebugTextAt(x, Line(9), "Alpha: " + DebugNumber(*brush.alpha));
    DebugTextAt(x, Line(10), "Blend: " + Text(*brush.blend));
    DebugTextAt(x, Line(11), "FX: " + Text(*brush.fx));
    for (int slot = 0; slot < kTextureLines; ++slot) {
        const std::shared_ptr<TTexture> texture = brush.tex[slot];
        if (!texture) continue;
        const std::string tex = "Tex" + Text(slot);
        const int y = Line(12 + 3 * slot);
        DebugTextAt(x, y, tex + " Name: " + texture->file.str());
        DebugTextAt(x, y + kLineHeight, tex + " Flags: " + Text(*texture->flags));
        DebugTextAt(x, y + 2 * kLineHeight, tex + " Blend: " + Text(*texture->blend));
    }
}

}  // namespace

void TDebug::InitGlobals() {
    cno = 0;
    surf_no = 0;
    info = 1;
    show_ents = 1;
}

std::shared_ptr<TEntity> TDebug::DebugEntity(Handle<TEntity> entity, Handle<TCamera> camera) {
    if (!entity) return nullptr;

    cno += KeyHit(platform::kKeyPadAdd);
    cno -= KeyHit(platform::kKeyPadSubtract);
    const int descendants = TEntity::CountAllChildren(entity);
    cno = std::clamp(cno, 0, descendants);

    int counter = 0;
    std::shared_ptr<TEntity> selected =
        cno > 0
            ? TEntity::CreateObject(GetChildFromAllEntry(entity->instance, cno, counter, nullptr))
            : nullptr;
    if (!selected) selected = TEntity::GetObject(entity->instance);

    std::shared_ptr<TSurface> surface;
    if (const auto mesh = std::dynamic_pointer_cast<TMesh>(selected)) {
        surf_no -= KeyHit(platform::kKeyPadDivide);
        surf_no += KeyHit(platform::kKeyPadMultiply);
        surf_no = std::clamp(surf_no, 1, std::max(1, mesh->CountSurfaces()));
        if (mesh->CountSurfaces() == 0) surf_no = 0;
        surface = mesh->GetSurface(surf_no);
    } else {
        surf_no = 0;
    }

    if (KeyHit(platform::kKeyPad0) % 2) show_ents = !show_ents;

    UpdateBoundingSphere(selected);
    UpdateSurface(selected, surface);
    if (camera) UpdateMarker(selected, camera);

    for (int page = 1; page <= kPages; ++page) {
        if (KeyHit(platform::kKeyPad0 + page)) info = page;
    }

    DebugText(Line(0), "Entity: " + Text(cno) + "/" + Text(descendants) + ". Name: " +
                           selected->EntityName() + ". Class: " + selected->EntityClass());
    switch (info) {
        case 1: EntityInfo1(selected); break;
        case 2: EntityInfo2(selected, surface); break;
        case 3: EntityInfo3(selected, surface); break;
        default: EntityInfo4(selected, camera); break;
    }
    return selected;
}

void TDebug::DebugWorld() {
    int entities = 0, cameras = 0, lights = 0, pivots = 0, meshes = 0, sprites = 0, bones = 0;
    for (const std::shared_ptr<TEntity>& entity : TEntity::entity_list) {
        ++entities;
        cameras += std::dynamic_pointer_cast<TCamera>(entity) != nullptr;
        lights += std::dynamic_pointer_cast<TLight>(entity) != nullptr;
        pivots += std::dynamic_pointer_cast<TPivot>(entity) != nullptr;
        meshes += std::dynamic_pointer_cast<TMesh>(entity) != nullptr;
        sprites += std::dynamic_pointer_cast<TSprite>(entity) != nullptr;
        bones += std::dynamic_pointer_cast<TBone>(entity) != nullptr;
    }
    DebugText(Line(6), "Entities: " + Text(entities));
    DebugText(Line(7), "Cameras: " + Text(cameras));
    DebugText(Line(8), "Lights: " + Text(lights));
    DebugText(Line(9), "Pivots: " + Text(pivots));
    DebugText(Line(10), "Meshes: " + Text(meshes));
    DebugText(Line(11), "Sprites: " + Text(sprites));
    DebugText(Line(12), "Bones: " + Text(bones));
}

void TDebug::UpdateBoundingSphere(Handle<TEntity> entity) {
    if (!bounding_sphere) {
        const std::shared_ptr<TMesh> sphere = TMesh::CreateSphere(kSphereSegments);
        sphere->EntityAlpha(kSphereAlpha);
        sphere->EntityColor(255, 0, 0, 1);
        bounding_sphere = sphere;
    }
    const std::shared_ptr<TMesh> sphere = bounding_sphere;
    auto* const mesh = dynamic_cast<TMesh*>(entity.get());
    if (!show_ents || !mesh || !mesh->instance) return sphere->HideEntity();

    sphere->ShowEntity();
    const auto [x, y, z] = BoundsCentre(*mesh);
    const float radius = std::abs(*mesh->cull_radius);
    const float scale =
        radius * std::max({std::abs(mesh->EntityScaleX(1)), std::abs(mesh->EntityScaleY(1)),
                           std::abs(mesh->EntityScaleZ(1))});
    sphere->PositionEntity(x, y, z, 1);
    sphere->ScaleEntity(scale, scale, scale);
}

void TDebug::UpdateSurface(Handle<TEntity> entity, Handle<TSurface> surface) {
    if (!debug_mesh) {
        const std::shared_ptr<TMesh> mesh = TMesh::CreateMesh();
        debug_surf = mesh->CreateSurface();
        mesh->EntityColor(255, 0, 0, 1);
        mesh->EntityAlpha(kOverlayAlpha);
        mesh->EntityOrder(kOverlayOrder);
        debug_mesh = mesh;
    } else if (!debug_surf) {
        debug_surf = debug_mesh->CreateSurface();
    } else {
        debug_surf->ClearSurface(1, 1);
    }
    const std::shared_ptr<TMesh> overlay = debug_mesh;
    if (!show_ents || !surface || !entity) return overlay->HideEntity();

    overlay->ShowEntity();
    const std::shared_ptr<TSurface> copy = debug_surf;
    const int vertices = surface->CountVertices();
    for (int vertex = 0; vertex < vertices; ++vertex) {
        TEntity::TFormPoint(surface->VertexX(vertex), surface->VertexY(vertex),
                            surface->VertexZ(vertex), entity, nullptr);
        copy->AddVertex(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ());
    }
    const int triangles = surface->CountTriangles();
    for (int triangle = 0; triangle < triangles; ++triangle) {
        copy->AddTriangle(surface->TriangleVertex(triangle, 0),
                          surface->TriangleVertex(triangle, 1),
                          surface->TriangleVertex(triangle, 2));
    }
    overlay->PositionMesh(0, 0, 0);
}

void TDebug::UpdateMarker(Handle<TEntity> entity, Handle<TCamera> camera) {
    if (!camera || !entity) return;
    if (auto* const mesh = dynamic_cast<TMesh*>(entity.get())) {
        const auto [x, y, z] = BoundsCentre(*mesh);
        camera->CameraProject(x, y, z);
        MarkProjection("X");
    }
    camera->CameraProject(entity->EntityX(1), entity->EntityY(1), entity->EntityZ(1));
    MarkProjection("O");
}

void TDebug::EntityInfo1(Handle<TEntity> entity) {
    DebugText(Line(2), "1. Entity Position Info");
    DebugText(Line(4), "Global:");
    WritePosition(entity, 1, Line(5));
    DebugText(Line(12), "Local:");
    WritePosition(entity, 0, Line(13));
    const std::shared_ptr<TMatPtr> matrix = entity->mat;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const float value = matrix->grid[row + 4 * column];
            DebugTextAt(kMatrixColumnWidth * column, Line(20 + row),
                        DebugNumber(std::abs(value) < kShownAsZero ? 0 : value));
        }
    }
}

void TDebug::EntityInfo2(Handle<TEntity> entity, Handle<TSurface> surface) {
    auto* const mesh = dynamic_cast<TMesh*>(entity.get());
    if (!mesh) return DebugText(Line(4), "Entity is not a mesh!");
    DebugText(Line(2), "2. Surface Info");
    if (!surface) return DebugText(Line(4), "No surface");
    DebugText(Line(4), "Surface " + Text(surf_no) + "/" + Text(mesh->CountSurfaces()));
    DebugText(Line(5),
              "Vertices: " + Text(surface->CountVertices()) + "/" + Text(mesh->CountVertices()));
    DebugText(Line(6),
              "Triangles: " + Text(surface->CountTriangles()) + "/" + Text(mesh->CountTriangles()));
    DebugText(Line(8), "Alpha Enabled: " + Text(*surface->alpha_enable));
    DebugText(Line(10), "Surf Vmin: " + Text(*surface->vmin));
    DebugText(Line(11), "Surf Vmax: " + Text(*surface->vmax));
}

void TDebug::EntityInfo3(Handle<TEntity> entity, Handle<TSurface> surface) {
    DebugText(Line(2), "3. Brush Info");
    if (!surface) {
        DebugTextAt(0, Line(5), "No surface");
    } else {
        auto* const mesh = dynamic_cast<TMesh*>(entity.get());
        const int surfaces = mesh ? mesh->CountSurfaces() : 0;
        DebugTextAt(0, Line(4), "Surface " + Text(surf_no) + "/" + Text(surfaces) + " Brush:");
        const std::shared_ptr<TBrush> brush = surface->brush;
        if (brush) {
            WriteBrush(*brush, 0);
        } else {
            DebugTextAt(0, Line(5), "No brush");
        }
    }
    DebugTextAt(kEntityBrushColumn, Line(4), "Entity Brush:");
    const std::shared_ptr<TBrush> brush = entity->brush;
    if (brush) {
        WriteBrush(*brush, kEntityBrushColumn);
    } else {
        DebugTextAt(kEntityBrushColumn, Line(5), "No brush");
    }
}

void TDebug::EntityInfo4(Handle<TEntity> entity, Handle<TCamera> camera) {
    DebugText(Line(2), "3. Camera Info");
    if (!camera) return DebugText(Line(4), "Camera entity not specified!");
    DebugText(Line(4), "EntityInView: " + Text(camera->EntityInView(entity)));
}

}  // namespace lumora
