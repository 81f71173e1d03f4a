#include "engine/loaders/formats/3ds/3ds_records.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/loaders/formats/finite_floats.h"

namespace lumora::formats {
namespace {

constexpr float kPercent = 0.01f;
/// Flags and two unused ints.
constexpr std::size_t kTrackPrefixSize = 10;
/// Each of these bits announces one more float in a key.
constexpr unsigned kSplineValueBits = 0x1F;

std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::clamp(component, 0.0f, 1.0f) * kFullIntensity);
}

}  // namespace

Color3DS Read3DSColor(ByteReader& reader, Chunk3DSId id) {
    if (id == CHUNK_RGB3B || id == CHUNK_RGBGAMMA3B) {
        return {reader.ReadU8(), reader.ReadU8(), reader.ReadU8()};
    }
    const auto [red, green, blue] = ReadFiniteFloats<3>(reader);
    return {ToByte(red), ToByte(green), ToByte(blue)};
}

float Read3DSPercent(ByteReader& reader, Chunk3DSId id) {
    return (id == CHUNK_PERCENTI ? static_cast<float>(reader.ReadU16()) : ReadFiniteFloat(reader)) *
           kPercent;
}

void Read3DSVertexList(ByteReader& reader, int count, Mesh3DS& mesh) {
    mesh.vertices.clear();
    while (count-- > 0) mesh.vertices.push_back(ReadFiniteFloats<3>(reader));
}

void Read3DSFaceList(ByteReader& reader, int count, Mesh3DS& mesh) {
    while (count-- > 0) {
        mesh.faces.push_back({reader.ReadU16(), reader.ReadU16(), reader.ReadU16()});
        reader.ReadU16();  // Which edges an editor shows.
    }
}

void Read3DSMapList(ByteReader& reader, int count, Mesh3DS& mesh) {
    mesh.tex_coords.clear();
    while (count-- > 0) mesh.tex_coords.push_back(ReadFiniteFloats<2>(reader));
}

void Read3DSFaceMaterial(ByteReader& reader, int count, FaceGroup3DS& group) {
    while (count-- > 0) group.faces.push_back(reader.ReadU16());
}

void Read3DSTrack(ByteReader& reader, std::vector<Key3DS>& keys) {
    reader.Skip(kTrackPrefixSize);
    int count = reader.ReadU16();
    reader.ReadU16();
    while (count-- > 0) {
        const int frame = reader.ReadI32();
        reader.Skip(std::popcount(reader.ReadU16() & kSplineValueBits) * sizeof(float));
        const Float3 value = ReadFiniteFloats<3>(reader);
        if (frame >= 0) keys.push_back({frame, value});
    }
}

void Finish3DSMesh(Mesh3DS& mesh) {
    mesh.tex_coords.resize(mesh.vertices.size());

    std::vector<std::optional<std::uint16_t>> new_numbers;
    for (const Triangle& face : std::exchange(mesh.faces, {})) {
        std::optional<std::uint16_t>& number = new_numbers.emplace_back();
        if (std::ranges::max(face) >= mesh.vertices.size()) continue;
        number = static_cast<std::uint16_t>(mesh.faces.size());
        mesh.faces.push_back(face);
    }
    for (FaceGroup3DS& group : mesh.groups) {
        for (const std::uint16_t face : std::exchange(group.faces, {})) {
            if (face < new_numbers.size() && new_numbers[face]) {
                group.faces.push_back(*new_numbers[face]);
            }
        }
    }
}

}  // namespace lumora::formats
