"""Round and heart-shaped cakes: the two shapes, the eight decorations as choice cards and as finished cakes."""
import math
import random
from common import *

SPONGE = "#8a5634"
SPONGE_DARK = "#74452a"
FILL = "#fff4e0"

# decoration number -> (name, icing, card tint)
DECO = {
    1: ("strawberries", "#ff8fb1", "#ffe3ec"),
    2: ("chocolate", "#4e2c1a", "#f1dfcf"),
    3: ("sprinkles", "#fffaf2", "#eef4ff"),
    4: ("candles", "#ffe27a", "#fff6d2"),
    5: ("flowers", "#b8ebc5", "#e6f8ea"),
    6: ("cherries", "#ffc48a", "#ffeedd"),
    7: ("stars", "#9fd8ff", "#e2f3ff"),
    8: ("hearts", "#d4b5f5", "#f1e6ff"),
}


def round_top(cx, cy, rx, ry):
    return ellipse_pts(cx, cy, rx, ry, 0, 2 * math.pi, 96)[:-1]


def heart_top(cx, cy, s, sy):
    return heart_path(cx, cy, s, sy)


def translate(p, dx, dy):
    return [(x + dx, y + dy) for x, y in p]


def front_back(p):
    """Splits an outline at its leftmost and rightmost points into the back part and the front (lower) part."""
    i0 = min(range(len(p)), key=lambda i: (p[i][0], p[i][1]))
    i1 = max(range(len(p)), key=lambda i: (p[i][0], -p[i][1]))
    n = len(p)
    a = [p[(i0 + j) % n] for j in range((i1 - i0) % n + 1)]
    b = [p[(i1 + j) % n] for j in range((i0 - i1) % n + 1)]
    if sum(y for _, y in a) / len(a) > sum(y for _, y in b) / len(b):
        front, back = a, b          # front runs left to right
        front_lr = front
    else:
        front, back = b, a
        front_lr = list(reversed(front))
    return back, front_lr


def icing_outline(top, drip, k, seed):
    back, front = front_back(top)
    rnd = random.Random(seed)
    x0, x1 = front[0][0], front[-1][0]
    ndrips = 7
    amps = [rnd.uniform(0.5, 1.0) for _ in range(ndrips)]
    out = []
    for (x, y) in front:
        u = (x - x0) / (x1 - x0) if x1 > x0 else 0
        j = min(ndrips - 1, int(u * ndrips))
        local = u * ndrips - j
        bump = max(0.0, math.sin(math.pi * local)) ** 3
        env = math.sin(math.pi * u) ** 0.6
        out.append((x, y + env * (6 * k + drip * amps[j] * bump)))
    # back part runs from right to left when the front runs left to right
    if back[0][0] < back[-1][0]:
        back = list(reversed(back))
    return out + back[1:-1]


def cake_body(top, depth, icing, k, seed, pearls="#ffffff"):
    step = max(1.0, 2.0 * k)
    n = int(depth / step)
    offs = [depth * i / n for i in range(n, -1, -1)]
    sil = "".join(poly(translate(top, 0, o), OL, OL, 6) for o in (offs[0], offs[len(offs) // 2], 0))
    s = sil
    for o in offs:
        frac = o / depth
        col = SPONGE
        if 0.42 < frac < 0.58:
            col = FILL
        elif frac > 0.92:
            col = SPONGE_DARK
        s += poly(translate(top, 0, o), col, "none", 0)
    s += poly(icing_outline(top, depth * 0.42, k, seed), icing)
    # pearls round the foot of the cake
    back, front = front_back(translate(top, 0, depth))
    L = len(front)
    for i in range(1, 12):
        x, y = front[int(i * (L - 1) / 12.0)]
        s += circle(x, y - 5 * k, max(4.5, 8 * k), pearls, OL, 2)
    return s


def shine(top, k):
    xs = [p[0] for p in top]
    ys = [p[1] for p in top]
    cx, w = (min(xs) + max(xs)) / 2, max(xs) - min(xs)
    cy, h = (min(ys) + max(ys)) / 2, max(ys) - min(ys)
    return '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#ffffff" stroke-width="%s" stroke-linecap="round" opacity="0.55"/>' % (
        f(cx - w * 0.36), f(cy + h * 0.05), f(cx - w * 0.34), f(cy - h * 0.28), f(cx - w * 0.16), f(cy - h * 0.36), f(max(5, 9 * k)))


def plate(cx, cy, rx, ry):
    d, sh = soft_shadow(cx, cy + ry * 0.5, rx * 0.92, ry * 0.6, 5, 0.25, "ps%d" % int(rx))
    return d, sh + ellipse(cx, cy, rx, ry, "#ffffff") + ellipse(cx, cy - ry * 0.12, rx * 0.82, ry * 0.62, "#e6f2f8", "none", 0)


# ---- toppings, each drawn round (x, y) at size u (about its half height)

def strawberry(x, y, u):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(x), f(y + u), f(x - u * 1.2), f(y + u * 0.2), f(x - u * 0.9), f(y - u * 0.9), f(x), f(y - u * 0.7),
        f(x + u * 0.9), f(y - u * 0.9), f(x + u * 1.2), f(y + u * 0.2), f(x), f(y + u))
    s = path(d, TOMATO)
    if u >= 14:
        for dx, dy in [(-0.4, -0.2), (0.35, -0.25), (0, 0.15), (-0.3, 0.35), (0.3, 0.4), (0.0, -0.45)]:
            s += ellipse(x + dx * u, y + dy * u, 2.2, 3, "#ffe9a8", "none", 0)
    s += poly(star_pts(x, y - u * 0.75, u * 0.6, u * 0.25, 5), LEAF, OL, 2.5)
    return s


def choc_piece(x, y, u, a=0):
    s = rect(x - u, y - u * 0.75, 2 * u, 1.5 * u, u * 0.25, "#5a331f")
    s += rect(x - u * 0.6, y - u * 0.4, 1.2 * u, 0.8 * u, u * 0.15, "#7b4a2b", "none", 0)
    return g(s, "rotate(%s %s %s)" % (f(a), f(x), f(y)))


def choc_curl(x, y, u, a=0):
    s = rect(x - u * 1.2, y - u * 0.35, 2.4 * u, 0.7 * u, u * 0.35, "#3d2214")
    s += line(x - u * 0.8, y - u * 0.05, x + u * 0.8, y - u * 0.05, "#6b3e26", max(4, u * 0.2))
    return g(s, "rotate(%s %s %s)" % (f(a), f(x), f(y)))


SPRINKLE_COLS = [TOMATO, CHEESE, LEAF, SKY, PINK, "#b48be8", "#ff9a3c"]


def sprinkle(x, y, u, a, col):
    return rect(x - u, y - max(2.5, u * 0.3), 2 * u, max(5, u * 0.6), max(2.5, u * 0.3), col, OL, 1.5,
                ' transform="rotate(%s %s %s)"' % (f(a), f(x), f(y)))


def candle(x, y, u, col):
    w, h = u * 0.45, u * 1.9
    s = rect(x - w / 2, y - h, w, h, w * 0.3, "#ffffff")
    for i in range(3):
        yy = y - h * (0.25 + 0.3 * i)
        s += line(x - w / 2 + 1.5, yy + w * 0.3, x + w / 2 - 1.5, yy - w * 0.3, col, max(4, w * 0.3))
    s += line(x, y - h, x, y - h - u * 0.25, OL, 3)
    fy = y - h - u * 0.3
    s += path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(x), f(fy - u * 0.75), f(x + u * 0.4), f(fy - u * 0.3), f(x + u * 0.35), f(fy), f(x), f(fy),
        f(x - u * 0.35), f(fy), f(x - u * 0.4), f(fy - u * 0.3), f(x), f(fy - u * 0.75)), "#ffb52e", OL, 2.5)
    s += ellipse(x, fy - u * 0.2, u * 0.13, u * 0.22, "#fff3a6", "none", 0)
    return s


def flower(x, y, u, col):
    s = ""
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        s += circle(x + u * 0.55 * math.cos(a), y + u * 0.45 * math.sin(a), u * 0.42, col, OL, 2.5)
    s += circle(x, y, u * 0.3, CHEESE, OL, 2.5)
    return s


def leaf(x, y, u, a):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x), f(y), f(x + u * 0.5), f(y - u * 0.5), f(x + u), f(y),
                                                  f(x + u * 0.5), f(y + u * 0.5), f(x), f(y))
    return path(d, LEAF, OL, 2.5, ' transform="rotate(%s %s %s)"' % (f(a), f(x), f(y)))


def cherry(x, y, u):
    s = ellipse(x, y + u * 0.1, u * 0.9, u * 0.45, "#ffffff", OL, 2.5)
    s += ellipse(x, y - u * 0.25, u * 0.62, u * 0.34, "#ffffff", OL, 2.5)
    s += path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y - u * 0.95), f(x + u * 0.2), f(y - u * 1.6), f(x + u * 0.6), f(y - u * 1.75)),
              "none", OL, max(4, u * 0.16))
    s += circle(x, y - u * 0.8, u * 0.5, "#d7263d", OL, 2.5)
    s += circle(x - u * 0.17, y - u * 0.95, max(2.5, u * 0.14), "#ffffff", "none", 0)
    return s


def star(x, y, u, col=CHEESE):
    return poly(star_pts(x, y, u, u * 0.45, 5), col, OL, 2.5)


def heart(x, y, u, col):
    return poly(heart_path(x, y, u, 0.95), col, OL, 2.5)


def ring(top, inset, n, start=0.0):
    xs = [p[0] for p in top]
    ys = [p[1] for p in top]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    pts_ = [(cx + (x - cx) * inset, cy + (y - cy) * inset) for x, y in top]
    # evenly along the perimeter
    L = [0.0]
    for i in range(1, len(pts_) + 1):
        a, b = pts_[i - 1], pts_[i % len(pts_)]
        L.append(L[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    out = []
    for j in range(n):
        t = (start + j / float(n)) % 1.0 * L[-1]
        i = max(i for i in range(len(L)) if L[i] <= t)
        i = min(i, len(pts_) - 1)
        a, b = pts_[i], pts_[(i + 1) % len(pts_)]
        seg = L[i + 1] - L[i] if i + 1 < len(L) else 1
        r = (t - L[i]) / seg if seg else 0
        out.append((a[0] + (b[0] - a[0]) * r, a[1] + (b[1] - a[1]) * r))
    return out, (cx, cy)


def toppings(deco, top, k, few):
    """The decoration on the top face. few: fewer and bigger pieces, for the small cards."""
    xs = [p[0] for p in top]
    ys = [p[1] for p in top]
    h = max(ys) - min(ys)
    items = []          # (y, svg) drawn back to front
    rnd = random.Random(deco * 7)
    if deco == 1:
        n = 5 if few else 9
        r, c = ring(top, 0.7, n, 0.1)
        for x, y in r:
            items.append((y, strawberry(x, y - 6 * k, (24 if few else 22) * k * (1.6 if few else 1))))
        items.append((c[1], strawberry(c[0], c[1] - 8 * k, 30 * k * (1.5 if few else 1))))
    elif deco == 2:
        n = 5 if few else 8
        r, c = ring(top, 0.68, n, 0.05)
        for i, (x, y) in enumerate(r):
            items.append((y, choc_piece(x, y, 20 * k * (1.6 if few else 1), rnd.uniform(-25, 25))))
        for i in range(2 if few else 4):
            x = c[0] + rnd.uniform(-0.25, 0.25) * (max(xs) - min(xs))
            y = c[1] + rnd.uniform(-0.18, 0.18) * h
            items.append((y, choc_curl(x, y, 18 * k * (1.6 if few else 1), rnd.uniform(-40, 40))))
    elif deco == 3:
        n = 14 if few else 44
        for i in range(n):
            while True:
                x = rnd.uniform(min(xs), max(xs))
                y = rnd.uniform(min(ys), max(ys))
                if inside(top, x, y, 0.82):
                    break
            items.append((y, sprinkle(x, y, (9 if not few else 7.5), rnd.uniform(0, 180), SPRINKLE_COLS[i % len(SPRINKLE_COLS)])))
    elif deco == 4:
        n = 3 if few else 6
        r, c = ring(top, 0.55, n, 0.12)
        cols = [TOMATO, SKY, LEAF, PINK, "#b48be8", "#ff9a3c"]
        for i, (x, y) in enumerate(r):
            items.append((y, candle(x, y, (28 * 1.3 if few else 25) * k, cols[i % len(cols)])))
        if not few:
            items.append((c[1], candle(c[0], c[1], 30 * k, TOMATO)))
    elif deco == 5:
        n = 5 if few else 8
        r, c = ring(top, 0.68, n, 0.0)
        cols = [PINK, "#ffffff", "#ffb3c9", "#ffffff"]
        for i, (x, y) in enumerate(r):
            u = 22 * k * (1.6 if few else 1)
            items.append((y - 1, leaf(x - u * 0.2, y + u * 0.3, u * 1.1, 20 + rnd.uniform(-20, 20))))
            items.append((y, flower(x, y, u, cols[i % len(cols)])))
        items.append((c[1], flower(c[0], c[1], 30 * k * (1.5 if few else 1), PINK)))
    elif deco == 6:
        n = 5 if few else 9
        r, c = ring(top, 0.72, n, 0.08)
        for x, y in r:
            items.append((y, cherry(x, y, 22 * k * (1.6 if few else 1))))
        if not few:
            items.append((c[1], cherry(c[0], c[1], 26 * k)))
    elif deco == 7:
        n = 5 if few else 9
        r, c = ring(top, 0.68, n, 0.02)
        for i, (x, y) in enumerate(r):
            items.append((y, star(x, y, 18 * k * (1.7 if few else 1), CHEESE if i % 2 == 0 else "#ffffff")))
        u = 34 * k * (1.2 if few else 1)
        lift = 1.3 if few else 1.8
        stick = line(c[0], c[1], c[0], c[1] - u * lift, OL, 4)
        items.append((c[1], stick + star(c[0], c[1] - u * lift, u, CHEESE)))
    elif deco == 8:
        n = 5 if few else 9
        r, c = ring(top, 0.68, n, 0.06)
        for i, (x, y) in enumerate(r):
            items.append((y, heart(x, y, 18 * k * (1.6 if few else 1), TOMATO if i % 2 == 0 else PINK)))
        items.append((c[1], heart(c[0], c[1] - 4 * k, 32 * k * (1.4 if few else 1), TOMATO)))
    items.sort(key=lambda t: t[0])
    return "".join(s for _, s in items)


def inside(poly_pts, x, y, inset):
    xs = [p[0] for p in poly_pts]
    ys = [p[1] for p in poly_pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    p = [(cx + (a - cx) * inset, cy + (b - cy) * inset) for a, b in poly_pts]
    c = False
    j = len(p) - 1
    for i in range(len(p)):
        if (p[i][1] > y) != (p[j][1] > y) and x < (p[j][0] - p[i][0]) * (y - p[i][1]) / (p[j][1] - p[i][1]) + p[i][0]:
            c = not c
        j = i
    return c


def side_sprinkles(deco, top, depth, k):
    """Chocolate and sprinkle cakes carry a little of their decoration down the side too."""
    if deco != 3:
        return ""
    back, front = front_back(translate(top, 0, depth * 0.72))
    rnd = random.Random(3)
    s = ""
    for i in range(2, len(front) - 2, max(2, len(front) // 16)):
        x, y = front[i]
        s += sprinkle(x, y, 8, rnd.uniform(0, 180), SPRINKLE_COLS[i % len(SPRINKLE_COLS)])
    return s


def cake(shape, deco, cx, cy, k, few=False, plain=False, icing=None):
    """A whole cake on its plate; (cx, cy) is the centre of the top face; k scales it (1 for the finished cake)."""
    if shape == "round":
        top = round_top(cx, cy, 172 * k, 56 * k)
        depth = 130 * k
    else:
        top = heart_top(cx, cy, 176 * k, 0.42)
        depth = 112 * k
    ice = icing or DECO[deco][1]
    xs = [p[0] for p in top]
    ys = [p[1] for p in top]
    pd, pl = plate(cx, max(ys) + depth - 10 * k if shape == "round" else max(ys) + depth - 34 * k, 212 * k, 36 * k)
    s = pl + cake_body(top, depth, ice, k, deco) + side_sprinkles(deco, top, depth, k) + shine(top, k)
    if not plain:
        s += toppings(deco, top, k, few)
    return pd, s


def card_icon(deco, x, y, u):
    if deco == 1:
        return strawberry(x, y, u)
    if deco == 2:
        return choc_piece(x, y - u * 0.1, u * 0.8, -12) + choc_curl(x + u * 0.1, y + u * 0.75, u * 0.55, 15)
    if deco == 3:
        return "".join(sprinkle(x + dx * u, y + dy * u, u * 0.42, a, SPRINKLE_COLS[i])
                       for i, (dx, dy, a) in enumerate([(-0.4, -0.5, 30), (0.4, -0.4, -40), (0, 0.05, 80), (-0.45, 0.5, -10), (0.45, 0.55, 50)]))
    if deco == 4:
        return candle(x, y + u * 1.1, u * 0.95, TOMATO)
    if deco == 5:
        return leaf(x - u * 0.1, y + u * 0.55, u * 0.9, 30) + flower(x, y, u * 0.9, PINK)
    if deco == 6:
        return cherry(x, y + u * 0.4, u * 0.95)
    if deco == 7:
        return star(x, y, u, CHEESE)
    return heart(x, y, u, TOMATO)


def run():
    for shape in ("round", "heart"):
        for n in range(1, 9):
            d, s = cake(shape, n, 220, 104 if shape == "round" else 112, 1.0)
            write("phase3_%s_%d" % (shape, n), 440, 330, s, d)
            # the choice card: the same cake, small, between two big pieces of its decoration
            tint = DECO[n][2]
            card = rect(3, 3, 294, 124, 24, tint) + rect(11, 11, 278, 108, 18, "none", "#ffffff", 4, ' opacity="0.8"')
            d2, mini = cake(shape, n, 150, 50 if shape == "round" else 52, 0.34, few=True)
            card += mini + card_icon(n, 46, 66, 26) + card_icon(n, 254, 66, 26)
            name = "phase3_round_choice_%d" if shape == "round" else "phase3_heart_choice_%d"
            write(name % n, 300, 130, card, d2)
    # the two shapes on the top panel: plain pink icing, one cherry on top
    d, s = cake("round", 1, 100, 36, 0.32, plain=True, icing=PINK)
    s += cherry(100, 40, 14)
    write("phase3_round_cake", 200, 110, s, d)
    d, s = cake("heart", 1, 100, 38, 0.32, plain=True, icing=PINK)
    s += heart(100, 38, 13, TOMATO)
    write("phase3_heart", 200, 110, s, d)
