#include "engine/loaders/formats/obj/mtl_file.h"

#include <cstddef>

#include "engine/loaders/formats/obj/obj_line.h"
#include "engine/loaders/formats/text_tokenizer.h"

namespace lumora::formats {
namespace {

using Kind = MtlSetting::Kind;

Float3 ReadColor(ObjLine& line) {
    Float3 color;
    for (float& component : color) component = FiniteOrZero(line.ReadFloat() * kFullIntensity);
    return color;
}

/// What follows the last backslash or, without one, the last slash.
std::string FileName(const std::string& path) {
    std::size_t separator = path.rfind('\\');
    if (separator == std::string::npos) separator = path.rfind('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::vector<MtlMaterial> ParseMtlFile(ByteSpan bytes) {
    std::vector<MtlMaterial> materials;
    bool has_dissolve = false;
    for (TextTokenizer text(bytes); !text.AtEnd();) {
        ObjLine line(text.ReadLine());
        if (line.Is("newmtl")) {
            materials.push_back({line.Name(), {}});
            has_dissolve = false;
        }
        if (materials.empty()) continue;

        std::vector<MtlSetting>& settings = materials.back().settings;
        if (line.Is("kd")) {
            settings.push_back({.kind = Kind::kColor, .color = ReadColor(line)});
        } else if (line.Is("d")) {
            settings.push_back({.kind = Kind::kAlpha, .alpha = line.ReadFloat()});
            has_dissolve = true;
        } else if (line.Is("tr") && !has_dissolve) {
            const float alpha = line.ReadFloat();
            if (alpha != 0) settings.push_back({.kind = Kind::kAlpha, .alpha = alpha});
        } else if (line.Is("map_kd")) {
            settings.push_back({.kind = Kind::kTexture, .texture = FileName(line.Name())});
        }
    }
    return materials;
}

}  // namespace lumora::formats
