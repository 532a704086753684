"""Walls, floor and furniture of level 7's room, drawn in scene coordinates: a butter-yellow
wall with little flowers above a blue wainscot, cherry floorboards, white and mint furniture.
"""
import math

from svgkit import painted_floor, shade

BUTTER = "#f1d98f"
WAINSCOT = "#6f93ab"
CHERRY = "#9c5a3c"
WHITE = "#f1ede4"
MINT = "#8fc9b0"
WOOD = "#b57a4a"


def wall(p, horizon=460, wainscot=None, flower=56, x0=0, x1=1280):
    """The wall down to the floor at `horizon`; the wainscot from `wainscot` down."""
    wainscot = horizon - (horizon * 0.3) if wainscot is None else wainscot
    p.rect(x0, 0, x1 - x0, wainscot, ("v", shade(BUTTER, 0.15), shade(BUTTER, -0.08)))
    row = 0
    y = flower * 0.6
    while y < wainscot - flower * 0.3:
        x = x0 + (flower / 2 if row % 2 else 0) + 10
        while x < x1:
            s = flower * 0.16
            p.star(x, y, s, "#ffffff", points=4, inner=0.45, rot=-45, op=0.5)
            p.circle(x, y, s * 0.3, "#e39a5a", op=0.6)
            x += flower
        y += flower * 0.8
        row += 1
    p.rect(x0, wainscot, x1 - x0, horizon - wainscot, ("v", shade(WAINSCOT, 0.08),
                                                        shade(WAINSCOT, -0.15)))
    step = max(90, (horizon - wainscot) * 1.6)
    x = x0 + 14
    while x + step * 0.8 < x1:
        p.rect(x, wainscot + 16, step - 28, horizon - wainscot - 40, None, 4,
               ol=shade(WAINSCOT, -0.3), lw=2)
        p.rect(x + 2, wainscot + 18, step - 32, 3, "#ffffff", 1, op=0.15)
        x += step
    p.rect(x0, wainscot - 6, x1 - x0, 12, ("v", "#f7f3ea", "#d8d0c0"))
    p.rect(x0, horizon - 16, x1 - x0, 16, ("v", "#f7f3ea", "#cfc6b4"))


def floor(p, horizon=460, y1=800, board=40, x0=0, x1=1280):
    painted_floor(p, CHERRY, horizon, y1, x0, x1, board, 0.7, (-0.2, 0.05), (-0.4, 2, 0.5),
                  (190, 380, 0.45), (24, 0.15))


def room(p, horizon=460, wainscot=None, flower=56, board=40):
    wall(p, horizon, wainscot, flower)
    floor(p, horizon, 800, board)


def rug(p, cx, cy, rx, ry):
    """A round braided rug lying flat: a fringe at both ends, stitches round its rings."""
    lw = max(1.0, rx / 150)
    for a in list(range(150, 215, 6)) + list(range(-30, 35, 6)):  # the fringe
        t = math.radians(a)
        x, y = cx + rx * math.cos(t), cy + ry * math.sin(t)
        p.line(x, y, x + rx * 0.07 * math.cos(t), y + ry * 0.07 * math.sin(t), "#f1ede4",
               1.6 * lw)
    p.ellipse(cx, cy + 4, rx, ry, "#000000", op=0.15)
    for k, (f, g, c) in enumerate(((1, 1, "#c8553d"), (0.8, 0.75, "#e9b949"),
                                   (0.6, 0.5, "#3d7ea6"), (0.4, 0.3, "#f1ede4"))):
        p.ellipse(cx, cy, rx * f, ry * g, c, ol=k == 0)
        for i in range(0, 360, 10):  # the braid's stitches, round each ring
            t = math.radians(i)
            sx, sy = cx + rx * (f - 0.1) * math.cos(t), cy + ry * (g - 0.12) * math.sin(t)
            if k < 3:
                p.line(sx - 2 * lw, sy - 1.2 * lw, sx + 2 * lw, sy + 1.2 * lw, shade(c, -0.25),
                       lw, op=0.7)


def floor_lamp(p, x, base, top, s=1.0):
    p.shadow(x, base, 40 * s, 8 * s)
    p.ellipse(x, base - 4 * s, 30 * s, 8 * s, "#4a4a4a")
    p.rect(x - 4 * s, top + 40 * s, 8 * s, base - top - 44 * s, "#5a5a5a", 2)
    p.poly([(x - 50 * s, top + 60 * s), (x - 30 * s, top), (x + 30 * s, top), (x + 50 * s, top + 60 * s)],
           ("v", "#fbe3a8", "#e9b949"), ol=True)
    p.glow(x, top + 70 * s, 120 * s, "#fff1c0", 0.5)


def bed(p, x, y, w, h):
    """A bed seen from its side, its head on the right."""
    p.shadow(x + w / 2, y + h, w * 0.55, 16)
    p.rect(x + w - 30, y - 90, 30, h + 90, ("v", shade(WOOD, 0.15), shade(WOOD, -0.2)), 8, ol=True)
    p.rect(x, y + 10, w - 30, h - 30, ("v", shade(WOOD, 0.05), shade(WOOD, -0.25)), 6, ol=True)
    p.rect(x - 6, y - 10, w - 20, 50, ("v", "#f1ede4", "#d8d0c0"), 16, ol=True)
    p.rect(x - 6, y + 10, w * 0.65, 50, ("v", "#7fb3d5", "#4f87b0"), 14, ol=True)
    for lx in (x + 6, x + w - 56):
        p.rect(lx, y + h - 20, 18, 24, shade(WOOD, -0.35), 3)


def plant_pot(p, x, y, s=1.0):
    p.shadow(x, y + 4, 44 * s, 9 * s)
    for dx, h, c in ((-26, 110, "#3f8a3a"), (0, 150, "#4fa047"), (26, 120, "#3a7d35"),
                     (-12, 90, "#5ab04f"), (14, 100, "#468f3f")):
        p.path(f"M{x},{y - 50 * s} Q{x + dx * 2 * s},{y - h * 0.8 * s} {x + dx * 1.4 * s},{y - h * s}",
               None, c, 12 * s)
        p.ellipse(x + dx * 1.4 * s, y - h * s, 16 * s, 8 * s, c)
    p.poly([(x - 44 * s, y - 60 * s), (x + 44 * s, y - 60 * s), (x + 32 * s, y), (x - 32 * s, y)],
           ("v", "#5aa0c8", "#3a7aa0"), ol=True)
    p.rect(x - 48 * s, y - 68 * s, 96 * s, 14 * s, ("v", "#6ab0d8", "#4a8ab0"), 4, ol=True)
    p.ellipse(x, y - 60 * s, 40 * s, 6 * s, "#5a3a22")


def window(p, x, y, w, h):
    p.rect(x - 14, y - 14, w + 28, h + 28, ("v", "#ffffff", "#e3ddd0"), 8, ol=True)
    p.rect(x, y, w, h, ("v", "#9fd4f0", "#e3f4f9"), 3)
    p.ellipse(x + w * 0.7, y + h * 0.28, w * 0.13, h * 0.06, "#ffffff")
    p.poly([(x, y + h), (x, y + h * 0.72), (x + w * 0.5, y + h * 0.8), (x + w, y + h * 0.68),
            (x + w, y + h)], "#9ccf7a")
    p.rect(x + w / 2 - 5, y, 10, h, "#f7f3ea", 2, ol=True, lw=1)
    p.rect(x, y + h * 0.45, w, 10, "#f7f3ea", 2, ol=True, lw=1)
    p.rect(x - 28, y + h + 12, w + 56, 20, ("v", "#ffffff", "#d8d0c0"), 4, ol=True)
    for cx, d in ((x - 30, 1), (x + w + 30, -1)):
        p.poly([(cx - 30 * d, y - 24), (cx + 36 * d, y - 24), (cx + 22 * d, y + h * 0.6),
                (cx - 24 * d, y + h * 0.7)], ("v", "#e88a9a", "#c8647a"), ol=True)


def wall_shelf(p, x, y, w, colour=WHITE):
    p.rect(x, y, w, 14, ("v", shade(colour, 0.2), shade(colour, -0.15)), 3, ol=True)
    p.rect(x + 4, y + 14, w - 8, 8, "#000000", 3, op=0.12)


def books(p, x, y, w, h=70):
    colours = ["#c0473a", "#3a6ea5", "#e0a63a", "#4f8a4a", "#7a4a8a", "#2f7f7a"]
    bx = x
    i = 0
    while bx < x + w - 14:
        bw = 14 + (i * 5) % 9
        bh = h - (i * 11) % 18
        c = colours[i % len(colours)]
        p.rect(bx, y - bh, bw, bh, ("h", shade(c, 0.15), shade(c, -0.2)), 2, ol=True, lw=1.5)
        bx += bw + 2
        i += 1
