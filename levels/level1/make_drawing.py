#!/usr/bin/env python3
"""Writes level 1's drawings: assets/drawings/level1.json and its SVG sheets in
assets/art/level1/ (one room, twelve scenes, sixteen items, three close-ups).

Run from anywhere:  python3 levels/level1/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level1.json and DIR/art/level1/ are written.)
The output is deterministic: running it again rewrites the same files.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import art as A  # noqa: E402
from art import Sheet, at, pad  # noqa: E402
from svgkit import ControlSkin, Drawing, child, out_folder, page_arrows, span, tap_area  # noqa: E402

OUT = out_folder(description="Writes level 1's drawings.")
DOC = Drawing()
symbol = DOC.symbol
SHEETS = []


def sheet(rel, w, h):
    s = Sheet("level1/" + rel, w, h)
    SHEETS.append(s)
    return s


F = span


# ---------------------------------------------------------------------------- items

ICON_FRAMES = {2: 2, 6: 3, 9: 5}  # panel items: their icon frames

ICONS = [(n, f) for n in range(1, 17) for f in range(1, ICON_FRAMES.get(n, 1) + 1)]
items = sheet("items.svg", 1200, 360)
for i, (n, f) in enumerate(ICONS):
    items.part("item%d-%d" % (n, f), A.item(items.doc, n, f), 60 + i % 10 * 120,
               60 + i // 10 * 120)


def icon(n, f=1, s=1.0, x=0, y=0, frames=None):
    return items.use("item%d-%d" % (n, f), frames=frames, s=s, x=x, y=y)


SLOT = 110  # slot and icon size
SLOT_X = [0, 400, 525, 650, 775, 900]  # centres of the five visible places (index 1..5)
SLOT_Y = 642

for n in range(1, 17):
    count = ICON_FRAMES.get(n, 1)
    symbol("l1_obj%d" % n, [icon(n, f, 1.0, frames=F(f) if count > 1 else None)
                            for f in range(1, count + 1)] + [pad(-48, -48, 96, 96)],
           frames=count)

# Pick-ups: the icon drawn at the size it has in its scene, with a pad for the finger; the
# object alone, as in the strip (no shadow of its own).
PICK_SCALE = {1: 0.95, 2: 0.95, 3: 0.95, 4: 1.0, 5: 1.0, 6: 1.0, 7: 0.9, 8: 0.75, 9: 1.1,
              10: 0.85, 11: 1.3, 12: 1.25, 13: 1.0, 14: 0.85, 15: 1.0, 16: 0.9}
for n in range(1, 17):
    s = PICK_SCALE[n]
    h = max(76, 96 * s)
    symbol("l1_thinks%d" % n, [icon(n, 1, s), pad(-h / 2, -h / 2, h, h)])


def mini(name, n, s):
    """A tap-less copy of a pick-up inside a view copy (the copy itself is scaled)."""
    return symbol(name, [icon(n, 1, PICK_SCALE[n] * s)])


# ---------------------------------------------------------------------------- strip, buttons

ui = sheet("ui.svg", 1280, 400)
d = ui.doc
ui.part("close", [d.circle(0, 4, 38, fill="#000000", opacity=0.25),
                  d.circle(0, 0, 38, fill=d.vgrad("#d0644a", "#9e3b2a"), stroke="#5e2016",
                          width=3),
                  A.cross_icon(d)], 560, 70)
ui.part("power", A.power_button(d), 680, 70)

SKIN = ControlSkin("level1", A.WOOD, SLOT)
symbol("l1_slot", SKIN.slot())
symbol("l1_invantory", [SKIN.bar(238, 1062, SLOT_Y)],
       [child("pos%d" % k, "l1_slot", SLOT_X[k], SLOT_Y) for k in range(1, 6)]
       + [child("pos%d" % k, "l1_slot", SLOT_X[k - 5], SLOT_Y + 1000) for k in range(6, 11)]
       + [child("pos%d" % k, "l1_slot", SLOT_X[k - 10], SLOT_Y + 2000) for k in range(11, 16)]
       + [child("obj%d" % n, "l1_obj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
          for n in range(1, 17)])

symbol("l1_prev", SKIN.arrow("prev"))
symbol("l1_next", SKIN.arrow("next"))
symbol("l1_arrowblock", SKIN.block())
symbol("l1_back", SKIN.back())
symbol("l1_stop", SKIN.veil())
symbol("l1_close", [ui.use("close"), pad(-40, -40, 80, 80)])


def hotspot(name, w, h):
    """An invisible area that takes taps over what the picture shows."""
    return symbol(name, [tap_area(0, 0, w, h, "#00000001")])


# ---------------------------------------------------------------------------- panels
# In position (569.1, 275.1); the art spans -300..300 x -250..300 around it.

pan = sheet("panels.svg", 1900, 620)
d = pan.doc


def panel_frame(d, cloth):
    return [d.rrect(-300, -246, 600, 552, 26, fill="#000000", opacity=0.3),
            d.rrect(-300, -250, 600, 550, 26, fill=d.vgrad(A.shade(A.WOOD, 0.15),
                                                           A.shade(A.WOOD, -0.2)),
                    stroke=A.ol(A.WOOD), width=3),
            d.rrect(-276, -226, 552, 502, 16, fill=d.vgrad(A.shade(cloth, 0.15),
                                                           A.shade(cloth, -0.1)),
                    stroke=A.shade(A.WOOD, -0.5), width=2),
            d.rrect(-276, -226, 552, 60, 16, fill="#ffffff", opacity=0.1)]


PANELS = {"case": "#ead9bb", "toys": "#cfe3d4", "remote": "#d8dfe8"}
for i, (name, cloth) in enumerate(PANELS.items()):
    pan.part("frame-" + name, panel_frame(d, cloth), 320 + i * 630, 300)
pan_parts = sheet("panel-things.svg", 1400, 520)
d = pan_parts.doc
pan_parts.part("case-1", A.case_big(d, 1), 220, 300)
pan_parts.part("case-2", A.case_big(d, 2), 620, 300)
pan_parts.part("car-1", A.toy_car(d, 1), 1000, 160)
pan_parts.part("car-2", A.toy_car(d, 2), 1000, 400)
remote_sheet = sheet("remote.svg", 1000, 460)
for f in range(1, 5):
    remote_sheet.part("remote-%d" % f, A.remote(remote_sheet.doc, f), 125 + (f - 1) * 250, 230)

# The case: its clasp takes the pin tool; open, it holds the plant food.
symbol("d123123_1092", [pan_parts.use("case-1", frames=F(1)), pan_parts.use("case-2", frames=F(2)),
                        pad(-180, -90, 360, 200)],
       [child("thinks15", "l1_thinks15", 0, 12, frames=F(2), hand=True)], frames=2,
       cls="d123123_1092")
symbol("l1_pan", [pan.use("frame-case")],
       [child("niddle", "d123123_1092", 0, 60, hand=True),
        child("close_mc", "l1_close", 252, -204)])

# The toy car: a hex bolt holds its battery hatch.
symbol("d123106_1096", [pan_parts.use("car-1", frames=F(1)), pan_parts.use("car-2", frames=F(2)),
                        pad(-156, -90, 312, 176)],
       [child("thinks16", "l1_thinks16", 0, -4, frames=F(2), hand=True)], frames=2,
       cls="d123106_1096")
symbol("l1_pan1", [pan.use("frame-toys")],
       [child("cars_mc", "d123106_1096", 0, 60, hand=True),
        child("close1_mc", "l1_close", 252, -204)])

symbol("l1_rem_btn", [ui.use("power"), pad(-40, -40, 80, 80)])
symbol("d123111_1100", [remote_sheet.use("remote-%d" % f, frames=F(f)) for f in range(1, 5)]
       + [pad(-104, -204, 208, 408)],
       [child("rem_btn", "l1_rem_btn", 0, -150, frames=F(4), hand=True)], frames=4,
       cls="d123111_1100")
symbol("l1_pan2", [pan.use("frame-remote")],
       [child("remote_mc", "d123111_1100", 0, 36, hand=True),
        child("close3_mc", "l1_close", 252, -204)])

# ---------------------------------------------------------------------------- the box (s2)

props = sheet("box.svg", 1000, 500)
props.part("box-1", A.box_closed(props.doc), 250, 320)
props.part("box-2", A.box_open(props.doc), 750, 320)

symbol("d123121_1001", [],
       [child("thinks1", "l1_thinks1", -110, -64, hand=True),
        child("thinks2", "l1_thinks2", 110, -62, hand=True)], cls="d123121_1001")
symbol("l1_db", [props.use("box-1", frames=F(1)), pad(-232, -130, 464, 262),
                 props.use("box-2", frames=F(2))],
       [child("box_in", "d123121_1001", 0, 0, frames=F(2))], frames=2)
# Its view copy (hit4 on "s1" and "s11"), placed scaled.
symbol("l1_dbcopy", [props.use("box-1", frames=F(1)), props.use("box-2", frames=F(2))],
       frames=2)

# ---------------------------------------------------------------------------- TV and stove

tvs = sheet("tv.svg", 1400, 480)
tvs.part("tv-1", A.tv(tvs.doc, False), 350, 230)
tvs.part("tv-2", A.tv(tvs.doc, True), 1050, 230)
TV_S3, TV_S1 = 0.39, 0.18
symbol("l1_tv", [tvs.use("tv-1", F(1), TV_S3), tvs.use("tv-2", F(2), TV_S3)], frames=2)
symbol("l1_tvs", [tvs.use("tv-1", F(1)), tvs.use("tv-2", F(2))], frames=2)
symbol("l1_tvcopy", [tvs.use("tv-1", F(1), TV_S1), tvs.use("tv-2", F(2), TV_S1)], frames=2)

st = sheet("stove.svg", 1400, 480)
for f in (1, 2, 3):
    st.part("stove-%d" % f, A.stove(st.doc, f), 230 + (f - 1) * 460, 250)
SCREW_AT = A.SCREW_CORNER  # the screwdriver on the hearth, in the stove's space
STOVE_S3, STOVE_S1 = 0.75, 0.33

symbol("l1_mini3", [icon(3, 1, PICK_SCALE[3])])
symbol("d12397_1128", [st.use("stove-1", [1, 2]), st.use("stove-3", F(3))],
       [child("thinks3", "l1_mini3", *SCREW_AT, frames=F(3), mouseEnabled=False)], frames=3,
       cls="d12397_1128")
symbol("d12396_1140", [st.use("stove-%d" % f, F(f)) for f in (1, 2, 3)]
       + [pad(-150, -200, 300, 390)],
       [child("thinks3", "l1_thinks3", *SCREW_AT, frames=F(3), hand=True)], frames=3,
       cls="d12396_1140")
symbol("l1_m", [icon(3, 1, PICK_SCALE[3])])
symbol("d12369_983", [st.use("stove-1", F(1)), st.use("stove-3", F(2))],
       [child("m", "l1_m", *SCREW_AT, frames=F(2), mouseEnabled=False)], frames=2,
       cls="d12369_983")

# ---------------------------------------------------------------------------- s6: the table

tb = sheet("table.svg", 1800, 480)
for f in (1, 2, 3):
    tb.part("table-%d" % f, A.table(tb.doc, f), 300 + (f - 1) * 600, 270)
symbol("d12351_1143", [tb.use("table-%d" % f, F(f)) for f in (1, 2, 3)]
       + [pad(-275, -150, 550, 320)],
       [child("thinks4", "l1_thinks4", -150, -8, frames=F(3), hand=True),
        child("thinks13", "l1_thinks13", 0, -8, frames=F(3), hand=True),
        child("thinks5", "l1_thinks5", 150, -8, frames=F(3), hand=True)], frames=3,
       cls="d12351_1143")
symbol("l1_tablecopy", [tb.use("table-1", [1, 2]), tb.use("table-3", F(3))], frames=3)

# ---------------------------------------------------------------------------- s7: the drawers

dr = sheet("drawers.svg", 1400, 440)
dr.part("chest", A.chest(dr.doc), 250, 215)
dr.part("drawer1-1", A.drawer_closed(dr.doc), 700, 90)
dr.part("drawer1-2", A.drawer_open(dr.doc), 700, 300)
dr.part("drawer2-1", A.drawer_closed(dr.doc, True), 1150, 90)
dr.part("drawer2-2", A.drawer_open(dr.doc, True), 1150, 300)
DRAWER_ITEM = (70, -30)  # where the item lies in an open drawer

symbol("d12357_1155", [dr.use("drawer1-1", F(1)), dr.use("drawer1-2", F(2)),
                       pad(-200, -70, 400, 140)],
       [child("thinks7", "l1_thinks7", *DRAWER_ITEM, frames=F(2), hand=True)], frames=2,
       cls="d12357_1155")
symbol("d12358_1151", [dr.use("drawer2-1", F(1)), dr.use("drawer2-2", F(2)),
                       pad(-200, -70, 400, 140)],
       [child("thinks6", "l1_thinks6", *DRAWER_ITEM, frames=F(2), hand=True)], frames=2,
       cls="d12358_1151")
symbol("d123103_1150", [dr.use("chest")],
       [child("draw1_mc", "d12357_1155", 0, -90, hand=True),
        child("draw2_mc", "d12358_1151", 0, 90, hand=True)], cls="d123103_1150")
# The drawers' view copy on "s1" (placed scaled).
mini("l1_mini7", 7, 1)
mini("l1_mini6", 6, 1)
symbol("bnmbmbnmbnm_1055", [dr.use("drawer1-1", F(1)), dr.use("drawer1-2", F(2))],
       [child("thinks7", "l1_mini7", *DRAWER_ITEM, frames=F(2), mouseEnabled=False)], frames=2,
       cls="bnmbmbnmbnm_1055")
symbol("bnmbmbnmbnmcopy_1047", [dr.use("drawer2-1", F(1)), dr.use("drawer2-2", F(2))],
       [child("thinks6", "l1_mini6", *DRAWER_ITEM, frames=F(2), mouseEnabled=False)], frames=2,
       cls="bnmbmbnmbnmcopy_1047")
symbol("bnmbmbmn_1046", [dr.use("chest")],
       [child("draw1_mc", "bnmbmbnmbnm_1055", 0, -90),
        child("draw2_mc", "bnmbmbnmbnmcopy_1047", 0, 90)], cls="bnmbmbmn_1046")

# ---------------------------------------------------------------------------- s8: the pot

pt = sheet("pot.svg", 1650, 530)
for f in range(1, 5):
    pt.part("pot-%d" % f, A.pot(pt.doc, f), 190 + (f - 1) * 360, 290)
FLOWER = (0, -160)

symbol("d123124_1158", [], [child("thinks8", "l1_thinks8", 0, 0, hand=True)],
       cls="d123124_1158")
symbol("d12373_1157", [pt.use("pot-%d" % min(f, 4), F(f)) for f in range(1, 6)]
       + [pad(-155, -70, 310, 270)],
       [child("flower_mc", "d123124_1158", *FLOWER, frames=F(4))], frames=5, cls="d12373_1157")
# The pot's view copy hit2 on "s1" and the copy of its content.
mini("l1_mini8", 8, 1)
symbol("d123124copy_1008", [], [child("think8", "l1_mini8", 0, 0, mouseEnabled=False)],
       cls="d123124copy_1008")
symbol("l1_potcopy", [pt.use("pot-%d" % min(f, 4), F(f)) for f in range(1, 6)],
       [child("pot8_mc", "d123124copy_1008", *FLOWER, frames=F(4))], frames=5)

# ---------------------------------------------------------------------------- s9: the sofa

sf = sheet("sofa.svg", 1900, 700)
sf.part("sofa", A.sofa_body(sf.doc), 340, 260)
for f in (1, 2, 3):
    sf.part("seat-%d" % f, A.seat(sf.doc, f), *((900, 120), (1420, 200), (900, 460))[f - 1])
SEAT_ITEMS = ((-120, 8), (110, 8))

symbol("d12352_1162", [sf.use("seat-%d" % f, F(f)) for f in (1, 2, 3)]
       + [pad(-240, -62, 480, 140)],
       [child("thinks10", "l1_thinks10", *SEAT_ITEMS[0], frames=F(3), hand=True),
        child("thinks14", "l1_thinks14", *SEAT_ITEMS[1], frames=F(3), hand=True)], frames=3,
       cls="d12352_1162")
symbol("d12371_1161", [sf.use("sofa")], [child("seat_mc", "d12352_1162", 0, 40, hand=True)],
       cls="d12371_1161")
mini("l1_mini10", 10, 1)
mini("l1_mini14", 14, 1)
symbol("d12353_1041", [sf.use("seat-1", [1, 2]), sf.use("seat-3", F(3))],
       [child("sobj10_mc", "l1_mini10", *SEAT_ITEMS[0], frames=F(3), mouseEnabled=False),
        child("sobj14_mc", "l1_mini14", *SEAT_ITEMS[1], frames=F(3), mouseEnabled=False)],
       frames=3, cls="d12353_1041")
symbol("shoba_1040", [sf.use("sofa")], [child("seat_mc", "d12353_1041", 0, 40)],
       cls="shoba_1040")
SOFA_S1 = 0.56
mini("l1_sobj9", 9, SOFA_S1)
mini("l1_sobj12", 12, SOFA_S1)

# ---------------------------------------------------------------------------- s10: the clock

ck = sheet("clock.svg", 2200, 1100)
for f in range(1, 8):
    ck.part("clock-%d" % f, A.clock_case(ck.doc, f), 150 + (f - 1) * 300, 300)
for i, name in enumerate(("ned", "pen", "hock")):
    for filled in (0, 1):
        ck.part("%s-%d" % (name, filled + 1), A.clock_part(ck.doc, name, filled),
                150 + i * 300 + filled * 150, 800)


def part(name, pad_box):
    return symbol("l1_" + name, [ck.use("%s-1" % name, F(1)), ck.use("%s-2" % name, F(2)),
                                 pad(*pad_box)], frames=2)


part("ned", (-50, -50, 100, 100))
part("pen", (-40, -10, 80, 180))
part("hock", (-40, -40, 80, 80))
symbol("l1_hocpen", [pad(-36, -36, 72, 72)])   # the latch pin, drawn by the clock's frame 2
symbol("l1_line", [pad(-60, -34, 120, 68)])     # the cord slot, drawn by the clock's frame 3

PIN_AT = (101, 80)
SLOT_AT = (0, 26)
symbol("d12379_1164", [ck.use("clock-%d" % f, F(f)) for f in range(1, 8)], [
    child("ned_mc", "l1_ned", *A.CLOCK_PARTS["ned"], frames=F(1), hand=True),
    child("pen_mc", "l1_pen", *A.CLOCK_PARTS["pen"], frames=F(1), hand=True),
    child("hock_mc", "l1_hock", *A.CLOCK_PARTS["hock"], frames=F(1), hand=True),
    child("hocpen_mc", "l1_hocpen", *PIN_AT, frames=F(2), hand=True),
    child("line_mc", "l1_line", *SLOT_AT, frames=F(3), hand=True),
], frames=7, cls="d12379_1164")

for name in ("ned", "pen", "hock"):
    symbol("l1_copypart_" + name, [ck.use("%s-1" % name, F(1)), ck.use("%s-2" % name, F(2))],
           frames=2)
symbol("l1_copykey", [icon(11, 1, 0.45)])


def clock_copy(cls):
    return symbol(cls, [ck.use("clock-%d" % f, F(f)) for f in range(1, 8)], [
        child("ned_mc", "l1_copypart_ned", *A.CLOCK_PARTS["ned"], frames=F(1),
              mouseEnabled=False),
        child("pen_mc", "l1_copypart_pen", *A.CLOCK_PARTS["pen"], frames=F(1),
              mouseEnabled=False),
        child("hock_mc", "l1_copypart_hock", *A.CLOCK_PARTS["hock"], frames=F(1),
              mouseEnabled=False),
        child("key", "l1_copykey", 0, 212, frames=F(7), mouseEnabled=False),
    ], frames=7, cls=cls)


clock_copy("d12377_1010")
clock_copy("d12380_1168")

# ---------------------------------------------------------------------------- s11: the door

dsh = sheet("door.svg", 1300, 620)
for f in (1, 2, 3):
    dsh.part("door-%d" % f, A.door(dsh.doc, f), 250 + (f - 1) * 420, 300)
symbol("d12382_1169", [dsh.use("door-%d" % f, F(f)) for f in (1, 2, 3)]
       + [pad(-172, -262, 344, 524)], frames=3, cls="d12382_1169")

# ---------------------------------------------------------------------------- the lamp (s1)

lp = sheet("lamp.svg", 1200, 420)
for i, light in enumerate((0, 0.5, 1)):
    lp.part("lamp-%d" % i, A.lamp(lp.doc, light), 200 + i * 400, 100)
FLICKER = [0, 1, 0, 0.5, 1, 0, 1, 0.5, 0, 1, 0.5, 0, 1]  # frames 1..13; it rests on 13
symbol("d123249_1175", [lp.use("lamp-%d" % {0: 0, 0.5: 1, 1: 2}[v], F(f))
                        for f, v in enumerate(FLICKER, 1)],
       frames=13, cls="d123249_1175", stops=[13], autoplay=True)

# ---------------------------------------------------------------------------- the overview

# Where the things stand on "s1": (x, y, scale) of each view copy.
DOOR_S1 = (125, 301, 0.56)
CLOCK_S1 = (290, 200, 0.42)
CHEST_S1 = (430, 395, 0.30)
SOFA_AT = (700, 385, SOFA_S1)
TABLE_S1 = (955, 416, 0.26)
STOVE_AT = (1095, 405, STOVE_S1)
TV_AT = (1216, 326)
BOX_S1 = (125, 652, 0.38)
POT_S1 = (1160, 676, 0.5)
LAMP_AT = (508, 0)

HQ = {  # link -> hotspot rectangle on "s1", each over its object only
    1: (356, 325, 148, 135), 2: (515, 292, 370, 246), 3: (880, 350, 146, 118),
    4: (1030, 336, 132, 134), 5: (25, 148, 200, 305), 6: (30, 596, 190, 112),
    7: (1072, 610, 176, 180), 8: (232, 84, 116, 236),
}
# Links over two things: further rectangles on "s1" (hq4 leads to the stove and the TV both;
# the wall between them is not part of it).
HQ_MORE = {4: [(1154, 282, 126, 174)]}  # to the screen's edge
for n, (x, y, w, h) in HQ.items():
    symbol("l1_hq%d" % n, [tap_area(0, 0, w, h, "#00000001")]
           + [tap_area(mx - x, my - y, mw, mh, "#00000001")
              for mx, my, mw, mh in HQ_MORE.get(n, ())])
# "s3": the stove and the TV on its cabinet
ZHIT = {1: (178, 175, 304, 305), 2: (655, 240, 390, 256)}
for n, (x, y, w, h) in ZHIT.items():
    hotspot("l1_zhit%d" % n, w, h)

scenes = {}


def scene(f, parts):
    sh = sheet("scene%d.svg" % f, 1280, 800)
    sh.part("s%d" % f, parts(sh.doc))
    scenes[f] = sh


def overview(d):
    out = [A.wall(d, 0, 0, 1280, 448), A.floor(d, 0, 448, 1280, 352),
           A.skirting(d, 0, 430, 1280, 18), d.rect(0, 448, 1280, 12, fill="#000000",
                                                   opacity=0.12),
           A.window(d, 600, 76, 200, 196),
           A.rug(d, 700, 528, 250, 48),
           A.picture_frame(d, 380, 200, 90, 70),
           A.picture_frame(d, 905, 250, 60, 80),
           # the stove's pipe and the TV's cabinet
           d.rect(1086, 0, 20, 345, fill=d.hgrad(A.shade(A.IRON, 0.2), A.shade(A.IRON, -0.2))),
           d.rrect(1082, 150, 28, 10, 3, fill=A.shade(A.IRON, 0.3)),
           d.shadow(1216, 452, 64, 8, 0.3),
           A.rr(d, 1160, 368, 112, 80, 6, A.WOOD),
           d.rrect(1168, 378, 44, 60, 3, fill="none", stroke=A.shade(A.WOOD, -0.3), width=1.5),
           d.rrect(1220, 378, 44, 60, 3, fill="none", stroke=A.shade(A.WOOD, -0.3), width=1.5),
           # the door, with a warm light glow of the lamp
           at(A.door(d, 1), DOOR_S1[0], DOOR_S1[1], DOOR_S1[2]),
           d.rect(0, 780, 1280, 20, fill="#000000", opacity=0.08)]
    return out


scene(1, overview)


def plain_room(floor_y, extra=()):
    def draw(d):
        return [A.room_back(d, floor_y)] + [e(d) for e in extra]
    return draw


def s2_back(d):
    return [A.room_back(d, 400),
            # the door's frame at the left edge: the box stands beside it
            d.rect(0, 0, 70, 400, fill=d.vgrad(A.CREAM, A.shade(A.CREAM, -0.15)),
                   stroke=A.ol(A.CREAM), width=2),
            d.rect(0, 0, 50, 400, fill=A.DOOR),
            A.rug(d, 640, 690, 560, 90)]


def s3_back(d):
    return [A.room_back(d, 470),
            d.rect(307, 0, 46, 190, fill=d.hgrad(A.shade(A.IRON, 0.2), A.shade(A.IRON, -0.2))),
            d.rrect(299, 70, 62, 16, 4, fill=A.shade(A.IRON, 0.3)),
            d.shadow(850, 492, 250, 14, 0.3),
            A.rr(d, 660, 420, 380, 72, 8, A.WOOD),
            d.rrect(680, 432, 160, 50, 4, fill="none", stroke=A.shade(A.WOOD, -0.3), width=2),
            d.rrect(860, 432, 160, 50, 4, fill="none", stroke=A.shade(A.WOOD, -0.3), width=2),
            A.knob(d, 830, 457, 5), A.knob(d, 870, 457, 5),
            A.picture_frame(d, 560, 120, 90, 110)]


TV_S4 = (640, 250, 0.8)  # the TV up close, standing on its cabinet above the strip


def s4_back(d):
    top = TV_S4[1] + 234 * TV_S4[2]
    return [A.room_back(d, 520), d.shadow(640, top + 104, 380, 16, 0.3),
            A.rr(d, 290, top, 700, 104, 10, A.WOOD),
            d.rrect(310, top + 16, 320, 72, 4, fill="none", stroke=A.shade(A.WOOD, -0.3),
                    width=2.5),
            d.rrect(650, top + 16, 320, 72, 4, fill="none", stroke=A.shade(A.WOOD, -0.3),
                    width=2.5),
            A.knob(d, 612, top + 52, 6), A.knob(d, 668, top + 52, 6),
            A.picture_frame(d, 80, 150, 120, 150), A.picture_frame(d, 1080, 180, 110, 90)]


def s5_back(d):
    return [A.room_back(d, 520),
            d.rect(618, 0, 44, 140, fill=d.hgrad(A.shade(A.IRON, 0.2), A.shade(A.IRON, -0.2))),
            d.rrect(610, 60, 60, 16, 4, fill=A.shade(A.IRON, 0.3)),
            # a basket of logs beside the stove
            d.shadow(960, 520, 110, 12, 0.25),
            A.rr(d, 870, 420, 180, 100, 16, "#b58a4f"),
            [d.line(880, y, 1040, y, A.shade("#b58a4f", -0.3), 2) for y in (445, 470, 495)],
            A.logs(d, 960, 420, 0.9)]


def s9_back(d):
    return [A.room_back(d, 440), A.window(d, 500, 40, 280, 150), A.rug(d, 640, 560, 520, 90)]


def s10_back(d):
    return [A.room_back(d, 670), A.picture_frame(d, 150, 180, 140, 110),
            A.picture_frame(d, 990, 230, 110, 140)]


def s11_back(d):
    return [A.room_back(d, 562), A.rug(d, 640, 690, 420, 70)]


def s12_back(d):
    """Inside the clock's base drawer, close up: dark velvet in a wooden box."""
    c = A.CHERRY
    return [A.wall(d, 0, 0, 1280, 800),
            d.rrect(140, 120, 1000, 470, 30, fill=d.vgrad(A.shade(c, 0.15), A.shade(c, -0.2)),
                   stroke=A.ol(c), width=4),
            d.rrect(190, 165, 900, 380, 20, fill=d.vgrad("#3a1424", "#5c2238")),
            d.rrect(190, 165, 900, 40, 20, fill="#000000", opacity=0.35),
            d.rrect(560, 540, 160, 36, 12, fill=d.vgrad(A.shade(A.BRASS, 0.2), A.BRASS),
                    stroke=A.ol(A.BRASS), width=2),
            A.glow(d, 640, 360, 220, A.GLOW, 0.18)]


scene(2, s2_back)
scene(3, s3_back)
scene(4, s4_back)
scene(5, s5_back)
scene(6, plain_room(500, [lambda d: A.picture_frame(d, 980, 120, 120, 100),
                          lambda d: A.window(d, 130, 80, 180, 200)]))
scene(7, plain_room(510, [lambda d: A.picture_frame(d, 200, 140, 110, 130)]))
scene(8, plain_room(500, [lambda d: A.window(d, 960, 70, 200, 220)]))
scene(9, s9_back)
scene(10, s10_back)
scene(11, s11_back)
scene(12, s12_back)

level_art = [scenes[f].use("s%d" % f, F(f)) for f in range(1, 13)]

PANEL_IN, PANEL_OUT = (569.1, 275.1), (416.45, 1207.75)
kids = []
# s1: view copies first, the links above them.
kids.append(child("draws_mc", "bnmbmbmn_1046", CHEST_S1[0], CHEST_S1[1], frames=F(1),
                  scale=CHEST_S1[2], mouseEnabled=False, mouseChildren=False))
kids += [child("shoba_mc", "shoba_1040", SOFA_AT[0], SOFA_AT[1], frames=F(1), scale=SOFA_S1,
               mouseEnabled=False, mouseChildren=False),
         child("sobj9_mc", "l1_sobj9", SOFA_AT[0] - 190 * SOFA_S1, SOFA_AT[1] + 200 * SOFA_S1,
               frames=F(1), mouseEnabled=False),
         child("sobj12_mc", "l1_sobj12", SOFA_AT[0] + 190 * SOFA_S1,
               SOFA_AT[1] + 200 * SOFA_S1, frames=F(1), mouseEnabled=False)]
kids.append(child("hit9", "l1_tablecopy", TABLE_S1[0], TABLE_S1[1], frames=F(1),
                  scale=TABLE_S1[2], mouseEnabled=False))
kids += [child("hit8", "d12369_983", STOVE_AT[0], STOVE_AT[1], frames=F(1), scale=STOVE_S1,
               mouseEnabled=False, mouseChildren=False),
         child("hit7", "l1_tvcopy", TV_AT[0], TV_AT[1], frames=F(1), mouseEnabled=False)]
kids.append(child("hit3", "d12377_1010", CLOCK_S1[0], CLOCK_S1[1], frames=F(1),
                  scale=CLOCK_S1[2], mouseEnabled=False, mouseChildren=False))
kids.append(child("hit4", "l1_dbcopy", BOX_S1[0], BOX_S1[1], frames=F(1), scale=BOX_S1[2],
                  mouseEnabled=False))
kids.append(child("hit2", "l1_potcopy", POT_S1[0], POT_S1[1], frames=F(1), scale=POT_S1[2],
                  mouseEnabled=False, mouseChildren=False))
for n, (x, y, w, h) in HQ.items():
    kids.append(child("hq%d" % n, "l1_hq%d" % n, x, y, frames=F(1), hand=True))
kids.append(child("lamp_mc", "d123249_1175", LAMP_AT[0], LAMP_AT[1], frames=F(1),
                  mouseEnabled=False))
# s2
kids.append(child("db_mc", "l1_db", 640, 330, frames=F(2), hand=True))
# s3
kids += [child("smog_mc", "d12397_1128", 330, 330, frames=F(3), scale=STOVE_S3,
               mouseEnabled=False, mouseChildren=False),
         child("tv_mc", "l1_tv", 850, 330, frames=F(3), mouseEnabled=False),
         child("zhit1", "l1_zhit1", *ZHIT[1][:2], frames=F(3), hand=True),
         child("zhit2", "l1_zhit2", *ZHIT[2][:2], frames=F(3), hand=True)]
# s4, s5, s6, s7, s8, s9, s10
kids += [child("tvs_mc", "l1_tvs", TV_S4[0], TV_S4[1], frames=F(4), scale=TV_S4[2],
               mouseEnabled=False),
         child("smog1_mc", "d12396_1140", 640, 330, frames=F(5), hand=True),
         child("t1_mc", "d12351_1143", 640, 330, frames=F(6), hand=True),
         child("draw_mc", "d123103_1150", 640, 330, frames=F(7)),
         child("pot_mc", "d12373_1157", 640, 318, frames=F(8), scale=1.12, hand=True),
         child("shofa_mc", "d12371_1161", 640, 300, frames=F(9)),
         child("thinks9", "l1_thinks9", 450, 500, frames=F(9), hand=True),
         child("thinks12", "l1_thinks12", 830, 500, frames=F(9), hand=True),
         child("clocks_mc", "d12379_1164", 640, 312, frames=F(10))]
# s11
kids += [child("fdoor_mc", "d12382_1169", 640, 300, frames=F(11), hand=True),
         child("hit4", "l1_dbcopy", 170, 500, frames=F(11), scale=0.5, mouseEnabled=False),
         child("clock_mc", "d12380_1168", 1010, 240, frames=F(11), scale=0.6,
               mouseEnabled=False, mouseChildren=False)]
# s12: the key in the clock's base drawer
kids.append(child("thinks11", "l1_thinks11", 640, 360, frames=F(12), hand=True))

# Level-wide clips, on every frame, above the scenes.
kids += [child("bck_btn", "l1_back", 20, 16, hand=True, visible=False),
         child("stop_mc", "l1_stop", 0, 0, visible=False),
         child("pan_mc", "l1_pan", PANEL_OUT[0], PANEL_OUT[1]),
         child("pan1_mc", "l1_pan1", PANEL_OUT[0], PANEL_OUT[1]),
         child("pan2_mc", "l1_pan2", PANEL_OUT[0], PANEL_OUT[1]),
         child("invantory", "l1_invantory", 0, 0),
         *page_arrows("l1_prev", "l1_next", "l1_arrowblock", SLOT_Y)]

symbol("level1", level_art, kids, frames=12, cls="level1",
       labels={"s%d" % f: f for f in range(1, 13)})

for s in SHEETS:
    s.write(OUT.art)
SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level1"), len(DOC.symbols), "symbols,", len(SHEETS), "sheets")
