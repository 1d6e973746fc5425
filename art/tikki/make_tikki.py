#!/usr/bin/env python3
"""Draws the salmon tikki pictures as SVG into art/pictures/.

Most pictures are drawn in screen coordinates of the 1024 x 768 design
space (x to the right, y down from the top), at the place where the scene
shows them; each SVG is then a window of its picture's size onto that
place. So the pieces that must fit together (the grinder's three parts and
its handle, the bowl's back, contents and front, the pan and its oil, the
plate and its tikkis) are drawn in one frame and line up on screen.

    python3 art/tikki/make_tikki.py && art/render.sh art/pictures/<name>.svg ...
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', 'pictures'))

OL = '#5a3b2e'           # the warm outline every object carries
SW = 3                   # its width
CREAM = '#fff4e0'
WOOD, WOOD2 = '#c98b52', '#a86a3a'
RED = '#e8453c'
GREEN = '#5cb85c'
YELLOW = '#ffcc33'
SKY = '#8fd3ff'
SKIN, SKIN_HI = '#ffd3b0', '#ffeade'
STEEL, STEEL2 = '#dfe8ee', '#9aa7b0'
ONION, ONION_IN, ONION_RING = '#9c4a8f', '#f8e6f2', '#c98bbd'
SALMON, SALMON_DK, SALMON_FAT = '#ff8c69', '#e8664a', '#ffe3d6'
MINCE, MINCE_DK = '#f79a7e', '#e0705a'

WRITTEN = []


def design(x, y):
    """A design point (y up from the bottom) in screen coordinates."""
    return x, 768 - y


def f(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


def write(name, w, h, body, defs='', origin=(0, 0), scale=1.0):
    """Writes art/pictures/<name>.svg of w x h units. The body is drawn in a
    frame whose point `origin` is the picture's top-left corner; `scale` is
    the factor the game shows the picture at (the body is drawn at its size
    on screen)."""
    ox, oy = origin
    tr = 'scale(%s) translate(%s %s)' % (f(1 / scale), f(-ox), f(-oy)) if scale != 1 \
        else 'translate(%s %s)' % (f(-ox), f(-oy))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           '<defs>%s</defs>\n<g transform="%s">\n%s\n</g>\n</svg>\n') % (w, h, w, h, defs, tr, body)
    with open(os.path.join(OUT, name + '.svg'), 'w') as fh:
        fh.write(svg)
    WRITTEN.append(name)


def placed(name, x, y, w, h, body, defs='', scale=1.0):
    """A picture centred on design point (x, y), w x h picture units, shown
    at `scale`; the body is in screen coordinates."""
    sx, sy = design(x, y)
    write(name, w, h, body, defs, origin=(sx - w * scale / 2, sy - h * scale / 2), scale=scale)


def local(name, w, h, body, defs=''):
    write(name, w, h, body, defs)


def grad(gid, c1, c2, vertical=True):
    x2, y2 = ('0', '1') if vertical else ('1', '0')
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, x2, y2, c1, c2))


def ell(cx, cy, rx, ry, fill, stroke=OL, sw=SW, extra=''):
    s = 'stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ''
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s %s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, s, extra)


def path(d, fill, stroke=OL, sw=SW, extra=''):
    s = 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        stroke, f(sw)) if stroke else ''
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, s, extra)


def line(points, color, sw, extra=''):
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round" %s/>') % (pts(points), color, f(sw), extra)


def rect(x, y, w, h, r, fill, stroke=OL, sw=SW, extra=''):
    s = 'stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ''
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s %s/>' % (
        f(x), f(y), f(w), f(h), f(r), fill, s, extra)


def shadow(cx, cy, rx, ry, op=0.18):
    return ell(cx, cy, rx, ry, OL, stroke=None, extra='opacity="%s"' % op)


def blob(cx, cy, rx, ry, n, wobble, seed, rot=0.0):
    """A closed, softly lumpy outline around an ellipse (mince, mixture)."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n + rot
        k = 1 + wobble * math.sin(seed * 1.7 + i * 2.3) * math.cos(seed + i * 1.1)
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(out, closed=True)


def smooth(p, closed=False):
    """A Catmull-Rom curve through the points, as an SVG path."""
    n = len(p)
    if closed:
        get = lambda i: p[i % n]
        rng = range(n)
    else:
        get = lambda i: p[min(max(i, 0), n - 1)]
        rng = range(n - 1)
    d = 'M%s,%s' % (f(p[0][0]), f(p[0][1]))
    for i in rng:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += ' C%s,%s %s,%s %s,%s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (' Z' if closed else '')


def mince_texture(cx, cy, rx, ry, n, seed, color):
    """Short curly strokes: the look of minced fish."""
    out = []
    state = [seed * 104729 + 3]

    def rnd():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648.0
    for i in range(n):
        a, r = 2 * math.pi * rnd(), math.sqrt(rnd())
        x, y = cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)
        out.append(path('M%s,%s q4,-6 8,0 q4,6 8,0' % (f(x - 8), f(y)), 'none', stroke=color, sw=3,
                        extra='opacity="0.8" transform="rotate(%d %s %s)"' % (int(rnd() * 60 - 30), f(x), f(y))))
    return ''.join(out)


def specks(cx, cy, rx, ry, n, seed, colors, size=(4, 7)):
    """Little bits (onion, coriander, spice) scattered inside an ellipse."""
    out = []
    state = [seed * 7919 + 17]

    def rnd():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648.0
    for i in range(n):
        a = 2 * math.pi * rnd()
        r = math.sqrt(rnd())
        x, y = cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)
        s = size[0] + (size[1] - size[0]) * ((i * 0.77 + seed) % 1.0)
        c = colors[i % len(colors)]
        rot = (i * 47 + seed * 13) % 180
        out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" '
                   'transform="rotate(%d %s %s)"/>' % (f(x - s / 2), f(y - s / 3), f(s), f(s * 0.66),
                                                         f(s * 0.3), c, rot, f(x), f(y)))
    return ''.join(out)


# ------------------------------------------------------------------ onion

def onion_whole(cx, cy, r):
    """A round red onion with its little sprout, for the hub icon."""
    return (path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(cx), f(cy - r * 1.25), f(cx + r * 0.25), f(cy - r * 0.95), f(cx + r * 1.05), f(cy - r * 0.7),
        f(cx + r), f(cy + r * 0.1), f(cx + r * 0.9), f(cy + r * 1.05), f(cx - r * 0.9), f(cy + r * 1.05),
        f(cx - r), f(cy + r * 0.1)) + ' C%s,%s %s,%s %s,%s Z' % (
        f(cx - r * 1.05), f(cy - r * 0.7), f(cx - r * 0.25), f(cy - r * 0.95), f(cx), f(cy - r * 1.25)),
        ONION)
        + path('M%s,%s C%s,%s %s,%s %s,%s' % (f(cx - r * 0.35), f(cy - r * 0.55), f(cx - r * 0.6),
                                            f(cy - r * 0.1), f(cx - r * 0.55), f(cy + r * 0.5),
                                            f(cx - r * 0.2), f(cy + r * 0.8)),
               'none', stroke='#c574b6', sw=5)
        + path('M%s,%s C%s,%s %s,%s %s,%s' % (f(cx + r * 0.15), f(cy - r * 0.8), f(cx + r * 0.45),
                                            f(cy - r * 0.3), f(cx + r * 0.5), f(cy + r * 0.3),
                                            f(cx + r * 0.35), f(cy + r * 0.8)),
               'none', stroke='#7e3573', sw=4)
        + line([(cx, cy - r * 1.22), (cx + 4, cy - r * 1.55)], OL, 10)
        + line([(cx, cy - r * 1.22), (cx + 4, cy - r * 1.55)], '#a4c46a', 5))


def onion_cut_face(x0, x1, y0, y1, seed):
    """The cut face of an onion slab: pale flesh with purple ring arcs."""
    cx, cy = (x0 + x1) / 2, y1 + (y1 - y0) * 0.25
    out = [rect(x0, y0, x1 - x0, y1 - y0, 6, ONION_IN, stroke=None)]
    for k, rr in enumerate((0.35, 0.6, 0.85, 1.1)):
        rx, ry = (x1 - x0) * 0.5 * rr + 10, (y1 - y0) * rr
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="4"/>'
                   % (f(cx + (seed % 3 - 1) * 3), f(cy), f(rx), f(ry), ONION_RING))
    return ''.join(out)


def sliced_onion(name, slices):
    """The onion after the first pass: six ring slices leaning on each other
    in a row, as the knife left them. The cuts across take them away from
    the right, so later pictures keep only the first `slices`."""
    x, y, w, h = 528, 260, 280, 190
    sx, sy = design(x, y)
    L = sx - w / 2
    body = shadow(L + 20 + slices * 21, sy + 88, 18 + slices * 21, 5)
    for i in range(slices):
        cx = L + 36 + i * 41.6
        body += ell(cx, sy, 34, 84, ONION)
        body += ell(cx + 3, sy, 27, 75, ONION_IN, sw=2.5)
        for k in (0.74, 0.5, 0.26):
            body += ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="4"/>'
                     % (f(cx + 3), f(sy), f(27 * k), f(75 * k), ONION_RING))
        body += line([(cx - 22, sy - 40), (cx - 24, sy + 10)], '#c574b6', 5)
    placed(name, x, y, w, h, body)


def onion_piece(kind, w, h):
    """A little chopped onion piece, centred in a w x h box (local)."""
    cx, cy = w / 2, h / 2
    if kind == 1:      # a curved arc of one ring
        d = 'M%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z' % (
            f(3), f(h - 5), f(w / 2 - 3), f(h - 8), f(w - 3), f(h - 5), f(w - 14), f(h - 5),
            f(w / 2 - 14), f(h - 20), f(14), f(h - 5))
        return path(d, ONION_IN) + path('M%s,%s A%s,%s 0 0 1 %s,%s' % (
            f(7), f(h - 8), f(w / 2 - 7), f(h - 12), f(w - 7), f(h - 8)), 'none', stroke=ONION, sw=5)
    if kind == 2:      # a square dice with two ring lines
        return (rect(3, 3, w - 6, h - 6, 7, ONION_IN)
                + line([(7, 12), (w - 7, 9)], ONION, 5) + line([(8, h - 11), (w - 8, h - 14)], ONION_RING, 4))
    if kind == 3:      # a small wedge
        d = 'M%s,%s L%s,%s Q%s,%s %s,%s Z' % (f(4), f(h - 4), f(w / 2), f(4), f(w - 4), f(h * 0.3),
                                              f(w - 4), f(h - 4))
        return path(d, ONION_IN) + line([(8, h - 7), (w - 7, h - 7)], ONION, 5)
    # kind 4: a curl of skin and flesh
    d = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(4), f(cy), f(4), f(3), f(w - 4), f(3), f(w - 4), f(cy), f(w - 4), f(h - 3), f(4), f(h - 3), f(4), f(cy))
    return path(d, '#e9b9db') + ell(cx, cy, w / 2 - 11, h / 2 - 9, ONION_IN, sw=2.5)


# ------------------------------------------------------------------ bowl
# The salmon bowl (grinder, mixing, shaping). Geometry relative to the
# front rim picture's centre (ux, uy) in screen coordinates.

BOWL_BLUE, BOWL_BLUE2, BOWL_IN = '#8fd3ff', '#5fb6e6', '#e6f6fc'


def bowl_geo(ux, uy):
    g = dict(cx=ux, rim=uy - 53, rx=120, ry=32, irx=109, iry=25, bottom=uy + 72)
    return g


def bowl_body_path(g):
    cx, r, b = g['cx'], g['rim'], g['bottom']
    x0, x1 = cx - g['rx'], cx + g['rx']
    return 'M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x0), f(r), f(x0 + 2), f(b - 52), f(cx - 80), f(b), f(cx - 40), f(b),
        f(cx + 40), f(b), f(cx + 80), f(b), f(x1 - 2), f(b - 52), f(x1), f(r))


def bowl_back(g, gid):
    cx, r = g['cx'], g['rim']
    return (path(bowl_body_path(g), 'url(#%s)' % gid)
            + ell(cx, r, g['rx'], g['ry'], BOWL_BLUE)
            + ell(cx, r + 1, g['irx'], g['iry'], BOWL_IN, sw=2.5)
            # the inside wall is a little darker towards the back
            + path('M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z' % (
                f(cx - g['irx'] + 3), f(r + 1), f(g['irx'] - 3), f(g['iry'] - 3), f(cx + g['irx'] - 3), f(r + 1),
                f(g['irx'] - 3), f(g['iry'] - 12), f(cx - g['irx'] + 3), f(r + 1)), '#cde9f4', stroke=None))


def bowl_front(g, gid):
    cx, r, rx, ry, irx, iry = g['cx'], g['rim'], g['rx'], g['ry'], g['irx'], g['iry']
    b = g['bottom']
    front = ('M%s,%s A%s,%s 0 0 0 %s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z' % (
        f(cx - rx), f(r), f(rx), f(ry), f(cx + rx), f(r),
        f(cx + rx - 2), f(b - 52), f(cx + 80), f(b), f(cx + 40), f(b),
        f(cx - 40), f(b), f(cx - 80), f(b), f(cx - rx + 2), f(b - 52), f(cx - rx), f(r)))
    band = ('M%s,%s A%s,%s 0 0 0 %s,%s A%s,%s 0 0 1 %s,%s Z' % (
        f(cx - rx), f(r), f(rx), f(ry), f(cx + rx), f(r), f(irx), f(iry), f(cx - irx), f(r + 1)))
    ears = ''
    for s in (-1, 1):
        ex = cx + s * (rx + 4)
        ears += path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(cx + s * (rx - 14)), f(r - 6), f(ex + s * 14), f(r - 22), f(ex + s * 12), f(r + 2),
            f(ex + s * 6), f(r + 12), f(cx + s * (rx - 12)), f(r + 14)), BOWL_BLUE2)
    return (path(front, 'url(#%s)' % gid)
            + path(band, BOWL_BLUE)
            # the inner edge of the rim, front half only (the back half is the back's)
            + path('M%s,%s A%s,%s 0 0 0 %s,%s' % (f(cx - irx), f(r + 1), f(irx), f(iry), f(cx + irx), f(r + 1)),
                   'none', sw=2.5)
            # a band of pale dots round the bowl and a highlight
            + ''.join(ell(cx + dx, r + 40 + 12 * (1 - (dx / 100.0) ** 2), 6, 5, '#ffffff', stroke=None,
                          extra='opacity="0.8"') for dx in range(-90, 91, 30))
            + path('M%s,%s C%s,%s %s,%s %s,%s' % (f(cx - rx + 14), f(r + 26), f(cx - rx + 18), f(r + 60),
                                                f(cx - 80), f(b - 16), f(cx - 52), f(b - 8)),
                   'none', stroke='#ffffff', sw=6, extra='opacity="0.7"'))


def bowl_front_clip(g):
    """What the bowl's front hides: everything below the inner rim's front edge."""
    cx, r = g['cx'], g['rim']
    return ('M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s L%s,%s Z' % (
        f(cx - g['irx']), f(r + 1), f(g['irx']), f(g['iry']), f(cx + g['irx']), f(r + 1),
        f(cx + g['irx']), f(0), f(cx - g['irx']), f(0)))


def fill_mass(g, top, color, dark, seed, heap=False, extra=''):
    """Food in the bowl up to screen y `top`: a body inside the bowl (hidden
    by the front) and a surface (flat, or a heap above the rim)."""
    cx, r, b = g['cx'], g['rim'], g['bottom'] - 5
    if heap:
        sy = r + 4                       # where the heap meets the wall
        hw = g['irx'] - 8
        surf = smooth([(cx - hw, sy), (cx - hw * 0.8, sy - (sy - top) * 0.45), (cx - hw * 0.45, sy - (sy - top) * 0.85),
                       (cx - hw * 0.1, top + 1), (cx + hw * 0.25, top + 4), (cx + hw * 0.55, sy - (sy - top) * 0.8),
                       (cx + hw * 0.85, sy - (sy - top) * 0.4), (cx + hw, sy)])
        d = surf + ' C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(cx + hw), f(b - 40), f(cx + 60), f(b), f(cx), f(b), f(cx - 60), f(b), f(cx - hw), f(b - 40),
            f(cx - hw), f(sy))
        return path(d, color) + extra
    ry = 16
    sy = top + ry
    depth = sy - r
    hw = g['irx'] - 4 - max(0, depth) * 0.45
    d = ('M%s,%s A%s,%s 0 0 1 %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(cx - hw), f(sy), f(hw), f(ry), f(cx + hw), f(sy),
        f(cx + hw - 4), f(b - 40), f(cx + 60), f(b), f(cx), f(b), f(cx - 60), f(b), f(cx - hw + 4), f(b - 40),
        f(cx - hw), f(sy)))
    return (path(d, color)
            + path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(cx - hw * 0.7), f(sy - 5), f(hw * 0.7), f(ry * 0.6),
                                                f(cx + hw * 0.6), f(sy - 6)), 'none', stroke=dark, sw=4,
                   extra='opacity="0.6"')
            + extra)


# ------------------------------------------------------------------ food

def salmon_piece(cx, bottom, scale, skin=True):
    """A chunk of salmon fillet standing on its bottom edge at (cx, bottom)."""
    w, h = 94 * scale, 74 * scale
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, bottom - h, bottom
    d = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x0 + 4), f(y1 - 8), f(x0 - 2), f(y0 + h * 0.45), f(x0 + w * 0.2), f(y0), f(cx), f(y0 + 4),
        f(x1 - w * 0.15), f(y0 + 8), f(x1 + 2), f(y0 + h * 0.4), f(x1 - 3), f(y1 - 8),
        f(x1 - 10), f(y1), f(x0 + 10), f(y1), f(x0 + 4), f(y1 - 8))
    out = [path(d, SALMON)]
    clip_id = 'sc%d' % int(scale * 100)
    out.append('<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">' % (clip_id, d, clip_id))
    for k in range(4):
        yy = y0 + h * (0.22 + 0.2 * k)
        out.append(path('M%s,%s Q%s,%s %s,%s' % (f(x0 - 4), f(yy + 10), f(cx), f(yy - 12), f(x1 + 4), f(yy + 6)),
                        'none', stroke=SALMON_FAT, sw=max(4, 6 * scale)))
    if skin:
        out.append(rect(x0 - 5, y1 - 11 * scale - 2, w + 10, 20, 0, '#c7cdd3', stroke=None))
    out.append(ell(cx - w * 0.22, y0 + h * 0.28, w * 0.12, h * 0.07, '#ffffff', stroke=None, extra='opacity="0.55"'))
    out.append('</g>')
    out.append(path(d, 'none'))
    return ''.join(out)


def tikki(cx, cy, rx, ry, top, side, spots, seed, raw=False):
    """A round tikki patty seen from the front-top: its side, then its top."""
    th = ry * 0.42
    sidep = 'M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z' % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(cx + rx), f(cy - th), f(rx), f(ry),
        f(cx - rx), f(cy - th))
    topd = blob(cx, cy - th, rx, ry, 16, 0.025, seed)
    out = [path(sidep, side), path(topd, top)]
    out.append('<clipPath id="tk%d"><path d="%s"/></clipPath><g clip-path="url(#tk%d)">' % (seed, topd, seed))
    out.append(specks(cx, cy - th, rx * 0.8, ry * 0.75, 18 if raw else 22, seed, spots, size=(5, 9)))
    out.append(path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(cx - rx * 0.6), f(cy - th - ry * 0.45), f(rx * 0.7), f(ry * 0.55),
                                                f(cx + rx * 0.1), f(cy - th - ry * 0.8)),
                    'none', stroke='#ffffff', sw=6, extra='opacity="0.45"'))
    out.append('</g>')
    return ''.join(out)


def coriander_leaf(x, y, s, rot):
    d = ('M0,0 C-6,-3 -12,-10 -9,-16 C-12,-20 -6,-26 -1,-23 C2,-28 10,-26 9,-19 '
         'C15,-17 14,-8 8,-6 C6,-2 3,0 0,0 Z')
    return ('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(x), f(y), f(rot), f(s))
            + path(d, GREEN, sw=SW / s) + path('M0,0 L0,-17 M0,-10 L-5,-15 M0,-10 L5,-15', 'none',
                                               stroke='#3e8e3e', sw=2 / s) + '</g>')


# ------------------------------------------------------------------ hands

def open_hand(palm_w=70, palm_h=72):
    """A friendly open hand, palm to the viewer, fingers up, wrist at (0, 0).
    Drawn in local units; place it with a transform."""
    pw, ph = palm_w, palm_h
    out = []
    # fingers behind the palm
    fingers = [(-26, -ph - 40, 15), (-8, -ph - 52, 16), (11, -ph - 48, 16), (28, -ph - 30, 14)]
    for fx, tip, r in fingers:
        out.append(path('M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z' % (
            f(fx - r / 2 * 1.0 - 1), f(-ph + 10), f(fx - r / 2 - 1), f(tip + r / 2), f(r / 2 + 1), f(r / 2 + 1),
            f(fx + r / 2 + 1), f(tip + r / 2), f(fx + r / 2 + 1), f(-ph + 10)), SKIN))
        out.append(ell(fx, tip + r / 2 + 2, r / 2 - 3, 4.5, SKIN_HI, stroke=None))
    # palm
    out.append(path('M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z' % (
        f(-pw / 2), f(-ph + 4), f(-pw / 2 - 4), f(-22), f(-pw / 2 + 8), f(0), f(-12), f(0),
        f(12), f(0), f(pw / 2 - 2), f(0), f(pw / 2 + 4), f(-26), f(pw / 2), f(-ph + 4)), SKIN))
    # thumb out to the side
    out.append(path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s' % (
        f(-pw / 2 + 2), f(-28), f(-pw / 2 - 20), f(-34), f(-pw / 2 - 34), f(-52), f(-pw / 2 - 26), f(-62),
        f(-pw / 2 - 18), f(-70), f(-pw / 2 - 6), f(-58), f(-pw / 2 + 2), f(-50)), SKIN))
    out.append(path('M%s,%s C%s,%s %s,%s %s,%s' % (f(-10), f(-24), f(-2), f(-16), f(10), f(-16), f(18), f(-26)),
                    'none', stroke='#e8a987', sw=4))
    # cuff
    out.append(rect(-pw / 2 - 4, -2, pw + 8, 26, 9, SKY))
    out.append(line([(-pw / 2 + 6, 8), (pw / 2 - 6, 8)], '#ffffff', 5, 'opacity="0.6"'))
    return ''.join(out)


def side_hand():
    """A hand seen from the side, palm down, fingers to the left; its palm's
    underside is the line y = 0 from x = -70 to x = 40; wrist and cuff to the right."""
    d = ('M-78,-6 C-84,-14 -80,-26 -68,-28 L-20,-34 C0,-50 30,-52 48,-40 L60,-30 L60,4 '
         'C40,6 10,6 -10,4 L-66,4 C-76,4 -80,0 -78,-6 Z')
    thumb = 'M-8,-26 C-20,-20 -40,-18 -52,-16 C-58,-15 -58,-8 -52,-7 C-36,-6 -16,-8 -2,-12'
    return (path(d, SKIN)
            + path('M-66,-12 L-22,-14 M-64,-2 L-24,-4', 'none', stroke='#e8a987', sw=3.5)
            + path(thumb, SKIN)
            + rect(56, -40, 30, 48, 10, SKY)
            + line([(64, -32), (64, 0)], '#ffffff', 5, 'opacity="0.6"'))


# ------------------------------------------------------------------ title letters

def stroke_letters(strokes, color, width):
    out = []
    for s in strokes:
        if len(s) == 1:
            x, y = s[0]
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(width / 2), color))
        else:
            out.append(line(s, color, width))
    return ''.join(out)


# ================================================================== pictures

def hub_icons():
    # 1: onion chopping, a red onion and a knife
    body = shadow(75, 103, 60, 5)
    body += onion_whole(50, 66, 30)
    body += '<g transform="translate(-12 6) rotate(-34 103 58)">'
    body += rect(70, 50, 62, 20, 8, STEEL) + line([(76, 56), (124, 56)], '#ffffff', 4, 'opacity="0.8"')
    body += rect(124, 48, 36, 24, 10, SKY) + ell(134, 60, 3.5, 3.5, '#ffffff', stroke=None) + ell(150, 60, 3.5, 3.5, '#ffffff', stroke=None)
    body += '</g>'
    local('Phase5_panal_onion_cutting', 150, 110, body)

    # 2: the meat grinder
    body = shadow(72, 104, 52, 5)
    body += rect(54, 74, 36, 22, 6, RED) + rect(36, 92, 72, 12, 6, RED)
    body += path('M44,10 L104,10 L90,44 L58,44 Z', STEEL)
    body += ell(74, 12, 30, 7, '#6f5446', sw=SW)
    body += rect(26, 42, 90, 36, 17, RED)
    body += line([(38, 50), (100, 50)], '#ff8b80', 5)
    body += rect(16, 44, 14, 32, 5, STEEL)
    body += line([(112, 60), (134, 60), (134, 88)], OL, 12) + line([(112, 60), (134, 60), (134, 88)], STEEL, 6)
    body += rect(124, 82, 20, 24, 8, WOOD)
    body += ell(112, 60, 8, 8, STEEL2)
    local('Phase5_panal_cutter', 150, 110, body)

    # 3: mixing and shaping, the bowl with the salmon mixture and tikki balls
    defs = grad('ib', BOWL_BLUE, BOWL_BLUE2)
    body = shadow(75, 104, 56, 5)
    body += path('M8,54 C10,86 38,102 75,102 C112,102 140,86 142,54 Z', 'url(#ib)')
    body += ell(75, 54, 67, 14, BOWL_BLUE)
    body += ell(75, 55, 59, 10, MINCE, sw=2.5)
    for bx, by, r in ((50, 40, 16), (78, 34, 18), (104, 42, 15)):
        body += ell(bx, by, r, r * 0.88, '#f0a278') + ell(bx - r * 0.35, by - r * 0.35, r * 0.3, r * 0.22, '#ffffff', stroke=None, extra='opacity="0.6"')
        body += specks(bx, by + 2, r * 0.6, r * 0.5, 4, bx, ['#9c4a8f', GREEN], size=(4, 5))
    body += path('M20,68 C28,84 42,92 58,96', 'none', stroke='#ffffff', sw=5, extra='opacity="0.7"')
    local('Phase5_panal_right_laddu-', 150, 110, body, defs)

    # 4: the stove, a burner with its flame and a knob
    defs = grad('sb', '#f4f7f9', '#cfd9df')
    body = shadow(75, 104, 64, 5)
    body += rect(10, 54, 130, 46, 12, 'url(#sb)')
    body += ell(75, 56, 52, 12, '#6a737c', sw=SW)
    body += ell(75, 55, 34, 7, '#3f454b', sw=2)
    for k, (fx, fh) in enumerate(((45, 26), (60, 36), (75, 44), (90, 36), (105, 26))):
        body += path('M%d,56 C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,56 Z' % (
            fx - 9, fx - 10, 56 - fh * 0.5, fx - 2, 56 - fh * 0.8, fx, 56 - fh, fx + 2, 56 - fh * 0.8, fx + 10,
            56 - fh * 0.5, fx + 9), '#ff9f1c', stroke=RED, sw=2.5)
        body += path('M%d,56 C%d,%d %d,%d %d,56 Z' % (fx - 4, fx - 4, 56 - fh * 0.45, fx + 4, 56 - fh * 0.45, fx + 4),
                     YELLOW, stroke=None)
    body += ell(38, 82, 10, 10, CREAM) + line([(38, 76), (38, 88)], OL, 4)
    body += ell(112, 82, 10, 10, CREAM) + line([(106, 82), (118, 82)], OL, 4)
    local('Phase5_panal_gas', 150, 110, body, defs)


def chopping():
    # the board, wood with a handle hole, standing on the worktop
    x, y, w, h = 541, 261, 600, 352
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    defs = grad('bw', '#d89a5e', WOOD)
    body = shadow(sx, T + h - 6, w / 2 - 20, 6, 0.2)
    body += rect(L + 1.5, T + 16, w - 3, h - 26, 30, WOOD2)
    body += rect(L + 1.5, T + 1.5, w - 3, h - 26, 30, 'url(#bw)')
    for gx, gy, gl in ((60, 60, 200), (300, 48, 160), (140, 250, 220), (400, 200, 140), (90, 150, 120), (380, 120, 150)):
        body += path('M%s,%s q%s,-8 %s,0' % (f(L + gx), f(T + gy), f(gl / 2), f(gl)), 'none', stroke='#e0ab74', sw=5)
    body += ell(L + w - 44, T + 44, 14, 14, '#8a5a30', sw=SW)
    body += rect(L + 14, T + 12, w - 28, 8, 4, '#ffffff', stroke=None, extra='opacity="0.25"')
    placed('Phase5_Tool-1_board', x, y, w, h, body, defs)

    # the knife at rest, lying with its blade to the left and its grip to the right
    body = shadow(85, 64, 78, 4)
    body += path('M8,30 C10,16 22,8 40,8 L104,8 L104,46 L18,46 C10,46 6,40 8,30 Z', STEEL)
    body += line([(22, 16), (98, 16)], '#ffffff', 5, 'opacity="0.9"')
    body += line([(14, 40), (100, 40)], STEEL2, 4)
    body += rect(100, 10, 14, 34, 4, STEEL2)
    body += rect(112, 12, 54, 30, 12, SKY)
    body += line([(120, 36), (158, 36)], '#5fb6e6', 5)
    body += ell(128, 24, 4, 4, '#ffffff', stroke=None) + ell(150, 24, 4, 4, '#ffffff', stroke=None)
    local('Phase5_Tool-1_knife', 170, 70, body)

    # the sliced onion, then with its right part and its middle chopped away
    sliced_onion('Phase5_Tool-1_onion_cuts_2', 6)
    sliced_onion('Phase5_Tool-1_onion_cuts_3', 4)
    sliced_onion('Phase5_Tool-1_onion_cuts_1', 2)

    for k in (1, 2, 3, 4):
        local('Phase5_Tool-1_onion_small_cuts_%d' % k, 50, 42, onion_piece(k, 50, 42))


def grinder():
    # lower part: the clamp standing on the worktop
    x, y, w, h = 538, 279, 150, 186
    sx, sy = design(x, y)
    T, B = sy - h / 2, sy + h / 2
    defs = grad('gr', '#f2675d', '#d23a32', vertical=False)
    body = rect(sx - 28, T, 56, h - 36, 10, 'url(#gr)')
    body += line([(sx - 16, T + 10), (sx - 16, B - 48)], '#ff9a90', 6)
    body += path('M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z' % (
        f(sx - 73), f(B - 2), f(sx - 73), f(B - 26), f(sx - 50), f(B - 42), f(sx), f(B - 42),
        f(sx + 50), f(B - 42), f(sx + 73), f(B - 26), f(sx + 73), f(B - 2), f(sx - 73), f(B - 2)), 'url(#gr)')
    body += ell(sx - 40, B - 18, 6, 6, '#c22f28', stroke=None) + ell(sx + 40, B - 18, 6, 6, '#c22f28', stroke=None)
    placed('Phase5_Tool-2_cutter_3', x, y, w, h, body, defs)

    # middle part: the barrel, the cutting plate on the left, the axle cap on the right
    x, y, w, h = 529, 417, 230, 100
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    defs = grad('gb', '#f76d62', '#cf3931')
    body = rect(L + 18, T + 6, w - 30, h - 12, 40, 'url(#gb)')
    body += line([(L + 40, T + 22), (L + w - 40, T + 22)], '#ff9a90', 7)
    body += rect(L + 1.5, T + 1.5, 30, h - 3, 12, STEEL)
    for hx, hy in ((0, -22), (0, 0), (0, 22), (8, -11), (8, 11)):
        body += ell(L + 16 + hx - 4, sy + hy, 4, 5, STEEL2, stroke=None)
    body += rect(L + w - 36, T + 14, 34, h - 28, 12, '#d23a32')
    placed('Phase5_Tool-2_cutter_2', x, y, w, h, body, defs)

    # top part: the hopper, a steel tray with the mouth, on a red neck
    x, y, w, h = 528, 503, 180, 210
    sx, sy = design(x, y)
    T, B = sy - h / 2, sy + h / 2
    defs = grad('gh', '#f4f8fa', '#c5d1d8', vertical=False) + grad('gn', '#f76d62', '#cf3931', vertical=False)
    body = path('M%s,%s L%s,%s L%s,%s L%s,%s' % (f(sx - 32), f(T + 110), f(sx - 32), f(B), f(sx + 32), f(B),
                                              f(sx + 32), f(T + 110)), 'url(#gn)')
    body += rect(sx - 40, T + 118, 80, 18, 8, '#d23a32')
    body += path('M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z' % (
        f(sx - 88), f(T + 22), f(sx - 70), f(T + 60), f(sx - 42), f(T + 100), f(sx - 36), f(T + 124),
        f(sx + 36), f(T + 124), f(sx + 42), f(T + 100), f(sx + 70), f(T + 60), f(sx + 88), f(T + 22)), 'url(#gh)')
    body += ell(sx, T + 22, 88, 20.5, STEEL)
    body += ell(sx, T + 23, 74, 14, '#6f5446', sw=2.5)
    body += ell(sx + 6, T + 26, 40, 7, '#4e382d', stroke=None)
    body += path('M%s,%s C%s,%s %s,%s %s,%s' % (f(sx - 66), f(T + 48), f(sx - 52), f(T + 74), f(sx - 40), f(T + 92),
                                              f(sx - 34), f(T + 110)), 'none', stroke='#ffffff', sw=6)
    placed('Phase5_Tool-2_cutter_1', x, y, w, h, body, defs)

    # the crank, hanging from its axle; anchored at 0.9 of its height (the axle)
    w, h = 60, 200
    px, py = 30, 20
    body = line([(px, py), (px, h - 40)], OL, 20) + line([(px, py), (px, h - 40)], STEEL, 13)
    body += line([(px - 3, py + 14), (px - 3, h - 50)], '#ffffff', 4, 'opacity="0.8"')
    body += rect(3, h - 50, 54, 47, 20, WOOD) + line([(14, h - 40), (14, h - 14)], '#e0ab74', 5)
    body += ell(px, py, 18, 18, STEEL2) + ell(px, py, 8, 8, STEEL, sw=2.5)
    local('phase5_handle', w, h, body)

    # the shadow the grinder casts back and to the right on the worktop
    x, y, w, h = 615, 261, 300, 150
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    body = ('<g opacity="0.16" fill="%s">' % OL
            + '<ellipse cx="%s" cy="%s" rx="78" ry="11"/>' % (f(L + 78), f(T + h - 11))
            + '<path d="M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"/>' % (
                f(L + 40), f(T + h - 12), f(L + 120), f(T + 40), f(L + 220), f(T), f(L + w - 22), f(T + 14),
                f(L + w + 8), f(T + 40), f(L + 180), f(T + 110), f(L + 120), f(T + h - 8))
            + '</g>')
    placed('Phase5_Tool-2_cutter_shadow', x, y, w, h, body)

    # the salmon: whole, then sinking into the mouth as it is ground
    for k, s in ((1, 1.0), (2, 0.72), (3, 0.45)):
        local('Phase5_Tool-2_salmon_%d' % k, 100, 80, salmon_piece(50, 77, s))

    # the crushed salmon coming out of the cutting plate, three ways
    x, y, w, h = 372, 408, 90, 110
    sx, sy = design(x, y)
    R, T = sx + w / 2, sy - h / 2
    variants = {}
    for k in (1, 2, 3):
        strands = []
        n = k + 2
        for i in range(n):
            y0 = T + 16 + i * (58.0 / n)
            reach = 34 + k * 10 - i * 4 + (i % 2) * 6      # how far out it curls
            drop = 30 + k * 16 - i * 3 + (i % 3) * 5       # how far down it hangs
            strands.append([(R, y0), (R - reach * 0.5, y0 - 2), (R - reach * 0.9, y0 + drop * 0.35),
                            (R - reach, y0 + drop * 0.75), (R - reach * 0.9 + (i % 2) * 6, y0 + drop)])
        variants[k] = strands
    for k, strands in variants.items():
        body = ''
        for s in strands:
            body += '<path d="%s" fill="none" stroke="%s" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>' % (smooth(s), OL)
        for s in strands:
            body += '<path d="%s" fill="none" stroke="%s" stroke-width="9.5" stroke-linecap="round" stroke-linejoin="round"/>' % (smooth(s), MINCE)
            body += '<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="3 6" stroke-linecap="round"/>' % (smooth(s), MINCE_DK)
        body += rect(R - 6, T + 8, 8, 70, 3, STEEL2, sw=2)
        placed('Phase5_Tool-2_crush_%d' % k, x, y, w, h, body)

    # the bowl below the cutting plate, its back, front and the salmon filling it
    ux, uy = design(303, 292)
    g = bowl_geo(ux, uy)
    defs = grad('bo', BOWL_BLUE, BOWL_BLUE2)
    placed('Phase5_Tool-2_Phase5_bowl_back', 302, 298, 244, 162, bowl_back(g, 'bo'), defs)
    placed('Phase5_Tool-2_Phase5_bowl_up_bowl', 303, 292, 268, 148, bowl_front(g, 'bo'), defs)
    _, c1 = design(0, 280)
    _, c2 = design(0, 296)
    _, c3 = design(0, 315)
    b = g['bottom'] - 5
    for k, (c, heap) in enumerate(((c1, False), (c2, False), (c3, True)), start=1):
        top = 2 * c - b - 1.5
        if heap:
            extra = mince_texture(g['cx'], (top + g['rim']) / 2 + 6, 80, (g['rim'] - top) / 2 - 6, 26, k, MINCE_DK)
        else:
            extra = mince_texture(g['cx'], top + 10, 60 + 10 * k, 4, 8, k, MINCE_DK)
        body = fill_mass(g, top, MINCE, MINCE_DK, k, heap=heap, extra=extra)
        h = int(round(2 * (c - top))) + 1
        placed('Phase5_Tool-2_Phase5_bowl_%d' % k, {1: 302, 2: 304, 3: 306}[k], {1: 280, 2: 296, 3: 315}[k],
               236, h, body)


def mixing():
    # the same bowl as the grinder's, now with the salmon mixture
    ux, uy = design(303, 292)
    g = bowl_geo(ux, uy)
    defs = grad('bo', BOWL_BLUE, BOWL_BLUE2)
    placed('Phase5_Tool-3_back', 303, 293, 244, 172, bowl_back(g, 'bo'), defs)
    placed('Phase5_Tool-3_up_bowl', 303, 292, 268, 148, bowl_front(g, 'bo'), defs)

    # the mixture heaped in the bowl: salmon with spices (shown at 1.3 times)
    _, c = design(0, 318)
    b = g['bottom'] - 5
    top = 2 * c - b
    mix = fill_mass(g, top, '#f59a74', '#d9714e', 7, heap=True,
                    extra=mince_texture(g['cx'], (top + g['rim']) / 2 + 6, 80, (g['rim'] - top) / 2 - 8, 24, 7, '#d9714e')
                    + specks(g['cx'], (top + g['rim']) / 2 + 6, 74, (g['rim'] - top) / 2 - 8, 16, 5,
                             ['#c8602f', '#ffd36b', GREEN], size=(5, 7)))
    hp = int(math.ceil(2 * (c - top) / 1.3)) + 1
    placed('Phase5_Tool-3_mixing_2', 307, 318, 178, hp, mix, scale=1.3)

    # the mixture with the onion stirred in (shaping scene's bowl, one unit off)
    ux, uy = design(512, 295)
    g2 = bowl_geo(ux, uy)
    _, c = design(0, 295)
    b = g2['bottom'] - 5
    top = 2 * c - b
    mix3 = fill_mass(g2, top, '#f59a74', '#d9714e', 9,
                     extra=specks(g2['cx'], top + 12, 80, 8, 20, 9, [ONION, '#f8e6f2', GREEN, '#c8602f'], size=(5, 8)))
    placed('Phase5_Tool-3_mixing_3', 513, 295, 232, int(2 * (c - top)) + 1, mix3)

    # the plate of chopped onion, and the same plate tipped over the bowl
    w, h = 280, 150
    defs = grad('pl', '#ffffff', '#e4eef2')
    body = shadow(140, 140, 120, 8, 0.2)
    body += ell(140, 74, 137, 68, 'url(#pl)')
    body += ell(140, 74, 122, 58, 'none', stroke=SKY, sw=6)
    body += ell(140, 78, 94, 42, '#eef5f8', sw=2.5)
    body += specks(140, 76, 60, 22, 14, 3, [ONION, ONION_IN, '#e9b9db'], size=(5, 9))
    local('phse5_Tool-3_plate2', w, h, body, defs)

    w, h = 270, 110
    body = ('<g transform="rotate(-13 135 55)">'
            + ell(135, 55, 132, 38, 'url(#pl)')
            + ell(135, 55, 117, 31, 'none', stroke=SKY, sw=6)
            + ell(135, 58, 90, 21, '#eef5f8', sw=2.5)
            + '</g>')
    local('phse5_Tool-3_plate', w, h, body, defs)

    for k in (1, 2, 3, 4):
        local('Phase5_Tool-3_onion_cuts_%d' % k, 30, 24, onion_piece(k, 30, 24).replace('stroke-width="5"', 'stroke-width="4"'))


def shaping():
    # the big hand beside the bowl: reaching up to the bowl, ready to shape
    x, y, w, h = 614, 155, 190, 250
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    HX, HY, HR, HS = L + 122, T + 186, -20, 1.48
    body = '<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(HX), f(HY), f(HR), f(HS)) + open_hand() + '</g>'
    placed('phase5_Tool-3_Hand', x, y, w, h, body)

    # the shaping: a hand pats a ball of mixture on a plate into a flat tikki
    x, y, w, h = 563, 368, 380, 300
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    pcx, pcy = sx, T + h - 40
    defs = grad('pl', '#ffffff', '#e4eef2')
    # (patty rx, ry, thickness, hand lift above the patty top, pressing)
    frames = [(44, 40, 0, 90, False), (46, 38, 0, 16, False), (56, 30, 0, 0, True), (60, 26, 0, 60, False),
              (68, 21, 0, 0, True), (72, 19, 0, 44, False), (74, 18, 0, 110, False)]
    for k, (rx, ry, _, lift, press) in enumerate(frames):
        body = shadow(pcx, pcy + 30, 150, 9, 0.2)
        body += ell(pcx, pcy, 160, 34, 'url(#pl)') + ell(pcx, pcy, 142, 27, 'none', stroke=SKY, sw=6)
        body += ell(pcx, pcy + 2, 108, 18, '#eef5f8', sw=2.5)
        base = pcy + 4
        if k <= 1:     # still a ball
            cy = base - ry
            body += ell(pcx, cy, rx, ry, '#f59a74')
            body += specks(pcx, cy + 4, rx * 0.7, ry * 0.6, 10, k + 2, [ONION, GREEN, '#f8e6f2'], size=(5, 8))
            body += ell(pcx - rx * 0.4, cy - ry * 0.45, rx * 0.26, ry * 0.16, '#ffffff', stroke=None, extra='opacity="0.5"')
            top = cy - ry
        else:
            body += tikki(pcx, base - 2, rx, ry, '#f59a74', '#d9714e', [ONION, GREEN, '#f8e6f2'], 20 + k, raw=True)
            top = base - 2 - ry * 0.42 - ry
        if press:      # little squish marks where the mixture spreads
            for s in (-1, 1):
                body += line([(pcx + s * (rx + 10), base - 22), (pcx + s * (rx + 24), base - 30)], OL, 5)
                body += line([(pcx + s * (rx + 12), base - 8), (pcx + s * (rx + 28), base - 8)], OL, 5)
        if k == 6:     # done: a sparkle
            for (px, py, r) in ((pcx - 96, top - 20, 12), (pcx + 100, top - 44, 9)):
                body += path('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
                    f(px), f(py - r), f(px + r * 0.3), f(py - r * 0.3), f(px + r), f(py), f(px + r * 0.3),
                    f(py + r * 0.3), f(px), f(py + r), f(px - r * 0.3), f(py + r * 0.3), f(px - r), f(py),
                    f(px - r * 0.3), f(py - r * 0.3)), YELLOW, sw=2.5)
        hy = top - lift
        body += '<g transform="translate(%s %s) scale(1.35)">' % (f(pcx + 8), f(hy)) + side_hand() + '</g>'
        placed('Phase5_Tool-3_Animation_%d' % k, x, y, w, h, body, defs)


def frying():
    # the stove close-up: the hob with two burners, the front with the knob's plate
    x, y, w, h = 528, 282, 700, 420
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    fy = T + 282                                   # where the hob meets the front
    defs = grad('st', '#f6f9fb', '#d6e0e6') + grad('sf', '#ffffff', '#e3eaee')
    body = shadow(sx, T + h - 6, w / 2 - 16, 7, 0.2)
    body += rect(L + 1.5, fy - 20, w - 3, h - (fy - T) + 14, 24, 'url(#sf)')
    body += path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z' % (
        f(L + 40), f(T + 1.5), f(L + w - 40), f(T + 1.5), f(L + w - 16), f(T + 1.5), f(L + w - 12), f(T + 24),
        f(L + w - 1.5), f(fy), f(L + 1.5), f(fy), f(L + 12), f(T + 24), f(L + 16), f(T + 1.5), f(L + 40),
        f(T + 1.5)), 'url(#st)')
    body += line([(L + 30, fy - 8), (L + w - 30, fy - 8)], '#ffffff', 6, 'opacity="0.8"')
    # big burner under the pan, and a small one at the back
    bx, by = design(454, 318)
    body += ell(bx, by, 190, 62, '#8b949c')
    body += ell(bx, by - 4, 120, 36, '#4a5157', sw=2.5)
    body += ell(bx, by - 6, 70, 20, '#6a737c', sw=2.5)
    for a in (20, 160, 200, 340):
        t = math.radians(a)
        px, py = bx + 150 * math.cos(t), by - 4 + 46 * math.sin(t)
        qx, qy = bx + 188 * math.cos(t), by - 4 + 58 * math.sin(t)
        body += line([(px, py), (qx, qy)], '#3b4146', 9)
    body += ell(L + w - 110, T + 70, 70, 24, '#8b949c') + ell(L + w - 110, T + 68, 38, 12, '#4a5157', sw=2.5)
    kx, ky = design(758, 155)
    body += ell(kx, ky, 54, 50, '#eef3f6', sw=2.5)
    body += line([(L + 40, fy + 24), (L + w - 40, fy + 24)], '#d6e0e6', 6)
    placed('pahse5_Tool-4_gas', x, y, w, h, body, defs)

    # the knob, off (grip upright) and on (turned, with a glowing flame mark)
    for name, ang, on in (('pahse5_Tool-4_off_btn', 0, False), ('pahse5_Tool-4_on_btn', 90, True)):
        body = ell(45, 47, 40, 40, '#ffffff')
        body += ell(45, 47, 31, 31, '#e6edf1', sw=2)
        body += '<g transform="rotate(%d 45 47)">' % ang + rect(37, 12, 16, 70, 8, RED if on else '#6a737c') + ell(45, 20, 4, 4, '#ffffff', stroke=None) + '</g>'
        mark = ORANGE = '#ff9f1c'
        if on:
            body += path('M76,6 C70,12 68,18 76,24 C84,18 82,12 76,6 Z', ORANGE, sw=2.5)
        else:
            body += ell(76, 12, 5, 5, '#c5d1d8', sw=2)
        local(name, 90, 90, body)

    # the flames round the burner, flickering in two frames
    x, y, w, h = 454, 349, 460, 250
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    rcx, rcy, rrx, rry = sx, T + h - 74, 196, 56
    for k in (1, 2):
        body = ''
        n = 18
        order = sorted(range(n), key=lambda i: math.sin(2 * math.pi * i / n))
        for i in order:
            a = 2 * math.pi * i / n
            fx, fyy = rcx + rrx * math.cos(a), rcy + rry * math.sin(a)
            tall = 62 + 20 * (1 if (i + k) % 2 else -1) + 8 * math.sin(i * 1.7)
            sway = (7 if (i + k) % 2 else -7)
            fw = 22
            d = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
                f(fx - fw), f(fyy), f(fx - fw - 2), f(fyy - tall * 0.5), f(fx - 3 + sway), f(fyy - tall * 0.75),
                f(fx + sway), f(fyy - tall), f(fx + 3 + sway), f(fyy - tall * 0.75), f(fx + fw + 2), f(fyy - tall * 0.5),
                f(fx + fw), f(fyy))
            body += path(d, '#ff8a1c', stroke=RED, sw=3)
            d2 = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
                f(fx - 10), f(fyy), f(fx - 10), f(fyy - tall * 0.3), f(fx + sway * 0.5), f(fyy - tall * 0.45),
                f(fx + sway * 0.6), f(fyy - tall * 0.62), f(fx + sway * 0.5), f(fyy - tall * 0.45), f(fx + 10),
                f(fyy - tall * 0.3), f(fx + 10), f(fyy))
            body += path(d2, YELLOW, stroke=None)
            body += ell(fx, fyy - 2, 11, 6, '#6fc3ff', stroke=None)
        placed('Phase5_Tool-4_fire_%d' % k, x, y, w, h, body)

    # the frying pan: anchored at (0.8, 1), its inside centred 215 units from its
    # left edge and 126 above its bottom, where the oil sits as its child
    W, H = 694, 276
    L = 794 - 0.8 * W
    Tp = 768 - 535
    icx, icy = L + 215, Tp + H - 126
    rx, ry, depth = 211, 93, 30
    defs = grad('pn', '#6e7a86', '#46505a') + grad('ph', '#c98b52', '#a86a3a')
    body = path('M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z' % (
        f(icx - rx), f(icy), f(rx), f(ry), f(icx + rx), f(icy), f(icx + rx), f(icy + depth), f(rx), f(ry),
        f(icx - rx), f(icy + depth)), 'url(#pn)')
    body += path('M%s,%s A%s,%s 0 0 0 %s,%s' % (f(icx - rx + 40), f(icy + depth + ry * 0.55), f(rx), f(ry),
                                              f(icx - 40), f(icy + depth + ry - 2)), 'none', stroke='#9aa7b0', sw=5,
                 extra='opacity="0.8"')
    # the handle, rising to the right
    hx0, hy0 = icx + rx - 16, icy + 10
    hx1, hy1 = L + W - 24, Tp + 24      # the round end stays inside the picture
    body += line([(hx0, hy0), (hx0 + 80, hy0 - 40)], OL, 34) + line([(hx0, hy0), (hx0 + 80, hy0 - 40)], '#5b6670', 28)
    body += line([(hx0 + 70, hy0 - 35), (hx1, hy1)], OL, 40) + line([(hx0 + 70, hy0 - 35), (hx1, hy1)], WOOD, 34)
    body += line([(hx0 + 90, hy0 - 52), (hx1 - 10, hy1 - 10)], '#e0ab74', 6)
    body += ell(hx1 - 14, hy1 + 6, 7, 7, '#7a4b26', stroke=None)
    body += ell(icx, icy, rx, ry, '#5b6670')
    body += ell(icx, icy + 4, rx - 16, ry - 12, '#3f474f', sw=2.5)
    body += path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(icx - rx + 30), f(icy - 20), f(rx - 24), f(ry - 16),
                                              f(icx - 60), f(icy - ry + 20)), 'none', stroke='#8d99a5', sw=6,
                 extra='opacity="0.7"')
    write('pahse5_Tool-4_fry_pan', W, H, body, defs, origin=(L, Tp))

    # the hot oil inside the pan, with bubbles that come and go
    ow, oh = 372, 150
    for k in (1, 2):
        body = ell(ow / 2, oh / 2, ow / 2 - 2, oh / 2 - 2, '#ffc93c', stroke='#d9a21b', sw=3, extra='fill-opacity="0.9"')
        body += ell(ow / 2 - 40, oh / 2 - 22, 110, 24, '#ffe98f', stroke=None, extra='opacity="0.7"')
        body += path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(34), f(oh / 2 + 6), f(ow / 2 - 34), f(oh / 2 - 16), f(ow / 2 + 20),
                                                  f(18)), 'none', stroke='#fff6c8', sw=6, extra='opacity="0.8"')
        bubbles = [(70, 60, 9), (120, 100, 7), (250, 52, 10), (300, 90, 8), (180, 118, 6), (210, 40, 6),
                   (95, 86, 5), (275, 112, 6), (330, 70, 5), (150, 36, 5)]
        for i, (bx, by, r) in enumerate(bubbles):
            if (i + k) % 2:
                body += ell(bx, by, r, r * 0.8, '#fff3b8', stroke='#d9a21b', sw=2.5)
            else:
                body += ell(bx + 6, by - 4, r * 0.55, r * 0.45, '#fff3b8', stroke='#d9a21b', sw=2)
        local('Phase5_Tool-4_oil_%d' % k, ow, oh, body)

    # the tikki: raw, just tossed (turning golden), and fried
    tw, th = 130, 90
    looks = {0: ('#f59a74', '#d9714e', [ONION, GREEN, '#f8e6f2'], True),
             1: ('#f2b15e', '#d1803a', ['#e08a3a', ONION, GREEN], False),
             2: ('#d98a35', '#a85d22', ['#b8672a', '#f0b060', '#8a4a1c'], False)}
    for k, (top, side, spots, raw) in looks.items():
        body = tikki(tw / 2, th - 36, 62, 34, top, side, spots, 40 + k, raw=raw)
        local('Phase5_Tool-4_fry_%d' % k, tw, th, body)


def conclusion():
    # the serving plate (also under the salmon in the grinder, at 0.4)
    x, y, w, h = 528, 282, 420, 260
    sx, sy = design(x, y)
    L, T = sx - w / 2, sy - h / 2
    defs = grad('pl', '#ffffff', '#e4eef2')
    body = shadow(sx, T + h - 14, w / 2 - 40, 12, 0.2)
    body += ell(sx, T + 122, w / 2 - 2, 120, 'url(#pl)')
    body += ell(sx, T + 124, w / 2 - 24, 103, 'none', stroke=SKY, sw=8)
    body += ell(sx, T + 130, w / 2 - 66, 76, '#eef5f8', sw=2.5)
    body += path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(L + 40), f(T + 110), f(w / 2 - 40), f(100), f(sx - 60), f(T + 26)),
                 'none', stroke='#ffffff', sw=7)
    placed('phase5_Tool-4_plate8', x, y, w, h, body, defs)

    # one fried tikki on the plate, and the coriander sprig laid on it
    tw, th = 130, 90
    local('phase5_Tool-4_tiki9', tw, th, tikki(tw / 2, th - 36, 62, 34, '#d98a35', '#a85d22',
                                               ['#b8672a', '#f0b060', '#8a4a1c'], 60))
    # the outer leaves reach 7 units left of the stem's start and 98 to its right
    body = line([(26, 50), (46, 36), (64, 24)], '#3e8e3e', 5)
    body += coriander_leaf(26, 52, 1.3, -75) + coriander_leaf(46, 36, 1.25, 8) + coriander_leaf(66, 26, 1.2, 62)
    local('phase5_Tool-4_corianderindian7', 108, 64, '<g transform="translate(8 0)">' + body + '</g>')

    # the title over the dish: "Tikki!" in round heavy letters
    letters = []
    xx = 0
    T_ = [[(0, 8), (58, 8)], [(29, 8), (29, 94)]]
    i_ = [[(10, 40), (10, 94)], [(10, 10)]]
    k_ = [[(8, 4), (8, 94)], [(48, 38), (9, 70)], [(24, 58), (50, 94)]]
    ex = [[(10, 6), (10, 64)], [(10, 94)]]
    for glyph, adv in ((T_, 58), (i_, 20), (k_, 50), (k_, 50), (i_, 20), (ex, 20)):
        letters.append([[(px + xx, py) for px, py in s] for s in glyph])
        xx += adv + 24
    strokes = [s for g_ in letters for s in g_]
    minx = min(p[0] for s in strokes for p in s)
    maxx = max(p[0] for s in strokes for p in s)
    # the widest stroke is 42: a margin of 24 keeps its round ends inside the picture
    w, h = int(maxx - minx + 48 + 1), 150
    off = 24 - minx
    sh = [[(px + off, py + 30) for px, py in s] for s in strokes]
    fr = [[(px + off, py + 20) for px, py in s] for s in strokes]
    defs = ('<linearGradient id="tt" gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="115">'
            '<stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#ffe2a0"/></linearGradient>')
    body = stroke_letters(sh, OL, 42) + stroke_letters(sh, RED, 34)
    body += stroke_letters(fr, OL, 40) + stroke_letters(fr, 'url(#tt)', 28)
    for s in fr:
        if len(s) == 2 and abs(s[0][0] - s[1][0]) < 1:
            body += line([(s[0][0] - 6, s[0][1] + 4), (s[0][0] - 6, s[0][1] + min(24, s[1][1] - s[0][1] - 8))],
                         '#ffffff', 6, 'opacity="0.9"')
    local('aloo_tikki', w, h, body, defs)


if __name__ == '__main__':
    hub_icons()
    chopping()
    grinder()
    mixing()
    shaping()
    frying()
    conclusion()
    print('\n'.join(WRITTEN))
