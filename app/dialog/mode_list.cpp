#include "app/dialog/mode_list.h"

#include <set>

namespace kelvane {
namespace {

using lumora::platform::DisplayMode;

constexpr int kAssumedHertz = 60;
constexpr int kLowestHertz = 60;
constexpr int kLowestHeight = 720;

}  // namespace

int RefreshRate(const DisplayMode& mode) { return mode.hertz > 0 ? mode.hertz : kAssumedHertz; }

std::vector<DisplayMode> OfferedModes(std::span<const DisplayMode> modes,
                                      const DisplayMode& desktop) {
    std::vector<DisplayMode> offered;
    std::set<std::string> keys;
    for (const DisplayMode& mode : modes) {
        if (RefreshRate(mode) < kLowestHertz || mode.height < kLowestHeight) continue;
        if (keys.insert(ModeKey(mode)).second) offered.push_back(mode);
    }
    if (offered.empty()) offered.push_back(desktop);
    return offered;
}

std::string ModeKey(const DisplayMode& mode) {
    return std::to_string(mode.width) + 'x' + std::to_string(mode.height);
}

std::string ModeLabel(const DisplayMode& mode) {
    return ModeKey(mode) + " (" + std::to_string(mode.depth) + "bit, " +
           std::to_string(RefreshRate(mode)) + "Hz)";
}

}  // namespace kelvane
