#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/animation/bone.h"
#include "engine/core/math/vector.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/mesh/surface.h"
#include "tests/engine/core/scene/tree_test.h"
#include "tests/engine/engine_reset.h"

namespace lumora::test {

/// For animation tests without a window: leaves the engine as new.
class AnimationTest : public TreeTest {
protected:
    ~AnimationTest() override {
        FreeEverything();
        engine::Global3D::anim_speed = 1;
    }

    /// The posed position of a vertex, in the caller's coordinates.
    static engine::Vector Posed(const engine::Mesh& mesh, int vertex, int surface = 0) {
        return mesh.anim_surf_list.at(surface)->Position(vertex);
    }
};

/// A flat bar along x from 0 to 2, `kHalfHeight` above and below the x axis, with a vertex pair
/// at x = 0, 1 and 2. Two bones bend it: `root` at the origin carries the left end, `joint` at
/// x = 1 the right end, and the middle pair follows each by half.
struct SkinnedBar {
    static constexpr float kHalfHeight = 0.3f;
    static constexpr int kVertices = 6;

    explicit SkinnedBar(engine::Entity* parent = nullptr) : mesh(engine::Mesh::CreateMesh(parent)) {
        engine::Surface* const surface = mesh->CreateSurface();
        for (int column = 0; column <= 2; ++column) {
            surface->AddVertex(static_cast<float>(column), -kHalfHeight, 0);
            surface->AddVertex(static_cast<float>(column), kHalfHeight, 0);
        }
        for (int column = 0; column < 2; ++column) {
            const int at = 2 * column;
            surface->AddTriangle(at, at + 1, at + 3);
            surface->AddTriangle(at, at + 3, at + 2);
        }
        root = mesh->CreateBone(mesh);
        joint = mesh->CreateBone(root);
        joint->PositionEntity(1, 0, 0);
        joint->inv_mat.SetTranslate({-1, 0, 0});  // As a model reader sets it for the bind pose.
        for (int side = 0; side < 2; ++side) {
            mesh->SkinMesh(1, side, 1, 1, 0, 0, 0, 0, 0, 0);
            mesh->SkinMesh(1, 2 + side, 1, 0.5f, 2, 0.5f, 0, 0, 0, 0);
            mesh->SkinMesh(1, 4 + side, 2, 1, 0, 0, 0, 0, 0, 0);
        }
    }

    /// Where the vertices lie with the joint rolled by `degrees`, worked out by hand: the right
    /// end turns about (1, 0) and the middle pair lies halfway between turned and unturned.
    static std::vector<engine::Vector> Expected(float degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        const auto c = static_cast<float>(std::cos(angle));
        const auto s = static_cast<float>(std::sin(angle));
        std::vector<engine::Vector> expected;
        for (const float y : {-kHalfHeight, kHalfHeight}) expected.push_back({0, y, 0});
        for (const float y : {-kHalfHeight, kHalfHeight}) {
            expected.push_back({1 - y * s / 2, y * (1 + c) / 2, 0});
        }
        for (const float y : {-kHalfHeight, kHalfHeight})
            expected.push_back({1 + c - y * s, s + y * c, 0});
        return expected;
    }

    std::vector<engine::Vector> Posed() const {
        std::vector<engine::Vector> posed;
        posed.reserve(kVertices);
        for (int vertex = 0; vertex < kVertices; ++vertex) {
            posed.push_back(mesh->anim_surf_list.at(0)->Position(vertex));
        }
        return posed;
    }

    engine::Mesh* mesh;
    engine::Bone* root = nullptr;
    engine::Bone* joint = nullptr;
};

}  // namespace lumora::test
