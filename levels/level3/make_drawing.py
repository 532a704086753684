#!/usr/bin/env python3
"""Writes assets/drawings/level3.json and its sheets under assets/art/level3/: the drawings of
level 3 (the overview "bg1" and the zoom scenes "zoom1".."zoom19").

Run from anywhere:  python3 levels/level3/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level3.json and DIR/art/level3/ are written.)
The pictures are SVG sheets drawn by draw3.py, items3.py, scenes3.py and props3.py; this script
places them. Taps land on invisible rectangles (no fill) that keep each tappable thing's area.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import draw3  # noqa: E402,F401  (sets up the import paths of the modules below)
import items3  # noqa: E402
import props3  # noqa: E402
import scenes3  # noqa: E402
from props3 import (BA_AT, BOX_AT, CLOCK_AT, CODEBOX_AT, CUP_AT, CUPS, DOOR_AT, EXIT_AT, HOLES, HOLES_AT,  # noqa: E402
                    KEYCUP_AT, LOCK_AT, PANEL_AT, POT_AT, WINDOW_AT)
from svgkit import ControlSkin, Drawing, art, out_folder, page_arrows, paint, scene_labels, span, still  # noqa: E402,F401
from svgkit import child as place  # noqa: E402
from svgkit import part_at as sv, tap_area  # noqa: E402,F401

OUT = out_folder(description="Writes level 3's drawings.")
ART_DIR = OUT.art
DOC = Drawing()
sym = DOC.symbol

# ---------------------------------------------------------------------------- art helpers


def prim(kind, frames=None, fill=None, stroke=None, width=2, **geo):
    """One art primitive; `frames` is a frame number or [from, to]."""
    a = {"type": kind}
    a.update(geo)
    return paint(a, fill, stroke, width, None if frames is None else span(frames))


def label(x, y, w, h, s, size=18, ink="#ffffff", align="center", bold=True, frames=None):
    return prim("text", frames, fill=ink, x=x, y=y, w=w, h=h, text=s, size=size,
                align=align, bold=bold)


def panel_box(x, y, w, h, colour, caption="", size=16, ink="#ffffff", frames=None,
              stroke="#000000", r=8):
    """A rounded box, its caption centred."""
    out = [prim("rrect", frames, colour, stroke, 2, x=x, y=y, w=w, h=h, r=r)]
    if caption:
        th = size * 1.3 * (caption.count("\n") + 1) + 4
        out.append(label(x + 2, y + h / 2 - th / 2, w - 4, th, caption, size, ink,
                         frames=frames))
    return out


def centred(w, h, colour, caption, size=16, frames=None, stroke="#000000", ink="#ffffff"):
    return panel_box(-w / 2, -h / 2, w, h, colour, caption, size, ink, frames, stroke)


# ---------------------------------------------------------------------------- the sheets

ITEMS = items3.items_sheet(ART_DIR)
SCENE = scenes3.scene_sheets(ART_DIR)
CUPBOARD, HOLESHEET, WINDOW, CLOCK, COLOURBOX, LOCKS, DOOR, PANELS = (
    draw(ART_DIR) for draw in (props3.cupboard_sheet, props3.holes_sheet, props3.window_sheet,
                               props3.clock_sheet, props3.colourbox_sheet, props3.locks_sheet,
                               props3.door_sheet, props3.panels_sheet))
SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]
SLOT_Y = 642
UI = props3.ui_sheet(ART_DIR, 640, 300, SLOT)

# ---------------------------------------------------------------------------- items

ITEM_COUNT = 12
ICON_FRAMES = {1: 2, 2: 2}      # the diary and the notebook: shut, then read
PICKUP_SCALE = {1: 1.1, 2: 1.1, 3: 1.1, 4: 1.1, 5: 1.2, 6: 1.1, 7: 1.2, 8: 1.2, 9: 1.2, 10: 1.3,
                11: 1.1, 12: 1.1}


def item_art(n, scale=1, frames=None, read=False):
    at = (items3.item_x(n), items3.ITEM_Y + (140 if read else 0))
    return sv(ITEMS, "item%d%s" % (n, "-read" if read else ""), at, scale, frames)


def icon(n):
    frames = ICON_FRAMES.get(n, 1)
    art_ = [item_art(n, frames=1 if frames > 1 else None)] + (card_numbers() if n == 3 else [])
    if frames > 1:
        art_.append(item_art(n, frames=2, read=True))
    art_.append(tap_area(-48, -48, 96, 96))
    sym("l3_icon%d" % n, art_, frames=frames)
    sym("l3_stobj%d" % n, children=[place("obj%d" % n, "l3_icon%d" % n)])


# The colour card's numbers, under its squares as up close.
CARD_DIGITS = [5, 3, 6, 8]


def card_numbers(scale=1.0):
    return [label((-27 + 18 * k - 8) * scale, -6 * scale, 16 * scale, 26 * scale, str(d), 17 * scale, "#2a2a2a")
            for k, d in enumerate(CARD_DIGITS)]


for n in range(1, ITEM_COUNT + 1):
    icon(n)
    sym("l3_thing%d" % n, [item_art(n, PICKUP_SCALE[n])] + (card_numbers(PICKUP_SCALE[n]) if n == 3 else [])
        + [tap_area(-50, -34, 100, 68)])
sym("l3_picture1", [item_art(1, 0.9)])
sym("l3_picture7", [sv(HOLESHEET, "keyshadow", (BA_AT[0] - 70, BA_AT[1] + 12))])

# ---------------------------------------------------------------------------- level-wide clips

SKIN = ControlSkin("level3", "#46647a", SLOT)
sym("l3_slot", SKIN.slot())
slots = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    slots.append(place("pos%d" % k, "l3_slot", SLOT_X[col + 1], SLOT_Y + 1000 * page))
sym("l3_storagedevice", [SKIN.bar(238, 1062, SLOT_Y)],
    slots + [place("stobj%d" % n, "l3_stobj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
             for n in range(1, ITEM_COUNT + 1)])
sym("l3_prev", SKIN.arrow("prev"))
sym("l3_next", SKIN.arrow("next"))
sym("l3_block", SKIN.block())
sym("l3_back", SKIN.back())
sym("l3_panelstop", SKIN.veil())
sym("l3_close", [sv(UI, "close", (500, 98)), tap_area(-38, -38, 76, 76)])

PANEL_ART = [sv(UI, "card", PANEL_AT)]
INNER = (PANEL_AT[0], PANEL_AT[1] + 20)

# Panel 1: the diary. bookm1 opens on a tap: over its sketch of the two-dial lock, two sums,
# one for each dial (9 and 8).
sym("l3_bookm1", [sv(PANELS, "diary-shut", INNER, frames=1), sv(PANELS, "diary-open", INNER, frames=2),
                  label(20, -130, 160, 56, "4 + 5", 36, "#6e2420", frames=2),
                  label(20, -72, 160, 56, "12 - 4", 36, "#6e2420", frames=2),
                  tap_area(-190, -150, 380, 300)], frames=2)
sym("adseg_156", PANEL_ART,
    [place("bookm1", "l3_bookm1", 0, 20, hand=True), place("close1_mc", "l3_close", 200, -222)],
    cls="adseg_156")
# Panel 2: the notebook; its open page holds the symbol card.
sym("hsdgfdfcopy_164", [sv(PANELS, "notebook-shut", INNER, frames=1),
                        sv(PANELS, "notebook-open", INNER, frames=2),
                        tap_area(-190, -150, 380, 300)],
    [place("thing4", "l3_thing4", 0, 40, frames=2, hand=True)], frames=2, cls="hsdgfdfcopy_164")
sym("qwear_161", PANEL_ART,
    [place("bookm2", "hsdgfdfcopy_164", 0, 20, hand=True),
     place("close2_mc", "l3_close", 200, -222)], cls="qwear_161")
# Panels 3 and 4: pictures of the cards. The colour card's numbers stand under its colours
# (blue 5, red 3, yellow 6, green 8); the colour dials run red, green, blue, yellow.
sym("l3_panel3", PANEL_ART + [sv(PANELS, "colourcard", PANEL_AT)]
    + [label(-165 + 110 * k - 45, 20, 90, 70, str(d), 54, "#2a2a2a") for k, d in enumerate(CARD_DIGITS)],
    [place("close3_mc", "l3_close", 200, -222)])
sym("l3_panel4", PANEL_ART + [sv(PANELS, "symbolcard", PANEL_AT)],
    [place("close4_mc", "l3_close", 200, -222)])
SHAPES = ["circle", "square", "triangle", "star"]

# ---------------------------------------------------------------------------- generic clips


def hotspot(name, w, h):
    """An invisible tappable area."""
    return sym(name, [tap_area(0, 0, w, h)])


use_spot = hotspot

# ---------------------------------------------------------------------------- the cupboard

OPENABLES = {  # class -> (item, where it stands: a cup of the cupboard or a hole)
    "fhgk_183": (6, ("cup1", CUPS[1])),
    "dfvxb_176": (8, ("hole3", HOLES[3])),
    "jbxvxcvcmvcvcopy4_69": (12, ("hole4", HOLES[4])),
}
for cls, (item, (part, at)) in OPENABLES.items():
    sheet = CUPBOARD if part.startswith("cup") else HOLESHEET
    sym(cls, [sv(sheet, part + "-shut", at, frames=1), sv(sheet, part + "-open", at, frames=2)],
        [place("thing%d" % item, "l3_thing%d" % item, 0, 20, frames=2, hand=True)],
        frames=2, cls=cls)

sym("nxcvmncmvncvcopy2_57", [sv(CUPBOARD, "cup2-%d" % f, CUPS[2], frames=f) for f in range(1, 5)],
    [place("thing2", "l3_thing2", 0, 20, frames=4, hand=True)], frames=4,
    cls="nxcvmncmvncvcopy2_57")
sym("l3_cup", [sv(CUPBOARD, "cupboard", CUP_AT)],
    [place("cu1", "fhgk_183", -135, 20), place("cu2", "nxcvmncmvncvcopy2_57", 135, 20)])

sym("nxcvmncmvncvcopy5_179", [sv(CUPBOARD, "keycup%d" % f, KEYCUP_AT, frames=f) for f in (1, 2, 3)],
    frames=3, cls="nxcvmncmvncvcopy5_179")

# ---------------------------------------------------------------------------- the wall of holes

for cls, item, k in (("SDGTDRJUH_71", 9, 1), ("SDGTDRJUHcopy_72", 11, 2)):
    sym(cls, [sv(HOLESHEET, "hole%d-shut" % k, HOLES[k], frames=1),
              sv(HOLESHEET, "hole%d-open" % k, HOLES[k], frames=2),
              sv(HOLESHEET, "hole%d-empty" % k, HOLES[k], frames=3)],
        [place("thing%d" % item, "l3_thing%d" % item, 0, 20, frames=2, hand=True)],
        frames=3, cls=cls)
sym("l3_holecup", [sv(HOLESHEET, "wall", HOLES_AT)],
    [place("h1", "SDGTDRJUH_71", -390, 12), place("h2", "SDGTDRJUHcopy_72", -130, 12),
     place("h3", "dfvxb_176", 130, 12), place("h4", "jbxvxcvcmvcvcopy4_69", 390, 12)])

sym("xvcvmvncv_50", [sv(HOLESHEET, "brick%d" % f, BA_AT, frames=f) for f in range(1, 5)],
    [place("thingks7", "l3_picture7", -70, 12, frames=4, **still()),
     place("thing7", "l3_thing7", -70, 12, frames=4, hand=True)], frames=4, cls="xvcvmvncv_50")

# ---------------------------------------------------------------------------- the window

sym("l3_df", [sv(WINDOW, "latch", (WINDOW_AT[0], WINDOW_AT[1] + 60)), tap_area(-70, -32, 140, 64)])
wi_art = [sv(WINDOW, "wi%d" % f, WINDOW_AT, frames=f) for f in (1, 2, 3)]
# Outside the open window, a sign with the numbers of the first hole's lock, out of order.
wi_art += [label(-135 + 90 * k - 34, -70, 68, 68, str(d), 48, "#2a2a2a", frames=3)
           for k, d in enumerate(props3.SIGN_DIGITS)]
use_spot("l3_hitstobj3", 220, 110)
sym("fgnmvbvcb_45", wi_art,
    [place("df", "l3_df", 0, 60, frames=1, hand=True),
     place("hitstobj3", "l3_hitstobj3", -110, 20, frames=2, hand=True)], frames=3,
    cls="fgnmvbvcb_45")
sym("l3_window", [sv(WINDOW, "frame", WINDOW_AT)], [place("wi", "fgnmvbvcb_45", 0, 0)])

# ---------------------------------------------------------------------------- the clock

# What lights the clock, each drawn faint in its place until it is set there: the red gem (11),
# the green (6) and the blue (12) in their sockets, the hand (9) on the pin.
for k, gem_item in enumerate((11, 6, 12), 1):
    sym("l3_pv%d" % k, [item_art(gem_item, 1.0)])
sym("l3_pv4", [sv(CLOCK, "hand", CLOCK_AT)])
NOOK_AT = props3.NOOK_AT
sym("l3_sd", [sv(CLOCK, "nook", (CLOCK_AT[0] + NOOK_AT[0], CLOCK_AT[1] + NOOK_AT[1]))],
    [place("thing10", "l3_thing10", 0, 0, hand=True)])
LIGHTS = props3.LIGHTS
sym("lj_nm_nm__30", [sv(CLOCK, "clock", CLOCK_AT), sv(CLOCK, "face", CLOCK_AT, frames=1),
                     sv(CLOCK, "open", CLOCK_AT, frames=2)],
    [place("pv%d" % k, "l3_pv%d" % k, x, y, frames=1, alpha=0.2, **still())
     for k, (x, y) in enumerate(LIGHTS, 1)]
    + [place("sd", "l3_sd", *NOOK_AT, frames=2)], frames=2, cls="lj_nm_nm__30")

# ---------------------------------------------------------------------------- the locks


def dial(name, drum, values, w=100, h=120):
    """A dial of number drums: frame f shows values[f - 1], the values before and after it
    faint above and below, so the drum's run (1 under 10, 2 over 1) can be seen turning."""
    art_ = [sv(LOCKS, drum, (100 + 140 * int(drum[4:]), 700))]
    side = "#5a6168" if drum == "drum0" else "#f4f1ea"   # on the pale drum or a coloured one
    for f, v in enumerate(values, 1):
        art_.append(label(-w / 2, -28, w, 56, v, 40 if len(v) < 2 else 34, "#1f2a30", frames=f))
        art_.append(label(-w / 2, -56, w, 26, values[f - 2], 18, side, frames=f))
        art_.append(label(-w / 2, 30, w, 26, values[f % len(values)], 18, side, frames=f))
    art_.append(tap_area(-w / 2, -h / 2, w, h))
    return sym(name, art_, frames=len(values))


TEN = [str(v) for v in range(1, 11)]
dial("l3_dial10", "drum0", TEN)
for k in range(1, 5):
    dial("l3_dialc%d" % k, "drum%d" % k, TEN)
sym("l3_dialshape", [sv(LOCKS, "shape%d" % f, (900 + 150 * (f - 1), 700), frames=f) for f in range(1, 5)]
    + [tap_area(-65, -60, 130, 120)], frames=4)

LOCK_CELLS = {  # class -> (cell prefix, cells, dial symbol)
    "puz1": ("n", 4, "l3_dial10"),
    "puz2": ("a", 4, "l3_dial10"),
    "puz3": ("c", 4, ["l3_dialc%d" % k for k in range(1, 5)]),
    "puz4": ("d", 2, "l3_dial10"),
    "puz5": ("s", 4, "l3_dialshape"),
}
for cls, (pre, cells, dsym) in LOCK_CELLS.items():
    gap = 150 if dsym != "l3_dialshape" else 170
    x0 = -gap * (cells - 1) / 2
    kids = [place("%s%d" % (pre, k), dsym[k - 1] if isinstance(dsym, list) else dsym,
                  x0 + gap * (k - 1), 10, hand=True) for k in range(1, cells + 1)]
    sym(cls, [sv(LOCKS, cls, LOCK_AT)], kids, cls=cls)

# ---------------------------------------------------------------------------- the colour box

sym("l3_cell", [sv(COLOURBOX, "cell%d" % f, (100 + 100 * (f - 1), 100), frames=f) for f in range(1, 5)]
    + [tap_area(-38, -38, 76, 76)], frames=4)
sym("l3_rec", [sv(COLOURBOX, "row", (BOX_AT[0], 700))],
    [place("r%d" % k, "l3_cell", -135 + 90 * (k - 1), 0, hand=True) for k in range(1, 5)])
sym("l3_openbox", [sv(COLOURBOX, "open", BOX_AT)])
sym("puz6", [sv(COLOURBOX, "box", BOX_AT, frames=1)],
    [place("rec%d" % r, "l3_rec", 0, -150 + 100 * (r - 1), frames=1) for r in range(1, 5)]
    + [place("box", "l3_openbox", 0, 0, frames=2, **still()),
       place("thing3", "l3_thing3", 0, 40, frames=2, hand=True)],
    frames=2, cls="puz6")

# ---------------------------------------------------------------------------- door and exit

sym("nmnmncopy_198", [sv(DOOR, "door%d" % f, DOOR_AT, frames=f) for f in (1, 2, 3)],
    frames=3, cls="nmnmncopy_198")
sym("nmnmncopy4_23", [sv(DOOR, "hall%d" % f, EXIT_AT, frames=f) for f in (1, 2, 3, 4)],
    frames=4, cls="nmnmncopy4_23")

# ---------------------------------------------------------------------------- the level

art_ = [art(SCENE["bg1"], "scene", frames=[1, 1])]
art_ += [art(SCENE["zoom%d" % k], "scene", frames=[k + 1, k + 1]) for k in range(1, 20)]

kids = []
# "bg1": the overview. Wide views (no taps) under transparent links, the colour box's too: its
# link covers the banner and the box, and the box is played up close.
RW, RH = 290, 240
RX = [30, 340, 650, 960]
RY = [70, 330]
HIT = {1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (3, 0), 5: (0, 1), 6: (1, 1), 7: (2, 1)}
# (the cupboard, the wall of holes, the gallery, the clock, the colour box, the window, the
# exit hall; the eighth corner is the bench with the hammer)


def centre(n):
    c, r = HIT[n]
    return RX[c] + RW / 2, RY[r] + RH / 2 + 14


x, y = centre(1)
kids += [place("cup", "l3_cup", x, y - 10, 1, scaleX=0.45, scaleY=0.45, **still()),
         place("thing1", "l3_picture1", x, y + 90, 1, scaleX=0.7, scaleY=0.7, **still())]
x, y = centre(2)
kids += [place("holecup", "l3_holecup", x, y - 40, 1, scaleX=0.26, scaleY=0.26, **still()),
         place("ba", "xvcvmvncv_50", x, y + 55, 1, scaleX=0.5, scaleY=0.5, **still())]
x, y = centre(4)
kids.append(place("clock", "lj_nm_nm__30", x, y + 6, 1, scaleX=0.45, scaleY=0.45, **still()))
x, y = centre(6)
kids.append(place("window", "l3_window", x, y, 1, scaleX=0.42, scaleY=0.42, **still()))
# Each link covers its thing: the cupboard with its code box, key cup and the diary's shelf;
# the wall of holes and the brick; the four pictures; the clock; the banner and the colour
# box's side and stool (the box itself, on top, takes its own taps); the window; the arch.
LINK_AREAS = {1: (35, 62, 280, 268), 2: (345, 125, 280, 185), 3: (660, 108, 280, 108),
              4: (1010, 100, 190, 205), 5: (40, 345, 285, 230), 6: (358, 370, 256, 194),
              7: (698, 342, 194, 232)}
for n, (ax, ay, aw, ah) in LINK_AREAS.items():
    hotspot("l3_hit%d" % n, aw, ah)
    kids.append(place("hit%d" % n, "l3_hit%d" % n, ax, ay, 1, hand=True))
x, y = centre(5)
kids.append(place("colorbox", "puz6", x + 70, y + 6, 1, scaleX=0.33, scaleY=0.33, **still()))
# The eighth corner: a bench with the hammer.
kids.append(place("thing5", "l3_thing5", RX[3] + RW / 2, RY[1] + RH / 2, 1, hand=True))

# "zoom1": the cupboard.
# The code box over the left cup leads to its lock, the key cup on top to its close-up.
hotspot("l3_zss1", 176, 96)
hotspot("l3_zss2", 280, 100)
kids += [place("cup", "l3_cup", CUP_AT[0], CUP_AT[1], 2),
         place("zss1", "l3_zss1", CODEBOX_AT[0] - 88, CODEBOX_AT[1] - 48, 2, hand=True),
         place("zss2", "l3_zss2", POT_AT[0] - 64, POT_AT[1] - 54, 2, hand=True),
         place("thing1", "l3_thing1", 640, 510, 2, hand=True)]
# "zoom2": puz1. "zoom3": the key cup.
use_spot("l3_hitstobj1", 240, 120)
kids += [place("puz1", "puz1", LOCK_AT[0], LOCK_AT[1], 3),
         place("keycup", "nxcvmncmvncvcopy5_179", KEYCUP_AT[0], KEYCUP_AT[1], 4),
         place("hitstobj1", "l3_hitstobj1", 760, 260, 4, hand=True)]
# "zoom4": the wall of holes with its four lock links, and the brick; the brick's use hotspot
# covers the brick.
kids.append(place("holecup", "l3_holecup", HOLES_AT[0], HOLES_AT[1], 5))
for k, (link, col) in enumerate((("zss3", 0), ("zss4", 1), ("zss5", 2), ("zss6", 3)), 1):
    hotspot("l3_%s" % link, 230, 70)
    kids.append(place(link, "l3_%s" % link, 640 - 390 + 260 * col - 115, 335, 5, hand=True))
use_spot("l3_hitstobj2", 230, 110)
kids += [place("ba", "xvcvmvncv_50", BA_AT[0], BA_AT[1], 5),
         place("hitstobj2", "l3_hitstobj2", BA_AT[0] - 115, BA_AT[1] - 55, 5, hand=True)]
# "zoom6".."zoom9": the four locks of the holes.
kids += [place("puz2", "puz2", 640, 320, 7), place("puz3", "puz3", 640, 320, 8),
         place("puz4", "puz4", 640, 320, 9), place("puz5", "puz5", 640, 320, 10)]
# "zoom10": the gallery; "zoom11".."zoom14": its pictures (in the scenes' sheets).
for k in range(4):
    link = "zss%d" % (7 + k)
    hotspot("l3_%s" % link, 250, 300)
    kids.append(place(link, "l3_%s" % link, 50 + 300 * k, 160, 11, hand=True))
# "zoom15": the clock and its sockets.
# The gems go in the face's three sockets (one area over them), the hand on the pin above.
use_spot("l3_hitstobj4", 320, 130)
use_spot("l3_hitstobj5", 100, 150)
kids += [place("clock", "lj_nm_nm__30", CLOCK_AT[0], CLOCK_AT[1], 16),
         place("hitstobj4", "l3_hitstobj4", CLOCK_AT[0] - 160, CLOCK_AT[1] + 16, 16, hand=True),
         place("hitstobj5", "l3_hitstobj5", CLOCK_AT[0] - 50, CLOCK_AT[1] - 150, 16, hand=True)]
# "zoom16": the colour box. "zoom17": the window and a view of the box.
kids += [place("colorbox", "puz6", BOX_AT[0], BOX_AT[1], 17),
         place("window", "l3_window", WINDOW_AT[0], WINDOW_AT[1], 18),
         place("colorbox", "puz6", 150, 402, 18, scaleX=0.45, scaleY=0.45)]
# "zoom18": the door. "zoom19": the exit hall.
use_spot("l3_hitstobj6", 230, 120)
hotspot("l3_zss11", 136, 156)   # the door at the end of the hall
kids += [place("fdoor", "nmnmncopy_198", DOOR_AT[0], DOOR_AT[1], 19),
         place("hitstobj6", "l3_hitstobj6", 800, 260, 19, hand=True),
         place("fdoor", "nmnmncopy4_23", EXIT_AT[0], EXIT_AT[1], 20),
         place("zss11", "l3_zss11", 492, 202, 20, hand=True),
         place("colorbox", "puz6", 130, 400, 20, scaleX=0.4, scaleY=0.4)]

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (580, 1500)
kids += [place("back_btn", "l3_back", 20, 16, hand=True, visible=False),
         place("panel_stop_mc", "l3_panelstop", 0, 0, visible=False),
         place("panel1_mc", "adseg_156", *PANEL_OUT),
         place("panel2_mc", "qwear_161", *PANEL_OUT),
         place("panel3_mc", "l3_panel3", *PANEL_OUT),
         place("panel4_mc", "l3_panel4", *PANEL_OUT),
         place("storagedevice", "l3_storagedevice", 0, 0),
         *page_arrows("l3_prev", "l3_next", "l3_block", SLOT_Y)]

sym("level3", art_, kids, frames=20, cls="level3", labels=scene_labels(19))

SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level3"), len(DOC.symbols), "symbols")
