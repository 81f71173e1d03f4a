#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/commands/commands.h"
#include "tests/commands/command_test.h"
#include "tests/models/model_files.h"
#include "tests/support/temp_folder.h"

namespace lumora::test {

/// The two roads from a file to a mesh.
enum class LoadCommand { kLoadMesh, kLoadAnimMesh };

std::shared_ptr<TMesh> Load(LoadCommand command, const std::string& url);

/// What a loaded hierarchy holds, with every vertex in the world.
struct ModelSummary {
    int meshes = 0;
    int surfaces = 0;
    int vertices = 0;
    int triangles = 0;
    /// The triangles of each surface, fewest first.
    std::vector<int> surface_triangles;
    std::array<float, 3> min{}, max{};
    /// Every corner names a vertex of its surface, and every number is finite.
    bool sound = true;
};

ModelSummary Summarise(Handle<TMesh> root);

/// The entities under the scene root, the free-standing brushes and the live entity wrappers:
/// what a load must not leave behind once its result is freed.
struct WorldCensus {
    int entities = 0;
    std::size_t brushes = 0;
    int wrappers = 0;

    static WorldCensus Take();
    friend bool operator==(const WorldCensus&, const WorldCensus&) = default;
};

/// The surfaces of the hierarchy whose brush has this colour (0 to 255).
std::vector<std::shared_ptr<TSurface>> SurfacesOfColor(Handle<TMesh> root, float red, float green,
                                                       float blue);
int CountTriangles(const std::vector<std::shared_ptr<TSurface>>& surfaces);

}  // namespace lumora::test
