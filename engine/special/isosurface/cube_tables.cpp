#include "engine/special/isosurface/cube_tables.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/math/vector.h"

namespace lumora::engine {
namespace {

constexpr std::array<std::array<int, 3>, 8> kCorner = {
    {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}}};

Vector CornerAt(int vertex) {
    const auto [x, y, z] = kCorner[vertex];
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

int EdgeBetween(int a, int b) {
    for (int edge = 0; edge < 12; ++edge) {
        const auto [p, q] = CubeTables::kEdgeEnds[edge];
        if ((p == a && q == b) || (p == b && q == a)) return edge;
    }
    return -1;
}

Vector Midpoint(int edge) {
    const auto [a, b] = CubeTables::kEdgeEnds[edge];
    return (CornerAt(a) + CornerAt(b)) * 0.5f;
}

/// A cut across a face, from one crossed edge to another.
struct Segment {
    int from;
    int to;
};

/// The faces, each as its four corners in order round it, with its outward normal.
struct Face {
    std::array<int, 4> corners;
    Vector normal;
};

/// Orders the four corners of a face round it: each one after the one it shares an edge with.
std::array<int, 4> RoundTheFace(const std::vector<int>& on) {
    std::array<int, 4> ring{on[0], -1, -1, -1};
    for (int k = 1; k < 4; ++k) {
        for (int v : on) {
            const bool used = v == ring[0] || v == ring[1] || v == ring[2];
            if (!used && EdgeBetween(ring[k - 1], v) >= 0) {
                ring[k] = v;
                break;
            }
        }
    }
    return ring;
}

std::array<Face, 6> Faces() {
    std::array<Face, 6> faces;
    int n = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            std::vector<int> on;
            for (int v = 0; v < 8; ++v) {
                if (kCorner[v][axis] == side) on.push_back(v);
            }
            Vector normal;
            (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = side == 0 ? -1.0f : 1.0f;
            faces[n++] = {RoundTheFace(on), normal};
        }
    }
    return faces;
}

/// Orients the cut so that, looking at the face from outside, `below` lies on its right.
Segment Oriented(int a, int b, int below, const Vector& normal) {
    const Vector p = Midpoint(a), q = Midpoint(b);
    const Vector right = (q - p).Cross(normal);
    return right.Dot(CornerAt(below) - p) > 0 ? Segment{a, b} : Segment{b, a};
}

void AddFaceCuts(const Face& face, int config, std::vector<Segment>& cuts) {
    const auto below = [&](int k) { return (config >> face.corners[k & 3] & 1) != 0; };
    const auto edge = [&](int k) {
        return EdgeBetween(face.corners[k & 3], face.corners[(k + 1) & 3]);
    };
    int count = 0;
    for (int k = 0; k < 4; ++k) count += below(k) ? 1 : 0;
    if (count == 0 || count == 4) return;
    if (count == 2 && below(0) == below(2)) {
        // Opposite corners below: each is cut off by itself.
        for (int k = 0; k < 4; ++k) {
            if (below(k))
                cuts.push_back(Oriented(edge(k + 3), edge(k), face.corners[k], face.normal));
        }
        return;
    }
    std::array<int, 2> crossed{};
    int found = 0;
    int a_below = -1;
    for (int k = 0; k < 4; ++k) {
        if (below(k) != below(k + 1)) crossed[found++] = edge(k);
        if (below(k)) a_below = face.corners[k];
    }
    cuts.push_back(Oriented(crossed[0], crossed[1], a_below, face.normal));
}

/// The flat normal that a fluid gives the triangle, in GL's coordinates: z turned round, and the
/// cross product of the field's coordinates negated.
Vector DrawnNormal(const Vector& p1, const Vector& p2, const Vector& p3) {
    const Vector n = (p2 - p1).Cross(p3 - p2);
    return {-n.x, -n.y, n.z};
}

std::uint16_t CrossedEdges(int config) {
    std::uint16_t crossed = 0;
    for (int edge = 0; edge < 12; ++edge) {
        const auto [a, b] = CubeTables::kEdgeEnds[edge];
        if (((config >> a) ^ (config >> b)) & 1) crossed |= 1 << edge;
    }
    return crossed;
}

/// Each crossed edge starts one cut and ends another: follows them into closed loops of edges.
std::vector<std::vector<int>> FollowLoops(const std::vector<Segment>& cuts) {
    std::vector<std::vector<int>> loops;
    std::vector<bool> taken(cuts.size(), false);
    for (std::size_t first = 0; first < cuts.size(); ++first) {
        if (taken[first]) continue;
        std::vector<int> loop;
        std::size_t at = first;
        while (!taken[at]) {
            taken[at] = true;
            loop.push_back(cuts[at].from);
            for (std::size_t next = 0; next < cuts.size(); ++next) {
                if (!taken[next] && cuts[next].from == cuts[at].to) {
                    at = next;
                    break;
                }
            }
        }
        loops.push_back(loop);
    }
    return loops;
}

/// Turns the loop to start at a point from which its fan makes no triangle of three points in a
/// line.
void StartFanWhereNoneIsFlat(std::vector<int>& loop) {
    for (std::size_t turn = 0; turn < loop.size(); ++turn) {
        bool flat = false;
        for (std::size_t k = 1; k + 1 < loop.size(); ++k) {
            const Vector n = (Midpoint(loop[k]) - Midpoint(loop[0]))
                                 .Cross(Midpoint(loop[k + 1]) - Midpoint(loop[k]));
            flat = flat || n.SquaredLength() < 1e-6f;
        }
        if (!flat) return;
        std::rotate(loop.begin(), loop.begin() + 1, loop.end());
    }
}

using TriangleRow = decltype(CubeTables::triangles)::value_type;

TriangleRow Triangulate(int config, const std::array<Face, 6>& faces) {
    std::vector<Segment> cuts;
    for (const Face& face : faces) AddFaceCuts(face, config, cuts);
    TriangleRow row;
    row.fill(-1);
    int n = 0;
    for (std::vector<int>& loop : FollowLoops(cuts)) {
        StartFanWhereNoneIsFlat(loop);
        for (std::size_t k = 1; k + 1 < loop.size(); ++k) {
            if (n + 3 >= static_cast<int>(row.size())) std::abort();  // More than five.
            row[n++] = static_cast<std::int8_t>(loop[0]);
            row[n++] = static_cast<std::int8_t>(loop[k]);
            row[n++] = static_cast<std::int8_t>(loop[k + 1]);
        }
    }
    return row;
}

/// One rule orients every cut alike; the case of one corner below tells which way that winds, and
/// every triangle is turned if it winds against the normal that a fluid draws.
void WindAsDrawn(CubeTables& tables) {
    const auto& one = tables.triangles[1];
    const Vector p1 = Midpoint(one[0]), p2 = Midpoint(one[1]), p3 = Midpoint(one[2]);
    const Vector drawn = DrawnNormal(p1, p2, p3);
    const Vector toward = CornerAt(0) - (p1 + p2 + p3) / 3;
    const Vector toward_drawn{toward.x, toward.y, -toward.z};
    if (drawn.Dot(toward_drawn) >= 0) return;
    for (auto& row : tables.triangles) {
        for (int k = 0; row[k] >= 0; k += 3) std::swap(row[k + 1], row[k + 2]);
    }
}

CubeTables Make() {
    CubeTables tables;
    const std::array<Face, 6> faces = Faces();
    for (int config = 0; config < 256; ++config) {
        tables.edges[config] = CrossedEdges(config);
        tables.triangles[config] = Triangulate(config, faces);
    }
    WindAsDrawn(tables);
    return tables;
}

}  // namespace

const CubeTables& CubeTables::Get() {
    static const CubeTables tables = Make();
    return tables;
}

}  // namespace lumora::engine
