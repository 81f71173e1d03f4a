#include "platform/draw2d/quad_batch.h"

#include <GL/glew.h>

#include "platform/draw2d/scoped_gl_state.h"

namespace lumora::platform {
namespace {

constexpr int kVerticesPerQuad = 4;
constexpr float kMaskThreshold = 0.5f;

void BlendWith(GLenum source, GLenum destination) {
    glEnable(GL_BLEND);
    glBlendFunc(source, destination);
}

void ApplyBlend(BlendMode mode) {
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    switch (mode) {
        case BlendMode::kMask:
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GEQUAL, kMaskThreshold);
            break;
        case BlendMode::kSolid: break;
        case BlendMode::kAlpha: BlendWith(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::kAdditive: BlendWith(GL_SRC_ALPHA, GL_ONE); break;
        case BlendMode::kMultiply: BlendWith(GL_DST_COLOR, GL_ZERO); break;
    }
}

/// False when the style's texture no longer exists.
bool ApplyStyle(const QuadStyle& style, int target_height) {
    const PixelBox& clip = style.clip;
    glScissor(clip.left, target_height - clip.bottom, clip.right - clip.left,
              clip.bottom - clip.top);
    ApplyBlend(style.blend);
    if (!style.texture) {
        glDisable(GL_TEXTURE_2D);
        return true;
    }
    glEnable(GL_TEXTURE_2D);
    return style.texture->Bind();
}

}  // namespace

void QuadBatch::Add(const QuadStyle& style, const Quad& quad) {
    if (runs_.empty() || runs_.back().style != style) {
        runs_.push_back({style, static_cast<int>(vertices_.size()), 0});
    }
    runs_.back().vertex_count += kVerticesPerQuad;

    const auto& [from, to, color, texture_from, texture_to] = quad;
    vertices_.push_back({from, texture_from, color});
    vertices_.push_back({{to.x, from.y}, {texture_to.x, texture_from.y}, color});
    vertices_.push_back({to, texture_to, color});
    vertices_.push_back({{from.x, to.y}, {texture_from.x, texture_to.y}, color});
}

void QuadBatch::Draw(int width, int height) {
    if (runs_.empty()) return;
    {
        const ScopedGlState plain_state(width, height);
        glEnable(GL_SCISSOR_TEST);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices_.front().position);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices_.front().texture);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices_.front().color);
        for (const Run& run : runs_) {
            if (!ApplyStyle(run.style, height)) continue;
            glDrawArrays(GL_QUADS, run.first_vertex, run.vertex_count);
        }
    }
    Clear();
}

void QuadBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

std::size_t QuadBatch::quad_count() const { return vertices_.size() / kVerticesPerQuad; }

}  // namespace lumora::platform
