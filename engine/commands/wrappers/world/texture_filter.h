#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumora {

/// A filter rule as a caller may note it down. The rules in force are the engine's, and are set by
/// `TextureFilter`.
class TTextureFilter {
public:
    static inline std::vector<std::shared_ptr<TTextureFilter>> filter_list;

    std::string Text;
    int flags = 0;
};

}  // namespace lumora
