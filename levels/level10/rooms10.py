"""Level 10's two room pictures, the lounge (view 1) and its hall side (view 2), each drawn at
rest size (1147 x 659) with the fine detail its zooms reach: a zoom of 9 shows a 127 x 73 patch
as the whole view, so the things there are drawn down to fractions of a pixel."""
import math
import random

from art10 import (BRASS, CORNICE, DADO_Y, FLOOR, FLOOR_Y, OAK, PAPER, RED, SKIRT,
                   STEEL, VELVET, WAINSCOT, WALL, WALL_D, WOOD, Sheet)
from svgkit import dark, light, line_col, poly_d, r2, seg

W, H = 1147, 659


def room_shell(d, g, seed):
    """Wall with its trellis paper, cornice, dado rail, wainscot panels, skirting, floor."""
    g.add(d.rect(0, 0, W, FLOOR_Y, fill=d.vgrad(light(WALL, 0.06), dark(WALL, -0.1))))
    for x in range(-400, W + 400, 36):   # a fine trellis of darker lines
        g.add(d.path(f"M{x} 14 L{x + 286} {DADO_Y}", stroke=WALL_D, width=0.8, opacity=0.45))
        g.add(d.path(f"M{x} 14 L{x - 286} {DADO_Y}", stroke=WALL_D, width=0.8, opacity=0.45))
    for x in range(0, W, 36):
        for y in range(32, DADO_Y, 36):
            g.add(d.circle(x + 18 * ((y // 36) % 2), y, 1.3, fill=light(WALL, 0.25), opacity=0.6))
    g.add(d.rect(0, 0, W, 14, fill=d.vgrad(CORNICE, dark(CORNICE, -0.1))))
    g.add(d.rect(0, 14, W, 3, fill=dark(CORNICE, -0.25)))
    g.add(d.rect(0, DADO_Y, W, FLOOR_Y - DADO_Y, fill=d.vgrad(WAINSCOT, dark(WAINSCOT, -0.08))))
    for x in range(14, W, 112):
        g.add(d.rrect(x, DADO_Y + 18, 92, 92, 3, stroke=dark(WAINSCOT, -0.15), width=1.6))
        g.add(d.rrect(x + 2, DADO_Y + 20, 88, 88, 2, stroke=light(WAINSCOT, 0.4), width=0.8))
    g.add(d.rect(0, DADO_Y - 6, W, 10, fill=d.vgrad(light(WAINSCOT, 0.2), dark(WAINSCOT, -0.2)), stroke=line_col(WAINSCOT), width=0.6))
    g.add(d.rect(0, FLOOR_Y - 16, W, 16, fill=d.vgrad(light(SKIRT, 0.1), SKIRT)))
    g.add(d.rect(0, FLOOR_Y - 16, W, 2, fill=light(SKIRT, 0.3)))
    # the floor: walnut herringbone, lighter far away
    g.add(d.rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=d.vgrad(dark(FLOOR, -0.1), light(FLOOR, 0.05))))
    rnd = random.Random(seed)
    bw, bl = 22, 66
    for row in range(-1, 9):
        y0 = FLOOR_Y + row * bw * 1.4
        for col in range(-2, W // bw + 3):
            x0 = col * bw * 2
            tone = shade_pick(rnd)
            a = [(x0, y0), (x0 + bl * 0.7, y0 + bl * 0.7 * 0.42), (x0 + bl * 0.7 + bw * 0.7, y0 + bl * 0.29 - bw * 0.29),
                 (x0 + bw * 0.7, y0 - bw * 0.29)]
            g.add(d.path(poly_d(clip_y(a)), fill=tone, stroke=dark(FLOOR, -0.35), width=0.6))
    g.add(d.rect(0, FLOOR_Y, W, 40, fill=d.vgrad("#000000", FLOOR), opacity=0.22))
    g.add(d.rect(0, FLOOR_Y, W, 3, fill="#000000", opacity=0.25))


def clip_y(points):
    return [(x, max(FLOOR_Y, min(H, y))) for x, y in points]


def shade_pick(rnd):
    return light(FLOOR, rnd.choice([0.0, 0.05, 0.1])) if rnd.random() < 0.5 else dark(FLOOR, -rnd.choice([0.05, 0.1, 0.15]))


def glow(d, g, cx, cy, r, opacity=0.5):
    g.add(d.circle(cx, cy, r, fill=d.rgrad("#ffe6a8", "#ffe6a8", inner_opacity=opacity, outer_opacity=0)))


# ---------------------------------------------------------------------------- view 1

def bookshelf(d, g):
    x0, x1, top = 28, 176, 112
    g.add(d.rect(x0 + 6, top + 6, x1 - x0, FLOOR_Y - top, fill="#000000", opacity=0.2))
    g.add(d.rect(x0, top, x1 - x0, FLOOR_Y - top, fill=d.vgrad(light(WOOD, 0.1), dark(WOOD, -0.15)), stroke=line_col(WOOD), width=1.2))
    g.add(d.rect(x0 + 7, top + 10, x1 - x0 - 14, FLOOR_Y - top - 22, fill=dark(WOOD, -0.45)))
    g.add(d.rect(x0 - 4, top - 8, x1 - x0 + 8, 10, fill=d.vgrad(light(WOOD, 0.25), WOOD), stroke=line_col(WOOD), width=1))
    rnd = random.Random(7)
    colours = ["#7b2d26", "#2f5d50", "#c49a3c", "#3b4f7a", "#8a5a34", "#5b3f6b", "#a8432f", "#d9c9a0"]
    boards = [175, 245, 345, 415]
    prev = top + 10
    for b in boards:
        x = x0 + 9
        while x < x1 - 12:
            if b == 345 and 82 < x < 122:   # room for the corkscrew
                x = 122
                continue
            w = rnd.uniform(5, 10)
            h = rnd.uniform(0.62, 0.9) * (b - prev - 4)
            c = rnd.choice(colours)
            lean = rnd.random() < 0.08
            if lean:
                g.add(d.path(poly_d([(x, b), (x + w, b), (x + w + h * 0.3, b - h * 0.95), (x + h * 0.3, b - h)]),
                             fill=c, stroke=line_col(c), width=0.4))
                x += w + h * 0.3 + 1
                continue
            g.add(d.rect(r2(x), r2(b - h), r2(w), r2(h), fill=d.hgrad(light(c, 0.15), dark(c, -0.15)), stroke=line_col(c), width=0.35))
            for yy in (b - h + h * 0.12, b - h * 0.15):
                g.add(d.rect(r2(x + 0.6), r2(yy), r2(w - 1.2), 0.9, fill=BRASS, opacity=0.8))
            g.add(d.rect(r2(x + w * 0.25), r2(b - h * 0.6), r2(w * 0.5), r2(h * 0.2), fill=light(c, 0.3), opacity=0.6))
            x += w + rnd.uniform(0.2, 1.0)
        g.add(d.rect(x0 + 5, b, x1 - x0 - 10, 6, fill=d.vgrad(light(WOOD, 0.2), dark(WOOD, -0.1)), stroke=line_col(WOOD), width=0.5))
        prev = b + 6
    g.add(d.rect(x0, FLOOR_Y - 8, x1 - x0, 8, fill=dark(WOOD, -0.2)))


def window(d, g):
    # centre (854.5, 78.5): the high window under the cornice, nailed shut, rain outside
    x0, y0, x1, y1 = 748, 24, 961, 134
    g.add(d.rect(x0 - 8, y0 - 6, x1 - x0 + 16, y1 - y0 + 14, fill=d.vgrad("#f6f0e2", "#d8ccb2"), stroke="#a89a7e", width=1))
    g.add(d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad("#27364f", "#4f6178")))
    g.add(d.path(f"M{x0} {y1 - 26} Q{x0 + 50} {y1 - 44} {x0 + 110} {y1 - 30} Q{x0 + 170} {y1 - 50} {x1} {y1 - 34} L{x1} {y1} L{x0} {y1} Z",
                 fill="#1c2636"))
    for k in range(9):
        g.add(d.rect(x0 + 12 + k * 22, y1 - 30 + (k % 3) * 3, 4, 3, fill="#f7d98a", opacity=0.8))
    rnd = random.Random(5)
    for _ in range(70):
        x, y = rnd.uniform(x0 + 2, x1 - 4), rnd.uniform(y0 + 2, y1 - 8)
        l = rnd.uniform(2, 5)
        g.add(d.path(f"M{r2(x)} {r2(y)} L{r2(x - 0.6)} {r2(y + l)}", stroke="#c9d9ea", width=0.7, opacity=0.7))
        if rnd.random() < 0.4:
            g.add(d.circle(r2(x + 1), r2(y + l + 1), 0.9, fill="#e6f0fa", opacity=0.8))
    mid = (x0 + x1) / 2
    g.add(d.rect(mid - 3, y0, 6, y1 - y0, fill="#efe6d2", stroke="#a89a7e", width=0.6))
    g.add(d.rect(x0, (y0 + y1) / 2 - 2.5, x1 - x0, 5, fill="#efe6d2", stroke="#a89a7e", width=0.6))
    g.add(d.rect(x0, y0, x1 - x0, y1 - y0, stroke="#efe6d2", width=5))
    for nx, ny in ((mid - 14, (y0 + y1) / 2), (mid + 14, (y0 + y1) / 2), (x0 + 2, y0 + 20), (x1 - 2, y1 - 20)):
        g.add(d.circle(nx, ny, 2.2, fill="#6f7478", stroke="#3b3f42", width=0.5))
        g.add(d.circle(nx - 0.6, ny - 0.6, 0.7, fill="#c9ced3"))
    g.add(d.rect(x0 - 12, y1 + 6, x1 - x0 + 24, 7, fill=d.vgrad("#fbf6ea", "#cdbf9f"), stroke="#a89a7e", width=0.6))
    for side in (-1, 1):   # the curtains
        cx = x0 - 26 if side < 0 else x1 + 26
        c = VELVET
        g.add(d.path(f"M{cx - 22} 18 L{cx + 22} 18 Q{cx + 26} 160 {cx + 18} 290 L{cx - 18} 290 Q{cx - 24} 160 {cx - 22} 18 Z",
                     fill=d.hgrad(dark(c, -0.15), light(c, 0.1)), stroke=line_col(c), width=0.8))
        for k in (-10, 0, 10):
            g.add(d.path(f"M{cx + k} 22 Q{cx + k + 2} 160 {cx + k} 286", stroke=dark(c, -0.25), width=1.2, opacity=0.6))
        g.add(d.rrect(cx - 24, 150, 48, 8, 4, fill=BRASS, opacity=0.9))
    g.add(d.rect(x0 - 60, 14, x1 - x0 + 120, 5, fill=BRASS, stroke=line_col(BRASS), width=0.5))


def painting(d, g):
    x0, y0, w, h = 265, 48, 200, 124
    g.add(d.rect(x0 + 4, y0 + 5, w, h, fill="#000000", opacity=0.25))
    g.add(d.rect(x0 - 8, y0 - 8, w + 16, h + 16, fill=d.vgrad(light(BRASS, 0.25), dark(BRASS, -0.25)), stroke=line_col(BRASS), width=0.8))
    g.add(d.rect(x0 - 3, y0 - 3, w + 6, h + 6, stroke=dark(BRASS, -0.3), width=1))
    g.add(d.rect(x0, y0, w, h, fill=d.vgrad("#f3c98b", "#9cc3d5")))
    g.add(d.circle(x0 + 150, y0 + 40, 14, fill="#fff1c4", opacity=0.9))
    sea = y0 + 78
    g.add(d.rect(x0, sea, w, h - 78, fill=d.vgrad("#3f7391", "#203f57")))
    for k in range(8):
        yy = sea + 6 + k * 5
        g.add(d.path(f"M{x0 + 4 + (k % 2) * 10} {yy} q6 -3 12 0 t12 0 t12 0", stroke="#dceaf2", width=0.7, opacity=0.6))
    # the ship: hull, masts, sails
    hx, hy = x0 + 70, sea + 2
    g.add(d.path(f"M{hx - 34} {hy - 8} L{hx + 40} {hy - 8} L{hx + 30} {hy + 4} L{hx - 26} {hy + 4} Z", fill="#5a3620", stroke="#2a180c", width=0.6))
    for k, (mx, top) in enumerate(((hx - 16, 44), (hx + 6, 54), (hx + 26, 38))):
        g.add(d.rect(mx - 0.7, hy - 8 - top, 1.4, top, fill="#3b2a20"))
        for j in range(3):
            sy = hy - 8 - top + 4 + j * (top / 3.2)
            g.add(d.path(f"M{mx - 10 + j} {sy} Q{mx} {sy + 4} {mx + 10 - j} {sy} L{mx + 9 - j} {sy + top / 4} Q{mx} {sy + top / 4 + 3} {mx - 9 + j} {sy + top / 4} Z",
                         fill="#f7f0de", stroke="#b9ad90", width=0.4))
    g.add(d.path(f"M{hx - 16} {hy - 54} L{hx - 16} {hy - 60} L{hx - 8} {hy - 57} Z", fill=RED))
    # the sconce beside it
    glow(d, g, 500, 120, 90, 0.35)
    g.add(d.rrect(495, 112, 10, 24, 3, fill=BRASS, stroke=line_col(BRASS), width=0.6))
    g.add(d.path("M486 96 L514 96 L520 114 L480 114 Z", fill="#fff3cf", stroke="#c9b58f", width=0.8))


def calendar(d, g):
    x0, y0, w, h = 532, 168, 56, 70
    g.add(d.circle(560, 162, 1.6, fill="#6f7478"))
    g.add(d.path("M560 162 L540 170 M560 162 L580 170", stroke="#6f7478", width=0.5))
    g.add(d.rect(x0 + 2, y0 + 2, w, h, fill="#000000", opacity=0.2))
    g.add(d.rect(x0, y0, w, h, fill=PAPER, stroke=dark(PAPER, -0.3), width=0.6))
    g.add(d.rect(x0 + 3, y0 + 3, w - 6, 26, fill=d.vgrad("#9cc3d5", "#5f9b6f")))
    g.add(d.path(f"M{x0 + 3} {y0 + 29} L{x0 + 20} {y0 + 14} L{x0 + 30} {y0 + 22} L{x0 + 40} {y0 + 12} L{x0 + w - 3} {y0 + 29} Z", fill="#3e6b4a"))
    g.add(d.rect(x0 + 3, y0 + 31, w - 6, 4, fill=RED))
    for row in range(5):
        for col in range(7):
            cx, cy = x0 + 5 + col * 7, y0 + 38 + row * 6
            g.add(d.rect(cx, cy, 5, 4.2, fill="#e4d8bb" if col < 6 else "#f0c8bd"))
            g.add(d.rect(cx + 1, cy + 1.4, 2.6, 0.7, fill="#8a7a5c"))
    for k in range(6):
        g.add(d.circle(x0 + 6 + k * 9, y0 + 2, 1.2, fill="#6f7478"))


def plate(d, g):
    """A blue and white plate on the wall, a ship in its middle as in the painting."""
    cx, cy, rr = 1063.5, 46.5, 28
    blue = "#2f5f9a"
    g.add(d.circle(cx + 2, cy + 3, rr + 3, fill="#000000", opacity=0.25))
    g.add(d.circle(cx, cy, rr + 3, fill=d.rgrad("#ffffff", "#e4e6ea"), stroke="#9aa3ad", width=0.8))
    g.add(d.circle(cx, cy, rr - 2, stroke=blue, width=1.6))
    for k in range(16):   # the rim's pattern
        a = math.radians(k * 22.5)
        g.add(d.circle(cx + (rr + 0.5) * math.sin(a), cy - (rr + 0.5) * math.cos(a), 1.3, fill=blue))
    g.add(d.circle(cx, cy, rr - 7, fill=d.rgrad("#f4f6fa", "#dde3ec"), stroke=blue, width=0.6))
    # the ship: hull, mast and two sails, over three waves
    g.add(d.path(f"M{cx - 11} {cy + 5} L{cx + 11} {cy + 5} L{cx + 7} {cy + 10} L{cx - 7} {cy + 10} Z", fill=blue))
    g.add(seg(d, cx, cy + 5, cx, cy - 14, blue, 0.8))
    g.add(d.path(f"M{cx + 1} {cy - 13} Q{cx + 10} {cy - 7} {cx + 1} {cy + 3} Z", fill=blue, opacity=0.85))
    g.add(d.path(f"M{cx - 1} {cy - 10} Q{cx - 8} {cy - 4} {cx - 1} {cy + 3} Z", fill=blue, opacity=0.7))
    for k in range(3):
        x = cx - 12 + 8 * k
        g.add(d.path(f"M{x} {cy + 14} Q{x + 2} {cy + 12} {x + 4} {cy + 14} Q{x + 6} {cy + 16} {x + 8} {cy + 14}",
                     stroke=blue, width=0.7))
    g.add(d.path(f"M{cx - 20} {cy - 18} Q{cx - 6} {cy - 26} {cx + 6} {cy - 24}", stroke="#ffffff", width=1.5, opacity=0.6))


def switch(d, g):
    cx, cy = 1063.5, 250
    g.add(d.rrect(cx - 8 + 1, cy - 12 + 1.5, 16, 24, 2, fill="#000000", opacity=0.25))
    g.add(d.rrect(cx - 8, cy - 12, 16, 24, 2, fill=d.vgrad("#fbf8f0", "#d8d2c2"), stroke="#9a9282", width=0.5))
    # a blank cover plate, painted over: nothing on it to press
    g.add(d.rrect(cx - 5, cy - 7, 10, 14, 1.5, fill="#e4dfd2", opacity=0.6))
    for y in (cy - 9.5, cy + 9.5):
        g.add(d.circle(cx, y, 1, fill="#b8b0a0"), seg(d, cx - 0.7, y, cx + 0.7, y, "#6f6a60", 0.3))


def radiator(d, g):
    # nine sections and the valve, narrow enough for its zoom to show all of it
    x0, y0, w, h = 802, 336, 90, 62
    g.add(d.rect(x0 + 3, y0 + 4, w, h, fill="#000000", opacity=0.15))
    for k in range(9):
        x = x0 + k * 10
        g.add(d.rrect(x, y0, 9, h, 4, fill=d.hgrad("#f4f2ec", "#bdb9ae"), stroke="#8e8a80", width=0.5))
        g.add(d.rect(x + 2, y0 + 6, 1.2, h - 12, fill="#ffffff", opacity=0.8))
    g.add(d.rect(x0 - 2, y0 + 8, w + 4, 3, fill="#d8d4ca"), d.rect(x0 - 2, y0 + h - 11, w + 4, 3, fill="#d8d4ca"))
    g.add(d.rect(x0 + w + 2, y0 + h - 14, 10, 5, fill=STEEL), d.rect(x0 + w + 9, y0 + h - 19, 6, 5, fill=dark(STEEL, -0.15)))
    g.add(d.rect(x0 + w + 10, y0 + h - 9, 4, FLOOR_Y - (y0 + h) + 9, fill=STEEL))
    g.add(d.rect(x0 + 8, y0 + h, 5, FLOOR_Y - y0 - h, fill="#bdb9ae"), d.rect(x0 + w - 13, y0 + h, 5, FLOOR_Y - y0 - h, fill="#bdb9ae"))


def armchair(d, g):
    x0, x1, seat = 562, 718, 372
    c = VELVET
    g.add(d.ellipse(640, 438, 90, 10, fill="#000000", opacity=0.3))
    for x in (578, 696):
        g.add(d.path(f"M{x} 420 L{x + 6} 420 L{x + 4} 438 L{x + 2} 438 Z", fill=dark(OAK, -0.2)))
    g.add(d.rrect(580, 292, 120, 90, 22, fill=d.vgrad(light(c, 0.1), dark(c, -0.1)), stroke=line_col(c), width=1))
    for bx in (610, 640, 670):   # buttoned back
        for by in (316, 342):
            g.add(d.circle(bx, by, 1.8, fill=dark(c, -0.35)), d.circle(bx - 0.5, by - 0.5, 0.6, fill=light(c, 0.3)))
            g.add(d.path(f"M{bx - 6} {by + 8} L{bx} {by} L{bx + 6} {by + 8}", stroke=dark(c, -0.25), width=0.6))
    g.add(d.rrect(584, seat - 10, 112, 26, 10, fill=d.vgrad(light(c, 0.2), c), stroke=line_col(c), width=0.8))
    g.add(d.path(f"M590 {seat - 6} Q640 {seat - 12} 690 {seat - 6}", stroke=light(c, 0.35), width=1, opacity=0.7))
    g.add(d.rrect(x0 + 10, seat + 12, x1 - x0 - 20, 44, 8, fill=d.vgrad(c, dark(c, -0.2)), stroke=line_col(c), width=0.8))
    for side in (x0, x1 - 34):
        g.add(d.rrect(side, 336, 34, 88, 14, fill=d.hgrad(light(c, 0.12), dark(c, -0.12)), stroke=line_col(c), width=1))
        g.add(d.ellipse(side + 17, 340, 16, 7, fill=light(c, 0.2), stroke=line_col(c), width=0.6))
        g.add(d.path(f"M{side + 4} 344 Q{side + 17} 350 {side + 30} 344", stroke=dark(c, -0.2), width=0.5))
    g.add(d.rect(x0 + 12, seat + 50, x1 - x0 - 24, 3, fill=BRASS, opacity=0.7))
    for k in range(14):
        g.add(d.circle(x0 + 16 + k * 9.4, seat + 51.5, 1, fill=light(BRASS, 0.3)))


def sofa(d, g):
    x0, x1 = 772, 1132
    c = VELVET
    g.add(d.ellipse(952, 646, 190, 14, fill="#000000", opacity=0.3))
    g.add(d.rrect(x0 + 30, 452, x1 - x0 - 60, 110, 30, fill=d.vgrad(light(c, 0.08), dark(c, -0.12)), stroke=line_col(c), width=1.4))
    for k in range(3):
        cx = x0 + 80 + k * 100
        g.add(d.rrect(cx - 48, 466, 96, 84, 22, fill=d.vgrad(light(c, 0.15), dark(c, -0.05)), stroke=line_col(c), width=1))
        g.add(d.path(f"M{cx - 30} 520 Q{cx} 530 {cx + 30} 520", stroke=dark(c, -0.2), width=1.2, opacity=0.7))
        g.add(d.circle(cx, 500, 2.5, fill=dark(c, -0.35)))
    # throw cushions: mustard and rust
    for cx, col, rot in ((835, "#d7a640", -8), (1070, "#b8654a", 10)):
        cushion = (f"M{cx - 30} 502 Q{cx} 492 {cx + 30} 502 Q{cx + 36} 530 {cx + 30} 556 "
                   f"Q{cx} 566 {cx - 30} 556 Q{cx - 36} 530 {cx - 30} 502 Z")
        g.add(d.path(cushion, fill=d.vgrad(light(col, 0.15), dark(col, -0.15)), stroke=line_col(col), width=1))
        g.add(d.path(f"M{cx - 18} 512 L{cx + 18} 546 M{cx + 18} 512 L{cx - 18} 546", stroke=light(col, 0.3), width=1.5, opacity=0.6))
    g.add(d.rrect(x0 + 24, 556, x1 - x0 - 48, 60, 16, fill=d.vgrad(light(c, 0.18), c), stroke=line_col(c), width=1.2))
    for k in range(1, 3):
        g.add(d.path(f"M{x0 + 24 + k * (x1 - x0 - 48) / 3} 560 L{x0 + 24 + k * (x1 - x0 - 48) / 3} 612", stroke=dark(c, -0.25), width=1.2))
    for side in (x0, x1 - 44):
        g.add(d.rrect(side, 520, 44, 118, 18, fill=d.hgrad(light(c, 0.12), dark(c, -0.15)), stroke=line_col(c), width=1.2))
        g.add(d.ellipse(side + 22, 524, 21, 9, fill=light(c, 0.2), stroke=line_col(c), width=0.8))
    g.add(d.rect(x0 + 30, 616, x1 - x0 - 60, 12, fill=dark(c, -0.2)))
    for x in (x0 + 40, x1 - 46):
        g.add(d.rect(x, 628, 6, 12, fill=dark(OAK, -0.2)))


def rug(d, g):
    g.add(d.path("M380 488 L700 488 L744 652 L336 652 Z", fill="#7b2d26", stroke="#4a1814", width=1))
    g.add(d.path("M392 496 L688 496 L728 644 L352 644 Z", stroke="#d7a640", width=3))
    g.add(d.path("M404 506 L676 506 L712 634 L368 634 Z", fill="#5a1f1a"))
    for k in range(7):
        y = 512 + k * 18
        g.add(d.path(f"M{420 - k * 2.6} {y} l14 9 l14 -9 l14 9 l14 -9 l14 9 l14 -9", stroke="#d7a640", width=0.8, opacity=0.6))
        g.add(d.path(f"M{560 + k * 2.6} {y} l14 9 l14 -9 l14 9 l14 -9 l14 9 l14 -9", stroke="#d7a640", width=0.8, opacity=0.6))
    g.add(d.path("M540 540 L580 570 L540 600 L500 570 Z", fill="#2f6e68", stroke="#d7a640", width=1.6))
    g.add(d.path("M540 556 L560 570 L540 584 L520 570 Z", fill="#d7a640"))
    for k in range(41):
        x = 338 + k * 10.2
        g.add(seg(d, x, 652, x - 1, 658, "#e8dcc0", 1))


def plant(d, g):
    cx = 102
    g.add(d.ellipse(cx, 640, 50, 8, fill="#000000", opacity=0.3))
    rnd = random.Random(3)
    for k in range(11):
        a = math.radians(-80 + k * 16 + rnd.uniform(-5, 5))
        ln = rnd.uniform(70, 110)
        tipx, tipy = cx + math.cos(a - math.pi / 2 + math.pi / 2) * 0 + ln * math.sin(a), 566 - ln * math.cos(a)
        midx, midy = (cx + tipx) / 2, (566 + tipy) / 2
        nx, ny = -(tipy - 566) / ln * 10, (tipx - cx) / ln * 10
        leaf = f"M{r2(cx)} 566 Q{r2(midx + nx)} {r2(midy + ny)} {r2(tipx)} {r2(tipy)} Q{r2(midx - nx)} {r2(midy - ny)} {r2(cx)} 566 Z"
        col = "#3f8f4f" if k % 2 else "#2f7040"
        g.add(d.path(leaf, fill=d.vgrad(light(col, 0.2), dark(col, -0.15)), stroke=dark(col, -0.35), width=0.6))
        g.add(d.path(f"M{r2(cx)} 566 Q{r2(midx)} {r2(midy)} {r2(tipx)} {r2(tipy)}", stroke=light(col, 0.35), width=0.5))
    g.add(d.path(f"M{cx - 38} 566 L{cx + 38} 566 L{cx + 30} 636 L{cx - 30} 636 Z", fill=d.hgrad("#c8734e", "#8e4a2e"), stroke="#5e2e1a", width=1))
    g.add(d.rrect(cx - 42, 560, 84, 12, 3, fill=d.vgrad("#d88a62", "#a8593a"), stroke="#5e2e1a", width=1))
    g.add(d.ellipse(cx, 562, 36, 3, fill="#3a2616"))
    for k in range(3):
        g.add(d.path(f"M{cx - 26 + k * 2} {586 + k * 16} L{cx + 26 - k * 2} {586 + k * 16}", stroke="#e8dcc0", width=1.2, opacity=0.5))


def socket(d, g, x, y):
    g.add(d.rrect(x - 13, y - 13, 26, 26, 3, fill=d.vgrad("#fbf8f0", "#d8d2c2"), stroke="#9a9282", width=0.6))
    g.add(d.circle(x - 4, y, 1.6, fill="#3b3f42"), d.circle(x + 4, y, 1.6, fill="#3b3f42"))
    g.add(d.circle(x, y - 9.5, 0.8, fill="#b8b0a0"), d.circle(x, y + 9.5, 0.8, fill="#b8b0a0"))


def view1_sheet(art_dir, socket_at):
    s = Sheet("view1", W, H, 0, 0)
    d = s.doc
    g = s.part("room")
    room_shell(d, g, 11)
    window(d, g)
    painting(d, g)
    calendar(d, g)
    plate(d, g)
    switch(d, g)
    radiator(d, g)
    glow(d, g, 365, 250, 160, 0.18)
    socket(d, g, *socket_at)
    bookshelf(d, g)
    armchair(d, g)
    rug(d, g)
    plant(d, g)
    sofa(d, g)
    return s.write(art_dir)


# ---------------------------------------------------------------------------- view 2

def side_table(d, g):
    g.add(d.ellipse(130, 438, 70, 8, fill="#000000", opacity=0.3))
    for x in (76, 178):
        g.add(d.path(f"M{x} 378 L{x + 6} 378 L{x + 8 if x > 100 else x - 2} 436 L{x + 4 if x > 100 else x + 2} 436 Z", fill=dark(OAK, -0.15), stroke=line_col(OAK), width=0.5))
    # a plain apron under the top: no drawer, nothing to open
    g.add(d.rect(78, 380, 104, 8, fill=d.vgrad(dark(OAK, -0.1), dark(OAK, -0.25))))
    g.add(d.path("M66 372 L194 372 L188 366 L72 366 Z", fill=light(OAK, 0.25), stroke=line_col(OAK), width=0.6))
    g.add(d.rect(66, 372, 128, 8, fill=d.vgrad(OAK, dark(OAK, -0.15)), stroke=line_col(OAK), width=0.6))
    # a small glass dish
    g.add(d.ellipse(74, 368, 8, 2, fill="#c9d9ea", stroke="#8e9aa8", width=0.4))


def mirror(d, g):
    cx, cy = 430, 170
    g.add(d.ellipse(cx + 3, cy + 4, 54, 44, fill="#000000", opacity=0.25))
    for k in range(24):
        a = math.radians(k * 15)
        g.add(d.circle(cx + 54 * math.cos(a), cy + 44 * math.sin(a), 4, fill=d.rgrad(light(BRASS, 0.4), dark(BRASS, -0.2)), stroke=line_col(BRASS), width=0.4))
    g.add(d.ellipse(cx, cy, 50, 40, fill=d.vgrad(light(BRASS, 0.2), dark(BRASS, -0.3)), stroke=line_col(BRASS), width=0.8))
    g.add(d.ellipse(cx, cy, 44, 34, fill=d.vgrad("#d3e2ea", "#8fa7b5"), stroke=dark(BRASS, -0.3), width=0.8))
    g.add(d.path(f"M{cx - 44} {cy + 14} Q{cx} {cy + 4} {cx + 44} {cy + 14} L{cx + 30} {cy + 28} Q{cx} {cy + 36} {cx - 30} {cy + 28} Z", fill="#b8654a", opacity=0.5))
    g.add(d.path(f"M{cx - 28} {cy - 20} Q{cx - 10} {cy - 30} {cx + 6} {cy - 28}", stroke="#ffffff", width=3, opacity=0.5))
    g.add(d.path(f"M{cx - 34} {cy - 4} L{cx - 16} {cy - 26}", stroke="#ffffff", width=1.5, opacity=0.45))


def key_rack(d, g):
    x0, y0 = 650, 84
    g.add(d.rrect(x0 + 2, y0 + 3, 68, 22, 4, fill="#000000", opacity=0.25))
    g.add(d.rrect(x0, y0, 68, 22, 4, fill=d.vgrad(light(OAK, 0.2), dark(OAK, -0.15)), stroke=line_col(OAK), width=0.6))
    g.add(d.rrect(x0 + 3, y0 + 3, 62, 16, 3, stroke=dark(OAK, -0.25), width=0.5))
    for k in range(4):
        hx = x0 + 11 + k * 15.5
        g.add(d.circle(hx, y0 + 11, 2, fill=BRASS, stroke=line_col(BRASS), width=0.4))
        g.add(d.path(f"M{hx} {y0 + 11} L{hx} {y0 + 28} Q{hx} {y0 + 33} {hx + 4} {y0 + 30}", stroke=BRASS, width=1.6))
    g.add(d.circle(x0 + 34, y0 - 6, 1.2, fill="#6f7478"))


def coat_hooks(d, g):
    g.add(d.rrect(230, 240, 60, 10, 3, fill=d.vgrad(light(WOOD, 0.2), WOOD), stroke=line_col(WOOD), width=0.6))
    for k in range(3):
        x = 240 + k * 20
        g.add(d.path(f"M{x} 246 Q{x + 2} 262 {x + 7} 258", stroke=BRASS, width=2))
    coat = "#7a3b24"
    g.add(d.path("M270 250 Q256 256 252 272 L244 340 L296 340 L288 272 Q284 256 270 250 Z",
                 fill=d.hgrad(light(coat, 0.12), dark(coat, -0.2)), stroke=line_col(coat), width=0.8))
    g.add(d.path("M252 272 L246 318 L252 320 L257 282 Z M288 272 L294 318 L288 320 L283 282 Z",
                 fill=dark(coat, -0.15), stroke=line_col(coat), width=0.5))
    g.add(d.path("M262 256 L270 276 L278 256 L274 254 L270 262 L266 254 Z", fill=light(coat, 0.2), stroke=line_col(coat), width=0.5))
    for y in (286, 302, 318):
        g.add(d.circle(271, y, 1.6, fill=BRASS, stroke=line_col(BRASS), width=0.3))
    g.add(seg(d, 270, 276, 271, 338, dark(coat, -0.3), 0.8))


def doormat(d, g):
    g.add(d.path("M856 446 L1046 446 L1068 488 L836 488 Z", fill="#8a6a3a", stroke="#5a4424", width=1))
    for k in range(20):
        x = 860 + k * 10
        g.add(seg(d, x, 450, x - 2 + (x - 950) * 0.12, 484, "#6e5430", 1.2))


def view2_sheet(art_dir):
    s = Sheet("view2", W, H, 0, 0)
    d = s.doc
    g = s.part("room")
    room_shell(d, g, 23)
    glow(d, g, 150, 230, 170, 0.15)
    mirror(d, g)
    key_rack(d, g)
    coat_hooks(d, g)
    doormat(d, g)
    side_table(d, g)
    return s.write(art_dir)
