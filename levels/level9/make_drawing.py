#!/usr/bin/env python3
"""Writes assets/drawings/level9.json: the drawings of level 9 (the overview "bg1", the second
overview "s1" behind the screwed panel, and the zoom scenes up to "s39").

Run from anywhere:  python3 levels/level9/make_drawing.py
Placeholder art: captioned boxes, so every prop, pick-up, item icon and frame reads on screen.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level9.json"))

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
        a["frames"] = [frames, frames] if isinstance(frames, int) else list(frames)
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


def place(name, symbol, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = [frames, frames] if isinstance(frames, int) else list(frames)
    c.update(kw)
    return c


def still(**kw):
    """Placement flags of a picture that takes no taps."""
    kw.update(mouseEnabled=False, mouseChildren=False)
    return kw


def sym(name, art=(), kids=(), frames=1, cls=None, labels=None):
    flat = []
    for part in art:
        flat.extend(part if isinstance(part, list) else [part])
    s = {"name": name, "frames": frames, "art": flat, "children": list(kids)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLS.append(s)
    return name


def framed(captions, w, h, colour, size=17, ink="#ffffff", stroke="#ffffff"):
    """One captioned box per frame: {frame: caption} or [caption, ...]."""
    items = captions.items() if isinstance(captions, dict) else enumerate(captions, 1)
    out = []
    for f, t in items:
        c = colour[f - 1] if isinstance(colour, list) else colour
        out += centred(w, h, c, t, size, frames=f, stroke=stroke, ink=ink)
    return out


# ---------------------------------------------------------------------------- items

ITEMS = {  # number -> (name, colour)
    1: ("Chain box", "#6e2c00"),
    2: ("Small key", "#b7950b"),
    3: ("Bolt cutter", "#566573"),
    4: ("Clock card", "#1f618d"),
    5: ("Screwdriver", "#922b21"),
    6: ("Make-up case", "#a93226"),
    7: ("Lipstick", "#c0392b"),
    8: ("Lamp box", "#7d6608"),
    9: ("Lamp", "#d4ac0d"),
    10: ("Number note", "#1e8449"),
    11: ("Crowbar", "#34495e"),
    12: ("Symbol card", "#6c3483"),
    13: ("Digit card", "#117864"),
    14: ("Knife", "#5d6d7e"),
    15: ("Tile", "#935116"),
    16: ("Rope box", "#784212"),
    17: ("EXIT KEY", "#d68910"),
    18: ("Hook", "#283747"),
}
# Panel items show a second icon once their panel's content changed.
ICON2 = {1: "(cut open)", 4: "(read)", 6: "(opened)", 8: "(opened)", 10: "(read)",
         12: "(read)", 13: "(read)", 16: "(used)"}


def icon(n):
    name, colour = ITEMS[n]
    caps = [name] + ([name + "\n" + ICON2[n]] * (5 if n == 1 else 1) if n in ICON2 else [])
    # item 1's icon follows its chain box: frames 2 to 6 show it cut open
    art = []
    for f, cap in enumerate(caps, 1):
        art.append(prim("rrect", f, colour, "#ffffff", 3, x=-46, y=-46, w=92, h=92, r=14))
        art.append(label(-44, -42, 88, 20, "#%d" % n, 14, "#ffffffcc", frames=f))
        art.append(label(-45, -18, 90, 56, cap, 13 if len(cap) <= 12 else 11, frames=f))
    return sym("l9_icon%d" % n, art, frames=len(caps))


def pickup_sym(n, w=104, h=66, hint="(take)"):
    name, colour = ITEMS[n]
    return sym("l9_object%d" % n,
               [prim("rrect", None, colour, "#ffffff", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=12),
                label(-w / 2 + 2, -h / 2 + 6, w - 4, 28, name, 14),
                label(-w / 2 + 2, h / 2 - 24, w - 4, 20, hint, 12, "#ffffffcc", bold=False)])


def picture_sym(n, hint="(lies there)"):
    name, colour = ITEMS[n]
    return sym("l9_picture%d" % n,
               [prim("rrect", None, colour + "aa", "#ffffff", 2, x=-52, y=-33, w=104, h=66,
                     r=12),
                label(-50, -27, 100, 28, name, 14), label(-50, 9, 100, 20, hint, 12,
                                                          "#ffffffcc", bold=False)])


for n in ITEMS:
    icon(n)
    pickup_sym(n)
for n in ITEMS:
    picture_sym(n)


def pick(n, x=0, y=0, frames=None):
    return place("object%d" % n, "l9_object%d" % n, x, y, frames, hand=True)


def view_of(n, x=0, y=0, frames=None):
    """A view copy's picture of item n, named as the pick-up it mirrors (takes no taps)."""
    return place("object%d" % n, "l9_picture%d" % n, x, y, frames, **still())


# ---------------------------------------------------------------------------- generic clips


def link_sym(name, w, h, caption, colour="#ffdd88"):
    """A tappable area: a frame with a caption bar."""
    return sym(name, [prim("rect", None, colour + "14", colour + "cc", 2, x=0, y=0, w=w, h=h),
                      prim("rect", None, "#000000aa", x=0, y=0, w=w, h=26),
                      label(4, 3, w - 8, 22, caption, 15, align="left")])


def use_sym(name, w, h, caption):
    """A use hotspot: a yellow frame with its instruction."""
    return sym(name, [prim("rect", None, "#f4d03f22", "#f4d03f", 3, x=0, y=0, w=w, h=h),
                      label(4, 4, w - 8, h - 8, caption, 15, "#f9e79f")])


def use_spot(k, caption, w=230, h=110):
    return use_sym("l9_hitobj%d" % k, w, h, caption + "\nselect an item,\nthen tap here")


for k, cap in {1: "KEYHOLE of the\nlower drawer", 2: "CHAIN", 3: "SCREWS",
               4: "GLASS", 5: "BOARD FRAME", 6: "STUCK DRAWER", 7: "TAPED BOX",
               8: "ROPE KNOT", 9: "EXIT LOCK", 10: "HOOK RING"}.items():
    use_spot(k, cap)

# ---------------------------------------------------------------------------- dials

SHAPES = ["CIRCLE", "SQUARE", "TRIANGLE", "STAR"]
COLOURS = [("RED", "#c0392b"), ("GREEN", "#1e8449"), ("BLUE", "#2e86c1"),
           ("YELLOW", "#d4ac0d")]


def dial(name, values, fills, ink="#17202a", w=104, h=120):
    art = []
    for f, v in enumerate(values, 1):
        fill = fills[f - 1] if isinstance(fills, list) else fills
        art.append(prim("rrect", f, fill, "#17202a", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=10))
        art.append(label(-w / 2, -26, w, 52, v, 30 if len(v) < 4 else 17, ink, frames=f))
    art.append(label(-w / 2, h / 2 - 22, w, 18, "tap", 12, "#566573", bold=False))
    return sym(name, art, frames=len(values))


dial("l9_dial10", [str(v) for v in range(1, 11)], "#fdfefe")
dial("l9_dialshape", SHAPES, "#f4ecf7", "#4a235a", 130)
dial("l9_dialcolour", [c for c, _ in COLOURS], [h for _, h in COLOURS], "#ffffff", 130)

LOCKS = {  # class -> (cells, dial symbol, title, hint)
    "puzzlei1": (4, "l9_dialshape", "LOCK of the upper drawer", "The poster knows."),
    "puzzlei2": (4, "l9_dial10", "LOCK of the middle drawer", "A calendar page?"),
    "puzzlei3": (3, "l9_dial10", "LOCK of the left cupboard", "Three numbers on a picture."),
    "puzzlei4": (4, "l9_dial10", "LOCK of the middle cupboard", "Look through the glass."),
    "puzzlei5": (4, "l9_dialcolour", "LOCK of the lamp box", "Coloured lights..."),
    "puzzlei6": (4, "l9_dial10", "LOCK of the wardrobe", "The number note."),
    "puzzlei7": (4, "l9_dialshape", "LOCK of the right cupboard", "The symbol card."),
    "puzzlei8": (4, "l9_dial10", "LOCK inside the taped box", "The digit card."),
}
for cls, (cells, dsym, title, hint) in LOCKS.items():
    gap = 150 if dsym == "l9_dial10" else 165
    x0 = -gap * (cells - 1) / 2
    small = cls == "puzzlei5"  # sits in a panel: a little smaller
    w, h = (640, 300) if small else (720, 360)
    sym(cls, [prim("rrect", None, "#2c3e50", "#ffffff", 4, x=-w / 2, y=-h / 2, w=w, h=h, r=16),
              label(-w / 2 + 20, -h / 2 + 12, w - 40, 30, title, 22),
              label(-w / 2 + 20, h / 2 - 46, w - 40, 36, hint, 16, "#d5dbdb", bold=False)],
        [place("z%d" % k, dsym, x0 + gap * (k - 1), 5, hand=True) for k in range(1, cells + 1)],
        cls=cls)

# ---------------------------------------------------------------------------- the needle clock

R = 150
MARKS = {}
for k in range(1, 9):  # a1 at the top, clockwise every 45 degrees
    ang = math.radians(-90 + 45 * (k - 1))
    MARKS[k] = (round(R * math.cos(ang), 2), round(R * math.sin(ang), 2))
sym("l9_mark", [prim("ellipse", None, "#f7dc6f", "#17202a", 2, x=-18, y=-18, w=36, h=36)])
for k in range(1, 9):
    sym("l9_markn%d" % k, [label(-20, -12, 40, 24, str(k), 18, "#17202a")])
sym("l9_light", [prim("ellipse", None, "#85c1e9", "#ffffff", 2, x=-16, y=-16, w=32, h=32)])
sym("l9_tip", [prim("ellipse", None, "#e74c3c", x=-8, y=-8, w=16, h=16)])
sym("l9_needle", [prim("poly", None, "#17202a", points=[-8, 0, 0, -R + 6, 8, 0, 0, 14]),
                  prim("ellipse", None, "#17202a", x=-14, y=-14, w=28, h=28)],
    [place("h3", "l9_tip", 0, -R)])
clock_kids = []
for k, (x, y) in MARKS.items():
    clock_kids.append(place("a%d" % k, "l9_mark", x, y, **still()))
    clock_kids.append(place("n%d" % k, "l9_markn%d" % k, x * 1.27, y * 1.27, **still()))
for k in range(1, 9):
    clock_kids.append(place("s%d" % k, "l9_light", -245 + 70 * (k - 1), 235, **still()))
clock_kids.append(place("smallneedle", "l9_needle", 0, 0, rotation=45, hand=True))
sym("puzzleiclock",
    [prim("ellipse", None, "#fdfefe", "#4d5656", 8, x=-210, y=-210, w=420, h=420),
     label(-300, -262, 600, 30, "THE CLOCK: drag the needle onto the marks", 20),
     label(-300, 256, 600, 24, "eight lights answer a right move", 14, "#d5dbdb", bold=False)],
    clock_kids, cls="puzzleiclock")

# ---------------------------------------------------------------------------- the tile board

TILE = 96
TILE_COLOURS = ["#c0392b", "#d35400", "#f1c40f", "#27ae60", "#16a085", "#2980b9",
                "#8e44ad", "#2c3e50", "#7f8c8d"]
tile_art = []
for p in range(1, 10):
    tile_art.append(prim("rect", p, TILE_COLOURS[p - 1], "#ffffff", 2, x=-TILE / 2,
                         y=-TILE / 2, w=TILE, h=TILE))
    tile_art.append(label(-TILE / 2, -20, TILE, 40, str(p), 30, frames=p))
tile_art.append(prim("rect", 10, "#17202a", "#566573", 2, x=-TILE / 2, y=-TILE / 2, w=TILE,
                     h=TILE))
tile_art.append(label(-TILE / 2, -12, TILE, 24, "(hole)", 14, "#7f8c8d", frames=10))
sym("l9_hit", [prim("rect", None, "#ffffff01", x=-20, y=-20, w=40, h=40)])
sym("l9_tile", tile_art, [place("hit", "l9_hit", 0, 0, **still())], frames=10)
sym("l9_addpuzzle", [a for a in tile_art if a["frames"][0] <= 9]
    + [prim("rect", None, None, "#ffffff", 4, x=-TILE / 2, y=-TILE / 2, w=TILE, h=TILE)],
    [place("hit", "l9_hit", 0, 0, **still())], frames=9)
sym("l9_pusept1", [prim("rect", None, "#17202a", "#ffffff", 3, x=-150, y=-150, w=300, h=300)],
    [place("c%d" % k, "l9_tile", -100 + 100 * ((k - 1) % 3), -100 + 100 * ((k - 1) // 3),
           hand=True) for k in range(1, 10)])
sym("puzzleidrag", [label(-200, -196, 400, 26, "Put the tiles in order 1 to 9", 18),
                    label(-220, 158, 440, 22, "press a tile, drag it, let go", 14, "#d5dbdb",
                          bold=False)],
    [place("pusept1", "l9_pusept1", 0, 0)], cls="puzzleidrag")

# The tile picture: a fixed scrambled copy of the board (takes no taps).
sym("Symbol1copy12_2610", [label(-150, -186, 300, 24, "a torn picture of tiles", 15)],
    [place("s%d" % k, "l9_tile", -100 + 100 * ((k - 1) % 3), -100 + 100 * ((k - 1) // 3),
           **still()) for k in range(1, 10)], cls="Symbol1copy12_2610")

# ---------------------------------------------------------------------------- openables

DRAWER = "#5d4037"
OPEN = "#d7ccc8"


def openable(symbol, cls, item, shut, opened, w=220, h=150, view=False):
    art = [centred(w, h, DRAWER, shut, 16, frames=1, stroke="#ffffff"),
           prim("rrect", 2, OPEN, "#ffffff", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=8),
           label(-w / 2 + 4, -h / 2 + 4, w - 8, 22, opened, 15, "#3e2723", frames=2)]
    kid = view_of(item, 0, 16, 2) if view else pick(item, 0, 16, 2)
    return sym(symbol, art, [kid], frames=2, cls=cls)


openable("hjtyju_2823", "hjtyju_2823", 1, "UPPER DRAWER\nlocked (symbol lock)",
         "UPPER DRAWER: open")
openable("yr_2824", "yr_2824", 2, "MIDDLE DRAWER\nlocked (number lock)",
         "MIDDLE DRAWER: open")
openable("dsffgdh_2556", "dsffgdh_2556", 1, "UPPER DRAWER\nlocked", "UPPER DRAWER: open",
         view=True)
openable("fdgfg_2577", "fdgfg_2577", 2, "MIDDLE DRAWER\nlocked", "MIDDLE DRAWER: open",
         view=True)
CUP = {"cupboard1": ("l9_ged_2853", "ged_2853", 6, "LEFT"),
       "cupboard2": ("l9_gety_2854", "gety_2854", 8, "MIDDLE"),
       "cupboard3": ("l9__67u_2510", "_67u_2510", 13, "RIGHT")}
for inst, (symbol, cls, item, side) in CUP.items():
    openable(symbol, cls, item, "%s CUPBOARD\nlocked" % side, "%s CUPBOARD: open" % side,
             200, 220)
openable("gfretg_2884", "gfretg_2884", 11, "WARDROBE DOOR\nlocked", "WARDROBE: open", 220, 240)
openable("gffg_2807", "gffg_2807", 11, "WARDROBE DOOR\nlocked", "WARDROBE: open", 220, 240,
         view=True)


def wall(symbol, cls, frames):
    kids = [place(inst, CUP[inst][0], -230 + 230 * i, 20) for i, inst in enumerate(CUP)]
    return sym(symbol, [prim("rrect", None, "#3e2723", "#ffffff", 3, x=-360, y=-160, w=720,
                             h=320, r=12),
                        label(-350, -154, 700, 26, "THE CUPBOARD WALL", 20)],
               kids, frames=frames, cls=cls)


wall("fsdfsdcopy_2733", "fsdfsdcopy_2733", 5)
wall("juygk_2852", "juygk_2852", 4)


def alamary(symbol, inner):
    return sym(symbol, [prim("rrect", None, "#4a235a", "#ffffff", 3, x=-150, y=-170, w=300,
                             h=340, r=10),
                        label(-140, -164, 280, 24, "WARDROBE", 18)],
               [place("alamary1", inner, 0, 20)])


alamary("l9_alamary", "gfretg_2884")
alamary("l9_alamary_view", "gffg_2807")

# ---------------------------------------------------------------------------- the desk drawer

DRAW3 = {1: "LOWER DRAWER\nlocked with a key", 2: "LOWER DRAWER\nthe key turns..."}
sym("o9il_2841", framed(DRAW3, 220, 150, DRAWER), frames=2, cls="o9il_2841")
sym("hyrtucopy_2831",
    framed({1: "LOWER DRAWER\nlocked with a key", 2: "LOWER DRAWER\nopening..."}, 220, 150,
           DRAWER)
    + [prim("rrect", 3, OPEN, "#ffffff", 3, x=-110, y=-75, w=220, h=150, r=8),
       label(-106, -71, 212, 22, "LOWER DRAWER: open", 15, "#3e2723", frames=3)],
    [pick(3, 0, 16, 3)], frames=3, cls="hyrtucopy_2831")
sym("dfhgfsdfsdf_2588",
    framed({1: "LOWER DRAWER\nlocked", 2: "LOWER DRAWER"}, 220, 150, DRAWER)
    + [prim("rrect", 3, OPEN, "#ffffff", 3, x=-110, y=-75, w=220, h=150, r=8),
       label(-106, -71, 212, 22, "LOWER DRAWER: open", 15, "#3e2723", frames=3)],
    [view_of(3, 0, 16, 3)], frames=3, cls="dfhgfsdfsdf_2588")

# ---------------------------------------------------------------------------- the wall clock


def clock_frames(view):
    caps = {1: "WALL CLOCK\nits door is shut\n(the needle inside)"}
    caps.update({f: "WALL CLOCK\nclick... (%d)" % f for f in range(2, 6)})
    art = framed(caps, 230, 200, "#1b4f72")
    art += [prim("rrect", 6, "#aed6f1", "#ffffff", 3, x=-115, y=-100, w=230, h=200, r=10),
            label(-110, -96, 220, 22, "WALL CLOCK: open", 15, "#1b2631", frames=6)]
    kids = [place("smallneedle", "l9_needle", 70, -40, frames=6, scaleX=0.2, scaleY=0.2,
                  **still()),
            (view_of if view else pick)(5, 0, 20, 6)]
    return art, kids


art, kids = clock_frames(False)
sym("juyk_2843", art, kids, frames=6, cls="juyk_2843")
art, kids = clock_frames(True)
sym("fgj_2622", art, kids, frames=6, cls="fgj_2622")

# ---------------------------------------------------------------------------- the screwed panel

SEC = {1: "SCREWED PANEL\nfour screws hold it"}
SEC.update({f: "SCREWED PANEL\nunscrewing... %d" % (f - 1) for f in range(2, 14)})
sec_art = framed(SEC, 300, 220, "#616a6b")
sec_art += [prim("rrect", 14, "#17202a", "#ffffff", 3, x=-150, y=-110, w=300, h=220, r=8),
            label(-146, -104, 292, 24, "PANEL: open - a way through!", 16, frames=14)]
link_sym("l9_clickse", 240, 120, "Go through")
sym("hgcopy3_2848", sec_art, frames=14, cls="hgcopy3_2848")
sym("jtyujcopy_2845", sec_art, [place("clickse", "l9_clickse", -120, -40, frames=14,
                                      hand=True)], frames=14, cls="jtyujcopy_2845")

# ---------------------------------------------------------------------------- glass, lamps

GLASS = {1: "TALL GLASS\nfoggy, nothing to see", 2: "GLASS\nrubbing... 1",
         3: "GLASS\nrubbing... 2", 4: "GLASS\nrubbing... 3"}
link_sym("l9_zoomno", 200, 60, "Look closer")
sym("dfwerf_2869", framed(GLASS, 220, 200, "#5499c7")
    + centred(220, 200, "#d6eaf8", "GLASS: clear now,\nsomething is written\nbehind it", 15,
              frames=5, ink="#1b2631"),
    [place("zoomno", "l9_zoomno", -100, 40, frames=5, hand=True)], frames=5, cls="dfwerf_2869")

sym("l9_light1", [centred(120, 60, "#f5b041", "SWITCH\n(tap)", 15)])
link_sym("l9_lights", 200, 60, "Look closer")
sym("r45_2875", [centred(300, 170, "#424949", "FOUR LAMPS\nall dark", 18, frames=1,
                         stroke="#ffffff"),
                 centred(300, 170, "#fcf3cf", "FOUR LAMPS\nlit!", 18, frames=2,
                         ink="#1b2631")],
    [place("light1", "l9_light1", 0, 50, frames=1, hand=True),
     place("lights", "l9_lights", -100, 40, frames=2, hand=True)], frames=2, cls="r45_2875")

# ---------------------------------------------------------------------------- drawopen, cutboxx

DO = {1: "STUCK DRAWER\nit will not move"}
DO.update({f: "STUCK DRAWER\nprising... %d" % (f - 1) for f in range(2, 6)})
do_art = framed(DO, 240, 160, DRAWER)
do_art += [prim("rrect", 6, OPEN, "#ffffff", 3, x=-120, y=-80, w=240, h=160, r=8),
           label(-116, -76, 232, 22, "DRAWER: open", 15, "#3e2723", frames=6)]
sym("grt6y_2888", do_art, [pick(12, 0, 16, 6)], frames=6, cls="grt6y_2888")
sym("fgdf_2762", do_art, [view_of(12, 0, 16, 6)], frames=6, cls="fgdf_2762")

CB = {1: "TAPED BOX\nwrapped in tape"}
CB.update({f: "TAPED BOX\ncutting... %d" % (f - 1) for f in range(2, 24)})
cb_art = framed(CB, 280, 200, "#935116")
cb_art += [prim("rrect", [24, 25], "#f6ddcc", "#ffffff", 3, x=-140, y=-100, w=280, h=200, r=8),
           label(-136, -96, 272, 22, "TAPED BOX: cut open", 15, "#6e2c00", frames=24),
           label(-136, -96, 272, 22, "TAPED BOX: unlocked", 15, "#6e2c00", frames=25)]
link_sym("l9_hitb", 230, 100, "A lock inside: look")
sym("ty54_2890", cb_art, [place("hitb", "l9_hitb", -115, -40, frames=24, hand=True),
                          pick(16, -62, 20, 25), pick(17, 62, 20, 25)],
    frames=25, cls="ty54_2890")
sym("ghdsff_2788", cb_art, [place("hitb", "l9_hitb", -115, -40, frames=24, **still()),
                            view_of(16, -62, 20, 25), view_of(17, 62, 20, 25)],
    frames=25, cls="ghdsff_2788")

# ---------------------------------------------------------------------------- the tile board prop

SW = {1: "BOARD FRAME\nempty: a tile board\nis missing", 2: "BOARD\nthe tiles are in"}
sw_art = framed(SW, 320, 200, "#6e2c00")
sw_art += [prim("rrect", 3, "#fad7a0", "#ffffff", 3, x=-160, y=-100, w=320, h=200, r=8),
           label(-156, -96, 312, 22, "BOARD: solved, it opened", 15, "#6e2c00", frames=3)]
sym("fewt_2879", sw_art, [pick(15, 0, 20, 3)], frames=3, cls="fewt_2879")
sym("g_2608", sw_art, [view_of(15, 0, 20, 3)], frames=3, cls="g_2608")
# In "s28" the board itself stands on frame 2.
sym("l9_swappuz28", [centred(320, 200, "#6e2c00", SW[1], 17, frames=1, stroke="#ffffff")]
    + sw_art[-2:], [place("puzzleidrag", "puzzleidrag", 0, 20, frames=2), pick(15, 0, 20, 3)],
    frames=3, cls="fewt_2879")

# ---------------------------------------------------------------------------- exit and end

EX = {1: "EXIT DOOR\nlocked"}
EX.update({f: "EXIT DOOR\nopening... %d" % (f - 1) for f in range(2, 7)})
sym("ghfsd_copy5_2908", framed(EX, 260, 360, "#6e2c00", 20), frames=6, cls="ghfsd_copy5_2908")
END = {f: "EXIT CORRIDOR\nclosed off" for f in range(1, 7)}
END.update({7: "EXIT CORRIDOR\na hatch with a ring\n(hang something on it)",
            8: "EXIT CORRIDOR", 9: "EXIT CORRIDOR", 10: "HOOK ON THE RING\npulling...",
            11: "THE HATCH\nopens...", 12: "THE HATCH\nis open", 13: "YOU ESCAPED!"})
sym("g547y_2893", framed(END, 300, 380, ["#1c2833"] * 12 + ["#f9e79f"], 19),
    [place("hitobj10", "l9_hitobj10", -115, 60, frames=[7, 13], hand=True)], frames=13,
    cls="g547y_2893")

# ---------------------------------------------------------------------------- panel contents


def card(cls, child, tap_caption, clue, colour, kids2=(), frames=2):
    """A clue card: frame 1 waits for a tap on `child`; frame 2 shows the clue."""
    sym("l9_%s_tap" % child, [centred(300, 110, colour, tap_caption, 18, stroke="#ffffff")])
    art = [centred(480, 300, "#fdfefe", clue, 22, frames=2, stroke=colour, ink="#17202a")]
    kids = [place(child, "l9_%s_tap" % child, 0, 0, frames=1, hand=True)] + list(kids2)
    return sym(cls, art, kids, frames=frames, cls=cls)


card("uiklocopy_2702", "arclue", "CLOCK CARD\n(tap to read it)",
     "The clock's needle:\nfirst to mark 8,\nthen to mark 5,\nlast to mark 4", "#1f618d")
card("_6y5u_2719", "cluee", "NUMBER NOTE\n(tap to read it)",
     "For the wardrobe:\n4   7   3   8", "#1e8449")
card("jujcopy2_2723", "cldesi", "SYMBOL CARD\n(tap to read it)",
     "For the right cupboard:\nTRIANGLE  STAR\nSQUARE  CIRCLE", "#6c3483")
card("liul_2726", "noclue", "DIGIT CARD\n(tap to read it)",
     "For the box's lock:\n6   10   4   8", "#117864")
sym("l9_makeup_tap", [centred(300, 130, "#a93226", "MAKE-UP CASE\nclosed (tap it)", 18,
                              stroke="#ffffff")])
sym("yukcopy_2707", [centred(420, 260, "#f5b7b1", "", frames=2, stroke="#a93226"),
                     label(-200, -120, 400, 26, "The case is open:", 18, "#641e16", frames=2)],
    [place("makeup", "l9_makeup_tap", 0, 0, frames=1, hand=True), pick(7, 0, 20, 2)],
    frames=2, cls="yukcopy_2707")
sym("l9_box1_tap", [centred(300, 130, "#7d6608", "LAMP BOX\nclosed (tap it)", 18,
                            stroke="#ffffff")])
sym("juycopy_2711", [prim("rrect", 3, "#fcf3cf", "#7d6608", 3, x=-220, y=-120, w=440, h=240,
                          r=10),
                     label(-210, -112, 420, 26, "LAMP BOX: open", 18, "#7d6608", frames=3)],
    [place("box1", "l9_box1_tap", 0, 0, frames=1, hand=True),
     place("puzzlei5", "puzzlei5", 0, 10, frames=2, scaleX=0.8, scaleY=0.8),
     pick(9, 0, 20, 3)], frames=3, cls="juycopy_2711")
CH = {1: "CHAIN BOX\nheld shut by a chain"}
CH.update({f: "CHAIN BOX\ncutting the chain... %d" % (f - 1) for f in range(2, 6)})
sym("gfk_2557", framed(CH, 300, 200, "#6e2c00")
    + [prim("rrect", 6, "#edbb99", "#ffffff", 3, x=-150, y=-100, w=300, h=200, r=8),
       label(-146, -96, 292, 22, "CHAIN BOX: open", 15, "#6e2c00", frames=6)],
    [pick(4, 0, 20, 6)], frames=6, cls="gfk_2557")
sym("kyucopy_2729", [centred(300, 200, "#784212", "ROPE BOX\na knotted rope hangs\nout of it",
                             17, frames=1, stroke="#ffffff"),
                     centred(300, 200, "#f0b27a", "", frames=2, stroke="#ffffff"),
                     label(-146, -96, 292, 22, "ROPE: cut loose", 15, "#6e2c00", frames=2)],
    [pick(18, 0, 20, 2)], frames=2, cls="kyucopy_2729")

PW, PH = 640, 410
sym("l9_close", [centred(140, 46, "#922b21", "X  CLOSE", 18, stroke="#ffffff")])


def panel_art(title, colour):
    return [prim("rrect", None, colour, "#ffffff", 4, x=-PW / 2, y=-PH / 2, w=PW, h=PH, r=18),
            label(-PW / 2 + 20, -PH / 2 + 12, 420, 28, title, 20, align="left")]


def panel(symbol, k, title, colour, content, cls=None, extra=()):
    kids = list(content) + list(extra) + [place("close%d" % k, "l9_close", PW / 2 - 90,
                                                -PH / 2 + 32, hand=True)]
    return sym(symbol, [panel_art(title, colour)], kids, cls=cls)


panel("l9_panel1", 1, "Close-up: the clock card", "#154360",
      [place("card", "uiklocopy_2702", 0, 20)])
panel("try_2704", 2, "Close-up: the chain box", "#4a2a12",
      [place("chainbox", "gfk_2557", -110, 30)],
      cls="try_2704", extra=[place("hitobj2", "l9_hitobj2", 90, -30, hand=True)])
panel("l9_panel4", 4, "Close-up: the make-up case", "#641e16",
      [place("card", "yukcopy_2707", 0, 20)])
panel("l9_panel5", 5, "Close-up: the lamp box", "#4d3d06", [place("boxx", "juycopy_2711", 0, 20)])
panel("l9_panel6", 6, "Close-up: the number note", "#145a32",
      [place("card", "_6y5u_2719", 0, 20)])
panel("l9_panel7", 7, "Close-up: the symbol card", "#4a235a",
      [place("card", "jujcopy2_2723", 0, 20)])
panel("l9_panel8", 8, "Close-up: the digit card", "#0e6251",
      [place("card", "liul_2726", 0, 20)])
panel("y6h_2728", 9, "Close-up: the rope box", "#4a2a12",
      [place("ropeset", "kyucopy_2729", -110, 30)],
      cls="y6h_2728", extra=[place("hitobj8", "l9_hitobj8", 90, -30, hand=True)])

# ---------------------------------------------------------------------------- level-wide clips

SLOT_X = [0, 400, 520, 640, 760, 880]
SLOT_Y = 650
sym("l9_slot", [prim("rrect", None, "#2b2b2b", "#9a9a9a", 2, x=-52, y=-52, w=104, h=104, r=10)])
slots = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    slots.append(place("pos%d" % k, "l9_slot", SLOT_X[col + 1], SLOT_Y + 1000 * page))
sym("l9_inventory", [prim("rect", None, "#1b1b1bdd", "#777777", 2, x=250, y=582, w=780, h=136),
                     label(260, 584, 200, 16, "INVENTORY", 12, "#bbbbbb", "left")],
    slots + [place("obj%d" % n, "l9_icon%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
             for n in ITEMS])
sym("l9_prev", [centred(90, 90, "#3d7ebf", "< PAGE")])
sym("l9_next", [centred(90, 90, "#3d7ebf", "PAGE >")])
sym("l9_block", [prim("rect", None, "#00000001", x=-47, y=-47, w=94, h=94)])
sym("l9_back", [box(0, 0, 150, 56, "#c0392b", "< BACK", 20, stroke="#ffffff")])
sym("l9_panelstop", [prim("rect", None, "#000000aa", x=0, y=0, w=1280, h=578)])
sym("l9_stop", [prim("rect", None, "#00000001", x=0, y=0, w=1280, h=800)])

# ---------------------------------------------------------------------------- the level

LABELS = {"bg1": 1}
LABELS.update({"s%d" % k: k + 1 for k in range(1, 7)})
LABELS["s43"] = 8
LABELS.update({"s%d" % k: k + 2 for k in range(7, 12)})
LABELS["s13"] = 14
LABELS.update({"s%d" % k: k + 1 for k in range(14, 40)})
F = LABELS  # frame of a label

TITLES = {
    "bg1": "Overview", "s1": "Behind the panel (second room)", "s2": "The poster",
    "s3": "The desk", "s4": "Lock of the upper drawer", "s5": "Lock of the middle drawer",
    "s6": "(nothing here)", "s43": "(nothing here)", "s7": "The calendar",
    "s8": "(nothing here)", "s9": "The lower drawer", "s10": "The wall clock",
    "s11": "The clock's needle", "s13": "The screwed panel", "s14": "The screws",
    "s15": "(nothing here)", "s16": "The picture", "s17": "The cupboard wall",
    "s18": "Lock of the left cupboard", "s19": "Lock of the middle cupboard",
    "s20": "(nothing here)", "s21": "The tall glass", "s22": "Behind the glass",
    "s23": "(nothing here)", "s24": "(nothing here)", "s25": "The lamps",
    "s26": "The lit lamps", "s27": "The board table", "s28": "The board frame",
    "s29": "The floor", "s30": "The wardrobe", "s31": "Lock of the wardrobe",
    "s32": "(nothing here)", "s33": "The stuck drawer", "s34": "Lock of the right cupboard",
    "s35": "The taped box", "s36": "Lock inside the box", "s37": "The shelf",
    "s38": "The exit corridor", "s39": "The exit door",
}
art = []
for lab, f in F.items():
    colour = "#2e4053" if lab == "bg1" else "#3b2f4a" if lab == "s1" else "#263238"
    art.append(prim("rect", f, colour, x=0, y=0, w=1280, h=800))
    art.append(label(200, 14, 880, 40, "Room 9 - %s" % TITLES[lab], 28, frames=f))
art.append(label(8, 716, 230, 60, "Tip: tap an item, then where to use it.", 15, "#cccccc",
                 "left", False, frames=1))

kids = []


def at(lab):
    return F[lab]


# Clue scenes: big captioned notes.
NOTES = {
    "s2": "A POSTER of four symbols, in a row:\n\nSTAR   TRIANGLE   SQUARE   CIRCLE",
    "s7": "A CALENDAR page, four days circled:\n\n10     4     7     9",
    "s16": "A PICTURE with three numbers\npainted in its corner:\n\n8   6   4",
    "s22": "Behind the clear glass, scratched in:\n\n3   9   7   4",
    "s26": "The lamps, left to right:\n\nBLUE   RED   YELLOW   GREEN",
}
for lab, text in NOTES.items():
    art += box(240, 130, 800, 380, "#fdfefe", text, 30, "#17202a", frames=at(lab),
               stroke="#aab7b8")
for lab in ("s6", "s43", "s8", "s15", "s20", "s23", "s24", "s32"):
    art.append(label(240, 300, 800, 40, "Nothing to see here.", 24, frames=at(lab)))

# "bg1": nine links in a grid, with views of what each part of the room shows.
CW, CH2 = 236, 232
CX = [22, 274, 526, 778, 1030]
CY = [90, 330]
HITS = {1: (0, 0, "Poster"), 2: (1, 0, "Desk"), 3: (2, 0, "Calendar"), 4: (3, 0, "Wall clock"),
        5: (4, 0, "Screwed panel"), 6: (0, 1, "Picture"), 7: (1, 1, "Shelf"),
        8: (2, 1, "Exit corridor"), 9: (3, 1, "Board table")}


def cell(table, n):
    c, r, _ = table[n]
    return CX[c] + CW / 2, CY[r] + CH2 / 2 + 14


def view(name, symbol, xy, dy=0, s=0.45, frames=1):
    return place(name, symbol, xy[0], xy[1] + dy, frames, scaleX=s, scaleY=s, **still())


for n, cap in ((1, "a poster of\nsymbols"), (3, "a calendar"), (6, "a picture")):
    x, y = cell(HITS, n)
    art += box(x - 80, y - 50, 160, 100, "#5b2c6f", cap, 17, frames=1)
kids += [view("draw1", "dsffgdh_2556", cell(HITS, 2), -65, 0.5),
         view("draw2", "fdgfg_2577", cell(HITS, 2), 5, 0.5),
         view("draw3", "dfhgfsdfsdf_2588", cell(HITS, 2), 75, 0.5),
         view("arrowpuz", "fgj_2622", cell(HITS, 4), 0, 0.8),
         view("sec_bg", "hgcopy3_2848", cell(HITS, 5), 0, 0.7),
         view("object14", "l9_picture14", cell(HITS, 7), 0, 1),
         view("escapeway", "g547y_2893", cell(HITS, 8), 0, 0.5),
         view("swappuz", "g_2608", cell(HITS, 9), 0, 0.6)]
for n, (c, r, cap) in HITS.items():
    link_sym("l9_hit%d" % n, CW, CH2, "%s  (tap to look)" % cap)
    kids.append(place("hit%d" % n, "l9_hit%d" % n, CX[c], CY[r], 1, hand=True))

# "s1": the second overview.
HITJ = {1: (0, 0, "Cupboard wall"), 2: (1, 0, "Tall glass"), 3: (2, 0, "Lamps"),
        4: (3, 0, "Floor"), 5: (4, 0, "Wardrobe"), 6: (0, 1, "Stuck drawer"),
        7: (1, 1, "Taped box")}
f1 = at("s1")
kids += [view("wall", "juygk_2852", cell(HITJ, 1), 0, 0.3, f1),
         view("glass", "dfwerf_2869", cell(HITJ, 2), 0, 0.8, f1),
         view("lamps", "r45_2875", cell(HITJ, 3), 0, 0.7, f1),
         view("object10", "l9_picture10", cell(HITJ, 4), 0, 1, f1),
         view("alamary", "l9_alamary_view", cell(HITJ, 5), 0, 0.6, f1),
         view("drawopen", "fgdf_2762", cell(HITJ, 6), 0, 0.8, f1),
         view("cutboxx", "ghdsff_2788", cell(HITJ, 7), 0, 0.7, f1)]
for n, (c, r, cap) in HITJ.items():
    link_sym("l9_hitj%d" % n, CW, CH2, "%s  (tap to look)" % cap)
    kids.append(place("hitj%d" % n, "l9_hitj%d" % n, CX[c], CY[r], f1, hand=True))
art.append(label(560, 360, 680, 30, "(the way back is behind you: BACK)", 16, "#cccccc",
                 frames=f1))

# In-scene links.
for name, cap in {"hita": "Look: upper drawer lock", "hita1": "Look: middle drawer lock",
                  "hita2": "Look: lower drawer", "hita3": "Look: the needle",
                  "hita4": "Look: the screws", "hita5": "Look: left lock",
                  "hita6": "Look: middle lock", "hita7": "Look: the board frame",
                  "hita8": "Look: the wardrobe lock", "hita9": "Look: right lock",
                  "hitb1": "Go to the exit door"}.items():
    link_sym("l9_" + name, 250, 90, cap)

# "s3": the desk.
f = at("s3")
kids += [place("draw1", "hjtyju_2823", 380, 170, f), place("draw2", "yr_2824", 380, 340, f),
         place("draw3", "hyrtucopy_2831", 380, 500, f),
         place("hita", "l9_hita", 620, 125, f, hand=True),
         place("hita1", "l9_hita1", 620, 295, f, hand=True),
         place("hita2", "l9_hita2", 620, 455, f, hand=True)]
# Locks.
for lab, cls in (("s4", "puzzlei1"), ("s5", "puzzlei2"), ("s18", "puzzlei3"),
                 ("s19", "puzzlei4"), ("s31", "puzzlei6"), ("s34", "puzzlei7"),
                 ("s36", "puzzlei8")):
    kids.append(place(cls, cls, 640, 320, at(lab)))
# "s9": the lower drawer.
f = at("s9")
kids += [place("draw3", "o9il_2841", 480, 320, f),
         place("hitobj1", "l9_hitobj1", 700, 260, f, hand=True)]
# "s10": the wall clock; "s11": its needle.
f = at("s10")
kids += [place("arrowpuz", "juyk_2843", 480, 320, f),
         place("sec_bg", "hgcopy3_2848", 1000, 240, f, scaleX=0.5, scaleY=0.5, **still()),
         place("hita3", "l9_hita3", 680, 280, f, hand=True)]
kids.append(place("puzzleiclock", "puzzleiclock", 640, 300, at("s11")))
# "s13": the screwed panel, with views of the desk and the clock.
f = at("s13")
kids += [place("sec_bg", "jtyujcopy_2845", 460, 300, f),
         place("hita4", "l9_hita4", 660, 250, f, hand=True),
         view("draw1", "dsffgdh_2556", (1080, 150), 0, 0.5, f),
         view("draw2", "fdgfg_2577", (1080, 240), 0, 0.5, f),
         view("draw3", "dfhgfsdfsdf_2588", (1080, 330), 0, 0.5, f),
         view("arrowpuz", "fgj_2622", (1080, 470), 0, 0.6, f)]
# "s14": the screws.
f = at("s14")
kids += [place("sec_bg", "hgcopy3_2848", 480, 320, f),
         place("hitobj3", "l9_hitobj3", 700, 260, f, hand=True)]
# "s17": the cupboard wall.
f = at("s17")
kids += [place("wall", "fsdfsdcopy_2733", 640, 250, f),
         place("hita5", "l9_hita5", 285, 440, f, hand=True),
         place("hita6", "l9_hita6", 515, 440, f, hand=True),
         place("hita9", "l9_hita9", 745, 440, f, hand=True)]
# "s21": the tall glass (and the wardrobe beside it).
f = at("s21")
kids += [place("glass", "dfwerf_2869", 420, 320, f),
         place("hitobj4", "l9_hitobj4", 620, 260, f, hand=True),
         view("alamary", "l9_alamary_view", (1050, 320), 0, 0.6, f)]
# "s25": the lamps.
kids.append(place("lamps", "r45_2875", 640, 320, at("s25")))
# "s27": the board table; "s28": the board frame.
f = at("s27")
kids += [place("swappuz", "fewt_2879", 460, 300, f),
         place("hita7", "l9_hita7", 700, 250, f, hand=True),
         place("picture", "Symbol1copy12_2610", 1080, 330, f, scaleX=0.5, scaleY=0.5)]
f = at("s28")
kids += [place("swappuz", "l9_swappuz28", 440, 330, f),
         place("hitobj5", "l9_hitobj5", 800, 260, f, hand=True)]
# "s29": the floor.
kids.append(pick(10, 640, 400, at("s29")))
# "s30": the wardrobe, and the taped box in a corner.
f = at("s30")
kids += [place("alamary", "l9_alamary", 460, 330, f),
         place("hita8", "l9_hita8", 680, 250, f, hand=True),
         view("cutboxx", "ghdsff_2788", (1080, 380), 0, 0.6, f)]
# "s33": the stuck drawer.
f = at("s33")
kids += [place("drawopen", "grt6y_2888", 480, 320, f),
         place("hitobj6", "l9_hitobj6", 700, 260, f, hand=True)]
# "s35": the taped box.
f = at("s35")
kids += [place("cutboxx", "ty54_2890", 480, 320, f),
         place("hitobj7", "l9_hitobj7", 700, 260, f, hand=True)]
# "s37": the shelf.
kids.append(pick(14, 640, 380, at("s37")))
# "s38": the exit corridor; "s39": the exit door.
f = at("s38")
kids += [place("escapeway", "g547y_2893", 440, 330, f),
         place("hitb1", "l9_hitb1", 680, 250, f, hand=True),
         view("swappuz", "g_2608", (1080, 330), 0, 0.5, f)]
f = at("s39")
kids += [place("escapeway", "ghfsd_copy5_2908", 480, 330, f),
         place("hitobj9", "l9_hitobj9", 700, 260, f, hand=True)]

# Level-wide clips, above the scenes: the back button on every zoom scene, the blockers, the
# panels (out of view at the start), the strip and its arrows.
PANEL_OUT = (-675.25, 365.55)
kids += [place("backbtn", "l9_back", 20, 16, [2, 40], hand=True),
         place("panel_stop", "l9_panelstop", 0, 0),
         place("panel1_mc", "l9_panel1", *PANEL_OUT),
         place("panel2_mc", "try_2704", *PANEL_OUT),
         place("panel4_mc", "l9_panel4", *PANEL_OUT),
         place("panel5_mc", "l9_panel5", *PANEL_OUT),
         place("panel6_mc", "l9_panel6", *PANEL_OUT),
         place("panel7_mc", "l9_panel7", *PANEL_OUT),
         place("panel8_mc", "l9_panel8", *PANEL_OUT),
         place("panel9_mc", "y6h_2728", *PANEL_OUT),
         place("inventory", "l9_inventory", 0, 0),
         place("prev_inv", "l9_prev", 300, SLOT_Y, hand=True, alpha=0.5),
         place("next_inv", "l9_next", 980, SLOT_Y, hand=True, alpha=0.5),
         place("prev_hit", "l9_block", 300, SLOT_Y),
         place("next_hit", "l9_block", 980, SLOT_Y),
         place("stop_mc", "l9_stop", 0, 0)]

sym("level9", art, kids, frames=40, cls="level9", labels=LABELS)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
