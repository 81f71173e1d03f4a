#include "engine/core/scene/brush.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/texture/texture.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using Brushes = test::TreeTest;

TEST_F(Brushes, OnlyFreeStandingOnesAreListedAndCanBeFreed) {
    Brush* const paint = Brush::CreateBrush(255, 0, 0);
    Mesh* const mesh = Mesh::CreateMesh();
    Surface* const surface = mesh->CreateSurface(paint);
    mesh->PaintEntity(*paint);
    Brush* const copy = surface->GetSurfaceBrush();
    EXPECT_THAT(test::Items(Brush::brush_list), ElementsAre(paint, copy));

    paint->FreeBrush();
    mesh->brush.FreeBrush();
    surface->brush.FreeBrush();
    EXPECT_THAT(test::Items(Brush::brush_list), ElementsAre(copy));
    EXPECT_EQ(mesh->brush.green + surface->brush.green + copy->green, 0);
}

TEST_F(Brushes, CacheTheClampedFrameOfATexture) {
    struct Case {
        int no_frames;
        std::vector<unsigned> frames;
        int frame;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{1, {}, 3, 9},
                                           {2, {10, 11}, 1, 11},
                                           {3, {10, 11, 12}, 7, 12},
                                           {3, {10, 11, 12}, -2, 10},
                                           {16, {}, 1, 9},
                                           {16, {10, 11}, 5, 11}}) {
        Texture texture;
        texture.texture = 9;
        texture.no_frames = c.no_frames;
        texture.frames = c.frames;
        Brush brush;
        brush.BrushTexture(texture, c.frame, 3);
        EXPECT_EQ(brush.cache_frame[3], c.expected) << c.no_frames << " frames, " << c.frame;
    }
}

TEST_F(Brushes, IgnoreBadSlotsAndForgetAFreedTexture) {
    auto texture = std::make_unique<Texture>();
    Brush brush;
    for (const int slot : {3, 1, -1, Brush::kTextureSlots}) brush.BrushTexture(*texture, 0, slot);
    EXPECT_EQ(brush.no_texs, 4);
    EXPECT_EQ(brush.GetBrushTexture(3), texture.get());
    EXPECT_EQ(brush.GetBrushTexture(Brush::kTextureSlots), nullptr);
    texture.reset();
    EXPECT_EQ(brush.GetBrushTexture(3), nullptr);
}

TEST_F(Brushes, CompareByWhatIsDrawn) {
    Texture texture, twin, other;
    other.coords = 1;
    Brush brush;
    brush.BrushTexture(texture, 0, 1);
    const auto equal_after = [&](const std::function<void(Brush&)>& change) {
        Brush changed = brush;
        change(changed);
        return Brush::CompareBrushes(&brush, &changed);
    };
    EXPECT_EQ(equal_after([](Brush& b) { b.name = "x", b.gl_blend_src = b.cache_frame[1] = 1; }),
              1);
    EXPECT_EQ(equal_after([&](Brush& b) { b.tex[1] = &twin; }), 1);
    EXPECT_EQ(equal_after([&](Brush& b) { b.tex[1] = &other; }), 0);
    EXPECT_EQ(equal_after([&](Brush& b) { b.tex[0] = &texture; }), 0);
    EXPECT_EQ(equal_after([](Brush& b) { b.BrushShininess(1); }), 0);
    EXPECT_EQ(Brush::CompareBrushes(nullptr, nullptr), 1);
    EXPECT_EQ(Brush::CompareBrushes(&brush, nullptr), 0);
}

TEST_F(Brushes, PassTheirBlendFactorsToSurfacesOnly) {
    Mesh* const mesh = Mesh::CreateQuad();
    const Brush& painted = mesh->GetSurface(1)->brush;
    Brush paint;
    paint.gl_blend_src = 1;
    mesh->PaintMesh(paint);
    EXPECT_EQ(painted.gl_blend_src, Brush::kGlSrcAlpha) << "unless the blend uses them";

    paint.BrushBlend(6);
    mesh->PaintMesh(paint);
    mesh->PaintEntity(paint);
    EXPECT_EQ(painted.gl_blend_src, 1);
    EXPECT_EQ(mesh->brush.blend, 6);
    EXPECT_EQ(mesh->brush.gl_blend_src, Brush::kGlSrcAlpha);
}

}  // namespace
}  // namespace lumora::engine
