#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace lumora::formats {

/// The chunks of a B3D file that are read; `kOther` stands for all the rest.
enum class B3DTag { kOther, kTexs, kBrus, kNode, kAnim, kMesh, kVrts, kTris, kBone, kKeys };

/// The four characters of each `B3DTag`. "PHYS" is known, but its content is not read.
inline constexpr std::array<std::string_view, 10> kB3DTagNames = {
    "PHYS", "TEXS", "BRUS", "NODE", "ANIM", "MESH", "VRTS", "TRIS", "BONE", "KEYS"};

constexpr std::string_view B3DTagName(B3DTag tag) {
    return kB3DTagNames[static_cast<std::size_t>(tag)];
}

constexpr B3DTag B3DTagId(std::string_view name) {
    for (std::size_t i = 0; i < kB3DTagNames.size(); ++i) {
        if (kB3DTagNames[i] == name) return static_cast<B3DTag>(i);
    }
    return B3DTag::kOther;
}

constexpr bool B3DIsKnownTag(std::string_view name) { return B3DTagName(B3DTagId(name)) == name; }

}  // namespace lumora::formats
