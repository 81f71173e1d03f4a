#include "tests/commands/random_run/random_run.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/scene/entity.h"
#include "tests/commands/command_test.h"
#include "tests/models/model_files.h"
#include "tests/support/dds_files.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

constexpr int kMostKept = 150;
constexpr int kMostEntities = 150;
/// Of each file: copies cut short, and copies with two bytes overwritten.
constexpr int kCutCopies = 2;
constexpr int kOverwrittenCopies = 2;

RandomRun* current_run = nullptr;

struct Repertoire {
    std::vector<Move> moves;  ///< Each as often as its weight.
    std::vector<void (*)(RandomRun&)> checks;
};

Repertoire& TheRepertoire() {
    static Repertoire repertoire;
    return repertoire;
}

int Setting(const char* variable, int otherwise) {
    const char* const text = std::getenv(variable);
    return text ? std::atoi(text) : otherwise;
}

using RandomCommands = CommandTest;

// For a longer hunt: LUMORA_RANDOM_STEPS=1000000 LUMORA_RANDOM_SEED=7 command_tests ...
TEST_F(RandomCommands, KeepListsAndMapsInStepWithTheEngine) {
    const int seed = Setting("LUMORA_RANDOM_SEED", 1);
    const int steps = Setting("LUMORA_RANDOM_STEPS", 4000);
    auto& [moves, checks] = TheRepertoire();
    // The order of registration is the linker's.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const Move& a, const Move& b) { return std::strcmp(a.name, b.name) < 0; });

    RandomRun run(seed);
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        const Move& move = moves[run.Int(0, static_cast<int>(moves.size()) - 1)];
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", step " << step << ": " << move.name);
        move.play(run);
        for (const auto check : checks) check(run);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

}  // namespace

RandomRun::RandomRun(unsigned seed) : dice_(seed) {
    current_run = this;
    for (const auto& [name, bytes] : SampleModelFiles()) {
        WriteWithDamagedCopies(name, bytes, models_);
    }
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> images = {
        {"grid.tga", MakeTgaFile(NumberedCells(3, 2, 4))},
        {"grey.tga", MakeTgaFile(NumberedCells(8, 8, 1))},
        {"grid.dds", MakeDdsFile({DdsKind::kDxt1, 12, 8, 2}, CellColor(0))},
        {"cube.dds", MakeDdsFile({DdsKind::kBgr, 4, 4, 1, true}, CellColor(1))},
        {"alpha.dds", MakeDdsFile({DdsKind::kDxt5, 8, 8, 4}, CellColor(2))},
    };
    for (const auto& [name, bytes] : images) WriteWithDamagedCopies(name, bytes, images_);
    images_.push_back(folder_.Write("damaged.png", "not an image"));
    images_.push_back(folder_.PathOf("missing.tga"));
}

RandomRun::~RandomRun() { current_run = nullptr; }

RandomRun* RandomRun::Current() { return current_run; }

void RandomRun::WriteWithDamagedCopies(const std::string& name, std::span<const std::uint8_t> bytes,
                                       std::vector<std::string>& paths) {
    paths.push_back(folder_.Write(name, bytes));
    // Another model's files, such as an OBJ file's materials, are not loaded by themselves.
    if (name.ends_with(".mtl")) return;
    const bool mend_3ds = name.ends_with(".3ds");
    const auto write = [&](const std::string& copy_name, std::vector<std::uint8_t> copy) {
        if (mend_3ds) copy = With3DSLengthMended(std::move(copy));
        paths.push_back(folder_.Write(copy_name, copy));
    };
    const int size = static_cast<int>(bytes.size());
    for (int copy = 0; copy < kCutCopies; ++copy) {
        const auto length = static_cast<std::size_t>(Int(0, size - 1));
        write("cut" + std::to_string(copy) + "-" + name, {bytes.begin(), bytes.begin() + length});
    }
    for (int copy = 0; copy < kOverwrittenCopies; ++copy) {
        std::vector<std::uint8_t> altered(bytes.begin(), bytes.end());
        const int at = Int(0, size - 2);
        altered[at] = static_cast<std::uint8_t>(Int(0, 255));
        altered[at + 1] = static_cast<std::uint8_t>(Int(0, 255));
        write("altered" + std::to_string(copy) + "-" + name, std::move(altered));
    }
}

void RandomRun::Keep(std::shared_ptr<Wrapper> wrapper) {
    if (!wrapper) return;
    if (kept_.size() < kMostKept) return kept_.push_back(std::move(wrapper));
    // The second try makes released wrappers likelier to go.
    int place = Int(0, kMostKept - 1);
    if (kept_[place]->exists) place = Int(0, kMostKept - 1);
    kept_[place] = std::move(wrapper);
}

void RandomRun::Meddle() {
    switch (Int(0, 7)) {
        case 0:
        case 1: return FreeEntity(Pick());
        case 2: return FreeShader(Pick<TShader>());
        case 3: return OneIn(2) ? FreeTexture(Pick<TTexture>()) : FreeBrush(Pick<TBrush>());
        case 4:
            if (HasRoom()) Keep(OneIn(2) ? CreateCube(Parent()) : CreateSphere(4, Parent()));
            return;
        case 5: return ClearWorld(Int(0, 1), Int(0, 1), Int(0, 1));
        case 6: return ShaderFunction(Pick<TShader>(), nullptr, nullptr);
        default: FluidFunction(Pick<TFluid>(), nullptr);
    }
}

bool RandomRun::HasRoom() { return engine::Entity::store.size() < kMostEntities; }

MoveFamily::MoveFamily(std::initializer_list<Move> moves, void (*check)(RandomRun&)) {
    Repertoire& all = TheRepertoire();
    for (const Move& move : moves) all.moves.insert(all.moves.end(), move.weight, move);
    if (check) all.checks.push_back(check);
}

}  // namespace lumora::test
