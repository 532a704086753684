#!/usr/bin/env python3
"""Writes assets/drawings/level6.json: the drawings of level 6 (the hidden-door flat).

Run from anywhere:  python3 levels/level6/make_drawing.py
The art is placeholder drawing: captioned boxes, so every prop, pick-up, item icon and frame
can be told apart and read on screen. Piece pictures of the shuffled boards are children named
after the piece ("p7" on the swap box, "q7" on the pipe board), so a scripted play can find a
piece wherever the deal put it.
"""
import json
import os
import math
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level6.json"))

SYMBOLS = []
NAMES = set()


sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from drawkit import box, ellipse, flat, line, poly, rect, rrect, text  # noqa: E402


# ---------------------------------------------------------------------------- helpers

def cbox(w, h, fill, caption, size=16, frames=None, **kw):
    """A box centred on the registration point."""
    return box(-w / 2, -h / 2, w, h, fill, caption, size, frames=frames, **kw)


def child(name, symbol, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    for k, v in kw.items():
        c[k] = v
    return c


def still(name, symbol, x=0, y=0, frames=None, **kw):
    """A placement that takes no taps (view copies, pictures)."""
    return child(name, symbol, x, y, frames, mouseEnabled=False, mouseChildren=False, **kw)


def symbol(name, art=(), children=(), frames=1, cls=None, labels=None):
    assert name not in NAMES, name
    NAMES.add(name)
    s = {"name": name, "frames": frames, "art": list(art), "children": list(children)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLS.append(s)
    return name


# ---------------------------------------------------------------------------- items

ITEMS = {
    1: ("Orange box", "#d35400"),
    2: ("Number note", "#7f8c8d"),
    3: ("Gear wheel", "#566573"),
    4: ("Screwdriver", "#2471a3"),
    5: ("Light bulb", "#d4ac0d"),
    6: ("Yellow box", "#b7950b"),
    7: ("Way card", "#117a65"),
    8: ("DOOR KEY", "#a04000"),
    9: ("Cupboard key", "#6e2c00"),
    10: ("Buttons", "#8e44ad"),
    11: ("Star card", "#1f618d"),
    12: ("Code card", "#196f3d"),
    13: ("Card deck", "#922b21"),
    14: ("LOCKER KEY", "#b9770e"),
}

# Icon frames of the panel items; frame 2 once the panel's clue was seen / its box opened.
ICON_FRAMES = {
    1: {1: "Orange box", 2: "Orange box (open)"},
    2: {1: "Number note", 2: "Number note (read)"},
    6: {1: "Yellow box", 2: "Yellow box (open)"},
    7: {1: "Way card", 2: "Way card (read)"},
    11: {1: "Star card", 2: "Star card (read)"},
    12: {1: "Code card", 2: "Code card (read)"},
    13: {1: "Card deck", 2: "Card deck (played)"},
}
PANEL_OF = {2: 1, 1: 2, 6: 3, 7: 4, 11: 5, 12: 6, 13: 7}

SLOT = 104
SLOT_X = [0, 390, 515, 640, 765, 890]
SLOT_Y = 712


def item_icon(n):
    label, colour = ITEMS[n]
    frames = ICON_FRAMES.get(n, {1: label})
    count = max(frames)
    art = []
    for f in range(1, count + 1):
        cap = frames.get(f, label)
        art.append(rrect(-46, -46, 92, 92, 14, colour, "#ffffff", 3, [f, f]))
        tag = "#%d" % n + ("  (tap: look)" if n in PANEL_OF else "")
        art.append(text(-45, -43, 90, 18, tag, 11, "#ffffffcc", "center", True, [f, f]))
        size = 14 if max(len(w) for w in cap.split()) <= 9 else 11
        art.append(text(-45, -20, 90, 50, cap, size, "#ffffff", "center", True, [f, f]))
    kids = []
    if n == 10:
        kids.append({"name": "butt_txt", "x": -20, "y": 18,
                     "text": {"text": "0", "size": 20, "color": "#ffff66", "w": 40, "h": 26,
                              "align": "center", "bold": True}})
    return symbol("l6_obj%d" % n, art, kids, frames=count)


def pickup_art(label, colour, w=104, h=66):
    return flat(
        rrect(-w / 2, -h / 2, w, h, 12, colour, "#ffffff", 3),
        text(-w / 2 + 2, -h / 2 + 4, w - 4, 30, label, 14, "#ffffff", "center", True),
        text(-w / 2 + 2, h / 2 - 22, w - 4, 18, "(take)", 12, "#ffffffcc", "center"))


def mini_art(label, colour, w=66, h=28):
    return flat(rrect(-w / 2, -h / 2, w, h, 6, colour, "#ffffff", 1),
                text(-w / 2, -8, w, 16, label, 10, "#ffffff", "center", True))


for n in ITEMS:
    item_icon(n)
    symbol("l6_object%d" % n, pickup_art(*ITEMS[n]))
    symbol("l6_mini%d" % n, mini_art(*ITEMS[n]))
for b in range(10, 14):
    symbol("l6_button%d" % b, pickup_art("Button %d" % (b - 9), "#8e44ad", 90, 60))
    symbol("l6_minibutton%d" % b, mini_art("button", "#8e44ad", 54, 24))


def hotspot(name, w, h, caption, colour="#ffffff", size=15):
    """A tappable area, drawn as a faint frame with its caption bar on top."""
    return symbol(name, [
        rect(0, 0, w, h, colour + "10", colour + "cc", 2),
        rect(0, 0, w, 24, "#000000a0"),
        text(4, 2, w - 8, 22, caption, size, "#ffffff", "left", True),
    ])


def use_spot(name, w, h, caption):
    """A use hotspot centred on its registration point."""
    return symbol(name, [
        rect(-w / 2, -h / 2, w, h, "#ffff0020", "#ffff66", 2),
        text(-w / 2 + 2, -h / 2 + 2, w - 4, 40, caption, 13, "#ffff99", "center", True),
    ])


def scene_link(name, w, h, caption):
    return symbol(name, flat(
        rrect(-w / 2, -h / 2, w, h, 10, "#1a5276cc", "#85c1e9", 2),
        text(-w / 2 + 2, -10, w - 4, 22, caption, 15, "#ffffff", "center", True)))


# ---------------------------------------------------------------------------- controls

symbol("l6_slot", [rrect(-SLOT / 2, -SLOT / 2, SLOT, SLOT, 10, "#2b2b2b", "#9a9a9a", 2)])
slots = []
for k in range(1, 31):
    page, col = (k - 1) // 5, (k - 1) % 5 + 1
    slots.append(child("pos%d" % k, "l6_slot", SLOT_X[col], SLOT_Y + 1000 * (page + 1)
                       if page else SLOT_Y))
symbol("l6_inventory", flat(
    rect(240, 652, 800, 120, "#1b1b1bdd", "#777777", 2),
    text(250, 654, 300, 16, "INVENTORY (tap an item)", 12, "#bbbbbb", "left", True),
), slots + [child("obj%d" % n, "l6_obj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
            for n in ITEMS])
symbol("l6_prev", box(-42, -42, 84, 84, "#3d7ebf", "< PAGE", 15))
symbol("l6_next", box(-42, -42, 84, 84, "#3d7ebf", "PAGE >", 15))
symbol("l6_arrowblock", [rect(-44, -44, 88, 88, "#00000070")])
symbol("l6_back", box(0, 0, 150, 52, "#c0392b", "< BACK", 20, stroke="#ffffff"))
symbol("l6_stop", [rect(0, 0, 1280, 800, "#00000022"),
                   text(440, 600, 400, 24, "...", 20, "#ffffff", "center", True)])
symbol("l6_panelstop", [rect(0, 0, 1280, 648, "#000000aa")])
symbol("l6_close", box(-66, -22, 132, 44, "#922b21", "X  CLOSE", 17, stroke="#ffffff"))


# ---------------------------------------------------------------------------- dial locks

DIGITS = {f: str(f % 10) for f in range(1, 11)}


def dial_symbol(name, caps, w=90, h=110, size=50, fill="#17202a", stroke="#f5b041"):
    return symbol(name, flat(*[cbox(w, h, fill, caps[f], size, frames=[f, f], stroke=stroke)
                               for f in sorted(caps)]), frames=len(caps))


dial_symbol("l6_digit", DIGITS)
SHAPES = {1: "CIRCLE", 2: "SQUARE", 3: "DIAMOND", 4: "TRIANGLE"}
SHAPE_ART = {
    1: lambda fr: [ellipse(-28, -40, 56, 56, "#f4d03f", "#ffffff", 2, fr)],
    2: lambda fr: [rect(-26, -38, 52, 52, "#e74c3c", "#ffffff", 2, fr)],
    3: lambda fr: [poly([0, -44, 30, -12, 0, 20, -30, -12], "#3498db", "#ffffff", 2, fr)],
    4: lambda fr: [poly([0, -44, 32, 16, -32, 16], "#2ecc71", "#ffffff", 2, fr)],
}
symbol("l6_shape", flat(*[flat(rrect(-50, -60, 100, 120, 10, "#1c2833", "#ffffff", 2, [f, f]),
                               SHAPE_ART[f]([f, f]),
                               text(-48, 26, 96, 20, SHAPES[f], 13, "#ffffff", "center", True,
                                    [f, f])) for f in range(1, 5)]), frames=4)
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
dial_symbol("l6_letter", {f: LETTERS[f - 1] for f in range(1, 27)}, 84, 100, 48, "#1f3a5f",
            "#ffffff")


def lock_art(w, h, title, colour):
    return flat(rrect(-w / 2, -h / 2, w, h, 16, colour, "#ffffff", 3),
                text(-w / 2 + 10, -h / 2 + 8, w - 20, 50, title, 18, "#ffffff", "center", True))


# puzzlef1 on frame 2 of boxx (panel 2): four digit wheels.
symbol("l6_puzzlef1", lock_art(460, 230, "ORANGE BOX LOCK\ntap the wheels", "#a04000"),
       [child("z%d" % k, "l6_digit", -165 + 110 * (k - 1), 40, hand=True) for k in range(1, 5)],
       cls="puzzlef1")
# puzzlef2 on "s9": four shape dials.
symbol("l6_puzzlef2", lock_art(560, 300, "CABINET LOCK: four shapes\ntap the shapes", "#4a235a"),
       [child("z%d" % k, "l6_shape", -195 + 130 * (k - 1), 40, hand=True) for k in range(1, 5)],
       cls="puzzlef2")
# puzzlef3 on "s26": five letter dials.
symbol("l6_puzzlef3", lock_art(620, 300, "LETTER LOCK: a five-letter word\ntap the letters",
                               "#1b4f72"),
       [child("z%d" % k, "l6_letter", -230 + 115 * (k - 1), 40, hand=True) for k in range(1, 6)],
       cls="puzzlef3")
# puzzlef4 on "s29": three buttons z1..z3 under three displays s1..s3.
symbol("l6_btn4", cbox(90, 44, "#922b21", "TURN", 16, stroke="#ffffff"))
symbol("l6_puzzlef4", lock_art(420, 330, "THREE-DIGIT LOCK\npress the buttons", "#424949"),
       [still("s%d" % k, "l6_digit", -120 + 120 * (k - 1), 10) for k in range(1, 4)] +
       [child("z%d" % k, "l6_btn4", -120 + 120 * (k - 1), 110, hand=True) for k in range(1, 4)],
       cls="puzzlef4")


# ---------------------------------------------------------------------------- shuffled boards

def piece_colour(k, n):
    hue = [(0xc0, 0x39, 0x2b), (0xd6, 0x89, 0x10), (0x22, 0x99, 0x54), (0x24, 0x71, 0xa3),
           (0x88, 0x4e, 0xa0), (0x17, 0xa5, 0x89), (0xb7, 0x95, 0x0b), (0x5d, 0x6d, 0x7e)]
    r, g, b = hue[(k - 1) % len(hue)]
    shade = 0.65 + 0.35 * ((k - 1) // len(hue)) / max(1, (n - 1) // len(hue))
    return "#%02x%02x%02x" % (int(r * shade), int(g * shade), int(b * shade))


def piece_symbol(name, k, n, size):
    return symbol(name, flat(
        rrect(-size / 2, -size / 2, size, size, 8, piece_colour(k, n), "#ffffff", 2),
        text(-size / 2, -size / 4 - 4, size, size / 2, str(k), int(size * 0.42), "#ffffff",
             "center", True)))


# The swap box's tiles: frame k shows piece k (child "p<k>").
TS = 70
for k in range(1, 17):
    piece_symbol("l6_piece%d" % k, k, 16, TS - 4)
symbol("l6_swaptile", [], [child("p%d" % k, "l6_piece%d" % k, 0, 0, frames=[k, k])
                           for k in range(1, 17)], frames=16)


def grid4(k, step=TS):
    return (-1.5 * step + step * ((k - 1) % 4), -1.5 * step + step * ((k - 1) // 4))


symbol("l6_puzzlefswap", flat(
    rrect(-170, -190, 340, 360, 12, "#1c2833", "#aab7b8", 2),
    text(-165, -186, 330, 40, "SWAP BOX: tap two tiles to swap them;\nput 1..16 in reading order",
         13, "#ffffff", "center", True),
), [child("s%d" % k, "l6_swaptile", grid4(k)[0], grid4(k)[1] + 25, hand=True)
    for k in range(1, 17)], cls="puzzlefswap")


def static_board(name, cls, frames, caption):
    kids = [still("s%d" % k, "l6_swaptile", grid4(k, 46)[0], grid4(k, 46)[1] + 14,
                  scaleX=0.62, scaleY=0.62) for k in range(1, 17)]
    return symbol(name, flat(rrect(-105, -105, 210, 220, 10, "#1c2833", "#aab7b8", 2),
                             text(-100, -102, 200, 18, caption, 12, "#ffffff", "center", True)),
                  kids, cls=cls)


static_board("l6_board422", "GFDJHcopy_422", None, "the box's picture, jumbled")
static_board("l6_board430", "gsfcopy_430", None, "the pipe's picture, jumbled")

# The drag board: tiles c1..c16 (frame p: piece p as child "q<p>", frame 17: the hole), each
# with its small overlap area `hit`; "addpuzzle" is the floating copy (frame p: piece p).
DS = 92
for k in range(1, 17):
    piece_symbol("l6_dpiece%d" % k, k, 16, DS - 6)
symbol("l6_hit", [rect(-18, -18, 36, 36, "#ffffff")])
symbol("l6_dragtile", [rrect(-(DS - 6) / 2, -(DS - 6) / 2, DS - 6, DS - 6, 8, "#0b0b0b",
                             "#555555", 2, [17, 17]),
                       text(-40, -10, 80, 20, "(hole)", 13, "#777777", "center", False, [17, 17])],
       [still("hit", "l6_hit", 0, 0, alpha=0)] +
       [child("q%d" % k, "l6_dpiece%d" % k, 0, 0, frames=[k, k]) for k in range(1, 17)],
       frames=17)
symbol("addpuzzle", [], [still("hit", "l6_hit", 0, 0, alpha=0)] +
       [still("piece", "l6_dpiece%d" % k, 0, 0, frames=[k, k], alpha=0.85) for k in range(1, 17)],
       frames=16)
symbol("l6_pusept1", [rrect(-2 * DS - 8, -2 * DS - 8, 4 * DS + 16, 4 * DS + 16, 10, "#1c2833",
                            "#aab7b8", 2)],
       [child("c%d" % k, "l6_dragtile", grid4(k, DS)[0], grid4(k, DS)[1], hand=True)
        for k in range(1, 17)])
symbol("l6_puzzlefdrag", flat(
    text(-400, -250, 800, 26, "PIPE BOARD: drag a tile; the tiles it passes slide along. "
         "Put 1..16 in reading order.", 16, "#ffffff", "center", True),
), [child("pusept1", "l6_pusept1", 0, 20)], cls="puzzlefdrag")

# The match game: cards s1..s12 (frame 1: the back, frames 2..7: six faces).
FACES = {2: ("SUN", "#f4d03f"), 3: ("MOON", "#5d6d7e"), 4: ("STAR", "#2e86c1"),
         5: ("LEAF", "#28b463"), 6: ("FIRE", "#e74c3c"), 7: ("WAVE", "#17a589")}
card = cbox(64, 84, "#34495e", "?", 30, frames=[1, 1], stroke="#ffffff")
for f, (cap, col) in FACES.items():
    card += cbox(64, 84, col, cap, 15, frames=[f, f], stroke="#ffffff")
symbol("l6_card", card, frames=7)


def card_xy(k):
    return -165 + 66 * ((k - 1) % 6), -50 + 92 * ((k - 1) // 6)


symbol("l6_puzzlefmatch", [text(-200, -120, 400, 22, "Turn two cards; find the pairs", 15,
                                "#ffffff", "center", True)],
       [child("s%d" % k, "l6_card", card_xy(k)[0], card_xy(k)[1] + 10, hand=True)
        for k in range(1, 13)], cls="puzzlefmatch")
symbol("l6_mirror", [], [still("s%d" % k, "l6_card", card_xy(k)[0], card_xy(k)[1] + 10)
                         for k in range(1, 13)], cls="_765ui_547")

# The star board: cells s1..s20 in `puz` (frame f: picture f).
STAR_XY = {}
for k in range(1, 9):   # outer ring
    a = math.radians(-90 + 45 * (k - 1))
    STAR_XY[k] = (round(210 * math.cos(a)), round(175 * math.sin(a)))
for k in range(9, 17):  # inner ring
    a = math.radians(-90 + 45 * (k - 9))
    STAR_XY[k] = (round(120 * math.cos(a)), round(100 * math.sin(a)))
STAR_XY.update({17: (-40, 40), 18: (-40, -40), 19: (40, -40), 20: (40, 40)})
NEIGH = {1: [2, 8, 9], 2: [1, 3, 10], 3: [2, 4, 11], 4: [3, 5, 12], 5: [4, 6, 13],
         6: [5, 7, 14], 7: [6, 8, 15], 8: [1, 7, 16], 9: [1, 16, 10], 10: [2, 9, 11, 18],
         11: [3, 10, 12], 12: [4, 11, 13, 19], 13: [5, 14, 12], 14: [6, 15, 13, 20],
         15: [7, 14, 16], 16: [8, 9, 15, 17], 17: [16, 9, 15, 18, 20],
         18: [9, 10, 11, 17, 19], 19: [11, 12, 13, 18, 20], 20: [13, 14, 15, 17, 19]}
for f in range(1, 21):
    piece_symbol("l6_star%d" % f, f, 20, 50)
symbol("l6_starcell", [], [child("c", "l6_star%d" % f, 0, 0, frames=[f, f]) for f in range(1, 21)],
       frames=20)
star_lines = []
for a, ns in NEIGH.items():
    for b in ns:
        if a < b or a not in NEIGH.get(b, []):
            (x1, y1), (x2, y2) = STAR_XY[a], STAR_XY[b]
            star_lines.append(line([x1, y1, x2, y2], "#aab7b8", 2))
symbol("l6_puz", star_lines, [child("s%d" % k, "l6_starcell", *STAR_XY[k], hand=True)
                              for k in range(1, 21)])
symbol("l6_puzzlefarray", flat(
    rrect(-300, -250, 600, 480, 16, "#1c2833", "#ffffff", 2),
    text(-290, -246, 580, 24, "STAR BOARD: tap two joined cells to swap their pictures", 15,
         "#ffffff", "center", True),
), [child("puz", "l6_puz", 0, 10)], cls="puzzlefarray")

# The maze of the drawing puzzle: checkpoints r1..r19 on a winding path, walls a1 and a2.
MAZE_R = {}
rows = [-110, -40, 30, 100]
for i in range(5):
    MAZE_R[1 + i] = (-200 + 100 * i, rows[0])
    MAZE_R[6 + i] = (200 - 100 * i, rows[1])
    MAZE_R[11 + i] = (-200 + 100 * i, rows[2])
for i in range(4):
    MAZE_R[16 + i] = (200 - 100 * i, rows[3])
symbol("l6_check", [ellipse(-18, -18, 36, 36, "#ffffff22", "#f7dc6f", 2)])
symbol("l6_wall", [rect(0, -7, 1, 14, "#e74c3c")])
symbol("l6_ball", [ellipse(-8, -8, 16, 16, "#ff0000", "#ffffff", 2)])
symbol("l6_man", cbox(70, 50, "#27ae60", "START\npress", 13, stroke="#ffffff"))
symbol("l6_canvas", [])
maze_kids = [still("r%d" % k, "l6_check", *MAZE_R[k]) for k in MAZE_R]
maze_kids += [still("a1", "l6_wall", -260, -75, scaleX=390), still("a2", "l6_wall", -130, -5,
                                                                  scaleX=390)]
maze_kids += [child("man", "l6_man", -285, -110, hand=True), still("mc", "l6_canvas", 0, 0),
              still("ball", "l6_ball", -285, 160)]
maze_art = flat(rrect(-330, -170, 660, 320, 12, "#212f3d", "#ffffff", 2),
                text(-320, -166, 640, 20, "MAZE: from START, one stroke through every ring "
                     "in order; do not touch the red walls", 13, "#ffffff", "center", True))
for k, (x, y) in MAZE_R.items():
    maze_art.append(text(x - 14, y - 9, 28, 18, str(k), 12, "#f7dc6f", "center", True))
symbol("l6_puzzlefdraw", maze_art, maze_kids, cls="puzzlefdraw")

# ---------------------------------------------------------------------------- clue cards

def clue_card(name, cls, tapped, closed_caption, clue_art, colour="#7e5109"):
    art = flat(box(-230, -170, 460, 300, colour, closed_caption + "\n(tap it)", 22,
                   frames=[1, 1], stroke="#ffffff"),
               rrect(-240, -180, 480, 330, 8, "#fdf2e9", "#784212", 3, frames=[2, 2]))
    for a in clue_art:
        a = dict(a)
        a["frames"] = [2, 2]
        art.append(a)
    tap = symbol(name + "_tap", [rect(-230, -170, 460, 300, "#ffffff01")])
    return symbol(name, art, [child(tapped, tap, 0, 0, frames=[1, 1], hand=True)], frames=2,
                  cls=cls)


def ink(x, y, w, h, s, size=22, fill="#1c2833", bold=True):
    return text(x, y, w, h, s, size, fill, "center", bold)


clue_card("l6_kil", "kil_523", "clue1", "A folded note", [
    ink(-220, -160, 440, 30, "\"The orange box opens with\""),
    ink(-220, -90, 440, 90, "9  3  7  5", 64, "#922b21"),
    ink(-220, 40, 440, 30, "(wheels from left to right)", 18, "#6e2c00", False)])
clue_card("l6_kyuk", "kyuk_533", "waycl", "A card with a pipe on it", [
    ink(-220, -160, 440, 30, "\"The pipe's tiles belong in order:\""),
    ink(-220, -110, 440, 140, " 1   2   3   4\n 5   6   7   8\n 9  10  11  12\n13  14  15  16",
        26, "#117a65"),
    ink(-220, 70, 440, 30, "(drag them into place)", 18, "#6e2c00", False)], "#117a65")
STAR_CLUE = ("Pink:   cell 8 gets 7, cell 16 gets 6, cell 17 gets 4\n"
             "Blue:   cell 19 gets 11, cell 12 gets 12, cell 4 gets 13\n"
             "Green:  cell 2 gets 10, cell 10 gets 9, cell 18 gets 8\n"
             "Red:    cell 20 gets 14, cell 14 gets 18, cell 6 gets 19")
clue_card("l6_kiu", "kiu_536", "cluepus", "A card with a star on it", [
    ink(-230, -165, 460, 30, "\"Make the star glow:\""),
    text(-230, -120, 460, 160, STAR_CLUE, 15, "#1c2833", "left", True),
    ink(-230, 60, 460, 50, "(cells numbered: outer ring 1-8 from the top,\n"
        "inner ring 9-16, centre 17-20)", 14, "#6e2c00", False)], "#1f618d")
clue_card("l6_kyk", "kyk_540", "numclue", "A card with a code", [
    ink(-220, -160, 440, 30, "\"The locker's lock:\""),
    ink(-220, -90, 440, 90, "3  5  9", 64, "#196f3d"),
    ink(-220, 40, 440, 30, "(three displays, left to right)", 18, "#6e2c00", False)], "#196f3d")


# ---------------------------------------------------------------------------- panel contents

def tap_area(name, w, h, caption, colour):
    return symbol(name, cbox(w, h, colour, caption, 20, stroke="#ffffff"))


tap_area("l6_orange1", 300, 200, "The orange box\n(tap to open the lid)", "#d35400")
symbol("l6_boxx", flat(
    text(-230, 110, 460, 24, "The box is open!", 20, "#ffffff", "center", True, [3, 3]),
), [child("orange1", "l6_orange1", 0, -10, frames=[1, 1], hand=True),
    child("lock", "l6_puzzlef1", 0, 0, frames=[2, 2]),
    child("object3", "l6_object3", 0, 20, frames=[3, 3], hand=True)], frames=3, cls="iol_526")

tap_area("l6_yebox", 300, 200, "The yellow box\n(tap to open)", "#b7950b")
symbol("l6_yellowbox", [text(-230, -140, 460, 30, "Something lies inside:", 20, "#ffffff",
                             "center", True, [2, 2])],
       [child("yebox", "l6_yebox", 0, 0, frames=[1, 1], hand=True),
        child("object7", "l6_object7", 0, 0, frames=[2, 2], hand=True)], frames=2,
       cls="uyikj_530")

tap_area("l6_mat", 300, 200, "A deck of cards\n(tap to deal)", "#922b21")
symbol("l6_matchh", flat(
    text(-230, -180, 460, 24, "All pairs found!", 20, "#ffffff", "center", True, [3, 3]),
), [child("mat", "l6_mat", 0, 0, frames=[1, 1], hand=True),
    child("game", "l6_puzzlefmatch", 0, 0, frames=[2, 2]),
    still("board", "l6_mirror", 0, -40, frames=[3, 3], scaleX=0.8, scaleY=0.8),
    child("object14", "l6_object14", 0, 150, frames=[3, 3], hand=True)], frames=3, cls="iy_543")


def panel_art(title, colour):
    return flat(rrect(-300, -250, 600, 480, 18, colour, "#ffffff", 4),
                text(-280, -238, 400, 30, title, 20, "#ffffff", "left", True))


def close_btn(k):
    return child("close%d" % k, "l6_close", 215, -218, hand=True)


PANELS = {
    1: ("Close-up: the number note", "#424949", child("note", "l6_kil", 0, 20)),
    2: ("Close-up: the orange box", "#6e2c00", child("boxx", "l6_boxx", 0, 20)),
    3: ("Close-up: the yellow box", "#7d6608", child("ybox", "l6_yellowbox", 0, 20)),
    4: ("Close-up: the way card", "#0e6251", child("card", "l6_kyuk", 0, 20)),
    5: ("Close-up: the star card", "#1b4f72", child("card", "l6_kiu", 0, 20)),
    6: ("Close-up: the code card", "#145a32", child("card", "l6_kyk", 0, 20)),
    7: ("Close-up: the card deck", "#641e16", child("matchh", "l6_matchh", 0, 20)),
}
for k, (title, colour, content) in PANELS.items():
    symbol("l6_panel%d" % k, panel_art(title, colour), [content, close_btn(k)])


# ---------------------------------------------------------------------------- props
# A prop's look is one table of frames (caption, colour), with its pick-ups and tap parts per
# frame. The playable prop and its view copy are drawn from the same table: the view's parts
# are pictures that take no taps.

def frames_art(w, h, caps, size=18):
    out = []
    for f, (cap, col) in caps.items():
        out += box(-w / 2, -h / 2, w, h, col, cap, size, frames=[f, f], stroke="#ffffff")
    return out


def prop(name, w, h, caps, parts=(), cls=None, view=False, size=18, extra_art=()):
    """parts: (instance, symbol, x, y, frames, kind) with kind 'pick', 'tap' or 'pic'."""
    kids = []
    for inst, sym, x, y, frames, kind in parts:
        if view or kind == "pic":
            kids.append(still(inst, sym, x, y, frames=frames))
        else:
            kids.append(child(inst, sym, x, y, frames=frames, hand=True))
    return symbol(name, frames_art(w, h, caps, size) + list(extra_art), kids, frames=len(caps),
                  cls=cls)


def link_btn(name, caption, w=180, h=56):
    return symbol(name, cbox(w, h, "#1a5276", caption, 16, stroke="#85c1e9"))


BROWN, GREY, DARK, OPEN = "#6e2c00", "#566573", "#1c2833", "#1e8449"

# puxx, the gear box: 1 shut, 2 the swap tiles, 3 the maze, 4 open with items 4 and 5.
PUXX = {1: ("GEAR BOX\nshut: a gear is missing", BROWN), 2: ("", DARK), 3: ("", DARK),
        4: ("GEAR BOX: open", OPEN)}
PUXX_PICKS = [("object4", "l6_object4", -70, 30, [4, 4], "pick"),
              ("object5", "l6_object5", 70, 30, [4, 4], "pick")]
prop("l6_puxx", 700, 400, PUXX, PUXX_PICKS + [
    ("swap", "l6_puzzlefswap", 0, 0, [2, 2], "tap"),
    ("maze", "l6_puzzlefdraw", 0, 10, [3, 3], "tap")], cls="i8ko_645")
PUXX_V = dict(PUXX)
PUXX_V[2] = ("GEAR BOX: gear in,\na tile puzzle on the lid", DARK)
PUXX_V[3] = ("GEAR BOX: a maze on the lid", DARK)
prop("l6_puxx_view", 300, 170, PUXX_V, [("object4", "l6_mini4", -50, 40, [4, 4], "pic"),
                                         ("object5", "l6_mini5", 50, 40, [4, 4], "pic")],
     cls="fdsfdgdfgcopy3_420", view=True, size=14)

# draw1, the desk drawer: 1 screwed shut, 2 unscrewing, 3 open with a small box (box1),
# 4 item 6, 5 empty.
DRAW1 = {1: ("DESK DRAWER\nscrewed shut", BROWN), 2: ("unscrewing...", GREY),
         3: ("DRAWER open:\na small box inside", OPEN), 4: ("DRAWER open", OPEN),
         5: ("DRAWER: empty", OPEN)}
tap_area("l6_box1", 170, 70, "small box (tap)", "#b7950b")
prop("l6_draw1", 420, 260, DRAW1, [("box1", "l6_box1", 0, 70, [3, 3], "tap"),
                                    ("object6", "l6_object6", 0, 70, [4, 4], "pick")],
     cls="hrtfyhcopy_650")
prop("l6_draw1_view", 220, 130, DRAW1, [("object6", "l6_mini6", 0, 40, [4, 4], "pic")],
     cls="dgfhfgcopy2_406", view=True, size=13)

# draw2, the wall cabinet: 1 shut by the shape lock, 2 open with button 4.
DRAW2 = {1: ("WALL CABINET\nshut (shape lock)", BROWN), 2: ("WALL CABINET: open", OPEN)}
prop("l6_draw2", 400, 240, DRAW2, [("button13", "l6_button13", 0, 60, [2, 2], "pick")],
     cls="jutyjcopy_652")
prop("l6_draw2_view", 220, 130, DRAW2, [("button13", "l6_minibutton13", 0, 40, [2, 2], "pic")],
     cls="fdghcopy2_413", view=True, size=13)

# books: 1 a row of books (book1), 2 one pulled out with button 3.
BOOKS = {1: ("BOOKSHELF", BROWN), 2: ("BOOKSHELF: a book pulled out", OPEN)}
tap_area("l6_book1", 200, 70, "a loose book (tap)", "#884ea0")
prop("l6_books", 420, 260, BOOKS, [("book1", "l6_book1", 0, 60, [1, 1], "tap"),
                                    ("button12", "l6_button12", 0, 60, [2, 2], "pick")],
     cls="hytrrf_675")
prop("l6_books_view", 220, 130, BOOKS, [("button12", "l6_minibutton12", 0, 40, [2, 2], "pic")],
     cls="fdhdfcopy_581", view=True, size=13)

# cupboard1: 1 locked, 2..5 opening, 6 open with button 1.
CUP1 = {1: ("LEFT CUPBOARD\nlocked (keyhole)", BROWN), 2: ("the key turns", GREY),
        3: ("click...", GREY), 4: ("the door swings", GREY), 5: ("opening...", GREY),
        6: ("LEFT CUPBOARD: open", OPEN)}
prop("l6_cupboard1", 340, 300, CUP1, [("button10", "l6_button10", 0, 70, [6, 6], "pick")],
     cls="tt_670")
prop("l6_cupboard1_view", 170, 140, CUP1, [("button10", "l6_minibutton10", 0, 45, [6, 6], "pic")],
     cls="dgfhfgcopy_564", view=True, size=13)

# cupboard2: 1 shut by the letter lock, 2 open with item 12.
CUP2 = {1: ("RIGHT CUPBOARD\nshut (letter lock)", BROWN), 2: ("RIGHT CUPBOARD: open", OPEN)}
prop("l6_cupboard2", 340, 300, CUP2, [("object12", "l6_object12", 0, 70, [2, 2], "pick")],
     cls="kluiko_694")
prop("l6_cupboard2_view", 170, 140, CUP2, [("object12", "l6_mini12", 0, 45, [2, 2], "pic")],
     cls="fghgh_591", view=True, size=13)

# bagg: 1 a bag (bag1), 2 opening, 3 open with item 9.
BAG = {1: ("BAG", BROWN), 2: ("opening the bag...", GREY), 3: ("BAG: open", OPEN)}
tap_area("l6_bag1", 200, 70, "the clasp (tap)", "#a04000")
prop("l6_bagg", 400, 260, BAG, [("bag1", "l6_bag1", 0, 60, [1, 1], "tap"),
                                 ("object9", "l6_object9", 0, 60, [3, 3], "pick")],
     cls="kiuhk__668")
prop("l6_bagg_view", 170, 130, BAG, [("object9", "l6_mini9", 0, 40, [3, 3], "pic")],
     cls="vfdgf_577", view=True, size=13)

# bulbconn: 1 an empty lamp socket, 2..3 screwing in, 4 lit (zoom1 to "s31").
BULB = {1: ("LAMP\nno bulb in the socket", BROWN), 2: ("screwing the bulb in", GREY),
        3: ("flicker...", GREY), 4: ("LAMP: lit", "#b7950b")}
link_btn("l6_zoom1", "Look at the light >", 220)
prop("l6_bulbconn", 400, 260, BULB, [("zoom1", "l6_zoom1", 0, 70, [4, 4], "tap")],
     cls="_876_677")
symbol("l6_bulbconn_view", frames_art(170, 130, BULB, 13), frames=4)

# The socket clips on "s22" (and the tube clue's small views): 1 empty, 2 going in, 3 and 4 in.
SOCK = {1: ("empty socket", GREY), 2: ("pushing in...", "#884ea0"), 3: ("button in", OPEN),
        4: ("button in", OPEN)}
for cls in ("hghcopy3_681", "kyihk_686", "kiy_687", "kyi_688"):
    prop("l6_socket_" + cls, 180, 150, SOCK, cls=cls, size=16)
symbol("l6_socket_view", frames_art(70, 50, SOCK, 10), frames=4)

# tubeclue: 1 four sockets, 2 open with item 11.
TUBE = {1: ("TUBE: four button sockets", BROWN), 2: ("TUBE: open", OPEN)}
TUBE_SOCKS = [("button%d" % k, "l6_socket_view", -120 + 80 * (k - 1), 60, [1, 2], "pic")
              for k in range(1, 5)]
prop("l6_tubeclue", 400, 260, TUBE, TUBE_SOCKS + [("object11", "l6_object11", 0, -40, [2, 2],
                                                    "pick")], cls="kiu7lo_679")
prop("l6_tubeclue_view", 400, 260, TUBE, TUBE_SOCKS + [("object11", "l6_object11", 0, -40, [2, 2],
                                                         "pic")], cls="gfdgfdf_552", view=True)

# sec_bg on "s30": 1 a keyhole in the wall, 2..4 turning, 5 the door moves.
DOOR30 = {1: ("A HIDDEN DOOR\na keyhole in the wall", BROWN), 2: ("the key turns", GREY),
          3: ("clunk...", GREY), 4: ("the wall moves", GREY), 5: ("the door opens!", OPEN),
          6: ("the door is open", OPEN)}
prop("l6_secbg30", 400, 320, DOOR30, cls="ui7i6_705")
# sec_bg on "s14" (and its picture on "bg1"): 1 a cracked wall, 6 the open door (dr1 to "s1").
DOOR14 = {1: ("WALL\na thin crack", BROWN), 2: ("", GREY), 3: ("", GREY), 4: ("", GREY),
          5: ("", GREY), 6: ("HIDDEN DOOR: open", OPEN)}
link_btn("l6_dr1", "Go through >", 200)
prop("l6_secbg14", 300, 330, DOOR14, [("dr1", "l6_dr1", 0, 100, [6, 6], "tap")],
     cls="kikly_661")
symbol("l6_secbg_view", frames_art(150, 120, DOOR14, 13), frames=6)

# The locker on "s29": 1 shut, 2..3 opening, 4 open with its handle esca.
LOCK29 = {1: ("LOCKER\nshut (keyhole)", BROWN), 2: ("the key turns", GREY), 3: ("opening...", GREY),
          4: ("LOCKER: the inner door", OPEN)}
tap_area("l6_esca", 200, 70, "HANDLE (pull)", "#b9770e")
prop("l6_locker", 360, 320, LOCK29, [("esca", "l6_esca", 0, 80, [4, 4], "tap")],
     cls="y54y67_698")
EXX = {1: ("lock: shut", "#922b21"), 2: ("lock: OPEN", OPEN)}
symbol("l6_exxit", frames_art(200, 60, EXX, 16), frames=2)
symbol("l6_locker_small", frames_art(110, 70, LOCK29, 10), frames=4)
symbol("l6_exxit_small", frames_art(110, 34, EXX, 11), frames=2)
ESC = {1: ("THE LOCKER", DARK), 2: ("THE WAY OUT IS OPEN!", OPEN)}
ESC_KIDS = [("locker", "l6_locker_small", 0, -10, [1, 2], "pic"),
            ("exxit", "l6_exxit_small", 0, 50, [1, 2], "pic")]
prop("l6_escapeway", 200, 180, ESC, ESC_KIDS, cls="kilk_664", size=14)
symbol("l6_escapeway_view", frames_art(200, 180, ESC, 14),
       [still(i, s, x, y, frames=fr) for i, s, x, y, fr, _ in ESC_KIDS], frames=2)

# Pick-up carriers: the pipe (item 8) and the star box (item 13).
PIPE = {1: ("PIPE\nscrewed shut", BROWN), 2: ("PIPE: open", OPEN)}
prop("l6_pipepuz", 380, 240, PIPE, [("object8", "l6_object8", 0, 50, [2, 2], "pick")],
     cls="gety_2854")
prop("l6_pipepuz_view", 200, 120, PIPE, [("object8", "l6_mini8", 0, 35, [2, 2], "pic")],
     cls="fdsfdgdfgcopy5_428", view=True, size=13)
STAR = {1: ("STAR BOX\nshut", BROWN), 2: ("STAR BOX: open", OPEN)}
prop("l6_starr", 380, 240, STAR, [("object13", "l6_object13", 0, 50, [2, 2], "pick")],
     cls="_67u_2510")
symbol("l6_starr_view", frames_art(170, 130, STAR, 13), frames=2)
# The second place of item 2: a paper tray.
prop("l6_tray", 200, 150, {1: ("PAPER TRAY", GREY)},
     [("object2", "l6_object2", 0, 25, [1, 1], "pick")], cls="gfdghfcopy3_674")


# ---------------------------------------------------------------------------- the level

LABELS = {"bg1": 1}
LABELS.update({"s%d" % k: k + 1 for k in range(1, 7)})
LABELS["s43"] = 8
LABELS.update({"s%d" % k: k + 2 for k in range(7, 12)})
LABELS["s13"] = 14
LABELS.update({"s%d" % k: k + 1 for k in range(14, 32)})
assert LABELS["s31"] == 32 and LABELS["s29"] == 30

SCENES = {
    "bg1": ("The flat", "#3b4a5a"),
    "s1": ("Behind the hidden door", "#2f3b4f"),
    "s2": ("The desk", "#4a3b2a"), "s3": ("The shelf corner", "#3f2a22"),
    "s4": ("(nothing here)", "#000000"), "s5": ("The side table", "#263f2c"),
    "s6": ("The gear box", "#1f332a"), "s43": ("(nothing here)", "#000000"),
    "s7": ("The desk drawer", "#3b3326"), "s8": ("The wall cabinet", "#35283f"),
    "s9": ("The cabinet's shape lock", "#2f233f"), "s10": ("(nothing here)", "#000000"),
    "s11": ("The pipe", "#2f3b3b"), "s13": ("The pipe board", "#1f2f3f"),
    "s14": ("The back wall", "#3f3226"), "s15": ("The bag", "#3a2a20"),
    "s16": ("(nothing here)", "#000000"), "s17": ("The cupboards", "#3f2222"),
    "s18": ("Under the sofa", "#2a3a30"), "s19": ("The bookshelf", "#33302a"),
    "s20": ("The lamp", "#2a2a3f"), "s21": ("The tube", "#2f2f2f"),
    "s22": ("The tube's sockets", "#2a2f3a"), "s23": ("The star box", "#3a2a3a"),
    "s24": ("The star board", "#1c1c33"), "s25": ("The poster", "#3a3020"),
    "s26": ("The letter lock", "#1f2a3a"), "s27": ("(nothing here)", "#000000"),
    "s28": ("(nothing here)", "#000000"), "s29": ("The locker", "#2a2a2a"),
    "s30": ("The crack in the wall", "#3b2f28"), "s31": ("The light on the wall", "#40381a"),
}
level_art = []
for label, (title, colour) in SCENES.items():
    f = LABELS[label]
    level_art.append(rect(0, 0, 1280, 800, colour, None, 2, [f, f]))
    level_art.append(text(200, 12, 880, 40, "Room 6 - %s" % title, 28, "#ffffff", "center",
                          True, [f, f]))

kids = []


def at(label, name, sym, x=0, y=0, **kw):
    f = LABELS[label]
    kids.append(child(name, sym, x, y, frames=[f, f], **kw))


def view(label, name, sym, x=0, y=0, **kw):
    f = LABELS[label]
    kids.append(still(name, sym, x, y, frames=[f, f], **kw))


def note(label, x, y, w, h, s, size=20, fill="#ffffff", bold=False):
    f = LABELS[label]
    level_art.append(text(x, y, w, h, s, size, fill, "center", bold, [f, f]))


def link(label, name, caption, x, y, w=200):
    sym = "l6_" + name + "_" + label
    scene_link(sym, w, 56, caption)
    at(label, name, sym, x, y, hand=True)


def spot(label, name, caption, x, y, w=200, h=100):
    sym = "l6_" + name
    use_spot(sym, w, h, caption)
    at(label, name, sym, x, y, hand=True)


# ---- the overviews: a grid of places, each a link, the props' views beneath.
CELL_W, CELL_H = 400, 178
CELL_X = [20, 440, 860]
CELL_Y = [62, 250, 438]


def cell_centre(c, r, dy=16):
    return CELL_X[c] + CELL_W / 2, CELL_Y[r] + CELL_H / 2 + dy


HIT = {1: (0, 0, "Desk"), 2: (1, 0, "Shelf corner"), 3: (2, 0, "Side table"),
       4: (0, 1, "Desk drawer"), 5: (1, 1, "Wall cabinet"), 6: (2, 1, "Pipe"),
       7: (0, 2, "Back wall"), 8: (1, 2, "Under the sofa"), 9: (2, 2, "Locker")}
x, y = cell_centre(0, 0)
view("bg1", "object2", "l6_mini2", x - 120, y)
view("bg1", "draw2", "l6_draw2_view", x + 60, y, scaleX=0.7, scaleY=0.7)
x, y = cell_centre(1, 0)
view("bg1", "object1", "l6_mini1", x, y)
x, y = cell_centre(2, 0)
view("bg1", "puxx", "l6_puxx_view", x, y, scaleX=0.8, scaleY=0.8)
x, y = cell_centre(0, 1)
view("bg1", "draw1", "l6_draw1_view", x, y)
x, y = cell_centre(1, 1)
level_art += box(x - 100, y - 50, 200, 100, "#35283f", "cabinet\n(shape lock)", 14,
                 frames=[1, 1])
x, y = cell_centre(2, 1)
view("bg1", "pipepuz", "l6_pipepuz_view", x, y)
x, y = cell_centre(0, 2)
view("bg1", "sec_bg", "l6_secbg_view", x, y)
x, y = cell_centre(1, 2)
view("bg1", "button11", "l6_minibutton11", x, y)
x, y = cell_centre(2, 2)
view("bg1", "escapeway", "l6_escapeway_view", x, y, scaleX=0.75, scaleY=0.75)
for n, (c, r, cap) in HIT.items():
    hotspot("l6_hit%d" % n, CELL_W, CELL_H, "%s  (tap to look)" % cap)
    at("bg1", "hit%d" % n, "l6_hit%d" % n, CELL_X[c], CELL_Y[r], hand=True)

HITJ = {1: (0, 0, "The bag"), 2: (1, 0, "The cupboards"), 3: (2, 0, "The bookshelf"),
        4: (0, 1, "The lamp"), 5: (1, 1, "The tube"), 6: (2, 1, "The star box"),
        7: (0, 2, "The poster")}
x, y = cell_centre(0, 0)
view("s1", "bagg", "l6_bagg_view", x, y)
x, y = cell_centre(1, 0)
view("s1", "cupboard1", "l6_cupboard1_view", x - 95, y)
view("s1", "cupboard2", "l6_cupboard2_view", x + 95, y)
x, y = cell_centre(2, 0)
view("s1", "books", "l6_books_view", x, y)
x, y = cell_centre(0, 1)
view("s1", "bulbconn", "l6_bulbconn_view", x, y)
x, y = cell_centre(1, 1)
view("s1", "tubeclue", "l6_tubeclue_view", x, y, scaleX=0.55, scaleY=0.55)
x, y = cell_centre(2, 1)
view("s1", "starr", "l6_starr_view", x, y)
x, y = cell_centre(0, 2)
level_art += box(x - 90, y - 50, 180, 100, "#3a3020", "a poster", 14, frames=[2, 2])
for n, (c, r, cap) in HITJ.items():
    hotspot("l6_hitj%d" % n, CELL_W, CELL_H, "%s  (tap to look)" % cap)
    at("s1", "hitj%d" % n, "l6_hitj%d" % n, CELL_X[c], CELL_Y[r], hand=True)
note("s1", 860, 470, 400, 120, "The back button leads\nto the back wall again.", 18)

# ---- the first area's zoom scenes
at("s2", "object2", "l6_object2", 300, 330, hand=True)
view("s2", "draw2", "l6_draw2_view", 700, 250)
view("s2", "draw1", "l6_draw1_view", 700, 450)
at("s3", "object1", "l6_object1", 640, 340, hand=True)
view("s5", "puxx", "l6_puxx_view", 480, 330, scaleX=1.3, scaleY=1.3)
view("s5", "board", "l6_board422", 1000, 260)
link("s5", "hita", "Look closer >", 1000, 470)
at("s6", "puxx", "l6_puxx", 560, 310)
spot("s6", "hitobj1", "gear slot\n(use the gear)", 1080, 300, 200, 110)
at("s7", "draw1", "l6_draw1", 460, 320)
spot("s7", "hitobj2", "drawer screws\n(use a screwdriver)", 900, 200, 220, 100)
at("s7", "tray", "l6_tray", 960, 420)
view("s7", "draw2", "l6_draw2_view", 1130, 140, scaleX=0.6, scaleY=0.6)
at("s8", "draw2", "l6_draw2", 460, 320)
link("s8", "hita1", "The shape lock >", 960, 300, 220)
view("s8", "draw1", "l6_draw1_view", 960, 480)
at("s9", "lock", "l6_puzzlef2", 640, 320)
at("s11", "pipepuz", "l6_pipepuz", 420, 320)
link("s11", "hita2", "The pipe board >", 960, 220, 220)
view("s11", "board", "l6_board430", 960, 420)
at("s13", "drag", "l6_puzzlefdrag", 640, 330)

# ---- the back wall and the way out
at("s14", "sec_bg", "l6_secbg14", 300, 330)
at("s14", "escapeway", "l6_escapeway", 900, 250)
link("s14", "hita3", "The crack >", 300, 560)
link("s14", "hita8", "The locker >", 900, 450)
at("s29", "locker", "l6_locker", 380, 330)
spot("s29", "hitobj10", "locker keyhole\n(use a key)", 380, 560, 220, 80)
at("s29", "exxit", "l6_exxit", 880, 140, mouseEnabled=False)
at("s29", "code", "l6_puzzlef4", 880, 380)
at("s30", "sec_bg", "l6_secbg30", 560, 320)
spot("s30", "hitobj3", "keyhole\n(use a key)", 1040, 320, 200, 100)

# ---- the second area
at("s15", "bagg", "l6_bagg", 640, 330)
at("s17", "cupboard1", "l6_cupboard1", 300, 300)
spot("s17", "hitobj4", "left keyhole\n(use a key)", 300, 540, 220, 80)
at("s17", "cupboard2", "l6_cupboard2", 760, 300)
link("s17", "hita7", "The letter lock >", 1110, 300, 200)
at("s18", "button11", "l6_button11", 640, 380, hand=True)
note("s18", 340, 200, 600, 40, "Something shines under the sofa.", 22)
at("s19", "books", "l6_books", 640, 330)
at("s20", "bulbconn", "l6_bulbconn", 500, 320)
spot("s20", "hitobj5", "lamp socket\n(use a bulb)", 1000, 320, 200, 100)
at("s21", "tubeclue", "l6_tubeclue", 500, 320)
link("s21", "hita6", "The sockets >", 1000, 320)
for k, cls in enumerate(("hghcopy3_681", "kyihk_686", "kiy_687", "kyi_688"), 1):
    xk = 220 + 280 * (k - 1)
    at("s22", "button%d" % k, "l6_socket_" + cls, xk, 260)
    spot("s22", "hitobj%d" % (k + 5), "socket %d\n(use the buttons)" % k, xk, 450, 200, 90)
at("s23", "starr", "l6_starr", 500, 320)
link("s23", "hitb", "The star board >", 1000, 320)
at("s24", "star", "l6_puzzlefarray", 640, 330)
level_art += flat(rrect(390, 150, 500, 380, 12, "#f9e79f", "#7d6608", 4, [26, 26]),
                  text(400, 180, 480, 40, "A poster of a red leaf.", 24, "#1c2833", "center",
                       False, [26, 26]),
                  text(400, 260, 480, 100, "MAPLE", 80, "#c0392b", "center", True, [26, 26]),
                  text(400, 400, 480, 60, "\"The tree of the letter lock\"", 22, "#1c2833",
                       "center", False, [26, 26]))
at("s26", "lock", "l6_puzzlef3", 640, 320)
level_art += flat(rrect(340, 130, 600, 420, 16, "#fdfefe", "#b7950b", 6, [32, 32]),
                  text(350, 150, 580, 40, "The lamp throws four shapes on the wall:", 22,
                       "#1c2833", "center", True, [32, 32]))
for k, f in enumerate([4, 1, 2, 3]):
    fr = [32, 32]
    for a in SHAPE_ART[f](fr):
        a = json.loads(json.dumps(a))
        if a["type"] == "poly":
            a["points"] = [v + (445 + 130 * k if i % 2 == 0 else 340) for i, v in
                           enumerate(a["points"])]
        else:
            a["x"] += 445 + 130 * k
            a["y"] += 340
        level_art.append(a)
    level_art.append(text(445 + 130 * k - 60, 390, 120, 24, SHAPES[f], 16, "#1c2833",
                          "center", True, fr))
note("s31", 340, 470, 600, 40, "(first to last)", 20, "#1c2833")

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (-675.25, 365.55)
kids += [child("backbtn", "l6_back", 20, 12, frames=[2, 32], hand=True)]
kids += [child("panel_stop", "l6_panelstop", 0, 0)]
kids += [child("panel%d_mc" % k, "l6_panel%d" % k, PANEL_OUT[0], PANEL_OUT[1])
         for k in range(1, 8)]
kids += [child("inventory", "l6_inventory", 0, 0),
         child("prev_inv", "l6_prev", 290, SLOT_Y, hand=True, alpha=0.5),
         child("next_inv", "l6_next", 990, SLOT_Y, hand=True, alpha=0.5),
         child("prev_hit", "l6_arrowblock", 290, SLOT_Y),
         child("next_hit", "l6_arrowblock", 990, SLOT_Y),
         child("stop_mc", "l6_stop", 0, 0)]

symbol("level6", level_art, kids, frames=32, cls="level6", labels=LABELS)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
