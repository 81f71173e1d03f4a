// usage: write_seeds FOLDER
// Writes the files that the fuzz targets start from, into one subfolder for each target.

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
    // An OBJ file that is also the library it names, as the OBJ target through the wrappers reads
    // its input.
    const TestModel model = AsymmetricModel();
    Bytes both = MakeObjFile(model);
    const Bytes library = MakeMtlFile(model);
    both.insert(both.end(), library.begin(), library.end());
    seeds.push_back({"both.obj", std::move(both)});
    for (const DdsKind kind : {DdsKind::kDxt1, DdsKind::kDxt5, DdsKind::kBgr, DdsKind::kBgrx}) {
        const std::string name = std::to_string(static_cast<int>(kind)) + ".dds";
        seeds.push_back({"levels" + name, MakeDdsFile({kind, 8, 4, 4}, Color{})});
        seeds.push_back({"cube" + name, MakeDdsFile({.kind = kind, .cube_map = true}, Color{})});
    }
    return seeds;
}

/// The targets that read files of this format: the one named after it and those that read it
/// through the wrappers.
std::vector<std::string> TargetsOf(const std::string& format) {
    std::vector<std::string> targets = {format};
    if (format == "b3d") targets.push_back("tb3d");
    if (format == "md2") targets.push_back("tmd2");
    if (format == "obj" || format == "mtl") targets.push_back("tobj");
    if (format == "3ds") targets.insert(targets.end(), {"t3ds", "t3ds2"});
    return targets;
}

bool Write(const std::filesystem::path& root, const ModelFile& seed) {
    for (const std::string& target : TargetsOf(seed.name.substr(seed.name.rfind('.') + 1))) {
        const std::filesystem::path folder = root / target;
        std::filesystem::create_directories(folder);
        std::ofstream file(folder / seed.name, std::ios::binary);
        if (!(file << formats::AsText(seed.bytes) << std::flush)) return false;
    }
    return true;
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
