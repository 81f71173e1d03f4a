#pragma once

#include "engine/core/render/geometry_view.h"
#include "engine/core/render/material_description.h"

/// The one cache of GL state. Blending, the lights and vertex colours are cached in `Global3D`,
/// where callers can see them; -1 in any of those voids the whole cache at the next material.
namespace lumora::engine::state_cache {

/// Call after changing any of the state below behind the cache's back.
void Forget();
/// Call after binding or deleting buffers.
void ForgetArrays();
/// Forgets everything if a caller has voided one of the public caches.
void HeedCallers();
/// Leaves GL as code outside a `DrawScope` expects it.
void Rest();

void SetBlending(const Blending& blending);
void SetDepth(bool test, bool write);
void SetAlphaTest(bool on);
void SetCulling(bool on);
void SetFlatShading(bool on);
/// Fog is on only where the camera has it too.
void SetFog(bool wanted);
/// No lights and a white ambient light, or the world's lights and ambient light.
void SetFullBright(bool on);
void SetVertexColors(bool on);
void SetReflectance(const Reflectance& reflectance);

/// Points GL at the positions, normals, indices and, while they are on, the vertex colours.
void SetArrays(const GeometryView& geometry);

}  // namespace lumora::engine::state_cache
