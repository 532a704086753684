#!/usr/bin/env python3
"""Writes assets/drawings/level2.json and its sheets under assets/art/level2/: the drawings of
level 2 (one room, nineteen scenes).

Run from anywhere:  python3 levels/level2/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level2.json and DIR/art/level2/ are written.)
The pictures are SVG sheets drawn by art.py, items.py, scenes.py and props.py; this script
places them. The puzzle geometry (cells, hands, checkpoints) is exported as numbers here so
tests and plays can rely on it. Taps land on invisible rectangles (no fill) that keep each
tappable thing's area.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
sys.path.insert(0, HERE)
from svgkit import ControlSkin, Drawing, art, child, out_folder, page_arrows, paint, text_art as text  # noqa: E402
from svgkit import rect_art as rect  # noqa: E402
from svgkit import part_at as sv, tap_area  # noqa: E402,F401

import items  # noqa: E402
import props  # noqa: E402
import scenes  # noqa: E402
from props import (BOX_AT, CLOCK_AT, DOOR_AT, FACE_AT, LOCK_AT, LOCKS_AT, NEST_AT, NUT_AT,  # noqa: E402
                   PANEL_AT, SHELF_AT, TOP_AT)

OUT = out_folder(description="Writes level 2's drawings.")
ART_DIR = OUT.art
DOC = Drawing()
symbol = DOC.symbol


# ---------------------------------------------------------------------------- primitives

def poly(points, fill=None, stroke=None, width=2, frames=None):
    """Level 2's polygons keep two decimals."""
    return paint({"type": "poly", "points": [round(v, 2) for v in points]}, fill, stroke, width,
                 frames)


def hotspot(name, w, h):
    """An invisible tap area."""
    return symbol(name, [tap_area(0, 0, w, h)])


# ---------------------------------------------------------------------------- the sheets

ITEMS = items.items_sheet(ART_DIR)
SCENE = scenes.scene_sheets(ART_DIR)
SHELF = props.shelf_sheet(ART_DIR)
NUT = props.nut_sheet(ART_DIR)
GREENBOX = props.green_box_sheet(ART_DIR)
REDBLUE = props.red_blue_sheet(ART_DIR)
LOCKS = props.locks_sheet(ART_DIR)
CLOCK = props.clock_sheet(ART_DIR)
FACE = props.face_sheet(ART_DIR)
NEST = props.nest_sheet(ART_DIR)
DOOR = props.door_sheet(ART_DIR)

SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]   # the five visible places (index 1..5)
SLOT_Y = 642
UI = props.ui_sheet(ART_DIR, 640, 300, SLOT)

# ---------------------------------------------------------------------------- items

ITEM_COUNT = 7
PICKUP_SCALE = {1: 0.75, 2: 1.3, 3: 1.1, 4: 1.15, 5: 1.2, 6: 1.25, 7: 1.5}
MINI_SCALE = {1: 0.8, 2: 0.32, 3: 0.4, 4: 0.4, 5: 0.4, 6: 0.32, 7: 0.4}


def item_art(n, scale, part="item%d"):
    return sv(ITEMS, part % n, (items.item_x(n), items.ITEM_Y), scale)


def lying(n, scale):
    """The item lying in the room: its floor shadow under it (the strip's icon has none)."""
    return ([item_art(n, scale, "item%d-shadow")] if n in items.SHADOWED else []) + [item_art(n, scale)]


for n in range(1, ITEM_COUNT + 1):
    symbol("l2_obj%d" % n, [item_art(n, 1), tap_area(-48, -48, 96, 96)])
    symbol("l2_object%d" % n, lying(n, PICKUP_SCALE[n]) + [tap_area(-50, -33, 100, 66)])
    symbol("l2_mini%d" % n, lying(n, MINI_SCALE[n]))

# ---------------------------------------------------------------------------- level-wide clips

SKIN = ControlSkin("level2", "#9a6333", SLOT)
symbol("l2_block", SKIN.slot())
symbol("l2_inventory", [SKIN.bar(238, 1062, SLOT_Y)],
       [child("block%d" % k, "l2_block", SLOT_X[k], SLOT_Y) for k in range(1, 6)]
       + [child("block%d" % k, "l2_block", SLOT_X[k - 5], SLOT_Y + 1000) for k in range(6, 11)]
       + [child("block%d" % k, "l2_block", SLOT_X[k - 10], SLOT_Y + 2000) for k in range(11, 16)]
       + [child("obj%d" % n, "l2_obj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
          for n in range(1, ITEM_COUNT + 1)])
symbol("l2_prev", SKIN.arrow("prev"))
symbol("l2_next", SKIN.arrow("next"))
symbol("l2_arrowblock", SKIN.block())
symbol("l2_back", SKIN.back())
symbol("l2_panelstop", SKIN.veil())
symbol("l2_homepanel", [art(UI, "cover")])
symbol("l2_close", [sv(UI, "close", (500, 98)), tap_area(-38, -38, 76, 76)])

# Close-up panels: in position (630.65, 315.75); art -300..300 x -255..245 around it.
PANEL_IN, PANEL_OUT = (630.65, 315.75), (630.65, 1200)
PANEL_ART = [sv(UI, "card", PANEL_AT)]
symbol("l2_burse", [sv(UI, "purse", (PANEL_AT[0], PANEL_AT[1] + 20))])
symbol("sdsdsd_1542", PANEL_ART,
       [child("burse", "l2_burse", 0, 20, mouseEnabled=False),
        child("close1", "l2_close", 200, -212)], cls="sdsdsd_1542")
symbol("l2_photo", [sv(UI, "photo", (PANEL_AT[0], PANEL_AT[1] + 20))])
symbol("wsfrewstrt_1548", PANEL_ART,
       [child("photo", "l2_photo", 0, 20, mouseEnabled=False),
        child("close2", "l2_close", 200, -212)], cls="wsfrewstrt_1548")

# ---------------------------------------------------------------------------- the shelf

# The shelf top with item 1 (overview) and its view copy (on "page2").
symbol("nvxcvmxvncvcopy_1566", [sv(SHELF, "top-small", TOP_AT)],
       [child("object1", "l2_object1", 0, -24, hand=True)], cls="nvxcvmxvncvcopy_1566")
symbol("nvxcvmxvncv_1564", [sv(SHELF, "top", TOP_AT)],
       [child("object1", "l2_mini1", 0, -2, mouseEnabled=False)], cls="nvxcvmxvncv_1564")

DRAWER_AT = {1: (SHELF_AT[0] - 170, SHELF_AT[1] + 40), 2: (SHELF_AT[0] + 170, SHELF_AT[1] + 40)}


# Drawer 2's wheels show digits, the drawing's text: 1 1 1 shut, 8 3 5 open.
def wheel_digits(digits, frame):
    return [text(dx - 20, props.LOCK_DY - 18, 40, 38, str(d), 26, "#2b1d12", "center", True, frame)
            for dx, d in zip(props.LOCK_CELL_DX, digits)]


ITEM_DY = {3: -4, 4: 14}   # each drawer's item on its floor, clear of the drawer's front


def drawer(cls, number, item):
    at = DRAWER_AT[number]
    lock_at = (at[0], at[1])
    digits = wheel_digits((1, 1, 1), [1, 1]) + wheel_digits((8, 3, 5), [2, 2]) if number == 2 else []
    return symbol(cls, [sv(SHELF, "drawer%d-shut" % number, at, frames=1),
                        sv(SHELF, "drawer%d-open" % number, at, frames=2),
                        sv(SHELF, "lock%d-shut" % number, lock_at, frames=1),
                        sv(SHELF, "lock%d-open" % number, lock_at, frames=2)] + digits,
                  [child("object%d" % item, "l2_object%d" % item, 0, ITEM_DY[item], frames=[2, 2], hand=True)],
                  frames=2, cls=cls)


drawer("xvnxcvmcv_1483", 1, 3)
drawer("xvnxcvmcvcopy_1477", 2, 4)
symbol("l2_shelf", [sv(SHELF, "cabinet", SHELF_AT)],
       [child("dw1", "xvnxcvmcv_1483", -170, 40), child("dw2", "xvnxcvmcvcopy_1477", 170, 40)])

# The nut panel: nut_mc on "scruw_bg", with the nut animation nuts; its view copies.
symbol("vxcnvxcvmcv_1469", [sv(NUT, "nut%d" % f, NUT_AT, frames=f) for f in range(1, 17)],
       frames=16, cls="vxcnvxcvmcv_1469")
symbol("l2_nutt", [tap_area(-75, -75, 150, 150)])
symbol("vnvbnvbn_1551", [sv(NUT, "shut", NUT_AT, frames=1), sv(NUT, "open", NUT_AT, frames=2)],
       [child("nuts", "vxcnvxcvmcv_1469", 0, 0, frames=[1, 1]),
        child("nutt_mc", "l2_nutt", 0, 0, frames=[1, 1], hand=True),
        child("object5", "l2_object5", 0, 20, frames=[2, 2], hand=True)], frames=2,
       cls="vnvbnvbn_1551")
NUT_COPY = 0.35
symbol("frgtryt5_1468", [sv(NUT, "shut", NUT_AT, NUT_COPY, frames=1),
                         sv(NUT, "nut1", NUT_AT, NUT_COPY, frames=1),
                         sv(NUT, "open", NUT_AT, NUT_COPY, frames=2)],
       [child("object5", "l2_mini5", 0, 36, frames=[2, 2], mouseEnabled=False)], frames=2,
       cls="frgtryt5_1468")

# ---------------------------------------------------------------------------- dial locks

SHAPES = {1: "star", 2: "moon", 3: "sun"}
symbol("l2_shape", [sv(LOCKS, "shape%d" % f, (100 + 160 * (f - 1), 700), frames=f) for f in SHAPES]
       + [tap_area(-60, -70, 120, 140)], frames=3)
symbol("lev2_puzzle1", [sv(LOCKS, "shapelock", LOCKS_AT)],
       [child("n%d" % k, "l2_shape", -150 + 150 * (k - 1), 10, hand=True) for k in (1, 2, 3)],
       cls="lev2_puzzle1")

# A number wheel's frames 1..9 show their digit, frame 10 shows 0.
wheel_art = [sv(LOCKS, "wheel", (700, 700)), tap_area(-50, -70, 100, 140)]
for f in range(1, 11):
    wheel_art.append(text(-48, -30, 96, 60, str(f % 10), 46, "#2b1d12", "center", True, [f, f]))
symbol("l2_wheel", wheel_art, frames=10)
symbol("lev2_puzzle3", [sv(LOCKS, "wheellock", LOCKS_AT)],
       [child("n%d" % k, "l2_wheel", -130 + 130 * (k - 1), 10, hand=True) for k in (1, 2, 3)],
       cls="lev2_puzzle3")

# The tile lock: 24 pipe tiles of 9 frames in a 6 x 4 grid. Frames 1 and 3 are both a pipe
# across, 2 and 4 both a pipe up and down (their valves sit on opposite ends), 5..8 the four
# bends, 9 an empty tile. The lock sets their first faces (scenes.TILE_START) itself.
TILE = 70
TILE_ANSWER = scenes.TILE_ANSWER
symbol("l2_tile", [sv(GREENBOX, "tile%d" % f, (40, 40), frames=f) for f in range(1, 10)]
       + [tap_area(-TILE / 2, -TILE / 2, TILE, TILE)], frames=9)
symbol("lev2_puzzle2", [sv(GREENBOX, "tileframe", BOX_AT)],
       [child("n%d" % k, "l2_tile", *props.tile_pos(k), hand=True) for k in range(1, 25)],
       cls="lev2_puzzle2")

# line_puz on "page4": 1 closed (its child line_puz, the lock on the box's front, opens it),
# 2 the tile lock, 3 open.
PLATE_W, PLATE_H = 500 * props.PLATE_SCALE, 400 * props.PLATE_SCALE
symbol("l2_linebtn", [sv(GREENBOX, "plate", (BOX_AT[0], BOX_AT[1] + 20)),
                      tap_area(-PLATE_W / 2, -PLATE_H / 2, PLATE_W, PLATE_H)])
symbol("vxcmvnxmnvcvcvxzcx_1562", [sv(GREENBOX, "shut", BOX_AT, frames=[1, 2]),
                                   sv(GREENBOX, "open", BOX_AT, frames=3)],
       [child("line_puz", "l2_linebtn", 0, 20, frames=[1, 1], hand=True),
        child("lev2_puzzle2", "lev2_puzzle2", 0, 0, frames=[2, 2]),
        child("object2", "l2_object2", 0, 20, frames=[3, 3], hand=True)], frames=3,
       cls="vxcmvnxmnvcvcvxzcx_1562")
BOX_COPY = 0.27
symbol("erewrerwer_1509", [sv(GREENBOX, "shut", BOX_AT, BOX_COPY, frames=[1, 2]),
                           sv(GREENBOX, "plate", BOX_AT, BOX_COPY, frames=[1, 2]),
                           sv(GREENBOX, "open", BOX_AT, BOX_COPY, frames=3)],
       [child("object2", "l2_mini2", 0, 34, frames=[3, 3], mouseEnabled=False)], frames=3,
       cls="erewrerwer_1509")

# ---------------------------------------------------------------------------- drawing puzzle

# The maze (scenes.CHECKS, scenes.TRAPS): checkpoints and traps are invisible places the
# marker is tested against; the board's picture draws the walls, the start, the gem of the
# dead end and the flag. The blue frame is the reset areas.
CHECKS = scenes.CHECKS
TRAPS = scenes.TRAPS
RESETS = {}
for i, x in enumerate((-280, -140, 0, 140)):
    RESETS[1 + i] = (x, -180, 140, 20)          # along the top
    RESETS[5 + i] = (x, 160, 140, 20)           # along the bottom
for i, y in enumerate((-160, -53, 54)):
    RESETS[9 + i] = (-280, y, 20, 107 if i < 2 else 106)   # left side
    RESETS[12 + i] = (260, y, 20, 107 if i < 2 else 106)   # right side

BOARD_AT = props.BOARD_AT


def place_symbol(name, box):
    x0, y0, x1, y1 = box
    return symbol(name, [tap_area(-(x1 - x0) / 2, -(y1 - y0) / 2, x1 - x0, y1 - y0)])


for k, box in {**CHECKS, **TRAPS}.items():
    place_symbol("l2_place%d" % k, box)
# The marker is the brass ball of the start: it waits there, and in a stroke it is at the
# finger.
symbol("l2_marker", [sv(REDBLUE, "ball", (360, 40))])
symbol("l2_canvas", [])
for k, (x, y, w, h) in RESETS.items():
    symbol("l2_del%d" % k, [rect(0, 0, w, h, "#3a6fb5", "#1f3f6e", 1)])
start_x, start_y = scenes.centre(CHECKS[1])
symbol("lev3_puzzle4", [sv(REDBLUE, "board", BOARD_AT)],
       [child("mc", "l2_canvas", 0, 0, mouseEnabled=False)]
       + [child("del%d" % k, "l2_del%d" % k, x, y) for k, (x, y, w, h) in RESETS.items()]
       + [child("hit%d" % k, "l2_place%d" % k, *scenes.centre(box), mouseEnabled=False)
          for k, box in {**TRAPS, **CHECKS}.items()]
       + [child("ball", "l2_marker", start_x, start_y, mouseEnabled=False),
          child("hitt", "l2_marker", 1000, 1000, mouseEnabled=False)], cls="lev3_puzzle4")

# RB_mc on "page7": 1 closed (red_blue opens it), 2 the drawing puzzle, 3 open with item 6.
symbol("l2_redblue", [sv(REDBLUE, "face", BOARD_AT), tap_area(-150, -70, 300, 140)])
symbol("hvxcnbvcv_1556", [sv(REDBLUE, "shut", BOX_AT, frames=[1, 2]),
                          sv(REDBLUE, "open", BOX_AT, frames=3)],
       [child("red_blue", "l2_redblue", 0, 10, frames=[1, 1], hand=True),
        child("lev3_puzzle4", "lev3_puzzle4", 0, 10, frames=[2, 2]),
        child("object6", "l2_object6", 0, 20, frames=[3, 3], hand=True)], frames=3,
       cls="hvxcnbvcv_1556")
symbol("hvxcnbvcv_1462", [sv(REDBLUE, "shut", BOX_AT, BOX_COPY, frames=[1, 2]),
                          sv(REDBLUE, "face", BOX_AT, BOX_COPY, frames=1),
                          sv(REDBLUE, "board", BOX_AT, BOX_COPY, frames=2),
                          sv(REDBLUE, "open", BOX_AT, BOX_COPY, frames=3)],
       [child("object6", "l2_mini6", 0, 34, frames=[3, 3], mouseEnabled=False)], frames=3,
       cls="hvxcnbvcv_1462")

# ---------------------------------------------------------------------------- cuckoo clock

# Parts of the clock copies (the face's axis at (0, -40)).
FACE_Y = props.FACE_DY
CX, CY = CLOCK_AT
symbol("l2_big", [sv(CLOCK, "big", (CX, CY + FACE_Y))])   # shown once the hand is in
symbol("l2_lower", [sv(CLOCK, "hook", (CX - 85, CY + 170), frames=1),
                    sv(CLOCK, "weight", (CX - 85, CY + 170), frames=2),
                    tap_area(-80, -36, 160, 72)], frames=2)
PENDULUM_FRAMES = 62
symbol("l2_pendulam", [sv(CLOCK, "pend-empty", (CX + 85, CY + 150), frames=1)]
       + [sv(CLOCK, props.pend_id(f), (CX + 85, CY + 150), frames=f)
          for f in range(2, PENDULUM_FRAMES + 1)]
       + [tap_area(-60, -20, 120, 90)], frames=PENDULUM_FRAMES, cls="l2_pendulam")
symbol("l2_cooku", [sv(CLOCK, "cuckoo-shut", (CX, CY - 205), frames=1),
                    sv(CLOCK, "cuckoo-open", (CX, CY - 205), frames=2)], frames=2)
symbol("HRUU5HJ5555copy2_1570", [
    sv(CLOCK, "body", CLOCK_AT),
    # the small hand stands at 10 o'clock while shut; open, both hands show 4 o'clock
    sv(CLOCK, "hands-shut", CLOCK_AT, frames=1),
    sv(CLOCK, "hands-open", CLOCK_AT, frames=2),
    sv(CLOCK, "axis", CLOCK_AT),
], [
    child("cooku", "l2_cooku", 0, -205),
    child("big", "l2_big", 0, FACE_Y, frames=[1, 1], alpha=0),
    child("lower_hit", "l2_lower", -85, 170, hand=True),
    child("pendulam", "l2_pendulam", 85, 150, hand=True),
], frames=2, cls="HRUU5HJ5555copy2_1570")

# The clock-hands puzzle on "clk_zoom": hands drawn pointing so that rotation = angle + offset
# points them at the pointer (big: offset -105, drawn at 105 degrees; small: +145, at -145).
BIG_LEN, SMALL_LEN = 150, 95
BIG_OFFSET, SMALL_OFFSET = -105, 145


def at(angle_deg, r):
    a = math.radians(angle_deg)
    return round(math.cos(a) * r, 1), round(math.sin(a) * r, 1)


symbol("l2_target", [rect(-16, -16, 32, 32, "#ffffff01")])
symbol("l2_tip", [tap_area(-8, -8, 16, 16)])
GRAB_W = 64                # a hand takes a press this wide along its blade


def grab_poly(length, angle_deg, hub=56, tail=58):
    """A hand's tap area: GRAB_W across from `hub` out to past its tip, narrowing in to the axis
    (so that the other hand, pointing elsewhere, keeps its own blade near the hub), and its
    grip behind the axis."""
    shape = [(-tail, -12), (0, -10), (hub, -GRAB_W / 2), (length + 16, -GRAB_W / 2),
             (length + 16, GRAB_W / 2), (hub, GRAB_W / 2), (0, 10), (-tail, 12)]
    a = math.radians(angle_deg)
    c, s = math.cos(a), math.sin(a)
    return [round(v, 2) for x, y in shape for v in (x * c - y * s, x * s + y * c)]


bx, by = at(-BIG_OFFSET, BIG_LEN)
symbol("l2_bigStroke", [sv(FACE, "bighand", FACE_AT), sv(FACE, "axis", FACE_AT),
                        poly(grab_poly(BIG_LEN, -BIG_OFFSET))],
       [child("hit", "l2_tip", bx, by, mouseEnabled=False)])
sx, sy = at(-SMALL_OFFSET, SMALL_LEN)
symbol("l2_smallStroke", [sv(FACE, "smallhand", FACE_AT), sv(FACE, "axis", FACE_AT),
                          poly(grab_poly(SMALL_LEN, -SMALL_OFFSET))],
       [child("kit", "l2_tip", sx, sy, mouseEnabled=False)])
# The bare arbor at the axis takes the big hand; it stands above the hands' hubs (their blades
# reach past it) and goes once the hand is in.
symbol("l2_clkhit", [sv(FACE, "arbor", FACE_AT), tap_area(-36, -36, 72, 72)])
t1 = at(-90, BIG_LEN)      # 12 o'clock
t2 = at(30, SMALL_LEN)     # 4 o'clock
symbol("lev3_puzzle5", [sv(FACE, "face", FACE_AT)],
       [child("hit1", "l2_target", t1[0], t1[1], mouseEnabled=False),
        child("hit2", "l2_target", t2[0], t2[1], mouseEnabled=False),
        child("smallStroke", "l2_smallStroke", 0, 0, hand=True),
        child("bigStroke", "l2_bigStroke", 0, 0, hand=True, alpha=0),
        child("clk_hit", "l2_clkhit", 0, 0)], cls="lev3_puzzle5")

# The holders of item 7 in the cuckoo.
symbol("jvxmcvnxcv_1501", [sv(NEST, "house", NEST_AT)],
       [child("object7", "l2_object7", 0, 20, frames=[2, 2], hand=True)], frames=2,
       cls="jvxmcvnxcv_1501")
symbol("l2_pap", [sv(NEST, "flap", (NEST_AT[0], NEST_AT[1] + 20)), tap_area(-120, -60, 240, 120)])
symbol("_0copy_1544", [sv(NEST, "house", NEST_AT)],
       [child("pap", "l2_pap", 0, 20, frames=[1, 1], hand=True),
        child("object7", "l2_object7", 0, 20, frames=[3, 3], hand=True)], frames=3,
       cls="_0copy_1544")

# ---------------------------------------------------------------------------- the door

symbol("nmnmncopy3_1458", [sv(DOOR, "shut", DOOR_AT, frames=[1, 2]),
                           sv(DOOR, "ajar", DOOR_AT, frames=3),
                           sv(DOOR, "open", DOOR_AT, frames=4)], frames=4, cls="nmnmncopy3_1458")
symbol("nmnmncopy2_1575", [sv(DOOR, "lock", LOCK_AT),
                           sv(DOOR, "hole", LOCK_AT, frames=1),
                           sv(DOOR, "keyin", LOCK_AT, frames=2),
                           sv(DOOR, "keyturned", LOCK_AT, frames=3)], frames=3,
       cls="nmnmncopy2_1575")

# ---------------------------------------------------------------------------- the level

REGION_W, REGION_H = 290, 240
REGION_X = [30, 340, 650, 960]
REGION_Y = [70, 330]
HIT = {  # overview link -> (column, row): poster, shelf, corner, green box, calendar,
    # cuckoo clock, red and blue box, door
    1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (3, 0), 5: (0, 1), 6: (1, 1), 7: (2, 1), 8: (3, 1),
}
# Each link covers its thing in the room and little else: (x, y, w, h).
HIT_BOX = {1: (90, 95, 170, 200), 2: (330, 160, 290, 150), 3: (660, 100, 280, 190),
           4: (1015, 135, 180, 135), 5: (105, 345, 140, 195), 6: (400, 362, 170, 208),
           7: (700, 395, 190, 130), 8: (1025, 325, 170, 245)}
for n, (x, y, w, h) in HIT_BOX.items():
    hotspot("l2_hit%d" % n, w, h)


def region(n, dx=0, dy=0):
    c, r = HIT[n]
    return REGION_X[c] + REGION_W / 2 + dx, REGION_Y[r] + REGION_H / 2 + dy


LABELS = ["bg1", "page1", "page2", "puzzle_zoom", "puzzle2", "scruw_bg", "page5", "page7",
          "page4", "page3", "paper_zoom", "die_bg", "book_bg", "board_mc_bg", "page6",
          "clk_zoom", "cooku_zoom", "page8", "key_zoom"]
FRAME = {label: f for f, label in enumerate(LABELS, 1)}
level_art = [art(SCENE[label], "scene", frames=[f, f]) for label, f in FRAME.items()]


def on(label):
    return [FRAME[label], FRAME[label]]


# The calendar's days (its clue is the three circled ones).
cw, ch = scenes.CALENDAR_CELL
for d, x, y in scenes.CALENDAR_CELLS:
    level_art.append(text(round(x, 2), round(y + ch * 0.18, 2), round(cw, 2), round(ch * 0.7, 2),
                          str(d), 26, "#b03a2e" if (d + 1) % 7 == 6 else "#3b2a1a", "center",
                          True, on("page5")))
# A dark plaque behind the time display, on every scene.
level_art.append(sv(UI, "plaque", (0, 0)))

# The links to the two locks, over the locks the drawers draw.
symbol("l2_screen1", [tap_area(-110, -40, 220, 80)])
symbol("l2_screen2", [tap_area(-110, -40, 220, 80)])
hotspot("l2_nuthit", 200, 190)
hotspot("l2_clkmc", 230, 230)
hotspot("l2_cookumc", 120, 72)
hotspot("l2_keyzoom", 120, 110)
hotspot("l2_keyhit", 140, 200)
kids = []

# --- bg1: the links, the view copies, then the shelf top with item 1 above them.
kids.append(child("slf1", "l2_shelf", region(2, -45, 10)[0], region(2, -45, 10)[1],
                  frames=on("bg1"), scaleX=0.3, scaleY=0.3, mouseEnabled=False,
                  mouseChildren=False))
kids.append(child("nutt", "frgtryt5_1468", region(2, 85, 80)[0], region(2, 85, 80)[1],
                  frames=on("bg1"), scaleX=0.5, scaleY=0.5, mouseEnabled=False,
                  mouseChildren=False))
kids.append(child("line_mcc", "erewrerwer_1509", region(4)[0], region(4, 0, 14)[1],
                  frames=on("bg1"), mouseEnabled=False, mouseChildren=False))
kids.append(child("cuckoo_clock11", "HRUU5HJ5555copy2_1570", region(6)[0],
                  region(6, 0, 28)[1], frames=on("bg1"), scaleX=0.38, scaleY=0.38,
                  mouseEnabled=False, mouseChildren=False))
kids.append(child("RB_mc1", "hvxcnbvcv_1462", region(7)[0], region(7, 0, 14)[1],
                  frames=on("bg1"), mouseEnabled=False, mouseChildren=False))
for n, (x, y, w, h) in HIT_BOX.items():
    kids.append(child("hit%d" % n, "l2_hit%d" % n, x, y, frames=on("bg1"), hand=True))
kids.append(child("slf", "nvxcvmxvncvcopy_1566", region(2, -45)[0], REGION_Y[0] + 82,
                  frames=on("bg1")))

# --- page2: the shelf, its top, the two locks, the nut panel
kids += [child("self", "l2_shelf", SHELF_AT[0], SHELF_AT[1], frames=on("page2")),
         child("slftop", "nvxcvmxvncv_1564", TOP_AT[0], TOP_AT[1], frames=on("page2"),
               mouseEnabled=False, mouseChildren=False),
         child("screen_hit", "l2_screen1", 350, 480, frames=on("page2"), hand=True),
         child("screen_hit1", "l2_screen2", 690, 480, frames=on("page2"), hand=True),
         child("nutts_mc", "frgtryt5_1468", 1040, 325, frames=on("page2"), mouseEnabled=False,
               mouseChildren=False),
         child("nut_hit", "l2_nuthit", 940, 220, frames=on("page2"), hand=True)]

# --- puzzle_zoom, puzzle2
kids += [child("lev2_puzzle1", "lev2_puzzle1", LOCKS_AT[0], LOCKS_AT[1], frames=on("puzzle_zoom")),
         child("lev2_puzzle3", "lev2_puzzle3", LOCKS_AT[0], LOCKS_AT[1], frames=on("puzzle2"))]

# --- scruw_bg
kids.append(child("nut_mc", "vnvbnvbn_1551", NUT_AT[0], NUT_AT[1], frames=on("scruw_bg")))

# --- page7, page4
kids += [child("RB_mc", "hvxcnbvcv_1556", BOX_AT[0], BOX_AT[1], frames=on("page7")),
         child("line_puz", "vxcmvnxmnvcvcvxzcx_1562", BOX_AT[0], BOX_AT[1], frames=on("page4"))]

# --- page3: the corner with four things to look at, drawn in the scene's sheet
P3 = SCENE["page3"]
symbol("l2_board", [sv(P3, "board", (90, 200)), tap_area(0, 0, 240, 200)])
symbol("l2_book", [sv(P3, "book", (380, 200)), tap_area(0, 0, 180, 200)])
symbol("l2_digrm", [sv(P3, "digrm", (620, 200)), tap_area(0, 0, 220, 200)])
symbol("l2_paper", [sv(P3, "paper", (900, 200)), tap_area(0, 0, 180, 200)])
kids += [child("board_mc", "l2_board", 90, 200, frames=on("page3"), hand=True),
         child("book_mc", "l2_book", 380, 200, frames=on("page3"), hand=True),
         child("digrm_mc", "l2_digrm", 620, 200, frames=on("page3"), hand=True),
         child("paper_mc", "l2_paper", 900, 200, frames=on("page3"), hand=True)]

# --- page6: the clock, its face link, the cuckoo link
kids += [child("cuckoo_clock1", "HRUU5HJ5555copy2_1570", CLOCK_AT[0], CLOCK_AT[1], frames=on("page6")),
         child("clk_mc", "l2_clkmc", 640 - 115, 320 - 40 - 115, frames=on("page6"), hand=True),
         child("cooku_mc", "l2_cookumc", 640 - 60, 320 - 205 - 36, frames=on("page6"),
               hand=True)]

# --- clk_zoom, cooku_zoom
DOOR_UP = props.FACE_SCALE * (-205 - FACE_Y)      # the cuckoo's door over the close-up's face
kids += [child("cuckoo_clock", "lev3_puzzle5", FACE_AT[0], FACE_AT[1], frames=on("clk_zoom")),
         child("cuckoo_door", "l2_cooku", FACE_AT[0], round(FACE_AT[1] + DOOR_UP, 2),
               frames=on("clk_zoom"), scaleX=round(props.FACE_SCALE, 4),
               scaleY=round(props.FACE_SCALE, 4), mouseEnabled=False, mouseChildren=False),
         child("cuckoo_mc", "jvxmcvnxcv_1501", NEST_AT[0], NEST_AT[1], frames=on("cooku_zoom"))]

# --- page8, key_zoom
kids += [child("door421", "nmnmncopy3_1458", DOOR_AT[0], DOOR_AT[1], frames=on("page8")),
         child("key_zoom_mc", "l2_keyzoom", 640 + 30, 315 - 60, frames=on("page8"), hand=True),
         child("door42", "nmnmncopy2_1575", LOCK_AT[0], LOCK_AT[1], frames=on("key_zoom")),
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
         *page_arrows("l2_prev", "l2_next", "l2_arrowblock", SLOT_Y, ("up_hit", "down_hit")),
         child("hom_panel_mc", "l2_homepanel", 0, 0),
         child("stop_action_mc", "l2_panelstop", 0, 0)]
for k in kids:
    if k.get("symbol") is None:
        del k["symbol"]

symbol("level2", level_art, kids, frames=len(LABELS), cls="level2", labels=FRAME)

SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level2"), len(DOC.symbols), "symbols")
