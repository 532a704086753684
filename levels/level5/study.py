"""The pictures of level 5, the clockmaker's study: burgundy damask walls above dark oak
panelling, an oak parquet floor, brass fittings, a fireplace and a night window.

Every function draws into an svgkit Doc (shapes returned as lists) in the coordinates given;
make_drawing.py puts them into sheets and places them in the drawing document.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import book, clock_dial, key, open_book, pts, r2, shade, turned  # noqa: E402

# ---------------------------------------------------------------------------- palette
WALL = "#7a2e35"        # burgundy damask
OAK = "#5a3a22"         # panelling, furniture
OAK_LIGHT = "#8a5a32"   # parquet
MAHOGANY = "#6a2a1a"
BRASS = "#c9a14a"
BRASS_DARK = "#7a5c1a"
PAPER = "#f6ecd2"
GLASS = "#bcd6e0"

# Tile values of the puzzle box: colour and mark (a player can tell them apart either way).
TILE = {1: ("#c8412f", "circle"), 2: ("#e0b12a", "triangle"), 3: ("#3c8f4a", "square"),
        4: ("#2f63a8", "diamond")}
LOCK_COLOURS = {1: "#d9382a", 2: "#2f9e4f", 3: "#2a6fc0"}   # colour box frames: red, green, blue
LETTERS = "ABCDE"


# ---------------------------------------------------------------------------- the room


def damask(d, x0, y0, x1, y1, step=80, light=0.0):
    base = shade(WALL, light)
    out = [d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad(shade(base, 0.08), shade(base, -0.2)))]
    motifs = []
    s = step / 80
    for row in range(int((y1 - y0) / step) + 2):
        for col in range(int((x1 - x0) / step) + 2):
            cx = x0 + col * step + (step / 2 if row % 2 else 0)
            cy = y0 + row * step
            if not (x0 - step / 2 <= cx <= x1 + step / 2 and y0 - step / 2 <= cy <= y1 + step / 2):
                continue
            motifs.append(f"M{r2(cx)},{r2(cy - 26 * s)} C{r2(cx + 14 * s)},{r2(cy - 12 * s)} {r2(cx + 14 * s)},{r2(cy + 8 * s)} {r2(cx)},{r2(cy + 26 * s)} "
                          f"C{r2(cx - 14 * s)},{r2(cy + 8 * s)} {r2(cx - 14 * s)},{r2(cy - 12 * s)} {r2(cx)},{r2(cy - 26 * s)} Z "
                          f"M{r2(cx - 22 * s)},{r2(cy)} q{r2(10 * s)},{r2(-12 * s)} {r2(14 * s)},0 q{r2(-4 * s)},{r2(12 * s)} {r2(-14 * s)},0 Z "
                          f"M{r2(cx + 22 * s)},{r2(cy)} q{r2(-10 * s)},{r2(-12 * s)} {r2(-14 * s)},0 q{r2(4 * s)},{r2(12 * s)} {r2(14 * s)},0 Z")
    out.append(d.path(" ".join(motifs), fill=shade(base, 0.16), opacity=0.6))
    return out


def panelling(d, x0, y0, x1, y1, step=160):
    out = [d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad(shade(OAK, 0.08), shade(OAK, -0.2)))]
    frames = []
    x = x0 + 16
    while x + step - 16 <= x1 + step:
        frames.append(d.rrect(x, y0 + 22, step - 32, y1 - y0 - 44, 6, fill=shade(OAK, -0.08), stroke=shade(OAK, 0.2), width=2))
        x += step
    out += frames
    out += [d.rect(x0, y0 - 12, x1 - x0, 16, fill=d.vgrad(shade(OAK, 0.3), shade(OAK, -0.15))),
            d.rect(x0, y0 + 4, x1 - x0, 5, fill="#000000", opacity=0.2)]
    return out


def parquet(d, y0, y1=800, x0=0, x1=1280, size=60):
    """A herringbone oak floor."""
    out = [d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad(OAK_LIGHT, shade(OAK_LIGHT, -0.35)))]
    seams = []
    h = size * 0.5
    y = y0
    k = 0
    while y < y1:
        for x in range(int(x0) - size, int(x1) + size, size):
            xx = x + (size / 2 if k % 2 else 0)
            seams.append(f"M{r2(xx)},{r2(y)} l{r2(size / 2)},{r2(h)} l{r2(size / 2)},{r2(-h)}")
        seams.append(f"M{r2(x0)},{r2(y)} H{r2(x1)}")
        y += h
        k += 1
    out.append(d.path(" ".join(seams), stroke=shade(OAK_LIGHT, -0.5), width=1.5, opacity=0.45))
    return out


def room_back(d, y_floor, rail=None, step=80):
    out = damask(d, 0, 0, 1280, y_floor, step)
    if rail is not None:
        out += panelling(d, 0, rail, 1280, y_floor, int(step * 2))
    out += parquet(d, y_floor, size=int(step * 0.75))
    out += [d.rect(0, y_floor - 18, 1280, 18, fill=d.vgrad(shade(OAK, 0.1), shade(OAK, -0.35))),
            d.rect(0, y_floor, 1280, 10, fill="#000000", opacity=0.25)]
    return out


def glow(d, cx, cy, r, opacity=0.5, colour="#ffe2a8"):
    return [d.circle(cx, cy, r, fill=d.rgrad(colour, colour, inner_opacity=opacity, outer_opacity=0))]


def night_window(d, x, y, w, h):
    out = [d.rect(x - 10, y - 10, w + 20, h + 20, fill=d.vgrad(shade(OAK, 0.15), shade(OAK, -0.2)), rx=4),
           d.rect(x, y, w, h, fill=d.vgrad("#1c2440", "#3a4a70"))]
    for sx, sy in ((0.3, 0.15), (0.7, 0.3), (0.45, 0.5), (0.2, 0.62)):
        out.append(d.circle(x + w * sx, y + h * sy, 1.8, fill="#ffffff"))
    out += [d.circle(x + w * 0.66, y + h * 0.14, w * 0.12, fill="#f4f0d0"),
            d.rect(x + w / 2 - 3, y, 6, h, fill=shade(OAK, 0.1)), d.rect(x, y + h / 2 - 3, w, 6, fill=shade(OAK, 0.1)),
            d.rect(x - 16, y + h + 8, w + 32, 12, fill=d.vgrad(shade(OAK, 0.3), OAK), rx=3)]
    return out


def oak_door(d, x, y, w, h, keyhole=True):
    """A panelled oak door with a brass knob and lock plate."""
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(MAHOGANY, 0.1), shade(MAHOGANY, -0.2)), stroke=shade(MAHOGANY, -0.55), width=2)]
    for px, py, pw, ph in ((0.12, 0.06, 0.76, 0.38), (0.12, 0.52, 0.76, 0.4)):
        out.append(d.rrect(x + w * px, y + h * py, w * pw, h * ph, w * 0.03, fill=shade(MAHOGANY, -0.08), stroke=shade(MAHOGANY, 0.25), width=max(1.5, w / 90)))
        out.append(d.rrect(x + w * (px + 0.05), y + h * (py + 0.03), w * (pw - 0.1), h * (ph - 0.06), w * 0.02, fill="none", stroke=shade(MAHOGANY, -0.4), width=max(1, w / 120)))
    out.append(d.rrect(x + w * 0.74, y + h * 0.46, w * 0.14, h * 0.12, w * 0.03, fill=d.vgrad("#f0d27a", BRASS), stroke=BRASS_DARK, width=1.5))
    out.append(d.circle(x + w * 0.81, y + h * 0.49, w * 0.045, fill=d.rgrad("#fff0b0", BRASS, 0.35, 0.35, 0.7), stroke=BRASS_DARK, width=1.5))
    if keyhole:
        kx, ky = x + w * 0.81, y + h * 0.545
        out.append(d.circle(kx, ky, w * 0.014, fill="#111111"))
        out.append(d.rect(kx - w * 0.007, ky, w * 0.014, h * 0.018, fill="#111111"))
    return out


def desk(d, x, y, w, h, s=1.0):
    """A writing desk: top at y, feet on y + h, its apron in two carved panels (no drawers to
    open: nothing in the room opens there)."""
    out = [d.ellipse(x + w / 2, y + h, w * 0.55, 12 * s, fill="#000000", opacity=0.3),
           d.rect(x + 10 * s, y + 14 * s, 18 * s, h - 14 * s, fill=d.hgrad(shade(OAK, -0.2), OAK)),
           d.rect(x + w - 28 * s, y + 14 * s, 18 * s, h - 14 * s, fill=d.hgrad(shade(OAK, -0.2), OAK)),
           d.rect(x + 6 * s, y + 12 * s, w - 12 * s, 46 * s, fill=d.vgrad(shade(OAK, 0.05), shade(OAK, -0.2)), stroke=shade(OAK, -0.5), width=1.5)]
    for k in (0, 1):
        dx = x + 18 * s + k * (w - 36 * s) / 2
        out.append(d.rrect(dx + 4 * s, y + 18 * s, (w - 36 * s) / 2 - 8 * s, 34 * s, 4 * s, fill=shade(OAK, 0.08), stroke=shade(OAK, -0.45), width=1.2))
    out.append(d.rrect(x - 6 * s, y, w + 12 * s, 14 * s, 3 * s, fill=d.vgrad(shade(OAK, 0.3), shade(OAK, -0.1)), stroke=shade(OAK, -0.5), width=1.5))
    return out


def sideboard(d, x, y, w, h, s=1.0):
    """The cupboard's carcass round its three doors (top at y, feet on y + h)."""
    return [d.ellipse(x + w / 2, y + h, w * 0.55, 12 * s, fill="#000000", opacity=0.3),
            d.rect(x, y + 8 * s, w, h - 20 * s, fill=d.vgrad(shade(OAK, 0.05), shade(OAK, -0.25)), stroke=shade(OAK, -0.55), width=2),
            d.rrect(x - 8 * s, y, w + 16 * s, 14 * s, 3 * s, fill=d.vgrad(shade(OAK, 0.3), shade(OAK, -0.1)), stroke=shade(OAK, -0.55), width=1.5),
            d.rect(x + 8 * s, y + h - 12 * s, 16 * s, 12 * s, fill=shade(OAK, -0.4)),
            d.rect(x + w - 24 * s, y + h - 12 * s, 16 * s, 12 * s, fill=shade(OAK, -0.4))]


def table_lamp(d, cx, base_y, s=1.0):
    return glow(d, cx, base_y - 70 * s, 140 * s, 0.45) + [
        d.ellipse(cx, base_y - 4 * s, 26 * s, 7 * s, fill=shade(BRASS, -0.2)),
        d.rect(cx - 4 * s, base_y - 56 * s, 8 * s, 52 * s, fill=d.hgrad(BRASS, BRASS_DARK)),
        d.polygon(pts((cx - 20 * s, base_y - 98 * s), (cx + 20 * s, base_y - 98 * s), (cx + 38 * s, base_y - 54 * s), (cx - 38 * s, base_y - 54 * s)),
                  fill=d.vgrad("#f7e2b0", "#e0b070"), stroke="#a07a40", width=1.5)]


def fireplace(d, x, y, w, h, s=1.0, fire=0):
    """A stone fireplace with an oak mantel (mantel top at y, hearth on y + h); fire 0 none."""
    stone = "#b8aa98"
    out = [d.rect(x, y + 16 * s, w, h - 16 * s, fill=d.vgrad(shade(stone, 0.1), shade(stone, -0.2)), stroke=shade(stone, -0.5), width=2)]
    joints = []
    for row in range(int((h - 16 * s) / (26 * s)) + 1):
        yy = y + 16 * s + row * 26 * s
        joints.append(f"M{r2(x)},{r2(yy)} H{r2(x + w)}")
        for col in range(int(w / (60 * s)) + 1):
            xx = x + col * 60 * s + (30 * s if row % 2 else 0)
            if xx >= x + w:   # no joint past the stone's right edge
                continue
            joints.append(f"M{r2(xx)},{r2(yy)} V{r2(min(y + h, yy + 26 * s))}")
    out.append(d.path(" ".join(joints), stroke=shade(stone, -0.35), width=1.5, opacity=0.6))
    ox, oy, ow, oh = x + w * 0.2, y + h * 0.35, w * 0.6, h * 0.65
    out += [d.path(f"M{r2(ox)},{r2(oy + oh)} V{r2(oy + ow * 0.3)} Q{r2(ox)},{r2(oy)} {r2(ox + ow / 2)},{r2(oy)} Q{r2(ox + ow)},{r2(oy)} {r2(ox + ow)},{r2(oy + ow * 0.3)} V{r2(oy + oh)} Z",
                   fill=d.vgrad("#140c08", "#2a1a10"), stroke=shade(stone, -0.5), width=2),
            d.rrect(x - 18 * s, y, w + 36 * s, 22 * s, 4 * s, fill=d.vgrad(shade(OAK, 0.3), shade(OAK, -0.1)), stroke=shade(OAK, -0.55), width=2),
            d.rect(x - 26 * s, y + h - 10 * s, w + 52 * s, 12 * s, fill=shade(stone, -0.3))]
    return out


def crate_body(d, w, h, open_=False):
    """A wooden crate of slats (its lid nailed on, or lifted off and leaning)."""
    wood = "#a8784a"
    out = [d.ellipse(0, h / 2 + 4, w * 0.55, 12, fill="#000000", opacity=0.3),
           d.rect(-w / 2, -h / 2, w, h, fill=d.vgrad(shade(wood, 0.05), shade(wood, -0.25)), stroke=shade(wood, -0.55), width=2.5)]
    slats = " ".join(f"M{r2(-w / 2)},{r2(-h / 2 + h * k / 4)} H{r2(w / 2)}" for k in range(1, 4))
    out.append(d.path(slats, stroke=shade(wood, -0.5), width=2))
    out += [d.rect(-w / 2, -h / 2, w * 0.1, h, fill=shade(wood, -0.15)), d.rect(w / 2 - w * 0.1, -h / 2, w * 0.1, h, fill=shade(wood, -0.15)),
            d.path(f"M{r2(-w * 0.4)},{r2(h * 0.45)} L{r2(w * 0.4)},{r2(-h * 0.45)}", stroke=shade(wood, -0.3), width=w * 0.06, opacity=0.7)]
    if open_:
        out = out[:2] + [d.rect(-w / 2 + w * 0.06, -h / 2 + 4, w * 0.88, h * 0.4, fill="#2a1a0c")] + out[2:]
        out.append(turned([d.rect(-w / 2, -h * 0.16, w, h * 0.18, fill=d.vgrad(shade(wood, 0.15), shade(wood, -0.15)), stroke=shade(wood, -0.55), width=2)], -12, -w / 2, 0))
    else:
        out.append(d.rect(-w / 2 - 4, -h / 2 - 10, w + 8, h * 0.16, fill=d.vgrad(shade(wood, 0.15), shade(wood, -0.15)), stroke=shade(wood, -0.55), width=2))
        for k in (-0.4, -0.1, 0.2, 0.42):
            out.append(d.circle(w * k, -h / 2 - 2, max(2, w / 70), fill="#4a4f52"))
    return out


# ---------------------------------------------------------------------------- items
# Each item drawn in a 100 x 100 box around (0, 0).


def puzzle_box(d, opened=False, w=84, h=64):
    wood = "#8a4a2a"
    out = [d.rrect(-w / 2, -h / 2 + 8, w, h - 8, 6, fill=d.vgrad(shade(wood, 0.1), shade(wood, -0.2)), stroke=shade(wood, -0.55), width=2)]
    if opened:
        out.append(d.rrect(-w / 2, -h / 2 - 14, w, 20, 5, fill=shade(wood, -0.2), stroke=shade(wood, -0.55), width=2))
        out.append(d.rect(-w / 2 + 6, -h / 2 + 6, w - 12, 10, fill="#2a1208"))
    else:
        out.append(d.rrect(-w / 2 - 2, -h / 2, w + 4, 16, 5, fill=d.vgrad(shade(wood, 0.25), wood), stroke=shade(wood, -0.55), width=2))
    # its board of twelve tiles, three rows of four, on their start faces
    out.append(d.rect(-w / 2 + 7, -h / 2 + 19, w - 14, h - 24, fill="#2a1208"))
    for i in range(4):
        for j in range(3):
            c = TILE[BOX_START[4 * j + i]][0]
            out.append(d.rect(-w / 2 + 9 + i * (w - 18) / 4, -h / 2 + 21 + j * 13, (w - 18) / 4 - 2, 11, fill=c))
    return out


def letter_case(d, opened=False, w=92, h=66):
    leather = "#3f5f7a"
    out = [d.path(f"M{r2(-w * 0.18)},{r2(-h / 2)} v{r2(-h * 0.16)} h{r2(w * 0.36)} v{r2(h * 0.16)}", stroke="#2a3a48", width=5)]
    if opened:
        out.append(d.rrect(-w / 2, -h / 2 - h * 0.3, w, h * 0.36, 6, fill=shade(leather, -0.2), stroke=shade(leather, -0.55), width=2))
    out += [d.rrect(-w / 2, -h / 2, w, h, 8, fill=d.vgrad(shade(leather, 0.15), shade(leather, -0.2)), stroke=shade(leather, -0.55), width=2),
            d.path(f"M{r2(-w / 2 + 6)},{r2(-h / 2 + 6)} h{r2(w - 12)} v{r2(h - 12)} h{r2(-w + 12)} Z", stroke=shade(leather, 0.35), width=1.5, opacity=0.7),
            d.rrect(-w * 0.22, -h * 0.2, w * 0.44, h * 0.3, 3, fill=d.vgrad("#f0d27a", BRASS), stroke=BRASS_DARK, width=1.5)]
    for k in range(4):
        out.append(d.rect(-w * 0.19 + k * w * 0.1, -h * 0.14, w * 0.07, h * 0.18, fill=PAPER))
    return out


# The puzzle box's start faces, row by row (the shift board's own start layout).
BOX_START = [1, 2, 3, 4, 3, 4, 4, 3, 1, 4, 2, 3]
# The puzzle box's goal, row by row: the values (frames) of its twelve tiles, as the tile chart
# shows them.
CHART = [3, 4, 1, 3, 2, 4, 4, 2, 3, 1, 4, 3]


def tile_chart(d):
    """A rolled sheet, half open, the chart's grid of coloured marks on it."""
    out = [d.rect(-44, -34, 88, 68, fill=d.vgrad("#fbf4e0", "#eadcb8"), stroke="#b9a27a", width=1.5),
           d.ellipse(-44, 0, 8, 36, fill=d.hgrad("#d9c8a0", "#fbf4e0"), stroke="#b9a27a", width=1.5),
           d.ellipse(44, 0, 8, 36, fill=d.hgrad("#fbf4e0", "#d9c8a0"), stroke="#b9a27a", width=1.5)]
    # the goal in the puzzle box's own wooden frame: the chart and the box are one pair
    out.append(d.rrect(-35, -27, 70, 54, 4, fill="#8a4a2a", stroke="#3a1a0a", width=1.5))
    out.append(d.rect(-31, -23, 62, 46, fill="#2a1208"))
    for i in range(4):
        for j in range(3):
            out.append(d.rect(-29 + i * 15, -21 + j * 15, 13, 13, fill=TILE[CHART[4 * j + i]][0]))
    return out


def folded_note(d):
    return [d.polygon(pts((-40, -30), (34, -34), (42, 28), (-36, 34)), fill=d.vgrad("#fbf4df", "#e8dbb8"), stroke="#b9a27a", width=1.5),
            d.path("M-30,-14 h50 M-30,-2 h58 M-30,10 h40", stroke="#6a5a44", width=2.5, opacity=0.7),
            d.polygon(pts((34, -34), (42, 28), (22, 6)), fill="#d8c9a4")]


def diary(d, opened=False):
    if opened:
        return open_book(d, 0, 4, 92, 60, "#6e3a1c") + [d.path("M8,-22 v44 l5,-6 l5,6 v-44 Z", fill="#c0392b")]
    return book(d, 0, 0, 64, 86, "#6e3a1c", band=BRASS) + [d.path("M10,38 v16 l5,-5 l5,5 v-16 Z", fill="#c0392b")]


def disc_pendulum(d, L=90):
    top = -L / 2
    return [d.rect(-3, top, 6, L * 0.62, fill=d.hgrad("#e8c55a", "#9c7a22"), stroke=BRASS_DARK, width=1),
            d.circle(0, top + L * 0.72, L * 0.24, fill=d.rgrad("#fff0b0", BRASS, 0.35, 0.35, 0.75), stroke=BRASS_DARK, width=2),
            d.circle(0, top + L * 0.72, L * 0.12, fill="none", stroke=BRASS_DARK, width=1.5)]


def crank_key(d):
    """A clock crank: a bent steel arm with a wooden knob and a square socket."""
    return [d.path("M-30,30 L-30,-20 L30,-20", stroke="#4a5054", width=12),
            d.path("M-30,30 L-30,-20 L30,-20", stroke="#b9c0c4", width=7),
            d.rrect(22, -34, 26, 28, 6, fill=d.vgrad("#a0703c", "#6a4424"), stroke="#3e2612", width=1.5),
            d.rrect(-40, 24, 20, 20, 3, fill="#6e767a", stroke="#3a3f42", width=1.5),
            d.rect(-34, 30, 8, 8, fill="#1a1a1a")]


def matchbox(d):
    return [d.rrect(-40, -22, 80, 44, 4, fill=d.vgrad("#d84a30", "#a02e1c"), stroke="#6e1f14", width=2),
            d.rect(-40, -22, 10, 44, fill="#5a3a2a"),
            d.circle(6, 0, 10, fill="#f2d24a"), d.polygon(pts((6, -16), (14, -2), (-2, -2)), fill="#f2d24a"),
            d.rect(24, -34, 5, 26, fill="#e9d7a8"), d.circle(26.5, -36, 5, fill="#b02418")]


def minute_hand(d):
    """A clock's long hand, black as the wall clock's hands up close: a spear tip and, at its
    foot, a brass boss with the hole it is pinned through."""
    return [turned([d.path("M-46,-4 L2,-10 L50,0 L2,10 L-46,4 Z", fill="#1a1208", stroke=BRASS, width=2.5),
                    d.circle(-38, 0, 12, fill=BRASS, stroke=BRASS_DARK, width=1.5),
                    d.circle(-38, 0, 5, fill="#1a1208")], -30)]


def clock_key(d):
    """A small butterfly winding key: two round wings to grip across a short shank, its hollow
    square socket at the end (a key, not a horn: no flared bell)."""
    return [d.ellipse(-30, -16, 11, 15, fill=d.vgrad("#f0d27a", BRASS), stroke=BRASS_DARK, width=1.5),
            d.ellipse(-30, 16, 11, 15, fill=d.vgrad("#f0d27a", BRASS), stroke=BRASS_DARK, width=1.5),
            d.rrect(-38, -6, 18, 12, 3, fill=d.vgrad("#f0d27a", BRASS), stroke=BRASS_DARK, width=1.5),
            d.rrect(-22, -5, 50, 10, 3, fill=d.vgrad("#f0d27a", BRASS), stroke=BRASS_DARK, width=1.5),
            d.rect(26, -9, 14, 18, fill=BRASS_DARK), d.rect(33, -4, 7, 8, fill="#1a1208")]


def crowbar(d, L=100):
    return [d.path(f"M{r2(-L * 0.44)},{r2(L * 0.2)} L{r2(L * 0.36)},{r2(-L * 0.26)} q{r2(L * 0.1)},{r2(-L * 0.06)} {r2(L * 0.08)},{r2(L * 0.06)}",
                   stroke="#2a2e30", width=L * 0.1),
            d.path(f"M{r2(-L * 0.44)},{r2(L * 0.2)} L{r2(L * 0.36)},{r2(-L * 0.26)} q{r2(L * 0.1)},{r2(-L * 0.06)} {r2(L * 0.08)},{r2(L * 0.06)}",
                   stroke="#c0392b", width=L * 0.06),
            d.path(f"M{r2(-L * 0.44)},{r2(L * 0.2)} q{r2(-L * 0.06)},{r2(L * 0.06)} {r2(-L * 0.02)},{r2(L * 0.1)}", stroke="#7a8084", width=L * 0.06)]


def lever(d, ghost=False):
    """The tile panel's lever: a flat steel blade, notched at its tip to fit the panel's slot,
    with a wooden T grip. ghost: its faint outline, as the slot shows where it goes."""
    if ghost:  # a dashed outline on the dark slot: empty, waiting for this shape
        dash = 'stroke-dasharray="5 4"'
        return [f'<path d="M-46,-7 H24 M-46,7 H24 M-46,-7 V7 M24,-26 H44 V26 H24 Z" fill="none" stroke="#e8dcc0" '
                f'stroke-width="2" opacity="0.85" {dash}/>']
    return [d.rrect(-46, -7, 72, 14, 3, fill=d.vgrad("#c4cacd", "#6e767a"), stroke="#33373a", width=1.5),
            d.rect(-46, -7, 8, 5, fill="#33373a"), d.rect(-34, 2, 8, 5, fill="#33373a"),
            d.rrect(24, -26, 20, 52, 7, fill=d.vgrad("#b07a44", "#6a4424"), stroke="#3e2612", width=1.5),
            d.rect(18, -5, 8, 10, fill="#5e6468")]


def small_key(d):
    return key(d, 0, 0, 80, "#8c8f92")


def door_key(d):
    return [turned(key(d, 0, 0, 100, BRASS, bow="trefoil"), -30)]


ITEM_DRAW = {1: puzzle_box, 2: letter_case, 3: tile_chart, 4: folded_note, 5: diary,
             6: disc_pendulum, 7: crank_key, 8: matchbox, 9: minute_hand, 10: clock_key,
             11: small_key, 12: crowbar, 13: lever, 14: door_key}


def item_art(d, n, state=1):
    draw = ITEM_DRAW[n]
    if state == 2:
        return draw(d, opened=True)
    return draw(d)


# ---------------------------------------------------------------------------- props


def mantel_clock(d, f):
    """The bracket clock on the mantel: 1 glass shut, 2 glass swung open (wheels, crank hole),
    3 its little drawer out (the final digits are drawn as game text over the window)."""
    out = [d.ellipse(0, 204, 230, 14, fill="#000000", opacity=0.3),
           d.path("M-200,200 V-90 Q-200,-200 0,-200 Q200,-200 200,-90 V200 Z", fill=d.vgrad(shade(MAHOGANY, 0.2), shade(MAHOGANY, -0.25)), stroke="#2a0e06", width=4),
           d.path("M-176,190 V-86 Q-176,-176 0,-176 Q176,-176 176,-86 V190 Z", fill="none", stroke=shade(MAHOGANY, 0.35), width=3, opacity=0.8),
           d.rrect(-220, 186, 440, 22, 6, fill=d.vgrad(shade(MAHOGANY, 0.1), "#2a0e06")),
           d.circle(0, -218, 16, fill=d.rgrad("#fff0b0", BRASS, 0.35, 0.35, 0.7), stroke=BRASS_DARK, width=2)]
    for sx in (-1, 1):
        out.append(d.circle(sx * 188, 196, 14, fill=d.rgrad("#fff0b0", BRASS, 0.35, 0.35, 0.7), stroke=BRASS_DARK, width=1.5))
    out += clock_dial(d, 0, -30, 140, inner=0.78)
    out += [d.rrect(-150, -96, 300, 92, 10, fill="#1a120c", stroke=BRASS_DARK, width=3)]
    if f == 1:
        out += [d.rrect(-140 + 70 * k - 4, -88, 64, 76, 6, fill="#2a2018") for k in range(4)]
    out += [d.circle(0, 80, 16, fill=d.rgrad("#5a5048", "#1a1410", 0.4, 0.4, 0.6), stroke=BRASS_DARK, width=2),
            d.rect(-5, 75, 10, 10, fill="#0a0806")]
    if f >= 2:  # the glass door stands open on its hinge at the left
        out.append(d.ellipse(-190, -30, 30, 150, fill=d.hgrad("#ffffff", GLASS), stroke=BRASS, width=8, opacity=0.55))
    if f == 3:
        out += [d.rect(-130, 130, 260, 40, fill="#1a0e06")]
    return out


def glass_cover(d):
    """The round glass door over the dial, its brass rim and knob."""
    return [d.circle(0, -30, 150, fill=d.rgrad("#ffffff", GLASS, 0.35, 0.3, 0.8, 0.35, 0.18), stroke=d.vgrad("#f0d27a", BRASS_DARK), width=10),
            d.path("M-100,-120 Q-60,-160 0,-166", stroke="#ffffff", width=8, opacity=0.6),
            d.circle(140, -30, 10, fill=d.rgrad("#fff0b0", BRASS, 0.35, 0.35, 0.7), stroke=BRASS_DARK, width=1.5)]


def digit_wheel(d, f, s=1.0):
    """A number wheel of the mantel clock: blank, rolling, rolling faster, stopped (digit)."""
    w, h = 60 * s, 80 * s
    out = [d.rrect(-w / 2, -h / 2, w, h, 6 * s, fill=d.vgrad("#a89c84", "#fbf7ec") if f == 4 else d.vgrad("#5a5046", "#d9d0ba"), stroke=BRASS_DARK, width=2 * s)]
    if f in (2, 3):
        n = 3 if f == 2 else 6
        lines = " ".join(f"M{r2(-w * 0.35)},{r2(-h / 2 + h * (k + 0.5) / n)} h{r2(w * 0.7)}" for k in range(n))
        out.append(d.path(lines, stroke="#3a3028", width=(5 if f == 2 else 2.5) * s, opacity=0.75))
    return out


def oil_lamp(d, f):
    """The little oil lamp on the mantel: unlit, then its flame rising."""
    out = [d.ellipse(0, 40, 34, 8, fill="#000000", opacity=0.3),
           d.path("M-30,36 Q-36,6 0,0 Q36,6 30,36 Z", fill=d.vgrad("#f0d27a", BRASS_DARK), stroke=BRASS_DARK, width=1.5),
           d.rect(-5, -8, 10, 10, fill=BRASS_DARK)]
    if f > 1:
        k = {2: 0.5, 3: 0.8, 4: 1.0}[f]
        out = glow(d, 0, -20, 60 * k, 0.6) + out
        out.append(d.path(f"M0,-8 Q{r2(-9 * k)},{r2(-16 * k)} 0,{r2(-8 - 30 * k)} Q{r2(9 * k)},{r2(-16 * k)} 0,-8 Z", fill=d.vgrad("#fff6a0", "#f08a20")))
    out.append(d.path("M-16,-6 Q-20,-44 -10,-60 H10 Q20,-44 16,-6 Z", fill=GLASS, opacity=0.35, stroke="#ffffff", width=1.5))
    return out


def flower_pot(d, f):
    """The pot: soil at y 60; frame 2, the wilted flower lies pulled out beside it."""
    out = [d.ellipse(0, 234, 150, 16, fill="#000000", opacity=0.3),
           d.polygon(pts((-150, 60), (150, 60), (118, 230), (-118, 230)), fill=d.vgrad("#c8683a", "#8a3e1c"), stroke="#5a2410", width=3),
           d.rrect(-164, 46, 328, 30, 8, fill=d.vgrad("#d87848", "#a04a24"), stroke="#5a2410", width=3),
           d.ellipse(0, 60, 140, 16, fill="#3a2414")]
    if f == 2:
        out += [d.path("M150,210 C210,200 250,170 300,150", stroke="#5a7a3a", width=8),
                d.ellipse(320, 140, 40, 24, fill="#9a6aa8", stroke="#5a3a6a", width=2),
                d.path("M-40,60 q10,-14 30,-4 q14,-16 34,0", stroke="#2a180c", width=6)]
    return out


def wilted_flower(d):
    """The drooping flower in the pot (drawn round its clip at (0, -40) of the pot)."""
    return [d.path("M0,100 C0,40 10,-10 50,-40", stroke="#5a7a3a", width=9),
            d.ellipse(12, 40, 26, 10, fill="#6a8a4a"),
            d.ellipse(-16, 60, 24, 9, fill="#6a8a4a"),
            d.path("M50,-40 C90,-60 100,-20 80,10 C70,30 40,20 50,-40 Z", fill=d.vgrad("#b98ac8", "#7a4a8a"), stroke="#4a2a5a", width=2),
            d.path("M50,-40 C60,-70 90,-70 96,-50", stroke="#8a5a9a", width=6)]


def monitor_housing(d):
    return [d.ellipse(0, 178, 150, 14, fill="#000000", opacity=0.3),
            d.rect(-26, 110, 52, 60, fill=d.hgrad("#4a4f52", "#2a2e30")),
            d.rrect(-110, 160, 220, 20, 8, fill=d.vgrad("#5a6064", "#2a2e30")),
            d.rrect(-200, -140, 400, 256, 16, fill=d.vgrad("#3a3f42", "#1a1c1e"), stroke="#0a0a0a", width=3),
            d.rrect(-186, 60, 372, 46, 10, fill=d.vgrad("#2a2e30", "#1a1c1e"))]


def screen_face(d, lit):
    out = [d.rrect(-176, -126, 352, 180, 8, fill=d.vgrad("#0c1014", "#1a2228") if not lit else d.vgrad("#101820", "#1c2a34"))]
    if lit:
        out += glow(d, 0, -36, 200, 0.25, "#a8d8ff")
        for k, c in enumerate((LOCK_COLOURS[3], LOCK_COLOURS[2], LOCK_COLOURS[1])):  # blue, green, red
            x = -110 + 110 * k
            # round, in a steel rim: the colour box's own buttons, so screen and box are one pair
            out += [d.circle(x, -58, 44, fill=d.vgrad("#e4e6e8", "#6a7074"), stroke="#2a2e30", width=2),
                    d.circle(x, -58, 36, fill=d.rgrad(shade(c, 0.55), shade(c, -0.35), 0.38, 0.32, 0.75), stroke=shade(c, -0.55), width=1.5)]
        out.append(d.circle(150, 83, 6, fill="#3fdc5a"))
    else:
        out += [d.path("M-150,-110 L-60,-110 L-150,-20 Z", fill="#ffffff", opacity=0.06),
                d.circle(150, 83, 6, fill="#3a1a1a")]
    return out


def power_button(d, s=1.0):
    return [d.circle(0, 0, 22 * s, fill=d.vgrad("#5a6064", "#2a2e30"), stroke="#0a0a0a", width=2 * s),
            d.path(f"M{r2(-8 * s)},{r2(-8 * s)} A{r2(11 * s)},{r2(11 * s)} 0 1,0 {r2(8 * s)},{r2(-8 * s)}", stroke="#c9d0d4", width=3 * s),
            d.line(0, -14 * s, 0, -2 * s, "#c9d0d4", 3 * s)]


def wall_cabinet(d):
    """The shelf: two planks on brackets, a back board."""
    out = [d.rect(-300, -250, 600, 500, fill=shade(OAK, -0.2), opacity=0.5)]
    for y in (-30, 240):
        out += [d.rect(-320, y, 640, 20, fill=d.vgrad(shade(OAK, 0.3), shade(OAK, -0.2)), stroke=shade(OAK, -0.55), width=2),
                d.path(f"M-280,{y + 20} v50 q6,-36 44,-50 Z M280,{y + 20} v50 q-6,-36 -44,-50 Z", fill=shade(OAK, -0.1), stroke=shade(OAK, -0.55), width=1.5)]
    return out


def colour_box(d, opened):
    wood = "#4a2a5a"
    out = [d.ellipse(0, 104, 160, 10, fill="#000000", opacity=0.3)]
    if opened:
        out += [d.rrect(-150, -150, 300, 70, 8, fill=shade(wood, -0.2), stroke=shade(wood, -0.6), width=3),
                d.rrect(-150, -90, 300, 190, 10, fill=d.vgrad(shade(wood, 0.1), shade(wood, -0.25)), stroke=shade(wood, -0.6), width=3),
                d.rect(-136, -80, 272, 60, fill="#1a0c1e")]
    else:
        out += [d.rrect(-150, -100, 300, 200, 10, fill=d.vgrad(shade(wood, 0.1), shade(wood, -0.25)), stroke=shade(wood, -0.6), width=3),
                d.rect(-150, -100, 300, 40, fill=shade(wood, 0.12), rx=10),
                d.rrect(-86, -10, 172, 60, 28, fill=d.vgrad("#f0d27a", BRASS_DARK), stroke=BRASS_DARK, width=2)]
        for k in (-1, 0, 1):
            # its three buttons red, as the colour lock starts up close
            out.append(d.circle(54 * k, 20, 18, fill=d.rgrad("#f08a7e", "#a8261b", 0.4, 0.4, 0.6), stroke=BRASS_DARK, width=2))
    for sx in (-1, 1):
        out.append(d.rect(sx * 150 - (14 if sx > 0 else 0), 70, 14, 30, fill=BRASS, opacity=0.8))
    return out


def padlock_shape(d, cx, cy, s, open_=False, colour="#8f979b"):
    """A padlock: steel body and shackle (lifted out when open)."""
    lift = 40 * s if open_ else 0
    return [d.path(f"M{r2(cx - 40 * s)},{r2(cy)} V{r2(cy - 50 * s - lift)} A{r2(40 * s)},{r2(40 * s)} 0 0,1 {r2(cx + 40 * s)},{r2(cy - 50 * s - lift)} V{r2(cy - (30 * s if open_ else 0))}",
                   stroke="#5e6468", width=16 * s),
            d.path(f"M{r2(cx - 40 * s)},{r2(cy)} V{r2(cy - 50 * s - lift)} A{r2(40 * s)},{r2(40 * s)} 0 0,1 {r2(cx + 40 * s)},{r2(cy - 50 * s - lift)} V{r2(cy - (30 * s if open_ else 0))}",
                   stroke="#c9d0d4", width=8 * s),
            d.rrect(cx - 64 * s, cy - 10 * s, 128 * s, 110 * s, 16 * s, fill=d.vgrad("#f0d27a", BRASS_DARK), stroke="#4a3410", width=3 * s),
            d.circle(cx, cy + 36 * s, 10 * s, fill="#1a1208"), d.rect(cx - 4 * s, cy + 36 * s, 8 * s, 28 * s, fill="#1a1208")]


def drawer(d, f):
    """The shelf's drawer: padlocked; the padlock open; sliding out; out (two things in it)."""
    wood = OAK
    out = [d.rrect(-210, -80, 420, 160, 10, fill="#1a100a", stroke=shade(wood, -0.6), width=2)]
    pull = {1: 0, 2: 0, 3: 30, 4: 60}[f]
    if pull:
        out.append(d.polygon(pts((-196, -70), (196, -70), (206, -70 + pull + 20), (-206, -70 + pull + 20)), fill=d.vgrad("#3a2414", "#7a5032")))
    out += [d.rrect(-214, -76 + pull, 428, 150, 10, fill=d.vgrad(shade(wood, 0.15), shade(wood, -0.2)), stroke=shade(wood, -0.6), width=3),
            d.rrect(-190, -56 + pull, 380, 110, 8, fill="none", stroke=shade(wood, 0.3), width=2, opacity=0.7),
            d.rrect(-50, -10 + pull, 100, 22, 10, fill=d.vgrad("#f0d27a", BRASS_DARK), stroke=BRASS_DARK, width=1.5)]
    if f == 4:  # the drawer floor seen from above, empty behind the two things
        out = out[:2] + [d.rect(-196, -70, 392, 60, fill="#4a3020")] + out[2:]
    if f <= 2:
        out += [d.rect(-8, -30, 16, 26, fill="#4a4f52")]
        out += padlock_shape(d, 0, 10, 0.45, open_=(f == 2))
    return out


def big_padlock(d, f):
    """The drawer's padlock close up: locked, the key turning, sprung open."""
    out = [d.rect(-30, -200, 60, 40, fill="#4a4f52", rx=6)]
    out += padlock_shape(d, 0, -40, 1.6, open_=(f == 3))
    if f == 2:
        out.append(turned(key(d, -40, 92, 90, "#8c8f92"), 90, 0, 92 - 0))
    return out


def flip_tile(d, f, s=1.0):
    """A flip tile of the tile panel: blank rosette face; turning (two widths); its letter face
    (the letter is game text)."""
    w, h = 130 * s, 170 * s
    if f in (2, 3):
        k = 0.55 if f == 2 else 0.15
        return [d.rect(-w / 2, -h / 2, w, h, fill="#1a120c", rx=8 * s),
                d.rrect(-w * k / 2, -h / 2, w * k, h, 6 * s, fill=d.hgrad("#9a8a6a", "#e9dcb8"), stroke=BRASS_DARK, width=2 * s)]
    out = [d.rrect(-w / 2, -h / 2, w, h, 10 * s, fill=d.vgrad("#f0d27a", BRASS_DARK) if f == 1 else d.vgrad("#fbf7ec", "#e0d4b4"), stroke="#4a3410", width=3 * s)]
    if f == 1:
        for k in range(8):
            a = math.radians(45 * k)
            out.append(d.ellipse(w * 0.18 * math.cos(a), h * 0.14 * math.sin(a), 14 * s, 14 * s, fill=shade(BRASS, -0.35), opacity=0.7))
        out.append(d.circle(0, 0, 12 * s, fill=shade(BRASS, -0.5)))
    else:
        out.append(d.rrect(-w / 2 + 10 * s, -h / 2 + 10 * s, w - 20 * s, h - 20 * s, 6 * s, fill="none", stroke="#b9a27a", width=2 * s))
    return out


def tile_board(d):
    """The tile panel on the wall: a brass-framed board for four tiles, a lever slot below."""
    return [d.rrect(-330, -120, 660, 420, 18, fill="#000000", opacity=0.25),
            d.rrect(-340, -130, 660, 420, 18, fill=d.vgrad(shade(OAK, 0.15), shade(OAK, -0.2)), stroke="#1a0e06", width=4),
            d.rrect(-320, -110, 620, 220, 10, fill="#1a120c", stroke=BRASS_DARK, width=3),
            d.rrect(-150, 150, 260, 90, 14, fill="#1a120c", stroke=BRASS_DARK, width=3),
            d.rect(-110, 186, 180, 18, fill="#000000", rx=8),
            # the lever's outline over its slot: the slot takes that flat blade
            '<g transform="translate(-14,195) scale(1.9)">' + "".join(q if isinstance(q, str) else q.svg() for q in lever(d, ghost=True)) + "</g>"]


def cup_door(d, colour, kind, f_open=False):
    """A door of the cupboard (180 x 260): shut, with its kind of fastening, or open."""
    out = []
    if f_open:
        out += [d.rrect(-90, -130, 180, 260, 8, fill=d.vgrad("#1a0e08", "#3a2414"), stroke="#1a0e06", width=2),
                d.rect(-80, 60, 160, 14, fill=shade(OAK, 0.1)),
                d.polygon(pts((-92, -128), (-130, -148), (-130, 148), (-92, 128)), fill=d.hgrad(shade(colour, -0.3), shade(colour, 0.05)), stroke="#1a0e06", width=2)]
        return out
    out += [d.rrect(-90, -130, 180, 260, 8, fill=d.vgrad(shade(colour, 0.12), shade(colour, -0.2)), stroke="#1a0e06", width=3),
            d.rrect(-70, -110, 140, 220, 6, fill="none", stroke=shade(colour, 0.3), width=2.5, opacity=0.8),
            d.rrect(-60, -100, 120, 200, 4, fill="none", stroke=shade(colour, -0.35), width=2, opacity=0.8)]
    if kind == "seal":  # a blob of red wax over the gap, with a seal mark
        out += [d.path("M60,-40 C100,-50 110,0 90,20 C100,40 70,60 60,40 C40,50 30,10 46,-6 C30,-30 44,-40 60,-40 Z", fill=d.vgrad("#d0322a", "#8a1a14"), stroke="#5a0e0a", width=2),
                d.circle(66, 0, 14, fill="none", stroke="#6a120e", width=3)]
    elif kind == "code":  # a small three-wheel code lock
        out += [d.rrect(-56, -28, 112, 56, 8, fill=d.vgrad("#c9ced1", "#7a8084"), stroke="#3a3f42", width=2)]
        for k in (-1, 0, 1):
            out.append(d.rrect(34 * k - 13, -18, 26, 36, 4, fill="#f2eee4", stroke="#3a3f42", width=1.5))
    return out


def cupboard_front(d):
    return [d.ellipse(0, 176, 330, 14, fill="#000000", opacity=0.3),
            d.rrect(-310, -160, 620, 320, 10, fill=d.vgrad(shade(OAK, 0.1), shade(OAK, -0.25)), stroke="#1a0e06", width=4),
            d.rect(-300, -150, 600, 300, fill=shade(OAK, -0.35), rx=6)]


def knob(d):
    return [d.circle(0, 0, 16, fill=d.rgrad("#fff0b0", BRASS, 0.35, 0.35, 0.7), stroke=BRASS_DARK, width=2),
            d.circle(0, 0, 6, fill=BRASS_DARK)]


def log_fire(d, f):
    """Andirons and a log in the grate: a dry log, the log burning, grey ashes."""
    out = [d.rect(-150, 140, 300, 14, fill="#2a2a2a", rx=4),
           d.rect(-140, 100, 14, 44, fill="#2a2a2a"), d.rect(126, 100, 14, 44, fill="#2a2a2a")]
    if f == 1:
        out += [d.rrect(-160, 84, 320, 56, 28, fill=d.vgrad("#8a5a32", "#4a2e16"), stroke="#2a1a0c", width=2),
                d.ellipse(150, 112, 18, 26, fill="#c9a070", stroke="#6a4424", width=2),
                d.ellipse(150, 112, 8, 12, fill="none", stroke="#8a6040", width=2)]
    elif f == 2:
        out = glow(d, 0, 40, 260, 0.7, "#ffb050") + out
        out += [d.rrect(-160, 84, 320, 56, 28, fill=d.vgrad("#4a2010", "#1a0a04"), stroke="#2a1a0c", width=2),
                d.path("M-120,96 C-130,40 -90,10 -80,-40 C-60,0 -40,20 -30,-10 C-10,-60 20,-80 10,-120 C60,-60 50,0 60,-20 C90,10 100,40 120,96 Z", fill=d.vgrad("#ffe070", "#e0501a")),
                d.path("M-70,96 C-70,60 -40,40 -30,10 C-10,40 10,30 20,0 C40,40 60,60 60,96 Z", fill=d.vgrad("#fff6c0", "#ffb030"))]
    else:
        out += [d.ellipse(0, 134, 150, 14, fill="#8a8a86"), d.ellipse(-30, 126, 60, 10, fill="#a8a8a2"),
                d.path("M-60,120 l20,-8 l16,6 M20,124 l24,-10 l14,8", stroke="#3a3a38", width=4)]
    return out


def wall_clock(d, f):
    """The tall wall clock: hood with the dial (centre 0, -40), a glass pendulum window below.
    Frame 2: the dial swung open, a hollow behind it."""
    wood = MAHOGANY
    out = [d.path("M-140,222 V-98 Q-140,-188 10,-188 Q160,-188 160,-98 V222 Z", fill="#000000", opacity=0.22),
           d.path("M-150,210 V-110 Q-150,-200 0,-200 Q150,-200 150,-110 V210 Z", fill=d.vgrad(shade(wood, 0.2), shade(wood, -0.25)), stroke="#2a0e06", width=4),
           d.rrect(-70, 80, 140, 120, 10, fill=d.vgrad("#1a0e08", "#2a1810"), stroke=BRASS_DARK, width=3),
           d.path("M-60,90 L-20,90 L-60,160 Z", fill="#ffffff", opacity=0.08),
           d.circle(0, -40, 124, fill=shade(wood, -0.3), stroke=shade(wood, 0.3), width=3)]
    if f == 1:
        out += clock_dial(d, 0, -40, 100, inner=0.78)
        # the hour hand where the hands' close-up starts it (70 degrees below the right, a
        # little past five) and in its red; the winding hole a brass-rimmed socket with its
        # square arbor, a hole the key goes into
        out += [d.line(0, -40, 18.47, 10.74, "#7a2a1a", 9), d.circle(0, -40, 10, fill=BRASS, stroke=BRASS_DARK, width=1.5),
                d.circle(55, -5, 12, fill=d.rgrad("#f0d27a", BRASS_DARK), stroke="#2a0e06", width=1.5),
                d.circle(55, -5, 8, fill="#0a0604"), d.rect(52, -8, 6, 6, fill=BRASS_DARK)]
    else:
        out += [d.circle(0, -40, 108, fill="#120a06"),   # the dial swung open on its hinge
                d.ellipse(-118, -40, 26, 112, fill=d.hgrad("#d9cfb6", "#fffaf0"), stroke=BRASS_DARK, width=6)]
    return out


def wall_clock_minute_hand(d):
    """The minute hand's picture on the wall clock (transparent until it is put on), drawn
    pointing at twelve (the drawing turns it)."""
    return [d.path("M-6,0 L-3,-86 Q0,-98 3,-86 L6,0 Z", fill="#1a1208"), d.circle(0, 0, 8, fill=BRASS)]


def door_frame(d, f, w=340, h=500):
    """The study door close up: shut; the key turning; opening on the moonlit garden."""
    out = [d.rect(-w / 2 - 20, -h / 2 - 20, w + 40, h + 20, fill=d.vgrad(shade(OAK, 0.1), shade(OAK, -0.3)), rx=6)]
    if f == 3:
        out += night_garden(d, -w / 2, -h / 2, w, h)
        out.append(d.polygon(pts((-w / 2, -h / 2), (-w / 2 + 110, -h / 2 - 16), (-w / 2 + 110, h / 2 + 16), (-w / 2, h / 2)), fill=d.hgrad(shade(MAHOGANY, -0.3), MAHOGANY), stroke="#1a0806", width=3))
        return out
    out += oak_door(d, -w / 2, -h / 2, w, h)
    if f == 2:
        kx, ky = DOOR_KEYHOLE
        out.append(turned(key(d, kx - 42, ky, 90, BRASS, bow="trefoil"), 90, kx, ky))
    return out


DOOR_KEYHOLE = (r2(-170 + 340 * 0.81), r2(-250 + 500 * 0.545))


def night_garden(d, x, y, w, h):
    return [d.rect(x, y, w, h, fill=d.vgrad("#1a2440", "#4a5a80")),
            d.circle(x + w * 0.7, y + h * 0.16, w * 0.09, fill="#f4f0d0"),
            d.path(f"M{r2(x)},{r2(y + h * 0.62)} Q{r2(x + w * 0.5)},{r2(y + h * 0.5)} {r2(x + w)},{r2(y + h * 0.6)} V{r2(y + h)} H{r2(x)} Z", fill="#2a4a34"),
            d.path(f"M{r2(x + w * 0.35)},{r2(y + h)} L{r2(x + w * 0.45)},{r2(y + h * 0.6)} L{r2(x + w * 0.55)},{r2(y + h * 0.6)} L{r2(x + w * 0.7)},{r2(y + h)} Z", fill="#b8aa90", opacity=0.8),
            d.polygon(pts((x, y + h), (x + w, y + h), (x + w * 1.3, y + h * 1.12), (x - w * 0.3, y + h * 1.12)), fill="#f4f0d0", opacity=0.18)]


def end_door(d, f):
    w, h = 240, 380
    out = [d.rect(-w / 2 - 16, -h / 2 - 16, w + 32, h + 16, fill=d.vgrad(shade(OAK, 0.1), shade(OAK, -0.3)), rx=6)]
    if f < 4:
        return out + oak_door(d, -w / 2, -h / 2, w, h)
    out += night_garden(d, -w / 2, -h / 2, w, h)
    out.append(d.polygon(pts((-w / 2, -h / 2), (-w / 2 - 70, -h / 2 - 30), (-w / 2 - 70, h / 2 + 30), (-w / 2, h / 2)), fill=d.hgrad(MAHOGANY, shade(MAHOGANY, -0.3)), stroke="#1a0806", width=3))
    return out


# ---------------------------------------------------------------------------- puzzles


def lock_plate(d, w, h, face="#c9a14a", edge="#5a4410"):
    return [d.rrect(-w / 2 + 8, -h / 2 + 10, w, h, 24, fill="#000000", opacity=0.3),
            d.rrect(-w / 2, -h / 2, w, h, 24, fill=d.vgrad(shade(face, 0.25), shade(face, -0.3)), stroke=edge, width=4),
            d.rrect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, 16, fill="none", stroke=shade(face, 0.45), width=2.5, opacity=0.8)] + \
        [d.circle(x, y, 7, fill=edge) for x in (-w / 2 + 30, w / 2 - 30) for y in (-h / 2 + 30, h / 2 - 30)]


def gem_button(d, colour):
    return [d.circle(0, 0, 74, fill=d.vgrad("#e4e6e8", "#6a7074"), stroke="#2a2e30", width=3),
            d.circle(0, 0, 60, fill=d.rgrad(shade(colour, 0.55), shade(colour, -0.35), 0.38, 0.32, 0.75), stroke=shade(colour, -0.55), width=2),
            d.path("M-36,-22 Q-24,-44 6,-48", stroke="#ffffff", width=8, opacity=0.7)]


def code_wheel(d):
    return [d.rrect(-55, -70, 110, 140, 12, fill=d.vgrad("#6a6258", "#fbf7ec"), stroke="#2a2e30", width=3),
            d.rect(-53, -26, 106, 52, fill="#fffdf6"),
            d.path("M-48,-52 H48 M-48,52 H48", stroke="#b9ae94", width=2)]


def letter_wheel(d):
    return [d.rrect(-42, -42, 84, 84, 10, fill=d.vgrad("#c9c0a8", "#fbf7ec"), stroke="#1f2a3a", width=3),
            d.path("M-36,-30 H36 M-36,30 H36", stroke="#b9ae94", width=2)]


def tile_mark(d, v, size):
    colour, mark = TILE[v]
    r = size * 0.22
    out = [d.rrect(-size / 2, -size / 2, size, size, size * 0.14, fill=d.vgrad(shade(colour, 0.25), shade(colour, -0.2)), stroke=shade(colour, -0.55), width=max(1.5, size / 28))]
    ink = "#ffffff"
    if mark == "circle":
        out.append(d.circle(0, 0, r, fill=ink, opacity=0.9))
    elif mark == "triangle":
        out.append(d.polygon(pts((0, -r * 1.1), (r * 1.1, r * 0.85), (-r * 1.1, r * 0.85)), fill=ink, opacity=0.9))
    elif mark == "square":
        out.append(d.rect(-r * 0.9, -r * 0.9, r * 1.8, r * 1.8, fill=ink, opacity=0.9))
    else:
        out.append(d.polygon(pts((0, -r * 1.2), (r * 1.1, 0), (0, r * 1.2), (-r * 1.1, 0)), fill=ink, opacity=0.9))
    return out


def arrow_key(d, direction):
    """A brass arrow key of the puzzle box (60 x 52)."""
    rot = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    return [d.rrect(-30, -26, 60, 52, 10, fill=d.vgrad("#f0d27a", BRASS_DARK), stroke="#4a3410", width=2),
            turned([d.polygon(pts((0, -15), (15, 9), (-15, 9)), fill="#3a2410")], rot)]


def puzzle_box_top(d):
    wood = "#8a4a2a"
    return [d.rrect(-258, -186, 520, 380, 20, fill="#000000", opacity=0.3),
            d.rrect(-260, -190, 520, 380, 20, fill=d.vgrad(shade(wood, 0.15), shade(wood, -0.25)), stroke="#3a1a0a", width=4),
            d.rrect(-168, -108, 336, 236, 10, fill="#2a1208", stroke=BRASS_DARK, width=3)]


def puzzle_box_open(d):
    wood = "#8a4a2a"
    return [d.rrect(-258, -186, 520, 380, 20, fill="#000000", opacity=0.3),
            d.rrect(-260, -200, 520, 120, 16, fill=d.vgrad(shade(wood, -0.1), shade(wood, -0.35)), stroke="#3a1a0a", width=4),
            d.rrect(-260, -90, 520, 280, 20, fill=d.vgrad(shade(wood, 0.15), shade(wood, -0.25)), stroke="#3a1a0a", width=4),
            d.rect(-236, -76, 472, 120, fill="#1a0a04"),
            d.rect(-236, 30, 472, 20, fill="#4a2a14")]


def letter_case_big(d, opened):
    leather = "#3f5f7a"
    if opened:
        return [d.rrect(-232, -150, 464, 110, 16, fill=shade(leather, -0.25), stroke="#1a2a38", width=3),
                d.rrect(-232, -50, 464, 200, 16, fill=d.vgrad(shade(leather, 0.1), shade(leather, -0.2)), stroke="#1a2a38", width=3),
                d.rect(-212, -40, 424, 110, fill="#1a2430"),
                d.rect(-212, 60, 424, 14, fill="#2a3a48")]
    return [d.path("M-60,-140 v-40 h120 v40", stroke="#2a3a48", width=12),
            d.rrect(-232, -140, 464, 290, 18, fill=d.vgrad(shade(leather, 0.15), shade(leather, -0.2)), stroke="#1a2a38", width=3),
            d.rrect(-218, -126, 436, 262, 12, fill="none", stroke=shade(leather, 0.35), width=2, opacity=0.7),
            d.rrect(-206, -60, 412, 120, 12, fill=d.vgrad("#f0d27a", BRASS_DARK), stroke="#4a3410", width=3)]


def wall_clock_face(d):
    out = [d.circle(6, 10, 236, fill="#000000", opacity=0.3),
           d.circle(0, 0, 236, fill=d.vgrad(shade(MAHOGANY, 0.2), shade(MAHOGANY, -0.25)), stroke="#2a0e06", width=4)]
    out += clock_dial(d, 0, 0, 200, inner=0.8)
    return out
