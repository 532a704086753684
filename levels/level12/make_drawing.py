#!/usr/bin/env python3
"""Writes packages/level12.json: level 12, the stone cellar, as a level package (its room as
data, its drawing with the art inline; docs/packages.md).

Run from anywhere:  python3 levels/level12/make_drawing.py [--out DIR]
Without --out it writes the repo's packages/level12.json and the package's digest into
shell/Settings.cpp; with --out DIR it writes DIR/packages/level12.json only.

The way out: the crate's three dials take the symbols carved on the stones above it (crown,
fish, grapes) and hold a crowbar and a small key; the crowbar lifts the barrel's lid, inside a
parchment of the gauge with its marks numbered by dots; the small key opens the gauge's glass,
and the needle dropped on the marks in that order opens the drawer under it, a slate of tally
marks (4 2 6 1) inside; the lantern from the hook lights the alcove in the wine rack, where the
strongbox's keypad takes 4261 and gives the door key.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from svgkit import Drawing, child, out_folder, shade, text_art  # noqa: E402
from packagekit import H, W, controls, pickup, hotspot, panel_frame, part, scene_part, tap, write_package  # noqa: E402

OUT = out_folder(description="Writes level 12's package.")
DOC = Drawing()
sym = DOC.symbol
P = "l12_"

STONE = "#5a4c40"
IRON = "#3a3a3a"
WOOD = "#7a4a22"
GOLD = "#d9a441"
INK = "#1e1610"
LABELS = {"bg1": 1, "zoom1": 2, "zoom2": 3, "zoom3": 4, "zoom4": 5, "zoom5": 6, "zoom6": 7, "zoom7": 8}
CRATE_ANSWER = [3, 1, 2]        # crown, fish, grapes
MARKS = 6                        # the gauge's marks a1..a6, clockwise from the top
NEEDLE_ORDER = [4, 2, 6]         # the parchment's dots: one at mark 4, two at 2, three at 6
CODE = "4261"


# ---------------------------------------------------------------------------- pictures

def cellar_back(d, floor=560, seed=0):
    """Stone walls and worn flagstones, as every scene of the cellar shows."""
    out = [d.rect(0, 0, W, floor, fill=d.vgrad("#3a3029", "#241d18"))]
    for r, y in enumerate(range(0, floor, 56)):
        x = -((r % 2) * 60)
        k = r * 7 + seed
        while x < W:
            bw = (110, 120, 130)[k % 3]
            c = shade(STONE, -0.05 * ((k * 5) % 6))
            out.append(d.rrect(x + 3, y + 3, bw - 6, 50, 10, fill=c, stroke=shade(STONE, -0.5), width=1.5))
            x += bw
            k += 1
    out.append(d.rect(0, floor, W, H - floor, fill=d.vgrad("#5a4e42", "#3a3028")))
    for r, y in enumerate(range(floor, H, 60)):
        for x in range(-(r % 2) * 90, W, 180):
            out.append(d.rrect(x + 3, y + 3, 174, 54, 8, fill=shade("#5a4e42", -0.1 * (r % 2)), stroke="#2a221c", width=2))
    out.append(d.rect(0, floor - 8, W, 12, fill="#2a221c"))
    return out


def carved(d, kind, cx, cy, r, fill="#d8c8a8"):
    """The crate's symbols, carved or painted: 1 a fish, 2 grapes, 3 a crown."""
    if kind == 1:
        return [d.ellipse(cx - r * 0.15, cy, r * 0.7, r * 0.42, fill=fill),
                d.polygon([cx + r * 0.45, cy, cx + r, cy - r * 0.45, cx + r, cy + r * 0.45], fill=fill),
                d.circle(cx - r * 0.5, cy - r * 0.08, r * 0.09, fill=INK)]
    if kind == 2:
        return [d.circle(cx + dx * r * 0.3, cy + dy * r * 0.3, r * 0.24, fill=fill)
                for dx, dy in ((-1, -1), (0, -1), (1, -1), (-0.5, 0), (0.5, 0), (0, 1))] + [
            d.line(cx, cy - r * 0.4, cx + r * 0.2, cy - r * 0.85, fill, r * 0.1)]
    return [d.polygon([cx - r * 0.8, cy + r * 0.5, cx - r * 0.8, cy - r * 0.4, cx - r * 0.4, cy, cx, cy - r * 0.7,
                       cx + r * 0.4, cy, cx + r * 0.8, cy - r * 0.4, cx + r * 0.8, cy + r * 0.5], fill=fill)]


def wine_rack(d, x, y, w, h, lit):
    out = [d.shadow(x + w / 2, y + h + 4, w * 0.55, 12),
           d.rect(x, y, w, h, fill="#4a3020", stroke="#24160c", width=3)]
    cols, rows = 4, 3
    for row in range(rows):
        for col in range(cols):
            cx, cy = x + w * (col + 0.5) / cols, y + h * 0.08 + (row + 0.5) * h * 0.5 / rows
            r = min(w / cols, h * 0.5 / rows) * 0.38
            out += [d.circle(cx, cy, r, fill="#24160c"), d.circle(cx, cy, r * 0.66, fill="#2a4a2a"),
                    d.circle(cx - r * 0.2, cy - r * 0.2, r * 0.2, fill="#6a9a6a")]
    ax, ay, aw, ah = x + w * 0.12, y + h * 0.62, w * 0.76, h * 0.32   # the alcove
    out.append(d.rect(ax, ay, aw, ah, fill="#1a120c" if not lit else "#3a2a1a", stroke="#24160c", width=2))
    if lit:
        out.append(d.ellipse(ax + aw / 2, ay + ah / 2, aw * 0.6, ah * 0.7,
                             fill=d.rgrad("#ffcf6a", "#ffcf6a", inner_opacity=0.35, outer_opacity=0)))
    return out


def crate(d, x, y, w, h, opened):
    out = [d.shadow(x + w / 2, y + h + 4, w * 0.55, 12)]
    if opened:
        out += [d.rect(x, y + h * 0.2, w, h * 0.8, fill=d.vgrad("#9a6a3a", "#6a4422"), stroke=INK, width=2),
                d.rect(x + w * 0.05, y + h * 0.22, w * 0.9, h * 0.2, fill="#2a1a0e"),
                d.polygon([x, y + h * 0.2, x + w * 0.1, y - h * 0.25, x + w * 1.05, y - h * 0.25, x + w, y + h * 0.2],
                          fill=d.vgrad("#b08050", "#8a5a30"), stroke=INK, width=2)]
        return out
    out += [d.rect(x, y, w, h, fill=d.vgrad("#9a6a3a", "#6a4422"), stroke=INK, width=2)]
    out += [d.line(x, y + h * k / 4, x + w, y + h * k / 4, INK, 2, opacity=0.6) for k in (1, 2, 3)]
    out += [d.line(x + 6, y + 6, x + w - 6, y + h - 6, "#5a3a1a", 6), d.line(x + w - 6, y + 6, x + 6, y + h - 6, "#5a3a1a", 6)]
    return out


def barrel(d, cx, top, s, opened):
    out = [d.shadow(cx, top + 226 * s, 96 * s, 12 * s),
           d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
               cx - 60 * s, top + 10 * s, cx - 80 * s, top + 110 * s, cx - 60 * s, top + 210 * s,
               cx, top + 228 * s, cx + 60 * s, top + 210 * s, cx + 80 * s, top + 110 * s, cx + 60 * s, top + 10 * s,
               cx, top - 6 * s, cx - 60 * s, top + 10 * s),
               fill=d.hgrad(shade(WOOD, -0.25), shade(WOOD, 0.15)), stroke=shade(WOOD, -0.55), width=3)]
    for yy in (36, 110, 184):
        out.append(d.path("M%s %s Q%s %s %s %s" % (cx - 70 * s, top + yy * s, cx, top + (yy + 12) * s, cx + 70 * s, top + yy * s),
                          stroke=IRON, width=8 * s))
    if opened:
        out += [d.ellipse(cx, top + 10 * s, 58 * s, 10 * s, fill="#1a0e06", stroke=shade(WOOD, -0.55), width=2),
                d.ellipse(cx + 100 * s, top + 200 * s, 58 * s, 12 * s, fill=shade(WOOD, -0.1), stroke=shade(WOOD, -0.55), width=2)]
    else:
        out += [d.ellipse(cx, top + 10 * s, 58 * s, 10 * s, fill=shade(WOOD, -0.1), stroke=shade(WOOD, -0.55), width=2),
                d.rect(cx - 40 * s, top + 2 * s, 80 * s, 8 * s, fill=IRON)]
    return out


def lantern(d, cx, top, s, lit=True):
    out = []
    if lit:
        out.append(d.ellipse(cx, top + 90 * s, 58 * s, 60 * s, fill=d.rgrad("#ffcf6a", "#ffcf6a", inner_opacity=0.5, outer_opacity=0)))
    out += [d.polygon([cx - 22 * s, top + 52 * s, cx + 22 * s, top + 52 * s, cx + 10 * s, top + 40 * s, cx - 10 * s, top + 40 * s], fill=IRON),
            d.rect(cx - 18 * s, top + 52 * s, 36 * s, 40 * s, fill=d.rgrad("#fff4c8", "#ffb040") if lit else "#6a6050"),
            d.rect(cx - 18 * s, top + 52 * s, 36 * s, 40 * s, stroke=IRON, width=3 * s),
            d.rect(cx - 22 * s, top + 92 * s, 44 * s, 6 * s, fill=IRON),
            d.circle(cx, top + 34 * s, 6 * s, fill="none", stroke=IRON, width=3 * s)]
    return out


def gauge_face(d, cx, cy, r):
    """The brass gauge: six marks around, a glass-front case."""
    out = [d.circle(cx, cy, r * 1.12, fill=d.vgrad(GOLD, shade(GOLD, -0.4)), stroke=INK, width=3),
           d.circle(cx, cy, r, fill="#f0e6cc", stroke=shade(GOLD, -0.5), width=2)]
    for k in range(MARKS):
        a = math.radians(-90 + 360 * k / MARKS)
        out.append(d.circle(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8, r * 0.09, fill="#5a4a3a"))
    return out


def item_icon(d, n, s=1.0, cx=50, cy=50):
    if n == 1:   # the parchment, rolled
        return [d.rrect(cx - 30 * s, cy - 14 * s, 60 * s, 28 * s, 12 * s, fill="#e8d8b0", stroke="#8a6a3a", width=2),
                d.ellipse(cx - 30 * s, cy, 6 * s, 14 * s, fill="#d8c090", stroke="#8a6a3a", width=1.5),
                d.line(cx - 10 * s, cy - 14 * s, cx - 10 * s, cy + 14 * s, "#a04030", 3 * s)]
    if n == 2:   # the slate
        return [d.rrect(cx - 30 * s, cy - 24 * s, 60 * s, 48 * s, 4 * s, fill="#8a5a30", stroke=INK, width=2),
                d.rect(cx - 24 * s, cy - 18 * s, 48 * s, 36 * s, fill="#2e3438")]
    if n == 3:   # the crowbar
        return [d.path("M%s %s L%s %s Q%s %s %s %s" % (cx - 34 * s, cy + 22 * s, cx + 18 * s, cy - 16 * s, cx + 32 * s,
                                                       cy - 28 * s, cx + 36 * s, cy - 14 * s), stroke="#a02a1e", width=8 * s),
                d.line(cx - 34 * s, cy + 22 * s, cx - 40 * s, cy + 14 * s, "#a02a1e", 6 * s)]
    if n == 4:   # the iron door key
        return [d.circle(cx - 22 * s, cy, 14 * s, fill="none", stroke="#6a6a6a", width=7 * s),
                d.rect(cx - 9 * s, cy - 4 * s, 44 * s, 8 * s, fill="#6a6a6a", stroke="#2a2a2a", width=1),
                d.rect(cx + 24 * s, cy + 4 * s, 6 * s, 12 * s, fill="#6a6a6a"), d.rect(cx + 14 * s, cy + 4 * s, 6 * s, 8 * s, fill="#6a6a6a")]
    if n == 5:   # the lantern
        return lantern(d, cx, cy - 52 * s, s * 0.9, lit=True)
    return [d.circle(cx - 16 * s, cy, 10 * s, fill="none", stroke=GOLD, width=5 * s),   # 6: the small brass key
            d.rect(cx - 7 * s, cy - 3 * s, 32 * s, 6 * s, fill=GOLD, stroke="#5a4a1a", width=1),
            d.rect(cx + 18 * s, cy + 3 * s, 5 * s, 8 * s, fill=GOLD)]


def thing(n, scale):
    """The pick-up of item n where it lies."""
    return pickup(DOC, P, n, scale, item_icon)


def door_picture(d, x, y, w, h, opened=False):
    out = [d.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (x - 20, y + h, y + w / 2, w / 2 + 20, w / 2 + 20, x + w + 20, y + w / 2,
                                                           y + h), fill="#2a221c")]
    if opened:
        out.append(d.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (x, y + h, y + w / 2, w / 2, w / 2, x + w, y + w / 2, y + h),
                          fill=d.vgrad("#fff6d8", "#e0e8f0")))
        return out
    out.append(d.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (x, y + h, y + w / 2, w / 2, w / 2, x + w, y + w / 2, y + h),
                      fill=d.vgrad("#7a5230", "#5a3a20"), stroke="#2a1a0e", width=3))
    out += [d.line(xx, y + 30, xx, y + h, "#3e2814", 3) for xx in range(int(x + 40), int(x + w), 40)]
    out += [d.rect(x, yy, w, 14, fill=IRON) for yy in (y + h * 0.35, y + h * 0.75)]
    out += [d.rrect(x + w * 0.76, y + h * 0.5, w * 0.14, h * 0.12, 4, fill=IRON, stroke="#1a1a1a", width=2),
            d.circle(x + w * 0.83, y + h * 0.54, w * 0.025, fill="#0a0a0a"),
            d.rect(x + w * 0.825, y + h * 0.54, w * 0.01, h * 0.035, fill="#0a0a0a")]
    return out


# ---------------------------------------------------------------------------- pick-ups, hotspots

thing(5, 1.0)   # the lantern, on its hook
thing(3, 1.2)   # the crowbar, in the crate
thing(6, 1.0)   # the small key, in the crate
thing(1, 1.3)   # the parchment, in the barrel
thing(2, 1.3)   # the slate, in the gauge's drawer
thing(4, 1.3)   # the door key, in the strongbox
for name, w, h in (("hit1", 240, 330), ("hit2", 180, 240), ("hit3", 150, 150), ("hit4", 190, 150), ("hit5", 240, 360),
                   ("hitstobj1", 300, 120), ("hitstobj3", 90, 90), ("hitstobj4", 420, 160), ("hitstobj2", 110, 110),
                   ("zss6", 150, 150), ("zss1", 200, 170)):
    hotspot(DOC, P + name, w, h)

# ---------------------------------------------------------------------------- props and puzzles

# The crate's lock: three dials n1..n3 of four symbols; frame 2 the crate open.
sym(P + "dial", [part(80, 80, lambda d, k=k: [d.rrect(2, 2, 76, 76, 10, fill=d.vgrad("#5a4a3a", "#3a2e24"), stroke=INK, width=2)]
                      + (carved(d, k, 40, 40, 28) if k <= 3 else [d.circle(40, 40, 18, fill="none", stroke="#d8c8a8", width=5)]),
                      frames=[k, k]) for k in range(1, 5)], frames=4)
sym(P + "crate", [part(560, 420, lambda d: crate(d, 40, 80, 480, 300, False), frames=[1, 1]),
                  part(560, 420, lambda d: crate(d, 40, 80, 480, 300, True), frames=[2, 2])],
    [child("n%d" % k, P + "dial", -100 + 100 * (k - 1), -30, frames=[1, 1], hand=True) for k in range(1, 4)]
    + [child("thing3", P + "thing3", -80, 60, frames=[2, 2]), child("thing6", P + "thing6", 90, 60, frames=[2, 2])],
    frames=2, cls="l12_crate")

# The barrel: shut (1), its lid off and the parchment inside (2).
sym(P + "barrel", [part(W, 560, lambda d, o=o: barrel(d, 640, 120, 1.8, o), 0, 0, frames=[f, f]) for f, o in ((1, False), (2, True))],
    [child("thing1", P + "thing1", 640, 150, frames=[2, 2])], frames=2, cls="l12_barrel")

# The gauge behind its locked glass (1); the glass open on the needle (2); the drawer under it
# open on the slate (3).
R = 150
sym(P + "tip", [tap(-8, -8, 16, 16)])
sym(P + "mark", [tap(-22, -22, 44, 44)])
sym(P + "needle", [part(40, 200, lambda d: [d.polygon([20, 0, 30, 170, 20, 190, 10, 170], fill="#2a2a2a"),
                                           d.circle(20, 170, 14, fill=GOLD, stroke=INK, width=2)], 20, 170),
                   tap(-20, -170, 40, 190)],
    [child("h3", P + "tip", 0, -R * 0.8)])
sym(P + "lamp", [part(40, 40, lambda d: [d.circle(20, 20, 14, fill=d.rgrad("#ffe08a", "#c08020"), stroke=INK, width=2)])])
gauge_kids = [child("a%d" % (k + 1), P + "mark", round(math.cos(math.radians(-90 + 60 * k)) * R * 0.8, 1),
                    round(math.sin(math.radians(-90 + 60 * k)) * R * 0.8, 1)) for k in range(MARKS)]
gauge_kids += [child("s%d" % k, P + "lamp", -60 + 60 * (k - 1), R + 50) for k in range(1, 4)]
gauge_kids += [child("smallneedle", P + "needle", 0, 0, hand=True)]
def turn_cue(d, cx, cy, r):
    """A faint curved arrow beside the face: the needle is turned round, dragged."""
    a0, a1 = math.radians(200), math.radians(245)
    x0, y0 = cx + math.cos(a0) * r, cy + math.sin(a0) * r
    x1, y1 = cx + math.cos(a1) * r, cy + math.sin(a1) * r
    tip = [x1 + 10, y1 - 2, x1 - 6, y1 - 12, x1 - 2, y1 + 8]
    return [d.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (x0, y0, r, r, x1, y1), stroke=GOLD, width=5, opacity=0.55),
            d.polygon(tip, fill=GOLD, opacity=0.55)]


sym(P + "gauge", [part(400, 460, lambda d: gauge_face(d, 200, 200, R) + turn_cue(d, 200, 200, R * 1.25), 200, 200)],
    gauge_kids, cls="l12_gauge")


def gauge_case(d, state):
    out = [d.rrect(420, 20, 440, 500, 24, fill=d.vgrad("#5a3a22", "#3a2414"), stroke=INK, width=3)]
    if state == 1:
        out += gauge_face(d, 640, 220, R)
        # the needle behind the glass, pointing up as the room's copy shows it
        out += [d.polygon([640, 50, 650, 220, 640, 240, 630, 220], fill="#2a2a2a"),
                d.circle(640, 220, 14, fill=GOLD, stroke=INK, width=2)]
        out += [d.rrect(460, 60, 360, 340, 20, fill="#c8e0f0", opacity=0.35, stroke="#8aa0b0", width=3),
                d.circle(800, 230, 10, fill=GOLD, stroke=INK, width=2), d.rect(797, 232, 6, 12, fill=INK)]
    out += [d.rrect(470, 430, 340, 70, 8, fill=d.vgrad("#7a4e2a", "#5a361c") if state < 3 else "#1a0e06", stroke=INK, width=2)]
    return out


sym(P + "cover", [part(W, 560, lambda d, s=s: gauge_case(d, s), 0, 0, frames=[s, s]) for s in (1, 2, 3)],
    [child("gauge", P + "gauge", 640, 220, frames=[2, 3]), child("thing2", P + "thing2", 640, 465, frames=[3, 3])],
    frames=3, cls="l12_cover")

# The strongbox in the alcove, its keypad: digits g0..g9, the clear key, the display; frame 2
# open on the door key.
keypad_kids = []
for k, digit in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, "c", 0]):
    col, row = k % 3, k // 3
    name = "clr" if digit == "c" else "g%d" % digit
    keypad_kids.append(child(name, P + "key%s" % digit, -80 + 80 * col, -40 + 66 * row, frames=[1, 1], hand=True))
    sym(P + "key%s" % digit, [tap(-32, -28, 64, 56),
                             part(70, 60, lambda d: [d.rrect(3, 3, 64, 54, 8, fill=d.vgrad("#d0d0d0", "#909090"), stroke=INK, width=2)]),
                             text_art(-30, -24, 60, 48, "C" if digit == "c" else str(digit), 30, "#2a1a0e", "center", True)])
keypad_kids.append({"name": "swp_txt", "text": {"text": "", "size": 34, "color": "#80ff90", "w": 220, "h": 46, "align": "center",
                                                "bold": True}, "x": -110, "y": -130, "frames": [1, 1]})
keypad_kids.append(child("thing4", P + "thing4", 0, 40, frames=[2, 2]))
sym(P + "safe", [part(340, 400, lambda d: [d.rrect(0, 0, 340, 400, 20, fill=d.vgrad("#5a5a5a", "#2e2e2e"), stroke=INK, width=3),
                                           d.rrect(50, 30, 240, 62, 8, fill="#0e1a10", stroke=INK, width=2)], 170, 180, frames=[1, 1]),
                 part(340, 400, lambda d: [d.rrect(0, 0, 340, 400, 20, fill="#1e1e1e", stroke=INK, width=3),
                                           d.rrect(20, 20, 300, 360, 14, fill="#0e0e0e")], 170, 180, frames=[2, 2])],
    keypad_kids, frames=2, cls="l12_safe")


def safe_picture(d, x, y, w, h, opened):
    if opened:
        return [d.rrect(x, y, w, h, w * 0.06, fill="#1e1e1e", stroke=INK, width=2),
                d.rrect(x + w * 0.06, y + h * 0.05, w * 0.88, h * 0.9, w * 0.04, fill="#0e0e0e")]
    return [d.rrect(x, y, w, h, w * 0.06, fill=d.vgrad("#5a5a5a", "#2e2e2e"), stroke=INK, width=2),
            d.rrect(x + w * 0.15, y + h * 0.08, w * 0.7, h * 0.15, 4, fill="#0e1a10")] + [
        d.rrect(x + w * (0.2 + 0.22 * c), y + h * (0.32 + 0.16 * r), w * 0.16, h * 0.12, 2, fill="#a0a0a0")
        for r in range(4) for c in range(3)]


sym(P + "safeview", [part(160, 190, lambda d, o=o: safe_picture(d, 5, 5, 150, 180, o), frames=[f, f])
                     for f, o in ((1, False), (2, True))], frames=2)
sym(P + "alcove", [part(W, 560, lambda d, lit=lit: wine_rack(d, 240, 20, 800, 560, lit), 0, 0, frames=[f, f])
                   for f, lit in ((1, False), (2, True))],
    [child("safeview", P + "safeview", 640, 457, frames=[2, 2], scale=0.8),
     child("zss1", P + "zss1", 640, 457, frames=[2, 2], hand=True)], frames=2, cls="l12_alcove")

# The door: its lock close-up (the door clip) and the door wall (the end clip).
def door_lock(d, state):
    out = [d.rect(340, 0, 600, 560, fill=d.vgrad("#7a5230", "#5a3a20"), stroke=INK, width=3),
           d.rrect(560, 180, 160, 240, 16, fill=d.vgrad("#5a5a5a", "#2e2e2e"), stroke=INK, width=3),
           d.circle(640, 350, 16, fill="#0a0a0a"), d.rect(632, 350, 16, 40, fill="#0a0a0a")]
    if state >= 2:
        out += item_icon(d, 4, 1.6, 680 if state == 2 else 640, 362)
    return out


sym(P + "door", [part(W, 560, lambda d, s=s: door_lock(d, s), 0, 0, frames=[s, s]) for s in (1, 2, 3)], frames=3, cls="l12_doorclip")
sym(P + "end", [part(W, 560, lambda d, s=s: door_picture(d, 500, 100, 280, 460, s == 4), 0, 0, frames=[s, s]) for s in (1, 2, 3, 4)],
    frames=4, cls="l12_end")

# View copies in the overview: the crate, the barrel, the wine rack's alcove.
sym(P + "crateview", [part(200, 170, lambda d, o=o: crate(d, 20, 40, 160, 110, o), frames=[f, f]) for f, o in ((1, False), (2, True))],
    frames=2)
sym(P + "barrelview", [part(200, 260, lambda d, o=o: barrel(d, 100, 20, 0.95, o), frames=[f, f]) for f, o in ((1, False), (2, True))],
    frames=2)
sym(P + "rackview", [part(260, 360, lambda d, lit=lit: wine_rack(d, 10, 10, 240, 340, lit), frames=[f, f])
                     for f, lit in ((1, False), (2, True))], frames=2)

# ---------------------------------------------------------------------------- the panels


def parchment(d):
    """The gauge drawn on the parchment: dots beside three of its marks."""
    out = panel_frame(d, "#e8d8b0")
    cx, cy, r = 312, 240, 150
    out += [d.circle(cx, cy, r, fill="none", stroke="#6a4a2a", width=4)]
    for k in range(MARKS):
        a = math.radians(-90 + 360 * k / MARKS)
        out.append(d.circle(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8, 10, fill="#6a4a2a"))
    for n, mark in enumerate(NEEDLE_ORDER, 1):
        a = math.radians(-90 + 360 * (mark - 1) / MARKS)
        for j in range(n):
            rr = r * 1.0 + 16
            spread = (j - (n - 1) / 2) * 0.16
            out.append(d.circle(cx + math.cos(a + spread) * rr, cy + math.sin(a + spread) * rr, 7, fill="#a02a1e"))
    return out


def slate(d):
    """The slate: tally marks in four groups, 4 2 6 1."""
    out = panel_frame(d, "#2e3438")
    chalk, step, gap = "#e8e8e0", 22, 100

    def width(n):
        return step * (min(n, 4) - 1) + (36 * (n - 5) if n > 5 else 0) if n > 1 else 0

    x = (624 - sum(width(int(c)) for c in CODE) - gap * (len(CODE) - 1)) / 2
    for n in (int(c) for c in CODE):
        for k in range(min(n, 4)):
            out.append(d.line(x + k * step, 180, x + k * step, 300, chalk, 5))
        if n >= 5:   # the fifth stroke across the first four, the rest close beside the gate
            out.append(d.line(x - 10, 290, x + 3 * step + 10, 190, chalk, 5))
            for k in range(n - 5):
                out.append(d.line(x + 3 * step + 36 * (k + 1), 180, x + 3 * step + 36 * (k + 1), 300, chalk, 5))
        x += width(n) + gap
    return out


panels = [("l12_panel1", [part(640, 520, parchment, 312, 270, frames=[1, 2])], []),
          ("l12_panel2", [part(640, 520, slate, 312, 270, frames=[1, 2])], [])]

# ---------------------------------------------------------------------------- the scenes


def overview(d):
    out = cellar_back(d)
    out += door_picture(d, 540, 200, 200, 360)
    out += [d.line(900, 0, 900, 90, IRON, 4), d.path("M900 90 q0 20 20 20", stroke=IRON, width=4)]
    return out


def stones_scene(d):
    out = cellar_back(d, 620, seed=3)
    for k, kind in enumerate(CRATE_ANSWER):
        x = 440 + k * 200
        out += [d.rrect(x - 60, 40, 120, 100, 12, fill=shade(STONE, 0.1), stroke=shade(STONE, -0.5), width=2)]
        out += carved(d, kind, x, 90, 36, fill=shade(STONE, -0.45))
    return out


art = [scene_part(lambda d: cellar_back(d, 640, 7) + [d.rect(300, 60, 680, 520, fill="#3a2a1a", stroke="#24160c", width=4)], [8, 8]),
       scene_part(overview, [1, 1]), scene_part(lambda d: cellar_back(d, 700, 1), [2, 2]),
       scene_part(lambda d: cellar_back(d, 600, 2), [3, 3]), scene_part(lambda d: cellar_back(d, 560, 4), [4, 4]),
       scene_part(lambda d: cellar_back(d, 560, 5), [5, 5]), scene_part(stones_scene, [6, 6]),
       scene_part(lambda d: cellar_back(d, 560, 6), [7, 7])]
kids = [
    # bg1: the wine rack, the barrel, the gauge on the wall, the crate, the door; the lantern
    child("rackview", P + "rackview", 160, 370, frames=[1, 1]),
    child("barrelview", P + "barrelview", 410, 430, frames=[1, 1]),
    child("crateview", P + "crateview", 1060, 475, frames=[1, 1]),
    child("gaugeview", P + "gaugeview", 1060, 220, frames=[1, 1]),
    child("thing5", P + "thing5", 920, 150, frames=[1, 1]),
    child("hit1", P + "hit1", 160, 370, frames=[1, 1], hand=True),
    child("hit2", P + "hit2", 410, 430, frames=[1, 1], hand=True),
    child("hit3", P + "hit3", 1060, 220, frames=[1, 1], hand=True),
    child("hit4", P + "hit4", 1060, 475, frames=[1, 1], hand=True),
    child("hit5", P + "hit5", 640, 380, frames=[1, 1], hand=True),
    # zoom1: the wine rack and its dark alcove
    child("alcove", P + "alcove", 0, 0, frames=[2, 2]),
    child("hitstobj4", P + "hitstobj4", 640, 490, frames=[2, 2], hand=True),
    # zoom2: the barrel and its lid
    child("barrel", P + "barrel", 0, 0, frames=[3, 3]),
    child("hitstobj1", P + "hitstobj1", 640, 150, frames=[3, 3], hand=True),
    # zoom3: the gauge's case and its little lock
    child("cover", P + "cover", 0, 0, frames=[4, 4]),
    child("hitstobj3", P + "hitstobj3", 800, 236, frames=[4, 4], hand=True),
    # zoom4: the door's lock (the door clip), its keyhole
    child("fdoor", P + "door", 0, 0, frames=[5, 5]),
    child("hitstobj2", P + "hitstobj2", 640, 370, frames=[5, 5], hand=True),
    # zoom5: the crate under the carved stones
    child("crate", P + "crate", 640, 360, frames=[6, 6]),
    # zoom6: the door wall (the end clip) and the link to its lock
    child("fdoor", P + "end", 0, 0, frames=[7, 7]),
    child("zss6", P + "zss6", 500 + 280 * 0.83, 100 + 460 * 0.56, frames=[7, 7], hand=True),
    # zoom7: the strongbox in the alcove, its keypad
    child("safe", P + "safe", 640, 300, frames=[8, 8]),
]
sym(P + "gaugeview", [part(140, 140, lambda d: gauge_face(d, 70, 70, 52)
                          + [d.polygon([70, 30, 74, 70, 70, 76, 66, 70], fill="#2a2a2a"), d.circle(70, 70, 5, fill=GOLD)])])
kids += controls(DOC, P, "#8a6a4a", {1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 1}, lambda d, n, f: item_icon(d, n, 1.0), panels)
sym("level12", art, kids, frames=8, cls="level12", labels=LABELS)

# ---------------------------------------------------------------------------- the room as data

ROOM = {
    "layout": "levels3to5",
    "items": 6,
    "panels": [{"clueFlag": "cl1"}, {"clueFlag": "cl2"}],
    "links": ["zoom1", "zoom2", "zoom3", "zoom5", "zoom6"],
    "clues": [{"openFlag": "open2", "onceFlag": "fr1", "items": [1]},
              {"openFlag": "open3", "onceFlag": "fr2", "items": [2]}],
    "exit": {"doorScene": "zoom4", "exitScene": "zoom6", "doorItem": 4, "doorHotspot": 2, "doorFlag": "use2",
             "exitLink": "zss6"},
    "exitClips": {"door": "l12_doorclip", "end": "l12_end"},
    "scenes": [
        {"label": "bg1", "overview": True, "pickups": ["thing5"]},
        {"label": "zoom1", "parent": "bg1", "hotspots": ["hitstobj4"]},
        {"label": "zoom2", "parent": "bg1", "hotspots": ["hitstobj1"]},
        {"label": "zoom3", "parent": "bg1", "hotspots": ["hitstobj3"]},
        {"label": "zoom4", "parent": "zoom6", "hotspots": ["hitstobj2"]},
        {"label": "zoom5", "parent": "bg1"},
        {"label": "zoom6", "parent": "bg1", "links": [{"hotspot": "zss6", "to": "zoom4"}]},
        {"label": "zoom7", "parent": "zoom1"},
    ],
    "restores": [
        {"path": "crate", "frames": [["open1", 2]]},
        {"path": "crateview", "frames": [["open1", 2]]},
        {"path": "barrel", "frames": [["use1", 2]]},
        {"path": "barrelview", "frames": [["use1", 2]]},
        {"path": "cover", "frames": [["use3", 2], ["open2", 3]]},
        {"path": "alcove", "frames": [["use4", 2]]},
        {"path": "alcove.safeview", "frames": [["open3", 2]]},
        {"path": "safe", "frames": [["open3", 2]]},
        {"path": "rackview", "frames": [["use4", 2]]},
    ],
    "uses": [
        {"item": 3, "hotspot": 1, "scene": "zoom2", "flag": "use1", "moves": [["barrel", 2]], "hideHotspot": True},
        {"item": 6, "hotspot": 3, "scene": "zoom3", "flag": "use3", "moves": [["cover", 2]], "hideHotspot": True},
        {"item": 5, "hotspot": 4, "scene": "zoom1", "flag": "use4", "moves": [["alcove", 2]], "hideHotspot": True},
    ],
    "props": [
        {"class": "l12_barrel", "rules": [{"rule": "pickup", "frame": 2, "child": "thing1"}]},
        {"class": "l12_cover", "rules": [{"rule": "pickup", "frame": 3, "child": "thing2"}]},
        {"class": "l12_alcove", "rules": [{"rule": "link", "frame": 2, "child": "zss1", "to": "zoom7"}]},
    ],
    "puzzles": [
        {"class": "l12_crate", "family": "diallock",
         "params": {"cellPrefix": "n", "frames": 4, "answers": CRATE_ANSWER,
                    "success": {"delayMs": 300, "openFlag": "open1", "selfFrame": 2}},
         "rules": [{"rule": "pickup", "frame": 2, "child": "thing3"}, {"rule": "pickup", "frame": 2, "child": "thing6"}]},
        {"class": "l12_gauge", "family": "needle",
         "params": {"steps": [{"mark": "a%d" % m, "lights": ["s%d" % j for j in range(1, n + 1)]}
                              for n, m in enumerate(NEEDLE_ORDER, 1)],
                    "gates": ["cl1"], "needle": "smallneedle", "tip": "h3", "glowMs": 1500,
                    "success": {"delayMs": 0, "openFlag": "open2", "freefun": 1, "prop": "cover", "propFrame": 3}}},
        {"class": "l12_safe", "family": "keypad",
         "params": {"digitPrefix": "g", "clear": "clr", "display": "swp_txt", "code": CODE, "gates": ["cl2"],
                    "success": {"delayMs": 0, "openFlag": "open3", "freefun": 2, "selfFrame": 2, "interAd": "inStep"}},
         "rules": [{"rule": "pickup", "frame": 2, "child": "thing4"}]},
    ],
}

write_package(OUT, 12, ROOM, DOC)
