#!/usr/bin/env python3
"""Writes the burger dish's pictures (and the onion-cutting pictures the tikki
onion board shares) as SVG files under art/pictures/.

Run: python3 art/burger/make_burger.py && art/render.sh art/pictures/<name>.svg ...

The cut stages of the onion and the tomato are computed from one body shape, so
every stage keeps the same box and registration and each cut takes one slice
off the right-hand end, right where the guide line stands on the board.
"""
import math
import os

OUT = "#5a3b2e"
SW = 3
HERE = os.path.dirname(os.path.abspath(__file__))
PICS = os.path.join(HERE, "..", "pictures")

# Colours
CREAM = "#fff4e0"
WOOD = "#c98b52"
WOOD_D = "#a86a3a"
RED = "#e8453c"
RED_D = "#c7332c"
GREEN = "#5cb85c"
GREEN_L = "#8fd36f"
GREEN_D = "#3f9a46"
CHEESE = "#ffcc33"
CHEESE_D = "#f0a820"
SKY = "#8fd3ff"
ONION = "#b8508e"
ONION_D = "#8e3a6c"
ONION_L = "#dc86ba"
ONION_IN = "#fbe6f1"
ONION_RING = "#e3a2c8"
BUN = "#f2ac55"
BUN_L = "#ffd58a"
BUN_CUT = "#fde7b8"
PATTY = "#8a5232"
PATTY_D = "#6b3e26"
PATTY_L = "#a86a42"
STEEL = "#e3ebf0"
STEEL_D = "#a9b6bf"
HANDLE = "#4fa9e6"


def f(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>\n" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (w, h, w, h, d, body))


def boxed(w, h, body, box_h=None, defs=""):
    """A w x h drawing, alone or in the middle of a taller, transparent box: the box is what
    the game's touch and landing tests see, the drawing what the child sees."""
    if box_h is None or box_h == h:
        return svg(w, h, body, defs)
    return svg(w, box_h, '<g transform="translate(0 %s)">%s</g>' % (f((box_h - h) / 2), body), defs)


# A vegetable carried from its bowl lands when its box touches the board probe (90 x 90 at
# (550, 260), top edge at y 305). The take hints end at (486, 441), 136 above that edge,
# with the hand pointing down at the board: a carried onion or tomato 300 high reaches the
# probe from there, under the hand's middle or its fingertip, and one let go on its way
# down (at y 500) is still lost. The carried tomato is also its bowl's hit target, and
# stays clear of the onion's.
CARRIED_H = 300

# A filling, shown at 0.3 of the ratios, lands when its box touches the plate probe (90 x 90
# at (524, 286), top edge at y 331). Its hint ends at (525, 300) with the hand pointing up,
# the fingertip at y 350, and the hand hides as it arrives, so its last frame shows it a
# few units short of there: a piece 220 high (66 on the screen) reaches the probe from
# under the fingertip of that last frame too. The conclusion shows the same drawing at
# full scale; the rest of the box is clear.
FILLING_H = 220


# The top half, carried from the serving plate towards the lower plate where the hand shows,
# is set aside when the box of "top_burger.png" (which travels with it) touches the upper
# plate (bottom edge at y 290). The straight way from the top half to the hand's end
# passes under that plate's corner: 90 high, the box touched it along 15 units of the way
# only, so a drag made of a dozen moves could step over it and never land. 150 high, it
# touches along a third of the way, while one carried straight to the lower plate's middle
# still stays clear of the upper plate.
TOP_ASIDE_H = 150


def write(name, text):
    with open(os.path.join(PICS, name + ".svg"), "w") as fh:
        fh.write(text)


def st(fill, extra=""):
    return 'fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"%s' % (
        fill, OUT, SW, extra)


def shadow(cx, cy, rx, ry=5, op=0.2):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>' % (f(cx), f(cy), f(rx), f(ry), OUT, op)


def poly(pts, close=True):
    s = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return s + (" Z" if close else "")


def superellipse(cx, cy, a, b, n, steps=160, n_left=None):
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        c, s = math.cos(t), math.sin(t)
        nn = n_left if (n_left and c < 0) else n
        x = cx + a * math.copysign(abs(c) ** (2 / nn), c)
        y = cy + b * math.copysign(abs(s) ** (2 / nn), s)
        pts.append((x, y))
    return pts


def half_height(x, cx, a, b, n, n_left=None):
    if n_left and x < cx:
        n = n_left
    u = min(1.0, abs(x - cx) / a)
    return b * (1 - u ** n) ** (1 / n)


def ell(cx, cy, rx, ry, attrs):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), attrs)


# ---------------------------------------------------------------- cut faces
def onion_face(cx, cy, rx, ry):
    """The cut face of a red onion seen a little from the right: skin, then rings."""
    out = [ell(cx, cy, rx, ry, st(ONION))]
    out.append(ell(cx, cy, rx * 0.8, ry * 0.86, 'fill="%s"' % ONION_IN))
    for k in (0.62, 0.38):
        out.append(ell(cx, cy, rx * k, ry * k, 'fill="none" stroke="%s" stroke-width="4"' % ONION_RING))
    out.append(ell(cx, cy, max(3, rx * 0.14), ry * 0.14, 'fill="%s"' % ONION_RING))
    out.append(ell(cx, cy, rx, ry, 'fill="none" stroke="%s" stroke-width="%d"' % (OUT, SW)))
    return "".join(out)


def tomato_face(cx, cy, rx, ry):
    """The cut face of a tomato: red wall, juicy flesh, three seed pockets."""
    out = [ell(cx, cy, rx, ry, st(RED))]
    out.append(ell(cx, cy, rx * 0.8, ry * 0.84, 'fill="#ff7c68"'))
    for ang in (-90, 30, 150):
        t = math.radians(ang)
        px, py = cx + rx * 0.42 * math.cos(t), cy + ry * 0.42 * math.sin(t)
        out.append(ell(px, py, rx * 0.3, ry * 0.26, 'fill="#ffc2ad"'))
        for dx, dy in ((-0.1, -0.08), (0.1, 0.06)):
            out.append(ell(px + rx * dx, py + ry * dy, 2.5, 3, 'fill="#ffe07a"'))
    out.append(ell(cx, cy, rx * 0.16, ry * 0.2, 'fill="#ff9a86"'))
    out.append(ell(cx, cy, rx, ry, 'fill="none" stroke="%s" stroke-width="%d"' % (OUT, SW)))
    return "".join(out)


FACE_K = 0.3  # width of a cut face as a share of its height (a slight view from the right)


# ---------------------------------------------------------------- onion on the board
# Box 248 x 150 centred on the board's onion point (518, 265): local x = design x - 394.
ON_W, ON_H = 248, 150
ON_CX, ON_CY, ON_A, ON_B, ON_N = 128, 72, 112, 60, 2.6
ON_NL = 1.8
# Cut edges in local x, right to left: the guide line stands at 594, 560, 516, 476, 432 on
# the burger board and at 595, 561, 519, 483, 438 on the tikki board.
ON_CUTS = [200, 166, 123, 84, 42]


def onion_stage(k):
    """k = 1 (whole) .. 6 (after five cuts)."""
    cut = ON_CUTS[k - 2] if k > 1 else None
    body = superellipse(ON_CX, ON_CY, ON_A, ON_B, ON_N, n_left=ON_NL)
    bp = poly(body)
    clip_w = cut if cut is not None else ON_W
    defs = ('<clipPath id="oc"><rect x="0" y="0" width="%s" height="%d"/></clipPath>'
            '<clipPath id="ob"><path d="%s"/></clipPath>') % (f(clip_w), ON_H, bp)
    right = cut if cut is not None else ON_CX + ON_A
    left = ON_CX - ON_A
    low = ON_CY + half_height(min(ON_CX, right), ON_CX, ON_A, ON_B, ON_N, ON_NL)
    out = [shadow((left + right) / 2 + 4, low + 4, (right - left) / 2 + 2, 6)]
    g = ['<g clip-path="url(#oc)">']
    g.append('<path d="%s" %s/>' % (bp, st(ONION)))
    # long stripes of the skin, running from the tip to the root end
    g.append('<g clip-path="url(#ob)">')
    for kk in (-0.5, 0.02, 0.52):
        pts = []
        for i in range(41):
            x = left + (2 * ON_A) * i / 40
            pts.append((x, ON_CY + kk * half_height(x, ON_CX, ON_A, ON_B, ON_N, ON_NL)))
        g.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
                 % (poly(pts, False), ONION_D))
    g.append('<path d="M40,40 C70,22 120,17 170,22" fill="none" stroke="%s" stroke-width="7" '
             'stroke-linecap="round" opacity="0.9"/>' % ONION_L)
    g.append('</g>')
    g.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (bp, OUT, SW))
    g.append('</g>')
    out += g
    # dry tip at the left end
    out.append('<path d="M20,64 C12,62 6,58 3,52 C9,54 14,55 18,56 C16,52 16,48 18,44 C22,50 24,56 24,62 Z" %s/>'
               % st("#c9906a"))
    if cut is not None:
        ry = half_height(cut, ON_CX, ON_A, ON_B, ON_N, ON_NL)
        out.append(onion_face(cut, ON_CY, ry * FACE_K, ry))
    return svg(ON_W, ON_H, "".join(out), defs)


ON_SLICE_RY = 54


def slice_pic(face, ry, skin, skin_d, w=50):
    """A slice standing on the board: the skin side on the left, its cut face on the right."""
    rx = ry * FACE_K
    h = int(2 * ry + 20)
    cy = ry + 5
    x0, x1 = rx + 2, w - rx - 2
    body = ('M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z'
            % (f(x0), f(cy - ry), f(x1), f(cy - ry), f(rx), f(ry), f(x1), f(cy + ry),
               f(x0), f(cy + ry), f(rx), f(ry), f(x0), f(cy - ry)))
    out = [shadow(w / 2, h - 6, w / 2 - 3, 5)]
    out.append('<path d="%s" %s/>' % (body, st(skin)))
    out.append('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
               % (f(x0 + 2), f(cy - ry + 12), f(x1 - 4), f(cy - ry + 12), skin_d))
    out.append(face(x1, cy, rx, ry))
    return svg(w, h, "".join(out))


# ---------------------------------------------------------------- tomato on the board
# Box 232 x 162 centred on (518, 265): local x = design x - 402.
TO_W, TO_H = 232, 162
TO_CX, TO_CY, TO_A, TO_B, TO_N = 118, 78, 100, 72, 2.3
# Guide line at 571, 563, 528, 491, 464: the second step is too close for a slice, so the
# cuts are spread a little around the line: 582, 556, 526, 494, 464.
TO_CUTS = [180, 154, 124, 92, 62]


def calyx(cx, cy, s=1.0, rot=0):
    pts = []
    for i in range(10):
        t = math.radians(rot - 90 + i * 36)
        r = (17 if i % 2 == 0 else 6) * s
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return '<path d="%s" %s/>' % (poly(pts), st(GREEN))


def tomato_stage(k):
    cut = TO_CUTS[k - 2] if k > 1 else None
    body = superellipse(TO_CX, TO_CY, TO_A, TO_B, TO_N)
    bp = poly(body)
    clip_w = cut if cut is not None else TO_W
    defs = ('<clipPath id="tc"><rect x="0" y="0" width="%s" height="%d"/></clipPath>'
            '<clipPath id="tb"><path d="%s"/></clipPath>') % (f(clip_w), TO_H, bp)
    right = cut if cut is not None else TO_CX + TO_A
    left = TO_CX - TO_A
    low = TO_CY + half_height(min(TO_CX, right), TO_CX, TO_A, TO_B, TO_N)
    out = [shadow((left + right) / 2 + 4, low + 4, (right - left) / 2, 6)]
    out.append('<g clip-path="url(#tc)">')
    out.append('<path d="%s" %s/>' % (bp, st(RED)))
    out.append('<g clip-path="url(#tb)">')
    out.append(ell(TO_CX + 10, TO_CY + 60, TO_A * 0.9, 30, 'fill="%s" opacity="0.5"' % RED_D))
    out.append('<path d="M52,34 C80,16 130,12 170,24" fill="none" stroke="#ff9c8c" stroke-width="9" '
               'stroke-linecap="round" opacity="0.9"/>')
    out.append('</g>')
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (bp, OUT, SW))
    out.append('</g>')
    # the stem end lies on the left
    out.append(calyx(22, TO_CY, 1.1, 90))
    out.append('<path d="M12,%s L3,%s" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
               % (f(TO_CY - 2), f(TO_CY - 6), OUT))
    out.append('<path d="M12,%s L3,%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
               % (f(TO_CY - 2), f(TO_CY - 6), GREEN_D))
    if cut is not None:
        ry = half_height(cut, TO_CX, TO_A, TO_B, TO_N)
        out.append(tomato_face(cut, TO_CY, ry * FACE_K, ry))
    return svg(TO_W, TO_H, "".join(out), defs)


TO_SLICE_RY = 62


# ---------------------------------------------------------------- knife
def knife_shape():
    """The knife standing up, handle on top and blade down, in an 88 x 170 frame:
    a chef's knife with its back on the left and its sharp edge on the right."""
    out = []
    blade = "M14,64 L76,64 L76,108 C76,138 54,160 16,168 C14,150 14,128 14,108 Z"
    out.append('<path d="%s" %s/>' % (blade, st(STEEL)))
    out.append('<path d="M67,72 L67,108 C67,130 52,148 30,157" fill="none" stroke="#ffffff" stroke-width="6" '
               'stroke-linecap="round"/>')
    out.append('<path d="M24,76 L24,134" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
               % STEEL_D)
    out.append('<rect x="12" y="54" width="66" height="14" rx="5" %s/>' % st("#b9c4cc"))
    out.append('<rect x="28" y="3" width="34" height="55" rx="14" %s/>' % st(HANDLE))
    out.append('<path d="M36,13 L36,44" stroke="#bfe6ff" stroke-width="5" stroke-linecap="round"/>')
    for y in (18, 40):
        out.append('<circle cx="48" cy="%d" r="4" fill="%s" stroke="%s" stroke-width="2"/>' % (y, CREAM, OUT))
    return "".join(out)


def knife_in_hand():
    return svg(88, 170, knife_shape())


def knife_at_rest():
    # the same knife lying on the counter: handle left, blade to the right, edge down
    body = shadow(92, 68, 76, 5)
    body += '<g transform="matrix(0,1,1,0,2,-10)">%s</g>' % knife_shape()
    return svg(174, 74, body)


def guide_line():
    out = []
    for i in range(6):
        y = 1.5 + i * 27.4
        out.append('<rect x="3.5" y="%s" width="7" height="18" rx="3.5" fill="%s" stroke="%s" stroke-width="3"/>'
                   % (f(y), CREAM, OUT))
    return svg(14, 160, "".join(out))


# ---------------------------------------------------------------- board, shelf and bowls
def board():
    w, h = 540, 262
    out = [shadow(262, 252, 250, 8, 0.18)]
    # handle tab with a hanging hole on the right
    out.append('<rect x="470" y="96" width="66" height="86" rx="30" %s/>' % st(WOOD_D))
    out.append('<rect x="470" y="84" width="66" height="86" rx="30" %s/>' % st("#e2ac72"))
    out.append('<circle cx="512" cy="127" r="12" %s/>' % st("#f3e2c6"))
    # front edge, then the top
    out.append('<rect x="4" y="22" width="500" height="230" rx="28" %s/>' % st(WOOD_D))
    out.append('<rect x="4" y="4" width="500" height="230" rx="28" %s/>' % st("#e2ac72"))
    out.append('<rect x="18" y="16" width="472" height="206" rx="20" fill="#e8b57e"/>')
    for d in ("M46,56 C130,46 230,62 330,52", "M200,104 C290,96 380,110 470,100",
              "M40,150 C120,142 220,158 300,148", "M300,196 C360,190 420,200 470,194",
              "M70,200 C110,196 150,202 190,198"):
        out.append('<path d="%s" fill="none" stroke="#d39a5e" stroke-width="4" stroke-linecap="round" '
                   'opacity="0.8"/>' % d)
    out.append('<path d="M34,26 C80,20 130,20 170,22" fill="none" stroke="#f6d3a6" stroke-width="6" '
               'stroke-linecap="round"/>')
    return svg(w, h, "".join(out))


def burger_panel():
    w, h = 760, 120
    defs = ('<linearGradient id="bp" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1d6"/>'
            '<stop offset="1" stop-color="#f6dcae"/></linearGradient>')
    out = []
    # back board with a little awning of red and cream scallops
    out.append('<rect x="10" y="2" width="740" height="100" rx="14" fill="url(#bp)" %s/>'
               % ('stroke="%s" stroke-width="3"' % OUT))
    sc = ["M12,4 L748,4 L748,20"]
    n = 23
    step = 736 / n
    for i in range(n):
        x0 = 748 - i * step
        sc.append("Q%s,%s %s,20" % (f(x0 - step / 2), f(40), f(x0 - step)))
    sc.append("L12,4 Z")
    out.append('<clipPath id="aw"><rect x="10" y="2" width="740" height="100" rx="14"/></clipPath>')
    out.append('<g clip-path="url(#aw)">')
    out.append('<path d="%s" fill="%s"/>' % (" ".join(sc), RED))
    for i in range(1, n, 2):
        x0 = 12 + i * step
        out.append('<path d="M%s,4 L%s,4 L%s,20 Q%s,40 %s,20 Z" fill="%s"/>'
                   % (f(x0), f(x0 + step), f(x0 + step), f(x0 + step / 2), f(x0), CREAM))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
               % (" ".join(sc[:1] + sc[1:-1]).replace("M12,4 L748,4 L748,20", "M748,20"), OUT))
    out.append('</g>')
    out.append('<rect x="10" y="2" width="740" height="100" rx="14" fill="none" stroke="%s" stroke-width="3"/>'
               % OUT)
    # the ledge the things stand on
    out.append('<rect x="2" y="88" width="756" height="28" rx="10" %s/>' % st(WOOD))
    out.append('<rect x="10" y="91" width="740" height="7" rx="3.5" fill="#e2ac72"/>')
    out.append('<path d="M30,108 L730,108" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
               % WOOD_D)
    return svg(w, h, "".join(out))


BOWL_W, BOWL_H = 140, 100
BOWL_OUT = "#6fc2f0"
BOWL_RIM = (70, 54, 66, 16)   # outer rim ellipse
BOWL_IN = (70, 54, 56, 11)    # inner rim ellipse


def bowl_body():
    return "M4,54 C4,86 30,96 70,96 C110,96 136,86 136,54 Z"


def bowl_back():
    cx, cy, rx, ry = BOWL_RIM
    ix, iy, irx, iry = BOWL_IN
    out = [shadow(70, 95, 52, 4)]
    out.append('<path d="%s" %s/>' % (bowl_body(), st(BOWL_OUT)))
    out.append(ell(cx, cy, rx, ry, st("#ffffff")))
    out.append(ell(ix, iy, irx, iry, 'fill="#d7eefa" stroke="%s" stroke-width="3"' % OUT))
    out.append('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#b6dcf0" stroke-width="5" '
               'stroke-linecap="round"/>' % (f(ix - irx + 6), f(iy - 2), f(irx - 6), f(iry - 4), f(ix + irx - 6), f(iy - 2)))
    return svg(BOWL_W, BOWL_H, "".join(out))


def bowl_front():
    cx, cy, rx, ry = BOWL_RIM
    ix, iy, irx, iry = BOWL_IN
    out = []
    # the front wall: below the rim's middle line, minus the opening
    lip = ('M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z'
           % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(ix + irx), f(iy), f(irx), f(iry), f(ix - irx), f(iy)))
    out.append('<path d="%s" %s/>' % (bowl_body(), st(BOWL_OUT)))
    out.append('<path d="%s" %s/>' % (lip, st("#ffffff")))
    # polka dots and a shine on the front
    for x, y in ((34, 80), (70, 85), (106, 80)):
        out.append('<circle cx="%d" cy="%d" r="6" fill="#ffffff" opacity="0.9"/>' % (x, y))
    out.append('<path d="M14,68 C18,78 26,85 36,90" fill="none" stroke="#c8ecff" stroke-width="5" '
               'stroke-linecap="round"/>')
    return svg(BOWL_W, BOWL_H, "".join(out))


# ---------------------------------------------------------------- whole onions and tomatoes
def whole_onion(w, h, cx, cy, r, rot=0, shade=ONION, tip=True, roots=True):
    """An onion standing up: round bulb, dry tip on top."""
    g = []
    body = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
            % (f(cx), f(cy - r * 1.02),
               f(cx + r * 0.22), f(cy - r * 0.9), f(cx + r * 1.06), f(cy - r * 0.78), f(cx + r * 1.06), f(cy + r * 0.04),
               f(cx + r * 1.06), f(cy + r * 0.74), f(cx + r * 0.56), f(cy + r * 0.92), f(cx), f(cy + r * 0.92),
               f(cx - r * 0.56), f(cy + r * 0.92), f(cx - r * 1.06), f(cy + r * 0.74), f(cx - r * 1.06), f(cy + r * 0.04),
               f(cx - r * 1.06), f(cy - r * 0.78), f(cx - r * 0.22), f(cy - r * 0.9), f(cx), f(cy - r * 1.02)))
    if roots:
        g.append('<path d="M%s,%s l-5,8 M%s,%s l0,9 M%s,%s l5,8" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                 % (f(cx - 5), f(cy + r * 0.84), f(cx), f(cy + r * 0.86), f(cx + 5), f(cy + r * 0.84), "#c9906a"))
    g.append('<path d="%s" %s/>' % (body, st(shade)))
    g.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
             % (f(cx - r * 0.1), f(cy - r * 0.88), f(cx - r * 0.8), f(cy - r * 0.5), f(cx - r * 0.8), f(cy + r * 0.5),
                f(cx - r * 0.25), f(cy + r * 0.84), ONION_D))
    g.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
             % (f(cx + r * 0.1), f(cy - r * 0.88), f(cx + r * 0.8), f(cy - r * 0.5), f(cx + r * 0.8), f(cy + r * 0.5),
                f(cx + r * 0.25), f(cy + r * 0.84), ONION_D))
    g.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
             % (f(cx - r * 0.5), f(cy - r * 0.2), f(cx - r * 0.5), f(cy - r * 0.5), f(cx - r * 0.35), f(cy - r * 0.6),
                f(cx - r * 0.2), f(cy - r * 0.7), ONION_L))
    if tip:
        g.append('<path d="M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" %s/>'
                 % (f(cx - 5), f(cy - r * 0.98), f(cx - 4), f(cy - r * 1.18), f(cx - 1), f(cy - r * 1.3), f(cx + 6), f(cy - r * 1.38),
                    f(cx + 5), f(cy - r * 1.22), f(cx + 5), f(cy - r * 1.1), f(cx + 5), f(cy - r * 0.98), st("#c9906a")))
    return '<g transform="rotate(%s %s %s)">%s</g>' % (f(rot), f(cx), f(cy), "".join(g))


def whole_tomato(cx, cy, rx, ry, rot=0, leaf_rot=0):
    g = [ell(cx, cy, rx, ry, st(RED))]
    g.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#ff9c8c" stroke-width="6" stroke-linecap="round"/>'
             % (f(cx - rx * 0.7), f(cy - ry * 0.05), f(cx - rx * 0.72), f(cy - ry * 0.45), f(cx - rx * 0.45), f(cy - ry * 0.7),
                f(cx - rx * 0.2), f(cy - ry * 0.76)))
    g.append(calyx(cx, cy - ry * 0.78, rx / 34.0, leaf_rot))
    g.append('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
             % (f(cx), f(cy - ry * 0.85), f(cx + 3), f(cy - ry * 1.1), OUT))
    g.append('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
             % (f(cx), f(cy - ry * 0.85), f(cx + 3), f(cy - ry * 1.1), GREEN_D))
    return '<g transform="rotate(%s %s %s)">%s</g>' % (f(rot), f(cx), f(cy), "".join(g))


def bowl_onion(variant):
    # the second one is also the onion that is carried to the board
    w, h = 72, 74
    if variant == 1:
        return svg(w, h, whole_onion(w, h, 36, 43, 28, rot=8, roots=False))
    return boxed(w, h, whole_onion(w, h, 36, 43, 28, rot=-10, shade="#a8457f", roots=False), CARRIED_H)


def bowl_tomato(variant):
    # the first one is the bowl's hit target and the tomato that is carried to the board
    w, h = 72, 70
    if variant == 1:
        return boxed(w, h, whole_tomato(36, 40, 32, 27, rot=6, leaf_rot=10), CARRIED_H)
    return svg(w, h, whole_tomato(36, 40, 32, 27, rot=-8, leaf_rot=-8))


# ---------------------------------------------------------------- buns, patty, plates
def sesame(cx, cy, rot):
    return ('<ellipse cx="%s" cy="%s" rx="5" ry="3" fill="%s" stroke="%s" stroke-width="1.5" transform="rotate(%s %s %s)"/>'
            % (f(cx), f(cy), CREAM, "#c98b52", f(rot), f(cx), f(cy)))


BUN_DEFS = ('<linearGradient id="bun" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (BUN_L, BUN))


def bun_top(x0, y0, w, h, seeds=True):
    """Dome of a bun in the box (x0, y0, w, h); its flat, paler cut side along the bottom."""
    x1, y1 = x0 + w, y0 + h
    cut = h * 0.16
    out = []
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>'
               % (f(x0 + 4), f(y1 - cut * 2), f(w - 8), f(cut * 2), f(cut), st(BUN_CUT)))
    dome = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z"
            % (f(x0), f(y1 - cut * 1.3), f(x0), f(y0), f(x0 + w / 2), f(y0),
               f(x1), f(y0), f(x1), f(y1 - cut * 1.3),
               f(x1), f(y1 - cut * 0.8), f(x1 - 8), f(y1 - cut * 0.8),
               f(x0 + 8), f(y1 - cut * 0.8), f(x0), f(y1 - cut * 0.8), f(x0), f(y1 - cut * 1.3)))
    out.append('<path d="%s" fill="url(#bun)" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (dome, OUT, SW))
    out.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#fff0c8" stroke-width="6" stroke-linecap="round" opacity="0.9"/>'
               % (f(x0 + w * 0.16), f(y0 + h * 0.36), f(x0 + w * 0.24), f(y0 + h * 0.12), f(x0 + w * 0.44), f(y0 + h * 0.08)))
    if seeds:
        for fx, fy, r in ((0.3, 0.3, -25), (0.5, 0.2, 0), (0.7, 0.3, 25), (0.4, 0.5, -10), (0.6, 0.5, 12),
                          (0.82, 0.52, 30), (0.2, 0.55, -35)):
            out.append(sesame(x0 + w * fx, y0 + h * fy, r))
    return "".join(out)


def bun_bottom(x0, y0, w, h):
    out = []
    out.append('<path d="M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" %s/>'
               % (f(x0 + 6), f(y0), f(x0 + w - 6), f(y0), f(x0 + w), f(y0), f(x0 + w), f(y0 + 8),
                  f(x0 + w - 2), f(y0 + h), f(x0 + w - 22), f(y0 + h), f(x0 + 22), f(y0 + h),
                  f(x0 + 2), f(y0 + h), f(x0), f(y0 + 8), f(x0), f(y0), f(x0 + 6), f(y0),
                  'fill="url(#bun)" stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (OUT, SW)))
    out.append('<rect x="%s" y="%s" width="%s" height="12" rx="6" %s/>' % (f(x0 + 2), f(y0 - 4), f(w - 4), st(BUN_CUT)))
    out.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
               % (f(x0 + 18), f(y0 + h - 9), f(x0 + w / 2), f(y0 + h - 4), f(x0 + w - 18), f(y0 + h - 9), "#d98a3a"))
    return "".join(out)


def top_half(box_h=None):
    # 210 x 90: the top half of the bun, as big as it shows on the serving plate
    return boxed(210, 90, bun_top(3, 3, 204, 84), box_h, BUN_DEFS)


def bottom_half():
    # 208 x 100 centred on the plate; the bun sits in the lower part so that the top half,
    # 16 units higher, leaves its lower edge showing and the two read as one bun
    return svg(208, 100, bun_bottom(3, 58, 202, 38), BUN_DEFS)


def full_bun():
    w, h = 150, 110
    out = [shadow(75, 104, 62, 5)]
    out.append(bun_bottom(8, 72, 134, 28))
    out.append(bun_top(5, 4, 140, 78))
    return svg(w, h, "".join(out), BUN_DEFS)


def patty(w, h, sh=True):
    """A round patty seen from a little above: its top and its thick side."""
    out = []
    sd = 6 if sh else 0
    if sh:
        out.append(shadow(w / 2, h - 5, w / 2 - 8, 4))
    rx = w / 2 - 3
    th = (h - sd) * (0.3 if sh else 0.42)
    ry = ((h - sd) - 6 - th) / 2
    cy = 3 + ry
    side = ("M3,%s L3,%s A%s,%s 0 0 0 %s,%s L%s,%s Z"
            % (f(cy), f(cy + th), f(rx), f(ry), f(w - 3), f(cy + th), f(w - 3), f(cy)))
    out.append('<path d="%s" %s/>' % (side, st(PATTY_D)))
    out.append(ell(w / 2, cy, rx, ry, st(PATTY)))
    out.append(ell(w / 2 - rx * 0.15, cy - ry * 0.25, rx * 0.55, ry * 0.4, 'fill="%s" opacity="0.8"' % PATTY_L))
    # grill marks across the top
    n = max(3, int(w / 40))
    for i in range(n):
        x = w / 2 + (i - (n - 1) / 2) * (rx * 1.5 / n)
        out.append('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                   % (f(x - ry * 0.5), f(cy + ry * 0.55), f(x + ry * 0.5), f(cy - ry * 0.55), PATTY_D))
    # crumbly edge along the side
    for i in range(int(w / 26)):
        x = 16 + i * 26
        u = min(1.0, abs(x - w / 2) / rx)
        y = cy + ry * math.sqrt(1 - u * u) + th * 0.5
        out.append('<circle cx="%s" cy="%s" r="3" fill="%s"/>' % (f(x), f(y), "#4f2d1b"))
    return svg(w, h, "".join(out))


def plate(w, h, rim, inner_pad, shadow_ry=6):
    out = [shadow(w / 2, h - shadow_ry - 1, w / 2 - 14, shadow_ry, 0.18)]
    cx = w / 2
    ry = (h - shadow_ry - 8) / 2
    cy = ry + 3
    rx = w / 2 - 3
    # foot of the plate
    out.append(ell(cx, cy + 8, rx * 0.92, ry * 0.9, st("#e1eef3")))
    out.append(ell(cx, cy, rx, ry, st("#ffffff")))
    out.append(ell(cx, cy, rx - inner_pad * 0.55, ry - inner_pad * 0.4,
                   'fill="none" stroke="%s" stroke-width="%s"' % (rim, f(inner_pad * 0.4))))
    out.append(ell(cx, cy + 2, rx - inner_pad, ry - inner_pad * 0.72, 'fill="#f0f6f9" stroke="#cfe2ea" stroke-width="4"'))
    out.append('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
               % (f(cx - rx * 0.62), f(cy - ry * 0.3), f(rx * 0.7), f(ry * 0.6), f(cx - rx * 0.15), f(cy - ry * 0.58)))
    return svg(w, h, "".join(out))


# ---------------------------------------------------------------- burger fillings (full scale)
def onion_rings():
    # 196 x 34: purple rings lying on the patty
    w, h = 196, 34
    out = []
    for cx, cy in ((34, 18), (78, 15), (120, 19), (162, 16)):
        out.append(ell(cx, cy, 31, 12, 'fill="none" stroke="%s" stroke-width="11"' % OUT))
        out.append(ell(cx, cy, 31, 12, 'fill="none" stroke="%s" stroke-width="5"' % ONION))
        out.append('<path d="M%s,%s A31,12 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="2" opacity="0.9"/>'
                   % (f(cx - 26), f(cy - 6), f(cx + 4), f(cy - 12), ONION_L))
    return boxed(w, h, "".join(out), FILLING_H)


def tomato_layer():
    # three slices; the right end is left clear so that the slices sit over the middle
    # of the burger, although the picture is placed 40 units right of the bun's centre
    w, h = 236, 50
    out = []
    for cx in (40, 94, 148):
        cy = 28
        out.append(ell(cx, cy + 5, 36, 14, st(RED_D)))
        out.append(ell(cx, cy, 36, 14, st(RED)))
        out.append(ell(cx, cy, 28, 9.5, 'fill="#ff7c68"'))
        for ang in (-90, 30, 150):
            t = math.radians(ang)
            px, py = cx + 15 * math.cos(t), cy + 5 * math.sin(t)
            out.append(ell(px, py, 7, 3.4, 'fill="#ffc2ad"'))
        out.append(ell(cx, cy, 36, 14, 'fill="none" stroke="%s" stroke-width="3"' % OUT))
    return boxed(w, h, "".join(out), FILLING_H)


def cabbage_layer():
    # a ruffled leaf, wider than the bun so it peeps out on both sides; the leaf fills the
    # left 232 units, as the picture is placed 22 units right of the bun's centre
    w, h = 270, 50
    x0, x1 = 4, 236

    def ruffle(top, base, widths, depths):
        d = ["M%s,%s" % (f(x0), f(top))]
        d.append("Q%s,%s %s,%s" % (f(x0 + 40), f(top - 8), f(x0 + 80), f(top - 2)))
        d.append("Q%s,%s %s,%s" % (f(x0 + 130), f(top - 9), f(x0 + 170), f(top - 2)))
        d.append("Q%s,%s %s,%s" % (f(x1 - 20), f(top - 8), f(x1), f(top)))
        x = x1
        i = 0
        while x > x0 + 1:
            wd = min(widths[i % len(widths)], x - x0)
            dp = depths[i % len(depths)]
            d.append("C%s,%s %s,%s %s,%s" % (f(x + 4), f(base + dp), f(x - wd - 4), f(base + dp), f(x - wd), f(base)))
            x -= wd
            i += 1
        d.append("Z")
        return " ".join(d)

    out = ['<path d="%s" %s/>' % (ruffle(16, 30, (30, 24, 34, 26, 30, 22, 36, 30), (16, 12, 18, 13, 16, 11, 17, 14)),
                                   st(GREEN))]
    out.append('<path d="%s" %s/>' % (ruffle(12, 22, (40, 34, 46, 38, 42, 32), (12, 9, 13, 10, 12, 9)), st(GREEN_L)))
    for x in (26, 66, 104, 148, 188, 222):
        out.append('<path d="M%s,12 Q%s,20 %s,28" fill="none" stroke="#c6efa8" stroke-width="4" stroke-linecap="round"/>'
                   % (f(x), f(x - 6), f(x - 4)))
    return boxed(w, h, "".join(out), FILLING_H)


def cheese_slice():
    # 206 x 52, a square slice seen from the front, corners drooping over the burger
    w, h = 206, 52
    d = ("M10,8 Q10,4 16,4 L190,4 Q196,4 196,8 L198,20 Q199,26 194,26 L176,26 "
         "Q172,26 170,32 L162,47 Q158,51 154,47 L146,30 Q143,26 138,26 L86,26 Q80,26 78,32 "
         "L70,44 Q66,49 62,44 L54,31 Q51,26 46,26 L14,26 Q8,26 8,20 Z")
    out = ['<path d="%s" %s/>' % (d, st(CHEESE))]
    out.append('<path d="M18,12 L120,12" stroke="#ffe27a" stroke-width="5" stroke-linecap="round"/>')
    for cx, cy, r in ((150, 15, 5), (96, 18, 4.5), (42, 16, 4)):
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r), CHEESE_D))
    return boxed(w, h, "".join(out), FILLING_H)


# ---------------------------------------------------------------- shelf sources (150 x 110)
def src_onion():
    w, h = 150, 110
    out = [shadow(76, 103, 62, 5)]
    out.append(whole_onion(w, h, 56, 60, 36, rot=-6, roots=False))
    # a cut half in front, rings facing us
    out.append('<path d="M76,100 C66,100 62,92 62,84 C62,64 80,50 102,50 C124,50 142,64 142,84 C142,92 138,100 128,100 Z" %s/>'
               % st(ONION))
    out.append(ell(102, 80, 36, 22, st(ONION_IN)))
    for k in (0.75, 0.5):
        out.append(ell(102, 80, 36 * k, 22 * k, 'fill="none" stroke="%s" stroke-width="4"' % ONION_RING))
    out.append(ell(102, 80, 5, 3.5, 'fill="%s"' % ONION_RING))
    return svg(w, h, "".join(out))


def src_tomato():
    w, h = 150, 110
    out = [shadow(75, 103, 62, 5)]
    out.append(whole_tomato(60, 58, 46, 40, rot=-4))
    # a slice leaning in front
    out.append(ell(110, 82, 32, 21, st(RED_D)))
    out.append(ell(108, 79, 32, 21, st(RED)))
    out.append(ell(108, 79, 25, 15, 'fill="#ff7c68"'))
    for ang in (-90, 30, 150):
        t = math.radians(ang)
        px, py = 108 + 12 * math.cos(t), 79 + 8 * math.sin(t)
        out.append(ell(px, py, 7, 5, 'fill="#ffc2ad"'))
        out.append('<circle cx="%s" cy="%s" r="2.5" fill="#ffe07a"/>' % (f(px), f(py)))
    out.append(ell(108, 79, 32, 21, 'fill="none" stroke="%s" stroke-width="3"' % OUT))
    return svg(w, h, "".join(out))


def src_cabbage():
    w, h = 150, 110
    out = [shadow(75, 104, 58, 5)]
    # leaves heaped above the rim
    for cx, cy, rx, ry, c in ((42, 44, 30, 26, GREEN), (108, 44, 30, 26, GREEN), (75, 34, 34, 30, GREEN_L),
                              (56, 54, 26, 18, GREEN_L), (96, 54, 26, 18, GREEN)):
        out.append(ell(cx, cy, rx, ry, st(c)))
    for d in ("M75,10 Q70,34 75,60", "M42,24 Q48,40 52,58", "M108,24 Q102,40 98,58"):
        out.append('<path d="%s" fill="none" stroke="#c6efa8" stroke-width="4" stroke-linecap="round"/>' % d)
    # the bowl
    out.append('<path d="M8,58 C8,92 36,104 75,104 C114,104 142,92 142,58 Z" %s/>' % st("#ffcc33"))
    out.append(ell(75, 58, 67, 10, st("#fff4e0")))
    out.append('<path d="M8,58 A67,10 0 0 0 142,58" fill="none" stroke="%s" stroke-width="3"/>' % OUT)
    for x in (36, 75, 114):
        out.append('<circle cx="%d" cy="84" r="7" fill="%s"/>' % (x, RED))
    out.append('<path d="M20,70 C24,82 32,90 44,96" fill="none" stroke="#ffe99a" stroke-width="5" stroke-linecap="round"/>')
    return svg(w, h, "".join(out))


def src_cheese():
    w, h = 150, 110
    out = [shadow(75, 103, 64, 5)]
    # a wedge of cheese: front face, top and side
    out.append('<path d="M12,58 L98,20 L140,42 L140,96 L12,96 Z" %s/>' % st(CHEESE_D))
    out.append('<path d="M12,58 L98,20 L140,42 L54,80 Z" %s/>' % st("#ffe27a"))
    out.append('<path d="M12,58 L54,80 L54,98 L12,98 Z" %s/>' % st(CHEESE))
    out.append('<path d="M54,80 L140,42 L140,98 L54,98 Z" %s/>' % st(CHEESE))
    for cx, cy, r in ((80, 76, 7), (110, 64, 6), (120, 84, 5), (30, 80, 5), (92, 92, 4.5)):
        out.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), 'fill="%s"' % CHEESE_D))
    out.append('<ellipse cx="86" cy="44" rx="7" ry="4" fill="%s"/>' % CHEESE)
    return svg(w, h, "".join(out))


# ---------------------------------------------------------------- title
def conclusion_title():
    w, h = 300, 180
    out = []
    # sunburst
    pts = []
    for i in range(32):
        t = math.pi * 2 * i / 32 - math.pi / 2
        r = 84 if i % 2 == 0 else 70
        pts.append((150 + r * math.cos(t), 88 + r * 0.98 * math.sin(t)))
    out.append('<path d="%s" %s/>' % (poly(pts), st(CHEESE)))
    out.append('<circle cx="150" cy="88" r="60" fill="%s"/>' % CREAM)
    # a little burger in the middle
    out.append('<g transform="translate(98 38)">')
    out.append(bun_bottom(6, 70, 92, 16))
    out.append('<rect x="4" y="58" width="96" height="16" rx="8" %s/>' % st(PATTY))
    out.append('<path d="M2,54 Q10,46 18,54 Q26,46 34,54 Q42,46 50,54 Q58,46 66,54 Q74,46 82,54 Q90,46 102,54 L102,60 L2,60 Z" %s/>'
               % st(GREEN))
    out.append('<path d="M8,46 L96,46 L96,52 L80,52 L74,62 L68,52 L34,52 L28,60 L22,52 L8,52 Z" %s/>' % st(CHEESE))
    out.append(bun_top(4, 6, 96, 44))
    out.append('</g>')
    # stars around
    for cx, cy, r, c in ((28, 34, 14, "#ff8fb1"), (272, 36, 14, SKY), (22, 100, 10, "#ffcc33"), (280, 104, 10, GREEN)):
        sp = []
        for i in range(10):
            t = math.pi * 2 * i / 10 - math.pi / 2
            rr = r if i % 2 == 0 else r * 0.45
            sp.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
        out.append('<path d="%s" %s/>' % (poly(sp), st(c)))
    # ribbon with the word
    out.append('<path d="M22,128 L4,146 L22,162 L40,162 L40,128 Z" %s/>' % st("#d9363a"))
    out.append('<path d="M278,128 L296,146 L278,162 L260,162 L260,128 Z" %s/>' % st("#d9363a"))
    out.append('<rect x="30" y="118" width="240" height="54" rx="14" %s/>' % st(RED))
    out.append('<rect x="40" y="124" width="220" height="8" rx="4" fill="#ff8a7a" opacity="0.8"/>')
    out.append('<text x="150" y="160" text-anchor="middle" font-family="Comic Neue" font-weight="bold" '
               'font-size="40" fill="#ffffff" stroke="%s" stroke-width="6" stroke-linejoin="round" '
               'paint-order="stroke">Tasty!</text>' % OUT)
    return svg(w, h, "".join(out), BUN_DEFS)


def main():
    for k in range(1, 7):
        write({1: "phase2_1", 2: "phse2_2"}.get(k, "phase2_%d" % k), onion_stage(k))
        write("phase2_tomato_%d" % k, tomato_stage(k))
    write("Phase2_onion_slice", slice_pic(onion_face, ON_SLICE_RY, ONION, ONION_D))
    write("slice", slice_pic(tomato_face, TO_SLICE_RY, RED, RED_D))
    write("Phase5_Tool-1_panel1-_0001_pasta_Knif-copy", knife_in_hand())
    write("burger_khife", knife_at_rest())
    write("Phase5_Tool-1_line", guide_line())
    write("board", board())
    write("burger_panel", burger_panel())
    write("dwn_bowl", bowl_back())
    write("phase2_up_bowl", bowl_front())
    write("Phse2_full_onion_1", bowl_onion(1))
    write("Phse2_full_onion_2", bowl_onion(2))
    write("Phse2_full_tomato_1", bowl_tomato(1))
    write("Phse2_full_tomato_2", bowl_tomato(2))
    write("phase2_plate", plate(380, 210, SKY, 34, 7))
    write("plate", plate(220, 150, "#ffcc33", 24, 5))
    write("dwn_burger", bottom_half())
    write("phase2_top_burger", top_half())
    write("top_burger", top_half(TOP_ASIDE_H))
    write("full_burger", full_bun())
    write("Phase2_tiki", patty(120, 60))
    write("tiki", patty(204, 48, sh=False))
    write("Phase2_onion", src_onion())
    write("Phse2_tomato", src_tomato())
    write("phse2_bowl_cabij", src_cabbage())
    write("cheese", src_cheese())
    write("Phase2_onion_slice1", onion_rings())
    write("tomato", tomato_layer())
    write("cabij", cabbage_layer())
    write("Phase2_burger_cheese", cheese_slice())
    write("Phase2_burger_conclusion", conclusion_title())


if __name__ == "__main__":
    main()
