"""Level 3's pictures: a cool, blue-grey plaster room over a checkered floor, with slate-blue
painted furniture and copper fittings. Shapes that every room draws alike (rotated polygons,
stars, screws, knobs) come from the drawing kit."""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from svgkit import add, seg, dark, knob, light, line_col, poly_d, rotate, screw  # noqa: E402,F401
from svgkit import star_corners as star_points  # noqa: E402

WALL = "#7da1ae"        # blue-grey plaster
WALL_LOW = "#5f7f8c"    # the lower wall under the rail
RAIL = "#e7e0cd"
FLOOR_A = "#d9d2c0"     # checkered tiles
FLOOR_B = "#56636c"
SLATE = "#46647a"       # painted furniture
CREAM = "#ebe3cf"
COPPER = "#c2793c"
INK = "#1f2a30"
STONE = "#9aa2a3"
BRICK = "#a5574a"
GOLD = "#e3b52f"
RED = "#c63d3d"
GREEN = "#2f9e57"
BLUE = "#2f78c4"
YELLOW = "#f2c53d"
PAPER = "#f7f2e4"
PLUM = "#5d4b72"        # the colour lock and its card
STEEL = "#8c979d"       # the sign outside the window and its lock
COLOURS = [RED, GREEN, BLUE, YELLOW]    # the colour box's cells, frames 1..4

FLOOR_Y = 575


# ---------------------------------------------------------------------------- the room

def plaster(doc, g, x, y, w, h, base=WALL):
    g.add(doc.rect(x, y, w, h, fill=doc.vgrad(light(base, 0.12), dark(base, -0.06))))
    rnd = random.Random(3)
    for _ in range(int(w * h / 9000)):
        cx, cy = x + rnd.random() * w, y + rnd.random() * h
        g.add(doc.ellipse(cx, cy, 20 + rnd.random() * 40, 6 + rnd.random() * 10,
                          fill=light(base, 0.25), opacity=0.12))


def checker_floor(doc, g, y, h=None, tile=64):
    h = h or 800 - y
    g.add(doc.rect(0, y, 1280, h, fill=FLOOR_A))
    rows = int(h // (tile * 0.6)) + 2
    yy = y
    for r in range(rows):
        th = tile * (0.45 + 0.08 * r)
        for c in range(-1, 1280 // tile + 2):
            if (r + c) % 2:
                x0 = c * tile - (r % 2) * 0
                g.add(doc.rect(x0, yy, tile, th, fill=FLOOR_B))
        yy += th
        if yy > y + h:
            break
    g.add(doc.rect(0, y, 1280, h, fill=doc.vgrad("#000000", "#000000"), opacity=0.0))
    g.add(doc.rect(0, y, 1280, 40, fill="#000000", opacity=0.12))


def rail(doc, g, y):
    g.add(doc.rect(0, y, 1280, 12, fill=doc.vgrad(light(RAIL, 0.2), dark(RAIL))))
    g.add(doc.rect(0, y + 12, 1280, 4, fill="#000000", opacity=0.12))


def skirting(doc, g, y, h=18):
    g.add(doc.rect(0, y, 1280, h, fill=doc.vgrad(CREAM, dark(CREAM, -0.15))))
    g.add(seg(doc, 0, y + 1, 1280, y + 1, "#ffffff", 2, opacity=0.6))


def glow(doc, g, cx, cy, r, opacity=0.45):
    g.add(doc.circle(cx, cy, r, fill=doc.rgrad("#f4fbff", "#f4fbff", 0.5, 0.5, 0.5, opacity, 0)))


def room_back(doc, g, floor_y, rail_y=None, glow_at=(640, 200, 600)):
    rail_y = rail_y if rail_y is not None else floor_y * 0.58
    plaster(doc, g, 0, 0, 1280, rail_y)
    g.add(doc.rect(0, rail_y, 1280, floor_y - rail_y, fill=doc.vgrad(WALL_LOW, dark(WALL_LOW, -0.1))))
    for x in range(40, 1280, 160):
        g.add(doc.rrect(x, rail_y + 24, 120, max(10, floor_y - rail_y - 56), 6,
                        stroke=dark(WALL_LOW, -0.25), width=2))
        g.add(doc.rrect(x + 2, rail_y + 26, 120, max(10, floor_y - rail_y - 56), 6,
                        stroke=light(WALL_LOW, 0.2), width=1.2, opacity=0.6))
    rail(doc, g, rail_y)
    glow(doc, g, *glow_at)
    g.add(doc.rect(0, 0, 1280, 22, fill=doc.vgrad(CREAM, dark(CREAM, -0.2))))
    skirting(doc, g, floor_y - 18)
    checker_floor(doc, g, floor_y)


def wall_only(doc, g):
    plaster(doc, g, 0, 0, 1280, 800)
    glow(doc, g, 640, 320, 640, 0.35)


# ---------------------------------------------------------------------------- small pictures

def star(doc, cx, cy, r, fill=GOLD):
    return doc.path(poly_d(star_points(cx, cy, r)), fill=fill, stroke=line_col(fill), width=max(1.5, r / 16))


def shape(doc, kind, cx, cy, r, fill):
    """The four symbols of the symbol lock: circle, square, triangle, star (frames 1..4)."""
    if kind == "circle":
        return doc.circle(cx, cy, r * 0.8, fill=fill, stroke=line_col(fill), width=3)
    if kind == "square":
        return doc.rrect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, 4, fill=fill, stroke=line_col(fill), width=3)
    if kind == "triangle":
        return doc.path(poly_d([(cx, cy - r * 0.9), (cx + r * 0.9, cy + r * 0.7), (cx - r * 0.9, cy + r * 0.7)]),
                        fill=fill, stroke=line_col(fill), width=3)
    return star(doc, cx, cy, r, fill)


SHAPES = ["circle", "square", "triangle", "star"]
SHAPE_COLOURS = {"circle": "#e0763a", "square": "#3a8fd0", "triangle": "#3fae5e", "star": "#e6b52c"}


def gem(doc, cx, cy, r, colour):
    pts = [(cx, cy - r), (cx + r * 0.9, cy - r * 0.3), (cx + r * 0.6, cy + r * 0.8), (cx - r * 0.6, cy + r * 0.8),
           (cx - r * 0.9, cy - r * 0.3)]
    return [doc.path(poly_d(pts), fill=doc.rgrad(light(colour, 0.55), dark(colour), 0.4, 0.3, 0.8),
                     stroke=line_col(colour), width=2),
            doc.path(poly_d([(cx, cy - r), (cx + r * 0.35, cy - r * 0.25), (cx, cy + r * 0.8), (cx - r * 0.35, cy - r * 0.25)]),
                     fill="#ffffff", opacity=0.18),
            doc.circle(cx - r * 0.3, cy - r * 0.35, r * 0.14, fill="#ffffff", opacity=0.8)]


def bird(doc, cx, cy, s=1.0, colour="#3b4a55"):
    return [doc.ellipse(cx, cy, 12 * s, 8 * s, fill=colour),
            doc.circle(cx + 9 * s, cy - 6 * s, 5 * s, fill=colour),
            doc.path(f"M{cx + 13 * s} {cy - 6 * s} l6 {1.5 * s} l-6 {2.5 * s} Z", fill=COPPER),
            doc.path(f"M{cx - 10 * s} {cy - 2 * s} l-10 {-5 * s} l3 {9 * s} Z", fill=colour)]


def candle(doc, cx, base, h=44, colour="#f3ecdc"):
    return [doc.rrect(cx - 6, base - h, 12, h, 3, fill=doc.hgrad(colour, dark(colour)), stroke=dark(colour, -0.3), width=1),
            seg(doc, cx, base - h, cx, base - h - 6, INK, 1.5),
            doc.path(f"M{cx} {base - h - 22} Q{cx + 7} {base - h - 10} {cx} {base - h - 6} Q{cx - 7} {base - h - 10} {cx} {base - h - 22} Z",
                     fill="#ffc93c", stroke="#e07b1f", width=1)]


def cat(doc, cx, cy, s=1.0, colour="#2b2f33"):
    return [doc.ellipse(cx, cy, 22 * s, 14 * s, fill=colour),
            doc.circle(cx + 18 * s, cy - 14 * s, 10 * s, fill=colour),
            doc.path(f"M{cx + 11 * s} {cy - 20 * s} l3 {-10 * s} l5 {7 * s} Z", fill=colour),
            doc.path(f"M{cx + 20 * s} {cy - 22 * s} l5 {-9 * s} l4 {9 * s} Z", fill=colour),
            doc.path(f"M{cx - 20 * s} {cy} q-14 {-6 * s} -10 {-24 * s}", stroke=colour, width=4 * s),
            doc.circle(cx + 15 * s, cy - 15 * s, 1.8 * s, fill="#f4d35e"),
            doc.circle(cx + 22 * s, cy - 15 * s, 1.8 * s, fill="#f4d35e")]


def dots_row(doc, cx, cy, n, r=6, fill=INK):
    gap = r * 3.4
    return [doc.circle(cx - gap / 2 * (n - 1) + gap * k, cy, r, fill=fill) for k in range(n)]


def notches_row(doc, cx, cy, n, h=14, fill=INK):
    """n upright notches side by side: the marks of the sign and its lock (the gallery's are dots)."""
    w, gap = h * 0.32, h * 0.75
    return [doc.rrect(cx - gap / 2 * (n - 1) + gap * k - w / 2, cy - h / 2, w, h, w / 2, fill=fill) for k in range(n)]


def picture_icon(doc, cx, cy, s=1.0, wood=COPPER):
    """A tiny framed picture (hills under a sky): the mark of the lock the gallery opens."""
    w, h = 44 * s, 34 * s
    x, y = cx - w / 2, cy - h / 2
    b = 5 * s
    return [doc.rect(x, y, w, h, fill=doc.vgrad(light(wood, 0.25), dark(wood)), stroke=line_col(wood), width=1.5),
            doc.rect(x + b, y + b, w - 2 * b, h - 2 * b, fill="#bfe0f0"),
            doc.path(poly_d([(x + b, y + h - b), (x + b, y + h * 0.62), (x + w * 0.4, y + h * 0.38), (x + w * 0.62, y + h * 0.56),
                             (x + w * 0.78, y + h * 0.46), (x + w - b, y + h * 0.6), (x + w - b, y + h - b)]), fill="#7fb069")]


def window_icon(doc, cx, cy, s=1.0):
    """A tiny window with the sign's plate seen through it: the mark of the sign's lock."""
    w, h = 40 * s, 44 * s
    x, y = cx - w / 2, cy - h / 2
    return [doc.rect(x, y, w, h, fill="#cfe8f4", stroke=line_col(CREAM), width=2 * s),
            doc.rrect(x + 7 * s, y + 13 * s, w - 14 * s, 12 * s, 2 * s, fill=STEEL, stroke=line_col(STEEL), width=1),
            doc.rect(cx - 1.5 * s, y + 25 * s, 3 * s, h - 25 * s, fill="#6b4a2e"),
            doc.rect(x, y, w, h, stroke=CREAM, width=3 * s)]
