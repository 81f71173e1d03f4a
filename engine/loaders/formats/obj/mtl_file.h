#pragma once

#include <string>
#include <vector>

#include "engine/loaders/formats/byte_reader.h"
#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

/// One line that describes a material.
struct MtlSetting {
    enum class Kind {
        kColor,    ///< "Kd"
        kAlpha,    ///< "d" or "Tr"
        kTexture,  ///< "map_Kd"
    };

    Kind kind = Kind::kColor;
    Float3 color{};  ///< From 0 to 255.
    float alpha = 1;
    std::string texture{};  ///< The file name without its folder.
};

struct MtlMaterial {
    std::string name;
    /// To be applied in order. Exporters write "Tr 0" for an opaque material, so that line is left
    /// out, as is any "Tr" line after a "d" line.
    std::vector<MtlSetting> settings;
};

/// The materials of an MTL library, in the file's order. Never fails.
std::vector<MtlMaterial> ParseMtlFile(ByteSpan bytes);

}  // namespace lumora::formats
