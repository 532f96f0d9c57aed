/*
 * Plane geometry for placing, drawing and hitting nodes. An Affine carries points from a node's
 * space to its parent's; products of them reach further out, and inverses lead back in. Rects stay
 * aligned to the axes, so a turned one is represented by the box around it.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace tallowby {

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

template <class T>
constexpr T mix(T from, T to, float t) {
    return from + (to - from) * t;
}

struct Rect {
    Vec2 origin{};
    Vec2 size{};

    constexpr Vec2 end() const { return origin + size; }
    constexpr Vec2 centre() const { return origin + size * 0.5f; }
    constexpr bool empty() const { return size.x <= 0 || size.y <= 0; }
    // The far edges are outside, so rectangles that share an edge never both claim a point on it.
    constexpr bool contains(Vec2 p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x < end().x && p.y < end().y;
    }
    // Rectangles that do not meet give a zero or negative size, which empty() reports and
    // contains() rejects.
    constexpr Rect intersection(Rect other) const {
        const Vec2 low{std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)};
        const Vec2 high{std::min(end().x, other.end().x), std::min(end().y, other.end().y)};
        return {low, high - low};
    }
};

/// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine from(Vec2 position, float degrees, Vec2 scale) {
        // Skipping the trigonometry at zero degrees keeps the axes exact. At 90 degrees the x axis
        // becomes about (0, 1) and the y axis (-1, 0).
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(toRadians(degrees));
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return origin + direction(p); }
    // The right-hand transform applies first: (a * b)(p) is a(b(p)), so parents stand on the left.
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// A collapsed transform has no inverse; everything then maps to the origin.
    constexpr Affine inverse() const {
        const float det = determinant();
        if (det == 0) return {{}, {}, {}};
        Affine result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
        // Needs the inverted axes already in place. With scale (2, 4) and origin (10, 20) the axes
        // become (0.5, 0) and (0, 0.25), and the origin (-5, -5), which takes (10, 20) back to
        // zero.
        result.origin = -result.direction(origin);
        return result;
    }

    Rect bounds(Rect rect) const {
        // Absolute values keep flips and turns from cancelling out: a 10 by 10 square turned 45
        // degrees needs a box about 14.14 wide.
        const Vec2 extent{std::abs(xAxis.x) * rect.size.x + std::abs(yAxis.x) * rect.size.y,
                          std::abs(xAxis.y) * rect.size.x + std::abs(yAxis.y) * rect.size.y};
        return {(*this)(rect.centre()) - extent * 0.5f, extent};
    }
};

}  // namespace tallowby
