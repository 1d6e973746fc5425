"""Flour sack, sugar box, milk bottle and cocoa tin, at rest and tipped over the bowl, and the cocoa stream."""
import math
import sys
from common import *


def place(name, body, outline, angle, pour=None, target=None, spill=None, defs=""):
    """Rotates a drawing made round (0, 0) and crops the picture to it. With a pour point and the place where the
    stream starts (relative to the picture's centre, y down), it reports how far apart they are; with a spill colour
    it bridges the gap with falling powder, which then belongs to the picture."""
    extra_pts, extra = [], ""
    for _ in range(6):
        rp = [rot(p, angle) for p in outline + extra_pts]
        xs, ys = [p[0] for p in rp], [p[1] for p in rp]
        x0, x1, y0, y1 = min(xs) - 2, max(xs) + 2, min(ys) - 2, max(ys) + 2
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        if not (spill and pour and target):
            break
        end = rot((target[0] + cx, target[1] + cy), -angle)
        extra_pts, extra = [], ""
        n = 5
        for i in range(n + 1):
            t = i / float(n)
            x = pour[0] + (end[0] - pour[0]) * t
            y = pour[1] + (end[1] - pour[1]) * t
            r = 8 - 3 * t
            extra += circle(x + (3 if i % 2 else -3) * (1 - t), y, r, spill, OL, 2.5)
            extra_pts += [(x - r - 2, y - r - 2), (x + r + 2, y + r + 2), (x - r - 2, y + r + 2), (x + r + 2, y - r - 2)]
    w, h = int(math.ceil(x1 - x0)), int(math.ceil(y1 - y0))
    tx, ty = (w - (x1 - x0)) / 2 - x0, (h - (y1 - y0)) / 2 - y0
    s = '<g transform="translate(%s %s) rotate(%s)">%s%s</g>' % (f(tx), f(ty), f(angle), body, extra)
    if pour and target:
        px, py = rot(pour, angle)
        print("%s: pour point %+.0f,%+.0f from centre, stream wants %+.0f,%+.0f" % (
            name, px + tx - w / 2.0, py + ty - h / 2.0, target[0], target[1]), file=sys.stderr)
    write(name, w, h, s, defs)
    return w, h


def box_outline(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# flour: a sky-blue paper sack with a wheat label and a rolled white top
def flour_sack(open_top):
    d = lingrad("fs", "#d6efff", "#9fd3f3", 1, 0)
    s = path("M-58,-46 L58,-46 L66,52 Q67,62 56,62 L-56,62 Q-67,62 -66,52 Z", "url(#fs)")
    s += path("M-52,40 L52,40", "none", "#6fb7e0", 6)
    if open_top:
        s += path("M-60,-46 L-56,-64 L56,-64 L60,-46 Z", "#ffffff")
        s += ellipse(0, -62, 56, 8, "#fffaf2")
    else:
        s += path("M-61,-46 L-60,-62 L-40,-56 L-20,-63 L0,-56 L20,-63 L40,-56 L60,-62 L61,-46 Z", "#ffffff")
    s += ellipse(0, -2, 38, 30, "#ffffff")
    for i in range(4):
        y = 16 - i * 10
        s += ellipse(-7, y, 7, 4.5, CHEESE, OL, 2, ' transform="rotate(-30 -7 %s)"' % f(y))
        s += ellipse(7, y, 7, 4.5, CHEESE, OL, 2, ' transform="rotate(30 7 %s)"' % f(y))
    s += line(0, 24, 0, -28, "#e0a526", 4)
    s += path("M-54,-30 L-50,30", "none", "#ffffff", 6, ' opacity="0.7"')
    return s, d


def sugar_box(open_top):
    d = lingrad("sb", "#ffe680", "#ffc93c", 1, 0)
    s = rect(-46, -60, 92, 122, 10, "url(#sb)")
    s += path("M-22,-60 L-30,-76 L-6,-76 L-4,-60 Z", "#ffffff" if open_top else "#fff4c2")
    s += rect(-34, -26, 68, 58, 12, "#ffffff")
    for x, y in [(-14, 14), (10, 14), (-2, -6)]:
        s += rect(x - 9, y - 9, 18, 18, 3, "#f4fbff")
    s += path("M-36,-46 L34,-46", "none", TOMATO, 6)
    s += path("M-38,-14 L-38,40", "none", "#fff3b0", 6, ' opacity="0.8"')
    return s, d


def milk_bottle():
    d = lingrad("mb", "#ffffff", "#e3eef5", 1, 0)
    body = "M-16,-56 L16,-56 L16,-44 C16,-30 36,-28 36,-6 L36,66 Q36,78 24,78 L-24,78 Q-36,78 -36,66 L-36,-6 C-36,-28 -16,-30 -16,-44 Z"
    s = path(body, "url(#mb)")
    s += rect(-20, -76, 40, 22, 8, TOMATO)
    s += rect(-20, -62, 40, 6, 3, "#c2302a", "none", 0)
    s += rect(-30, 6, 60, 50, 10, "#ffffff")
    for x, y, r in [(-14, 20, 8), (10, 40, 9), (16, 16, 6), (-12, 44, 5)]:
        s += circle(x, y, r, "#6b4a3a", "none", 0)
    s += path("M-28,-8 L-28,62", "none", "#ffffff", 6)
    return s, d


def cocoa_tin(open_top):
    d = lingrad("ct", "#9a6440", "#6b3e26", 1, 0)
    s = rect(-28, -30, 56, 76, 10, "url(#ct)")
    s += rect(-22, -14, 44, 44, 9, CREAM)
    s += ellipse(0, 8, 11, 16, "#8a4a22", OL, 2.5) + path("M0,-6 C-5,2 5,14 0,22", "none", "#c98b52", 4)
    if open_top:
        s += ellipse(0, -30, 26, 7, "#4a2a18")
        s += path("M-18,-36 Q0,-46 18,-36", "none", "#8a5634", 5)
    else:
        s += rect(-30, -44, 60, 16, 6, CHEESE)
        s += rect(-22, -40, 44, 5, 2.5, "#ffe58a", "none", 0)
    return s, d


def puff(cx, cy, col, dots):
    s = ""
    for dx, dy, r in dots:
        s += circle(cx + dx, cy + dy, r, col, OL, 2.5)
    return s


SUGAR_TILT = -84


def run():
    s, d = flour_sack(False)
    place("flour2_packet_1", s, box_outline(-68, -64, 68, 64), 0, defs=d)
    s, d = flour_sack(True)
    # tipped over the bowl, mouth down to the left, where the flour stream starts
    place("flour1_packet", s, box_outline(-68, -66, 68, 64), -84, pour=(-60, -64), target=(-68, 52), defs=d)

    s, d = sugar_box(False)
    place("suger_packet_1", s, box_outline(-48, -78, 48, 62), 0, defs=d)
    s, d = sugar_box(True)
    place("suger_packet_2", s, box_outline(-48, -78, 48, 62), SUGAR_TILT, pour=(-18, -76), target=(-57, 12), defs=d)

    s, d = milk_bottle()
    place("close_btl", s, box_outline(-36, -78, 36, 79), 0, defs=d)
    place("milk_btl_1", s, box_outline(-36, -78, 36, 79), -72, pour=(0, -78), target=(-76, -25), defs=d)

    s, d = cocoa_tin(False)
    place("coco_1", s, box_outline(-28, -46, 28, 47), 0, defs=d)
    s, d = cocoa_tin(True)
    place("coco_2", s, box_outline(-28, -46, 28, 47), -122, pour=(0, -32), target=(-72, 45), spill="#8a5634", defs=d)

    # the cocoa stream falls from the tin's mouth at its top right corner
    for fr in (1, 2):
        pth = "M60,6 C52,40 34,70 32,132"
        s = path(pth, "none", OL, 20) + path(pth, "none", "#8a5634", 14)
        ph = 0 if fr == 1 else 0.5
        for i in range(6):
            t = (i + ph) / 6.0
            x = 56 - 24 * t + (5 if i % 2 else -5)
            y = 14 + 118 * t
            s += circle(x, y, 6 + 2 * (i % 2), "#a86d45", OL, 2.5)
        s += puff(32, 136, "#8a5634", [(0, 0, 9), (-14, 4, 6), (14, 3, 6)] if fr == 1 else [(0, 2, 8), (-12, 0, 7), (13, 5, 5)])
        write("phase3_coco_%d" % fr, 70, 150, s)
