#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/base/object.h"
#include "engine/core/base/registry.h"
#include "engine/core/gl/gl_name.h"
#include "engine/geometry/shader/shader_object.h"

namespace lumora::engine {

enum class InputKind { kUniform = 1, kAttribute = 2 };

/// One GLSL program and the stages attached to it.
class ShaderProgram : public Object {
public:
    static inline Registry<ShaderProgram> shader_program_list;

    /// Null when GL gives no program.
    static std::unique_ptr<ShaderProgram> Create(std::string label);

    ShaderProgram() = default;
    /// Stops being GL's current program first: GL would keep a program in use alive under its
    /// old name, and binding that name again once it is gone is an error.
    ~ShaderProgram() override;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// On failure, `link_log` has the driver's reason.
    bool Link();
    /// Whether the last link succeeded, in the context that is current now.
    bool IsLinked() const { return linked_ && program_id; }
    /// Rebuilds `input_kinds` from GL.
    void ReadActiveInputs();

    Registry<ShaderObject>& StagesOf(ShaderStage type);

    gl::ProgramName program_id;
    std::string label;
    Registry<ShaderObject> vert_list, frag_list, geom_list;
    /// The active inputs, under the names that GL reports. Empty unless linked.
    std::map<std::string, InputKind, std::less<>> input_kinds;
    /// Whether the active uniform `name` takes `count` values, integers or floats: GL refuses a
    /// call of the wrong kind or width. True for a name that GL does not report.
    bool UniformTakes(const std::string& name, bool integers, int count) const;
    std::string link_log;

private:
    bool linked_ = false;
    std::map<std::string, unsigned, std::less<>> uniform_types_;
};

}  // namespace lumora::engine
