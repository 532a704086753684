"""Level 2's scene backgrounds: the overview room and the zoom scenes' walls, with the clues
that are part of a scene's picture (poster, calendar, book, board, diagram, paper)."""
import math
import random

from art import (seg, ball, flag, gem, BLUE, BRASS, CHALK, FLOOR_Y, INK, PAPER, RED, SKIRT, WOOD, WOOD_D,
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
    """The night-sky poster: one big star and a single dot under it. Behind glass: from across
    the room (not `big`) the lamp's light on the glass hides the star."""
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
    g.add(doc.circle(x + w / 2, y + h * 0.86, max(3, w * 0.025), fill="#f5e9a8"))
    if big:
        g.add(star(doc, x + w / 2, y + h * 0.4, w * 0.2))
        return
    # the glare: a bright oval of the lamp with a soft streak across it
    g.add(doc.ellipse(x + w / 2, y + h * 0.4, w * 0.3, h * 0.2,
                      fill=doc.rgrad("#fffbe8", "#fffbe8", 0.5, 0.5, 0.5, 0.95, 0.0)))
    g.add(doc.path(f"M{x + b} {y + h * 0.62} L{x + w * 0.62} {y + b} L{x + w * 0.82} {y + b} "
                   f"L{x + b} {y + h * 0.8} Z", fill="#ffffff", opacity=0.22))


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


def chalk_smudge(doc, g, cx, cy, r):
    """The board's drawing seen from across the room: a pale smear of orange chalk that only
    says something is drawn there."""
    g.add(doc.circle(cx, cy, r * 0.75, fill="#f0a22e", opacity=0.16))
    g.add(doc.circle(cx, cy, r * 0.4, fill="#f0a22e", opacity=0.14))
    for dx, dy, l in ((-0.9, -0.7, 0.8), (0.3, 0.9, 0.7), (-0.2, -1.0, 0.5)):
        g.add(doc.path(f"M{cx + dx * r} {cy + dy * r} q{l * r / 2} {-r * 0.12} {l * r} 0",
                       stroke="#efefe4", width=max(1.5, r / 10), opacity=0.18))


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
    chalk_smudge(doc, g, X(60), Y(40), 20 * s)
    # the book's wall shelf
    for p in wall_shelf(doc, X(20), Y(150), 140 * s):
        g.add(p)
    # book lying on the desk
    g.add(doc.rect(X(60), Y(132), 70 * s, 18 * s, fill="#8e3a2c", stroke=line_col("#8e3a2c"), width=1.5))
    g.add(doc.rect(X(64), Y(136), 62 * s, 4 * s, fill="#f1e3c0"))
    # the diagram, pinned
    blueprint_small(doc, g, X(140), Y(10), 76 * s, 70 * s)
    g.add(doc.circle(X(178), Y(14), 3 * s, fill=RED))
    # paper pinned
    g.add(doc.rect(X(226), Y(16), 64 * s, 80 * s, fill=PAPER, stroke="#c8bc98", width=1.5))
    g.add(doc.rect(X(248), Y(28), 10 * s, 7 * s, fill=RED))
    g.add(doc.rect(X(258), Y(28), 10 * s, 7 * s, fill=BLUE))
    maze_note(doc, g, X(229), Y(58), 58 * s)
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
    chalk_smudge(doc, b, 210, 284, 48)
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
    blueprint_small(doc, d, 630, 206, 200, 180)
    d.add(doc.ellipse(730, 392, 104, 12, fill=doc.vgrad("#3b7bb8", "#1f4a78")))
    d.add(doc.circle(730, 212, 6, fill=RED))
    p = doc.group("paper")
    p.add(doc.rect(916, 212, 166, 186, fill="#000000", opacity=0.2))
    p.add(doc.path("M908 204 L1076 206 L1072 394 L912 390 Z", fill=PAPER, stroke="#c8bc98", width=2))
    for ky in range(1, 9):
        p.add(seg(doc, 916, 204 + 21 * ky, 1070, 206 + 21 * ky, "#d8ccb0", 1))
    p.add(doc.rrect(970, 228, 22, 16, 3, fill=RED))
    p.add(doc.rrect(992, 228, 22, 16, 3, fill=BLUE))
    maze_note(doc, p, 918, 300, 148)
    p.add(doc.circle(992, 212, 6, fill=BLUE))


def maze_note(doc, g, x, y, w):
    """The note about the maze: the ball, then the gem, then the flag, in one pencil line that
    never lifts; how the way runs is the maze's to find. Drawn w wide from (x, y)."""
    s = w / 420
    bx, gx, fx = x + 50 * s, x + 210 * s, x + 370 * s
    for p in ball(doc, bx, y, 14 * s):
        g.add(p)
    g.add(doc.circle(bx, y, 26 * s, stroke="#2c6e3c", width=2.5 * s))
    gem(doc, g, gx, y, 1.1 * s)
    flag(doc, g, fx, y, 1.1 * s)
    pencil = "#5a5148"
    for x0, x1 in ((bx + 34 * s, gx - 36 * s), (gx + 36 * s, fx - 30 * s)):
        g.add(doc.path(f"M{x0} {y} Q{(x0 + x1) / 2} {y - 22 * s} {x1} {y}", stroke=pencil, width=3 * s))
        g.add(doc.path(poly_d([(x1 + 4 * s, y + 1 * s), (x1 - 12 * s, y - 9 * s), (x1 - 9 * s, y + 8 * s)]),
                       fill=pencil))


def paper_zoom(doc, g):
    """The paper pinned beside the diagram: a note about the red and blue box's maze."""
    close_up_back(doc, g)
    g.add(doc.rect(354, 86, 590, 470, fill="#000000", opacity=0.2))
    g.add(doc.rect(345, 76, 590, 470, fill=PAPER, stroke="#c8bc98", width=2))
    for k in range(1, 16):
        g.add(seg(doc, 345, 76 + 29 * k, 935, 76 + 29 * k, "#d8ccb0", 1))
    g.add(doc.circle(640, 96, 8, fill=BLUE))
    # the box's two colours at the head of the note, then the note itself
    g.add(doc.rrect(580, 140, 60, 44, 6, fill=RED, stroke=line_col(RED), width=2))
    g.add(doc.rrect(640, 140, 60, 44, 6, fill=BLUE, stroke=line_col(BLUE), width=2))
    maze_note(doc, g, 430, 330, 420)


def die_bg(doc, g):
    """The diagram: a blueprint of the green box's tile lock, its frame with a tick at every
    tile's edge and the pipe's way drawn through it as one line, from the spout at the top to
    the spout on the right; which tile holds which piece is the player's to read off."""
    close_up_back(doc, g)
    blueprint(doc, g, 380, 80, 520, 470, 3)
    for corner in ((392, 92), (888, 92), (392, 538), (888, 538)):
        g.add(doc.circle(*corner, 5, fill=RED))
    cell, cx, cy = 72, 640, 340
    left, top = cx - 3 * cell, cy - 2 * cell
    g.add(doc.rect(left - 6, top - 4, 6 * cell + 12, 4 * cell + 8, stroke="#e8f1fa", width=3))
    for c in range(1, 6):
        for y0, y1 in ((top - 4, top + 8), (top + 4 * cell - 8, top + 4 * cell + 4)):
            g.add(seg(doc, left + c * cell, y0, left + c * cell, y1, "#e8f1fa", 2))
    for r in range(1, 4):
        for x0, x1 in ((left - 6, left + 6), (left + 6 * cell - 6, left + 6 * cell + 6)):
            g.add(seg(doc, x0, top + r * cell, x1, top + r * cell, "#e8f1fa", 2))
    x0, y0 = left + cell / 2, top + cell / 2
    g.add(doc.path(route_d(x0, y0, cell), stroke="#f4f9ff", width=16, cap="butt"))
    g.add(doc.path(route_d(x0, y0, cell), stroke="#2a5e94", width=7, cap="butt"))
    # the flow: in at the top, out on the right
    ix, iy = x0, top - 0.6 * cell
    g.add(doc.path(poly_d([(ix - 14, iy - 26), (ix + 14, iy - 26), (ix, iy - 6)]), fill="#f4f9ff"))
    ox, oy = left + 6 * cell + 0.6 * cell, y0 + cell
    g.add(doc.path(poly_d([(ox + 6, oy - 14), (ox + 6, oy + 14), (ox + 26, oy)]), fill="#f4f9ff"))


def blueprint_small(doc, g, x, y, w, h):
    """The diagram as it hangs on the wall: the same blue sheet, its drawing too fine and pale
    to read from here."""
    blueprint(doc, g, x, y, w, h)
    cell = min(w / 7, h / 5.4)
    left, top = x + (w - 6 * cell) / 2, y + (h - 4 * cell) / 2
    g.add(doc.rect(left, top, 6 * cell, 4 * cell, stroke="#e8f1fa", width=1.2, opacity=0.6))
    g.add(doc.path(route_d(left + cell / 2, top + cell / 2, cell, 0.4), stroke="#d6e6f5",
                   width=cell * 0.3, cap="butt", opacity=0.07))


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
    for p in sun(doc, 640, 270, 110):     # in orange chalk, as the lock's sun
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


# The maze of the red and blue box, in the board's space (its inside -260..260 x -160..160,
# in three rows and five columns of places). The way: from the start (bottom left) along the
# bottom row to the gem in its dead end, back, up the second column and along the top row to
# the flag. Checkpoints are whole places of the way, (x0, y0, x1, y1); the red walls fill the
# other places, and touching one spoils the stroke (each trap lies a little inside its wall).
MAZE_X = (-260, -165, -55, 55, 165, 260)
MAZE_Y = (-160, -55, 55, 160)


def maze_place(c, r):
    return MAZE_X[c], MAZE_Y[r], MAZE_X[c + 1], MAZE_Y[r + 1]


CHECKS = {1: maze_place(0, 2), 2: maze_place(1, 2), 3: maze_place(2, 2), 4: maze_place(3, 2),
          5: maze_place(1, 1), 6: maze_place(1, 0), 7: maze_place(2, 0), 8: maze_place(3, 0),
          9: maze_place(4, 0)}
WALLS = [(-260, -160, -165, 55), (-55, -55, 260, 55), (165, 55, 260, 160)]
WALL_GRACE = 6
TRAPS = {10: (-260, -160, -165, -55), 11: (-260, -55, -165, 55), 12: (-55, -55, 55, 55),
         13: (55, -55, 165, 55), 14: (165, -55, 260, 55), 15: (165, 55, 260, 107),
         16: (165, 107, 260, 160)}


def _inside(box):
    """A trap a little inside its wall on the wall's sides that face the way."""
    wall = next(w for w in WALLS if w[0] <= box[0] and w[1] <= box[1] and box[2] <= w[2] and box[3] <= w[3])
    edge = (MAZE_X[0], MAZE_Y[0], MAZE_X[-1], MAZE_Y[-1])
    grace = [(1 if i < 2 else -1) * WALL_GRACE if box[i] == wall[i] and wall[i] != edge[i] else 0
             for i in range(4)]
    return tuple(v + g for v, g in zip(box, grace))


TRAPS = {k: _inside(box) for k, box in TRAPS.items()}


def centre(box):
    x0, y0, x1, y1 = box
    return (x0 + x1) / 2, (y0 + y1) / 2
TILE_ANSWER = [2, 9, 9, 6, 8, 9, 5, 1, 8, 2, 5, 1, 9, 9, 2, 2, 9, 9, 9, 9, 5, 7, 9, 9]
# The tiles' first faces (the lock sets them): off the pipe's way every tile is empty, as the
# blueprint leaves those places blank; on it each shows a wrong piece, or nothing where the
# pipe is yet to be laid, so only the blueprint tells where the way runs.
TILE_START = [1, 9, 9, 5, 6, 9, 3, 2, 7, 9, 4, 9, 9, 9, 1, 3, 9, 9, 9, 9, 4, 6, 9, 9]
# The pipe's way through the tiles, from the spout above tile 1 to the spout right of tile 12.
ROUTE = [1, 7, 8, 9, 15, 21, 22, 16, 10, 4, 5, 11, 12]
assert sorted(ROUTE) == [k for k, f in enumerate(TILE_ANSWER, 1) if f != 9]
assert all(TILE_START[k - 1] == 9 for k in range(1, 25) if k not in ROUTE)
assert all(PIPES[TILE_START[k - 1]] != PIPES[TILE_ANSWER[k - 1]] for k in ROUTE)


def route_d(x0, y0, cell, lead=0.6):
    """The pipe's way as one path: tile 1's centre at (x0, y0), tiles `cell` apart; it comes in
    from above tile 1 and leaves right of tile 12, `lead` of a tile beyond the grid."""
    def centre(k):
        return x0 + ((k - 1) % 6) * cell, y0 + ((k - 1) // 6) * cell

    h = cell / 2
    fx, fy = centre(ROUTE[0])
    d = [f"M{fx} {fy - h - lead * cell}", f"L{fx} {fy - h}"]
    for i, k in enumerate(ROUTE):
        cx, cy = centre(k)
        if i + 1 < len(ROUTE):
            nx, ny = centre(ROUTE[i + 1])
            ex, ey = (cx + nx) / 2, (cy + ny) / 2
        else:
            ex, ey = cx + h, cy
        prev = centre(ROUTE[i - 1]) if i else (cx, cy - cell)
        if abs(prev[0] - ex) < 1e-6 * cell or abs(prev[1] - ey) < 1e-6 * cell:
            d.append(f"L{ex} {ey}")
        else:
            d.append(f"Q{cx} {cy} {ex} {ey}")
    lx, ly = centre(ROUTE[-1])
    d.append(f"L{lx + h + lead * cell} {ly}")
    return " ".join(d)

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
