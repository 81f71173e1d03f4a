// usage: write_seeds FOLDER
// Writes the files that the fuzz targets start from, into one subfolder for each format.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/loaders/formats/byte_reader.h"
#include "tests/models/model_files.h"
#include "tests/support/dds_files.h"

namespace lumora::test {
namespace {

std::vector<ModelFile> Seeds() {
    std::vector<ModelFile> seeds = SampleModelFiles();
    const TestModel square = GridModel(2, 2);
    seeds.insert(seeds.end(), {{"square.b3d", MakeB3DFile(square)},
                               {"square.3ds", Make3DSFile(square)},
                               {"square.md2", MakeMD2File(square)},
                               {"square.x", MakeXFile(square)},
                               {"square.obj", MakeObjFile(square)}});
    for (const DdsKind kind : {DdsKind::kDxt1, DdsKind::kDxt5, DdsKind::kBgr, DdsKind::kBgrx}) {
        const std::string name = std::to_string(static_cast<int>(kind)) + ".dds";
        seeds.push_back({"levels" + name, MakeDdsFile({kind, 8, 4, 4}, Color{})});
        seeds.push_back({"cube" + name, MakeDdsFile({.kind = kind, .cube_map = true}, Color{})});
    }
    return seeds;
}

bool Write(const std::filesystem::path& root, const ModelFile& seed) {
    const std::filesystem::path folder = root / seed.name.substr(seed.name.rfind('.') + 1);
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / seed.name, std::ios::binary);
    return static_cast<bool>(file << formats::AsText(seed.bytes) << std::flush);
}

}  // namespace
}  // namespace lumora::test

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_seeds FOLDER\n";
        return EXIT_FAILURE;
    }
    for (const lumora::test::ModelFile& seed : lumora::test::Seeds()) {
        if (lumora::test::Write(argv[1], seed)) continue;
        std::cerr << "cannot write " << seed.name << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
