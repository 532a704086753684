#!/usr/bin/env python3
"""Writes drawings/level9.json and its SVG sheets in art/level9/ of the output folder: the
drawings of level 9 (the study "bg1", the store room "s1" behind the screwed panel, and the zoom
scenes up to "s39"), drawn with levels/level9/art.py.

Run from anywhere:  python3 levels/level9/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/.) The output is deterministic.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import art as A  # noqa: E402
from svgkit import (LOCK_SYMBOLS, ControlSkin, GridDrawing, at, child as place, close_up_labels, clue_text,  # noqa: E402
                    PaintedSheets, cross_icon, dial_wheel, lit_box, lock_symbol, lock_symbol_parts,
                    out_folder, page_arrows, painted_clue_lamp, rect_art, rim_button, shade, soft_glow,
                    still, strip_slots, tap_pad, upright_key)

OUT = out_folder(description="Writes level 9's drawings.")
DOC = GridDrawing("level9")
sym, sheet, hotspot = DOC.symbol, DOC.sheet, DOC.hotspot
LAMPS = PaintedSheets(OUT.art, "level9/lamps")  # the locks' clue lamps, one sheet each


# ---------------------------------------------------------------------------- items

ICON_DRAW = {  # number -> drawings per icon frame, and the scale that fits a slot
    1: ([lambda d, f=f: A.chain_box(d, f) for f in range(1, 7)], 0.22),
    2: ([A.small_key], 0.62),
    3: ([A.bolt_cutter], 0.42),
    4: ([lambda d: A.clock_card(d), lambda d: A.clock_card(d, True)], [0.5, 0.2]),
    5: ([A.screwdriver], 0.45),
    6: ([lambda d: A.makeup_case(d), lambda d: A.makeup_case(d, True)], [0.38, 0.2]),
    7: ([A.lipstick], 0.62),
    8: ([lambda d: A.lamp_box(d), lambda d: A.lamp_box(d, True)], [0.28, 0.28]),
    9: ([A.lamp], 0.85),
    10: ([lambda d: A.number_note(d), lambda d: A.number_note(d, True)], [0.5, 0.21]),
    11: ([A.crowbar], 0.45),
    12: ([lambda d: A.symbol_card(d), lambda d: A.symbol_card(d, True)], [0.5, 0.19]),
    13: ([lambda d: A.digit_card(d), lambda d: A.digit_card(d, True)], [0.5, 0.21]),
    14: ([A.knife], 0.45),
    15: ([A.scissors], 0.56),
    16: ([lambda d, f=f: A.rope_box(d, f) for f in (1, 2)], 0.24),
    17: ([A.exit_key], 0.62),
    18: ([A.hook], 0.6),
}

items = DOC.item_sheet("items.svg", 700, 360, {k: draws for k, (draws, _) in ICON_DRAW.items()})
item_art = items.item


def scale_of(k, f=1):
    s = ICON_DRAW[k][1]
    return s[f - 1] if isinstance(s, list) else s


ICON_SHIFT = {1: -93, 16: -80}  # the chain and the rope run out to the right of their boxes
for k, (draws, _) in ICON_DRAW.items():
    art = [item_art(k, f, scale_of(k, f), frames=f, x=ICON_SHIFT.get(k, 0) * scale_of(k, f))
           for f in range(1, len(draws) + 1)]
    art.append(tap_pad(-46, -46, 92, 92))
    sym("l9_icon%d" % k, art, frames=len(draws))
for k in ICON_DRAW:
    sym("l9_object%d" % k, [item_art(k, 1, scale_of(k) * 1.15), tap_pad(-52, -33, 104, 66)])
for k in ICON_DRAW:
    sym("l9_picture%d" % k, [item_art(k, 1, scale_of(k) * 0.9)])


def pick(n, x=0, y=0, frames=None):
    return place("object%d" % n, "l9_object%d" % n, x, y, frames, hand=True)


def view_of(n, x=0, y=0, frames=None):
    """A view copy's picture of item n, named as the pick-up it mirrors (takes no taps)."""
    return place("object%d" % n, "l9_picture%d" % n, x, y, frames, **still())


def tap(name, x, y, frames=None):
    """The placement of tap area l9_<name> (its top left at (x, y))."""
    return place(name, "l9_" + name, x, y, frames, hand=True)


# ---------------------------------------------------------------------------- hotspots

# the chain box's and the rope box's take the tool on the whole box, its chain or rope and its
# padlock or knot
USE = {1: (130, 100), 2: (460, 160), 3: (320, 240), 4: (300, 280), 5: (340, 300),
       6: (320, 220), 7: (380, 280), 8: (440, 180), 9: (140, 120), 10: (230, 110)}
for k, (w, h) in USE.items():
    hotspot("l9_hitobj%d" % k, w, h)

# ---------------------------------------------------------------------------- dials

locks = sheet("locks.svg", 800, 520, cols=4)
d = locks.doc
locks.part("wheel", dial_wheel(d, 104, 120, "#fbf6ea", "#d8ccb0", "#2a2320", 20))
locks.part("wheel-wide", dial_wheel(d, 130, 120, "#fbf6ea", "#d8ccb0", "#2a2320", 20))
SHAPES = LOCK_SYMBOLS
lock_symbol_parts(locks, 32)
COLOURS = ["#e0443a", "#3fb86a", "#3a7bd5", "#f4d03f"]  # red, green, blue, yellow
for i, c in enumerate(COLOURS):
    locks.part("colour-%d" % (i + 1), [soft_glow(d, 0, 0, 50, c, 0.5),
                                       d.circle(0, 0, 34, fill=d.rgrad(shade(c, 0.45), c),
                                                stroke=shade(c, -0.45), width=3)])


def dial(name, kind, count):
    wide = kind != "digits"
    art = [locks.use("wheel-wide" if wide else "wheel"),
           tap_pad(-65 if wide else -52, -60, 130 if wide else 104, 120)]
    for f in range(1, count + 1):
        if kind == "digits":
            art.append(clue_text(-52, -30, 104, 60, str(f), 40, "#2a2320", frames=f))
        elif kind == "shapes":
            art.append(locks.use("shape-" + SHAPES[f - 1], frames=f))
        else:
            art.append(locks.use("colour-%d" % f, frames=f))
    return sym(name, art, frames=count)


dial("l9_dial10", "digits", 10)
dial("l9_dialshape", "shapes", 4)
dial("l9_dialcolour", "colours", 4)

LOCKS = {  # class -> (cells, dial symbol, body colour)
    "puzzlei1": (4, "l9_dialshape", "#6c3483"),
    "puzzlei2": (4, "l9_dial10", "#2f6b6b"),
    "puzzlei3": (3, "l9_dial10", "#8a5a36"),
    "puzzlei4": (4, "l9_dial10", "#a8553f"),
    "puzzlei5": (4, "l9_dialcolour", "#b7950b"),
    "puzzlei6": (4, "l9_dial10", "#3fb86a"),
    "puzzlei7": (4, "l9_dialshape", "#5a3a5e"),
    "puzzlei8": (4, "l9_dial10", "#4a4f57"),
}


DIAL_UP = -25  # a lock with order dots has its dials this much higher


def lock_body(key, w, h, c, hasp=True, dots=(), gap=150):
    """A lock's body w x h in colour c, with its shackle (hasp) and its window of dials. dots:
    the number of dials whose order a clue tells by dots; under each, as on its clue, one dot
    for the first, two for the second, and so on (the dials `gap` apart)."""
    if key not in locks.spots:
        d = locks.doc
        shackle = (f"M{-w * 0.3} {-h / 2 + 10} L{-w * 0.3} {-h / 2 - 50} Q{-w * 0.3} {-h / 2 - 120} "
                   f"0 {-h / 2 - 120} Q{w * 0.3} {-h / 2 - 120} {w * 0.3} {-h / 2 - 50} "
                   f"L{w * 0.3} {-h / 2 + 10}")
        x0 = -gap * (dots - 1) / 2 if dots else 0
        locks.part(key, [d.rrect(-w / 2 + 8, -h / 2 + 10, w, h, 30, fill="#000000", opacity=0.3),
                         d.path(shackle, stroke="#b8c0c8", width=34) if hasp else "",
                         d.path(shackle, stroke="#e4e8ec", width=10, opacity=0.6) if hasp else "",
                         lit_box(d, -w / 2, -h / 2, w, h, 30, c),
                         d.rrect(-w / 2 + 14, -h / 2 + 10, w - 28, 16, 8, fill="#ffffff", opacity=0.18),
                         d.rrect(-w / 2 + 26, -80 + DIAL_UP * bool(dots), w - 52, 170 - DIAL_UP * bool(dots), 14,
                                 fill=shade(c, -0.55)),
                         [d.circle(x0 + gap * k - 9 * k + 18 * j, 66, 7, fill="#f4ead2")
                          for k in range(dots or 0) for j in range(k + 1)]])
    return locks.use(key)

# ---------------------------------------------------------------------------- the needle clock

R = 150
MARKS = {}
for k in range(1, 9):  # a1 at the top, clockwise every 45 degrees
    ang = math.radians(-90 + 45 * (k - 1))
    MARKS[k] = (round(R * math.cos(ang), 2), round(R * math.sin(ang), 2))
clock = sheet("clock.svg", 640, 640, cols=3)
d = clock.doc
# a mark is printed on the face, flat (a ring round a dot, as on the clock card), not a button
clock.part("mark", A.face_mark(d, 18))
# the lights are small bulbs lying on their side in the strip, dark until a right drop makes
# three of them glow: a round glass with a gleam, its brass screw cap to the left. The glass is
# thin, so a lit lamp's warm glow (drawn under it) fills it as well as ringing it
clock.part("light", [d.rrect(-19, -7, 10, 14, 2, fill=d.vgrad("#e0b850", "#8a6a20"), stroke="#5a4410", width=1),
                     d.circle(2, 0, 13, fill=d.rgrad("#6a7e90", "#2a3644"), opacity=0.35),
                     d.circle(2, 0, 13, fill="none", stroke="#9ab0c4", width=2),
                     d.circle(6, -5, 3.5, fill="#ffffff", opacity=0.55)])
clock.part("tip", [d.circle(0, 0, 8, fill="#c0392b")])
clock.part("needle", [d.polygon([-8, 0, 0, -R + 6, 8, 0, 0, 14], fill="#2a2320"),
                      d.circle(0, 0, 14, fill=d.rgrad("#e8c060", "#a07820"), stroke="#2a2320", width=2)])
clock.part("dial", [d.circle(6, 10, 232, fill="#000000", opacity=0.3),
                    d.circle(0, 0, 232, fill=d.vgrad(shade(A.WOOD, 0.15), shade(A.WOOD, -0.2)),
                             stroke=shade(A.WOOD, -0.45), width=3),
                    d.circle(0, 0, 206, fill=d.rgrad("#fffaf0", "#eadcb8"), stroke="#4d5656", width=6),
                    [d.line(196 * math.sin(math.radians(a)), -196 * math.cos(math.radians(a)),
                            184 * math.sin(math.radians(a)), -184 * math.cos(math.radians(a)),
                            "#4d5656", 2) for a in range(0, 360, 15)],
                    # an arrow round the pivot and a fingertip at its tail: the needle is
                    # pressed and turned round
                    d.path("M-52 -30 A60 60 0 1 0 30 -52", stroke="#a07820", width=7,
                           opacity=0.85),
                    d.polygon([26, -72, 52, -50, 20, -36], fill="#a07820", opacity=0.85),
                    at([d.rrect(-11, -4, 22, 56, 11, fill=d.hgrad("#f6d7bd", "#e0b394"), stroke="#8a5a3a",
                                width=2),
                        d.ellipse(0, 6, 6, 5, fill="#ffffff", opacity=0.6)], -60, -26, 0.9, 35)])
clock.part("lightbar", [d.rrect(-290, -26, 580, 52, 26, fill=d.vgrad(shade(A.WOOD, 0.1), shade(A.WOOD, -0.2)),
                                stroke=shade(A.WOOD, -0.45), width=2),
                        # the bulbs sit behind a strip of glass, set in the wood
                        d.rrect(-272, -21, 544, 42, 21, fill="#141c22", stroke=shade(A.WOOD, -0.5), width=2)])
sym("l9_mark", [clock.use("mark")])
for k in range(1, 9):  # a brass stud beside each mark
    sym("l9_markn%d" % k, [{"type": "ellipse", "x": -4, "y": -4, "w": 8, "h": 8, "fill": "#a07820"}])
sym("l9_light", [clock.use("light")])
sym("l9_tip", [clock.use("tip")])
sym("l9_needle", [clock.use("needle"), tap_pad(-32, -R + 10, 64, R + 24)], [place("h3", "l9_tip", 0, -R)])
clock_kids = []
for k, (x, y) in MARKS.items():
    clock_kids.append(place("a%d" % k, "l9_mark", x, y, **still()))
    clock_kids.append(place("n%d" % k, "l9_markn%d" % k, x * 1.2, y * 1.2, **still()))
for k in range(1, 9):
    clock_kids.append(place("s%d" % k, "l9_light", -245 + 70 * (k - 1), 235, **still()))
clock_kids.append(place("smallneedle", "l9_needle", 0, 0, rotation=45, hand=True))
sym("puzzleiclock", [clock.use("dial"), clock.use("lightbar", y=235)], clock_kids, cls="puzzleiclock")

# ---------------------------------------------------------------------------- the tile board

TILE = 96
tiles = sheet("tiles.svg", 120, 120, cols=5)
d = tiles.doc
for p in range(1, 10):
    tiles.part("piece%d" % p, A.tile_piece(d, p, TILE))
tiles.part("hole", [d.rect(-TILE / 2, -TILE / 2, TILE, TILE, fill=d.vgrad("#140e0a", "#2e2218"),
                           stroke="#5a4030", width=2)])
tiles.part("lift", [d.rect(-TILE / 2, -TILE / 2, TILE, TILE, fill="none", stroke="#f4d03f", width=4)])
tile_art = [tiles.use("piece%d" % p, frames=p) for p in range(1, 10)]
tile_art.append(tiles.use("hole", frames=10))
sym("l9_hit", [{"type": "rect", "x": -20, "y": -20, "w": 40, "h": 40, "fill": "#ffffff01"}])
sym("l9_tile", tile_art + [tap_pad(-TILE / 2, -TILE / 2, TILE, TILE)],
    [place("hit", "l9_hit", 0, 0, **still())], frames=10)
sym("l9_addpuzzle", tile_art[:9] + [tiles.use("lift")], [place("hit", "l9_hit", 0, 0, **still())],
    frames=9)
board = sheet("board.svg", 440, 440, cols=2)
d = board.doc
def drag_sign(d, y):
    """Burnt into the board's lower rim: a fingertip on a tile, a dotted trail to another
    place: the tiles are dragged."""
    ink = shade(A.WOOD, 0.55)
    return [d.rrect(-78, y - 14, 28, 28, 3, fill="none", stroke=ink, width=3),
            d.rrect(50, y - 14, 28, 28, 3, fill="none", stroke=ink, width=3, opacity=0.6),
            [d.circle(-34 + 14 * i, y, 3, fill=ink) for i in range(6)],
            d.polygon([44, y, 34, y - 7, 34, y + 7], fill=ink),
            d.circle(-64, y + 4, 10, fill=ink, opacity=0.8)]


board.part("board", [d.rrect(-166, -160, 340, 384, 16, fill="#000000", opacity=0.3),
                     d.rrect(-170, -170, 340, 384, 16, fill=d.vgrad(shade(A.WOOD, 0.15), shade(A.WOOD, -0.2)),
                             stroke=shade(A.WOOD, -0.45), width=3),
                     d.rect(-152, -152, 304, 304, fill="#140e0a"),
                     drag_sign(d, 182)])
SMALL = 40  # a piece of the whole picture printed at the foot of the torn paper


board.part("torn", [d.rect(-160, -160, 320, 490, fill="#f4ead2", stroke="#c9b48a", width=3),
                    d.polygon([-160, -160, -120, -175, -60, -162, 0, -176, 60, -160, 120, -172, 160, -160],
                              fill="#f4ead2"),
                    # under the nine pieces as they lie, an arrow down to the picture they make
                    d.rect(-9, 160, 18, 26, fill="#5a3a20"),
                    d.polygon([-26, 184, 26, 184, 0, 206], fill="#5a3a20"),
                    d.rect(-3 * SMALL / 2 - 8, 212, 3 * SMALL + 16, 3 * SMALL + 16, fill="#d4a843",
                           stroke="#5a3a20", width=3),
                    [at(A.tile_piece(d, k, SMALL), SMALL * ((k - 1) % 3 - 1), 220 + 3 * SMALL / 2 + SMALL * ((k - 1) // 3 - 1))
                     for k in range(1, 10)]])
sym("l9_pusept1", [board.use("board")],
    [place("c%d" % k, "l9_tile", -100 + 100 * ((k - 1) % 3), -100 + 100 * ((k - 1) // 3),
           hand=True) for k in range(1, 10)])
sym("puzzleidrag", [], [place("pusept1", "l9_pusept1", 0, 0)], cls="puzzleidrag")

# The tile picture: a fixed scrambled copy of the board (takes no taps).
sym("Symbol1copy12_2610", [board.use("torn")],
    [place("s%d" % k, "l9_tile", -100 + 100 * ((k - 1) % 3), -100 + 100 * ((k - 1) // 3),
           **still()) for k in range(1, 10)], cls="Symbol1copy12_2610")

# ---------------------------------------------------------------------------- props

props = sheet("props.svg", 760, 520, cols=6)


def prop(key, draw, f=None, frames=None, s=1.0, x=0, y=0):
    """A drawing of the props sheet, frame f of it given draw(doc, f); its art item."""
    if f is None:
        return props.drawn(key, draw, frames, s, x, y)
    return props.drawn("%s-%d" % (key, f), lambda d: draw(d, f), frames, s, x, y)


def frames_of(key, draw, count):
    return [prop(key, draw, f, frames=f) for f in range(1, count + 1)]


def two(key, draw):
    return frames_of(key, lambda d, f: draw(d, f == 2), 2)


DRAWER_ITEM_Y = -40  # an item in an open drawer lies in its dark inside, above the front


def openable(symbol, cls, item, pics, w, h, view=False, item_y=16):
    kid = view_of(item, 0, item_y, 2) if view else pick(item, 0, item_y, 2)
    return sym(symbol, pics + ([] if view else [tap_pad(-w / 2, -h / 2, w, h)]), [kid], frames=2, cls=cls)


UPPER = two("drawer-upper", lambda d, o: A.drawer(d, o, "#6c3483", shapes=True))
MIDDLE = two("drawer-middle", lambda d, o: A.drawer(d, o, "#2f6b6b"))
openable("hjtyju_2823", "hjtyju_2823", 1, UPPER, 220, 150, item_y=DRAWER_ITEM_Y)
openable("yr_2824", "yr_2824", 2, MIDDLE, 220, 150, item_y=DRAWER_ITEM_Y)
openable("dsffgdh_2556", "dsffgdh_2556", 1, UPPER, 220, 150, view=True, item_y=DRAWER_ITEM_Y)
openable("fdgfg_2577", "fdgfg_2577", 2, MIDDLE, 220, 150, view=True, item_y=DRAWER_ITEM_Y)
CUP = {"cupboard1": ("l9_ged_2853", "ged_2853", 6, "#8a5a36", 3),
       "cupboard2": ("l9_gety_2854", "gety_2854", 8, "#a8553f", 4),
       "cupboard3": ("l9__67u_2510", "_67u_2510", 13, "#5a3a5e", "shapes")}
for inst, (symbol, cls, item, lockc, cells) in CUP.items():
    openable(symbol, cls, item,
             two("cupboard-" + inst, lambda d, o, c=lockc, n=cells: A.cupboard(d, o, c, n)),
             200, 220)
WDOOR = two("wardrobe-door", A.wardrobe_door)
openable("gfretg_2884", "gfretg_2884", 11, WDOOR, 220, 240)
openable("gffg_2807", "gffg_2807", 11, WDOOR, 220, 240, view=True)

wall_sheet = prop("cupwall", lambda d: [d.rrect(-354, -150, 720, 320, 12, fill="#000000", opacity=0.3),
                                         lit_box(d, -360, -160, 720, 320, 12, A.WOOD),
                                         lit_box(d, -372, -176, 744, 24, 6, shade(A.WOOD, 0.1)),
                                         [d.line(x, -150, x, 150, shade(A.WOOD, -0.4), 3)
                                          for x in (-115, 115)]])


def wall(symbol, cls, frames):
    kids = [place(inst, CUP[inst][0], -230 + 230 * i, 20) for i, inst in enumerate(CUP)]
    return sym(symbol, [wall_sheet], kids, frames=frames, cls=cls)


wall("fsdfsdcopy_2733", "fsdfsdcopy_2733", 5)
wall("juygk_2852", "juygk_2852", 4)
WARDROBE = prop("wardrobe", A.wardrobe)
sym("l9_alamary", [WARDROBE], [place("alamary1", "gfretg_2884", 0, 20)])
sym("l9_alamary_view", [WARDROBE], [place("alamary1", "gffg_2807", 0, 20)])

# The lower desk drawer: its keyhole (s9) and its opening (s3).
D3 = frames_of("drawer-lower", lambda d, f: A.drawer(d, f == 3, "key" if f < 3 else None), 3)
key_in = prop("key-in", lambda d: at(upright_key(d, "#c9a227", 2), 0, 20, 0.8, 90))
sym("o9il_2841", [D3[0], dict(D3[0], frames=[2, 2]), dict(key_in, frames=[2, 2])], frames=2,
    cls="o9il_2841")
sym("hyrtucopy_2831", [D3[0], dict(D3[0], frames=[2, 2]), D3[2]], [pick(3, 0, DRAWER_ITEM_Y, 3)],
    frames=3, cls="hyrtucopy_2831")
sym("dfhgfsdfsdf_2588", [D3[0], dict(D3[0], frames=[2, 2]), D3[2]], [view_of(3, 0, DRAWER_ITEM_Y, 3)],
    frames=3, cls="dfhgfsdfsdf_2588")

# The wall clock: it springs open once the needle puzzle is solved.
CLK = frames_of("clock", A.wall_clock, 6)


def clock_frames(view):
    # the needle stays where the dial was left: on the last of its three marks, a4
    kids = [place("smallneedle", "l9_needle", 0, -5, frames=6, scaleX=A.CLOCK_NEEDLE,
                  scaleY=A.CLOCK_NEEDLE, rotation=135, **still()),
            (view_of if view else pick)(5, 0, 52, 6)]
    return CLK, kids


art, kids = clock_frames(False)
sym("juyk_2843", art + [tap_pad(-115, -100, 230, 200)], kids, frames=6, cls="juyk_2843")
art, kids = clock_frames(True)
sym("fgj_2622", art, kids, frames=6, cls="fgj_2622")

# The screwed panel.
SEC = frames_of("panel", A.screwed_panel, 14)
hotspot("l9_clickse", 272, 192)
sym("hgcopy3_2848", SEC, frames=14, cls="hgcopy3_2848")
sym("jtyujcopy_2845", SEC, [tap("clickse", -136, -96, frames=14)],
    frames=14, cls="jtyujcopy_2845")

# The tall glass and the lamps.
hotspot("l9_zoomno", 188, 168)
sym("dfwerf_2869", frames_of("glass", A.glass, 5),
    [tap("zoomno", -94, -84, frames=5)], frames=5, cls="dfwerf_2869")
sym("l9_light1", [prop("switch", lambda d: A.switch(d)), tap_pad(-40, -32, 80, 64)])
hotspot("l9_lights", 300, 170)
sym("r45_2875", two("lamps", A.lamps),
    [tap("light1", 0, 130, frames=1),
     tap("lights", -150, -85, frames=2)], frames=2, cls="r45_2875")

# The stuck drawer and the taped box.
DO = frames_of("stuck", A.stuck_drawer, 6)
sym("grt6y_2888", DO, [pick(12, 0, 16, 6)], frames=6, cls="grt6y_2888")
sym("fgdf_2762", DO, [view_of(12, 0, 16, 6)], frames=6, cls="fgdf_2762")
TB = []
for f in range(1, 26):  # the cutting frames share eleven pictures
    key = f if f in (1, 24, 25) else 2 + 2 * ((f - 2) // 2)
    TB.append(prop("taped", A.taped_box, key, frames=f))
hotspot("l9_hitb", 140, 90)
BOX_ITEM_Y = -12  # items 16 and 17 stand in the open box's dark inside
sym("ty54_2890", TB, [tap("hitb", -70, -45, frames=24),
                      pick(16, -62, BOX_ITEM_Y, 25), pick(17, 62, BOX_ITEM_Y, 25)], frames=25,
    cls="ty54_2890")
sym("ghdsff_2788", TB, [place("hitb", "l9_hitb", -70, -45, frames=24, **still()),
                        view_of(16, -62, BOX_ITEM_Y, 25), view_of(17, 62, BOX_ITEM_Y, 25)],
    frames=25, cls="ghdsff_2788")

# The board frame on the table.
BF = frames_of("boardframe", A.board_frame, 3)
sym("fewt_2879", BF, [pick(15, 0, 20, 3)], frames=3, cls="fewt_2879")
sym("g_2608", BF, [view_of(15, 0, 20, 3)], frames=3, cls="g_2608")
# In "s28" the board itself stands on frame 2.
# on frame 2 the lit lamp stands in its holder above the board
sym("l9_swappuz28", [BF[0], BF[2], prop("lamptop-lit", lambda d: A.lamp_top(d, -150, True), frames=2)],
    [place("puzzleidrag", "puzzleidrag", 0, 20, frames=2), pick(15, 0, 20, 3)],
    frames=3, cls="fewt_2879")

# The exit door and the corridor with its hatch (the end clip).
sym("ghfsd_copy5_2908", frames_of("exitdoor", A.exit_door, 6), frames=6, cls="ghfsd_copy5_2908")
COR = []
for f in range(1, 14):
    key = 1 if f <= 6 else 7 if f <= 9 else f
    COR.append(prop("corridor", A.corridor, key, frames=f))
sym("g547y_2893", COR, [tap("hitobj10", -115, -200, frames=[7, 13])],
    frames=13, cls="g547y_2893")

# ---------------------------------------------------------------------------- panel contents

panels = sheet("panels.svg", 560, 420, cols=4)


def drawn(key, draw, s=1.0, frames=None, x=0, y=0):
    """A drawing of the panels sheet (drawn there once); its art item."""
    return panels.drawn(key, draw, frames, s, x, y)


def card(cls, child, closed, opened, extra=(), kids2=(), frames=2, tap=(300, 200)):
    """A clue card: frame 1 waits for a tap on `child`; frame 2 shows the clue."""
    w, h = tap
    sym("l9_%s_tap" % child, [closed, tap_pad(-w / 2, -h / 2, w, h)])
    kids = [place(child, "l9_%s_tap" % child, 0, 0, frames=1, hand=True)] + list(kids2)
    return sym(cls, [opened] + list(extra), kids, frames=frames, cls=cls)


card("uiklocopy_2702", "arclue", drawn("clockcard", lambda d: A.clock_card(d), 1.6),
     drawn("clockcard-open", lambda d: A.clock_card(d, True), 0.8, frames=[2, 2]))
def card_numbers(entries, ink, s=0.8):
    """The numbers of a number card, each over its order dots (drawn by the card at scale s)."""
    return [clue_text(x * s - 40, -50, 80, 70, str(n), 50, ink, frames=2)
            for x, (n, _) in zip(A.CARD_X, entries)]


card("_6y5u_2719", "cluee", drawn("numnote", lambda d: A.number_note(d), 1.6),
     drawn("numnote-open", lambda d: A.number_note(d, True, dots=True), 0.8, frames=[2, 2]),
     card_numbers(A.NOTE, "#1e6a3a"))
card("jujcopy2_2723", "cldesi", drawn("symcard", lambda d: A.symbol_card(d), 1.6),
     drawn("symcard-open", lambda d: A.symbol_card(d, True), 0.8, frames=[2, 2]))
card("liul_2726", "noclue", drawn("digcard", lambda d: A.digit_card(d), 1.6),
     drawn("digcard-open", lambda d: A.digit_card(d, True, dots=True), 0.8, frames=[2, 2]),
     card_numbers(A.DIGIT_CARD, "#3a3f47"))
sym("l9_makeup_tap", [drawn("makeup", lambda d: A.makeup_case(d), 1.3), tap_pad(-150, -80, 300, 160)])
sym("yukcopy_2707", [drawn("makeup-open", lambda d: A.makeup_case(d, True), 0.9, frames=[2, 2])],
    [place("makeup", "l9_makeup_tap", 0, 0, frames=1, hand=True), pick(7, 0, 36, 2)],
    frames=2, cls="yukcopy_2707")
sym("l9_box1_tap", [drawn("lampbox", lambda d: A.lamp_box(d), 1.2), tap_pad(-180, -90, 360, 180)])
sym("juycopy_2711", [drawn("lampbox-open", lambda d: A.lamp_box(d, True), 1.2, frames=[3, 3])],
    [place("box1", "l9_box1_tap", 0, 0, frames=1, hand=True),
     place("puzzlei5", "puzzlei5", 0, 10, frames=2, scaleX=0.7, scaleY=0.7),
     place("cluelamp", "l9_lamp_puzzlei5", -210, -118, frames=2, scaleX=0.7, scaleY=0.7, **still()),
     pick(9, 0, 20, 3)], frames=3, cls="juycopy_2711")
# what an opened box gives stands in its dark inside
sym("gfk_2557", frames_of("chainbox", A.chain_box, 6), [pick(4, 0, -16, 6)], frames=6, cls="gfk_2557")
sym("kyucopy_2729", frames_of("ropebox", A.rope_box, 2), [pick(18, -30, -20, 2)], frames=2,
    cls="kyucopy_2729")

PW, PH = 640, 410
ui = sheet("ui.svg", 700, 460, cols=3)
d = ui.doc
ui.part("close", rim_button(d, 38, "#a8553f", cross_icon(d, 14, "#ffffff")))
ui.part("panel", [d.rrect(-316, -197, 640, 410, 26, fill="#000000", opacity=0.3),
                  d.rrect(-320, -205, 640, 410, 26, fill=d.vgrad("#fbf6ea", "#ecdfc4"),
                          stroke="#5a3a20", width=5),
                  d.rrect(-302, -187, 604, 374, 18, fill="none", stroke="#c9a87a", width=3)])
sym("l9_close", [ui.use("close", x=10, y=10), tap_pad(-30, -30, 80, 80)])


def panel(symbol, k, content, cls=None, extra=()):
    kids = list(content) + list(extra) + [place("close%d" % k, "l9_close", PW / 2 - 90,
                                                -PH / 2 + 32, hand=True)]
    return sym(symbol, [ui.use("panel")], kids, cls=cls)


panel("l9_panel1", 1, [place("card", "uiklocopy_2702", 0, 20)])
panel("try_2704", 2, [place("chainbox", "gfk_2557", -110, 30)],
      cls="try_2704", extra=[tap("hitobj2", -245, -45)])
panel("l9_panel4", 4, [place("card", "yukcopy_2707", 0, 20)])
panel("l9_panel5", 5, [place("boxx", "juycopy_2711", 0, 20)])
panel("l9_panel6", 6, [place("card", "_6y5u_2719", 0, 20)])
panel("l9_panel7", 7, [place("card", "jujcopy2_2723", 0, 20)])
panel("l9_panel8", 8, [place("card", "liul_2726", 0, 20)])
panel("y6h_2728", 9, [place("ropeset", "kyucopy_2729", -110, 30)],
      cls="y6h_2728", extra=[tap("hitobj8", -245, -65)])

# ---------------------------------------------------------------------------- level-wide clips

SLOT_X = [400, 520, 640, 760, 880]
SLOT_Y = 650
SKIN = ControlSkin("level9", "#3f5a56", 110)
sym("l9_slot", SKIN.slot())
sym("l9_inventory", [SKIN.bar(248, 1032, SLOT_Y)],
    strip_slots("l9_slot", SLOT_X, SLOT_Y) +
    [place("obj%d" % n, "l9_icon%d" % n, -200 - 10 * n, SLOT_Y, hand=True) for n in ICON_DRAW])
sym("l9_prev", SKIN.arrow("prev"))
sym("l9_next", SKIN.arrow("next"))
sym("l9_block", SKIN.block())
sym("l9_back", SKIN.back())
sym("l9_panelstop", SKIN.veil())
# while something moves and taps wait, an hourglass shows at the top of the screen
ui.part("hourglass", [d.circle(0, 0, 34, fill="#000000", opacity=0.45),
                      d.polygon([-14, -20, 14, -20, 2, 0, 14, 20, -14, 20, -2, 0], fill="#f4ead2",
                                stroke="#5a3a20", width=2),
                      d.polygon([-8, 16, 8, 16, 0, 6], fill="#d4a843"),
                      d.rect(-18, -24, 36, 5, fill="#d4a843"), d.rect(-18, 19, 36, 5, fill="#d4a843")])
sym("l9_stop", [rect_art(0, 0, 1280, 800, "#00000001"), ui.use("hourglass", x=640, y=52)])

# ---------------------------------------------------------------------------- the scenes

LABELS = close_up_labels(39)
F = LABELS  # frame of a label

rooms = sheet("scenes.svg", 1280, 800, cols=4)
d = rooms.doc


POSTER = (("square", 3), ("star", 1), ("circle", 4), ("triangle", 2))  # top to bottom: order
POSTER_INK = "#6c3483"  # the colour of the desk drawer's lock it opens


def poster(d, dots=True):
    """The poster of s2: four symbols, dots beside each for its place in the code; on the
    overview (dots=False) the dots are too small to read."""
    out = [d.rect(-176, -214, 360, 440, fill="#000000", opacity=0.2),
           lit_box(d, -180, -220, 360, 440, 6, "#f4ead2"),
           d.rect(-160, -200, 320, 400, fill=d.vgrad(shade(POSTER_INK, -0.45), shade(POSTER_INK, -0.2)))]
    cols = {"star": "#f4d03f", "triangle": "#f08cae", "square": "#7fd1c7", "circle": "#f5a25d"}
    for i, (kind, order) in enumerate(POSTER):
        y = -150 + 100 * i
        out.append(lock_symbol(d, kind, -40, y, 36, cols[kind], shade(cols[kind], -0.4)))
        if dots:
            for j in range(order):
                out.append(d.circle(40 + 18 * j, y, 6, fill="#f4ead2"))
        else:  # from afar: something small beside each symbol, too small to count
            out.append(d.rrect(30, y - 4, 46, 8, 4, fill="#f4ead2", opacity=0.35))
    return out


CAL_INK = "#2f6b6b"  # the colour of the desk drawer's lock it opens


def calendar(d):
    out = [d.rect(-196, -226, 400, 460, fill="#000000", opacity=0.2),
           lit_box(d, -200, -230, 400, 460, 8, "#fdfaf2"),
           d.rect(-200, -230, 400, 70, fill=CAL_INK),
           [d.circle(x, -230, 10, fill="#4a4f57") for x in (-120, 120)]]
    return out


CAL_DAYS = {10: 1, 4: 2, 7: 3, 9: 4}  # circled days: how many dots mark their order


def calendar_art():
    """The calendar's numbers are the game's text; four days circled, dots tell their order."""
    out = []
    x0, y0 = 640 - 156, 150 + 96
    for dday in range(1, 31):
        c, r = (dday - 1) % 7, (dday - 1) // 7
        out.append(clue_text(x0 + 52 * c - 20, y0 + 62 * r - 18, 40, 36, str(dday), 22, "#3a2d24",
                        frames=F["s7"], bold=False))
    return out


def calendar_marks(d):
    out = []
    x0, y0 = 640 - 156, 150 + 96
    for dday, order in CAL_DAYS.items():
        c, r = (dday - 1) % 7, (dday - 1) // 7
        x, y = x0 + 52 * c, y0 + 62 * r
        out.append(d.circle(x, y, 24, fill="none", stroke=CAL_INK, width=4))
        for j in range(order):
            out.append(d.circle(x - 6 * (order - 1) + 12 * j, y + 32, 4, fill=CAL_INK))
    return out


def picture(d):
    """The painting of s16: three hills, with 8, 6 and 4 birds over them."""
    out = [d.rect(-250, -170, 500, 340, fill="#000000", opacity=0.2),
           lit_box(d, -260, -180, 520, 360, 8, LOCKS["puzzlei3"][2]),  # its lock's brown
           d.rect(-230, -150, 460, 300, fill=d.vgrad("#f6d7a7", "#a8cfe6")),
           d.path("M-230 150 L-230 60 Q-140 -60 -50 60 Q20 -90 100 60 Q170 -20 230 40 L230 150 Z",
                  fill=d.vgrad("#7aa56c", "#4f7a40")),
           d.path("M-230 150 L-230 110 Q-60 60 100 110 Q180 90 230 100 L230 150 Z", fill="#5c8a4a")]
    return out


BIRDS = [(8, -140), (6, 20), (4, 160)]  # the painting's flocks: how many birds, where


def birds(d, n, cx, cy):
    out = []
    for i in range(n):
        x, y = cx + (i % 4) * 26 - 40, cy + (i // 4) * 22
        out.append(d.path(f"M{x - 9} {y} Q{x - 4} {y - 7} {x} {y} Q{x + 4} {y - 7} {x + 9} {y}",
                          stroke="#2a2320", width=2.5))
    return out


def shelf(d):
    """The wall shelf of "s37": as on the overview, only the knife lies on it."""
    return [d.rect(306, 424, 680, 10, fill="#000000", opacity=0.2),
            lit_box(d, 300, 400, 680, 26, 6, A.OAK)]


def table(d, x, y, w):
    return [d.shadow(x, y + 170, w / 2 + 20, 20, 0.3), lit_box(d, x - w / 2, y, w, 26, 6, A.OAK),
            [lit_box(d, lx, y + 24, 24, 150, 4, shade(A.OAK, -0.2)) for lx in (x - w / 2 + 20, x + w / 2 - 44)]]


def far_birds(d, cx, cy, s):
    """The painting's birds seen from afar: a smudge for each flock, too small to count."""
    return [d.ellipse(cx + x * s * 1.2, cy - 58 * s * 1.2, 34 * s, 9 * s, fill="#2a2320", opacity=0.3)
            for _, x in BIRDS]


# Each lock's emblem: a small picture of its clue as the room shows it, unreadable at that size
# (no order dots, no digits), drawn by draw(doc) about 125 x 70 around its centre.
EMBLEMS = {
    "puzzlei1": lambda d: at(poster(d, dots=False), 0, 0, 0.14),
    "puzzlei2": lambda d: at(calendar(d) + [d.circle(-130 + 65 * (i % 5), -110 + 60 * (i // 5), 11,
                                                     fill="#3a2d24") for i in range(20)], 0, 6, 0.14),
    "puzzlei3": lambda d: at(picture(d) + far_birds(d, 0, 0, 1), 0, 0, 0.17),
    "puzzlei4": lambda d: at(A.glass(d, 5) + [d.path("M-60 20 Q-20 -30 10 10 Q40 40 60 -20", stroke="#d0303a",
                                                     width=12, opacity=0.8)], 0, 0, 0.3),
    "puzzlei6": lambda d: at(A.number_note(d), 0, 0, 0.5),
    "puzzlei7": lambda d: at(A.symbol_card(d), 0, 0, 0.5),
    "puzzlei8": lambda d: at(A.digit_card(d), 0, 0, 0.5),
    "puzzleiclock": lambda d: at(A.clock_card(d), 0, 0, 0.5),
    "puzzlei5": lambda d: at(A.lamps(d, False), 0, 0, 0.33),  # unlit: the colours are read there
}
DOTTED = ("puzzlei1", "puzzlei2", "puzzlei6", "puzzlei7", "puzzlei8")  # their clues' order in dots
for cls, (cells, dsym, colour) in LOCKS.items():
    gap = 150 if dsym == "l9_dial10" else 165
    x0 = -gap * (cells - 1) / 2
    small = cls == "puzzlei5"  # sits in a panel: a little smaller
    w, h = (700, 260) if small else (720, 360)
    dotted = cls in DOTTED
    sym(cls, [lock_body(cls, w, h, colour, not small, cells if dotted else 0, gap)],
        [place("z%d" % k, dsym, x0 + gap * (k - 1), 5 + DIAL_UP * dotted, hand=True)
         for k in range(1, cells + 1)],
        cls=cls)

# The lamp above each lock that waits for its clue: the clue's picture behind dark glass until
# the clue was read up close, lit from then on.
for cls, draw in EMBLEMS.items():
    painted_clue_lamp(DOC, LAMPS, "l9_lamp_" + cls, lambda p, draw=draw: p.g.add(at(draw(p.d), 0, 0, 0.85)),
                      "#ffcf40", r=46)


DESK_S13 = (51, 219, 0.55)  # the desk on "s13": its move and scale (its drawers at x 380)


def on_desk_s13(y):
    """Where a point of the desk's drawer column at height y stands on "s13"."""
    x0, y0, s = DESK_S13
    return x0 + 380 * s, y0 + y * s


# The study, seen whole.
OV = {1: (250, 70, 150, 190), 2: (540, 250, 280, 250), 3: (430, 90, 100, 130),
      4: (600, 70, 120, 140), 5: (1040, 280, 180, 150), 6: (850, 90, 150, 130),
      7: (860, 230, 160, 70), 8: (40, 150, 180, 320), 9: (850, 330, 160, 170)}
ov = [A.study(d, 500), A.bulb(d, 640, 60),
      # the corridor's opening (8)
      d.path("M40 470 L40 230 Q130 140 220 230 L220 470 Z", fill="#1e1a16", stroke=shade(A.PANEL, -0.3), width=8),
      at(poster(d, dots=False), 325, 165, 0.38),
      at(calendar(d), 480, 155, 0.25),
      [d.circle(455 + 16 * (i % 5), 140 + 14 * (i // 5), 3, fill="#3a2d24") for i in range(20)],
      at(picture(d), 925, 150, 0.27),
      far_birds(d, 925, 150, 0.27),
      lit_box(d, 860, 285, 160, 10, 3, A.OAK),
      at(A.desk(d), 680 - 520 * 0.42, 300 - 60 * 0.42, 0.42),
      table(d, 930, 420, 160)]
rooms.part("bg1", ov, 0, 0)
ART = [rooms.use("bg1", frames=1)]

# The store room behind the panel.
OVJ = {1: (110, 120, 300, 150), 2: (455, 110, 130, 130), 3: (640, 60, 160, 135),
       4: (720, 470, 140, 100), 5: (925, 160, 220, 270), 6: (620, 280, 170, 110),
       7: (400, 420, 180, 130)}
rooms.part("s1", [A.store(d, 440), A.bulb(d, 560, 40),
                  lit_box(d, 600, 250, 210, 190, 8, shade(A.PLANK, 0.05)),  # the chest of the stuck drawer
                  lit_box(d, 590, 240, 230, 18, 5, A.PLANK)], 0, 0)
ART.append(rooms.use("s1", frames=F["s1"]))

CAL = calendar_art()
scenes = {
    "s2": [A.study(d, 560), at(poster(d), 640, 290, 1.0)],
    "s3": [A.study(d, 620), A.desk(d)],
    "lock": [d.rect(0, 0, 1280, 800, fill=d.vgrad("#203a3a", "#122222")),
             soft_glow(d, 640, 320, 520, "#7fd1c7", 0.2)],
    "s7": [A.study(d, 620), at(calendar(d), 640, 330, 1.0), calendar_marks(d)],
    "s9": [A.study(d, 620), lit_box(d, 300, 160, 360, 330, 8, A.WOOD)],
    "s10": [A.study(d, 560)],
    # the study's right-hand wall as the overview has it: the desk with the clock above it,
    # the painting, the screwed panel
    "s13": [A.study(d, 560), at(A.desk(d), *DESK_S13), at(picture(d), 640, 170, 0.45),
            far_birds(d, 640, 170, 0.45)],
    "s14": [A.study(d, 600)],
    "s16": [A.study(d, 600), at(picture(d), 640, 300, 1.2),
            [at(birds(d, n, x, -60), 640, 300, 1.2) for n, x in BIRDS]],
    "s17": [A.store(d, 470)],
    "s21": [A.store(d, 520)],
    "s22": [A.store(d, 700), d.rrect(300, 90, 680, 460, 16, fill=d.vgrad("#cfe6ee", "#9cc3d0"),
                                     stroke=shade(A.OAK, -0.3), width=14),
            d.polygon([310, 100, 500, 100, 310, 300], fill="#ffffff", opacity=0.25)],
    "s25": [A.store(d, 600)],
    "s26": [A.store(d, 700), soft_glow(d, 640, 320, 400, A.GLOW, 0.25)],
    "s27": [A.study(d, 480), table(d, 460, 400, 460)],
    # "s27" seen again, moved to put the board frame at (440, 330): the same panelling and table
    "s28": [A.study(d, 510), table(d, 440, 430, 460)],
    "s29": [A.store(d, 200)],
    "s30": [A.store(d, 520)],
    "s33": [A.store(d, 560), lit_box(d, 300, 200, 360, 330, 8, shade(A.PLANK, 0.05))],
    "s35": [A.store(d, 460)],
    "s37": [A.study(d, 600), shelf(d)],
    "s38": [A.study(d, 512), table(d, 1040, 430, 240)],
    # "s38" seen again, moved to centre the door: the table at the right edge
    "s39": [A.study(d, 522), table(d, 1240, 440, 240)],
    "empty": [A.study(d, 560)],
}
for key, parts in scenes.items():
    rooms.part(key, parts, 0, 0)
for lab in F:
    if lab in ("bg1", "s1"):
        continue
    key = lab if lab in scenes else "lock" if lab in ("s4", "s5", "s11", "s18", "s19", "s31", "s34",
                                                     "s36") else "empty"
    ART.append(rooms.use(key, frames=F[lab]))
ART += CAL
# the words behind the glass and the lamps' colours are the clues of their locks
ART.append(clue_text(340, 250, 600, 140, "3  9  7  4", 100, "#b0303a", frames=F["s22"]))  # lipstick
rooms.part("lit-lamps", A.lamps(d, True), 640, 330)
ART.append(rooms.use("lit-lamps", frames=F["s26"], s=2.2, x=640, y=330))

kids = []


def view(name, symbol, xy, dy=0, s=0.45, frames=1):
    return place(name, symbol, xy[0], xy[1] + dy, frames, scaleX=s, scaleY=s, **still())


def mid(box):
    x, y, w, h = box
    return x + w / 2, y + h / 2


# The torn tile picture hangs on the panelling left of the stool: "s27" is the overview near the
# stool, 2.63 times as big.
S27_ZOOM, STOOL_BG1, BOX_S27 = 2.63, (930, 380), (460, 300)
TILE_PICTURE_S27 = (210, 300)
kids += [view("draw1", "dsffgdh_2556", (621, 346), 0, 0.42),
         view("draw2", "fdgfg_2577", (621, 418), 0, 0.42),
         view("draw3", "dfhgfsdfsdf_2588", (621, 485), 0, 0.42),
         view("arrowpuz", "fgj_2622", (660, 140), 0, 0.5),
         view("sec_bg", "hgcopy3_2848", (1130, 360), 0, 0.5),
         view("object14", "l9_picture14", (940, 268), 0, 0.7),
         view("escapeway", "g547y_2893", (130, 330), 0, 0.46),
         view("swappuz", "g_2608", (930, 380), 0, 0.38),
         view("picture", "Symbol1copy12_2610",
              (STOOL_BG1[0] + (TILE_PICTURE_S27[0] - BOX_S27[0]) / S27_ZOOM,
               STOOL_BG1[1] + (TILE_PICTURE_S27[1] - BOX_S27[1]) / S27_ZOOM), 0, 0.55 / S27_ZOOM)]
for n, (x, y, w, h) in OV.items():
    hotspot("l9_hit%d" % n, w, h)
    kids.append(place("hit%d" % n, "l9_hit%d" % n, x, y, 1, hand=True))

f1 = F["s1"]
kids += [view("wall", "juygk_2852", (260, 200), 0, 0.4, f1),
         view("glass", "dfwerf_2869", (520, 175), 0, 0.55, f1),
         view("lamps", "r45_2875", (720, 110), 0, 0.5, f1),
         view("object10", "l9_picture10", (790, 520), 0, 1, f1),
         view("alamary", "l9_alamary_view", (1035, 314), 0, 0.72, f1),
         view("drawopen", "fgdf_2762", (705, 335), 0, 0.6, f1),
         view("cutboxx", "ghdsff_2788", (490, 490), 0, 0.5, f1)]
for n, (x, y, w, h) in OVJ.items():
    hotspot("l9_hitj%d" % n, w, h)
    kids.append(place("hitj%d" % n, "l9_hitj%d" % n, x, y, f1, hand=True))

LINKS = {"hita": (130, 100), "hita1": (130, 100), "hita2": (130, 100), "hita3": (300, 240),
         "hita4": (300, 220), "hita5": (200, 220), "hita6": (200, 220), "hita7": (340, 300),
         "hita8": (240, 260), "hita9": (200, 220), "hitb1": (280, 400), "hita10": (170, 130),
         "hita11": (225, 260)}
for name, (w, h) in LINKS.items():
    hotspot("l9_" + name, w, h)

# "s3": the desk, its locks on the drawers.
f = F["s3"]
kids += [place("draw1", "hjtyju_2823", 380, 170, f), place("draw2", "yr_2824", 380, 340, f),
         place("draw3", "hyrtucopy_2831", 380, 500, f),
         tap("hita", 315, 160, f),
         tap("hita1", 315, 330, f),
         tap("hita2", 315, 470, f)]
for lab, cls in (("s4", "puzzlei1"), ("s5", "puzzlei2"), ("s18", "puzzlei3"),
                 ("s19", "puzzlei4"), ("s31", "puzzlei6"), ("s34", "puzzlei7"),
                 ("s36", "puzzlei8")):
    kids += [place(cls, cls, 640, 320, F[lab]),
             place("cluelamp", "l9_lamp_" + cls, 960, 78, F[lab], **still())]
f = F["s9"]
kids += [place("draw3", "o9il_2841", 480, 320, f, scaleX=1.4, scaleY=1.4),
         tap("hitobj1", 480 - 65, 320 + 28 - 50, f)]
f = F["s10"]
kids += [place("arrowpuz", "juyk_2843", 480, 300, f, scaleX=1.3, scaleY=1.3),
         place("sec_bg", "hgcopy3_2848", 1000, 420, f, scaleX=0.5, scaleY=0.5, **still()),
         tap("hita3", 480 - 150, 300 - 128, f),
         tap("hita10", 1000 - 85, 420 - 65, f)]  # the screwed panel beside the clock
kids += [place("puzzleiclock", "puzzleiclock", 640, 300, F["s11"]),
         place("cluelamp", "l9_lamp_puzzleiclock", 940, 90, F["s11"], **still())]
f = F["s13"]
PANEL_S13 = (960, 360)
kids += [place("sec_bg", "jtyujcopy_2845", *PANEL_S13, f),
         tap("hita4", PANEL_S13[0] - 150, PANEL_S13[1] - 110, f),
         view("draw1", "dsffgdh_2556", on_desk_s13(170), 0, DESK_S13[2], f),
         view("draw2", "fdgfg_2577", on_desk_s13(340), 0, DESK_S13[2], f),
         view("draw3", "dfhgfsdfsdf_2588", on_desk_s13(500), 0, DESK_S13[2], f),
         view("arrowpuz", "fgj_2622", (330, 140), 0, 0.6, f)]
f = F["s14"]
kids += [place("sec_bg", "hgcopy3_2848", 640, 300, f, scaleX=1.6, scaleY=1.6),
         place("hitobj3", "l9_hitobj3", 640 - 160 * 1.5, 300 - 120 * 1.5, f, hand=True,
               scaleX=1.5, scaleY=1.5)]
f = F["s17"]
kids += [place("wall", "fsdfsdcopy_2733", 640, 280, f),
         tap("hita5", 640 - 230 - 100, 300 - 110, f),
         tap("hita6", 640 - 100, 300 - 110, f),
         tap("hita9", 640 + 230 - 100, 300 - 110, f)]
f = F["s21"]
kids += [place("glass", "dfwerf_2869", 420, 300, f, scaleX=1.4, scaleY=1.4),
         tap("hitobj4", 420 - 150, 300 - 140, f),
         view("alamary", "l9_alamary_view", (1000, 400), 0, 0.7, f),
         tap("hita11", 1000 - 110, 400 - 135, f)]  # the wardrobe beside the glass
kids.append(place("lamps", "r45_2875", 640, 300, F["s25"], scaleX=1.5, scaleY=1.5))
f = F["s27"]
kids += [place("swappuz", "fewt_2879", 460, 300, f),
         tap("hita7", 460 - 170, 300 - 200, f),  # the light box and its lamp holder
         place("picture", "Symbol1copy12_2610", *TILE_PICTURE_S27, f, scaleX=0.55, scaleY=0.55)]
f = F["s28"]
BOX_S28 = (440, 330)
kids += [view("picture", "Symbol1copy12_2610", (TILE_PICTURE_S27[0] + BOX_S28[0] - BOX_S27[0],
                                              TILE_PICTURE_S27[1] + BOX_S28[1] - BOX_S27[1]), 0, 0.55, f),
         place("swappuz", "l9_swappuz28", *BOX_S28, f),
         tap("hitobj5", 440 - 170, 330 - 200, f)]  # the light box and its lamp holder
kids.append(pick(10, 640, 380, F["s29"]))
f = F["s30"]
WARDROBE_S30 = (860, 320)
kids += [view("cutboxx", "ghdsff_2788", (330, 450), 0, 0.6, f),
         place("alamary", "l9_alamary", *WARDROBE_S30, f),
         tap("hita8", WARDROBE_S30[0] - 120, WARDROBE_S30[1] + 20 - 130, f)]
f = F["s33"]
kids += [place("drawopen", "grt6y_2888", 480, 360, f, scaleX=1.3, scaleY=1.3),
         tap("hitobj6", 480 - 160, 360 - 110, f)]
f = F["s35"]
kids += [place("cutboxx", "ty54_2890", 640, 320, f, scaleX=1.3, scaleY=1.3),
         tap("hitobj7", 640 - 190, 320 - 140, f)]
kids.append(pick(14, 640, 380, F["s37"]))
f = F["s38"]
kids += [place("escapeway", "g547y_2893", 440, 320, f),
         tap("hitb1", 440 - 140, 320 - 190, f),
         view("swappuz", "g_2608", (1040, 380), 0, 0.5, f),
         view("picture", "Symbol1copy12_2610", (1040 + (TILE_PICTURE_S27[0] - BOX_S27[0]) / 2, 380), 0, 0.55 / 2, f)]
f = F["s39"]
kids += [view("swappuz", "g_2608", (1240, 390), 0, 0.5, f),
         view("picture", "Symbol1copy12_2610", (1240 + (TILE_PICTURE_S27[0] - BOX_S27[0]) / 2, 390), 0, 0.55 / 2, f),
         place("escapeway", "ghfsd_copy5_2908", 640, 330, f),
         tap("hitobj9", 640 + 94 - 70, 330 - 60, f)]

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
         *page_arrows("l9_prev", "l9_next", "l9_block", SLOT_Y, ("prev_hit", "next_hit"),
                      (300, 980), alpha=0.5),
         place("stop_mc", "l9_stop", 0, 0)]

sym("level9", ART, kids, frames=40, cls="level9", labels=LABELS)

SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level9"), len(DOC.symbols), "symbols,", len(DOC.sheets), "sheets")
