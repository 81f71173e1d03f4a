#include "engine/geometry/postfx/post_fx.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/core/base/callout.h"
#include "engine/core/gl/context.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/full_screen_quad.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

constexpr GLenum kDrawBuffers[PostFX::kMaxColorTargets] = {
    GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2,
    GL_COLOR_ATTACHMENT3, GL_COLOR_ATTACHMENT4, GL_COLOR_ATTACHMENT5,
    GL_COLOR_ATTACHMENT6, GL_COLOR_ATTACHMENT7, GL_COLOR_ATTACHMENT8};

constexpr int kHalfFloatBits = 16;
constexpr int kFloatBits = 32;

GLint GlInteger(GLenum name, GLint otherwise) {
    GLint value = otherwise;
    glGetIntegerv(name, &value);
    return value > 0 ? value : otherwise;
}

bool HasFramebuffers() { return gl::HasContext() && glGenFramebuffers && glDrawBuffers; }

/// The colour targets that the driver lets one pass draw into at once.
int MostColorTargets() {
    return std::min({PostFX::kMaxColorTargets, GlInteger(GL_MAX_DRAW_BUFFERS, 1),
                     GlInteger(GL_MAX_COLOR_ATTACHMENTS, 1)});
}

/// The largest side of a target.
int LargestSide() {
    return std::min(GlInteger(GL_MAX_TEXTURE_SIZE, 1), GlInteger(GL_MAX_RENDERBUFFER_SIZE, 1));
}

/// `length` times `factor`, towards zero, but at least 1 and at most what the driver allows.
int ScaledSide(int length, float factor) {
    const float scaled = static_cast<float>(length) * factor;
    const int largest = LargestSide();
    if (!(scaled >= 1)) return 1;
    return scaled >= static_cast<float>(largest) ? largest : static_cast<int>(scaled);
}

GLint ColorFormat(int bits) {
    const bool floats = GLEW_VERSION_3_0 || GLEW_ARB_texture_float;
    if (floats && bits == kHalfFloatBits) return GL_RGBA16F;
    if (floats && bits == kFloatBits) return GL_RGBA32F;
    return GL_RGBA8;
}

void SetDrawBuffers(int count) {
    if (count > 0) {
        glDrawBuffers(count, kDrawBuffers);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    } else {
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
}

void AllocateTarget(GLuint name, GLint format, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const bool depth = format == GL_DEPTH24_STENCIL8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, depth ? GL_DEPTH_STENCIL : GL_RGBA,
                 depth ? GL_UNSIGNED_INT_24_8 : GL_FLOAT, nullptr);
}

/// Drivers with only the older framebuffer extension know depth and stencil apart.
template <class Attach>
void AttachDepthStencil(Attach attach) {
    if (GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object) {
        attach(GL_DEPTH_STENCIL_ATTACHMENT);
    } else {
        attach(GL_DEPTH_ATTACHMENT);
        attach(GL_STENCIL_ATTACHMENT);
    }
}

/// An input on that unit, or none where the driver has no such unit.
std::optional<PostFXInput> InputOn(int unit) {
    const GLint fixed_units = GlInteger(GL_MAX_TEXTURE_UNITS, 1);
    const GLint units = GlInteger(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, fixed_units);
    if (unit < 0 || unit >= units) return std::nullopt;
    PostFXInput input;
    input.unit = unit;
    input.fixed_unit = unit < fixed_units;
    return input;
}

/// The texture's GL name for a 2D input, or 0 where it is none.
unsigned FrameName(const Texture& texture, int frame) {
    if (texture.IsVolume() || texture.IsCubeMap()) return 0;
    const bool has_frame =
        texture.no_frames > 1 && frame >= 0 && frame < std::ssize(texture.frames);
    return has_frame ? texture.frames[frame] : texture.texture;
}

}  // namespace

PostFX* PostFX::CreatePostFX(Camera* camera, int passes) {
    if (!camera || passes < 1 || !HasFramebuffers()) return nullptr;
    PostFX* const chain = store.Make<PostFX>();
    chain->viewport = {camera->vx, camera->vy, camera->vwidth, camera->vheight};
    chain->passes = passes;
    chain->pass.resize(passes);
    chain->camera = camera;
    for (int index = 0; index < passes; ++index) {
        chain->framebuffer.push_back(gl::FramebufferName::Generate());
    }
    chain->depth_buffer = gl::RenderbufferName::Generate();
    chain->ProvideDepthBuffer(ScaledSide(camera->vwidth, 1), ScaledSide(camera->vheight, 1));
    postfx_list.Append(*chain);
    return chain;
}

void PostFX::ProvideDepthBuffer(int width, int height) {
    if (width <= depth_width && height <= depth_height) return;
    depth_width = std::max(width, depth_width);
    depth_height = std::max(height, depth_height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_buffer.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, depth_width, depth_height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void PostFX::AddRenderTarget(int index, int count, bool depth, int bits, float factor) {
    const Camera* const seen = camera;
    if (!IsPass(index) || !seen || !HasFramebuffers() || count < 0 || count > MostColorTargets()) {
        return;
    }
    PostFXPass& target_pass = pass[index];
    target_pass.width = ScaledSide(seen->vwidth, factor);
    target_pass.height = ScaledSide(seen->vheight, factor);
    target_pass.target_count = count;
    target_pass.depth_index = depth ? count : 0;
    const auto [width, height] = std::pair(target_pass.width, target_pass.height);

    // Old targets that are deleted while their framebuffer is bound leave it at once.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer[index].get());
    target_pass.target.clear();
    for (int k = 0; k < count + (depth ? 1 : 0); ++k) {
        target_pass.target.push_back(gl::TextureName::Generate());
    }
    const GLint format = ColorFormat(bits);
    for (int k = 0; k < count; ++k) {
        const GLuint name = target_pass.target[k].get();
        AllocateTarget(name, format, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + k, GL_TEXTURE_2D, name, 0);
    }
    if (depth) {
        const GLuint name = target_pass.target[count].get();
        AllocateTarget(name, GL_DEPTH24_STENCIL8, width, height);
        AttachDepthStencil([&](GLenum attachment) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, name, 0);
        });
    } else {
        ProvideDepthBuffer(width, height);
        AttachDepthStencil([&](GLenum attachment) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER,
                                      depth_buffer.get());
        });
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    SetDrawBuffers(count);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    RetargetInputs(index);
}

void PostFX::RetargetInputs(int source) {
    for (PostFXPass& reader : pass) {
        std::erase_if(reader.inputs, [&](const PostFXInput& input) {
            return input.source_pass == source && TargetPosition(source, input.target_index) < 0;
        });
    }
}

int PostFX::TargetPosition(int source, int index) const {
    const PostFXPass& source_pass = pass[source];
    const int position = index == 0 ? source_pass.depth_index : index - 1;
    return position >= 0 && position < std::ssize(source_pass.target) &&
                   (index == 0 || position < source_pass.target_count)
               ? position
               : -1;
}

void PostFX::PostFXShader(int index, Shader* shader) {
    if (IsPass(index)) pass[index].shader = shader;
}

void PostFX::PostFXShaderPass(int index, const std::string& input, int value) {
    if (!IsPass(index)) return;
    PostFXPass& shaded = pass[index];
    const Shader* const shader = shaded.shader;
    if (!shader || !shader->program || !shader->program->IsLinked()) return;
    // GL refuses an integer for a uniform that takes something else.
    if (!shader->program->UniformTakes(input, true, 1)) return;
    shaded.uniform_program = shader->program->program_id.get();
    shaded.uniform_location = glGetUniformLocation(shaded.uniform_program, input.c_str());
    shaded.uniform_value = value;
}

void PostFX::PostFXBuffer(int index, int source, int target_index, int unit) {
    if (!IsPass(index) || !IsPass(source) || TargetPosition(source, target_index) < 0) return;
    std::optional<PostFXInput> input = InputOn(unit);
    if (!input) return;
    input->source_pass = source;
    input->target_index = target_index;
    pass[index].inputs.push_back(std::move(*input));
}

void PostFX::PostFXTexture(int index, Texture* texture, int unit, int frame) {
    if (!IsPass(index) || !texture) return;
    std::optional<PostFXInput> input = InputOn(unit);
    if (!input) return;
    input->image = texture;
    input->frame = frame;
    pass[index].inputs.push_back(std::move(*input));
}

void PostFX::PostFXFunction(int index, std::function<void()> callback) {
    if (IsPass(index)) pass[index].callback = std::move(callback);
}

unsigned PostFX::InputName(const PostFXInput& input) const {
    if (input.source_pass < 0) return input.image ? FrameName(*input.image, input.frame) : 0;
    const int position = TargetPosition(input.source_pass, input.target_index);
    return position < 0 ? 0 : pass[input.source_pass].target[position].get();
}

void PostFX::Render() {
    Camera* const seen = camera;
    if (!seen || !framebuffer.front()) return;
    Global3D::camera_in_use = seen;
    if (!pass.front().target.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.front().get());
        SetDrawBuffers(pass.front().target_count);
        RenderCamera(*seen);
    }
    const FullScreenQuadScope quad({.textured = true, .depth_tested = false});
    glDisable(GL_BLEND);
    for (int index = 0; index < passes; ++index) DrawPass(index, quad);
}

void PostFX::RenderCamera(Camera& seen) {
    // The targets are drawn whole, wherever the camera's viewport lies in the window.
    const Camera::ViewportScope whole(seen, {0, 0, pass.front().width, pass.front().height});
    seen.Render();
    if (Global3D::Shadows_enabled == 1) ShadowObject::Update(seen);
}

void PostFX::DrawPass(int index, const FullScreenQuadScope& quad) {
    const Camera* const seen = camera;  // A callback may have freed it.
    if (!seen) return;
    if (index == passes - 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    } else {
        const PostFXPass& next = pass[index + 1];
        if (next.target.empty()) return;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer[index + 1].get());
        SetDrawBuffers(next.target_count);
        glViewport(0, 0, next.width, next.height);
        glScissor(0, 0, next.width, next.height);
    }

    const PostFXPass& drawn = pass[index];
    bool any_input = false;
    for (const PostFXInput& input : drawn.inputs) {
        const unsigned name = InputName(input);
        if (name == 0) continue;
        any_input = true;
        glActiveTexture(GL_TEXTURE0 + input.unit);
        if (input.fixed_unit) glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, name);
    }
    Shader* const shader = drawn.shader;
    if (shader) shader->TurnOn(seen->mat, nullptr);
    const bool uniform_reaches_program = shader && shader->program && shader->program->IsLinked() &&
                                         shader->program->program_id.get() == drawn.uniform_program;
    if (drawn.uniform_location != -1 && uniform_reaches_program) {
        glUniform1i(drawn.uniform_location, drawn.uniform_value);
    }
    if (any_input) quad.Draw();
    // A copy, which the callback may replace or free with the chain while it runs.
    if (drawn.callback) Callout::Run(std::function<void()>(drawn.callback));
    if (shader) shader->TurnOff();
    for (const PostFXInput& input : drawn.inputs) {
        glActiveTexture(GL_TEXTURE0 + input.unit);
        if (input.fixed_unit) glDisable(GL_TEXTURE_2D);
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace lumora::engine
