#pragma once

#include "engine/core/math/matrix.h"
#include "engine/core/render/draw_scope.h"
#include "engine/core/render/geometry_view.h"
#include "engine/core/render/material_description.h"

// The one way from a material and some geometry to GL. All of it needs a `DrawScope`.

namespace lumora::engine {

/// Keeps a material applied for as long as it lives. The material must outlive it.
class AppliedMaterial {
public:
    /// `model` is the matrix that the shader's bindings see.
    AppliedMaterial(const MaterialDescription& material, const GeometryView& geometry,
                    const Matrix& model);
    ~AppliedMaterial();
    AppliedMaterial(const AppliedMaterial&) = delete;
    AppliedMaterial& operator=(const AppliedMaterial&) = delete;

private:
    const MaterialDescription& material_;
};

/// Issues the draw call, with `model` placing the geometry in the scope's view.
void DrawGeometry(const GeometryView& geometry, const Matrix& model);

inline void Draw(const MaterialDescription& material, const GeometryView& geometry,
                 const Matrix& model) {
    const AppliedMaterial applied(material, geometry, model);
    DrawGeometry(geometry, model);
}

}  // namespace lumora::engine
