"""Level 2's scene backgrounds: the overview room and the zoom scenes' walls, with the clues
that are part of a scene's picture (poster, calendar, book, board, diagram, paper)."""
import math
import random

from art import (seg, BLUE, BRASS, CHALK, FLOOR_Y, INK, PAPER, RED, SKIRT, WOOD, WOOD_D,
                 close_up_back, dark, write_scenes, door_leaf, door_lock, frame_box, lamp_glow, light, line_col,
                 moon, poly_d, room_back, star, sun, table, wall_shelf, wallpaper,
                 cornice)
from items import dots_row
from svgkit import Doc

# The tile lock's answer (frames: 1/3 across, 2/4 up, 5..8 bends, 9 empty) and the pipe ends of
# each frame, shared with the tile lock's own drawing.
PIPES = {1: [(-1, 0), (1, 0)], 2: [(0, -1), (0, 1)], 3: [(-1, 0), (1, 0)], 4: [(0, -1), (0, 1)],
         5: [(0, -1), (1, 0)], 6: [(0, 1), (1, 0)], 7: [(-1, 0), (0, -1)], 8: [(-1, 0), (0, 1)],
         9: []}


def pipe(doc, cx, cy, half, frame, colour, width, opacity=None):
    """A tile's pipe as one stroke of `width` (None for an empty tile): a bend is a curve, a
    straight pipe a bar (a straight stroke would measure wrongly)."""
    ends = PIPES[frame]
    if not ends:
        return None
    (ax, ay), (bx, by) = ends
    if ax == -bx and ay == -by:
        w, h = (2 * half, width) if ay == 0 else (width, 2 * half)
        return doc.rect(cx - w / 2, cy - h / 2, w, h, fill=colour, opacity=opacity)
    return doc.path(f"M{cx + ax * half} {cy + ay * half} Q{cx} {cy} {cx + bx * half} {cy + by * half}",
                    stroke=colour, width=width, opacity=opacity, cap="butt")


# ---------------------------------------------------------------------------- overview parts

def blueprint(doc, g, x, y, w, h, width=2):
    """A sheet of blue drawing paper with its fine grid."""
    g.add(doc.rect(x + 6 + 6 * (width > 2), y + 8 + 4 * (width > 2), w, h, fill="#000000", opacity=0.2))
    g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#2e6aa3", "#24558a"), stroke="#17375a", width=width))
    for k in range(1, int(w // 20) + (1 if w % 20 else 0)):
        g.add(seg(doc, x + 20 * k, y, x + 20 * k, y + h, "#4f86bd", 0.8))
    for k in range(1, int(h // 20) + (1 if h % 20 else 0)):
        g.add(seg(doc, x, y + 20 * k, x + w, y + 20 * k, "#4f86bd", 0.8))


def poster(doc, g, x, y, w, h, big=False):
    """The night-sky poster: one big star and a single dot under it."""
    for p in frame_box(doc, x, y, w, h, "#6b4524", border=max(8, w * 0.05)):
        g.add(p)
    b = max(8, w * 0.05)
    g.add(doc.rect(x + b, y + b, w - 2 * b, h - 2 * b, fill=doc.vgrad("#1b2750", "#3b3f78")))
    rnd = random.Random(7)
    for _ in range(int(w * h / 900)):
        sx, sy = x + b + rnd.random() * (w - 2 * b), y + b + rnd.random() * (h * 0.6)
        g.add(doc.circle(sx, sy, 0.6 + rnd.random() * w / 260, fill="#fdf6d0", opacity=0.8))
    # hills
    g.add(doc.path(f"M{x + b} {y + h - b} L{x + b} {y + h * 0.75} Q{x + w * 0.3} {y + h * 0.62} "
                   f"{x + w * 0.55} {y + h * 0.74} Q{x + w * 0.8} {y + h * 0.66} {x + w - b} {y + h * 0.72} "
                   f"L{x + w - b} {y + h - b} Z", fill="#1a2a2a"))
    g.add(star(doc, x + w / 2, y + h * 0.4, w * 0.2))
    for p in dots_row(doc, x + w / 2, y + h * 0.86, 1):
        pass
    g.add(doc.circle(x + w / 2, y + h * 0.86, max(3, w * 0.025), fill="#f5e9a8"))


def calendar(doc, g, x, y, w, h, numbers=False):
    """The wall calendar: a picture on top, the month below with 8, 3 and 5 circled in red."""
    g.add(doc.rect(x + 4, y + 6, w, h, fill="#000000", opacity=0.2))
    g.add(doc.rect(x, y, w, h, fill="#fbf7ee", stroke="#b9ad90", width=2))
    g.add(doc.rect(x, y, w, h * 0.34, fill=doc.vgrad("#8fc2d8", "#6aa56b")))
    g.add(doc.path(f"M{x} {y + h * 0.34} L{x + w * 0.3} {y + h * 0.16} L{x + w * 0.55} {y + h * 0.3} "
                   f"L{x + w * 0.75} {y + h * 0.12} L{x + w} {y + h * 0.3} L{x + w} {y + h * 0.34} Z",
                   fill="#53815a"))
    g.add(doc.rect(x, y + h * 0.34, w, h * 0.07, fill=RED))
    for i in range(6):
        g.add(doc.circle(x + w * (0.2 + 0.12 * i), y + 6, max(2, w / 70), fill="#555555"))
    cw, ch = w / 7, (h * 0.55) / 5
    gx, gy = x, y + h * 0.43
    cells = []
    for d in range(1, 31):
        c, r = (d + 1) % 7, (d + 1) // 7
        cells.append((d, gx + c * cw, gy + r * ch))
        g.add(doc.rect(gx + c * cw + 1, gy + r * ch + 1, cw - 2, ch - 2, fill="#f2ead8" if c < 6 else "#f5dada"))
    order = {8: 1, 3: 2, 5: 3}
    marks = {}
    for d, cx, cy in cells:
        if d in order:
            marks[d] = (cx + cw / 2, cy + ch / 2)
            g.add(doc.ellipse(cx + cw / 2, cy + ch / 2, cw * 0.55, ch * 0.6, stroke=RED,
                              width=max(1.5, w / 110)))
    (ax, ay), (bx, by), (qx, qy) = marks[8], marks[3], marks[5]
    lw = max(1.2, w / 160)
    # 8 -> 3 -> 5, each stroke ending in an arrow head
    for (x0, y0), (x1, y1), bend in (((ax + cw * 0.3, ay - ch * 0.5), (bx - cw * 0.45, by + ch * 0.35), -1.2),
                                     ((bx + cw * 0.5, by + ch * 0.35), (qx - cw * 0.5, qy + ch * 0.35), 1.0)):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + bend * ch
        g.add(doc.path(f"M{x0} {y0} Q{mx} {my} {x1} {y1}", stroke=RED, width=lw, opacity=0.9))
        ang = math.atan2(y1 - my, x1 - mx)
        L, W = cw * 0.28, cw * 0.16
        g.add(doc.path(poly_d([(x1 + math.cos(ang) * L * 0.3, y1 + math.sin(ang) * L * 0.3),
                               (x1 - math.cos(ang) * L - math.sin(ang) * W, y1 - math.sin(ang) * L + math.cos(ang) * W),
                               (x1 - math.cos(ang) * L + math.sin(ang) * W, y1 - math.sin(ang) * L - math.cos(ang) * W)]),
                       fill=RED))
    return cells, (cw, ch), order


def corner_desk(doc, g, s=1.0, ox=0, oy=0):
    """The corner of the overview: the board, the book, the rolled diagram and the paper."""
    def X(v):
        return ox + v * s

    def Y(v):
        return oy + v * s
    # chalk board on the wall
    g.add(doc.rect(X(0) + 4, Y(0) + 6, 120 * s, 90 * s, fill="#000000", opacity=0.2))
    g.add(doc.rect(X(0), Y(0), 120 * s, 90 * s, fill="#6b4524", stroke=INK, width=1.5))
    g.add(doc.rect(X(6), Y(6), 108 * s, 78 * s, fill=CHALK))
    for p in sun(doc, X(60), Y(40), 20 * s, fill="#e9e4d0", outline="#e9e4d0"):
        g.add(p)
    # the book's wall shelf
    for p in wall_shelf(doc, X(20), Y(150), 140 * s):
        g.add(p)
    # book lying on the desk
    g.add(doc.rect(X(60), Y(132), 70 * s, 18 * s, fill="#8e3a2c", stroke=line_col("#8e3a2c"), width=1.5))
    g.add(doc.rect(X(64), Y(136), 62 * s, 4 * s, fill="#f1e3c0"))
    # diagram: a blue roll and a pinned sheet
    g.add(doc.rect(X(140), Y(10), 70 * s, 84 * s, fill="#2d5f8f", stroke=line_col("#2d5f8f"), width=1.5))
    for k in range(3):
        g.add(seg(doc, X(150), Y(30 + 20 * k), X(200), Y(30 + 20 * k), "#d6e6f5", 1.2))
    g.add(doc.circle(X(175), Y(14), 3 * s, fill=RED))
    # paper pinned
    g.add(doc.rect(X(226), Y(16), 64 * s, 80 * s, fill=PAPER, stroke="#c8bc98", width=1.5))
    g.add(doc.path(f"M{X(236)} {Y(76)} L{X(258)} {Y(76)} L{X(258)} {Y(40)} L{X(280)} {Y(40)}",
                   stroke="#7a6a4a", width=1.5))
    g.add(doc.circle(X(258), Y(20), 3 * s, fill=BLUE))


def overview(doc, g):
    room_back(doc, g, FLOOR_Y, glow=(640, 60, 640))
    # a ceiling lamp
    g.add(seg(doc, 640, 26, 640, 48, INK, 2))
    g.add(doc.path("M612 66 Q640 40 668 66 Z", fill=doc.vgrad("#f2d48a", "#c9963a"), stroke=line_col(BRASS),
                   width=1.5))
    g.add(doc.ellipse(640, 68, 12, 4, fill="#fff6c8"))
    # region 1: the poster
    poster(doc, g, 95, 100, 160, 190)
    # region 2: the wall shelf rests on two brackets (the cabinet and nut panel are props)
    for bx in (372, 508):
        g.add(doc.path(f"M{bx} 238 l0 22 l16 -22 Z", fill=dark(WOOD), stroke=line_col(WOOD), width=1))
    # region 3: the corner
    corner_desk(doc, g, 0.9, 668, 110)
    # region 4: the green box's wall shelf
    for p in wall_shelf(doc, 1010, 259, 190):
        g.add(p)
    # region 5: the calendar on a nail
    g.add(doc.circle(175, 352, 3, fill=INK))
    g.add(doc.path("M150 372 L175 352 L200 372", stroke=INK, width=1.5))
    calendar(doc, g, 115, 370, 120, 160)
    # region 6: the clock's nail and a soft mark on the wallpaper
    g.add(doc.circle(485, 372, 4, fill=INK))
    # region 7: the low table of the red and blue box
    for p in table(doc, 795, 518, 230, FLOOR_Y + 12):
        g.add(p)
    # region 8: the door
    for p in door_leaf(doc, 1040, 340, 140, 224):
        g.add(p)
    for p in door_lock(doc, 1160, 455, 0.6):
        g.add(p)
    g.add(doc.rect(1026, 564, 168, 8, fill=dark(SKIRT)))


# ---------------------------------------------------------------------------- zoom backgrounds

def page1(doc, g):
    room_back(doc, g, 700)
    poster(doc, g, 430, 70, 420, 480, big=True)


def page2(doc, g):
    room_back(doc, g, 640)
    for bx in (236, 804):
        g.add(doc.path(f"M{bx} 470 l0 60 l40 -60 Z", fill=dark(WOOD), stroke=line_col(WOOD), width=2))


def page5(doc, g):
    room_back(doc, g, 700)
    g.add(doc.circle(640, 58, 5, fill=INK))
    g.add(doc.path("M560 92 L640 58 L720 92", stroke=INK, width=2.5))
    return calendar(doc, g, 420, 86, 440, 470)


def page7(doc, g):
    room_back(doc, g, 600)
    for p in table(doc, 640, 540, 760, 740):
        g.add(p)


def page4(doc, g):
    room_back(doc, g, 700)
    for p in wall_shelf(doc, 300, 540, 680):
        g.add(p)


def page3(doc, g):
    room_back(doc, g, 640)
    for p in wall_shelf(doc, 350, 400, 240):
        g.add(p)
    # the four things of the corner, each its own part (they are links)
    b = doc.group("board")
    b.add(doc.rect(96, 208, 240, 190, fill="#000000", opacity=0.2))
    b.add(doc.rrect(90, 200, 240, 190, 6, fill=doc.vgrad("#86562c", "#5a3718"), stroke=INK, width=2))
    b.add(doc.rect(104, 214, 212, 162, fill=doc.vgrad(light(CHALK, 0.05), dark(CHALK))))
    for p in sun(doc, 210, 284, 48, fill=CHALK, outline="#efefe4"):
        b.add(p)
    b.add(doc.circle(210, 186, 5, fill=INK))
    b.add(doc.path("M150 202 L210 186 L270 202", stroke=INK, width=2))
    k = doc.group("book")
    k.add(doc.rect(404, 246, 130, 154, fill="#000000", opacity=0.2))
    k.add(doc.rrect(396, 236, 132, 164, 6, fill=doc.hgrad(dark("#8e3a2c"), light("#8e3a2c", 0.1)),
                    stroke=line_col("#8e3a2c"), width=2.5))
    k.add(doc.rect(396, 236, 22, 164, fill=dark("#8e3a2c", -0.3)))
    k.add(doc.rect(520, 242, 8, 152, fill="#f1e3c0"))
    for y in (262, 372):
        k.add(seg(doc, 400, y, 416, y, BRASS, 3))
    k.add(doc.rrect(440, 280, 70, 40, 4, stroke=BRASS, width=2))
    d = doc.group("digrm")
    blueprint(doc, d, 630, 206, 200, 180)
    for kk, f in enumerate(TILE_ANSWER, 1):
        c, r = (kk - 1) % 6, (kk - 1) // 6
        if PIPES[f]:
            d.add(pipe(doc, 655 + 30 * c, 251 + 30 * r, 15, f, "#f4f9ff", 6))
    d.add(doc.ellipse(730, 392, 104, 12, fill=doc.vgrad("#3b7bb8", "#1f4a78")))
    d.add(doc.circle(730, 212, 6, fill=RED))
    p = doc.group("paper")
    p.add(doc.rect(916, 212, 166, 186, fill="#000000", opacity=0.2))
    p.add(doc.path("M908 204 L1076 206 L1072 394 L912 390 Z", fill=PAPER, stroke="#c8bc98", width=2))
    for ky in range(1, 9):
        p.add(seg(doc, 916, 204 + 21 * ky, 1070, 206 + 21 * ky, "#d8ccb0", 1))
    p.add(doc.rect(932, 250, 124, 84, stroke="#7a6a4a", width=2))
    p.add(doc.path("M946 318 L1010 318 L1010 266 L1046 266", stroke="#2c6e3c", width=3))
    p.add(doc.circle(946, 318, 5, fill="#2ecc71"))
    p.add(doc.circle(992, 212, 6, fill=BLUE))


def paper_zoom(doc, g):
    """The paper: a sketch of the red and blue box's maze with the way drawn on it."""
    close_up_back(doc, g)
    g.add(doc.rect(354, 86, 590, 470, fill="#000000", opacity=0.2))
    g.add(doc.rect(345, 76, 590, 470, fill=PAPER, stroke="#c8bc98", width=2))
    for k in range(1, 16):
        g.add(seg(doc, 345, 76 + 29 * k, 935, 76 + 29 * k, "#d8ccb0", 1))
    # the maze sketched at 0.8 of its size: box frame, red squares, blue edges, dots
    cx, cy, s = 640, 316, 0.8
    g.add(doc.rect(cx - 280 * s, cy - 180 * s, 560 * s, 360 * s, stroke=INK, width=3))
    g.add(doc.rect(cx - 280 * s, cy - 180 * s, 560 * s, 16 * s, fill=BLUE, opacity=0.85))
    g.add(doc.rect(cx - 280 * s, cy + 164 * s, 560 * s, 16 * s, fill=BLUE, opacity=0.85))
    g.add(doc.rect(cx - 280 * s, cy - 180 * s, 16 * s, 360 * s, fill=BLUE, opacity=0.85))
    g.add(doc.rect(cx + 264 * s, cy - 180 * s, 16 * s, 360 * s, fill=BLUE, opacity=0.85))
    for tx, ty in TRAPS.values():
        g.add(doc.rect(cx + (tx - 16) * s, cy + (ty - 16) * s, 32 * s, 32 * s, fill=RED, stroke=INK,
                       width=2))
    way = [1, 2, 3, 4, 3, 2, 5, 6, 7, 8, 9]
    p1 = [(cx + CHECKS[k][0] * s, cy + CHECKS[k][1] * s) for k in (1, 2, 3, 4)]
    g.add(seg(doc, p1[0][0], p1[0][1] + 8, p1[-1][0], p1[-1][1] + 8, "#2c6e3c", 4))
    p2 = [(cx + CHECKS[k][0] * s, cy + CHECKS[k][1] * s) for k in (4, 3, 2, 5, 6, 7, 8, 9)]
    g.add(doc.path("M" + " L".join(f"{x} {y - 8 if i < 3 else y}" for i, (x, y) in enumerate(p2)),
                   stroke="#2c6e3c", width=4))
    # arrow heads along the way
    def arrow(x, y, dx, dy):
        a = math.atan2(dy, dx)
        l, w = 16, 9
        return doc.path(poly_d([(x + math.cos(a) * l, y + math.sin(a) * l),
                                (x - math.sin(a) * w, y + math.cos(a) * w),
                                (x + math.sin(a) * w, y - math.cos(a) * w)]), fill="#2c6e3c")
    g.add(arrow(cx + 55 * s, cy + 110 * s + 8, 1, 0))
    g.add(arrow(cx + 55 * s, cy + 110 * s - 8, -1, 0))
    g.add(arrow(cx - 110 * s - 8, cy + 10 * s, 0, -1))
    g.add(arrow(cx + 55 * s, cy - 110 * s, 1, 0))
    for k in (2, 3, 4, 5, 6, 7, 8):
        x, y = CHECKS[k]
        g.add(doc.circle(cx + x * s, cy + y * s, 6, fill="#c9a23a", stroke=INK, width=1.5))
    x, y = CHECKS[1]
    g.add(doc.circle(cx + x * s, cy + y * s, 11, fill="#2ecc71", stroke=INK, width=2))
    x, y = CHECKS[9]
    g.add(seg(doc, cx + x * s - 6, cy + y * s + 12, cx + x * s - 6, cy + y * s - 22, INK, 3))
    g.add(doc.path(f"M{cx + x * s - 6} {cy + y * s - 22} l26 8 l-26 8 Z", fill=RED, stroke=INK, width=1.5))


def die_bg(doc, g):
    """The diagram: a blueprint of the green box's tile lock with the pipe laid through it."""
    close_up_back(doc, g)
    blueprint(doc, g, 380, 80, 520, 470, 3)
    for corner in ((392, 92), (888, 92), (392, 538), (888, 538)):
        g.add(doc.circle(*corner, 5, fill=RED))
    g.add(doc.rect(640 - 222, 340 - 148, 444, 296, stroke="#e8f1fa", width=3))
    g.add(doc.rect(454, 130, 12, 46, fill="#f4f9ff"))
    g.add(doc.path("M448 140 L460 126 L472 140", stroke="#f4f9ff", width=3))
    g.add(doc.rect(862, 298, 28, 12, fill="#f4f9ff"))
    g.add(doc.path("M878 292 L892 304 L878 316", stroke="#f4f9ff", width=3))
    for k, f in enumerate(TILE_ANSWER, 1):
        c, r = (k - 1) % 6, (k - 1) // 6
        tx, ty = 640 + (c - 2.5) * 72, 340 + (r - 1.5) * 72
        g.add(doc.rect(tx - 34, ty - 34, 68, 68, stroke="#bcd4ec", width=1.5))
        if PIPES[f]:
            g.add(pipe(doc, tx, ty, 34, f, "#f4f9ff", 12))
            g.add(pipe(doc, tx, ty, 34, f, "#2a5e94", 5))


def book_bg(doc, g):
    """The book lies open at a page with a crescent moon and two dots."""
    close_up_back(doc, g)
    g.add(doc.ellipse(640, 540, 330, 30, fill="#000000", opacity=0.25))
    g.add(doc.path("M640 110 Q480 80 330 110 L320 520 Q480 490 640 530 Q800 490 960 520 L950 110 "
                   "Q800 80 640 110 Z", fill="#8e3a2c", stroke=line_col("#8e3a2c"), width=3))
    for side in (-1, 1):
        x0 = 640
        x1 = 640 + side * 300
        g.add(doc.path(f"M{x0} 120 Q{(x0 + x1) / 2} 92 {x1} 118 L{x1} 505 Q{(x0 + x1) / 2} 478 {x0} 512 Z",
                       fill=doc.hgrad("#fbf3dc", "#efe2c0") if side > 0 else doc.hgrad("#efe2c0", "#fbf3dc"),
                       stroke="#c8b68e", width=1.5))
    for k in range(11):
        y = 160 + 30 * k
        g.add(doc.path(f"M370 {y} Q470 {y - 10} 600 {y}", stroke="#b7a98a", width=3, opacity=0.8))
    g.add(moon(doc, 800, 280, 100))
    for p in dots_row(doc, 800, 440, 2, 9):
        g.add(p)
    g.add(seg(doc, 640, 118, 640, 512, "#b49a6a", 3))


def board_mc_bg(doc, g):
    """The chalk board: a sun drawn in chalk with three dots under it."""
    room_back(doc, g, 700)
    g.add(doc.rect(350, 86, 600, 440, fill="#000000", opacity=0.22))
    g.add(doc.rrect(340, 76, 600, 440, 6, fill=doc.vgrad("#86562c", "#5a3718"), stroke=INK, width=2))
    g.add(doc.rect(360, 96, 560, 400, fill=doc.vgrad(light(CHALK, 0.05), dark(CHALK))))
    g.add(doc.path("M380 140 Q520 120 620 150", stroke="#ffffff", width=14, opacity=0.05))
    g.add(doc.path("M700 420 Q800 400 900 430", stroke="#ffffff", width=18, opacity=0.05))
    for p in sun(doc, 640, 270, 110, fill=CHALK, outline="#efefe4"):
        g.add(p)
    for p in dots_row(doc, 640, 440, 3, 9, "#efefe4"):
        g.add(p)
    g.add(doc.rect(340, 516, 600, 16, fill="#5a3718"))
    g.add(doc.rect(700, 506, 40, 10, fill="#f4f4ee"))


def page6(doc, g):
    room_back(doc, g, 690)
    g.add(doc.circle(640, 40, 5, fill=INK))


def clk_zoom(doc, g):
    wallpaper(doc, g, 0, 0, 1280, 800)
    lamp_glow(doc, g, 640, 320, 600, 0.5)


def cooku_zoom(doc, g):
    """The clock's front up close: the roof over the cuckoo's opening, carved leaves."""
    wallpaper(doc, g, 0, 0, 1280, 800)
    g.add(doc.path(poly_d([(260, 800), (260, 150), (640, -40), (1020, 150), (1020, 800)]),
                   fill=doc.vgrad(light(WOOD_D, 0.15), dark(WOOD_D)), stroke=line_col(WOOD_D), width=4))
    g.add(doc.path(poly_d([(200, 190), (640, -30), (1080, 190), (1080, 230), (640, 10), (200, 230)]),
                   fill=doc.vgrad(light(WOOD_D, 0.3), WOOD_D), stroke=line_col(WOOD_D), width=4))
    for side in (-1, 1):
        for k in range(4):
            lx, ly = 640 + side * (250 + 10 * k), 200 + 70 * k
            g.add(doc.path(f"M{lx} {ly} Q{lx + side * 60} {ly - 30} {lx + side * 90} {ly + 14} "
                           f"Q{lx + side * 40} {ly + 44} {lx} {ly} Z", fill="#4f7a3a", stroke="#2c4a20",
                           width=2))
    g.add(doc.rect(410, 150, 460, 340, fill="#000000", opacity=0.25))
    lamp_glow(doc, g, 640, 320, 420, 0.25)


def page8(doc, g):
    room_back(doc, g, 580)


def key_zoom(doc, g):
    g.add(doc.rect(0, 0, 1280, 800, fill=doc.vgrad(light("#3f6b55", 0.05), dark("#3f6b55"))))
    for x in (180, 1100):
        g.add(doc.rect(x - 90, 0, 180, 800, fill=dark("#3f6b55", -0.08), stroke=dark("#3f6b55", -0.35),
                       width=3))


def puzzle_back(doc, g):
    """The drawer front close up, behind a lock."""
    g.add(doc.rect(0, 0, 1280, 800, fill=doc.vgrad(light(WOOD, 0.05), dark(WOOD, -0.1))))
    for y in range(40, 800, 90):
        g.add(doc.path(f"M0 {y} Q320 {y - 14} 640 {y} T1280 {y}", stroke=dark(WOOD, -0.2), width=2,
                       opacity=0.5))


def scruw_bg(doc, g):
    room_back(doc, g, 700)


# The maze of the red and blue box: its checkpoints and trap squares in the board's space.
CHECKS = {1: (-220, 110), 2: (-110, 110), 3: (0, 110), 4: (110, 110), 5: (-110, 0),
          6: (-110, -110), 7: (0, -110), 8: (110, -110), 9: (220, -110)}
TRAPS = {10: (-220, -110), 11: (-220, 10), 12: (0, 10), 13: (110, 10), 14: (220, 10),
         15: (220, 110), 16: (40, -30)}
TILE_ANSWER = [2, 9, 9, 6, 8, 9, 5, 1, 8, 2, 5, 1, 9, 9, 2, 2, 9, 9, 9, 9, 5, 7, 9, 9]

SCENES = {"bg1": overview, "page1": page1, "page2": page2, "puzzle_zoom": puzzle_back,
          "puzzle2": puzzle_back, "scruw_bg": scruw_bg, "page5": page5, "page7": page7,
          "page4": page4, "page3": page3, "paper_zoom": paper_zoom, "die_bg": die_bg,
          "book_bg": book_bg, "board_mc_bg": board_mc_bg, "page6": page6, "clk_zoom": clk_zoom,
          "cooku_zoom": cooku_zoom, "page8": page8, "key_zoom": key_zoom}


def scene_sheets(art_dir):
    """Writes one sheet per scene; returns {label: src}. The two drawer locks share a picture."""
    out, extra = write_scenes(art_dir, "level2", SCENES, {puzzle_back: "drawer"})
    CALENDAR_CELLS.extend(extra["page5"][0])
    CALENDAR_CELL.extend(extra["page5"][1])
    return out


CALENDAR_CELLS = []
CALENDAR_CELL = []
