#!/usr/bin/env python3
"""Writes assets/drawings/level5.json and its SVG sheets under assets/art/level5/: the drawings
of level 5, the clockmaker's study.

Run from anywhere:  python3 levels/level5/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level5.json and DIR/art/level5/ are written.)
The pictures are in study.py (this room) and tools/svgkit.py (the drawing
kit); this script lays out the symbols, their frames and placements, and writes both.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import svgkit as kit  # noqa: E402
import study as S  # noqa: E402
from svgkit import CentredSheet as Sheet, SceneSheet as Scene, still_child as still  # noqa: E402
from svgkit import (ControlSkin, Drawing, PaintedSheets, child, clock_dial, clock_hands, controls, hand_shape,  # noqa: E402,F401
                    out_folder, page_arrows, painted_clue_lamp, round_button, scene_labels, shade, turned)

OUT = out_folder(description="Writes level 5's drawings.")
DOC = Drawing()
symbol = DOC.symbol
PROPS, ITEMS, LOCKS, PANELS, UI = (Sheet("level5/%s.svg" % name)
                                   for name in ("props", "items", "locks", "panels", "controls"))
dp, di, dl, dq = PROPS.doc, ITEMS.doc, LOCKS.doc, PANELS.doc


def tap_area(x, y, w, h, frames=None):
    """An invisible drawn rectangle that takes taps (hit testing is by shape, not by alpha)."""
    return kit.tap_area(x, y, w, h, "#ffffff01", frames)


def text(x, y, w, h, s, size=18, fill="#ffffff", align="center", bold=True, frames=None):
    return kit.text_art(x, y, w, h, s, size, fill, align, bold, frames)


def part(sheet, gid, shapes, scale=None):
    """Draws shapes as part gid of the sheet (once)."""
    if gid not in sheet.doc._ids:
        sheet.part(gid, scale).add(shapes)
    return gid


def drawn(sheet, gid, shapes, frames=None, scale=None):
    part(sheet, gid, shapes)
    return sheet.place(gid, frames, scale=scale)


def frames_of(sheet, base, pictures, scale=None):
    """Art items for a clip's frames: pictures is a list of (first, last, shapes-or-callable);
    a view copy passes scale to draw the same parts smaller."""
    out = []
    for first, last, shapes in pictures:
        gid = f"{base}-{first}"
        part(sheet, gid, shapes() if callable(shapes) else shapes)
        out.append(sheet.place(gid, [first, last], scale=scale))
    return out


# ---------------------------------------------------------------------------- items

ICON_FRAMES = {1: 2, 2: 2, 5: 2}   # panel items whose icon shows the opened thing on frame 2
# Where each pick-up lies, the scale it is drawn at there.
PICKUP_SCALE = {1: 1.5, 2: 1.2, 3: 1.4, 4: 0.75, 5: 1.1, 6: 1.1, 7: 1.2, 8: 1.3, 9: 1.3,
                10: 1.2, 11: 1.3, 12: 2.6, 13: 1.4, 14: 1.1}
# The tap-less small pictures of items inside view copies: their scale.
MINI_SCALE = {1: 0.42, 3: 0.4, 5: 0.35, 6: 0.35, 7: 0.4, 8: 0.42, 9: 0.36, 12: 1.6, 13: 0.45,
              14: 0.42}

SLOT = 110
SLOT_X = [0, 400, 525, 650, 775, 900]
SLOT_Y = 642

ICON_SCALE = {9: 0.78, 14: 0.82}  # the icons drawn smaller than 0.9 to stay inside their slot
for n in range(1, 15):
    count = ICON_FRAMES.get(n, 1)
    icon = [tap_area(-50, -50, 100, 100)]
    for f in range(1, count + 1):
        gid = part(ITEMS, f"icon{n}-{f}", S.item_art(di, n, f), ICON_SCALE.get(n, 0.9))
        icon.append(ITEMS.place(gid, [f, f]))
    symbol("l5_stobj%d" % n, icon, frames=count)
    s = PICKUP_SCALE[n]
    half = max(34, 46 * s)
    tall = max(32, half * 0.8)   # at least 64 high, like every tap area
    symbol("l5_thing%d" % n, [tap_area(-half, -tall, 2 * half, 2 * tall),
                              ITEMS.place(part(ITEMS, f"thing{n}", S.item_art(di, n), s))])


def mini(n):
    """A small, tap-less picture of an item inside a view copy."""
    name = "l5_mini%d" % n
    if not any(s["name"] == name for s in DOC.symbols):
        symbol(name, [ITEMS.place(part(ITEMS, f"mini{n}", S.item_art(di, n), MINI_SCALE[n]))])
    return name


# ---------------------------------------------------------------------------- controls

controls(UI, "#7a4a2a")
part(UI, "zoom", round_button(UI.doc, 0, 0, 48, "#7a4a2a", "zoom"))
SKIN = ControlSkin("level5", "#7a4a2a", SLOT)
symbol("l5_slot", SKIN.slot())
slots = []
for k in range(1, 31):
    page, col = (k - 1) // 5, (k - 1) % 5 + 1
    slots.append(child("pos%d" % k, "l5_slot", SLOT_X[col], SLOT_Y + 1000 * page))
symbol("l5_storagedevice", [SKIN.bar(238, 1062, SLOT_Y)],
       slots + [child("stobj%d" % n, "l5_stobj%d" % n, -200 - 10 * n, SLOT_Y, hand=True)
                for n in range(1, 15)])
symbol("l5_prev", SKIN.arrow("prev"))
symbol("l5_next", SKIN.arrow("next"))
symbol("l5_arrowblock", SKIN.block())
symbol("l5_back", SKIN.back())
symbol("l5_panelstop", SKIN.veil())
symbol("l5_close", [tap_area(-40, -40, 80, 80), UI.place("close")])


def spot(name, w, h, dx=0, dy=0):
    """An invisible tap area of w x h centred on (dx, dy) from its clip's origin."""
    return symbol(name, [tap_area(dx - w / 2, dy - h / 2, w, h)])


def zoom_button(name):
    """An in-scene link drawn as a round button with a magnifying glass."""
    return symbol(name, [tap_area(-48, -48, 96, 96), UI.place("zoom")])


# ---------------------------------------------------------------------------- puzzles

COLS = [-120, -40, 40, 120]
ROWS = [-70, 10, 90]
symbol("l5_tile", [drawn(LOCKS, f"tile-{v}", S.tile_mark(dl, v, 66), [v, v]) for v in range(1, 5)],
       frames=4)
for direction in ("up", "down", "right", "left"):
    symbol("l5_btn_%s" % direction, [tap_area(-32, -28, 64, 56),
                                     drawn(LOCKS, f"arrow-{direction}", S.arrow_key(dl, direction))])
shift_kids = []
for r in range(3):
    for c in range(4):
        shift_kids.append(child("f%d" % (r * 4 + c + 1), "l5_tile", COLS[c], ROWS[r],
                                frames=[1, 1], mouseEnabled=False))
for c in range(4):   # b1..b4: columns 1..4 up
    shift_kids.append(child("b%d" % (c + 1), "l5_btn_up", COLS[c], -140, frames=[1, 1],
                            hand=True))
for r in range(3):   # b5..b7: rows 1..3 right
    shift_kids.append(child("b%d" % (r + 5), "l5_btn_right", 205, ROWS[r], frames=[1, 1],
                            hand=True))
for i, c in enumerate([3, 2, 1, 0]):   # b8..b11: columns 4..1 down
    shift_kids.append(child("b%d" % (i + 8), "l5_btn_down", COLS[c], 160, frames=[1, 1],
                            hand=True))
for i, r in enumerate([2, 1, 0]):   # b12..b14: rows 3..1 left
    shift_kids.append(child("b%d" % (i + 12), "l5_btn_left", -205, ROWS[r], frames=[1, 1],
                            hand=True))
shift_kids.append(child("thing10", "l5_thing10", 0, -20, frames=[2, 2], hand=True))
symbol("l5_sol5", [drawn(LOCKS, "boxtop", S.puzzle_box_top(dl), [1, 1]),
                   drawn(LOCKS, "boxopen", S.puzzle_box_open(dl), [2, 2])],
       shift_kids, frames=2, cls="sol5")

# The tile chart (panel 3): the goal layout, drawn with the puzzle box's own tiles.
GOAL = S.CHART
chart = [dq.rrect(-210, -170, 420, 360, 8, fill=dq.vgrad("#fbf4e0", "#eadcb8"), stroke="#b9a27a", width=2),
         # drawn in the puzzle box's wooden frame and dark well, so chart and box are one pair
         dq.rrect(-196, -150, 392, 318, 16, fill=dq.vgrad(shade("#8a4a2a", 0.15), shade("#8a4a2a", -0.25)), stroke="#3a1a0a", width=3),
         dq.rrect(-176, -130, 352, 278, 10, fill="#2a1208", stroke=S.BRASS_DARK, width=3)]
for i, v in enumerate(GOAL):
    chart.append(f'<g transform="translate({COLS[i % 4] * 1.1},{ROWS[i // 4] * 1.1 - 2})">'
                 + "".join(S.tile_mark(dq, v, 70)) + "</g>")
symbol("l5_chart", [drawn(PANELS, "chart", chart)])

# sol3 in the letter case (panel 2): four letter wheels l1..l4 (A..E), then the open case.
symbol("l5_letter", [tap_area(-42, -42, 84, 84), drawn(LOCKS, "letterwheel", S.letter_wheel(dl))]
       + [text(-40, -26, 80, 52, S.LETTERS[f - 1], 44, "#1f2a3a", "center", True, [f, f])
          for f in range(1, 6)], frames=5)
symbol("l5_sol3", [drawn(LOCKS, "case-shut", S.letter_case_big(dl, False), [1, 1]),
                   drawn(LOCKS, "case-open", S.letter_case_big(dl, True), [2, 2])],
       [child("l%d" % k, "l5_letter", -150 + 100 * (k - 1), 0, frames=[1, 1], hand=True)
        for k in range(1, 5)] + [child("thing11", "l5_thing11", 0, 10, frames=[2, 2], hand=True)],
       frames=2, cls="sol3")

# sol1 on "zoom6": three colour buttons in `color`.
symbol("l5_colourcell", [tap_area(-75, -75, 150, 150)]
       + [drawn(LOCKS, f"gem-{f}", S.gem_button(dl, S.LOCK_COLOURS[f]), [f, f]) for f in range(1, 4)],
       frames=3)
symbol("l5_color", [], [child("c%d" % k, "l5_colourcell", -190 + 190 * (k - 1), 0, hand=True)
                        for k in range(1, 4)])
# The box runs on the monitor's power: the monitor's power sign is set in its plate, and its
# buttons lie dark under a veil (no taps) until the monitor is on (open3, its lock's gate).
symbol("l5_sol1_unlit", [drawn(LOCKS, "colourbox-unlit", [dl.rrect(-290, -60, 580, 200, 100, fill="#0a040c", opacity=0.62)])])
symbol("l5_sol1", [drawn(LOCKS, "colourbox-lock", S.lock_plate(dl, 620, 340, "#6a3a7a", "#2a1030")
                         + [dl.rrect(-290, -60, 580, 200, 100, fill="#1a0c1e", stroke="#2a1030", width=3)]
                         # the power sign engraved in the plate (a mark, not a button)
                         + [dl.path("M-10,-122 A16,16 0 1,0 10,-122", stroke="#2a1030", width=5),
                            dl.line(0, -131, 0, -113, "#2a1030", 5)])],
       [child("color", "l5_color", 0, 40), child("unlit", "l5_sol1_unlit", 0, 0, mouseEnabled=False)], cls="sol1")

# sol2 on "zoom15": three digit wheels in `numcup` (frame k shows k, frame 10 shows 0).
symbol("l5_digit", [tap_area(-55, -70, 110, 140), drawn(LOCKS, "codewheel", S.code_wheel(dl))]
       + [text(-50, -36, 100, 72, str(f % 10), 60, "#2a1c14", "center", True, [f, f])
          for f in range(1, 11)], frames=10)
symbol("l5_numcup", [], [child("n%d" % k, "l5_digit", -140 + 140 * (k - 1), 0, hand=True)
                         for k in range(1, 4)])
symbol("l5_sol2", [drawn(LOCKS, "code-lock", S.lock_plate(dl, 560, 340, "#9aa0a4", "#3a3f42")
                         + [dl.rrect(-220, -50, 440, 180, 14, fill="#1a1c1e", stroke="#3a3f42", width=3)])],
       [child("numcup", "l5_numcup", 0, 40)], cls="sol2")


# sol4 on "zoom19": the wall clock's hands. Each hand is drawn pointing where a pointer at
# rotation 0 would leave it (its angle is the pointer's angle plus the offset), so a dragged
# hand follows the finger: the big hand at -95 degrees, the small one at -130.
def tip(angle, dist):
    a = math.radians(angle)
    return round(math.cos(a) * dist, 2), round(math.sin(a) * dist, 2)


def hand_area(length, deg, half):
    mx, my = tip(deg, length * 0.55)
    w = max(64, abs(math.cos(math.radians(deg))) * length * 0.9 + 2 * half)
    h = max(64, abs(math.sin(math.radians(deg))) * length * 0.9 + 2 * half)
    return tap_area(round(mx - w / 2, 2), round(my - h / 2, 2), round(w, 2), round(h, 2))


symbol("l5_tested", [{"type": "rect", "x": -12, "y": -12, "w": 24, "h": 24, "fill": "#ffffff00"}])
symbol("l5_target", [{"type": "rect", "x": -20, "y": -20, "w": 40, "h": 40, "fill": "#ff000000"}])
bx, by = tip(-95, 150)
symbol("l5_bighand", [hand_area(170, -95, 14), drawn(LOCKS, "bighand", hand_shape(dl, 170, -95, 10, "#1a1208"))],
       [child("hit", "l5_tested", bx, by)])
sx, sy = tip(-130, 90)
symbol("l5_smallhand", [hand_area(110, -130, 16), drawn(LOCKS, "smallhand", hand_shape(dl, 110, -130, 14, "#7a2a1a"))],
       [child("kit", "l5_tested", sx, sy)])
dial = [drawn(LOCKS, "wallface", S.wall_clock_face(dl))]
for h in range(1, 13):
    x, y = tip(h * 30 - 90, 128)
    dial.append(text(x - 24, y - 17, 48, 34, str(h), 28, "#1a1208", "center", True))
dial.append(drawn(LOCKS, "wallface-pin", [dl.circle(0, 0, 16, fill=S.BRASS, stroke=S.BRASS_DARK, width=2)]))
t1x, t1y = tip(-90, 150)   # the big hand's place: twelve
t2x, t2y = tip(30, 90)     # the small hand's place: four
symbol("l5_dial_unlit", [drawn(LOCKS, "dial-unlit", [dl.circle(0, 0, 236, fill="#0e0604", opacity=0.55)])])
symbol("l5_sol4", dial, [
    child("unlit", "l5_dial_unlit", 0, 0, mouseEnabled=False),   # dark until the clock is wound
    still("hit1", "l5_target", t1x, t1y, alpha=0),
    still("hit2", "l5_target", t2x, t2y, alpha=0),
    child("smallStroke", "l5_smallhand", 0, 0, rotation=200, hand=True),
    child("bigStroke", "l5_bighand", 0, 0, rotation=150, alpha=0, hand=True),
], cls="sol4")


# ---------------------------------------------------------------------------- panels

def panel_frame(d):
    return [d.rrect(-292, -240, 600, 480, 22, fill="#000000", opacity=0.35),
            d.rrect(-300, -250, 600, 480, 22, fill=d.vgrad(shade(S.MAHOGANY, 0.2), shade(S.MAHOGANY, -0.25)), stroke="#1a0806", width=4),
            d.rrect(-280, -230, 560, 440, 14, fill=d.vgrad("#2e4a3a", "#1e3226"), stroke="#1a0806", width=3)]


PANEL_BG = drawn(PANELS, "frame", panel_frame(dq))


def close_btn(k):
    return child("close%d_mc" % k, "l5_close", 238, -190)


# the puzzle box waits for its tile chart, the letter case for the tile panel turned: their
# lamps in the panels' top left corners (painted with the level's other lamps, below)
symbol("l5_panel1", [PANEL_BG], [child("cbox", "l5_sol5", 0, 20), close_btn(1),
                                 still("cluelamp", "l5_lamp_chart", -215, -122, scaleX=0.7, scaleY=0.7)])
symbol("l5_panel2", [PANEL_BG], [child("wbox", "l5_sol3", 0, 20), close_btn(2),
                                 still("cluelamp", "l5_lamp_tiles", -222, -180, scaleX=0.8, scaleY=0.8)])
symbol("l5_panel3", [PANEL_BG], [still("chart", "l5_chart", 0, 0), close_btn(3)])
# Panel 4, the code note: the cupboard's code as tallies to count, one window for each wheel
# (six strokes, none: a dash across its window, and five), drawn in the grey plate with three
# white windows that the cupboard's code lock has, so the note and its lock are one pair. Nothing
# else is on it: once the lock has taken the note there is nothing left to read again.
note = [dq.polygon([-220, -160, 210, -170, 224, 150, -214, 160], fill=dq.vgrad("#fbf4df", "#e8dbb8"), stroke="#b9a27a", width=2),
        dq.path("M-200,-100 H200 M-200,-40 H200 M-200,20 H200 M-200,80 H200", stroke="#a8c4dc", width=1.5, opacity=0.6),
        dq.rrect(-200, -108, 400, 206, 16, fill=dq.vgrad("#b4babd", "#7e8488"), stroke="#3a3f42", width=3)]
for sx_, sy_ in ((-186, -94), (186, -94), (-186, 84), (186, 84)):
    note.append(dq.circle(sx_, sy_, 5, fill="#5a6064"))
CODE_TALLIES = (6, 0, 5)
ink = "#1f3f8a"
for k, n in enumerate(CODE_TALLIES):
    bx = -126 + 126 * k
    note.append(dq.rrect(bx - 52, -70, 104, 132, 10, fill="#fbf8ee", stroke="#3a3f42", width=3))
    strokes = [f"M{bx - 36 + 14 * i},-50 v92" for i in range(min(n, 4))]
    if n >= 5:
        strokes.append(f"M{bx - 44},28 L{bx + 16},-36")   # the fifth stroke across the four
    strokes += [f"M{bx + 30 + 14 * i},-50 v92" for i in range(max(0, n - 5))]
    if not strokes:   # no stroke to count: a dash across the box, none, not a box left to fill
        strokes.append(f"M{bx - 22},-4 H{bx + 22}")
    note.append(dq.path(" ".join(strokes), stroke=ink, width=6))
symbol("l5_panel4", [PANEL_BG, drawn(PANELS, "codenote", note)], [close_btn(4)])
# Panel 5, the diary: its bookmark opens the page of the hour to set, to be worked out: a dial
# with only its long hand, on the hour, and under it the four strokes of the chime (four
# o'clock).


def bell(d, cx, cy, r):
    return [d.path(f"M{cx - r},{cy + r * 0.8} Q{cx - r * 0.8},{cy - r} {cx},{cy - r} Q{cx + r * 0.8},{cy - r} "
                   f"{cx + r},{cy + r * 0.8} Z", fill=d.vgrad("#f0d27a", S.BRASS_DARK), stroke="#5a4410", width=1.5),
            d.circle(cx, cy + r * 0.95, r * 0.22, fill="#5a4410")]


page = (dq.path(" ".join(f"M-210,{y} q8,-6 16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0 t16,0" for y in range(-90, 80, 24)),
                stroke="#6a5a44", width=2, opacity=0.7),)
page = (list(page) + clock_dial(dq, 120, -40, 76)
        + [dq.line(120, -40, 120, -40 - 62, "#2b1a0e", 6), dq.circle(120, -40, 6, fill="#d4a640", stroke="#2b1a0e", width=1)]
        + [p_ for k in range(4) for p_ in bell(dq, 120 + 44 * (k - 1.5), 100, 15)])
symbol("l5_bookm", [tap_area(-110, -140, 220, 280, [1, 1]),
                    PANELS.place(part(PANELS, "diary-shut", S.diary(dq), 3), [1, 1]),
                    drawn(PANELS, "diary-open", S.open_book(dq, 0, 0, 500, 330, "#6e3a1c") + page, [2, 2])],
       frames=2)
symbol("l5_panel5", [PANEL_BG], [child("bookm1", "l5_bookm", 0, 0, hand=True), close_btn(5)],
       cls="erwt_1758")


# ---------------------------------------------------------------------------- props

# bgbox on "bg1": the crate. 1 nailed shut with its use hotspot; 2 open: item 2, the link.
spot("l5_hs_crate", 220, 140)
spot("l5_zs", 210, 64)
symbol("sfsxzdh_1641", frames_of(PROPS, "crate-small", [(1, 1, S.crate_body(dp, 210, 130)),
                                                        (2, 2, S.crate_body(dp, 210, 130, True))]),
       [child("hitstobj1", "l5_hs_crate", 0, 0, frames=[1, 1], hand=True),
        child("zs", "l5_zs", 0, 30, frames=[2, 2], hand=True),
        child("thing2", "l5_thing2", 0, -40, frames=[2, 2], hand=True, scaleX=0.75, scaleY=0.75)],
       frames=2, cls="sfsxzdh_1641")
# bgbox on "zoom2": the crate seen close.
symbol("xvxmvmxcvncv_1762", frames_of(PROPS, "crate", [(1, 1, S.crate_body(dp, 520, 320)),
                                                       (2, 2, S.crate_body(dp, 520, 320, True))]),
       [child("thing2", "l5_thing2", 0, -60, frames=[2, 2], hand=True)], frames=2,
       cls="xvxmvmxcvncv_1762")

# clock on "zoom3": the mantel clock. 1 glass shut (tap it); 2 open, a crank hole, the digit
# wheels; 3 a drawer has slid out: item 9.
symbol("l5_glass", [tap_area(-150, -180, 300, 300), drawn(PROPS, "glass", S.glass_cover(dp))])
spot("l5_hs_crank", 110, 90)
DIGITS = {1: "2", 2: "0", 3: "1", 4: "9"}
DIGIT_X = [-105 + 70 * k for k in range(4)]


def digit_sym(name, cls, final):
    art = frames_of(PROPS, "wheel", [(f, f, S.digit_wheel(dp, f)) for f in (1, 2, 3, 4)])
    art.append(text(-30, -24, 60, 48, final, 40, "#2a1c14", "center", True, [4, 4]))
    return symbol(name, art, frames=4, cls=cls)


DIGIT_CLASSES = ["yiy_1764", "uty_1765", "rtyt_1767", "tuyjyl_1766"]
for k, cls in enumerate(DIGIT_CLASSES, 1):
    digit_sym("l5_d%d" % k, cls, DIGITS[k])
drawer_art = [dp.rrect(-120, -34, 240, 68, 8, fill=dp.vgrad("#3a1a0c", "#6a2a1a"), stroke="#1a0806", width=3),
              dp.rrect(-126, 10, 252, 34, 6, fill=dp.vgrad(shade(S.MAHOGANY, 0.2), S.MAHOGANY), stroke="#1a0806", width=2),
              dp.circle(0, 27, 6, fill=S.BRASS)]
symbol("l5_ar", [drawn(PROPS, "clockdrawer", drawer_art)], [child("thing9", "l5_thing9", 0, -6, hand=True)])
final_digits = [text(x - 30, -74, 60, 48, DIGITS[k + 1], 40, "#2a1c14", "center", True, [3, 3])
                for k, x in enumerate(DIGIT_X)]
final_wheels = [PROPS.place("wheel-4", [3, 3], dx=x, dy=-50) for x in DIGIT_X]
symbol("iyu7l_1763", frames_of(PROPS, "mantelclock", [(f, f, S.mantel_clock(dp, f)) for f in (1, 2, 3)])
       + final_wheels + final_digits,
       [child("clock", "l5_glass", 0, 0, frames=[1, 1], hand=True)]
       + [child("d%d" % k, "l5_d%d" % k, DIGIT_X[k - 1], -50, frames=[2, 2]) for k in range(1, 5)]
       + [child("hitstobj2", "l5_hs_crank", 0, 80, frames=[2, 2], hand=True),
          child("ar", "l5_ar", 0, 166, frames=[3, 3])], frames=3, cls="iyu7l_1763")
# Its view copy (the overview), the same pictures smaller.
V_CLOCK = 0.3
symbol("l5_glassmini", [PROPS.place("glass", scale=V_CLOCK)])
symbol("l5_ar_view", [PROPS.place("clockdrawer", scale=V_CLOCK)], [child("thing9", mini(9), 0, -2)])
symbol("l5_clock_view", frames_of(PROPS, "mantelclock", [(f, f, None) for f in (1, 2, 3)], V_CLOCK)
       + [PROPS.place("wheel-4", [3, 3], dx=x * V_CLOCK, dy=-50 * V_CLOCK, scale=V_CLOCK) for x in DIGIT_X]
       # the digits the crank rolled up, as the clock up close shows them
       + [text(round((x - 30) * V_CLOCK, 2), round(-74 * V_CLOCK, 2), round(60 * V_CLOCK, 2), round(48 * V_CLOCK, 2),
               DIGITS[k + 1], 13, "#2a1c14", "center", True, [3, 3]) for k, x in enumerate(DIGIT_X)],
       [child("clock", "l5_glassmini", 0, 0, frames=[1, 1]),
        child("ar", "l5_ar_view", 0, 166 * V_CLOCK, frames=[3, 3])], frames=3, cls="iyu7l_1763")

# flow on "zoom4": the flower pot. 1 a wilted flower (tap it); 2 it lies beside the pot: item 8.
# the wilted flower comes out on a tap on the plant or on its pot (the flower stands at 0, -40
# on the pot, whose rim and body span -164..164 x 46..234)
symbol("l5_flower", [tap_area(-168, -80, 336, 356), drawn(PROPS, "flower", S.wilted_flower(dp))])
symbol("xcvmxmvcvc_1646", frames_of(PROPS, "pot", [(1, 1, S.flower_pot(dp, 1)), (2, 2, S.flower_pot(dp, 2))]),
       [child("flow", "l5_flower", 0, -40, frames=[1, 1], hand=True),
        child("thing8", "l5_thing8", 0, 40, frames=[2, 2], hand=True)], frames=2,
       cls="xcvmxmvcvc_1646")
V_POT = 0.3
symbol("l5_flowermini", [PROPS.place("flower", scale=V_POT)])
symbol("l5_flow_view", frames_of(PROPS, "pot", [(1, 1, None), (2, 2, None)], V_POT),
       [child("flow", "l5_flowermini", 0, -40 * V_POT, frames=[1, 1]),
        child("thing8", mini(8), 0, 40 * V_POT, frames=[2, 2])], frames=2, cls="xcvmxmvcvc_1646")

# screen.sc: the monitor. 1 dark with its power button flow1; 2 it shows three colours in the
# colour box's own round buttons, left to right as the box's buttons stand (nothing under them
# to count: no dots that read as presses).
symbol("l5_power", [tap_area(-52, -52, 104, 104),  # a finger's width even on the desk of "zoom8"
                    drawn(PROPS, "power", S.power_button(dp))])
symbol("xcvcxvcmv_1600", frames_of(PROPS, "screen", [(1, 1, S.screen_face(dp, False)), (2, 2, S.screen_face(dp, True))]),
       [child("flow1", "l5_power", 0, 83, frames=[1, 1], hand=True)], frames=2, cls="xcvcxvcmv_1600")
symbol("l5_screen", [drawn(PROPS, "monitor", S.monitor_housing(dp))], [child("sc", "xcvcxvcmv_1600", 0, 0)])
V_SCREEN = 0.42
symbol("l5_powermini", [PROPS.place("power", scale=V_SCREEN)])
symbol("l5_sc_view", frames_of(PROPS, "screen", [(1, 1, None), (2, 2, None)], V_SCREEN),
       [child("flow1", "l5_powermini", 0, round(83 * V_SCREEN, 2), frames=[1, 1])], frames=2,
       cls="xcvcxvcmv_1600")
symbol("l5_screen_view", [PROPS.place("monitor", scale=V_SCREEN)], [child("sc", "l5_sc_view")])

# shcup on "zoom5": the shelf with the colour box s1 and the drawer s2.
# The colour box's buttons stay dark, a veil over them that takes no taps, until the monitor is
# on (its lock refuses every colour until then); the restores hide the veil once open3.
symbol("l5_unlit_box", [drawn(PROPS, "colourbox-unlit", [dp.rrect(-88, -12, 176, 64, 30, fill="#0a040c", opacity=0.62)])])
symbol("sfd_1611", frames_of(PROPS, "colourbox", [(1, 1, S.colour_box(dp, False)), (2, 2, S.colour_box(dp, True))]),
       [child("thing1", "l5_thing1", 0, 10, frames=[2, 2], hand=True),
        child("unlit", "l5_unlit_box", 0, 0, frames=[1, 1], mouseEnabled=False)], frames=2, cls="sfd_1611")
DRAWER_ITEMS = ((-80, -30), (80, -30))
symbol("jvxcmvnxmnvcv_1604", frames_of(PROPS, "drawer", [(f, f, S.drawer(dp, f)) for f in (1, 2, 3, 4)]),
       [child("thing5", "l5_thing5", *DRAWER_ITEMS[0], frames=[4, 4], hand=True),
        child("thing6", "l5_thing6", *DRAWER_ITEMS[1], frames=[4, 4], hand=True)], frames=4,
       cls="jvxcmvnxmnvcv_1604")
S1_AT, S2_AT = (0, -130), (0, 150)
symbol("l5_shcup", [drawn(PROPS, "wallshelf", S.wall_cabinet(dp))],
       [child("s1", "sfd_1611", *S1_AT), child("s2", "jvxcmvnxmnvcv_1604", *S2_AT)])
V_SHELF = 0.3
symbol("l5_unlit_box_view", [PROPS.place("colourbox-unlit", scale=V_SHELF)])
symbol("l5_s1_view", frames_of(PROPS, "colourbox", [(1, 1, None), (2, 2, None)], V_SHELF),
       [child("thing1", mini(1), 0, 10 * V_SHELF, frames=[2, 2]),
        child("unlit", "l5_unlit_box_view", 0, 0, frames=[1, 1], mouseEnabled=False)], frames=2, cls="sfd_1611")
symbol("jvxcmvnxmnvcvcopy5_1807", frames_of(PROPS, "drawer", [(1, 1, None), (2, 2, None), (3, 3, None), (4, 4, None)], V_SHELF),
       [child("thing5", mini(5), DRAWER_ITEMS[0][0] * V_SHELF, DRAWER_ITEMS[0][1] * V_SHELF, frames=[4, 4]),
        child("thing6", mini(6), DRAWER_ITEMS[1][0] * V_SHELF, DRAWER_ITEMS[1][1] * V_SHELF, frames=[4, 4])],
       frames=4, cls="jvxcmvnxmnvcvcopy5_1807")
symbol("l5_shcup_view", [PROPS.place("wallshelf", scale=V_SHELF)],
       [child("s1", "l5_s1_view", 0, S1_AT[1] * V_SHELF), child("s2", "jvxcmvnxmnvcvcopy5_1807", 0, S2_AT[1] * V_SHELF)])

# lock on "zoom7": the drawer's padlock.
symbol("jvxcmvnxmnvcvcopy3_1773", frames_of(PROPS, "padlock", [(f, f, S.big_padlock(dp, f)) for f in (1, 2, 3)]),
       frames=3, cls="jvxcmvnxmnvcvcopy3_1773")

# ch1..ch4 on "zoom8": four flip tiles; the lever turns them one after another, each showing
# one letter of the letter case's code.
CH = [("eter_1777", "D"), ("rted_1778", "A"), ("arf_1809", "C"), ("trr_1780", "B")]
V_TILE = 0.38
for f in (1, 2, 3, 4):
    part(PROPS, f"fliptile-{f}", S.flip_tile(dp, f))


def ch_sym(name, cls, letter, s=None):
    k = s or 1
    art = [PROPS.place(f"fliptile-{f}", [f, f] if f < 4 else [4, 5], scale=s) for f in (1, 2, 3, 4)]
    art.append(text(-60 * k, -56 * k, 120 * k, 112 * k, letter, int(96 * k), "#2a1c14", "center", True, [4, 5]))
    return symbol(name, art, frames=5, cls=cls)


for k, (cls, letter) in enumerate(CH, 1):
    ch_sym("l5_ch%d" % k, cls, letter)
    ch_sym("l5_ch%d_view" % k, cls, letter, V_TILE)

# cup on "zoom13": the cupboard's three doors.
# the knob door opens on a tap anywhere on it, not on its knob alone (the knob sits at 50, 0 on
# the 180 x 260 door)
symbol("l5_knob", [tap_area(-140, -130, 180, 260), drawn(PROPS, "knob", S.knob(dp))])
DOOR_WOOD = shade(S.OAK, 0.15)
symbol("vzvnxmnvxcvcopy_1688", frames_of(PROPS, "cu1", [(1, 1, S.cup_door(dp, DOOR_WOOD, "knob")),
                                                        (2, 2, S.cup_door(dp, DOOR_WOOD, None, True))]),
       [child("flow7", "l5_knob", 50, 0, frames=[1, 1], hand=True),
        child("thing13", "l5_thing13", 0, 10, frames=[2, 2], hand=True)], frames=2,
       cls="vzvnxmnvxcvcopy_1688")
symbol("vzvnxmnvxcvcopy2_1673", frames_of(PROPS, "cu2", [(1, 3, S.cup_door(dp, DOOR_WOOD, "seal")),
                                                         (4, 4, S.cup_door(dp, DOOR_WOOD, None, True))]),
       [child("thing3", "l5_thing3", 0, 10, frames=[4, 4], hand=True)], frames=4,
       cls="vzvnxmnvxcvcopy2_1673")
symbol("ADSAG_1790", frames_of(PROPS, "cu3", [(1, 1, S.cup_door(dp, DOOR_WOOD, "code")),
                                              (2, 2, S.cup_door(dp, DOOR_WOOD, None, True))]),
       [child("thing7", "l5_thing7", 0, 10, frames=[2, 2], hand=True)], frames=2, cls="ADSAG_1790")
# The doors left to right: the code lock (cu3), the sealed door (cu2), the knob door (cu1), the
# one next to the fireplace, as "zoom14" shows it at its edge.
CU_X = (200, 0, -200)
symbol("l5_cup", [drawn(PROPS, "cupboard", S.cupboard_front(dp))],
       [child("cu1", "vzvnxmnvxcvcopy_1688", CU_X[0], 0),
        child("cu2", "vzvnxmnvxcvcopy2_1673", CU_X[1], 0),
        child("cu3", "ADSAG_1790", CU_X[2], 0)])
V_CUP = 0.37
symbol("l5_cu1_view", frames_of(PROPS, "cu1", [(1, 1, None), (2, 2, None)], V_CUP)
       + [PROPS.place("knob", [1, 1], dx=50 * V_CUP, scale=V_CUP)],
       [child("thing13", mini(13), 0, 10 * V_CUP, frames=[2, 2])], frames=2, cls="vzvnxmnvxcvcopy_1688")
symbol("l5_cu2_view", frames_of(PROPS, "cu2", [(1, 3, None), (4, 4, None)], V_CUP),
       [child("thing3", mini(3), 0, 10 * V_CUP, frames=[4, 4])], frames=4, cls="vzvnxmnvxcvcopy2_1673")
symbol("l5_cu3_view", frames_of(PROPS, "cu3", [(1, 1, None), (2, 2, None)], V_CUP),
       [child("thing7", mini(7), 0, 10 * V_CUP, frames=[2, 2])], frames=2, cls="ADSAG_1790")
symbol("l5_cup_view", [PROPS.place("cupboard", scale=V_CUP)],
       [child("cu%d" % (k + 1), "l5_cu%d_view" % (k + 1), round(CU_X[k] * V_CUP, 2), 0) for k in range(3)])

# "zoom14": the log in the grate, and cp, the cupboard's left door seen from the fireplace.
symbol("vzvnxmnvxcvcopy3_1794", frames_of(PROPS, "log", [(f, f, S.log_fire(dp, f)) for f in (1, 2, 3)]),
       frames=3, cls="vzvnxmnvxcvcopy3_1794")
# its view copy in the overview's grate: the log, then ashes once it has burnt (the restores)
symbol("l5_log_view", frames_of(PROPS, "log", [(f, f, None) for f in (1, 2, 3)], 0.42), frames=3)
symbol("l5_cp", [PROPS.place("cu1-1", [1, 1], scale=0.9), PROPS.place("knob", [1, 1], dx=45, scale=0.9),
                 PROPS.place("cu1-2", [2, 2], scale=0.9)], frames=2)

# "zoom11": the wall clock vn, with its pendulum al and its key key (drawn transparent).
WALL_S = 1.3   # the wall clock is drawn this much larger than its pictures in study.py
# The minute hand, once put on, points where the hands' close-up starts its big hand (145
# degrees on from twelve), so the clock and its close-up agree.
symbol("l5_bi", [drawn(PROPS, "minutehand", [turned(S.wall_clock_minute_hand(dp), 145, 0, 0, WALL_S)])])
symbol("l5_lm", [], [child("bi", "l5_bi", 0, 0, alpha=0)])
symbol("l5_jk", [], [child("lm", "l5_lm", 0, 0)])
VN_FACE = (0, -40 * WALL_S)
# Until its key has wound it (use8) the wall clock stands stopped, its face dark under a veil
# that takes no taps, in the room, its close view and its hands' close-up alike.
symbol("l5_face_unlit", [drawn(PROPS, "face-unlit", [dp.circle(0, 0, round(100 * WALL_S, 2), fill="#0e0604", opacity=0.55)])])
symbol("etryrj_1783", frames_of(PROPS, "wallclock", [(f, f, [turned(S.wall_clock(dp, f), 0, 0, 0, WALL_S)]) for f in (1, 2)]),
       [child("unlit", "l5_face_unlit", *VN_FACE, frames=[1, 1], mouseEnabled=False),
        child("jk", "l5_jk", *VN_FACE, frames=[1, 1]),
        child("thing14", "l5_thing14", *VN_FACE, frames=[2, 2], hand=True)], frames=2,
       cls="etryrj_1783")
symbol("l5_al", [drawn(PROPS, "clockpendulum", S.disc_pendulum(dp, 130))])
symbol("l5_key", [PROPS.place(part(PROPS, "windingkey", S.clock_key(dp), 0.8 * WALL_S))])
# cl on "bg1" and "zoom18": the view copy of "zoom11".
V_WALL = round(0.55 / WALL_S, 4)
symbol("l5_bi_view", [PROPS.place("minutehand", scale=V_WALL)])
symbol("l5_lm_view", [], [child("bi", "l5_bi_view", 0, 0, alpha=0)])
symbol("l5_jk_view", [], [child("lm", "l5_lm_view", 0, 0)])
symbol("l5_vn_view", [], [child("jk", "l5_jk_view", 0, 0)])
symbol("l5_al_view", [PROPS.place("clockpendulum", scale=V_WALL)])
symbol("l5_key_view", [PROPS.place("windingkey", scale=V_WALL)])
AL_AT = (0, 145 * WALL_S)         # the pendulum's place, in the clock's window
KEY_AT = (55 * WALL_S, -5 * WALL_S)  # the winding hole
symbol("l5_face_unlit_view", [PROPS.place("face-unlit", scale=V_WALL)])
symbol("lj_nm_nm__1791", [PROPS.place("wallclock-1", [1, 6], scale=V_WALL),
                          PROPS.place("wallclock-2", [7, 7], scale=V_WALL)],
       [child("unlit", "l5_face_unlit_view", VN_FACE[0] * V_WALL, VN_FACE[1] * V_WALL, frames=[1, 6], mouseEnabled=False),
        child("vn", "l5_vn_view", VN_FACE[0] * V_WALL, VN_FACE[1] * V_WALL, frames=[1, 6]),
        child("al", "l5_al_view", AL_AT[0] * V_WALL, AL_AT[1] * V_WALL, frames=[1, 6], alpha=0),
        child("key", "l5_key_view", KEY_AT[0] * V_WALL, KEY_AT[1] * V_WALL, frames=[1, 6], alpha=0),
        child("thing14", mini(14), 0, VN_FACE[1] * V_WALL, frames=[7, 7])], frames=7, cls="lj_nm_nm__1791")

# The door clip on "zoom17" and the end clip on "zoom18".
spot("l5_hs_keyhole", 120, 120)
symbol("vxcvmnxmvcvcopy2_1802", frames_of(PROPS, "door", [(f, f, S.door_frame(dp, f)) for f in (1, 2, 3)]),
       frames=3, cls="vxcvmnxmvcvcopy2_1802")
symbol("vxcvmnxmvcvcopy_1808", frames_of(PROPS, "exitdoor", [(1, 3, S.end_door(dp, 1)), (4, 4, S.end_door(dp, 4))]),
       frames=4, cls="vxcvmnxmvcvcopy_1808")

# An animated lamp: 2 -> 3 -> 4 at 100 ms, then rests (the oil lamp beside the mantel clock).
symbol("vxcnvxcvmcv_1631", frames_of(PROPS, "oillamp", [(f, f, S.oil_lamp(dp, f)) for f in (1, 2, 3, 4)]),
       frames=4, cls="vxcnvxcvmcv_1631")


# Each lock that waits for something shows it: a lamp (cluelamp, cluelamp2) beside the lock with
# the picture of what it waits for, dark until then, lit from then on (the level's restores):
# the monitor for the colour box, the code note for the cupboard's code, the diary and the
# clock key for the wall clock's hands.
LAMPS = PaintedSheets(OUT.art, "level5/lamps")


def lamp_item(n, k, state=1):
    def draw(p):
        p.sub(0, 0, k).g.add(S.item_art(p.d, n, state))
    return draw


def lamp_monitor(p):  # the monitor on, its three coloured dots
    q = p.sub(0, -4, 0.2)
    q.g.add(S.monitor_housing(q.d) + S.screen_face(q.d, True))


def lamp_tiles(p):  # the tile panel on the wall, its four tiles as they start
    q = p.sub(1, -8, 0.105)
    q.g.add(S.tile_board(q.d))
    for k in range(1, 5):
        q.sub(150 * k - 385, 0).g.add(S.flip_tile(q.d, 1))


for name, emblem in (("tiles", lamp_tiles), ("chart", lamp_item(3, 0.8)), ("monitor", lamp_monitor), ("note", lamp_item(4, 0.85)), ("diary", lamp_item(5, 0.72)),
                     ("clockkey", lamp_item(10, 0.9))):
    painted_clue_lamp(DOC, LAMPS, "l5_lamp_" + name, emblem, "#ffcf40")


# ---------------------------------------------------------------------------- the scenes

def frame_of(label):
    return 1 if label == "bg1" else int(label[4:]) + 1


level_art = []
kids = []
SCENES = []


def scene(label):
    s = Scene("level5/%s.svg" % label)
    SCENES.append(s)
    level_art.append(s.place([frame_of(label)] * 2))
    return s, s.doc


def at(label, name, sym, x=0, y=0, **kw):
    f = frame_of(label)
    kids.append(child(name, sym, x, y, frames=[f, f], **kw))


def view(label, name, sym, x=0, y=0, **kw):
    f = frame_of(label)
    kids.append(still(name, sym, x, y, frames=[f, f], **kw))


def write_on(label, *items):
    f = frame_of(label)
    for a in items:
        a["frames"] = [f, f]
        level_art.append(a)


# ---- "bg1": the study. Links over the furniture; the view copies over them take no taps.
FLOOR_Y = 548
HIT = {
    1: (972, 176, 166, 150),    # the mantel clock on the fireplace
    2: (206, 236, 96, 166),     # the flower pot on the desk
    3: (676, 60, 228, 176),     # the wall shelf
    9: (488, 100, 168, 448),    # the door
    4: (22, 62, 276, 156),      # the tile panel
    5: (22, 236, 182, 166),     # the monitor
    6: (312, 80, 166, 300),     # the wall clock
    7: (664, 300, 252, 248),    # the cupboard and its lamp (and the fireplace, below)
    8: (8, 592, 228, 200),      # the dark corner
}
TILE_VIEW_X = [160 + (k - 1.5) * 150 * V_TILE for k in range(4)]
s, d = scene("bg1")
s.add(S.room_back(d, FLOOR_Y, rail=410))
s.add(S.night_window(d, 1196, 110, 66, 200))  # below the options button
s.add(S.glow(d, 1050, 440, 200, 0.25, "#ffb060"))
s.add(S.fireplace(d, 930, 320, 250, FLOOR_Y - 320, 0.8))
s.add([d.rect(484, 96, 176, 452, fill=d.vgrad(shade(S.OAK, 0.1), shade(S.OAK, -0.3)), rx=4)])
s.add(S.oak_door(d, 496, 108, 152, 440))
s.add([d.rrect(30, 70, 260, 140, 10, fill=d.vgrad(shade(S.OAK, 0.15), shade(S.OAK, -0.2)), stroke="#1a0e06", width=3),
       d.rrect(40, 98, 240, 86, 6, fill="#1a120c"),
       d.rrect(128, 189, 64, 15, 4, fill="#1a120c", stroke=S.BRASS_DARK, width=1.5)])  # the lever slot
s.add(S.desk(d, 20, 400, 280, FLOOR_Y - 400, 0.8))
s.add(S.sideboard(d, 668, 395, 244, FLOOR_Y - 395, 0.8))
s.add(S.table_lamp(d, 720, 395, 0.9))
s.add([d.path("M360,78 L395,40 L430,78", stroke=S.BRASS_DARK, width=3), d.circle(395, 40, 4, fill=S.BRASS)])
s.add([d.path("M0,548 H150 Q250,640 236,800 H0 Z", fill=d.rgrad("#000000", "#000000", 0.1, 0.9, 0.9, 0.55, 0.05))])
# The cupboard's close view shows the fireplace beside it: the fireplace below the mantel takes
# the tap too (x, y, w, h in the room)
HIT_MORE = {7: [(916, 338, 270, 210)]}
for n, (x, y, w, h) in HIT.items():
    symbol("l5_hit%d" % n, [tap_area(0, 0, w, h)]
           + [tap_area(mx - x, my - y, mw, mh) for mx, my, mw, mh in HIT_MORE.get(n, [])])
view("bg1", "clock", "l5_clock_view", 1055, 258)
view("bg1", "flow", "l5_flow_view", 254, 335)
view("bg1", "shcup", "l5_shcup_view", 790, 150)
for k in range(1, 5):
    view("bg1", "ch%d" % k, "l5_ch%d_view" % k, round(TILE_VIEW_X[k - 1], 2), 141)
view("bg1", "screen", "l5_screen_view", 112, 322)
view("bg1", "cl", "lj_nm_nm__1791", 395, 215)
view("bg1", "log", "l5_log_view", 1055, 430)
view("bg1", "cup", "l5_cup_view", 790, 472)
view("bg1", "thing12", mini(12), 120, 700)
for n, (x, y, w, h) in HIT.items():
    at("bg1", "hit%d" % n, "l5_hit%d" % n, x, y, hand=True)
at("bg1", "bgbox", "sfsxzdh_1641", 1162, 688)
at("bg1", "thing4", "l5_thing4", 150, 424, hand=True)

# ---- "zoom1", "zoom12" and frame 21: nothing leads there; a bare stretch of wall.
for label in ("zoom1", "zoom12"):
    s, d = scene(label)
    s.add(S.room_back(d, 640, rail=470, step=110))
s = Scene("level5/frame21.svg")
SCENES.append(s)
s.add(S.room_back(s.doc, 640, rail=470, step=110))
level_art.append(s.place([21, 21]))

# ---- "zoom2": the crate (only after the crowbar).
s, d = scene("zoom2")
s.add(S.room_back(d, 420, rail=300, step=110))
at("zoom2", "bgbox", "xvxmvmxcvncv_1762", 640, 330)

# ---- "zoom3": the mantel clock on the mantelpiece, the oil lamp beside it.
s, d = scene("zoom3")
s.add(S.damask(d, 0, 0, 1280, 800, 120))
s.add(S.fireplace(d, 120, 524, 1040, 420, 2.2))   # the clock stands on the mantel
s.add(S.glow(d, 1000, 100, 260, 0.3))
at("zoom3", "clock", "iyu7l_1763", 640, 330)
at("zoom3", "ticker", "vxcnvxcvmcv_1631", 1000, 490, mouseEnabled=False)

def desk_top(d, y):
    """The desk's top seen close, from y down: oak with its grain and a lit front edge."""
    grain = " ".join(f"M0,{y + 30 + 26 * k} q320,{(-1) ** k * 8} 640,0 t640,0" for k in range(10))
    return [d.rect(0, y, 1280, 800 - y, fill=d.vgrad(shade(S.OAK_LIGHT, 0.05), shade(S.OAK, -0.2))),
            d.path(grain, stroke=shade(S.OAK, -0.35), width=2, opacity=0.45),
            d.rect(0, y, 1280, 14, fill=shade(S.OAK_LIGHT, 0.25))]


# ---- "zoom4": the flower pot on the desk.
s, d = scene("zoom4")
s.add(S.damask(d, 0, 0, 1280, 500, 120))
s.add(desk_top(d, 500))
at("zoom4", "flow", "xcvmxmvcvc_1646", 640, 300)

# ---- "zoom5": the shelf; the colour box and the drawer lead to their locks.
s, d = scene("zoom5")
s.add(S.damask(d, 0, 0, 1280, 800, 120))
at("zoom5", "shcup", "l5_shcup", 560, 280)
ZSS1_AT, ZSS2_AT = (1030, 160), (1030, 440)
symbol("l5_zss1", [tap_area(560 - 150 - ZSS1_AT[0], 280 + S1_AT[1] - 100 - ZSS1_AT[1], 300, 200)])
symbol("l5_zss2", [tap_area(560 - 214 - ZSS2_AT[0], 280 + S2_AT[1] - 80 - ZSS2_AT[1], 428, 160)])
at("zoom5", "zss1", "l5_zss1", *ZSS1_AT, hand=True)
at("zoom5", "zss2", "l5_zss2", *ZSS2_AT, hand=True)

# ---- "zoom6": the colour box lock sol1, on the box's purple lid.
s, d = scene("zoom6")
s.add([d.rect(0, 0, 1280, 800, fill=d.vgrad("#5a2e6a", "#2a1232")),
       d.rrect(60, 60, 1160, 600, 30, fill="none", stroke="#7a4a8a", width=8)])
at("zoom6", "sol1", "l5_sol1", 640, 320)
view("zoom6", "cluelamp", "l5_lamp_monitor", 1070, 320)

# ---- "zoom7": the padlock on the drawer.
s, d = scene("zoom7")
s.add([d.rect(0, 0, 1280, 800, fill=d.vgrad(shade(S.OAK, 0.2), shade(S.OAK, -0.3))),
       d.rrect(80, 100, 1120, 560, 20, fill="none", stroke=shade(S.OAK, 0.35), width=6)])
at("zoom7", "lock", "jvxcmvnxmnvcvcopy3_1773", 640, 330)
spot("l5_hs_padlock", 120, 120)
at("zoom7", "hitstobj3", "l5_hs_padlock", 640, 330 - 40 + 36 * 1.6 + 14, hand=True)

# ---- "zoom8": the tile panel on the wall and, under it on the desk, the monitor, as in the
# study (the panel two thirds of its close size, so that the desk fits under it).
TB_AT, TB_K = (640, 110), 0.68
s, d = scene("zoom8")
s.add(S.damask(d, 0, 0, 1280, 800, 110))
s.group("translate(%g,%g) scale(%g)" % (TB_AT[0], TB_AT[1], TB_K)).add(S.tile_board(d))
s.add(S.desk(d, 360, 556, 560, 244, 1.3))
for k in range(1, 5):
    at("zoom8", "ch%d" % k, "l5_ch%d" % k, round(TB_AT[0] + TB_K * (150 * k - 385), 2), TB_AT[1],
       scaleX=TB_K, scaleY=TB_K)
spot("l5_hs_lever", 180, 72)
at("zoom8", "hitstobj4", "l5_hs_lever", round(TB_AT[0] - 20 * TB_K, 2), round(TB_AT[1] + 195 * TB_K, 2), hand=True)
at("zoom8", "screen", "l5_screen", 560, 420, scaleX=0.62, scaleY=0.62)

# ---- "zoom9" and "zoom10": the monitor.
for label in ("zoom9", "zoom10"):
    s, d = scene(label)
    s.add(S.damask(d, 0, 0, 1280, 560, 120))
    s.add(desk_top(d, 540))
at("zoom9", "screen", "l5_screen", 560, 340)
zoom_button("l5_zss3")
at("zoom9", "zss3", "l5_zss3", 1030, 320, hand=True)
at("zoom10", "screen", "l5_screen", 640, 300, scaleX=1.45, scaleY=1.45)

# ---- "zoom11": the wall clock; its pendulum and key places; the link to its face.
s, d = scene("zoom11")
s.add(S.room_back(d, 700, rail=560, step=110))
VN_AT = (560, 300)
at("zoom11", "vn", "etryrj_1783", *VN_AT)
at("zoom11", "al", "l5_al", VN_AT[0] + AL_AT[0], VN_AT[1] + AL_AT[1], alpha=0, mouseEnabled=False)
at("zoom11", "key", "l5_key", VN_AT[0] + KEY_AT[0], VN_AT[1] + KEY_AT[1], alpha=0, mouseEnabled=False)
spot("l5_hs_pendulum", 170, 150)
spot("l5_hs_clockkey", 90, 90)
at("zoom11", "hitstobj7", "l5_hs_pendulum", VN_AT[0], VN_AT[1] + 182, hand=True)
at("zoom11", "hitstobj8", "l5_hs_clockkey", VN_AT[0] + KEY_AT[0], VN_AT[1] + KEY_AT[1], hand=True)
zoom_button("l5_zss8")
at("zoom11", "zss8", "l5_zss8", 1030, 320, hand=True)

# ---- "zoom13": the cupboard; the fireplace beside it and the code lock lead on.
s, d = scene("zoom13")
s.add(S.room_back(d, 560, rail=400, step=110))
s.add(S.fireplace(d, 950, 250, 420, 310, 1.4))
CUP_AT = (520, 360)
s.add(S.sideboard(d, CUP_AT[0] - 324, CUP_AT[1] - 176, 648, 560 - CUP_AT[1] + 176, 1.6))
at("zoom13", "cup", "l5_cup", *CUP_AT)
ZSS4_AT, ZSS5_AT = (1040, 200), (1040, 420)
symbol("l5_zss4", [tap_area(930 - ZSS4_AT[0], 240 - ZSS4_AT[1], 330, 330)])
symbol("l5_zss5", [tap_area(CUP_AT[0] + CU_X[2] - 90 - ZSS5_AT[0], CUP_AT[1] - 130 - ZSS5_AT[1], 180, 260)])
at("zoom13", "zss4", "l5_zss4", *ZSS4_AT, hand=True)
at("zoom13", "zss5", "l5_zss5", *ZSS5_AT, hand=True)

# ---- "zoom14": the fireplace, its log, the cupboard's left door at the edge.
s, d = scene("zoom14")
s.add(S.room_back(d, 660, rail=480, step=110))
s.add(S.fireplace(d, 420, 60, 600, 600, 2.2))
at("zoom14", "log", "vzvnxmnvxcvcopy3_1794", 720, 360)
spot("l5_hs_log", 340, 120)
at("zoom14", "hitstobj5", "l5_hs_log", 720, 472, hand=True)
s.add([d.rect(-80, 120, 400, 560, fill=d.vgrad(shade(S.OAK, 0.1), shade(S.OAK, -0.3)), stroke="#1a0e06", width=4)])
at("zoom14", "cp", "l5_cp", 190, 380, mouseEnabled=False)

# ---- "zoom15": the code lock sol2 on the cupboard's right door.
s, d = scene("zoom15")
s.add([d.rect(0, 0, 1280, 800, fill=d.vgrad(shade(DOOR_WOOD, 0.1), shade(DOOR_WOOD, -0.3))),
       d.rrect(120, 40, 1040, 620, 20, fill="none", stroke=shade(DOOR_WOOD, 0.3), width=8)])
at("zoom15", "sol2", "l5_sol2", 640, 320)
view("zoom15", "cluelamp", "l5_lamp_note", 1050, 320)

# ---- "zoom16": the dark corner with the crowbar.
s, d = scene("zoom16")
s.add(S.damask(d, 0, 0, 1280, 460, 140, light=-0.35))
s.add(S.parquet(d, 460, size=110))
s.add([d.rect(0, 0, 1280, 800, fill="#000000", opacity=0.35),
       d.circle(640, 360, 360, fill=d.rgrad("#fff2c8", "#fff2c8", inner_opacity=0.18, outer_opacity=0))])
at("zoom16", "thing12", "l5_thing12", 640, 380, hand=True)

# ---- "zoom17": the door scene.
s, d = scene("zoom17")
s.add(S.room_back(d, 600, rail=460, step=110))
DOOR_AT = (640, 330)
at("zoom17", "fdoor", "vxcvmnxmvcvcopy2_1802", *DOOR_AT)
at("zoom17", "hitstobj9", "l5_hs_keyhole", DOOR_AT[0] + S.DOOR_KEYHOLE[0], DOOR_AT[1] + S.DOOR_KEYHOLE[1], hand=True)

# ---- "zoom18": the exit scene, the door wall: the tile panel's right half and the wall clock
# at the left, the shelf and the cupboard at the right.
s, d = scene("zoom18")
s.add(S.room_back(d, 520, rail=400, step=80))
s.add([d.rrect(-60, 80, 250, 150, 10, fill=d.vgrad(shade(S.OAK, 0.15), shade(S.OAK, -0.2)), stroke="#1a0e06", width=3),
       d.rrect(34, 194, 61, 14, 4, fill="#1a120c", stroke=S.BRASS_DARK, width=1.5)])  # its lever slot
s.add(S.desk(d, -40, 400, 260, 120, 0.8))
s.add(S.sideboard(d, 860, 380, 260, 140, 0.85))
s.add(S.table_lamp(d, 915, 380, 0.95))   # the lamp on the cupboard, as in the study
at("zoom18", "fdoor", "vxcvmnxmvcvcopy_1808", 640, 320)
symbol("l5_zss6", [tap_area(-130, -420, 260, 400)])
at("zoom18", "zss6", "l5_zss6", 640, 540, hand=True)
view("zoom18", "cl", "lj_nm_nm__1791", 330, 230)
view("zoom18", "screen", "l5_screen_view", 90, 330)
view("zoom18", "cup", "l5_cup_view", 990, 456)
view("zoom18", "shcup", "l5_shcup_view", 990, 170)
view("zoom18", "ch3", "l5_ch3_view", 40, 155)
view("zoom18", "ch4", "l5_ch4_view", 97, 155)

# ---- "zoom19": the clock-hands puzzle and the minute hand's place.
s, d = scene("zoom19")
s.add([d.rect(0, 0, 1280, 800, fill=d.vgrad(shade(S.MAHOGANY, 0.1), shade(S.MAHOGANY, -0.35)))])
at("zoom19", "cl", "l5_sol4", 560, 320)
# Before the minute hand is on, its place on the pin: a dashed outline of the hand where it
# shows once put on (the big hand's start, 55 degrees below the right), its use spot over it.
HAND_DEG, HAND_LEN = 150 - 95, 170


def hand_outline(length, deg, half):
    a = math.radians(deg)
    ux, uy, px, py = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    corners = [(-length * 0.18, -half * 0.6), (length * 0.55, -half), (length, 0), (length * 0.55, half), (-length * 0.18, half * 0.6)]
    pts_ = " ".join(f"{round(ux * t + px * n, 2)},{round(uy * t + py * n, 2)}" for t, n in corners)
    return [f'<polygon points="{pts_}" fill="#ffffff" fill-opacity="0.25" stroke="#1a1208" stroke-width="3" stroke-dasharray="9 6"/>']


symbol("l5_handplace", [drawn(LOCKS, "handplace", hand_outline(HAND_LEN, HAND_DEG, 12))])
view("zoom19", "handplace", "l5_handplace", 560, 320)
HS_AT = tip(HAND_DEG, HAND_LEN * 0.45)
spot("l5_hs_hand", 130, 130)
at("zoom19", "hitstobj6", "l5_hs_hand", 560 + HS_AT[0], 320 + HS_AT[1], hand=True)
# the hands wait for the diary's page and for the key that winds the clock
view("zoom19", "cluelamp", "l5_lamp_diary", 960, 230)
view("zoom19", "cluelamp2", "l5_lamp_clockkey", 960, 400)

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (580, 1500)
kids += [child("back_btn", "l5_back", 20, 16, hand=True, visible=False),
         child("panel_stop_mc", "l5_panelstop", 0, 0, visible=False)]
kids += [child("panel%d_mc" % k, "l5_panel%d" % k, PANEL_OUT[0], PANEL_OUT[1])
         for k in range(1, 6)]
kids += [child("storagedevice", "l5_storagedevice", 0, 0),
         *page_arrows("l5_prev", "l5_next", "l5_arrowblock", SLOT_Y)]

symbol("level5", level_art, kids, frames=21, cls="level5", labels=scene_labels(19))

for sheet in (PROPS, ITEMS, LOCKS, PANELS, UI, *SCENES):
    sheet.write(OUT.art)
SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level5"), len(DOC.symbols), "symbols")
