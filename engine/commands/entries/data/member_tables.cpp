#include "engine/commands/entries/data/collision_data.h"
#include "engine/commands/entries/data/member_table.h"
#include "engine/core/action/action.h"
#include "engine/core/animation/animation_keys.h"
#include "engine/core/animation/bone.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/entity.h"
#include "engine/core/scene/light.h"
#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/dds/dds_interface.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/geometry/mesh/surface.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "engine/geometry/texture/texture.h"
#include "engine/special/terrain.h"

namespace lumora {

// Naming every class here, rather than letting each table enter itself, keeps all the tables in
// every program: the linker drops the source file of a table that nothing else of it needs.
std::vector<DumpedClass> EveryDumpedClass() {
    using namespace engine;
    return {
        DescribeDumpedClass<Action>(),      DescribeDumpedClass<AnimationKeys>(),
        DescribeDumpedClass<Bone>(),        DescribeDumpedClass<Brush>(),
        DescribeDumpedClass<Camera>(),      DescribeDumpedClass<CollisionStatics>(),
        DescribeDumpedClass<DDS>(),         DescribeDumpedClass<Entity>(),
        DescribeDumpedClass<Global3D>(),    DescribeDumpedClass<Light>(),
        DescribeDumpedClass<Matrix>(),      DescribeDumpedClass<Mesh>(),
        DescribeDumpedClass<PickStatics>(), DescribeDumpedClass<Pivot>(),
        DescribeDumpedClass<Quaternion>(),  DescribeDumpedClass<ShadowObject>(),
        DescribeDumpedClass<Sprite>(),      DescribeDumpedClass<Surface>(),
        DescribeDumpedClass<Terrain>(),     DescribeDumpedClass<Texture>(),
        DescribeDumpedClass<Vector>(),
    };
}

}  // namespace lumora
