#pragma once

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/base/registry.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"

namespace lumora::test {

template <class T>
std::vector<T*> Items(const engine::Registry<T>& list) {
    std::vector<T*> items;
    for (T* item : list) items.push_back(item);
    return items;
}

/// For tests of the scene that need no window: frees what the test made, and has seeded dice.
class TreeTest : public testing::Test {
protected:
    ~TreeTest() override {
        engine::Entity::store.Clear();
        for (engine::Brush* brush : engine::Brush::brush_list) brush->FreeBrush();
    }

    float Between(float low, float high) {
        return std::uniform_real_distribution(low, high)(random_);
    }
    engine::Vector VectorBetween(float low, float high) {
        return {Between(low, high), Between(low, high), Between(low, high)};
    }
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

    /// One of the entities in the scene, or now and then null.
    engine::Entity* AnyEntity() {
        return engine::Entity::entity_list.at(Below(engine::Entity::entity_list.size() + 1));
    }

    engine::Entity* const root = engine::Global3D::root_ent;

private:
    std::mt19937 random_{7};
};

}  // namespace lumora::test
