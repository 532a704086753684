#!/usr/bin/env python3
"""Writes assets/drawings/level2.json: the drawings of level 2 (one room, nineteen scenes).

Run from anywhere:  python3 levels/level2/make_drawing.py
The art is placeholder drawing: boxes with captions, so every prop, pick-up, item icon and
frame can be told apart and read on screen. The puzzle geometry (cells, hands, checkpoints)
is exported as numbers at the top so tests and plays can rely on it.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from drawkit import box, ellipse, flat, line, paint, poly, rect, rrect, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level2.json"))

SYMBOLS = []


# ---------------------------------------------------------------------------- primitives

def poly(points, fill=None, stroke=None, width=2, frames=None):  # noqa: F811
    """Level 2's polygons keep two decimals."""
    return paint({"type": "poly", "points": [round(v, 2) for v in points]}, fill, stroke, width,
                 frames)


def child(name, symbol_name, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": symbol_name, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def symbol(name, art=(), children=(), frames=1, cls=None, labels=None):
    s = {"name": name, "frames": frames, "art": list(art), "children": list(children)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLS.append(s)
    return name


def hotspot(name, w, h, caption, colour="#ffffff"):
    """A see-through tap area with a caption bar along its top."""
    art = [rect(0, 0, w, h, colour + "10", colour + "cc", 2)]
    if caption:
        art += [rect(0, 0, w, 26, "#00000088"),
                text(4, 3, w - 8, 22, caption, 16, "#ffffff", "left", True)]
    return symbol(name, art)


def frame_boxes(x, y, w, h, captions, size=16, colours=None, stroke="#ffffff"):
    """One captioned box per frame (frame -> caption)."""
    out = []
    for f, cap in captions.items():
        colour = (colours or {}).get(f, "#34495e")
        out += box(x, y, w, h, colour, cap, size, stroke=stroke, frames=[f, f])
    return out


# ---------------------------------------------------------------------------- items

ITEMS = {
    1: ("Purse", "#8e44ad"),
    2: ("Spanner", "#7f8c8d"),
    3: ("Big hand", "#1f618d"),
    4: ("Photo", "#b9770e"),
    5: ("Weight", "#5d6d7e"),
    6: ("Pendulum", "#b7950b"),
    7: ("DOOR KEY", "#d4ac0d"),
}

SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]   # the five visible places (index 1..5)
SLOT_Y = 642


def item_icon(n):
    label, colour = ITEMS[n]
    return symbol("l2_obj%d" % n, [
        rrect(-48, -48, 96, 96, 14, colour, "#ffffff", 3),
        text(-46, -44, 92, 24, "#%d" % n, 16, "#ffffffcc", "center", True),
        text(-47, -14, 94, 44, label, 15, "#ffffff", "center", True),
    ])


def pickup_sym(n, w=100, h=66):
    """A pick-up in a scene: the object with its caption and a 'take' hint."""
    label, colour = ITEMS[n]
    return symbol("l2_object%d" % n, [
        rrect(-w / 2, -h / 2, w, h, 12, colour, "#ffffff", 3),
        text(-w / 2 + 2, -h / 2 + 5, w - 4, 28, label, 15, "#ffffff", "center", True),
        text(-w / 2 + 2, h / 2 - 24, w - 4, 20, "(take)", 13, "#ffffffcc", "center"),
    ])


def mini(n, w=64, h=30):
    """A small, tap-less copy of a pick-up inside a view copy."""
    label, colour = ITEMS[n]
    return symbol("l2_mini%d" % n, [rrect(-w / 2, -h / 2, w, h, 6, colour, "#ffffff", 1),
                                   text(-w / 2, -9, w, 18, label, 11, "#ffffff", "center", True)])


for n in ITEMS:
    item_icon(n)
    pickup_sym(n)
    mini(n)

# ---------------------------------------------------------------------------- level-wide clips

symbol("l2_block", [rrect(-SLOT / 2, -SLOT / 2, SLOT, SLOT, 10, "#2b2b2b", "#9a9a9a", 2)])
symbol("l2_inventory", [
    rect(240, 578, 800, 130, "#1b1b1bdd", "#777777", 2),
    text(250, 580, 200, 18, "INVENTORY", 13, "#bbbbbb", "left", True),
], [child("block%d" % k, "l2_block", SLOT_X[k], SLOT_Y) for k in range(1, 6)]
   + [child("block%d" % k, "l2_block", SLOT_X[k - 5], SLOT_Y + 1000) for k in range(6, 11)]
   + [child("block%d" % k, "l2_block", SLOT_X[k - 10], SLOT_Y + 2000) for k in range(11, 16)]
   + [child("obj%d" % n, "l2_obj%d" % n, -200 - 10 * n, SLOT_Y, hand=True) for n in ITEMS])
symbol("l2_prev", box(-45, -45, 90, 90, "#3d7ebf", "< PAGE", 16))
symbol("l2_next", box(-45, -45, 90, 90, "#3d7ebf", "PAGE >", 16))
symbol("l2_arrowblock", [rect(-47, -47, 94, 94, "#00000001")])
symbol("l2_back", box(0, 0, 150, 56, "#c0392b", "< BACK", 20, stroke="#ffffff"))
symbol("l2_panelstop", [rect(0, 0, 1280, 576, "#000000aa")])
symbol("l2_homepanel", box(0, 0, 1280, 576, "#000000ee", "Room 2", 40))
symbol("l2_close", box(-70, -24, 140, 48, "#922b21", "X  CLOSE", 18, stroke="#ffffff"))

# Close-up panels: in position (630.65, 315.75); art -300..300 x -255..245 around it.
PANEL_IN, PANEL_OUT = (630.65, 315.75), (630.65, 1200)


def panel_art(title, colour):
    return [rrect(-300, -255, 600, 500, 18, colour, "#ffffff", 4),
            text(-280, -240, 400, 30, title, 22, "#ffffff", "left", True)]


symbol("l2_burse", flat(
    rrect(-200, -150, 400, 300, 40, ITEMS[1][1], "#ffffff", 3),
    text(-190, -140, 380, 30, "PURSE", 24, "#ffffff", "center", True),
    rrect(-170, -90, 340, 220, 8, "#fdfefe", "#7d3c98", 2),
    text(-160, -80, 320, 200,
         "A note inside:\n\"The shape lock of the\nfirst drawer has three dials.\n"
         "The poster, the book and\nthe board each name one.\"", 18, "#2c3e50", "center",
         False),
))
symbol("sdsdsd_1542", panel_art("Close-up: the purse (item 1)", "#4a235a"),
       [child("burse", "l2_burse", 0, 20, mouseEnabled=False),
        child("close1", "l2_close", 200, -212)], cls="sdsdsd_1542")
symbol("l2_photo", flat(
    rrect(-220, -160, 440, 330, 6, "#fdebd0", "#784212", 6),
    ellipse(-70, -130, 140, 140, "#ffffff", "#5d4037", 4),
    line([0, -60, 0, -120], "#1c2833", 6),        # big hand on 12
    line([0, -60, 43, -35], "#1c2833", 8),        # small hand on 4
    text(-210, 20, 420, 140,
         "An old photo of the cuckoo clock.\nOn the back: \"It calls at\n4 o'clock:"
         " big hand on 12,\nsmall hand on 4.\"", 18, "#4a235a", "center", True),
))
symbol("wsfrewstrt_1548", panel_art("Close-up: the photo (item 4)", "#6e2c00"),
       [child("photo", "l2_photo", 0, 20, mouseEnabled=False),
        child("close2", "l2_close", 200, -212)], cls="wsfrewstrt_1548")

# ---------------------------------------------------------------------------- the shelf

# The shelf top with item 1 (overview) and its view copy (on "page2").
symbol("nvxcvmxvncvcopy_1566", [rect(-110, 10, 220, 10, "#6e2c00")],
       [child("object1", "l2_object1", 0, -24, hand=True)], cls="nvxcvmxvncvcopy_1566")
symbol("nvxcvmxvncv_1564", [rect(-200, 14, 400, 14, "#6e2c00", "#000000", 1)],
       [child("object1", "l2_mini1", 0, -2, mouseEnabled=False)], cls="nvxcvmxvncv_1564")


def drawer(cls, number, item):
    return symbol(cls, flat(
        box(-150, -60, 300, 120, "#5b2c6f", "DRAWER %d: locked" % number, 20, frames=[1, 1]),
        rrect(-150, -60, 300, 120, 8, "#a569bd", "#ffffff", 3, frames=[2, 2]),
        text(-145, -56, 290, 24, "DRAWER %d: open" % number, 18, "#ffffff", "center", True,
             frames=[2, 2]),
    ), [child("object%d" % item, "l2_object%d" % item, 0, 14, frames=[2, 2], hand=True)],
        frames=2, cls=cls)


drawer("xvnxcvmcv_1483", 1, 3)
drawer("xvnxcvmcvcopy_1477", 2, 4)
symbol("l2_shelf", flat(
    rrect(-340, -100, 680, 230, 10, "#4d3319", "#ffffff", 3),
    text(-330, -96, 660, 24, "SHELF", 18, "#ffffff", "center", True),
), [child("dw1", "xvnxcvmcv_1483", -170, 40), child("dw2", "xvnxcvmcvcopy_1477", 170, 40)])

# The nut panel: nut_mc on "scruw_bg", with the nut animation nuts; its view copies.
HEX = [(math.cos(math.radians(60 * i)), math.sin(math.radians(60 * i))) for i in range(6)]


def hexagon(r, turn, frames):
    pts = []
    for i in range(6):
        a = math.radians(60 * i + turn)
        pts += [r * math.cos(a), r * math.sin(a)]
    return poly(pts, "#95a5a6", "#2c3e50", 4, frames)


nut_art = []
for f in range(1, 17):
    nut_art.append(hexagon(60, 24 * (f - 1), [f, f]))
    nut_art.append(ellipse(-22, -22, 44, 44, "#7f8c8d", "#2c3e50", 2, [f, f]))
nut_art.append(text(-150, 70, 300, 26, "the nut", 18, "#ffffff", "center", True, [1, 1]))
nut_art.append(text(-150, 70, 300, 26, "unscrewing...", 18, "#f9e79f", "center", True, [2, 15]))
nut_art.append(text(-150, 70, 300, 26, "it comes off!", 18, "#abebc6", "center", True, [16, 16]))
symbol("vxcnvxcvmcv_1469", nut_art, frames=16, cls="vxcnvxcvmcv_1469")
symbol("l2_nutt", [rect(-75, -75, 150, 150, "#ffffff08", "#ffffff66", 2),
                   text(-75, -100, 150, 20, "(use the spanner)", 13, "#ffffff")])
symbol("vnvbnvbn_1551", flat(
    rrect(-260, -190, 520, 380, 14, "#566573", "#ffffff", 4, frames=[1, 1]),
    text(-250, -180, 500, 30, "NUT PANEL: screwed shut", 24, "#ffffff", "center", True,
         frames=[1, 1]),
    rrect(-260, -190, 520, 380, 14, "#212f3c", "#ffffff", 4, frames=[2, 2]),
    text(-250, -180, 500, 30, "NUT PANEL: open", 24, "#ffffff", "center", True, frames=[2, 2]),
    rrect(-150, -90, 300, 200, 8, "#17202a", "#5d6d7e", 2, frames=[2, 2]),
), [child("nuts", "vxcnvxcvmcv_1469", 0, 0, frames=[1, 1]),
    child("nutt_mc", "l2_nutt", 0, 0, frames=[1, 1], hand=True),
    child("object5", "l2_object5", 0, 20, frames=[2, 2], hand=True)], frames=2,
    cls="vnvbnvbn_1551")
symbol("frgtryt5_1468", flat(
    frame_boxes(-90, -60, 180, 120, {1: "Nut panel:\nshut", 2: "Nut panel:\nopen"}, 16,
                {1: "#566573", 2: "#212f3c"}),
), [child("object5", "l2_mini5", 0, 36, frames=[2, 2], mouseEnabled=False)], frames=2,
    cls="frgtryt5_1468")

# ---------------------------------------------------------------------------- dial locks

SHAPES = {1: "STAR", 2: "MOON", 3: "SUN"}


def star(r, frames):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + 36 * i)
        pts += [rr * math.cos(a), rr * math.sin(a)]
    return poly(pts, "#f4d03f", "#7d6608", 2, frames)


shape_art = [rrect(-60, -70, 120, 140, 12, "#1c2833", "#ffffff", 3)]
shape_art += [star(40, [1, 1]),
              ellipse(-38, -48, 76, 76, "#d6eaf8", None, 2, [2, 2]),
              ellipse(-18, -56, 76, 76, "#1c2833", None, 2, [2, 2]),
              ellipse(-30, -40, 60, 60, "#f39c12", "#f9e79f", 6, [3, 3])]
for f, name in SHAPES.items():
    shape_art.append(text(-58, 42, 116, 24, name, 18, "#ffffff", "center", True, [f, f]))
symbol("l2_shape", shape_art, frames=3)
symbol("lev2_puzzle1", flat(
    rrect(-260, -150, 520, 300, 16, "#2e4053", "#ffffff", 4),
    text(-250, -140, 500, 30, "DRAWER 1 LOCK: three shape dials", 22, "#ffffff", "center", True),
    text(-250, 110, 500, 26, "tap a dial to turn it", 16, "#d5d8dc", "center"),
), [child("n%d" % k, "l2_shape", -150 + 150 * (k - 1), 10, hand=True) for k in (1, 2, 3)],
    cls="lev2_puzzle1")

wheel_art = [rrect(-50, -70, 100, 140, 12, "#f8f9f9", "#1c2833", 3)]
for f in range(1, 11):
    wheel_art.append(text(-48, -34, 96, 60, str(f), 44, "#1c2833", "center", True, [f, f]))
symbol("l2_wheel", wheel_art, frames=10)
symbol("lev2_puzzle3", flat(
    rrect(-240, -150, 480, 300, 16, "#1b4f72", "#ffffff", 4),
    text(-230, -140, 460, 30, "DRAWER 2 LOCK: number wheels", 22, "#ffffff", "center", True),
    text(-230, 110, 460, 26, "tap a wheel to count it up", 16, "#d5d8dc", "center"),
), [child("n%d" % k, "l2_wheel", -130 + 130 * (k - 1), 10, hand=True) for k in (1, 2, 3)],
    cls="lev2_puzzle3")

# The tile lock: 24 pipe tiles of 9 frames in a 6 x 4 grid. Frames 1 and 3 are the same
# horizontal pipe, 2 and 4 the same vertical pipe, 5..8 the four bends, 9 an empty tile.
TILE = 70
PIPES = {1: [(-1, 0), (1, 0)], 2: [(0, -1), (0, 1)], 3: [(-1, 0), (1, 0)], 4: [(0, -1), (0, 1)],
         5: [(0, -1), (1, 0)], 6: [(0, 1), (1, 0)], 7: [(-1, 0), (0, -1)], 8: [(-1, 0), (0, 1)],
         9: []}
TILE_ANSWER = [2, 9, 9, 6, 8, 9, 5, 1, 8, 2, 5, 1, 9, 9, 2, 2, 9, 9, 9, 9, 5, 7, 9, 9]


def pipe_art(f, half, colour, frames):
    out = []
    for dx, dy in PIPES[f]:
        out.append(line([0, 0, dx * half, dy * half], colour, max(4, half // 4), frames))
    if PIPES[f]:
        out.append(ellipse(-half / 6, -half / 6, half / 3, half / 3, colour, None, 2, frames))
    return out


tile_art = [rect(-TILE / 2, -TILE / 2, TILE, TILE, "#fdfefe", "#1c2833", 3)]
for f in range(1, 10):
    tile_art += pipe_art(f, TILE / 2, "#117a65", [f, f])
symbol("l2_tile", tile_art, frames=9)


def grid_pos(k, step):
    c, r = (k - 1) % 6, (k - 1) // 6
    return (c - 2.5) * step, (r - 1.5) * step


symbol("lev2_puzzle2", flat(
    rrect(-250, -200, 500, 400, 16, "#0e6251", "#ffffff", 4),
    text(-240, -192, 480, 28, "TILE LOCK: join the pipe", 20, "#ffffff", "center", True),
    text(-240, 166, 480, 24, "tap a tile to turn it", 15, "#d5d8dc", "center"),
), [child("n%d" % k, "l2_tile", grid_pos(k, TILE + 4)[0], grid_pos(k, TILE + 4)[1] + 10,
          hand=True) for k in range(1, 25)], cls="lev2_puzzle2")

# line_puz on "page4": 1 closed (its child line_puz opens it), 2 the tile lock, 3 open.
symbol("l2_linebtn", box(-150, -60, 300, 120, "#117864", "a lock plate\n(tap to look)", 20,
                         stroke="#ffffff"))
symbol("vxcmvnxmnvcvcvxzcx_1562", flat(
    rrect(-290, -210, 580, 420, 14, "#0b5345", "#ffffff", 4, frames=[1, 1]),
    text(-280, -200, 560, 30, "GREEN BOX: closed", 24, "#ffffff", "center", True, frames=[1, 1]),
    rrect(-290, -210, 580, 420, 14, "#48c9b0", "#ffffff", 4, frames=[3, 3]),
    text(-280, -200, 560, 30, "GREEN BOX: open", 24, "#0b5345", "center", True, frames=[3, 3]),
), [child("line_puz", "l2_linebtn", 0, 20, frames=[1, 1], hand=True),
    child("lev2_puzzle2", "lev2_puzzle2", 0, 0, frames=[2, 2]),
    child("object2", "l2_object2", 0, 20, frames=[3, 3], hand=True)], frames=3,
    cls="vxcmvnxmnvcvcvxzcx_1562")
symbol("erewrerwer_1509", flat(
    frame_boxes(-80, -55, 160, 110, {1: "Green box:\nclosed", 2: "Green box:\nclosed",
                                     3: "Green box:\nopen"}, 15,
                {1: "#0b5345", 2: "#0b5345", 3: "#48c9b0"}),
), [child("object2", "l2_mini2", 0, 34, frames=[3, 3], mouseEnabled=False)], frames=3,
    cls="erewrerwer_1509")

# ---------------------------------------------------------------------------- drawing puzzle

# Checkpoints in the puzzle's space: start, along the bottom to a dead end and back, then up
# the left corridor and along the top to the flag.
CHECKS = {1: (-220, 110), 2: (-110, 110), 3: (0, 110), 4: (110, 110), 5: (-110, 0),
          6: (-110, -110), 7: (0, -110), 8: (110, -110), 9: (220, -110)}
TRAPS = {10: (-220, -110), 11: (-220, 10), 12: (0, 10), 13: (110, 10), 14: (220, 10),
         15: (220, 110), 16: (40, -30)}
RESETS = {}
for i, x in enumerate((-280, -140, 0, 140)):
    RESETS[1 + i] = (x, -180, 140, 20)          # along the top
    RESETS[5 + i] = (x, 160, 140, 20)           # along the bottom
for i, y in enumerate((-160, -53, 54)):
    RESETS[9 + i] = (-280, y, 20, 107 if i < 2 else 106)   # left side
    RESETS[12 + i] = (260, y, 20, 107 if i < 2 else 106)   # right side

symbol("l2_check", [ellipse(-15, -15, 30, 30, "#f9e79f", "#7d6608", 2)])
symbol("l2_check_start", [ellipse(-15, -15, 30, 30, "#2ecc71", "#ffffff", 3)])
symbol("l2_check_end", [rect(-15, -15, 30, 30, "#e74c3c", "#ffffff", 3),
                        text(-30, -36, 60, 18, "FLAG", 13, "#ffffff", "center", True)])
symbol("l2_trap", [rect(-18, -18, 36, 36, "#c0392b", "#641e16", 2)])
symbol("l2_marker", [rect(-6, -6, 12, 12, "#ffffff55")])
symbol("l2_canvas", [])
for k, (x, y, w, h) in RESETS.items():
    symbol("l2_del%d" % k, [rect(0, 0, w, h, "#2e86c1", "#1b4f72", 1)])
track = []
for (a, b) in ((1, 4), (2, 6), (6, 9)):
    (x1, y1), (x2, y2) = CHECKS[a], CHECKS[b]
    track.append(line([x1, y1, x2, y2], "#d5dbdb", 40))
symbol("lev3_puzzle4", flat(
    rect(-280, -180, 560, 360, "#17202a", "#ffffff", 3),
    track,
    text(-250, 130, 60, 18, "START", 13, "#2ecc71", "center", True),
), [child("mc", "l2_canvas", 0, 0, mouseEnabled=False)]
   + [child("del%d" % k, "l2_del%d" % k, x, y) for k, (x, y, w, h) in RESETS.items()]
   + [child("hit%d" % k, "l2_trap", x, y, mouseEnabled=False) for k, (x, y) in TRAPS.items()]
   + [child("hit%d" % k, "l2_check_start" if k == 1 else "l2_check_end" if k == 9
            else "l2_check", x, y, mouseEnabled=False) for k, (x, y) in CHECKS.items()]
   + [child("hitt", "l2_marker", 1000, 1000, mouseEnabled=False)], cls="lev3_puzzle4")

# RB_mc on "page7": 1 closed (red_blue opens it), 2 the drawing puzzle, 3 open with item 6.
symbol("l2_redblue", flat(
    rect(-150, -70, 150, 140, "#c0392b", "#ffffff", 3),
    rect(0, -70, 150, 140, "#2874a6", "#ffffff", 3),
    text(-150, -20, 300, 40, "RED AND BLUE BOX\n(tap to look)", 18, "#ffffff", "center", True),
))
symbol("hvxcnbvcv_1556", flat(
    rrect(-300, -215, 600, 430, 14, "#4a235a", "#ffffff", 4, frames=[1, 1]),
    rrect(-300, -215, 600, 430, 14, "#4a235a", "#ffffff", 4, frames=[2, 2]),
    rrect(-300, -215, 600, 430, 14, "#d2b4de", "#ffffff", 4, frames=[3, 3]),
    text(-290, -205, 580, 26, "RED AND BLUE BOX: closed", 20, "#ffffff", "center", True,
         frames=[1, 1]),
    text(-290, -209, 580, 24, "RED AND BLUE BOX: draw the way", 18, "#ffffff", "center", True,
         frames=[2, 2]),
    text(-290, -205, 580, 26, "RED AND BLUE BOX: open", 20, "#4a235a", "center", True,
         frames=[3, 3]),
), [child("red_blue", "l2_redblue", 0, 10, frames=[1, 1], hand=True),
    child("lev3_puzzle4", "lev3_puzzle4", 0, 10, frames=[2, 2]),
    child("object6", "l2_object6", 0, 20, frames=[3, 3], hand=True)], frames=3,
    cls="hvxcnbvcv_1556")
symbol("hvxcnbvcv_1462", flat(
    frame_boxes(-80, -55, 160, 110, {1: "Red/blue box:\nclosed", 2: "Red/blue box:\na maze shows",
                                     3: "Red/blue box:\nopen"}, 14,
                {1: "#4a235a", 2: "#76448a", 3: "#d2b4de"}),
), [child("object6", "l2_mini6", 0, 34, frames=[3, 3], mouseEnabled=False)], frames=3,
    cls="hvxcnbvcv_1462")

# ---------------------------------------------------------------------------- cuckoo clock

def hand_poly(length, width, angle_deg, cx=0, cy=0):
    """A hand from (cx, cy) pointing at angle_deg (clockwise from +x), as a polygon."""
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy * width / 2, ux * width / 2
    pts = [px - ux * 10, py - uy * 10, ux * length + px, uy * length + py,
           ux * (length + 12), uy * (length + 12),
           ux * length - px, uy * length - py, -px - ux * 10, -py - uy * 10]
    return [v + (cy if i % 2 else cx) for i, v in enumerate(pts)]


def dial(r, size, cy=0):
    out = [ellipse(-r, cy - r, 2 * r, 2 * r, "#fdfefe", "#4d5656", 6)]
    for h in range(1, 13):
        a = math.radians(-90 + 30 * h)
        out.append(text(math.cos(a) * (r - 22) - 18, cy + math.sin(a) * (r - 22) - size * 0.65,
                        36, size * 1.3, str(h), size, "#1c2833", "center", True))
    return out


# Parts of the clock copies (the face's axis at (0, -40)).
FACE_Y = -40
symbol("l2_big", [poly(hand_poly(80, 10, -90), "#1c2833")])   # shown once the hand is in
symbol("l2_lower", flat(
    box(-80, -36, 160, 72, "#212f3c", "weight hook:\nempty", 14, stroke="#ffffff", frames=[1, 1]),
    box(-80, -36, 160, 72, ITEMS[5][1], "weight\nhung on", 14, stroke="#ffffff", frames=[2, 2]),
), frames=2)
PENDULUM_FRAMES = 62
pend = flat(box(-60, -20, 120, 90, "#212f3c", "no\npendulum", 14, stroke="#ffffff",
                frames=[1, 1]))
for f0, f1, ang in ((2, 2, 0), (3, 17, -20), (18, 32, 0), (33, 47, 20), (48, 62, 0)):
    a = math.radians(ang)
    tip = (math.sin(a) * 80, math.cos(a) * 80)
    pend += [line([0, -20, tip[0], tip[1] - 20], "#7d6608", 5, [f0, f1]),
             ellipse(tip[0] - 20, tip[1] - 36, 40, 40, ITEMS[6][1], "#ffffff", 2, [f0, f1])]
pend.append(text(-60, 72, 120, 18, "pendulum hung", 12, "#ffffff", "center", True, [2, 2]))
pend.append(text(-60, 72, 120, 18, "tick... tock...", 12, "#ffffff", "center", True,
                 [3, PENDULUM_FRAMES]))
symbol("l2_pendulam", pend, frames=PENDULUM_FRAMES, cls="l2_pendulam")
symbol("l2_cooku", flat(
    box(-46, -32, 92, 64, "#6e2c00", "little\ndoor", 14, stroke="#ffffff", frames=[1, 1]),
    box(-46, -32, 92, 64, "#f5b041", "CUCKOO!", 16, ink="#000000", stroke="#ffffff",
        frames=[2, 2]),
), frames=2)
clock_art = flat(
    poly([-170, -170, 0, -270, 170, -170, 170, 240, -170, 240], "#784212", "#ffffff", 4),
    dial(110, 16, FACE_Y),
    # the small hand stands at 10 o'clock while shut; open, both hands show 4 o'clock
    poly(hand_poly(55, 12, -150, 0, FACE_Y), "#1c2833", frames=[1, 1]),
    poly(hand_poly(55, 12, 30, 0, FACE_Y), "#1c2833", frames=[2, 2]),
    poly(hand_poly(85, 8, -90, 0, FACE_Y), "#1c2833", frames=[2, 2]),
    ellipse(-8, FACE_Y - 8, 16, 16, "#1c2833"),
    text(-160, 214, 320, 24, "CUCKOO CLOCK", 18, "#ffffff", "center", True, [1, 1]),
    text(-160, 214, 320, 24, "CUCKOO CLOCK: open", 18, "#abebc6", "center", True, [2, 2]),
)
symbol("HRUU5HJ5555copy2_1570", clock_art, [
    child("cooku", "l2_cooku", 0, -205),
    child("big", "l2_big", 0, FACE_Y, frames=[1, 1], alpha=0),
    child("lower_hit", "l2_lower", -85, 170, hand=True),
    child("pendulam", "l2_pendulam", 85, 150, hand=True),
], frames=2, cls="HRUU5HJ5555copy2_1570")

# The clock-hands puzzle on "clk_zoom": hands drawn pointing so that rotation = angle + offset
# points them at the pointer (big: offset -105, drawn at 105 degrees; small: +145, at -145).
BIG_LEN, SMALL_LEN = 150, 95
BIG_OFFSET, SMALL_OFFSET = -105, 145
CLOCK_AT = (640, 320)


def at(angle_deg, r):
    a = math.radians(angle_deg)
    return round(math.cos(a) * r, 1), round(math.sin(a) * r, 1)


symbol("l2_target", [rect(-16, -16, 32, 32, "#ffffff01")])
symbol("l2_tip", [rect(-8, -8, 16, 16, "#e74c3c")])
bx, by = at(-BIG_OFFSET, BIG_LEN)
symbol("l2_bigStroke", [poly(hand_poly(BIG_LEN, 16, -BIG_OFFSET), "#1c2833", "#ffffff", 2)],
       [child("hit", "l2_tip", bx, by, mouseEnabled=False)])
sx, sy = at(-SMALL_OFFSET, SMALL_LEN)
symbol("l2_smallStroke", [poly(hand_poly(SMALL_LEN, 20, -SMALL_OFFSET), "#2c3e50", "#ffffff", 2)],
       [child("kit", "l2_tip", sx, sy, mouseEnabled=False)])
symbol("l2_clkhit", box(-110, -26, 220, 52, "#1f618d", "fit the big hand here", 15,
                        stroke="#ffffff"))
t1 = at(-90, BIG_LEN)      # 12 o'clock
t2 = at(30, SMALL_LEN)     # 4 o'clock
symbol("lev3_puzzle5", flat(
    rrect(-230, -235, 460, 480, 20, "#784212", "#ffffff", 4),
    dial(200, 22),
    [ellipse(-10, -10, 20, 20, "#1c2833")],
    [text(-220, -232, 440, 24, "THE CLOCK FACE: drag the hands", 18, "#ffffff", "center", True)],
), [child("hit1", "l2_target", t1[0], t1[1], mouseEnabled=False),
    child("hit2", "l2_target", t2[0], t2[1], mouseEnabled=False),
    child("clk_hit", "l2_clkhit", 0, 218),
    child("smallStroke", "l2_smallStroke", 0, 0, hand=True),
    child("bigStroke", "l2_bigStroke", 0, 0, hand=True, alpha=0)], cls="lev3_puzzle5")

# The holders of item 7 in the cuckoo.
symbol("jvxmcvnxcv_1501", flat(
    rrect(-200, -150, 400, 300, 20, "#f5b041", "#ffffff", 4),
    text(-190, -140, 380, 30, "Inside the cuckoo's house", 20, "#000000", "center", True),
), [child("object7", "l2_object7", 0, 20, frames=[2, 2], hand=True)], frames=2,
    cls="jvxmcvnxcv_1501")
symbol("l2_pap", box(-120, -60, 240, 120, "#a04000", "a flap\n(tap it)", 18, stroke="#ffffff"))
symbol("_0copy_1544", flat(
    rrect(-200, -150, 400, 300, 20, "#f5b041", "#ffffff", 4),
    text(-190, -140, 380, 30, "Behind the flap", 20, "#000000", "center", True, frames=[2, 3]),
), [child("pap", "l2_pap", 0, 20, frames=[1, 1], hand=True),
    child("object7", "l2_object7", 0, 20, frames=[3, 3], hand=True)], frames=3,
    cls="_0copy_1544")

# ---------------------------------------------------------------------------- the door

symbol("nmnmncopy3_1458", flat(
    rrect(-160, -250, 320, 500, 8, "#6e2c00", "#ffffff", 4, frames=[1, 2]),
    text(-150, -230, 300, 60, "DOOR: locked", 26, "#ffffff", "center", True, frames=[1, 2]),
    rrect(-160, -250, 320, 500, 8, "#a04000", "#ffffff", 4, frames=[3, 3]),
    text(-150, -230, 300, 60, "DOOR: opening...", 26, "#ffffff", "center", True, frames=[3, 3]),
    rrect(-160, -250, 320, 500, 8, "#f9e79f", "#ffffff", 4, frames=[4, 4]),
    text(-150, -40, 300, 80, "DOOR OPEN\nYou escaped!", 30, "#1c2833", "center", True,
         frames=[4, 4]),
    ellipse(100, -10, 30, 30, "#f1c40f", None, 2, [1, 3]),
), frames=4, cls="nmnmncopy3_1458")
symbol("nmnmncopy2_1575", flat(
    rrect(-220, -200, 440, 400, 20, "#7e5109", "#ffffff", 4),
    ellipse(-60, -90, 120, 120, "#1c2833", "#f1c40f", 6),
    rect(-14, 0, 28, 80, "#1c2833"),
    text(-210, 150, 420, 30, "THE LOCK", 22, "#ffffff", "center", True, frames=[1, 1]),
    text(-210, 150, 420, 30, "the key turns...", 22, "#f9e79f", "center", True, frames=[2, 2]),
    text(-210, 150, 420, 30, "click! unlocked", 22, "#abebc6", "center", True, frames=[3, 3]),
    rect(-8, -60, 16, 110, "#d4ac0d", frames=[2, 2]),
    rect(-55, -8, 110, 16, "#d4ac0d", frames=[3, 3]),
), frames=3, cls="nmnmncopy2_1575")

# ---------------------------------------------------------------------------- the level

REGION_W, REGION_H = 290, 240
REGION_X = [30, 340, 650, 960]
REGION_Y = [70, 330]
HIT = {  # overview link -> (column, row, caption)
    1: (0, 0, "Poster"), 2: (1, 0, "Shelf"), 3: (2, 0, "Corner"), 4: (3, 0, "Green box"),
    5: (0, 1, "Calendar"), 6: (1, 1, "Cuckoo clock"), 7: (2, 1, "Red/blue box"),
    8: (3, 1, "Door"),
}
for n, (c, r, cap) in HIT.items():
    hotspot("l2_hit%d" % n, REGION_W, REGION_H, "%s  (tap to look)" % cap)


def region(n, dx=0, dy=0):
    c, r, _ = HIT[n]
    return REGION_X[c] + REGION_W / 2 + dx, REGION_Y[r] + REGION_H / 2 + dy


SCENES = {  # frame -> (label, title, colour)
    1: ("bg1", "Room overview", "#3b4a5a"),
    2: ("page1", "The poster", "#3f2f4f"),
    3: ("page2", "The shelf", "#4a3b2a"),
    4: ("puzzle_zoom", "Drawer 1's lock", "#2f3b4b"),
    5: ("puzzle2", "Drawer 2's lock", "#1f3b4b"),
    6: ("scruw_bg", "The nut panel", "#3b3b3b"),
    7: ("page5", "The calendar", "#3b2f2f"),
    8: ("page7", "The red and blue box", "#2f2640"),
    9: ("page4", "The green box", "#1f3f36"),
    10: ("page3", "The corner", "#3f3626"),
    11: ("paper_zoom", "The sheet of paper", "#3a3a2a"),
    12: ("die_bg", "The diagram", "#263f3c"),
    13: ("book_bg", "The book", "#3f2a22"),
    14: ("board_mc_bg", "The board", "#22313f"),
    15: ("page6", "The cuckoo clock", "#3f3322"),
    16: ("clk_zoom", "The clock face", "#2a2a3f"),
    17: ("cooku_zoom", "The cuckoo", "#3f3a22"),
    18: ("page8", "The door", "#3f2a22"),
    19: ("key_zoom", "The door's lock", "#2a1f1a"),
}
FRAME = {label: f for f, (label, _, _) in SCENES.items()}
level_art = []
for f, (label, title, colour) in SCENES.items():
    level_art.append(rect(0, 0, 1280, 800, colour, None, 2, [f, f]))
    level_art.append(text(190, 14, 720, 40, "Room 2 - %s" % title, 28, "#ffffff", "center",
                          True, [f, f]))
level_art.append(text(8, 716, 262, 60, "Tip: tap an item, then tap where to use it.", 15,
                      "#cccccc", "left", False, [1, 1]))


def on(label):
    return [FRAME[label], FRAME[label]]


def note(label, x, y, w, h, caption, size=24, fill="#fdfefe", ink="#1c2833"):
    """A drawn clue or picture of a scene (no input)."""
    level_art.extend(box(x, y, w, h, fill, caption, size, ink=ink, stroke="#ffffff",
                         frames=on(label), r=12))


symbol("l2_screen1", box(-110, -32, 220, 64, "#2e4053", "drawer 1 lock\n(tap to look)", 15,
                         stroke="#ffffff"))
symbol("l2_screen2", box(-110, -32, 220, 64, "#1b4f72", "drawer 2 lock\n(tap to look)", 15,
                         stroke="#ffffff"))
hotspot("l2_nuthit", 200, 190, "Nut panel")
hotspot("l2_clkmc", 230, 230, "Clock face")
hotspot("l2_cookumc", 120, 72, "")
hotspot("l2_keyzoom", 120, 110, "Lock")
hotspot("l2_keyhit", 140, 200, "Keyhole")
kids = []

# --- bg1: pictures under the links, the links, then the shelf top with item 1 above them.
note("bg1", region(1)[0] - 80, region(1)[1] - 70, 160, 130, "poster", 18, "#76448a", "#ffffff")
kids.append(child("slf1", "l2_shelf", region(2, -45, 10)[0], region(2, -45, 10)[1],
                  frames=on("bg1"), scaleX=0.3, scaleY=0.3, mouseEnabled=False,
                  mouseChildren=False))
kids.append(child("nutt", "frgtryt5_1468", region(2, 85, 80)[0], region(2, 85, 80)[1],
                  frames=on("bg1"), scaleX=0.5, scaleY=0.5, mouseEnabled=False,
                  mouseChildren=False))
note("bg1", region(3)[0] - 110, region(3)[1] - 60, 220, 140, "board, book,\ndiagram, paper",
     16, "#7e5109", "#ffffff")
kids.append(child("line_mcc", "erewrerwer_1509", region(4)[0], region(4, 0, 14)[1],
                  frames=on("bg1"), mouseEnabled=False, mouseChildren=False))
note("bg1", region(5)[0] - 70, region(5)[1] - 60, 140, 130, "calendar", 16, "#922b21",
     "#ffffff")
kids.append(child("cuckoo_clock11", "HRUU5HJ5555copy2_1570", region(6)[0],
                  region(6, 0, 28)[1], frames=on("bg1"), scaleX=0.38, scaleY=0.38,
                  mouseEnabled=False, mouseChildren=False))
kids.append(child("RB_mc1", "hvxcnbvcv_1462", region(7)[0], region(7, 0, 14)[1],
                  frames=on("bg1"), mouseEnabled=False, mouseChildren=False))
note("bg1", region(8)[0] - 50, region(8)[1] - 80, 100, 180, "door", 16, "#6e2c00", "#ffffff")
for n, (c, r, _) in HIT.items():
    kids.append(child("hit%d" % n, "l2_hit%d" % n, REGION_X[c], REGION_Y[r], frames=on("bg1"),
                      hand=True))
kids.append(child("slf", "nvxcvmxvncvcopy_1566", region(2, -45)[0], REGION_Y[0] + 82,
                  frames=on("bg1")))

# --- page1: the poster (clue of dial 1)
note("page1", 390, 90, 500, 440, "POSTER\n\n\"The night sky\"\n\nThe FIRST dial:\nthe STAR", 30,
     "#512e5f", "#f9e79f")

# --- page2: the shelf, its top, the two locks, the nut panel
kids += [child("self", "l2_shelf", 520, 340, frames=on("page2")),
         child("slftop", "nvxcvmxvncv_1564", 520, 210, frames=on("page2"), mouseEnabled=False,
               mouseChildren=False),
         child("screen_hit", "l2_screen1", 350, 480, frames=on("page2"), hand=True),
         child("screen_hit1", "l2_screen2", 690, 480, frames=on("page2"), hand=True),
         child("nutts_mc", "frgtryt5_1468", 1040, 325, frames=on("page2"), mouseEnabled=False,
               mouseChildren=False),
         child("nut_hit", "l2_nuthit", 940, 220, frames=on("page2"), hand=True)]

# --- puzzle_zoom, puzzle2
kids += [child("lev2_puzzle1", "lev2_puzzle1", 640, 320, frames=on("puzzle_zoom")),
         child("lev2_puzzle3", "lev2_puzzle3", 640, 320, frames=on("puzzle2"))]

# --- scruw_bg
kids.append(child("nut_mc", "vnvbnvbn_1551", 640, 330, frames=on("scruw_bg")))

# --- page5: the calendar (clue of drawer 2)
note("page5", 390, 90, 500, 440, "CALENDAR\n\nDays circled in red,\nin this order:\n\n8   3   5",
     30, "#fdfefe", "#922b21")

# --- page7, page4
kids += [child("RB_mc", "hvxcnbvcv_1556", 640, 330, frames=on("page7")),
         child("line_puz", "vxcmvnxmnvcvcvxzcx_1562", 640, 330, frames=on("page4"))]

# --- page3: the corner with four things to look at
symbol("l2_board", box(0, 0, 240, 200, "#1e8449", "BOARD", 24, stroke="#ffffff"))
symbol("l2_book", box(0, 0, 180, 200, "#922b21", "BOOK", 24, stroke="#ffffff"))
symbol("l2_digrm", box(0, 0, 220, 200, "#1a5276", "DIAGRAM", 24, stroke="#ffffff"))
symbol("l2_paper", box(0, 0, 180, 200, "#fdfefe", "PAPER", 24, ink="#1c2833", stroke="#ffffff"))
kids += [child("board_mc", "l2_board", 90, 200, frames=on("page3"), hand=True),
         child("book_mc", "l2_book", 380, 200, frames=on("page3"), hand=True),
         child("digrm_mc", "l2_digrm", 620, 200, frames=on("page3"), hand=True),
         child("paper_mc", "l2_paper", 900, 200, frames=on("page3"), hand=True)]
level_art.append(text(90, 430, 1000, 30, "Tap a thing to look at it closely.", 20, "#dddddd",
                      "center", False, on("page3")))

# --- paper_zoom: the way through the red and blue box
note("paper_zoom", 340, 80, 600, 470,
     "A SHEET OF PAPER\n\n\"The red and blue box:\nin ONE stroke, from the green dot\n"
     "along to the dead end, back again,\nthen up and along to the FLAG.\n"
     "Touch no red square, no blue edge.\"", 22, "#fdfefe", "#1c2833")

# --- die_bg: the diagram of the tile lock
diagram = [rrect(380, 80, 520, 470, 14, "#d6eaf8", "#ffffff", 4),
           text(390, 90, 500, 30, "DIAGRAM: the pipe of the green box", 20, "#1b4f72",
                "center", True)]
for k, f in enumerate(TILE_ANSWER, 1):
    gx, gy = grid_pos(k, 70)
    cx, cy = 640 + gx, 330 + gy
    diagram.append(rect(cx - 33, cy - 33, 66, 66, "#fdfefe", "#5d6d7e", 2))
    for a in pipe_art(f, 33, "#117a65", None):
        if a["type"] == "line":
            p = a["points"]
            a["points"] = [p[0] + cx, p[1] + cy, p[2] + cx, p[3] + cy]
        else:
            a["x"] += cx
            a["y"] += cy
        diagram.append(a)
for a in diagram:
    a["frames"] = on("die_bg")
level_art.extend(diagram)

# --- book_bg, board_mc_bg: clues of dials 2 and 3
note("book_bg", 340, 90, 600, 440, "THE BOOK\n\nChapter 2: \"Night\"\n\nThe SECOND dial:\nthe MOON",
     30, "#fdebd0", "#641e16")
note("board_mc_bg", 340, 90, 600, 440, "THE BOARD\n\nchalk writing:\n\nThe THIRD dial:\nthe SUN",
     30, "#145a32", "#fdfefe")

# --- page6: the clock, its face link, the cuckoo link
kids += [child("cuckoo_clock1", "HRUU5HJ5555copy2_1570", 640, 320, frames=on("page6")),
         child("clk_mc", "l2_clkmc", 640 - 115, 320 - 40 - 115, frames=on("page6"), hand=True),
         child("cooku_mc", "l2_cookumc", 640 - 60, 320 - 205 - 36, frames=on("page6"),
               hand=True)]

# --- clk_zoom, cooku_zoom
kids += [child("cuckoo_clock", "lev3_puzzle5", CLOCK_AT[0], CLOCK_AT[1], frames=on("clk_zoom")),
         child("cuckoo_mc", "jvxmcvnxcv_1501", 640, 320, frames=on("cooku_zoom"))]

# --- page8, key_zoom
kids += [child("door421", "nmnmncopy3_1458", 640, 315, frames=on("page8")),
         child("key_zoom_mc", "l2_keyzoom", 640 + 30, 315 - 60, frames=on("page8"), hand=True),
         child("door42", "nmnmncopy2_1575", 640, 320, frames=on("key_zoom")),
         child("key_hit", "l2_keyhit", 640 - 70, 320 - 100, frames=on("key_zoom"), hand=True)]

# Level-wide clips, on every frame, above the scenes.
kids += [child("time_txt", None, 930, 18,
               text={"text": "00:00", "size": 26, "color": "#f9e79f", "w": 180, "h": 40,
                     "align": "center", "bold": True}),
         child("back_btn", "l2_back", 20, 16, hand=True, visible=False),
         child("panel_stop_mc", "l2_panelstop", 0, 0),
         child("panel1", "sdsdsd_1542", PANEL_OUT[0], PANEL_OUT[1]),
         child("panel2", "wsfrewstrt_1548", PANEL_OUT[0], PANEL_OUT[1]),
         child("inventory", "l2_inventory", 0, 0),
         child("prev_inv", "l2_prev", 290, SLOT_Y, hand=True),
         child("next_inv", "l2_next", 1010, SLOT_Y, hand=True),
         child("up_hit", "l2_arrowblock", 290, SLOT_Y),
         child("down_hit", "l2_arrowblock", 1010, SLOT_Y),
         child("hom_panel_mc", "l2_homepanel", 0, 0),
         child("stop_action_mc", "l2_panelstop", 0, 0)]
for k in kids:
    if k.get("symbol") is None:
        del k["symbol"]

symbol("level2", level_art, kids, frames=len(SCENES), cls="level2",
       labels={label: f for f, (label, _, _) in SCENES.items()})

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
