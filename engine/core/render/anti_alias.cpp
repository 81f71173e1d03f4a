#include "engine/core/render/anti_alias.h"

#include <array>
#include <span>

#include "engine/core/gl/gl.h"

namespace lumora::engine {
namespace {

/// Points in the middle of a grid's cells, one to each column and each row, so that a nearly level
/// or upright edge passes through every shade.
template <std::size_t kCount>
constexpr std::array<Jitter, kCount> OnePerRow(const int (&row_of_column)[kCount]) {
    constexpr float kMiddle = 0.5f;  // Of a cell, in cells.
    const auto middle = [](float cell) { return (cell + kMiddle) / kCount; };
    std::array<Jitter, kCount> points;
    for (std::size_t column = 0; column < kCount; ++column) {
        points[column] = {middle(static_cast<float>(column)),
                          middle(static_cast<float>(row_of_column[column]))};
    }
    return points;
}

constexpr auto kTwo = OnePerRow({1, 0});
constexpr auto kThree = OnePerRow({1, 2, 0});
constexpr std::array<Jitter, 4> kFour = {
    {{0.375f, 0.25f}, {0.125f, 0.75f}, {0.875f, 0.25f}, {0.625f, 0.75f}}};
constexpr auto kFive = OnePerRow({3, 0, 2, 4, 1});
constexpr auto kSix = OnePerRow({1, 3, 5, 0, 2, 4});
constexpr auto kEight = OnePerRow({1, 4, 7, 2, 5, 0, 3, 6});
constexpr auto kNine = OnePerRow({6, 1, 5, 0, 4, 8, 3, 7, 2});
constexpr auto kTwelve = OnePerRow({2, 7, 0, 5, 10, 3, 8, 1, 6, 11, 4, 9});
constexpr auto kSixteen = OnePerRow({2, 7, 12, 1, 6, 11, 0, 5, 10, 15, 4, 9, 14, 3, 8, 13});
constexpr std::span<const Jitter> kJitterSets[] = {kTwo,   kThree, kFour,   kFive,   kSix,
                                                   kEight, kNine,  kTwelve, kSixteen};

std::span<const Jitter> passes;
bool anti_aliasing = false;
std::size_t current_pass = 0;

/// The scissor box is the last camera's viewport, but the average is of the whole picture.
class WithoutScissor {
public:
    WithoutScissor() { glDisable(GL_SCISSOR_TEST); }
    ~WithoutScissor() {
        if (was_on_) glEnable(GL_SCISSOR_TEST);
    }

private:
    const bool was_on_ = glIsEnabled(GL_SCISSOR_TEST);
};

void ClearAccumulation() {
    const WithoutScissor whole_picture;
    glClear(GL_ACCUM_BUFFER_BIT);
}

void Accumulate(GLenum operation, float weight) {
    const WithoutScissor whole_picture;
    glAccum(operation, weight);
}

}  // namespace

void AntiAlias(int level) {
    anti_aliasing = false;
    if (level == kAntiAliasOff) return;
    const int count = level == 1 ? 2 : level;
    passes = {};
    for (const std::span<const Jitter> set : kJitterSets) {
        if (std::ssize(set) == count) passes = set;
    }
    anti_aliasing = !passes.empty();
}

bool AntiAliasing() { return anti_aliasing; }

int AntiAliasPasses() { return static_cast<int>(passes.size()); }

Jitter CurrentJitter() {
    return anti_aliasing && current_pass < passes.size() ? passes[current_pass] : Jitter{};
}

void DrawAntiAliased(void (*draw)()) {
    if (!anti_aliasing) return draw();
    const std::size_t count = passes.size();
    ClearAccumulation();
    for (current_pass = 0; current_pass < count; ++current_pass) {
        draw();
        Accumulate(GL_ACCUM, static_cast<float>(1.0 / static_cast<double>(count)));
    }
    current_pass = 0;
    Accumulate(GL_RETURN, 1);
    glFlush();
}

}  // namespace lumora::engine
