"""The cake's mixing bowl (counter and close-up), what lands in it, the batter looks and the baking tin."""
import math
import random
from common import *

BOWL_A = "#ffd866"      # sunny yellow glaze
BOWL_B = "#f5b73b"
RIM = "#ffe9a8"
INSIDE = "#fdf0d8"
INSIDE_LOW = "#f5e0bb"


def bowl_geom(cx, cy, rx, ry, lip, bottom):
    body = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        f(cx - rx), f(cy), f(cx - rx + 2), f(cy + 0.62 * (bottom - cy)), f(cx - 0.6 * rx), f(bottom), f(cx), f(bottom),
        f(cx + 0.6 * rx), f(bottom), f(cx + rx - 2), f(cy + 0.62 * (bottom - cy)), f(cx + rx), f(cy))
    return body


def bowl_pair(prefix, W, H, cx, cy, rx, ry, lip, bottom, gid):
    irx, iry = rx - lip, ry - lip * 0.8
    body = bowl_geom(cx, cy, rx, ry, lip, bottom)
    defs = lingrad(gid, BOWL_A, BOWL_B, 1, 0) + lingrad(gid + "i", INSIDE, INSIDE_LOW, 0, 1)
    clip = '<clipPath id="%sc"><path d="%s A%s,%s 0 0 1 %s,%s Z"/></clipPath>' % (gid, body, f(rx), f(ry), f(cx - rx), f(cy))
    defs += clip
    front = body + " A%s,%s 0 0 1 %s,%s Z" % (f(rx), f(ry), f(cx - rx), f(cy))
    # polka band and shine on the outer wall
    band_ry = (bottom - cy) * 0.78
    dots = ""
    for i in range(-5, 6):
        a = math.pi / 2 + i * 0.26
        x, y = cx + rx * 0.97 * math.cos(a), cy + band_ry * math.sin(a)
        dots += circle(x, y, max(4, rx * 0.03), "#ffffff", "none", 0)
    band = '<g clip-path="url(#%sc)"><path d="M%s,%s A%s,%s 0 0 0 %s,%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.9"/>%s</g>' % (
        gid, f(cx - rx * 1.02), f(cy), f(rx * 1.02), f(band_ry), f(cx + rx * 1.02), f(cy), TOMATO, f(max(10, rx * 0.075)), dots)
    shine = '<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#fff6d6" stroke-width="%s" stroke-linecap="round" opacity="0.85"/>' % (
        f(cx - rx * 0.88), f(cy + (bottom - cy) * 0.32), f(cx - rx * 0.84), f(cy + (bottom - cy) * 0.55),
        f(cx - rx * 0.72), f(cy + (bottom - cy) * 0.7), f(cx - rx * 0.56), f(cy + (bottom - cy) * 0.8), f(max(6, rx * 0.04)))
    wall = path(front, "url(#%s)" % gid) + band + shine + path(front, "none")
    ring = path("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy),
        f(cx - irx), f(cy), f(irx), f(iry), f(cx + irx), f(cy), f(irx), f(iry), f(cx - irx), f(cy)), RIM,
        extra=' fill-rule="evenodd"')
    inside = (ellipse(cx, cy, irx, iry, "url(#%si)" % gid, "none", 0) +
              ellipse(cx, cy + iry * 0.35, irx * 0.72, iry * 0.5, INSIDE_LOW, "none", 0) +
              '<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#ffffff" stroke-width="%s" stroke-linecap="round" opacity="0.8"/>' % (
                  f(cx - irx * 0.7), f(cy - iry * 0.55), f(irx), f(iry), f(cx - irx * 0.25), f(cy - iry * 0.95), f(max(5, rx * 0.03))))
    # The front half of the lip, outlined on its inner edge only: the back half stays in the
    # back picture, so a heap rising above the rim is not cut by a band drawn over it.
    front_lip = path("M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(cx + irx), f(cy), f(irx), f(iry), f(cx - irx), f(cy)),
        RIM, "none", 0) + path("M%s,%s A%s,%s 0 0 0 %s,%s" % (
            f(cx - irx), f(cy), f(irx), f(iry), f(cx + irx), f(cy)), "none")
    # back: the whole bowl with its inside showing; front: wall and lip, drawn over what is inside
    write(prefix[0], W, H, wall + ring + inside + ellipse(cx, cy, irx, iry, "none"), defs)
    write(prefix[1], W, H, wall + front_lip, defs)


def shadows():
    d, s = soft_shadow(200, 35, 172, 17, 7, 0.32, "bs")
    write("phase3_bowl_shadow", 400, 70, s, d)
    # close-up: a wide soft shadow round the foot of the big bowl
    d, body = soft_shadow(260, 70, 228, 34, 12, 0.3, "zs")
    defs = d
    write("phase3_zoom_bowl_shadow", 520, 140, body, defs)


def mound(w, h, bumps, seed, fill, dot):
    rnd = random.Random(seed)
    base = h - 6
    top = [(6, base - h * 0.12)]
    for i in range(bumps):
        t = (i + 0.5) / bumps
        x = 6 + (w - 12) * t
        hh = (h - 12) * (0.55 + 0.45 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.0)
        top.append((x, base - hh))
    top.append((w - 6, base - h * 0.12))
    d = "M%s,%s" % (f(top[0][0]), f(top[0][1]))
    for i in range(1, len(top)):
        (x0, y0), (x1, y1) = top[i - 1], top[i]
        d += " Q%s,%s %s,%s" % (f((x0 + x1) / 2), f(min(y0, y1) - h * 0.1), f(x1), f(y1))
    d += " C%s,%s %s,%s %s,%s Z" % (f(w * 0.8), f(base + 4), f(w * 0.2), f(base + 4), f(top[0][0]), f(top[0][1]))
    dots = ""
    for i in range(int(w / 14)):
        x = rnd.uniform(w * 0.15, w * 0.85)
        y = rnd.uniform(base - (h - 12) * 0.7, base - 8)
        dots += circle(x, y, 2.5, dot, "none", 0)
    return path(d, fill) + dots


def contents():
    write("phase3_flour_1", 220, 70, mound(220, 70, 5, 3, "#fffaf2", "#eadbc2"))
    write("phase3_flour_2", 280, 84, mound(280, 84, 7, 5, "#fffcf6", "#eadbc2"))
    rnd = random.Random(9)
    s = mound(130, 40, 4, 11, "#ffffff", "#d6ecf2")
    for x, y in [(30, 22), (62, 14), (96, 22), (48, 30), (80, 30)]:
        s += poly(star_pts(x, y, 6, 2.4, 4, -90), "#bfe3e8", "none", 0)
    write("suger", 130, 40, s)
    # milk poured over the flour: a wobbly pool, tinted blue-white with a deeper blue edge
    # and a gloss, so it reads as liquid against the white flour under it
    p = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        r = 1 + 0.05 * math.sin(5 * a) + 0.03 * math.sin(9 * a + 1)
        p.append((115 + 110 * r * math.cos(a), 28 + 24 * r * math.sin(a)))
    m = poly(p, "#a9d4f0")
    inner = [(115 + (x - 115) * 0.9, 26 + (y - 28) * 0.78) for x, y in p]
    m += poly(inner, "#e6f4fd", "none", 0)
    m += ellipse(112, 24, 62, 9, "none", "#c2e1f5", 5)
    m += ellipse(70, 20, 24, 6, "#ffffff", "none", 0) + ellipse(150, 33, 12, 4, "#ffffff", "none", 0, ' opacity="0.8"')
    write("milk", 230, 56, m)


BATTER = {1: "#f2d79c", 2: "#c9996b", 3: "#9c6641", 4: "#7b4a2b"}


def batter(stage, w, h):
    k = w / 320.0
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 3, h / 2 - 3
    defs = ""
    s = ellipse(cx, cy, rx, ry, BATTER[stage])
    clipid = "bc%d" % stage
    defs += '<clipPath id="%s"><ellipse cx="%s" cy="%s" rx="%s" ry="%s"/></clipPath>' % (clipid, f(cx), f(cy), f(rx - 1), f(ry - 1))
    inner = ""
    if stage == 1:
        # flour and milk with the eggs, sugar and cocoa not stirred in yet
        inner += mound_blob(cx - 70 * k, cy + 10 * k, 60 * k, 30 * k, "#fffaf2")
        inner += ellipse(cx + 40 * k, cy + 30 * k, 70 * k, 26 * k, "#e6f4fd", "#a9d4f0", 4)
        inner += ellipse(cx + 22 * k, cy + 24 * k, 22 * k, 6 * k, "#ffffff", "none", 0)
        for x, y in [(-30, -40), (40, -30), (90, 10)]:
            inner += ellipse(cx + x * k, cy + y * k, 24 * k, 18 * k, "#ffffff", "none", 0)
            inner += circle(cx + x * k + 2 * k, cy + y * k, 12 * k, "#ffb52e", OL, 2.5)
        inner += mound_blob(cx - 80 * k, cy - 40 * k, 44 * k, 26 * k, "#6b3e26")
        inner += ellipse(cx + 10 * k, cy + 55 * k, 22 * k, 9 * k, "#8a4a22", "none", 0)
        for x, y in [(-10, 10), (10, -5), (-40, 50), (60, -55)]:
            inner += poly(star_pts(cx + x * k, cy + y * k, 7 * k, 2.6 * k, 4), "#ffffff", "none", 0)
    elif stage in (2, 3):
        streak = "#fff1d6" if stage == 2 else "#c9996b"
        width = 16 * k if stage == 2 else 10 * k
        for i, (a, r) in enumerate([(0.2, 0.75), (2.4, 0.5), (4.2, 0.62), (1.2, 0.28)]):
            if stage == 3 and i > 2:
                break
            x0, y0 = cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)
            x1, y1 = cx + rx * r * math.cos(a + 1.6), cy + ry * r * math.sin(a + 1.6)
            inner += '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                f(x0), f(y0), f(cx + (x0 - cx) * 0.1 + (x1 - cx) * 1.1), f(cy + (y0 - cy) * 1.3), f(x1), f(y1), streak, f(width))
        if stage == 2:
            inner += mound_blob(cx + 50 * k, cy - 20 * k, 36 * k, 16 * k, "#6b3e26")
            inner += circle(cx - 60 * k, cy + 30 * k, 10 * k, "#ffc94a", "none", 0)
    else:
        # smooth and glossy, with the swirl the spoon leaves
        sw = []
        for i in range(60):
            t = i / 59.0
            a = t * 3.4 * math.pi
            r = 0.08 + 0.62 * t
            sw.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
        inner += '<path d="M%s" fill="none" stroke="#9b6a45" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (
            " L".join("%s,%s" % (f(x), f(y)) for x, y in sw), f(9 * k))
        inner += '<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#ffffff" stroke-width="%s" stroke-linecap="round" opacity="0.55"/>' % (
            f(cx - rx * 0.7), f(cy - ry * 0.35), f(rx * 0.8), f(ry * 0.8), f(cx - rx * 0.2), f(cy - ry * 0.75), f(8 * k))
    s += '<g clip-path="url(#%s)">%s</g>' % (clipid, inner)
    s += ellipse(cx, cy, rx, ry, "none")
    return defs, s


def mound_blob(cx, cy, rx, ry, fill):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx - rx), f(cy + ry * 0.4), f(cx - rx), f(cy - ry * 1.2), f(cx + rx), f(cy - ry * 1.2), f(cx + rx), f(cy + ry * 0.4),
        f(cx + rx * 0.5), f(cy + ry), f(cx - rx * 0.5), f(cy + ry), f(cx - rx), f(cy + ry * 0.4))
    return path(d, fill, OL, 2.5)


def mixing():
    d, s = batter(1, 320, 190)
    write("phase3_mixing_1", 320, 190, s, d)
    for st in (2, 3, 4):
        d, s = batter(st, 400, 238)
        write("phase3_mixing_%d" % st, 400, 238, s, d)


TIN_A, TIN_B = "#dfe6eb", "#a9b6bf"


def tin():
    cx, cy, rx, ry, lip = 125, 30, 122, 28, 8
    irx, iry = rx - lip, ry - 5
    wall_b = 62
    defs = lingrad("tg", TIN_A, TIN_B, 1, 0) + lingrad("ti", "#8796a0", "#b4c0c8", 0, 1)
    sd, sh = soft_shadow(cx, cy + wall_b + ry - 2, rx - 4, 7, 3, 0.3, "ts")
    silhouette = "M%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(cx + rx), f(cy + wall_b), f(rx), f(ry), f(cx - rx), f(cy + wall_b))
    back = sh + path(silhouette, "url(#tg)")
    back += ellipse(cx, cy, rx, ry, "#eef3f6") + ellipse(cx, cy, irx, iry, "url(#ti)")
    write("back", 250, 128, back, defs + sd)
    # the front wall with the front half of the rolled lip, drawn over the batter
    y0 = 2
    wall = "M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(cx - rx), f(y0), f(cx - rx), f(y0 + wall_b), f(rx), f(ry), f(cx + rx), f(y0 + wall_b), f(cx + rx), f(y0), f(rx), f(ry),
        f(cx - rx), f(y0))
    front_lip = "M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(cx - rx), f(y0), f(rx), f(ry), f(cx + rx), f(y0), f(cx + irx), f(y0), f(irx), f(iry), f(cx - irx), f(y0))
    up = path(wall, "url(#tg)")
    up += '<path d="M%s,%s L%s,%s" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>' % (
        f(cx - rx + 20), f(y0 + 30), f(cx - rx + 20), f(y0 + wall_b + 8))
    up += '<path d="M%s,%s A%s,%s 0 0 0 %s,%s" fill="none" stroke="#8e9ba4" stroke-width="5" opacity="0.6"/>' % (
        f(cx - rx + 6), f(y0 + wall_b - 14), f(rx), f(ry), f(cx + rx - 6), f(y0 + wall_b - 14))
    up += path(front_lip, "#eef3f6")
    write("up", 250, 94, up, lingrad("tg", TIN_A, TIN_B, 1, 0))

    # batter in the tin: raw, half risen, baked (each centred where the oven places it)
    def cake_piece(w, h, surf_y, dome, col, top_col, deco):
        cxp = w / 2.0
        d = "M2,%s Q%s,%s %s,%s L%s,%s Q%s,%s 2,%s Z" % (
            f(surf_y), f(cxp), f(surf_y - 2 * dome), f(w - 2), f(surf_y), f(w - 2), f(h - 34), f(cxp), f(h + 30), f(h - 34))
        s = path(d, col)
        top = "M2,%s Q%s,%s %s,%s Q%s,%s 2,%s Z" % (
            f(surf_y), f(cxp), f(surf_y - 2 * dome), f(w - 2), f(surf_y), f(cxp), f(surf_y + 26), f(surf_y))
        s += path(top, top_col) + deco
        return s

    raw = path("M4,28 L4,58 Q115,100 226,58 L226,28", "#7a4a2b") + ellipse(115, 28, 111, 20, "#8a5634")
    raw += '<path d="M60,22 Q100,14 140,20" fill="none" stroke="#b07a52" stroke-width="6" stroke-linecap="round"/>'
    raw += ellipse(80, 30, 14, 4, "#c9a07c", "none", 0, ' opacity="0.8"')
    write("phase3_oven_back_1", 230, 88, raw)

    half = cake_piece(236, 108, 36, 26, "#8a5634", "#a87048",
                      '<path d="M66,26 Q118,8 170,26" fill="none" stroke="#c08a5e" stroke-width="6" stroke-linecap="round"/>')
    write("phase3_oven_back_2", 236, 108, half)
    crack = ('<path d="M74,34 L96,26 L112,34 L130,24 L150,32 L170,28" fill="none" stroke="%s" stroke-width="5" '
             'stroke-linecap="round" stroke-linejoin="round"/>' % "#4a2a18")
    crumbs = "".join(circle(x, y, 3, "#a9744a", "none", 0) for x, y in [(50, 48), (90, 44), (160, 46), (196, 50), (124, 50)])
    baked = cake_piece(246, 118, 42, 40, "#6b3e26", "#8a5532", crack + crumbs +
                       '<path d="M40,40 Q60,26 84,22" fill="none" stroke="#b98257" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    write("phase3_oven_back_3", 246, 118, baked)


def run():
    # The counter bowl is seen from low down, so its rim is a flat ellipse whose front lip
    # runs through the crack line (design y 301 to 315 in the batter scene) and whose back
    # stays within an egg's reach of it: a whole egg knocked anywhere on the rim cracks.
    bowl_pair(("phase3_dwn_bowl", "phase3_up_bowl"), 360, 180, 180, 66, 176, 27, 12, 176, "cb")
    bowl_pair(("phase3_zoom_back_bowl", "phase3_zoom_up_bowl"), 440, 274, 220, 92, 216, 90, 16, 270, "zb")
    shadows()
    contents()
    mixing()
    tin()
