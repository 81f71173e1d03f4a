#include "engine/commands/entries/data/terrain_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/geometry/shader/shader.h"
#include "engine/special/terrain.h"

namespace lumora {

using engine::Entity;
using engine::Terrain;

template <>
MemberTable<Terrain> DescribeMembers() {
    // In the order of the field dumps, which show the counts of the present level of detail
    // nowhere and only the start of each array.
    return {
        {1, "terrain_list", &Terrain::terrain_list},
        {12, "Roam_Detail", &Terrain::Roam_Detail},
        {5, "size", &Terrain::size},
        {6, "vsize", &Terrain::vsize},
        {7, "level2dzsize", &Terrain::level2dzsize, dump::Leading(1)},
        {8, "HeightMap", &Terrain::HeightMap, dump::Leading(1)},
        {13, "NormalsMap", &Terrain::NormalsMap, dump::Leading(3)},
        {10, "eyepoint", &Terrain::eyepoint},
        {11, "ShaderMat", &Terrain::ShaderMat},
        {2, "triangleindex", &Terrain::triangleindex, dump::kHidden},
        {14, "vertexindex", &Terrain::vertexindex, dump::kHidden},
    };
}

std::span<int> TerrainIntEntry(Entity* terrain, int id) {
    return Locate<Terrain>(terrain, id).Values<int>();
}

std::span<float> TerrainFloatEntry(Entity* terrain, int id) {
    constexpr int kHeightMap = 8;
    // The caller may write the heights through the span.
    if (id == kHeightMap) {
        if (auto* const grid = dynamic_cast<Terrain*>(terrain)) grid->HeightsChanged();
    }
    return Locate<Terrain>(terrain, id).Values<float>();
}

Entity* TerrainCameraEntry(Entity* terrain, int id) {
    return Locate<Terrain>(terrain, id).Target<engine::Camera>();
}

engine::Shader* TerrainShaderEntry(Entity* terrain, int id) {
    return Locate<Terrain>(terrain, id).Target<engine::Shader>();
}

Entity* TerrainListItemEntry(int class_id, int list, int* cursor, Entity* fallback) {
    return LocateStatic(class_id, list).NextItem<Terrain>(cursor, fallback);
}

}  // namespace lumora
