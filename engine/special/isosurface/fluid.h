#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

class Blob;
class FieldArray;

/// A mesh whose single surface is rebuilt at every render as the isosurface of a scalar field:
/// where the field equals `threshold`.
///
/// The field is the blobs' (charge over squared distance, summed), a caller's grid or a caller's
/// function. An octree of cubes centred on the camera is refined near it and culled against the
/// view; each refined cube takes the points of its lower faces from the neighbour processed before
/// it, and a face that a neighbour leaves coarse is made to agree with how that neighbour cuts
/// it. Leaves are polygonised by marching cubes. Vertices are in the world, as GL has them, and
/// the fluid's own matrix is never applied.
class Fluid : public Mesh {
public:
    using FieldFunction = float (*)(float x, float y, float z);

    static constexpr int kLevels = 20;  ///< A cube this deep is always a leaf.
    static constexpr int kCells = 62;   ///< Cache cells along each side of a face cache.
    static constexpr int kCenterCell = 31;

    /// Under the scene root.
    static Fluid* CreateFluid();

    /// Its blobs stay, without a fluid; its field array goes.
    ~Fluid() override;

    /// The function becomes the field; the mode stays.
    void FluidFunction(FieldFunction function) { field_function = function; }
    /// The caller's grid becomes the field; it must outlive the renders that read it.
    void FluidArray(const float* grid, int width, int height, int depth);
    void FluidThreshold(float value) { threshold = value; }

    /// The default field: the blobs of the fluid being rendered, or those set by `SampleBlobs`.
    static float BlobFieldFunction(float x, float y, float z);
    /// The grid of the fluid being rendered.
    static float FieldArrayFieldFunction(float x, float y, float z);
    /// Makes `BlobFieldFunction` sum over these blobs, at their present places.
    static void SampleBlobs(const std::vector<Blob*>& blobs);

    /// A face centre that agrees with how a coarser cube cuts the face of corners q0, q1 (beside
    /// q0 along the first axis), q2 (beside q0 along the second) and q3.
    float FaceValue(float q0, float q1, float q2, float q3) const;

    /// Never culled as a whole: its cubes are culled one by one.
    Mesh* EnterCameraPass(Camera& camera) override;
    void Render() override;

    std::array<int, kLevels> cache_offset{};
    FieldFunction field_function = BlobFieldFunction;
    std::vector<Blob*> blob_list;  ///< In creation order; each blob leaves it when freed.
    int field_mode = 0;            ///< 0 blobs or a function, 2 a grid.
    Ref<engine::FieldArray> field_array;
    float threshold = 0.5f;

private:
    /// A point that a cube wrote on its upper face for the next cube along the axis.
    struct CacheCell {
        float value = 0;
        float writer = 0;  ///< The writer's centre along the axis.
        std::uint32_t stamp = 0;
    };
    using Points = std::array<std::array<std::array<float, 3>, 3>, 3>;  // x, y, z: -, 0, +.

    FieldFunction sampled_field_ = nullptr;

    /// The field that this render began with; a caller's is run as a `Callout`.
    float Field(float x, float y, float z) const;
    void Polygonise(float x, float y, float z, float u, const std::array<float, 8>& corners);
    void PolygoniseCell(float x0, float y0, float z0, float x1, float y1, float z1,
                        const std::array<float, 8>& corners);
    bool RefinedAt(float x, float y, float z, float u) const;
    /// Whether all eight corners lie on the same side of the threshold, which gives no triangle.
    bool SameSide(const std::array<float, 8>& corners) const;
    void ReadLowerFaces(Points& p, float x, float y, float z, float u, int i, int j, int k);
    void WriteUpperFaces(const Points& p, float x, float y, float z, int i, int j, int k);
    void RepairCracks(Points& p, float x, float y, float z, float u) const;
    void AddVertex(float x, float y, float z);

    CacheCell* Cell(int axis, int a, int b);

    /// Per cache (x, y, z), per level, 62 by 62 cells.
    std::vector<CacheCell> caches_;
    std::uint32_t stamp_ = 0;  ///< Of the current render.
    int level_ = 0;
    float cx_ = 0, cy_ = 0, cz_ = 0;  ///< The camera, in command coordinates.
    bool flat_ = false;
};

}  // namespace lumora::engine
