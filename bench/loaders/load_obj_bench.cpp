// Reading an OBJ model through `LoadAnimMesh`: a wavy grid that the program writes itself, at two
// sizes ten times apart, or a file given as --obj_file=PATH.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/commands/commands.h"

namespace lumora {
namespace {

std::string given_file;

/// `columns` by `rows` vertices with their own texture coordinates and normals, and two
/// triangles to a cell; no materials.
std::string WriteWavyGrid(int columns, int rows) {
    std::ostringstream out;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x = static_cast<float>(column), z = static_cast<float>(row);
            const float y = std::sin(x * 0.2f) * std::cos(z * 0.3f);
            out << "v " << x << ' ' << y << ' ' << z << '\n';
            out << "vt " << x / static_cast<float>(columns) << ' ' << z / static_cast<float>(rows)
                << '\n';
            out << "vn " << -0.2f * std::cos(x * 0.2f) << " 1 " << 0.3f * std::sin(z * 0.3f)
                << '\n';
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int a = row * columns + column + 1, b = a + 1, c = a + columns, d = c + 1;
            out << "f " << a << '/' << a << '/' << a << ' ' << c << '/' << c << '/' << c << ' ' << b
                << '/' << b << '/' << b << '\n';
            out << "f " << b << '/' << b << '/' << b << ' ' << c << '/' << c << '/' << c << ' ' << d
                << '/' << d << '/' << d << '\n';
        }
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("wavy_grid_" + std::to_string(columns) + "x" + std::to_string(rows) + ".obj");
    std::ofstream(path) << out.str();
    return path.string();
}

int CountTriangles(Handle<TMesh> root) {
    int count = 0;
    for (int i = 1; i <= CountChildren(root); ++i)
        count += std::dynamic_pointer_cast<TMesh>(GetChild(root, i))->CountTriangles();
    return count + root->CountTriangles();
}

void LoadObj(benchmark::State& state, const std::string& path) {
    int triangles = 0;
    for (auto _ : state) {
        const auto model = LoadAnimMesh(path);
        if (!model) {
            state.SkipWithError("the file did not load");
            break;
        }
        triangles = CountTriangles(model);
        FreeEntity(model);
    }
    state.counters["triangles"] = triangles;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    using namespace lumora;
    constexpr std::string_view kFileOption = "--obj_file=";
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kFileOption.data(), kFileOption.size()) == 0) {
            given_file = argv[i] + kFileOption.size();
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    if (!given_file.empty()) {
        benchmark::RegisterBenchmark("load_obj/file", LoadObj, given_file)
            ->Unit(benchmark::kMillisecond);
    } else {
        // 119,002 triangles, and 11,700: a tenth as many.
        benchmark::RegisterBenchmark("load_obj/grid_300x200", LoadObj, WriteWavyGrid(300, 200))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("load_obj/grid_91x66", LoadObj, WriteWavyGrid(91, 66))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
