#include "engine/commands/entries/data/collision_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/collision/collision.h"
#include "engine/core/collision/pick.h"

namespace lumora {

template <>
MemberTable<CollisionStatics> DescribeMembers() {
    using namespace engine::Collision;
    return {
        {7, "pivots_exist", &pivots_exist},
        {8, "piv1o", &piv1o},
        {9, "piv1", &piv1},
        {10, "piv11", &piv11},
        {11, "piv111", &piv111},
        {12, "piv2o", &piv2o},
        {13, "piv2", &piv2},
    };
}

template <>
MemberTable<PickStatics> DescribeMembers() {
    using namespace engine::Pick;
    return {
        {2, "picked_x", &picked_x},
        {3, "picked_y", &picked_y},
        {4, "picked_z", &picked_z},
        {5, "picked_nx", &picked_nx},
        {6, "picked_ny", &picked_ny},
        {7, "picked_nz", &picked_nz},
        {8, "picked_time", &picked_time},
        {11, "picked_triangle", &picked_triangle},
        {9, "picked_ent", &picked_ent},
        {10, "picked_surface", &picked_surface},
        {1, "pick_list", &engine::Entity::pick_list},
    };
}

}  // namespace lumora
