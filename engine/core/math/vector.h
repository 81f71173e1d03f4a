#pragma once

#include <algorithm>
#include <cmath>

namespace lumora::engine {

inline float VectorLength(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

/// A point or a direction. The product and the quotient of two vectors are taken per component.
struct Vector {
    float x = 0;
    float y = 0;
    float z = 0;

    /// The component along `axis`: 0 is x, 1 is y, 2 is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr void Set(float new_x, float new_y, float new_z) { *this = {new_x, new_y, new_z}; }
    constexpr float X() const { return x; }
    constexpr float Y() const { return y; }
    constexpr float Z() const { return z; }

    constexpr bool operator==(const Vector&) const = default;

    constexpr Vector operator-() const { return {-x, -y, -z}; }
    constexpr Vector operator+(const Vector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector operator-(const Vector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector operator*(const Vector& v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector operator/(const Vector& v) const { return {x / v.x, y / v.y, z / v.z}; }
    constexpr Vector operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector operator/(float d) const { return {x / d, y / d, z / d}; }

    constexpr Vector& operator+=(const Vector& v) { return *this = *this + v; }
    constexpr Vector& operator-=(const Vector& v) { return *this = *this - v; }
    constexpr Vector& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr float Dot(const Vector& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector Cross(const Vector& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }

    constexpr float SquaredLength() const { return Dot(*this); }
    float Length() const { return VectorLength(x, y, z); }
    float Distance(const Vector& v) const { return (*this - v).Length(); }

    /// The same direction at length 1. A vector without length gives (0, 0, 0).
    Vector Normalized() const {
        const float length = Length();
        return length > 0 ? *this / length : Vector{};
    }

    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

constexpr Vector operator*(float factor, const Vector& v) { return v * factor; }

/// Converts between the caller's coordinates (z into the screen) and GL's (z out of it).
constexpr Vector FlipZ(const Vector& v) { return {v.x, v.y, -v.z}; }

/// The smaller of each pair of components.
constexpr Vector Min(const Vector& a, const Vector& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

/// The larger of each pair of components.
constexpr Vector Max(const Vector& a, const Vector& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

/// `from` at `t` = 0, `to` at `t` = 1.
constexpr Vector Lerp(const Vector& from, const Vector& to, float t) {
    return from + (to - from) * t;
}

/// The heading of a direction in degrees: 0 along +z, -90 along +x.
float VectorYaw(const Vector& direction);

/// The slope of a direction in degrees: -90 straight up, exactly 0 when level, 90 straight down.
float VectorPitch(const Vector& direction);

}  // namespace lumora::engine
