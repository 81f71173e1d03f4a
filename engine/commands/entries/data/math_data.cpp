#include "engine/commands/entries/data/math_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"

namespace lumora {

using engine::Matrix;
using engine::Quaternion;
using engine::Vector;

template <>
MemberTable<Vector> DescribeMembers() {
    return {
        {1, "x", &Vector::x},
        {2, "y", &Vector::y},
        {3, "z", &Vector::z},
    };
}

template <>
MemberTable<Matrix> DescribeMembers() {
    return {
        {1, "grid", &Matrix::grid, dump::Grid(4)},
    };
}

template <>
MemberTable<Quaternion> DescribeMembers() {
    return {
        {1, "x", &Quaternion::x},
        {2, "y", &Quaternion::y},
        {3, "z", &Quaternion::z},
        {4, "w", &Quaternion::w},
    };
}

std::span<float> VectorFloatEntry(Vector* vector, int id) {
    return Locate<Vector>(vector, id).Values<float>();
}

std::span<float> MatrixGridEntry(Matrix* matrix, int id) {
    return Locate<Matrix>(matrix, id).Values<float>();
}

std::span<float> QuaternionFloatEntry(Quaternion* quaternion, int id) {
    return Locate<Quaternion>(quaternion, id).Values<float>();
}

}  // namespace lumora
