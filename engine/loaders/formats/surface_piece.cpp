#include "engine/loaders/formats/surface_piece.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <unordered_map>

namespace lumora::formats {

SurfacePiece PieceOfRange(std::span<const Triangle> triangles, std::uint32_t first,
                          std::uint32_t count) {
    SurfacePiece piece;
    piece.vertices.resize(count);
    std::iota(piece.vertices.begin(), piece.vertices.end(), first);
    piece.triangles.reserve(triangles.size());
    const auto local = [first](std::uint32_t id) { return static_cast<std::uint16_t>(id - first); };
    for (const Triangle& corners : triangles) {
        piece.triangles.push_back({local(corners[0]), local(corners[1]), local(corners[2])});
    }
    return piece;
}

std::vector<SurfacePiece> SplitIntoPieces(std::span<const Triangle> triangles) {
    std::vector<SurfacePiece> pieces(1);
    std::unordered_map<std::uint32_t, std::uint16_t> held;
    const auto is_new = [&held](std::uint32_t vertex) { return !held.contains(vertex); };
    for (const Triangle& corners : triangles) {
        const std::size_t room = kMaxSurfaceVertices - held.size();
        if (room < corners.size() &&
            room < static_cast<std::size_t>(std::ranges::count_if(corners, is_new))) {
            pieces.emplace_back();
            held.clear();
        }
        SurfacePiece& piece = pieces.back();
        Triangle16& local = piece.triangles.emplace_back();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto next = static_cast<std::uint16_t>(piece.vertices.size());
            const auto [entry, added] = held.try_emplace(corners[i], next);
            if (added) piece.vertices.push_back(corners[i]);
            local[i] = entry->second;
        }
    }
    return pieces;
}

std::vector<SurfacePiece> SplitIntoUnsharedPieces(std::span<const Triangle> triangles) {
    std::vector<SurfacePiece> pieces(1);
    for (const Triangle& corners : triangles) {
        if (pieces.back().vertices.size() + corners.size() > kMaxSurfaceVertices) {
            pieces.emplace_back();
        }
        SurfacePiece& piece = pieces.back();
        Triangle16& local = piece.triangles.emplace_back();
        std::iota(local.begin(), local.end(), static_cast<std::uint16_t>(piece.vertices.size()));
        piece.vertices.insert(piece.vertices.end(), corners.begin(), corners.end());
    }
    return pieces;
}

}  // namespace lumora::formats
