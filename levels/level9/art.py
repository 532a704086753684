"""Level 9's pictures: an old study with deep teal walls over oak panelling and a chequered
floor, and behind its screwed panel a brick store room with a plank floor. Each thing is drawn
once around its own origin at close-up size; overviews and view copies show it scaled down.
"""
import math

from svgkit import (at, keyhole, line_col, lit_box, lock_symbol, note_paper,
                    screwdriver as kit_screwdriver, scribble, shade, slot_screw, soft_glow,
                    star_points, upright_key)

WALL = "#2f6b6b"        # teal study wall
PANEL = "#8a5a36"       # oak panelling
CHECK_A = "#e9dcc0"
CHECK_B = "#a8553f"
BRICK = "#9a4f3c"
MORTAR = "#c9a48a"
PLANK = "#8c6a48"
WOOD = "#7a4a2a"        # dark furniture
OAK = "#a8703e"
BRASS = "#d4a843"
STEEL = "#a9b0b8"
IRON = "#4a4f57"
CREAM = "#f4ead2"
GLOW = "#ffe6a0"
INK = "#2a2320"


# ---------------------------------------------------------------------------- rooms

def study_wall(d, x, y, w, h, dado=None):
    dado = dado if dado is not None else y + h * 0.55
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(WALL, 0.12), shade(WALL, -0.12)))]
    for sx in range(int(x), int(x + w), 90):  # a faint damask stripe
        out.append(d.rect(sx + 40, y, 10, dado - y, fill=shade(WALL, 0.18), opacity=0.35))
    out += [d.rect(x, dado, w, y + h - dado, fill=d.vgrad(shade(PANEL, 0.05), shade(PANEL, -0.15))),
            d.rect(x, dado - 8, w, 12, fill=shade(PANEL, 0.2), stroke=line_col(PANEL), width=1.5)]
    for px in range(int(x) + 20, int(x + w) - 60, 160):
        out.append(d.rrect(px, dado + 18, 130, y + h - dado - 36, 4, fill="none",
                           stroke=shade(PANEL, -0.3), width=3))
    return out


def chequer(d, x, y, w, h, size=64):
    out = [d.rect(x, y, w, h, fill=CHECK_A)]
    for r, yy in enumerate(range(int(y), int(y + h), size)):
        for c, xx in enumerate(range(int(x), int(x + w), size)):
            if (r + c) % 2 == 0:
                out.append(d.rect(xx, yy, min(size, x + w - xx), min(size, y + h - yy), fill=CHECK_B))
    out.append(d.rect(x, y, w, h, fill="#000000", opacity=0.12))
    return out


def study(d, floor_y=500):
    return [study_wall(d, 0, 0, 1280, floor_y, floor_y - 190), chequer(d, 0, floor_y, 1280, 800 - floor_y),
            d.rect(0, floor_y - 16, 1280, 16, fill=d.vgrad(shade(PANEL, -0.2), shade(PANEL, -0.4))),
            d.rect(0, floor_y, 1280, 14, fill="#000000", opacity=0.18)]


def brick_wall(d, x, y, w, h):
    out = [d.rect(x, y, w, h, fill=MORTAR)]
    bw, bh = 80, 34
    row = 0
    for yy in range(int(y), int(y + h), bh):
        off = -bw / 2 if row % 2 else 0
        xx = x + off
        k = 0
        while xx < x + w:
            c = shade(BRICK, ((k * 7 + row * 3) % 5 - 2) * 0.05)
            bx = max(xx + 2, x)
            out.append(d.rect(bx, yy + 2, min(xx + bw - 2, x + w) - bx, min(bh - 4, y + h - yy - 2),
                              fill=c))
            xx += bw
            k += 1
        row += 1
    out.append(d.rect(x, y, w, 40, fill="#000000", opacity=0.2))
    return out


def planks(d, x, y, w, h):
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(PLANK, -0.15), shade(PLANK, 0.05)))]
    for i, yy in enumerate(range(int(y), int(y + h), 30)):
        out.append(d.rect(x, yy, w, 2, fill=shade(PLANK, -0.35)))
        for xx in range(int(x) + (i * 173) % 300, int(x + w), 300):
            out.append(d.rect(xx, yy, 2, 30, fill=shade(PLANK, -0.3)))
    return out


def store(d, floor_y=520):
    return [brick_wall(d, 0, 0, 1280, floor_y), planks(d, 0, floor_y, 1280, 800 - floor_y),
            d.rect(0, floor_y, 1280, 16, fill="#000000", opacity=0.25)]


def bulb(d, x, y):
    return [d.line(x, 0, x, y - 20, "#3a3030", 2), soft_glow(d, x, y, 200, GLOW, 0.3),
            d.rrect(x - 8, y - 24, 16, 14, 3, fill=IRON),
            d.circle(x, y, 14, fill=d.rgrad("#fffbe8", GLOW))]


# ---------------------------------------------------------------------------- furniture

def desk(d):
    """The desk of s3: three drawers in a column at x 380 (y 170, 340, 500)."""
    return [d.shadow(520, 620, 330, 24, 0.3),
            lit_box(d, 220, 60, 600, 30, 8, OAK),
            lit_box(d, 240, 86, 290, 530, 8, WOOD),
            lit_box(d, 760, 86, 40, 530, 6, WOOD),
            lit_box(d, 530, 86, 230, 30, 4, shade(WOOD, -0.1)),
            # a lamp and books on the top
            lit_box(d, 620, 24, 40, 38, 6, "#2f6b6b"), d.line(640, 24, 660, -10, IRON, 5),
            [lit_box(d, 700 + 18 * i, 10, 16, 52, 3, c) for i, c in enumerate(("#a8553f", "#2f6b6b", "#d4a843"))]]


SYMBOL_START = "#f5a25d"  # the circle, the first symbol of the symbol locks' dials


def drawer(d, opened=False, lock=None, c=None, shapes=False):
    """A drawer front 220 x 150 around (0, 0), with its lock; open shows its inside."""
    c = c or shade(WOOD, 0.15)
    if opened:
        inner = shade(c, -0.55)
        return [d.rrect(-112, -77, 224, 60, 6, fill=shade(c, -0.7)),
                d.polygon([-118, -70, 118, -70, 108, -8, -108, -8], fill=inner, stroke=line_col(c), width=2),
                d.polygon([-106, -62, 106, -62, 98, -12, -98, -12],
                          fill=d.vgrad(shade(inner, -0.35), shade(inner, 0.2))),
                lit_box(d, -116, -10, 232, 96, 8, c),
                lit_box(d, -36, 26, 72, 16, 8, BRASS)]
    out = [d.rrect(-112, -77, 224, 154, 8, fill=shade(c, -0.55)),
           lit_box(d, -110, -75, 220, 150, 8, c),
           d.rrect(-96, -62, 192, 124, 6, fill="none", stroke=shade(c, -0.25), width=2),
           lit_box(d, -36, -40, 72, 16, 8, BRASS)]
    if lock == "key":
        out += keyhole(d, 0, 20, 1.2)
    elif lock:
        out += [d.path("M-18 10 Q-18 -10 0 -10 Q18 -10 18 10", stroke=STEEL, width=6),
                lit_box(d, -30, 8, 60, 46, 8, lock)]
        for i in range(4):
            if shapes:  # a symbol lock: its four dials as they start, each on the circle
                out.append(lock_symbol(d, "circle", -19 + 12.7 * i, 31, 5.5, SYMBOL_START))
            else:
                out.append(d.rect(-24 + 12.5 * i, 20, 10, 22, fill="#ffffff"))
    return out


CLOCK_NEEDLE = 0.39   # the wall clock's needle against the needle dial's own (150 long)
CLOCK_START = 45      # where the needle points before the dial is worked


def clock_needle(d, rotation):
    """The wall clock's needle, as the needle dial up close draws it, pivoting at (0, -5)."""
    r = 150
    return at([d.polygon([-8, 0, 0, -r + 6, 8, 0, 0, 14], fill=INK),
               d.circle(0, -r, 8, fill="#c0392b"),
               d.circle(0, 0, 14, fill=d.rgrad("#e8c060", "#a07820"), stroke=INK, width=2)],
              0, -5, CLOCK_NEEDLE, rotation)


def face_mark(d, r):
    """One of the clock's eight marks, printed flat on its face: a thin ring round a dot."""
    return [d.circle(0, 0, r - 1.5, fill="#f3e6c4", stroke="#8a6a30", width=3),
            d.circle(0, 0, r * 0.3, fill="#8a6a30")]


def wall_clock(d, f):
    """The wall clock, 230 x 200, the needle dial up close: eight printed marks round the face
    and one needle. Frames 1-5 its glass door shut (5 the latch springing), frame 6 open, its
    needle (a separate drawing) left where the last mark was."""
    c = WOOD
    out = [d.rrect(-108, -92, 230, 200, 20, fill="#000000", opacity=0.25),
           lit_box(d, -115, -100, 230, 200, 20, c),
           d.circle(0, -5, 80, fill=d.rgrad("#fffaf0", "#eadcb8"), stroke=line_col(CREAM), width=2)]
    for k in range(24):
        a = math.radians(k * 15)
        out.append(d.line(70 * math.sin(a), -5 - 70 * math.cos(a), 76 * math.sin(a),
                          -5 - 76 * math.cos(a), "#4d5656", 1.2))
    for k in range(8):
        a = math.radians(k * 45)
        out.append(at(face_mark(d, 18), 58 * math.sin(a), -5 - 58 * math.cos(a), 7 / 18))
    if f < 6:
        shift = [0, 0, 3, 6, 10, 14][f - 1]
        out += [clock_needle(d, CLOCK_START),
                d.circle(0, -5, 84, fill="#bfe3ee", opacity=0.25, stroke=BRASS, width=5),
                lit_box(d, 80 + shift, -16, 16, 24, 4, BRASS)]
    else:
        out += [d.ellipse(-92, -5, 20, 84, fill="#bfe3ee", opacity=0.4, stroke=BRASS, width=4),
                d.rrect(-60, 30, 120, 50, 8, fill=shade(c, -0.5))]
    return out


def screwed_panel(d, f):
    """The screwed panel, 300 x 220: four screws come out over frames 2..13, 14 is the hole."""
    if f == 14:
        # through the hole, a lit brick room with a plank floor beyond: there is more to see
        return [d.rrect(-150, -110, 300, 220, 8, fill=shade(PANEL, -0.5)),
                brick_wall(d, -136, -96, 272, 130), planks(d, -136, 34, 272, 62),
                d.rect(-136, 34, 272, 8, fill="#000000", opacity=0.3),
                d.rrect(-136, -96, 272, 192, 6, fill=d.rgrad("#000000", "#000000", inner_opacity=0,
                                                             outer_opacity=0.75)),
                d.rrect(-136, -96, 272, 192, 6, fill="none", stroke="#120c08", width=8),
                soft_glow(d, 0, 20, 120, GLOW, 0.15),
                at(panel_plate(d, 13), 200, 40, 0.5, -18)]
    return panel_plate(d, f)


def panel_plate(d, f):
    out = [d.rect(-144, -102, 300, 220, fill="#000000", opacity=0.2),
           lit_box(d, -150, -110, 300, 220, 8, "#8d949c"),
           d.rrect(-134, -94, 268, 188, 6, fill="none", stroke=shade("#8d949c", -0.25), width=2),
           [d.line(-120, y, 120, y, shade("#8d949c", 0.25), 3) for y in (-40, 0, 40)]]
    out_screws = max(0, min(4, (f - 1) // 3)) if f else 0
    turning = (f - 1) % 3 if f and f > 1 else 0
    for i, (x, y) in enumerate(((-128, -88), (128, -88), (-128, 88), (128, 88))):
        if i >= out_screws:
            out.append(at(slot_screw(d, 0, 0, 10), x, y, 1, 30 * turning if i == out_screws else 0))
        else:
            out.append(d.circle(x, y, 5, fill="#2a2a2a"))
    return out


def glass(d, f):
    """The tall glass, 220 x 200: foggy, wiped over frames 2..4, clear at 5."""
    clear = (f - 1) / 4
    out = [d.rrect(-104, -94, 220, 200, 10, fill="#000000", opacity=0.2),
           lit_box(d, -110, -100, 220, 200, 10, OAK),
           d.rect(-94, -84, 188, 168, fill=d.vgrad("#cfe6ee", "#9cc3d0")),
           d.rect(-94, -84, 188, 168, fill="#f4f6f7", opacity=0.85 * (1 - clear))]
    if f > 1:
        # the wiped trace stays inside the glass: its ends and half its widest stroke (19)
        # keep clear of the frame at every frame
        out.append(d.path("M-56 40 Q-30 -30 0 26 Q30 -30 56 36", stroke="#ffffff",
                          width=8 + 6 * f, opacity=0.25))
    out.append(d.polygon([-94, -84, -30, -84, -94, 0], fill="#ffffff", opacity=0.25))
    return out


LAMP_COLOURS = ["#3a7bd5", "#e0443a", "#f4d03f", "#3fb86a"]   # left to right when lit


def lamps(d, lit):
    """Four lamps on a board, 300 x 170; lit they glow in their colours."""
    out = [d.rrect(-146, -80, 300, 170, 14, fill="#000000", opacity=0.25),
           lit_box(d, -150, -85, 300, 170, 14, WOOD)]
    for i in range(4):
        x = -105 + 70 * i
        c = LAMP_COLOURS[i] if lit else "#8a8f96"
        if lit:
            out.append(soft_glow(d, x, -30, 46, c, 0.6))
        out += [d.rrect(x - 10, -8, 20, 16, 3, fill=IRON),
                d.circle(x, -30, 22, fill=d.rgrad(shade(c, 0.5), c), stroke=line_col(c), width=2)]
    return out


def switch(d):
    return [lit_box(d, -40, -26, 80, 52, 10, CREAM), lit_box(d, -12, -18, 24, 36, 6, "#f5b041")]


def cupboard(d, opened=False, lock="#2f6b6b", cells=4):
    """A cupboard door 200 x 220; open shows the dark inside and the door swung aside."""
    c = shade(OAK, 0.05)
    if opened:
        return [d.rrect(-100, -110, 200, 220, 6, fill=shade(c, -0.6)),
                d.rrect(-90, -100, 180, 200, 4, fill=d.vgrad(shade(c, -0.75), shade(c, -0.5))),
                d.rect(-90, 10, 180, 8, fill=shade(c, -0.3)),
                d.polygon([-100, -110, -140, -96, -140, 124, -100, 110], fill=d.hgrad(shade(c, -0.2), c),
                          stroke=line_col(c), width=2)]
    out = [lit_box(d, -100, -110, 200, 220, 6, c),
           d.rrect(-84, -94, 168, 188, 4, fill="none", stroke=shade(c, -0.3), width=3),
           lit_box(d, 60, -20, 14, 40, 6, BRASS),
           lit_box(d, -36, -20, 72, 44, 8, lock)]
    if cells == "shapes":  # its four dials as they start, each on the circle
        for i in range(4):
            out.append(lock_symbol(d, "circle", -24 + 16 * i, 2, 6, SYMBOL_START))
    else:
        for i in range(cells):
            out.append(d.rect(-6 * cells + 1 + 12 * i, -10, 10, 24, fill="#ffffff"))
    return out


def wardrobe(d, inner_open=False):
    c = "#5a3a5e"
    return [d.shadow(0, 172, 170, 16, 0.3),
            lit_box(d, -150, -170, 300, 340, 10, c),
            lit_box(d, -160, -184, 320, 22, 6, shade(c, 0.1)),
            d.line(0, -160, 0, 160, shade(c, -0.4), 2)]


def wardrobe_door(d, opened=False):
    c = shade("#5a3a5e", 0.1)
    if opened:
        return [d.rrect(-110, -120, 220, 240, 6, fill="#1a1218"),
                d.rect(-100, -100, 200, 6, fill="#6a6a70"),
                d.polygon([-110, -120, -160, -100, -160, 140, -110, 120], fill=d.hgrad(shade(c, -0.2), c),
                          stroke=line_col(c), width=2)]
    return [lit_box(d, -110, -120, 220, 240, 8, c),
            d.rrect(-94, -104, 188, 208, 6, fill="none", stroke=shade(c, 0.25), width=2),
            lit_box(d, -26, -10, 52, 40, 8, "#3fb86a"),
            [d.rect(-22 + 11.5 * i, -2, 9, 22, fill="#ffffff") for i in range(4)],
            lit_box(d, 80, -20, 12, 40, 5, BRASS)]


def stuck_drawer(d, f):
    """The stuck drawer, 240 x 160: frames 2..5 prised by the crowbar, 6 open."""
    c = shade(PLANK, 0.1)
    if f == 6:
        return drawer(d, True, None, c)
    gap = [0, 2, 6, 10, 16][f - 1]
    out = [d.rrect(-122, -82, 244, 164, 6, fill=shade(c, -0.6)),
           at([lit_box(d, -120, -80, 240, 160, 6, c),
               d.line(-100, -20, 100, -20, shade(c, -0.25), 2), d.line(-100, 30, 100, 30, shade(c, -0.25), 2),
               d.rrect(-40, -50, 80, 16, 6, fill=shade(c, -0.5))], 0, gap)]
    if f > 1:
        out.append(at(crowbar(d), 80, -60 + gap, 0.8, -40 + 5 * f))
    return out


def taped_box(d, f):
    """The taped box, 280 x 200; frames 2..23 the tape is cut, 24 open with a lock inside,
    25 the inner lid up."""
    c = "#c08a52"
    out = [d.ellipse(0, 104, 160, 14, fill="#000000", opacity=0.25)]
    if f >= 24:
        out += [d.path("M-140 -40 L-120 -150 L120 -150 L140 -40 Z", fill=d.vgrad(shade(c, -0.25), c),
                       stroke=line_col(c), width=2),
                lit_box(d, -140, -40, 280, 140, 8, c),
                d.rrect(-126, -34, 252, 50, 6, fill=shade(c, -0.6))]
        if f == 24:
            out += [lit_box(d, -60, -30, 120, 60, 10, IRON), [d.rect(-50 + 26 * i, -18, 20, 34, fill="#ffffff")
                                                         for i in range(4)]]
        return out
    out += [lit_box(d, -140, -100, 280, 200, 8, c),
            d.line(-140, -40, 140, -40, shade(c, -0.3), 2)]
    cut = (f - 1) / 22
    tape = "#d9d2b8"
    out.append(d.rect(-24, -100, 48, 200, fill=tape, opacity=0.9))
    out.append(d.rect(-140, -64, 280, 40, fill=tape, opacity=0.9))
    if f > 1:
        out.append(d.line(-140, -44, -140 + 280 * cut, -44, "#5a3a20", 3))
    return out


def lamp_top(d, y, lit):
    """The light box's lamp holder standing on its top edge y: a steel hood and socket; empty,
    a dashed outline shows the lamp that goes in; lit, the lamp glows in it."""
    out = [lit_box(d, -40, y - 16, 80, 18, 6, STEEL),
           lit_box(d, -18, y - 36, 36, 22, 4, STEEL),
           [d.line(-14, y - 30 + 6 * i, 14, y - 30 + 6 * i, IRON, 2) for i in range(3)]]
    cy = y - 36 - 28
    if lit:
        out += [soft_glow(d, 0, cy, 90, GLOW, 0.7),
                d.circle(0, cy, 30, fill=d.rgrad("#fffbe8", "#f4d03f"), stroke="#b7950b", width=2)]
    else:
        out.append(d.path(f"M-12 {y - 36} C-44 {cy + 10} -34 {cy - 30} 0 {cy - 30} "
                          f"C34 {cy - 30} 44 {cy + 10} 12 {y - 36}", stroke="#f4ead2", width=4,
                          opacity=0.9).replace("<path ", '<path stroke-dasharray="9 7" ', 1))
    return out


def board_frame(d, f):
    """The light box on the table, 320 x 200 and its lamp holder on top: 1 dark, its holder
    empty; 2 the lamp in, the screen lit with the scrambled picture; 3 the screen swung open
    on its dark inside."""
    out = [d.rrect(-154, -94, 320, 200, 12, fill="#000000", opacity=0.25),
           lit_box(d, -160, -100, 320, 200, 12, WOOD),
           lamp_top(d, -100, f > 1)]
    if f == 1:  # the frosted screen, unlit
        out += [d.rrect(-104, -86, 208, 172, 8, fill=d.vgrad("#5d6770", "#3a4048"), stroke=shade(WOOD, -0.5), width=3),
                # a picture in nine parts waits on it, too dark to see
                [d.line(-104 + 208 * i / 3, -82, -104 + 208 * i / 3, 82, "#8a96a0", 1.5, opacity=0.5)
                 for i in (1, 2)],
                [d.line(-100, -86 + 172 * i / 3, 100, -86 + 172 * i / 3, "#8a96a0", 1.5, opacity=0.5)
                 for i in (1, 2)],
                d.polygon([-98, -80, -30, -80, -98, 10], fill="#ffffff", opacity=0.12)]
    if f == 2:
        out += [soft_glow(d, 0, 0, 150, GLOW, 0.4),
                d.rrect(-104, -86, 208, 172, 8, fill="#fffbe8", stroke=shade(WOOD, -0.5), width=3)]
        for k in range(9):
            out.append(d.rect(-96 + 64 * (k % 3), -80 + 54 * (k // 3), 60, 50, fill=TILE_COLOURS[k],
                              opacity=0.85))
    if f == 3:
        out += [d.rrect(-104, -86, 208, 172, 8, fill=d.vgrad("#1a120c", "#3a2a20"), stroke=shade(WOOD, -0.5), width=3),
                d.polygon([-104, -86, -150, -70, -150, 100, -104, 86], fill="#fffbe8", stroke=shade(WOOD, -0.5),
                          width=2, opacity=0.9)]
    return out


TILE_COLOURS = ["#7fb3d5", "#aed6f1", "#f7dc6f", "#5dade2", "#f5cba7", "#85c1e9",
                "#58d68d", "#7dcea0", "#a9dfbf"]


def tile_piece(d, p, size=96):
    """Piece p (1..9) of the board's picture: a sailing boat under a sun, cut into 3 x 3."""
    col, row = (p - 1) % 3, (p - 1) // 3
    ox, oy = -size / 2 - col * size, -size / 2 - row * size
    pic = [d.rect(0, 0, 3 * size, 3 * size, fill=d.vgrad("#8ec9ec", "#e8f4fa")),
           d.circle(2.35 * size, 0.6 * size, 0.42 * size, fill="#f7c948", stroke="#e09a20", width=3),
           d.rect(0, 2.1 * size, 3 * size, 0.9 * size, fill=d.vgrad("#3d7fb5", "#1f4f7a")),
           d.path(f"M{0.4 * size} {2.2 * size} L{2.5 * size} {2.2 * size} L{2.1 * size} {2.6 * size} "
                  f"L{0.8 * size} {2.6 * size} Z", fill="#a8553f", stroke="#5a2a1a", width=3),
           d.rect(1.42 * size, 0.35 * size, 10, 1.85 * size, fill="#5a3a20"),
           d.polygon([1.55 * size, 0.45 * size, 1.55 * size, 2.05 * size, 2.4 * size, 2.05 * size],
                     fill="#fdfefe", stroke="#aab7b8", width=3),
           d.polygon([1.38 * size, 0.7 * size, 1.38 * size, 2.05 * size, 0.7 * size, 2.05 * size],
                     fill="#f5b7b1", stroke="#c0707a", width=3),
           [d.path(f"M{x} {2.75 * size} q20 -14 40 0", stroke="#ffffff", width=3, opacity=0.7)
            for x in (30, 150, 220)]]
    # the piece is a square filled with the whole picture as a pattern, shifted to its part, so
    # the square is all that is painted (and all that its bounds hold)
    pid = f"tile{p}"
    inner = "\n".join(x if isinstance(x, str) else x.svg() for x in _flat(pic))
    return [f'<pattern id="{pid}" patternUnits="userSpaceOnUse" x="{ox}" y="{oy}" '
            f'width="{3 * size}" height="{3 * size}">{inner}</pattern>',
            d.rect(-size / 2, -size / 2, size, size, fill=f"url(#{pid})", stroke="#ffffff", width=2)]


def _flat(parts):
    for x in parts:
        if isinstance(x, (list, tuple)):
            yield from _flat(x)
        else:
            yield x


def exit_door(d, f):
    """The exit door, 260 x 360: 1 locked, 2..6 the key turns and the door opens."""
    c = "#3e5a4a"
    out = [lit_box(d, -140, -190, 280, 380, 6, shade(PANEL, -0.1))]
    swing = [0, 0, 0, 10, 40, 90][f - 1]
    if swing:
        out.append(d.rect(-124, -174, 248, 364, fill=d.vgrad("#1c1a18", "#3a3028")))
    w = 248 - swing * 2
    out += [lit_box(d, -124, -174, w, 364, 4, c),
            d.rrect(-104, -150, w - 40, 140, 6, fill="none", stroke=shade(c, 0.2), width=3),
            d.rrect(-104, 10, w - 40, 150, 6, fill="none", stroke=shade(c, 0.2), width=3)]
    kx = -124 + w - 30
    out += [lit_box(d, kx - 14, -30, 28, 60, 8, BRASS)]
    if f == 1:
        out += keyhole(d, kx, 0, 0.9)
    else:
        out.append(at(exit_key(d), kx, 0, 0.7, 90 if f > 2 else 0))
    return out


def corridor(d, f):
    """The exit corridor, 300 x 380: closed off by its door (1..6), then a hatch with a ring
    in its ceiling (7..9), the hook on the ring (10), the hatch opening (11, 12), daylight (13)."""
    out = [d.rect(-150, -190, 300, 380, fill=d.vgrad("#2a2420", "#4a3c30")),
           d.polygon([-150, 190, -60, 90, 60, 90, 150, 190], fill=shade(PLANK, -0.2)),
           d.polygon([-150, -190, -60, -110, 60, -110, 150, -190], fill="#1e1a16"),
           d.rect(-60, -110, 120, 200, fill=shade(BRICK, -0.3))]
    if f <= 6:
        out.append(at(exit_door(d, 1), 0, 0, 1.05))
        return out
    hatch = {11: 20, 12: 60, 13: 60}.get(f, 0)
    if f >= 11:
        out.append(soft_glow(d, 0, -150, 160, "#fffbe0", 0.8 if f == 13 else 0.5))
    out += [d.ellipse(0, -150, 60, 18, fill="#fffbe0" if f >= 11 else "#3a3028"),
            at(d.ellipse(0, 0, 60, 18, fill=IRON, stroke="#222222", width=2), 0, -150 - hatch, 1),
            d.circle(0, -126 - hatch, 10, fill="none", stroke=BRASS, width=4)]
    if f >= 10:
        out.append(at(hook(d), 0, -80 - hatch, 1.2))
    if f == 13:
        out.append(d.rect(-150, -190, 300, 380, fill="#fffbe0", opacity=0.55))
    return out


# ---------------------------------------------------------------------------- items

def chain_box(d, f=1):
    """The chain box: chained (1), the chain cut over 2..5, open with the card (6)."""
    c = "#6e4a2a"
    out = []
    if f == 6:
        out += [d.path("M-130 -20 L-110 -130 L110 -130 L130 -20 Z", fill=d.vgrad(shade(c, -0.2), c),
                       stroke=line_col(c), width=2),
                lit_box(d, -130, -20, 260, 100, 8, c), d.rrect(-118, -14, 236, 34, 5, fill=shade(c, -0.6))]
        return out
    out += [lit_box(d, -130, -70, 260, 150, 8, c), d.line(-130, -20, 130, -20, shade(c, -0.35), 2)]
    cut = f - 1
    for i in range(9):
        x = -120 + 30 * i
        if cut and 3 <= i <= 4 + cut // 2:
            continue
        out.append(d.ellipse(x, 10, 15, 9, fill="none", stroke=STEEL, width=5))
    # the chain runs out to the right, to its padlock
    if f < 6:
        for i in range(5):
            if cut and i == 1:
                continue
            out.append(d.ellipse(150 + 28 * i, 10 + 6 * i, 14, 8, fill="none", stroke=STEEL, width=5))
        out += [d.path("M262 20 Q262 -6 284 -6 Q306 -6 306 20", stroke=STEEL, width=8),
                lit_box(d, 252, 18, 64, 56, 10, IRON), keyhole(d, 284, 44, 0.7, STEEL)]
    return out


def small_key(d):
    return at(upright_key(d, "#c9a227", 2), 0, 0, 0.8, 40)


def exit_key(d):
    c = "#e0b040"
    return [d.circle(0, -56, 26, fill=d.vgrad(shade(c, 0.3), shade(c, -0.2)), stroke=line_col(c), width=2),
            d.polygon(star_points(0, -56, 14, 14 * 0.45), fill=shade(c, -0.35)),
            lit_box(d, -6, -32, 12, 90, 3, c), lit_box(d, 5, 30, 20, 10, 2, c), lit_box(d, 5, 46, 14, 10, 2, c)]


def bolt_cutter(d):
    return [d.path("M-90 -30 L10 -4", stroke="#c0392b", width=14), d.path("M-90 30 L10 4", stroke="#c0392b", width=14),
            d.path("M10 -4 L70 -14 L90 -4", stroke=STEEL, width=10),
            d.path("M10 4 L70 14 L90 4", stroke=STEEL, width=10), d.circle(10, 0, 8, fill=IRON)]


def turning_card(d, c, back="#f4f6f7", face=()):
    """A card 160 x 112 around (0, 0) in colour c whose bottom right corner curls up to show
    its pale other side, a curved arrow beside the curl: it turns over. face: what its front
    shows."""
    x0, y0, x1, y1, k = -80, -56, 80, 56, 34
    outline = [x0, y0, x1, y0, x1, y1 - k, x1 - k, y1, x0, y1]
    return [d.polygon([v + 4 for v in outline], fill="#000000", opacity=0.25),
            d.polygon(outline, fill=d.vgrad(shade(c, 0.14), shade(c, -0.14)), stroke=line_col(c), width=2),
            face,
            # the curl: the corner lifted, its pale back showing, its shadow on the card
            d.polygon([x1 - k, y1, x1, y1 - k, x1 - k * 1.05, y1 - k * 1.05], fill="#000000", opacity=0.3),
            d.polygon([x1 - k, y1, x1, y1 - k, x1 - k * 0.92, y1 - k * 0.92], fill=back,
                      stroke=shade(back, -0.3), width=1.5),
            # the arrow: turn me
            d.path(f"M{x1 - 70} {y1 - 10} Q{x1 - 66} {y1 - 52} {x1 - 28} {y1 - 60}", stroke="#ffffff",
                   width=5, opacity=0.85),
            d.polygon([x1 - 30, y1 - 72, x1 - 14, y1 - 60, x1 - 32, y1 - 50], fill="#ffffff", opacity=0.85)]


def clock_card(d, opened=False):
    """The clock card: a small clock face with three dots beside the marks, one, two and three
    dots for the first, second and last mark."""
    if not opened:
        # its front: a clock face with its marks and no hands (no time to read)
        return turning_card(d, "#1f5f8b", face=[d.circle(-16, -6, 34, fill=CREAM, stroke=INK, width=2),
                                                 [d.circle(-16 + 24 * math.cos(math.radians(45 * k)),
                                                           -6 + 24 * math.sin(math.radians(45 * k)), 3.5,
                                                           fill=INK) for k in range(8)],
                                                 d.circle(-16, -6, 4, fill=INK)])
    out = [note_paper(d, -220, -150, 440, 300, "#f4f8fb", fold=False),
           d.circle(0, 0, 120, fill=CREAM, stroke=INK, width=4), d.circle(0, 0, 8, fill=INK)]
    for k in range(1, 9):
        a = math.radians(-90 + 45 * (k - 1))
        out.append(at(face_mark(d, 18), 95 * math.cos(a), 95 * math.sin(a), 12 / 18))
    for step, k in enumerate((8, 5, 4), 1):
        a = math.radians(-90 + 45 * (k - 1))
        cx, cy = 145 * math.cos(a), 145 * math.sin(a)
        out.append(d.line(0, 0, 70 * math.cos(a), 70 * math.sin(a), "#c0392b", 3, opacity=0.7))
        for j in range(step):
            out.append(d.circle(cx + (j - (step - 1) / 2) * 16, cy, 6, fill="#c0392b"))
    return out


def screwdriver(d):
    return kit_screwdriver(d, "#2e86c1", STEEL)


def makeup_case(d, opened=False):
    c = "#c0506f"
    if opened:
        return [lit_box(d, -200, -130, 400, 110, 16, shade(c, -0.1)), d.rrect(-180, -116, 360, 80, 8, fill="#e8eef2", opacity=0.8),
                lit_box(d, -200, -20, 400, 140, 16, c),
                [d.circle(-130 + 64 * i, 40, 22, fill=cc, stroke="#ffffff", width=3)
                 for i, cc in ((0, "#f5b7b1"), (1, "#d98880"), (3, "#f8c471"), (4, "#85c1e9"))],
                d.rrect(-22, -8, 44, 96, 10, fill=shade(c, -0.5))]  # the lipstick's slot
    return [lit_box(d, -110, -60, 220, 120, 18, c), d.line(-110, -4, 110, -4, shade(c, -0.35), 2),
            lit_box(d, -20, -12, 40, 16, 6, BRASS), d.circle(40, -34, 8, fill="#ffffff", opacity=0.5)]


def lipstick(d):
    return [lit_box(d, -20, 0, 40, 60, 6, "#2a2a30"), lit_box(d, -16, -26, 32, 28, 4, BRASS),
            d.path("M-12 -26 L-12 -50 L12 -64 L12 -26 Z", fill="#d0303a")]


def lamp_box(d, opened=False):
    c = "#b7950b"
    if opened:
        return [d.path("M-150 -20 L-130 -120 L130 -120 L150 -20 Z", fill=d.vgrad(shade(c, -0.2), c),
                       stroke=line_col(c), width=2),
                lit_box(d, -150, -20, 300, 110, 10, c), d.rrect(-136, -14, 272, 40, 6, fill=shade(c, -0.6))]
    # on its lid four grey lamps, as the lamp board's are before they are lit: no colours to read
    return [lit_box(d, -150, -70, 300, 150, 12, c), d.line(-150, -20, 150, -20, shade(c, -0.35), 2),
            [d.circle(-60 + 40 * i, 30, 14, fill=d.rgrad(shade("#8a8f96", 0.5), "#8a8f96"),
                      stroke=line_col("#8a8f96"), width=2) for i in range(4)]]


def lamp(d):
    return [d.circle(0, -14, 34, fill=d.rgrad("#fffbe8", "#f4d03f"), stroke="#b7950b", width=2),
            lit_box(d, -16, 18, 32, 30, 4, STEEL), [d.line(-16, 26 + 7 * i, 16, 26 + 7 * i, IRON, 2) for i in range(3)]]


def number_note(d, opened=False, dots=False):
    if not opened:
        return [note_paper(d, -80, -60, 160, 120, "#eafaf1"), scribble(d, -64, -30, 120, 4, 20, "#1e8449")]
    return [note_paper(d, -200, -130, 400, 260, "#f6fbf7", fold=False),
            order_dots(d, NOTE, "#1e6a3a") if dots else ""]


def crowbar(d):
    return [d.path("M-90 60 L60 -60 Q80 -76 96 -60", stroke="#c0392b", width=14),
            d.path("M-90 60 L-100 76", stroke=STEEL, width=14)]


SYMBOL_CARD = (("circle", 4), ("triangle", 1), ("square", 3), ("star", 2))  # shape, order


def symbol_card(d, opened=False):
    c = "#5a3a5e"  # the colour of the cupboard whose lock it opens
    if not opened:  # its front: one white symbol, no row to read
        return turning_card(d, c, "#f7f1fa", [lock_symbol(d, "star", -18, -8, 26, "#ffffff")])
    out = [note_paper(d, -220, -130, 440, 260, "#f7f1fa", fold=False)]
    cols = {"triangle": "#f08cae", "star": "#f4d03f", "square": "#7fd1c7", "circle": "#f5a25d"}
    for i, (k, order) in enumerate(SYMBOL_CARD):
        x = -150 + 100 * i
        out.append(lock_symbol(d, k, x, -10, 38, cols[k], shade(cols[k], -0.45)))
        for j in range(order):
            out.append(d.circle(x - 8 * (order - 1) + 16 * j, 60, 5, fill=c))
    return out


def digit_card(d, opened=False, dots=False):
    c = "#4a4f57"  # the colour of the lock in the taped box
    if not opened:
        # its front: the taped parcel whose lock it opens, no lines as on the number note
        return turning_card(d, c, "#f3f4f6", [lit_box(d, -50, -34, 64, 50, 4, "#c8a06a"),
                                               d.rect(-50, -16, 64, 10, fill="#efe2c4"),
                                               d.rect(-23, -34, 10, 50, fill="#efe2c4")])
    return [note_paper(d, -200, -130, 400, 260, "#f3f4f6", fold=False),
            order_dots(d, DIGIT_CARD, "#3a3f47") if dots else ""]


# The number note and the digit card: four numbers in any order, dots under each for its place
# in the code (the poster's and the calendar's way). (number, order) left to right.
NOTE = ((3, 3), (8, 4), (4, 1), (7, 2))
DIGIT_CARD = ((10, 2), (8, 4), (6, 1), (4, 3))
CARD_X = (-135, -45, 45, 135)   # the numbers' centres on a card (its own space, unscaled)


def order_dots(d, entries, ink):
    out = []
    for x, (_, order) in zip(CARD_X, entries):
        for j in range(order):
            out.append(d.circle(x - 9 * (order - 1) + 18 * j, 62, 6, fill=ink))
    return out


def knife(d):
    return [lit_box(d, -90, -12, 70, 24, 8, WOOD), [d.circle(-76 + 20 * i, 0, 3, fill=BRASS) for i in range(3)],
            d.path("M-20 -10 L80 -10 Q100 -2 90 10 L-20 10 Z", fill=d.vgrad("#e8ecef", STEEL), stroke=line_col(STEEL), width=1.5)]


def rope_box(d, f=1):
    """The rope box: 1 its lid tied down by a rope that runs to a big knot on the right; 2 the
    knot cut, the lid up and the box's dark inside open."""
    c = "#8a5a36"
    rope = "#d9b77a"
    if f == 1:
        return [lit_box(d, -130, -60, 260, 140, 10, c), d.line(-130, -10, 130, -10, shade(c, -0.35), 2),
                # the rope round the box, holding the lid down, and on to its knot
                d.rect(52, -62, 16, 144, fill=rope, stroke="#8a6a30", width=1.5),
                d.path("M60 -50 Q160 -90 260 -20", stroke=rope, width=14),
                d.circle(260, -20, 30, fill=d.rgrad("#e9c98a", "#b98a43"), stroke="#8a6a30", width=3),
                d.path("M240 -34 Q262 -4 282 -34", stroke="#8a6a30", width=3),
                d.path("M262 8 Q270 50 250 80", stroke=rope, width=12)]
    return [d.path("M-130 -10 L-110 -130 L110 -130 L130 -10 Z", fill=d.vgrad(shade(c, -0.2), c),
                   stroke=line_col(c), width=2),
            lit_box(d, -130, -10, 260, 90, 8, c), d.rrect(-118, -4, 236, 34, 5, fill=shade(c, -0.6)),
            # the cut rope: its ends hang loose
            d.path("M60 80 Q70 40 60 0", stroke=rope, width=12),
            d.path("M150 -40 Q170 10 160 60", stroke=rope, width=12),
            d.path("M230 -10 Q250 40 240 80", stroke=rope, width=12)]


def hook(d):
    return [d.path("M0 -60 L0 20 Q0 50 -26 50 Q-50 50 -50 24", stroke=IRON, width=10),
            d.circle(0, -64, 10, fill="none", stroke=IRON, width=6)]


def scissors(d):
    """The scissors that lay behind the tile board: two blades crossed, two ring handles."""
    blade = d.vgrad("#eef1f3", STEEL)
    return [d.path("M-6 4 L84 -34 L90 -26 Z", fill=blade, stroke=line_col(STEEL), width=1.5),
            d.path("M-6 -4 L84 34 L90 26 Z", fill=blade, stroke=line_col(STEEL), width=1.5),
            d.path("M-6 4 L-40 30", stroke="#c0392b", width=9),
            d.path("M-6 -4 L-40 -30", stroke="#c0392b", width=9),
            d.circle(-56, 38, 18, fill="none", stroke="#c0392b", width=9),
            d.circle(-56, -38, 18, fill="none", stroke="#c0392b", width=9),
            d.circle(0, 0, 6, fill=IRON)]