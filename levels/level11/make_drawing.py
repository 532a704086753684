#!/usr/bin/env python3
"""Writes packages/level11.json: level 11, the reading room, as a level package (its room as
data, its drawing with the art inline; docs/packages.md).

Run from anywhere:  python3 levels/level11/make_drawing.py [--out DIR]
Without --out it writes the repo's packages/level11.json and the package's digest into
shell/Settings.cpp; with --out DIR it writes DIR/packages/level11.json only.

The way out: the small key under the rug opens the wall cabinet; its colour board, three rows
made one colour each and all different, gives the screwdriver; the screwdriver takes the
painting down, behind it a note (three candles, seven stars, five moons); the bulb from the
shelf lights the desk lamp, and in its light the drawer's dials take 3 7 5; the drawer holds a
card of symbols, the layout the shelf box's tiles must be shifted to; the box gives the door
key.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from svgkit import Drawing, child, out_folder, shade, star_points, text_art  # noqa: E402
from packagekit import H, W, controls, pickup, hotspot, panel_frame, part, scene_part, tap, write_package  # noqa: E402

OUT = out_folder(description="Writes level 11's package.")
DOC = Drawing()
sym = DOC.symbol
P = "l11_"

WALL = "#2f4a3a"
WOOD = "#6b4423"
BRASS = "#d9a441"
INK = "#2a1a0e"
COLOURS = ["#c0392b", "#2e8b57", "#2e6fa8"]   # the board's three colours: red, green, blue
LABELS = {"bg1": 1, "zoom1": 2, "zoom2": 3, "zoom3": 4, "zoom4": 5, "zoom5": 6, "zoom6": 7}


# ---------------------------------------------------------------------------- pictures

def room_back(d, floor=560):
    """The green wall with wainscoting and the wood floor, as every scene of the room shows."""
    out = [d.rect(0, 0, W, floor, fill=d.vgrad(shade(WALL, 0.12), shade(WALL, -0.25)))]
    out += [d.rect(x, 0, 3, floor - 160, fill=shade(WALL, -0.3), opacity=0.35) for x in range(0, W, 40)]
    out += [d.rect(0, floor - 160, W, 160, fill=d.vgrad("#5e3a22", "#43281a")),
            d.rect(0, floor - 164, W, 10, fill="#7a4e30")]
    out += [d.rrect(x, floor - 140, 120, 120, 6, fill="#4e3020", stroke="#2e1a10", width=2) for x in range(30, W, 160)]
    out += [d.rect(0, floor, W, H - floor, fill=d.vgrad("#8a5a34", "#5a3820")), d.rect(0, floor - 8, W, 14, fill="#3e2414")]
    out += [d.line(0, y, W, y, "#3e2414", 2, opacity=0.5) for y in range(floor + 30, H, 40)]
    return out


def symbol_shape(d, kind, cx, cy, r, fill):
    """The three symbols of the shelf box and its card: a moon, a star, a sun."""
    if kind == 1:
        return [d.circle(cx, cy, r, fill=fill), d.circle(cx + r * 0.45, cy - r * 0.2, r * 0.85, fill="#1e2a40")]
    if kind == 2:
        return [d.polygon(star_points(cx, cy, r, r * 0.45), fill=fill)]
    return [d.circle(cx, cy, r * 0.55, fill=fill)] + [
        d.line(cx + r * 0.7 * c, cy + r * 0.7 * s, cx + r * c, cy + r * s, fill, r * 0.18)
        for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]


def bookshelf(d, x, y, w, h):
    out = [d.shadow(x + w / 2, y + h + 6, w * 0.55, 12),
           d.rect(x, y, w, h, fill=d.vgrad(shade(WOOD, 0.1), shade(WOOD, -0.2)), stroke=shade(WOOD, -0.55), width=3),
           d.rect(x + w * 0.05, y + h * 0.04, w * 0.9, h * 0.92, fill=shade(WOOD, -0.45))]
    colours = ["#b23a3a", "#2e6fa8", "#3f8f55", "#d9a441", "#7a4fb5", "#c96f3a"]
    for row in range(3):
        y0 = y + h * (0.04 + row * 0.31)
        sy = y0 + h * 0.28
        bx = x + w * 0.08
        k = row * 2
        while bx < x + w * (0.45 if row == 1 else 0.85):
            bw = w * (0.06 + 0.02 * (k % 3))
            bh = h * (0.2 + 0.02 * (k % 4))
            c = colours[k % len(colours)]
            out.append(d.rect(bx, sy - bh, bw, bh, fill=d.hgrad(shade(c, 0.15), shade(c, -0.2)), stroke=shade(c, -0.45), width=1))
            bx += bw + w * 0.01
            k += 1
        out.append(d.rect(x + w * 0.03, sy, w * 0.94, h * 0.03, fill=shade(WOOD, 0.1)))
    return out


def shift_box_closed(d, x, y, w, h):
    """The box on the shelf: a lid of six tiles (as the overview sees it, small)."""
    return [d.rrect(x, y, w, h, w * 0.06, fill=d.vgrad("#8a5a2e", "#5e3a1c"), stroke=INK, width=2)] + [
        d.rrect(x + w * (0.1 + 0.28 * c), y + h * (0.12 + 0.42 * r), w * 0.24, h * 0.34, 3, fill="#1e2a40")
        for r in range(2) for c in range(3)]


def painting(d, x, y, w, h):
    """The painting: a moonlit lake in a gilt frame."""
    return [d.rect(x + 4, y + 6, w, h, fill="#000000", opacity=0.3),
            d.rect(x, y, w, h, fill=d.vgrad(BRASS, shade(BRASS, -0.35)), stroke=shade(BRASS, -0.6), width=2),
            d.rect(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84, fill=d.vgrad("#1c2a4a", "#4a6a8a")),
            d.circle(x + w * 0.7, y + h * 0.3, w * 0.08, fill="#f4f0d8"),
            d.polygon([x + w * 0.08, y + h * 0.92, x + w * 0.35, y + h * 0.5, x + w * 0.6, y + h * 0.92], fill="#243a2e"),
            d.rect(x + w * 0.08, y + h * 0.78, w * 0.84, h * 0.14, fill="#2a4a6a", opacity=0.8)]


def screws(d, x, y, w, h, r):
    return [d.circle(cx, cy, r, fill="#b0b4b8", stroke="#4a4a4a", width=1.5) for cx, cy in
            ((x + r * 2, y + r * 2), (x + w - r * 2, y + r * 2), (x + r * 2, y + h - r * 2), (x + w - r * 2, y + h - r * 2))] + [
        d.line(cx - r * 0.7, cy, cx + r * 0.7, cy, "#4a4a4a", max(1, r * 0.3)) for cx, cy in
        ((x + r * 2, y + r * 2), (x + w - r * 2, y + r * 2), (x + r * 2, y + h - r * 2), (x + w - r * 2, y + h - r * 2))]


def cabinet(d, x, y, w, h, opened):
    """The small wall cabinet: a door with a keyhole, or open on the colour board."""
    out = [d.rect(x + 5, y + 8, w, h, fill="#000000", opacity=0.3),
           d.rrect(x, y, w, h, w * 0.05, fill=d.vgrad("#7a4a26", "#4e2e16"), stroke=INK, width=2)]
    if not opened:
        out += [d.rrect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.88, w * 0.04, fill=d.vgrad("#8e5a30", "#6a401e"),
                        stroke=shade("#6a401e", -0.4), width=1.5),
                d.circle(x + w * 0.82, y + h * 0.5, w * 0.05, fill=BRASS, stroke=INK, width=1),
                d.rect(x + w * 0.81, y + h * 0.5, w * 0.02, h * 0.07, fill=INK)]
    else:
        out += [d.rect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.88, fill="#2a1a0e"),
                d.polygon([x, y + h * 0.04, x - w * 0.3, y - h * 0.04, x - w * 0.3, y + h * 1.04, x, y + h * 0.96],
                          fill=d.vgrad("#8e5a30", "#6a401e"), stroke=INK, width=1.5)]
        # Inside the door, painted: the board as it opens, a row of one colour each, no two alike.
        r = w * 0.035
        for row, k in enumerate((3, 2, 1)):
            for col in range(3):
                out += board_mark(d, k, x - w * (0.24 - 0.09 * col), y + h * (0.25 + 0.25 * row), r)
    return out


def board_mark(d, k, cx, cy, r):
    """Colour k of the board (1 red circle, 2 green square, 3 blue triangle), small."""
    c = COLOURS[k - 1]
    if k == 1:
        return [d.circle(cx, cy, r, fill=c, stroke=INK, width=1)]
    if k == 2:
        return [d.rect(cx - r, cy - r, 2 * r, 2 * r, fill=c, stroke=INK, width=1)]
    return [d.polygon([cx, cy - r * 1.1, cx + r * 1.1, cy + r * 0.9, cx - r * 1.1, cy + r * 0.9], fill=c, stroke=INK, width=1)]


def lamp(d, cx, base_y, s, lit):
    """The desk lamp: a brass foot and a green shade; lit, a bulb glows under it."""
    out = []
    if lit:
        out.append(d.ellipse(cx, base_y - 40 * s, 150 * s, 110 * s, fill=d.rgrad("#fff3c4", "#fff3c4", inner_opacity=0.55,
                                                                                outer_opacity=0)))
    out += [d.ellipse(cx, base_y, 40 * s, 10 * s, fill=shade(BRASS, -0.2), stroke=INK, width=1.5),
            d.rect(cx - 4 * s, base_y - 110 * s, 8 * s, 110 * s, fill=BRASS, stroke=INK, width=1),
            d.path("M%s %s L%s %s L%s %s L%s %s Z" % (cx - 50 * s, base_y - 100 * s, cx + 50 * s, base_y - 100 * s,
                                                      cx + 30 * s, base_y - 150 * s, cx - 30 * s, base_y - 150 * s),
                   fill=d.vgrad("#3f8f55", "#2a6a3c"), stroke="#17401f", width=2)]
    if lit:
        out.append(d.ellipse(cx, base_y - 96 * s, 16 * s, 10 * s, fill="#fffbe8"))
    else:
        out.append(d.ellipse(cx, base_y - 98 * s, 10 * s, 5 * s, fill="#1a1a1a"))   # the empty socket
    return out


def desk(d, x, y, w, h, state):
    """The desk with its drawer: dark (1), lit (2), the drawer open (3)."""
    out = [d.shadow(x + w / 2, y + h + 4, w * 0.55, 14),
           d.rect(x, y, w, h * 0.12, fill=d.vgrad("#9a6a3e", "#7a4e2a"), stroke=INK, width=2),
           d.rect(x + w * 0.03, y + h * 0.12, w * 0.94, h * 0.5, fill=d.vgrad("#7a4e2a", "#5a361c"), stroke=INK, width=2),
           d.rect(x + w * 0.05, y + h * 0.62, w * 0.07, h * 0.38, fill="#5a361c", stroke=INK, width=1.5),
           d.rect(x + w * 0.88, y + h * 0.62, w * 0.07, h * 0.38, fill="#5a361c", stroke=INK, width=1.5)]
    dx, dy, dw, dh = x + w * 0.2, y + h * 0.18, w * 0.6, h * 0.38
    if state == 3:
        out += [d.rect(dx - w * 0.02, dy + dh * 0.2, dw + w * 0.04, dh, fill="#3a2210", stroke=INK, width=2),
                d.rect(dx, dy + dh * 0.2, dw, dh * 0.25, fill="#24140a")]
    else:
        out += [d.rrect(dx, dy, dw, dh, 6, fill=d.vgrad("#8e5a30", "#6a401e"), stroke=INK, width=2),
                d.rrect(dx + dw * 0.42, dy + dh * 0.1, dw * 0.16, dh * 0.12, 3, fill=BRASS, stroke=INK, width=1)]
    return out


def door_picture(d, x, y, w, h, state=1):
    """The door at the end of the room: shut (1..3) or open on daylight (4)."""
    out = [d.rect(x - 14, y - 14, w + 28, h + 14, fill="#4a2c18")]
    if state == 4:
        out += [d.rect(x, y, w, h, fill=d.vgrad("#fff6d8", "#f0d890")),
                d.polygon([x, y, x + w * 0.28, y + h * 0.05, x + w * 0.28, y + h * 0.97, x, y + h], fill="#7a4424",
                          stroke=INK, width=2)]
        return out
    out += [d.rect(x, y, w, h, fill=d.vgrad("#8a5230", "#6a3a1e"), stroke=INK, width=2),
            d.rrect(x + w * 0.12, y + h * 0.06, w * 0.76, h * 0.38, 6, fill="none", stroke=shade("#6a3a1e", -0.4), width=3),
            d.rrect(x + w * 0.12, y + h * 0.52, w * 0.76, h * 0.42, 6, fill="none", stroke=shade("#6a3a1e", -0.4), width=3),
            d.circle(x + w * 0.85, y + h * 0.52, w * 0.05, fill=BRASS, stroke=INK, width=1.5),
            d.rrect(x + w * 0.82, y + h * 0.56, w * 0.06, h * 0.06, 2, fill=BRASS, stroke=INK, width=1),
            d.rect(x + w * 0.845, y + h * 0.575, w * 0.012, h * 0.03, fill=INK)]
    return out


def item_icon(d, n, scale=1.0, cx=50, cy=50):
    """Item n drawn around (cx, cy), the same in the strip, the room and the panels."""
    s = scale
    if n == 1:   # the note, folded
        return [d.polygon([cx - 30 * s, cy - 22 * s, cx + 30 * s, cy - 26 * s, cx + 32 * s, cy + 24 * s, cx - 28 * s, cy + 26 * s],
                          fill="#f3e7c9", stroke="#8a7a5a", width=2),
                d.line(cx - 28 * s, cy, cx + 31 * s, cy - 2 * s, "#b0a07a", 2)]
    if n == 2:   # the card of symbols, face down
        return [d.rrect(cx - 30 * s, cy - 22 * s, 60 * s, 44 * s, 5 * s, fill="#e8d8b0", stroke="#7a5a2a", width=2),
                d.rrect(cx - 24 * s, cy - 16 * s, 48 * s, 32 * s, 3 * s, fill="none", stroke="#b08a4a", width=2)]
    if n == 3:   # the screwdriver
        return [d.rrect(cx - 36 * s, cy - 9 * s, 34 * s, 18 * s, 6 * s, fill=d.vgrad("#e05a3a", "#a0321e"), stroke=INK, width=1.5),
                d.rect(cx - 2 * s, cy - 3 * s, 34 * s, 6 * s, fill="#c0c4c8", stroke="#4a4a4a", width=1),
                d.rect(cx + 30 * s, cy - 5 * s, 6 * s, 10 * s, fill="#9a9ea2")]
    if n == 4:   # the door key, brass
        return [d.circle(cx - 22 * s, cy, 14 * s, fill="none", stroke=BRASS, width=7 * s),
                d.rect(cx - 9 * s, cy - 4 * s, 44 * s, 8 * s, fill=BRASS, stroke=shade(BRASS, -0.5), width=1),
                d.rect(cx + 24 * s, cy + 4 * s, 6 * s, 12 * s, fill=BRASS), d.rect(cx + 14 * s, cy + 4 * s, 6 * s, 8 * s, fill=BRASS)]
    if n == 5:   # the bulb
        return [d.circle(cx, cy - 8 * s, 20 * s, fill=d.rgrad("#fffbe8", "#f0e0a0"), stroke="#a09060", width=2),
                d.rect(cx - 9 * s, cy + 10 * s, 18 * s, 16 * s, fill="#b0b4b8", stroke="#5a5a5a", width=1.5),
                d.line(cx - 9 * s, cy + 16 * s, cx + 9 * s, cy + 16 * s, "#5a5a5a", 1.5)]
    # 6: the small key, silver
    return [d.circle(cx - 16 * s, cy, 10 * s, fill="none", stroke="#c0c4c8", width=5 * s),
            d.rect(cx - 7 * s, cy - 3 * s, 32 * s, 6 * s, fill="#c0c4c8", stroke="#5a5a5a", width=1),
            d.rect(cx + 18 * s, cy + 3 * s, 5 * s, 8 * s, fill="#c0c4c8")]


def thing(n, scale):
    """The pick-up of item n where it lies."""
    return pickup(DOC, P, n, scale, item_icon)


# ---------------------------------------------------------------------------- pick-ups and hotspots

thing(5, 1.2)   # the bulb, on the shelf
thing(6, 0.9)   # the small key, by the rug
thing(1, 1.3)   # the note, in the niche behind the painting
thing(2, 1.3)   # the card, in the drawer
thing(3, 1.3)   # the screwdriver, in the cabinet
thing(4, 1.3)   # the door key, in the box
for name, w, h in (("hit1", 260, 360), ("hit2", 300, 200), ("hit3", 130, 160), ("hit4", 150, 140), ("hit5", 210, 370),
                   ("hitstobj1", 420, 320), ("hitstobj3", 150, 150), ("hitstobj4", 90, 90), ("hitstobj2", 110, 110),
                   ("zss6", 150, 150)):
    hotspot(DOC, P + name, w, h)

# ---------------------------------------------------------------------------- props

# The colour board in the open cabinet: rows rec1..rec3 of cells r1..r3; frame 2 the
# compartment behind it, the screwdriver inside.
sym(P + "cell", [part(84, 84, lambda d, c=c, k=k: [
    d.rrect(2, 2, 80, 80, 10, fill=d.vgrad(shade(c, 0.2), shade(c, -0.25)), stroke=INK, width=2)]
    + [[], [d.circle(42, 42, 16, fill="#ffffff", opacity=0.5)], [d.rect(26, 26, 32, 32, fill="#ffffff", opacity=0.5)],
       [d.polygon([42, 22, 62, 60, 22, 60], fill="#ffffff", opacity=0.5)]][k],
    frames=[k, k]) for k, c in enumerate(COLOURS, 1)], frames=3)
sym(P + "row", [], [child("r%d" % k, P + "cell", -100 + 100 * (k - 1), 0, hand=True) for k in range(1, 4)])
sym(P + "board", [part(360, 360, lambda d: [d.rrect(0, 0, 360, 360, 16, fill="#3a2412", stroke=INK, width=3)], frames=[1, 1]),
                  part(360, 360, lambda d: [d.rrect(0, 0, 360, 360, 16, fill="#24140a", stroke=INK, width=3),
                                            d.rrect(30, 30, 300, 300, 10, fill="#1a0e06")], frames=[2, 2])],
    [child("rec%d" % k, P + "row", 0, -100 + 100 * (k - 1), frames=[1, 1]) for k in range(1, 4)]
    + [child("thing3", P + "thing3", 0, 40, frames=[2, 2])], frames=2, cls="l11_board")
sym(P + "cab", [part(520, 520, lambda d: cabinet(d, 160, 20, 300, 480, False), 310, 260, frames=[1, 1]),
                part(520, 520, lambda d: cabinet(d, 160, 20, 300, 480, True), 310, 260, frames=[2, 2])],
    [child("board", P + "board", 0, 0, frames=[2, 2], scale=0.8)], frames=2)

# The shelf box: tiles f1..f6 (a moon, a star, a sun), buttons b1..b10 around its lines; frame
# 2 the box open, the door key inside.
sym(P + "tile", [part(96, 96, lambda d, k=k: [d.rrect(3, 3, 90, 90, 12, fill="#1e2a40", stroke=BRASS, width=3)]
                      + symbol_shape(d, k, 48, 48, 30, ["#f4f0d8", "#f0c850", "#f09040"][k - 1]), frames=[k, k])
                 for k in range(1, 4)], frames=3)
ARROW = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}


def arrow_button(way):
    dx, dy = ARROW[way]
    def draw(d):
        pts = [(dx * 22, dy * 22), (-dy * 18 - dx * 12, dx * 18 - dy * 12), (dy * 18 - dx * 12, -dx * 18 - dy * 12)]
        return [d.circle(36, 36, 30, fill=d.vgrad("#8a5a2e", "#5e3a1c"), stroke=INK, width=2),
                d.polygon([v for x, y in pts for v in (36 + x, 36 + y)], fill=BRASS)]
    return sym(P + "arrow_" + way, [tap(-34, -34, 68, 68), part(72, 72, draw)])


for way in ARROW:
    arrow_button(way)
COLS_X = [-105, 0, 105]
ROWS_Y = [-55, 55]
box_kids = [child("f%d" % (r * 3 + c + 1), P + "tile", COLS_X[c], ROWS_Y[r], frames=[1, 1]) for r in range(2) for c in range(3)]
buttons = ([("up", COLS_X[c], -150) for c in range(3)] + [("right", 200, ROWS_Y[r]) for r in range(2)]
           + [("down", COLS_X[c], 150) for c in (2, 1, 0)] + [("left", -200, ROWS_Y[r]) for r in (1, 0)])
box_kids += [child("b%d" % k, P + "arrow_" + way, x, y, frames=[1, 1], hand=True) for k, (way, x, y) in enumerate(buttons, 1)]
box_kids += [child("thing4", P + "thing4", 0, 20, frames=[2, 2])]
sym(P + "box", [part(520, 400, lambda d: [d.shadow(260, 380, 240, 14),
                                          d.rrect(20, 20, 480, 350, 24, fill=d.vgrad("#8a5a2e", "#5e3a1c"), stroke=INK, width=3),
                                          d.rrect(50, 50, 420, 290, 14, fill="#3a2412")], frames=[1, 1]),
                part(520, 400, lambda d: [d.shadow(260, 380, 240, 14),
                                          d.rrect(20, 120, 480, 250, 24, fill=d.vgrad("#8a5a2e", "#5e3a1c"), stroke=INK, width=3),
                                          d.rrect(50, 140, 420, 200, 14, fill="#24140a"),
                                          d.rrect(20, 10, 480, 110, 20, fill=d.vgrad("#9a6a3e", "#7a4e2a"), stroke=INK, width=3)],
                     frames=[2, 2])],
    box_kids, frames=2, cls="l11_box")

# The drawer's dial lock: three wheels n1..n3 of the digits 1..9 and 0 (frame 10), lit by the lamp.
sym(P + "wheel", [part(70, 90, lambda d: [d.rrect(2, 2, 66, 86, 10, fill=d.vgrad("#f0e8d0", "#b8a888"), stroke=INK, width=2)])]
    + [text_art(-30, -26, 60, 52, str(k % 10), 40, "#2a1a0e", "center", True, [k, k]) for k in range(1, 11)], frames=10)
sym(P + "lock", [part(280, 130, lambda d: [d.rrect(0, 0, 280, 130, 16, fill=d.vgrad("#c8a040", "#8a6a20"), stroke=INK, width=3)])],
    [child("n%d" % k, P + "wheel", -85 + 85 * (k - 1), 0, hand=True) for k in range(1, 4)], cls="l11_lock")
def dark_lock(d):
    """The drawer's dial lock as the dark shows it: its plate and three wheels, unreadable."""
    return [d.rrect(528, 368, 224, 104, 13, fill="#8a6a20", stroke=INK, width=2)] + [
        d.rrect(544 + 68 * k, 384, 56, 72, 8, fill="#b8a888", stroke=INK, width=1.5) for k in range(3)]


sym(P + "desk", [part(W, 560, lambda d, s=s: desk(d, 240, 300, 800, 260, s) + lamp(d, 900, 300, 1.5, s > 1)
                      + (dark_lock(d) + [d.rect(0, 0, W, 560, fill="#000000", opacity=0.6)] if s == 1 else []), 0, 0,
                      frames=[s, s])
                 for s in (1, 2, 3)],
    [child("lock1", P + "lock", 640, 420, frames=[2, 2], scale=0.8),
     child("thing2", P + "thing2", 640, 420, frames=[3, 3])], frames=3, cls="l11_desk")

# The painting: on the wall, its four screws (1); taken down, the niche with the note (2).
sym(P + "painting", [part(W, 560, lambda d: painting(d, 440, 80, 400, 300) + screws(d, 440, 80, 400, 300, 10), 0, 0, frames=[1, 1]),
                     part(W, 560, lambda d: [d.rrect(540, 150, 200, 140, 10, fill="#1a1008", stroke="#3a2414", width=4)]
                          + painting(d, 880, 260, 260, 200), 0, 0, frames=[2, 2])],
    [child("thing1", P + "thing1", 640, 230, frames=[2, 2])], frames=2, cls="l11_painting")

# The door close-up (door scene): the lock, the key going in and turning.
def door_lock(d, state):
    out = [d.rect(340, 0, 600, 560, fill=d.vgrad("#8a5230", "#6a3a1e"), stroke=INK, width=3),
           d.rrect(560, 180, 160, 240, 16, fill=d.vgrad(BRASS, shade(BRASS, -0.35)), stroke=INK, width=3),
           d.circle(640, 260, 28, fill=shade(BRASS, 0.2), stroke=INK, width=2),
           d.circle(640, 350, 16, fill=INK), d.rect(632, 350, 16, 40, fill=INK)]
    if state >= 2:
        out += item_icon(d, 4, 1.6, 680 if state == 2 else 640, 362)
    return out


sym(P + "door", [part(W, 560, lambda d, s=s: door_lock(d, s), 0, 0, frames=[s, s]) for s in (1, 2, 3)], frames=3,
    cls="l11_doorclip")
sym(P + "end", [part(W, 560, lambda d, s=s: door_picture(d, 500, 120, 280, 440, 4 if s == 4 else 1), 0, 0, frames=[s, s])
                for s in (1, 2, 3, 4)], frames=4, cls="l11_end")

# View copies in the overview: the cabinet (shut, open), the painting (hung, down), the lamp.
sym(P + "cabview", [part(140, 180, lambda d: cabinet(d, 20, 10, 100, 160, False), frames=[1, 1]),
                    part(140, 180, lambda d: cabinet(d, 20, 10, 100, 160, True)
                         + [d.rect(32, 24, 76, 132, fill=COLOURS[1], opacity=0.4)], frames=[2, 2])], frames=2)
sym(P + "paintview", [part(160, 160, lambda d: painting(d, 10, 10, 140, 110), frames=[1, 1]),
                      part(160, 160, lambda d: [d.rrect(50, 40, 60, 44, 4, fill="#1a1008")], frames=[2, 2])], frames=2)
sym(P + "lampview", [part(120, 120, lambda d, lit=lit: lamp(d, 60, 110, 0.6, lit), frames=[f, f])
                     for f, lit in ((1, False), (2, True))], frames=2)

# ---------------------------------------------------------------------------- the panels


def note(d):
    """The note: three candles, seven stars, five moons, in rows."""
    out = panel_frame(d)
    for k in range(3):
        x = 190 + k * 90
        out += [d.rect(x - 12, 110, 24, 60, fill="#f0e8d0", stroke=INK, width=2),
                d.path("M%d 110 Q%d 90 %d 80 Q%d 92 %d 110" % (x - 6, x - 8, x, x + 8, x + 6), fill="#f0a030")]
    for k in range(7):
        out.append(d.polygon(star_points(110 + k * 68, 260, 24, 11), fill="#c89a30", stroke=INK, width=1.5))
    for k in range(5):
        cx = 160 + k * 78
        out += [d.circle(cx, 370, 26, fill="#3a4a6a"), d.circle(cx + 12, 362, 22, fill="#f3e7c9")]
    return out


def card(d):
    """The card: the box's six tiles as they must stand."""
    out = panel_frame(d, "#e8d8b0")
    goal = GOAL
    for r in range(2):
        for c in range(3):
            x, y = 192 + c * 120, 160 + r * 140
            out += [d.rrect(x - 50, y - 50, 100, 100, 12, fill="#1e2a40", stroke=BRASS, width=3)]
            out += symbol_shape(d, goal[r * 3 + c], x, y, 32, ["#f4f0d8", "#f0c850", "#f09040"][goal[r * 3 + c] - 1])
    return out


START = [1, 2, 3, 2, 3, 1]
GOAL = [3, 1, 2, 1, 3, 2]      # four shifts from the start, no fewer
panels = [("l11_panel1", [part(640, 520, note, 312, 270, frames=[1, 2])], []),
          ("l11_panel2", [part(640, 520, card, 312, 270, frames=[1, 2])], [])]


# ---------------------------------------------------------------------------- the scenes

def overview(d):
    out = room_back(d)
    out += bookshelf(d, 40, 180, 250, 370)
    out += [d.ellipse(640, 690, 360, 70, fill=d.rgrad("#a8443a", "#6e2a24")),
            d.ellipse(640, 690, 300, 54, fill="none", stroke="#e0b060", width=4)]
    out += door_picture(d, 540, 190, 200, 370)
    out += desk(d, 930, 420, 300, 140, 1)
    out += shift_box_closed(d, 160, 282, 90, 62)
    return out


def shelf_scene(d):
    out = room_back(d, 700)
    out += bookshelf(d, 140, 20, 1000, 560)
    return out


def desk_scene(d):
    return room_back(d, 560)


def cabinet_scene(d):
    return room_back(d, 640)


def door_scene(d):
    return room_back(d, 560)


def painting_scene(d):
    return room_back(d, 620)


def exit_scene(d):
    out = room_back(d, 560)
    out += [d.ellipse(640, 700, 360, 70, fill=d.rgrad("#a8443a", "#6e2a24"))]
    return out


art = [scene_part(overview, [1, 1]), scene_part(shelf_scene, [2, 2]), scene_part(desk_scene, [3, 3]),
       scene_part(cabinet_scene, [4, 4]), scene_part(door_scene, [5, 5]), scene_part(painting_scene, [6, 6]),
       scene_part(exit_scene, [7, 7])]
kids = [
    # bg1: links over the shelf, the desk, the cabinet, the painting, the door; the small key
    child("cabview", P + "cabview", 840, 240, frames=[1, 1]),
    child("paintview", P + "paintview", 390, 200, frames=[1, 1]),
    child("lampview", P + "lampview", 1120, 370, frames=[1, 1]),
    child("thing6", P + "thing6", 150, 660, frames=[1, 1]),
    child("hit1", P + "hit1", 165, 365, frames=[1, 1], hand=True),
    child("hit2", P + "hit2", 1080, 450, frames=[1, 1], hand=True),
    child("hit3", P + "hit3", 840, 240, frames=[1, 1], hand=True),
    child("hit4", P + "hit4", 390, 200, frames=[1, 1], hand=True),
    child("hit5", P + "hit5", 640, 375, frames=[1, 1], hand=True),
    # zoom1: the shelf, the bulb on top, the box in the middle
    child("thing5", P + "thing5", 900, 110, frames=[2, 2]),
    child("box", P + "box", 640, 310, frames=[2, 2], scale=0.9),
    # zoom2: the desk, its lamp's socket
    child("desk", P + "desk", 0, 0, frames=[3, 3]),
    child("hitstobj3", P + "hitstobj3", 900, 150, frames=[3, 3], hand=True),
    # zoom3: the cabinet and its keyhole
    child("cab", P + "cab", 640, 320, frames=[4, 4]),
    child("hitstobj4", P + "hitstobj4", 640 + 86, 320, frames=[4, 4], hand=True),
    # zoom4: the door's lock (the door clip), its keyhole
    child("fdoor", P + "door", 0, 0, frames=[5, 5]),
    child("hitstobj2", P + "hitstobj2", 640, 370, frames=[5, 5], hand=True),
    # zoom5: the painting and its screws
    child("painting", P + "painting", 0, 0, frames=[6, 6]),
    child("hitstobj1", P + "hitstobj1", 640, 230, frames=[6, 6], hand=True),
    # zoom6: the door wall (the end clip) and the link to its lock
    child("fdoor", P + "end", 0, 0, frames=[7, 7]),
    child("zss6", P + "zss6", 500 + 280 * 0.85, 120 + 440 * 0.52, frames=[7, 7], hand=True),
]
kids += controls(DOC, P, "#3f8f55", {1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 1},
                 lambda d, n, f: item_icon(d, n, 1.0), panels)
sym("level11", art, kids, frames=7, cls="level11", labels=LABELS)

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
    "exitClips": {"door": "l11_doorclip", "end": "l11_end"},
    "scenes": [
        {"label": "bg1", "overview": True, "pickups": ["thing6"]},
        {"label": "zoom1", "parent": "bg1", "pickups": ["thing5"]},
        {"label": "zoom2", "parent": "bg1", "hotspots": ["hitstobj3"]},
        {"label": "zoom3", "parent": "bg1", "hotspots": ["hitstobj4"]},
        {"label": "zoom4", "parent": "zoom6", "hotspots": ["hitstobj2"]},
        {"label": "zoom5", "parent": "bg1", "hotspots": ["hitstobj1"]},
        {"label": "zoom6", "parent": "bg1", "links": [{"hotspot": "zss6", "to": "zoom4"}]},
    ],
    "restores": [
        {"path": "cab", "frames": [["use4", 2]]},
        {"path": "cab.board", "frames": [["open1", 2]]},
        {"path": "cabview", "frames": [["use4", 2]]},
        {"path": "desk", "frames": [["use3", 2], ["open2", 3]]},
        {"path": "lampview", "frames": [["use3", 2]]},
        {"path": "painting", "frames": [["use1", 2]]},
        {"path": "paintview", "frames": [["use1", 2]]},
        {"path": "box", "frames": [["open3", 2]]},
    ],
    "uses": [
        {"item": 6, "hotspot": 4, "scene": "zoom3", "flag": "use4", "moves": [["cab", 2]], "hideHotspot": True},
        {"item": 5, "hotspot": 3, "scene": "zoom2", "flag": "use3", "moves": [["desk", 2]], "hideHotspot": True},
        {"item": 3, "hotspot": 1, "scene": "zoom5", "flag": "use1", "moves": [["painting", 2]], "hideHotspot": True},
    ],
    "props": [
        {"class": "l11_desk", "rules": [{"rule": "pickup", "frame": 3, "child": "thing2"}]},
        {"class": "l11_painting", "rules": [{"rule": "pickup", "frame": 2, "child": "thing1"}]},
    ],
    "puzzles": [
        {"class": "l11_board", "family": "colourrow",
         "params": {"rows": 3, "cells": 3, "colours": 3, "rowPrefix": "rec", "cellPrefix": "r", "pickup": "thing3",
                    "success": {"delayMs": 400, "openFlag": "open1", "selfFrame": 2, "flagAtWin": True}}},
        {"class": "l11_lock", "family": "diallock",
         "params": {"cellPrefix": "n", "frames": 10, "answers": [3, 7, 5], "gates": ["cl1"],
                    "success": {"openFlag": "open2", "freefun": 1, "prop": "desk", "propFrame": 3}}},
        {"class": "l11_box", "family": "shift",
         "params": {"rows": 2, "cols": 3, "tilePrefix": "f", "buttonPrefix": "b", "start": START, "goal": GOAL,
                    "gates": ["cl2"], "pickup": "thing4",
                    "success": {"delayMs": 0, "openFlag": "open3", "freefun": 2, "selfFrame": 2, "interAd": "inStep"}}},
    ],
}

write_package(OUT, 11, ROOM, DOC)
