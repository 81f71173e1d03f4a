#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaders/formats/model_data.h"

namespace lumora::test {

using formats::Float2;
using formats::Float3;
using formats::Float4;
using formats::Triangle;

/// A model in no format; `model_files.h` writes it in each. For a triangle (a, b, c), the cross
/// product of b - a and c - a points outwards. Texture coordinates start at the image's top left.
struct TestModel {
    struct Material {
        std::string name;
        Float3 color{1, 1, 1};
        std::string texture;  ///< Empty for none. Tests write the image themselves.
    };

    struct Vertex {
        Float3 position{};
        Float3 normal{};
        Float2 tex_coords{};
    };

    struct FaceGroup {
        std::optional<std::size_t> material;
        std::vector<Triangle> triangles;
    };

    /// A weight on a vertex of the first part.
    struct Weight {
        int vertex = 0;
        float weight = 0;
    };

    struct Key {
        int frame = 0;
        Float3 position{};
        Float4 rotation{1, 0, 0, 0};  ///< w, x, y, z
    };

    /// A mesh, or a bone when it has weights. Only B3D files hold bones.
    struct Part {
        std::string name;
        std::optional<std::size_t> parent{};  ///< An earlier part; only the first has none.
        Float3 position{};                    ///< Relative to the parent.
        std::vector<Vertex> vertices{};
        std::vector<FaceGroup> groups{};
        std::vector<Weight> weights{};
        std::vector<Key> keys{};
    };

    /// Where `point` of `part` lies in the model as a whole.
    Float3 ToModelSpace(const Part& part, Float3 point) const;

    std::vector<Material> materials;
    std::vector<Part> parts;
    std::optional<int> frames;  ///< Of the bones' animation.
};

/// Two boxes, each of 24 vertices and 12 triangles, that together reach from (0, 0, 0) to
/// (3, 4, 2) and look different in every mirror. "body" reaches from the origin to (3, 1, 2); its
/// two z faces have the material "skin" (white, with "skin.png") and the rest "paint" (red). Its
/// child "tower" stands at (2, 1, 0), measures 1 by 3 by 1 and is all "paint".
TestModel AsymmetricModel();

/// "limb", a box from (-1, 0, -1) to (1, 2, 1), with 10 frames. Its bottom vertices follow the bone
/// "hip", which moves from the origin to (0, 0, 3); its top vertices follow that bone's child
/// "knee" at (0, 1, 0), whose keys make a quarter turn about z.
TestModel SkinnedModel();

/// "spine", one triangle, under a chain of `bones` bones whose timeline has `frames` frames, and
/// which each hold a single key, on the last frame. Its B3D file is small, its timeline long.
TestModel LongTimelineModel(int bones, int frames);

/// "grid": `columns` by `rows` vertices (at least 2 by 2), one unit apart from the origin along x
/// and z, facing up; two triangles to a cell, all of the untextured material "paint".
TestModel GridModel(int columns, int rows);

}  // namespace lumora::test
