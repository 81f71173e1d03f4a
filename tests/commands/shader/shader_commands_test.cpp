#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "tests/commands/command_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kVertex = "void main() { gl_Position = ftransform(); }";

std::string Fragment(const std::string& color, const std::string& inputs = "") {
    return inputs + " void main() { gl_FragColor = " + color + "; }";
}

/// A white quad fills the view.
class ShaderCommands : public CommandTest {
protected:
    ShaderCommands() { PositionEntity(quad, 0, 0, 2); }

    std::shared_ptr<TShader> Shade(const std::string& color, const std::string& inputs = "") {
        auto shader = CreateShader("test", kVertex, Fragment(color, inputs));
        EXPECT_EQ(shader->FailureLog(), "");
        ShadeEntity(quad, shader);
        return shader;
    }

    const std::shared_ptr<TMesh> quad = CreateQuad();
    const TempFolder folder;
};

TEST_F(ShaderCommands, LoadedShaderDrawsASpriteFromATextureAndAVariable) {
    const auto shader = LoadShader(
        "tëst", folder.Write("bäse.vert", kVertex),
        folder.Write("音.frag", Fragment("texture2D(image, vec2(0.5)) * time",
                                         "uniform sampler2D image; uniform float time;")));
    EXPECT_EQ(shader->FailureLog(), "");
    const Color texel{200, 100, 40};
    const auto texture = CreateTexture(1, 1, 1);
    BufferToTex(texture, &texel);
    EXPECT_EQ(ShaderTexture(shader, texture, "image", 0), texture);
    float time = 1;
    UseFloat(shader, "time", time);
    const auto sprite = CreateSprite();
    PositionEntity(sprite, 0, 0, 1.5f);
    ShadeEntity(sprite, shader);

    EXPECT_THAT(RenderMiddle(), IsColor(200, 100, 40));
    time = 0.5f;
    EXPECT_THAT(RenderMiddle(), IsColor(100, 50, 20));
}

TEST_F(ShaderCommands, AMaterialFeedsASamplerOfThreeDimensions) {
    // Six cells of four by four, one colour each, stacked into six slices.
    const auto material =
        LoadMaterial(folder.Write("cells.tga", MakeTgaFile(NumberedCells(3, 2, 4))), 0, 4, 4, 0, 6);
    ASSERT_TRUE(material);
    const auto shader = Shade("texture3D(volume, vec3(0.5, 0.5, depth))",
                              "uniform sampler3D volume; uniform float depth;");
    ShaderMaterial(shader, material, "volume", 0);
    for (const int slice : {2, 5}) {
        SetFloat(shader, "depth", (static_cast<float>(slice) + 0.5f) / 6);
        EXPECT_THAT(RenderMiddle(), IsColor(CellColor(slice))) << slice;
    }
}

TEST_F(ShaderCommands, FailedLoadGivesAShaderThatNamesTheFileAndTheReason) {
    const std::string vertex = folder.Write("base.vert", kVertex);
    const std::string missing = folder.PathOf("missing.frag");
    const std::string broken = folder.Write("broken.frag", Fragment("unheard_of"));
    const std::string headless = folder.Write("headless.frag", "void not_main() {}");
    CapturedLog log;

    EXPECT_THAT(LoadShader("", vertex, missing)->FailureLog(), HasSubstr(missing));
    EXPECT_THAT(LoadShader("", vertex, broken)->FailureLog(),
                testing::AllOf(HasSubstr(broken), HasSubstr("unheard_of")));
    EXPECT_THAT(LoadShader("", vertex, headless)->FailureLog(), HasSubstr(headless));
    EXPECT_THAT(log.lines, ElementsAre(" Invalid shader file: " + missing));
}

TEST_F(ShaderCommands, EveryFormOfInputKeepsTheOrderOfItsComponents) {
    const std::string floats = "uniform float a; uniform vec2 b; uniform vec3 c; uniform vec4 d;";
    const std::string ints = "uniform int a; uniform ivec2 b; uniform ivec3 c; uniform ivec4 d;";
    const std::string verdict =
        "vec4(a == 1 && ivec2(b) == ivec2(1, 2), ivec3(c) == ivec3(1, 2, 3), ivec4(d) == ivec4(1, "
        "2, 3, 4), 2) * 0.5";
    const std::string version = "#version 120\n";
    float f1 = 1, f2 = 2, f3 = 3, f4 = 4;
    int i1 = 1, i2 = 2, i3 = 3, i4 = 4;
    const auto all_right = IsColor(128, 128, 128);

    auto shader = Shade(verdict, version + floats);
    SetFloat(shader, "a", 1);
    SetFloat2(shader, "b", 1, 2);
    SetFloat3(shader, "c", 1, 2, 3);
    SetFloat4(shader, "d", 1, 2, 3, 4);
    EXPECT_THAT(RenderMiddle(), all_right);

    shader = Shade(verdict, version + floats);
    UseFloat(shader, "a", f1);
    UseFloat2(shader, "b", f1, f2);
    UseFloat3(shader, "c", f1, f2, f3);
    UseFloat4(shader, "d", f1, f2, f3, f4);
    EXPECT_THAT(RenderMiddle(), all_right);

    shader = Shade(verdict, version + ints);
    SetInteger(shader, "a", 1);
    SetInteger2(shader, "b", 1, 2);
    SetInteger3(shader, "c", 1, 2, 3);
    SetInteger4(shader, "d", 1, 2, 3, 4);
    EXPECT_THAT(RenderMiddle(), all_right);

    shader = Shade(verdict, version + ints);
    UseInteger(shader, "a", i1);
    UseInteger2(shader, "b", i1, i2);
    UseInteger3(shader, "c", i1, i2, i3);
    UseInteger4(shader, "d", i1, i2, i3, i4);
    EXPECT_THAT(RenderMiddle(), all_right);
}

TEST_F(ShaderCommands, GeometryStageComesBetweenTheOthers) {
    const std::string geometry = R"(#version 150 compatibility
        layout(triangles) in; layout(triangle_strip, max_vertices = 3) out;
        void main() {
            for (int i = 0; i < 3; ++i) {
                gl_Position = gl_in[i].gl_Position * vec4(0.5, 1, 1, 1);
                EmitVertex();
            }
        })";
    const std::string red = Fragment("vec4(1, 0, 0, 1)");
    for (const auto& shader :
         {CreateShaderVGF("", kVertex, geometry, red),
          LoadShaderVGF("", folder.Write("v", kVertex), folder.Write("g", geometry),
                        folder.Write("f", red))}) {
        ShadeMesh(quad, shader);
        EXPECT_EQ(RenderFrame().Count(IsColor(255, 0, 0)), 16 * 32) << shader->FailureLog();
    }
}

TEST_F(ShaderCommands, StagesAreBuiltOneByOneAndEndWithTheirShader) {
    const auto shader = CreateShaderMaterial("");
    EXPECT_EQ(CreateFragShaderString(shader, "void main();"), nullptr);
    const auto vertex = CreateVertShader(shader, folder.Write("v", kVertex));
    const auto red = CreateFragShader(shader, folder.Write("f", Fragment("vec4(1, 0, 0, 1)")));
    const auto blue = CreateFragShaderString(shader, Fragment("vec4(0, 0, 1, 1)"));
    AttachVertShader(shader, vertex);
    AttachFragShader(shader, red);
    ASSERT_EQ(LinkShader(shader), 1);
    ShadeSurface(GetSurface(quad, 1), shader);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 0));

    DeleteFragShader(red);
    EXPECT_FALSE(red->exists);
    AttachFragShader(shader, blue);
    ASSERT_EQ(LinkShader(shader), 1);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 255));

    const GLuint program = GetShaderProgram(shader);
    EXPECT_TRUE(glIsProgram(program));
    FreeShader(shader);
    EXPECT_FALSE(vertex->exists || blue->exists || glIsProgram(program));
    EXPECT_THAT(RenderMiddle(), IsColor(255, 255, 255));
}

TEST_F(ShaderCommands, OnlyAnEmptyFragmentSourceReachesTheCompiler) {
    const auto shader = CreateShaderMaterial("");
    EXPECT_EQ(CreateVertShader(shader, ""), nullptr);
    EXPECT_EQ(CreateFragShader(shader, ""), nullptr);
    EXPECT_EQ(CreateVertShaderString(shader, ""), nullptr);
    EXPECT_EQ(shader->FailureLog(), "");

    EXPECT_EQ(CreateFragShaderString(shader, ""), nullptr);
    EXPECT_THAT(shader->FailureLog(),
                testing::AllOf(HasSubstr("fragment stage"), HasSubstr("too short")));
}

TEST_F(ShaderCommands, NullTakesAShaderAwayButAFreedOneDoesNot) {
    const auto freed = Shade("vec4(1, 0, 0, 1)"), green = Shade("vec4(0, 1, 0, 1)");
    int draws = 0;
    ShaderFunction(
        green, [&] { return ++draws; }, nullptr);
    FreeShader(freed);
    ShadeEntity(quad, freed);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 255, 0));

    ShadeEntity(quad, nullptr);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 255, 255));
    EXPECT_EQ(draws, 1);
}

TEST_F(ShaderCommands, AmbientShaderGoesToLaterSurfacesUntilItIsFreed) {
    const auto shader = CreateShaderMaterial("");
    AmbientShader(shader);
    EXPECT_EQ(TGlobal3D::ambient_shader.get(), shader);
    EXPECT_EQ(GetSurface(CreateCube(), 1)->ShaderMat.get(), shader);
    EXPECT_FALSE(GetSurface(quad, 1)->ShaderMat);

    FreeShader(shader);
    EXPECT_FALSE(TGlobal3D::ambient_shader);
}

}  // namespace
}  // namespace lumora::test
