#pragma once

// Copies of one cube in a grid, which the benchmarks of a scene's life make, draw, turn and free
// through flat commands.

#include <GL/glew.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/commands/commands.h"

namespace lumora::bench {

class CubeField {
public:
    static constexpr float kSpacing = 3;
    static constexpr int kCubeTriangles = 12;

    /// `count` copies of `model`, `columns` across, centred on the origin as a grid of `rows`.
    CubeField(std::shared_ptr<TMesh> model, int count, int columns, int rows)
        : model_(std::move(model)), count_(count), columns_(columns), rows_(rows) {
        cubes_.reserve(count);
    }

    void Create() {
        const float middle_column = static_cast<float>(columns_ - 1) / 2;
        const float middle_row = static_cast<float>(rows_ - 1) / 2;
        for (int i = 0; i < count_; ++i) {
            cubes_.push_back(CopyEntity(model_));
            PositionEntity(cubes_.back(),
                           kSpacing * (static_cast<float>(i % columns_) - middle_column),
                           kSpacing * (static_cast<float>(i / columns_) - middle_row), 0);
        }
    }

    static void Draw() {
        RenderWorld();
        Flip(0);
        glFinish();
    }

    void Turn() {
        for (const auto& cube : cubes_) TurnEntity(cube, 0, 1, 0);
    }

    void Free() {
        for (const auto& cube : cubes_) FreeEntity(cube);
        cubes_.clear();
    }

    /// Has every cube make the wrappers that it otherwise makes on first use; gives how many have
    /// them all.
    int WrapParts() const {
        int wrapped = 0;
        for (const auto& cube : cubes_)
            wrapped += cube->mat && cube->rotmat && cube->brush && cube->mat_sp;
        return wrapped;
    }

    int count() const { return count_; }
    const std::vector<std::shared_ptr<TMesh>>& cubes() const { return cubes_; }

private:
    std::shared_ptr<TMesh> model_;
    int count_;
    int columns_;
    int rows_;
    std::vector<std::shared_ptr<TMesh>> cubes_;
};

}  // namespace lumora::bench
