#include "engine/geometry/shader/shader.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

constexpr const char* kVertex = R"(
    attribute vec3 extra; uniform mat4 place;
    void main() { gl_Position = ftransform() + place * vec4(extra, 0.0); })";
constexpr const char* kFragment = R"(
    uniform float level; uniform int steps; uniform sampler2D image;
    void main() { gl_FragColor = texture2D(image, vec2(level, steps)); })";

const char* MostlySound(RandomRun& run, const char* source) {
    return run.OneIn(5) ? "this does not compile" : source;
}

void Make(RandomRun& run) {
    switch (run.Int(0, 3)) {
        case 0: return run.Keep(CreateShaderMaterial(""));
        case 1: return run.Keep(LoadShader("missing", "missing.vert", "missing.frag"));
        default: return run.Keep(CreateShader("made", kVertex, MostlySound(run, kFragment)));
    }
}

void UseStages(RandomRun& run) {
    const auto shader = run.Pick<TShader>();
    const auto stage = run.Pick<TShaderObject>();
    switch (run.Int(0, 6)) {
        case 0: return run.Keep(CreateVertShaderString(shader, MostlySound(run, kVertex)));
        case 1: return run.Keep(CreateFragShaderString(shader, MostlySound(run, kFragment)));
        case 2: return AttachVertShader(shader, stage);
        case 3: return AttachFragShader(shader, stage);
        case 4: return DeleteVertShader(stage);
        case 5: return DeleteFragShader(stage);
        default: LinkShader(shader);
    }
}

void Apply(RandomRun& run) {
    const auto shader = run.Pick<TShader>();
    switch (run.Int(0, 4)) {
        case 0: return ShadeSurface(run.Pick<TSurface>(), shader);
        case 1: return ShadeMesh(run.Pick<TMesh>(), shader);
        case 2: return AmbientShader(shader);
        default: return ShadeEntity(run.Pick(), shader);
    }
}

void Feed(RandomRun& run) {
    static float level = 0;
    static int steps = 0;
    const auto shader = run.Pick<TShader>();
    switch (run.Int(0, 8)) {
        case 0: return SetFloat(shader, "level", run.Float());
        case 1: return SetInteger(shader, "steps", run.Small());
        case 2: return UseFloat(shader, "level", level);
        case 3: return UseInteger(shader, "steps", steps);
        case 4: return UseMatrix(shader, "place", run.Small());
        case 5: return UseEntity(shader, "place", run.Pick(), run.Small());
        case 6: return UseSurface(shader, "extra", run.Pick<TSurface>(), run.Small());
        case 7: return ShaderMaterial(shader, run.Pick<TMaterial>(), "image", run.Small());
        default: run.Keep(ShaderTexture(shader, run.Pick<TTexture>(), "image", run.Small()));
    }
}

void Check(RandomRun& run) {
    ExpectMapped<TShader>(run);
    ExpectMapped<TShaderObject>(run);
    EXPECT_EQ(TShader::shader_map.size(), engine::Shader::shader_list.size());
    EXPECT_EQ(TGlobal3D::ambient_shader->instance, StaticShaderEntry(class_id::kWorld, 9));
}

const MoveFamily kShaderMoves(
    {
        {"make a shader", Make},
        {"FreeShader", [](RandomRun& run) { FreeShader(run.Pick<TShader>()); }, 3},
        {"shader stages", UseStages, 6},
        {"apply a shader", Apply, 6},
        {"shader inputs", Feed, 8},
    },
    Check);

}  // namespace
}  // namespace lumora::test
