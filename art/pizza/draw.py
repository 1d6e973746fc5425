#!/usr/bin/env python3
"""Draws the pizza dish pictures (and the shared oven) as SVG into art/pictures/.

Run from anywhere: python3 art/pizza/draw.py, then art/render.sh on the files.
Every picture is flat shapes with the warm brown outline of the game.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "pictures")
INK = "#5a3b2e"
O = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def save(name, w, h, body, defs=""):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
           f'viewBox="0 0 {w} {h}">\n')
    if defs:
        svg += f"<defs>{defs}</defs>\n"
    svg += body + "\n</svg>\n"
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def shadow(cx, cy, rx, ry, op=0.18):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#3a2418" opacity="{op}"/>'


def blob(cx, cy, r, wobble, n, seed, **kw):
    """A soft wavy closed shape around (cx, cy), for cheese and splashes."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rnd.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = ""
    for i in range(n):
        p0 = pts[i - 1]
        p1 = pts[i]
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        if i == 0:
            d += f"M{mid[0]:.1f},{mid[1]:.1f} "
        nxt = pts[(i + 1) % n]
        mid2 = ((p1[0] + nxt[0]) / 2, (p1[1] + nxt[1]) / 2)
        d += f"Q{p1[0]:.1f},{p1[1]:.1f} {mid2[0]:.1f},{mid2[1]:.1f} "
    attrs = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<path d="{d}Z" {attrs}/>'


# ---------------------------------------------------------------- board and dough
def board():
    w, h = 420, 430
    b = shadow(214, 222, 202, 202, 0.2)
    b += f'<circle cx="210" cy="210" r="200" fill="#c98b52" {O}/>'
    b += '<circle cx="210" cy="210" r="184" fill="none" stroke="#a86a3a" stroke-width="6"/>'
    for y, x0, x1 in [(110, 90, 250), (160, 60, 200), (260, 250, 370), (310, 120, 280), (210, 300, 380)]:
        b += f'<path d="M{x0},{y} Q{(x0+x1)/2},{y-10} {x1},{y}" fill="none" stroke="#a86a3a" stroke-width="5" stroke-linecap="round"/>'
    b += '<path d="M70,150 A150,150 0 0 1 150,70" fill="none" stroke="#e3ad75" stroke-width="8" stroke-linecap="round"/>'
    save("wood_pizza_base", w, h, b)


DOUGH = "#f3d9a4"
CRUST = "#ebc07a"


def cheese(cx, cy, r, col, seed, spots=None):
    s = blob(cx, cy, r, 0.07, 16, seed, fill=col, stroke="#e0a91f", stroke_width=3)
    if spots:
        rnd = random.Random(seed + 1)
        for _ in range(9):
            a = rnd.uniform(0, 2 * math.pi)
            rr = rnd.uniform(0.2, 0.85) * r
            s += (f'<ellipse cx="{cx + rr*math.cos(a):.1f}" cy="{cy + rr*math.sin(a):.1f}" '
                  f'rx="{rnd.uniform(7,12):.1f}" ry="{rnd.uniform(5,8):.1f}" fill="{spots}" opacity="0.7"/>')
    return s


def dough():
    w = h = 340
    c = 170
    # 1: a ball of dough
    b = shadow(c + 4, c + 58, 86, 22)
    b += f'<ellipse cx="{c}" cy="{c}" rx="88" ry="72" fill="{DOUGH}" {O}/>'
    b += f'<ellipse cx="{c-30}" cy="{c-30}" rx="30" ry="16" fill="#fff4e0" opacity="0.8" transform="rotate(-20 {c-30} {c-30})"/>'
    b += f'<path d="M{c-20},{c+40} Q{c+10},{c+52} {c+45},{c+35}" fill="none" stroke="#d9b777" stroke-width="5" stroke-linecap="round"/>'
    save("Pizza_base_1", w, h, b)
    # 2: pressed flatter, still lumpy
    b = shadow(c + 4, c + 40, 122, 30)
    b += blob(c, c, 118, 0.05, 12, 3, fill=DOUGH, stroke=INK, stroke_width=3)
    b += f'<ellipse cx="{c-45}" cy="{c-40}" rx="36" ry="16" fill="#fff4e0" opacity="0.8" transform="rotate(-25 {c-45} {c-40})"/>'
    for (x, y) in [(c + 30, c + 10), (c - 20, c + 40), (c + 50, c - 45)]:
        b += f'<ellipse cx="{x}" cy="{y}" rx="16" ry="10" fill="#e6c98e"/>'
    save("Pizza_base_2", w, h, b)
    # 3: a round flat base with a rim
    b = shadow(c + 4, c + 8, 158, 158, 0.16)
    b += f'<circle cx="{c}" cy="{c}" r="156" fill="{CRUST}" {O}/>'
    b += f'<circle cx="{c}" cy="{c}" r="134" fill="{DOUGH}" stroke="#d9b777" stroke-width="4"/>'
    b += f'<path d="M{c-110},{c-40} A120,120 0 0 1 {c-40},{c-110}" fill="none" stroke="#fff4e0" stroke-width="9" stroke-linecap="round" opacity="0.8"/>'
    save("Pizza_base_3", w, h, b)
    # 4: sauce and cheese on, ready for toppings
    b = shadow(c + 4, c + 8, 158, 158, 0.16)
    b += f'<circle cx="{c}" cy="{c}" r="156" fill="{CRUST}" {O}/>'
    b += blob(c, c, 136, 0.03, 18, 5, fill="#e8453c", stroke="#b8322b", stroke_width=3)
    b += cheese(c, c, 118, "#ffcc33", 7)
    b += f'<path d="M{c-118},{c-60} A140,140 0 0 1 {c-60},{c-118}" fill="none" stroke="#fff4e0" stroke-width="8" stroke-linecap="round" opacity="0.7"/>'
    save("Pizza_base_4", w, h, b)
    # 5: baked, golden crust and toasted cheese
    b = shadow(c + 4, c + 8, 158, 158, 0.16)
    b += f'<circle cx="{c}" cy="{c}" r="156" fill="#d9933f" {O}/>'
    for a in range(0, 360, 40):
        x = c + 145 * math.cos(math.radians(a)); y = c + 145 * math.sin(math.radians(a))
        b += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="9" ry="5" fill="#b8732e" transform="rotate({a+90} {x:.1f} {y:.1f})"/>'
    b += blob(c, c, 134, 0.03, 18, 5, fill="#d8392f", stroke="#a52a23", stroke_width=3)
    b += cheese(c, c, 120, "#ffc226", 8, spots="#e49a2a")
    save("Pizza_base_5", w, h, b)


# ---------------------------------------------------------------- shelf
def panel():
    w, h = 800, 124
    b = f'<rect x="2" y="2" width="796" height="108" rx="18" fill="#c98b52" {O}/>'
    b += f'<rect x="2" y="92" width="796" height="30" rx="12" fill="#a86a3a" {O}/>'
    for y, x0, x1 in [(30, 40, 300), (60, 340, 620), (40, 520, 760), (70, 90, 240)]:
        b += f'<path d="M{x0},{y} Q{(x0+x1)/2},{y-8} {x1},{y}" fill="none" stroke="#a86a3a" stroke-width="4" stroke-linecap="round"/>'
    b += '<path d="M20,14 L780,14" stroke="#e3ad75" stroke-width="6" stroke-linecap="round"/>'
    save("phase1_panel", w, h, b)


# ---------------------------------------------------------------- toppings
ONION = "#9c4a94"
ONION_IN = "#e9c6e6"


def bowl(fill_items):
    b = shadow(55, 92, 48, 6)
    b += fill_items
    b += f'<path d="M6,52 L104,52 Q100,92 55,92 Q10,92 6,52 Z" fill="#8fd3ff" {O}/>'
    b += '<path d="M18,62 Q24,80 42,84" fill="none" stroke="#e6f6ff" stroke-width="6" stroke-linecap="round"/>'
    b += f'<rect x="3" y="47" width="104" height="10" rx="5" fill="#bfe3e8" {O}/>'
    return b


def tomato_slice(cx, cy, r):
    s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e8453c" {O}/>'
    s += f'<circle cx="{cx}" cy="{cy}" r="{r*0.72:.1f}" fill="#ff7a6b"/>'
    for a in range(0, 360, 120):
        x = cx + r * 0.4 * math.cos(math.radians(a + 30)); y = cy + r * 0.4 * math.sin(math.radians(a + 30))
        s += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r*0.22:.1f}" ry="{r*0.14:.1f}" fill="#ffd36b" transform="rotate({a+30} {x:.1f} {y:.1f})"/>'
    s += f'<circle cx="{cx}" cy="{cy}" r="{max(3, r*0.12):.1f}" fill="#ffe0d6"/>'
    return s


def kiwi_slice(cx, cy, r):
    s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#8a6a3e" {O}/>'
    s += f'<circle cx="{cx}" cy="{cy}" r="{r-5}" fill="#7cc242"/>'
    s += f'<circle cx="{cx}" cy="{cy}" r="{r*0.62:.1f}" fill="#a9dd6a"/>'
    s += f'<ellipse cx="{cx}" cy="{cy}" rx="{r*0.3:.1f}" ry="{r*0.22:.1f}" fill="#f2f7d6"/>'
    for a in range(0, 360, 30):
        x = cx + r * 0.45 * math.cos(math.radians(a)); y = cy + r * 0.45 * math.sin(math.radians(a))
        s += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="3" ry="2.2" fill="#2b2320" transform="rotate({a} {x:.1f} {y:.1f})"/>'
    return s


def olive(cx, cy, rx, ry, ring=False):
    if ring:
        d = (f"M{cx-rx},{cy} a{rx},{ry} 0 1 0 {2*rx},0 a{rx},{ry} 0 1 0 {-2*rx},0 Z "
             f"M{cx-rx*0.42:.1f},{cy} a{rx*0.42:.1f},{ry*0.42:.1f} 0 1 1 {2*rx*0.42:.1f},0 a{rx*0.42:.1f},{ry*0.42:.1f} 0 1 1 {-2*rx*0.42:.1f},0 Z")
        s = f'<path d="{d}" fill="#3b2f3a" fill-rule="evenodd" {O}/>'
        s += f'<path d="M{cx-rx*0.7:.1f},{cy-ry*0.35:.1f} A{rx*0.7:.1f},{ry*0.7:.1f} 0 0 1 {cx-ry*0.1:.1f},{cy-ry*0.72:.1f}" fill="none" stroke="#8a7a94" stroke-width="4" stroke-linecap="round"/>'
        return s
    s = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#3b2f3a" {O}/>'
    s += f'<ellipse cx="{cx-rx*0.35:.1f}" cy="{cy-ry*0.35:.1f}" rx="{rx*0.28:.1f}" ry="{ry*0.2:.1f}" fill="#8a7a94"/>'
    return s


def leaf(cx, cy, s, rot):
    """A coriander sprig: a stem with three round scalloped leaflets."""
    g = f'<g transform="translate({cx} {cy}) rotate({rot}) scale({s})">'
    g += f'<path d="M0,22 L0,-2" stroke="#3f8a3f" stroke-width="5" stroke-linecap="round"/>'
    for dx, dy, r in [(0, -12, 11), (-12, 2, 9), (12, 2, 9)]:
        g += blob(dx, dy, r, 0.18, 8, 11 + dx, fill="#5cb85c", stroke=INK, stroke_width=2.5)
        g += f'<path d="M{dx*0.3:.1f},{dy*0.3+2:.1f} L{dx:.1f},{dy:.1f}" stroke="#3f8a3f" stroke-width="2.5" stroke-linecap="round"/>'
    return g + "</g>"


def onion_ring(cx, cy, r):
    d = (f"M{cx-r},{cy} a{r},{r} 0 1 0 {2*r},0 a{r},{r} 0 1 0 {-2*r},0 Z "
         f"M{cx-r*0.55:.1f},{cy} a{r*0.55:.1f},{r*0.55:.1f} 0 1 1 {2*r*0.55:.1f},0 a{r*0.55:.1f},{r*0.55:.1f} 0 1 1 {-2*r*0.55:.1f},0 Z")
    s = f'<path d="{d}" fill="{ONION}" fill-rule="evenodd" {O}/>'
    s += f'<circle cx="{cx}" cy="{cy}" r="{r*0.78:.1f}" fill="none" stroke="{ONION_IN}" stroke-width="5"/>'
    return s


def toppings():
    # onion: a whole red onion and a half showing its rings
    b = shadow(55, 92, 46, 6)
    b += f'<path d="M40,16 Q38,6 44,2" fill="none" stroke="#5cb85c" stroke-width="6" stroke-linecap="round"/>'
    b += f'<path d="M40,14 C8,34 4,84 40,90 C76,84 72,34 40,14 Z" fill="{ONION}" {O}/>'
    b += '<path d="M40,22 C26,40 24,70 34,86" fill="none" stroke="#c27bbb" stroke-width="5" stroke-linecap="round"/>'
    b += '<path d="M40,22 C54,40 56,70 48,86" fill="none" stroke="#7a3574" stroke-width="4" stroke-linecap="round"/>'
    b += f'<path d="M62,90 A28,28 0 0 1 106,90 Z" fill="{ONION}" {O}/>'
    b += f'<path d="M70,90 A14,14 0 0 1 98,90" fill="none" stroke="{ONION_IN}" stroke-width="5"/>'
    b += f'<path d="M78,90 A6,6 0 0 1 90,90" fill="none" stroke="{ONION_IN}" stroke-width="4"/>'
    save("onion", 110, 100, b)
    # tomato bowl
    items = tomato_slice(30, 42, 20) + tomato_slice(78, 42, 20) + tomato_slice(54, 30, 22)
    items += f'<path d="M50,8 L54,14 L60,6" fill="none" stroke="#3f8a3f" stroke-width="5" stroke-linecap="round"/>'
    save("bowl_tomato", 110, 100, bowl(items))
    # kiwi: a whole kiwi behind a cut half
    b = shadow(55, 92, 48, 6)
    b += f'<ellipse cx="36" cy="56" rx="32" ry="28" fill="#8a6a3e" {O}/>'
    b += '<path d="M16,44 Q24,34 38,32" fill="none" stroke="#b08a58" stroke-width="5" stroke-linecap="round"/>'
    b += kiwi_slice(72, 58, 32)
    save("kiwi", 110, 100, b)
    # olive bowl
    items = olive(28, 42, 14, 11) + olive(54, 38, 14, 11) + olive(80, 42, 14, 11)
    items += olive(40, 28, 13, 10) + olive(68, 28, 13, 10)
    save("bowl_olive", 110, 100, bowl(items))
    # coriander bunch tied with a band
    b = shadow(55, 92, 40, 6)
    for x, rot in [(34, -28), (56, 0), (78, 26), (44, -12), (68, 12)]:
        b += f'<path d="M55,86 Q{(55+x)/2},60 {x},36" fill="none" stroke="#3f8a3f" stroke-width="5" stroke-linecap="round"/>'
    for x, y, rot in [(30, 30, -30), (80, 30, 30), (55, 22, 0), (42, 44, -15), (68, 44, 15)]:
        b += leaf(x, y, 1.15, rot)
    b += f'<rect x="46" y="68" width="18" height="12" rx="4" fill="#e8453c" {O}/>'
    save("corianderindian", 110, 100, b)

    # the pieces that go on the pizza
    save("Veg_onion", 64, 64, onion_ring(32, 32, 29))
    save("Veg_tomato", 64, 64, tomato_slice(32, 32, 29))
    save("Veg_kiwi", 62, 62, kiwi_slice(31, 31, 28))
    save("Veg_olive", 44, 44, olive(22, 22, 19, 17, ring=True))
    save("Veg_corianderindian", 56, 56, leaf(28, 26, 1.25, -20))


# ---------------------------------------------------------------- ketchup
KETCH = "#e8453c"


def ketchup_bottle(squeeze):
    w, h = 90, 190
    # body drawn upright in a 90 x 190 box, flipped when squeezing
    waist = 30 if squeeze else 36
    body = (f'<path d="M12,70 Q12,56 28,54 L62,54 Q78,56 78,70 '
            f'Q{45+waist+6},120 78,170 Q78,182 64,182 L26,182 Q12,182 12,170 '
            f'Q{45-waist-6},120 12,70 Z" fill="{KETCH}" {O}/>')
    g = ""
    if not squeeze:
        g += shadow(45, 183, 38, 6)
    g += f'<path d="M38,6 L52,6 L56,30 L34,30 Z" fill="#fff4e0" {O}/>'
    g += f'<rect x="26" y="28" width="38" height="28" rx="6" fill="#fff4e0" {O}/>'
    g += body
    g += '<path d="M22,74 Q20,110 24,160" fill="none" stroke="#ff8a7f" stroke-width="7" stroke-linecap="round"/>'
    g += f'<rect x="22" y="96" width="46" height="52" rx="10" fill="#fff4e0" {O}/>'
    g += tomato_slice(45, 122, 16)
    if squeeze:
        for x, y in [(6, 110), (84, 110)]:
            g += f'<path d="M{x},{y-14} L{x + (6 if x < 45 else -6)},{y} L{x},{y+14}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        g = f'<g transform="translate(0 {h}) scale(1 -1)">{g}</g>'
        g += f'<path d="M45,{h-4} C36,{h-14} 40,{h-24} 45,{h-30} C50,{h-24} 54,{h-14} 45,{h-4} Z" fill="{KETCH}" {O}/>'
    return w, h, g


def ketchup():
    save("katch_up_2", *ketchup_bottle(False))
    w, h, g = ketchup_bottle(True)
    save("katch_up_1", w, h, g)
    # the splash: a thick wavy line of ketchup
    d = "M14,52 C24,18 40,18 44,40 S60,64 70,40 S92,14 108,30"
    b = f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
    b += f'<path d="{d}" fill="none" stroke="{KETCH}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
    b += '<path d="M36,26 C40,26 42,30 43,34" fill="none" stroke="#ff8a7f" stroke-width="4" stroke-linecap="round"/>'
    b += '<path d="M88,24 C94,21 98,22 100,24" fill="none" stroke="#ff8a7f" stroke-width="4" stroke-linecap="round"/>'
    save("katch_up", 122, 70, b)


# ---------------------------------------------------------------- salt shakers
def shaker(grain, label, pouring):
    w, h = 110, 140
    g = ""
    # upright shaker centred at x 55, standing on y 132
    g += f'<path d="M30,44 L80,44 L84,128 Q84,132 80,132 L30,132 Q26,132 26,128 Z" fill="#e6f6ff" {O}/>'
    g += f'<path d="M32,80 L78,80 L80,128 L30,128 Z" fill="{grain}"/>'
    g += f'<rect x="34" y="92" width="42" height="24" rx="6" fill="{label}" {O}/>'
    g += '<path d="M36,52 L35,74" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
    g += f'<path d="M30,44 Q30,14 55,12 Q80,14 80,44 Z" fill="#b9c4cc" {O}/>'
    for x, y in [(46, 26), (55, 22), (64, 26), (50, 34), (60, 34)]:
        g += f'<circle cx="{x}" cy="{y}" r="2.6" fill="{INK}"/>'
    if not pouring:
        return w, h, shadow(55, 133, 34, 6) + g
    # tipped over the pizza, cap down, grains falling
    g = f'<g transform="translate(55 64) rotate(155) translate(-55 -72) scale(0.9) translate(6 6)">{g}</g>'
    rnd = random.Random(4)
    for _ in range(12):
        x = rnd.uniform(40, 80); y = rnd.uniform(108, 136)
        g += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.2" fill="{grain}" stroke="{INK}" stroke-width="1.5"/>'
    return w, h, g


def sprinkle(name, grain, rim, seed):
    w, h = 240, 170
    rnd = random.Random(seed)
    b = ""
    n = 0
    while n < 70:
        x = rnd.uniform(8, w - 8); y = rnd.uniform(8, h - 8)
        if ((x - w / 2) / (w / 2 - 8)) ** 2 + ((y - h / 2) / (h / 2 - 8)) ** 2 > 1:
            continue
        r = rnd.uniform(2.6, 3.6)
        b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{grain}" stroke="{rim}" stroke-width="1.5"/>'
        n += 1
    save(name, w, h, b)


def salts():
    save("black_salt", *shaker("#4a4046", "#6b3e26", False))
    save("black_salt_1", *shaker("#4a4046", "#6b3e26", True))
    save("white_salt", *shaker("#ffffff", "#8fd3ff", False))
    save("white_salt_1", *shaker("#ffffff", "#8fd3ff", True))
    sprinkle("phase1_black_salt", "#3a3236", "#3a3236", 21)
    sprinkle("phase1_white_salt", "#ffffff", "#a89a8a", 22)


# ---------------------------------------------------------------- oven (shared with the cake)
# The oven is 680 x 500 centred on the screen; the door (420 x 330) covers its cavity,
# the switch and the heat track sit in the control column on the right.
STEEL = "#cfd8de"
STEEL_D = "#9fb0bb"


def oven(hot):
    w, h = 680, 500
    b = f'<rect x="40" y="478" width="40" height="18" rx="6" fill="{STEEL_D}" {O}/>'
    b += f'<rect x="600" y="478" width="40" height="18" rx="6" fill="{STEEL_D}" {O}/>'
    b += f'<rect x="4" y="16" width="672" height="468" rx="30" fill="{STEEL}" {O}/>'
    b += f'<rect x="4" y="16" width="672" height="40" rx="20" fill="{STEEL_D}" {O}/>'
    b += '<path d="M36,34 L640,34" stroke="#e8eef2" stroke-width="6" stroke-linecap="round"/>'
    # cavity behind the door
    inner = "#ff9a3c" if hot else "#4a3a36"
    back = "#ffc266" if hot else "#5e4a44"
    b += f'<rect x="66" y="125" width="400" height="310" rx="16" fill="{inner}" {O}/>'
    b += f'<rect x="110" y="160" width="312" height="230" rx="10" fill="{back}"/>'
    rod = "#e8453c" if hot else "#7a6a64"
    for y in (146, 414):
        b += f'<path d="M90,{y} Q120,{y-10} 150,{y} T210,{y} T270,{y} T330,{y} T390,{y} T440,{y}" fill="none" stroke="{rod}" stroke-width="6" stroke-linecap="round"/>'
    b += f'<path d="M86,300 L446,300" stroke="#b9c4cc" stroke-width="6" stroke-linecap="round"/>'
    b += f'<path d="M86,330 L446,330" stroke="#b9c4cc" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
    # control column
    b += f'<rect x="496" y="66" width="164" height="404" rx="20" fill="#e8eef2" {O}/>'
    lamp = "#ffcc33" if hot else "#9aa4aa"
    if hot:
        b += f'<circle cx="578" cy="100" r="22" fill="#ffcc33" opacity="0.4"/>'
    b += f'<circle cx="578" cy="100" r="14" fill="{lamp}" {O}/>'
    # switch seat (the switch picture sits on it)
    b += f'<circle cx="569" cy="199" r="50" fill="{STEEL_D}" {O}/>'
    # heat track: cool at the top, hot at the bottom
    cols = ["#8fd3ff", "#bfe3e8", "#ffcc33", "#ff9a3c", "#e8453c"]
    seg = (440 - 258) / len(cols)
    b += f'<rect x="554" y="254" width="28" height="190" rx="14" fill="{INK}"/>'
    for i, col in enumerate(cols):
        y = 258 + i * seg
        rx = 11 if i in (0, len(cols) - 1) else 0
        b += f'<rect x="557.5" y="{y:.1f}" width="21" height="{seg+0.5:.1f}" rx="{rx}" fill="{col}"/>'
    b += f'<rect x="554" y="254" width="28" height="190" rx="14" fill="none" {O}/>'
    # flame mark under the track
    b += f'<path d="M568,474 C556,470 556,456 566,448 C566,456 572,456 572,452 C580,458 580,470 568,474 Z" fill="#ff9a3c" {O} transform="translate(0 -12)"/>'
    save("hot_oven" if hot else "cold_oven", w, h, b)


def door():
    w, h = 420, 330
    b = f'<rect x="3" y="3" width="414" height="324" rx="24" fill="{STEEL}" {O}/>'
    for x in (150, 195, 240):
        b += f'<rect x="{x}" y="26" width="34" height="10" rx="5" fill="{STEEL_D}"/>'
    b += f'<rect x="36" y="62" width="320" height="240" rx="22" fill="#8fd3ff" fill-opacity="0.35" {O}/>'
    b += '<path d="M70,92 L120,92 L70,150 Z" fill="#ffffff" opacity="0.35"/>'
    b += '<path d="M300,276 L330,240" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.35"/>'
    # handle at the right edge, centred where the hand points
    b += f'<rect x="380" y="100" width="14" height="18" fill="{STEEL_D}" {O}/>'
    b += f'<rect x="380" y="236" width="14" height="18" fill="{STEEL_D}" {O}/>'
    b += f'<rect x="386" y="88" width="26" height="178" rx="13" fill="#6b7780" {O}/>'
    b += '<path d="M394,104 L394,180" stroke="#9aa6ae" stroke-width="5" stroke-linecap="round"/>'
    save("close_door", w, h, b)
    # open door: swung out to the left, seen from its inner side; hinge at the right edge
    w = 450
    b = f'<path d="M447,3 L447,327 L40,296 Q10,294 10,270 L10,60 Q10,36 40,34 Z" fill="#b3c0c8" {O}/>'
    b += f'<path d="M420,40 L420,290 L70,268 L70,64 Z" fill="#8fd3ff" fill-opacity="0.45" {O}/>'
    b += '<path d="M380,70 L330,70 L380,120 Z" fill="#ffffff" opacity="0.35"/>'
    b += f'<rect x="438" y="70" width="12" height="30" rx="4" fill="{STEEL_D}" {O}/>'
    b += f'<rect x="438" y="232" width="12" height="30" rx="4" fill="{STEEL_D}" {O}/>'
    b += f'<rect x="14" y="100" width="22" height="132" rx="11" fill="#6b7780" {O}/>'
    save("open_door", w, h, b)


def switch():
    for name, on in (("off_btn", False), ("on_btn", True)):
        b = ""
        ring = "#ff9a3c" if on else "#ffffff"
        b += f'<circle cx="48" cy="48" r="44" fill="{ring}" {O}/>'
        for a in (-135, -90, 0):
            x = 48 + 38 * math.cos(math.radians(a)); y = 48 + 38 * math.sin(math.radians(a))
            b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.5" fill="{INK}"/>'
        b += f'<circle cx="48" cy="48" r="30" fill="#e8eef2" {O}/>'
        ang = 0 if on else -90
        b += f'<g transform="rotate({ang} 48 48)"><rect x="42" y="20" width="12" height="34" rx="6" fill="{"#e8453c" if on else "#6b7780"}" {O}/></g>'
        b += f'<circle cx="48" cy="48" r="6" fill="{INK}"/>'
        save(name, 96, 96, b)


def status_bar():
    # the marker that slides down the heat track while the oven runs
    b = f'<rect x="3" y="3" width="74" height="34" rx="17" fill="#fff4e0" {O}/>'
    b += f'<path d="M40,32 C30,30 28,20 36,12 C36,18 41,18 41,15 C48,20 49,30 40,32 Z" fill="#ff9a3c" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
    b += f'<path d="M12,14 L20,20 L12,26 Z" fill="{INK}"/>'
    b += f'<path d="M68,14 L60,20 L68,26 Z" fill="{INK}"/>'
    save("status_bar", 80, 40, b)


# ---------------------------------------------------------------- pizza in the oven
def oven_pizza(baked):
    w, h = 250, 130
    cx, cy = 125, 84
    crust = "#d9933f" if baked else DOUGH
    g = ""
    if baked:
        for x in (85, 125, 165):
            g += f'<path d="M{x},44 C{x-12},32 {x+12},22 {x},8" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.75"/>'
    g += f'<ellipse cx="{cx}" cy="{cy+8}" rx="120" ry="36" fill="{"#b8732e" if baked else CRUST}" {O}/>'
    g += f'<ellipse cx="{cx}" cy="{cy}" rx="120" ry="36" fill="{crust}" {O}/>'
    g += f'<ellipse cx="{cx}" cy="{cy}" rx="102" ry="28" fill="{"#d8392f" if baked else "#e8453c"}"/>'
    g += f'<ellipse cx="{cx}" cy="{cy}" rx="92" ry="24" fill="{"#ffc226" if baked else "#ffcc33"}"/>'
    if baked:
        for x, y in [(80, 78), (150, 92), (120, 70), (175, 76)]:
            g += f'<ellipse cx="{x}" cy="{y}" rx="9" ry="4" fill="#e49a2a"/>'
    # toppings, flattened by the view from the front
    for x, y in [(70, 84), (150, 76)]:
        g += f'<ellipse cx="{x}" cy="{y}" rx="14" ry="6" fill="none" stroke="{ONION}" stroke-width="5"/>'
    for x, y in [(105, 92), (180, 88)]:
        g += f'<ellipse cx="{x}" cy="{y}" rx="13" ry="6" fill="#e8453c" stroke="{INK}" stroke-width="2"/>'
    for x, y in [(125, 72), (90, 70)]:
        g += f'<ellipse cx="{x}" cy="{y}" rx="12" ry="5" fill="#7cc242" stroke="{INK}" stroke-width="2"/>'
    for x, y in [(140, 94), (60, 72), (195, 78)]:
        g += f'<ellipse cx="{x}" cy="{y}" rx="8" ry="4" fill="#3b2f3a"/>'
    for x, y in [(165, 68), (118, 100)]:
        g += f'<ellipse cx="{x}" cy="{y}" rx="8" ry="4" fill="#5cb85c"/>'
    save("pizza_2" if baked else "pizza_1", w, h, g)


# ---------------------------------------------------------------- title
def title():
    w, h = 460, 130
    b = f'<path d="M10,40 L60,40 L60,110 L10,110 L28,75 Z" fill="#b8322b" {O}/>'
    b += f'<path d="M450,40 L400,40 L400,110 L450,110 L432,75 Z" fill="#b8322b" {O}/>'
    b += f'<rect x="44" y="18" width="372" height="84" rx="24" fill="#e8453c" {O}/>'
    b += '<path d="M70,32 L390,32" stroke="#ff8a7f" stroke-width="6" stroke-linecap="round"/>'
    t = 'x="230" y="82" text-anchor="middle" font-family="Comic Neue" font-weight="bold" font-size="58"'
    b += f'<text {t} fill="none" stroke="{INK}" stroke-width="8" stroke-linejoin="round">Yummy Pizza!</text>'
    b += f'<text {t} fill="#fff4e0">Yummy Pizza!</text>'
    save("Phase1_pizza_conclusion", w, h, b)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    board(); dough(); panel(); toppings(); ketchup(); salts()
    oven(False); oven(True); door(); switch(); status_bar()
    oven_pizza(False); oven_pizza(True); title()
