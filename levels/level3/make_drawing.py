#!/usr/bin/env python3
"""Writes assets/drawings/level3.json: the drawings of level 3 (the overview "bg1" and the
zoom scenes "zoom1".."zoom19").

Run from anywhere:  python3 levels/level3/make_drawing.py
Placeholder art: captioned boxes, so every prop, pick-up, item icon and frame reads on screen.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level3.json"))

SYMBOLS = []

# ---------------------------------------------------------------------------- art helpers


def prim(kind, frames=None, fill=None, stroke=None, width=2, **geo):
    """One art primitive; `frames` is a frame number or [from, to]."""
    a = {"type": kind}
    a.update(geo)
    if fill:
        a["fill"] = fill
    if stroke:
        a["stroke"] = stroke
        a["width"] = width
    if frames is not None:
        a["frames"] = [frames, frames] if isinstance(frames, int) else frames
    return a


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


def place(name, sym, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": sym, "x": x, "y": y}
    if frames is not None:
        c["frames"] = [frames, frames] if isinstance(frames, int) else frames
    c.update(kw)
    return c


def still(**kw):
    """Placement flags of a picture that takes no taps."""
    kw.update(mouseEnabled=False, mouseChildren=False)
    return kw


def sym(name, art=(), kids=(), frames=1, cls=None, labels=None):
    s = {"name": name, "frames": frames, "art": [a for part in art for a in
                                                  (part if isinstance(part, list) else [part])],
         "children": list(kids)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLS.append(s)
    return name


# ---------------------------------------------------------------------------- items

ITEMS = {  # number -> (name, colour)
    1: ("Diary", "#922b21"),
    2: ("Notebook", "#1f618d"),
    3: ("Colour card", "#b9770e"),
    4: ("Symbol card", "#6c3483"),
    5: ("Hammer", "#616a6b"),
    6: ("Green gem", "#1e8449"),
    7: ("Cup key", "#b7950b"),
    8: ("Crank", "#784212"),
    9: ("Clock hand", "#17202a"),
    10: ("DOOR KEY", "#d4ac0d"),
    11: ("Red gem", "#c0392b"),
    12: ("Blue gem", "#2e86c1"),
}
ICON_FRAMES = {1: ["Diary", "Diary (read)"], 2: ["Notebook", "Notebook (read)"]}

SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]
SLOT_Y = 642


def icon(n):
    name, colour = ITEMS[n]
    caps = ICON_FRAMES.get(n, [name])
    art = []
    for f, cap in enumerate(caps, 1):
        art.append(prim("rrect", f, colour, "#ffffff", 3, x=-48, y=-48, w=96, h=96, r=14))
        art.append(label(-46, -44, 92, 22, "#%d" % n, 15, "#ffffffcc", frames=f))
        art.append(label(-47, -16, 94, 52, cap, 15 if len(cap) <= 10 else 12, frames=f))
    sym("l3_icon%d" % n, art, frames=len(caps))
    sym("l3_stobj%d" % n, kids=[place("obj%d" % n, "l3_icon%d" % n)])


def pickup_art(n, w=100, h=68, hint="(take)"):
    name, colour = ITEMS[n]
    return [prim("rrect", None, colour, "#ffffff", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=12),
            label(-w / 2 + 2, -h / 2 + 5, w - 4, 30, name, 15),
            label(-w / 2 + 2, h / 2 - 24, w - 4, 20, hint, 13, "#ffffffcc", bold=False)]


for n in ITEMS:
    icon(n)
    sym("l3_thing%d" % n, [pickup_art(n)])
sym("l3_picture1", [pickup_art(1, hint="(lies here)")])
sym("l3_picture7", [pickup_art(7, 90, 60, "(its mark)")])

# ---------------------------------------------------------------------------- level-wide clips

sym("l3_slot", [prim("rrect", None, "#2b2b2b", "#9a9a9a", 2, x=-55, y=-55, w=SLOT, h=SLOT,
                     r=10)])
slots = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    slots.append(place("pos%d" % k, "l3_slot", SLOT_X[col + 1], SLOT_Y + 1000 * page))
sym("l3_storagedevice", [
    prim("rect", None, "#1b1b1bdd", "#777777", 2, x=240, y=578, w=800, h=130),
    label(250, 580, 200, 18, "INVENTORY", 13, "#bbbbbb", "left"),
], slots + [place("stobj%d" % n, "l3_stobj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
            for n in ITEMS])
sym("l3_prev", [centred(90, 90, "#3d7ebf", "< PAGE")])
sym("l3_next", [centred(90, 90, "#3d7ebf", "PAGE >")])
sym("l3_block", [prim("rect", None, "#00000001", x=-47, y=-47, w=94, h=94)])
sym("l3_back", [panel_box(0, 0, 150, 56, "#c0392b", "< BACK", 20, stroke="#ffffff")])
sym("l3_panelstop", [prim("rect", None, "#000000aa", x=0, y=0, w=1280, h=576)])
sym("l3_close", [centred(140, 48, "#922b21", "X  CLOSE", 18, stroke="#ffffff")])


def panel_art(title, colour):
    return [prim("rrect", None, colour, "#ffffff", 4, x=-300, y=-260, w=600, h=510, r=18),
            label(-280, -246, 420, 30, title, 22, align="left")]


# Panel 1: the diary. bookm1 opens on a tap and shows the two-dial code.
sym("l3_bookm1", [
    centred(380, 300, "#641e16", "DIARY (closed)\ntap to open it", 24, frames=1,
            stroke="#ffffff"),
    centred(380, 300, "#f5eef8", "", frames=2, stroke="#641e16"),
    label(-180, -130, 360, 260, "Dear diary,\nthe little lock with\nTWO dials opens at\n9  8",
          24, "#641e16", frames=2),
], frames=2)
sym("adseg_156", [panel_art("Close-up: the diary", "#4a1c16")],
    [place("bookm1", "l3_bookm1", 0, 20, hand=True), place("close1_mc", "l3_close", 200, -222)],
    cls="adseg_156")
# Panel 2: the notebook; its open page holds the symbol card.
sym("hsdgfdfcopy_164", [
    centred(380, 300, "#1b4f72", "NOTEBOOK (closed)\ntap to open it", 24, frames=1,
            stroke="#ffffff"),
    centred(380, 300, "#d6eaf8", "", frames=2, stroke="#1b4f72"),
    label(-180, -140, 360, 40, "A card is tucked inside:", 20, "#1b4f72", frames=2),
], [place("thing4", "l3_thing4", 0, 40, frames=2, hand=True)], frames=2, cls="hsdgfdfcopy_164")
sym("qwear_161", [panel_art("Close-up: the notebook", "#153e5c")],
    [place("bookm2", "hsdgfdfcopy_164", 0, 20, hand=True),
     place("close2_mc", "l3_close", 200, -222)], cls="qwear_161")
# Panels 3 and 4: pictures of the cards.


def card_panel(k, title, colour, paper, words):
    sym("l3_panel%d" % k, [panel_art("Close-up: the " + title, colour),
                           centred(460, 300, paper, "", stroke=colour),
                           label(-220, -130, 440, 260, words, 26, colour)],
        [place("close%d_mc" % k, "l3_close", 200, -222)])


card_panel(3, "colour card", "#7e5109", "#fdebd0",
           "RED 3   GREEN 8\nBLUE 5   YELLOW 6\n\n(four dials, in the\norder of the colours)")
card_panel(4, "symbol card", "#4a235a", "#f4ecf7",
           "Four symbols, left to right:\n\nSTAR   TRIANGLE\nCIRCLE   SQUARE")
SHAPES = ["circle", "square", "triangle", "star"]

# ---------------------------------------------------------------------------- generic clips


def hotspot(name, w, h, caption, colour="#ffffff", size=16):
    """A tappable area: a frame with a caption bar."""
    return sym(name, [prim("rect", None, colour + "14", colour + "cc", 2, x=0, y=0, w=w, h=h),
                      prim("rect", None, "#000000aa", x=0, y=0, w=w, h=26),
                      label(4, 3, w - 8, 22, caption, size, align="left")])


def use_spot(name, w, h, caption):
    """A use hotspot: a dashed-looking yellow frame with its instruction."""
    return sym(name, [prim("rect", None, "#f4d03f22", "#f4d03f", 3, x=0, y=0, w=w, h=h),
                      label(4, 4, w - 8, h - 8, caption, 15, "#f9e79f")])


# ---------------------------------------------------------------------------- the cupboard

OPENABLES = {  # class -> (item, shut caption)
    "fhgk_183": (6, "LEFT CUP\nlocked by a dial lock"),
    "dfvxb_176": (8, "HOLE 3\nshut (lock 3)"),
    "jbxvxcvcmvcvcopy4_69": (12, "HOLE 4\nshut (lock 4)"),
}
for cls, (item, shut) in OPENABLES.items():
    opened = shut.split("\n")[0] + ": open"
    sym(cls, [centred(230, 200, "#4d5656", shut, 17, frames=1, stroke="#ffffff"),
              prim("rrect", 2, "#aab7b8", "#ffffff", 3, x=-115, y=-100, w=230, h=200, r=8),
              label(-110, -94, 220, 24, opened, 17, "#1c2833", frames=2)],
        [place("thing%d" % item, "l3_thing%d" % item, 0, 20, frames=2, hand=True)],
        frames=2, cls=cls)

CU2 = {1: "RIGHT CUP\nfastened from below\n(see the key cup)", 2: "RIGHT CUP\nturning...",
       3: "RIGHT CUP\nopening..."}
cu2_art = [centred(230, 200, "#5d4037", t, 17, frames=f, stroke="#ffffff") for f, t in CU2.items()]
cu2_art += [prim("rrect", 4, "#d7ccc8", "#ffffff", 3, x=-115, y=-100, w=230, h=200, r=8),
            label(-110, -94, 220, 24, "RIGHT CUP: open", 17, "#3e2723", frames=4)]
sym("nxcvmncmvncvcopy2_57", cu2_art,
    [place("thing2", "l3_thing2", 0, 20, frames=4, hand=True)], frames=4,
    cls="nxcvmncmvncvcopy2_57")
sym("l3_cup", [prim("rrect", None, "#3e2723", "#ffffff", 3, x=-280, y=-160, w=560, h=320, r=12),
               label(-270, -154, 540, 26, "CUPBOARD", 20)],
    [place("cu1", "fhgk_183", -135, 20), place("cu2", "nxcvmncmvncvcopy2_57", 135, 20)])

KEYCUP = {1: "KEY CUP\na keyhole in its side", 2: "KEY CUP\nthe key turns...",
          3: "KEY CUP\nclack! a cup opened\nin the cupboard"}
sym("nxcvmncmvncvcopy5_179",
    [centred(360, 260, "#7d6608", t, 22, frames=f, stroke="#ffffff") for f, t in KEYCUP.items()],
    frames=3, cls="nxcvmncmvncvcopy5_179")

# ---------------------------------------------------------------------------- the wall of holes

for cls, item in (("SDGTDRJUH_71", 9), ("SDGTDRJUHcopy_72", 11)):
    hole = 1 if item == 9 else 2
    sym(cls, [centred(230, 200, "#4d5656", "HOLE %d\nshut (lock %d)" % (hole, hole), 17,
                      frames=1, stroke="#ffffff"),
              prim("rrect", [2, 3], "#aab7b8", "#ffffff", 3, x=-115, y=-100, w=230, h=200, r=8),
              label(-110, -94, 220, 24, "HOLE %d: open" % hole, 17, "#1c2833", frames=2),
              label(-110, -40, 220, 80, "HOLE %d\n(empty)" % hole, 20, "#1c2833", frames=3)],
        [place("thing%d" % item, "l3_thing%d" % item, 0, 20, frames=2, hand=True)],
        frames=3, cls=cls)
sym("l3_holecup", [prim("rrect", None, "#212f3c", "#ffffff", 3, x=-520, y=-125, w=1040, h=250,
                        r=12),
                   label(-510, -121, 600, 22, "THE WALL OF FOUR HOLES", 18, align="left")],
    [place("h1", "SDGTDRJUH_71", -390, 12), place("h2", "SDGTDRJUHcopy_72", -130, 12),
     place("h3", "dfvxb_176", 130, 12), place("h4", "jbxvxcvcmvcvcopy4_69", 390, 12)])

BA = {1: "BRICK\nloose (knock it)", 2: "BRICK\ncracking...", 3: "BRICK\ncrumbling..."}
ba_art = [centred(300, 120, "#a04000", t, 18, frames=f, stroke="#ffffff") for f, t in BA.items()]
ba_art += [prim("rrect", 4, "#5d6d7e", "#ffffff", 3, x=-150, y=-60, w=300, h=120, r=8),
           label(-146, -58, 292, 22, "BRICK: broken open", 16, frames=4)]
sym("xvcvmvncv_50", ba_art,
    [place("thingks7", "l3_picture7", 80, 12, frames=4, **still()),
     place("thing7", "l3_thing7", -70, 12, frames=4, hand=True)], frames=4, cls="xvcvmvncv_50")

# ---------------------------------------------------------------------------- the window

sym("l3_df", [centred(140, 60, "#f5b041", "LATCH\n(tap)", 16)])
WI = {1: "WINDOW: shut", 2: "WINDOW: unlatched,\nit needs a crank",
      3: "WINDOW: wide open.\nA sign outside reads:\n6  8  4  2"}
wi_art = [prim("rrect", None, "#aed6f1", "#ffffff", 4, x=-260, y=-190, w=520, h=380, r=6),
          prim("line", [1, 2], stroke="#1b4f72", width=6, points=[0, -190, 0, 190])]
for f, t in WI.items():
    wi_art.append(label(-250, -180 if f < 3 else -90, 500, 120, t, 24 if f < 3 else 30,
                        "#1b2631", frames=f))
use_spot("l3_hitstobj3", 220, 110, "CRANK SOCKET\nselect an item,\nthen tap here")
sym("fgnmvbvcb_45", wi_art,
    [place("df", "l3_df", 0, 60, frames=1, hand=True),
     place("hitstobj3", "l3_hitstobj3", -110, 20, frames=2, hand=True)], frames=3,
    cls="fgnmvbvcb_45")
sym("l3_window", [prim("rect", None, "#5d4037", "#ffffff", 3, x=-280, y=-210, w=560, h=420)],
    [place("wi", "fgnmvbvcb_45", 0, 0)])

# ---------------------------------------------------------------------------- the clock

sym("l3_light", [prim("ellipse", None, "#f7dc6f", "#ffffff", 3, x=-30, y=-30, w=60, h=60)])
sym("l3_sd", [prim("rrect", None, "#1c2833", "#f7dc6f", 2, x=-80, y=-60, w=160, h=120, r=8)],
    [place("thing10", "l3_thing10", 0, 0, hand=True)])
clock_art = [prim("ellipse", None, "#fdfefe", "#4d5656", 8, x=-190, y=-190, w=380, h=380),
             label(-300, -236, 600, 30, "CLOCK: four lights, all dark", 22, frames=1),
             label(-300, -236, 600, 30, "CLOCK: open!", 22, frames=2),
             label(-130, -150, 260, 60, "red - green - blue\ngems, then the hand", 18,
                   "#1c2833", frames=1)]
LIGHTS = [(-110, 20, "red"), (0, 60, "green"), (110, 20, "blue"), (0, -40, "hand")]
for k, (x, y, t) in enumerate(LIGHTS, 1):
    clock_art.append(label(x - 40, y + 30, 80, 18, t, 13, "#1c2833", frames=1))
sym("lj_nm_nm__30", clock_art,
    [place("pv%d" % k, "l3_light", x, y, frames=1, alpha=0.2, **still())
     for k, (x, y, _) in enumerate(LIGHTS, 1)]
    + [place("sd", "l3_sd", 0, 40, frames=2)], frames=2, cls="lj_nm_nm__30")

# ---------------------------------------------------------------------------- the locks

DIGIT_COLOURS = ["#c0392b", "#1e8449", "#2e86c1", "#d4ac0d"]


def dial(name, values, colour="#fdfefe", ink="#17202a", w=100, h=120):
    art = []
    for f, v in enumerate(values, 1):
        art.append(prim("rrect", f, colour, "#17202a", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=10))
        art.append(label(-w / 2, -30, w, 60, v, 30 if len(v) < 4 else 20, ink, frames=f))
    art.append(label(-w / 2, h / 2 - 22, w, 18, "tap", 12, "#7f8c8d", bold=False))
    return sym(name, art, frames=len(values))


TEN = [str(v) for v in range(1, 11)]
dial("l3_dial10", TEN)
for k, (c, t) in enumerate([("#f5b7b1", "red"), ("#abebc6", "green"), ("#aed6f1", "blue"),
                            ("#f9e79f", "yellow")], 1):
    dial("l3_dialc%d" % k, [v + "\n" + t for v in TEN], c, "#17202a")
dial("l3_dialshape", [s.upper() for s in SHAPES], "#f4ecf7", "#4a235a", 130)

LOCKS = {  # class -> (cell prefix, cells, dial symbol, title, hint)
    "puz1": ("n", 4, "l3_dial10", "DIAL LOCK of the left cup",
             "The four pictures in the gallery tell the dials."),
    "puz2": ("a", 4, "l3_dial10", "LOCK 1 (hole 1)", "Something outside the window?"),
    "puz3": ("c", 4, ["l3_dialc%d" % k for k in range(1, 5)], "LOCK 4 (hole 4): colour dials",
             "red, green, blue, yellow - the colour card knows."),
    "puz4": ("d", 2, "l3_dial10", "LOCK 2 (hole 2): two dials", "Somebody wrote it down."),
    "puz5": ("s", 4, "l3_dialshape", "LOCK 3 (hole 3): symbols", "A card shows four symbols."),
}
for cls, (pre, cells, dsym, title, hint) in LOCKS.items():
    gap = 150 if dsym != "l3_dialshape" else 170
    x0 = -gap * (cells - 1) / 2
    kids = [place("%s%d" % (pre, k), dsym[k - 1] if isinstance(dsym, list) else dsym,
                  x0 + gap * (k - 1), 10, hand=True) for k in range(1, cells + 1)]
    sym(cls, [prim("rrect", None, "#2c3e50", "#ffffff", 4, x=-360, y=-180, w=720, h=360, r=16),
              label(-340, -168, 680, 30, title, 24),
              label(-340, 120, 680, 40, hint, 17, "#d5dbdb", bold=False)],
        kids, cls=cls)

# ---------------------------------------------------------------------------- the colour box

COLOURS = [("#c0392b", "red"), ("#27ae60", "green"), ("#2e86c1", "blue"), ("#f1c40f", "yellow")]
sym("l3_cell", [a for f, (c, t) in enumerate(COLOURS, 1) for a in
                [prim("rrect", f, c, "#ffffff", 3, x=-38, y=-38, w=76, h=76, r=8),
                 label(-38, -10, 76, 20, t, 13, "#000000" if t == "yellow" else "#ffffff",
                       frames=f)]], frames=4)
sym("l3_rec", [prim("rrect", None, "#17202a", "#566573", 2, x=-180, y=-45, w=360, h=90, r=8)],
    [place("r%d" % k, "l3_cell", -135 + 90 * (k - 1), 0, hand=True) for k in range(1, 5)])
sym("l3_openbox", [prim("rrect", None, "#f5cba7", "#ffffff", 3, x=-200, y=-200, w=400, h=400,
                        r=12),
                   label(-190, -190, 380, 60, "COLOUR BOX: open", 26, "#6e2c00")])
sym("puz6", [prim("rrect", 1, "#4d5656", "#ffffff", 4, x=-210, y=-230, w=420, h=460, r=14),
             label(-200, -222, 400, 28, "COLOUR BOX", 22, frames=1),
             label(-200, 196, 400, 26, "one colour a row, four rows, four colours", 14,
                   "#d5dbdb", bold=False, frames=1)],
    [place("rec%d" % r, "l3_rec", 0, -150 + 100 * (r - 1), frames=1) for r in range(1, 5)]
    + [place("box", "l3_openbox", 0, 0, frames=2, **still()),
       place("thing3", "l3_thing3", 0, 40, frames=2, hand=True)],
    frames=2, cls="puz6")

# ---------------------------------------------------------------------------- door and exit

DOOR = {1: "DOOR: locked\n(it needs the door key)", 2: "DOOR: the key turns...",
        3: "DOOR: it swings open..."}
sym("nmnmncopy_198",
    [prim("rrect", f, "#6e2c00" if f == 1 else "#a04000", "#ffffff", 4, x=-170, y=-240,
          w=340, h=480, r=8) for f in DOOR]
    + [label(-160, -220, 320, 70, t, 22, frames=f) for f, t in DOOR.items()]
    + [prim("ellipse", [1, 3], "#f1c40f", x=110, y=0, w=30, h=30)],
    frames=3, cls="nmnmncopy_198")
EXIT = {1: "EXIT HALL: the door at the end is shut", 2: "EXIT HALL", 3: "EXIT HALL",
        4: "THE DOOR IS OPEN - YOU ESCAPED!"}
sym("nmnmncopy4_23",
    [prim("rrect", f, "#1c2833" if f < 4 else "#f9e79f", "#ffffff", 4, x=-300, y=-200, w=600,
          h=400, r=10) for f in EXIT]
    + [label(-290, -30, 580, 60, t, 26, "#ffffff" if f < 4 else "#1c2833", frames=f)
       for f, t in EXIT.items()],
    frames=4, cls="nmnmncopy4_23")

# ---------------------------------------------------------------------------- the level

SCENES = {  # frame -> (title, colour)
    1: ("Overview", "#3b4a5a"), 2: ("The cupboard", "#3f3026"), 3: ("Dial lock of the left cup",
                                                                    "#263238"),
    4: ("The key cup", "#3f3a22"), 5: ("The wall of holes", "#1f2a33"),
    6: ("(nothing here)", "#222222"), 7: ("Lock 1", "#263238"), 8: ("Lock 4", "#263238"),
    9: ("Lock 2", "#263238"), 10: ("Lock 3", "#263238"), 11: ("The gallery", "#332b3f"),
    12: ("Picture 1", "#332b3f"), 13: ("Picture 2", "#332b3f"), 14: ("Picture 3", "#332b3f"),
    15: ("Picture 4", "#332b3f"), 16: ("The clock", "#23303f"), 17: ("The colour box",
                                                                    "#2f3b3b"),
    18: ("The window", "#22343f"), 19: ("The door", "#3f2a22"), 20: ("The exit hall",
                                                                   "#2a2a2a"),
}
art = []
for f, (title, colour) in SCENES.items():
    art.append(prim("rect", f, colour, x=0, y=0, w=1280, h=800))
    art.append(label(200, 14, 880, 40, "Room 3 - %s" % title, 28, frames=f))
art.append(label(8, 716, 230, 60, "Tip: tap an item, then where to use it.", 15, "#cccccc",
                 "left", False, frames=1))

kids = []
# "bg1": the overview. Wide views (no taps) under transparent links; the colour box view on
# top of its link is the same puzzle and takes taps.
RW, RH = 290, 240
RX = [30, 340, 650, 960]
RY = [70, 330]
HIT = {1: (0, 0, "Cupboard"), 2: (1, 0, "Wall of holes"), 3: (2, 0, "Gallery"),
       4: (3, 0, "Clock"), 5: (0, 1, "Colour box"), 6: (1, 1, "Window"), 7: (2, 1, "Exit hall")}


def centre(n):
    c, r, _ = HIT[n]
    return RX[c] + RW / 2, RY[r] + RH / 2 + 14


x, y = centre(1)
kids += [place("cup", "l3_cup", x, y - 10, 1, scaleX=0.45, scaleY=0.45, **still()),
         place("thing1", "l3_picture1", x, y + 90, 1, scaleX=0.7, scaleY=0.7, **still())]
x, y = centre(2)
kids += [place("holecup", "l3_holecup", x, y - 40, 1, scaleX=0.26, scaleY=0.26, **still()),
         place("ba", "xvcvmvncv_50", x, y + 55, 1, scaleX=0.5, scaleY=0.5, **still())]
x, y = centre(3)
art += panel_box(x - 110, y - 60, 220, 130, "#5b2c6f", "four pictures", 18, frames=1)
x, y = centre(4)
kids.append(place("clock", "lj_nm_nm__30", x, y + 6, 1, scaleX=0.45, scaleY=0.45, **still()))
x, y = centre(6)
kids.append(place("window", "l3_window", x, y, 1, scaleX=0.42, scaleY=0.42, **still()))
x, y = centre(7)
art += panel_box(x - 60, y - 80, 120, 180, "#6e2c00", "exit\ndoor", 18, frames=1)
for n, (c, r, cap) in HIT.items():
    hotspot("l3_hit%d" % n, RW, RH, "%s  (tap to look)" % cap)
    kids.append(place("hit%d" % n, "l3_hit%d" % n, RX[c], RY[r], 1, hand=True))
x, y = centre(5)
kids.append(place("colorbox", "puz6", x + 70, y + 6, 1, scaleX=0.33, scaleY=0.33))
# The eighth corner: a shelf with the hammer.
art += panel_box(RX[3], RY[1], RW, RH, "#4d3319", "", frames=1)
art.append(label(RX[3] + 4, RY[1] + 4, RW - 8, 22, "Shelf", 16, align="left", frames=1))
kids.append(place("thing5", "l3_thing5", RX[3] + RW / 2, RY[1] + RH / 2, 1, hand=True))

# "zoom1": the cupboard.
hotspot("l3_zss1", 250, 170, "Look: the dial lock", "#ffdd88")
hotspot("l3_zss2", 250, 170, "Look: the key cup", "#ffdd88")
kids += [place("cup", "l3_cup", 640, 290, 2),
         place("zss1", "l3_zss1", 40, 130, 2, hand=True),
         place("zss2", "l3_zss2", 990, 130, 2, hand=True),
         place("thing1", "l3_thing1", 640, 510, 2, hand=True)]
# "zoom2": puz1. "zoom3": the key cup.
use_spot("l3_hitstobj1", 240, 120, "KEYHOLE\nselect an item,\nthen tap here")
kids += [place("puz1", "puz1", 640, 320, 3),
         place("keycup", "nxcvmncmvncvcopy5_179", 520, 320, 4),
         place("hitstobj1", "l3_hitstobj1", 760, 260, 4, hand=True)]
# "zoom4": the wall of holes with its four lock links, and the brick.
kids.append(place("holecup", "l3_holecup", 640, 200, 5))
for k, (link, col) in enumerate((("zss3", 0), ("zss4", 1), ("zss5", 2), ("zss6", 3)), 1):
    hole = col + 1
    hotspot("l3_%s" % link, 230, 70, "Look: lock %d" % hole, "#ffdd88")
    kids.append(place(link, "l3_%s" % link, 640 - 390 + 260 * col - 115, 335, 5, hand=True))
use_spot("l3_hitstobj2", 230, 110, "LOOSE BRICK\nselect an item,\nthen tap here")
kids += [place("ba", "xvcvmvncv_50", 430, 490, 5),
         place("hitstobj2", "l3_hitstobj2", 620, 435, 5, hand=True)]
# "zoom6".."zoom9": the four locks of the holes.
kids += [place("puz2", "puz2", 640, 320, 7), place("puz3", "puz3", 640, 320, 8),
         place("puz4", "puz4", 640, 320, 9), place("puz5", "puz5", 640, 320, 10)]
# "zoom10": the gallery; "zoom11".."zoom14": its pictures.
CLUES = ["SIX birds on a wire", "EIGHT candles on a cake", "THREE cats on a roof",
         "TEN stars in the sky"]
for k in range(4):
    link = "zss%d" % (7 + k)
    hotspot("l3_%s" % link, 250, 300, "Picture %d" % (k + 1), "#d2b4de")
    kids.append(place(link, "l3_%s" % link, 50 + 300 * k, 160, 11, hand=True))
    art += panel_box(50 + 300 * k + 20, 220, 210, 200, "#5b2c6f", "?", 40, frames=11)
    art += panel_box(290, 140, 700, 360, "#f4ecf7",
                     "PICTURE %d\n\n%s\n\n(written below: dial %d)" % (k + 1, CLUES[k], k + 1),
                     30, "#4a235a", frames=12 + k)
# "zoom15": the clock and its sockets.
use_spot("l3_hitstobj4", 260, 120, "GEM SOCKETS\nselect a gem,\nthen tap here")
use_spot("l3_hitstobj5", 260, 120, "HAND PIN\nselect the hand,\nthen tap here")
kids += [place("clock", "lj_nm_nm__30", 560, 330, 16),
         place("hitstobj4", "l3_hitstobj4", 930, 160, 16, hand=True),
         place("hitstobj5", "l3_hitstobj5", 930, 340, 16, hand=True)]
# "zoom16": the colour box. "zoom17": the window and a view of the box.
kids += [place("colorbox", "puz6", 640, 320, 17),
         place("window", "l3_window", 560, 320, 18),
         place("colorbox", "puz6", 1060, 320, 18, scaleX=0.45, scaleY=0.45)]
# "zoom18": the door. "zoom19": the exit hall.
use_spot("l3_hitstobj6", 230, 120, "DOOR LOCK\nselect the key,\nthen tap here")
hotspot("l3_zss11", 260, 120, "Go to the door", "#ffdd88")
kids += [place("fdoor", "nmnmncopy_198", 560, 320, 19),
         place("hitstobj6", "l3_hitstobj6", 800, 260, 19, hand=True),
         place("fdoor", "nmnmncopy4_23", 560, 310, 20),
         place("zss11", "l3_zss11", 440, 420, 20, hand=True),
         place("colorbox", "puz6", 1080, 320, 20, scaleX=0.4, scaleY=0.4)]

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (580, 1500)
kids += [place("back_btn", "l3_back", 20, 16, hand=True, visible=False),
         place("panel_stop_mc", "l3_panelstop", 0, 0, visible=False),
         place("panel1_mc", "adseg_156", *PANEL_OUT),
         place("panel2_mc", "qwear_161", *PANEL_OUT),
         place("panel3_mc", "l3_panel3", *PANEL_OUT),
         place("panel4_mc", "l3_panel4", *PANEL_OUT),
         place("storagedevice", "l3_storagedevice", 0, 0),
         place("prev_inv", "l3_prev", 290, SLOT_Y, hand=True),
         place("next_inv", "l3_next", 1010, SLOT_Y, hand=True),
         place("phit", "l3_block", 290, SLOT_Y),
         place("nhit", "l3_block", 1010, SLOT_Y)]

labels = {"bg1": 1}
labels.update({"zoom%d" % k: k + 1 for k in range(1, 20)})
sym("level3", art, kids, frames=20, cls="level3", labels=labels)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
