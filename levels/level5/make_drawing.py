#!/usr/bin/env python3
"""Writes assets/drawings/level5.json: the drawings of level 5 (the clockmaker's study).

Run from anywhere:  python3 levels/level5/make_drawing.py
The art is placeholder drawing: boxes with captions, so every prop, pick-up, item icon and
frame can be told apart and read on screen.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from drawkit import box, ellipse, flat, line, paint, poly, rect, rrect, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level5.json"))

SYMBOLS = []


# ---------------------------------------------------------------------------- primitives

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
    s = {"name": name, "frames": frames, "art": list(art), "children": list(children)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLS.append(s)
    return name


def per_frame(captions, w, h, fill, size, **kw):
    """One captioned box per frame: {frame: caption} (a caption may be (caption, colour))."""
    out = []
    for f, cap in captions.items():
        colour = fill
        if isinstance(cap, tuple):
            cap, colour = cap
        out += cbox(w, h, colour, cap, size, frames=[f, f], **kw)
    return out


# ---------------------------------------------------------------------------- items

ITEMS = {
    1: ("Puzzle box", "#8e44ad"),
    2: ("Letter case", "#2471a3"),
    3: ("Tile chart", "#d68910"),
    4: ("Code note", "#7f8c8d"),
    5: ("Diary", "#6e2c00"),
    6: ("Pendulum", "#b7950b"),
    7: ("Crank key", "#a04000"),
    8: ("Matches", "#c0392b"),
    9: ("Minute hand", "#1f618d"),
    10: ("Clock key", "#117a65"),
    11: ("Small key", "#ca6f1e"),
    12: ("Crowbar", "#566573"),
    13: ("Lever", "#196f3d"),
    14: ("DOOR KEY", "#b7950b"),
}

# Icon frames of the panel items (frame -> caption); the second frame once the panel's
# content was used.
ICON_FRAMES = {
    1: {1: "Puzzle box", 2: "Puzzle box (open)"},
    2: {1: "Letter case", 2: "Letter case (open)"},
    5: {1: "Diary", 2: "Diary (page read)"},
}

SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]
SLOT_Y = 642


def item_icon(n):
    label, colour = ITEMS[n]
    frames = ICON_FRAMES.get(n, {1: label})
    count = max(frames)
    art = []
    for f in range(1, count + 1):
        cap = frames.get(f, label)
        art.append(rrect(-48, -48, 96, 96, 14, colour, "#ffffff", 3, [f, f]))
        art.append(text(-46, -44, 92, 24, "#%d" % n, 16, "#ffffffcc", "center", True, [f, f]))
        size = 15 if max(len(w) for w in cap.split()) <= 9 else 12
        art.append(text(-47, -16, 94, 52, cap, size, "#ffffff", "center", True, [f, f]))
    return symbol("l5_stobj%d" % n, art, frames=count)


def pickup(n, w=100, h=66):
    label, colour = ITEMS[n]
    return symbol("l5_thing%d" % n, flat(
        rrect(-w / 2, -h / 2, w, h, 12, colour, "#ffffff", 3),
        text(-w / 2 + 2, -h / 2 + 4, w - 4, 30, label, 15, "#ffffff", "center", True),
        text(-w / 2 + 2, h / 2 - 24, w - 4, 20, "(take)", 13, "#ffffffcc", "center"),
    ))


def mini(n, w=62, h=30):
    """A small, tap-less picture of an item inside a view copy."""
    label, colour = ITEMS[n]
    name = "l5_mini%d" % n
    if any(s["name"] == name for s in SYMBOLS):
        return name
    return symbol(name, flat(
        rrect(-w / 2, -h / 2, w, h, 6, colour, "#ffffff", 1),
        text(-w / 2, -8, w, 16, label, 10, "#ffffff", "center", True)))


for n in ITEMS:
    item_icon(n)
    pickup(n)


def hotspot(name, w, h, caption, colour="#ffffff", size=15):
    """A tappable area, drawn as a faint frame with its caption bar on top."""
    return symbol(name, [
        rect(0, 0, w, h, colour + "12", colour + "cc", 2),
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

symbol("l5_slot", [rrect(-SLOT / 2, -SLOT / 2, SLOT, SLOT, 10, "#2b2b2b", "#9a9a9a", 2)])
slots = []
for k in range(1, 31):
    page, col = (k - 1) // 5, (k - 1) % 5 + 1
    slots.append(child("pos%d" % k, "l5_slot", SLOT_X[col], SLOT_Y + 1000 * page))
symbol("l5_storagedevice", flat(
    rect(240, 578, 800, 130, "#1b1b1bdd", "#777777", 2),
    text(250, 580, 200, 18, "INVENTORY", 13, "#bbbbbb", "left", True),
), slots + [child("stobj%d" % n, "l5_stobj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
            for n in ITEMS])
symbol("l5_prev", box(-45, -45, 90, 90, "#3d7ebf", "< PAGE", 16))
symbol("l5_next", box(-45, -45, 90, 90, "#3d7ebf", "PAGE >", 16))
symbol("l5_arrowblock", [rect(-47, -47, 94, 94, "#00000001")])
symbol("l5_back", box(0, 0, 150, 56, "#c0392b", "< BACK", 20, stroke="#ffffff"))
symbol("l5_panelstop", [rect(0, 0, 1280, 576, "#000000aa")])
symbol("l5_close", box(-70, -24, 140, 48, "#922b21", "X  CLOSE", 18, stroke="#ffffff"))


# ---------------------------------------------------------------------------- puzzles

# Tile values of the shift puzzle: 1 red, 2 yellow, 3 green, 4 blue.
TILE = {1: ("#c0392b", "1"), 2: ("#d4ac0d", "2"), 3: ("#229954", "3"), 4: ("#2471a3", "4")}


def tile_art(v, size, frames=None):
    colour, cap = TILE[v]
    return flat(rrect(-size / 2, -size / 2, size, size, 8, colour, "#ffffff", 2, frames),
                text(-size / 2, -size / 4, size, size / 2, cap, int(size * 0.4), "#ffffff",
                     "center", True, frames))


symbol("l5_tile", flat(*[tile_art(v, 64, [v, v]) for v in range(1, 5)]), frames=4)


def arrow_btn(name, caption):
    return symbol(name, cbox(54, 40, "#34495e", caption, 18, stroke="#ffffff"))


arrow_btn("l5_btn_up", "^")
arrow_btn("l5_btn_down", "v")
arrow_btn("l5_btn_right", ">")
arrow_btn("l5_btn_left", "<")

COLS = [-120, -40, 40, 120]
ROWS = [-70, 10, 90]
shift_kids = []
for r in range(3):
    for c in range(4):
        shift_kids.append(child("f%d" % (r * 4 + c + 1), "l5_tile", COLS[c], ROWS[r],
                                frames=[1, 1], mouseEnabled=False))
for c in range(4):   # b1..b4: columns 1..4 up
    shift_kids.append(child("b%d" % (c + 1), "l5_btn_up", COLS[c], -135, frames=[1, 1],
                            hand=True))
for r in range(3):   # b5..b7: rows 1..3 right
    shift_kids.append(child("b%d" % (r + 5), "l5_btn_right", 200, ROWS[r], frames=[1, 1],
                            hand=True))
for i, c in enumerate([3, 2, 1, 0]):   # b8..b11: columns 4..1 down
    shift_kids.append(child("b%d" % (i + 8), "l5_btn_down", COLS[c], 155, frames=[1, 1],
                            hand=True))
for i, r in enumerate([2, 1, 0]):   # b12..b14: rows 3..1 left
    shift_kids.append(child("b%d" % (i + 12), "l5_btn_left", -200, ROWS[r], frames=[1, 1],
                            hand=True))
shift_kids.append(child("thing10", "l5_thing10", 0, 40, frames=[2, 2], hand=True))
symbol("l5_sol5", flat(
    text(-280, -200, 560, 26, "Shift the rows and columns to match the chart", 17, "#ffffff",
         "center", True, [1, 1]),
    rrect(-170, -110, 340, 240, 10, "#1c2833", "#aab7b8", 2, [1, 1]),
    box(-200, -140, 400, 300, "#6c3483", "The puzzle box springs open!", 22, frames=[2, 2]),
), shift_kids, frames=2, cls="sol5")

# The tile chart (panel 3): the goal layout.
GOAL = [3, 4, 1, 3, 2, 4, 4, 2, 3, 1, 4, 3]
chart = [text(-280, -200, 560, 30, "TILE CHART: the puzzle box opens like this", 18,
              "#ffffff", "center", True)]
for i, v in enumerate(GOAL):
    chart += [dict(a) for a in tile_art(v, 64)]
    for a in chart[-2:]:
        a["x"] += COLS[i % 4]
        a["y"] += ROWS[i // 4] + 20
symbol("l5_chart", chart)

# sol3 in the letter case (panel 2): four letter wheels l1..l4 (A..E), then the open case.
LETTERS = "ABCDE"
symbol("l5_letter", flat(*[cbox(84, 84, "#1f3a5f", LETTERS[f - 1], 40, frames=[f, f],
                                stroke="#ffffff") for f in range(1, 6)]), frames=5)
symbol("l5_sol3", flat(
    text(-280, -200, 560, 30, "LETTER CASE: a four-letter lock (tap the wheels)", 18,
         "#ffffff", "center", True, [1, 1]),
    rrect(-220, -80, 440, 160, 12, "#154360", "#ffffff", 3, [1, 1]),
    box(-220, -140, 440, 300, "#2e86c1", "The case is open", 24, frames=[2, 2]),
), [child("l%d" % k, "l5_letter", -150 + 100 * (k - 1), 0, frames=[1, 1], hand=True)
    for k in range(1, 5)] + [child("thing11", "l5_thing11", 0, 40, frames=[2, 2], hand=True)],
    frames=2, cls="sol3")

# sol1 on "zoom6": three colour buttons in `color`.
COLOURS = {1: ("RED", "#c0392b"), 2: ("GREEN", "#229954"), 3: ("BLUE", "#2471a3")}
symbol("l5_colourcell", flat(*[cbox(150, 150, COLOURS[f][1], COLOURS[f][0], 24,
                                    frames=[f, f], stroke="#ffffff") for f in range(1, 4)]),
       frames=3)
symbol("l5_color", [], [child("c%d" % k, "l5_colourcell", -190 + 190 * (k - 1), 0, hand=True)
                        for k in range(1, 4)])
symbol("l5_sol1", flat(
    rrect(-310, -170, 620, 340, 16, "#4a235a", "#ffffff", 3),
    text(-300, -160, 600, 60, "COLOUR BOX LOCK\ntap a button to change its colour", 20,
         "#ffffff", "center", True),
), [child("color", "l5_color", 0, 40)], cls="sol1")

# sol2 on "zoom15": three digit wheels in `numcup` (frame k shows k, frame 10 shows 0).
symbol("l5_digit", flat(*[cbox(110, 140, "#17202a", str(f % 10), 60, frames=[f, f],
                               stroke="#f5b041") for f in range(1, 11)]), frames=10)
symbol("l5_numcup", [], [child("n%d" % k, "l5_digit", -140 + 140 * (k - 1), 0, hand=True)
                         for k in range(1, 4)])
symbol("l5_sol2", flat(
    rrect(-280, -170, 560, 340, 16, "#4d5656", "#ffffff", 3),
    text(-270, -160, 540, 60, "CUPBOARD CODE LOCK\ntap the wheels", 20, "#ffffff", "center",
         True),
), [child("numcup", "l5_numcup", 0, 40)], cls="sol2")


# sol4 on "zoom19": the wall clock's hands. Each hand is drawn pointing where a pointer at
# rotation 0 would leave it (its angle is the pointer's angle plus the offset), so a dragged
# hand follows the finger: the big hand at -95 degrees, the small one at -130.
def hand_points(angle, length, half):
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    px, py = -dy * half, dx * half
    return [round(v, 2) for v in (px, py, dx * length, dy * length, -px, -py,
                                  -dx * 14, -dy * 14)]


def tip(angle, dist):
    a = math.radians(angle)
    return round(math.cos(a) * dist, 2), round(math.sin(a) * dist, 2)


symbol("l5_tested", [rect(-12, -12, 24, 24, "#ffffff30")])
symbol("l5_target", [rect(-20, -20, 40, 40, "#ff000040")])
bx, by = tip(-95, 150)
symbol("l5_bighand", [poly(hand_points(-95, 170, 9), "#1f618d", "#ffffff", 2)],
       [child("hit", "l5_tested", bx, by)])
sx, sy = tip(-130, 90)
symbol("l5_smallhand", [poly(hand_points(-130, 110, 12), "#7b241c", "#ffffff", 2)],
       [child("kit", "l5_tested", sx, sy)])
dial = [ellipse(-210, -210, 420, 420, "#fdfefe", "#4d5656", 8)]
for h in range(1, 13):
    x, y = tip(h * 30 - 90, 180)
    dial.append(text(x - 20, y - 14, 40, 28, str(h), 22, "#1c2833", "center", True))
dial.append(text(-300, -250, 600, 30, "WALL CLOCK: drag the hands to set the time", 18,
                 "#ffffff", "center", True))
t1x, t1y = tip(-90, 150)   # the big hand's place: twelve
t2x, t2y = tip(30, 90)     # the small hand's place: four
symbol("l5_sol4", dial, [
    still("hit1", "l5_target", t1x, t1y, alpha=0),
    still("hit2", "l5_target", t2x, t2y, alpha=0),
    child("smallStroke", "l5_smallhand", 0, 0, rotation=200, hand=True),
    child("bigStroke", "l5_bighand", 0, 0, rotation=150, alpha=0, hand=True),
], cls="sol4")


# ---------------------------------------------------------------------------- panels

def panel_art(title, colour):
    return flat(rrect(-300, -250, 600, 480, 18, colour, "#ffffff", 4),
                text(-280, -238, 400, 30, title, 20, "#ffffff", "left", True))


def close_btn(k):
    return child("close%d_mc" % k, "l5_close", 210, -212)


symbol("l5_panel1", panel_art("Close-up: the puzzle box", "#4a235a"),
       [child("cbox", "l5_sol5", 0, 20), close_btn(1)])
symbol("l5_panel2", panel_art("Close-up: the letter case", "#1b4f72"),
       [child("wbox", "l5_sol3", 0, 20), close_btn(2)])
symbol("l5_panel3", panel_art("Close-up: the tile chart", "#7e5109"),
       [still("chart", "l5_chart", 0, 0), close_btn(3)])
symbol("l5_panel4", flat(
    panel_art("Close-up: the code note", "#424949"),
    rrect(-220, -150, 440, 300, 6, "#fef9e7", "#7f8c8d", 2),
    text(-210, -130, 420, 40, "\"The cupboard remembers", 24, "#1c2833", "center"),
    text(-210, -80, 420, 40, "six, nothing, five.\"", 24, "#1c2833", "center"),
    text(-210, 0, 420, 90, "6  0  5", 64, "#922b21", "center", True),
), [close_btn(4)])
symbol("l5_bookm", flat(
    box(-200, -140, 400, 280, "#784212", "A bookmark sticks out\n(tap to open the page)", 22,
        frames=[1, 1]),
    rrect(-200, -140, 400, 280, 8, "#fdf2e9", "#784212", 3, frames=[2, 2]),
    text(-190, -120, 380, 100, "\"Set the wall clock\nto four o'clock\nand it will open.\"",
         24, "#1c2833", "center", False, [2, 2]),
    text(-190, 40, 380, 60, "(long hand on 12, short hand on 4)", 18, "#6e2c00", "center",
         True, [2, 2]),
), frames=2)
symbol("l5_panel5", panel_art("Close-up: the diary", "#6e2c00"),
       [child("bookm1", "l5_bookm", 0, 20, hand=True), close_btn(5)], cls="erwt_1758")


# ---------------------------------------------------------------------------- props

# bgbox on "bg1": the crate. 1 nailed shut with its use hotspot; 2 open: item 2, the link.
use_spot("l5_hs_crate", 220, 110, "CRATE: nailed shut\n(use the crowbar)")
scene_link("l5_zs", 150, 40, "Look inside")
symbol("sfsxzdh_1641", flat(
    rrect(-130, -70, 260, 140, 8, "#6e4b2a", "#ffffff", 3, [1, 1]),
    rrect(-130, -70, 260, 140, 8, "#a0522d", "#ffffff", 3, [2, 2]),
    text(-125, -68, 250, 22, "CRATE (open)", 15, "#ffffff", "center", True, [2, 2]),
), [child("hitstobj1", "l5_hs_crate", 0, 0, frames=[1, 1], hand=True),
    child("zs", "l5_zs", 0, 48, frames=[2, 2], hand=True),
    child("thing2", "l5_thing2", 0, -6, frames=[2, 2], hand=True)], frames=2,
    cls="sfsxzdh_1641")
# bgbox on "zoom2": the crate seen close.
symbol("xvxmvmxcvncv_1762", flat(
    cbox(520, 320, "#6e4b2a", "CRATE: nailed shut", 26, frames=[1, 1]),
    rrect(-260, -160, 520, 320, 10, "#a0522d", "#ffffff", 3, [2, 2]),
    text(-250, -150, 500, 30, "Inside the crate", 24, "#ffffff", "center", True, [2, 2]),
), [child("thing2", "l5_thing2", 0, 20, frames=[2, 2], hand=True)], frames=2,
    cls="xvxmvmxcvncv_1762")

# clock on "zoom3": the mantel clock. 1 glass shut (tap it); 2 open, a crank slot, the digit
# wheels; 3 a drawer has slid out: item 9.
symbol("l5_glass", cbox(300, 200, "#aed6f180", "Glass cover\n(tap to open)", 22,
                        ink="#1c2833", stroke="#ffffff"))
use_spot("l5_hs_crank", 160, 80, "crank slot\n(use the crank key)")
DIGITS = {1: "2", 2: "0", 3: "1", 4: "9"}


def digit_sym(name, cls, final, s=1.0):
    w, h = 60 * s, 80 * s
    return symbol(name, flat(
        cbox(w, h, "#1c2833", "-", int(30 * s), frames=[1, 1], stroke="#f5b041"),
        cbox(w, h, "#283747", "~", int(30 * s), frames=[2, 2], stroke="#f5b041"),
        cbox(w, h, "#34495e", "~~", int(30 * s), frames=[3, 3], stroke="#f5b041"),
        cbox(w, h, "#7d6608", final, int(34 * s), frames=[4, 4], stroke="#f5b041"),
    ), frames=4, cls=cls)


DIGIT_CLASSES = ["yiy_1764", "uty_1765", "rtyt_1767", "tuyjyl_1766"]
for k, cls in enumerate(DIGIT_CLASSES, 1):
    digit_sym("l5_d%d" % k, cls, DIGITS[k])
symbol("l5_ar", [rrect(-120, -40, 240, 80, 6, "#784212", "#ffffff", 2)],
       [child("thing9", "l5_thing9", 0, 0, hand=True)])
symbol("iyu7l_1763", flat(
    rrect(-220, -200, 440, 400, 30, "#6e2c00", "#ffffff", 4),
    text(-210, -190, 420, 30, "MANTEL CLOCK", 24, "#ffffff", "center", True),
    ellipse(-150, -150, 300, 300, "#fdfefe", "#4d5656", 4, [1, 2]),
    text(-140, -90, 280, 30, "wheels: - - - -", 18, "#1c2833", "center", True, [1, 1]),
    text(-200, 160, 400, 30, "Glass open: the clock needs winding", 17, "#f9e79f", "center",
         True, [2, 2]),
    ellipse(-150, -150, 300, 300, "#d5dbdb", "#4d5656", 4, [3, 3]),
    text(-140, -110, 280, 60, "2 0 1 9\na drawer slid out!", 22, "#1c2833", "center", True,
         [3, 3]),
), [child("clock", "l5_glass", 0, 0, frames=[1, 1], hand=True)]
   + [child("d%d" % k, "l5_d%d" % k, -105 + 70 * (k - 1), -50, frames=[2, 2])
      for k in range(1, 5)]
   + [child("hitstobj2", "l5_hs_crank", 0, 80, frames=[2, 2], hand=True),
      child("ar", "l5_ar", 0, 60, frames=[3, 3])], frames=3, cls="iyu7l_1763")
# Its view copy (the overview).
symbol("l5_glassmini", [ellipse(-36, -36, 72, 72, "#aed6f180", "#ffffff", 1)])
symbol("l5_ar_view", [rrect(-45, -17, 90, 34, 4, "#784212")],
       [child("thing9", mini(9), 0, 0)])
symbol("l5_clock_view", flat(
    rrect(-80, -55, 160, 110, 16, "#6e2c00", "#ffffff", 2),
    ellipse(-40, -45, 80, 80, "#fdfefe", "#4d5656", 2),
    text(-80, 36, 160, 18, "glass shut", 12, "#ffffff", "center", True, [1, 1]),
    text(-80, 36, 160, 18, "glass open", 12, "#ffffff", "center", True, [2, 2]),
    text(-80, 36, 160, 18, "drawer out", 12, "#ffffff", "center", True, [3, 3]),
), [child("clock", "l5_glassmini", 0, -5, frames=[1, 1]),
    child("ar", "l5_ar_view", 0, 10, frames=[3, 3])], frames=3, cls="iyu7l_1763")

# flow on "zoom4": the flower pot. 1 a wilted flower (tap it); 2 it falls aside: item 8.
symbol("l5_flower", flat(
    line([0, 60, 0, -40], "#1e8449", 8),
    ellipse(-60, -110, 120, 90, "#af7ac5", "#ffffff", 2),
    text(-90, -80, 180, 30, "tap the flower", 18, "#ffffff", "center", True)))
symbol("xcvmxmvcvc_1646", flat(
    poly([-160, 60, 160, 60, 120, 230, -120, 230], "#935116", "#ffffff", 3),
    text(-250, -250, 500, 30, "FLOWER POT", 24, "#ffffff", "center", True),
    text(-250, 90, 500, 30, "the flower came out of the soil", 18, "#f9e79f", "center", True,
         [2, 2]),
), [child("flow", "l5_flower", 0, -40, frames=[1, 1], hand=True),
    child("thing8", "l5_thing8", 0, 0, frames=[2, 2], hand=True)], frames=2,
    cls="xcvmxmvcvc_1646")
symbol("l5_flowermini", [line([0, 14, 0, -10], "#1e8449", 3),
                         ellipse(-16, -28, 32, 22, "#af7ac5")])
symbol("l5_flow_view", flat(
    poly([-50, 10, 50, 10, 38, 60, -38, 60], "#935116", "#ffffff", 2),
    text(-70, -58, 140, 18, "pot: flower", 12, "#ffffff", "center", True, [1, 1]),
    text(-70, -58, 140, 18, "pot: flower out", 12, "#ffffff", "center", True, [2, 2]),
), [child("flow", "l5_flowermini", 0, -8, frames=[1, 1]),
    child("thing8", mini(8), 0, -14, frames=[2, 2])], frames=2, cls="xcvmxmvcvc_1646")

# screen.sc: the monitor. 1 dark with its power button flow1; 2 it shows three colours, the
# order of the colour box lock.
symbol("l5_power", cbox(120, 50, "#7b241c", "POWER", 18, stroke="#ffffff"))


def colour_strip(x, y, w, h, frames):
    out = []
    for i, v in enumerate([3, 2, 1]):
        cap, colour = COLOURS[v]
        out += box(x + i * w, y, w - 6, h, colour, cap, max(10, int(h * 0.3)), frames=frames)
    return out


symbol("xcvcxvcmv_1600", flat(
    rrect(-180, -120, 360, 240, 10, "#111111", "#bbbbbb", 5),
    text(-170, -110, 340, 26, "MONITOR: off", 18, "#888888", "center", True, [1, 1]),
    text(-170, -110, 340, 26, "MONITOR: on", 18, "#abebc6", "center", True, [2, 2]),
    colour_strip(-165, -60, 112, 100, [2, 2]),
    text(-170, 60, 340, 30, "1st - 2nd - 3rd", 18, "#ffffff", "center", True, [2, 2]),
), [child("flow1", "l5_power", 0, 70, frames=[1, 1], hand=True)], frames=2, cls="xcvcxvcmv_1600")
symbol("l5_screen", [rrect(-200, -140, 400, 300, 14, "#2c3e50", "#ffffff", 2)],
       [child("sc", "xcvcxvcmv_1600", 0, 0)])
symbol("l5_powermini", cbox(40, 16, "#7b241c", "", 8))
symbol("l5_sc_view", flat(
    rrect(-60, -40, 120, 80, 6, "#111111", "#bbbbbb", 2),
    text(-60, -36, 120, 16, "monitor: off", 11, "#888888", "center", True, [1, 1]),
    colour_strip(-56, -30, 38, 54, [2, 2]),
), [child("flow1", "l5_powermini", 0, 24, frames=[1, 1])], frames=2, cls="xcvcxvcmv_1600")
symbol("l5_screen_view", [rrect(-66, -46, 132, 92, 6, "#2c3e50")], [child("sc", "l5_sc_view")])

# shcup on "zoom5": the shelf with the colour box s1 and the drawer s2.
symbol("sfd_1611", flat(
    cbox(300, 200, "#4a235a", "COLOUR BOX: locked\n(look closer)", 20, frames=[1, 1]),
    rrect(-150, -100, 300, 200, 10, "#a569bd", "#ffffff", 3, [2, 2]),
    text(-145, -95, 290, 26, "COLOUR BOX: open", 18, "#ffffff", "center", True, [2, 2]),
), [child("thing1", "l5_thing1", 0, 20, frames=[2, 2], hand=True)], frames=2, cls="sfd_1611")
symbol("jvxcmvnxmnvcv_1604", flat(
    cbox(420, 160, "#4d3319", "DRAWER: padlocked\n(look closer)", 20, frames=[1, 1]),
    cbox(420, 160, "#6e4b2a", "DRAWER: unlocking...", 20, frames=[2, 2]),
    cbox(420, 160, "#8b5a2b", "DRAWER: sliding out...", 20, frames=[3, 3]),
    rrect(-210, -80, 420, 160, 10, "#a0522d", "#ffffff", 3, [4, 4]),
    text(-205, -76, 410, 24, "DRAWER: open", 18, "#ffffff", "center", True, [4, 4]),
), [child("thing5", "l5_thing5", -70, 16, frames=[4, 4], hand=True),
    child("thing6", "l5_thing6", 70, 16, frames=[4, 4], hand=True)], frames=4,
    cls="jvxcmvnxmnvcv_1604")
symbol("l5_shcup", flat(rect(-320, -20, 640, 14, "#784212"), rect(-320, 250, 640, 14, "#784212")),
       [child("s1", "sfd_1611", 0, -130), child("s2", "jvxcmvnxmnvcv_1604", 0, 150)])
symbol("l5_s1_view", flat(
    cbox(110, 50, "#4a235a", "colour box", 11, frames=[1, 1]),
    rrect(-55, -25, 110, 50, 5, "#a569bd", "#ffffff", 1, [2, 2]),
), [child("thing1", mini(1), 0, 4, frames=[2, 2])], frames=2, cls="sfd_1611")
symbol("jvxcmvnxmnvcvcopy5_1807", flat(
    cbox(150, 46, "#4d3319", "drawer: locked", 11, frames=[1, 3]),
    rrect(-75, -23, 150, 46, 5, "#a0522d", "#ffffff", 1, [4, 4]),
), [child("thing5", mini(5, 56), -36, 4, frames=[4, 4]),
    child("thing6", mini(6, 56), 36, 4, frames=[4, 4])], frames=4, cls="jvxcmvnxmnvcvcopy5_1807")
symbol("l5_shcup_view", [rect(-85, 22, 170, 4, "#784212")],
       [child("s1", "l5_s1_view", 0, -26), child("s2", "jvxcmvnxmnvcvcopy5_1807", 0, 30)])

# lock on "zoom7": the drawer's padlock.
symbol("jvxcmvnxmnvcvcopy3_1773", flat(
    rrect(-120, -60, 240, 220, 20, "#7b7d7d", "#ffffff", 4),
    line([-70, -60, -70, -150, 70, -150, 70, -60], "#aab7b8", 18, [1, 2]),
    line([-70, -60, -70, -190, 70, -190, 70, -120], "#aab7b8", 18, [3, 3]),
    text(-110, 0, 220, 60, "PADLOCK\n(use the small key)", 20, "#ffffff", "center", True, [1, 1]),
    text(-110, 10, 220, 40, "turning...", 22, "#ffffff", "center", True, [2, 2]),
    text(-110, 10, 220, 40, "UNLOCKED", 24, "#abebc6", "center", True, [3, 3]),
), frames=3, cls="jvxcmvnxmnvcvcopy3_1773")

# ch1..ch4 on "zoom8": four flip tiles; the lever turns them one after another, each showing
# one letter of the letter case's code.
CH = [("eter_1777", "D"), ("rted_1778", "A"), ("arf_1809", "C"), ("trr_1780", "B")]


def ch_sym(name, cls, letter, s):
    w, h, f = 130 * s, 170 * s, max(11, int(22 * s))
    return symbol(name, flat(
        cbox(w, h, "#515a5a", "?", int(50 * s), frames=[1, 1], stroke="#ffffff"),
        cbox(w, h, "#7f8c8d", "turning", f, frames=[2, 2], stroke="#ffffff"),
        cbox(w, h, "#95a5a6", "turning.", f, frames=[3, 3], stroke="#ffffff"),
        cbox(w, h, "#1a5276", letter, int(70 * s), frames=[4, 5], stroke="#f4d03f"),
    ), frames=5, cls=cls)


for k, (cls, letter) in enumerate(CH, 1):
    ch_sym("l5_ch%d" % k, cls, letter, 1.0)
    ch_sym("l5_ch%d_view" % k, cls, letter, 0.3)

# cup on "zoom13": the cupboard's three doors.
symbol("l5_knob", cbox(110, 44, "#d4ac0d", "knob (tap)", 15, ink="#1c2833", stroke="#ffffff"))
symbol("vzvnxmnvxcvcopy_1688", flat(
    cbox(180, 260, "#5d4037", "LEFT DOOR\nstuck", 18, frames=[1, 1]),
    rrect(-90, -130, 180, 260, 8, "#8d6e63", "#ffffff", 3, [2, 2]),
    text(-88, -126, 176, 24, "LEFT: open", 16, "#ffffff", "center", True, [2, 2]),
), [child("flow7", "l5_knob", 0, 80, frames=[1, 1], hand=True),
    child("thing13", "l5_thing13", 0, 10, frames=[2, 2], hand=True)], frames=2,
    cls="vzvnxmnvxcvcopy_1688")
symbol("vzvnxmnvxcvcopy2_1673", flat(
    cbox(180, 260, "#5d4037", "MIDDLE DOOR\nsealed with wax\n(the fireplace?)", 16,
         frames=[1, 3]),
    rrect(-90, -130, 180, 260, 8, "#8d6e63", "#ffffff", 3, [4, 4]),
    text(-88, -126, 176, 24, "MIDDLE: open", 16, "#ffffff", "center", True, [4, 4]),
), [child("thing3", "l5_thing3", 0, 10, frames=[4, 4], hand=True)], frames=4,
    cls="vzvnxmnvxcvcopy2_1673")
symbol("ADSAG_1790", flat(
    cbox(180, 260, "#5d4037", "RIGHT DOOR\ncode lock\n(look closer)", 16, frames=[1, 1]),
    rrect(-90, -130, 180, 260, 8, "#8d6e63", "#ffffff", 3, [2, 2]),
    text(-88, -126, 176, 24, "RIGHT: open", 16, "#ffffff", "center", True, [2, 2]),
), [child("thing7", "l5_thing7", 0, 10, frames=[2, 2], hand=True)], frames=2, cls="ADSAG_1790")
symbol("l5_cup", [rrect(-310, -160, 620, 320, 10, "#3e2723", "#ffffff", 3)],
       [child("cu1", "vzvnxmnvxcvcopy_1688", -200, 0),
        child("cu2", "vzvnxmnvxcvcopy2_1673", 0, 0),
        child("cu3", "ADSAG_1790", 200, 0)])


def door_view(name, cls, frames, open_frame, n, caption):
    return symbol(name, flat(
        cbox(56, 80, "#5d4037", caption, 10, frames=[1, open_frame - 1]),
        rrect(-28, -40, 56, 80, 4, "#8d6e63", "#ffffff", 1, [open_frame, open_frame]),
    ), [child("thing%d" % n, mini(n, 52, 26), 0, 0, frames=[open_frame, open_frame])],
        frames=frames, cls=cls)


door_view("l5_cu1_view", "vzvnxmnvxcvcopy_1688", 2, 2, 13, "left")
door_view("l5_cu2_view", "vzvnxmnvxcvcopy2_1673", 4, 4, 3, "middle")
door_view("l5_cu3_view", "ADSAG_1790", 2, 2, 7, "right")
symbol("l5_cup_view", [rrect(-95, -48, 190, 96, 6, "#3e2723", "#ffffff", 1)],
       [child("cu1", "l5_cu1_view", -62, 0), child("cu2", "l5_cu2_view", 0, 0),
        child("cu3", "l5_cu3_view", 62, 0)])

# "zoom14": the fireplace with the log, and cp, the left cupboard door seen from here.
symbol("vzvnxmnvxcvcopy3_1794", flat(
    rrect(-260, -40, 520, 200, 10, "#2c2c2c", "#aaaaaa", 3),
    rect(-180, 60, 360, 60, "#6e2c00", "#000000", 2, [1, 2]),
    text(-250, -30, 500, 60, "FIREPLACE: a dry log\n(light it with matches)", 20, "#ffffff",
         "center", True, [1, 1]),
    poly([-120, 60, -60, -10, 0, 60, 60, -20, 120, 60], "#f39c12", frames=[2, 2]),
    text(-250, -30, 500, 30, "the log burns...", 20, "#ffffff", "center", True, [2, 2]),
    text(-250, -30, 500, 60, "ashes: the heat melted\nthe cupboard's wax seal", 20, "#ffffff",
         "center", True, [3, 3]),
), frames=3, cls="vzvnxmnvxcvcopy3_1794")
symbol("l5_cp", flat(
    cbox(180, 100, "#5d4037", "left door: shut", 16, frames=[1, 1]),
    cbox(180, 100, "#8d6e63", "left door: open", 16, frames=[2, 2]),
), frames=2)

# "zoom11": the wall clock vn, with its pendulum al and its key key (drawn transparent).
symbol("l5_bi", [poly(hand_points(-90, 120, 7), "#1f618d", "#ffffff", 1)])
symbol("l5_lm", [], [child("bi", "l5_bi", 0, 0, alpha=0)])
symbol("l5_jk", [], [child("lm", "l5_lm", 0, 0)])
symbol("etryrj_1783", flat(
    rrect(-170, -200, 340, 400, 20, "#4e342e", "#ffffff", 4),
    ellipse(-140, -180, 280, 280, "#fdfefe", "#4d5656", 4, [1, 1]),
    text(-130, -60, 260, 24, "no minute hand", 16, "#7b7d7d", "center", True, [1, 1]),
    line([0, -40, 60, 0], "#7b241c", 8, [1, 1]),
    text(-160, 110, 320, 50, "WALL CLOCK\n(look closer to set it)", 16, "#ffffff", "center",
         True, [1, 1]),
    rrect(-140, -180, 280, 360, 10, "#8d6e63", "#ffffff", 3, [2, 2]),
    text(-130, -170, 260, 60, "The clock face\nswung open!", 20, "#ffffff", "center", True,
         [2, 2]),
), [child("jk", "l5_jk", 0, -40, frames=[1, 1]),
    child("thing14", "l5_thing14", 0, 40, frames=[2, 2], hand=True)], frames=2,
    cls="etryrj_1783")
symbol("l5_al", flat(line([0, 0, 0, 120], "#b7950b", 5), ellipse(-22, 110, 44, 44, "#b7950b"),
                     text(-60, 156, 120, 20, "pendulum", 14, "#ffffff", "center", True)))
symbol("l5_key", flat(rrect(-40, -14, 80, 28, 6, "#117a65", "#ffffff", 2),
                      text(-40, -9, 80, 18, "clock key", 12, "#ffffff", "center", True)))
# cl on "bg1" and "zoom18": the view copy of "zoom11".
symbol("l5_bi_view", [poly(hand_points(-90, 28, 2), "#1f618d")])
symbol("l5_lm_view", [], [child("bi", "l5_bi_view", 0, 0, alpha=0)])
symbol("l5_jk_view", [], [child("lm", "l5_lm_view", 0, 0)])
symbol("l5_vn_view", flat(ellipse(-34, -34, 68, 68, "#fdfefe", "#4d5656", 2),
                          line([0, 0, 16, 8], "#7b241c", 3)), [child("jk", "l5_jk_view")])
symbol("l5_al_view", flat(line([0, 0, 0, 24], "#b7950b", 2), ellipse(-6, 22, 12, 12, "#b7950b")))
symbol("l5_key_view", [rrect(-12, -5, 24, 10, 3, "#117a65")])
symbol("lj_nm_nm__1791", flat(
    rrect(-50, -55, 100, 110, 10, "#4e342e", "#ffffff", 2),
    text(-60, 40, 120, 18, "wall clock", 11, "#ffffff", "center", True, [1, 6]),
    rrect(-40, -45, 80, 80, 6, "#8d6e63", "#ffffff", 1, [7, 7]),
    text(-60, 40, 120, 18, "clock: open", 11, "#ffffff", "center", True, [7, 7]),
), [child("vn", "l5_vn_view", 0, -12, frames=[1, 6]),
    child("al", "l5_al_view", 0, 18, frames=[1, 6], alpha=0),
    child("key", "l5_key_view", 30, 24, frames=[1, 6], alpha=0),
    child("thing14", mini(14, 60, 26), 0, -5, frames=[7, 7])], frames=7, cls="lj_nm_nm__1791")

# The door clip on "zoom17" and the end clip on "zoom18".
use_spot("l5_hs_keyhole", 120, 120, "keyhole\n(use the door key)")
symbol("vxcvmnxmvcvcopy2_1802", flat(
    rrect(-170, -250, 340, 500, 8, "#5d4037", "#ffffff", 4, [1, 1]),
    text(-160, -230, 320, 60, "THE DOOR: locked", 24, "#ffffff", "center", True, [1, 1]),
    rrect(-170, -250, 340, 500, 8, "#8d6e63", "#ffffff", 4, [2, 2]),
    text(-160, -230, 320, 40, "the key turns...", 24, "#ffffff", "center", True, [2, 2]),
    rrect(-170, -250, 340, 500, 8, "#f9e79f", "#ffffff", 4, [3, 3]),
    text(-160, -230, 320, 40, "the door opens...", 24, "#1c2833", "center", True, [3, 3]),
), frames=3, cls="vxcvmnxmvcvcopy2_1802")
symbol("vxcvmnxmvcvcopy_1808", flat(
    rrect(-120, -190, 240, 380, 8, "#5d4037", "#ffffff", 4, [1, 3]),
    text(-110, -170, 220, 60, "THE DOOR\n(closed)", 22, "#ffffff", "center", True, [1, 3]),
    rrect(-120, -190, 240, 380, 8, "#f9e79f", "#ffffff", 4, [4, 4]),
    text(-110, -60, 220, 90, "DOOR OPEN\nYou escaped!", 26, "#1c2833", "center", True, [4, 4]),
), frames=4, cls="vxcvmnxmvcvcopy_1808")

# An animated lamp: 2 -> 3 -> 4 at 100 ms, then rests (the clock's tick light on "zoom3").
symbol("vxcnvxcvmcv_1631", flat(*[cbox(90, 34, c, t, 12, frames=[f, f]) for f, (t, c) in {
    1: ("tick light", "#424949"), 2: ("tick.", "#b7950b"), 3: ("tick..", "#d4ac0d"),
    4: ("ticking", "#f4d03f")}.items()]), frames=4, cls="vxcnvxcvmcv_1631")


# ---------------------------------------------------------------------------- the level

def frame_of(label):
    return 1 if label == "bg1" else int(label[4:]) + 1


SCENES = {
    "bg1": ("The clockmaker's study", "#3b4a5a"),
    "zoom1": ("(nothing here)", "#000000"),
    "zoom2": ("The crate", "#4a3b2a"),
    "zoom3": ("The mantel clock", "#3f2a22"),
    "zoom4": ("The flower pot", "#263f2c"),
    "zoom5": ("The shelf", "#35283f"),
    "zoom6": ("The colour box", "#2f233f"),
    "zoom7": ("The drawer's padlock", "#3b3326"),
    "zoom8": ("The tile panel", "#2f3b3b"),
    "zoom9": ("The monitor", "#1f2f3f"),
    "zoom10": ("The monitor, close", "#1a2533"),
    "zoom11": ("The wall clock", "#3f3226"),
    "zoom12": ("(nothing here)", "#000000"),
    "zoom13": ("The cupboard", "#3a2a20"),
    "zoom14": ("The fireplace", "#3f2222"),
    "zoom15": ("The cupboard's code lock", "#2f2f2f"),
    "zoom16": ("The corner", "#2a3a30"),
    "zoom17": ("The door, close", "#3f2a22"),
    "zoom18": ("The way out", "#33302a"),
    "zoom19": ("The wall clock's face", "#2a2a3f"),
}
level_art = []
for label, (title, colour) in SCENES.items():
    f = frame_of(label)
    level_art.append(rect(0, 0, 1280, 800, colour, None, 2, [f, f]))
    level_art.append(text(200, 14, 880, 40, "Room 5 - %s" % title, 28, "#ffffff", "center",
                          True, [f, f]))
level_art.append(rect(0, 0, 1280, 800, "#000000", None, 2, [21, 21]))

kids = []


def at(label, name, sym, x=0, y=0, **kw):
    f = frame_of(label)
    kids.append(child(name, sym, x, y, frames=[f, f], **kw))


def view(label, name, sym, x=0, y=0, **kw):
    f = frame_of(label)
    kids.append(still(name, sym, x, y, frames=[f, f], **kw))


# ---- "bg1": a grid of 4 x 3 places; nine of them are overview links.
CELL_W, CELL_H = 295, 156
CELL_X = [20, 335, 650, 965]
CELL_Y = [82, 246, 410]
HIT = {  # link -> (column, row, caption)
    1: (0, 0, "Mantel clock"), 2: (1, 0, "Flower pot"), 3: (2, 0, "Shelf"),
    9: (3, 0, "The way out"), 4: (0, 1, "Tile panel"), 5: (1, 1, "Monitor"),
    6: (2, 1, "Wall clock"), 7: (3, 1, "Cupboard"), 8: (0, 2, "Dark corner"),
}


def cell_centre(c, r, dy=14):
    return CELL_X[c] + CELL_W / 2, CELL_Y[r] + CELL_H / 2 + dy


for n, (c, r, cap) in HIT.items():
    hotspot("l5_hit%d" % n, CELL_W, CELL_H, "%s  (tap to look)" % cap)
x, y = cell_centre(0, 0)
view("bg1", "clock", "l5_clock_view", x, y)
x, y = cell_centre(1, 0)
view("bg1", "flow", "l5_flow_view", x, y + 10)
x, y = cell_centre(2, 0)
view("bg1", "shcup", "l5_shcup_view", x, y)
x, y = cell_centre(3, 0)
level_art += box(x - 40, y - 60, 80, 120, "#5d4037", "door", 14, frames=[1, 1])
x, y = cell_centre(0, 1)
for k in range(1, 5):
    view("bg1", "ch%d" % k, "l5_ch%d_view" % k, x - 75 + 50 * (k - 1), y)
x, y = cell_centre(1, 1)
view("bg1", "screen", "l5_screen_view", x, y)
x, y = cell_centre(2, 1)
view("bg1", "cl", "lj_nm_nm__1791", x, y)
x, y = cell_centre(3, 1)
view("bg1", "cup", "l5_cup_view", x, y)
x, y = cell_centre(0, 2)
view("bg1", "thing12", mini(12, 90, 34), x, y)
for n, (c, r, cap) in HIT.items():
    at("bg1", "hit%d" % n, "l5_hit%d" % n, CELL_X[c], CELL_Y[r], hand=True)
x, y = cell_centre(1, 2, 0)
at("bg1", "bgbox", "sfsxzdh_1641", x, y)
x, y = cell_centre(2, 2, 0)
level_art.append(rrect(CELL_X[2], CELL_Y[2], CELL_W, CELL_H, 8, "#2c3e50", "#ffffff40", 1,
                       [1, 1]))
level_art.append(text(CELL_X[2] + 4, CELL_Y[2] + 2, CELL_W - 8, 22, "On the desk", 15,
                      "#ffffff", "left", True, [1, 1]))
at("bg1", "thing4", "l5_thing4", x, y + 10, hand=True)
level_art.append(text(CELL_X[3], CELL_Y[2] + 20, CELL_W, 120,
                      "Tip: tap an item below to select it,\nthen tap where to use it.\n"
                      "Some items open a close-up.", 15, "#cccccc", "left", False, [1, 1]))

# ---- "zoom2": the crate (only after the crowbar).
at("zoom2", "bgbox", "xvxmvmxcvncv_1762", 640, 330)

# ---- "zoom3": the mantel clock.
at("zoom3", "clock", "iyu7l_1763", 640, 330)
at("zoom3", "ticker", "vxcnvxcvmcv_1631", 1000, 120, mouseEnabled=False)

# ---- "zoom4": the flower pot.
at("zoom4", "flow", "xcvmxmvcvc_1646", 640, 300)

# ---- "zoom5": the shelf; links to the colour box lock and the padlock.
at("zoom5", "shcup", "l5_shcup", 560, 280)
scene_link("l5_zss1", 200, 60, "Colour box lock >")
scene_link("l5_zss2", 200, 60, "Padlock >")
at("zoom5", "zss1", "l5_zss1", 1030, 160, hand=True)
at("zoom5", "zss2", "l5_zss2", 1030, 440, hand=True)

# ---- "zoom6": the colour box lock sol1.
at("zoom6", "sol1", "l5_sol1", 640, 320)

# ---- "zoom7": the padlock and its use hotspot.
at("zoom7", "lock", "jvxcmvnxmnvcvcopy3_1773", 640, 330)
use_spot("l5_hs_padlock", 200, 120, "keyhole\n(use the small key)")
at("zoom7", "hitstobj3", "l5_hs_padlock", 640, 420, hand=True)

# ---- "zoom8": the tile panel, its lever slot and the monitor.
for k in range(1, 5):
    at("zoom8", "ch%d" % k, "l5_ch%d" % k, 180 + 150 * (k - 1), 250)
use_spot("l5_hs_lever", 260, 90, "lever slot\n(use the lever)")
at("zoom8", "hitstobj4", "l5_hs_lever", 405, 440, hand=True)
at("zoom8", "screen", "l5_screen", 980, 300, scaleX=0.75, scaleY=0.75)

# ---- "zoom9" and "zoom10": the monitor.
at("zoom9", "screen", "l5_screen", 560, 320)
scene_link("l5_zss3", 200, 60, "Closer >")
at("zoom9", "zss3", "l5_zss3", 1030, 320, hand=True)
at("zoom10", "screen", "l5_screen", 640, 320, scaleX=1.45, scaleY=1.45)

# ---- "zoom11": the wall clock; pendulum and key places; the link to its face.
at("zoom11", "vn", "etryrj_1783", 560, 320)
at("zoom11", "al", "l5_al", 560, 380, alpha=0, mouseEnabled=False)
at("zoom11", "key", "l5_key", 660, 250, alpha=0, mouseEnabled=False)
use_spot("l5_hs_pendulum", 180, 90, "pendulum hook\n(use the pendulum)")
use_spot("l5_hs_clockkey", 180, 90, "winding hole\n(use the clock key)")
at("zoom11", "hitstobj7", "l5_hs_pendulum", 200, 420, hand=True)
at("zoom11", "hitstobj8", "l5_hs_clockkey", 200, 200, hand=True)
scene_link("l5_zss8", 220, 60, "Look at the face >")
at("zoom11", "zss8", "l5_zss8", 1030, 320, hand=True)

# ---- "zoom13": the cupboard; links to the fireplace and the code lock.
at("zoom13", "cup", "l5_cup", 560, 320)
scene_link("l5_zss4", 200, 60, "Fireplace >")
scene_link("l5_zss5", 200, 60, "Code lock >")
at("zoom13", "zss4", "l5_zss4", 1040, 200, hand=True)
at("zoom13", "zss5", "l5_zss5", 1040, 420, hand=True)

# ---- "zoom14": the fireplace.
at("zoom14", "log", "vzvnxmnvxcvcopy3_1794", 560, 300)
use_spot("l5_hs_log", 200, 90, "the log\n(use the matches)")
at("zoom14", "hitstobj5", "l5_hs_log", 560, 500, hand=True)
at("zoom14", "cp", "l5_cp", 1080, 200, mouseEnabled=False)

# ---- "zoom15": the code lock sol2.
at("zoom15", "sol2", "l5_sol2", 640, 320)

# ---- "zoom16": the corner with the crowbar.
level_art.append(text(240, 140, 800, 30, "Something leans in the dark corner.", 22, "#ffffff",
                      "center", False, [17, 17]))
at("zoom16", "thing12", "l5_thing12", 640, 340, hand=True)

# ---- "zoom17": the door scene.
at("zoom17", "fdoor", "vxcvmnxmvcvcopy2_1802", 640, 320)
at("zoom17", "hitstobj9", "l5_hs_keyhole", 740, 340, hand=True)

# ---- "zoom18": the exit scene, with the room seen from the door.
at("zoom18", "fdoor", "vxcvmnxmvcvcopy_1808", 640, 320)
scene_link("l5_zss6", 200, 56, "Go to the door >")
at("zoom18", "zss6", "l5_zss6", 640, 540, hand=True)
view("zoom18", "cl", "lj_nm_nm__1791", 150, 160)
view("zoom18", "screen", "l5_screen_view", 150, 330)
view("zoom18", "cup", "l5_cup_view", 1120, 160)
view("zoom18", "shcup", "l5_shcup_view", 1120, 340)
view("zoom18", "ch3", "l5_ch3_view", 330, 470)
view("zoom18", "ch4", "l5_ch4_view", 380, 470)

# ---- "zoom19": the clock-hands puzzle and the minute hand's place.
at("zoom19", "cl", "l5_sol4", 560, 320)
use_spot("l5_hs_hand", 200, 90, "no minute hand\n(use the minute hand)")
at("zoom19", "hitstobj6", "l5_hs_hand", 1040, 320, hand=True)

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (580, 1500)
kids += [child("back_btn", "l5_back", 20, 16, hand=True, visible=False),
         child("panel_stop_mc", "l5_panelstop", 0, 0, visible=False)]
kids += [child("panel%d_mc" % k, "l5_panel%d" % k, PANEL_OUT[0], PANEL_OUT[1])
         for k in range(1, 6)]
kids += [child("storagedevice", "l5_storagedevice", 0, 0),
         child("prev_inv", "l5_prev", 290, SLOT_Y, hand=True),
         child("next_inv", "l5_next", 1010, SLOT_Y, hand=True),
         child("phit", "l5_arrowblock", 290, SLOT_Y),
         child("nhit", "l5_arrowblock", 1010, SLOT_Y)]

labels = {"bg1": 1}
labels.update({"zoom%d" % k: k + 1 for k in range(1, 20)})
symbol("level5", level_art, kids, frames=21, cls="level5", labels=labels)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
