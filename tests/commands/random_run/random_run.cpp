#include "tests/commands/random_run/random_run.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/scene/entity.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

constexpr int kMostKept = 150;
constexpr int kMostEntities = 150;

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

void RandomRun::Keep(std::shared_ptr<Wrapper> wrapper) {
    if (!wrapper) return;
    if (kept_.size() < kMostKept) return kept_.push_back(std::move(wrapper));
    // The second try makes released wrappers likelier to go.
    int place = Int(0, kMostKept - 1);
    if (kept_[place]->exists) place = Int(0, kMostKept - 1);
    kept_[place] = std::move(wrapper);
}

bool RandomRun::HasRoom() { return engine::Entity::store.size() < kMostEntities; }

MoveFamily::MoveFamily(std::initializer_list<Move> moves, void (*check)(RandomRun&)) {
    Repertoire& all = TheRepertoire();
    for (const Move& move : moves) all.moves.insert(all.moves.end(), move.weight, move);
    if (check) all.checks.push_back(check);
}

}  // namespace lumora::test
