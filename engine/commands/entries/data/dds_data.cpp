#include "engine/commands/entries/data/dds_data.h"

#include "engine/geometry/dds/dds_interface.h"

namespace lumora {

std::span<int> DDSIntEntry(engine::DDS* record, int id) {
    int* field = engine::DDSIntField(record, id);
    if (!field) field = engine::DDSGLField(record, id);
    return {field, field ? 1u : 0u};
}

}  // namespace lumora
