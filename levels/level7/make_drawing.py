#!/usr/bin/env python3
"""Writes assets/drawings/level7.json and its sheets under assets/art/level7/: the drawings of
level 7 (the toy-maker's flat).

Run from anywhere:  python3 levels/level7/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level7.json and DIR/art/level7/ are written.)
A butter-yellow room with little flowers above a blue wainscot, cherry floorboards, white and
mint furniture. The painter and the sheet writer are the drawing kit's (tools/svgkit.py), as in
level 6.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

from svgkit import (ControlSkin, Drawing, PaintedSheets, child, close_up_labels, cut_piece,  # noqa: E402
                    finger_area, icon_draw, oval_points, out_folder, page_arrows,
                    painted_close_button, painted_clue_lamp, painted_pick_mark, painted_table,
                    rect_art,
                    scaled_draw as scaled, shade, still, tap_symbol, text_art as text)
import items7  # noqa: E402
import rooms7 as rooms  # noqa: E402

OUT = out_folder(description="Writes level 7's drawings.")
SH = PaintedSheets(OUT.art, "level7")
DOC = Drawing()
symbol = DOC.symbol
drawn, framed = SH.one, SH.frames

# ---------------------------------------------------------------------------- helpers


# ---------------------------------------------------------------------------- items

ITEMS = list(range(1, 19))
ICON_FRAMES = {6: 2, 8: 2, 10: 4, 11: 3, 12: 2, 17: 2, 18: 2}

SLOT = 110
SLOT_X = [400, 525, 650, 775, 900]
SLOT_Y = 690


def icon(n):
    count = ICON_FRAMES.get(n, 1)
    fn = items7.ITEM_ART[n]
    art = framed("icon%d" % n, 100, 100, {f: icon_draw(fn, 0.9, f) for f in range(1, count + 1)})
    symbol("l7_icon%d" % n, art + [finger_area(96, 96)], frames=count)


for n in ITEMS:
    icon(n)
    fn = items7.ITEM_ART[n]
    symbol("l7_object%d" % n, drawn("object%d" % n, 110, 110, scaled(fn, 1.05)) + [finger_area(96, 90)])
    symbol("l7_pic%d" % n, drawn("pic%d" % n, 110, 110, scaled(fn, 1.05)))


def take(n, x, y, frames=None):
    """The pick-up object<n>."""
    return child("object%d" % n, "l7_object%d" % n, x, y, frames, hand=True)


def pic(n, x, y, frames=None):
    """object<n> as a picture only (view copies)."""
    return child("object%d" % n, "l7_pic%d" % n, x, y, frames, **still())


# ---------------------------------------------------------------------------- level-wide clips

SKIN = ControlSkin("level7", "#4f8c74", SLOT)
symbol("l7_slot", SKIN.slot())
strip_kids = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    strip_kids.append(child("pos%d" % k, "l7_slot", SLOT_X[col], SLOT_Y + 1000 * page))
strip_kids += [child("obj%d" % n, "l7_icon%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
               for n in ITEMS]


symbol("l7_inventory", [SKIN.bar(238, 1062, SLOT_Y)], strip_kids)


symbol("l7_prev", SKIN.arrow("prev"))
symbol("l7_next", SKIN.arrow("next"))
symbol("l7_block", SKIN.block())
symbol("l7_back", SKIN.back())
symbol("l7_panelstop", SKIN.veil())
symbol("l7_stop", [finger_area(1280, 800, 0, 0)])
painted_close_button(DOC, SH, "l7_close", 40, "#d0533a", 15)


# ---------------------------------------------------------------------------- props

def prop_sheet(name, w, h, draws, scale=1.0):
    return framed(name, (w + 80) * scale, (h + 80) * scale,
                  {f: (lambda fn: lambda p: fn(p.sub(0, 0, scale)))(fn) for f, fn in draws.items()})


def screw(p, x, y, r=7):
    p.circle(x, y, r, ("v", "#e3e7ea", "#98a1a8"), ol=True)
    p.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, "#5a636b", 2)


def keyhole(p, x, y, s=1.0, plate="#d9b56a"):
    p.ellipse(x, y, 14 * s, 20 * s, ("v", shade(plate, 0.2), shade(plate, -0.2)), ol=True)
    p.circle(x, y - 4 * s, 4.5 * s, "#1a1410")
    p.poly([(x - 3 * s, y - 2 * s), (x + 3 * s, y - 2 * s), (x + 5 * s, y + 10 * s),
            (x - 5 * s, y + 10 * s)], "#1a1410")


def dial_plate(p, x, y, n, faces, w=26, h=30):
    """A small lock plate with n little dial windows (the lock a link leads to)."""
    p.rect(x - n * w / 2 - 10, y - h / 2 - 10, n * w + 20, h + 20, ("v", "#d9b56a", "#9a7a3a"), 8,
           ol=True)
    for i in range(n):
        cx = x - n * w / 2 + w * i + w / 2
        p.rect(cx - w / 2 + 2, y - h / 2, w - 4, h, "#fbf7ee", 3, ol="#5a4a2a", lw=1.5)
        faces(p, cx, y, i)


# The photo frame: five gaps, each a clip photo1..photo5 (frame 2: the photo in it). A gap
# shows the outline of the picture that belongs in it.
GAPS = {1: (4, "house"), 2: (2, "tree"), 3: (5, "cat"), 4: (1, "moon"), 5: (3, "boat")}
PHOTO_DX = [-220, -110, 0, 110, 220]


def gap(what):
    def draw(p):
        p.rect(-45, -50, 90, 100, ("v", "#4a3428", "#3a281e"), 6, ol="#2a1a10")
        g = p.sub(0, -4, 1.25, op=0.2)
        items7.photo_picture(g, what)
    return draw


def photo_in(n):
    def draw(p):
        p.rect(-45, -50, 90, 100, "#fdfbf5", 4, ol="#a8a294")
        items7.photo_picture(p.sub(0, -6, 1.4), items7.PHOTO_OF[n], 56, 52)
    return draw


for k, (item, shape) in GAPS.items():
    symbol("l7_photo%d" % k, framed("photo_gap%d" % k, 94, 104, {1: gap(shape), 2: photo_in(item)}),
        frames=2)


def frame_board(done):
    def draw(p):
        p.rect(-274, -142, 560, 270, "#000000", 16, op=0.2)
        p.rect(-280, -150, 560, 270, ("v", "#b57a4a", "#8a5430"), 16, ol=True, lw=3)
        p.rect(-266, -136, 532, 242, ("v", "#f3e6cc", "#e3d3b0"), 10)
        for x in PHOTO_DX:
            p.rect(x - 49, -84, 98, 108, "#000000", 6, op=0.12)
        # the flap under the middle photo (no handle: it drops open by itself once the five
        # photos are in), or open with the tile box in it
        if done:
            p.rect(-62, 40, 124, 60, ("v", "#2a1a10", "#4a3020"), 6, ol=True)
            p.poly([(-62, 100), (62, 100), (72, 116), (-72, 116)], ("v", "#c98a5a", "#8a5430"),
                   ol=True)
        else:
            p.rect(-62, 40, 124, 60, None, 6, ol=shade("#e3d3b0", -0.3), lw=2)
    return draw


def photoframe(cls):
    art = prop_sheet(cls, 560, 300, {1: frame_board(False), 2: frame_board(True)})
    kids = [child("photo%d" % k, "l7_photo%d" % k, PHOTO_DX[k - 1], -30, **still())
            for k in GAPS]
    six = dict((take if cls == "kkyu_2153" else pic)(6, 0, 70, 2), scaleX=0.72, scaleY=0.72)
    kids.append(six)
    symbol(cls, art, kids, frames=2, cls=cls)


photoframe("gdfhgfh_2058")  # view copy ("bg1", "s43")
photoframe("kkyu_2153")     # openable ("s6")


# The drawer chest draw1: locked; 2..5 its middle drawer sliding out; 6 open with items 8, 9.
def chest(slide):
    def draw(p):
        p.shadow(0, 126, 170, 14)
        c = rooms.WHITE
        p.rect(-160, -120, 320, 240, ("v", shade(c, 0.05), shade(c, -0.18)), 10, ol=True, lw=3)
        p.rect(-170, -128, 340, 16, ("v", rooms.WOOD, shade(rooms.WOOD, -0.2)), 6, ol=True)
        for y0 in (-100, 52):
            p.rect(-144, y0, 288, 56, ("v", shade(rooms.MINT, 0.15), shade(rooms.MINT, -0.1)), 6,
                   ol=True)
            p.rect(-30, y0 + 22, 60, 12, "#c9a54a", 6, ol=True)
        p.rect(-144, -30, 288, 74, "#2a2224", 4)
        if slide < 1:
            d = 60 * slide
            if slide > 0:
                # what lies in the drawer shows above its front as it slides out: the note's
                # edge and the screwdriver's red handle
                top = max(-30, -30 + d - 16)
                p.rect(-110, top, 64, 16, "#fbf7ee", 2, ol=True)
                p.rect(52, top + 2, 54, 14, ("v", "#e0523f", "#a52a1f"), 6, ol=True)
            p.rect(-144 - d * 0.2, -30 + d, 288 + d * 0.4, 74, ("v", shade(rooms.MINT, 0.2),
                                                                 shade(rooms.MINT, -0.1)), 6,
                   ol=True)
            if slide == 0:
                keyhole(p, 0, 6, 1.2)
            else:
                p.rect(-30, -4 + d, 60, 12, "#c9a54a", 6, ol=True)
        else:
            p.poly([(-144, -30), (144, -30), (170, 64), (-170, 64)], ("v", "#5a4434", "#7a5c44"),
                   ol=True)
            p.rect(-172, 60, 344, 46, ("v", shade(rooms.MINT, 0.2), shade(rooms.MINT, -0.1)), 6,
                   ol=True)
            p.rect(-30, 76, 60, 12, "#c9a54a", 6, ol=True)
    return draw


CHEST = {1: chest(0), 2: chest(0.2), 3: chest(0.45), 4: chest(0.7), 5: chest(0.9), 6: chest(1)}
for cls, view in (("kik_2172", False), ("fdgdfdsfdsacopy2_1944", True)):
    maker = pic if view else take
    symbol(cls, prop_sheet(cls, 340, 260, CHEST), [maker(8, -80, 40, 6), maker(9, 80, 40, 6)],
        frames=6, cls=cls)

COLOUR_FACES = ["#e74c3c", "#f39c12", "#f7dc6f", "#58d68d", "#5dade2", "#bb8fce"]


# The small lock plates seen in the room show their dials' ridges and no face: from across the
# room no value can be read, so they never disagree with what was set on the lock itself.
def ridged_faces(p, x, y, i):
    p.rect(x - 9, y - 11, 18, 22, ("v", "#6f747a", "#d9d4c7"), 2)
    for k in range(4):
        p.line(x - 8, y - 7 + 5 * k, x + 8, y - 7 + 5 * k, "#4a4f55", 1.5)



# The side cabinet draws1 (its colour lock on "s18"): open with item 17.
def cabinet(state):
    def draw(p):
        p.shadow(0, 126, 150, 12)
        c = rooms.MINT
        p.rect(-140, -110, 280, 230, ("v", shade(c, 0.1), shade(c, -0.2)), 10, ol=True, lw=3)
        for lx in (-120, 100):
            p.rect(lx, 116, 20, 14, shade(c, -0.4), 3)
        p.rect(-126, -96, 252, 202, "#2e3a36", 6)
        p.rect(-126, 30, 252, 8, shade(c, -0.2), 2)
        if state == 1:
            p.rect(-126, -96, 252, 202, ("v", shade(c, 0.2), shade(c, -0.05)), 6, ol=True)
            p.rect(-100, -70, 200, 150, None, 6, ol=shade(c, -0.3), lw=2)
            dial_plate(p, 70, -40, 3, ridged_faces)
        else:
            w = 120 if state == 2 else 40
            p.poly([(-126, -96), (-126 - w, -110), (-126 - w, 120), (-126, 106)],
                   ("h", shade(c, -0.15), shade(c, 0.15)), ol=True)
    return draw


CABINET = {1: cabinet(1), 2: cabinet(2), 3: cabinet(3)}
symbol("_869_2181", prop_sheet("side_cabinet", 340, 260, CABINET), [take(17, 0, 40, [2, 3])],
    frames=3, cls="_869_2181")
symbol("fdgdfdsfdsacopy_1948", prop_sheet("side_cabinet_view", 340, 260,
                                       {1: CABINET[1], 2: CABINET[2]}),
    [pic(17, 0, 40, 2)], frames=2, cls="fdgdfdsfdsacopy_1948")


# The sofa soffa (its symbol lock on "s13"): open with item 10.
SOFA = "#d9745a"


def sofa(opened):
    def draw(p):
        p.shadow(0, 126, 200, 14)
        p.rect(-160, -110, 320, 110, ("v", shade(SOFA, 0.15), shade(SOFA, -0.1)), 30, ol=True)
        for x in (-150, 0):
            p.rect(x + 10, -96, 130, 80, ("v", shade(SOFA, 0.25), shade(SOFA, 0.0)), 20, ol=True)
        p.rect(-175, -20, 350, 50, ("v", shade(SOFA, 0.1), shade(SOFA, -0.15)), 18, ol=True)
        for x in (-190, 150):
            p.rect(x, -60, 40, 100, ("v", shade(SOFA, 0.2), shade(SOFA, -0.15)), 18, ol=True)
        p.rect(-160, 30, 320, 80, ("v", "#c9a57a", "#9a7a50"), 6, ol=True)
        if opened:
            p.rect(-130, 34, 260, 40, "#2a1a12", 4)
            p.poly([(-130, 74), (130, 74), (150, 120), (-150, 120)], ("v", "#b58f62", "#8a6a40"),
                   ol=True)
        else:
            p.rect(-120, 40, 240, 60, ("v", "#d9b88a", "#b08a5a"), 6, ol=True)
            dial_plate(p, 0, 70, 4, ridged_faces, 24, 26)
        for x in (-150, 130):
            p.rect(x, 110, 20, 14, "#5a3a22", 3)
    return draw


SOFAS = {1: sofa(False), 2: sofa(True)}
symbol("kiyhk_2175", prop_sheet("sofa", 400, 260, SOFAS), [take(10, 0, 40, 2)], frames=2,
    cls="kiyhk_2175")
symbol("gfdhdsff_2017", prop_sheet("sofa_view", 400, 260, SOFAS), [pic(10, 0, 40, 2)], frames=2,
    cls="gfdhdsff_2017")


# The phone table phonedraw (its three-digit lock on "s22"): open with item 13.
def phone_table(state):
    def draw(p):
        p.shadow(0, 126, 150, 12)
        c = rooms.WOOD
        p.rect(-150, -70, 300, 24, ("v", shade(c, 0.25), shade(c, -0.05)), 6, ol=True)
        p.rect(-130, -46, 260, 90, ("v", shade(c, 0.0), shade(c, -0.25)), 4, ol=True)
        for lx in (-126, 108):
            p.rect(lx, 44, 18, 80, ("h", shade(c, -0.1), shade(c, -0.35)), 3, ol=True)
        # a telephone on top
        p.poly([(-110, -70), (-30, -70), (-40, -104), (-100, -104)], ("v", "#e0523f", "#a52a1f"),
               ol=True)
        p.circle(-70, -88, 11, "#f6e8d0", ol=True)
        p.path("M-116,-104 Q-70,-128 -24,-104 L-30,-112 Q-70,-134 -110,-112 Z", "#c0392b",
               "#6e1a12", 2)
        if state == 1:
            p.rect(-110, -36, 220, 66, ("v", shade(c, 0.2), shade(c, -0.05)), 5, ol=True)
            dial_plate(p, 50, -3, 3, ridged_faces, 24, 26)
            p.rect(-90, -8, 50, 10, "#c9a54a", 5, ol=True)
        else:
            d = 20 if state == 2 else 56
            p.rect(-110, -36, 220, 66, "#2a1a12", 4)
            p.poly([(-110, 30), (110, 30), (120 + d * 0.3, 30 + d), (-120 - d * 0.3, 30 + d)],
                   ("v", "#8a6040", "#6a4428"), ol=True)
            p.rect(-120 - d * 0.3, 26 + d, 240 + d * 0.6, 30, ("v", shade(c, 0.2), shade(c, -0.1)),
                   5, ol=True)
    return draw


PHONE = {1: phone_table(1), 2: phone_table(2), 3: phone_table(3)}
symbol("kilko_2193", prop_sheet("phone_table", 340, 300, PHONE), [take(13, 0, 40, [2, 3])],
    frames=3, cls="kilko_2193")
symbol("FDSFD_2002", prop_sheet("phone_table_view", 340, 300, {1: PHONE[1], 2: PHONE[2]}),
    [pic(13, 0, 40, 2)], frames=2, cls="FDSFD_2002")


# The cupboard mancupboard (its four-digit lock on "s25"): open with items 14 and 15.
def cupboard(opened):
    def draw(p):
        p.shadow(0, 130, 180, 14)
        c = "#7fa7c9"
        p.rect(-160, -130, 320, 256, ("v", shade(c, 0.1), shade(c, -0.2)), 10, ol=True, lw=3)
        p.rect(-170, -140, 340, 18, ("v", rooms.WHITE, shade(rooms.WHITE, -0.2)), 6, ol=True)
        p.rect(-146, -116, 292, 230, "#2a2e3a", 6)
        p.rect(-146, 76, 292, 10, shade(c, -0.2), 2)
        if opened:
            for x, d in ((-146, -1), (146, 1)):
                p.poly([(x, -116), (x + 60 * d, -132), (x + 60 * d, 132), (x, 114)],
                       ("h", shade(c, 0.1), shade(c, -0.2)), ol=True)
        else:
            for x in (-146, 0):
                p.rect(x, -116, 146, 230, ("v", shade(c, 0.2), shade(c, -0.05)), 6, ol=True)
                p.rect(x + 18, -96, 110, 190, None, 5, ol=shade(c, -0.3), lw=2)
            dial_plate(p, 0, -10, 4, ridged_faces, 24, 26)
    return draw


CUPB = {1: cupboard(False), 2: cupboard(True)}
symbol("iuol_2197", prop_sheet("cupboard", 340, 300, CUPB),
    [take(14, -80, 40, 2), take(15, 80, 40, 2)], frames=2, cls="iuol_2197")
symbol("FDSFDcopy_2005", prop_sheet("cupboard_view", 340, 300, CUPB),
    [pic(14, -80, 40, 2), pic(15, 80, 40, 2)], frames=2, cls="FDSFDcopy_2005")


# The pillow: a seam sewn tight; 2..3 cut; 4 cut open with item 16.
def pillow(cut):
    def draw(p):
        p.shadow(0, 100, 170, 14, 0.2)
        c = "#f3d3dd"
        p.path("M-160,-60 Q-170,-90 -130,-90 L130,-90 Q170,-90 160,-60 L165,60 Q170,95 130,92 "
               "L-130,92 Q-170,95 -165,60 Z", ("v", shade(c, 0.2), shade(c, -0.12)),
               shade(c, -0.4), 2.5)
        for x in range(-120, 130, 40):
            p.circle(x, -20, 4, "#e8a0b4")
        if cut < 3:
            p.line(-120, 60, 120, 60, "#c0647a", 2)
            for x in range(-116, 120, 12):
                if cut == 0 or x > -116 + 240 * cut / 3:
                    p.line(x, 54, x + 6, 66, "#8a2f48", 2)
        if cut >= 1:
            w = 20 + 40 * cut  # the cut opens along the seam, never past it
            p.path(f"M{-w},60 Q0,{60 + 14 * cut} {w},60 Q0,{60 - 10 * cut} {-w},60 Z", "#7a3a4a",
                   "#c0647a", 2)
        if cut >= 3:
            p.ellipse(0, 64, 110, 26, "#5a2a38")
            for dx in (-70, -40, 40, 70):
                p.circle(dx, 40, 12, "#ffffff", op=0.9)
    return draw


PILLOWS = {1: pillow(0), 2: pillow(1), 3: pillow(2), 4: pillow(3)}
symbol("lkulo_2200", prop_sheet("pillow", 340, 240, PILLOWS), [take(16, 0, 50, 4)], frames=4,
    cls="lkulo_2200")
symbol("dfhf_1939", prop_sheet("pillow_view", 340, 240, PILLOWS), [pic(16, 0, 50, 4)], frames=4,
    cls="dfhf_1939")


# The toy shelf toycups: two seats toy1 (teddy) and toy2 (robot); 2: its drawer with item 18.
def seat(who, filled):
    def draw(p):
        p.rect(-60, -40, 120, 80, ("v", "#3d3a52", "#2a2840"), 10, ol="#1a1830")
        p.ellipse(0, 28, 50, 10, ("v", "#e88a9a", "#c8647a"), ol=True)
        fn = items7.teddy if who == "teddy" else items7.robot
        if filled:
            fn(p.sub(0, -4, 0.78))
        else:
            fn(p.sub(0, -4, 0.72, op=0.18))
    return draw


for k, (who, item) in enumerate((("teddy", 15), ("robot", 16)), 1):
    symbol("l7_toyseat%d" % k, framed("toyseat%d" % k, 124, 84, {1: seat(who, False),
                                                             2: seat(who, True)}), frames=2)


def toy_shelf(opened):
    def draw(p):
        p.shadow(0, 140, 180, 14)
        c = "#f4b860"
        p.rect(-170, -70, 340, 210, ("v", shade(c, 0.1), shade(c, -0.2)), 10, ol=True, lw=3)
        p.rect(-176, -78, 352, 16, ("v", rooms.WHITE, shade(rooms.WHITE, -0.2)), 5, ol=True)
        p.rect(-150, 50, 300, 70, "#3a2a1a", 5)
        if opened:
            p.poly([(-150, 120), (150, 120), (168, 150), (-168, 150)], ("v", "#c98a3a", "#a06a28"),
                   ol=True)
            p.rect(-168, 140, 336, 26, ("v", shade(c, 0.2), shade(c, -0.1)), 5, ol=True)
        else:
            # the drawer has no handle: it springs open once both seats hold their toy
            p.rect(-150, 50, 300, 70, ("v", shade(c, 0.25), shade(c, 0.0)), 5, ol=True)
    return draw


TOYS = {1: toy_shelf(False), 2: toy_shelf(True)}
for cls, view in (("uiol_2202", False), ("fdgdfdsfdsacopy3_2052", True)):
    symbol(cls, prop_sheet(cls, 380, 300, TOYS),
        [child("toy1", "l7_toyseat1", -80, -10, **still()),
         child("toy2", "l7_toyseat2", 80, -10, **still()),
         (pic if view else take)(18, 0, 80, 2)], frames=2, cls=cls)


# The exit door escapeway on "s29" (and "bg1"): frame 4 ends the level.
DOOR = "#a0603a"


def wall_phone(p, lamp, live=True):
    """The door's keypad phone, wired to the door's lock: dark (its screen off, its keys dim)
    until the door has its handle."""
    p.path("M-40,30 Q-60,30 -76,30", None, "#2a2f36", 5)  # its cable into the door frame
    p.rect(-40, -60, 80, 120, ("v", "#5a6470", "#3a424c"), 10, ol=True)
    p.rect(-30, -50, 20, 90, ("v", "#2a2f36", "#1a1d21"), 8)
    p.rect(0, -52, 32, 14, ("v", "#9fd9a8", "#6ab27a") if live else "#14171b", 2, ol=True, lw=1)
    for i in range(3):
        for j in range(3):
            p.rect(2 + 11 * i, -30 + 12 * j, 8, 9, "#d0d6dc" if live else "#6f7780", 2)
    if lamp == 2:  # unlocked: the handset glows, lift it to call
        p.rect(-35, -55, 30, 100, None, 10, ol="#7dff8a", lw=4, op=0.85)
    if lamp:
        p.circle(20, -46, 6, ("r", "#ff8a7a", "#c0281c") if lamp == 1 else ("r", "#9cf59a",
                                                                            "#2f9f3a"), ol=True)


def door(state):
    def draw(p):
        p.rect(-160, -200, 320, 400, ("v", "#f7f3ea", "#d8d0c0"), 8, ol=True, lw=3)
        if state == 4:
            p.rect(-140, -184, 280, 384, ("r", "#fffbe6", "#f3d46a"), 4)
            p.poly([(-140, -184), (-210, -200), (-210, 216), (-140, 200)],
                   ("h", shade(DOOR, -0.3), DOOR), ol=True)
        else:
            p.rect(-140, -184, 280, 384, ("v", shade(DOOR, 0.1), shade(DOOR, -0.2)), 4, ol=True)
            for y0 in (-160, 10):
                p.rect(-110, y0, 220, 150, None, 6, ol=shade(DOOR, -0.35), lw=3)
            if state == 1:
                p.circle(100, 10, 12, "#1a1410")
                p.circle(100, 10, 18, None, ol="#c9a54a", lw=3)
            else:
                icon_draw(items7.door_handle, -0.9)(p.sub(112, 10))
        wall_phone(p.sub(230, -20, 0.9), 0 if state == 4 else (2 if state == 3 else 1),
                   live=state > 1)
    return draw


symbol("io_2207", prop_sheet("door", 520, 420, {f: door(f) for f in range(1, 5)}), frames=4,
    cls="io_2207")


# The door close-up on "s30": the phone phonee with its ring animation clk.
def ring(k):
    def draw(p):
        if k == 6:
            p.circle(0, 0, 34, ("r", "#c9f7c0", "#2f9f3a"), ol=True)
            p.path("M-14,0 L-4,11 L16,-12", None, "#ffffff", 6)
            return
        for i in range(k - 1):
            r = 30 + 18 * i
            p.path(f"M{-r},{-r * 0.5} Q{-r * 1.15},0 {-r},{r * 0.5}", None, "#f4d03f", 5)
            p.path(f"M{r},{-r * 0.5} Q{r * 1.15},0 {r},{r * 0.5}", None, "#f4d03f", 5)
    return draw


symbol("l7_clk", framed("phone_ring", 240, 100, {k: ring(k) for k in range(2, 7)}), frames=6,
    stops=[6])


def big_phone(p):
    p.rect(-124, -86, 260, 180, "#000000", 16, op=0.25)
    p.rect(-130, -90, 260, 180, ("v", "#5a6470", "#3a424c"), 16, ol=True, lw=3)
    p.rect(-112, -74, 70, 150, ("v", "#2a2f36", "#1a1d21"), 30, ol=True)
    p.circle(-77, -52, 14, "#3a424c")
    p.circle(-77, 52, 14, "#3a424c")
    p.rect(-20, -70, 130, 34, ("v", "#9fd9a8", "#6ab27a"), 4, ol=True)
    for i in range(3):
        for j in range(3):
            p.rect(-16 + 44 * i, -28 + 26 * j, 36, 20, ("v", "#eef1f4", "#c5ccd3"), 4, ol=True)


symbol("l7_phonee", drawn("phone", 270, 190, big_phone),
    [child("clk", "l7_clk", 0, 50, **still())])
# Frame 3 of the close-up (the lock open): the handset glows green and an arrow lifts it, the
# thing to touch that makes the call.
def call_cue(p):
    p.rect(-124, -86, 94, 174, None, 38, ol="#7dff8a", lw=10, op=0.45)
    p.rect(-118, -80, 82, 162, None, 34, ol="#2f9f3a", lw=4)
    p.path("M-100,-96 Q-104,-128 -77,-140", None, "#2f9f3a", 8)
    p.poly([(-84, -154), (-60, -140), (-82, -124)], "#2f9f3a", ol="#1a5a22")


symbol("l7_callcue", drawn("call_cue", 150, 270, call_cue, cx=140, cy=180))
symbol("l7_zoomw", [finger_area(260, 190, -130, -240)])
symbol("l7_zoomw1", [finger_area(260, 190, -130, -240)])


# Frame 1 of the close-up: the keypad is dead (screen off, keys dim) until the handle is in.
def phone_off(p):
    p.rect(-20, -70, 130, 34, "#14171b", 4, ol=True)
    p.rect(-22, -40, 136, 80, "#1a1d21", 6, op=0.55)
    p.rect(-112, -74, 70, 150, "#1a1d21", 30, op=0.35)


symbol("l7_phone_off", drawn("phone_off", 270, 190, phone_off))


def door_close(state):
    def draw(p):
        p.rect(-350, -230, 330, 460, ("v", shade(DOOR, 0.1), shade(DOOR, -0.2)), 0, ol=True)
        p.rect(-330, -200, 290, 180, None, 6, ol=shade(DOOR, -0.35), lw=4)
        p.rect(-330, 20, 290, 180, None, 6, ol=shade(DOOR, -0.35), lw=4)
        p.rect(-20, -230, 20, 460, ("h", "#f7f3ea", "#d8d0c0"))
        p.rect(-150, -40, 100, 80, ("v", "#d9b56a", "#9a7a3a"), 10, ol=True)
        if state == 1:
            p.circle(-100, 0, 22, "#1a1410")
            p.circle(-100, 0, 30, None, ol="#7a5a2a", lw=4)
        else:
            icon_draw(items7.door_handle, -1.5)(p.sub(-88, 0))
        # the keypad's cable into the lock's strike plate on the door frame
        p.path("M24,70 Q8,70 8,50 L8,14", None, "#2a2f36", 7)
        p.rect(-22, -22, 30, 44, ("v", "#d0d6dc", "#8a939c"), 4, ol=True)
        p.rect(-16, -10, 14, 20, "#3a424c", 2)
        p.circle(150, -110, 12, ("r", "#9cf59a", "#2f9f3a") if state == 3 else
                 ("r", "#ff8a7a", "#c0281c"), ol=True)
    return draw


symbol("uio_2209", prop_sheet("door_close", 700, 460, {f: door_close(f) for f in range(1, 4)}),
    [child("phonee", "l7_phonee", 150, 20, mouseChildren=False),
     child("phoneoff", "l7_phone_off", 150, 20, 1, **still()),
     child("callcue", "l7_callcue", 150, 20, 3, **still()),
     child("zoomw", "l7_zoomw", 150, 170, 2, hand=True),
     child("zoomw1", "l7_zoomw1", 150, 170, 3, hand=True)], frames=3, cls="uio_2209")


# ---------------------------------------------------------------------------- the puzzles

def drum(p, w, h, face):
    p.rect(-w / 2, -h / 2, w, h, ("v", "#3a3f45", "#24282c"), 12, ol="#111111")
    p.rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, ("v", "#d9d4c7", "#fbf8f0"), 8)
    p.rect(-w / 2 + 6, -h / 2 + 6, w - 12, (h - 12) * 0.28, "#000000", 8, op=0.18)
    p.rect(-w / 2 + 6, h / 2 - 6 - (h - 12) * 0.22, w - 12, (h - 12) * 0.22, "#000000", 8,
           op=0.18)
    if face:
        face(p)


def dial(name, count, face_of, w=100, h=120, digits=False):
    if digits:
        art = drawn(name[3:], w + 4, h + 4, lambda p: drum(p, w, h, None), frames=[1, count])
        art += [text(-w / 2, -28, w, 50, str(f), 44, "#2d2a26", "center", True, [f, f])
                for f in range(1, count + 1)]
    else:
        art = framed(name[3:], w + 4, h + 4,
                     {f: (lambda f: lambda p: drum(p, w, h, lambda q: face_of(q, f)))(f)
                      for f in range(1, count + 1)})
    return symbol(name, art + [finger_area(w, h)], frames=count)


dial("l7_dial10", 10, None, digits=True)
SHAPES = ["circle", "square", "triangle", "star"]
dial("l7_dialshape", 4, lambda p, f: items7.SYMBOL_DRAW[SHAPES[f - 1]](p, 0, 0, 30, "#2d3142"),
     w=130)
dial("l7_dialcolour", 6, lambda p, f: p.rect(-40, -40, 80, 80, COLOUR_FACES[f - 1], 10, ol=True),
     w=120)


def lock_plate(base):
    def draw(p):
        p.rect(-372, -180, 760, 380, "#000000", 22, op=0.3)
        p.rect(-380, -190, 760, 380, ("v", shade(base, 0.2), shade(base, -0.25)), 22, ol=True,
               lw=3)
        p.rect(-360, -110, 720, 240, "#1a1c20", 16, op=0.8)
        p.rect(-366, -182, 732, 16, "#ffffff", 8, op=0.15)
        for sx in (-350, 350):
            for sy in (-160, 160):
                screw(p, sx, sy, 9)
    return draw


LOCKS = {  # class -> (cells, dial, plate colour)
    "puzzleg1": (4, "l7_dialshape", "#c98a5a"),
    "puzzleg2": (3, "l7_dial10", "#b57a4a"),
    "puzzleg3": (4, "l7_dial10", "#6f93ab"),
    "puzzleg4": (3, "l7_dialcolour", "#5f9c83"),
    "puzzleg5": (4, "l7_dial10", "#5a6470"),
}
for cls, (cells, dsym, base) in LOCKS.items():
    gap_x = 160
    x0 = -gap_x * (cells - 1) / 2
    kids = [child("z%d" % k, dsym, x0 + gap_x * (k - 1), 10, hand=True)
            for k in range(1, cells + 1)]
    symbol(cls, drawn("lock_" + cls, 780, 400, lock_plate(base), cx=392, cy=202), kids, cls=cls)


# Each scene lock waits for its clue: the lamp above its dials shows that clue's picture, dark
# until the clue has been read (the folded note, the painting, the diary, the wall of notes, the
# matchbox), lit from then on (the level sets it on entering the lock's scene).
def lamp_notes(p):
    for k, c in enumerate(("#fff59d", "#a5d6a7")):
        g = p.sub(-14 + 28 * k, 2 * k, 1, [-6, 5][k])
        g.rect(-16, -18, 32, 34, c, 3, ol=True)
        g.circle(0, -14, 3.5, "#c0392b")
        for i in range(2):
            g.line(-9, -4 + 8 * i, 9, -4 + 8 * i, shade(c, -0.35), 2)


def lamp_painting(p):  # the stripes only as a frame of three bands, not their colours
    p.rect(-28, -24, 56, 48, ("v", "#d9b56a", "#9a7a3a"), 4, ol=True)
    for k in range(3):
        p.rect(-20 + 13.3 * k, -16, 13.3, 32, "#e9e2d2" if k % 2 else "#d6cdb9")


def lamp_diary(p):
    """The red diary standing in the open orange toy box, where it will be found."""
    icon_draw(items7.diary, 0.58)(p.sub(0, -10))
    icon_draw(items7.toy_box, 0.62, 3)(p.sub(0, 8))


def magnifier(p):
    """On a dark lamp: a magnifying glass, the lock asks for its clue to be looked at closely."""
    g = p.sub(32, 32, 1.3)
    g.circle(0, 0, 19, "#000000", op=0.35)
    g.circle(0, 0, 15, ("v", "#fdf6d0", "#e8d9a0"), ol="#1a1c20", lw=2)
    g.circle(-1, -1, 8, None, ol="#2d3142", lw=3)
    g.line(5, 5, 11, 11, "#2d3142", 4)


LAMPS = {  # lock -> its clue's picture
    "puzzleg1": icon_draw(items7.folded_note, 0.72),
    "puzzleg2": lamp_diary,
    "puzzleg3": lamp_notes,
    "puzzleg4": lamp_painting,
    "puzzleg5": icon_draw(items7.matchbox, 0.72),
}
LAMP_R = 54  # large enough to make out the clue's picture from the lock
for cls, emblem in LAMPS.items():
    painted_clue_lamp(DOC, SH, "l7_lamp_" + cls,
                      (lambda e: lambda p: e(p.sub(0, 0, LAMP_R / 40)))(emblem), "#ffcf40",
                      LAMP_R, waiting=magnifier)

# puzzleg6: eight discs, each with its arrow s; the button b1 turns the selected disc.
DISC_COLOURS = ["#f5b7b1", "#abebc6", "#aed6f1", "#f9e79f"]
symbol("l7_arrow", framed("disc_arrow", 56, 56, {f: (lambda f: lambda p: items7.arrow(p, f, 22))(f)
                                               for f in range(1, 5)}), frames=4)


def disc(c):
    def draw(p):
        p.circle(0, 4, 45, "#000000", op=0.25)
        p.circle(0, 0, 45, ("v", shade(c, 0.2), shade(c, -0.15)), ol=True, lw=3)
        p.circle(0, 0, 36, shade(c, 0.3), op=0.6)
        for i in range(12):
            a = math.radians(30 * i)
            p.line(40 * math.cos(a), 40 * math.sin(a), 44 * math.cos(a), 44 * math.sin(a),
                   shade(c, -0.4), 2)
    return draw


disc_art = framed("disc", 96, 100, {f: disc(c) for f, c in enumerate(DISC_COLOURS, 1)})
for k in range(1, 9):
    symbol("l7_disc%d" % k, disc_art + [finger_area(90, 90)], [child("s", "l7_arrow", 0, 0, **still())],
        frames=4)


def turn_button(p):
    p.rect(-96, -24, 200, 56, "#000000", 16, op=0.25)
    p.rect(-100, -28, 200, 56, ("v", "#f4d03f", "#c9a01f"), 16, ol=True, lw=3)
    p.path("M-14,-10 A14,14 0 1 0 12,-6", None, "#5a4a10", 5)
    p.poly([(6, -16), (20, -8), (6, 0)], "#5a4a10")


symbol("l7_b1", drawn("disc_button", 206, 64, turn_button) + [finger_area(200, 56)])


def black_inside(p):
    p.rect(-322, -182, 660, 380, "#000000", 14, op=0.3)
    p.rect(-330, -190, 660, 380, ("v", "#3a3f48", "#22262c"), 14, ol="#0c0e10", lw=3)
    p.rect(-316, -176, 632, 352, None, 10, ol="#4a505a", lw=2)
    # printed by the turn button: the outline of the card to find, a corner curled to say its
    # back is what counts, and a magnifier: look at that card closely. No colours, no arrows: the
    # answer is on the card, not here
    p.rect(170, 118, 64, 64, "#4a505a", 8)
    g, k, ink = p.sub(198, 150), 10, "#c8ccd2"
    g.poly([(-16, -22), (16, -22), (16, 22 - k), (16 - k, 22), (-16, 22)], None, ol=ink, lw=2)
    g.poly([(16 - k, 22), (16, 22 - k), (16 - k, 22 - k)], None, ol=ink, lw=2)
    g.circle(0, -4, 9, None, ol=ink, lw=3)
    g.line(7, 3, 17, 13, ink, 5)


# The mark laid over the selected disc (tile) until another is selected.
painted_pick_mark(DOC, SH, "l7_pick_disc", 92, 92, 46)
symbol("puzzleg6", drawn("disc_box", 672, 392, black_inside, cx=332, cy=192),
    [child("z%d" % k, "l7_disc%d" % k, -240 + 160 * ((k - 1) % 4), -90 + 115 * ((k - 1) // 4),
           hand=True) for k in range(1, 9)]
    + [child("b1", "l7_b1", 0, 150, hand=True),
       child("pick", "l7_pick_disc", 0, 0, visible=False, **still())], cls="puzzleg6")


# puzzlegbutt: six tiles in two rows of three; b1 swaps within the row, b2 within the column.
def rainbow_picture():
    pic = [([(0, 0), (1, 0), (1, 1), (0, 1)], "#aee0f5")]
    for i, c in enumerate(("#e74c3c", "#f39c12", "#f7dc6f", "#58d68d", "#5dade2", "#9b59b6")):
        r0, r1 = 0.62 - 0.05 * i, 0.57 - 0.05 * i
        outer = [(0.5 + r0 * math.cos(math.pi * (1 + t / 30)), 0.95 + r0 * 1.5 *
                  math.sin(math.pi * (1 + t / 30))) for t in range(31)]
        inner = [(0.5 + r1 * math.cos(math.pi * (2 - t / 30)), 0.95 + r1 * 1.5 *
                  math.sin(math.pi * (2 - t / 30))) for t in range(31)]
        pic.append((outer + inner, c))
    pic.append((oval_points(0.86, 0.18, 0.08, 30, 0.13), "#f9c93c"))
    for cx, cy in ((0.1, 0.85), (0.2, 0.9), (0.85, 0.88), (0.94, 0.84)):
        pic.append((oval_points(cx, cy, 0.07, 20, 0.1), "#ffffff"))
    pic.append(([(0, 1), (0, 0.86), (0.3, 0.8), (0.6, 0.88), (1, 0.8), (1, 1)], "#7cc06a"))
    return pic


RAINBOW = rainbow_picture()


def tile_piece(k, w=100, h=90):
    col, row = (k - 1) % 3, (k - 1) // 3

    def draw(p):
        cut_piece(p, RAINBOW, col, row, 3, 2, w, h)
        p.rect(-w / 2, -h / 2, w, h, None, 6, ol="#2d3142", lw=3)
    return draw


symbol("l7_tile", framed("tile", 104, 94, {k: tile_piece(k) for k in range(1, 7)}) +
    [finger_area(100, 90)], frames=6)


def swap_button(vertical):
    """A swap button's face: little tiles, the gold-framed one (the selected tile) and the one
    it trades places with, an arrow between them. The row button shows a row of three, its
    middle one framed, trading with the tile on its right (the end tiles have one neighbour);
    the column button a column of two."""
    gold = "#f4c430"

    def tile(p, x, y, picked):
        p.rect(x - 12, y - 9, 24, 18, "#fdfbf5", 3, ol=gold if picked else "#2d3142",
               lw=4 if picked else 2)

    def draw(p):
        p.rect(-96, -21, 200, 50, "#000000", 14, op=0.25)
        p.rect(-100, -25, 200, 50, ("v", "#6fa8d6", "#3f78a6") if not vertical else
               ("v", "#b58fd0", "#7f56a0"), 14, ol=True, lw=3)
        if vertical:
            tile(p, -30, -10, True)
            tile(p, -30, 11, False)
            p.line(14, -12, 14, 12, "#ffffff", 4)
            p.poly([(14, -20), (6, -10), (22, -10)], "#ffffff")
            p.poly([(14, 20), (6, 10), (22, 10)], "#ffffff")
        else:
            for i, x in enumerate((-40, -10, 20)):
                tile(p, x, 7, i == 1)
            p.path("M-10,-6 Q5,-22 20,-6", None, "#ffffff", 3.5)
            p.poly([(14, -4), (26, -2), (22, -14)], "#ffffff")
    return draw


painted_pick_mark(DOC, SH, "l7_pick_tile", 100, 90, 6)
symbol("l7_bb1", drawn("tile_button_row", 206, 58, swap_button(False)) + [finger_area(200, 50)])
symbol("l7_bb2", drawn("tile_button_column", 206, 58, swap_button(True)) + [finger_area(200, 50)])


def tile_tray(p):
    p.rect(-322, -182, 660, 380, "#000000", 14, op=0.3)
    p.rect(-330, -190, 660, 380, ("v", "#d89a4a", "#a86a28"), 14, ol=True, lw=3)
    p.rect(-300, -120, 350, 220, ("v", "#5a3a1a", "#3a240e"), 8)


symbol("puzzlegbutt", drawn("tile_box", 672, 392, tile_tray, cx=332, cy=192),
    [child("z%d" % k, "l7_tile", -230 + 115 * ((k - 1) % 3), -60 + 100 * ((k - 1) // 3),
           hand=True) for k in range(1, 7)]
    + [child("b1", "l7_bb1", 200, -40, hand=True), child("b2", "l7_bb2", 200, 40, hand=True),
       child("pick", "l7_pick_tile", 0, 0, visible=False, **still())],
    cls="puzzlegbutt")


# ---------------------------------------------------------------------------- panel contents

def big(n, s, state=1):
    return lambda p: items7.ITEM_ART[n](p.sub(0, 0, s), state)


def tap_part(name, w, h, draw=None):
    """A tap part of a panel content over the thing drawn (registration point at its centre)."""
    art = drawn(name[3:], w + 60, h + 60, draw) if draw else []
    return symbol(name, art + [finger_area(w, h)])


tap_part("l7_box1", 320, 240, big(6, 3.4))
symbol("juj_2120", framed("tile_box_open", 400, 300, {3: big(6, 3.2, 2)}, cy=120),
    [child("box1", "l7_box1", 0, 0, 1, hand=True),
     child("puzzlegbutt", "puzzlegbutt", 0, 0, 2),
     take(7, 0, 30, 3)], frames=3, cls="juj_2120")


def note_sheet(p, w=420, h=240):
    p.rect(-w / 2 + 6, -h / 2 + 8, w, h, "#000000", 8, op=0.25)
    p.rect(-w / 2, -h / 2, w, h, ("v", "#fffaf0", "#efe4cc"), 8, ol="#a89c80", lw=2)


def note_symbols(p):
    note_sheet(p)
    for i, s in enumerate(("triangle", "star", "square", "circle")):
        items7.SYMBOL_DRAW[s](p, -135 + 90 * i, 0, 30, "#2d3142")


tap_part("l7_clues", 320, 240, big(8, 3.4))
symbol("jtyuj_2132", framed("note_open", 440, 260, {2: note_symbols}),
    [child("clues", "l7_clues", 0, 0, 1, hand=True)], frames=2, cls="jtyuj_2132")


def black_lid(p):
    p.rect(-200, -120, 400, 240, ("v", "#3a3f48", "#22262c"), 16, ol="#0c0e10", lw=3)
    p.rect(-186, -106, 372, 212, ("v", "#4a505a", "#2f343c"), 10)
    for x in (-160, 160):
        for y in (-80, 80):
            screw(p, x, y, 11)
    p.rect(-30, -130, 60, 20, "#f1c40f", 4, ol=True)


tap_part("l7_yebox", 320, 240, big(10, 3.4))
tap_symbol(DOC, "l7_hitobj10", 400, 240)
symbol("EWTYcopy_2020", framed("black_box_open", 680, 400, {2: black_lid, 4: big(10, 3.4, 4)}),
    [child("yebox", "l7_yebox", 0, 0, 1, hand=True),
     child("hitobj10", "l7_hitobj10", 0, 0, 2, hand=True),
     child("puzzleg6", "puzzleg6", 0, 0, 3),
     take(11, 0, 30, 4)], frames=4, cls="EWTYcopy_2020")

tap_part("l7_toyy", 320, 240, big(11, 3.4))
tap_part("l7_toyy1", 320, 240)
symbol("hycopy_2136", framed("toy_box_open", 400, 300, {2: big(11, 3.4, 2), 3: big(11, 3.4, 3)}),
    [child("toyy", "l7_toyy", 0, 0, 1, hand=True),
     child("toyy1", "l7_toyy1", 0, 0, 2, hand=True),
     take(12, 0, -62, 3)], frames=3, cls="hycopy_2136")  # the diary stands up out of the box


def diary_pages(k):
    def draw(p):
        p.rect(-226, -126, 460, 260, "#000000", 10, op=0.25)
        p.rect(-240, -136, 480, 270, ("v", "#9a2f2a", "#6e1f1a"), 12, ol=True)
        p.rect(-228, -126, 228, 250, ("v", "#fffaf0", "#efe4cc"), 4)
        p.rect(0, -126, 228, 250, ("v", "#fffaf0", "#efe4cc"), 4)
        p.line(0, -126, 0, 124, "#c9b99a", 3)
        for i in range(8):
            p.line(-210, -96 + 28 * i, -20, -96 + 28 * i, "#c9d3e0", 1.5)
            p.line(20, -96 + 28 * i, 210, -96 + 28 * i, "#c9d3e0", 1.5)
        if k == 2:
            p.poly([(228, 124), (228, 84), (188, 124)], "#e3d5b8", ol=True)  # the page corner
            p.rect(-12, 110, 24, 44, "#c0392b", 3, ol=True)  # the ribbon to turn the page
            p.poly([(-12, 154), (0, 144), (12, 154)], "#fbf3df")
            # beside the number, the little table the phone stands on, its drawer's lock of
            # three windows: the number opens that table
            phone_table(1)(p.sub(-110, 52, 0.4))
    return draw


tap_part("l7_diary1", 320, 260, big(12, 3.4))
tap_part("l7_diary2", 200, 60)
symbol("l__2140", framed("diary_open", 500, 290, {2: diary_pages(2), 3: diary_pages(3)}) +
    [text(-220, -110, 210, 80, "2  5  5", 48, "#7a2a22", "center", True, [2, 2])],
    [child("diary1", "l7_diary1", 0, 0, 1, hand=True),
     child("diary2", "l7_diary2", 0, 90, 2, hand=True)], frames=3, cls="l__2140")

# The arrow card: the eight discs of the black box as they stand in their box, each with the
# arrow it must show.
DISC_ANSWER = [1, 3, 2, 4, 4, 3, 2, 1]
DISC_START = [4, 3, 2, 1, 1, 3, 2, 4]


def arrow_card_face(p):
    note_sheet(p, 560, 260)
    for k in range(8):
        x, y = -195 + 130 * (k % 4), -56 + 112 * (k // 4)
        c = DISC_COLOURS[DISC_START[k] - 1]
        assert c == items7.CARD_DISCS[k]  # the card's icon shows the same discs
        p.circle(x, y, 44, ("v", shade(c, 0.2), shade(c, -0.15)), ol=True, lw=3)
        items7.arrow(p.sub(x, y), DISC_ANSWER[k], 26)


tap_part("l7_cluek", 320, 260, big(17, 3.2))
symbol("tyj_2144", framed("arrow_card_open", 580, 280, {2: arrow_card_face}),
    [child("cluek", "l7_cluek", 0, 0, 1, hand=True)], frames=2, cls="tyj_2144")


MATCH_CODE = ["10", "8", "6", "4"]
MATCH_DX = [-135, -45, 45, 135]


def matchbox_open(p):
    """The matchbox pushed open: in its tray a slip of the door keypad's slate grey with the
    code printed flat on it in cream (no drums: nothing here turns); no matches to count."""
    p.rect(-196, -106, 400, 220, "#000000", 10, op=0.25)
    p.rect(-200, -110, 400, 220, ("v", "#f3e3c0", "#d9c59a"), 10, ol=True, lw=3)
    p.rect(-180, -90, 360, 180, ("v", "#e8d4a8", "#cdb585"), 6)
    p.rect(200, -90, 110, 180, ("v", "#e0523f", "#a52a1f"), 8, ol=True)
    p.rect(-186, -70, 372, 140, ("v", shade("#5a6470", 0.2), shade("#5a6470", -0.25)), 12,
           ol=True, lw=3)


tap_part("l7_numatch", 320, 200, big(18, 3.4))
symbol("ju_2147", framed("matchbox_open", 640, 250, {2: matchbox_open}) +
    [text(dx - 38, -28, 76, 50, v, 44, "#fbf8f0", "center", True, [2, 2])
     for dx, v in zip(MATCH_DX, MATCH_CODE)],
    [child("numatch", "l7_numatch", 0, 0, 1, hand=True)], frames=2, cls="ju_2147")

PANELS = {  # panel -> (content class, content instance)
    1: ("juj_2120", "blbox"), 2: ("jtyuj_2132", "note"), 3: ("EWTYcopy_2020", "blackbox"),
    4: ("hycopy_2136", "toybox"), 5: ("l__2140", "diarry"), 6: ("tyj_2144", "card"),
    7: ("ju_2147", "matchbox"),
}


def panel_frame(p):
    p.rect(-412, -290, 840, 505, "#000000", 26, op=0.35)
    p.rect(-420, -300, 840, 505, ("v", "#8fc9b0", "#5f9c83"), 26, ol="#3d6b58", lw=4)
    p.rect(-404, -284, 808, 473, ("v", "#fbf3df", "#efe2c2"), 18)
    p.rect(-404, -284, 808, 22, "#ffffff", 11, op=0.3)


panel_art = drawn("panel", 852, 520, panel_frame, cx=424, cy=304)
for k, (cls, inst) in PANELS.items():
    symbol("l7_panel%d" % k, panel_art,
        [child(inst, cls, 0, -40), child("close%d" % k, "l7_close", 350, -250, hand=True)])


# ---------------------------------------------------------------------------- the level

LABELS = close_up_labels(31)
assert LABELS["s31"] == 32

kids = []


def on(frame_label):
    return LABELS[frame_label]


def notes(p, x, y, s=1.0):
    """The wall of notes: four sticky notes in a row, pinned."""
    for k, c in enumerate(("#fff59d", "#ffcc80", "#a5d6a7", "#90caf9")):
        nx, ny = x + 70 * s * k, y + (12 if k % 2 else 0) * s
        g = p.sub(nx, ny, s, [-4, 3, -2, 5][k])
        g.rect(-28, -30, 60, 64, "#000000", 3, op=0.18)
        g.rect(-30, -32, 60, 64, c, 3, ol=True)
        g.circle(0, -26, 5, "#c0392b", ol=True)
        for i in range(3):
            g.line(-18, -8 + 10 * i, 18, -8 + 10 * i, shade(c, -0.35), 2)


def painting(p, x, y, w, h, glare=False):
    """The painting of three stripes, hung on a wire from a nail, a little brass plate on its
    frame; from across the room (glare) its sun-faded paint reads as three pale canvas bands
    (no glass, no shine: a painting, not a mirror), whose colours only close up can be read."""
    s = w / 120
    p.path(f"M{x + w * 0.2},{y + 6} L{x + w / 2},{y - 22 * s} L{x + w * 0.8},{y + 6}", None,
           "#6a5a3a", 2 * s)
    p.circle(x + w / 2, y - 22 * s, 4 * s, "#8a8f96", ol=True, lw=1)
    p.rect(x + 6, y + 8, w, h, "#000000", 6, op=0.2)
    p.rect(x, y, w, h, ("v", "#d9b56a", "#9a7a3a"), 6, ol=True, lw=3)
    iw = (w - 40) / 3
    if glare:
        for k, c in enumerate(("#e9dcbc", "#dfd5b8", "#dcd6c2")):
            p.rect(x + 20 + iw * k, y + 20, iw, h - 40, ("v", shade(c, 0.05), shade(c, -0.08)))
            if k:
                p.line(x + 20 + iw * k, y + 20, x + 20 + iw * k, y + h - 20, "#a89c7e", 2)
    else:
        for k, c in enumerate(("#f7dc6f", "#58d68d", "#5dade2")):
            p.rect(x + 20 + iw * k, y + 20, iw, h - 40, c)
    p.rect(x + 20, y + 20, w - 40, h - 40, None, 2, ol="#6a5a3a", lw=2)
    p.rect(x + w / 2 - 16 * s, y + h - 17, 32 * s, 13, ("v", "#f3dc9a", "#b8954a"), 2, ol=True,
           lw=1)  # the plate on the frame's bottom rail


def bg1(p):
    rooms.room(p, 460, 330, 50, 30)
    rooms.floor_lamp(p, 45, 470, 110, 0.9)
    p.rect(276, 134, 186, 82, ("v", "#c9a57a", "#a8844f"), 6, ol=True, lw=2)  # the cork board
    notes(p, 300, 170, 0.62)
    painting(p, 470, 100, 120, 120, glare=True)
    rooms.window(p, 890, 60, 140, 170)
    rooms.wall_shelf(p, 1080, 178, 190)
    rooms.books(p, 1090, 178, 120, 60)
    rooms.bed(p, 1070, 380, 210, 170)
    rooms.rug(p, 560, 565, 150, 32)
    rooms.plant_pot(p, 825, 612, 0.75)
    rooms.wall_shelf(p, 1108, 296, 150, rooms.WOOD)


def table(p, y, x0, x1, colour=rooms.WOOD):
    painted_table(p, y, x0, x1, colour, 44, 300)


def s1_bg(p):
    rooms.room(p, 380, 260, 80, 50)
    rooms.floor_lamp(p, 430, 560, 40, 3.0)


def s2_bg(p):
    """The small white wall shelf of the room, close: its six books, the photo at its end
    (drawn as in the room, 2.4 times larger, about the photo's place)."""
    rooms.wall(p, 800, 700, 90)
    g = p.sub(640 - 2.4 * 1232, 360 - 2.4 * 150, 2.4)
    rooms.wall_shelf(g, 1080, 178, 190)
    rooms.books(g, 1090, 178, 120, 60)


def s3_bg(p):
    rooms.room(p, 640, 520, 80, 50)
    rooms.window(p, 360, 60, 560, 320)


def s4_bg(p):
    rooms.floor(p, 0, 800, 70)
    rooms.rug(p, 640, 380, 520, 240)


def s5_bg(p):
    rooms.room(p, 600, 460, 80, 50)
    rooms.plant_pot(p, 640, 604, 2.9)  # standing on the floor, above the strip


def s6_bg(p):
    rooms.room(p, 640, 470, 80, 50)


def s43_bg(p):
    rooms.wall(p, 800, 700, 90)


def plain(p):
    rooms.room(p)


def floor_scene(horizon=480, wainscot=340):
    return lambda p: rooms.room(p, horizon, wainscot, 80, 45)


def s16_bg(p):
    rooms.room(p, 640, 500, 80, 50)
    painting(p, 390, 90, 500, 420)


def s23_bg(p):
    rooms.room(p, 640, 520, 80, 50)
    p.rect(270, 90, 740, 330, ("v", "#c9a57a", "#a8844f"), 10, ol=True, lw=4)  # a cork board
    for i in range(40):
        p.circle(300 + (i * 97) % 680, 120 + (i * 53) % 270, 3, "#8a6a40", op=0.5)
    g = p.sub(0, 0)
    for k, c in enumerate(("#fff59d", "#ffcc80", "#a5d6a7", "#90caf9")):
        x, y = 360 + 180 * k, 250 + (30 if k % 2 else 0)
        q = g.sub(x, y, 1, [-4, 3, -2, 5][k])
        q.rect(-66, -66, 140, 150, "#000000", 4, op=0.2)
        q.rect(-70, -70, 140, 150, c, 4, ol=True)
        q.circle(0, -58, 9, "#c0392b", ol=True)


def s26_bg(p):
    rooms.room(p, 520, 380, 80, 50)
    p.rect(120, 380, 1040, 330, ("v", "#7fb3d5", "#4f87b0"), 30, ol=True)
    p.rect(100, 430, 1080, 60, ("v", "#f1ede4", "#d8d0c0"), 20, ol=True)
    p.rect(1140, 200, 60, 520, ("v", rooms.WOOD, shade(rooms.WOOD, -0.25)), 10, ol=True)


def s27_bg(p):
    rooms.room(p, 620, 520, 80, 50)


def s28_bg(p):
    p.rect(0, 0, 1280, 800, ("v", "#f4b860", "#c98a3a"))
    p.rect(200, 140, 880, 340, ("v", "#3a2a1a", "#2a1e12"), 14)


def s29_bg(p):
    rooms.room(p, 560, 420, 80, 50)


def s30_bg(p):
    rooms.room(p, 640, 520, 80, 50)


def lock_wall(p):
    rooms.wall(p, 800, 620, 90)


PHOTO_PLACES = {"s1": s1_bg, "s2": s2_bg, "s3": s3_bg, "s4": s4_bg, "s5": s5_bg}
SCENES = dict(PHOTO_PLACES)
FURNITURE = floor_scene()
SCENES.update({"bg1": bg1, "s6": s6_bg, "s43": s43_bg, "s10": FURNITURE,
               "s11": FURNITURE, "s13": lock_wall, "s16": s16_bg, "s17": FURNITURE,
               "s18": lock_wall, "s21": FURNITURE, "s22": lock_wall, "s23": s23_bg,
               "s24": FURNITURE, "s25": lock_wall, "s26": s26_bg, "s27": s27_bg,
               "s28": s28_bg, "s29": s29_bg, "s30": s30_bg, "s31": lock_wall})
for lab in LABELS:
    SCENES.setdefault(lab, plain)
art = []
sheet_of = {}  # scenes drawn by the same function share one sheet
for lab, draw in SCENES.items():
    f = on(lab)
    if draw not in sheet_of:
        sheet_of[draw] = drawn("scene_" + lab, 1280, 800, draw, cx=0, cy=0)[0]
    art.append(dict(sheet_of[draw], frames=[f, f]))
for k, v in enumerate(["9", "6", "4", "2"]):
    x, y = 360 + 180 * k, 250 + (30 if k % 2 else 0)
    art.append(text(x - 60, y - 30, 120, 90, v, 72, "#2d3142", "center", True,
                    [on("s23"), on("s23")]))

# "bg1": the room; its sixteen links over the things they lead to.
HITS = {1: (0, 110, 80, 380), 2: (1080, 100, 190, 90), 3: (880, 200, 160, 80),
        4: (420, 522, 280, 90), 5: (760, 486, 130, 130), 6: (636, 104, 168, 90),
        7: (578, 352, 144, 112), 8: (865, 340, 190, 122), 9: (460, 90, 140, 140),
        10: (731, 362, 118, 100), 11: (437, 350, 126, 115), 12: (276, 120, 184, 110),
        13: (283, 350, 134, 115), 14: (1062, 322, 212, 226), 15: (1110, 222, 150, 100),
        16: (85, 200, 180, 262)}
f = on("bg1")
PHOTO_SPOTS = {1: (66, 478), 2: (1232, 150), 3: (958, 250), 4: (600, 558), 5: (835, 548)}
for n, (x, y) in PHOTO_SPOTS.items():
    kids.append(dict(pic(n, x, y, 1), scaleX=0.42, scaleY=0.42))
OVERVIEW_PROPS = {"photoframe": ("gdfhgfh_2058", 720, 150, 0.3),
                  "draw1": ("fdgdfdsfdsacopy2_1944", 650, 410, 0.45),
                  "soffa": ("gfdhdsff_2017", 960, 400, 0.5),
                  "draws1": ("fdgdfdsfdsacopy_1948", 790, 412, 0.42),
                  "phonedraw": ("FDSFD_2002", 500, 410, 0.42),
                  "mancupboard": ("FDSFDcopy_2005", 350, 408, 0.42),
                  "pillow": ("dfhf_1939", 1150, 366, 0.4),
                  "toycups": ("fdgdfdsfdsacopy3_2052", 1183, 262, 0.4),
                  "escapeway": ("io_2207", 150, 376, 0.42)}
for inst, (cls, x, y, s) in OVERVIEW_PROPS.items():
    kids.append(child(inst, cls, x, y, 1, scaleX=s, scaleY=s, **still()))
for n, (x, y, w, h) in HITS.items():
    tap_symbol(DOC, "l7_hit%d" % n, w, h, corner=True)
    kids.append(child("hit%d" % n, "l7_hit%d" % n, x, y, 1, hand=True))

# "s1".."s5": one photo each.
PHOTO_AT = {1: (650, 500)}  # the moon photo lies on the floor by the lamp's foot
for k in range(1, 6):
    kids.append(take(k, *PHOTO_AT.get(k, (640, 360)), on("s%d" % k)))

# "s6": the photo frame; "s43": its gaps close up, the five photo hotspots over them.
tap_symbol(DOC, "l7_hita", 560, 240)
kids += [child("photoframe", "kkyu_2153", 640, 300, on("s6")),
         child("hita", "l7_hita", 640, 270, on("s6"), hand=True)]
f = on("s43")
kids.append(child("photoframe", "gdfhgfh_2058", 640, 310, f, scaleX=1.5, scaleY=1.5))
tap_symbol(DOC, "l7_hitobjphoto", 130, 150)
for k in range(1, 6):
    kids.append(child("hitobj%d" % k, "l7_hitobjphoto", 640 + 1.5 * PHOTO_DX[k - 1], 310 - 45, f,
                      hand=True))


def close_up(f, hit, size, prop, at, hit_at, beside=()):
    """A scene of one prop drawn large, the hotspot `hit` (an area of `size`) over the part
    that leads on, and the props seen beside it, (name, symbol, x, y, scale), as pictures."""
    tap_symbol(DOC, "l7_" + hit, *size)
    return ([child(prop[0], prop[1], at[0], at[1], f, scaleX=1.3, scaleY=1.3),
             child(hit, "l7_" + hit, hit_at[0], hit_at[1], f, hand=True)] +
            [child(n, s, x, y, f, scaleX=k, scaleY=k, **still()) for n, s, x, y, k in beside])


DRAWERS = ("draws1", "fdgdfdsfdsacopy_1948")
PHONE = ("phonedraw", "FDSFD_2002")
CUPBOARD = ("mancupboard", "FDSFDcopy_2005")
CABINET = ("draw1", "fdgdfdsfdsacopy2_1944")

# "s10": the drawer chest with its keyhole; beside it the cupboard, the phone table, the cabinet.
kids += close_up(on("s10"), "hitobj6", (100, 100), ("draw1", "kik_2172"), (640, 320), (640, 328),
                 [(*CUPBOARD, 90, 404, 0.6), (*PHONE, 280, 405, 0.6), (*DRAWERS, 1020, 402, 0.6)])

# "s11": the sofa and the link to its lock; "s13": the lock.
kids += close_up(on("s11"), "hita1", (150, 90), ("soffa", "kiyhk_2175"), (560, 330), (560, 421))
kids.append(child("puzzleg1", "puzzleg1", 640, 340, on("s13")))
kids.append(child("cluelamp", "l7_lamp_puzzleg1", 640, 200, on("s13"), **still()))

# "s17": the side cabinet and its lock link; the cupboard, the phone table, the drawer chest.
kids += close_up(on("s17"), "hita3", (130, 90), ("draws1", "_869_2181"), (800, 330), (891, 278),
                 [(*CUPBOARD, 80, 410, 0.55), (*PHONE, 250, 412, 0.55), (*CABINET, 440, 415, 0.5)])
kids.append(child("puzzleg4", "puzzleg4", 640, 340, on("s18")))
kids.append(child("cluelamp", "l7_lamp_puzzleg4", 640, 200, on("s18"), **still()))

# "s21": the phone table and its lock link; the cupboard. "s22": the lock.
kids += close_up(on("s21"), "hita2", (400, 330), ("phonedraw", "kilko_2193"), (720, 330), (720, 310),
                 [(*CUPBOARD, 260, 405, 0.6)])
kids.append(child("puzzleg2", "puzzleg2", 640, 340, on("s22")))
kids.append(child("cluelamp", "l7_lamp_puzzleg2", 640, 200, on("s22"), **still()))

# "s24": the cupboard and its lock link; the phone table, the drawer chest, the cabinet.
kids += close_up(on("s24"), "hita4", (150, 90), ("mancupboard", "iuol_2197"), (480, 320), (480, 307),
                 [(*PHONE, 850, 412, 0.55), (*CABINET, 1010, 415, 0.5), (*DRAWERS, 1170, 410, 0.55)])
kids.append(child("puzzleg3", "puzzleg3", 640, 340, on("s25")))
kids.append(child("cluelamp", "l7_lamp_puzzleg3", 640, 200, on("s25"), **still()))

# "s26": the bed's pillow; the scissors go on it anywhere (they cut along its seam).
kids += close_up(on("s26"), "hitobj7", (420, 240), ("pillow", "lkulo_2200"), (560, 320), (560, 320))

# "s27": the toy shelf and the link to its seats; "s28": the seats and their hotspots.
kids += close_up(on("s27"), "hita5", (340, 130), ("toycups", "uiol_2202"), (560, 320), (560, 307))
f = on("s28")
tap_symbol(DOC, "l7_hitobjseat", 190, 130)
kids += [child("toy1", "l7_toyseat1", 460, 300, f, scaleX=1.6, scaleY=1.6, **still()),
         child("toy2", "l7_toyseat2", 820, 300, f, scaleX=1.6, scaleY=1.6, **still()),
         child("hitobj8", "l7_hitobjseat", 460, 300, f, hand=True),
         child("hitobj9", "l7_hitobjseat", 820, 300, f, hand=True)]

# "s29": the exit door, the end clip; "s30": its close-up; "s31": the phone lock.
tap_symbol(DOC, "l7_hita7", 420, 400)
tap_symbol(DOC, "l7_hitobj11", 110, 110)
kids += [child("escapeway", "io_2207", 560, 330, on("s29")),
         child("hita7", "l7_hita7", 620, 330, on("s29"), hand=True),
         child("escapeway", "uio_2209", 560, 330, on("s30")),
         child("hitobj11", "l7_hitobj11", 460, 330, on("s30"), hand=True),
         child("puzzleg5", "puzzleg5", 640, 340, on("s31")),
         child("cluelamp", "l7_lamp_puzzleg5", 640, 200, on("s31"), **still())]

# Level-wide clips, above the scenes: the back button on every zoom scene, the blockers, the
# panels (out of view), the strip and its arrows.
PANEL_OUT = (-675.25, 365.55)
kids += [child("backbtn", "l7_back", 20, 16, [2, 32], hand=True),
         child("panel_stop", "l7_panelstop", 0, 0, visible=False)]
kids += [child("panel%d_mc" % k, "l7_panel%d" % k, *PANEL_OUT) for k in PANELS]
kids += [child("inventory", "l7_inventory", 0, 0),
         *page_arrows("l7_prev", "l7_next", "l7_block", SLOT_Y, ("prev_hit", "next_hit"), alpha=0.5),
         child("stop_mc", "l7_stop", 0, 0)]

symbol("level7", art, kids, frames=32, cls="level7", labels=LABELS)

SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level7"), len(DOC.symbols), "symbols")
