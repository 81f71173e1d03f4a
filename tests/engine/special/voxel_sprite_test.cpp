#include "engine/special/voxel/voxel_sprite.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/geometry/texture/material.h"
#include "tests/engine/scene_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using VoxelSprites = test::SceneTest;

/// The slices that a level's list of a stack names, by number.
std::vector<int> SlicesOfLevel(const VoxelSprite& sprite, int stack, int level) {
    const Surface& surface = *sprite.surf_list[stack];
    const int start = sprite.slice_levels[stack][level];
    const int end = level + 1 < VoxelSprite::kLevels && sprite.slice_levels[stack][level + 1] != 0
                        ? sprite.slice_levels[stack][level + 1]
                        : static_cast<int>(surface.tris.size());
    std::vector<int> slices;
    for (int i = start; i < end; i += 4) slices.push_back(surface.tris[i] / 4);
    return slices;
}

TEST_F(VoxelSprites, BuildThreeStacksWithThinnerListsForFartherLevels) {
    const VoxelSprite* const sprite = VoxelSprite::CreateVoxelSprite(4);
    EXPECT_EQ(sprite->EntityClass(), "VoxelSprite");
    ASSERT_EQ(sprite->CountSurfaces(), 3);
    for (int stack = 0; stack < 3; ++stack) {
        EXPECT_EQ(sprite->surf_list[stack]->no_tris, 9);
        EXPECT_EQ(sprite->surf_list[stack]->no_verts, 36);
        EXPECT_EQ(SlicesOfLevel(*sprite, stack, 1), std::vector<int>({0, 2, 4, 6, 8}));
        EXPECT_EQ(SlicesOfLevel(*sprite, stack, 2), std::vector<int>({0, 4, 8}));
        EXPECT_EQ(SlicesOfLevel(*sprite, stack, 3), std::vector<int>({0, 8}));
        EXPECT_EQ(sprite->slice_levels[stack][4], 0);
    }
    // Stack 2 runs along z, as the vertex arrays hold it, from -1 to 1.
    const Surface& stack_z = *sprite->surf_list[2];
    EXPECT_THAT(std::vector(stack_z.vert_coords.begin(), stack_z.vert_coords.begin() + 3),
                ElementsAre(-1, -1, 1));
    EXPECT_THAT(stack_z.vert_tex_coords1.values().first(3), ElementsAre(0, 0, 0));
    // Each vertex has three texture coordinates in set 1, and the set is as wide as that.
    for (const auto& stack : sprite->surf_list) {
        EXPECT_EQ(stack->Width(SurfaceArray::kTexCoords1), 3);
        EXPECT_EQ(stack->Values(SurfaceArray::kTexCoords1).size(), 3u * stack->no_verts);
    }

    struct Case {
        int slices;
        int per_stack;
    };
    for (const Case c : {Case{0, 1}, Case{-3, 0}, Case{1, 3}, Case{100000, 16383}}) {
        const VoxelSprite* const made = VoxelSprite::CreateVoxelSprite(c.slices);
        EXPECT_EQ(made->surf_list[0]->no_tris, c.per_stack) << c.slices;
        EXPECT_LE(made->surf_list[0]->no_verts, Surface::kMaxVertices);
    }
}

TEST_F(VoxelSprites, TakeEightMaterialsAtMost) {
    VoxelSprite* const sprite = VoxelSprite::CreateVoxelSprite(2);
    Material* const material = static_cast<Material*>(nullptr);
    EXPECT_EQ(sprite->VoxelSpriteMaterial(material), 0);
    const test::TempFolder folder;
    const std::string file =
        folder.Write("cells.tga", test::MakeTgaFile(test::NumberedCells(2, 1, 4)));
    Material* const volume = Material::LoadMaterial(file, 0, 4, 4, 0, 2);
    ASSERT_TRUE(volume);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(sprite->VoxelSpriteMaterial(volume), i);
    EXPECT_EQ(sprite->VoxelSpriteMaterial(volume), 8);
}

/// A voxel sprite four units ahead filled with one colour, and an ordinary quad beside it.
class VoxelPictures : public VoxelSprites {
protected:
    VoxelPictures() {
        const std::string file =
            folder_.Write("volume.tga", test::MakeTgaFile(test::PaintImage(8, 4, [](int, int) {
                              return test::Color{40, 200, 90};
                          })));
        Material* const volume = Material::LoadMaterial(file, 0, 4, 4, 0, 2);
        sprite = VoxelSprite::CreateVoxelSprite(4);
        sprite->PositionEntity(0, 0, 4);
        if (volume) sprite->VoxelSpriteMaterial(volume);
    }

    test::TempFolder folder_;
    VoxelSprite* sprite = nullptr;
};

TEST_F(VoxelPictures, ShowTheirMaterialFromThreeSides) {
    struct Side {
        float pitch, yaw;
    };
    for (const Side side : {Side{0, 0}, Side{0, 90}, Side{90, 0}}) {
        sprite->RotateEntity(side.pitch, side.yaw, 0);
        EXPECT_THAT(RenderMiddle(), test::IsColor(40, 200, 90)) << side.pitch << " " << side.yaw;
    }
    // Behind the camera nothing is drawn.
    sprite->PositionEntity(0, 0, -4);
    EXPECT_THAT(RenderMiddle(), test::IsColor(0, 0, 0));
}

TEST_F(VoxelPictures, LeaveAnOrdinaryMeshAsItLooksAlone) {
    sprite->HideEntity();
    Mesh* const quad = AddQuad({200, 100, 50}, 6);
    quad->PositionEntity(2, 0, 6);
    const test::Frame alone = RenderFrame();
    sprite->ShowEntity();
    sprite->EntityAlpha(0.5f);
    EXPECT_NE(RenderFrame(), alone);
    sprite->HideEntity();
    EXPECT_EQ(RenderFrame(), alone);
}

/// A voxel sprite three units ahead whose material has four slices, each in a colour of its own.
class VoxelSlices : public VoxelSprites {
protected:
    static constexpr int kSlices = 4;

    VoxelSlices() {
        Texture::ClearTextureFilters();  // Unfiltered, the slices do not blend into each other.
        const std::string file =
            folder_.Write("slices.tga", test::MakeTgaFile(test::NumberedCells(kSlices, 1, 4)));
        Material* const volume = Material::LoadMaterial(file, 0, 4, 4, 0, kSlices);
        sprite = VoxelSprite::CreateVoxelSprite(4);
        sprite->PositionEntity(0, 0, 3);
        if (volume) sprite->VoxelSpriteMaterial(volume);
    }

    /// The slices seen along the middle row or column, one entry for each stripe, by number; -1
    /// for a colour that is none of theirs. The background is left out.
    static std::vector<int> Stripes(const test::Frame& frame, bool along_row) {
        std::vector<int> stripes;
        for (int i = 0; i < kSize; ++i) {
            const test::Color color = along_row ? frame.At(i, kMiddle) : frame.At(kMiddle, i);
            if (color == test::Color{0, 0, 0}) continue;
            int slice = -1;
            for (int n = 0; n < kSlices; ++n) {
                if (testing::Matches(test::IsColor(test::CellColor(n)))(color)) slice = n;
            }
            if (stripes.empty() || stripes.back() != slice) stripes.push_back(slice);
        }
        return stripes;
    }

    test::TempFolder folder_;
    VoxelSprite* sprite = nullptr;
};

TEST_F(VoxelSlices, ShowEverySliceFromTheSideAndFromTheTopAndTheFirstFromTheFront) {
    // From the front the nearest slice, the first, hides the others; from the side and from the
    // top every slice is a stripe across the picture, and a line along the stripes meets one.
    const auto one_stripe = ElementsAre(testing::Ge(0));
    struct Side {
        const char* name;
        float pitch, yaw;
        testing::Matcher<std::vector<int>> along_row, along_column;
    };
    const Side sides[] = {
        {"front", 0, 0, ElementsAre(0), ElementsAre(0)},
        {"side", 0, 90, ElementsAre(3, 2, 1, 0), one_stripe},
        {"top", 90, 0, one_stripe, ElementsAre(3, 2, 1, 0)},
    };
    for (const Side& side : sides) {
        sprite->RotateEntity(side.pitch, side.yaw, 0);
        const test::Frame frame = RenderFrame();
        EXPECT_THAT(Stripes(frame, true), side.along_row) << side.name;
        EXPECT_THAT(Stripes(frame, false), side.along_column) << side.name;
    }
}

}  // namespace
}  // namespace lumora::engine
