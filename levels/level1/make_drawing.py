#!/usr/bin/env python3
"""Writes assets/drawings/level1.json: the drawings of level 1 (one room, twelve scenes).

Run from anywhere:  python3 levels/level1/make_drawing.py
The art is placeholder drawing: boxes with captions, so every prop, pick-up, item icon and
frame can be told apart and read on screen.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from drawkit import box, ellipse, flat, line, paint, poly, rect, rrect, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level1.json"))

SYMBOLS = []


# ---------------------------------------------------------------------------- primitives

def child(name, symbol, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    for k, v in kw.items():
        c[k] = v
    return c


def symbol(name, art=(), children=(), frames=1, cls=None, labels=None, stops=None,
           autoplay=False):
    s = {"name": name, "frames": frames, "art": list(art), "children": list(children)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    if stops:
        s["stops"] = stops
    if autoplay:
        s["autoplay"] = True
    SYMBOLS.append(s)
    return name


# ---------------------------------------------------------------------------- items

# item number -> (short name, colour)
ITEMS = {
    1: ("Pendulum", "#c0392b"),
    2: ("Case", "#8e44ad"),
    3: ("Screwdriver", "#d35400"),
    4: ("Hex key", "#7f8c8d"),
    5: ("Pin tool", "#2980b9"),
    6: ("Toy box", "#16a085"),
    7: ("Matches", "#e67e22"),
    8: ("Small key", "#b7950b"),
    9: ("Remote", "#34495e"),
    10: ("Clock hook", "#6c3483"),
    11: ("DOOR KEY", "#f1c40f"),
    12: ("Clock hand", "#1f618d"),
    13: ("Seat lever", "#a04000"),
    14: ("Cord", "#117a65"),
    15: ("Plant food", "#27ae60"),
    16: ("Battery", "#cb4335"),
}

# Icon frames of the panel items (frame -> caption).
ICON_FRAMES = {
    2: {1: "Case", 2: "Case (clasp open)"},
    6: {1: "Toy box", 2: "Toy box (open)", 3: "Toy box (car used)"},
    9: {1: "Remote (empty)", 2: "Remote (loading)", 3: "Remote (starting)",
        4: "Remote (ready)", 5: "Remote + battery"},
}

SLOT = 110  # slot and icon size
SLOT_X = [0, 400, 525, 650, 775, 900]  # centres of the five visible places (index 1..5)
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
    return symbol("l1_obj%d" % n, art, frames=count)


def pickup(n, w=96, h=66):
    """A pick-up in a scene: the object with its caption and a 'take' hint."""
    label, colour = ITEMS[n]
    return symbol("l1_thinks%d" % n, flat(
        rrect(-w / 2, -h / 2, w, h, 12, colour, "#ffffff", 3),
        text(-w / 2 + 2, -h / 2 + 4, w - 4, 30, label, 15, "#ffffff", "center", True),
        text(-w / 2 + 2, h / 2 - 24, w - 4, 20, "(take)", 13, "#ffffffcc", "center"),
    ))


def mini(name, n, w=60, h=34):
    """A small, tap-less copy of a pick-up inside a view copy."""
    label, colour = ITEMS[n]
    return symbol(name, flat(
        rrect(-w / 2, -h / 2, w, h, 6, colour, "#ffffff", 1),
        text(-w / 2, -9, w, 18, label, 11, "#ffffff", "center", True)))


for n in ITEMS:
    item_icon(n)
    pickup(n)

# ---------------------------------------------------------------------------- common clips

symbol("l1_slot", [rrect(-SLOT / 2, -SLOT / 2, SLOT, SLOT, 10, "#2b2b2b", "#9a9a9a", 2)])

symbol("l1_invantory", flat(
    rect(240, 578, 800, 130, "#1b1b1bdd", "#777777", 2),
    text(250, 580, 200, 18, "INVENTORY", 13, "#bbbbbb", "left", True),
), [child("pos%d" % k, "l1_slot", SLOT_X[k], SLOT_Y) for k in range(1, 6)]
  + [child("pos%d" % k, "l1_slot", SLOT_X[k - 5], SLOT_Y + 1000) for k in range(6, 11)]
  + [child("pos%d" % k, "l1_slot", SLOT_X[k - 10], SLOT_Y + 2000) for k in range(11, 16)]
  + [child("obj%d" % n, "l1_obj%d" % n, -200 - 10 * n, SLOT_Y, hand=True) for n in ITEMS])

symbol("l1_prev", box(-45, -45, 90, 90, "#3d7ebf", "< PAGE", 16))
symbol("l1_next", box(-45, -45, 90, 90, "#3d7ebf", "PAGE >", 16))
symbol("l1_arrowblock", [rect(-47, -47, 94, 94, "#00000001")])  # takes taps, shows nothing
symbol("l1_back", box(0, 0, 150, 56, "#c0392b", "< BACK", 20, stroke="#ffffff"))
symbol("l1_stop", [rect(0, 0, 1280, 576, "#000000aa")])
symbol("l1_close", box(-70, -24, 140, 48, "#922b21", "X  CLOSE", 18, stroke="#ffffff"))


def hotspot(name, w, h, caption, colour="#ffffff"):
    return symbol(name, [
        rect(0, 0, w, h, colour + "10", colour + "cc", 2),
        rect(0, 0, w, 26, "#00000088"),
        text(4, 3, w - 8, 22, caption, 16, "#ffffff", "left", True),
    ])


# ---------------------------------------------------------------------------- panels
# In position (569.1, 275.1); the art spans -300..300 x -250..300 around it.

def panel_art(title, colour):
    return flat(
        rrect(-300, -250, 600, 550, 18, colour, "#ffffff", 4),
        text(-280, -236, 440, 30, title, 22, "#ffffff", "left", True),
    )


symbol("d123123_1092", flat(
    box(-170, -110, 340, 220, "#5d6d7e", "Clasp: locked\n(use the pin tool)", 20, frames=[1, 1]),
    box(-170, -110, 340, 220, "#85929e", "Clasp open", 20, frames=[2, 2]),
    text(-290, 200, 580, 30, "Select an item below, then tap the clasp.", 16, "#dddddd"),
), [child("thinks15", "l1_thinks15", 0, 60, frames=[2, 2], hand=True)], frames=2,
    cls="d123123_1092")
symbol("l1_pan", panel_art("Close-up: the case", "#4a235a"),
       [child("niddle", "d123123_1092", 0, 40, hand=True),
        child("close_mc", "l1_close", 200, -212)])

symbol("d123106_1096", flat(
    box(-170, -100, 340, 200, "#117864", "Toy car: wheel nut\n(needs the hex key)", 20,
        frames=[1, 1]),
    box(-170, -100, 340, 200, "#1abc9c", "Toy car opened", 20, frames=[2, 2]),
    text(-290, 190, 580, 30, "Select an item below, then tap the car.", 16, "#dddddd"),
    ellipse(-150, 80, 60, 60, "#222222", frames=[1, 2]),
    ellipse(90, 80, 60, 60, "#222222", frames=[1, 2]),
), [child("thinks16", "l1_thinks16", 0, 50, frames=[2, 2], hand=True)], frames=2,
    cls="d123106_1096")
symbol("l1_pan1", panel_art("Close-up: the toy box", "#0e4d40"),
       [child("cars_mc", "d123106_1096", 0, 30, hand=True),
        child("close1_mc", "l1_close", 200, -212)])

symbol("l1_rem_btn", flat(ellipse(-40, -40, 80, 80, "#e74c3c", "#ffffff", 3),
                          text(-40, -12, 80, 24, "POWER", 16, "#ffffff", "center", True)))
symbol("d123111_1100", flat(
    rrect(-110, -200, 220, 420, 30, "#2c3e50", "#ffffff", 3),
    text(-100, -190, 200, 26, "REMOTE", 20, "#ffffff", "center", True),
    text(-100, -150, 200, 60, "No battery.\nPut one in.", 18, "#f5b7b1", "center", False,
         frames=[1, 1]),
    text(-100, -150, 200, 60, "Battery in...", 18, "#f9e79f", "center", False, frames=[2, 2]),
    text(-100, -150, 200, 60, "Starting up...", 18, "#f9e79f", "center", False, frames=[3, 3]),
    text(-100, -150, 200, 60, "Ready: press\nPOWER at the TV", 18, "#abebc6", "center", False,
         frames=[4, 4]),
    rect(-60, -60, 120, 120, "#1c2833", "#566573", 2, frames=[1, 3]),
), [child("rem_btn", "l1_rem_btn", 0, 40, frames=[4, 4], hand=True)], frames=4,
    cls="d123111_1100")
symbol("l1_pan2", panel_art("Close-up: the remote", "#1b2631"),
       [child("remote_mc", "d123111_1100", 0, 50, hand=True),
        child("close3_mc", "l1_close", 200, -212)])

# ---------------------------------------------------------------------------- s2: the box

symbol("d123121_1001", [],
       [child("thinks1", "l1_thinks1", -80, 20, hand=True),
        child("thinks2", "l1_thinks2", 80, 20, hand=True)], cls="d123121_1001")
symbol("l1_db", flat(
    box(-220, -130, 440, 260, "#6e2c00", "BOX (closed)\ntap to open", 26, frames=[1, 1]),
    rrect(-220, -130, 440, 260, 10, "#a04000", "#ffffff", 3, frames=[2, 2]),
    text(-210, -120, 420, 30, "BOX (open)", 24, "#ffffff", "center", True, frames=[2, 2]),
), [child("box_in", "d123121_1001", 0, 0, frames=[2, 2])], frames=2)
# Its view copy (hit4 on "s1" and "s11").
symbol("l1_dbcopy", flat(
    box(-80, -45, 160, 90, "#6e2c00", "Box: closed", 15, frames=[1, 1]),
    box(-80, -45, 160, 90, "#a04000", "Box: open", 15, frames=[2, 2]),
), frames=2)

# ---------------------------------------------------------------------------- s3, s4, s5

symbol("l1_tv", flat(
    box(-130, -90, 260, 180, "#17202a", "TV: off", 22, stroke="#aaaaaa", frames=[1, 1]),
    box(-130, -90, 260, 180, "#2e86c1", "TV: ON\n'12-1-10'", 22, stroke="#ffffff",
        frames=[2, 2]),
), frames=2)
symbol("l1_tvs", flat(
    rrect(-330, -210, 660, 420, 20, "#111111", "#bbbbbb", 6),
    box(-300, -180, 600, 330, "#17202a", "TV: off\n(switch it on with the remote)", 26,
        stroke="#333333", frames=[1, 1]),
    box(-300, -180, 600, 330, "#2e86c1", "TV ON\nClock parts: hand, pendulum, hook", 26,
        stroke="#ffffff", frames=[2, 2]),
), frames=2)
# The copy of the stove on "s3".
symbol("l1_mini3", flat(rrect(-34, -16, 68, 32, 6, ITEMS[3][1], "#ffffff", 1),
                        text(-34, -9, 68, 18, "Screwdriver", 11, "#ffffff", "center", True)))
symbol("d12397_1128", flat(
    box(-120, -90, 240, 180, "#424949", "Stove: cold", 20, frames=[1, 2]),
    box(-120, -90, 240, 180, "#e74c3c", "Stove: burning", 20, frames=[3, 3]),
), [child("thinks3", "l1_mini3", 0, 60, frames=[3, 3], mouseEnabled=False)], frames=3,
    cls="d12397_1128")
symbol("d12396_1140", flat(
    rrect(-230, -170, 460, 340, 16, "#424949", "#ffffff", 3, frames=[1, 2]),
    text(-220, -150, 440, 70, "STOVE: cold\n(light it with matches)", 24, "#ffffff", "center",
         True, frames=[1, 2]),
    rrect(-230, -170, 460, 340, 16, "#cb4335", "#ffffff", 3, frames=[3, 3]),
    text(-220, -150, 440, 40, "STOVE: burning", 24, "#ffffff", "center", True, frames=[3, 3]),
    poly([-60, 120, 0, 20, 60, 120], "#f4d03f", frames=[3, 3]),
), [child("thinks3", "l1_thinks3", 150, 100, frames=[3, 3], hand=True)], frames=3,
    cls="d12396_1140")
# Its view copy hit8 on "s1": part m is the screwdriver in the fire.
symbol("l1_m", flat(rrect(-34, -14, 68, 28, 6, ITEMS[3][1], "#ffffff", 1),
                    text(-34, -8, 68, 16, "Screwdriver", 10, "#ffffff", "center", True)))
symbol("d12369_983", flat(
    box(-70, -50, 140, 100, "#424949", "Stove: cold", 15, frames=[1, 1]),
    box(-70, -50, 140, 100, "#cb4335", "Stove: burning", 15, frames=[2, 2]),
), [child("m", "l1_m", 0, 30, frames=[2, 2], mouseEnabled=False)], frames=2, cls="d12369_983")

# ---------------------------------------------------------------------------- s6: the table

symbol("d12351_1143", flat(
    rrect(-300, -150, 600, 300, 16, "#784212", "#ffffff", 3),
    text(-290, -140, 580, 70, "TABLE: its drawer is screwed shut\n(use the screwdriver)", 24,
         "#ffffff", "center", True, frames=[1, 1]),
    text(-290, -140, 580, 40, "TABLE: unscrewing...", 24, "#ffffff", "center", True,
         frames=[2, 2]),
    text(-290, -140, 580, 40, "TABLE: drawer open", 24, "#ffffff", "center", True,
         frames=[3, 3]),
    rect(-250, -40, 500, 160, "#a0522d", "#000000", 2, frames=[2, 3]),
), [child("thinks4", "l1_thinks4", -160, 40, frames=[3, 3], hand=True),
    child("thinks13", "l1_thinks13", 0, 40, frames=[3, 3], hand=True),
    child("thinks5", "l1_thinks5", 160, 40, frames=[3, 3], hand=True)], frames=3,
    cls="d12351_1143")
symbol("l1_tablecopy", flat(
    box(-80, -50, 160, 100, "#784212", "Table: shut", 15, frames=[1, 2]),
    box(-80, -50, 160, 100, "#a0522d", "Table: open", 15, frames=[3, 3]),
), frames=3)

# ---------------------------------------------------------------------------- s7: the drawers

symbol("d12357_1155", flat(
    box(-200, -70, 400, 140, "#5b2c6f", "DRAWER 1 (closed) - tap to open", 20, frames=[1, 1]),
    rrect(-200, -70, 400, 140, 8, "#a569bd", "#ffffff", 3, frames=[2, 2]),
    text(-190, -64, 380, 26, "DRAWER 1 (open)", 20, "#ffffff", "center", True, frames=[2, 2]),
), [child("thinks7", "l1_thinks7", 0, 20, frames=[2, 2], hand=True)], frames=2,
    cls="d12357_1155")
symbol("d12358_1151", flat(
    box(-200, -70, 400, 140, "#1a5276", "DRAWER 2 (locked)\nuse the small key", 20,
        frames=[1, 1]),
    rrect(-200, -70, 400, 140, 8, "#5dade2", "#ffffff", 3, frames=[2, 2]),
    text(-190, -64, 380, 26, "DRAWER 2 (open)", 20, "#ffffff", "center", True, frames=[2, 2]),
), [child("thinks6", "l1_thinks6", 0, 20, frames=[2, 2], hand=True)], frames=2,
    cls="d12358_1151")
symbol("d123103_1150", [rrect(-230, -190, 460, 380, 10, "#4d3319", "#ffffff", 3)],
       [child("draw1_mc", "d12357_1155", 0, -90, hand=True),
        child("draw2_mc", "d12358_1151", 0, 90, hand=True)], cls="d123103_1150")
# The drawers' view copy on "s1".
mini("l1_mini7", 7)
mini("l1_mini6", 6)
symbol("bnmbmbnmbnm_1055", flat(
    box(-80, -26, 160, 52, "#5b2c6f", "Drawer 1: shut", 13, frames=[1, 1]),
    rrect(-80, -26, 160, 52, 6, "#a569bd", "#ffffff", 2, frames=[2, 2]),
), [child("thinks7", "l1_mini7", 0, 0, frames=[2, 2], mouseEnabled=False)], frames=2,
    cls="bnmbmbnmbnm_1055")
symbol("bnmbmbnmbnmcopy_1047", flat(
    box(-80, -26, 160, 52, "#1a5276", "Drawer 2: locked", 13, frames=[1, 1]),
    rrect(-80, -26, 160, 52, 6, "#5dade2", "#ffffff", 2, frames=[2, 2]),
), [child("thinks6", "l1_mini6", 0, 0, frames=[2, 2], mouseEnabled=False)], frames=2,
    cls="bnmbmbnmbnmcopy_1047")
symbol("bnmbmbmn_1046", [rrect(-90, -64, 180, 128, 6, "#4d3319", "#ffffff", 2)],
       [child("draw1_mc", "bnmbmbnmbnm_1055", 0, -30),
        child("draw2_mc", "bnmbmbnmbnmcopy_1047", 0, 32)], cls="bnmbmbmn_1046")

# ---------------------------------------------------------------------------- s8: the pot

symbol("d123124_1158", [ellipse(-70, -70, 140, 140, "#f1948a", "#ffffff", 2)],
       [child("thinks8", "l1_thinks8", 0, 0, hand=True)], cls="d123124_1158")
POT_TITLES = {1: "POT: dry soil\n(feed the plant)", 2: "POT: the plant drinks...",
              3: "POT: a bud grows...", 4: "POT: the flower opened",
              5: "POT: the flower (empty)"}
pot_art = [rrect(-300, -235, 600, 450, 16, "#ffffff10", "#ffffff40", 1),
           poly([-150, 0, 150, 0, 110, 200, -110, 200], "#935116", "#ffffff", 3)]
for f, t in POT_TITLES.items():
    pot_art.append(text(-300, -230, 600, 70, t, 24, "#ffffff", "center", True, [f, f]))
pot_art += [line([0, 0, 0, -60], "#27ae60", 8, [2, 5]),
            ellipse(-30, -110, 60, 60, "#58d68d", None, 2, [3, 3]),
            ellipse(-80, -160, 160, 160, "#ec7063", "#ffffff", 2, [5, 5])]
symbol("d12373_1157", pot_art, [child("flower_mc", "d123124_1158", 0, -80, frames=[4, 4])],
       frames=5, cls="d12373_1157")
# The pot's view copy hit2 on "s1" and the copy of its content.
mini("l1_mini8", 8, 54, 28)
symbol("d123124copy_1008", [ellipse(-34, -24, 68, 48, "#f1948a")],
       [child("think8", "l1_mini8", 0, 0, mouseEnabled=False)], cls="d123124copy_1008")
potc = [poly([-50, 10, 50, 10, 36, 70, -36, 70], "#935116", "#ffffff", 2)]
for f, t in {1: "Pot: dry", 2: "Pot: wet", 3: "Pot: bud", 4: "Pot: flower",
             5: "Pot: flower"}.items():
    potc.append(text(-80, -78, 160, 20, t, 14, "#ffffff", "center", True, [f, f]))
potc.append(ellipse(-34, -52, 68, 56, "#ec7063", None, 2, [5, 5]))
symbol("l1_potcopy", potc, [child("pot8_mc", "d123124copy_1008", 0, -26, frames=[4, 4])],
       frames=5)

# ---------------------------------------------------------------------------- s9: the sofa

symbol("d12352_1162", flat(
    box(-200, -60, 400, 120, "#7d6608", "SEAT: stuck\n(use the seat lever)", 20, frames=[1, 1]),
    box(-200, -60, 400, 120, "#9a7d0a", "SEAT: lifting...", 20, frames=[2, 2]),
    rrect(-200, -60, 400, 120, 10, "#d4ac0d", "#ffffff", 3, frames=[3, 3]),
    text(-190, -56, 380, 24, "SEAT: lifted", 18, "#000000", "center", True, frames=[3, 3]),
), [child("thinks10", "l1_thinks10", -80, 20, frames=[3, 3], hand=True),
    child("thinks14", "l1_thinks14", 80, 20, frames=[3, 3], hand=True)], frames=3,
    cls="d12352_1162")
symbol("d12371_1161", flat(
    rrect(-320, -150, 640, 300, 30, "#7e5109", "#ffffff", 3),
    text(-310, -140, 620, 30, "SOFA", 24, "#ffffff", "center", True),
), [child("seat_mc", "d12352_1162", 0, 40, hand=True)], cls="d12371_1161")
mini("l1_mini10", 10, 56, 26)
mini("l1_mini14", 14, 56, 26)
symbol("d12353_1041", flat(
    box(-70, -22, 140, 44, "#7d6608", "Seat: stuck", 13, frames=[1, 2]),
    rrect(-70, -22, 140, 44, 6, "#d4ac0d", "#ffffff", 2, frames=[3, 3]),
), [child("sobj10_mc", "l1_mini10", -36, 0, frames=[3, 3], mouseEnabled=False),
    child("sobj14_mc", "l1_mini14", 36, 0, frames=[3, 3], mouseEnabled=False)], frames=3,
    cls="d12353_1041")
symbol("shoba_1040", flat(rrect(-95, -50, 190, 100, 16, "#7e5109", "#ffffff", 2),
                          text(-90, -48, 180, 18, "Sofa", 14, "#ffffff", "center", True)),
       [child("seat_mc", "d12353_1041", 0, 12)], cls="shoba_1040")
mini("l1_sobj9", 9, 64, 30)
mini("l1_sobj12", 12, 64, 30)

# ---------------------------------------------------------------------------- s10: the clock

def part(name, caption, colour):
    return symbol(name, flat(
        box(-70, -40, 140, 80, "#2c3e50", "empty: " + caption, 14, stroke="#ffffff",
            frames=[1, 1]),
        box(-70, -40, 140, 80, colour, caption + " in", 15, stroke="#ffffff", frames=[2, 2]),
    ), frames=2)


part("l1_ned", "hand", ITEMS[12][1])
part("l1_pen", "pendulum", ITEMS[1][1])
part("l1_hock", "hook", ITEMS[10][1])
symbol("l1_hocpen", box(-90, -40, 180, 80, "#c0392b", "tap the pin", 18, stroke="#ffffff"))
symbol("l1_line", box(-110, -40, 220, 80, "#566573", "cord slot\n(use the cord)", 16,
                      stroke="#ffffff"))
CLOCK_TITLES = {1: "CLOCK: three parts missing (TV on first)", 2: "CLOCK: assembled",
                3: "CLOCK: opened - a cord slot", 4: "CLOCK: winding...",
                5: "CLOCK: winding on...", 6: "CLOCK: winding up...", 7: "CLOCK: done - it released something!"}
clock_art = [ellipse(-200, -200, 400, 400, "#fdfefe", "#4d5656", 8)]
for f, t in CLOCK_TITLES.items():
    clock_art.append(text(-320, -250, 640, 30, t, 22, "#ffffff", "center", True, [f, f]))
clock_art += [line([0, 0, 0, -150], "#1c2833", 8, [2, 7]),
              line([0, 0, 110, 0], "#1c2833", 6, [2, 7]),
              rect(-20, 60, 40, 100, "#c0392b", None, 2, [2, 7]),
              line([-120, 150, 120, 150], "#117a65", 6, [4, 7]),
              text(-150, 40, 300, 30, "Tick... tock...", 20, "#1c2833", "center", True,
                   [4, 6]),
              text(-150, 40, 300, 30, "Ding! ding! ding!", 20, "#1c2833", "center", True,
                   [7, 7])]
symbol("d12379_1164", clock_art, [
    child("ned_mc", "l1_ned", -100, -60, frames=[1, 1], hand=True),
    child("pen_mc", "l1_pen", 100, -60, frames=[1, 1], hand=True),
    child("hock_mc", "l1_hock", 0, 80, frames=[1, 1], hand=True),
    child("hocpen_mc", "l1_hocpen", 0, 100, frames=[2, 2], hand=True),
    child("line_mc", "l1_line", 0, 100, frames=[3, 3], hand=True),
], frames=7, cls="d12379_1164")


def clock_copy(cls):
    art = [ellipse(-70, -70, 140, 140, "#fdfefe", "#4d5656", 4)]
    caps = {1: "Clock: parts", 2: "Clock: whole", 3: "Clock: open", 4: "Clock: winds",
            5: "Clock: winds.", 6: "Clock: winds..", 7: "Clock: done"}
    for f, t in caps.items():
        art.append(text(-80, -92, 160, 20, t, 14, "#ffffff", "center", True, [f, f]))
    art += [line([0, 0, 0, -50], "#1c2833", 4, [2, 7]), line([0, 0, 36, 0], "#1c2833", 3, [2, 7])]
    return symbol(cls, art, [
        child("ned_mc", "l1_copypart_ned", -36, -22, frames=[1, 1], mouseEnabled=False),
        child("pen_mc", "l1_copypart_pen", 36, -22, frames=[1, 1], mouseEnabled=False),
        child("hock_mc", "l1_copypart_hock", 0, 34, frames=[1, 1], mouseEnabled=False),
        child("key", "l1_copykey", 0, 40, frames=[7, 7], mouseEnabled=False),
    ], frames=7, cls=cls)


for nm, cap, n in (("ned", "hand", 12), ("pen", "pend.", 1), ("hock", "hook", 10)):
    symbol("l1_copypart_" + nm, flat(
        box(-30, -16, 60, 32, "#2c3e50", "-", 12, stroke="#ffffff", frames=[1, 1]),
        box(-30, -16, 60, 32, ITEMS[n][1], cap, 12, stroke="#ffffff", frames=[2, 2])),
        frames=2)
mini("l1_copykey", 11, 60, 26)
clock_copy("d12377_1010")
clock_copy("d12380_1168")

# ---------------------------------------------------------------------------- s11: the door

symbol("d12382_1169", flat(
    rrect(-170, -260, 340, 520, 8, "#6e2c00", "#ffffff", 4, frames=[1, 1]),
    text(-160, -240, 320, 70, "DOOR: locked\n(use the door key)", 24, "#ffffff", "center",
         True, frames=[1, 1]),
    ellipse(110, 0, 30, 30, "#f1c40f", frames=[1, 2]),
    rrect(-170, -260, 340, 520, 8, "#a04000", "#ffffff", 4, frames=[2, 2]),
    text(-160, -240, 320, 40, "DOOR: unlocking...", 24, "#ffffff", "center", True,
         frames=[2, 2]),
    rrect(-170, -260, 340, 520, 8, "#f9e79f", "#ffffff", 4, frames=[3, 3]),
    text(-160, -30, 320, 70, "DOOR OPEN\nYou escaped!", 30, "#1c2833", "center", True,
         frames=[3, 3]),
), frames=3, cls="d12382_1169")

# ---------------------------------------------------------------------------- s1 extras

symbol("l1_tvcopy", flat(
    box(-70, -45, 140, 90, "#17202a", "TV: off", 15, stroke="#aaaaaa", frames=[1, 1]),
    box(-70, -45, 140, 90, "#2e86c1", "TV: ON", 15, stroke="#ffffff", frames=[2, 2]),
), frames=2)
lamp = [rect(-4, -40, 8, 40, "#555555")]
for f in range(1, 14):
    on = f == 13
    lamp.append(ellipse(-34, 0, 68, 50, "#f7dc6f" if on else ("#7d7d7d" if f % 2 else "#d4ac0d"),
                        "#ffffff", 2, [f, f]))
    lamp.append(text(-60, 52, 120, 18, "lamp: on" if on else "lamp: flickers", 12, "#ffffff",
                     "center", True, [f, f]))
symbol("d123249_1175", lamp, frames=13, cls="d123249_1175", stops=[13], autoplay=True)

# ---------------------------------------------------------------------------- in-scene links

REGION_W, REGION_H = 290, 240
REGION_X = [30, 340, 650, 960]
REGION_Y = [84, 344]
HQ = {  # link -> (column, row, caption)
    1: (0, 0, "Drawers"), 4: (1, 0, "Stove and TV"), 8: (2, 0, "Clock"), 5: (3, 0, "Door"),
    2: (0, 1, "Sofa"), 3: (1, 1, "Table"), 6: (2, 1, "Box"), 7: (3, 1, "Pot"),
}
for n, (c, r, cap) in HQ.items():
    hotspot("l1_hq%d" % n, REGION_W, REGION_H, "%s  (tap to look)" % cap)
hotspot("l1_zhit1", 330, 330, "Look at the stove", "#ffdd88")
hotspot("l1_zhit2", 420, 330, "Look at the TV", "#88ddff")


def region_centre(n, dy=20):
    c, r, _ = HQ[n]
    return REGION_X[c] + REGION_W / 2, REGION_Y[r] + REGION_H / 2 + dy


# ---------------------------------------------------------------------------- the level

SCENES = {
    1: ("Room overview", "#3b4a5a"),
    2: ("The box", "#4a3b2a"),
    3: ("Stove and TV corner", "#2f3b3b"),
    4: ("The TV", "#1f1f2f"),
    5: ("The stove", "#3b2f2f"),
    6: ("The table", "#3f3626"),
    7: ("The drawers", "#35283f"),
    8: ("The pot", "#263f2c"),
    9: ("The sofa", "#3f3a22"),
    10: ("The clock", "#23303f"),
    11: ("The door", "#3f2a22"),
    12: ("Behind the clock", "#1f3530"),
}
level_art = []
for f, (title, colour) in SCENES.items():
    level_art.append(rect(0, 0, 1280, 800, colour, None, 2, [f, f]))
    level_art.append(text(200, 14, 880, 40, "Room 1 - %s" % title, 28, "#ffffff", "center", True,
                          [f, f]))
level_art.append(text(8, 716, 262, 60, "Tip: tap an item, then tap where to use it.", 15,
                      "#cccccc", "left", False, [1, 1]))

PANEL_IN, PANEL_OUT = (569.1, 275.1), (416.45, 1207.75)
kids = []
# s1: view copies first, the links above them.
x, y = region_centre(1)
kids.append(child("draws_mc", "bnmbmbmn_1046", x, y, frames=[1, 1], mouseEnabled=False,
                  mouseChildren=False))
x, y = region_centre(2)
kids += [child("shoba_mc", "shoba_1040", x, y - 10, frames=[1, 1], mouseEnabled=False,
               mouseChildren=False),
         child("sobj9_mc", "l1_sobj9", x - 90, y + 70, frames=[1, 1], mouseEnabled=False),
         child("sobj12_mc", "l1_sobj12", x + 90, y + 70, frames=[1, 1], mouseEnabled=False)]
x, y = region_centre(3)
kids.append(child("hit9", "l1_tablecopy", x, y, frames=[1, 1], mouseEnabled=False))
x, y = region_centre(4)
kids += [child("hit8", "d12369_983", x - 65, y + 10, frames=[1, 1], mouseEnabled=False,
               mouseChildren=False),
         child("hit7", "l1_tvcopy", x + 70, y + 10, frames=[1, 1], mouseEnabled=False)]
x, y = region_centre(8)
kids.append(child("hit3", "d12377_1010", x, y + 10, frames=[1, 1], mouseEnabled=False,
                  mouseChildren=False))
x, y = region_centre(6)
kids.append(child("hit4", "l1_dbcopy", x, y, frames=[1, 1], mouseEnabled=False))
x, y = region_centre(7)
kids.append(child("hit2", "l1_potcopy", x, y + 20, frames=[1, 1], mouseEnabled=False,
                  mouseChildren=False))
for n in HQ:
    c, r, _ = HQ[n]
    kids.append(child("hq%d" % n, "l1_hq%d" % n, REGION_X[c], REGION_Y[r], frames=[1, 1],
                      hand=True))
# The door region of the overview shows a plain picture (under hq5, drawn by the level art).
c, r, _ = HQ[5]
level_art += box(REGION_X[c] + 95, REGION_Y[r] + 40, 100, 180, "#6e2c00", "door", 16,
                 frames=[1, 1])
kids.append(child("lamp_mc", "d123249_1175", 90, 6, frames=[1, 1], mouseEnabled=False))
# s2
kids.append(child("db_mc", "l1_db", 640, 330, frames=[2, 2], hand=True))
# s3
kids += [child("smog_mc", "d12397_1128", 330, 330, frames=[3, 3], mouseEnabled=False,
               mouseChildren=False),
         child("tv_mc", "l1_tv", 850, 330, frames=[3, 3], mouseEnabled=False),
         child("zhit1", "l1_zhit1", 165, 150, frames=[3, 3], hand=True),
         child("zhit2", "l1_zhit2", 640, 150, frames=[3, 3], hand=True)]
# s4, s5, s6, s7, s8, s9, s10
kids += [child("tvs_mc", "l1_tvs", 640, 330, frames=[4, 4], mouseEnabled=False),
         child("smog1_mc", "d12396_1140", 640, 330, frames=[5, 5], hand=True),
         child("t1_mc", "d12351_1143", 640, 330, frames=[6, 6], hand=True),
         child("draw_mc", "d123103_1150", 640, 330, frames=[7, 7]),
         child("pot_mc", "d12373_1157", 640, 310, frames=[8, 8], hand=True),
         child("shofa_mc", "d12371_1161", 640, 300, frames=[9, 9]),
         child("thinks9", "l1_thinks9", 420, 520, frames=[9, 9], hand=True),
         child("thinks12", "l1_thinks12", 860, 520, frames=[9, 9], hand=True),
         child("clocks_mc", "d12379_1164", 640, 340, frames=[10, 10])]
# s11
kids += [child("fdoor_mc", "d12382_1169", 640, 320, frames=[11, 11], hand=True),
         child("hit4", "l1_dbcopy", 260, 470, frames=[11, 11], mouseEnabled=False),
         child("clock_mc", "d12380_1168", 1020, 200, frames=[11, 11], mouseEnabled=False,
               mouseChildren=False)]
# s12
level_art.append(text(240, 200, 800, 40, "The clock opened a hidden niche in the wall.", 24,
                      "#ffffff", "center", False, [12, 12]))
kids.append(child("thinks11", "l1_thinks11", 640, 360, frames=[12, 12], hand=True))

# Level-wide clips, on every frame, above the scenes.
kids += [child("bck_btn", "l1_back", 20, 16, hand=True, visible=False),
         child("stop_mc", "l1_stop", 0, 0, visible=False),
         child("pan_mc", "l1_pan", PANEL_OUT[0], PANEL_OUT[1]),
         child("pan1_mc", "l1_pan1", PANEL_OUT[0], PANEL_OUT[1]),
         child("pan2_mc", "l1_pan2", PANEL_OUT[0], PANEL_OUT[1]),
         child("invantory", "l1_invantory", 0, 0),
         child("prev_inv", "l1_prev", 290, SLOT_Y, hand=True),
         child("next_inv", "l1_next", 1010, SLOT_Y, hand=True),
         child("phit", "l1_arrowblock", 290, SLOT_Y),
         child("nhit", "l1_arrowblock", 1010, SLOT_Y)]

symbol("level1", level_art, kids, frames=12, cls="level1",
       labels={"s%d" % f: f for f in range(1, 13)})

# Whole-level spans: a child without "frames" lives on every frame.
with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
