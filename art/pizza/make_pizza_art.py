#!/usr/bin/env python3
"""Writes the SVG sources of the pizza dish's pictures (toppings table, oven, finished pizza).

Run from anywhere: python3 art/pizza/make_pizza_art.py
then render with art/render.sh art/pictures/<name>.svg ...
Every picture's width and height are its size in design units.
The title's lettering is set in Comic Neue Bold (Debian: fonts-comic-neue), needed only to re-render it.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "pictures")

INK = "#5a3b2e"
LINE = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"'

CREAM = "#fff4e0"
WOOD = "#c98b52"
WOOD_DARK = "#a86a3a"
TOMATO = "#e8453c"
LEAF = "#5cb85c"
CHEESE = "#ffcc33"
DOUGH = "#f3d9a4"
SKY = "#8fd3ff"


def svg(name, w, h, body, defs=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n')
    if defs:
        text += f"<defs>{defs}</defs>\n"
    text += body + "\n</svg>\n"
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def shadow(cx, cy, rx, ry, op=0.18):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" opacity="{op}"/>'


def lin(id_, a, b, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient>')


def blob(cx, cy, r, n, wobble, seed, rot=0.0, sx=1.0, sy=1.0):
    """A closed, softly irregular round shape as a smooth path."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        rr = r * (1 + rnd.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a) * sx, cy + rr * math.sin(a) * sy))
    return smooth(pts)


def smooth(pts):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
    return d + " Z"


def scatter(seed, n, cx, cy, rx, ry, min_gap):
    """Points spread evenly-ish inside an ellipse."""
    rnd = random.Random(seed)
    pts = []
    tries = 0
    while len(pts) < n and tries < 5000:
        tries += 1
        a = rnd.uniform(0, 2 * math.pi)
        t = math.sqrt(rnd.uniform(0, 1))
        x, y = cx + rx * t * math.cos(a), cy + ry * t * math.sin(a)
        if all((x - px) ** 2 + (y - py) ** 2 >= min_gap ** 2 for px, py in pts):
            pts.append((x, y))
    return pts


def rotated_bounds(tilt, x0, x1, y0, y1):
    """Bounds of a rectangle around (0,0) after an SVG rotate(tilt)."""
    a = math.radians(tilt)
    xs, ys = [], []
    for x in (x0, x1):
        for y in (y0, y1):
            xs.append(x * math.cos(a) - y * math.sin(a))
            ys.append(x * math.sin(a) + y * math.cos(a))
    return min(xs), max(xs), min(ys), max(ys)


def rot_point(tilt, x, y):
    a = math.radians(tilt)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


# ---------------------------------------------------------------- toppings (small pieces)

def onion_ring(cx, cy, r, sw=3):
    """A purple onion ring: a band with a pale inner layer line."""
    ri = r * 0.58
    d = (f"M{cx - r},{cy} a{r},{r} 0 1 0 {2 * r},0 a{r},{r} 0 1 0 {-2 * r},0 Z "
         f"M{cx - ri},{cy} a{ri},{ri} 0 1 1 {2 * ri},0 a{ri},{ri} 0 1 1 {-2 * ri},0 Z")
    mid = (r + ri) / 2
    return (f'<path d="{d}" fill="#b45fae" fill-rule="evenodd" stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{mid:.1f}" fill="none" stroke="#f0d2ee" stroke-width="{max(2.5, r * 0.12):.1f}"/>')


def tomato_slice(cx, cy, r, sw=3):
    out = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{TOMATO}" stroke="{INK}" stroke-width="{sw}"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.8:.1f}" fill="#ff6f5e"/>'
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        px, py = cx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a)
        out += (f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.3:.1f}" '
                f'transform="rotate({math.degrees(a) + 90:.0f} {px:.1f} {py:.1f})" fill="#ffd0a0"/>')
        out += f'<circle cx="{px:.1f}" cy="{py:.1f}" r="{max(2.2, r * 0.09):.1f}" fill="#f5b630"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.16:.1f}" fill="#ffd0a0"/>'
    return out


def kiwi_slice(cx, cy, r, sw=3):
    out = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#8a5a2b" stroke="{INK}" stroke-width="{sw}"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.84:.1f}" fill="#8cc63f"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="#a8d65a"/>'
    out += f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.3:.1f}" ry="{r * 0.24:.1f}" fill="#f3f6c8"/>'
    for k in range(10):
        a = 2 * math.pi * k / 10
        px, py = cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a)
        out += (f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{max(2.0, r * 0.07):.1f}" ry="{max(3.0, r * 0.12):.1f}" '
                f'transform="rotate({math.degrees(a) + 90:.0f} {px:.1f} {py:.1f})" fill="#2b2320"/>')
    return out


def olive_ring(cx, cy, r, sw=3):
    ri = r * 0.38
    d = (f"M{cx - r},{cy} a{r},{r} 0 1 0 {2 * r},0 a{r},{r} 0 1 0 {-2 * r},0 Z "
         f"M{cx - ri},{cy} a{ri},{ri} 0 1 1 {2 * ri},0 a{ri},{ri} 0 1 1 {-2 * ri},0 Z")
    return (f'<path d="{d}" fill="#3b2b38" fill-rule="evenodd" stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round"/>'
            f'<path d="M{cx - r * 0.62:.1f},{cy - r * 0.3:.1f} A{r * 0.7:.1f},{r * 0.7:.1f} 0 0 1 {cx - r * 0.05:.1f},{cy - r * 0.7:.1f}" '
            f'fill="none" stroke="#8e7a8c" stroke-width="{max(2.5, r * 0.16):.1f}" stroke-linecap="round"/>')


def lobed_leaf(cx, cy, r, rot, fill=LEAF, sw=3):
    """One flat coriander leaf: three round lobes with small teeth, its base at the bottom."""
    pts = []
    for k in range(48):
        f = 2 * math.pi * k / 48
        rr = r * (0.8 + 0.2 * math.cos(3 * f) + 0.05 * math.cos(15 * f))
        a = f - math.pi / 2 + math.radians(rot)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out = f'<path d="{smooth(pts)}" fill="{fill}" stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round"/>'
    for da in (-60, 0, 60):
        a = math.radians(rot + da) - math.pi / 2
        out += (f'<path d="M{cx:.1f},{cy:.1f} L{cx + r * 0.6 * math.cos(a):.1f},{cy + r * 0.6 * math.sin(a):.1f}" '
                f'stroke="#3f8f3f" stroke-width="2.5" stroke-linecap="round"/>')
    return out


def coriander_leaf(cx, cy, s, rot=0, sw=3):
    """A coriander sprig: three lobed leaves on a short forked stem."""
    g = f'<g transform="translate({cx} {cy}) rotate({rot})">'
    g += f'<path d="M0,{16 * s:.1f} L0,0 M0,{6 * s:.1f} L{-8 * s:.1f},{-2 * s:.1f} M0,{6 * s:.1f} L{8 * s:.1f},{-2 * s:.1f}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    g += f'<path d="M0,{16 * s:.1f} L0,0 M0,{6 * s:.1f} L{-8 * s:.1f},{-2 * s:.1f} M0,{6 * s:.1f} L{8 * s:.1f},{-2 * s:.1f}" fill="none" stroke="#4f9f45" stroke-width="3" stroke-linecap="round"/>'
    g += lobed_leaf(-10 * s, -6 * s, 9 * s, -55, "#6cc56a", sw)
    g += lobed_leaf(10 * s, -6 * s, 9 * s, 55, "#6cc56a", sw)
    g += lobed_leaf(0, -12 * s, 10 * s, 0, LEAF, sw)
    return g + "</g>"


# A piece's box is what meets the pizza zone when the finger lifts. The hand's sweep ends
# just above the dough (y 441 and 431), so the box reaches 115 below and above the piece:
# a piece let go where the hand shows still lands, while one left on the shelf (y 657 and
# up) stays clear of the zone's top edge at 345. The box is only 70 wide, so sideways a
# piece lands where the dough is (x 376 to 706). The piece itself is drawn in the middle.
PIECE_W, PIECE_H = 70, 230


def piece(name, w, h, body):
    dx, dy = (PIECE_W - w) / 2, (PIECE_H - h) / 2
    svg(name, PIECE_W, PIECE_H, f'<g transform="translate({dx:g} {dy:g})">{body}</g>')


def pieces():
    piece("Veg_onion", 50, 50, onion_ring(25, 25, 22))
    piece("Veg_tomato", 50, 50, tomato_slice(25, 25, 22))
    piece("Veg_kiwi", 50, 50, kiwi_slice(25, 25, 22))
    piece("Veg_olive", 34, 34, olive_ring(17, 17, 14))
    piece("Veg_corianderindian", 48, 46, coriander_leaf(24, 25, 1.05))


# ---------------------------------------------------------------- shelf sources (110 x 100)

def bowl(x0, x1, top, bottom, body, rim):
    """A small bowl seen from the front: rim ellipse at `top`, rounded belly down to `bottom`."""
    cx = (x0 + x1) / 2
    w = x1 - x0
    d = (f"M{x0},{top} C{x0},{bottom - 4} {x0 + w * 0.2},{bottom} {cx},{bottom} "
         f"C{x1 - w * 0.2},{bottom} {x1},{bottom - 4} {x1},{top} Z")
    out = f'<path d="{d}" fill="{body}" {LINE}/>'
    out += (f'<path d="M{x0 + 10},{top + 12} C{x0 + 14},{bottom - 12} {x0 + 24},{bottom - 6} {x0 + 34},{bottom - 5}" '
            f'fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    rim_el = f'<ellipse cx="{cx}" cy="{top}" rx="{w / 2}" ry="7" fill="{rim}" {LINE}/>'
    return out, rim_el


def sources():
    # onion: a whole red onion and a cut half showing its rings
    b = shadow(55, 93, 46, 5)
    bulb = ("M40,22 C37,30 12,38 12,62 C12,82 28,92 42,92 C58,92 72,82 72,62 "
            "C72,38 47,30 44,22 Z")
    b += f'<path d="{bulb}" fill="#9b4f96" {LINE}/>'
    b += (f'<path d="M42,30 C26,44 24,72 36,90 M42,30 C58,44 60,72 48,90 M42,30 C42,50 42,70 42,91" '
          f'fill="none" stroke="#c57fc0" stroke-width="4" stroke-linecap="round"/>')
    b += f'<path d="M39,23 C38,14 40,8 44,4 C46,10 46,16 45,23 Z" fill="#b8d98a" {THIN}/>'
    b += f'<path d="M34,91 L30,96 M42,92 L42,97 M50,91 L54,96" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    b += f'<path d="M22,52 C24,44 28,40 32,38" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.55"/>'
    # the half onion, cut face towards us
    b += f'<path d="M62,92 C58,70 70,52 84,52 C98,52 108,70 104,92 Z" fill="#f7e6f6" {LINE}/>'
    for k, r in enumerate((32, 24, 16, 8)):
        col = "#b45fae" if k % 2 == 0 else "#d9a6d5"
        b += (f'<path d="M{83 - r * 0.62:.1f},92 C{83 - r * 0.62:.1f},{92 - r * 1.05:.1f} '
              f'{83 + r * 0.62:.1f},{92 - r * 1.05:.1f} {83 + r * 0.62:.1f},92" fill="none" stroke="{col}" stroke-width="4"/>')
    b += f'<path d="M62,92 C58,70 70,52 84,52 C98,52 108,70 104,92 Z" fill="none" {LINE}/>'
    b += f'<path d="M60,92 L106,92" {LINE}/>'
    svg("onion", 110, 100, b)

    # tomato: a blue bowl heaped with tomato slices, a whole tomato behind
    b = shadow(55, 94, 48, 5)
    b += f'<circle cx="76" cy="34" r="22" fill="{TOMATO}" {LINE}/>'
    b += f'<path d="M68,14 L76,19 L84,13 L82,21 L90,22 L80,25 L76,31 L72,25 L63,23 L70,20 Z" fill="{LEAF}" {THIN}/>'
    b += f'<path d="M62,30 C63,25 66,22 70,21" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
    body, rim = bowl(6, 104, 58, 94, "#8fd3ff", "#6cc0f0")
    b += tomato_slice(30, 46, 17) + tomato_slice(56, 40, 17)
    b += rim.replace('fill="#6cc0f0"', 'fill="#5aa9d6"')
    b += tomato_slice(42, 56, 16)
    b += body
    b += f'<path d="M20,74 L90,74" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-dasharray="1 13" opacity="0.9"/>'
    svg("bowl_tomato", 110, 100, b)

    # kiwi: a whole fuzzy kiwi and a cut half
    b = shadow(55, 93, 48, 5)
    b += f'<ellipse cx="38" cy="60" rx="32" ry="30" fill="#9a6a3a" {LINE}/>'
    rnd = random.Random(7)
    for _ in range(18):
        x, y = rnd.uniform(14, 60), rnd.uniform(38, 84)
        if ((x - 38) / 28) ** 2 + ((y - 60) / 26) ** 2 < 1:
            b += f'<path d="M{x:.1f},{y:.1f} l3,-2" stroke="#6b4423" stroke-width="3" stroke-linecap="round"/>'
    b += f'<path d="M16,48 C20,40 26,35 33,33" fill="none" stroke="#c49a6c" stroke-width="5" stroke-linecap="round"/>'
    b += f'<ellipse cx="76" cy="64" rx="30" ry="29" fill="#8a5a2b" {LINE}/>'
    b += f'<ellipse cx="76" cy="64" rx="25" ry="24" fill="#8cc63f"/>'
    b += f'<ellipse cx="76" cy="64" rx="18" ry="17" fill="#a8d65a"/>'
    b += f'<ellipse cx="76" cy="64" rx="8" ry="7" fill="#f3f6c8"/>'
    for k in range(12):
        a = 2 * math.pi * k / 12
        px, py = 76 + 12.5 * math.cos(a), 64 + 12 * math.sin(a)
        b += (f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="2.2" ry="3.4" '
              f'transform="rotate({math.degrees(a) + 90:.0f} {px:.1f} {py:.1f})" fill="#2b2320"/>')
    svg("kiwi", 110, 100, b)

    # olive: a yellow bowl heaped with black olives
    b = shadow(55, 94, 48, 5)
    body, rim = bowl(6, 104, 58, 94, "#ffe08a", "#f5c24a")
    olives = [(24, 50), (44, 44), (64, 42), (84, 50), (34, 57), (56, 55), (76, 58), (52, 34), (72, 32), (32, 40)]
    back = [o for o in olives if o[1] < 52]
    front = [o for o in olives if o[1] >= 52]
    for x, y in sorted(back, key=lambda p: p[1]):
        b += f'<ellipse cx="{x}" cy="{y}" rx="12" ry="10" fill="#3b2b38" {LINE}/>'
        b += f'<ellipse cx="{x - 4}" cy="{y - 3}" rx="4" ry="2.5" fill="#8e7a8c"/>'
    b += rim.replace('fill="#f5c24a"', 'fill="#d99a2b"')
    for x, y in front:
        b += f'<ellipse cx="{x}" cy="{y}" rx="12" ry="10" fill="#3b2b38" {LINE}/>'
        b += f'<ellipse cx="{x - 4}" cy="{y - 3}" rx="4" ry="2.5" fill="#8e7a8c"/>'
    b += body
    b += f'<path d="M20,76 L90,76" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-dasharray="1 13" opacity="0.9"/>'
    svg("bowl_olive", 110, 100, b)

    # coriander: a bunch of long stems tied with a red band, flat lobed leaves on top
    b = shadow(55, 94, 34, 5)
    tips = [(22, 40, -40), (38, 22, -15), (56, 16, 0), (74, 22, 15), (90, 40, 40), (34, 50, -30), (76, 50, 30)]
    for tx, ty, rot in tips:
        b += f'<path d="M55,92 C55,74 {tx},{ty + 28} {tx},{ty + 8}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
    for tx, ty, rot in tips:
        b += f'<path d="M55,92 C55,74 {tx},{ty + 28} {tx},{ty + 8}" fill="none" stroke="#4f9f45" stroke-width="3.5" stroke-linecap="round"/>'
    for k, (tx, ty, rot) in enumerate(tips):
        b += lobed_leaf(tx, ty, 15, rot, LEAF if k % 2 == 0 else "#6cc56a")
    b += f'<rect x="42" y="70" width="26" height="10" rx="5" fill="{TOMATO}" {LINE}/>'
    svg("corianderindian", 110, 100, b)


# ---------------------------------------------------------------- shelf panel (760 x 120)

def panel():
    d = lin("pb", "#fffaf0", "#f6e3c2")
    b = f'<rect x="10" y="4" width="740" height="96" rx="18" fill="url(#pb)" {LINE}/>'
    b += f'<rect x="20" y="13" width="720" height="78" rx="12" fill="none" stroke="#efd2a4" stroke-width="5"/>'
    # soft polka pattern on the back board
    for i in range(12):
        x = 58 + i * 60
        b += f'<circle cx="{x}" cy="30" r="5" fill="#f3d9b0" opacity="0.8"/>'
    # the plank the things stand on
    b += f'<rect x="2" y="92" width="756" height="24" rx="10" fill="{WOOD}" {LINE}/>'
    b += f'<rect x="12" y="95" width="736" height="6" rx="3" fill="#e2ab73"/>'
    b += f'<path d="M40,108 C140,104 260,112 380,108 C500,104 620,112 720,108" fill="none" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
    svg("phase1_panel", 760, 120, b, d)


# ---------------------------------------------------------------- board and dough (toppings scene)

def board():
    w, h = 440, 350
    d = lin("bw", "#d9a36c", WOOD)
    b = f'<rect x="14" y="22" width="{w - 20}" height="{h - 26}" rx="64" fill="{INK}" opacity="0.18"/>'
    b += f'<rect x="4" y="12" width="{w - 8}" height="{h - 22}" rx="60" fill="{WOOD_DARK}" {LINE}/>'
    b += f'<rect x="4" y="4" width="{w - 8}" height="{h - 24}" rx="60" fill="url(#bw)" {LINE}/>'
    for y, x0, x1 in ((60, 70, 190), (110, 250, 380), (250, 60, 170), (290, 240, 360), (170, 30, 90), (200, 360, 414)):
        b += (f'<path d="M{x0},{y} C{(2 * x0 + x1) / 3:.0f},{y - 5} {(x0 + 2 * x1) / 3:.0f},{y + 5} {x1},{y}" '
              f'fill="none" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round" opacity="0.45"/>')
    b += f'<path d="M40,40 C60,22 90,16 130,14" fill="none" stroke="#f0c590" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
    svg("wood_pizza_base", w, h, b, d)


def flour_dust(seed, n, cx, cy, rx, ry):
    out = ""
    for x, y in scatter(seed, n, cx, cy, rx, ry, 14):
        out += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="#ffffff" opacity="0.85"/>'
    return out


def dough_bases():
    S = 320
    c = S / 2
    # 1: a soft ball of dough
    d = lin("dg", "#f9e6bf", "#ecc98a")
    b = shadow(c + 6, c + 70, 86, 16, 0.16)
    b += flour_dust(3, 14, c, c + 10, 140, 120)
    b += f'<path d="{blob(c, c, 86, 9, 0.05, 11)}" fill="url(#dg)" {LINE}/>'
    b += f'<path d="M{c - 50},{c - 40} C{c - 36},{c - 62} {c - 10},{c - 72} {c + 16},{c - 70}" fill="none" stroke="#fff6e2" stroke-width="9" stroke-linecap="round"/>'
    b += f'<path d="M{c + 20},{c + 30} C{c + 34},{c + 24} {c + 44},{c + 12} {c + 48},{c}" fill="none" stroke="#d9b06c" stroke-width="4" stroke-linecap="round"/>'
    b += flour_dust(4, 5, c - 10, c - 10, 50, 40)
    svg("Pizza_base_1", S, S, b, d)

    # 2: pressed flat, still lumpy, with finger dents
    b = shadow(c + 6, c + 10, 124, 108, 0.14)
    b += flour_dust(5, 10, c, c, 150, 150)
    b += f'<path d="{blob(c, c, 120, 11, 0.08, 21, sy=0.94)}" fill="url(#dg)" {LINE}/>'
    for x, y, r in ((c - 40, c - 20, 16), (c + 30, c - 36, 14), (c + 10, c + 30, 17), (c - 44, c + 40, 12), (c + 56, c + 24, 12)):
        b += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8:.1f}" fill="#e3bd7b"/>'
        b += f'<path d="M{x - r * 0.6:.1f},{y - r * 0.55:.1f} A{r},{r * 0.8:.1f} 0 0 1 {x + r * 0.6:.1f},{y - r * 0.55:.1f}" fill="none" stroke="#c99a55" stroke-width="3" stroke-linecap="round"/>'
    b += f'<path d="M{c - 84},{c - 52} C{c - 66},{c - 84} {c - 30},{c - 104} {c + 10},{c - 106}" fill="none" stroke="#fff6e2" stroke-width="9" stroke-linecap="round"/>'
    svg("Pizza_base_2", S, S, b, d)

    # 3: a round, flat base with a raised crust rim
    b = shadow(c + 6, c + 8, 150, 150, 0.14)
    b += f'<circle cx="{c}" cy="{c}" r="150" fill="#ecc98a" {LINE}/>'
    b += f'<path d="M{c - 136},{c + 20} A137,137 0 0 1 {c + 20},{c - 136}" fill="none" stroke="#f7e2b5" stroke-width="8" stroke-linecap="round"/>'
    b += f'<circle cx="{c}" cy="{c}" r="124" fill="#f7e3b8" {LINE}/>'
    for x, y in scatter(31, 18, c, c, 100, 100, 34):
        b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.5" fill="#d9b06c"/>'
    b += f'<path d="M{c - 104},{c - 60} A120,120 0 0 1 {c - 30},{c - 116}" fill="none" stroke="#fffaf0" stroke-width="8" stroke-linecap="round"/>'
    svg("Pizza_base_3", S, S, b)

    # 4: tomato sauce and grated cheese on the base: ready for the toppings
    b = shadow(c + 6, c + 8, 150, 150, 0.14)
    b += f'<circle cx="{c}" cy="{c}" r="150" fill="#ecc98a" {LINE}/>'
    b += f'<path d="M{c - 136},{c + 20} A137,137 0 0 1 {c + 20},{c - 136}" fill="none" stroke="#f7e2b5" stroke-width="8" stroke-linecap="round"/>'
    b += f'<path d="{blob(c, c, 126, 16, 0.03, 41)}" fill="{TOMATO}" {LINE}/>'
    b += f'<path d="{blob(c, c, 104, 14, 0.08, 42)}" fill="#ffe27a"/>'
    rnd = random.Random(43)
    for x, y in scatter(44, 46, c, c, 100, 100, 18):
        a = rnd.uniform(0, 180)
        b += (f'<rect x="{x - 7:.1f}" y="{y - 2.5:.1f}" width="14" height="5" rx="2.5" fill="#fff3b0" '
              f'transform="rotate({a:.0f} {x:.1f} {y:.1f})"/>')
    for x, y in scatter(45, 16, c, c, 96, 96, 30):
        a = rnd.uniform(0, 180)
        b += (f'<rect x="{x - 7:.1f}" y="{y - 2.5:.1f}" width="14" height="5" rx="2.5" fill="#f5c24a" '
              f'transform="rotate({a:.0f} {x:.1f} {y:.1f})"/>')
    b += f'<path d="M{c - 104},{c - 60} A120,120 0 0 1 {c - 30},{c - 116}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.5"/>'
    svg("Pizza_base_4", S, S, b)

    # 5: baked: golden crust, melted bubbly cheese
    d5 = lin("cr", "#eab066", "#d08a42")
    b = shadow(c + 6, c + 8, 150, 150, 0.16)
    b += f'<circle cx="{c}" cy="{c}" r="150" fill="url(#cr)" {LINE}/>'
    for x, y in ((c - 120, c - 60), (c + 90, c - 100), (c + 130, c + 40), (c - 40, c + 136), (c - 136, c + 30), (c + 40, c - 134)):
        b += f'<ellipse cx="{x}" cy="{y}" rx="9" ry="6" fill="#b06a2e" opacity="0.7"/>'
    b += f'<path d="M{c - 130},{c - 40} A136,136 0 0 1 {c - 40},{c - 130}" fill="none" stroke="#f6d08e" stroke-width="8" stroke-linecap="round"/>'
    b += f'<path d="{blob(c, c, 126, 16, 0.03, 51)}" fill="#d8392f" {LINE}/>'
    b += f'<path d="{blob(c, c, 112, 13, 0.09, 52)}" fill="{CHEESE}"/>'
    for x, y in scatter(53, 14, c, c, 94, 94, 36):
        b += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="10" ry="7" fill="#f2a93b"/>'
        b += f'<ellipse cx="{x - 2:.1f}" cy="{y - 2:.1f}" rx="4" ry="2.5" fill="#ffe27a"/>'
    svg("Pizza_base_5", S, S, b, d5)


# ---------------------------------------------------------------- ketchup

def ketchup_bottle(tilt=0.0, squeeze=0.0):
    """The bottle drawn upright around (0,0), 160 tall, nozzle up; squeeze pinches its waist."""
    p = 14 * squeeze
    body = (f"M-22,-44 C-36,-40 -38,-28 -38,-14 C{-38 + p},6 {-38 + p},30 -38,52 C-38,72 -30,78 0,78 "
            f"C30,78 38,72 38,52 C{38 - p},30 {38 - p},6 38,-14 C38,-28 36,-40 22,-44 Z")
    g = f'<g transform="rotate({tilt})">'
    g += f'<path d="{body}" fill="{TOMATO}" {LINE}/>'
    g += f'<path d="M-28,-20 C-30,0 -30,30 -28,52" fill="none" stroke="#ff9a8f" stroke-width="7" stroke-linecap="round"/>'
    # label with a little tomato
    g += f'<ellipse cx="2" cy="22" rx="{26 - p * 0.6:.1f}" ry="24" fill="{CREAM}" {LINE}/>'
    g += f'<circle cx="2" cy="25" r="11" fill="{TOMATO}" {THIN}/>'
    g += f'<path d="M-5,14 L2,17 L9,13 L6,19 L2,22 L-2,19 Z" fill="{LEAF}" {THIN}/>'
    # cap and nozzle
    g += f'<rect x="-24" y="-56" width="48" height="16" rx="6" fill="#ffffff" {LINE}/>'
    g += f'<path d="M-14,-56 L-5,-80 Q0,-84 5,-80 L14,-56 Z" fill="#ffffff" {LINE}/>'
    g += f'<rect x="-6" y="-86" width="12" height="8" rx="4" fill="{TOMATO}" {LINE}/>'
    if squeeze:
        for s in (-1, 1):
            g += (f'<path d="M{s * 46},-4 L{s * 56},-8 M{s * 46},10 L{s * 58},10 M{s * 46},24 L{s * 56},28" '
                  f'stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    return g + "</g>"


def ketchup():
    # at rest: upright, standing on the counter
    b = shadow(43, 164, 38, 5)
    b += f'<g transform="translate(43 86)">{ketchup_bottle()}</g>'
    svg("katch_up_2", 86, 170, b)

    # squeezing: turned over, nozzle down towards the pizza on the left, a dollop coming out
    tilt = -140
    bx0, bx1, by0, by1 = rotated_bounds(tilt, -44, 44, -88, 80)
    nx, ny = rot_point(tilt, 0, -86)
    left = min(bx0, nx - 22)
    w = int(math.ceil(bx1 - left + 8))
    h = int(math.ceil(max(by1, ny + 62) - by0 + 8))
    cx, cy = 4 - left, 4 - by0
    tx, ty = cx + nx, cy + ny
    drop = (f"M{tx - 6:.1f},{ty:.1f} C{tx - 10:.1f},{ty + 14:.1f} {tx - 4:.1f},{ty + 22:.1f} {tx - 12:.1f},{ty + 36:.1f} "
            f"C{tx - 20:.1f},{ty + 50:.1f} {tx + 2:.1f},{ty + 58:.1f} {tx + 8:.1f},{ty + 44:.1f} "
            f"C{tx + 12:.1f},{ty + 32:.1f} {tx + 6:.1f},{ty + 16:.1f} {tx + 6:.1f},{ty:.1f} Z")
    b = f'<path d="{drop}" fill="#d8392f" {LINE}/>'
    b += f'<path d="M{tx - 8:.1f},{ty + 40:.1f} C{tx - 8:.1f},{ty + 46:.1f} {tx - 4:.1f},{ty + 48:.1f} {tx:.1f},{ty + 48:.1f}" fill="none" stroke="#ff9a8f" stroke-width="4" stroke-linecap="round"/>'
    b += f'<g transform="translate({cx} {cy})">{ketchup_bottle(tilt, 1.0)}</g>'
    svg("katch_up_1", w, h, b)

    # the drizzle on the pizza
    w, h = 130, 80
    wave = "M14,50 C26,18 40,18 46,44 C52,68 66,66 70,40 C74,14 90,12 96,38 C100,56 110,58 118,40"
    b = f'<path d="{wave}" fill="none" stroke="{INK}" stroke-width="21" stroke-linecap="round" stroke-linejoin="round"/>'
    b += f'<path d="{wave}" fill="none" stroke="#d8392f" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>'
    b += f'<path d="M22,36 C28,26 34,24 38,28 M80,22 C84,18 88,18 90,22" fill="none" stroke="#ff9a8f" stroke-width="4" stroke-linecap="round"/>'
    b += f'<circle cx="122" cy="64" r="6" fill="#d8392f" {THIN}/><circle cx="10" cy="18" r="5" fill="#d8392f" {THIN}/>'
    svg("katch_up", w, h, b)


# ---------------------------------------------------------------- salt shakers

def shaker(grain, grain_dot, band, cap_tone, tipped=False):
    """Upright glass shaker around (0,0), 116 tall: metal cap with holes, salt inside."""
    g = ""
    glass = "M-30,-16 C-34,-4 -36,20 -36,40 C-36,54 -30,58 -20,58 L20,58 C30,58 36,54 36,40 C36,20 34,-4 30,-16 Z"
    g += f'<path d="{glass}" fill="#e8f6fa" {LINE}/>'
    if tipped:
        fill = "M-30,-14 C-33,-4 -34,10 -35,24 C-20,30 10,18 35,28 C34,10 33,-4 30,-14 Z"
        spot = (0, 8, 24, 12)
    else:
        fill = "M-33,8 C-35,20 -34,30 -34,40 C-34,52 -28,55 -20,55 L20,55 C28,55 34,52 34,40 C34,30 35,20 33,8 C20,2 -20,14 -33,8 Z"
        spot = (0, 32, 26, 18)
    g += f'<path d="{fill}" fill="{grain}"/>'
    for x, y in scatter(sum(map(ord, grain)), 14, *spot, 9):
        g += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.5" fill="{grain_dot}"/>'
    g += f'<path d="{glass}" fill="none" {LINE}/>'
    g += f'<path d="M-22,-6 C-26,10 -27,28 -26,44" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
    g += f'<rect x="-36" y="-2" width="72" height="12" rx="5" fill="{band}" {LINE}/>'
    # cap
    g += f'<path d="M-32,-16 L-32,-30 C-32,-52 32,-52 32,-30 L32,-16 Z" fill="{cap_tone}" {LINE}/>'
    g += f'<rect x="-35" y="-22" width="70" height="10" rx="5" fill="{cap_tone}" {LINE}/>'
    for x, y in ((-12, -38), (0, -42), (12, -38), (-6, -30), (6, -30)):
        g += f'<circle cx="{x}" cy="{y}" r="3" fill="{INK}"/>'
    g += f'<path d="M-22,-34 C-20,-42 -14,-45 -8,-46" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
    return g


def salts():
    kinds = {
        "black_salt": ("#4a4350", "#7a7080", "#6b5c75", "#c9ced6"),
        "white_salt": ("#ffffff", "#dde3ea", SKY, "#dfe4ea"),
    }
    for name, (grain, dot, band, cap) in kinds.items():
        b = shadow(42, 118, 36, 4.5)
        b += f'<g transform="translate(42 60)">{shaker(grain, dot, band, cap)}</g>'
        svg(name, 84, 124, b)
        # pouring: tipped over towards the pizza on the lower right, grains falling
        w = h = 150
        tilt = 128
        bx0, bx1, by0, by1 = rotated_bounds(tilt, -37, 37, -53, 60)
        cx, cy = 4 - bx0, 4 - by0
        hx, hy = rot_point(tilt, 0, -50)
        hx, hy = cx + hx, cy + hy
        b = ""
        rnd = random.Random(len(name))
        n = 12
        for k in range(n):
            t = k / (n - 1)
            x = hx - 4 + rnd.uniform(-9, 9) + t * 10
            y = hy + 4 + t * (h - 8 - hy - 4)
            b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.6" fill="{grain}" stroke="{INK}" stroke-width="1.5"/>'
        b += f'<g transform="translate({cx:.1f} {cy:.1f}) rotate({tilt})">{shaker(grain, dot, band, cap, True)}</g>'
        svg(name + "_1", w, h, b)


def sprinkle(name, grain, seed, edge):
    w, h = 200, 120
    b = ""
    for x, y in scatter(seed, 46, w / 2, h / 2, 92, 52, 12):
        r = 3.2 + (x * 7 + y * 3) % 3 * 0.4
        b += f'<circle cx="{x + 1.2:.1f}" cy="{y + 1.5:.1f}" r="{r:.1f}" fill="{INK}" opacity="{edge}"/>'
        b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{grain}"/>'
    svg(name, w, h, b)


# ---------------------------------------------------------------- oven (pizza and cake)

OVEN_W, OVEN_H = 700, 540
OVEN_X0, OVEN_TOP = 162, 654          # design x of the left edge, design y of the top edge


def ox(dx):
    return dx - OVEN_X0


def oy(dy):
    return OVEN_TOP - dy


def oven(hot):
    d = lin("ob", "#f05a50", "#d23a32")
    d += ('<radialGradient id="gl" cx="0.5" cy="0.55" r="0.6">'
          + ('<stop offset="0" stop-color="#ffe9a0"/><stop offset="1" stop-color="#ff9a3c"/>' if hot else
             '<stop offset="0" stop-color="#8a746c"/><stop offset="1" stop-color="#5e4b45"/>')
          + '</radialGradient>')
    b = shadow(350, 526, 330, 10, 0.2)
    # feet
    for x in (70, 630):
        b += f'<rect x="{x - 28}" y="494" width="56" height="30" rx="10" fill="#6b5c5c" {LINE}/>'
    # body
    b += f'<rect x="10" y="40" width="670" height="462" rx="44" fill="url(#ob)" {LINE}/>'
    b += f'<path d="M40,80 C46,62 60,52 84,50" fill="none" stroke="#ff9a8f" stroke-width="8" stroke-linecap="round"/>'
    # top vent slots
    for k in range(6):
        x = 150 + k * 42
        b += f'<rect x="{x}" y="68" width="28" height="10" rx="5" fill="#a8302a"/>'
    # the oven cavity behind the door: seen when it is open and through the door's window
    cx0, cx1, cy0, cy1 = ox(240), ox(636), oy(507), oy(201)
    b += f'<rect x="{ox(228) - 4}" y="{oy(519) - 4}" width="{648 - 228 + 8}" height="{519 - 189 + 8}" rx="26" fill="#b8322b" {LINE}/>'
    b += f'<rect x="{cx0}" y="{cy0}" width="{cx1 - cx0}" height="{cy1 - cy0}" rx="18" fill="url(#gl)" {LINE}/>'
    inner = (cx0 + 40, cy0 + 34, cx1 - 40, cy1 - 34)
    wall = "#ffc46b" if hot else "#6e5a54"
    side = "#ffb04a" if hot else "#7c6862"
    b += (f'<path d="M{cx0 + 6},{cy0 + 6} L{inner[0]},{inner[1]} L{inner[0]},{inner[3]} L{cx0 + 6},{cy1 - 6} Z" fill="{side}" opacity="0.9"/>'
          f'<path d="M{cx1 - 6},{cy0 + 6} L{inner[2]},{inner[1]} L{inner[2]},{inner[3]} L{cx1 - 6},{cy1 - 6} Z" fill="{side}" opacity="0.9"/>')
    b += f'<rect x="{inner[0]}" y="{inner[1]}" width="{inner[2] - inner[0]}" height="{inner[3] - inner[1]}" rx="8" fill="{wall}" opacity="0.55"/>'
    # heating elements, top and bottom
    elem = "#ff4a2a" if hot else "#4a3a36"
    for y in (cy0 + 22, cy1 - 22):
        zig = f"M{cx0 + 30},{y}"
        for k in range(12):
            x = cx0 + 30 + (k + 1) * (cx1 - cx0 - 60) / 12
            zig += f" L{x:.1f},{y + (7 if k % 2 == 0 else -7)}"
        b += f'<path d="{zig}" fill="none" stroke="{INK}" stroke-width="10" stroke-linejoin="round" stroke-linecap="round"/>'
        b += f'<path d="{zig}" fill="none" stroke="{elem}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>'
    # the rack
    ry = oy(258)
    b += f'<path d="M{cx0 + 8},{ry} L{cx1 - 8},{ry}" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
    b += f'<path d="M{cx0 + 8},{ry} L{cx1 - 8},{ry}" stroke="#c9ced6" stroke-width="4" stroke-linecap="round"/>'
    for k in range(9):
        x = cx0 + 40 + k * (cx1 - cx0 - 80) / 8
        b += f'<path d="M{x:.1f},{ry} L{x - 8:.1f},{ry + 12}" stroke="#9aa0a8" stroke-width="4" stroke-linecap="round"/>'
    if hot:
        b += f'<rect x="{cx0}" y="{cy0}" width="{cx1 - cx0}" height="{cy1 - cy0}" rx="18" fill="none" stroke="#ffe08a" stroke-width="6" opacity="0.9"/>'
    b += f'<rect x="{cx0}" y="{cy0}" width="{cx1 - cx0}" height="{cy1 - cy0}" rx="18" fill="none" {LINE}/>'
    # hinge pins on the left of the door opening
    for y in (oy(470), oy(240)):
        b += f'<rect x="{ox(208)}" y="{y - 14}" width="16" height="28" rx="6" fill="#c9ced6" {LINE}/>'
    # control panel
    px0, px1 = ox(676), ox(806)
    b += f'<rect x="{px0}" y="{oy(540)}" width="{px1 - px0}" height="{540 - 180}" rx="22" fill="{CREAM}" {LINE}/>'
    # lamp
    lamp = "#ff7a2a" if hot else "#b9b3ad"
    if hot:
        b += f'<circle cx="{ox(741)}" cy="{oy(512)}" r="19" fill="#ffcc33" opacity="0.55"/>'
    b += f'<circle cx="{ox(741)}" cy="{oy(512)}" r="11" fill="{lamp}" {LINE}/>'
    b += f'<circle cx="{ox(738)}" cy="{oy(515)}" r="3.5" fill="#ffffff" opacity="0.8"/>'
    # socket the switch sits in
    b += f'<circle cx="{ox(741)}" cy="{oy(435)}" r="49" fill="#efe0c6" {LINE}/>'
    b += f'<circle cx="{ox(741)}" cy="{oy(435)}" r="34" fill="#d9c7a9"/>'
    # the timer track the progress slider runs down, cool at the top, hot at the bottom
    tx = ox(740)
    b += f'<rect x="{tx - 11}" y="{oy(376)}" width="22" height="{376 - 198}" rx="11" fill="#8a7a70" {LINE}/>'
    b += f'<rect x="{tx - 4}" y="{oy(370)}" width="8" height="{370 - 204}" rx="4" fill="#5e4b45"/>'
    cols = ["#ffe27a", "#ffcc33", "#ffb03a", "#ff8a2a", "#f5602a", TOMATO]
    for k, col in enumerate(cols):
        y = oy(362) + k * (oy(212) - oy(362)) / (len(cols) - 1)
        for side_x in (tx - 36, tx + 36):
            b += f'<circle cx="{side_x}" cy="{y:.1f}" r="6" fill="{col}" {THIN}/>'
    if hot:
        for k, x in enumerate((250, 350, 450)):
            wave = f"M{x},36 C{x - 12},26 {x + 12},18 {x},6"
            b += f'<path d="{wave}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            b += f'<path d="{wave}" fill="none" stroke="#ffb03a" stroke-width="4" stroke-linecap="round"/>'
    svg("hot_oven" if hot else "cold_oven", OVEN_W, OVEN_H, b, d)


def door_closed():
    w, h = 420, 330                 # design box: x 228..648, y 189..519
    d = lin("dr", "#fffaf0", "#f3e2c4")
    win = (30, 62, 352, 306)        # design x 258..580, y 457..213
    hole = (f"M0,0 H{w} V{h} H0 Z M{win[0] + 24},{win[1]} H{win[2] - 24} Q{win[2]},{win[1]} {win[2]},{win[1] + 24} "
            f"V{win[3] - 24} Q{win[2]},{win[3]} {win[2] - 24},{win[3]} H{win[0] + 24} Q{win[0]},{win[3]} {win[0]},{win[3] - 24} "
            f"V{win[1] + 24} Q{win[0]},{win[1]} {win[0] + 24},{win[1]} Z")
    d += f'<clipPath id="dc"><path d="{hole}" clip-rule="evenodd"/></clipPath>'
    b = f'<g clip-path="url(#dc)"><rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="url(#dr)" {LINE}/></g>'
    b += f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="none" {LINE}/>'
    # glass: a faint tint and two glints, the middle left clear to see inside
    b += f'<rect x="{win[0]}" y="{win[1]}" width="{win[2] - win[0]}" height="{win[3] - win[1]}" rx="24" fill="#bfe3e8" opacity="0.22"/>'
    b += f'<path d="M{win[0] + 22},{win[1] + 70} L{win[0] + 70},{win[1] + 18} M{win[0] + 22},{win[1] + 104} L{win[0] + 104},{win[1] + 20}" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.55"/>'
    b += f'<path d="M{win[2] - 60},{win[3] - 16} L{win[2] - 16},{win[3] - 58}" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.45"/>'
    b += f'<rect x="{win[0]}" y="{win[1]}" width="{win[2] - win[0]}" height="{win[3] - win[1]}" rx="24" fill="none" stroke="#6b5c5c" stroke-width="9"/>'
    b += f'<rect x="{win[0] - 4.5}" y="{win[1] - 4.5}" width="{win[2] - win[0] + 9}" height="{win[3] - win[1] + 9}" rx="28" fill="none" {LINE}/>'
    # three round studs on the top band
    for x in (140, 190, 240):
        b += f'<circle cx="{x}" cy="32" r="8" fill="#f0a33c" {LINE}/>'
    # the handle along the right edge (design x about 612, y 274..434): where the finger goes
    hx = 386
    b += f'<rect x="{hx - 14}" y="86" width="22" height="18" rx="5" fill="#c9ced6" {LINE}/>'
    b += f'<rect x="{hx - 14}" y="226" width="22" height="18" rx="5" fill="#c9ced6" {LINE}/>'
    b += f'<rect x="{hx - 4}" y="70" width="26" height="190" rx="13" fill="{WOOD}" {LINE}/>'
    b += f'<path d="M{hx + 3},88 L{hx + 3},150" stroke="#f0c590" stroke-width="6" stroke-linecap="round"/>'
    svg("close_door", w, h, b, d)


def door_open():
    # design box x -207..213, y 200..530: only its right half is on screen; the door is swung
    # out to the left on its hinges, showing its inner side
    w, h = 420, 330
    hinge, free = 412, 222
    top_h, bot_h = 22, 310          # hinge edge, matching the opening
    top_f, bot_f = 6, 326           # the free edge is nearer, so a little taller
    d = lin("di", "#f6e6c8", "#e8d2ac", vertical=False)
    face = f"M{free},{top_f + 18} Q{free},{top_f} {free + 18},{top_f + 3} L{hinge},{top_h} L{hinge},{bot_h} L{free + 18},{bot_f - 3} Q{free},{bot_f} {free},{bot_f - 18} Z"
    b = f'<path d="{face}" fill="url(#di)" {LINE}/>'
    # thickness strip along the free edge
    b += f'<path d="M{free},{top_f + 18} L{free - 12},{top_f + 24} L{free - 12},{bot_f - 24} L{free},{bot_f - 18} Z" fill="#d9c09a" {LINE}/>'
    # window on the inside of the door
    def lerp(a, bb, t):
        return a + (bb - a) * t
    wl, wr = free + 26, hinge - 26
    tl, bl = lerp(top_f, top_h, 0.13) + 52, lerp(bot_f, bot_h, 0.13) - 24
    tr, br = lerp(top_f, top_h, 0.87) + 48, lerp(bot_f, bot_h, 0.87) - 22
    glass = f"M{wl},{tl + 14} Q{wl},{tl} {wl + 14},{tl + 1} L{wr - 12},{tr} Q{wr},{tr} {wr},{tr + 12} L{wr},{br - 12} Q{wr},{br} {wr - 12},{br} L{wl + 14},{bl - 1} Q{wl},{bl} {wl},{bl - 14} Z"
    b += f'<path d="{glass}" fill="#bfe3e8" opacity="0.85"/>'
    b += f'<path d="M{wl + 20},{tl + 70} L{wl + 66},{tl + 24} M{wl + 20},{tl + 110} L{wl + 90},{tl + 40}" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>'
    b += f'<path d="{glass}" fill="none" stroke="#6b5c5c" stroke-width="9" stroke-linejoin="round"/>'
    b += f'<path d="{glass}" fill="none" {LINE}/>'
    # hinges
    for y in (60, 270):
        b += f'<rect x="{hinge - 12}" y="{y - 14}" width="14" height="28" rx="5" fill="#c9ced6" {LINE}/>'
    svg("open_door", w, h, b, d)


def pizza_in_oven(baked):
    # a pizza seen from the front through the oven window, lying on the rack
    w, h = 260, 100
    cx, cy, rx, ry, t = 130, 44, 124, 36, 14
    crust = "#e0a050" if baked else "#f3d9a4"
    crust_side = "#c47a3e" if baked else "#e3c18a"
    b = f'<path d="M{cx - rx},{cy} L{cx - rx},{cy + t} A{rx},{ry} 0 0 0 {cx + rx},{cy + t} L{cx + rx},{cy} Z" fill="{crust_side}" {LINE}/>'
    b += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{crust}" {LINE}/>'
    b += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 14}" ry="{ry - 7}" fill="{"#d8392f" if baked else TOMATO}"/>'
    b += f'<ellipse cx="{cx}" cy="{cy + 1}" rx="{rx - 26}" ry="{ry - 11}" fill="{CHEESE if baked else "#ffe27a"}"/>'
    if baked:
        for x, y in ((80, 38), (150, 52), (190, 36), (110, 56), (60, 50)):
            b += f'<ellipse cx="{x}" cy="{y}" rx="9" ry="4" fill="#f2a93b"/>'
    # toppings, squashed by the view
    tops = [("o", 64, 40), ("t", 100, 30), ("k", 140, 32), ("b", 178, 42), ("c", 206, 46), ("o", 160, 56),
            ("t", 196, 30), ("k", 84, 56), ("b", 118, 46), ("c", 132, 22), ("b", 54, 46), ("c", 96, 44)]
    for kind, x, y in tops:
        if kind == "o":
            b += f'<ellipse cx="{x}" cy="{y}" rx="11" ry="5" fill="none" stroke="#9b4f96" stroke-width="4"/>'
        elif kind == "t":
            b += f'<ellipse cx="{x}" cy="{y}" rx="11" ry="5" fill="{TOMATO}" {THIN}/>'
        elif kind == "k":
            b += f'<ellipse cx="{x}" cy="{y}" rx="10" ry="5" fill="#8cc63f" {THIN}/><ellipse cx="{x}" cy="{y}" rx="3" ry="1.6" fill="#f3f6c8"/>'
        elif kind == "b":
            b += f'<ellipse cx="{x}" cy="{y}" rx="7" ry="3.6" fill="#3b2b38"/>'
        else:
            b += f'<path d="M{x - 7},{y} Q{x},{y - 8} {x + 7},{y} Q{x},{y + 4} {x - 7},{y} Z" fill="{LEAF}" stroke="{INK}" stroke-width="2"/>'
    b += f'<path d="M{cx - rx + 20},{cy - 18} A{rx},{ry} 0 0 1 {cx - 30},{cy - ry + 1}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.45"/>'
    svg("pizza_2" if baked else "pizza_1", w, h, b)


def switch(on):
    w = h = 90
    c = 45
    b = ""
    if on:
        b += f'<circle cx="{c}" cy="{c}" r="44" fill="#ffcc33" opacity="0.45"/>'
    b += f'<circle cx="{c}" cy="{c}" r="38" fill="#c9ced6" {LINE}/>'
    b += f'<circle cx="{c}" cy="{c}" r="29" fill="{"#ffcc33" if on else CREAM}" {LINE}/>'
    ang = 45 if on else -45
    b += (f'<g transform="rotate({ang} {c} {c})"><rect x="{c - 7}" y="{c - 34}" width="14" height="40" rx="7" '
          f'fill="{TOMATO if on else "#8a7a70"}" {LINE}/></g>')
    b += f'<circle cx="{c}" cy="{c}" r="7" fill="{INK}"/>'
    b += f'<path d="M{c - 22},{c - 12} A26,26 0 0 1 {c - 8},{c - 24}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
    svg("on_btn" if on else "off_btn", w, h, b)


def status_bar():
    # the slider that runs down the oven's timer track while it bakes
    w, h = 84, 42
    d = lin("sb", "#ffb03a", "#f5602a")
    d += '<clipPath id="sc"><rect x="3" y="3" width="78" height="36" rx="18"/></clipPath>'
    b = f'<rect x="3" y="3" width="78" height="36" rx="18" fill="url(#sb)" {LINE}/>'
    b += '<g clip-path="url(#sc)">'
    for k in range(5):
        x = 4 + k * 20
        b += f'<path d="M{x},40 L{x + 14},2" stroke="#ffe08a" stroke-width="7" opacity="0.75"/>'
    b += '</g>'
    b += f'<rect x="3" y="3" width="78" height="36" rx="18" fill="none" {LINE}/>'
    b += f'<path d="M16,12 L40,12" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
    svg("status_bar", w, h, b, d)


# ---------------------------------------------------------------- conclusion title

def title():
    w, h = 460, 150
    b = ""
    # ribbon tails
    for s in (-1, 1):
        x0 = w / 2 + s * 200
        b += (f'<path d="M{x0 - s * 40},{72} L{x0 + s * 22},{72} L{x0 + s * 4},{100} L{x0 + s * 22},{128} '
              f'L{x0 - s * 40},{128} Z" fill="#c7362f" {LINE}/>')
    b += f'<path d="M40,62 Q230,40 420,62 L420,122 Q230,100 40,122 Z" fill="{TOMATO}" {LINE}/>'
    b += f'<path d="M56,70 Q230,50 404,70" fill="none" stroke="#ff9a8f" stroke-width="6" stroke-linecap="round"/>'
    text = ('<text x="230" y="108" text-anchor="middle" font-family="Comic Neue" font-weight="bold" '
            'font-size="52" letter-spacing="1"')
    b += f'{text} fill="none" stroke="{INK}" stroke-width="10" stroke-linejoin="round">Yummy Pizza!</text>'
    b += f'{text} fill="{CREAM}">Yummy Pizza!</text>'
    # a slice and two stars above the ribbon
    b += f'<g transform="translate(230 6)">'
    b += f'<path d="M-34,4 Q0,-8 34,4 L0,52 Z" fill="{CHEESE}" {LINE}/>'
    b += f'<path d="M-36,4 Q0,-10 36,4 L32,12 Q0,0 -32,12 Z" fill="#e0a050" {LINE}/>'
    b += f'<circle cx="-8" cy="18" r="6" fill="{TOMATO}" {THIN}/><circle cx="10" cy="22" r="5" fill="{TOMATO}" {THIN}/><circle cx="0" cy="34" r="4" fill="#3b2b38"/>'
    b += '</g>'

    def star(cx, cy, r, col):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.48
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(pts)}" fill="{col}" {LINE}/>'
    b += star(130, 30, 20, CHEESE) + star(330, 30, 20, CHEESE) + star(70, 40, 12, "#ff8fb1") + star(390, 40, 12, SKY)
    svg("Phase1_pizza_conclusion", w, h, b)


def main():
    pieces()
    sources()
    panel()
    board()
    dough_bases()
    ketchup()
    salts()
    sprinkle("phase1_black_salt", "#3f3a46", 61, 0.0)
    sprinkle("phase1_white_salt", "#ffffff", 62, 0.45)
    oven(False)
    oven(True)
    door_closed()
    door_open()
    pizza_in_oven(False)
    pizza_in_oven(True)
    switch(False)
    switch(True)
    status_bar()
    title()


if __name__ == "__main__":
    main()
