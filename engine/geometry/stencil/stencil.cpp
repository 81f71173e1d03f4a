#include "engine/geometry/stencil/stencil.h"

#include <cstddef>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/draw_scope.h"
#include "engine/core/render/full_screen_quad.h"
#include "engine/core/render/state_cache.h"
#include "engine/core/scene/brush.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

constexpr double kColorScale = 1 / 255.0;
constexpr GLuint kAllBits = ~0u;

void CountOnDepthPass(GLenum operation) { glStencilOp(GL_KEEP, GL_KEEP, operation); }

/// Counts the back faces one way, then the front faces the other.
void CountBothSides(Mesh& mesh, GLenum back, GLenum front) {
    glEnable(GL_CULL_FACE);
    CountOnDepthPass(back);
    glCullFace(GL_FRONT);
    mesh.UpdateShadow();
    CountOnDepthPass(front);
    glCullFace(GL_BACK);
}

}  // namespace

Stencil* Stencil::CreateStencil() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    stencil_clear = (bits - 1) ^ 2;
    return store.Make();
}

void Stencil::StencilClsColor(float red, float green, float blue) {
    cls_r = static_cast<float>(red * kColorScale);
    cls_g = static_cast<float>(green * kColorScale);
    cls_b = static_cast<float>(blue * kColorScale);
}

void Stencil::StencilClsMode(int color, int zbuffer) {
    cls_color = color != 0;
    cls_zbuffer = zbuffer != 0;
}

void Stencil::StencilMode(int reference, int func) {
    stencil_ref = reference;
    stencil_func = func;
}

void Stencil::StencilMesh(Mesh& mesh, int mode) {
    (mesh.parent ? mesh.parent.get() : Global3D::root_ent)->child_list.Remove(mesh);
    mesh_list.emplace_back(&mesh);
    mode_list.push_back(mode);
}

int Stencil::CountMeshes() {
    DropFreedMeshes();
    return static_cast<int>(mesh_list.size());
}

void Stencil::DropFreedMeshes() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < mesh_list.size(); ++index) {
        if (!mesh_list[index]) continue;
        mesh_list[kept] = mesh_list[index];
        mode_list[kept] = mode_list[index];
        ++kept;
    }
    mesh_list.resize(kept);
    mode_list.resize(kept);
}

void Stencil::UseStencil() {
    DropFreedMeshes();
    const DrawScope scope;
    glClearStencil(stencil_clear);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    CountOnDepthPass(GL_INCR);
    // Tested against the scene but not against one another, so that each mask counts wherever
    // it is seen, whatever the order they were added in.
    state_cache::SetDepth(true, false);
    CountMasks();

    glColorMask(cls_color, cls_color, cls_color, GL_TRUE);
    SetTest();
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Fill();
    if (cls_color == 0) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Stencil::CountMasks() const {
    for (std::size_t index = 0; index < mesh_list.size(); ++index) {
        Mesh& mesh = *mesh_list[index];
        switch (static_cast<StencilCount>(mode_list[index])) {
            case StencilCount::kAdd: CountOnDepthPass(GL_INCR); break;
            case StencilCount::kSubtract: CountOnDepthPass(GL_DECR); break;
            case StencilCount::kFrontMinusBack: CountBothSides(mesh, GL_DECR, GL_INCR); break;
            case StencilCount::kBackMinusFront: CountBothSides(mesh, GL_INCR, GL_DECR); break;
        }
        mesh.UpdateShadow();
    }
}

void Stencil::SetTest() const {
    GLenum comparison = GL_NONE;
    switch (static_cast<StencilTest>(stencil_func)) {
        case StencilTest::kNotEqual: comparison = GL_NOTEQUAL; break;
        case StencilTest::kEqual: comparison = GL_EQUAL; break;
        case StencilTest::kLessOrEqual: comparison = GL_LEQUAL; break;
        case StencilTest::kGreaterOrEqual: comparison = GL_GEQUAL; break;
    }
    if (comparison != GL_NONE) glStencilFunc(comparison, stencil_clear + stencil_ref, kAllBits);
}

void Stencil::Fill() const {
    // The fill blends only when it is see-through, whatever the last draw left.
    state_cache::Forget();
    state_cache::SetBlending({.enabled = alpha < 1, .mode = Bits(Blend::kAlpha)});
    if (cls_zbuffer == 1) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDepthRange(1, 1);
        glDepthFunc(GL_ALWAYS);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    DrawFullScreenQuad({.color = {cls_r, cls_g, cls_b, alpha}});
    if (cls_zbuffer == 1) {
        glDepthRange(0, 1);
        glDepthFunc(GL_LEQUAL);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
}

}  // namespace lumora::engine
