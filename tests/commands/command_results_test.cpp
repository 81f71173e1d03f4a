#include <gtest/gtest.h>

#include <type_traits>

#include "engine/commands/commands.h"

namespace lumora::test {
namespace {

template <class Result, class... Parameters>
constexpr bool GivesNothing(Result (*)(Parameters...)) {
    return std::is_void_v<Result>;
}

template <class Result, class Class, class... Parameters>
constexpr bool GivesNothing(Result (Class::*)(Parameters...) const) {
    return std::is_void_v<Result>;
}

// A command that only acts is void, in every family; these once gave a constant 0.
static_assert(GivesNothing(&ModifyTerrain) && GivesNothing(&TerrainDetail) &&
              GivesNothing(&TerrainScaleTexCoords) && GivesNothing(&ModifyGeosphere) &&
              GivesNothing(&GeosphereHeight) && GivesNothing(&OctreeBlock) &&
              GivesNothing(&OctreeMesh));
static_assert(GivesNothing(&FluidArray) && GivesNothing(&FluidFunction) &&
              GivesNothing(&FluidThreshold) && GivesNothing(&VoxelSpriteMaterial));
static_assert(GivesNothing(&DebugFields<TPivot>) && GivesNothing(&TPivot::DebugFields) &&
              GivesNothing(&TGlobal3D::DebugGlobals) && GivesNothing(&TLight::DebugGlobals) &&
              GivesNothing(&TPick::DebugGlobals) && GivesNothing(&TTerrain::DebugGlobals) &&
              GivesNothing(&TShadowObject::DebugGlobals));

TEST(CommandResults, ACommandThatOnlyActsGivesNothing) {
    // The checks above are made where this file compiles; a command that reports keeps its value.
    static_assert(!GivesNothing(&CountChildren) && !GivesNothing(&LinkShader));
    SUCCEED();
}

}  // namespace
}  // namespace lumora::test
