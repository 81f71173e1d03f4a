// A carved solid: a block with a ball cut out of one corner and a tunnel bored through it turns
// above the ground and casts its shadow there, and the picture is seen through a post effect that
// warms its colours and darkens its corners.

#include <memory>

#include "engine/commands/commands.h"
#include "examples/example.h"

using namespace lumora;

namespace {

constexpr const char* kPassVertex =
    "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }";

constexpr const char* kWarmVignette = R"(
uniform sampler2D scene;

void main() {
    vec2 at = gl_TexCoord[0].st;
    vec3 colour = texture2D(scene, at).rgb * vec3(1.08, 1.0, 0.88);
    float from_middle = distance(at, vec2(0.5));
    gl_FragColor = vec4(colour * (1.0 - 1.2 * from_middle * from_middle), 1.0);
}
)";

/// The block minus a ball at one corner, minus a cylinder along z.
std::shared_ptr<TMesh> CarveBlock() {
    auto block = CreateCube();
    ScaleMesh(block, 1.4f, 1.1f, 1.1f);
    auto ball = CreateSphere(24);
    ScaleEntity(ball, 1.1f, 1.1f, 1.1f);
    PositionEntity(ball, 1.2f, 0.9f, -0.9f);
    auto tunnel = CreateCylinder(24);
    ScaleEntity(tunnel, 0.45f, 2, 0.45f);
    RotateEntity(tunnel, 90, 0, 0);
    PositionEntity(tunnel, -0.5f, -0.2f, 0);

    auto bitten = MeshCSG(block, ball, 0);
    auto carved = MeshCSG(bitten, tunnel, 0);
    for (const auto& part : {block, ball, tunnel, bitten}) FreeEntity(part);
    return carved;
}

}  // namespace

int main(int argc, char** argv) {
    Example example(argc, argv);
    if (!OpenGraphics3D(example.width, example.height, 0, example.mode)) return 1;

    auto camera = CreateCamera();
    PositionEntity(camera, 0, 3.5f, -7.5f);
    RotateEntity(camera, 24, 0, 0);
    CameraClsColor(camera, 70, 86, 112);

    auto ground = CreateCube();
    ScaleEntity(ground, 9, 0.05f, 9);
    PositionEntity(ground, 0, -1.6f, 0);
    EntityColor(ground, 196, 188, 170);

    auto solid = CarveBlock();
    if (!solid) return 1;
    EntityColor(solid, 235, 120, 56);
    PositionEntity(solid, 0, 0.2f, 0);
    CreateShadow(solid);
    ShadowColor(0, 0, 20, 110);

    // A directional light shades by its direction and casts shadows from where it stands.
    auto sun = CreateLight();
    PositionEntity(sun, -5, 9, -4);
    PointEntity(sun, solid);
    AmbientLight(80, 82, 100);

    auto look = CreatePostFX(camera);
    if (!look) return 1;
    AddRenderTarget(look, 0, 1);
    PostFXShader(look, 0, CreateShader("warm vignette", kPassVertex, kWarmVignette));
    PostFXBuffer(look, 0, 0, 1);

    do {
        TurnEntity(solid, 0, 0.4f, 0);
        RenderWorld();

        BeginMax2D();
        DrawText("A block carved by a ball and a tunnel casts its shadow. Escape quits.", 20, 20);
        EndMax2D();
    } while (example.NextFrame());
}
