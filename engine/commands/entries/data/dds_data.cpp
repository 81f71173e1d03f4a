#include "engine/commands/entries/data/dds_data.h"

#include <cstdint>

#include "engine/commands/entries/data/member_table.h"
#include "engine/geometry/dds/dds_interface.h"

namespace lumora {
namespace {

using engine::DDS;

/// A byte pointer of the record as the dumps show it: where it points, or "Null".
template <std::uint8_t* DDS::*kPointer>
std::span<std::uint8_t> PointedAt(DDS& record) {
    std::uint8_t* const bytes = record.*kPointer;
    return {bytes, bytes ? 1u : 0u};
}

}  // namespace

// The dumps only; the entries reach the record through the decoder's own field accessors.
template <>
MemberTable<DDS> DescribeMembers() {
    return {
        {1, "buffer", &PointedAt<&DDS::buffer>, dump::kAddress},
        {9, "dxt", &PointedAt<&DDS::dxt>, dump::kAddress},
        {3, "width", &DDS::width},
        {4, "height", &DDS::height},
        {5, "depth", &DDS::depth},
        {6, "mipmapcount", &DDS::mipmapcount},
        {7, "pitch", &DDS::pitch},
        {8, "size", &DDS::size},
        {10, "format", &DDS::format},
        {11, "components", &DDS::components},
        {12, "target", &DDS::target},
    };
}

std::span<int> DDSIntEntry(engine::DDS* record, int id) {
    int* field = engine::DDSIntField(record, id);
    if (!field) field = engine::DDSGLField(record, id);
    return {field, field ? 1u : 0u};
}

}  // namespace lumora
