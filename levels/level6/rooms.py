"""Walls, floors and furniture of level 6's two rooms, drawn in scene coordinates.

Front room: sage wallpaper with cream stripes, an oak plank floor, walnut furniture.
Back room (behind the hidden door): a mauve wall with a diamond pattern, a blue carpet, painted
grey-white furniture.
"""
from svgkit import painted_floor, shade

SAGE = "#7fa39b"
MAUVE = "#8c6a8a"
OAK = "#b98552"
CARPET = "#3f5375"
WALNUT = "#80522f"
PAINTED = "#d9d3c7"
CREAM = "#efe6d2"


def front_wall(p, y0=0, y1=560, stripe=44, x0=0, x1=1280):
    p.rect(x0, y0, x1 - x0, y1 - y0, ("v", shade(SAGE, 0.12), shade(SAGE, -0.12)))
    x = x0 + stripe / 2
    while x < x1:
        p.rect(x, y0, stripe * 0.22, y1 - y0, "#ffffff", op=0.12)
        p.rect(x + stripe * 0.34, y0, stripe * 0.05, y1 - y0, "#ffffff", op=0.1)
        x += stripe
    p.rect(x0, y0, x1 - x0, 18, "#ffffff", op=0.25)  # the cornice


def back_wall(p, y0=0, y1=560, cell=60, x0=0, x1=1280):
    p.rect(x0, y0, x1 - x0, y1 - y0, ("v", shade(MAUVE, 0.1), shade(MAUVE, -0.15)))
    row = 0
    y = y0 + cell / 2
    while y < y1:
        x = x0 + (cell / 2 if row % 2 else 0)
        while x < x1 + cell:
            s = cell * 0.16
            p.poly([(x, y - s), (x + s * 0.7, y), (x, y + s), (x - s * 0.7, y)], "#f3d9ef",
                   op=0.22)
            x += cell
        y += cell * 0.75
        row += 1
    p.rect(x0, y0, x1 - x0, 16, "#000000", op=0.12)


def skirting(p, y, h=18, colour=CREAM, x0=0, x1=1280):
    p.rect(x0, y - h, x1 - x0, h, ("v", shade(colour, 0.1), shade(colour, -0.15)))
    p.rect(x0, y - h, x1 - x0, 3, shade(colour, 0.3))
    p.rect(x0, y, x1 - x0, 4, "#000000", op=0.15)


def oak_floor(p, y0=560, y1=800, plank=34, x0=0, x1=1280):
    painted_floor(p, OAK, y0, y1, x0, x1, plank, 0.6, (-0.15, 0.05), (-0.35, 1.5, 0.6),
                  (137, 260, 0.5), (30, 0.12))


def carpet(p, y0=560, y1=800, x0=0, x1=1280):
    p.rect(x0, y0, x1 - x0, y1 - y0, ("v", shade(CARPET, -0.2), shade(CARPET, 0.08)))
    y = y0 + 20
    while y < y1:
        p.line(x0, y, x1, y, shade(CARPET, 0.15), 2, op=0.25)
        y += 26 + (y - y0) * 0.15
    p.rect(x0, y0, x1 - x0, 26, "#000000", op=0.15)


def light(p, cx, cy, r, colour="#fff1c9", op=0.45):
    p.glow(cx, cy, r, colour, op)


def window(p, x, y, w, h, night=False):
    p.rect(x - 14, y - 14, w + 28, h + 28, ("v", "#f6f0e4", "#d8cdb8"), 8, ol=True)
    sky = ("v", "#1e2c52", "#3b5685") if night else ("v", "#8fcbf0", "#d7eef7")
    p.rect(x, y, w, h, sky, 3)
    if not night:
        p.ellipse(x + w * 0.3, y + h * 0.3, w * 0.12, h * 0.06, "#ffffff", op=0.9)
        p.ellipse(x + w * 0.38, y + h * 0.26, w * 0.1, h * 0.07, "#ffffff", op=0.9)
        p.poly([(x, y + h), (x, y + h * 0.75), (x + w * 0.4, y + h * 0.65), (x + w, y + h * 0.78),
                (x + w, y + h)], "#8fbf7a")
    p.rect(x + w / 2 - 5, y, 10, h, "#efe7d6", 2, ol=True, lw=1)
    p.rect(x, y + h / 2 - 5, w, 10, "#efe7d6", 2, ol=True, lw=1)
    p.rect(x - 24, y + h + 10, w + 48, 18, ("v", "#f6f0e4", "#cfc3ac"), 4, ol=True)


def curtains(p, x, y, w, h, colour="#c86b4a"):
    for cx, d in ((x - 40, 1), (x + w + 40, -1)):
        p.poly([(cx - 40 * d, y - 30), (cx + 46 * d, y - 30), (cx + 30 * d, y + h + 20),
                (cx - 30 * d, y + h + 30)], ("v", shade(colour, 0.1), shade(colour, -0.2)),
               ol=True)
        for i in range(3):
            p.line(cx - 20 * d + 20 * d * i, y - 20, cx - 16 * d + 18 * d * i, y + h + 20,
                   shade(colour, -0.3), 2, op=0.5)
    p.rect(x - 100, y - 40, w + 200, 12, "#6b4a2e", 6, ol=True)


def desk(p, x, y, w, h, top=22, colour=WALNUT, legs=True):
    """A desk whose top surface lies at y; h is the body height under it."""
    p.shadow(x + w / 2, y + h + 6, w * 0.55, 14)
    p.rect(x - 10, y - top * 0.4, w + 20, top, ("v", shade(colour, 0.25), shade(colour, -0.05)), 6,
           ol=True)
    if legs:
        for lx in (x + 6, x + w - 30):
            p.rect(lx, y + top * 0.6, 24, h - top * 0.6, ("h", shade(colour, -0.1),
                                                          shade(colour, -0.35)), 4, ol=True)
    p.rect(x + 20, y + top * 0.6, w - 40, h * 0.45, ("v", shade(colour, -0.05),
                                                    shade(colour, -0.25)), 4, ol=True)


def sofa(p, x, y, w, h, colour="#5b7fa8"):
    p.shadow(x + w / 2, y + h, w * 0.55, 16)
    p.rect(x + 20, y, w - 40, h * 0.55, ("v", shade(colour, 0.15), shade(colour, -0.1)), 24,
           ol=True)
    p.rect(x + 10, y + h * 0.45, w - 20, h * 0.35, ("v", shade(colour, 0.1), shade(colour, -0.15)),
           16, ol=True)
    for ax in (x, x + w - 50):
        p.rect(ax, y + h * 0.3, 50, h * 0.55, ("v", shade(colour, 0.2), shade(colour, -0.15)), 20,
               ol=True)
    p.rect(x + 30, y + h * 0.8, w - 60, h * 0.08, "#000000", 4, op=0.55)  # the gap underneath
    for lx in (x + 24, x + w - 40):
        p.rect(lx, y + h * 0.82, 16, h * 0.18, "#4a3320", 3)


def shelf(p, x, y, w, colour=WALNUT, depth=16):
    p.rect(x, y, w, depth, ("v", shade(colour, 0.25), shade(colour, -0.1)), 3, ol=True)
    p.rect(x + 4, y + depth, w - 8, 8, "#000000", 3, op=0.15)
    for bx in (x + 20, x + w - 34):
        p.poly([(bx, y + depth), (bx + 14, y + depth), (bx + 14, y + depth + 22)],
               shade(colour, -0.2), ol=True)


def plant(p, x, y, s=1.0):
    p.shadow(x, y + 4, 36 * s, 8 * s)
    for i, (dx, h, c) in enumerate(((-20, 90, "#3f8a3a"), (0, 120, "#4fa047"), (22, 96, "#3a7d35"),
                                    (-8, 70, "#5ab04f"), (12, 80, "#468f3f"))):
        p.path(f"M{x},{y - 40 * s} C{x + dx * s},{y - 70 * s} {x + dx * 2.2 * s},"
               f"{y - h * s} {x + dx * 1.6 * s},{y - h * s}", None, c, 10 * s)
    p.poly([(x - 30 * s, y - 46 * s), (x + 30 * s, y - 46 * s), (x + 22 * s, y),
            (x - 22 * s, y)], ("v", "#d2764a", "#a4532e"), ol=True)


def ceiling_lamp(p, x, y=0, drop=70, colour="#e9b949"):
    p.line(x, y, x, y + drop, "#3a3a3a", 2)
    p.poly([(x - 40, y + drop + 34), (x - 16, y + drop), (x + 16, y + drop), (x + 40, y + drop + 34)],
           ("v", shade(colour, 0.2), shade(colour, -0.2)), ol=True)
    p.ellipse(x, y + drop + 36, 16, 6, "#fff6d0")
