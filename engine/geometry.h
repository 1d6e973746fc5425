// Points, sizes, boxes and 2D affine transforms. Screen space has its origin at the
// bottom-left corner with y pointing up; rotations are in degrees, positive clockwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace kk {

struct Vec2 {
    float x = 0;
    float y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
};

struct Size {
    float width = 0;
    float height = 0;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
};

// An axis-aligned box. A box with no width or no height is empty: it contains nothing
// and meets nothing, so a node scaled to 0 can never be hit.
struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    bool empty() const { return size.width <= 0 || size.height <= 0; }
    // Edges count as inside.
    bool containsPoint(Vec2 p) const {
        return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Boxes that only touch along an edge intersect.
    bool intersectsRect(const Rect& o) const {
        return !empty() && !o.empty() &&
               !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine identity() { return {}; }
    static Affine translation(float x, float y) {
        Affine t;
        t.tx = x;
        t.ty = y;
        return t;
    }
    static Affine scaling(float sx, float sy) {
        Affine t;
        t.a = sx;
        t.d = sy;
        return t;
    }
    // Clockwise by `degrees` in a y-up space. A turn within a hair of a quarter turn is
    // made exact, so a hand turned by 180 stays a plain, upright-box copy when drawn.
    static Affine rotation(float degrees) {
        const double r = degrees * M_PI / 180.0;
        auto snap = [](double v) {
            if (std::abs(v) < 1e-6)
                return 0.0f;
            if (std::abs(std::abs(v) - 1) < 1e-6)
                return v < 0 ? -1.0f : 1.0f;
            return static_cast<float>(v);
        };
        const float cs = snap(std::cos(r)), sn = snap(std::sin(r));
        Affine t;
        t.a = cs;
        t.b = -sn;
        t.c = sn;
        t.d = cs;
        return t;
    }
    bool operator==(const Affine& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    // (this * o)(p) = this(o(p))
    Affine operator*(const Affine& o) const {
        Affine r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // A singular transform (scale 0) has no inverse; the result is then the identity.
    Affine inverse() const {
        const float det = a * d - b * c;
        if (det == 0)
            return {};
        Affine r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        r.tx = (c * ty - d * tx) / det;
        r.ty = (b * tx - a * ty) / det;
        return r;
    }
    // The axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const {
        const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                           apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace kk
