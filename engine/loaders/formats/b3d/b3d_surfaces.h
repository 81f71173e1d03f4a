#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/loaders/formats/b3d/b3d_file.h"
#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

/// The triangles of consecutive TRIS chunks with one brush.
struct B3DTriangleRun {
    std::size_t node = 0;
    std::size_t vertex_list = 0;
    int brush_id = -1;
    std::vector<Triangle> triangles;
};

/// Turns the runs into the surfaces of their nodes' meshes.
void AddB3DSurfaces(std::span<const B3DTriangleRun> runs, B3DFile& file);

/// Puts a weight into the first slot whose weight it exceeds; the last slot's drops out.
void AddInfluence(B3DInfluences& influences, int bone, float weight);

}  // namespace lumora::formats
