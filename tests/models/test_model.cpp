#include "tests/models/test_model.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace lumora::test {
namespace {

constexpr std::size_t kPaint = 0;
constexpr std::size_t kSkin = 1;

TestModel::Material Paint() { return {"paint", {1, 0, 0}, ""}; }

/// Adds the two faces of the box from `low` to `high` that are at right angles to `axis`.
void AddFacePair(TestModel::Part& part, const Float3& low, const Float3& high, std::size_t axis) {
    for (const bool positive : {false, true}) {
        std::size_t across = (axis + 1) % 3;
        std::size_t up = (axis + 2) % 3;
        if (!positive) std::swap(across, up);
        const auto first = static_cast<std::uint32_t>(part.vertices.size());
        for (const auto& [s, t] : {Float2{0, 0}, Float2{1, 0}, Float2{1, 1}, Float2{0, 1}}) {
            TestModel::Vertex& vertex = part.vertices.emplace_back();
            vertex.position[axis] = positive ? high[axis] : low[axis];
            vertex.position[across] = std::lerp(low[across], high[across], s);
            vertex.position[up] = std::lerp(low[up], high[up], t);
            vertex.normal[axis] = positive ? 1 : -1;
            vertex.tex_coords = {s, 1 - t};
        }
        part.groups.back().triangles.push_back({first, first + 1, first + 2});
        part.groups.back().triangles.push_back({first, first + 2, first + 3});
    }
}

TestModel::Part Box(std::string name, const Float3& low, const Float3& high,
                    std::size_t z_material = kPaint) {
    TestModel::Part box{.name = std::move(name), .groups = {{kPaint, {}}}};
    AddFacePair(box, low, high, 0);
    AddFacePair(box, low, high, 1);
    if (z_material != kPaint) box.groups.push_back({z_material, {}});
    AddFacePair(box, low, high, 2);
    return box;
}

}  // namespace

Float3 TestModel::ToModelSpace(const Part& part, Float3 point) const {
    for (std::size_t axis = 0; axis < point.size(); ++axis) point[axis] += part.position[axis];
    return part.parent ? ToModelSpace(parts[*part.parent], point) : point;
}

TestModel AsymmetricModel() {
    TestModel model;
    model.materials = {Paint(), {"skin", {1, 1, 1}, "skin.png"}};
    model.parts = {Box("body", {0, 0, 0}, {3, 1, 2}, kSkin), Box("tower", {0, 0, 0}, {1, 3, 1})};
    model.parts[1].parent = 0;
    model.parts[1].position = {2, 1, 0};
    return model;
}

TestModel SkinnedModel() {
    constexpr int kFrames = 10;
    const float half_root = std::sqrt(0.5f);
    const TestModel::Part limb = Box("limb", {-1, 0, -1}, {1, 2, 1});
    TestModel::Part hip{.name = "hip", .parent = 0, .keys = {{0}, {kFrames, {0, 0, 3}}}};
    TestModel::Part knee{.name = "knee", .parent = 1, .position = {0, 1, 0}};
    knee.keys = {{0, knee.position}, {kFrames, knee.position, {half_root, 0, 0, half_root}}};
    for (std::size_t i = 0; i < limb.vertices.size(); ++i) {
        (limb.vertices[i].position[1] == 0 ? hip : knee)
            .weights.push_back({static_cast<int>(i), 1});
    }
    return {{Paint()}, {limb, hip, knee}, kFrames};
}

TestModel LongTimelineModel(int bones, int frames) {
    const TestModel::Part spine{.name = "spine",
                                .vertices = {{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}},
                                .groups = {{kPaint, {{0, 1, 2}}}}};
    TestModel model{{Paint()}, {spine}, frames};
    for (int bone = 0; bone < bones; ++bone) {
        model.parts.push_back({.name = "bone" + std::to_string(bone),
                               .parent = model.parts.size() - 1,
                               .position = {0, 1, 0},
                               .weights = {{bone % 3, 1}},
                               .keys = {{frames, {0, 1, 1}}}});
    }
    return model;
}

TestModel GridModel(int columns, int rows) {
    TestModel model{{Paint()}, {{.name = "grid", .groups = {{kPaint, {}}}}}, std::nullopt};
    TestModel::Part& grid = model.parts[0];
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto x = static_cast<float>(column);
            const auto z = static_cast<float>(row);
            const auto here = static_cast<std::uint32_t>(grid.vertices.size());
            grid.vertices.push_back(
                {{x, 0, z},
                 {0, 1, 0},
                 {x / static_cast<float>(columns - 1), z / static_cast<float>(rows - 1)}});
            if (row == rows - 1 || column == columns - 1) continue;
            const std::uint32_t beyond = here + columns;
            grid.groups[0].triangles.push_back({here, beyond, here + 1});
            grid.groups[0].triangles.push_back({here + 1, beyond, beyond + 1});
        }
    }
    return model;
}

}  // namespace lumora::test
