#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "engine/loaders/formats/md2/md2_file.h"
#include "engine/loaders/formats/md2/md2_normals.h"
#include "tests/models/model_files.h"

namespace lumora::test {
namespace {

constexpr int kHeaderSize = 68;
constexpr int kSkinSize = 256;
constexpr std::size_t kFrameNameSize = 16;
constexpr float kSteps = 255;

/// All parts as one, in model space.
TestModel::Part Merged(const TestModel& model) {
    TestModel::Part merged{.name = "", .groups = {{}}};
    for (const TestModel::Part& part : model.parts) {
        const auto first = static_cast<std::uint32_t>(merged.vertices.size());
        for (TestModel::Vertex vertex : part.vertices) {
            vertex.position = model.ToModelSpace(part, vertex.position);
            merged.vertices.push_back(vertex);
        }
        for (const TestModel::FaceGroup& group : part.groups) {
            for (const auto& [a, b, c] : group.triangles) {
                merged.groups[0].triangles.push_back({first + a, first + b, first + c});
            }
        }
    }
    return merged;
}

std::uint8_t NearestNormal(const Float3& normal) {
    const auto* const nearest =
        std::ranges::max_element(formats::kMD2Normals, {}, [&](const Float3& entry) {
            return std::inner_product(entry.begin(), entry.end(), normal.begin(), 0.0f);
        });
    return static_cast<std::uint8_t>(nearest - formats::kMD2Normals.begin());
}

Bytes Frames(const std::vector<TestModel::Vertex>& vertices, int frame_count) {
    Float3 origin;
    Float3 scale;
    for (std::size_t axis = 0; axis < origin.size(); ++axis) {
        const auto [low, high] = std::ranges::minmax(
            vertices, {},
            [axis](const TestModel::Vertex& vertex) { return vertex.position[axis]; });
        origin[axis] = low.position[axis];
        scale[axis] = (high.position[axis] - origin[axis]) / kSteps;
    }
    Bytes packed;
    for (const TestModel::Vertex& vertex : vertices) {
        for (std::size_t axis = 0; axis < origin.size(); ++axis) {
            const float offset = vertex.position[axis] - origin[axis];
            packed.push_back(offset == 0 ? 0 : std::lround(offset / scale[axis]));
        }
        packed.push_back(NearestNormal(vertex.normal));
    }
    Bytes frames;
    for (int frame = 0; frame < frame_count; ++frame, ++origin[0]) {
        Bytes name = BytesOf("frame" + std::to_string(frame));
        name.resize(kFrameNameSize);
        Append(frames, Pack(scale, origin, name, packed));
    }
    return frames;
}

int SizeOf(const auto& list) { return static_cast<int>(list.size()); }

}  // namespace

Bytes MakeMD2File(const TestModel& model, int frame_count) {
    const TestModel::Part mesh = Merged(model);
    Bytes coords;
    for (const TestModel::Vertex& vertex : mesh.vertices) {
        for (const float value : vertex.tex_coords)
            Append(coords, U16(std::lround(value * kSkinSize)));
    }
    Bytes triangles;
    for (const auto& [a, b, c] : mesh.groups[0].triangles) {
        const Bytes clockwise = Pack(U16(c), U16(b), U16(a));
        Append(triangles, Pack(clockwise, clockwise));
    }
    const Bytes frames = Frames(mesh.vertices, frame_count);

    const int triangles_offset = kHeaderSize + SizeOf(coords);
    const int frames_offset = triangles_offset + SizeOf(triangles);
    const int end = frames_offset + SizeOf(frames);
    const Bytes counts = Pack(0, SizeOf(mesh.vertices), SizeOf(mesh.vertices),
                              SizeOf(mesh.groups[0].triangles), 0, frame_count);
    const Bytes offsets = Pack(kHeaderSize, kHeaderSize, triangles_offset, frames_offset, end, end);
    return Pack(BytesOf("IDP2"), formats::kMD2Version, kSkinSize, kSkinSize,
                SizeOf(frames) / std::max(frame_count, 1), counts, offsets, coords, triangles,
                frames);
}

}  // namespace lumora::test
