#include "platform/draw2d/system_font.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace lumora::platform {

std::optional<std::string> FindSystemFont(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    if (!wanted) return std::nullopt;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    return reinterpret_cast<const char*>(file);
}

}  // namespace lumora::platform
