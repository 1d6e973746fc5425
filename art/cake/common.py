"""Shared drawing helpers for the cake dish pictures (Python 3 standard library only)."""
import math
import os

OL = "#5a3b2e"          # the game's warm outline colour
SW = 3                  # outline width
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "pictures"))

CREAM = "#fff4e0"
WOOD = "#c98b52"
WOOD2 = "#a86a3a"
TOMATO = "#e8453c"
LEAF = "#5cb85c"
CHEESE = "#ffcc33"
DOUGH = "#f3d9a4"
CHOC = "#6b3e26"
PINK = "#ff8fb1"
SKY = "#8fd3ff"

written = []


def write(name, w, h, body, defs=""):
    """One picture: width, height and viewBox are its size in design units."""
    d = "<defs>%s</defs>\n" % defs if defs else ""
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
           % (w, h, w, h, d, body))
    path = os.path.join(OUT, name + ".svg")
    with open(path, "w") as f:
        f.write(svg)
    written.append(path)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly(points, fill, stroke=OL, sw=SW, extra=""):
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>' % (
        pts(points), fill, stroke, f(sw), extra)


def path(d, fill, stroke=OL, sw=SW, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>' % (
        d, fill, stroke, f(sw), extra)


def ellipse(cx, cy, rx, ry, fill, stroke=OL, sw=SW, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, stroke, f(sw), extra)


def circle(cx, cy, r, fill, stroke=OL, sw=SW, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(cx), f(cy), f(r), fill, stroke, f(sw), extra)


def rect(x, y, w, h, rx, fill, stroke=OL, sw=SW, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>' % (
        f(x), f(y), f(w), f(h), f(rx), fill, stroke, f(sw), extra)


def line(x1, y1, x2, y2, stroke, sw, extra=""):
    return '<path d="M%s,%s L%s,%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
        f(x1), f(y1), f(x2), f(y2), stroke, f(sw), extra)


def g(body, transform=""):
    return '<g transform="%s">%s</g>' % (transform, body) if transform else "<g>%s</g>" % body


def ellipse_pts(cx, cy, rx, ry, a0=0.0, a1=2 * math.pi, n=120):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def heart_path(cx, cy, s, sy=1.0):
    """A rounded heart centred on (cx, cy), s is its half width."""
    p = []
    for i in range(80):
        t = 2 * math.pi * i / 80
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        p.append((cx + x * s / 16.0, cy + (y + 2.5) * s / 16.0 * sy))
    return p


def soft_shadow(cx, cy, rx, ry, blur, op, fid):
    defs = '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(blur))
    return defs, '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s" filter="url(#%s)"/>' % (
        f(cx), f(cy), f(rx), f(ry), OL, f(op), fid)


def lingrad(gid, c1, c2, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, x2, y2, c1, c2))


def rot(p, a, c=(0, 0)):
    a = math.radians(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))
