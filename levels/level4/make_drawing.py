#!/usr/bin/env python3
"""Writes assets/drawings/level4.json and its SVG sheets under assets/art/level4/: the drawings
of level 4, the room of the cuckoo clock.

Run from anywhere:  python3 levels/level4/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level4.json and DIR/art/level4/ are written.)
The pictures are in art.py (this room) and tools/svgkit.py (the drawing kit); this
script lays out the symbols, their frames and placements, and writes both outputs.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import svgkit as kit  # noqa: E402
import art as A  # noqa: E402
from svgkit import CentredSheet as Sheet, SceneSheet as Scene  # noqa: E402
from svgkit import (ControlSkin, Drawing, PaintedSheets, child, controls, hand_shape, out_folder, page_arrows,  # noqa: E402,F401
                    painted_clue_lamp, r2, round_button, scene_labels, shade, still)

OUT = out_folder(description="Writes level 4's drawings.")
DOC = Drawing()
symbol = DOC.symbol

PROPS, ITEMS, LOCKS, PANELS, UI = (Sheet("level4/%s.svg" % name)
                                   for name in ("props", "items", "locks", "panels", "controls"))


def tap_area(x, y, w, h, frames=None):
    """An invisible drawn rectangle that takes taps (hit testing is by shape, not by alpha)."""
    return kit.tap_area(x, y, w, h, "#ffffff01", frames)


def text(x, y, w, h, s, size=18, fill="#ffffff", align="center", bold=True, frames=None):
    return kit.text_art(x, y, w, h, s, size, fill, align, bold, frames)


def drawn(sheet, gid, shapes, frames=None, scale=None):
    """Draws shapes as part gid of the sheet and returns the art item that places it."""
    sheet.part(gid, scale).add(shapes)
    return sheet.place(gid, frames)


def states(sheet, base, count, draw):
    """One part per frame (draw(f) gives its shapes): the art items of a clip's frames."""
    return [drawn(sheet, f"{base}-{f}", draw(f), [f, f]) for f in range(1, count + 1)]


d_props, d_items, d_locks, d_panels = PROPS.doc, ITEMS.doc, LOCKS.doc, PANELS.doc

# ---------------------------------------------------------------------------- items

ITEMS_COUNT = 11
# Frames of the panel items' icons obj<N>: which picture each frame shows.
ICON_FRAMES = {1: [1, 2], 2: [1, 2], 3: [1, 2], 4: [1, 1, 1, 1, 1, 1, 7]}
# Scale of each pick-up where it lies (a compartment, a panel, the corner).
PICKUP_SCALE = {1: 1.5, 2: 1.7, 3: 1.5, 4: 2.4, 5: 1.5, 6: 1.5, 7: 1.4, 8: 1.4, 9: 0.8, 10: 1.2,
                11: 1.5}

SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]  # centres of the five visible places (index 1..5)
SLOT_Y = 645

ICON_SCALE = {9: 0.82}  # the icons drawn smaller than 0.9 to stay inside their slot
for n in range(1, ITEMS_COUNT + 1):
    pictures = ICON_FRAMES.get(n, [1])
    icon_art = []
    for f, state in enumerate(pictures, 1):
        gid = f"icon{n}-{state}"
        if gid not in ITEMS.doc._ids:
            ITEMS.part(gid, ICON_SCALE.get(n, 0.9)).add(A.item_art(d_items, n, state))
        icon_art.append(ITEMS.place(gid, [f, f]))
    symbol("l4_obj%d" % n, [tap_area(-50, -50, 100, 100)] + icon_art, frames=len(pictures))
    # The strip item stobj<N>: its child obj<N> shows the icon's state.
    symbol("l4_stobj%d" % n, [], [child("obj%d" % n, "l4_obj%d" % n)])
    s = PICKUP_SCALE[n]
    half = max(34, 48 * s)
    # the chest stands on the floor: its shadow is the pick-up's, and leaves with it
    floor = [drawn(ITEMS, "chestshadow", [d_items.ellipse(0, 37, 46, 6, fill="#000000", opacity=0.25)],
                   scale=s)] if n == 4 else []
    symbol("l4_thing%d" % n, [tap_area(-half, -half, 2 * half, 2 * half)] + floor
           + [drawn(ITEMS, f"thing{n}", A.item_art(d_items, n), scale=s)])

# Copies of pick-ups that only show (the overview's blue book on the rug, chest in the corner).
symbol("l4_view2", [drawn(ITEMS, "view2", A.item_art(d_items, 2), scale=0.8)])
symbol("l4_view4", [drawn(ITEMS, "chestshadow-view", [d_items.ellipse(0, 37, 46, 6, fill="#000000", opacity=0.25)],
                          scale=0.9),
                    drawn(ITEMS, "view4", A.item_art(d_items, 4), scale=0.9)])

# ---------------------------------------------------------------------------- controls

controls(UI, "#8a5a2e")
SKIN = ControlSkin("level4", "#8a5a2e", SLOT)
symbol("l4_slot", SKIN.slot())
symbol("l4_storagedevice", [SKIN.bar(238, 1062, SLOT_Y)],
       [child("pos%d" % k, "l4_slot", SLOT_X[(k - 1) % 5 + 1], SLOT_Y + 1000 * ((k - 1) // 5))
        for k in range(1, 31)]
       + [child("stobj%d" % n, "l4_stobj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
          for n in range(1, ITEMS_COUNT + 1)])
symbol("l4_prev", SKIN.arrow("prev"))
symbol("l4_next", SKIN.arrow("next"))
symbol("l4_arrowblock", SKIN.block())  # takes taps, shows nothing
symbol("l4_back", SKIN.back())
symbol("l4_panelstop", SKIN.veil())
symbol("l4_close", [tap_area(-40, -40, 80, 80), UI.place("close")])


def hotspot(name, x, y, w, h):
    """An invisible tap area (a use hotspot or a link over the thing it stands for), drawn at
    (x, y) from its clip's origin."""
    return symbol(name, [tap_area(x, y, w, h)])


# ---------------------------------------------------------------------------- props
# Each prop is drawn at its close-up size around its registration point; the overview shows
# the same clips scaled down.

def compartment(name, item, shut, opened, emptied=None, shut_frames=1, offers=2, frames=2,
                at=(0, 20)):
    """A compartment of a case: shut on frames 1..shut_frames, open with its pick-up on frame
    `offers`, emptied on the frames after it (if any). shut/opened/emptied draw a frame."""
    art = [drawn(PROPS, f"{name}-shut", shut(1) if callable(shut) else shut, [1, shut_frames])]
    art.append(drawn(PROPS, f"{name}-open", opened, [offers, offers]))
    if frames > offers:
        art.append(drawn(PROPS, f"{name}-empty", emptied or opened, [offers + 1, frames]))
    return symbol(name, art, [child("thing%d" % item, "l4_thing%d" % item, at[0], at[1],
                                    frames=[offers, offers], hand=True)],
                  frames=frames, cls=name)


def case(name, shapes, left, right, cls=None):
    """A case with two compartments. A compartment that opens by no tap of its own (a locked
    one, the back panel) lets a tap through to what lies under the case (the overview's link);
    what it offers once open still takes its tap."""
    return symbol(name, [drawn(PROPS, name, shapes)],
                  [child(left[0], left[1], -140, 25, **passes(left[0])),
                   child(right[0], right[1], 140, 25, **passes(right[0]))], cls=cls)


# The parts that open on a tap of their own (the box's lid, the cupboard's drawer) take taps;
# every other part of a prop lets them through to the link under it.
TAPPED_PARTS = {"box", "box1"}


def passes(part):
    return {} if part in TAPPED_PARTS else {"mouseEnabled": False}


# -- the cabinet colorcup: the colour compartment co (item 6) and the number compartment num
# (item 11).
compartment("sersdh_943", 6, A.compartment_shut(d_props, A.RED, "colour"),
            A.recess(d_props, 230, 220, A.RED), frames=3)
compartment("dasgfcopy_942", 11, A.compartment_shut(d_props, A.BLUE, "number"),
            A.recess(d_props, 230, 220, A.BLUE), frames=3)
case("l4_colorcup", A.case_front(d_props, A.PINE), ("co", "sersdh_943"), ("num", "dasgfcopy_942"))

# -- the box boxx: its lid box (item 10) and its back panel boxr (item 1).
BOXWOOD = "#7a4f2e"
compartment("hcvnxvcvcvcopy_789", 10, A.hatch_shut(d_props, BOXWOOD), A.hatch_open(d_props, BOXWOOD),
            at=(0, 30))
compartment("jbvcbvbcopy_791", 1, A.screw_panel(d_props), A.cavity(d_props), shut_frames=3,
            offers=4, frames=4, at=(0, 10))
case("l4_boxx", A.wooden_box(d_props), ("box", "hcvnxvcvcvcopy_789"),
     ("boxr", "jbvcbvbcopy_791"), cls="hvbcxbvmbvcbvccopy_788")
# -- bocup: the same box seen closer, at its screwed plate; its boxr unscrews and sends the
# level back to the whole box. Its screws stand as they do on the box itself.
symbol("jbvcbvbcopy_954", [
    drawn(PROPS, "backplate-1", A.screw_panel(d_props), [1, 1]),
    drawn(PROPS, "backplate-2", A.screw_panel(d_props, 80, 0.8), [2, 2]),
    drawn(PROPS, "backplate-3", A.screw_panel_dropping(d_props), [3, 3]),
], frames=3, cls="jbvcbvbcopy_954")
case("l4_bocup", A.wooden_box(d_props), ("box", "hcvnxvcvcvcopy_789"),
     ("boxr", "jbvcbvbcopy_954"), cls="hvbcxbvmbvcbvccopy_788")

SAGE_DOOR = "#4f8a5a"  # the painted door of the symbol compartment
# -- the cupboard cup: its drawer box1 (item 8) and its symbol compartment clo (item 3).
compartment("xvcmvcvcopy7_796", 8, A.drawer_front(d_props, A.GREEN), A.drawer_open(d_props, A.GREEN),
            at=(0, 14))
compartment("fgyfj_969", 3, A.compartment_shut(d_props, SAGE_DOOR, "symbol"),
            A.recess(d_props, 230, 220, SAGE_DOOR), frames=3)
case("l4_cup", A.case_front(d_props, A.GREEN), ("box1", "xvcmvcvcopy7_796"), ("clo", "fgyfj_969"),
     cls="nmbmcvbcnvbvcopy2_795")

# -- the fan: blades fr (frame 15 running, showing the colour ribbons) and its lamp sw.
symbol("l4_fr", [drawn(PROPS, "fan-still", A.fan_head(d_props, False), [1, 14]),
                 drawn(PROPS, "fan-running", A.fan_head(d_props, True), [15, 15])], frames=15)
symbol("l4_sw", [drawn(PROPS, "lamp-off", A.power_lamp(d_props, False), [1, 1]),
                 drawn(PROPS, "lamp-on", A.power_lamp(d_props, True), [2, 2])], frames=2)
FAN_LAMP_Y = 160
symbol("l4_fan", [drawn(PROPS, "fan-neck", A.fan_neck(d_props))],
       [child("fr", "l4_fr", 0, 0, **passes("fr")), child("sw", "l4_sw", 0, FAN_LAMP_Y, **passes("sw"))])
symbol("l4_okp", [tap_area(-90, -70, 180, 140), drawn(PROPS, "switch", A.fan_switch(d_props))])
# The switch on the fan's pole below its lamp, as the room shows it: on "zoom6" at OKP_SCALE.
OKP_AT, OKP_SCALE = (520, 535), 0.5
symbol("l4_okp_view", [PROPS.place("switch", scale=OKP_SCALE * 0.46)])

# -- the cuckoo clock: slots s1 (pendulum) and s2 (gear, then spring), the bird sti, the mouth.
symbol("xnvmnxcmvxcv_839", states(PROPS, "s1", 3, lambda f: A.s1_frame(d_props, f)), frames=3,
       cls="xnvmnxcmvxcv_839")
symbol("xbmcvbcvbcopy9_840", states(PROPS, "s2", 5, lambda f: A.s2_frame(d_props, f)), frames=5,
       cls="xbmcvbcvbcopy9_840")
STI_AT = (0, 44)
symbol("l4_sti", [drawn(PROPS, "bird", A.bird(d_props, 0, 0, 0.85))])
symbol("jvxmcvnxcv_844", states(PROPS, "mouth", 2, lambda f: A.mouth_frame(d_props, f)),
       [child("thing9", "l4_thing9", 0, 0, frames=[2, 2], hand=True)], frames=2,
       cls="jvxmcvnxcv_844")
MOUTH_AT, S1_AT, S2_AT = (0, -190), (-90, 130), (90, 130)
# The spring's dashed outline beside the gear (sprg, frame 2), shown by the restores once the
# gear, the pendulum and the bird are in: till then the spring has nowhere to go.
symbol("l4_sprg", [drawn(PROPS, "spring-ghost", A.ghost_spring(d_props, 0, 0, 16, 56, 4), [2, 2])], frames=2)
# Until the clock is whole and wound (use7) its face lies dark, stopped: a veil over it that
# takes no taps, hidden by the restores; the face's close-up shows the same.
symbol("l4_face_unlit", [drawn(PROPS, "face-unlit", [d_props.circle(0, 0, A.CLOCK_FACE[2], fill="#0e0804", opacity=0.55)])])
symbol("l4_cuckoo", [drawn(PROPS, "clock-1", A.cuckoo_house(d_props, False), [1, 1]),
                     drawn(PROPS, "clock-2", A.cuckoo_house(d_props, True), [2, 2])], [
    child("unlit", "l4_face_unlit", A.CLOCK_FACE[0], A.CLOCK_FACE[1], frames=[1, 1], mouseEnabled=False),
    child("mouth", "jvxmcvnxcv_844", *MOUTH_AT, **passes("mouth")),
    child("s1", "xnvmnxcmvxcv_839", *S1_AT, frames=[1, 1], **passes("s1")),
    child("s2", "xbmcvbcvbcopy9_840", *S2_AT, frames=[1, 1], **passes("s2")),
    child("sti", "l4_sti", *STI_AT, frames=[1, 1], alpha=0.2, **passes("sti")),
    child("sprg", "l4_sprg", S2_AT[0] + 36, S2_AT[1], frames=[1, 1], **still()),
], frames=2, cls="HRUU5HJ5555copy6_833")
# The view copy of s2 beside the clock face on "zoom13".
symbol("l4_s2copy", states(PROPS, "s2window", 2, lambda f: A.s2_window(d_props, f)), frames=2)

# -- the door clip and the end clip (fdoor on "zoom17" and "zoom18").
symbol("nmnmncopy5_974", states(PROPS, "door", 3, lambda f: A.door_clip_frame(d_props, f)),
       frames=3, cls="nmnmncopy5_974")
symbol("nmnmncopy6_785", [drawn(PROPS, "exitdoor-shut", A.end_door_frame(d_props, 1), [1, 3]),
                          drawn(PROPS, "exitdoor-open", A.end_door_frame(d_props, 4), [4, 4])],
       frames=4, cls="nmnmncopy6_785")

# ---------------------------------------------------------------------------- puzzles

# solve1 ("zoom4"): four digit dials n1..n4 in numcup; frame f shows the digit f mod 10.
drum = drawn(LOCKS, "drum", A.digit_drum(d_locks))
symbol("l4_digit", [tap_area(-45, -60, 90, 120), drum]
       + [text(-40, -30, 80, 60, str(f % 10), 48, "#2b2118", "center", True, [f, f])
          for f in range(1, 11)], frames=10)
symbol("l4_numcup", [], [child("n%d" % k, "l4_digit", -165 + 110 * (k - 1), 0)
                         for k in range(1, 5)])
symbol("solve1", [drawn(LOCKS, "numberlock", A.number_lock(d_locks))],
       [child("numcup", "l4_numcup", 0, -10)], cls="solve1")

# solve2 ("zoom3"): three colour cells c1..c3 in color; frames red, green, blue.
symbol("l4_colourcell", [tap_area(-60, -60, 120, 120)]
       + [drawn(LOCKS, f"gem-{f}", A.gem(d_locks, c), [f, f]) for f, c in enumerate(A.GEM_COLOURS, 1)],
       frames=3)
symbol("l4_color", [], [child("c%d" % k, "l4_colourcell", -150 + 150 * (k - 1), 0)
                        for k in range(1, 4)])
symbol("solve2", [drawn(LOCKS, "colourlock", A.colour_lock(d_locks))],
       [child("color", "l4_color", 0, -10)], cls="solve2")

# solve3 ("zoom15"): four symbol tiles p1..p4 in clo; frames circle, triangle, square, star.
symbol("l4_tile", [tap_area(-55, -65, 110, 130)]
       + [drawn(LOCKS, f"tile-{f}", A.symbol_tile(d_locks, s), [f, f]) for f, s in enumerate(A.SHAPE_NAMES, 1)],
       frames=4)
symbol("l4_clo", [], [child("p%d" % k, "l4_tile", -195 + 130 * (k - 1), 0)
                      for k in range(1, 5)])
symbol("solve3", [drawn(LOCKS, "symbollock", A.symbol_lock(d_locks))],
       [child("clo", "l4_clo", 0, -10)], cls="solve3")

# solve4 ("zoom13"): the clock face. The big hand turns with rotation = angle + (-95), so it
# is drawn pointing at 95 degrees; the small hand (offset +95) is drawn at -95 degrees. Each
# tested part sits at its hand's tip. The answer is three o'clock: the big hand up, the small
# hand right.
BIG_LEN, SMALL_LEN = 170, 110


def tip(length, deg):
    a = math.radians(deg)
    return round(length * math.cos(a), 2), round(length * math.sin(a), 2)


def hand_area(length, deg, half):
    """A tap area along a hand: a box round its middle, wide enough for a finger."""
    mx, my = tip(length * 0.55, deg)
    w = max(64, abs(math.cos(math.radians(deg))) * length * 0.9 + 2 * half)
    h = max(64, abs(math.sin(math.radians(deg))) * length * 0.9 + 2 * half)
    return tap_area(round(mx - w / 2, 2), round(my - h / 2, 2), round(w, 2), round(h, 2))


symbol("l4_tested", [{"type": "rect", "x": -12, "y": -12, "w": 24, "h": 24, "fill": "#ffffff00"}])
symbol("l4_target", [{"type": "rect", "x": -15, "y": -15, "w": 30, "h": 30, "fill": "#00000000"}])
bx, by = tip(BIG_LEN, 95)
symbol("l4_bigStroke", [hand_area(BIG_LEN, 95, 14),
                        drawn(LOCKS, "bighand", hand_shape(d_locks, BIG_LEN, 95, 11, "#1c1c1c"))],
       [child("hit", "l4_tested", bx, by, mouseEnabled=False)])
sx, sy = tip(SMALL_LEN, -95)
symbol("l4_smallStroke", [hand_area(SMALL_LEN, -95, 16),
                          drawn(LOCKS, "smallhand", hand_shape(d_locks, SMALL_LEN, -95, 15, "#a8322a"))],
       [child("kit", "l4_tested", sx, sy, mouseEnabled=False)])
dial = [drawn(LOCKS, "clockface", A.clock_face_puzzle(d_locks))]
for h in range(1, 13):
    a = math.radians(-90 + 30 * h)
    dial.append(text(round(126 * math.cos(a) - 24, 1), round(126 * math.sin(a) - 17, 1), 48,
                     34, str(h), 28, "#2b1a0e", "center", True))
dial.append(drawn(LOCKS, "clockpin", [d_locks.circle(0, 0, 16, fill=A.BRASS, stroke="#5a4410", width=2)]))
symbol("l4_dial_unlit", [drawn(LOCKS, "dial-unlit", [d_locks.circle(0, 0, 236, fill="#0e0804", opacity=0.55)])])
symbol("solve4", dial, [
    # the face dark, stopped, until the clock is whole and wound (use7), as in the room
    child("unlit", "l4_dial_unlit", 0, 0, mouseEnabled=False),
    child("hit1", "l4_target", 0, -BIG_LEN, alpha=0, mouseEnabled=False),
    child("hit2", "l4_target", SMALL_LEN, 0, alpha=0, mouseEnabled=False),
    # they start at ten past ten, the time the clock shows in the room
    child("bigStroke", "l4_bigStroke", 0, 0, rotation=-125, hand=True),
    child("smallStroke", "l4_smallStroke", 0, 0, rotation=-50, hand=True),
], cls="solve4")

# Each lock that waits for a clue shows it: a lamp (cluelamp, cluelamp2) set in its plate with
# the picture of what it waits for, dark until then, lit from then on (the level's restores).
LAMPS = PaintedSheets(OUT.art, "level4/lamps")
LAMP_R = 30


def lamp_fan(p):  # the fan on its pole, running, its ribbons streaming (grey here: the colours are the fan's)
    p.rect(-2.5, 8, 5, 16, "#5e6468")
    p.ellipse(0, 24, 12, 4, "#4e5458")
    for dx in (-9, 0, 9):
        p.path(f"M{dx},-8 q-5,-8 0,-14 q5,-6 0,-12", None, "#8a949a", 4)
    p.circle(0, 2, 15, ("r", "#ffffff", "#b9c6ce"), ol="#3e5e72", lw=2.5)
    for a in (90, 210, 330):
        p.sub(0, 2, rot=a).path("M0,-2 C6,-6 12,-6 13,-1 C12,3 6,3 0,2 Z", "#5e869e")
    p.circle(0, 2, 3.5, "#c93b2d")


def lamp_note(p):  # the note on the shelf, its red seal
    p.g.add(A.note_paper(p.d, -18, -24, 36, 46, tilt=-5))


def lamp_rug(p):  # the rug with its card
    p.g.add(A.rug(p.d, 0, 4, 70, 44))
    p.rect(-20, -8, 32, 20, "#e9d8b0", 3, ol="#1f3f8a", lw=2)


def lamp_book(colour):
    def draw(p):
        p.g.add(kit.book(p.d, 0, 0, 40, 54, colour))
    return draw


def lamp_label(p):  # the label under the box, on its boards
    p.rect(-30, -22, 60, 44, ("v", "#7a4f2e", "#4a2e1b"), 4)
    p.rect(-20, -12, 40, 26, "#fbf4df", 3, ol="#b9a27a", lw=1.5)
    p.line(-14, -4, 14, -4, "#6a5a44", 1.5)
    p.line(-14, 4, 8, 4, "#6a5a44", 1.5)


for name, emblem in (("fan", lamp_fan), ("note", lamp_note), ("rug", lamp_rug), ("bluebook", lamp_book(A.ITEM_COLOURS[2])),
                     ("label", lamp_label), ("redbook", lamp_book(A.ITEM_COLOURS[1]))):
    painted_clue_lamp(DOC, LAMPS, "l4_lamp_" + name, emblem, "#ffcf40", r=LAMP_R)
LAMP_DY = 133  # where the lock plates had their brass slot: under the dials
# which lamps each lock scene carries, left to right: (scene frame, [(name, lamp)])
LOCK_LAMPS = {4: [("cluelamp", "fan")], 5: [("cluelamp", "note"), ("cluelamp2", "rug")],
              16: [("cluelamp", "bluebook"), ("cluelamp2", "label")]}

# ---------------------------------------------------------------------------- panels
# In position (580, 330); the art spans -300..300 x -260..230 around it.
panel_bg = drawn(PANELS, "frame", A.panel_frame(d_panels))
CLOSE_AT = (238, -200)


def book(name, n, page, cls=None, kids=(), page_text=()):
    """A book in its panel: the closed cover (frame 1), open on its clue page (frame 2), with
    the page's game text (page_text, art items on frame 2)."""
    colour = A.ITEM_COLOURS[n]
    cover = A.book(d_panels, 0, 0, 220, 300, colour)
    if n == 3:  # the green book's cover shows, in gold, the pendulum it holds
        cover += A.pendulum_mark(d_panels, 14, 70, 106)
    closed = drawn(PANELS, f"book{n}-closed", cover, [1, 1])
    spread = drawn(PANELS, f"book{n}-open", A.open_book(d_panels, 0, 0, 500, 330, colour) + page, [2, 2])
    return symbol(name, [tap_area(-110, -150, 220, 300, [1, 1]), closed, spread] + list(page_text), list(kids),
                  frames=2, cls=cls)


def page_lines(d, x0, y0, w, rows, gap=22):
    """Lines of small handwriting, as wavy strokes (no words)."""
    segs = []
    for k in range(rows):
        y = y0 + k * gap
        L = w * (0.9 if k % 3 else 0.7)
        segs.append(f"M{x0},{y} q8,-6 16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0"[: 14 + int(L / 16) * 7])
    return [d.path(" ".join(segs), stroke="#6a5a44", width=2, opacity=0.7)]


# Panel 1, the red book: what the clock must show, to be worked out: the clock's own numbered
# dial with only its long hand, on the hour, its 3 ringed in the short hand's red, and under it
# the cuckoo calling three times, each call drawn (three o'clock).
red_page = (page_lines(d_panels, -210, -110, 180, 9)
            + A.clock_dial(d_panels, 120, -40, 80)
            # only the long black hand, thin, reaching the 12; the 3 ringed in the short hand's
            # red, with the cuckoo's three calls under it: the hour the short hand shows
            + [d_panels.circle(166, -40, 14, stroke="#a8322a", width=3.5),
               d_panels.line(120, -40, 120, -40 - 60, "#1c1c1c", 3),
               d_panels.polygon([114, -92, 120, -104, 126, -92], fill="#1c1c1c"),
               d_panels.circle(120, -40, 6, fill="#d4a640", stroke="#2b1a0e", width=1)]
            + [part for k in (-1, 0, 1) for part in A.bird(d_panels, 112 + 62 * k, 100, 0.55)]
            + [d_panels.path(" ".join(f"M{r2(x + 14)},{r2(y - 9)} q5,5 0,10 M{r2(x + 20)},{r2(y - 14)} q8,9 0,20"
                                      for x, y in ((112 + 62 * k, 86) for k in (-1, 0, 1))),
                             stroke="#8e2a21", width=2.5)])
red_numerals = []
for h in range(1, 13):
    a = math.radians(-90 + 30 * h)
    red_numerals.append(text(round(120 + 46 * math.cos(a) - 12, 1), round(-40 + 46 * math.sin(a) - 9, 1), 24,
                             18, str(h), 13, "#2b1a0e", "center", True, [2, 2]))
book("l4_bookm", 1, red_page, page_text=red_numerals)
symbol("adsegcopy_923", [panel_bg], [child("bookm", "l4_bookm", 0, 0, hand=True),
                                     child("close1_mc", "l4_close", *CLOSE_AT)], cls="adsegcopy_923")


def four_boxes(d, cx, cy, shapes, k=1.0):
    """Four boxes in a row, some with a symbol: which symbols go where on the lock."""
    out = []
    for i, s in enumerate(shapes):
        x = cx + (i - 1.5) * 54 * k
        out.append(d.rrect(x - 22 * k, cy - 26 * k, 44 * k, 52 * k, 6 * k, fill="#fffaf0", stroke="#4a3a2a", width=2.5 * k))
        if s:
            out += A.shape_mark(d, s, x, cy, 13 * k, "#1f3a28")
    return out


# Panel 2, the blue book: the first two symbols.
blue_page = page_lines(d_panels, -210, -110, 180, 9) + four_boxes(d_panels, 120, -10, ["square", "star", None, None])
book("l4_bookm1", 2, blue_page)
symbol("qwear_927", [panel_bg], [child("bookm1", "l4_bookm1", 0, 0, hand=True),
                                 child("close2_mc", "l4_close", *CLOSE_AT)], cls="qwear_927")
# Panel 3, the green book: hollow, the pendulum inside.
green_page = (page_lines(d_panels, -210, -110, 180, 9)
              + [d_panels.rrect(40, -120, 150, 250, 10, fill="#3a2a1a", stroke="#8c7b5c", width=3),
                 d_panels.rrect(50, -110, 130, 230, 8, fill="#24180e")])
book("xcvmnxcmcv_933", 3, green_page, cls="xcvmnxcmcv_933",
     kids=[child("thing7", "l4_thing7", 115, 10, frames=[2, 2], hand=True)])
symbol("QEWT_931", [panel_bg], [child("bookm2", "xcvmnxcmcv_933", 0, 0, hand=True),
                                child("close3_mc", "l4_close", *CLOSE_AT)], cls="QEWT_931")
# Panel 4, the small chest: its keyhole hitstobj1 takes the small key; sh opens.
SH_AT = (0, -10)
symbol("sfdsxh_898", states(PANELS, "chest", 7, lambda f: A.chest_frame(d_panels, f)),
       [child("thing5", "l4_thing5", 0, -70, frames=[7, 7], hand=True)],
       frames=7, cls="sfdsxh_898")
kx, ky = A.CHEST_KEYHOLE
hotspot("l4_keyhole", 0, 0, 90, 80)
symbol("awdst_934", [panel_bg],
       [child("sh", "sfdsxh_898", *SH_AT),
        child("hitstobj1", "l4_keyhole", SH_AT[0] + kx - 45, SH_AT[1] + ky - 40, hand=True),
        child("close4_mc", "l4_close", *CLOSE_AT)], cls="awdst_934")

# ---------------------------------------------------------------------------- links, hotspots

# The overview's links: each an invisible area over its object, its centre on the furniture
# (not on the live props drawn over it, which would take the tap).
HIT = {
    1: (372, 92, 196, 136),     # the shelf and the note above it
    2: (372, 246, 196, 306),    # the cabinet
    3: (1080, 628, 160, 132),   # the chest on the floor in the corner
    4: (218, 150, 136, 410),    # the fan
    5: (782, 276, 196, 276),    # the box on its table
    6: (646, 20, 132, 380),     # the cuckoo clock with its chains
    7: (1002, 120, 252, 432),   # the cupboard
    8: (12, 634, 222, 134),     # the rug
    9: (28, 96, 180, 456),      # the door
}
for n, (x, y, w, h) in HIT.items():
    hotspot("l4_hit%d" % n, 0, 0, w, h)

# In-scene links: invisible areas over what they lead to, or buttons with an arrow.
symbol("l4_zss1", [tap_area(10, -150, 230, 220)])   # over the colour compartment
symbol("l4_zss2", [tap_area(10, -150, 230, 220)])   # over the number compartment
symbol("l4_zss5", [tap_area(10, -150, 230, 220)])   # over the symbol compartment
UI.part("down").add(round_button(UI.doc, 0, 0, 50, "#8a5a2e", "down"))
UI.part("zoom").add(round_button(UI.doc, 0, 0, 50, "#8a5a2e", "zoom"))
# Look closer at the plate: the plate itself, with the magnifier on its corner.
PLATE_SIZE = (216, 204)
symbol("l4_zss3", [tap_area(0, 0, PLATE_SIZE[0] + 40, PLATE_SIZE[1] + 40),
                   UI.place("zoom", dx=PLATE_SIZE[0] - 6, dy=PLATE_SIZE[1] - 6)])
symbol("l4_zss4", [tap_area(60, 0, 110, 110), UI.place("down", dx=115, dy=55)])    # look under
hotspot("l4_hitstobj6", 0, 0, 120, 100)  # the door's lock

# ---------------------------------------------------------------------------- the scenes

LABELS = scene_labels(18)
SCENES = {}


def scene(frame):
    s = Scene("level4/%s.svg" % ("bg1" if frame == 1 else "zoom%d" % (frame - 1)))
    SCENES[frame] = s
    return s, s.doc


art = []
kids = []
F = LABELS

# -- bg1: the room. The links lowest, the props and view copies above them.
FLOOR_Y = 545
CLOCK_X = 712  # the wall left of the clock stays bare: a tap there does nothing


def room_art(d):
    """The room's walls, floor and fixed furniture, as the overview draws them (the exit scene
    draws them again, closer); the props stand on them."""
    out = []
    out.append(A.room_back(d, FLOOR_Y, rail=400))
    out.append(A.lamp_glow(d, 890, 160, 260, 0.35))
    out.append(A.window(d, 822, 80, 140, 150))
    out.append(A.plain_door(d, 40, 110, 156, 435))
    out.append(A.shelf(d, 380, 196, 180, 0.8))
    out.append(A.note_paper(d, 400, 118, 62, 70, tilt=-5))
    out.append([d.rrect(488, 150, 16, 46, 4, fill="#e9e0c8"), d.path("M496,150 q-4,-10 0,-16 q4,6 0,16", fill="#ffb030"),
           d.rect(520, 160, 30, 36, fill=A.BLUE, rx=3), d.rect(524, 164, 22, 28, fill="#e9d8b0")])
    out.append(A.cabinet_carcass(d, 374, 255, 192, 285, 0.8))
    out.append(A.fan_stand(d, 286, 340, FLOOR_Y + 6, 0.8))
    out.append(A.side_table(d, 790, 402, 180, FLOOR_Y - 402, 0.8))
    out.append(A.clock_chains(d, CLOCK_X, 192, 110, 0.7))
    out.append(A.cupboard_top(d, 1012, 140, 232, 262, 0.8))
    out.append([d.rect(1012, 400, 232, 140, fill=d.vgrad(shade(A.GREEN, -0.1), shade(A.GREEN, -0.3)))])
    out.append(A.cupboard_foot(d, 1012, 538, 232, 0.8))
    out.append(A.rug(d, 122, 700, 210, 120))
    # the card lying on the rug, left of the book, as on "zoom16" (too small here to read)
    out.append([d.rrect(40, 674, 84, 48, 6, fill="#e9d8b0", stroke="#1f3f8a", width=2)])
    out.append([d.polygon([1046, 800, 1140, 596, 1280, 596, 1280, 800], fill="#000000", opacity=0.12)])
    return out


s, d = scene(1)
for shapes in room_art(d):
    s.add(shapes)
art.append(s.place([1, 1]))
for n, (x, y, w, h) in HIT.items():
    kids.append(child("hit%d" % n, "l4_hit%d" % n, x, y, frames=[1, 1], hand=True))
# The props in the room: (name, symbol, x, y, scale); the exit scene shows them again, closer.
ROOM_PROPS = [("colorcup", "l4_colorcup", 470, 318, 0.32),
              ("fan", "l4_fan", 286, 262, 0.46),
              ("fanswitch", "l4_okp_view", 286, round(262 + (OKP_AT[1] - 300) * 0.46, 2), None),
              ("boxx", "l4_boxx", 880, 350, 0.3),
              ("cuckoo_clock", "l4_cuckoo", CLOCK_X, 118, 0.36),
              ("cup", "l4_cup", 1128, 468, 0.38)]
for name, sym, x, y, sc in ROOM_PROPS:
    kids.append(child(name, sym, x, y, frames=[1, 1], scale=sc, mouseEnabled=False))
kids.append(child("thing4", "l4_view4", 1160, 700, frames=[1, 1], mouseEnabled=False))
kids.append(child("thing2", "l4_view2", 178, 694, frames=[1, 1], mouseEnabled=False))

def drum_row(d, cx, cy, k, digits, frame, size):
    """The number lock's four digit drums in their dark window, drawn small on a clue (the note,
    the rug's card), the digits it gives written on them (None: a blank drum): the clue and its
    lock one pair. Gives the shapes and the digits' text items."""
    gap = 100 * k
    shapes = [d.rrect(cx - 2 * gap - 10 * k, cy - 70 * k, 4 * gap + 20 * k, 140 * k, 12 * k, fill="#3a2a12", stroke="#6e5514",
                      width=max(1.5, 3 * k))]
    texts = []
    for i, digit in enumerate(digits):
        x = cx + (i - 1.5) * gap
        shapes.append(f'<g transform="translate({r2(x)},{r2(cy)}) scale({r2(k)})">' + "".join(A.digit_drum(d)) + "</g>")
        if digit is not None:
            texts.append(text(round(x - 40 * k, 2), round(cy - 30 * k, 2), round(80 * k, 2), round(60 * k, 2), str(digit),
                              size, "#1f3f8a", "center", True, [frame, frame]))
    return shapes, texts


# -- zoom1 (frame 2): the shelf close up, the note on it large enough to read, beside the
# candle and the little frame; the top of the cabinet under it (its doors low in the view).
s, d = scene(2)
s.add(A.room_back(d, 773, rail=556, step=84))
s.add(A.cabinet_carcass(d, 466, 392, 348, 427, 1.3))
s.add(A.shelf(d, 380, 310, 520, 1.4))
s.add(A.note_paper(d, 420, 40, 250, 270, tilt=-4))
s.add([d.rrect(720, 200, 34, 110, 6, fill="#e9e0c8"), d.path("M737,200 q-8,-20 0,-32 q8,12 0,32", fill="#ffb030"),
       d.rect(790, 226, 70, 84, fill=A.BLUE, rx=5), d.rect(799, 235, 52, 66, fill="#e9d8b0")])
drums, digits = drum_row(d, 545, 175, 0.5, [5, 8, None, None], 2, 40)
s.add(drums)
art.append(s.place([2, 2]))
art += digits
kids.append(child("colorcup", "l4_colorcup", 640, 482, frames=[2, 2], scale=0.52))

# -- zoom2 (frame 3): the cabinet close up; a link over each locked compartment.
s, d = scene(3)
s.add(A.room_back(d, 640, rail=430, step=96))
s.add(A.cabinet_carcass(d, 336, 150, 608, 410, 1.6))  # its plinth and feet above the strip
art.append(s.place([3, 3]))
kids += [child("colorcup", "l4_colorcup", 640, 320, frames=[3, 3]),
         child("zss1", "l4_zss1", 640 - 140 - 125, 320 + 25 + 40, frames=[3, 3], hand=True),
         child("zss2", "l4_zss2", 640 + 140 - 125, 320 + 25 + 40, frames=[3, 3], hand=True)]


def door_surface(d, colour):
    """A painted door seen close, filling the scene (behind a lock)."""
    return [d.rect(0, 0, 1280, 800, fill=d.vgrad(shade(colour, 0.1), shade(colour, -0.25))),
            d.rrect(120, 40, 1040, 620, 30, fill="none", stroke=shade(colour, 0.3), width=8, opacity=0.7),
            d.rrect(140, 60, 1000, 580, 24, fill="none", stroke=shade(colour, -0.35), width=5, opacity=0.7)] + \
        A.flowers(d, 190, 600, 50) + A.flowers(d, 1090, 600, 50)


# -- zoom3, zoom4 (frames 4, 5): the locks, set in their painted doors.
s, d = scene(4)
s.add(door_surface(d, A.RED))
art.append(s.place([4, 4]))
s, d = scene(5)
s.add(door_surface(d, A.BLUE))
art.append(s.place([5, 5]))
kids += [child("solve2", "solve2", 640, 310, frames=[4, 4]),
         child("solve1", "solve1", 640, 310, frames=[5, 5])]

# -- zoom5 (frame 6): the corner, the small chest on the floor.
s, d = scene(6)
s.add(A.wallpaper(d, 0, 0, 1280, 470, 110, light=-0.15))
s.add([d.polygon([0, 0, 420, 0, 420, 470, 0, 560], fill="#000000", opacity=0.18)])
s.add(A.floor(d, 470, board=70))
s.add([d.polygon([0, 560, 420, 470, 420, 448, 0, 532], fill=d.vgrad(A.WALNUT, A.FLOOR_DARK)),
       d.rect(420, 448, 860, 22, fill=d.vgrad(shade(A.WALNUT, 0.1), shade(A.WALNUT, -0.3))),
       d.line(420, 0, 420, 470, "#000000", 3, opacity=0.25)])
art.append(s.place([6, 6]))
kids.append(child("thing4", "l4_thing4", 640, 400, frames=[6, 6], hand=True))  # on the floor

# -- zoom6 (frame 7): the fan and its switch on the wall.
s, d = scene(7)
s.add(A.room_back(d, 660, rail=500, step=90))
s.add(A.fan_stand(d, 520, 470, 660, 1.5))
art.append(s.place([7, 7]))
kids += [child("fan", "l4_fan", 520, 300, frames=[7, 7]),
         child("okp", "l4_okp", *OKP_AT, frames=[7, 7], scale=OKP_SCALE, hand=True)]

# -- zoom7 (frame 8): the box on its table, and two ways round it.
s, d = scene(8)
s.add(A.room_back(d, 680, rail=420, step=96))
s.add(A.side_table(d, 290, 486, 700, 194, 2.2))
art.append(s.place([8, 8]))
kids += [child("boxx", "l4_boxx", 640, 310, frames=[8, 8]),
         # under the box, on the table's apron: the way to look under it
         child("zss4", "l4_zss4", 640 - 115, 462, frames=[8, 8], hand=True),
         # the screwed plate (boxr, right of the box's middle) to see it closer
         child("zss3", "l4_zss3", 640 + 140 - PLATE_SIZE[0] / 2, 310 + 25 - PLATE_SIZE[1] / 2, frames=[8, 8], hand=True)]

# -- zoom8 (frame 9): the box closer, its screwed plate large in the middle; the screws are a
# use hotspot over the whole plate.
BOCUP_SC = 1.3
BOCUP_AT = (round(700 - 140 * BOCUP_SC, 2), round(310 - 25 * BOCUP_SC, 2))
s, d = scene(9)
s.add(A.room_back(d, 680, rail=420, step=96))
s.add(A.side_table(d, 40, BOCUP_AT[1] + 176 * BOCUP_SC, 980, 300, 2.8))
art.append(s.place([9, 9]))
PLATE_W, PLATE_H = round(216 * BOCUP_SC + 12, 2), round(204 * BOCUP_SC + 12, 2)  # the rim included
hotspot("l4_hitstobj2", 0, 0, PLATE_W, PLATE_H)  # the screws of the plate
kids += [child("bocup", "l4_bocup", *BOCUP_AT, frames=[9, 9], scale=BOCUP_SC),
         child("hitstobj2", "l4_hitstobj2", round(700 - PLATE_W / 2, 2), round(310 - PLATE_H / 2, 2), frames=[9, 9],
               hand=True)]

# -- zoom9 (frame 10): under the box, a label glued to its bottom boards.
s, d = scene(10)
s.add([d.rect(0, 0, 1280, 800, fill=d.vgrad("#3a2414", "#1e120a"))])
s.add([d.rect(0, 120 + 130 * k, 1280, 124, fill=d.vgrad(shade("#7a4f2e", -0.1 * (k % 2)), shade("#7a4f2e", -0.35)))
       for k in range(4)])
s.add([d.path(" ".join(f"M0,{y} q320,{(-1) ** k * 10} 640,0 t640,0" for k, y in enumerate(range(150, 640, 40))),
              stroke="#3a2414", width=2, opacity=0.4)])
s.add([d.rect(366, 206, 560, 300, fill="#000000", opacity=0.25, rx=6),
       d.rect(360, 200, 560, 300, fill=d.vgrad("#fbf4df", "#e9dcb8"), stroke="#b9a27a", width=2, rx=6)])
s.add(page_lines(d, 420, 240, 440, 2, 30))
s.add(four_boxes(d, 640, 390, [None, None, "circle", "triangle"], 2.0))
s.add([d.path("M0,0 L1280,0 L1280,60 Q640,110 0,60 Z", fill="#000000", opacity=0.35)])
art.append(s.place([10, 10]))

# -- zoom10 (frame 11): the clock, its perch, its face and its works, with its chains and
# weights above the strip.
CLOCK_AT, CLOCK_SC = (640, 212), 0.7
# -- zoom11 (frame 12): the clock's works close up (the same clock larger, its face and perch
# above the view), the pendulum slot and the gear slot large.
WORKS_AT, WORKS_SC = (640, -185), 2.4  # the perch above the view: the bird goes in one step out


def on_clock(lx, ly, at=CLOCK_AT, sc=CLOCK_SC):
    return at[0] + lx * sc, at[1] + ly * sc


s, d = scene(11)
s.add(A.room_back(d, 700, rail=520, step=90))
s.add(A.clock_chains(d, 640, on_clock(0, 212)[1], 128, 1.0))
art.append(s.place([11, 11]))
s, d = scene(12)
s.add(A.room_back(d, 700, rail=520, step=90))
s.add(A.clock_chains(d, 640, on_clock(0, 212, WORKS_AT, WORKS_SC)[1], 520, WORKS_SC))  # they run on below
art.append(s.place([12, 12]))
# One placement per scene: each entry makes its own clock.
kids += [child("cuckoo_clock", "l4_cuckoo", CLOCK_AT[0], CLOCK_AT[1], frames=[11, 11], scale=CLOCK_SC),
         child("cuckoo_clock", "l4_cuckoo", WORKS_AT[0], WORKS_AT[1], frames=[12, 12], scale=WORKS_SC)]
# The perch hotspot between the face and the works; the face and the works are links.
px, py = on_clock(*STI_AT)
PERCH_TOP = round(py - 42, 2)  # the bird's head; the hotspot is 64 high at least
fx, fy = on_clock(A.CLOCK_FACE[0], A.CLOCK_FACE[1])
fr_ = (A.CLOCK_FACE[2] + 18) * CLOCK_SC
ZSS7_AT, ZSS8_AT = (100, 220), (960, 220)
symbol("l4_zss7", [tap_area(round(fx - fr_ - ZSS7_AT[0], 2), round(fy - fr_ - ZSS7_AT[1], 2),
                            round(2 * fr_, 2), round(fr_ + (PERCH_TOP - fy), 2))])
wx0, wy0 = on_clock(-150, 75)
wx1, wy1 = on_clock(150, 187)
symbol("l4_zss8", [tap_area(round(wx0 - ZSS8_AT[0], 2), round(wy0 - ZSS8_AT[1], 2),
                            round(wx1 - wx0, 2), round(wy1 - wy0, 2))])
hotspot("l4_hitstobj5", 0, 0, 140, round(wy0 + 4 - PERCH_TOP, 2))
kids += [child("hitstobj5", "l4_hitstobj5", px - 70, PERCH_TOP, frames=[11, 11], hand=True),
         child("zss7", "l4_zss7", *ZSS7_AT, frames=[11, 11], hand=True),
         child("zss8", "l4_zss8", *ZSS8_AT, frames=[11, 11], hand=True)]
# zoom11's hotspots over s1 and s2, as large as the slots are drawn there.
p1x, p1y = on_clock(*S1_AT, WORKS_AT, WORKS_SC)
p2x, p2y = on_clock(*S2_AT, WORKS_AT, WORKS_SC)
SLOT_W, SLOT_H = round(110 * WORKS_SC + 12, 2), round(90 * WORKS_SC + 12, 2)  # the rim included
hotspot("l4_hitstobj3", 0, 0, SLOT_W, SLOT_H)  # the pendulum slot
hotspot("l4_hitstobj4", 0, 0, SLOT_W, SLOT_H)  # the gear slot
kids += [child("hitstobj3", "l4_hitstobj3", round(p1x - SLOT_W / 2, 2), round(p1y - SLOT_H / 2, 2), frames=[12, 12], hand=True),
         child("hitstobj4", "l4_hitstobj4", round(p2x - SLOT_W / 2, 2), round(p2y - SLOT_H / 2, 2), frames=[12, 12], hand=True)]

# -- zoom12 (frame 13): nothing leads here; a bare stretch of wall.
s, d = scene(13)
s.add(A.room_back(d, 640, rail=470, step=84))
art.append(s.place([13, 13]))

# -- zoom13 (frame 14): the clock face close up, the gear slot's window beside it.
s, d = scene(14)
s.add([d.rect(0, 0, 1280, 800, fill=d.vgrad(shade(A.CARVED, 0.15), shade(A.CARVED, -0.3)))])
s.add([d.path(" ".join(f"M{x},0 V800" for x in range(60, 1280, 120)), stroke="#2e1a0b", width=3, opacity=0.5)])
# the gear slot's window low at the right, below the face as on the clock
s.add([d.rrect(940, 350, 240, 200, 20, fill=shade(A.CARVED, -0.25), stroke=shade(A.CARVED, 0.25), width=4)])
art.append(s.place([14, 14]))
kids += [child("solve4", "solve4", 640, 308, frames=[14, 14]),
         child("s2", "l4_s2copy", 1060, 450, frames=[14, 14], mouseEnabled=False),
         # the face waits for the red book as well: its lamp low at the left, facing the window
         child("cluelamp", "l4_lamp_redbook", 220, 450, frames=[14, 14], **still())]

# -- zoom14 (frame 15): the cupboard's lower part, a link over its locked compartment.
s, d = scene(15)
s.add(A.room_back(d, 640, rail=470, step=96))
s.add(A.cupboard_top(d, 330, -150, 620, 300, 2.0))
s.add([d.rect(330, 150, 620, 360, fill=d.vgrad(shade(A.GREEN, -0.1), shade(A.GREEN, -0.3)))])
s.add(A.cupboard_foot(d, 330, 500, 620, 2.0))
art.append(s.place([15, 15]))
kids += [child("cup", "l4_cup", 640, 320, frames=[15, 15]),
         child("zss5", "l4_zss5", 640 + 140 - 125, 320 + 25 + 40, frames=[15, 15], hand=True)]

# -- zoom15 (frame 16): the symbol lock in the green door.
s, d = scene(16)
s.add(door_surface(d, SAGE_DOOR))
art.append(s.place([16, 16]))
kids.append(child("solve3", "solve3", 640, 310, frames=[16, 16]))
for f, lamps in LOCK_LAMPS.items():
    for k, (name, lamp) in enumerate(lamps):
        kids.append(child(name, "l4_lamp_" + lamp, 640 + 90 * (k - (len(lamps) - 1) / 2), 310 + LAMP_DY,
                          frames=[f, f], **still()))

# -- zoom16 (frame 17): the rug, two digits stitched into it, the blue book on it.
s, d = scene(17)
s.add(A.floor(d, 0, board=110))
s.add(A.rug(d, 560, 330, 1040, 560))
s.add([d.rrect(150, 190, 420, 240, 30, fill="#e9d8b0", stroke="#1f3f8a", width=6)])
drums, digits = drum_row(d, 360, 310, 0.85, [None, None, 3, 0], 17, 60)
s.add(drums)
art.append(s.place([17, 17]))
art += digits
kids.append(child("thing2", "l4_thing2", 880, 300, frames=[17, 17], hand=True))

# -- zoom17 (frame 18): the door, its lock a use hotspot.
DOOR_AT = (640, 310)
s, d = scene(18)
s.add(A.room_back(d, 560, rail=420, step=90))
s.add([d.rect(DOOR_AT[0] - 190, DOOR_AT[1] - 270, 380, 520, fill=d.vgrad(shade(A.WALNUT, 0.1), shade(A.WALNUT, -0.3)), rx=8)])
art.append(s.place([18, 18]))
kx, ky = A.DOOR_KEYHOLE
kids += [child("fdoor", "nmnmncopy5_974", *DOOR_AT, frames=[18, 18]),
         child("hitstobj6", "l4_hitstobj6", DOOR_AT[0] + kx - 60, DOOR_AT[1] + ky - 50,
               frames=[18, 18], hand=True)]

# -- zoom18 (frame 19): the door's end of the room, the room itself drawn closer (EXIT_SC times,
# from its top left corner, EXIT_Y0 cut off at the top): the end clip over the room's door, the
# fan, the cabinet, the clock and the box as they stand in the room. Only the clock is live (its
# mouth offers the door key); the others are copies that take no taps.
EXIT_SC, EXIT_Y0 = 1.15, 10


def flat(shapes):
    """The SVG text of nested lists of shapes, in order."""
    return [t for sh in shapes for t in (flat(sh) if isinstance(sh, (list, tuple)) else [sh])]


def exit_at(x, y):
    return round(x * EXIT_SC, 2), round((y - EXIT_Y0) * EXIT_SC, 2)


s, d = scene(19)
s.add([f'<g transform="translate(0,{r2(-EXIT_Y0 * EXIT_SC)}) scale({EXIT_SC})">'
       + "".join(flat(room_art(d))) + "</g>"])
art.append(s.place([19, 19]))
# the end clip's door (272 x 432) laid over the room's door and its frame (180 x 435 from (28, 110))
DOOR_BOX = (28, 110, 180, 435)
dx, dy = exit_at(DOOR_BOX[0] + DOOR_BOX[2] / 2, DOOR_BOX[1] + DOOR_BOX[3] / 2)
kids.append(child("fdoor", "nmnmncopy6_785", dx, dy, frames=[19, 19],
                  scaleX=round(DOOR_BOX[2] * EXIT_SC / 272, 3), scaleY=round(DOOR_BOX[3] * EXIT_SC / 432, 3)))
zx, zy = exit_at(DOOR_BOX[0], DOOR_BOX[1])
symbol("l4_zss6", [tap_area(0, 0, round(DOOR_BOX[2] * EXIT_SC, 2), round(min(DOOR_BOX[3] * EXIT_SC, 570 - zy), 2))])
kids.append(child("zss6", "l4_zss6", zx, zy, frames=[19, 19], hand=True))
for name, sym, x, y, sc in ROOM_PROPS:
    ex, ey = exit_at(x, y)
    flags = {} if name == "cuckoo_clock" else still()
    kids.append(child(name, sym, ex, ey, frames=[19, 19], scale=round((sc or 1) * EXIT_SC, 3), **flags))
# the blue book on the rug until taken, as in the room
kids.append(child("thing2", "l4_view2", *exit_at(178, 694), frames=[19, 19], scale=EXIT_SC, **still()))

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (580, 1500)
kids += [child("back_btn", "l4_back", 20, 16, hand=True, visible=False),
         child("panel_stop_mc", "l4_panelstop", 0, 0, visible=False),
         child("panel1_mc", "adsegcopy_923", PANEL_OUT[0], PANEL_OUT[1]),
         child("panel2_mc", "qwear_927", PANEL_OUT[0], PANEL_OUT[1]),
         child("panel3_mc", "QEWT_931", PANEL_OUT[0], PANEL_OUT[1]),
         child("panel4_mc", "awdst_934", PANEL_OUT[0], PANEL_OUT[1]),
         child("storagedevice", "l4_storagedevice", 0, 0),
         *page_arrows("l4_prev", "l4_next", "l4_arrowblock", SLOT_Y)]

symbol("level4", art, kids, frames=19, cls="level4", labels=LABELS)

for sheet in (PROPS, ITEMS, LOCKS, PANELS, UI, *SCENES.values()):
    sheet.write(OUT.art)
SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level4"), len(DOC.symbols), "symbols")
