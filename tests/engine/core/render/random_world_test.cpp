#include <functional>
#include <random>
#include <vector>

#include "engine/core/scene/light.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/geometry/shader/shader.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;

/// Does anything at all to the world, in any order. Its worth lies in running under the sanitizers.
class RandomWorldTest : public SceneTest, public testing::WithParamInterface<unsigned> {
protected:
    /// A software driver compiles a program for every new mix of state, so the run keeps to one
    /// light and a few materials.
    RandomWorldTest() { Light::max_lights = 1; }

    void Step() {
        using Action = void (RandomWorldTest::*)(Entity&);
        static constexpr Action kActions[] = {&RandomWorldTest::Copy,  &RandomWorldTest::Move,
                                              &RandomWorldTest::Paint, &RandomWorldTest::Edit,
                                              &RandomWorldTest::Shade, &RandomWorldTest::Free};
        if (Below(3) == 0) Create(Below(2) ? Any(Entity::entity_list) : nullptr);
        if (Entity* entity = Any(Entity::entity_list)) {
            std::invoke(kActions[Below(std::size(kActions))], this, *entity);
        }
        if (Below(8) == 0) RenderWorld();
    }

private:
    static constexpr int kMostEntities = 150;

    int Below(int limit) { return static_cast<int>(random_() % limit); }
    float Coordinate() { return static_cast<float>(Below(800)) / 100.0f - 4; }
    float Angle() { return static_cast<float>(Below(360)); }
    float Shade() { return static_cast<float>(Below(256)); }

    template <class T>
    T* Any(const Registry<T>& list) {
        return list.empty() ? nullptr : list.at(Below(list.size()));
    }

    void Create(Entity* parent) {
        switch (Below(8)) {
            case 0: Pivot::CreatePivot(parent); break;
            case 1: Light::CreateLight(1, parent); break;
            case 2: Sprite::CreateSprite(parent)->SpriteViewMode(Below(5)); break;
            case 3: Mesh::CreateMesh(parent); break;
            case 4: Mesh::CreateCone(5, 1, parent); break;
            case 5: Camera::CreateCamera(parent); break;
            default: Mesh::CreateCube(parent);
        }
    }

    void Copy(Entity& entity) {
        if (Entity::entity_list.size() > kMostEntities) return entity.FreeEntity();
        Entity* parent = Below(2) ? Any(Entity::entity_list) : nullptr;
        Mesh* mesh = entity.AsMesh();
        switch (mesh ? Below(3) : 0) {
            case 0: entity.CopyEntity(parent); break;
            case 1: mesh->CopyMesh(parent); break;
            default: mesh->RepeatMesh(parent);
        }
    }

    void Move(Entity& entity) {
        entity.EntityParent(Below(3) ? Any(Entity::entity_list) : nullptr, Below(2));
        entity.PositionEntity(Coordinate(), Coordinate(), Coordinate());
        entity.TurnEntity(Angle(), Angle(), 0);
        entity.hide = Below(10) == 0;
    }

    void Paint(Entity& entity) {
        Brush* brush = Brush::CreateBrush(Shade(), Shade(), Shade());
        brush->BrushFX(Below(2) * Bits(Fx::kFullBright, Fx::kVertexColors));
        brush->BrushAlpha(Below(2) ? 1 : 0.5f);
        if (Below(2)) brush->BrushTexture(AnyTexture());
        entity.PaintEntity(*brush);
        if (Mesh* mesh = entity.AsMesh(); mesh && !mesh->AsSprite()) mesh->PaintMesh(*brush);
        brush->FreeBrush();
    }

    void Edit(Entity& entity) {
        Surface* surface = entity.AsMesh() ? entity.AsMesh()->GetSurface(1) : nullptr;
        if (!surface || surface->CountVertices() == 4) return;  // The sprite quad outlives a test.
        surface->vbo_enabled = Below(2);
        if (Below(4) == 0) surface->ClearSurface(Below(2), Below(2));
        surface->AddTriangle(Below(30), Below(30), Below(30));
        if (surface->CountVertices() != 3) surface->AddVertex(Coordinate(), Coordinate(), 0);
    }

    void Shade(Entity& entity) {
        if (!entity.AsMesh()) return;
        if (Shader::shader_list.size() < 2) {
            Shader* made = Shader::CreateShaderMaterial("");
            made->LoadStageString(R"(uniform mat4 place; attribute vec4 tint;
                void main() { gl_FrontColor = place * tint; gl_Position = ftransform(); })",
                                  ShaderStage::kVertex);
            made->LinkShader();
        }
        Shader* shader = Any(Shader::shader_list);
        shader->UseEntity("place", Any(Entity::entity_list), Below(2));
        shader->UseSurface("tint", entity.AsMesh()->GetSurface(1), Below(8));
        shader->ShaderTexture("image", 0, &AnyTexture());
        entity.AsMesh()->ShadeMesh(shader);
    }

    void Free(Entity& entity) {
        if (Below(40) == 0 && !Shader::shader_list.empty()) Any(Shader::shader_list)->FreeShader();
        if (Below(4) == 0) Texture::store.Free(AnyTexture());
        entity.FreeEntity();
    }

    Texture& AnyTexture() {
        if (textures_.size() < 4) textures_.Append(*MakeTexture({{9, 99, 199}}));
        return *Any(textures_);
    }

    std::mt19937 random_{GetParam()};
    Registry<Texture> textures_;
};

TEST_P(RandomWorldTest, StaysConsistent) {
    int triangles = 0;
    for (int step = 0; step < 2000; ++step) {
        Step();
        triangles += Camera::TrisRendered();
        ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << "step " << step;
        ASSERT_EQ(Global3D::root_ent->CountAllChildren(), Entity::entity_list.size());
        ASSERT_EQ(Entity::store.size(), Entity::entity_list.size());
    }
    EXPECT_GT(triangles, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWorldTest, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace lumora::test
