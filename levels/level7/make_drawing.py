#!/usr/bin/env python3
"""Writes assets/drawings/level7.json: the drawings of level 7 (the toy-maker's flat).

Run from anywhere:  python3 levels/level7/make_drawing.py
Placeholder art: captioned boxes, so every prop, pick-up, item icon and frame reads on screen.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level7.json"))

SYMBOLS = []

# ---------------------------------------------------------------------------- art helpers


def frames_of(frames):
    return [frames, frames] if isinstance(frames, int) else frames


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
        a["frames"] = frames_of(frames)
    return a


def label(x, y, w, h, s, size=18, ink="#ffffff", align="center", bold=True, frames=None):
    return prim("text", frames, fill=ink, x=x, y=y, w=w, h=h, text=s, size=size,
                align=align, bold=bold)


def box(x, y, w, h, colour, caption="", size=16, ink="#ffffff", frames=None,
        stroke="#000000", r=8):
    """A rounded box, its caption centred."""
    out = [prim("rrect", frames, colour, stroke, 2, x=x, y=y, w=w, h=h, r=r)]
    if caption:
        th = size * 1.3 * (caption.count("\n") + 1) + 4
        out.append(label(x + 2, y + h / 2 - th / 2, w - 4, th, caption, size, ink,
                         frames=frames))
    return out


def centred(w, h, colour, caption, size=16, frames=None, stroke="#000000", ink="#ffffff"):
    return box(-w / 2, -h / 2, w, h, colour, caption, size, ink, frames, stroke)


def place(name, sym_name, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": sym_name, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames_of(frames)
    c.update(kw)
    return c


def still(**kw):
    """Placement flags of a picture that takes no taps."""
    kw.update(mouseEnabled=False, mouseChildren=False)
    return kw


def sym(name, art=(), kids=(), frames=1, cls=None, labels=None, stops=None):
    s = {"name": name, "frames": frames,
         "art": [a for part in art for a in (part if isinstance(part, list) else [part])],
         "children": list(kids)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    if stops:
        s["stops"] = stops
    SYMBOLS.append(s)
    return name


def hotspot(name, w, h, caption, colour="#ffdd88", size=16):
    """A link: a frame with a caption bar, its registration point at the top left."""
    return sym(name, [prim("rect", None, colour + "18", colour + "cc", 2, x=0, y=0, w=w, h=h),
                      prim("rect", None, "#000000aa", x=0, y=0, w=w, h=26),
                      label(4, 3, w - 8, 22, caption, size, align="left")])


def use_spot(name, w, h, caption):
    """A use hotspot: a yellow frame with its instruction; registration point at the centre."""
    return sym(name, [prim("rect", None, "#f4d03f22", "#f4d03f", 3, x=-w / 2, y=-h / 2, w=w,
                           h=h),
                      label(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, caption, 14, "#f9e79f")])


def tap_part(name, w, h, colour, caption, size=18):
    """A tap part of a prop or panel content (registration point at the centre)."""
    return sym(name, [centred(w, h, colour, caption + "\n(tap)", size, stroke="#ffffff")])


# ---------------------------------------------------------------------------- items

ITEMS = {  # number -> (name, colour)
    1: ("Photo: moon", "#34495e"),
    2: ("Photo: tree", "#1e8449"),
    3: ("Photo: boat", "#2874a6"),
    4: ("Photo: house", "#a04000"),
    5: ("Photo: cat", "#7d3c98"),
    6: ("Tile box", "#b9770e"),
    7: ("Drawer key", "#d4ac0d"),
    8: ("Folded note", "#85929e"),
    9: ("Screwdriver", "#c0392b"),
    10: ("Black box", "#17202a"),
    11: ("Toy box", "#e67e22"),
    12: ("Diary", "#922b21"),
    13: ("Door handle", "#7b7d7d"),
    14: ("Scissors", "#5d6d7e"),
    15: ("Teddy bear", "#a0522d"),
    16: ("Toy robot", "#5499c7"),
    17: ("Arrow card", "#148f77"),
    18: ("Matchbox", "#cb4335"),
}
ICON_FRAMES = {  # panel items: one caption per icon frame
    6: ["Tile box", "Tile box\n(solved)"],
    8: ["Folded note", "Note (read)"],
    10: ["Black box", "Black box\n(latch open)", "Black box\n(discs)", "Black box\n(open)"],
    11: ["Toy box", "Toy box\n(lid open)", "Toy box\n(empty?)"],
    12: ["Diary", "Diary (read)"],
    17: ["Arrow card", "Arrow card\n(read)"],
    18: ["Matchbox", "Matchbox\n(open)"],
}
PANEL_ITEMS = [6, 8, 10, 11, 12, 17, 18]

SLOT = 110
SLOT_X = [400, 525, 650, 775, 900]
SLOT_Y = 690


def icon(n):
    name, colour = ITEMS[n]
    caps = ICON_FRAMES.get(n, [name])
    art = []
    for f, cap in enumerate(caps, 1):
        art.append(prim("rrect", f, colour, "#ffffff", 3, x=-48, y=-48, w=96, h=96, r=14))
        tag = "#%d" % n + ("  (open)" if n in PANEL_ITEMS else "")
        art.append(label(-46, -44, 92, 20, tag, 13, "#ffffffcc", frames=f))
        art.append(label(-47, -22, 94, 60, cap, 14 if len(cap) <= 11 else 12, frames=f))
    sym("l7_icon%d" % n, art, frames=len(caps))


def pickup_art(n, hint, w=112, h=66):
    name, colour = ITEMS[n]
    return [prim("rrect", None, colour, "#ffffff", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=12),
            label(-w / 2 + 2, -h / 2 + 6, w - 4, 30, name, 14),
            label(-w / 2 + 2, h / 2 - 22, w - 4, 18, hint, 12, "#ffffffcc", bold=False)]


for n in ITEMS:
    icon(n)
    sym("l7_object%d" % n, [pickup_art(n, "(take)")])
    sym("l7_pic%d" % n, [pickup_art(n, "")])  # the same thing where it only is a picture


def take(n, x, y, frames=None):
    """The pick-up object<n>."""
    return place("object%d" % n, "l7_object%d" % n, x, y, frames, hand=True)


def pic(n, x, y, frames=None):
    """object<n> as a picture only (view copies)."""
    return place("object%d" % n, "l7_pic%d" % n, x, y, frames, **still())


# ---------------------------------------------------------------------------- level-wide clips

sym("l7_slot", [prim("rrect", None, "#2b2b2b", "#9a9a9a", 2, x=-55, y=-55, w=SLOT, h=SLOT,
                     r=10)])
strip_kids = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    strip_kids.append(place("pos%d" % k, "l7_slot", SLOT_X[col], SLOT_Y + 1000 * page))
strip_kids += [place("obj%d" % n, "l7_icon%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
               for n in ITEMS]
sym("l7_inventory", [
    prim("rect", None, "#1b1b1bdd", "#777777", 2, x=240, y=626, w=800, h=130),
    label(345, 613, 400, 16, "INVENTORY (tap an item to select it)", 13, "#bbbbbb", "left"),
], strip_kids)
sym("l7_prev", [centred(90, 90, "#3d7ebf", "< PAGE")])
sym("l7_next", [centred(90, 90, "#3d7ebf", "PAGE >")])
sym("l7_block", [prim("rect", None, "#00000001", x=-47, y=-47, w=94, h=94)])
sym("l7_back", [box(0, 0, 150, 56, "#c0392b", "< BACK", 20, stroke="#ffffff")])
sym("l7_panelstop", [prim("rect", None, "#000000aa", x=0, y=0, w=1280, h=620)])
sym("l7_stop", [prim("rect", None, "#00000055", x=0, y=0, w=1280, h=800),
                label(440, 300, 400, 40, "... wait ...", 26, "#ffffffcc")])
sym("l7_close", [centred(150, 48, "#922b21", "X  CLOSE", 18, stroke="#ffffff")])

# ---------------------------------------------------------------------------- prop helpers


def prop_art(nframes, captions, colour, open_colour="#d5dbdb", w=340, h=240, ink_open="#1c2833",
             open_from=None):
    """One box per frame with its caption at the top; frames from `open_from` look open."""
    art = []
    for f in range(1, nframes + 1):
        is_open = open_from is not None and f >= open_from
        art.append(prim("rrect", f, open_colour if is_open else colour, "#ffffff", 3,
                        x=-w / 2, y=-h / 2, w=w, h=h, r=10))
        cap = captions.get(f, "")
        art.append(label(-w / 2 + 6, -h / 2 + 6, w - 12, 56, cap, 17,
                         ink_open if is_open else "#ffffff", frames=f))
    return art


# The photo frame: five gaps, each a clip photo1..photo5 (frame 2: the photo in it).
GAPS = {1: (4, "house"), 2: (2, "tree"), 3: (5, "cat"), 4: (1, "moon"), 5: (3, "boat")}
PHOTO_DX = [-220, -110, 0, 110, 220]
for k, (item, shape) in GAPS.items():
    sym("l7_photo%d" % k, [
        prim("rrect", 1, "#1c2833", "#aab7b8", 2, x=-45, y=-50, w=90, h=100, r=6),
        label(-44, -46, 88, 40, "gap:\n" + shape, 15, "#aab7b8", frames=1),
        prim("rrect", 2, ITEMS[item][1], "#ffffff", 3, x=-45, y=-50, w=90, h=100, r=6),
        label(-44, -30, 88, 60, shape.upper() + "\nphoto", 15, frames=2),
    ], frames=2)


def photoframe(cls):
    art = [prim("rrect", None, "#6e2c00", "#f5cba7", 6, x=-280, y=-150, w=560, h=300, r=14),
           label(-270, -144, 540, 26, "PHOTO FRAME: five gaps", 18, frames=1),
           label(-270, -144, 540, 26, "PHOTO FRAME: complete - a box dropped out!", 17,
                 frames=2)]
    kids = [place("photo%d" % k, "l7_photo%d" % k, PHOTO_DX[k - 1], -30, **still())
            for k in GAPS]
    kids.append((take if cls == "kkyu_2153" else pic)(6, 0, 90, 2))
    sym(cls, art, kids, frames=2, cls=cls)


photoframe("gdfhgfh_2058")  # view copy ("bg1", "s43")
photoframe("kkyu_2153")     # openable ("s6")

# The drawer chest draw1: locked; 2..5 the drawer sliding out; 6 open with items 8 and 9.
DRAW = {1: "DRAWER CHEST\nlocked (a keyhole)", 2: "DRAWER CHEST\nthe key turns...",
        3: "DRAWER CHEST\nclick...", 4: "DRAWER CHEST\nthe drawer slides...",
        5: "DRAWER CHEST\nalmost open...", 6: "DRAWER CHEST: open"}
for cls, view in (("kik_2172", False), ("fdgdfdsfdsacopy2_1944", True)):
    maker = pic if view else take
    sym(cls, prop_art(6, DRAW, "#784212", open_from=6),
        [maker(8, -80, 40, 6), maker(9, 80, 40, 6)], frames=6, cls=cls)

# The side cabinet draws1 (its colour lock on "s18"): open with item 17.
CAB = {1: "SIDE CABINET\nshut by a colour lock", 2: "SIDE CABINET: open", 3: "SIDE CABINET\nwide open"}
sym("_869_2181", prop_art(3, CAB, "#1a5276", open_from=2), [take(17, 0, 40, [2, 3])], frames=3,
    cls="_869_2181")
sym("fdgdfdsfdsacopy_1948", prop_art(2, CAB, "#1a5276", open_from=2), [pic(17, 0, 40, 2)],
    frames=2, cls="fdgdfdsfdsacopy_1948")

# The sofa soffa (its symbol lock on "s13"): open with item 10.
SOFA = {1: "SOFA\nits drawer has a symbol lock", 2: "SOFA: the drawer is open"}
sym("kiyhk_2175", prop_art(2, SOFA, "#943126", open_from=2), [take(10, 0, 40, 2)], frames=2,
    cls="kiyhk_2175")
sym("gfdhdsff_2017", prop_art(2, SOFA, "#943126", open_from=2), [pic(10, 0, 40, 2)], frames=2,
    cls="gfdhdsff_2017")

# The phone table phonedraw (its three-digit lock on "s22"): open with item 13.
PHONE = {1: "PHONE TABLE\ndrawer with a 3-digit lock", 2: "PHONE TABLE: drawer open",
         3: "PHONE TABLE\ndrawer wide open"}
sym("kilko_2193", prop_art(3, PHONE, "#4a235a", open_from=2), [take(13, 0, 40, [2, 3])],
    frames=3, cls="kilko_2193")
sym("FDSFD_2002", prop_art(2, PHONE, "#4a235a", open_from=2), [pic(13, 0, 40, 2)], frames=2,
    cls="FDSFD_2002")

# The cupboard mancupboard (its four-digit lock on "s25"): open with items 14 and 15.
CUP = {1: "TALL CUPBOARD\na 4-digit lock", 2: "TALL CUPBOARD: open"}
sym("iuol_2197", prop_art(2, CUP, "#145a32", open_from=2),
    [take(14, -80, 40, 2), take(15, 80, 40, 2)], frames=2, cls="iuol_2197")
sym("FDSFDcopy_2005", prop_art(2, CUP, "#145a32", open_from=2),
    [pic(14, -80, 40, 2), pic(15, 80, 40, 2)], frames=2, cls="FDSFDcopy_2005")

# The pillow: a seam; 2..3 being cut; 4 cut open with item 16.
PILLOW = {1: "PILLOW\nsomething hard inside;\nits seam is sewn tight", 2: "PILLOW\nsnip...",
          3: "PILLOW\nsnip, snip...", 4: "PILLOW: cut open"}
sym("lkulo_2200", prop_art(4, PILLOW, "#a9cce3", ink_open="#1c2833", open_from=4),
    [take(16, 0, 50, 4)], frames=4, cls="lkulo_2200")
sym("dfhf_1939", prop_art(4, PILLOW, "#a9cce3", ink_open="#1c2833", open_from=4),
    [pic(16, 0, 50, 4)], frames=4, cls="dfhf_1939")
for a in SYMBOLS[-2]["art"] + SYMBOLS[-1]["art"]:  # dark ink on the pale pillow
    if a["type"] == "text":
        a["fill"] = "#1c2833"

# The toy shelf toycups: two seats toy1 (teddy) and toy2 (robot); 2: a drawer with item 18.
for k, (who, item) in enumerate((("teddy", 15), ("robot", 16)), 1):
    sym("l7_toyseat%d" % k, [
        prim("rrect", 1, "#1c2833", "#aab7b8", 2, x=-60, y=-40, w=120, h=80, r=8),
        label(-58, -24, 116, 48, "empty seat:\n" + who, 14, "#aab7b8", frames=1),
        prim("rrect", 2, ITEMS[item][1], "#ffffff", 3, x=-60, y=-40, w=120, h=80, r=8),
        label(-58, -24, 116, 48, who.upper() + "\nsits here", 14, frames=2),
    ], frames=2)
TOYS = {1: "TOY SHELF\ntwo empty seats", 2: "TOY SHELF: a drawer slid open!"}
for cls, view in (("uiol_2202", False), ("fdgdfdsfdsacopy3_2052", True)):
    sym(cls, prop_art(2, TOYS, "#6c3483", open_from=None, h=260),
        [place("toy1", "l7_toyseat1", -80, -10, **still()),
         place("toy2", "l7_toyseat2", 80, -10, **still()),
         (pic if view else take)(18, 0, 80, 2)], frames=2, cls=cls)

# The exit door escapeway on "s29" (and "bg1"): frame 4 ends the level.
DOOR = {1: "EXIT DOOR\nno handle on it", 2: "EXIT DOOR\nhandle on; the phone\nbeside it is locked",
        3: "EXIT DOOR\nthe phone is unlocked", 4: "THE DOOR OPENS\nyou escaped!"}
sym("io_2207", prop_art(4, DOOR, "#6e2c00", open_colour="#f9e79f", w=300, h=380, open_from=4)
    + [prim("ellipse", [2, 3], "#f1c40f", x=100, y=20, w=30, h=30)], frames=4, cls="io_2207")

# The door close-up on "s30": the phone phonee with its ring animation clk.
RING = ["", "RING", "RING RING", "RING RING RING", "...click", "CALL: the door unlocks!"]
sym("l7_clk", [label(-120, -20, 240, 40, t, 20, "#f4d03f", frames=f)
               for f, t in enumerate(RING, 1) if t], frames=len(RING), stops=[len(RING)])
sym("l7_phonee", [prim("rrect", None, "#212f3c", "#ffffff", 3, x=-130, y=-90, w=260, h=180,
                       r=16),
                  label(-124, -86, 248, 24, "WALL PHONE", 17)],
    [place("clk", "l7_clk", 0, 50, **still())])
tap_part("l7_zoomw", 220, 70, "#cb4335", "PHONE LOCK: look closer", 16)
tap_part("l7_zoomw1", 220, 70, "#1e8449", "CALL: lift the receiver", 16)
CLOSE = {1: "DOOR CLOSE-UP\nthe handle is missing", 2: "DOOR CLOSE-UP\nhandle on; the phone is locked",
         3: "DOOR CLOSE-UP\nthe phone is unlocked"}
sym("uio_2209", prop_art(3, CLOSE, "#5b2c0f", w=700, h=460),
    [place("phonee", "l7_phonee", 150, 20, mouseChildren=False),
     place("zoomw", "l7_zoomw", 150, 170, 2, hand=True),
     place("zoomw1", "l7_zoomw1", 150, 170, 3, hand=True)], frames=3, cls="uio_2209")

# ---------------------------------------------------------------------------- the puzzles


def dial(name, values, colours=None, w=100, h=120, size=30):
    art = []
    for f, v in enumerate(values, 1):
        c = colours[f - 1] if colours else "#fdfefe"
        ink = "#17202a"
        art.append(prim("rrect", f, c, "#17202a", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=10))
        art.append(label(-w / 2, -24, w, 48, v, size if len(v) < 4 else 16, ink, frames=f))
    art.append(label(-w / 2, h / 2 - 22, w, 18, "tap", 12, "#566573", bold=False))
    return sym(name, art, frames=len(values))


dial("l7_dial10", [str(v) for v in range(1, 11)])
SHAPES = ["CIRCLE", "SQUARE", "TRIANGLE", "STAR"]
dial("l7_dialshape", SHAPES, w=130)
COLOURS = [("RED", "#e74c3c"), ("ORANGE", "#f39c12"), ("YELLOW", "#f7dc6f"), ("GREEN", "#58d68d"),
           ("BLUE", "#5dade2"), ("PURPLE", "#bb8fce")]
dial("l7_dialcolour", [c for c, _ in COLOURS], [v for _, v in COLOURS], w=120)

LOCKS = {  # class -> (cells, dial, title, hint)
    "puzzleg1": (4, "l7_dialshape", "SOFA DRAWER: symbol lock", "A folded note knows the order."),
    "puzzleg2": (3, "l7_dial10", "PHONE TABLE: three digits", "Somebody wrote it in a diary."),
    "puzzleg3": (4, "l7_dial10", "TALL CUPBOARD: four digits", "The notes on the wall?"),
    "puzzleg4": (3, "l7_dialcolour", "SIDE CABINET: colour lock", "The painting has three stripes."),
    "puzzleg5": (4, "l7_dial10", "PHONE LOCK: four digits", "Something small hides a number."),
}
for cls, (cells, dsym, title, hint) in LOCKS.items():
    gap = 160
    x0 = -gap * (cells - 1) / 2
    kids = [place("z%d" % k, dsym, x0 + gap * (k - 1), 10, hand=True) for k in range(1, cells + 1)]
    sym(cls, [prim("rrect", None, "#2c3e50", "#ffffff", 4, x=-380, y=-190, w=760, h=380, r=16),
              label(-360, -176, 720, 30, title, 24),
              label(-360, 130, 720, 40, hint, 17, "#d5dbdb", bold=False)], kids, cls=cls)

# puzzleg6: eight discs, each with its arrow s; the TURN button b1 turns the selected disc.
ARROWS = ["UP", "RIGHT", "DOWN", "LEFT"]
sym("l7_arrow", [label(-40, -16, 80, 32, a, 18, "#17202a", frames=f)
                 for f, a in enumerate(ARROWS, 1)], frames=4)
DISC_COLOURS = ["#f5b7b1", "#abebc6", "#aed6f1", "#f9e79f"]
for k in range(1, 9):
    sym("l7_disc%d" % k, [prim("ellipse", f, c, "#17202a", 3, x=-45, y=-45, w=90, h=90)
                          for f, c in enumerate(DISC_COLOURS, 1)]
        + [label(-30, -40, 60, 18, "disc %d" % k, 12, "#17202a")],
        [place("s", "l7_arrow", 0, 8, **still())], frames=4)
sym("l7_b1", [centred(200, 56, "#1e8449", "TURN the disc", 18, stroke="#ffffff")])
sym("puzzleg6", [prim("rrect", None, "#1c2833", "#ffffff", 3, x=-330, y=-190, w=660, h=380, r=14),
                 label(-320, -184, 640, 24, "BLACK BOX: tap a disc, then TURN it", 18)],
    [place("z%d" % k, "l7_disc%d" % k, -240 + 160 * ((k - 1) % 4), -90 + 115 * ((k - 1) // 4),
           hand=True) for k in range(1, 9)]
    + [place("b1", "l7_b1", 0, 150, hand=True)], cls="puzzleg6")

# puzzlegbutt: six tiles in two rows of three; b1 swaps within the row, b2 within the column.
TILE_COLOURS = ["#e74c3c", "#f39c12", "#f7dc6f", "#58d68d", "#5dade2", "#bb8fce"]
sym("l7_tile", [a for f, c in enumerate(TILE_COLOURS, 1) for a in
                [prim("rrect", f, c, "#17202a", 3, x=-50, y=-45, w=100, h=90, r=8),
                 label(-50, -22, 100, 44, "piece\n%d" % f, 17, "#17202a", frames=f)]], frames=6)
sym("l7_bb1", [centred(200, 50, "#2e86c1", "SWAP IN ROW", 17, stroke="#ffffff")])
sym("l7_bb2", [centred(200, 50, "#884ea0", "SWAP IN COLUMN", 17, stroke="#ffffff")])
sym("puzzlegbutt", [prim("rrect", None, "#4d5656", "#ffffff", 3, x=-330, y=-190, w=660, h=380,
                         r=14),
                    label(-320, -184, 640, 48, "TILE BOX: pieces 1 2 3 / 4 5 6 in order.\n"
                          "Tap a tile, then a button.", 16)],
    [place("z%d" % k, "l7_tile", -230 + 115 * ((k - 1) % 3), -60 + 100 * ((k - 1) // 3),
           hand=True) for k in range(1, 7)]
    + [place("b1", "l7_bb1", 200, -40, hand=True), place("b2", "l7_bb2", 200, 40, hand=True)],
    cls="puzzlegbutt")

# ---------------------------------------------------------------------------- panel contents

tap_part("l7_box1", 300, 160, "#b9770e", "TILE BOX\nthe lid is stuck")
sym("juj_2120", [label(-330, 120, 660, 30, "The box is open: a key!", 20, frames=3)],
    [place("box1", "l7_box1", 0, 0, 1, hand=True),
     place("puzzlegbutt", "puzzlegbutt", 0, 0, 2),
     take(7, 0, 30, 3)], frames=3, cls="juj_2120")

tap_part("l7_clues", 300, 160, "#85929e", "FOLDED NOTE\nunfold it")
sym("jtyuj_2132", [centred(420, 220, "#fdfefe", "", frames=2, stroke="#566573"),
                   label(-200, -90, 400, 180, "The sofa's symbols,\nleft to right:\n\n"
                         "TRIANGLE  STAR\nSQUARE  CIRCLE", 22, "#17202a", frames=2)],
    [place("clues", "l7_clues", 0, 0, 1, hand=True)], frames=2, cls="jtyuj_2132")

tap_part("l7_yebox", 300, 160, "#f4d03f", "BLACK BOX\na yellow latch", 18)
use_spot("l7_hitobj10", 300, 140, "FOUR SCREWS hold the lid:\nselect an item,\nthen tap here")
sym("EWTYcopy_2020", [label(-330, -150, 660, 30, "The latch is open; the lid is screwed on.",
                            18, frames=2),
                      label(-330, 120, 660, 30, "The box is open: a toy box inside!", 20,
                            frames=4)],
    [place("yebox", "l7_yebox", 0, 0, 1, hand=True),
     place("hitobj10", "l7_hitobj10", 0, 0, 2, hand=True),
     place("puzzleg6", "puzzleg6", 0, 0, 3),
     take(11, 0, 30, 4)], frames=4, cls="EWTYcopy_2020")

tap_part("l7_toyy", 300, 160, "#e67e22", "TOY BOX\nopen the lid")
tap_part("l7_toyy1", 300, 160, "#af601a", "an inner lid\nlift it")
sym("hycopy_2136", [label(-330, 120, 660, 30, "Under the inner lid: a diary!", 20, frames=3)],
    [place("toyy", "l7_toyy", 0, 0, 1, hand=True),
     place("toyy1", "l7_toyy1", 0, 0, 2, hand=True),
     take(12, 0, 30, 3)], frames=3, cls="hycopy_2136")

tap_part("l7_diary1", 300, 160, "#922b21", "DIARY\nopen it")
tap_part("l7_diary2", 200, 60, "#641e16", "next page >", 16)
sym("l__2140", [centred(460, 260, "#fdf2e9", "", frames=[2, 3], stroke="#641e16"),
                label(-210, -110, 420, 150, "Monday. I locked the phone\ntable's drawer again:\n\n"
                      "2  5  5", 22, "#641e16", frames=2),
                label(-210, -60, 420, 120, "(the last page is empty)", 22, "#641e16",
                      frames=3)],
    [place("diary1", "l7_diary1", 0, 0, 1, hand=True),
     place("diary2", "l7_diary2", 0, 90, 2, hand=True)], frames=3, cls="l__2140")

tap_part("l7_cluek", 300, 160, "#148f77", "ARROW CARD\nturn it over")
sym("tyj_2144", [centred(560, 260, "#e8f8f5", "", frames=2, stroke="#0e6251"),
                 label(-270, -120, 540, 240, "The eight discs of the black box:\n\n"
                       "1 UP     2 DOWN    3 RIGHT   4 LEFT\n"
                       "5 LEFT   6 DOWN    7 RIGHT   8 UP", 20, "#0e6251", frames=2)],
    [place("cluek", "l7_cluek", 0, 0, 1, hand=True)], frames=2, cls="tyj_2144")

tap_part("l7_numatch", 300, 160, "#cb4335", "MATCHBOX\nslide it open")
sym("ju_2147", [centred(420, 220, "#fdedec", "", frames=2, stroke="#922b21"),
                label(-200, -90, 400, 180, "Scratched inside:\n\n10  8  6  4", 26, "#922b21",
                      frames=2)],
    [place("numatch", "l7_numatch", 0, 0, 1, hand=True)], frames=2, cls="ju_2147")

PANELS = {  # panel -> (content class, content instance, title, colour)
    1: ("juj_2120", "blbox", "Close-up: the tile box", "#6e4a0e"),
    2: ("jtyuj_2132", "note", "Close-up: the folded note", "#4d5656"),
    3: ("EWTYcopy_2020", "blackbox", "Close-up: the black box", "#1c2833"),
    4: ("hycopy_2136", "toybox", "Close-up: the toy box", "#784212"),
    5: ("l__2140", "diarry", "Close-up: the diary", "#4a1c16"),
    6: ("tyj_2144", "card", "Close-up: the arrow card", "#0e6251"),
    7: ("ju_2147", "matchbox", "Close-up: the matchbox", "#78281f"),
}
for k, (cls, inst, title, colour) in PANELS.items():
    sym("l7_panel%d" % k,
        [prim("rrect", None, colour, "#ffffff", 4, x=-420, y=-300, w=840, h=505, r=18),
         label(-400, -288, 560, 30, title, 22, align="left")],
        [place(inst, cls, 0, -40), place("close%d" % k, "l7_close", 320, -265, hand=True)])

# ---------------------------------------------------------------------------- the level

LABELS = {"bg1": 1}
for k in range(1, 7):
    LABELS["s%d" % k] = k + 1
LABELS["s43"] = 8
for k in range(7, 12):
    LABELS["s%d" % k] = k + 2
LABELS["s13"] = 14
for k in range(14, 32):
    LABELS["s%d" % k] = k + 1
assert LABELS["s31"] == 32

TITLES = {
    "bg1": "the living room", "s1": "under the lamp", "s2": "the bookshelf", "s3": "the window sill",
    "s4": "the rug", "s5": "the plant pot", "s6": "the photo frame", "s43": "the photo frame, close",
    "s10": "the drawer chest", "s11": "the sofa", "s13": "the sofa's symbol lock",
    "s16": "the painting", "s17": "the side cabinet", "s18": "the cabinet's colour lock",
    "s21": "the phone table", "s22": "the phone table's lock", "s23": "the wall of notes",
    "s24": "the tall cupboard", "s25": "the cupboard's lock", "s26": "the bed",
    "s27": "the toy shelf", "s28": "the toy shelf's seats", "s29": "the exit door",
    "s30": "the door, close", "s31": "the phone lock",
}
art = []
for lab, f in LABELS.items():
    art.append(prim("rect", f, "#2e3b4a" if f == 1 else "#3b3229", x=0, y=0, w=1280, h=800))
    art.append(label(200, 14, 880, 40, "Room 7 - " + TITLES.get(lab, "(nothing here)"), 28,
                     frames=f))
art.append(label(8, 760, 230, 36, "Tip: tap an item, then where to use it.", 13, "#cccccc",
                 "left", False, frames=1))

kids = []


def on(frame_label):
    return LABELS[frame_label]


# "bg1": sixteen links in a 4 x 4 grid, each cell showing what lies behind it.
CW, CH = 305, 126
CX = [15 + 315 * c for c in range(4)]
CY = [86 + 133 * r for r in range(4)]
HITS = {1: "Lamp", 2: "Bookshelf", 3: "Window sill", 4: "Rug", 5: "Plant pot", 6: "Photo frame",
        7: "Drawer chest", 8: "Sofa", 9: "Painting", 10: "Side cabinet", 11: "Phone table",
        12: "Wall of notes", 13: "Tall cupboard", 14: "Bed", 15: "Toy shelf", 16: "Exit door"}


def cell_centre(n):
    c, r = (n - 1) % 4, (n - 1) // 4
    return CX[c] + CW / 2, CY[r] + CH / 2 + 12


OVERVIEW_PROPS = {6: ("photoframe", "gdfhgfh_2058", 0.3), 7: ("draw1", "fdgdfdsfdsacopy2_1944", 0.34),
                  8: ("soffa", "gfdhdsff_2017", 0.34), 10: ("draws1", "fdgdfdsfdsacopy_1948", 0.34),
                  11: ("phonedraw", "FDSFD_2002", 0.34), 13: ("mancupboard", "FDSFDcopy_2005", 0.34),
                  14: ("pillow", "dfhf_1939", 0.34), 15: ("toycups", "fdgdfdsfdsacopy3_2052", 0.32),
                  16: ("escapeway", "io_2207", 0.24)}
for n in range(1, 17):
    x, y = cell_centre(n)
    art += box(CX[(n - 1) % 4], CY[(n - 1) // 4], CW, CH, "#26323e", frames=1, stroke="#566573")
    if n <= 5:
        kids.append(pic(n, x, y, 1))
    elif n in OVERVIEW_PROPS:
        inst, cls, s = OVERVIEW_PROPS[n]
        kids.append(place(inst, cls, x, y, 1, scaleX=s, scaleY=s, **still()))
    elif n == 9:
        art += box(x - 80, y - 40, 160, 80, "#7d6608", "a painting", 16, frames=1)
    elif n == 12:
        art += box(x - 80, y - 40, 160, 80, "#fcf3cf", "notes", 16, "#17202a", frames=1)
for n, cap in HITS.items():
    hotspot("l7_hit%d" % n, CW, CH, cap + "  (tap to look)", "#ffffff", 15)
    kids.append(place("hit%d" % n, "l7_hit%d" % n, CX[(n - 1) % 4], CY[(n - 1) // 4], 1,
                      hand=True))

# "s1".."s5": one photo each.
for k in range(1, 6):
    f = on("s%d" % k)
    art += box(440, 200, 400, 280, "#4d3b2a", "", frames=f, stroke="#aab7b8")
    art.append(label(440, 210, 400, 30, "Something lies here:", 20, frames=f))
    kids.append(take(k, 640, 360, f))

# "s6": the photo frame; "s43": its gaps close up, the five photo hotspots over them.
hotspot("l7_hita", 300, 90, "Look closer: the gaps")
kids += [place("photoframe", "kkyu_2153", 640, 300, on("s6")),
         place("hita", "l7_hita", 490, 470, on("s6"), hand=True)]
f = on("s43")
kids.append(place("photoframe", "gdfhgfh_2058", 640, 310, f, scaleX=1.5, scaleY=1.5))
sym("l7_hitobjphoto", [prim("rect", None, "#f4d03f11", "#f4d03f", 3, x=-65, y=-75, w=130, h=150),
                       label(-62, 22, 124, 50, "put a photo\nhere", 13, "#f9e79f")])
for k in range(1, 6):
    kids.append(place("hitobj%d" % k, "l7_hitobjphoto", 640 + 1.5 * PHOTO_DX[k - 1], 310 - 45, f,
                      hand=True))

# "s10": the drawer chest with its keyhole; the cabinet, the phone table and the cupboard.
f = on("s10")
use_spot("l7_hitobj6", 200, 100, "KEYHOLE\nselect an item,\nthen tap here")
kids += [place("draw1", "kik_2172", 420, 320, f, scaleX=1.3, scaleY=1.3),
         place("hitobj6", "l7_hitobj6", 420, 500, f, hand=True),
         place("draws1", "fdgdfdsfdsacopy_1948", 940, 180, f, scaleX=0.6, scaleY=0.6, **still()),
         place("phonedraw", "FDSFD_2002", 940, 350, f, scaleX=0.6, scaleY=0.6, **still()),
         place("mancupboard", "FDSFDcopy_2005", 940, 520, f, scaleX=0.6, scaleY=0.6, **still())]

# "s11": the sofa and the link to its lock; "s13": the lock.
hotspot("l7_hita1", 300, 90, "Look: the symbol lock")
kids += [place("soffa", "kiyhk_2175", 560, 330, on("s11"), scaleX=1.3, scaleY=1.3),
         place("hita1", "l7_hita1", 880, 300, on("s11"), hand=True),
         place("puzzleg1", "puzzleg1", 640, 340, on("s13"))]

# "s16": the painting, the clue of the colour lock.
f = on("s16")
art += box(390, 120, 500, 400, "#7d6608", "", frames=f, stroke="#ffffff")
for k, (c, v) in enumerate([("YELLOW", "#f7dc6f"), ("GREEN", "#58d68d"), ("BLUE", "#5dade2")]):
    art += box(420 + 150 * k, 170, 130, 300, v, c, 20, "#17202a", frames=f)

# "s17": the side cabinet and its lock link; the phone table, the cupboard, the drawer chest.
f = on("s17")
hotspot("l7_hita3", 300, 90, "Look: the colour lock")
kids += [place("draws1", "_869_2181", 480, 330, f, scaleX=1.3, scaleY=1.3),
         place("hita3", "l7_hita3", 330, 500, f, hand=True),
         place("phonedraw", "FDSFD_2002", 980, 180, f, scaleX=0.6, scaleY=0.6, **still()),
         place("mancupboard", "FDSFDcopy_2005", 980, 350, f, scaleX=0.6, scaleY=0.6, **still()),
         place("draw1", "fdgdfdsfdsacopy2_1944", 980, 520, f, scaleX=0.6, scaleY=0.6, **still()),
         place("puzzleg4", "puzzleg4", 640, 340, on("s18"))]

# "s21": the phone table and its lock link; the cupboard. "s22": the lock.
f = on("s21")
hotspot("l7_hita2", 300, 90, "Look: the digit lock")
kids += [place("phonedraw", "kilko_2193", 480, 330, f, scaleX=1.3, scaleY=1.3),
         place("hita2", "l7_hita2", 330, 500, f, hand=True),
         place("mancupboard", "FDSFDcopy_2005", 980, 330, f, scaleX=0.6, scaleY=0.6, **still()),
         place("puzzleg2", "puzzleg2", 640, 340, on("s22"))]

# "s23": the wall of notes, the clue of the cupboard's lock.
f = on("s23")
for k, v in enumerate(["9", "6", "4", "2"]):
    art += box(300 + 180 * k, 200 + 40 * (k % 2), 140, 160, "#fcf3cf",
               "note %d\n\n%s" % (k + 1, v), 26, "#17202a", frames=f)

# "s24": the cupboard and its lock link; the phone table, the drawer chest, the cabinet.
f = on("s24")
hotspot("l7_hita4", 300, 90, "Look: the digit lock")
kids += [place("mancupboard", "iuol_2197", 480, 330, f, scaleX=1.3, scaleY=1.3),
         place("hita4", "l7_hita4", 330, 500, f, hand=True),
         place("phonedraw", "FDSFD_2002", 980, 180, f, scaleX=0.6, scaleY=0.6, **still()),
         place("draw1", "fdgdfdsfdsacopy2_1944", 980, 350, f, scaleX=0.6, scaleY=0.6, **still()),
         place("draws1", "fdgdfdsfdsacopy_1948", 980, 520, f, scaleX=0.6, scaleY=0.6, **still()),
         place("puzzleg3", "puzzleg3", 640, 340, on("s25"))]

# "s26": the bed's pillow and its seam.
f = on("s26")
use_spot("l7_hitobj7", 220, 100, "THE SEAM\nselect an item,\nthen tap here")
kids += [place("pillow", "lkulo_2200", 560, 320, f, scaleX=1.3, scaleY=1.3),
         place("hitobj7", "l7_hitobj7", 900, 320, f, hand=True)]

# "s27": the toy shelf and the link to its seats; "s28": the seats and their hotspots.
f = on("s27")
hotspot("l7_hita5", 300, 90, "Look closer: the seats")
kids += [place("toycups", "uiol_2202", 560, 320, f, scaleX=1.3, scaleY=1.3),
         place("hita5", "l7_hita5", 880, 300, f, hand=True)]
f = on("s28")
use_spot("l7_hitobjseat", 200, 130, "select a toy,\nthen tap here")
kids += [place("toy1", "l7_toyseat1", 460, 300, f, scaleX=1.6, scaleY=1.6, **still()),
         place("toy2", "l7_toyseat2", 820, 300, f, scaleX=1.6, scaleY=1.6, **still()),
         place("hitobj8", "l7_hitobjseat", 460, 460, f, hand=True),
         place("hitobj9", "l7_hitobjseat", 820, 460, f, hand=True)]

# "s29": the exit door, the end clip; "s30": its close-up; "s31": the phone lock.
hotspot("l7_hita7", 300, 90, "Look closer: the door")
use_spot("l7_hitobj11", 200, 110, "HANDLE HOLE\nselect an item,\nthen tap here")
kids += [place("escapeway", "io_2207", 560, 330, on("s29")),
         place("hita7", "l7_hita7", 820, 300, on("s29"), hand=True),
         place("escapeway", "uio_2209", 560, 330, on("s30")),
         place("hitobj11", "l7_hitobj11", 320, 330, on("s30"), hand=True),
         place("puzzleg5", "puzzleg5", 640, 340, on("s31"))]

# Level-wide clips, above the scenes: the back button on every zoom scene, the blockers, the
# panels (out of view), the strip and its arrows.
PANEL_OUT = (-675.25, 365.55)
kids += [place("backbtn", "l7_back", 20, 16, [2, 32], hand=True),
         place("panel_stop", "l7_panelstop", 0, 0, visible=False)]
kids += [place("panel%d_mc" % k, "l7_panel%d" % k, *PANEL_OUT) for k in PANELS]
kids += [place("inventory", "l7_inventory", 0, 0),
         place("prev_inv", "l7_prev", 290, SLOT_Y, hand=True, alpha=0.5),
         place("next_inv", "l7_next", 1010, SLOT_Y, hand=True, alpha=0.5),
         place("prev_hit", "l7_block", 290, SLOT_Y),
         place("next_hit", "l7_block", 1010, SLOT_Y),
         place("stop_mc", "l7_stop", 0, 0)]

sym("level7", art, kids, frames=32, cls="level7", labels=LABELS)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
