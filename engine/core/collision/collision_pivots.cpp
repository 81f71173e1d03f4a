#include "engine/core/collision/collision.h"

namespace lumora::engine::Collision {

void CreateCollisionPivots() {
    if (pivots_exist != 0) return;
    pivots_exist = 1;
    piv1o = Pivot::CreatePivot();
    piv1 = Pivot::CreatePivot(piv1o);
    piv11 = Pivot::CreatePivot(piv1o);
    piv111 = Pivot::CreatePivot(piv1o);
    piv2o = Pivot::CreatePivot();
    piv2 = Pivot::CreatePivot(piv2o);
}

void FreeCollisionPivots() {
    pivots_exist = 0;
    for (const Ref<Pivot>* pivot : {&piv1, &piv11, &piv111, &piv2, &piv1o, &piv2o}) {
        if (*pivot) (*pivot)->FreeEntity();
    }
}

}  // namespace lumora::engine::Collision
