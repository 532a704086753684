#!/usr/bin/env python3
"""Writes assets/drawings/level6.json and its sheets under assets/art/level6/: the drawings of
level 6 (the flat with the hidden door).

Run from anywhere:  python3 levels/level6/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level6.json and DIR/art/level6/ are written.)
The front room has sage striped wallpaper and an oak floor; the room behind the hidden door a
mauve wall with a diamond pattern and a blue carpet. Piece pictures of the shuffled boards are
children named after the piece ("p7" on the swap box, "q7" on the pipe board), so a scripted
play can find a piece wherever the deal put it.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

from svgkit import (ControlSkin, Drawing, PaintedSheets, child, close_up_labels, cut_piece,  # noqa: E402
                    finger_area, icon_draw, out_folder, page_arrows, painted_close_button,
                    painted_clue_lamp, painted_pick_mark, painted_table, rect_art, scaled_draw as scaled, shade,
                    still, still_child, tap_symbol, text_art as text)
import boards  # noqa: E402
import items  # noqa: E402
import rooms  # noqa: E402

OUT = out_folder(description="Writes level 6's drawings.")
SH = PaintedSheets(OUT.art, "level6")
DOC = Drawing()
symbol = DOC.symbol
SYMBOLS = DOC.symbols
drawn, framed = SH.one, SH.frames


# ---------------------------------------------------------------------------- items

ITEMS = list(range(1, 15))
# Icon frames of the panel items; frame 2 once the panel's clue was seen / its box opened.
ICON_FRAMES = {1: 2, 2: 2, 6: 2, 7: 2, 11: 2, 12: 2, 13: 2}
SLOT = 104
SLOT_X = [0, 390, 515, 640, 765, 890]
SLOT_Y = 712


ICON_SCALE = {8: 0.73, 13: 0.66, 14: 0.76}  # icons drawn smaller than 0.86 to stay in their slot


def item_icon(n):
    count = ICON_FRAMES.get(n, 1)
    fn = items.ITEM_ART[n]
    art = framed("icon%d" % n, 96, 96, {f: icon_draw(fn, ICON_SCALE.get(n, 0.86), f)
                                         for f in range(1, count + 1)})
    art.append(finger_area(92, 92))
    kids = []
    if n == 10:
        kids.append({"name": "butt_txt", "x": 6, "y": 14,
                     "text": {"text": "0", "size": 22, "color": "#3a2210", "w": 40, "h": 28,
                              "align": "center", "bold": True}})
    return symbol("l6_obj%d" % n, art, kids, frames=count)


def pickup(name, n, size=1.0, state=1):
    fn = items.ITEM_ART[n]
    w = 104 * size
    art = drawn(name, w, w, scaled(fn, size, state))
    art.append(finger_area(max(64, 92 * size), max(64, 80 * size)))
    return symbol(name, art)


def mini(name, n, size=0.55, state=1):
    fn = items.ITEM_ART[n]
    return symbol(name, drawn(name, 104 * size, 104 * size, scaled(fn, size, state)))


for n in ITEMS:
    item_icon(n)
    pickup("l6_object%d" % n, n)
    mini("l6_mini%d" % n, n)
for b in range(10, 14):
    pickup("l6_button%d" % b, 10, 0.9)
    mini("l6_minibutton%d" % b, 10, 0.5)


def gleaming(name, size, radius):
    """Button 11 under the sofa: its gleam on the floor is part of it and goes when it is taken."""
    fn = items.ITEM_ART[10]

    def draw(p):
        p.glow(0, 0, radius, "#e9c6ff", 0.8)
        fn(p.sub(0, 0, size), 1)
    art = drawn(name, 2 * radius + 8, 2 * radius + 8, draw)
    if size > 0.6:
        art.append(finger_area(max(64, 92 * size), max(64, 80 * size)))
    return symbol(name, art)


gleaming("l6_gleambutton11", 0.9, 130)
gleaming("l6_minigleambutton11", 0.5, 24)


# ---------------------------------------------------------------------------- controls

SKIN = ControlSkin("level6", "#7a4e32", SLOT)
symbol("l6_slot", SKIN.slot())
slots = []
for k in range(1, 31):
    page, col = (k - 1) // 5, (k - 1) % 5 + 1
    slots.append(child("pos%d" % k, "l6_slot", SLOT_X[col], SLOT_Y + 1000 * (page + 1)
                       if page else SLOT_Y))


symbol("l6_inventory", [SKIN.bar(238, 1042, SLOT_Y)], slots +
       [child("obj%d" % n, "l6_obj%d" % n, -200 - 10 * n, SLOT_Y, hand=True) for n in ITEMS])


symbol("l6_prev", SKIN.arrow("prev"))
symbol("l6_next", SKIN.arrow("next"))
symbol("l6_arrowblock", SKIN.block())
symbol("l6_back", SKIN.back())
symbol("l6_stop", [finger_area(1280, 800, 0, 0)])
symbol("l6_panelstop", SKIN.veil())
painted_close_button(DOC, SH, "l6_close", 38, "#c0473a", 14)


# ---------------------------------------------------------------------------- dial locks

def drum(p, w, h, base):
    """A dial wheel seen through its window: a drum with the face on it."""
    p.rect(-w / 2, -h / 2, w, h, ("v", shade(base, -0.5), shade(base, -0.3)), 10, ol="#111111")
    p.rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, ("v", shade(base, -0.2), shade(base, 0.25)), 7)
    p.rect(-w / 2 + 6, -h / 2 + 6, w - 12, (h - 12) * 0.3, "#000000", 7, op=0.22)
    p.rect(-w / 2 + 6, h / 2 - 6 - (h - 12) * 0.25, w - 12, (h - 12) * 0.25, "#000000", 7,
           op=0.22)
    p.rect(-w / 2 + 10, -h / 2 + 10, w - 20, 6, "#ffffff", 3, op=0.25)


def dial_symbol(name, faces, w, h, size, base, ink, bold=True):
    art = drawn(name, w + 4, h + 4, lambda p: drum(p, w, h, base), frames=[1, len(faces)])
    art.append(finger_area(w, h))
    for f in sorted(faces):
        art.append(text(-w / 2, -size * 0.62, w, size * 1.25, faces[f], size, ink, "center", bold,
                        [f, f]))
    return symbol(name, art, frames=len(faces))


DIGITS = {f: str(f % 10) for f in range(1, 11)}
dial_symbol("l6_digit", DIGITS, 90, 110, 56, "#efe6d2", "#2d2a26")


def shape_on(p, f, s=1.0):
    """The four shapes of the cabinet lock: 1 circle, 2 square, 3 diamond, 4 triangle."""
    if f == 1:
        p.circle(0, 0, 28 * s, "#f4c430", ol=True)
    elif f == 2:
        p.rect(-25 * s, -25 * s, 50 * s, 50 * s, "#d9453a", 4, ol=True)
    elif f == 3:
        p.poly([(0, -32 * s), (27 * s, 0), (0, 32 * s), (-27 * s, 0)], "#3b82c4", ol=True)
    else:
        p.poly([(0, -30 * s), (30 * s, 24 * s), (-30 * s, 24 * s)], "#3aa657", ol=True)


def shape_tile(f):
    def draw(p):
        p.rect(-50, -60, 100, 120, ("v", "#3b2a40", "#24192a"), 12, ol="#120c15")
        p.rect(-42, -52, 84, 104, ("v", "#f5eede", "#e1d6bf"), 9)
        shape_on(p.sub(0, 0), f)
    return draw


symbol("l6_shape", framed("shape", 104, 124, {f: shape_tile(f) for f in range(1, 5)}) +
       [finger_area(100, 120)], frames=4)
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
dial_symbol("l6_letter", {f: LETTERS[f - 1] for f in range(1, 27)}, 84, 100, 52, "#d8b45a",
            "#3a2a12")


def plate(w, h, base, screws=True):
    def draw(p):
        p.rect(-w / 2 + 6, -h / 2 + 8, w, h, "#000000", 18, op=0.28)
        p.rect(-w / 2, -h / 2, w, h, ("v", shade(base, 0.2), shade(base, -0.25)), 18, ol=True,
               lw=3)
        p.rect(-w / 2 + 10, -h / 2 + 8, w - 20, 14, "#ffffff", 7, op=0.15)
        if screws:
            for sx in (-w / 2 + 20, w / 2 - 20):
                for sy in (-h / 2 + 20, h / 2 - 20):
                    p.circle(sx, sy, 7, shade(base, 0.4), ol=True)
                    p.line(sx - 4, sy - 4, sx + 4, sy + 4, shade(base, -0.5), 2)
    return draw


def lock_body(name, w, h, base, extra=None):
    def draw(p):
        plate(w, h, base)(p)
        if extra:
            extra(p)
    return drawn(name, w + 12, h + 14, draw, cx=w / 2 + 2, cy=h / 2 + 2)


def dial_lock(n, w, h, base, extra, dial, x0, step, count):
    """Lock n: its body and `count` dials (children z1..) in a row from x0, `step` apart."""
    return symbol("l6_puzzlef%d" % n, lock_body("lock_f%d" % n, w, h, base, extra),
                  [child("z%d" % k, dial, x0 + step * (k - 1), 40, hand=True)
                   for k in range(1, count + 1)], cls="puzzlef%d" % n)


def f1_extra(p):
    p.rect(-215, 0, 430, 96, "#1d1a17", 12, op=0.8)  # the dial window strip


dial_lock(1, 460, 230, "#c9611f", f1_extra, "l6_digit", -165, 110, 4)


def f2_extra(p):
    p.rect(-265, -30, 530, 140, "#1a1420", 14, op=0.85)
    p.rect(-40, -125, 80, 60, ("v", "#d9d2c4", "#9a9284"), 30, ol=True)  # the shackle
    p.rect(-24, -110, 48, 44, "#4a2f52", 20)


dial_lock(2, 560, 300, "#6b4a78", f2_extra, "l6_shape", -195, 130, 4)


def f3_extra(p):
    p.rect(-292, -20, 584, 120, "#1c1612", 14, op=0.85)


dial_lock(3, 620, 300, "#8a6d3a", f3_extra, "l6_letter", -230, 115, 5)


def btn4(p):
    p.rect(-42, -28, 84, 60, "#000000", 14, op=0.25)
    p.rect(-42, -32, 84, 60, ("v", "#5b6470", "#3a4049"), 14, ol=True)
    p.ellipse(0, -6, 28, 16, ("v", "#f06a5a", "#b5332a"), ol=True)
    p.ellipse(-6, -12, 10, 5, "#ffffff", op=0.4)


symbol("l6_btn4", drawn("button_f4", 90, 70, btn4) + [finger_area(84, 64)])


def f4_extra(p):
    p.rect(-185, -60, 370, 140, "#151a1f", 12, op=0.85)
    for k in range(3):
        p.poly([(-120 + 120 * k - 10, 76), (-120 + 120 * k + 10, 76), (-120 + 120 * k, 86)],
               "#d9dde2")


symbol("l6_puzzlef4", lock_body("lock_f4", 420, 330, "#7d858e", f4_extra),
       [still_child("s%d" % k, "l6_digit", -120 + 120 * (k - 1), 10) for k in range(1, 4)] +
       [child("z%d" % k, "l6_btn4", -120 + 120 * (k - 1), 110, hand=True) for k in range(1, 4)],
       cls="puzzlef4")


# ---------------------------------------------------------------------------- shuffled boards

def piece_draw(picture, k, n, size):
    c, r = (k - 1) % n, (k - 1) // n

    def draw(p):
        cut_piece(p, picture, c, r, n, n, size, size)
        p.rect(-size / 2, -size / 2, size, size, None, 4, ol="#00000055", lw=1.5)
        p.rect(-size / 2 + 2, -size / 2 + 2, size - 4, 3, "#ffffff", 1, op=0.25)
    return draw


# The swap box's tiles: frame k shows piece k (child "p<k>") of the lid's picture.
TS = 70
for k in range(1, 17):
    symbol("l6_piece%d" % k, drawn("swap_piece%d" % k, TS - 2, TS - 2,
                                   piece_draw(boards.BOX_PICTURE, k, 4, TS - 4)) +
           [finger_area(TS - 4, TS - 4)])
symbol("l6_swaptile", [], [child("p%d" % k, "l6_piece%d" % k, 0, 0, frames=[k, k])
                           for k in range(1, 17)], frames=16)


def grid4(k, step=TS):
    return (-1.5 * step + step * ((k - 1) % 4), -1.5 * step + step * ((k - 1) // 4))


def swap_frame(p):
    p.rect(-170, -190, 340, 360, ("v", "#6b7480", "#454c55"), 14, ol=True, lw=3)
    p.rect(-152, -127, 304, 304, "#1d2127", 6)
    for x in (-150, 150):
        p.circle(x, -168, 7, "#b8c0c8", ol=True)
    p.rect(-60, -176, 120, 22, ("v", "#c9a54a", "#8a6d2c"), 6, ol=True)


# The mark laid over a picked tile (card, star cell) until the second tap of its pair.
painted_pick_mark(DOC, SH, "l6_pick_tile", TS - 4, TS - 4, 5)
symbol("l6_puzzlefswap", drawn("swap_box", 344, 364, swap_frame, cx=172, cy=192),
       [child("s%d" % k, "l6_swaptile", grid4(k)[0], grid4(k)[1] + 25, hand=True)
        for k in range(1, 17)] + [still_child("pick", "l6_pick_tile", 0, 0, visible=False)],
       cls="puzzlefswap")

# The pipe board's tiles as a picture (for the jumbled board hung beside the pipe).
for k in range(1, 17):
    symbol("l6_pipepiece%d" % k, drawn("pipe_piece_small%d" % k, TS - 2, TS - 2,
                                       piece_draw(boards.PIPE_PICTURE, k, 4, TS - 4)))
symbol("l6_pipetile", [], [child("t%d" % k, "l6_pipepiece%d" % k, 0, 0, frames=[k, k])
                           for k in range(1, 17)], frames=16)


def hex_badge(p, x, y, r=16):
    """The teal hexagon that pairs the way card (item 7) with the pipe board it shows whole and
    with the pipe box that board opens."""
    p.ngon(x, y, r + 5, 6, shade(items.TEAL, -0.35))
    p.ngon(x, y, r + 2, 6, ("v", shade(items.TEAL, 0.25), shade(items.TEAL, -0.1)))
    p.ngon(x, y, r * 0.85, 6, "#ffffff")
    p.ngon(x, y, r * 0.5, 6, items.TEAL)


def static_board(name, cls, tile, picture, badge=False):
    """A framed board on the wall: frame 1 jumbled (its class deals the tiles), frame 2 the
    whole picture, once the board's puzzle is solved; `badge`: the hexagon on its frame."""
    kids = [still_child("s%d" % k, tile, grid4(k, 46)[0], grid4(k, 46)[1] + 5,
                        frames=[1, 1], scaleX=0.64, scaleY=0.64) for k in range(1, 17)]

    def frame(p):
        p.rect(-104, -102, 216, 220, "#000000", 8, op=0.25)
        p.rect(-110, -110, 220, 220, ("v", "#a8773f", "#7a5028"), 8, ol=True, lw=3)
        p.rect(-96, -91, 192, 192, "#1d2127", 3)
        if badge:
            hex_badge(p, 0, -108, 15)

    def whole(p):
        frame(p)
        g = p.sub(0, 5)
        size = 46
        for r in range(4):
            for c in range(4):
                cut_piece(g.sub(-1.5 * size + size * c, -1.5 * size + size * r), picture, c, r, 4,
                          4, size + 0.6, size + 0.6)
    return symbol(name, framed(name[3:], 232, 232, {1: frame, 2: whole}), kids, frames=2,
                  cls=cls)


static_board("l6_board422", "GFDJHcopy_422", "l6_swaptile", boards.BOX_PICTURE)
static_board("l6_board430", "gsfcopy_430", "l6_pipetile", boards.PIPE_PICTURE, badge=True)

# The drag board: tiles c1..c16 (frame p: piece p as child "q<p>", frame 17: the hole), each
# with its small overlap area `hit`; "addpuzzle" is the floating copy (frame p: piece p).
DS = 92
for k in range(1, 17):
    symbol("l6_dpiece%d" % k, drawn("drag_piece%d" % k, DS - 4, DS - 4,
                                    piece_draw(boards.PIPE_PICTURE, k, 4, DS - 6)) +
           [finger_area(DS - 6, DS - 6)])
symbol("l6_hit", [finger_area(36, 36)])


def hole(p):
    s = DS - 6
    p.rect(-s / 2, -s / 2, s, s, ("v", "#0d1014", "#1f252c"), 6, ol="#3a424b")
    p.rect(-s / 2 + 4, -s / 2 + 4, s - 8, 10, "#000000", 4, op=0.4)


symbol("l6_dragtile", drawn("drag_hole", DS - 2, DS - 2, hole, frames=[17, 17]) +
       [finger_area(DS - 6, DS - 6)],
       [still_child("hit", "l6_hit", 0, 0, alpha=0)] +
       [child("q%d" % k, "l6_dpiece%d" % k, 0, 0, frames=[k, k]) for k in range(1, 17)],
       frames=17)
symbol("addpuzzle", [], [still_child("hit", "l6_hit", 0, 0, alpha=0)] +
       [still_child("piece", "l6_dpiece%d" % k, 0, 0, frames=[k, k], alpha=0.85) for k in range(1, 17)],
       frames=16)


def drag_frame(p):
    m = 2 * DS + 8
    p.rect(-m + 8, -m + 10, 2 * m, 2 * m, "#000000", 14, op=0.3)
    p.rect(-m, -m, 2 * m, 2 * m, ("v", "#7c8a96", "#4e5a66"), 14, ol=True, lw=3)
    p.rect(-2 * DS - 2, -2 * DS - 2, 4 * DS + 4, 4 * DS + 4, "#15191e", 6)
    hex_badge(p, 0, -m + 2, 18)


symbol("l6_pusept1", drawn("drag_board", 4 * DS + 34, 4 * DS + 36, drag_frame),
       [child("c%d" % k, "l6_dragtile", grid4(k, DS)[0], grid4(k, DS)[1], hand=True)
        for k in range(1, 17)])


def finger(p, x, y, s=1.0):
    """A fingertip pressing down at (x, y), the hand coming from below right."""
    g = p.sub(x, y, s, -25)
    g.rect(-13, -6, 26, 70, ("h", "#f6d7bd", "#e0b394"), 13, ol="#8a5a3a", lw=2)
    g.ellipse(0, 4, 8, 6, "#ffffff", op=0.5)
    g.rect(-22, 48, 44, 50, ("h", "#f6d7bd", "#e0b394"), 16, ol="#8a5a3a", lw=2)


def slide_hint(p):
    """Press a tile and slide it: a row of three places, the first left empty where the press
    began, the pressed tile lifted under the finger over the third, a dotted trail between."""
    w = 54
    for i in (0, 1, 2):
        p.rect(-w * 1.5 + w * i - w / 2 + 3, -w / 2 + 3, w - 6, w - 6,
               "#15191e" if i != 1 else ("v", "#6f8fb0", "#3e5a7a"), 5, ol="#0b0d10")
    for k in range(5):  # the trail from the empty place to the lifted tile
        p.circle(-w * 1.5 + 18 * k, -w * 0.85, 3.5, "#ffd23f")
    p.poly([(w * 0.35, -w * 0.85), (w * 0.05, -w * 1.05), (w * 0.05, -w * 0.65)], "#ffd23f")
    p.rect(w * 0.5 - w / 2 + 9, -w / 2 - 3, w - 6, w - 6, "#000000", 5, op=0.35)
    p.rect(w * 0.5 - w / 2 + 3, -w / 2 - 9, w - 6, w - 6, ("v", "#f0c75a", "#c28a2a"), 5,
           ol="#ffd23f", lw=3)
    finger(p, w * 0.5 + 6, -6, 0.8)


def drag_wall(p):
    """The pipes running into the board from both sides; under the left ones, how its tiles
    move: pressed and slid, not tapped."""
    for y in (-120, 140):
        p.rect(-420, y - 14, 220, 28, ("v", "#b9c3cc", "#7a858f"), 6, ol=True)
        p.rect(200, y - 14, 220, 28, ("v", "#b9c3cc", "#7a858f"), 6, ol=True)
        for x in (-230, 214):
            p.rect(x, y - 20, 16, 40, ("v", "#d0a24a", "#8e6a26"), 3, ol=True)
    slide_hint(p.sub(-310, 20))


symbol("l6_puzzlefdrag", drawn("drag_pipes", 860, 320, drag_wall, cy=140),
       [child("pusept1", "l6_pusept1", 0, 20)], cls="puzzlefdrag")


# The match game: cards s1..s12 (frame 1: the back, frames 2..7: six faces).
def card_back(p):
    p.rect(-32, -42, 64, 84, "#fbf7ee", 8, ol="#8b8577")
    p.rect(-27, -37, 54, 74, ("v", "#c94b45", "#8f2a26"), 5)
    p.line(-27, -37, 27, 37, "#f6d58e", 2, op=0.6)
    p.line(27, -37, -27, 37, "#f6d58e", 2, op=0.6)
    p.circle(0, 0, 11, "#f6d58e", ol=True)


def card_front(f):
    def draw(p):
        p.rect(-32, -42, 64, 84, ("v", "#fffdf6", "#efe7d4"), 8, ol="#8b8577")
        boards.card_face(p.sub(0, 0, 0.95), f)
    return draw


card_draws = {1: card_back}
card_draws.update({f: card_front(f) for f in range(2, 8)})
symbol("l6_card", framed("card", 68, 88, card_draws) + [finger_area(64, 84)], frames=7)


def card_xy(k):
    return -165 + 66 * ((k - 1) % 6), -50 + 92 * ((k - 1) // 6)


def felt(p):
    p.rect(-212, -118, 424, 236, ("v", "#2f6b4f", "#214c38"), 14, ol=True, lw=3)


painted_pick_mark(DOC, SH, "l6_pick_card", 64, 84, 8)
symbol("l6_puzzlefmatch", drawn("card_felt", 430, 244, felt, cy=120, cx=215 + 0),
       [child("s%d" % k, "l6_card", card_xy(k)[0], card_xy(k)[1] + 10, hand=True)
        for k in range(1, 13)] + [still_child("pick", "l6_pick_card", 0, 0, visible=False)],
       cls="puzzlefmatch")
symbol("l6_mirror", [], [still_child("s%d" % k, "l6_card", card_xy(k)[0], card_xy(k)[1] + 10)
                         for k in range(1, 13)], cls="_765ui_547")

# The star board: cells s1..s20 in `puz` (frame f: picture f).
STAR_XY = {}
for k in range(1, 9):   # outer ring
    a = math.radians(-90 + 45 * (k - 1))
    STAR_XY[k] = (round(210 * math.cos(a)), round(175 * math.sin(a)))
for k in range(9, 17):  # inner ring
    a = math.radians(-90 + 45 * (k - 9))
    STAR_XY[k] = (round(120 * math.cos(a)), round(100 * math.sin(a)))
# the middle four turned so that no line runs under a disc it does not join
STAR_XY.update({17: (-39, -25), 18: (25, -39), 19: (39, 25), 20: (-25, 39)})
NEIGH = {1: [2, 8, 9], 2: [1, 3, 10], 3: [2, 4, 11], 4: [3, 5, 12], 5: [4, 6, 13],
         6: [5, 7, 14], 7: [6, 8, 15], 8: [1, 7, 16], 9: [1, 16, 10], 10: [2, 9, 11, 18],
         11: [3, 10, 12], 12: [4, 11, 13, 19], 13: [5, 14, 12], 14: [6, 15, 13, 20],
         15: [7, 14, 16], 16: [8, 9, 15, 17], 17: [16, 9, 15, 18, 20],
         18: [9, 10, 11, 17, 19], 19: [11, 12, 13, 18, 20], 20: [13, 14, 15, 17, 19]}
# Target pictures by cell and the group colour of each (the star card shows them).
STAR_TARGETS = {8: 7, 16: 6, 17: 4, 19: 11, 12: 12, 4: 13, 2: 10, 10: 9, 18: 8, 20: 14, 14: 18,
                6: 19}
STAR_GROUP = {8: "#d400af", 16: "#d400af", 17: "#d400af", 19: "#1306e9", 12: "#1306e9",
              4: "#1306e9", 2: "#04c20a", 10: "#04c20a", 18: "#04c20a", 20: "#fa0b10",
              14: "#fa0b10", 6: "#fa0b10"}


def star_token(f):
    def draw(p):
        p.circle(0, 2, 25, "#000000", op=0.3)
        p.circle(0, 0, 25, ("v", "#fbf6ea", "#ddd2bb"), ol="#6b5a3e")
        boards.star_picture(p, f, 16)
    return draw


for f in range(1, 21):
    symbol("l6_star%d" % f, drawn("star_pic%d" % f, 54, 56, star_token(f)) + [finger_area(50, 50)])
symbol("l6_starcell", [], [child("c", "l6_star%d" % f, 0, 0, frames=[f, f]) for f in range(1, 21)],
       frames=20)


def star_lines(p, colour="#e9d9a8", lw=5):
    for a, ns in NEIGH.items():
        for b in ns:
            if a < b or a not in NEIGH.get(b, []):
                (x1, y1), (x2, y2) = STAR_XY[a], STAR_XY[b]
                p.line(x1, y1, x2, y2, colour, lw)


def star_lines_draw(p):
    star_lines(p, "#3a2a18", 9)
    star_lines(p, "#e9d9a8", 5)


painted_pick_mark(DOC, SH, "l6_pick_star", 52, 52, 26)
symbol("l6_puz", drawn("star_lines", 480, 400, star_lines_draw),
       [child("s%d" % k, "l6_starcell", *STAR_XY[k], hand=True) for k in range(1, 21)] +
       [still_child("pick", "l6_pick_star", 0, 0, visible=False)])


def star_board(p):
    p.rect(-292, -232, 600, 480, "#000000", 24, op=0.3)
    p.rect(-300, -240, 600, 480, ("v", "#5a3d2b", "#3b271b"), 24, ol=True, lw=3)
    p.rect(-280, -220, 560, 440, ("r", "#7a5638", "#4a3222"), 16)
    p.star(0, 10, 200, "#000000", op=0.12)


symbol("l6_puzzlefarray", drawn("star_board", 612, 492, star_board, cx=302, cy=242),
       [child("puz", "l6_puz", 0, 10, scaleX=1.12, scaleY=1.12)], cls="puzzlefarray")

# The maze of the drawing puzzle: checkpoints r1..r19 on a winding path, walls a1 and a2.
MAZE_R = {}
rows = [-110, -40, 30, 100]
for i in range(5):
    MAZE_R[1 + i] = (-200 + 100 * i, rows[0])
    MAZE_R[6 + i] = (200 - 100 * i, rows[1])
    MAZE_R[11 + i] = (-200 + 100 * i, rows[2])
for i in range(4):
    MAZE_R[16 + i] = (200 - 100 * i, rows[3])
symbol("l6_check", [finger_area(36, 36)])
symbol("l6_wall", [rect_art(0, -7, 1, 14, "#b5472f")])


def ball(p):
    p.circle(0, 0, 9, ("v", "#ff6b5a", "#c0281c"), ol="#6e120b")
    p.circle(-3, -3, 3, "#ffffff", op=0.7)


symbol("l6_ball", drawn("maze_ball", 22, 22, ball))


def man(p):
    p.rect(-35, -25, 70, 50, ("v", "#5cc27a", "#2f8f4e"), 12, ol=True)
    p.circle(0, -10, 7, "#fbe3c8", ol=True)
    p.rect(-7, -3, 14, 16, "#2a5fa0", 5)
    p.line(-7, 2, -14, 10, "#2a5fa0", 4)
    p.line(7, 2, 14, 10, "#2a5fa0", 4)


symbol("l6_man", drawn("maze_start", 74, 54, man) + [finger_area(70, 64)])
symbol("l6_canvas", [])
maze_kids = [still_child("r%d" % k, "l6_check", *MAZE_R[k]) for k in MAZE_R]
maze_kids += [still_child("a1", "l6_wall", -260, -75, scaleX=390), still_child("a2", "l6_wall", -130, -5,
                                                                  scaleX=390)]
maze_kids += [child("man", "l6_man", -285, -110, hand=True), still_child("mc", "l6_canvas", 0, 0),
              still_child("ball", "l6_ball", -285, 160)]


def maze(p):
    p.rect(-322, -162, 660, 320, "#000000", 16, op=0.3)
    p.rect(-330, -170, 660, 320, ("v", "#e8d6ac", "#cdb585"), 16, ol="#6b5430", lw=3)
    # the track: a groove winding through the rings, row by row
    d = "M-285,-110 L200,-110 L200,-40 L-200,-40 L-200,30 L200,30 L200,100 L-200,100"
    p.path(d, None, "#8a6d3f", 52)
    p.path(d, None, "#f6ead0", 44)
    for x, y in MAZE_R.values():
        p.circle(x, y, 5, "#c9a86a")
    p.circle(-285, 160, 13, "#8a6d3f", op=0.5)


symbol("l6_puzzlefdraw", drawn("maze", 672, 332, maze, cx=334, cy=172), maze_kids,
       cls="puzzlefdraw")


# ---------------------------------------------------------------------------- clue cards

def paper(p, w=460, h=300, colour=items.PAPER):
    p.rect(-w / 2 + 6, -h / 2 + 8, w, h, "#000000", 10, op=0.25)
    p.rect(-w / 2, -h / 2, w, h, ("v", shade(colour, 0.3), shade(colour, -0.06)), 10,
           ol=shade(colour, -0.4))


def cut_corner(x0, y0, x1, y1, r, c):
    """The outline of a rounded rectangle whose bottom right corner is cut off along x + y = c."""
    return (f"M{x0 + r},{y0} L{x1 - r},{y0} Q{x1},{y0} {x1},{y0 + r} L{x1},{c - x1} L{c - y1},{y1} "
            f"L{x0 + r},{y1} Q{x0},{y1} {x0},{y1 - r} L{x0},{y0 + r} Q{x0},{y0} {x0 + r},{y0} Z")


CARD_PAPER = "#f3ead2"  # the clue side of a turning card


def card_back_big(colour, emblem=None):
    """The closed side of a clue card that turns over when tapped: its bottom right corner
    curls up to show the pale clue side, a curved white arrow beside the curl."""
    k = 96  # how far the corner is lifted
    c = 230 + 150 - k  # the fold: the line x + y = c

    def draw(p):
        p.path(cut_corner(-224, -144, 236, 156, 16, c + 12), "#000000", op=0.25)
        p.path(cut_corner(-230, -150, 230, 150, 16, c), "#fbf7ee", "#8b8577", 3)
        p.path(cut_corner(-214, -134, 214, 134, 10, c), ("v", shade(colour, 0.2), shade(colour, -0.2)))
        p.path(cut_corner(-200, -120, 200, 120, 8, c), None, shade(colour, 0.45), 3)
        if emblem:
            emblem(p)
        # the curl: the corner lifted, its pale side showing, its shadow on the card
        x, y = 230, 150
        p.poly([(x - k, y), (x, y - k), (x - k * 1.06, y - k * 1.06)], "#000000", op=0.3)
        p.poly([(x - k, y), (x, y - k), (x - k * 0.92, y - k * 0.92)], CARD_PAPER,
               ol=shade(CARD_PAPER, -0.3), lw=3)
        # the arrow: turn me over
        p.path("M58,128 Q66,22 150,2", None, "#ffffff", 12, op=0.85)
        p.poly([(146, -26), (186, 2), (142, 28)], "#ffffff", op=0.85)
    return draw


def clue_card(name, cls, tapped, closed, opened, extra_text=()):
    art = framed(name[3:], 480, 336, {1: closed, 2: opened}, cy=166)
    art += [dict(t, frames=[2, 2]) for t in extra_text]
    tap = symbol(name + "_tap", [finger_area(460, 300)])
    return symbol(name, art, [child(tapped, tap, 0, 0, frames=[1, 1], hand=True)], frames=2,
                  cls=cls)


def folded_note(p):
    p.shadow(0, 110, 170, 20)
    g = p.sub(0, 0, 3.2)
    items.note(g, 1)


def open_note(p):
    paper(p)
    for i in range(7):
        p.line(-200, -100 + 34 * i, 200, -100 + 34 * i, "#c9d3e0", 1.5)
    p.line(-170, -140, -170, 140, "#e8a0a0", 1.5)
    g = p.sub(150, -100, 0.5)
    items.orange_box(g, 1)


clue_card("l6_kil", "kil_523", "clue1", folded_note, open_note,
          [text(-200, -44, 400, 90, "9  3  7  5", 72, "#b33a3a", "center", True)])


def way_back(p):
    card_back_big(items.TEAL, lambda q: q.ngon(0, 0, 50, 6, "#ffffff", ol=False))(p)
    p.ngon(0, 0, 30, 6, items.TEAL)


def way_front(p):
    paper(p, 460, 300, CARD_PAPER)
    g = p.sub(0, 0)
    size = 62
    for r in range(4):
        for c in range(4):
            cut_piece(g.sub(-1.5 * size + size * c, -1.5 * size + size * r), boards.PIPE_PICTURE,
                      c, r, 4, 4, size + 0.6, size + 0.6)
    g.rect(-2 * size - 4, -2 * size - 4, 4 * size + 8, 4 * size + 8, None, 4, ol="#5a4a32", lw=4)
    hex_badge(p, 0, -2 * size - 4, 16)


clue_card("l6_kyuk", "kyuk_533", "waycl", way_back, way_front)


def star_back(p):
    card_back_big(items.NAVY)(p)
    p.star(0, 0, 70, "#f4d03f", ol=True)


def star_front(p):
    paper(p, 460, 300, CARD_PAPER)
    g = p.sub(0, 4, 0.7)
    star_lines(g, "#8a7a5a", 6)
    for k, (x, y) in STAR_XY.items():
        if k in STAR_TARGETS:
            g.circle(x, y, 33, STAR_GROUP[k])
            g.circle(x, y, 26, "#fbf6ea")
            boards.star_picture(g.sub(x, y), STAR_TARGETS[k], 17)
        else:
            g.circle(x, y, 14, "#d6c9a8", ol=True)


clue_card("l6_kiu", "kiu_536", "cluepus", star_back, star_front)


def code_back(p):
    card_back_big("#2e7d4f")(p)
    p.rect(-40, -60, 80, 120, ("v", "#9aa3ab", "#6a737b"), 8, ol=True)
    p.circle(20, 0, 8, "#2b2f33")


def code_front(p):
    paper(p, 460, 300, CARD_PAPER)
    g = p.sub(-150, 40, 0.9)
    g.rect(-40, -70, 80, 140, ("v", "#9aa3ab", "#6a737b"), 8, ol=True)
    for i in range(3):
        g.rect(-28, -60 + 10 * i, 56, 4, "#4a5259", 2)
    g.circle(24, 0, 7, "#2b2f33")


clue_card("l6_kyk", "kyk_540", "numclue", code_back, code_front,
          [text(-110, -50, 320, 90, "3  5  9", 72, "#1f6b41", "center", True)])


# ---------------------------------------------------------------------------- panel contents

def tap_part(name, w, h, draw=None):
    art = drawn(name[3:], w + 40, h + 40, draw) if draw else []
    return symbol(name, art + [finger_area(w, h)])


tap_part("l6_orange1", 300, 200, lambda p: items.orange_box(p.sub(0, 0, 3.0), 1))


def boxx_frames():
    def lock_bg(p):  # the lid up behind the lock plate
        p.rect(-250, -150, 500, 280, ("v", items.ORANGE, shade(items.ORANGE, -0.3)), 14, ol=True)
        p.rect(-236, -136, 472, 20, "#ffffff", 8, op=0.15)

    def opened(p):
        items.orange_box(p.sub(0, 10, 3.2), 2)
    return framed("boxx", 520, 320, {2: lock_bg, 3: opened})


symbol("l6_boxx", boxx_frames(),
       [child("orange1", "l6_orange1", 0, -10, frames=[1, 1], hand=True),
        child("lock", "l6_puzzlef1", 0, 0, frames=[2, 2]),
        child("object3", "l6_object3", 0, 20, frames=[3, 3], hand=True)], frames=3, cls="iol_526")

tap_part("l6_yebox", 300, 200, lambda p: items.yellow_box(p.sub(0, 0, 3.4), 1))
symbol("l6_yellowbox", framed("yellowbox", 400, 320,
                              {2: lambda p: items.yellow_box(p.sub(0, 0, 3.6), 2)}),
       [child("yebox", "l6_yebox", 0, 0, frames=[1, 1], hand=True),
        child("object7", "l6_object7", 0, 0, frames=[2, 2], hand=True)], frames=2,
       cls="uyikj_530")

tap_part("l6_mat", 300, 200, lambda p: items.deck(p.sub(0, 0, 2.6), 1))


def matchh_solved(p):
    p.rect(-190, -150, 380, 200, ("v", "#2f6b4f", "#214c38"), 14, ol=True, lw=3)


symbol("l6_matchh", framed("matchh", 400, 220, {3: matchh_solved}, cy=160),
       [child("mat", "l6_mat", 0, 0, frames=[1, 1], hand=True),
        child("game", "l6_puzzlefmatch", 0, 0, frames=[2, 2]),
        still_child("board", "l6_mirror", 0, -40, frames=[3, 3], scaleX=0.8, scaleY=0.8),
        child("object14", "l6_object14", 0, 150, frames=[3, 3], hand=True)], frames=3, cls="iy_543")


def panel_frame(base):
    def draw(p):
        p.rect(-292, -240, 600, 480, "#000000", 26, op=0.35)
        p.rect(-300, -250, 600, 480, ("v", "#8a5a3a", "#5e3b25"), 26, ol="#3a2416", lw=4)
        p.rect(-284, -234, 568, 448, ("v", shade(base, 0.12), shade(base, -0.12)), 16)
        p.rect(-284, -234, 568, 20, "#ffffff", 10, op=0.12)
    return draw


def close_btn(k):
    return child("close%d" % k, "l6_close", 240, -204, hand=True)


PANEL_BG = "#e9dcc0"
PANELS = {
    1: child("note", "l6_kil", 0, 20),
    2: child("boxx", "l6_boxx", 0, 20),
    3: child("ybox", "l6_yellowbox", 0, 20),
    4: child("card", "l6_kyuk", 0, 20),
    5: child("card", "l6_kiu", 0, 20),
    6: child("card", "l6_kyk", 0, 20),
    7: child("matchh", "l6_matchh", 0, 20),
}
panel_art = drawn("panel", 612, 494, panel_frame(PANEL_BG), cx=302, cy=252)
for k, content in PANELS.items():
    symbol("l6_panel%d" % k, panel_art, [content, close_btn(k)])



# ---------------------------------------------------------------------------- props
# A prop is one sheet with a drawing per frame; its view copy draws the same frames smaller.
# parts: (instance, symbol, x, y, frames, kind) with kind 'pick', 'tap' or 'pic'.

def prop(name, w, h, draws, parts=(), cls=None, view=False, scale=1.0, hit=None):
    s = scale
    art = framed(name[3:], (w + 80) * s, (h + 80) * s,
                 {f: (lambda fn: lambda p: fn(p.sub(0, 0, s)))(fn) for f, fn in draws.items()})
    if hit:
        art.append(finger_area(*hit))
    kids = []
    for inst, sym, x, y, frames, kind in parts:
        if view or kind == "pic":
            kids.append(still_child(inst, sym, x, y, frames=frames))
        else:
            kids.append(child(inst, sym, x, y, frames=frames, hand=True))
    return symbol(name, art, kids, frames=max(draws), cls=cls)


def both(*fns):
    def draw(p):
        for fn in fns:
            fn(p)
    return draw


def screw(p, x, y, r=8, colour="#b8c0c8"):
    p.circle(x, y, r, ("v", shade(colour, 0.3), shade(colour, -0.2)), ol=True)
    p.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, shade(colour, -0.55), 2)


STEEL = "#6f8796"


# puxx, the gear box: 1 shut with an empty axle, 2 the swap tiles, 3 the maze, 4 open.
def gearbox_body(p, lid=True):
    p.shadow(0, 205, 360, 26)
    # the gear housing on the right, joined by a rod
    p.rect(340, -22, 120, 24, ("v", "#aab4bc", "#6c767e"), 8, ol=True)
    p.circle(520, -10, 78, ("v", shade(STEEL, 0.15), shade(STEEL, -0.3)), ol=True, lw=3)
    p.circle(520, -10, 62, shade(STEEL, -0.45))
    p.rect(-350, -200, 700, 400, ("v", shade(STEEL, 0.15), shade(STEEL, -0.25)), 20, ol=True, lw=3)
    for x in (-325, 325):
        for y in (-175, 175):
            screw(p, x, y, 7)
    if lid:
        p.rect(-330, -180, 660, 360, ("v", shade(STEEL, 0.25), shade(STEEL, -0.1)), 14, ol=True)


def gear_axle(p, with_gear):
    if with_gear:
        items.gear(p.sub(520, -10, 1.55), 1)
    else:
        p.circle(520, -10, 12, "#c9ced2", ol=True)
        p.rect(516, -30, 8, 40, "#c9ced2", 2, ol=True)


def puxx_shut(p):
    gearbox_body(p)
    p.rect(-80, -20, 160, 40, ("v", "#d9b56a", "#a5803c"), 8, ol=True)
    gear_axle(p, False)


def tap_swap_hint(p):
    """Tap a tile, then another, and the two change places: two tiles one above the other, the
    first in the gold frame the box lays on a picked tile, a finger on the second, an arrow
    each way between them."""
    w = 50
    for y, fill in ((-48, ("v", "#9ccf6a", "#5f9a3a")), (48, ("v", "#8fc3e8", "#4f86b8"))):
        p.rect(-w / 2 - 14, y - w / 2, w, w, fill, 5, ol="#0b0d10")
    p.rect(-w / 2 - 18, -48 - w / 2 - 4, w + 8, w + 8, None, 7, ol="#ffd23f", lw=4)
    p.path("M26,-48 Q54,0 26,48", None, "#ffd23f", 4)
    p.poly([(26, -62), (16, -40), (36, -42)], "#ffd23f")
    p.poly([(26, 62), (16, 40), (36, 42)], "#ffd23f")
    finger(p, -6, 60, 0.7)


def puxx_board(p):
    gearbox_body(p)
    p.rect(-185, -200, 370, 400, shade(STEEL, -0.45), 14)
    tap_swap_hint(p.sub(-262, -10))
    gear_axle(p, True)


def puxx_maze(p):
    gearbox_body(p)
    gear_axle(p, True)


def puxx_open(p):
    gearbox_body(p, lid=False)
    p.rect(-330, -180, 660, 360, ("v", "#2a3036", "#424b53"), 14)
    p.poly([(-330, -180), (330, -180), (300, -230), (-300, -230)], ("v", shade(STEEL, 0.3), STEEL),
           ol=True)
    gear_axle(p, True)


def mini_tiles(p):
    p.rect(-170, -170, 340, 340, "#1d2127", 6)
    for k in range(16):
        c, r = k % 4, k // 4
        src = [5, 14, 2, 9, 16, 1, 11, 7, 3, 12, 8, 15, 10, 4, 13, 6][k] - 1
        cut_piece(p.sub(-120 + 80 * c, -120 + 80 * r), boards.BOX_PICTURE, src % 4, src // 4, 4, 4,
                  76, 76)


def mini_maze(p):
    p.rect(-330, -160, 660, 320, "#e8d6ac", 12)
    p.path("M-285,-110 L200,-110 L200,-40 L-200,-40 L-200,30 L200,30 L200,100 L-200,100", None,
           "#8a6d3f", 44)


PUXX = {1: puxx_shut, 2: puxx_board, 3: puxx_maze, 4: puxx_open}
PUXX_PICKS = [("object4", "l6_object4", -70, 30, [4, 4], "pick"),
              ("object5", "l6_object5", 70, 30, [4, 4], "pick")]
prop("l6_puxx", 1150, 460, PUXX, PUXX_PICKS + [
    ("swap", "l6_puzzlefswap", 0, 0, [2, 2], "tap"),
    ("maze", "l6_puzzlefdraw", 0, 10, [3, 3], "tap")], cls="i8ko_645")
PUXX_V = {1: puxx_shut, 2: both(puxx_board, mini_tiles), 3: both(puxx_maze, mini_maze),
          4: puxx_open}
prop("l6_puxx_view", 1150, 460, PUXX_V, [("object4", "l6_mini4", -50, 40, [4, 4], "pic"),
                                          ("object5", "l6_mini5", 50, 40, [4, 4], "pic")],
     cls="fdsfdgdfgcopy3_420", view=True, scale=0.43)


# draw1, the desk drawer: 1 screwed shut, 2 the screws out, 3 open with a small casket (box1),
# 4 the casket open with item 6, 5 empty.
def drawer_front(p, screws=True, loose=False):
    p.rect(-200, -120, 400, 240, ("v", shade(rooms.WALNUT, 0.05), shade(rooms.WALNUT, -0.3)), 8,
           ol=True, lw=3)
    p.rect(-180, -90, 360, 130, ("v", shade(rooms.WALNUT, 0.2), shade(rooms.WALNUT, -0.1)), 8,
           ol=True)
    p.rect(-50, -40, 100, 22, ("v", "#e0c06a", "#a5803c"), 10, ol=True)
    for x, y in ((-160, -72), (160, -72), (-160, 22), (160, 22)):
        if screws:
            screw(p, x, y, 9)
        else:
            p.circle(x, y, 5, "#2a1a10")
    if loose:
        for i, x in enumerate((-120, -70, 60, 120)):
            g = p.sub(x, 100, 1, 30 * i)
            g.rect(-4, -10, 8, 20, "#b8c0c8", 2, ol=True)
            g.circle(0, -10, 7, "#b8c0c8", ol=True)


def drawer_open(p):
    p.rect(-200, -120, 400, 240, ("v", shade(rooms.WALNUT, 0.05), shade(rooms.WALNUT, -0.3)), 8,
           ol=True, lw=3)
    p.rect(-186, -100, 372, 60, "#1f140c", 6)
    p.poly([(-186, -40), (186, -40), (200, 110), (-200, 110)], ("v", "#5a3a22", "#7a5234"),
           ol=True)
    p.rect(-200, 96, 400, 34, ("v", shade(rooms.WALNUT, 0.2), shade(rooms.WALNUT, -0.1)), 6,
           ol=True)
    p.rect(-40, 104, 80, 14, ("v", "#e0c06a", "#a5803c"), 7, ol=True)


def casket(p, opened):
    p.shadow(0, 100, 90, 12)
    if opened:
        p.poly([(-80, 44), (80, 44), (70, 6), (-70, 6)], ("v", "#c98f4e", "#a06a34"), ol=True)
    p.rect(-80, 44, 160, 56, ("v", "#b57a40", "#7a4e24"), 6, ol=True)
    if not opened:
        p.rect(-84, 36, 168, 18, ("v", "#d49a5a", "#a06a34"), 6, ol=True)
        p.rect(-10, 48, 20, 16, "#e0c06a", 3, ol=True)
    else:
        p.rect(-72, 44, 144, 10, "#2a1a10")


DRAW1 = {1: drawer_front, 2: lambda p: drawer_front(p, False, True),
         3: both(drawer_open, lambda p: casket(p, False)),
         4: both(drawer_open, lambda p: casket(p, True)),
         5: both(drawer_open, lambda p: casket(p, True))}
tap_part("l6_box1", 170, 70)
prop("l6_draw1", 420, 260, DRAW1, [("box1", "l6_box1", 0, 70, [3, 3], "tap"),
                                    ("object6", "l6_object6", 0, 70, [4, 4], "pick")],
     cls="hrtfyhcopy_650")
prop("l6_draw1_view", 420, 260, DRAW1, [("object6", "l6_mini6", 0, 40, [4, 4], "pic")],
     cls="dgfhfgcopy2_406", view=True, scale=0.52)


# draw2, the wall cabinet: 1 shut by the shape lock, 2 open with button 4.
CAB = "#d8c7a5"


def cabinet_shut(p):
    p.shadow(0, 140, 210, 14, 0.2)
    p.rect(-200, -120, 400, 240, ("v", shade(CAB, 0.15), shade(CAB, -0.2)), 10, ol=True, lw=3)
    for x in (-190, 4):
        p.rect(x, -110, 186, 220, ("v", shade(CAB, 0.2), shade(CAB, -0.1)), 6, ol=True)
        p.rect(x + 18, -92, 150, 184, None, 4, ol=shade(CAB, -0.3), lw=2)
    p.rect(-14, -20, 8, 40, "#a5803c", 3)
    # the shape lock on the right door: its four dials in a row, each on its first shape as the
    # lock starts
    p.rect(60, -26, 132, 52, ("v", "#7a5a88", "#4f3560"), 10, ol=True)
    for i in range(4):
        p.rect(68 + 30 * i, -18, 26, 36, ("v", "#f5eede", "#e1d6bf"), 4)
        shape_on(p.sub(81 + 30 * i, 0), 1, 0.36)


def cabinet_open(p):
    p.shadow(0, 140, 210, 14, 0.2)
    p.rect(-200, -120, 400, 240, ("v", shade(CAB, 0.15), shade(CAB, -0.2)), 10, ol=True, lw=3)
    p.rect(-188, -108, 376, 216, ("v", "#5a4632", "#3e2f22"), 6)
    p.rect(-188, 20, 376, 10, shade(CAB, -0.1), 2)
    for x, d in ((-200, -1), (200, 1)):
        p.poly([(x, -120), (x + 70 * d, -140), (x + 70 * d, 140), (x, 120)],
               ("h", shade(CAB, 0.1), shade(CAB, -0.25)), ol=True)


DRAW2 = {1: cabinet_shut, 2: cabinet_open}
prop("l6_draw2", 400, 240, DRAW2, [("button13", "l6_button13", 0, 60, [2, 2], "pick")],
     cls="jutyjcopy_652")
prop("l6_draw2_view", 400, 240, DRAW2,
     [("button13", "l6_minibutton13", 0, 40, [2, 2], "pic")], cls="fdghcopy2_413", view=True,
     scale=0.55)


# books: 1 a row of books with one lying loose (book1), 2 that book moved, a button behind it.
BOOK_COLOURS = ["#b5473a", "#3a6ea5", "#e0a63a", "#4f8a4a", "#7a4a8a", "#c76b3a", "#2f7f7a",
                "#a33a5a"]


def bookcase(p, moved):
    p.shadow(0, 150, 230, 16)
    p.rect(-210, -130, 420, 280, ("v", shade(rooms.PAINTED, 0.1), shade(rooms.PAINTED, -0.2)), 8,
           ol=True, lw=3)
    for y0 in (-116, 6):
        p.rect(-196, y0, 392, 110, ("v", "#4a3a40", "#352a2e"), 4)
        p.rect(-200, y0 + 110, 400, 12, shade(rooms.PAINTED, -0.1), 2, ol=True)
    x = -190
    i = 0
    while x < 180:
        wdt = 22 + (i * 7) % 14
        h = 86 + (i * 13) % 20
        c = BOOK_COLOURS[i % len(BOOK_COLOURS)]
        p.rect(x, -116 + 110 - h, wdt, h, ("h", shade(c, 0.15), shade(c, -0.2)), 2, ol=True)
        p.rect(x + 3, -116 + 110 - h + 12, wdt - 6, 4, "#f0e0b0", 1, op=0.7)
        x += wdt + 2
        i += 1
    for j, bx in enumerate((-190, -160, 110, 140, 166)):
        c = BOOK_COLOURS[(j + 3) % len(BOOK_COLOURS)]
        p.rect(bx, 116 - 96, 26, 96, ("h", shade(c, 0.15), shade(c, -0.2)), 2, ol=True)
    if moved:
        p.poly([(-60, 112), (-150, 40), (-130, 30), (-40, 100)], "#8a2f2a", ol=True)
        p.rect(-90, 40, 180, 76, "#221a1d", 3)
    else:
        p.rect(-100, 36, 200, 76, ("v", "#b5473a", "#7a2a22"), 4, ol=True)
        p.rect(-100, 36, 200, 12, "#f0e0b0", 2, op=0.8)
        p.rect(-100, 58, 200, 4, "#e0c06a", 1)


BOOKS = {1: lambda p: bookcase(p, False), 2: lambda p: bookcase(p, True)}
tap_part("l6_book1", 200, 70)
prop("l6_books", 420, 260, BOOKS, [("book1", "l6_book1", 0, 60, [1, 1], "tap"),
                                    ("button12", "l6_button12", 0, 60, [2, 2], "pick")],
     cls="hytrrf_675")
prop("l6_books_view", 420, 260, BOOKS,
     [("button12", "l6_minibutton12", 0, 40, [2, 2], "pic")], cls="fdhdfcopy_581", view=True,
     scale=0.52)


# cupboard1: 1 locked, 2..5 the door swinging open, 6 open with button 1.
def cupboard(p, opening, lock=None, inside=True):
    """opening 0 (shut) .. 1 (wide open)."""
    p.shadow(0, 160, 190, 16)
    p.rect(-170, -150, 340, 300, ("v", shade(rooms.PAINTED, 0.1), shade(rooms.PAINTED, -0.2)), 8,
           ol=True, lw=3)
    p.rect(-156, -136, 312, 272, ("v", "#3d3136", "#2a2125"), 4)
    if inside:
        p.rect(-156, 40, 312, 10, shade(rooms.PAINTED, -0.15), 2)
    w = 312 * (1 - opening)
    if opening < 1:
        p.rect(-156, -136, max(w, 10), 272, ("h", shade(rooms.PAINTED, 0.15),
                                             shade(rooms.PAINTED, -0.1 - 0.2 * opening)), 4,
               ol=True)
        if opening == 0:
            p.rect(-130, -110, 260, 220, None, 4, ol=shade(rooms.PAINTED, -0.3), lw=2)
            if lock:
                lock(p)
    else:
        p.poly([(-156, -136), (-240, -160), (-240, 160), (-156, 136)],
               ("h", shade(rooms.PAINTED, -0.25), shade(rooms.PAINTED, 0.05)), ol=True)


def keyhole(p, x, y, s=1.0, plate="#c9a54a"):
    p.ellipse(x, y, 16 * s, 24 * s, ("v", shade(plate, 0.2), shade(plate, -0.2)), ol=True)
    p.circle(x, y - 5 * s, 5 * s, "#1a1410")
    p.poly([(x - 3 * s, y - 3 * s), (x + 3 * s, y - 3 * s), (x + 5 * s, y + 11 * s),
            (x - 5 * s, y + 11 * s)], "#1a1410")


CUP1 = {1: lambda p: cupboard(p, 0, lambda q: keyhole(q, 110, 10)),
        2: lambda p: both(lambda q: cupboard(q, 0), lambda q: items.cupboard_key(
            q.sub(110, 10, 0.6)))(p),
        3: lambda p: cupboard(p, 0.25), 4: lambda p: cupboard(p, 0.5),
        5: lambda p: cupboard(p, 0.8), 6: lambda p: cupboard(p, 1)}
prop("l6_cupboard1", 340, 300, CUP1, [("button10", "l6_button10", 0, 70, [6, 6], "pick")],
     cls="tt_670")
prop("l6_cupboard1_view", 340, 300, CUP1,
     [("button10", "l6_minibutton10", 0, 45, [6, 6], "pic")], cls="dgfhfgcopy_564", view=True,
     scale=0.5)


def letter_plate(p):
    """The letter lock's plate: its five wheels in a row, each on A as the lock starts."""
    p.rect(34, -26, 132, 52, ("v", "#d9b56a", "#8a6d3a"), 10, ol=True)
    for i in range(5):
        x = 42 + 24 * i
        p.rect(x, -17, 20, 34, "#3a2a12", 3)
        p.rect(x + 2, -14, 16, 28, "#e8d6a0", 2)
        p.line(x + 5, 9, x + 10, -9, "#3a2a12", 2)
        p.line(x + 10, -9, x + 15, 9, "#3a2a12", 2)
        p.line(x + 7, 3, x + 13, 3, "#3a2a12", 2)


CUP2 = {1: lambda p: cupboard(p, 0, letter_plate), 2: lambda p: cupboard(p, 1)}
prop("l6_cupboard2", 340, 300, CUP2, [("object12", "l6_object12", 0, 70, [2, 2], "pick")],
     cls="kluiko_694")
prop("l6_cupboard2_view", 340, 300, CUP2, [("object12", "l6_mini12", 0, 45, [2, 2], "pic")],
     cls="fghgh_591", view=True, scale=0.5)


# bagg: 1 a satchel with its clasp (bag1), 2 the flap lifting, 3 open with item 9.
LEATHER = "#8a5230"


def satchel(p, flap):
    p.shadow(0, 130, 200, 18)
    p.path("M-120,-60 C-120,-170 120,-170 120,-60", None, shade(LEATHER, -0.3), 16)
    p.rect(-190, -70, 380, 200, ("v", shade(LEATHER, 0.1), shade(LEATHER, -0.25)), 28, ol=True,
           lw=3)
    if flap == 0:
        p.path("M-190,-60 L190,-60 L190,30 Q0,90 -190,30 Z", ("v", shade(LEATHER, 0.25),
                                                               shade(LEATHER, 0.0)),
               shade(LEATHER, -0.45), 2)
        p.rect(-40, 40, 80, 44, ("v", "#e0c06a", "#a5803c"), 8, ol=True)
        p.rect(-16, 52, 32, 20, "#6e5220", 4)
    elif flap == 1:
        p.path("M-190,-60 L190,-60 L190,-10 Q0,30 -190,-10 Z", ("v", shade(LEATHER, 0.25),
                                                                 shade(LEATHER, 0.0)),
               shade(LEATHER, -0.45), 2)
        p.rect(-170, -10, 340, 20, "#2a160c", 6)
    else:
        p.rect(-170, -60, 340, 40, "#2a160c", 10)
        p.path("M-190,-60 L190,-60 L170,-150 Q0,-190 -170,-150 Z", ("v", shade(LEATHER, 0.0),
                                                                     shade(LEATHER, 0.25)),
               shade(LEATHER, -0.45), 2)


BAG = {1: lambda p: satchel(p, 0), 2: lambda p: satchel(p, 1), 3: lambda p: satchel(p, 2)}
tap_part("l6_bag1", 200, 70)
prop("l6_bagg", 400, 260, BAG, [("bag1", "l6_bag1", 0, 60, [1, 1], "tap"),
                                 ("object9", "l6_object9", 0, 60, [3, 3], "pick")],
     cls="kiuhk__668")
prop("l6_bagg_view", 400, 260, BAG, [("object9", "l6_mini9", 0, 40, [3, 3], "pic")],
     cls="vfdgf_577", view=True, scale=0.45)


# bulbconn: 1 a lamp with an empty socket, 2..3 the bulb going in and flickering, 4 lit: its
# light falls on the table (zoom1 to "s31").
def lamp(p, bulb_state):
    p.shadow(0, 126, 150, 14)
    p.rect(-170, 100, 340, 22, ("v", "#a07048", "#6e4a2c"), 6, ol=True)  # the small table
    if bulb_state == 3:
        p.poly([(-40, -60), (40, -60), (150, 104), (-150, 104)], "#fff4c0", op=0.55)
        for i, f in enumerate((4, 1, 2, 3)):
            shape_on(p.sub(-96 + 64 * i, 78, 1, 0), f, 0.38)
    p.ellipse(0, 98, 60, 12, ("v", "#5a5f66", "#3a3e44"), ol=True)
    p.rect(-8, -120, 16, 220, ("h", "#6a6f76", "#3a3e44"), 3)
    p.rect(-40, -160, 80, 40, ("v", "#5a5f66", "#3a3e44"), 8, ol=True)
    p.poly([(-70, -70), (-40, -130), (40, -130), (70, -70)], ("v", "#e9b949", "#b7862a"), ol=True)
    for i in range(4):
        p.rect(-56 + 30 * i, -96, 14, 14, "#3a2a12", 2, op=0.8)  # the cut-out shapes
    if bulb_state == 0:
        p.rect(-12, -70, 24, 14, "#8a8f94", 3, ol=True)
    else:
        glow = bulb_state >= 2
        if glow:
            p.glow(0, -50, 90 if bulb_state == 3 else 50, "#fff3b0", 0.8 if bulb_state == 3 else 0.4)
        items.bulb(p.sub(0, -44, 0.6), 1, glow)


BULB = {1: lambda p: lamp(p, 0), 2: lambda p: lamp(p, 1), 3: lambda p: lamp(p, 2),
        4: lambda p: lamp(p, 3)}
symbol("l6_zoom1", [finger_area(240, 80)])
prop("l6_bulbconn", 400, 260, BULB, [("zoom1", "l6_zoom1", 0, 70, [4, 4], "tap")],
     cls="_876_677")
symbol("l6_bulbconn_view", framed("bulbconn_small", 200, 160,
                                  {f: (lambda fn: lambda p: fn(p.sub(0, 0, 0.45)))(fn)
                                   for f, fn in BULB.items()}), frames=4)


# The socket clips on "s22" (and the tube clue's small views): 1 empty, 2 going in, 3 and 4 in.
def socket(p, state):
    p.circle(0, 4, 62, "#000000", op=0.25)
    p.circle(0, 0, 62, ("v", "#b8c0c8", "#6c767e"), ol=True, lw=3)
    p.circle(0, 0, 44, ("v", "#1a1d21", "#3a3f45"), ol=True)
    if state == 1:
        items.button_piece(p.sub(0, -14, 1.45), 1)
    elif state >= 2:
        items.button_piece(p.sub(0, 0, 1.35), 1)
        p.circle(0, 0, 58, None, ol="#f4d03f", lw=4)


SOCK = {1: lambda p: socket(p, 0), 2: lambda p: socket(p, 1), 3: lambda p: socket(p, 2),
        4: lambda p: socket(p, 3)}
for i, cls in enumerate(("hghcopy3_681", "kyihk_686", "kiy_687", "kyi_688")):
    if i == 0:
        prop("l6_socket_" + cls, 180, 150, SOCK, cls=cls)
        socket_art = SYMBOLS[-1]["art"]
    else:
        symbol("l6_socket_" + cls, socket_art, frames=4, cls=cls)
symbol("l6_socket_view", framed("socket_small", 64, 64,
                                {f: (lambda fn: lambda p: fn(p.sub(0, 0, 0.42)))(fn)
                                 for f, fn in SOCK.items()}), frames=4)


# tubeclue: 1 a glass tube with four sockets on its base, 2 its cap off, item 11 inside.
def tube(p, opened):
    p.shadow(0, 120, 210, 16)
    p.rect(-200, 30, 400, 80, ("v", "#5a4a3a", "#3a2e24"), 14, ol=True, lw=3)
    p.rect(-170, -110, 340, 130, ("v", "#dff1f5", "#a9cbd4"), 60, ol="#6a8a94", op=0.85)
    p.rect(-150, -100, 300, 16, "#ffffff", 8, op=0.5)
    if not opened:
        p.rect(-60, -76, 120, 70, ("v", "#c9a54a", "#8a6d2c"), 30, ol=True)  # the capsule
        p.rect(140, -120, 44, 150, ("v", "#8a939c", "#5a636b"), 14, ol=True)
    else:
        p.rect(190, -30, 44, 150, ("v", "#8a939c", "#5a636b"), 14, ol=True)


TUBE = {1: lambda p: tube(p, False), 2: lambda p: tube(p, True)}
TUBE_SOCKS = [("button%d" % k, "l6_socket_view", -120 + 80 * (k - 1), 60, [1, 2], "pic")
              for k in range(1, 5)]
prop("l6_tubeclue", 400, 260, TUBE, TUBE_SOCKS + [("object11", "l6_object11", 0, -40, [2, 2],
                                                    "pick")], cls="kiu7lo_679")
symbol("l6_tubeclue_view", SYMBOLS[-1]["art"],
       [still_child(i, s, x, y, frames=fr) for i, s, x, y, fr, _ in TUBE_SOCKS] +
       [still_child("object11", "l6_object11", 0, -40, frames=[2, 2])], frames=2, cls="gfdgfdf_552")


# sec_bg on "s30": 1 the crack and a keyhole, 2 the key in, 3 turned, 4 the wall gives, 5 the
# door swings in (the level then goes to "s14").
def crack(p, h=300, gap=0):
    d = f"M{-4 - gap},{-h / 2} L{6 - gap},{-h / 4} L{-6 - gap},0 L{4 - gap},{h / 4} L{-2 - gap},{h / 2}"
    p.path(d, None, "#2f3d3a", 3 + gap)
    p.path(d, None, "#ffffff", 1, op=0.3)


def wall_door(p, opening):
    p.rect(-150, -160, 300, 320, None, 4, ol="#3a4a46", lw=2)
    if opening > 0:
        w = 300 * opening
        p.rect(-150, -160, w, 320, ("h", "#15110f", "#3a2c35"), 2)
        p.poly([(-150 + w, -160), (150, -160), (150, 160), (-150 + w, 160)],
               ("h", shade(rooms.SAGE, -0.15), rooms.SAGE), ol=True)


def keyhole30(p, key=0):
    keyhole(p, 80, 0, 1.3, "#9aa3ab")
    if key:
        items.door_key(p.sub(80 + 44, 4, -1.0, 20 if key == 1 else 110))


DOOR30 = {1: both(crack, keyhole30), 2: both(crack, lambda p: keyhole30(p, 1)),
          3: both(crack, lambda p: keyhole30(p, 2)),
          4: both(lambda p: crack(p, 320, 3), lambda p: keyhole30(p, 2)),
          5: lambda p: wall_door(p, 0.5), 6: lambda p: wall_door(p, 1)}
prop("l6_secbg30", 400, 320, DOOR30, cls="ui7i6_705")


# sec_bg on "s14" (and its picture on "bg1"): 1 a cracked wall, 6 the open door (dr1 to "s1").
def door14(opening):
    def draw(p):
        p.rect(-130, -165, 260, 330, None, 3, ol="#3f524d", lw=2, op=0.8)
        crack(p.sub(0, 0, 1), 300)
        if opening == 0:
            # the keyhole in the crack, as "s30" shows it up close
            keyhole(p, 80, 0, 1.0, "#9aa3ab")
        if opening > 0:
            w = max(18, 260 * (1 - opening))
            p.rect(-130, -165, 260, 330, ("v", "#2a1f2a", "#4a3548"), 3)
            p.rect(-110, -60, 220, 225, ("v", "#8c6a8a", "#5a405a"), 2, op=opening)
            p.rect(-110, 120, 220, 45, rooms.CARPET, 2, op=opening)
            p.poly([(-130, -165), (-130 + w, -145), (-130 + w, 150), (-130, 165)],
                   ("h", shade(rooms.SAGE, -0.25), shade(rooms.SAGE, 0.05)), ol=True)
    return draw


DOOR14 = {1: door14(0), 2: door14(0.1), 3: door14(0.25), 4: door14(0.45), 5: door14(0.7),
          6: door14(0.9)}
symbol("l6_dr1", [finger_area(240, 300, -120, -250)])
prop("l6_secbg14", 300, 330, DOOR14, [("dr1", "l6_dr1", 0, 100, [6, 6], "tap")],
     cls="kikly_661")
symbol("l6_secbg_view", framed("secbg_small", 200, 200,
                               {f: (lambda fn: lambda p: fn(p.sub(0, 0, 0.45)))(fn)
                                for f, fn in DOOR14.items()}), frames=6)


# The locker on "s29": 1 shut, 2 the key in, 3 the door ajar, 4 open: the inner handle esca.
def locker(p, state):
    p.shadow(0, 170, 200, 16)
    p.rect(-180, -160, 360, 320, ("v", "#8f9aa4", "#5c666f"), 14, ol=True, lw=3)
    p.rect(-162, -142, 324, 284, "#1f2327", 8)
    if state < 3:
        p.rect(-162, -142, 324, 284, ("v", "#a5b0ba", "#6f7a84"), 8, ol=True)
        for y in (-110, -90, -70):
            p.rect(-120, y, 160, 8, "#4a535b", 4)
        keyhole(p, 120, 0, 1.3, "#c9a54a")
        if state == 2:
            items.locker_key(p.sub(150, 6, 0.9))
    elif state == 3:
        p.rect(-162, -142, 324, 284, ("v", "#2a2f34", "#1a1d21"), 8)
        p.poly([(-162, -142), (60, -150), (60, 150), (-162, 142)],
               ("h", "#a5b0ba", "#6f7a84"), ol=True)
    else:
        # the locker has no back: a door through the wall, daylight round its edges, its
        # lever handle (esca) on the right
        p.rect(-150, -130, 300, 260, ("v", "#3a3f45", "#24282c"), 6)
        p.glow(0, 0, 190, "#fff4cf", 0.55)
        p.rect(-114, -124, 228, 256, "#fff6d8", 6)
        p.rect(-106, -118, 212, 244, ("v", "#9a6a42", "#6a4328"), 5, ol="#3a2416", lw=3)
        for y0 in (-100, 10):
            p.rect(-84, y0, 168, 96, None, 4, ol="#4e301c", lw=3)
        p.circle(70, 4, 12, ("v", "#f0d27a", "#a5803c"), ol=True)
        p.rect(22, -4, 52, 16, ("v", "#f0d27a", "#a5803c"), 8, ol=True)
        p.poly([(-162, -142), (-250, -170), (-250, 170), (-162, 142)],
               ("h", "#6f7a84", "#a5b0ba"), ol=True)


LOCK29 = {f: (lambda s: lambda p: locker(p, s))(f) for f in range(1, 5)}
tap_part("l6_esca", 212, 244)
prop("l6_locker", 360, 320, LOCK29, [("esca", "l6_esca", 0, 4, [4, 4], "tap")],
     cls="y54y67_698")


def indicator(on):
    def draw(p):
        p.rect(-100, -30, 200, 60, ("v", "#5c666f", "#3a4148"), 14, ol=True)
        p.circle(-60, 0, 16, ("r", "#ff8a7a", "#c0281c") if not on else ("r", "#3a1a16", "#200c0a"),
                 ol=True)
        p.circle(60, 0, 16, ("r", "#9cf59a", "#2f9f3a") if on else ("r", "#13301a", "#0a1a0e"),
                 ol=True)
        p.rect(-30, -8, 60 if not on else 20, 16, ("v", "#d0d6dc", "#8a939c"), 4, ol=True)
    return draw


EXX = {1: indicator(False), 2: indicator(True)}
symbol("l6_exxit", framed("exxit", 206, 66, EXX), frames=2)
symbol("l6_locker_small", framed("locker_small", 130, 110,
                                 {f: (lambda fn: lambda p: fn(p.sub(0, 0, 0.28)))(fn)
                                  for f, fn in LOCK29.items()}), frames=4)
symbol("l6_exxit_small", framed("exxit_small", 112, 38,
                                {f: (lambda fn: lambda p: fn(p.sub(0, 0, 0.52)))(fn)
                                 for f, fn in EXX.items()}), frames=2)


def niche(lit):
    def draw(p):
        p.rect(-100, -90, 200, 180, ("v", "#55706a", "#3d524d"), 10, ol=True, lw=3)
        p.rect(-86, -76, 172, 152, ("v", "#2e3b38", "#24302d"), 6)
        if lit:
            p.glow(0, 0, 110, "#fff1c0", 0.9)
    return draw


ESC = {1: niche(False), 2: niche(True)}
ESC_KIDS = [("locker", "l6_locker_small", 0, -10, [1, 2], "pic"),
            ("exxit", "l6_exxit_small", 0, 50, [1, 2], "pic")]
prop("l6_escapeway", 200, 180, ESC, ESC_KIDS, cls="kilk_664")
symbol("l6_escapeway_view", SYMBOLS[-1]["art"],
       [still_child(i, s, x, y, frames=fr) for i, s, x, y, fr, _ in ESC_KIDS], frames=2)


# Pick-up carriers: the pipe (item 8) and the star box (item 13).
def pipe(p, opened):
    p.rect(-400, -40, 800, 50, ("v", "#c3ccd4", "#7a858f"), 10, ol=True)
    for x in (-260, 260):
        p.rect(x - 12, -52, 24, 74, ("v", "#d0a24a", "#8e6a26"), 4, ol=True)
    p.shadow(0, 130, 170, 12, 0.2)
    p.rect(-150, -90, 300, 200, ("v", "#9aa5ae", "#5f6a73"), 14, ol=True, lw=3)
    p.rect(-130, -70, 260, 160, ("v", "#2a2f34", "#3a4148"), 8)
    if not opened:  # welded shut (plain rivets), held by the hexagon board beside it
        p.rect(-130, -70, 260, 160, ("v", "#b4bec6", "#7d8891"), 8, ol=True)
        for x in (-110, 110):
            for y in (-50, 70):
                p.circle(x, y, 7, ("v", "#d6dde3", "#8a949c"), ol=True)
        hex_badge(p, 0, 10, 30)
    else:
        p.poly([(-130, -70), (130, -70), (150, -150), (-110, -150)], ("v", "#c9d1d8", "#8a939c"),
               ol=True)


PIPE = {1: lambda p: pipe(p, False), 2: lambda p: pipe(p, True)}
prop("l6_pipepuz", 380, 240, PIPE, [("object8", "l6_object8", 0, 50, [2, 2], "pick")],
     cls="gety_2854")
prop("l6_pipepuz_view", 380, 240, PIPE, [("object8", "l6_mini8", 0, 35, [2, 2], "pic")],
     cls="fdsfdgdfgcopy5_428", view=True, scale=0.5)


def chest(p, opened):
    p.shadow(0, 125, 200, 16)
    c = "#6b3f2a"
    if opened:
        # the lid thrown back behind the box, its inside towards us, and the dark open top
        p.poly([(-166, -64), (166, -64), (150, -170), (-150, -170)],
               ("v", shade(c, -0.2), shade(c, 0.15)), ol=True)
        p.rect(-140, -160, 280, 86, None, 4, ol="#c9a54a", lw=2, op=0.7)
        p.poly([(-180, -40), (180, -40), (166, -64), (-166, -64)], "#1e0f08", ol=True)
    p.rect(-180, -40, 360, 160, ("v", shade(c, 0.1), shade(c, -0.25)), 10, ol=True, lw=3)
    for x in (-150, 150):
        p.rect(x - 10, -40, 20, 160, "#c9a54a", 2, op=0.8)
    if not opened:
        p.rect(-186, -80, 372, 50, ("v", shade(c, 0.25), shade(c, 0.0)), 12, ol=True)
        p.star(0, -55, 20, "#f4d03f", ol=True)
    p.star(0, 50, 36, "#f4d03f", ol=True)
    p.star(0, 50, 16, "#fff6c8")


STAR = {1: lambda p: chest(p, False), 2: lambda p: chest(p, True)}
prop("l6_starr", 380, 240, STAR, [("object13", "l6_object13", 0, 50, [2, 2], "pick")],
     cls="_67u_2510")
symbol("l6_starr_view", framed("starr_small", 200, 160,
                               {f: (lambda fn: lambda p: fn(p.sub(0, 0, 0.45)))(fn)
                                for f, fn in STAR.items()}), frames=2)


# The second place of item 2: the note seen from the drawer's close-up, lying on the desk's
# top at its left end where the room shows it (only its shadow is the prop's own).
def tray(p):
    p.shadow(0, 52, 60, 6, 0.25)


prop("l6_tray", 200, 150, {1: tray}, [("object2", "l6_object2", 0, 25, [1, 1], "pick")],
     cls="gfdghfcopy3_674")


# ---------------------------------------------------------------------------- the level

LABELS = close_up_labels(31)
assert LABELS["s31"] == 32 and LABELS["s29"] == 30

kids = []


def at(label, name, sym, x=0, y=0, **kw):
    f = LABELS[label]
    kids.append(child(name, sym, x, y, frames=[f, f], **kw))


def view(label, name, sym, x=0, y=0, **kw):
    f = LABELS[label]
    kids.append(still_child(name, sym, x, y, frames=[f, f], **kw))


def link(label, name, x, y, w, h):
    """An in-scene link: an invisible area over the drawn thing it leads to, centred on (x, y)."""
    sym = "l6_" + name + "_" + label
    tap_symbol(DOC, sym, w, h)
    at(label, name, sym, x, y, hand=True)


def spot(label, name, x, y, w, h):
    """A use hotspot centred on (x, y) over the drawn part it stands for."""
    sym = "l6_" + name
    tap_symbol(DOC, sym, w, h)
    at(label, name, sym, x, y, hand=True)


# ---- scene pictures (one sheet per scene)

def front(p, horizon=560, stripe=44, floor=True):
    rooms.front_wall(p, 0, horizon, stripe)
    rooms.skirting(p, horizon, 18 * stripe / 44)
    if floor:
        rooms.oak_floor(p, horizon, 800, 34 * stripe / 44)


def back(p, horizon=560, cell=60):
    rooms.back_wall(p, 0, horizon, cell)
    rooms.skirting(p, horizon, 16 * cell / 60, "#d9cfd6")
    rooms.carpet(p, horizon, 800)


def bg1(p):
    front(p)
    rooms.light(p, 640, 120, 420, "#fff3d6", 0.35)
    rooms.curtains(p, 500, 70, 280, 220)
    rooms.window(p, 500, 70, 280, 220)
    rooms.ceiling_lamp(p, 640, 0, 10)
    # the desk on the left with the wall cabinet above it
    rooms.desk(p, 60, 360, 340, 200)
    p.rect(300, 300, 12, 54, "#3a3a3a", 3)
    p.poly([(280, 300), (330, 300), (320, 276), (290, 276)], ("v", "#e9b949", "#b7862a"), ol=True)
    p.ellipse(306, 356, 30, 6, "#3a3a3a")
    # the sofa under the window
    rooms.sofa(p, 470, 400, 340, 170)
    # the side table with the gear box
    p.shadow(935, 575, 90, 10)
    p.rect(860, 423, 150, 16, ("v", "#a0703f", "#7a5028"), 4, ol=True)
    for lx in (870, 988):
        p.rect(lx, 439, 12, 136, "#6e4626", 3)
    p.rect(875, 500, 120, 8, "#6e4626", 2)
    # the pipe along the upper wall
    p.rect(1020, 205, 260, 30, ("v", "#c3ccd4", "#7a858f"), 8, ol=True)
    p.rect(1010, 205, 30, 140, ("h", "#c3ccd4", "#7a858f"), 8, ol=True)
    # the back corner: the crack low on the wall and the locker's niche
    p.rect(1040, 0, 4, 560, "#000000", op=0.12)
    rooms.plant(p, 820, 575, 0.8)


def overview_hits(label, prefix, rects):
    for n, (x, y, w, h) in rects.items():
        sym = "l6_%s%d" % (prefix, n)
        tap_symbol(DOC, sym, w, h, corner=True)
        at(label, "%s%d" % (prefix, n), sym, x, y, hand=True)


def s1_bg(p):
    back(p)
    rooms.light(p, 1080, 340, 360, "#fff1c9", 0.3)
    # the poster on the wall behind glass (its close-up is "s25"): from here the light on the
    # glass hides what it shows
    p.rect(836, 84, 120, 170, "#000000", 4, op=0.2)
    p.rect(830, 78, 120, 170, ("v", "#f7efd9", "#e6d9b8"), 4, ol=True)
    p.rect(836, 84, 108, 158, None, 3, ol="#c8a060", lw=1.5)
    maple_leaf(p.sub(890, 150, 0.45), "#d9a89a")
    p.rect(838, 86, 104, 154, ("v", "#ffffff", "#eef2f5"), 3, op=0.72)
    p.poly([(838, 200), (900, 86), (942, 86), (852, 240), (838, 240)], "#ffffff", op=0.8)
    # the stand of the tube and the small lamp table
    p.rect(540, 470, 200, 20, ("v", "#6b5a4a", "#4a3a2e"), 4, ol=True)
    for lx in (556, 714):
        p.rect(lx, 490, 10, 80, "#4a3a2e", 2)
    p.shadow(1080, 575, 90, 10)
    p.rect(1000, 430, 160, 16, ("v", "#a0a8b0", "#6e767e"), 4, ol=True)
    for lx in (1010, 1138):
        p.rect(lx, 446, 12, 130, "#5a626a", 3)
    # the shelf under the books
    rooms.shelf(p, 500, 222, 280, rooms.PAINTED)


def maple_leaf(p, colour="#c8412e"):
    pts = [(0, -100), (18, -60), (48, -74), (40, -30), (88, -40), (70, -8), (98, 10), (50, 30),
           (58, 62), (14, 44), (6, 90), (-6, 90), (-14, 44), (-58, 62), (-50, 30), (-98, 10),
           (-70, -8), (-88, -40), (-40, -30), (-48, -74), (-18, -60)]
    p.poly(pts, ("v", shade(colour, 0.15), shade(colour, -0.15)), ol=True)
    p.line(0, -80, 0, 120, shade(colour, -0.4), 4)
    p.line(0, 20, 50, -10, shade(colour, -0.4), 3)
    p.line(0, 20, -50, -10, shade(colour, -0.4), 3)


def s2_bg(p):
    front(p, 600, 70)
    p.rect(60, 345, 1160, 30, ("v", shade(rooms.WALNUT, 0.25), shade(rooms.WALNUT, -0.05)), 8,
           ol=True)
    p.rect(80, 375, 1120, 225, ("v", shade(rooms.WALNUT, -0.05), shade(rooms.WALNUT, -0.3)), 4,
           ol=True)
    p.rect(100, 600, 40, 200, "#5a3a22", 4)
    p.rect(1140, 600, 40, 200, "#5a3a22", 4)
    p.rect(950, 250, 16, 95, "#3a3a3a", 3)
    p.poly([(910, 250), (1000, 250), (985, 200), (925, 200)], ("v", "#e9b949", "#b7862a"), ol=True)
    p.glow(955, 300, 160, "#fff1c0", 0.35)


def s3_bg(p):
    front(p, 640, 70)
    rooms.curtains(p, 340, 60, 600, 296)
    rooms.window(p, 340, 60, 600, 296)
    rooms.light(p, 640, 200, 400, "#ffffff", 0.25)


def table_top(p, y, x0=140, x1=1140, colour="#a0703f"):
    painted_table(p, y, x0, x1, colour, 50, 250)


def s5_bg(p):
    front(p, 600, 60)
    table_top(p, 440, 220, 840)


def s6_bg(p):
    front(p, 620, 80)
    table_top(p, 505, 120, 1220)


def s7_bg(p):
    front(p, 600, 70)
    p.rect(30, 150, 880, 30, ("v", shade(rooms.WALNUT, 0.25), shade(rooms.WALNUT, -0.05)), 8,
           ol=True)
    p.rect(40, 180, 860, 420, ("v", shade(rooms.WALNUT, -0.1), shade(rooms.WALNUT, -0.35)), 4,
           ol=True)


def s8_bg(p):
    front(p, 620, 70)
    p.rect(780, 400, 470, 24, ("v", shade(rooms.WALNUT, 0.25), shade(rooms.WALNUT, -0.05)), 6,
           ol=True)
    p.rect(800, 424, 430, 196, ("v", shade(rooms.WALNUT, -0.05), shade(rooms.WALNUT, -0.3)), 4,
           ol=True)


def panel_wall(colour):
    def draw(p):
        p.rect(0, 0, 1280, 800, ("v", shade(colour, 0.1), shade(colour, -0.2)))
        for x in (60, 660):
            p.rect(x, 40, 560, 560, None, 8, ol=shade(colour, -0.3), lw=4)
            p.rect(x + 6, 46, 548, 6, "#ffffff", 3, op=0.2)
    return draw


def s11_bg(p):
    """The pipe along the upper wall, as in the room: it runs off to the right and bends down
    on the left, beside the framed board."""
    front(p, 640, 70)
    p.rect(1030, 190, 250, 50, ("v", "#c3ccd4", "#7a858f"))
    p.rect(196, 190, 60, 50, ("v", "#c3ccd4", "#7a858f"), 10, ol=True)
    p.rect(196, 200, 50, 330, ("h", "#c3ccd4", "#7a858f"), 8, ol=True)
    p.rect(188, 520, 66, 34, ("v", "#d0a24a", "#8e6a26"), 4, ol=True)
    p.path("M400,350 L400,300 Q400,280 420,280 L492,280", None, shade(items.TEAL, -0.35), 10)
    p.path("M400,350 L400,300 Q400,280 420,280 L492,280", None, items.TEAL, 6)


def s13_bg(p):
    p.rect(0, 0, 1280, 800, ("v", "#4a5a58", "#2e3a38"))
    p.rect(200, 80, 880, 520, ("v", "#3a4644", "#263230"), 20, ol=True, lw=3)


def s14_bg(p):
    front(p, 600, 60)


def s15_bg(p):
    back(p, 440, 80)


def s17_bg(p):
    back(p, 470, 80)


def s18_bg(p):
    rooms.oak_floor(p, 0, 800, 60)
    p.rect(0, 0, 1280, 800, "#000000", op=0.45)
    p.rect(0, 0, 1280, 200, ("v", "#6a8fb8", "#4a6f98"))
    p.rect(0, 200, 1280, 40, ("v", "#3a5f88", "#2a4668"))
    for x in (120, 1100):
        p.rect(x, 240, 60, 260, ("h", "#5a3a22", "#3a2412"), 6, ol=True)


def s19_bg(p):
    back(p, 560, 80)
    rooms.shelf(p, 400, 470, 480, rooms.PAINTED, 20)


def s20_bg(p):
    back(p, 520, 80)
    p.rect(280, 420, 440, 24, ("v", "#a0a8b0", "#6e767e"), 6, ol=True)
    for lx in (300, 680):
        p.rect(lx, 444, 20, 360, "#5a626a", 4)


def s21_bg(p):
    back(p, 560, 80)
    p.rect(260, 430, 480, 30, ("v", "#6b5a4a", "#4a3a2e"), 6, ol=True)
    for lx in (280, 700):
        p.rect(lx, 460, 20, 340, "#4a3a2e", 4)


def s22_bg(p):
    p.rect(0, 0, 1280, 800, ("v", "#5a4a3a", "#3a2e24"))
    p.rect(40, 120, 1200, 300, ("v", "#6b5a4a", "#4a3a2e"), 30, ol=True, lw=4)
    p.rect(60, 130, 1160, 20, "#ffffff", 10, op=0.12)
    # the brass plate under the sockets: four buttons side by side under one bracket (the
    # sockets take buttons once all four are at hand)
    p.rect(480, 440, 320, 86, ("v", "#d9b860", "#a9843a"), 10, ol=True, lw=2)
    for i in range(4):
        items.button_piece(p.sub(540 + 66 * i, 474, 0.5))
    p.path("M520,500 L520,512 L760,512 L760,500", None, "#5a4420", 3)


def s23_bg(p):
    back(p, 460, 80)
    g = p.sub(1000, 320, 0.4)
    star_board(g)
    star_lines(g.sub(0, 10), "#e9d9a8", 8)
    for k, (x, y) in STAR_XY.items():
        g.circle(x, y + 10, 22, "#fbf6ea", ol=True)


def s24_bg(p):
    back(p, 600, 90)


def s25_bg(p):
    back(p, 600, 90)
    p.rect(404, 96, 480, 520, "#000000", 6, op=0.25)
    p.rect(390, 80, 500, 520, ("v", "#f9f1dc", "#e9dcbc"), 6, ol=True, lw=3)
    p.rect(410, 100, 460, 480, None, 4, ol="#c8a060", lw=2)
    maple_leaf(p.sub(640, 270, 1.45))


def s26_bg(p):
    panel_wall(rooms.PAINTED)(p)


def s29_bg(p):
    """The niche of the back wall, as "s14" shows it: the locker, its light below."""
    front(p, 640, 70)
    p.rect(160, 110, 440, 490, ("v", "#3a4a46", "#2a3632"), 16, ol=True, lw=3)


def s30_bg(p):
    front(p, 700, 110)


def s31_bg(p):
    back(p, 700, 110)
    p.rect(0, 0, 1280, 700, "#000000", op=0.35)
    p.glow(640, 340, 520, "#fff4c0", 0.85)
    # the lamp's cut-out shapes thrown on the wall, first to last
    for i, f in enumerate((4, 1, 2, 3)):
        g = p.sub(445 + 130 * i, 330)
        g.rect(-52, -52, 104, 104, "#fff8dc", 14, op=0.6)
        shape_on(g, f, 1.25)


def plain_front(p):
    front(p)


SCENE_ART = {"bg1": bg1, "s1": s1_bg, "s2": s2_bg, "s3": s3_bg, "s5": s5_bg, "s6": s6_bg,
             "s7": s7_bg, "s8": s8_bg, "s9": panel_wall(CAB), "s11": s11_bg, "s13": s13_bg,
             "s14": s14_bg, "s15": s15_bg, "s17": s17_bg, "s18": s18_bg, "s19": s19_bg,
             "s20": s20_bg, "s21": s21_bg, "s22": s22_bg, "s23": s23_bg, "s24": s24_bg,
             "s25": s25_bg, "s26": s26_bg, "s29": s29_bg, "s30": s30_bg, "s31": s31_bg}
for label in ("s4", "s43", "s10", "s16", "s27", "s28"):
    SCENE_ART[label] = plain_front
level_art = []
sheet_of = {}  # scenes drawn by the same function share one sheet
for label, draw in SCENE_ART.items():
    f = LABELS[label]
    if draw not in sheet_of:
        sheet_of[draw] = drawn("scene_" + label, 1280, 800, draw, cx=0, cy=0)[0]
    level_art.append(dict(sheet_of[draw], frames=[f, f]))
level_art.append(text(410, 470, 460, 100, "MAPLE", 84, "#b33a2a", "center", True,
                      [LABELS["s25"]] * 2))

# ---- the overview: the front room
view("bg1", "object2", "l6_mini2", 110, 345)
view("bg1", "draw2", "l6_draw2_view", 230, 185)
view("bg1", "object1", "l6_mini1", 600, 284)
view("bg1", "puxx", "l6_puxx_view", 935, 382, scaleX=0.5, scaleY=0.5)
view("bg1", "draw1", "l6_draw1_view", 230, 445, scaleX=0.9, scaleY=0.9)
view("bg1", "pipepuz", "l6_pipepuz_view", 1150, 220, scaleX=0.6, scaleY=0.6)
view("bg1", "sec_bg", "l6_secbg_view", 1100, 470, scaleX=0.8, scaleY=0.8)
view("bg1", "button11", "l6_minigleambutton11", 690, 562)
view("bg1", "escapeway", "l6_escapeway_view", 1210, 330, scaleX=0.5, scaleY=0.5)
# The two framed boards on the wall, as their close-ups show them: the gear box's picture above
# the side table, the pipe's picture under the pipe.
view("bg1", "swapboard", "l6_board422", 935, 282, scaleX=0.4, scaleY=0.4)
view("bg1", "pipeboard", "l6_board430", 1090, 306, scaleX=0.34, scaleY=0.34)
overview_hits("bg1", "hit", {1: (40, 290, 140, 80), 2: (550, 236, 110, 84),
                             3: (850, 232, 190, 213), 4: (120, 385, 230, 125),
                             5: (110, 110, 240, 150),
                             7: (1044, 380, 112, 180), 8: (500, 522, 270, 90),
                             9: (1160, 280, 110, 100)})
# hit6, the pipe: its box on the pipe and the framed board under it.
symbol("l6_hit6", [finger_area(200, 92, 0, 0), finger_area(100, 90, -14, 92)])
at("bg1", "hit6", "l6_hit6", 1060, 170, hand=True)

# ---- the second overview: the room behind the hidden door
view("s1", "cupboard1", "l6_cupboard1_view", 130, 470, scaleX=1.2, scaleY=1.2)
view("s1", "cupboard2", "l6_cupboard2_view", 340, 470, scaleX=1.2, scaleY=1.2)
view("s1", "books", "l6_books_view", 640, 160)
view("s1", "tubeclue", "l6_tubeclue_view", 640, 400, scaleX=0.5, scaleY=0.5)
view("s1", "starr", "l6_starr_view", 890, 530)
view("s1", "bulbconn", "l6_bulbconn_view", 1080, 380)
view("s1", "bagg", "l6_bagg_view", 1190, 560, scaleX=0.9, scaleY=0.9)
overview_hits("s1", "hitj", {1: (1110, 505, 170, 100), 2: (20, 360, 430, 200),
                             3: (510, 80, 260, 150), 4: (1000, 290, 160, 140),
                             5: (520, 330, 240, 140), 6: (790, 460, 200, 130),
                             7: (820, 70, 140, 190)})

# ---- the first area's zoom scenes
at("s2", "object2", "l6_object2", 300, 330, hand=True)
view("s2", "draw2", "l6_draw2_view", 700, 230)
view("s2", "draw1", "l6_draw1_view", 700, 470)
at("s3", "object1", "l6_object1", 640, 340, hand=True)
view("s5", "puxx", "l6_puxx_view", 480, 330, scaleX=1.3, scaleY=1.3)
view("s5", "board", "l6_board422", 480, 122, scaleX=0.72, scaleY=0.72)
link("s5", "hita", 480, 330, 420, 240)
at("s6", "puxx", "l6_puxx", 560, 310)
spot("s6", "hitobj1", 1080, 300, 170, 170)
at("s7", "draw1", "l6_draw1", 460, 320)
spot("s7", "hitobj2", 460, 300, 380, 160)
at("s7", "tray", "l6_tray", 170, 110)
view("s7", "draw2", "l6_draw2_view", 1150, 175, scaleX=0.7, scaleY=0.7)
at("s8", "draw2", "l6_draw2", 460, 300)
link("s8", "hita1", 586, 300, 150, 100)
view("s8", "draw1", "l6_draw1_view", 1010, 500)
# Each scene lock or board that waits for something has a lamp showing what (the bulb in the
# lamp, the poster, the green code card, the star card): dark until then, lit from then
# on.
painted_clue_lamp(DOC, SH, "l6_lamp_f2", lambda p: items.bulb(p.sub(0, 4, 0.8)), "#ffcf40")
def lamp_poster(p):
    """The poster of "s25" in small: its cream card and gold frame, the leaf, and a word line
    too small to read (the word is read on the poster up close)."""
    p.rect(-22, -30, 44, 58, ("v", "#f9f1dc", "#e9dcbc"), 3, ol=True)
    p.rect(-18, -26, 36, 50, None, 2, ol="#c8a060", lw=1.5)
    maple_leaf(p.sub(0, -6, 0.2))
    p.rect(-12, 15, 24, 5, "#b7372a", 2, op=0.7)


painted_clue_lamp(DOC, SH, "l6_lamp_f3", lamp_poster, "#ffcf40")
painted_clue_lamp(DOC, SH, "l6_lamp_f4", lambda p: items.code_card(p.sub(2, 4, 0.8)), "#ffcf40", r=34)


def lamp_star_card(p):
    p.rect(-30, -20, 60, 40, ("v", shade(items.NAVY, 0.2), shade(items.NAVY, -0.2)), 5, ol=True)
    p.star(0, 1, 15, "#f4d03f", ol=True)


painted_clue_lamp(DOC, SH, "l6_lamp_star", lamp_star_card, "#ffcf40")
at("s9", "lock", "l6_puzzlef2", 640, 320)
at("s9", "cluelamp", "l6_lamp_f2", 830, 226, **still())
at("s11", "pipepuz", "l6_pipepuz", 640, 245)
view("s11", "board", "l6_board430", 400, 470)
link("s11", "hita2", 400, 470, 230, 230)
at("s13", "drag", "l6_puzzlefdrag", 640, 330)

# ---- the back wall and the way out
at("s14", "sec_bg", "l6_secbg14", 300, 330)
at("s14", "escapeway", "l6_escapeway", 930, 280)
link("s14", "hita3", 300, 330, 280, 340)
link("s14", "hita8", 930, 280, 220, 200)
at("s29", "locker", "l6_locker", 380, 320)
spot("s29", "hitobj10", 500, 320, 110, 110)
at("s29", "exxit", "l6_exxit", 380, 548, mouseEnabled=False)
at("s29", "code", "l6_puzzlef4", 880, 380)
at("s29", "cluelamp", "l6_lamp_f4", 880, 266, **still())
at("s30", "sec_bg", "l6_secbg30", 560, 320)
spot("s30", "hitobj3", 640, 320, 120, 120)

# ---- the second area
at("s15", "bagg", "l6_bagg", 640, 330)
at("s17", "cupboard1", "l6_cupboard1", 300, 320)
spot("s17", "hitobj4", 410, 330, 100, 100)
at("s17", "cupboard2", "l6_cupboard2", 800, 320)
link("s17", "hita7", 900, 320, 150, 100)
at("s18", "button11", "l6_gleambutton11", 640, 380, hand=True)
at("s19", "books", "l6_books", 640, 330)
at("s20", "bulbconn", "l6_bulbconn", 500, 300)
spot("s20", "hitobj5", 500, 205, 170, 120)
at("s21", "tubeclue", "l6_tubeclue", 500, 320)
link("s21", "hita6", 500, 380, 360, 80)
for k, cls in enumerate(("hghcopy3_681", "kyihk_686", "kiy_687", "kyi_688"), 1):
    xk = 220 + 280 * (k - 1)
    at("s22", "button%d" % k, "l6_socket_" + cls, xk, 260)
    spot("s22", "hitobj%d" % (k + 5), xk, 260, 150, 150)
at("s23", "starr", "l6_starr", 500, 320)
link("s23", "hitb", 1000, 320, 250, 200)
at("s24", "star", "l6_puzzlefarray", 640, 330)
at("s24", "cluelamp", "l6_lamp_star", 1010, 160, **still())
at("s26", "lock", "l6_puzzlef3", 640, 320)
at("s26", "cluelamp", "l6_lamp_f3", 640, 232, **still())

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (-675.25, 365.55)
kids += [child("backbtn", "l6_back", 20, 16, frames=[2, 32], hand=True)]
kids += [child("panel_stop", "l6_panelstop", 0, 0)]
kids += [child("panel%d_mc" % k, "l6_panel%d" % k, PANEL_OUT[0], PANEL_OUT[1])
         for k in range(1, 8)]
kids += [child("inventory", "l6_inventory", 0, 0),
         *page_arrows("l6_prev", "l6_next", "l6_arrowblock", SLOT_Y, ("prev_hit", "next_hit"),
                      (290, 990), alpha=0.5),
         child("stop_mc", "l6_stop", 0, 0)]

symbol("level6", level_art, kids, frames=32, cls="level6", labels=LABELS)

SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level6"), len(SYMBOLS), "symbols")
