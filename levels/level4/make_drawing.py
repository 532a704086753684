#!/usr/bin/env python3
"""Writes assets/drawings/level4.json: the drawings of level 4, the room of the cuckoo clock.

Run from anywhere:  python3 levels/level4/make_drawing.py
The art is placeholder drawing: captioned boxes, so every prop, pick-up, item icon, panel and
frame can be told apart and read on screen.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from drawkit import box, ellipse, flat, line, paint, poly, rect, rrect, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level4.json"))

SYMBOLS = []

# ---------------------------------------------------------------------------- primitives


def child(name, symbol, x=0, y=0, frames=None, scale=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    if scale is not None:
        c["scaleX"] = c["scaleY"] = scale
    for k, v in kw.items():
        c[k] = v
    return c


def symbol(name, art=(), children=(), frames=1, cls=None, labels=None):
    s = {"name": name, "frames": frames, "art": list(art), "children": list(children)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLS.append(s)
    return name


def per_frame(captions, x, y, w, h, size, ink="#ffffff"):
    """One caption per frame: {frame: caption}."""
    return [text(x, y, w, h, t, size, ink, "center", True, [f, f]) for f, t in captions.items()]


# ---------------------------------------------------------------------------- items

ITEMS = {
    1: ("Red book", "#c0392b"),
    2: ("Blue book", "#2e86c1"),
    3: ("Green book", "#229954"),
    4: ("Small chest", "#9c640c"),
    5: ("Screwdriver", "#d35400"),
    6: ("Gear", "#7f8c8d"),
    7: ("Pendulum", "#b7950b"),
    8: ("Spring", "#6c3483"),
    9: ("DOOR KEY", "#f1c40f"),
    10: ("Small key", "#a04000"),
    11: ("Cuckoo bird", "#16a085"),
}

# Icon frames of the panel items' obj<N> (frame -> caption).
ICON_FRAMES = {
    1: {1: "Red book", 2: "Red book (read)"},
    2: {1: "Blue book", 2: "Blue book (read)"},
    3: {1: "Green book", 2: "Green book (open)"},
    4: {1: "Small chest", 2: "Small chest", 3: "Small chest", 4: "Small chest",
        5: "Small chest", 6: "Small chest", 7: "Small chest (open)"},
}

SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]  # centres of the five visible places (index 1..5)
SLOT_Y = 645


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
    symbol("l4_obj%d" % n, art, frames=count)
    # The strip item stobj<N>: its child obj<N> shows the icon's state.
    return symbol("l4_stobj%d" % n, [], [child("obj%d" % n, "l4_obj%d" % n)])


def pickup(n, w=104, h=70):
    """A pick-up: the object with its caption and a 'take' hint."""
    label, colour = ITEMS[n]
    return symbol("l4_thing%d" % n, flat(
        rrect(-w / 2, -h / 2, w, h, 12, colour, "#ffffff", 3),
        text(-w / 2 + 2, -h / 2 + 6, w - 4, 30, label, 15, "#ffffff", "center", True),
        text(-w / 2 + 2, h / 2 - 24, w - 4, 20, "(take)", 13, "#ffffffcc", "center"),
    ))


for n in ITEMS:
    item_icon(n)
    pickup(n)

# A copy of a pick-up that only shows (the overview's view of items 2 and 4).
for n in (2, 4):
    label, colour = ITEMS[n]
    symbol("l4_view%d" % n, flat(
        rrect(-50, -26, 100, 52, 10, colour, "#ffffff", 2),
        text(-48, -22, 96, 22, label, 14, "#ffffff", "center", True),
        text(-48, 2, 96, 20, "(look closer)", 12, "#ffffffcc", "center")))

# ---------------------------------------------------------------------------- controls

symbol("l4_slot", [rrect(-SLOT / 2, -SLOT / 2, SLOT, SLOT, 10, "#2b2b2b", "#9a9a9a", 2)])
symbol("l4_storagedevice", flat(
    rect(240, 582, 800, 126, "#1b1b1bdd", "#777777", 2),
    text(250, 584, 200, 18, "INVENTORY", 13, "#bbbbbb", "left", True),
), [child("pos%d" % k, "l4_slot", SLOT_X[(k - 1) % 5 + 1], SLOT_Y + 1000 * ((k - 1) // 5))
    for k in range(1, 31)]
  + [child("stobj%d" % n, "l4_stobj%d" % n, -200 - 10 * n, SLOT_Y, hand=True) for n in ITEMS])
symbol("l4_prev", box(-45, -45, 90, 90, "#3d7ebf", "< PAGE", 16))
symbol("l4_next", box(-45, -45, 90, 90, "#3d7ebf", "PAGE >", 16))
symbol("l4_arrowblock", [rect(-47, -47, 94, 94, "#00000001")])  # takes taps, shows nothing
symbol("l4_back", box(0, 0, 150, 56, "#c0392b", "< BACK", 20, stroke="#ffffff"))
symbol("l4_panelstop", [rect(0, 0, 1280, 578, "#000000aa")])
symbol("l4_close", box(-70, -24, 140, 48, "#922b21", "X  CLOSE", 18, stroke="#ffffff"))


def hotspot(name, w, h, caption, colour="#ffffff", size=16):
    """A framed tap area with its caption bar (links and use hotspots)."""
    return symbol(name, [
        rect(0, 0, w, h, colour + "14", colour + "cc", 2),
        rect(0, 0, w, 26 if size <= 16 else 30, "#000000aa"),
        text(4, 3, w - 8, 24, caption, size, "#ffffff", "left", True),
    ])


def button(name, w, h, caption, colour="#1f618d"):
    """An in-scene link drawn as a button."""
    return symbol(name, box(0, 0, w, h, colour, caption, 17, stroke="#ffffff"))


# ---------------------------------------------------------------------------- props
# Each prop is drawn at its close-up size around its registration point; the overview shows
# the same clips scaled down.

# A compartment of a case: shut on frames 1..shut, open with its pick-up on frame `offers`,
# emptied on the frames after it (if any).
def compartment(name, shut_colour, shut_caption, open_colour, title, item, shut=1, offers=2,
                frames=2):
    art = box(-115, -110, 230, 220, shut_colour, shut_caption, 20, frames=[1, shut])
    art += [rrect(-115, -110, 230, 220, 10, open_colour, "#ffffff", 3, frames=[offers, frames]),
            text(-110, -104, 220, 26, title, 18, "#000000", "center", True, frames=[offers, offers])]
    if frames > offers:
        art.append(text(-110, -20, 220, 40, title + "\n(empty)", 18, "#000000", "center", True,
                        frames=[offers + 1, frames]))
    return symbol(name, art, [child("thing%d" % item, "l4_thing%d" % item, 0, 20,
                                    frames=[offers, offers], hand=True)],
                  frames=frames, cls=name)


# A case of two parts side by side (the cabinet, the box, the cupboard).
def case(name, colour, title, left, right, cls=None):
    return symbol(name, [rrect(-290, -165, 580, 340, 14, colour, "#ffffff", 4),
                         text(-280, -160, 560, 30, title, 24, "#ffffff", "center", True)],
                  [child(left[0], left[1], -140, 25), child(right[0], right[1], 140, 25)], cls=cls)


# -- the cabinet colorcup: the colour compartment co (item 6) and the number compartment num
# (item 11).
compartment("sersdh_943", "#7b241c", "COLOUR\ncompartment\n(locked)", "#f5b7b1", "COLOUR: open",
            6, frames=3)
compartment("dasgfcopy_942", "#1b4f72", "NUMBER\ncompartment\n(locked)", "#aed6f1",
            "NUMBER: open", 11, frames=3)
case("l4_colorcup", "#4a3320", "CABINET", ("co", "sersdh_943"), ("num", "dasgfcopy_942"))

# -- the box boxx: its lid box (item 10) and its back panel boxr (item 1).
compartment("hcvnxvcvcvcopy_789", "#6e2c00", "BOX LID\nclosed\n(tap to open)", "#dc7633",
            "BOX LID: open", 10)
compartment("jbvcbvbcopy_791", "#424949", "BACK PANEL\nscrewed shut", "#d5dbdb",
            "BACK PANEL: off", 1, shut=3, offers=4, frames=4)
case("l4_boxx", "#5d4037", "WOODEN BOX (front)", ("box", "hcvnxvcvcvcopy_789"),
     ("boxr", "jbvcbvbcopy_791"), cls="hvbcxbvmbvcbvccopy_788")
# -- bocup: the same box seen from behind; its boxr unscrews and sends the level round.
symbol("jbvcbvbcopy_954", flat(
    box(-115, -110, 230, 220, "#424949", "BACK SCREWS\n(use a tool)", 20, frames=[1, 1]),
    box(-115, -110, 230, 220, "#7b7d7d", "unscrewing...", 20, frames=[2, 2]),
    box(-115, -110, 230, 220, "#b3b6b7", "screws out!\nthe panel drops", 20, ink="#000000",
        frames=[3, 3]),
), frames=3, cls="jbvcbvbcopy_954")
case("l4_bocup", "#4e342e", "WOODEN BOX (back)", ("box", "hcvnxvcvcvcopy_789"),
     ("boxr", "jbvcbvbcopy_954"), cls="hvbcxbvmbvcbvccopy_788")

# -- the cupboard cup: its drawer box1 (item 8) and its symbol compartment clo (item 3).
compartment("xvcmvcvcopy7_796", "#4a235a", "DRAWER\nclosed\n(tap to open)", "#d2b4de",
            "DRAWER: open", 8)
compartment("fgyfj_969", "#0b5345", "SYMBOL\ncompartment\n(locked)", "#a9dfbf", "SYMBOLS: open",
            3, frames=3)
case("l4_cup", "#1c2833", "CUPBOARD", ("box1", "xvcmvcvcopy7_796"), ("clo", "fgyfj_969"),
     cls="nmbmcvbcnvbvcopy2_795")

# -- the fan: blades fr (frame 15 running, showing the colour ribbons) and its lamp sw.
fan_art = [ellipse(-130, -150, 260, 260, "#d5d8dc", "#ffffff", 4),
           text(-130, -190, 260, 30, "FAN", 24, "#ffffff", "center", True)]
for f in range(1, 15):
    fan_art.append(text(-120, 82, 240, 26, "still", 20, "#566573", "center", True, [f, f]))
    fan_art.append(poly([-8, -20, 8, -20, 4, -120, -4, -120], "#566573", None, 2, [f, f]))
    fan_art.append(poly([-8, -20, 8, -20, 4, 80, -4, 80], "#566573", None, 2, [f, f]))
fan_art += [
    line([0, -20, -120, -100], "#27ae60", 14, [15, 15]),
    line([0, -20, 0, -145], "#e74c3c", 14, [15, 15]),
    line([0, -20, 120, -100], "#2e86c1", 14, [15, 15]),
    text(-130, 30, 260, 60, "ribbons fly:\nGREEN  RED  BLUE", 20, "#1c2833", "center", True,
         [15, 15]),
]
symbol("l4_fr", fan_art, frames=15)
symbol("l4_sw", flat(
    box(-60, -20, 120, 40, "#641e16", "power: OFF", 14, frames=[1, 1]),
    box(-60, -20, 120, 40, "#1e8449", "power: ON", 14, frames=[2, 2]),
), frames=2)
symbol("l4_fan", [rect(-10, 110, 20, 90, "#7b7d7d"), rect(-90, 190, 180, 20, "#7b7d7d")],
       [child("fr", "l4_fr", 0, 0), child("sw", "l4_sw", 0, 160)])
symbol("l4_okp", flat(
    rrect(-90, -70, 180, 140, 12, "#212f3d", "#ffffff", 3),
    text(-85, -64, 170, 24, "FAN SWITCH", 16, "#ffffff", "center", True),
    ellipse(-36, -30, 72, 72, "#e74c3c", "#ffffff", 3),
    text(-36, -6, 72, 24, "ON", 18, "#ffffff", "center", True)))

# -- the cuckoo clock: slots s1 (pendulum) and s2 (gear, then spring), the bird sti, the mouth.
symbol("xnvmnxcmvxcv_839", flat(
    box(-55, -45, 110, 90, "#2c3e50", "PENDULUM\nslot: empty", 13, stroke="#ffffff",
        frames=[1, 1]),
    box(-55, -45, 110, 90, ITEMS[7][1], "pendulum\ngoing in...", 13, stroke="#ffffff",
        frames=[2, 2]),
    box(-55, -45, 110, 90, ITEMS[7][1], "PENDULUM\nswinging", 13, stroke="#ffffff",
        frames=[3, 3]),
), frames=3, cls="xnvmnxcmvxcv_839")
S2_CAPS = {1: "GEAR slot:\nempty", 2: "gear in\n(no spring)", 3: "spring in...",
           4: "winding...", 5: "GEAR + SPRING\nwound"}
s2_art = []
for f, t in S2_CAPS.items():
    colour = "#2c3e50" if f == 1 else (ITEMS[6][1] if f == 2 else ITEMS[8][1])
    s2_art += box(-55, -45, 110, 90, colour, t, 13, stroke="#ffffff", frames=[f, f])
symbol("xbmcvbcvbcopy9_840", s2_art, frames=5, cls="xbmcvbcvbcopy9_840")
symbol("l4_sti", flat(
    ellipse(-50, -30, 100, 60, ITEMS[11][1], "#ffffff", 2),
    text(-50, -12, 100, 24, "bird perch", 13, "#ffffff", "center", True)))
symbol("jvxmcvnxcv_844", flat(
    box(-70, -32, 140, 64, "#1b2631", "door: shut", 14, stroke="#ffffff", frames=[1, 1]),
    rrect(-70, -32, 140, 64, 8, "#f9e79f", "#ffffff", 2, frames=[2, 2]),
), [child("thing9", "l4_thing9", 0, 0, frames=[2, 2], hand=True)], frames=2,
    cls="jvxmcvnxcv_844")
clock_art = [
    poly([0, -260, 210, -120, -210, -120], "#6e2c00", "#ffffff", 3),
    rrect(-180, -120, 360, 380, 10, "#873600", "#ffffff", 3),
    ellipse(-90, -110, 180, 180, "#fdfefe", "#1c2833", 4),
    text(-170, 228, 340, 26, "CUCKOO CLOCK", 18, "#ffffff", "center", True),
    text(-88, -90, 176, 20, "XII", 14, "#1c2833", "center", True),
    text(-88, -5, 176, 20, "VI  .  III", 14, "#1c2833", "center", True, [1, 1]),
    line([0, -20, 0, -90], "#1c2833", 5, [2, 2]),
    line([0, -20, 55, -20], "#1c2833", 7, [2, 2]),
    text(-170, 90, 340, 60, "It strikes three!\nCuckoo! The door opened.", 17, "#f9e79f",
         "center", True, [2, 2]),
]
symbol("l4_cuckoo", clock_art, [
    child("mouth", "jvxmcvnxcv_844", 0, -190),
    child("s1", "xnvmnxcmvxcv_839", -90, 130, frames=[1, 1]),
    child("s2", "xbmcvbcvbcopy9_840", 90, 130, frames=[1, 1]),
    child("sti", "l4_sti", 0, 40, frames=[1, 1], alpha=0.3),
], frames=2, cls="HRUU5HJ5555copy6_833")
# The view copy of s2 beside the clock face on "zoom13".
symbol("l4_s2copy", flat(
    box(-80, -50, 160, 100, "#2c3e50", "Gear slot:\nempty", 16, stroke="#ffffff",
        frames=[1, 1]),
    box(-80, -50, 160, 100, ITEMS[6][1], "Gear slot:\ngear in", 16, stroke="#ffffff",
        frames=[2, 2]),
), frames=2)

# -- the door clip and the end clip (fdoor on "zoom17" and "zoom18").
door = [rrect(-150, -230, 300, 460, 8, "#6e2c00", "#ffffff", 4)]
door += per_frame({1: "DOOR: locked\n(use the door key)", 2: "DOOR: unlocking...",
                   3: "DOOR: opening..."}, -140, -210, 280, 70, 22)
door += [ellipse(90, -10, 30, 30, "#f1c40f", None, 2, [1, 2]),
         rrect(-150, -230, 300, 460, 8, "#f9e79f", "#ffffff", 4, [3, 3]),
         text(-140, -20, 280, 40, "light!", 26, "#1c2833", "center", True, [3, 3])]
symbol("nmnmncopy5_974", door, frames=3, cls="nmnmncopy5_974")
exitdoor = [rrect(-120, -200, 240, 400, 8, "#6e2c00", "#ffffff", 4, [1, 3])]
exitdoor += per_frame({1: "THE DOOR\n(locked)", 2: "THE DOOR", 3: "THE DOOR"}, -110, -180,
                      220, 60, 20)
exitdoor += [rrect(-120, -200, 240, 400, 8, "#f9e79f", "#ffffff", 4, [4, 4]),
             text(-110, -40, 220, 80, "DOOR OPEN\nYou escaped!", 26, "#1c2833", "center",
                  True, [4, 4])]
symbol("nmnmncopy6_785", exitdoor, frames=4, cls="nmnmncopy6_785")

# ---------------------------------------------------------------------------- puzzles

# solve1 ("zoom4"): four digit dials n1..n4 in numcup; frame f shows the digit f mod 10.
digit = []
for f in range(1, 11):
    digit.append(text(-40, -30, 80, 60, str(f % 10), 48, "#1c2833", "center", True, [f, f]))
symbol("l4_digit", flat(rrect(-45, -60, 90, 120, 10, "#fdfefe", "#1c2833", 3), digit),
       frames=10)
symbol("l4_numcup", [], [child("n%d" % k, "l4_digit", -165 + 110 * (k - 1), 0)
                         for k in range(1, 5)])
symbol("solve1", flat(
    rrect(-300, -190, 600, 380, 18, "#1b4f72", "#ffffff", 4),
    text(-290, -180, 580, 30, "NUMBER LOCK (tap a dial to turn it)", 22, "#ffffff", "center",
         True),
    text(-290, 120, 580, 50, "Four digits. Seen a note? Two notes?", 18, "#d6eaf8",
         "center"),
), [child("numcup", "l4_numcup", 0, -10)], cls="solve1")

# solve2 ("zoom3"): three colour cells c1..c3 in color; frames red, green, blue.
COLOURS = [("RED", "#e74c3c"), ("GREEN", "#27ae60"), ("BLUE", "#2e86c1")]
cc = []
for f, (nm, col) in enumerate(COLOURS, 1):
    cc += box(-60, -60, 120, 120, col, nm, 22, stroke="#ffffff", frames=[f, f], r=16)
symbol("l4_colourcell", cc, frames=3)
symbol("l4_color", [], [child("c%d" % k, "l4_colourcell", -150 + 150 * (k - 1), 0)
                        for k in range(1, 4)])
symbol("solve2", flat(
    rrect(-300, -190, 600, 380, 18, "#7b241c", "#ffffff", 4),
    text(-290, -180, 580, 30, "COLOUR LOCK (tap a cell to change it)", 22, "#ffffff", "center",
         True),
    text(-290, 120, 580, 50, "Three colours. Something that spins might tell.", 18,
         "#fadbd8", "center"),
), [child("color", "l4_color", 0, -10)], cls="solve2")

# solve3 ("zoom15"): four symbol tiles p1..p4 in clo; frames circle, triangle, square, star.
SHAPES = ["CIRCLE", "TRIANGLE", "SQUARE", "STAR"]


def star(cx, cy, r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(-90 + 180.0 * i / n)
        pts += [round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)]
    return pts


tile = []
for f in range(1, 5):
    tile.append(rrect(-55, -65, 110, 130, 10, "#fdfefe", "#1c2833", 3, [f, f]))
    tile.append(text(-55, 36, 110, 22, SHAPES[f - 1], 14, "#1c2833", "center", True, [f, f]))
tile += [ellipse(-30, -50, 60, 60, "#1c2833", None, 2, [1, 1]),
         poly([0, -52, 34, 10, -34, 10], "#1c2833", None, 2, [2, 2]),
         rect(-30, -50, 60, 60, "#1c2833", None, 2, [3, 3]),
         poly(star(0, -20, 36, 15), "#1c2833", None, 2, [4, 4])]
symbol("l4_tile", tile, frames=4)
symbol("l4_clo", [], [child("p%d" % k, "l4_tile", -195 + 130 * (k - 1), 0)
                      for k in range(1, 5)])
symbol("solve3", flat(
    rrect(-300, -190, 600, 380, 18, "#0b5345", "#ffffff", 4),
    text(-290, -180, 580, 30, "SYMBOL LOCK (tap a tile to change it)", 22, "#ffffff",
         "center", True),
    text(-290, 120, 580, 50, "Four symbols, told in two places.", 18, "#d1f2eb", "center"),
), [child("clo", "l4_clo", 0, -10)], cls="solve3")

# solve4 ("zoom13"): the clock face. The big hand turns with rotation = angle + (-95), so it
# is drawn pointing at 95 degrees; the small hand (offset +95) is drawn at -95 degrees. Each
# tested part sits at its hand's tip. The answer is three o'clock: the big hand up, the small
# hand right.
BIG_LEN, SMALL_LEN = 170, 110


def hand_poly(length, deg, half):
    a = math.radians(deg)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy * half, ux * half
    pts = [(px, py), (ux * length + px * 0.4, uy * length + py * 0.4),
           (ux * length - px * 0.4, uy * length - py * 0.4), (-px, -py)]
    return [round(v, 2) for p in pts for v in p]


def tip(length, deg):
    a = math.radians(deg)
    return round(length * math.cos(a), 2), round(length * math.sin(a), 2)


symbol("l4_tested", [rect(-12, -12, 24, 24, "#ffffff00")])
symbol("l4_target", [rect(-15, -15, 30, 30, "#00000000")])
bx, by = tip(BIG_LEN, 95)
symbol("l4_bigStroke", [poly(hand_poly(BIG_LEN, 95, 9), "#1c2833", "#ffffff", 2)],
       [child("hit", "l4_tested", bx, by, mouseEnabled=False)])
sx, sy = tip(SMALL_LEN, -95)
symbol("l4_smallStroke", [poly(hand_poly(SMALL_LEN, -95, 12), "#922b21", "#ffffff", 2)],
       [child("kit", "l4_tested", sx, sy, mouseEnabled=False)])
dial = [ellipse(-210, -210, 420, 420, "#fdfefe", "#1c2833", 6)]
for h in range(1, 13):
    a = math.radians(-90 + 30 * h)
    dial.append(text(round(185 * math.cos(a) - 20, 1), round(185 * math.sin(a) - 12, 1), 40,
                     24, str(h), 20, "#1c2833", "center", True))
dial += [text(-300, 216, 600, 26, "CLOCK FACE: drag the hands to the right time", 18,
              "#ffffff", "center", True),
         text(-300, 240, 600, 22, "big hand: black, small hand: red", 15, "#dddddd",
              "center"),
         ellipse(-14, -14, 28, 28, "#1c2833")]
symbol("solve4", dial, [
    child("hit1", "l4_target", 0, -BIG_LEN, alpha=0, mouseEnabled=False),
    child("hit2", "l4_target", SMALL_LEN, 0, alpha=0, mouseEnabled=False),
    child("bigStroke", "l4_bigStroke", 0, 0, rotation=25, hand=True),
    child("smallStroke", "l4_smallStroke", 0, 0, rotation=-55, hand=True),
], cls="solve4")

# ---------------------------------------------------------------------------- panels
# In position (580, 330); the art spans -300..300 x -260..230 around it.


def panel_art(title, colour):
    return flat(rrect(-300, -260, 600, 490, 18, colour, "#ffffff", 4),
                text(-280, -246, 420, 30, title, 22, "#ffffff", "left", True))


def book(name, colour, title, page, cls=None, kids=()):
    return symbol(name, flat(
        box(-150, -110, 300, 220, colour, title + "\n(tap to open)", 22, stroke="#ffffff",
            frames=[1, 1]),
        rrect(-230, -130, 460, 260, 8, "#fdfefe", "#1c2833", 3, frames=[2, 2]),
        line([0, -130, 0, 130], "#1c2833", 2, frames=[2, 2]),
        text(-220, -120, 440, 30, title + " (open)", 18, "#1c2833", "center", True,
             frames=[2, 2]),
        page,
    ), list(kids), frames=2, cls=cls)


# Panel 1, the red book: what the clock must show.
book("l4_bookm", ITEMS[1][1], "RED BOOK", flat(
    text(-220, -80, 210, 140, "\"The cuckoo sings at three o'clock.\"", 20, "#1c2833",
         "center", True, [2, 2]),
    ellipse(40, -80, 160, 160, "#fdfefe", "#1c2833", 3, [2, 2]),
    line([120, 0, 120, -66], "#1c2833", 5, [2, 2]),
    line([120, 0, 170, 0], "#922b21", 7, [2, 2])))
symbol("adsegcopy_923", panel_art("Close-up: the red book", "#641e16"),
       [child("bookm", "l4_bookm", 0, 0, hand=True), child("close1_mc", "l4_close", 200, -222)],
       cls="adsegcopy_923")
# Panel 2, the blue book: the first two symbols.
book("l4_bookm1", ITEMS[2][1], "BLUE BOOK", flat(
    text(-220, -80, 210, 160, "Symbol lock,\nfirst two:", 20, "#1c2833", "center", True,
         [2, 2]),
    text(10, -80, 210, 160, "SQUARE\nthen\nSTAR", 24, "#1c2833", "center", True, [2, 2])))
symbol("qwear_927", panel_art("Close-up: the blue book", "#154360"),
       [child("bookm1", "l4_bookm1", 0, 0, hand=True), child("close2_mc", "l4_close", 200, -222)],
       cls="qwear_927")
# Panel 3, the green book: hollow, the pendulum inside.
book("xcvmnxcmcv_933", ITEMS[3][1], "GREEN BOOK", flat(
    text(-220, -80, 210, 160, "The pages are\ncut hollow...", 20, "#1c2833", "center", True,
         [2, 2]),
    rect(20, -70, 190, 150, "#7d6608", "#1c2833", 2, [2, 2])),
    cls="xcvmnxcmcv_933", kids=[child("thing7", "l4_thing7", 115, 10, frames=[2, 2], hand=True)])
symbol("QEWT_931", panel_art("Close-up: the green book", "#145a32"),
       [child("bookm2", "xcvmnxcmcv_933", 0, 0, hand=True),
        child("close3_mc", "l4_close", 200, -222)], cls="QEWT_931")
# Panel 4, the small chest: its keyhole hitstobj1 takes the small key; sh opens.
SH_CAPS = {1: "CHEST: locked", 2: "key turns...", 3: "click...", 4: "lid lifts...",
           5: "lid lifts...", 6: "almost...", 7: "CHEST: open"}
sh_art = []
for f, t in SH_CAPS.items():
    colour = "#784212" if f < 7 else "#f5cba7"
    sh_art.append(rrect(-150, -120, 300, 240, 12, colour, "#ffffff", 3, [f, f]))
    sh_art.append(text(-140, -112, 280, 30, t, 22, "#ffffff" if f < 7 else "#1c2833", "center",
                       True, [f, f]))
    if 1 < f < 7:
        sh_art.append(rect(-150, -120 - 12 * f, 300, 20, "#a04000", None, 2, [f, f]))
symbol("sfdsxh_898", sh_art, [child("thing5", "l4_thing5", 0, 20, frames=[7, 7], hand=True)],
       frames=7, cls="sfdsxh_898")
hotspot("l4_keyhole", 170, 90, "keyhole (use)", "#f9e79f")
symbol("awdst_934", flat(panel_art("Close-up: the small chest", "#4d3319"),
                         text(-280, 180, 560, 30, "Select an item below, then tap the keyhole.",
                              16, "#dddddd")),
       [child("sh", "sfdsxh_898", -60, 10),
        child("hitstobj1", "l4_keyhole", 110, -45, hand=True),
        child("close4_mc", "l4_close", 200, -222)], cls="awdst_934")

# ---------------------------------------------------------------------------- links, hotspots

REGION_W, REGION_H = 245, 240
TOP_X = [12 + 253 * i for i in range(5)]
BOT_X = [12 + 126 + 253 * i for i in range(4)]
ROW_Y = [82, 328]
HIT = {  # link -> (x, y, caption)
    1: (TOP_X[0], ROW_Y[0], "1 Shelf note"), 2: (TOP_X[1], ROW_Y[0], "2 Cabinet"),
    3: (TOP_X[2], ROW_Y[0], "3 Corner"), 4: (TOP_X[3], ROW_Y[0], "4 Fan"),
    5: (TOP_X[4], ROW_Y[0], "5 Wooden box"), 6: (BOT_X[0], ROW_Y[1], "6 Cuckoo clock"),
    7: (BOT_X[1], ROW_Y[1], "7 Cupboard"), 8: (BOT_X[2], ROW_Y[1], "8 Rug"),
    9: (BOT_X[3], ROW_Y[1], "9 Door wall"),
}
# Each overview link is the bar on top of its region; the region below shows what is there
# (the props are live: their parts can be tapped from here too).
LINK_H = 46
for n, (x, y, cap) in HIT.items():
    symbol("l4_hit%d" % n, box(0, 0, REGION_W, LINK_H, "#1f618d", cap + ": look >", 17,
                                stroke="#ffffff", r=6))


def centre(n, dy=0):
    x, y, _ = HIT[n]
    return x + REGION_W / 2, y + LINK_H + (REGION_H - LINK_H) / 2 + dy


button("l4_zss1", 250, 60, "Colour lock >", "#922b21")
button("l4_zss2", 250, 60, "Number lock >", "#1b4f72")
button("l4_zss3", 230, 110, "Go round\nthe back >")
button("l4_zss4", 230, 110, "Look under\nthe box >")
button("l4_zss5", 250, 60, "Symbol lock >", "#0b5345")
button("l4_zss6", 220, 80, "Go to the door >", "#6e2c00")
button("l4_zss7", 220, 110, "Look at the\nclock face >")
button("l4_zss8", 220, 110, "Open the\nclock works >")
hotspot("l4_hitstobj2", 200, 180, "screws (use)", "#f9e79f")
hotspot("l4_hitstobj3", 120, 110, "slot (use)", "#f9e79f", 14)
hotspot("l4_hitstobj4", 120, 110, "slot (use)", "#f9e79f", 14)
hotspot("l4_hitstobj5", 140, 90, "perch (use)", "#f9e79f", 14)
hotspot("l4_hitstobj6", 120, 100, "lock (use)", "#f9e79f", 14)

# ---------------------------------------------------------------------------- the level

SCENES = {
    1: ("Room overview", "#3b4a5a"), 2: ("Shelf with a note", "#3f3626"),
    3: ("The cabinet", "#4a3b2a"), 4: ("Colour lock", "#3b2f2f"),
    5: ("Number lock", "#23303f"), 6: ("The corner", "#2f3b3b"), 7: ("The fan", "#263f3c"),
    8: ("The wooden box", "#3f3a22"), 9: ("Behind the box", "#3a2f22"),
    10: ("Under the box", "#2f2a22"), 11: ("The cuckoo clock", "#35283f"),
    12: ("Inside the clock", "#2a203a"), 13: ("Nothing here", "#222222"),
    14: ("The clock face", "#1f2f3f"), 15: ("The cupboard", "#1f3530"),
    16: ("Symbol lock", "#203a2a"), 17: ("The rug", "#3f2a22"), 18: ("The door", "#3f2222"),
    19: ("The door wall", "#33261d"),
}
LABELS = {"bg1": 1}
LABELS.update({"zoom%d" % k: k + 1 for k in range(1, 19)})

art = []
for f, (title, colour) in SCENES.items():
    art.append(rect(0, 0, 1280, 800, colour, None, 2, [f, f]))
    art.append(text(200, 12, 880, 40, "Room 4 - %s" % title, 28, "#ffffff", "center", True,
                    [f, f]))
art.append(text(8, 716, 262, 60, "Tip: tap an item, then tap where to use it.", 15,
                "#cccccc", "left", False, [1, 1]))

kids = []
F = LABELS
# -- bg1: the links lowest, the props and view copies above them.
for n, (x, y, _) in HIT.items():
    art.append(rrect(x, y, REGION_W, REGION_H, 6, "#ffffff12", "#ffffff55", 2, [1, 1]))
    kids.append(child("hit%d" % n, "l4_hit%d" % n, x, y, frames=[1, 1], hand=True))
x, y = centre(1)
art += box(x - 95, y - 55, 190, 110, "#fdebd0", "a note:\n\"5 8 _ _\"", 18, ink="#1c2833",
           frames=[1, 1])
x, y = centre(2)
kids.append(child("colorcup", "l4_colorcup", x, y, frames=[1, 1], scale=0.4))
x, y = centre(3)
kids.append(child("thing4", "l4_view4", x, y, frames=[1, 1], mouseEnabled=False))
x, y = centre(4, -10)
kids.append(child("fan", "l4_fan", x, y, frames=[1, 1], scale=0.46))
x, y = centre(5)
kids.append(child("boxx", "l4_boxx", x, y, frames=[1, 1], scale=0.4))
x, y = centre(6, 8)
kids.append(child("cuckoo_clock", "l4_cuckoo", x, y, frames=[1, 1], scale=0.36))
x, y = centre(7)
kids.append(child("cup", "l4_cup", x, y, frames=[1, 1], scale=0.4))
x, y = centre(8)
kids.append(child("thing2", "l4_view2", x, y, frames=[1, 1], mouseEnabled=False))
x, y = centre(9)
art += box(x - 50, y - 90, 100, 180, "#6e2c00", "door", 16, frames=[1, 1])

# -- zoom1 (frame 2): the note and the cabinet.
art += box(120, 170, 360, 240, "#fdebd0", "A NOTE ON THE SHELF:\n\nnumber lock\nstarts with\n5  8",
           22, ink="#1c2833", frames=[2, 2])
kids.append(child("colorcup", "l4_colorcup", 880, 320, frames=[2, 2], scale=0.6))
# -- zoom2 (frame 3): the cabinet close up, a link over each locked compartment.
kids += [child("colorcup", "l4_colorcup", 640, 320, frames=[3, 3]),
         child("zss1", "l4_zss1", 640 - 140 - 125, 320 + 25 + 40, frames=[3, 3], hand=True),
         child("zss2", "l4_zss2", 640 + 140 - 125, 320 + 25 + 40, frames=[3, 3], hand=True)]
# -- zoom3, zoom4 (frames 4, 5): the locks.
kids += [child("solve2", "solve2", 640, 310, frames=[4, 4]),
         child("solve1", "solve1", 640, 310, frames=[5, 5])]
# -- zoom5 (frame 6): the corner with the small chest.
art.append(text(240, 160, 800, 40, "Something lies in the corner.", 24, "#ffffff", "center",
                False, [6, 6]))
kids.append(child("thing4", "l4_thing4", 640, 330, frames=[6, 6], hand=True))
# -- zoom6 (frame 7): the fan and its switch.
kids += [child("fan", "l4_fan", 520, 300, frames=[7, 7]),
         child("okp", "l4_okp", 960, 320, frames=[7, 7], hand=True)]
# -- zoom7 (frame 8): the box, and two ways round it.
kids += [child("boxx", "l4_boxx", 640, 310, frames=[8, 8]),
         child("zss4", "l4_zss4", 40, 230, frames=[8, 8], hand=True),
         child("zss3", "l4_zss3", 1010, 230, frames=[8, 8], hand=True)]
# -- zoom8 (frame 9): the box from behind, its screws a use hotspot.
kids += [child("bocup", "l4_bocup", 560, 310, frames=[9, 9]),
         child("hitstobj2", "l4_hitstobj2", 560 + 140 - 100, 310 + 25 - 60, frames=[9, 9],
               hand=True)]
# -- zoom9 (frame 10): the label under the box.
art += box(340, 150, 600, 300, "#fdebd0",
           "A LABEL UNDER THE BOX:\n\nsymbol lock, last two:\nCIRCLE then TRIANGLE", 24,
           ink="#1c2833", frames=[10, 10])
# -- zoom10 (frame 11): the clock, its perch hotspot and two links.
CLOCK_AT, CLOCK_SC = (640, 320), 0.9


def on_clock(lx, ly):
    return CLOCK_AT[0] + lx * CLOCK_SC, CLOCK_AT[1] + ly * CLOCK_SC


# One placement per scene: each entry makes its own clock.
kids += [child("cuckoo_clock", "l4_cuckoo", CLOCK_AT[0], CLOCK_AT[1], frames=[f, f],
               scale=CLOCK_SC) for f in (11, 12)]
px, py = on_clock(0, 40)
kids += [child("hitstobj5", "l4_hitstobj5", px - 70, py - 45, frames=[11, 11], hand=True),
         child("zss7", "l4_zss7", 100, 220, frames=[11, 11], hand=True),
         child("zss8", "l4_zss8", 960, 220, frames=[11, 11], hand=True)]
# -- zoom11 (frame 12): the clock's works: hotspots over s1 and s2.
p1x, p1y = on_clock(-90, 130)
p2x, p2y = on_clock(90, 130)
kids += [child("hitstobj3", "l4_hitstobj3", p1x - 60, p1y - 55, frames=[12, 12], hand=True),
         child("hitstobj4", "l4_hitstobj4", p2x - 60, p2y - 55, frames=[12, 12], hand=True)]
art += [text(40, 200, 300, 90, "The clock's works:\na pendulum slot\nand a gear slot", 20,
             "#ffffff", "left", True, [12, 12])]
# -- zoom12 (frame 13): nothing.
# -- zoom13 (frame 14): the clock face and the gear slot beside it.
kids += [child("solve4", "solve4", 640, 308, frames=[14, 14]),
         child("s2", "l4_s2copy", 1080, 300, frames=[14, 14], mouseEnabled=False)]
# -- zoom14 (frame 15): the cupboard, a link over its locked compartment.
kids += [child("cup", "l4_cup", 640, 320, frames=[15, 15]),
         child("zss5", "l4_zss5", 640 + 140 - 125, 320 + 25 + 40, frames=[15, 15], hand=True)]
# -- zoom15 (frame 16): the symbol lock.
kids.append(child("solve3", "solve3", 640, 310, frames=[16, 16]))
# -- zoom16 (frame 17): the rug: the second note and the blue book.
art += box(140, 170, 420, 240, "#fdebd0", "WRITTEN ON THE RUG:\n\nnumber lock\nends with\n3  0",
           22, ink="#1c2833", frames=[17, 17])
kids.append(child("thing2", "l4_thing2", 880, 300, frames=[17, 17], hand=True))
# -- zoom17 (frame 18): the door, its lock a use hotspot.
kids += [child("fdoor", "nmnmncopy5_974", 640, 310, frames=[18, 18]),
         child("hitstobj6", "l4_hitstobj6", 640 + 90 - 60, 310 + 5 - 50, frames=[18, 18],
               hand=True)]
# -- zoom18 (frame 19): the door wall, the end clip and the clock.
kids += [child("fdoor", "nmnmncopy6_785", 420, 320, frames=[19, 19]),
         child("zss6", "l4_zss6", 420 - 110, 320 + 120, frames=[19, 19], hand=True),
         child("cuckoo_clock", "l4_cuckoo", 930, 320, frames=[19, 19], scale=0.55)]

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (580, 1500)
kids += [child("back_btn", "l4_back", 20, 12, hand=True, visible=False),
         child("panel_stop_mc", "l4_panelstop", 0, 0, visible=False),
         child("panel1_mc", "adsegcopy_923", PANEL_OUT[0], PANEL_OUT[1]),
         child("panel2_mc", "qwear_927", PANEL_OUT[0], PANEL_OUT[1]),
         child("panel3_mc", "QEWT_931", PANEL_OUT[0], PANEL_OUT[1]),
         child("panel4_mc", "awdst_934", PANEL_OUT[0], PANEL_OUT[1]),
         child("storagedevice", "l4_storagedevice", 0, 0),
         child("prev_inv", "l4_prev", 290, SLOT_Y, hand=True),
         child("next_inv", "l4_next", 1010, SLOT_Y, hand=True),
         child("phit", "l4_arrowblock", 290, SLOT_Y),
         child("nhit", "l4_arrowblock", 1010, SLOT_Y)]

symbol("level4", art, kids, frames=19, cls="level4", labels=LABELS)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
