"""The cake hub's three tool icons, the big decoration panel and the conclusion title."""
from common import *
import cakes


def icon_shadow(cx, rx):
    return ellipse(cx, 104, rx, 5, OL, "none", 0, ' opacity="0.2"')


def bowl_icon():
    s = icon_shadow(75, 56)
    s += line(98, 48, 128, 8, OL, 15) + line(98, 48, 128, 8, WOOD, 9)
    body = "M11,50 C12,84 40,102 75,102 C110,102 138,84 139,50 A64,14 0 0 1 11,50 Z"
    s += ellipse(75, 50, 64, 15, "#ffe9a8")
    s += ellipse(75, 51, 55, 10, "#7b4a2b", OL, 2.5)
    s += path("M52,50 Q75,42 98,50", "none", "#9b6a45", 5)
    s += path(body, "#ffd866")
    s += '<path d="M14,70 Q75,92 136,70" fill="none" stroke="%s" stroke-width="9"/>' % TOMATO
    for x in (30, 52, 75, 98, 120):
        s += circle(x, 76 + (6 if 40 < x < 110 else 0), 3, "#ffffff", "none", 0)
    s += path(body, "none")
    s += path("M22,62 C26,78 36,88 48,94", "none", "#fff6d6", 5)
    write("phase3_bowl", 150, 110, s)


def oven_icon():
    s = icon_shadow(75, 52)
    s += rect(34, 96, 12, 10, 3, "#8a5530") + rect(104, 96, 12, 10, 3, "#8a5530")
    s += rect(26, 8, 98, 92, 14, "#fff4e0")
    s += path("M26,34 L26,22 Q26,8 40,8 L110,8 Q124,8 124,22 L124,34 Z", TOMATO)
    for x in (46, 66, 86):
        s += circle(x, 21, 6, "#ffffff", OL, 2.5)
    s += rect(98, 15, 16, 12, 4, "#bfe3e8", OL, 2.5)
    s += rect(36, 42, 78, 50, 10, "#d9c3a5")
    s += rect(44, 52, 62, 34, 7, "#ffb52e", OL, 2.5)
    s += path("M54,80 Q75,60 96,80 Z", "#8a5634", OL, 2.5)
    s += rect(48, 43, 54, 7, 3.5, "#a9b6bf", OL, 2)
    s += path("M50,58 L60,58", "none", "#fff3a6", 4)
    write("phase3_oven", 150, 110, s)


def cake_icon():
    s = icon_shadow(62, 50)
    d, c = cakes.cake("round", 1, 60, 48, 0.26, plain=True, icing=cakes.PINK)
    s += c
    # the piping bag squeezing a swirl of icing on top
    s += path("M64,40 C58,38 58,30 66,30 C60,26 64,18 72,22 C74,14 86,18 82,26 C90,28 88,38 80,40 Z", "#ffffff", OL, 2.5)
    s += path("M132,6 L146,22 L96,56 Q90,58 92,52 Z", "#ffffff")
    s += path("M132,6 L146,22 L136,30 L120,14 Z", cakes.PINK)
    s += path("M96,56 L88,62 L92,50 Z", "#a9b6bf", OL, 2.5)
    write("phase3_cake", 150, 110, s, d)


def panel_bg():
    W, H = 740, 612
    defs = lingrad("pw", "#d79a60", "#b97b45", 1, 1)
    s = rect(4, 4, W - 8, H - 8, 40, "url(#pw)", OL, 4)
    s += rect(22, 22, W - 44, H - 44, 28, "#fff8ea")
    s += rect(34, 34, W - 68, H - 68, 22, "none", "#f3d9a4", 6, ' stroke-dasharray="2 14" stroke-linecap="round"')
    for x, y in [(16, 16), (W - 16, 16), (16, H - 16), (W - 16, H - 16)]:
        s += circle(x, y, 6, "#8a5530", "none", 0)
    for x, y, c in [(60, 300, PINK), (W - 60, 300, PINK)]:
        s += poly(heart_path(x, y, 12, 0.95), c, OL, 2.5)
    write("phase3_panel_bg", W, H, s, defs)


def title():
    W, H = 420, 140
    s = ""
    # ribbon tails, then the band
    s += path("M40,56 L6,62 L22,88 L6,114 L52,110 Z", "#e0557e")
    s += path("M380,56 L414,62 L398,88 L414,114 L368,110 Z", "#e0557e")
    s += path("M36,46 Q210,22 384,46 L384,106 Q210,82 36,106 Z", PINK, OL, 4)
    s += path("M52,56 Q210,34 368,56", "none", "#ffc2d5", 5)
    txt = ('<text x="210" y="%s" text-anchor="middle" font-family="Comic Neue" font-weight="bold" font-size="50" '
           'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">Yummy Cake!</text>')
    s += txt % (92, OL, OL, 10) + txt % (92, "#ffffff", "none", 0)
    for x, y, r, c in [(28, 24, 14, CHEESE), (392, 22, 12, SKY), (210, 124, 11, CHEESE), (120, 122, 8, "#ffffff"), (300, 124, 8, "#ffffff")]:
        s += poly(star_pts(x, y, r, r * 0.45), c, OL, 2.5)
    write("Phase3_cake_conclusion", W, H, s)


def run():
    bowl_icon()
    oven_icon()
    cake_icon()
    panel_bg()
    title()
