#pragma once

#include <string>
#include <string_view>

#include "engine/core/base/object.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"
#include "engine/core/gl/gl_name.h"

namespace lumora::engine {

class ShaderProgram;

/// The values are GL's.
enum class ShaderStage : unsigned { kVertex = 0x8B31, kFragment = 0x8B30, kGeometry = 0x8DD9 };

/// One compiled GLSL stage, which any number of programs may share. It lives until `Delete`, or
/// until a shader whose program lists it is freed.
class ShaderObject : public Object {
public:
    static inline Store<ShaderObject> store;
    static inline Registry<ShaderObject> shader_object_list;

    /// Null when the source is missing, shorter than 13 bytes or does not compile. A line that
    /// says so is then appended to `failures`.
    static ShaderObject* CreateFromFile(const std::string& file, ShaderStage type,
                                        std::string* failures = nullptr);
    static ShaderObject* CreateFromString(std::string_view source, ShaderStage type,
                                          std::string* failures = nullptr);

    /// Nothing happens for a null program or stage.
    static void Attach(ShaderProgram* program, ShaderObject* stage, ShaderStage type);
    /// Leaves the stage in the program's list, so that it is still freed with the shader.
    static void Detach(ShaderProgram* program, ShaderObject* stage, ShaderStage type);
    /// Takes the stage out of every program and frees it.
    static void Delete(ShaderObject* stage);

    gl::ShaderName shader_id;
    /// One entry for every attachment.
    Registry<ShaderProgram> program_list;
    std::string file;  ///< Empty for a stage compiled from a string.

private:
    /// `origin` names the source in a line of `failures`.
    static ShaderObject* Compile(std::string_view source, ShaderStage type,
                                 const std::string& origin, std::string* failures);

    void DetachFrom(ShaderProgram& program);
};

}  // namespace lumora::engine
