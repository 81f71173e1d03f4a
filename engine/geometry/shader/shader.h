#pragma once

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"
#include "engine/core/math/matrix.h"
#include "engine/geometry/shader/shader_object.h"
#include "engine/geometry/shader/shader_program.h"
#include "engine/geometry/shader/uniform_binding.h"

namespace lumora::engine {

class Texture;
struct GeometryView;

struct ShaderTextureSlot {
    Ref<Texture> texture;
    bool is3D = false;
    /// Stays set when the texture is freed, so that the slots behind it are still bound.
    bool filled = false;
};

/// A shader material: a GLSL program with its textures and the inputs it is given at each draw.
/// While the program is not linked, the material only binds its textures and runs its callbacks.
class Shader : public Object {
public:
    static constexpr int kSlots = 255;

    static inline Store<Shader> store;
    static inline Registry<Shader> shader_list;
    static inline int next_shader_id = 0;
    /// The program that is current between draws: 0, or the ambient shader's once it was used.
    static inline unsigned current_program = 0;

    /// A material with an empty program.
    static Shader* CreateShaderMaterial(const std::string& name);
    /// Also deletes every stage that the program lists, even one that other programs share.
    void FreeShader();

    Shader() = default;
    /// A shader freed while the engine draws dies once the drawing ends; only then is its
    /// program no longer the one that is current.
    ~Shader() override;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Compile a stage without attaching it. Null on failure; see `FailureLog`.
    ShaderObject* CompileStageFile(const std::string& file, ShaderStage type);
    ShaderObject* CompileStageString(std::string_view source, ShaderStage type);
    /// Compile and attach a stage. They give its GL name, or 0 on failure.
    unsigned LoadStageFile(const std::string& file, ShaderStage type);
    unsigned LoadStageString(std::string_view source, ShaderStage type);
    /// 1 when linked, else 0.
    int LinkShader();

    /// Why stages or the last link failed, each with the file's name; empty when nothing did.
    /// A program may well link without a stage that failed.
    std::string FailureLog() const;

    /// Fills slot `index` and points the sampler at it. Slots are bound up to the first empty one.
    /// Returns the slot's texture; a null texture changes nothing.
    Texture* ShaderTexture(const std::string& input, int index, Texture* texture,
                           bool is3D = false);

    // Upload a value once. Floats may also go to a vertex attribute.
    void SetFloat(const std::string& input, float x);
    void SetFloat2(const std::string& input, float x, float y);
    void SetFloat3(const std::string& input, float x, float y, float z);
    void SetFloat4(const std::string& input, float x, float y, float z, float w);
    void SetInteger(const std::string& input, int x);
    void SetInteger2(const std::string& input, int x, int y);
    void SetInteger3(const std::string& input, int x, int y, int z);
    void SetInteger4(const std::string& input, int x, int y, int z, int w);

    // Upload the variables at every draw. They must live as long as the material is drawn.
    void UseFloat(const std::string& input, const float* x);
    void UseFloat2(const std::string& input, const float* x, const float* y);
    void UseFloat3(const std::string& input, const float* x, const float* y, const float* z);
    void UseFloat4(const std::string& input, const float* x, const float* y, const float* z,
                   const float* w);
    void UseInteger(const std::string& input, const int* x);
    void UseInteger2(const std::string& input, const int* x, const int* y);
    void UseInteger3(const std::string& input, const int* x, const int* y, const int* z);
    void UseInteger4(const std::string& input, const int* x, const int* y, const int* z,
                     const int* w);

    /// Feeds an attribute from a `VertexArray` of the surface, or with null of whatever is drawn.
    void UseSurface(const std::string& input, Surface* surface, int selector);
    /// Mode 0: the entity's world matrix; 1: its rigid inverse.
    void UseEntity(const std::string& input, Entity* entity, int mode);
    /// Mode 0: the model matrix; 1: the view; 2: the projection; 3: model and view together.
    void UseMatrix(const std::string& input, int mode);
    /// Calls `on` before and `off` after every draw; either may be empty. They may use GL, and
    /// run as a `Callout`, so they may free the material or what is being drawn.
    void ShaderFunction(std::function<void()> on, std::function<void()> off);

    /// Switches the material on for one draw. Without geometry no slot is bound. A terrain's
    /// vertex records feed the attributes that follow whatever is drawn.
    void TurnOn(const Matrix& model, const GeometryView* geometry,
                const Terrain* terrain = nullptr);
    void TurnOff();

    std::array<ShaderTextureSlot, kSlots> tex_slot;
    std::unique_ptr<ShaderProgram> program;  ///< Null when GL gave none.
    int id = 0;
    std::string name;
    /// In the order of evaluation. A callback may add more while it runs.
    std::deque<UniformBinding> bindings;

private:
    bool IsLinked() const { return program && program->IsLinked(); }
    unsigned AttachStage(ShaderObject* stage, ShaderStage type);
    /// Stops the program from being the one that is current between draws.
    void RetireProgram() const;
    void ProgramOn() const;
    /// Makes the program current again after caller's code, which may have left any in use: its
    /// own frees, another material's uploads or GL calls of its own. A program freed meanwhile
    /// stays current until the shader dies, which is when the drawing ends.
    void ProgramBack() const;
    void ProgramRestore() const;
    int FilledSlots() const;

    int UniformLocation(const std::string& input) const;
    UniformBinding FloatBinding(const std::string& input,
                                std::initializer_list<const float*> values) const;
    UniformBinding IntegerBinding(const std::string& input,
                                  std::initializer_list<const int*> values) const;
    void UploadOnce(const UniformBinding& binding) const;
    void AddBinding(UniformBinding binding);

    std::string stage_failures_;
};

}  // namespace lumora::engine
