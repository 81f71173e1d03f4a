#include "engine/geometry/mesh/sprite.h"

#include <gmock/gmock.h>

#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using Sprites = test::TreeTest;

TEST_F(Sprites, ShareOneQuadThatOutlivesThem) {
    Sprite* const first = Sprite::CreateSprite();
    first->SpriteTexCoords(32, 0, 32, 32, 128, 64);
    first->SpriteTexCoords(0, 0, 1, 1, 0, 64);
    first->FreeEntity();

    Sprite* const second = Sprite::CreateSprite();
    const auto coords = second->GetSurface(1)->Values(SurfaceArray::kTexCoords0);
    EXPECT_THAT(std::vector(coords.begin(), coords.end()),
                ElementsAre(0.25f, 0.5f, 0.25f, 0, 0.5f, 0, 0.5f, 0.5f));
    second->SpriteTexCoords(0, 0, 1, 1, 1, 1);
}

TEST_F(Sprites, KeepTheirBlendToThemselves) {
    Mesh* const mesh = Mesh::CreateQuad();
    Sprite* const sprite = Sprite::CreateSprite(mesh);
    mesh->EntityBlend(3, 1);
    EXPECT_EQ(mesh->GetSurface(1)->brush.blend, 3);
    EXPECT_EQ(sprite->brush.blend, 3);
    EXPECT_EQ(sprite->GetSurface(1)->brush.blend, 0);
}

TEST_F(Sprites, AreCopiedAsSprites) {
    Sprite* const source = Sprite::CreateSprite();
    source->ScaleSprite(2, 3);
    source->SpriteViewMode(2);
    const Sprite* const copy = source->CopyEntity()->AsSprite();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scale_y, 3);
    EXPECT_EQ(copy->view_mode, 2);
    EXPECT_EQ(copy->brush.fx, 1);
    EXPECT_EQ(copy->GetSurface(1), source->GetSurface(1));
}

TEST_F(Sprites, ABareOneHasNoQuadToWriteTo) {
    Sprite* const bare = Sprite::NewSprite();
    bare->SpriteTexCoords(0, 0, 1, 1, 2, 2);
    bare->SpriteVertexColor(0, 1, 2, 3);
    EXPECT_TRUE(Entity::entity_list.empty());
    bare->FreeEntity();
    EXPECT_EQ(Entity::store.size(), 0);
}

}  // namespace
}  // namespace lumora::engine
