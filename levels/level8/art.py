"""Level 8's pictures: a girl's bedroom in lilac, with white painted furniture, a teal sofa and
a plum door. Each thing is drawn once around its own origin at close-up size; the overview
and the view copies show the same drawing scaled down.
"""
import math

from svgkit import (LOCK_SYMBOL_COLOURS, LOCK_SYMBOLS, at, keyhole, line_col, lit_box, lock_symbol,
                    note_paper, screwdriver as kit_screwdriver, shade, slot_screw, soft_glow,
                    star_points, upright_key)

WALL = "#c9b4d8"
WALL_DOT = "#dccbe6"
FLOOR = "#7f8ba6"       # blue-grey carpet
SKIRT = "#f4eef6"
WHITE = "#f1ebe3"       # painted furniture
PINK = "#ec8db0"
TEAL = "#4e9c95"        # the sofa
YELLOW = "#f2d77e"      # the duvet
PLUM = "#6d4d7e"        # the door
BRASS = "#d4a843"
STEEL = "#a9b0b8"
DARK = "#2b2735"
WOOD = "#b98256"
INK = "#3a2d44"
GLOW = "#fff1c2"

FLOOR_Y = 470


# ---------------------------------------------------------------------------- the room

def wall(d, x, y, w, h, dot=48):
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(WALL, 0.1), shade(WALL, -0.1)))]
    row = 0
    yy = y + dot / 2
    while yy < y + h:
        xx = x + (dot / 2 if row % 2 else 0)
        while xx < x + w:
            out.append(d.polygon([xx, yy - 6, xx + 6, yy, xx, yy + 6, xx - 6, yy],
                                 fill=WALL_DOT, opacity=0.8))
            xx += dot
        yy += dot
        row += 1
    out.append(d.rect(x, y, w, 30, fill=shade(WALL, -0.15), opacity=0.35))
    return out


def floor(d, x, y, w, h):
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(FLOOR, -0.15), shade(FLOOR, 0.08)))]
    for i in range(0, int(h), 14):
        out.append(d.rect(x, y + i, w, 1.5, fill=shade(FLOOR, 0.12), opacity=0.35))
    return out


def skirting(d, x, y, w, h=22):
    return [d.rect(x, y, w, h, fill=d.vgrad(SKIRT, shade(SKIRT, -0.15))),
            d.rect(x, y + h - 2, w, 2, fill=shade(SKIRT, -0.4))]


def room_back(d, floor_y=FLOOR_Y):
    return [wall(d, 0, 0, 1280, floor_y), floor(d, 0, floor_y, 1280, 800 - floor_y),
            skirting(d, 0, floor_y - 22, 1280),
            d.rect(0, floor_y, 1280, 16, fill="#000000", opacity=0.12)]


def rug(d, cx, cy, rx, ry):
    return [d.ellipse(cx, cy, rx, ry, fill=shade(PINK, 0.35)),
            d.ellipse(cx, cy, rx - 10, ry - 7, fill=d.vgrad(shade(PINK, 0.1), shade(PINK, -0.1))),
            d.ellipse(cx, cy, rx * 0.65, ry * 0.6, fill="none", stroke=shade(PINK, 0.45),
                      width=3)]


def ceiling_lamp(d, x, y):
    return [d.line(x, 0, x, y - 30, "#6b6270", 2),
            soft_glow(d, x, y + 40, 180, GLOW, 0.35),
            d.path(f"M{x - 46} {y} Q{x} {y - 62} {x + 46} {y} Z",
                   fill=d.vgrad(shade(PINK, 0.2), shade(PINK, -0.1)), stroke=line_col(PINK), width=2),
            d.ellipse(x, y + 2, 20, 8, fill=GLOW)]


# ---------------------------------------------------------------------------- furniture

def sofa(d):
    """Around (0, 0): 620 x 300, feet on y = 150."""
    c = TEAL
    return [d.shadow(0, 154, 330, 22, 0.3),
            [lit_box(d, lx, 128, 24, 26, 5, shade(WOOD, -0.2)) for lx in (-280, 256)],
            lit_box(d, -290, -140, 580, 190, 46, shade(c, -0.05)),
            [lit_box(d, cx - 126, -120, 252, 150, 34, c) for cx in (-132, 132)],
            [d.circle(cx + dx, -50, 5, fill=shade(c, -0.3)) for cx in (-132, 132)
             for dx in (-60, 0, 60)],
            lit_box(d, -290, 30, 580, 104, 22, shade(c, -0.12)),
            d.rrect(-270, 36, 540, 14, 7, fill=shade(c, 0.25), opacity=0.5),
            [lit_box(d, ax, -50, 80, 190, 36, shade(c, 0.03)) for ax in (-318, 238)],
            lit_box(d, 150, -70, 100, 96, 24, PINK),
            d.circle(200, -22, 14, fill=shade(PINK, 0.4))]


def sofa_at(d, xy, s):
    """The sofa placed as the overview has it."""
    return at(sofa(d), xy[0], xy[1], s)


def bed(d):
    """Around (0, 0): 700 wide; feet on y = 190."""
    return [d.shadow(0, 192, 370, 24, 0.3),
            lit_box(d, -350, -200, 60, 390, 18, WHITE),
            lit_box(d, 290, -60, 60, 250, 18, WHITE),
            [d.circle(-320, -200, 14, fill=d.vgrad(shade(PINK, 0.2), PINK), stroke=line_col(PINK),
                      width=1.5)],
            lit_box(d, -300, 20, 600, 140, 14, WHITE),
            lit_box(d, -300, -30, 600, 70, 20, "#fbfbf8"),
            d.path("M-250 -40 Q0 -70 300 -40 L300 100 Q0 130 -250 100 Z",
                   fill=d.vgrad(shade(YELLOW, 0.15), shade(YELLOW, -0.12)), stroke=line_col(YELLOW),
                   width=2),
            [d.circle(-150 + 90 * i, 30 + 20 * (i % 2), 9, fill="#ffffff", opacity=0.55)
             for i in range(5)],
            lit_box(d, -290, -90, 150, 80, 30, "#ffffff")]


def pillow(d, opened=False):
    """The pink pillow, 280 x 170 around (0, 0)."""
    c = PINK
    out = [d.ellipse(6, 80, 140, 16, fill="#000000", opacity=0.18),
           d.path("M-140 -70 Q0 -95 140 -70 Q155 0 140 70 Q0 95 -140 70 Q-155 0 -140 -70 Z",
                  fill=d.rgrad(shade(c, 0.35), shade(c, -0.12), 0.45, 0.4, 0.7), stroke=line_col(c),
                  width=2.5),
           [d.circle(x, y, 4, fill=shade(c, 0.5)) for x, y in
            ((-80, -30), (-20, -40), (50, -28), (100, 10), (-60, 30), (20, 40), (80, 50))]]
    if opened:
        out += [d.path("M-110 -48 Q0 -70 110 -48 L110 -20 Q0 -40 -110 -20 Z",
                       fill=shade(c, -0.55)),
                d.path("M-110 -48 Q0 -70 110 -48", stroke="#cfcfd6", width=4),
                d.path("M-110 -60 Q0 -84 110 -60", stroke=shade(c, -0.2), width=3)]
    else:
        out += [d.path("M-110 -54 Q0 -76 110 -54", stroke="#cfcfd6", width=4),
                d.rrect(104, -64, 12, 22, 4, fill=STEEL, stroke=line_col(STEEL), width=1)]
    return out


def poster(d, far=False):
    """The poster of four symbols, 360 x 440 around (0, 0), framed in the symbol lock's purple.
    Seen from afar (far) its glossy sheet shows only four pale discs under the lamp's glare:
    the symbols and their dots are read up close."""
    out = [d.rect(-176, -214, 360, 440, fill="#000000", opacity=0.15),
           lit_box(d, -180, -220, 360, 440, 6, "#7d6bb0"),
           d.rect(-160, -200, 320, 400, fill=d.vgrad("#3b2f63", "#5b4a8a")),
           [d.polygon(star_points(x, y, 6, 6 * 0.45), fill="#fff6c8", opacity=0.8) for x, y in
            ((-130, -170), (120, -180), (-40, -150), (140, 170), (-135, 175), (20, 185))]]
    if far:
        for i in range(4):
            out.append(d.circle(-72 + 144 * (i % 2), -82 + 170 * (i // 2), 62, fill="#ffffff",
                                opacity=0.16))
        return out + [d.polygon([-160, 60, -160, -40, 100, -200, 160, -200, 160, -160, -60, 60],
                                fill="#ffffff", opacity=0.35),
                      d.polygon([-160, 200, -160, 140, 160, -60, 160, 0, -60, 200],
                                fill="#ffffff", opacity=0.22)]
    cols = ["#f4d03f", "#f08cae", "#7fd1c7", "#f5a25d"]
    for i, kind in enumerate(["star", "triangle", "square", "circle"]):
        x, y = -72 + 144 * (i % 2), -82 + 170 * (i // 2)
        out.append(d.circle(x, y, 62, fill="#ffffff", opacity=0.12))
        out.append(lock_symbol(d, kind, x, y, 50, cols[i], shade(cols[i], -0.4)))
    # small dots between them, numbered by count: 1 2 / 3 4
    for i in range(4):
        x, y = -72 + 144 * (i % 2), -82 + 170 * (i // 2)
        for k in range(i + 1):
            out.append(d.circle(x - 9 * i + 18 * k, y + 72, 4.5, fill="#fff6c8"))
    return out


def desk(d):
    """The desk under its two drawers (s5): top at y = 190, legs to the floor at 570."""
    return [d.shadow(640, 575, 420, 24, 0.3),
            lit_box(d, 250, 190, 780, 36, 8, WHITE),
            d.rrect(256, 192, 768, 8, 4, fill="#ffffff", opacity=0.6),
            lit_box(d, 270, 220, 740, 190, 6, shade(WHITE, -0.08)),
            [lit_box(d, lx, 400, 34, 170, 6, shade(WHITE, -0.05)) for lx in (276, 970)],
            lit_box(d, 580, 222, 120, 150, 4, shade(WHITE, -0.18), line=1),
            # a lamp and pencil cup on the top
            lit_box(d, 320, 150, 40, 44, 8, PINK), [d.line(330 + 8 * i, 150, 326 + 10 * i, 118,
                                                      c, 5) for i, c in
                                               enumerate(("#f4d03f", "#5dade2", "#58d68d"))],
            d.path("M900 190 L930 80 L960 80", stroke="#6b6270", width=6),
            d.path("M930 70 L1010 96 L985 130 L915 100 Z", fill=d.vgrad(shade(TEAL, 0.2), TEAL),
                   stroke=line_col(TEAL), width=2),
            lit_box(d, 870, 178, 80, 14, 6, "#6b6270")]


def glyph(d, kind, cx, cy, h, c):
    """A small face of a lock's wheel drawn as shapes: a lock symbol ("circle", "star"), the
    letters A and Z or the digits 0 and 1."""
    if kind in LOCK_SYMBOLS:
        col = LOCK_SYMBOL_COLOURS[LOCK_SYMBOLS.index(kind)]
        return lock_symbol(d, kind, cx, cy, h * 0.4, col)
    w = max(1.2, h * 0.2)
    if kind == "A":
        return [d.line(cx - h * 0.3, cy + h * 0.42, cx, cy - h * 0.42, c, w),
                d.line(cx, cy - h * 0.42, cx + h * 0.3, cy + h * 0.42, c, w),
                d.line(cx - h * 0.16, cy + h * 0.08, cx + h * 0.16, cy + h * 0.08, c, w)]
    if kind == "Z":
        return d.path(f"M{cx - h * 0.26} {cy - h * 0.4} L{cx + h * 0.26} {cy - h * 0.4} "
                      f"L{cx - h * 0.26} {cy + h * 0.4} L{cx + h * 0.26} {cy + h * 0.4}",
                      stroke=c, width=w)
    if kind == "0":
        return d.ellipse(cx, cy, h * 0.24, h * 0.4, fill="none", stroke=c, width=w)
    return [d.line(cx + h * 0.04, cy - h * 0.42, cx + h * 0.04, cy + h * 0.42, c, w),
            d.line(cx - h * 0.16, cy - h * 0.24, cx + h * 0.04, cy - h * 0.42, c, w)]


# The faces the dial locks start on (the small padlocks draw them; none is its dial's answer).
SYMBOL_LOCK_START = ("circle", "circle", "circle", "star")
LETTER_LOCK_START = "ZZZZZZ"
NUMBER_LOCK_START = "0000"
BLACK_BOX_START = "AAAAA"


def dial_windows(d, cx, cy, faces, pitch, h, c=INK):
    """A row of wheel windows around (cx, cy), one per face in `faces`, each showing its face."""
    out = []
    n = len(faces)
    for i, kind in enumerate(faces):
        x = cx + pitch * (i - (n - 1) / 2)
        out += [d.rect(x - pitch * 0.4, cy - h / 2, pitch * 0.8, h, fill="#ffffff"),
                glyph(d, kind, x, cy, h * 0.8, c)]
    return out


def drawer(d, opened=False, lock="symbol"):
    """A desk drawer, 240 x 170 around (0, 0); its lock hangs on its front."""
    c = WHITE
    if not opened:
        out = [d.rrect(-122, -87, 244, 174, 8, fill=shade(c, -0.5)),
               lit_box(d, -120, -85, 240, 170, 8, c),
               d.rrect(-104, -70, 208, 140, 6, fill="none", stroke=shade(c, -0.2), width=2),
               lit_box(d, -40, -40, 80, 18, 9, BRASS)]
        # the lock on the front: a hasp with its small dial padlock, its wheels as the close-up
        # shows them when it is first seen
        if lock == "symbol":
            out += [d.path("M-22 0 Q-22 -22 0 -22 Q22 -22 22 0", stroke=STEEL, width=7),
                    lit_box(d, -34, 0, 68, 54, 10, "#7d6bb0"),
                    dial_windows(d, 0, 27, SYMBOL_LOCK_START, 14, 18)]
        else:
            out += [d.path("M-26 0 Q-26 -24 0 -24 Q26 -24 26 0", stroke=STEEL, width=7),
                    lit_box(d, -46, 0, 92, 54, 10, "#4f9a94"),
                    dial_windows(d, 0, 27, LETTER_LOCK_START, 13, 18)]
        return out
    inner = shade(c, -0.55)
    return [d.rrect(-122, -87, 244, 60, 6, fill=shade(c, -0.65)),
            d.polygon([-130, -78, 130, -78, 118, -10, -118, -10], fill=inner, stroke=line_col(c),
                      width=2),
            d.polygon([-116, -70, 116, -70, 108, -14, -108, -14],
                      fill=d.vgrad(shade(inner, -0.35), shade(inner, 0.2))),
            lit_box(d, -126, -12, 252, 110, 8, c),
            d.rrect(-110, 2, 220, 80, 6, fill="none", stroke=shade(c, -0.2), width=2),
            lit_box(d, -40, 30, 80, 18, 9, BRASS)]


def dollhouse(d, opened=False):
    """The dollhouse, 260 x 190 around (0, 0) (roof included above)."""
    out = [d.ellipse(0, 98, 150, 14, fill="#000000", opacity=0.22),
           lit_box(d, -140, 84, 280, 14, 4, WOOD),
           d.polygon([-130, -20, 0, -112, 130, -20], fill=d.vgrad(shade(PINK, 0.1),
                                                                  shade(PINK, -0.2)),
                     stroke=line_col(PINK), width=2.5),
           lit_box(d, 60, -110, 28, 50, 3, shade(PINK, -0.1)),
           lit_box(d, -112, -22, 224, 108, 4, "#fbe9b7")]
    for wx in (-80, 80):
        out += [lit_box(d, wx - 22, -4, 44, 36, 3, "#9fd3ea"),
                d.line(wx, -4, wx, 32, "#ffffff", 3), d.line(wx - 22, 14, wx + 22, 14, "#ffffff", 3)]
    if opened:
        out += [d.rect(-26, 16, 52, 70, fill="#3a2c20"),
                d.polygon([-26, 16, -56, 8, -56, 92, -26, 86], fill=d.vgrad(shade(TEAL, 0.2),
                                                                              TEAL),
                          stroke=line_col(TEAL), width=2),
                soft_glow(d, 0, 60, 40, GLOW, 0.5)]
    else:
        # a plain door with its knob: it opens once the house is painted, with no key
        out += [lit_box(d, -26, 16, 52, 70, 4, TEAL), d.circle(14, 54, 4, fill=BRASS)]
    return out


def cabinet(d):
    """The low cabinet of s10: two compartments around x 400 and x 880."""
    return [d.shadow(640, 512, 470, 24, 0.3),
            lit_box(d, 180, 180, 920, 28, 8, WOOD),
            lit_box(d, 196, 204, 888, 300, 8, WHITE),
            d.line(640, 210, 640, 498, shade(WHITE, -0.25), 3),
            [lit_box(d, lx, 500, 36, 18, 4, shade(WOOD, -0.2)) for lx in (210, 1034)],
            # a lamp and a plant on top
            lit_box(d, 230, 118, 50, 64, 10, "#f4d03f"),
            [d.ellipse(1010 + dx, 130, 18, 34, fill="#5c9a4a", stroke="#3c6a31", width=1.5)
             for dx in (-18, 0, 18)],
            lit_box(d, 985, 150, 50, 34, 6, "#c46a3e")]


def key_drawer(d, f):
    """The key drawer (260 x 170): 1 locked, 2 the key in, 3 turned, 4-5 sliding, 6 open."""
    c = WHITE
    slide = {4: 14, 5: 30}.get(f, 0)
    if f == 6:
        return drawer(d, True)
    out = [d.rrect(-132, -87, 264, 174, 8, fill=shade(c, -0.55)),
           at([lit_box(d, -130, -85, 260, 170, 8, c),
               d.rrect(-114, -70, 228, 140, 6, fill="none", stroke=shade(c, -0.2), width=2),
               lit_box(d, -40, -42, 80, 18, 9, BRASS),
               keyhole(d, 0, 20, 1.3)], 0, slide)]
    if 2 <= f <= 5:  # the key in the keyhole: its bow and a bit of its stem, turned from f 3
        out.append(at(key_in(d), 0, 20 + slide, 1, 0 if f == 2 else 90))
    return out


def key_in(d, c=BRASS):
    return [d.ellipse(0, 0, 9, 5, fill="#000000", opacity=0.35),
            lit_box(d, -5, -34, 10, 34, 3, c),
            d.circle(0, -52, 22, fill=d.vgrad(shade(c, 0.3), shade(c, -0.2)), stroke=line_col(c), width=2),
            d.circle(0, -52, 9, fill=shade(c, -0.5))]


def card_cup(d, opened=False):
    """The card cup: a locked white box with a number lock, 240 x 170."""
    c = "#5d8fc9"
    if opened:
        return [d.rrect(-122, -87, 244, 174, 8, fill=shade(WHITE, -0.6)),
                d.rrect(-110, -76, 220, 150, 6, fill=d.vgrad(shade(WHITE, -0.7),
                                                             shade(WHITE, -0.45))),
                d.polygon([-122, -87, -168, -70, -168, 104, -122, 87], fill=d.hgrad(
                    shade(WHITE, -0.2), WHITE), stroke=line_col(WHITE), width=2)]
    return [lit_box(d, -120, -85, 240, 170, 8, WHITE),
            d.rrect(-104, -70, 208, 140, 6, fill="none", stroke=shade(WHITE, -0.2), width=2),
            lit_box(d, -70, -30, 140, 60, 10, c),
            dial_windows(d, 0, 0, NUMBER_LOCK_START, 29, 36)]


def side_cabinet(d):
    """The white cabinet under the dollhouse (links 5 and 6), in the overview's coordinates: its
    wooden top and, side by side, the places of the key drawer and the card cup."""
    return [d.shadow(1205, 500, 70, 6, 0.3),
            lit_box(d, 1140, 350, 130, 150, 4, WHITE, line=1),
            lit_box(d, 1132, 340, 146, 14, 3, WOOD, line=1),
            d.line(1205, 356, 1205, 494, shade(WHITE, -0.25), 1)]


CUP_LOCK_X = (-87, -29, 29, 87)  # the wheels of the card cup's lock as the pink file draws it


def card_cup_lock(d):
    """The card cup's blue number lock, as the pink file's page draws it: four empty wheels."""
    c = "#5d8fc9"
    return [lit_box(d, -140, -60, 280, 120, 20, c),
            [d.rect(x - 24, -40, 48, 80, fill="#ffffff", stroke=shade(c, -0.4), width=2)
             for x in CUP_LOCK_X]]


def shelf(d):
    """The book shelf (link 7) in the overview's coordinates: four books, room for the note."""
    return [lit_box(d, 600, 180, 200, 14, 4, WOOD),
            [d.path(f"M{x} 194 L{x} 208 L{x + 12} 194", fill=shade(WOOD, -0.2)) for x in (614, 774)],
            [lit_box(d, 620 + 20 * i, 124, 16, 56, 3, c) for i, c in
             enumerate(("#e67e73", "#6fa8dc", "#93c47d", "#f6b26b"))]]


def box_shelf(d):
    """The coin box's wall shelf (link 9) in the overview's coordinates."""
    return [lit_box(d, 995, 262, 130, 12, 4, WOOD),
            [d.path(f"M{x} 274 L{x} 288 L{x + 12} 274", fill=shade(WOOD, -0.2)) for x in (1006, 1102)]]


PHOTO_SCREWS = [(-150, -92), (150, -92), (150, 92), (-150, 92)]  # in the order they come out


def photo_frame(d, f):
    """The photo frame, 340 x 220: frame 1 with its four screws; frames 2-5 the screwdriver on
    the next screw, clockwise from the top left, those before it out; 6 off the wall."""
    if f == 6:
        return [d.rrect(-150, -90, 300, 180, 6, fill=shade(WALL, -0.5)),
                d.rrect(-140, -80, 280, 160, 4, fill=d.vgrad(shade(WALL, -0.7), shade(WALL,
                                                                                     -0.5))),
                at(frame_picture(d), 250, 40, 0.55, 12)]
    out = frame_picture(d)
    turning = f - 2  # the screw the screwdriver is on (none on frame 1)
    for i, (x, y) in enumerate(PHOTO_SCREWS):
        if i < turning:
            out.append(d.circle(x, y, 5, fill=shade(WALL, -0.6)))
        else:
            out += slot_screw(d, x, y, 9)
    if turning >= 0:
        x, y = PHOTO_SCREWS[turning]
        # the handle out past the frame's corner, the tip in the screw's slot
        rot = {(-1, -1): 45, (1, -1): 135, (1, 1): -135, (-1, 1): -45}[(x > 0) * 2 - 1,
                                                                      (y > 0) * 2 - 1]
        out.append(at(at(screwdriver(d), -96, 0), x, y, 0.8, rot))
    return out


def frame_picture(d):
    return [d.rect(-164, -104, 340, 220, fill="#000000", opacity=0.18),
            lit_box(d, -170, -110, 340, 220, 8, BRASS),
            d.rect(-148, -88, 296, 176, fill=d.vgrad("#bfe3f2", "#f7e3c0")),
            # two hills, inside the picture's edge
            d.path("M-148 88 L-148 52 Q-60 28 40 48 Q70 54 90 62 L90 88 Z", fill="#8fc07a"),
            d.path("M-60 88 Q40 46 148 56 L148 88 Z", fill="#7aaa68"),
            d.circle(-70, 20, 26, fill="#f5cfa8"), d.circle(40, 14, 30, fill="#f5cfa8"),
            d.path("M-96 14 Q-70 -30 -44 14", fill="#7a4a2a"),
            d.path("M10 8 Q40 -40 70 8", fill="#f2c35b"),
            d.rect(-90, 44, 40, 40, fill=PINK), d.rect(20, 44, 40, 40, fill=TEAL),
            d.circle(110, -50, 20, fill="#fff3c4")]


def coin(d, r=26):
    c = "#f1c40f"
    return [d.circle(0, 0, r, fill=d.rgrad(shade(c, 0.45), shade(c, -0.2), 0.35, 0.35, 0.75),
                     stroke=line_col(c), width=2),
            d.circle(0, 0, r * 0.68, fill="none", stroke=shade(c, -0.25), width=2),
            d.polygon(star_points(0, 0, r * 0.35, r * 0.35 * 0.45), fill=shade(c, -0.2))]


COIN_SLOTS = [-140, -70, 0, 70, 140]


def coin_box(d, f):
    """The coin box, 380 x 240, five slots along y = 20; f as the prop's frame (1..16)."""
    c = "#7a5fa6"
    coins = (f + 1) // 3
    out = [d.ellipse(0, 126, 200, 14, fill="#000000", opacity=0.22)]
    if f == 16:
        out += [d.path("M-190 -60 L-170 -200 L170 -200 L190 -60 Z", fill=d.vgrad(
                    shade(c, -0.2), shade(c, 0.1)), stroke=line_col(c), width=2.5),
                lit_box(d, -190, -60, 380, 180, 14, c),
                d.rrect(-170, -50, 340, 60, 8, fill=shade(c, -0.6))]
        for s in range(5):
            out.append(at(coin(d, 24), COIN_SLOTS[s], 60))
        return out
    out += [lit_box(d, -190, -120, 380, 240, 16, c),
            d.rrect(-180, -112, 360, 16, 8, fill=shade(c, 0.35), opacity=0.5),
            lit_box(d, -40, -100, 80, 30, 8, BRASS)]
    for s in range(5):
        x = COIN_SLOTS[s]
        out.append(d.circle(x, 20, 30, fill=shade(c, -0.55), stroke=shade(c, 0.3), width=2))
        if s < coins:
            out.append(at(coin(d, 24), x, 20))
    rolling = f > 1 and (f - 1) % 3 != 0
    if rolling:
        x = COIN_SLOTS[coins] if coins < 5 else COIN_SLOTS[4]
        step = (f - 1) % 3  # 1 or 2
        out.append(at(coin(d, 24), x, -60 + 40 * step))
    return out


def screen_digits(d, cx, cy, n, h, c):
    """A row of n small glowing digits too small to read: each a faint eight of seven bars."""
    w, t = h * 0.5, max(1.5, h * 0.14)
    out = [soft_glow(d, cx, cy, h * n * 0.45, c, 0.35)]
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * h * 0.9 - w / 2
        y = cy - h / 2
        bars = [(x, y, w, t), (x, y + h / 2 - t / 2, w, t), (x, y + h - t, w, t),
                (x, y, t, h / 2), (x + w - t, y, t, h / 2),
                (x, y + h / 2, t, h / 2), (x + w - t, y + h / 2, t, h / 2)]
        out += [d.rect(bx, by, bw, bh, fill=c, opacity=0.55) for bx, by, bw, bh in bars]
    return out


def card_reader(d, f):
    """The card reader, 300 x 200 around (0, 0): the screen above, the slot below, a small
    status light; once the card was read (frame 4) the screen shows a row of small digits."""
    c = "#e8e3ec"
    lamp = {1: "#5b5566", 2: "#f4d03f", 3: "#f5a25d", 4: "#58d68d"}[f]
    out = [d.rrect(-144, -92, 300, 200, 18, fill="#000000", opacity=0.18),
           lit_box(d, -150, -100, 300, 200, 18, c),
           d.rrect(-120, -82, 240, 70, 8, fill="#1e2630" if f < 4 else "#0e5b4a",
                   stroke="#555566", width=3),
           lit_box(d, -130, 30, 260, 20, 8, shade(c, -0.5)),
           d.rect(-120, 37, 240, 6, fill="#111111"),
           d.circle(116, 78, 7, fill=lamp, stroke=line_col(lamp), width=1.5)]
    if f in (2, 3):
        out.append(at(card(d), -30 + 40 * (f - 2), 40, 0.7))
        out.append(soft_glow(d, 116, 78, 20, lamp, 0.6))
    if f == 4:
        out += [soft_glow(d, 116, 78, 22, lamp, 0.6),
                [d.line(-114, y, 114, y, "#7dffb0", 1, opacity=0.15) for y in range(-76, -14, 6)],
                screen_digits(d, 0, -47, 5, 16, "#9dffc8")]
    return out


def card(d, c="#2f6db5"):
    """The blue card, 150 x 96 around (0, 0)."""
    return [d.rrect(-72, -44, 150, 96, 10, fill="#000000", opacity=0.2),
            lit_box(d, -75, -48, 150, 96, 10, c),
            d.rect(-75, -28, 150, 18, fill="#1b2a3a"),
            d.rrect(-56, 6, 34, 26, 4, fill=BRASS, stroke=line_col(BRASS), width=1),
            [d.line(-10, 12 + 9 * i, 50, 12 + 9 * i, "#ffffff", 3, opacity=0.6) for i in range(2)]]


def exit_door(d, opened=False):
    """The exit door, 260 x 330 around (0, 0)."""
    c = PLUM
    out = [lit_box(d, -150, -175, 300, 350, 8, SKIRT)]
    if opened:
        out += [d.rect(-126, -156, 252, 331, fill=d.vgrad("#fff6d8", "#ffd98a")),
                soft_glow(d, 0, 40, 200, GLOW, 0.7),
                d.polygon([-126, -156, -196, -186, -196, 205, -126, 175], fill=d.hgrad(
                    shade(c, -0.2), shade(c, 0.1)), stroke=line_col(c), width=2),
                d.circle(-180, 20, 8, fill=BRASS)]
    else:
        out += [lit_box(d, -126, -156, 252, 331, 4, c),
                d.rrect(-100, -130, 200, 130, 6, fill="none", stroke=shade(c, 0.2), width=3),
                d.rrect(-100, 24, 200, 126, 6, fill="none", stroke=shade(c, 0.2), width=3),
                d.circle(96, 10, 11, fill=d.rgrad(shade(BRASS, 0.5), BRASS), stroke=line_col(BRASS),
                         width=1.5)]
    return out


def door_machine(d, green=False):
    """The keypad box beside the door, 200 x 120, its lamp red or green."""
    lamp = "#58d68d" if green else "#e74c3c"
    out = [lit_box(d, -100, -60, 200, 120, 14, "#d9d4de"),
           d.rrect(-80, -44, 110, 30, 5, fill="#1e2630")]
    for i in range(9):
        out.append(lit_box(d, -80 + 38 * (i % 3), -4 + 18 * (i // 3), 30, 13, 3, "#8e8799", line=1))
    out += [soft_glow(d, 70, -28, 26, lamp, 0.6), d.circle(70, -28, 12, fill=lamp, stroke=line_col(lamp),
                                                      width=2)]
    return out


def chest(d):
    """The chest of s17: 420 x 180, its lid open behind, around (640, 460)."""
    c = WOOD
    return [d.shadow(640, 552, 240, 22, 0.3),
            d.path("M430 380 L460 250 L820 250 L850 380 Z", fill=d.vgrad(shade(c, -0.3),
                                                                         shade(c, -0.05)),
                   stroke=line_col(c), width=2),
            d.rrect(440, 370, 400, 40, 6, fill=shade(c, -0.6)),
            lit_box(d, 430, 390, 420, 160, 12, c),
            [d.line(440, y, 840, y, shade(c, -0.2), 2) for y in (440, 490)],
            [lit_box(d, x, 390, 24, 160, 4, BRASS) for x in (460, 796)]]


# ---------------------------------------------------------------------------- items

def wallet(d, opened=False):
    c = "#8e5aa8"
    if opened:
        return [d.rrect(-176, -96, 360, 200, 18, fill="#000000", opacity=0.18),
                lit_box(d, -180, -100, 180, 200, 18, shade(c, -0.1)),
                lit_box(d, 0, -100, 180, 200, 18, c),
                [lit_box(d, -160, -70 + 46 * i, 140, 36, 6, shade(c, 0.25)) for i in range(3)],
                lit_box(d, 20, -80, 140, 70, 8, shade(c, -0.4)),
                d.line(0, -96, 0, 96, shade(c, -0.45), 3)]
    return [d.rrect(-86, -56, 180, 120, 18, fill="#000000", opacity=0.2),
            lit_box(d, -90, -60, 180, 120, 18, c),
            d.path("M-90 -20 L40 -20 Q70 -20 70 10 Q70 40 40 40 L-90 40", fill=shade(c, -0.15),
                   stroke=line_col(c), width=2),
            d.circle(40, 10, 10, fill=BRASS, stroke=line_col(BRASS), width=1.5)]


def uv_pen(d):
    c = "#7d3cc8"
    return [lit_box(d, -70, -12, 120, 24, 10, c), lit_box(d, 44, -9, 22, 18, 4, "#2b2735"),
            d.circle(70, 0, 7, fill="#c9a6ff"), soft_glow(d, 78, 0, 20, "#c9a6ff", 0.7),
            lit_box(d, -40, -20, 60, 8, 3, "#c9c4d0")]


def mark(d, kind, cx, cy, r, c):
    """One of the six small marks that pair the paper's letters with the diary's order."""
    if kind == "heart":
        return d.path(f"M{cx} {cy + r} C{cx - r * 1.6} {cy - r * 0.2} {cx - r * 0.6} {cy - r * 1.3} "
                      f"{cx} {cy - r * 0.45} C{cx + r * 0.6} {cy - r * 1.3} {cx + r * 1.6} {cy - r * 0.2} "
                      f"{cx} {cy + r} Z", fill=c)
    if kind == "star":
        return d.polygon(star_points(cx, cy, r * 1.1, r * 0.5), fill=c)
    if kind == "moon":
        # a crescent: the circle (cx, cy, r) less the circle (cx + r / 2, cy, 0.8 r)
        x, y = cx + 0.61 * r, 0.792 * r
        return d.path(f"M{x} {cy - y} A{r} {r} 0 1 0 {x} {cy + y} "
                      f"A{r * 0.8} {r * 0.8} 0 1 1 {x} {cy - y} Z", fill=c)
    if kind == "drop":
        return d.path(f"M{cx} {cy - r * 1.1} Q{cx + r} {cy + r * 0.1} {cx + r * 0.7} {cy + r * 0.5} "
                      f"A{r * 0.72} {r * 0.72} 0 0 1 {cx - r * 0.7} {cy + r * 0.5} "
                      f"Q{cx - r} {cy + r * 0.1} {cx} {cy - r * 1.1} Z", fill=c)
    if kind == "diamond":
        return d.polygon([cx, cy - r * 1.1, cx + r * 0.8, cy, cx, cy + r * 1.1, cx - r * 0.8, cy],
                         fill=c)
    return [d.circle(cx + r * 0.55 * math.cos(math.radians(a)), cy + r * 0.55 * math.sin(math.radians(a)),
                     r * 0.45, fill=c) for a in range(0, 360, 72)] + [d.circle(cx, cy, r * 0.3, fill="#ffffff")]


# The letter lock's word: each letter with its mark, in the lock's order. The paper scatters the
# pairs (SECRET_AT, in the paper's coordinates); the diary draws the marks in the lock's windows.
SECRET = [("G", "heart"), ("R", "star"), ("A", "moon"), ("V", "drop"), ("E", "diamond"),
          ("L", "flower")]
SECRET_AT = {"A": (-78, -42), "L": (12, -50), "G": (80, -28), "E": (-62, 30), "R": (18, 22),
             "V": (78, 44)}
UV_INK = "#5a2a9a"


def sheet_paper(d, word=False):
    """The paper from the pillow: blank, or under violet light six marks, each by its letter
    (the letters are the game's text, laid on by the panel)."""
    out = [note_paper(d, -110, -80, 220, 160, "#fbf6ea", fold=False),
           d.line(-110, -20, 110, -20, "#e6dccb", 1.5)]
    if word:
        out = [note_paper(d, -110, -80, 220, 160, "#e8dbff", fold=False),
               soft_glow(d, 0, 0, 120, "#b48cff", 0.5)]
        for letter, kind in SECRET:
            x, y = SECRET_AT[letter]
            out.append(mark(d, kind, x - 17, y, 7, UV_INK))
    return out


def diary(d, opened=False):
    c = "#b03a5b"
    if opened:
        # the right page: a sketch of the teal letter lock with a mark in each of its windows
        lock = [d.path("M48 -20 Q48 -56 90 -56 Q132 -56 132 -20", stroke=STEEL, width=8),
                lit_box(d, 8, -22, 164, 66, 12, "#4f9a94")]
        for i, (_, kind) in enumerate(SECRET):
            x = 24 + 26.4 * i
            lock += [d.rect(x - 11, -4, 22, 30, fill="#ffffff"), mark(d, kind, x, 11, 7, UV_INK)]
        return [d.rrect(-190, -120, 390, 250, 12, fill="#000000", opacity=0.18),
                lit_box(d, -195, -125, 390, 250, 12, c),
                d.path("M-180 -110 L0 -100 L180 -110 L180 110 L0 120 L-180 110 Z",
                       fill="#fdf8ee", stroke=line_col("#fdf8ee"), width=1.5),
                d.line(0, -100, 0, 120, "#d8ccb8", 2), lock]
    return [d.rrect(-66, -86, 140, 180, 10, fill="#000000", opacity=0.2),
            lit_box(d, -70, -90, 140, 180, 10, c),
            d.rect(-56, -90, 10, 180, fill=shade(c, -0.25)),
            d.path("M-10 -20 C-10 -40 20 -40 20 -18 C20 -40 50 -40 50 -20 C50 0 20 16 20 24 "
                   "C20 16 -10 0 -10 -20 Z", fill=shade(PINK, 0.3)),
            lit_box(d, 60, -14, 22, 28, 4, BRASS)]


PAINT = ["#fdfefe", "#3fb86a", "#f4d03f", "#e74c3c"]    # the dollhouse picture's four colours
SWATCH = ["#f39c12", "#f1948a", "#8e44ad", "#3498db", "#17202a", "#95a5a6"]


def house_picture(d, colours, sky):
    """The colouring picture, 520 x 410 from (0, 0): colours per region by name."""
    return [d.rect(0, 0, 520, 410, fill=sky),
            d.rect(0, 330, 520, 80, fill="#8fc07a"),
            d.circle(430, 70, 30, fill=colours["moon"], stroke="#17202a", width=2),
            [d.rect(330 + (i % 2) * 42 - 20, 150 - 20 * (i // 2) - 9, 40, 18,
                    fill=colours["chimney"], stroke="#17202a", width=2) for i in range(7)],
            d.rect(50, 210, 340, 190, fill=colours["wall"], stroke="#17202a", width=2),
            d.polygon([20, 210, 220, 100, 420, 210], fill=colours["roof"], stroke="#17202a",
                      width=2),
            d.rect(186, 290, 68, 110, fill=colours["door"], stroke="#17202a", width=2),
            [d.rect(x - 32, 242, 64, 56, fill=colours["windows"], stroke="#17202a", width=2)
             for x in (135, 305)],
            d.rect(444, 300, 14, 100, fill="#7a4a2a")]


def colour_note(d, opened=False):
    """The colour note: folded, or unfolded on a small painted picture of the dollhouse."""
    if not opened:
        return [note_paper(d, -80, -60, 160, 120, "#e9f7ef"),
                d.rect(-60, -40, 40, 30, fill=PAINT[3], opacity=0.7),
                d.rect(20, 10, 40, 30, fill=PAINT[1], opacity=0.7)]
    target = {"roof": PAINT[3], "chimney": PAINT[3], "moon": PAINT[3], "wall": PAINT[2],
              "door": PAINT[1], "windows": PAINT[1]}
    out = [note_paper(d, -220, -160, 440, 320, "#fdfaf2", fold=False),
           at(house_picture(d, target, SWATCH[0]), -190, -136, 0.73)]
    # the tree's leaves in green
    for lx, ly in LEAVES:
        out.append(d.ellipse(-190 + (410 + lx * 0.9) * 0.73, -136 + (250 + ly) * 0.73, 16, 12,
                             fill=PAINT[1], stroke="#17202a", width=1.5))
    return out


LEAVES = [(0, 0), (40, -10), (80, 0), (10, 30), (50, 25), (90, 30), (20, 60), (60, 58),
          (100, 60)]


def small_key(d):
    return at(upright_key(d, BRASS), 0, 0, 0.8, 40)


def round_box(d, opened=False):
    c = "#c0713a"
    if opened:
        return [d.ellipse(0, 80, 160, 22, fill="#000000", opacity=0.2),
                d.ellipse(0, -30, 150, 40, fill=shade(c, -0.1), stroke=line_col(c), width=2),
                d.path("M-150 -30 L-150 60 Q0 110 150 60 L150 -30 Q0 10 -150 -30 Z",
                       fill=d.vgrad(c, shade(c, -0.25)), stroke=line_col(c), width=2),
                d.ellipse(0, -30, 130, 30, fill=shade(c, -0.6))]
    return [d.ellipse(0, 80, 160, 22, fill="#000000", opacity=0.2),
            d.path("M-150 -30 L-150 60 Q0 110 150 60 L150 -30 Z", fill=d.vgrad(c, shade(c, -0.25)),
                   stroke=line_col(c), width=2),
            d.ellipse(0, -30, 150, 40, fill=d.vgrad(shade(c, 0.3), c), stroke=line_col(c), width=2),
            [d.circle(-75 + 50 * i, -30, 12, fill=shade(c, -0.3)) for i in range(4)],
            d.ellipse(0, -30, 60, 14, fill="none", stroke=shade(c, 0.4), width=2)]


def disc_face(d, r, grooves=True):
    c = "#8b93a8"
    out = [d.circle(0, 0, r, fill=d.rgrad(shade(c, 0.35), shade(c, -0.2), 0.4, 0.35, 0.75),
                    stroke=line_col(c), width=3),
           d.circle(0, 0, r * 0.55, fill="none", stroke=shade(c, 0.3), width=2),
           d.circle(0, 0, 8, fill=shade(c, -0.4))]
    if grooves:
        for k in range(8):
            a = math.radians(k * 45 + 22.5)
            out.append(d.line(r * 0.7 * math.cos(a), r * 0.7 * math.sin(a),
                              r * 0.9 * math.cos(a), r * 0.9 * math.sin(a), shade(c, -0.3), 2))
    return out


DISC_START = (0, 0, 0, 180)  # each disc's turn as the box opens: every mark up, the fourth down
DISC_TURNS = (1, 2, 3, 2)    # the quarter turns clockwise from there to the disc's target


def disc_note(d, opened=False):
    """The disc note: four discs, each with its mark where it has to end."""
    if not opened:
        return [note_paper(d, -80, -60, 160, 120, "#ebf5fb"),
                [d.circle(-40 + 27 * i, 0, 11, fill="none", stroke="#1b4f72", width=2)
                 for i in range(4)]]
    out = [note_paper(d, -220, -120, 440, 240, "#f3f8fc", fold=False)]
    ends = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    for i, (ex, ey) in enumerate(ends):
        cx = -165 + 110 * i
        out += [d.circle(cx, 0, 42, fill="none", stroke="#1b4f72", width=3),
                d.circle(cx, 0, 4, fill="#1b4f72"),
                d.line(cx, 0, cx + ex * 30, ey * 30, "#1b4f72", 2),
                d.rect(cx + ex * 34 - 8, ey * 34 - 8, 16, 16, fill="#e74c3c",
                       stroke="#ffffff", width=1.5)]
        n = DISC_TURNS[i]
        for k in range(n):
            out.append(d.circle(cx - 7 * (n - 1) + 14 * k, 72, 5, fill="#1b4f72"))
    return out


def screwdriver(d):
    return kit_screwdriver(d, "#e25b5b", STEEL, ribbed=True)


def flower_note(d, opened=False):
    if not opened:
        return [note_paper(d, -80, -60, 160, 120, "#fdedec"),
                d.ellipse(0, -6, 14, 20, fill="#e74c6f")]
    return [note_paper(d, -200, -150, 400, 300, "#fdf3f0", fold=False),
            # the black box the word opens, drawn in the note's corner
            at(black_box(d), 130, 95, 0.35),
            d.path("M-40 120 Q-30 20 -40 -30", stroke="#3c8a3a", width=5),
            d.ellipse(-60, 50, 14, 40, fill="#5c9a4a"),
            d.path("M-70 -70 Q-80 -10 -40 -20 Q0 -10 -10 -70 L-25 -45 L-40 -80 L-55 -45 Z",
                   fill=d.vgrad("#f06a8e", "#c0305a"), stroke="#8a2040", width=2)]


def pink_file(d, opened=False):
    """The pink file: shut, a folder 200 x 150 with its tab, the sheets inside peeking out over
    the front cover and the fold along its foot; open, the spread cover."""
    c = "#ef7fa6"
    if not opened:
        back = shade(c, -0.2)
        return [d.rrect(-96, -56, 200, 140, 10, fill="#000000", opacity=0.2),
                # the back cover with its tab at the top left
                d.path("M-100 -60 L-100 -80 Q-100 -88 -92 -88 L-46 -88 Q-38 -88 -34 -80 L-28 -68 "
                       "L92 -68 Q100 -68 100 -60 L100 70 L-100 70 Z", fill=back,
                       stroke=line_col(c), width=2),
                # the sheets inside
                d.rect(-86, -62, 168, 40, fill="#fdf8f4", stroke="#c9b8b0", width=1.5),
                d.rect(-80, -56, 168, 34, fill="#ffffff", stroke="#c9b8b0", width=1.5),
                [d.line(-68, y, 60, y, "#b8a8b0", 2) for y in (-48, -40)],
                # the front cover, lower than the back, slightly open at its top edge
                d.path("M-100 -36 L100 -42 L100 64 Q100 70 94 70 L-94 70 Q-100 70 -100 64 Z",
                       fill=d.vgrad(shade(c, 0.2), c), stroke=line_col(c), width=2),
                d.line(-96, -34, 96, -40, "#ffffff", 2, opacity=0.5),
                # the fold along the foot
                d.line(-98, 58, 98, 58, shade(c, -0.35), 2),
                d.line(-98, 61, 98, 61, "#ffffff", 1.5, opacity=0.45),
                # a small label
                d.rect(-30, -6, 60, 22, fill="#ffffff", opacity=0.8),
                d.line(-22, 5, 22, 5, shade(c, -0.3), 2)]
    # open: the two covers spread about the fold in the middle, the tab up on the left one
    return [d.rrect(-194, -122, 400, 260, 12, fill="#000000", opacity=0.2),
            d.path("M-200 -116 L-200 -140 Q-200 -148 -192 -148 L-132 -148 Q-124 -148 -120 -140 "
                   "L-114 -130 L-8 -130 L-8 130 L-188 130 Q-200 130 -200 118 Z",
                   fill=d.vgrad(shade(c, 0.1), shade(c, -0.15)), stroke=line_col(c), width=2),
            d.path("M8 -130 L188 -130 Q200 -130 200 -118 L200 118 Q200 130 188 130 L8 130 Z",
                   fill=d.vgrad(shade(c, 0.2), c), stroke=line_col(c), width=2),
            d.rect(-8, -130, 16, 260, fill=shade(c, -0.35)),
            d.line(0, -130, 0, 130, shade(c, -0.55), 2)]


def black_box(d, opened=False):
    c = "#2c2f3a"
    if opened:
        return [d.ellipse(0, 78, 150, 16, fill="#000000", opacity=0.25),
                d.path("M-130 -30 L-110 -140 L110 -140 L130 -30 Z", fill=d.vgrad(shade(c, 0.1),
                                                                                 c),
                       stroke=line_col(c), width=2),
                lit_box(d, -130, -30, 260, 110, 10, c),
                d.rrect(-118, -24, 236, 40, 6, fill="#0d0e12")]
    return [d.ellipse(0, 78, 150, 16, fill="#000000", opacity=0.25),
            lit_box(d, -130, -70, 260, 150, 12, c),
            d.rrect(-124, -66, 248, 10, 5, fill=shade(c, 0.4), opacity=0.5),
            lit_box(d, -50, -10, 100, 40, 8, "#6c7285"),
            dial_windows(d, 0, 10, BLACK_BOX_START, 17, 24)]
