#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/geometry/shader/shader.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

constexpr const char* kVertex = R"(
    attribute vec3 extra; uniform mat4 place;
    void main() { gl_Position = ftransform() + place * vec4(extra, 0.0); })";
constexpr const char* kFragment = R"(
    uniform float level; uniform int steps; uniform sampler2D image;
    uniform vec2 pair; uniform vec3 triple; uniform vec4 quad;
    uniform ivec2 ipair; uniform ivec3 itriple; uniform ivec4 iquad;
    void main() {
        vec4 sum = vec4(pair, triple.x, quad.w) + vec4(ipair, itriple.x, iquad.w);
        gl_FragColor = texture2D(image, vec2(level, steps)) + sum;
    })";
constexpr const char* kGeometry = R"(#version 150
    layout(triangles) in; layout(triangle_strip, max_vertices = 3) out;
    void main() {
        for (int i = 0; i < 3; ++i) { gl_Position = gl_in[i].gl_Position; EmitVertex(); }
        EndPrimitive();
    })";

/// The name of the shaders with a geometry stage. That stage takes triangles, and the ambient
/// shader stays on for the quads of voxel sprites and the points of particles as well, which GL
/// then refuses to draw: a caller's mistake, so such shaders are never made ambient.
constexpr const char* kGeometric = "geometric";

bool IsGeometric(const std::shared_ptr<TShader>& shader) {
    const engine::Shader* const program = Handle<TShader>(shader)->object();
    return program && program->name == kGeometric;
}

const char* MostlySound(RandomRun& run, const char* source) {
    return run.OneIn(5) ? "this does not compile" : source;
}

/// A file of the run that holds the source, or now and then one that is missing.
std::string SourceFile(RandomRun& run, const char* source) {
    if (run.OneIn(8)) return run.PathOf("missing.glsl");
    const std::string name = "shader" + std::to_string(std::hash<std::string_view>{}(source));
    static std::set<std::string> written;
    const std::string path = run.PathOf(name);
    if (written.insert(path).second) run.Write(name, MostlySound(run, source));
    return path;
}

void Make(RandomRun& run) {
    switch (run.Int(0, 5)) {
        case 0: return run.Keep(CreateShaderMaterial(""));
        case 1:
            return run.Keep(
                LoadShader("loaded", SourceFile(run, kVertex), SourceFile(run, kFragment)));
        case 2:
            return run.Keep(CreateShaderVGF(kGeometric, kVertex, MostlySound(run, kGeometry),
                                            MostlySound(run, kFragment)));
        case 3:
            return run.Keep(LoadShaderVGF(kGeometric, SourceFile(run, kVertex),
                                          SourceFile(run, kGeometry), SourceFile(run, kFragment)));
        default: return run.Keep(CreateShader("made", kVertex, MostlySound(run, kFragment)));
    }
}

void UseStages(RandomRun& run) {
    const auto shader = run.Pick<TShader>();
    const auto stage = run.Pick<TShaderObject>();
    switch (run.Int(0, 7)) {
        case 0:
            if (run.OneIn(2)) return run.Keep(CreateVertShader(shader, SourceFile(run, kVertex)));
            return run.Keep(CreateVertShaderString(shader, MostlySound(run, kVertex)));
        case 1:
            if (run.OneIn(2)) return run.Keep(CreateFragShader(shader, SourceFile(run, kFragment)));
            return run.Keep(CreateFragShaderString(shader, MostlySound(run, kFragment)));
        case 6: EXPECT_TRUE(Handle<TShader>(shader) || GetShaderProgram(shader) == 0); return;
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
        case 2: return IsGeometric(shader) ? void() : AmbientShader(shader);
        default: return ShadeEntity(run.Pick(), shader);
    }
}

void Feed(RandomRun& run) {
    static float level = 0, x = 0, y = 0, z = 0, w = 0;
    static int steps = 0, i = 0, j = 0, k = 0, l = 0;
    const auto shader = run.Pick<TShader>();
    const float a = run.Float(), b = run.Float();
    const int m = run.Small(), n = run.Small();
    switch (run.Int(0, 16)) {
        case 0: return SetFloat(shader, "level", a);
        case 1: return SetInteger(shader, "steps", m);
        case 2: return UseFloat(shader, "level", level);
        case 3: return UseInteger(shader, "steps", steps);
        case 4: return UseMatrix(shader, "place", run.Small());
        case 5: return UseEntity(shader, "place", run.Pick(), run.Small());
        case 6: return UseSurface(shader, "extra", run.Pick<TSurface>(), run.Small());
        case 7: return ShaderMaterial(shader, run.Pick<TMaterial>(), "image", run.Small());
        case 8: return SetFloat2(shader, "pair", a, b);
        case 9: return SetFloat3(shader, "triple", a, b, a);
        case 10: return SetFloat4(shader, "quad", a, b, a, b);
        case 11:
            SetInteger2(shader, "ipair", m, n);
            SetInteger3(shader, "itriple", m, n, m);
            return SetInteger4(shader, "iquad", m, n, m, n);
        case 12:
            UseFloat2(shader, "pair", x, y);
            UseFloat3(shader, "triple", x, y, z);
            return UseFloat4(shader, "quad", x, y, z, w);
        case 13:
            UseInteger2(shader, "ipair", i, j);
            UseInteger3(shader, "itriple", i, j, k);
            return UseInteger4(shader, "iquad", i, j, k, l);
        case 14:
            // The bound variables change between draws.
            x = y = a;
            z = w = b;
            i = j = m;
            k = l = n;
            level = a;
            steps = m;
            return;
        default: run.Keep(ShaderTexture(shader, run.Pick<TTexture>(), "image", run.Small()));
    }
}

/// Callbacks around the shader's draws that, now and then, free, make and clear in the midst of
/// the render; or none.
void SetCallbacks(RandomRun& run) {
    const auto meddle = [] {
        RandomRun* const run = RandomRun::Current();
        if (run && run->OneIn(4)) run->Meddle();
    };
    const std::function<void()> none;
    ShaderFunction(run.Pick<TShader>(), run.OneIn(3) ? none : meddle, run.OneIn(3) ? none : meddle);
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
        {"ShaderFunction", SetCallbacks, 2},
    },
    Check);

}  // namespace
}  // namespace lumora::test
