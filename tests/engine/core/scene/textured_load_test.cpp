#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "engine/core/gl/context.h"
#include "engine/core/scene/brush.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/geometry/texture/texture.h"
#include "tests/support/captured_output.h"
#include "tests/support/dds_files.h"
#include "tests/support/gl_test.h"
#include "tests/support/temp_folder.h"

namespace lumora::engine {
namespace {

/// The creators that load a texture on the way.
class TexturedLoad : public test::GlTest {
protected:
    TexturedLoad() { gl::BeginContext(); }
    ~TexturedLoad() override {
        Entity::store.Clear();
        Texture::store.Clear();
        gl::EndContext();
    }

    const test::TempFolder folder;
    const std::string file = folder.Write("red.dds", test::MakeDdsFile({}, test::Color{255, 0, 0}));
};

TEST_F(TexturedLoad, ABrushWritesItsScalesIntoTheSharedTexture) {
    Brush* const brush = Brush::LoadBrush(file, 1, 2, 4);
    ASSERT_NE(brush, nullptr);
    const Texture* const texture = Texture::LoadTexture(file, 1);
    EXPECT_EQ(brush->GetBrushTexture(), texture);
    EXPECT_EQ(texture->v_scale, 4);
    brush->FreeBrush();
    EXPECT_TRUE(glIsTexture(texture->texture));
}

TEST_F(TexturedLoad, ASpriteIsAdditiveUnlessItHasAlphaOrAMask) {
    for (const auto& [flags, blend] : {std::pair{1, 3}, {2, 0}, {4, 0}}) {
        const Sprite* const sprite = Sprite::LoadSprite(file, flags);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->brush.blend, blend);
        EXPECT_NE(sprite->brush.cache_frame[0], 0);
    }
}

TEST_F(TexturedLoad, AMissingFileLeavesNothingBehind) {
    test::CaptureStdout([&] {
        EXPECT_EQ(Brush::LoadBrush(folder.PathOf("missing.png"), 1), nullptr);
        EXPECT_EQ(Sprite::LoadSprite(folder.PathOf("missing.png")), nullptr);
    });
    EXPECT_TRUE(Brush::brush_list.empty());
    EXPECT_EQ(Entity::store.size(), 0);
}

}  // namespace
}  // namespace lumora::engine
