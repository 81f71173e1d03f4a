#include <gmock/gmock.h>

#include "engine/commands/commands.h"
#include "engine/commands/entries/voxel_entries.h"
#include "engine/special/voxel/voxel_sprite.h"
#include "tests/commands/command_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using VoxelCommands = CommandTest;

TEST_F(VoxelCommands, MakeSpritesThatShowTheirMaterialAndCopyAsMeshes) {
    const TempFolder folder;
    const std::string file = folder.Write("volume.tga", MakeTgaFile(PaintImage(8, 4, [](int, int) {
                                              return Color{250, 120, 10};
                                          })));
    const auto material = LoadMaterial(file, 0, 4, 4, 0, 2);
    ASSERT_NE(material, nullptr);
    const auto sprite = CreateVoxelSprite(3);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(EntityClass(sprite), "VoxelSprite");
    EXPECT_EQ(CountSurfaces(sprite), 3);
    VoxelSpriteMaterial(sprite, material);
    EXPECT_EQ(sprite->object()->no_materials, 1);
    PositionEntity(sprite, 0, 0, 4);
    TurnEntity(sprite, 30, 40, 0);
    EXPECT_THAT(RenderMiddle(), IsColor(250, 120, 10));

    const auto copy = CopyEntity(sprite);
    EXPECT_EQ(std::dynamic_pointer_cast<TVoxelSprite>(copy), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TMesh>(copy), nullptr);
    // Given the copy, the command finds no voxel sprite and changes nothing; nor does the entry,
    // which gives the new count of materials only for a voxel sprite.
    VoxelSpriteMaterial(std::dynamic_pointer_cast<TVoxelSprite>(copy), material);
    EXPECT_EQ(VoxelSpriteMaterialEntry(copy->instance, material->object()), 0);
    EXPECT_EQ(VoxelSpriteMaterialEntry(sprite->instance, material->object()), 2);
    FreeEntity(sprite);
    VoxelSpriteMaterial(sprite, material);
    EXPECT_EQ(CreateVoxelSprite(2, sprite), nullptr);  // Under a released parent.
}

}  // namespace
}  // namespace lumora::test
