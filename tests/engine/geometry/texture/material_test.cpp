#include "engine/geometry/texture/material.h"

#include <string>

#include "engine/geometry/shader/shader.h"
#include "tests/engine/scene_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using namespace engine;

using VolumeMaterialTest = SceneTest;

TEST_F(VolumeMaterialTest, AShaderSamplesTheSliceThatItsThirdCoordinateNames) {
    constexpr int kSlices = 5;
    const TempFolder folder;
    const std::string grid = folder.Write("grid.tga", MakeTgaFile(NumberedCells(3, 2, 4)));
    Material* const material = Material::LoadMaterial(grid, 0, 4, 4, 0, kSlices);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->no_frames, kSlices);

    Mesh* const quad = AddQuad();
    Shader* const shader = Shader::CreateShaderMaterial("volume");
    shader->LoadStageString(
        "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }",
        ShaderStage::kVertex);
    shader->LoadStageString(
        "uniform sampler3D cloud; void main() {"
        " gl_FragColor = texture3D(cloud, gl_TexCoord[0].stp); }",
        ShaderStage::kFragment);
    ASSERT_EQ(shader->LinkShader(), 1);
    shader->ShaderTexture("cloud", 0, material, /*is3D=*/true);
    quad->ShadeMesh(shader);

    Surface* const surface = quad->GetSurface(1);
    // Each slice is sampled at its middle, counted from the top left cell of the image.
    for (const int slice : {0, 1, 2, 3, 4}) {
        for (int vertex = 0; vertex < surface->CountVertices(); ++vertex) {
            surface->VertexTexCoords(vertex, surface->VertexU(vertex), surface->VertexV(vertex),
                                     (static_cast<float>(slice) + 0.5f) / kSlices, 2);
        }
        EXPECT_THAT(RenderMiddle(), IsColor(CellColor(slice))) << "slice " << slice;
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(VolumeMaterialTest, ASlotBindsEachTextureAsWhatItIsWhateverItsSwitchSays) {
    const TempFolder folder;
    const std::string grid = folder.Write("grid.tga", MakeTgaFile(NumberedCells(2, 1, 4)));
    Material* const material = Material::LoadMaterial(grid, 0, 4, 4, 0, 2);
    Texture* const flat = MakeTexture({{200, 0, 0}});
    ASSERT_TRUE(material && flat);

    Mesh* const quad = AddQuad();
    const auto sampling = [&](const std::string& sampler, const std::string& read) {
        Shader* const shader = Shader::CreateShaderMaterial("");
        shader->LoadStageString(
            "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }",
            ShaderStage::kVertex);
        shader->LoadStageString(
            "uniform " + sampler + " image; void main() { gl_FragColor = " + read + "; }",
            ShaderStage::kFragment);
        EXPECT_EQ(shader->LinkShader(), 1);
        quad->ShadeMesh(shader);
        return shader;
    };
    Surface* const surface = quad->GetSurface(1);
    for (int vertex = 0; vertex < surface->CountVertices(); ++vertex) {
        surface->VertexTexCoords(vertex, surface->VertexU(vertex), surface->VertexV(vertex), 0.75f,
                                 2);
    }

    // The second slice of the material, and the flat colour, by either switch.
    Shader* const volume = sampling("sampler3D", "texture3D(image, gl_TexCoord[0].stp)");
    Shader* const plain = sampling("sampler2D", "texture2D(image, gl_TexCoord[0].st)");
    for (const bool is3D : {true, false}) {
        volume->ShaderTexture("image", 0, material, is3D);
        quad->ShadeMesh(volume);
        EXPECT_THAT(RenderMiddle(), IsColor(CellColor(1))) << is3D;
        plain->ShaderTexture("image", 0, flat, is3D);
        quad->ShadeMesh(plain);
        EXPECT_THAT(RenderMiddle(), IsColor(200, 0, 0)) << is3D;
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << is3D;
    }
}

}  // namespace
}  // namespace lumora::test
