#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"
#include "engine/core/gl/gl_name.h"

namespace lumora::engine {

class Camera;
class FullScreenQuadScope;
class Shader;
class Texture;

/// A texture that a pass reads while it is drawn. Its GL name is looked up at every draw.
struct PostFXInput {
    int unit = 0;            ///< The texture unit, from 0.
    bool fixed_unit = true;  ///< The unit has a fixed-function texture stage too.
    /// A render target of the pass `source_pass`, chosen by `target_index` as `PostFXBuffer` does;
    /// -1 for a texture.
    int source_pass = -1;
    int target_index = 0;
    Ref<Texture> image;  ///< Else a frame of this texture.
    int frame = 0;
};

/// One full-screen pass of a `PostFX`, and the render targets that the pass before it draws into.
struct PostFXPass {
    Ref<Shader> shader;
    /// The colour targets, then the depth texture when there is one.
    std::vector<gl::TextureName> target;
    int depth_index = 0;   ///< Where the depth texture is in `target`; 0 when there is none.
    int target_count = 0;  ///< Colour targets.
    int width = 0, height = 0;
    std::vector<PostFXInput> inputs;
    int uniform_location = -1;  ///< An integer input of the shader, or -1.
    int uniform_value = 0;
    unsigned uniform_program = 0;    ///< The program that `uniform_location` belongs to.
    std::function<void()> callback;  ///< Runs after the quad.
};

/// Renders a camera into textures, then runs a chain of full-screen passes over them. Each pass
/// draws into the targets of the next one; the last draws into the camera's viewport, as it was
/// when the chain was made.
class PostFX : public Object {
public:
    /// Colour targets that one pass can have at most.
    static constexpr int kMaxColorTargets = 9;

    static inline Store<PostFX> store;
    /// In the order of making; the world render runs them all, in that order.
    static inline Registry<PostFX> postfx_list;

    /// Null for a null camera, fewer than one pass, or a driver without framebuffer objects.
    static PostFX* CreatePostFX(Camera* camera, int passes);

    /// Gives pass `index` new targets of the camera's present viewport times `factor`, at least one
    /// pixel each way: `count` colour textures of `bits` 8, 16 (half floats) or 32 (floats) per
    /// channel, and with `depth` a depth and stencil texture. Without one the pass shares the
    /// chain's depth buffer. Inputs taken from its old targets take the new ones of the same
    /// number, or go. Changes nothing for a count that the driver cannot draw into at once.
    void AddRenderTarget(int index, int count, bool depth, int bits, float factor);
    /// A null shader takes the present one away.
    void PostFXShader(int index, Shader* shader);
    /// An integer input of the pass's shader, set before each draw.
    void PostFXShaderPass(int index, const std::string& input, int value);
    /// Pass `index` reads a target of pass `source` on `unit`: colour target `target_index` (from
    /// 1), or for 0 the depth texture, or colour target 1 when there is none.
    void PostFXBuffer(int index, int source, int target_index, int unit);
    /// Pass `index` reads a frame of `texture` on `unit`, or the texture itself where it has no
    /// such frame.
    void PostFXTexture(int index, Texture* texture, int unit, int frame);
    void PostFXFunction(int index, std::function<void()> callback);

    /// Renders the camera into the targets of pass 0 and runs the chain. Does nothing once the
    /// camera is freed.
    void Render();

    /// The camera's viewport when the chain was made; the last pass draws there.
    std::array<int, 4> viewport{};
    int passes = 0;
    std::vector<PostFXPass> pass;
    Ref<Camera> camera;
    std::vector<gl::FramebufferName> framebuffer;  ///< One for each pass.
    gl::RenderbufferName depth_buffer;             ///< Depth and stencil.
    int depth_width = 0, depth_height = 0;         ///< Of `depth_buffer`.

private:
    bool IsPass(int index) const { return index >= 0 && index < passes; }
    void RenderCamera(Camera& seen);
    /// Makes `depth_buffer` at least that large.
    void ProvideDepthBuffer(int width, int height);
    /// Points the inputs that read targets of the pass at its new ones.
    void RetargetInputs(int source);
    /// Where `PostFXBuffer` finds the target `index` of the pass `source`, or -1.
    int TargetPosition(int source, int index) const;
    unsigned InputName(const PostFXInput& input) const;
    void DrawPass(int index, const FullScreenQuadScope& quad);
};

}  // namespace lumora::engine
