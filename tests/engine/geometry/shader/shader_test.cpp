#include "engine/geometry/shader/shader.h"

#include <functional>
#include <string>

#include "engine/core/base/ref.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/scene_test.h"
#include "tests/support/temp_folder.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kPlainVertex[] =
    "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }";
constexpr char kAttributeVertex[] =
    "attribute vec4 tint; void main() { gl_FrontColor = tint; gl_Position = ftransform(); }";

/// A fragment stage that gives the colour of a vec3 expression.
std::string Painting(const std::string& color, const std::string& declarations = "") {
    return declarations + " void main() { gl_FragColor = vec4(" + color + ", 1.0); }";
}

class ShaderTest : public SceneTest {
protected:
    /// Shades the quad.
    Shader* Shade(const std::string& fragment, const std::string& vertex = kPlainVertex) {
        Shader* shader = Shader::CreateShaderMaterial("");
        shader->LoadStageString(vertex, ShaderStage::kVertex);
        shader->LoadStageString(fragment, ShaderStage::kFragment);
        shader->LinkShader();
        EXPECT_EQ(shader->FailureLog(), "");
        quad->ShadeMesh(shader);
        return shader;
    }

    Mesh* quad = AddQuad({10, 20, 30});
};

TEST_F(ShaderTest, SetValuesStayAndBoundVariablesAreReadAtEveryDraw) {
    Shader* shader = Shade(Painting("vec3(once.w + float(whole.y), live.y, float(count)) / 255.0",
                                    "uniform vec4 once; uniform ivec2 whole; uniform vec2 live;"
                                    "uniform int count;"));
    float x = 0;
    float y = 50;
    int count = 60;
    shader->SetFloat4("once", 1, 2, 3, 40);
    shader->SetInteger2("whole", 1, 7);
    shader->UseFloat2("live", &x, &y);
    shader->UseInteger("count", &count);
    shader->SetFloat("absent", 1);
    shader->UseFloat("absent", &x);
    EXPECT_THAT(RenderMiddle(), IsColor(47, 50, 60));
    y = 150;
    count = 160;
    EXPECT_THAT(RenderMiddle(), IsColor(47, 150, 160));
}

TEST_F(ShaderTest, ValuesOfAKindOrWidthThatAUniformDoesNotTakeAreIgnored) {
    Shader* shader = Shade(Painting("vec3(level, float(count), pair.y) / 255.0",
                                    "uniform float level; uniform int count; uniform vec2 pair;"));
    float x = 1;
    int whole = 1;
    shader->SetFloat("level", 10);
    shader->SetInteger("count", 20);
    shader->SetFloat2("pair", 0, 30);
    shader->SetInteger("level", 1);
    shader->SetFloat("count", 1);
    shader->SetFloat3("pair", 1, 1, 1);
    shader->SetInteger2("pair", 1, 1);
    shader->UseInteger("level", &whole);
    shader->UseFloat2("count", &x, &x);
    shader->UseFloat("pair", &x);
    EXPECT_THAT(RenderMiddle(), IsColor(10, 20, 30));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(ShaderTest, MatrixBindings) {
    camera->PositionEntity(1, 0, 0);
    camera->RotateEntity(0, 10, 5);
    Pivot* pivot = Pivot::CreatePivot();
    pivot->PositionEntity(1, 2, 3);
    pivot->RotateEntity(10, 20, 30);
    const auto uploaded = [this](auto bind) {
        Shader* shader = Shade(Painting("(m * gl_FragCoord).xyz", "uniform mat4 m;"));
        bind(*shader);
        RenderWorld();
        const GLuint program = shader->program->program_id.get();
        Matrix value;
        glGetUniformfv(program, glGetUniformLocation(program, "m"), value.data());
        return value;
    };
    const Matrix view = *camera->mat.Inverse();
    int mode = 0;
    for (const Matrix& expected : {quad->mat, view, camera->proj_mat, quad->mat * view}) {
        EXPECT_THAT(uploaded([&](Shader& s) { s.UseMatrix("m", mode++); }), IsCloseTo(expected));
    }
    mode = 0;
    for (const Matrix& expected : {pivot->mat, *pivot->mat.Inverse()}) {
        EXPECT_THAT(uploaded([&](Shader& s) { s.UseEntity("m", pivot, mode++); }),
                    IsCloseTo(expected));
    }
}

TEST_F(ShaderTest, AttributesReadOnlyArraysThatHoldEveryVertex) {
    quad->MeshRGB(200, 0, 0);
    Mesh* larger = Mesh::CreateCube();
    larger->MeshRGB(0, 200, 0);
    larger->HideEntity();
    Surface* smaller = larger->CreateSurface();
    smaller->AddVertex(0, 0, 0);
    const struct {
        Surface* source;
        int selector;
        Color expected;
    } cases[] = {{nullptr, 6, {200, 0, 0}},
                 {larger->GetSurface(1), 5, {0, 200, 0}},
                 {nullptr, 4, {0, 0, 255}},
                 {smaller, 6, {0, 0, 51}},
                 {nullptr, 7, {0, 0, 51}}};
    for (const auto& [source, selector, expected] : cases) {
        Shader* shader = Shade(Painting("gl_Color.rgb"), kAttributeVertex);
        shader->SetFloat4("tint", 0, 0, 0.2f, 1);
        shader->UseSurface("tint", source, selector);
        for (const int fewest_buffered : {0, 100}) {
            Global3D::vbo_min_tris = fewest_buffered;
            EXPECT_THAT(RenderMiddle(), IsColor(expected)) << "selector " << selector;
        }
    }
}

TEST_F(ShaderTest, SlotsAreBoundUpToTheFirstEmptyOne) {
    Shader* shader =
        Shade(Painting("texture2D(first, gl_TexCoord[0].st).rgb + "
                       "texture2D(last, gl_TexCoord[0].st).rgb",
                       "uniform sampler2D first, last;"));
    Texture* halves = MakeTexture({{0, 0, 0}, {200, 0, 0}}, 2);
    constexpr int kBeyondFixedUnits = 10;
    shader->ShaderTexture("first", 0, halves);
    shader->ShaderTexture("last", kBeyondFixedUnits, MakeTexture({{0, 100, 0}}));
    EXPECT_THAT(RenderMiddle(), IsColor(200, 0, 0));

    Texture* filler = MakeTexture({{}});
    for (int slot = 1; slot < Shader::kSlots; ++slot) {
        if (slot != kBeyondFixedUnits) shader->ShaderTexture("", slot, filler);
    }
    Texture::store.Free(*filler);
    EXPECT_THAT(RenderMiddle(), IsColor(200, 100, 0));
    EXPECT_EQ(shader->ShaderTexture("first", 0, nullptr), halves);
    EXPECT_EQ(shader->ShaderTexture("first", Shader::kSlots, halves), nullptr);
}

TEST_F(ShaderTest, VolumeSlotReadsThreeCoordinatesFromTheSecondSet) {
    const auto name = gl::TextureName::Generate();
    const Color slices[] = {{200, 0, 0}, {0, 200, 0}};
    glBindTexture(GL_TEXTURE_3D, name.get());
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, 1, 1, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, slices);
    Texture* volume = Texture::NewTexture();
    volume->texture = name.get();
    Shade(Painting("texture3D(cloud, gl_TexCoord[0].stp).rgb", "uniform sampler3D cloud;"))
        ->ShaderTexture("cloud", 0, volume, true);
    EXPECT_THAT(RenderMiddle(), IsColor(100, 100, 0));  // At w = 0 the two ends meet.

    for (int vertex = 0; vertex < 4; ++vertex) {
        quad->GetSurface(1)->VertexTexCoords(vertex, 0, 0, 0.75f, 2);
    }
    EXPECT_THAT(RenderMiddle(), IsColor(0, 200, 0));
}

TEST_F(ShaderTest, CallbacksSurroundTheDrawAndMayChangeGl) {
    Shader* shader = Shader::CreateShaderMaterial("never linked");
    quad->ShadeMesh(shader);
    quad->EntityOrder(1);
    shader->ShaderFunction(
        [] {
            glPushMatrix();
            glTranslatef(1, 1, 0);
        },
        [] {
            glPopMatrix();
            glEnable(GL_BLEND);
            glBlendFunc(GL_ZERO, GL_ONE);
        });
    AddQuad({200, 0, 0}, 8);
    const Frame frame = RenderFrame();
    EXPECT_THAT(frame.At(kSize - 1, 0), IsColor(10, 20, 30));
    EXPECT_THAT(frame.At(kMiddle - 2, kMiddle + 2), IsColor(200, 0, 0));
}

TEST_F(ShaderTest, AmbientProgramStaysCurrentUntilItIsFreed) {
    Shader* ambient = Shade(Painting("0.0, 1.0, 0.0"));
    Global3D::ambient_shader = ambient;
    RenderWorld();
    quad->ShadeMesh(nullptr);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 255, 0));

    quad->ShadeMesh(ambient);
    ambient->FreeShader();
    EXPECT_EQ(Shader::current_program, 0u);
    EXPECT_THAT(RenderMiddle(), IsColor(10, 20, 30));
}

TEST_F(ShaderTest, AProgramThatACallbackBreaksOrFreesIsNotLeftInUse) {
    const auto break_link = [](Shader& shader) {
        ShaderObject::Attach(
            shader.program.get(),
            shader.CompileStageString(Painting("1.0, 1.0, 1.0"), ShaderStage::kFragment),
            ShaderStage::kFragment);
        EXPECT_EQ(shader.LinkShader(), 0);
    };
    const auto free = [](Shader& shader) { shader.FreeShader(); };
    for (const auto& deed : {std::function<void(Shader&)>(break_link), std::function(free)}) {
        Shader* const shader = Shade(Painting("0.0, 1.0, 0.0"));
        shader->ShaderFunction([&deed, shader] { deed(*shader); }, nullptr);
        const Ref<Shader> alive = shader;
        RenderWorld();
        if (alive) alive->FreeShader();

        // GL would keep a program freed in use alive, and binding its name again fails.
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        GLint doomed = GL_FALSE;
        if (current != 0) glGetProgramiv(static_cast<GLuint>(current), GL_DELETE_STATUS, &doomed);
        EXPECT_EQ(doomed, GL_FALSE);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST_F(ShaderTest, InputsAfterACallbackStillReachTheProgram) {
    Shader* const other = Shade(Painting("vec3(level)", "uniform float level;"));
    const auto free = [](Shader& shader) { shader.FreeShader(); };
    const auto set_other = [other](Shader&) { other->SetFloat("level", 1); };
    const auto use_none = [](Shader&) { glUseProgram(0); };
    for (const bool ambient : {false, true}) {
        for (const auto& deed : {std::function<void(Shader&)>(free), std::function(set_other),
                                 std::function(use_none)}) {
            Shader* const shader = Shade(Painting("0.0, level, 0.0", "uniform float level;"));
            if (ambient) Global3D::ambient_shader = shader;
            const Ref<Shader> alive = shader;
            float level = 0.5f;
            shader->ShaderFunction([&deed, shader] { deed(*shader); }, nullptr);
            shader->UseFloat("level", &level);
            EXPECT_THAT(RenderMiddle(), IsColor(0, 128, 0)) << "ambient " << ambient;
            EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << "ambient " << ambient;
            if (alive) alive->FreeShader();
            Global3D::ambient_shader = nullptr;
        }
    }
}

TEST_F(ShaderTest, AnAmbientShaderFreedOrBrokenByACallbackLeavesTheDrawnProgramInUse) {
    const std::string painting = Painting("0.0, level, 0.0", "uniform float level;");
    const float level = 0.2f;
    const auto free = [](Shader& ambient) { ambient.FreeShader(); };
    const auto break_link = [](Shader& ambient) {
        ambient.LoadStageString(Painting("1.0, 1.0, 1.0"), ShaderStage::kFragment);  // Two mains.
        EXPECT_EQ(ambient.LinkShader(), 0);
    };
    const struct {
        bool drawn_is_ambient;
        std::function<void(Shader&)> deed;
    } cases[] = {{true, free}, {false, free}, {false, break_link}};
    for (const auto& [drawn_is_ambient, deed] : cases) {
        Shader* const ambient = Shade(painting);
        Global3D::ambient_shader = ambient;
        RenderWorld();
        Shader* const drawn = drawn_is_ambient ? ambient : Shade(painting);
        drawn->ShaderFunction([&deed, ambient] { deed(*ambient); }, nullptr);
        drawn->UseFloat("level", &level);
        EXPECT_THAT(RenderMiddle(), IsColor(0, 51, 0));
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST_F(ShaderTest, FailureLogNamesTheFileAndTheReason) {
    const TempFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {folder.PathOf("missing.frag"), "not found"},
        {folder.Write("short.frag", "void main(){"), "too short"},
        {folder.Write("broken.frag", Painting("no_such_name")), "no_such_name"}};
    for (const auto& [file, reason] : cases) {
        Shader* shader = Shader::CreateShaderMaterial("");
        EXPECT_EQ(shader->LoadStageFile(file, ShaderStage::kFragment), 0u);
        EXPECT_THAT(shader->FailureLog(), testing::AllOf(StartsWith(file), HasSubstr(reason)));
    }
    EXPECT_TRUE(ShaderObject::shader_object_list.empty());
    EXPECT_NE(ShaderObject::CreateFromString("void main(){}", ShaderStage::kFragment), nullptr);
}

TEST_F(ShaderTest, FailedLinkActsAsNoProgramUntilALinkSucceeds) {
    Shader* shader = Shade(Painting("level, 0.0, 0.0", "uniform float level;"));
    Global3D::ambient_shader = shader;
    RenderWorld();
    const TempFolder folder;
    ShaderObject* second_main = shader->CompileStageFile(
        folder.Write("second.frag", Painting("1.0, 1.0, 1.0")), ShaderStage::kFragment);
    ShaderObject::Attach(shader->program.get(), second_main, ShaderStage::kFragment);

    EXPECT_EQ(shader->LinkShader(), 0);
    EXPECT_THAT(shader->FailureLog(), HasSubstr("second.frag"));
    EXPECT_TRUE(shader->program->input_kinds.empty());
    shader->SetInteger("level", 1);
    EXPECT_THAT(RenderMiddle(), IsColor(10, 20, 30));

    ShaderObject::Delete(second_main);
    EXPECT_EQ(shader->LinkShader(), 1);
    EXPECT_EQ(shader->FailureLog(), "");
    shader->SetFloat("level", 1);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 0));
}

TEST_F(ShaderTest, SharedStageIsFreedOnceWithTheFirstShader) {
    Shader* first = Shader::CreateShaderMaterial("");
    Shader* second = Shader::CreateShaderMaterial("water");
    EXPECT_EQ(first->program->label, "NoName" + std::to_string(second->id - 1));
    ShaderObject* stage = first->CompileStageString(kPlainVertex, ShaderStage::kVertex);
    const GLuint name = stage->shader_id.get();
    for (Shader* shader : {first, first, second}) {
        ShaderObject::Attach(shader->program.get(), stage, ShaderStage::kVertex);
    }
    EXPECT_EQ(stage->program_list.size(), 3);

    first->FreeShader();
    EXPECT_FALSE(glIsShader(name));
    EXPECT_TRUE(second->program->vert_list.empty());
    EXPECT_EQ(ShaderProgram::shader_program_list.size(), 1);
}

TEST_F(ShaderTest, GeometryStageTakesPart) {
    Shader* shader = Shade(Painting("1.0, 1.0, 1.0"));
    shader->LoadStageString(R"(#version 150
        layout(triangles) in; layout(triangle_strip, max_vertices = 3) out;
        void main() {
            for (int i = 0; i < 3; ++i) {
                gl_Position = gl_in[i].gl_Position * vec4(0.5, 0.5, 1.0, 1.0);
                EmitVertex();
            }
        })",
                            ShaderStage::kGeometry);
    ASSERT_EQ(shader->LinkShader(), 1) << shader->FailureLog();
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 255, 255)), 16 * 16);
}

}  // namespace
}  // namespace lumora::test
