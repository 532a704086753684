"""The pictures of level 4, the room of the cuckoo clock: a pine-panelled mountain room with
sage-green wallpaper, walnut floorboards, a red-and-cream rug and carved painted furniture.

Every function draws into an svgkit Doc (shapes returned as lists) in the coordinates given;
make_drawing.py puts them into sheets and places them in the drawing document.
"""
import math

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import (book, clock_dial, clock_hands, gear, gear_path, heart, key, open_book, pendulum, pts,  # noqa: E402
                    r2, screwhead, shade, spring, star_points, turned)

# ---------------------------------------------------------------------------- palette
PAPER = "#a9bd8c"       # the sage wallpaper
PINE = "#c98f4e"        # wainscot, cabinet and cupboard wood
PINE_DARK = "#9c6633"
WALNUT = "#6e4529"      # the floor, the clock's case
FLOOR_DARK = "#4a2e1b"
CARVED = "#5a3620"      # dark carved wood of the clock
RED = "#b8372b"         # painted red (cabinet door, rug, clock details)
BLUE = "#2f5f8a"        # painted blue
GREEN = "#3d7a4a"       # painted green
CREAM = "#f3e6c4"
BRASS = "#d4a640"
IRON = "#5d6266"

ITEM_COLOURS = {1: "#b8372b", 2: "#2e6fb0", 3: "#3d8a4f"}

# ---------------------------------------------------------------------------- the room


def wallpaper(d, x0, y0, x1, y1, step=56, light=0.0):
    """Sage wallpaper with a lattice of small diamonds and dots."""
    base = shade(PAPER, light)
    out = [d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad(shade(base, 0.1), shade(base, -0.12)))]
    lines = []
    n = int((x1 - x0 + (y1 - y0)) / step) + 2
    for i in range(-n, n):
        xa = x0 + i * step
        lines.append(f"M{r2(xa)},{r2(y0)} L{r2(xa + (y1 - y0))},{r2(y1)}")
        lines.append(f"M{r2(xa)},{r2(y1)} L{r2(xa + (y1 - y0))},{r2(y0)}")
    out.append(d.path(" ".join(lines), stroke=shade(base, 0.28), width=max(1.2, step / 40), opacity=0.55))
    dots = []
    r = step * 0.07
    for row in range(int((y1 - y0) / step) + 2):
        for col in range(int((x1 - x0) / step) + 2):
            cx = x0 + col * step + (step / 2 if row % 2 else 0)
            cy = y0 + row * step / 2 * 2
            if x0 <= cx <= x1 and y0 <= cy <= y1:
                dots.append(f"M{r2(cx - r)},{r2(cy)} a{r2(r)},{r2(r)} 0 1,0 {r2(2 * r)},0 a{r2(r)},{r2(r)} 0 1,0 {r2(-2 * r)},0 Z")
    if dots:
        out.append(d.path(" ".join(dots), fill=shade(RED, 0.25), opacity=0.55))
    return out


def wainscot(d, x0, y0, x1, y1, plank=64):
    """Pine planks below a chair rail."""
    out = [d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad(shade(PINE, 0.08), shade(PINE, -0.12)))]
    lines = " ".join(f"M{r2(x)},{r2(y0)} V{r2(y1)}" for x in range(int(x0) + plank, int(x1), plank))
    out.append(d.path(lines, stroke=PINE_DARK, width=2, opacity=0.6))
    out.append(d.rect(x0, y0 - 10, x1 - x0, 16, fill=d.vgrad(shade(PINE, 0.2), PINE_DARK)))
    out.append(d.rect(x0, y0 + 6, x1 - x0, 4, fill="#000000", opacity=0.15))
    return out


def floor(d, y0, y1=800, x0=0, x1=1280, board=46):
    out = [d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad(WALNUT, FLOOR_DARK))]
    seams = []
    y = y0
    k = 0
    while y < y1:
        h = board * (1 + (y - y0) / 300)
        seams.append(f"M{r2(x0)},{r2(y)} H{r2(x1)}")
        off = (k % 3) * 170
        for x in range(int(x0) + 90 + off, int(x1), 520):
            seams.append(f"M{r2(x)},{r2(y)} V{r2(min(y1, y + h))}")
        y += h
        k += 1
    out.append(d.path(" ".join(seams), stroke="#2e1c10", width=2, opacity=0.45))
    return out


def skirting(d, y, x0=0, x1=1280, h=22):
    return [d.rect(x0, y - h, x1 - x0, h, fill=d.vgrad(shade(WALNUT, 0.1), shade(WALNUT, -0.3))),
            d.rect(x0, y - h, x1 - x0, 4, fill=shade(WALNUT, 0.3)),
            d.rect(x0, y, x1 - x0, 10, fill="#000000", opacity=0.25)]


def room_back(d, y_floor, rail=None, step=56):
    """Wall, wainscot, skirting and floor of a scene; the floor starts at y_floor."""
    out = wallpaper(d, 0, 0, 1280, y_floor, step)
    if rail is not None:
        out += wainscot(d, 0, rail, 1280, y_floor, int(step * 1.15))
    out += floor(d, y_floor)
    out += skirting(d, y_floor, h=max(14, step * 0.4))
    return out


def lamp_glow(d, cx, cy, r, opacity=0.55):
    return [d.circle(cx, cy, r, fill=d.rgrad("#fff2c8", "#fff2c8", inner_opacity=opacity, outer_opacity=0))]


def window(d, x, y, w, h):
    """A small window with a mountain view and red-checked curtains."""
    out = [d.rect(x - 8, y - 8, w + 16, h + 16, fill=shade(PINE, -0.2), rx=4),
           d.rect(x, y, w, h, fill=d.vgrad("#9cc8e8", "#e6f1f7")),
           d.polygon(pts((x, y + h * 0.75), (x + w * 0.3, y + h * 0.35), (x + w * 0.5, y + h * 0.55),
                         (x + w * 0.75, y + h * 0.25), (x + w, y + h * 0.6), (x + w, y + h), (x, y + h)), fill="#8aa0b4"),
           d.polygon(pts((x + w * 0.24, y + h * 0.42), (x + w * 0.3, y + h * 0.35), (x + w * 0.36, y + h * 0.42)), fill="#ffffff"),
           d.polygon(pts((x + w * 0.68, y + h * 0.33), (x + w * 0.75, y + h * 0.25), (x + w * 0.82, y + h * 0.34)), fill="#ffffff"),
           d.rect(x, y + h * 0.8, w, h * 0.2, fill="#6f9a4e"),
           d.rect(x + w / 2 - 3, y, 6, h, fill=shade(PINE, -0.1)),
           d.rect(x, y + h / 2 - 3, w, 6, fill=shade(PINE, -0.1)),
           d.rect(x - 14, y + h + 6, w + 28, 12, fill=d.vgrad(PINE, PINE_DARK), rx=3)]
    for side in (0, 1):
        cx = x - 22 if side == 0 else x + w - 16
        out.append(d.path(f"M{r2(cx)},{r2(y - 14)} h38 q-10,{r2(h * 0.5)} 4,{r2(h + 6)} h-44 q14,{r2(-h * 0.5)} 2,{r2(-h - 6)} Z",
                          fill=d.vgrad("#d9534a", "#a83228"), stroke="#7d241c", width=1.5))
        out.append(d.path(f"M{r2(cx + 10)},{r2(y - 10)} q-6,{r2(h * 0.5)} 2,{r2(h)} M{r2(cx + 24)},{r2(y - 10)} q-6,{r2(h * 0.5)} 2,{r2(h)}",
                          stroke="#f7d9c9", width=2, opacity=0.5))
    out.append(d.rect(x - 34, y - 18, w + 68, 8, fill=shade(WALNUT, -0.1), rx=4))
    return out


def plain_door(d, x, y, w, h):
    """The room's door in its frame (the overview's picture of it)."""
    out = [d.rect(x - 12, y - 12, w + 24, h + 12, fill=d.vgrad(shade(WALNUT, 0.05), shade(WALNUT, -0.25)), rx=4)]
    out += door_leaf(d, x, y, w, h)
    return out


def door_leaf(d, x, y, w, h, keyhole=True):
    """A pine plank door with iron strap hinges and a lock plate."""
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(PINE, -0.05), shade(PINE, -0.25)), stroke=shade(PINE, -0.5), width=2)]
    seams = " ".join(f"M{r2(x + w * k / 5)},{r2(y)} V{r2(y + h)}" for k in range(1, 5))
    out.append(d.path(seams, stroke=PINE_DARK, width=max(1.5, w / 120), opacity=0.7))
    for fy in (0.18, 0.78):
        out.append(d.rrect(x + w * 0.04, y + h * fy, w * 0.55, h * 0.035, h * 0.01, fill=IRON, stroke="#33373a", width=1.5))
        out.append(d.circle(x + w * 0.55, y + h * (fy + 0.0175), h * 0.018, fill=IRON, stroke="#33373a", width=1))
    out.append(d.rrect(x + w * 0.7, y + h * 0.45, w * 0.16, h * 0.15, w * 0.02, fill=d.vgrad("#7a7f83", "#4c5053"), stroke="#2c2f31", width=1.5))
    if keyhole:
        kx, ky = x + w * 0.78, y + h * 0.55
        out.append(d.circle(kx, ky - h * 0.012, w * 0.02, fill="#111111"))
        out.append(d.polygon(pts((kx - w * 0.012, ky - h * 0.01), (kx + w * 0.012, ky - h * 0.01), (kx + w * 0.02, ky + h * 0.03), (kx - w * 0.02, ky + h * 0.03)), fill="#111111"))
    out.append(d.circle(x + w * 0.78, y + h * 0.5, w * 0.035, fill=d.rgrad("#f0d27a", BRASS, 0.35, 0.35, 0.7), stroke="#7a5c1a", width=1.5))
    return out


def shelf(d, x, y, w, s=1.0):
    """A wall shelf with carved brackets."""
    return [d.rect(x + 4 * s, y + 14 * s, w, 10 * s, fill="#000000", opacity=0.18),
            d.rrect(x, y, w, 14 * s, 3 * s, fill=d.vgrad(shade(PINE, 0.15), PINE_DARK), stroke=shade(PINE, -0.5), width=1.5),
            d.path(f"M{r2(x + 14 * s)},{r2(y + 14 * s)} v{r2(40 * s)} q{r2(4 * s)},{r2(-26 * s)} {r2(30 * s)},{r2(-40 * s)} Z",
                   fill=PINE_DARK, stroke=shade(PINE, -0.5), width=1.2),
            d.path(f"M{r2(x + w - 14 * s)},{r2(y + 14 * s)} v{r2(40 * s)} q{r2(-4 * s)},{r2(-26 * s)} {r2(-30 * s)},{r2(-40 * s)} Z",
                   fill=PINE_DARK, stroke=shade(PINE, -0.5), width=1.2)]



def flowers(d, cx, cy, r):
    """A painted alpine flower sprig (folk painting on furniture)."""
    out = [d.path(f"M{r2(cx)},{r2(cy + r)} q{r2(-r * 0.2)},{r2(-r)} 0,{r2(-r * 1.6)}", stroke="#3f6e3a", width=max(1.2, r / 8))]
    for dx, dy, c in ((-0.5, -0.6, "#e7c84a"), (0.45, -0.9, "#f1f1f1"), (0, -1.6, "#e06a5a")):
        px, py = cx + dx * r, cy + dy * r
        for k in range(5):
            a = math.radians(72 * k)
            out.append(d.circle(px + r * 0.22 * math.cos(a), py + r * 0.22 * math.sin(a), r * 0.17, fill=c))
        out.append(d.circle(px, py, r * 0.12, fill="#f0a030"))
    out.append(d.ellipse(cx - r * 0.45, cy - r * 0.1, r * 0.35, r * 0.12, fill="#4f8a45"))
    out.append(d.ellipse(cx + r * 0.4, cy - r * 0.3, r * 0.35, r * 0.12, fill="#4f8a45"))
    return out


def cabinet_carcass(d, x, y, w, h, s=1.0):
    """The low cabinet around the colour/number front (top board, base, feet)."""
    return [d.ellipse(x + w / 2, y + h + 4 * s, w * 0.55, 12 * s, fill="#000000", opacity=0.25),
            d.rect(x, y, w, h, fill=d.vgrad(shade(PINE, 0.05), shade(PINE, -0.2)), stroke=shade(PINE, -0.5), width=2),
            d.rrect(x - 10 * s, y - 14 * s, w + 20 * s, 18 * s, 4 * s, fill=d.vgrad(shade(PINE, 0.25), PINE_DARK), stroke=shade(PINE, -0.5), width=2),
            # a plain plinth board with a carved line: no drawer (the cabinet has none to open)
            d.rect(x, y + h - 22 * s, w, 22 * s, fill=d.vgrad(shade(PINE, -0.08), shade(PINE, -0.3)), stroke=shade(PINE, -0.5), width=1.5),
            d.path(f"M{r2(x + 14 * s)},{r2(y + h - 11 * s)} q{r2(w / 8)},{r2(-7 * s)} {r2(w / 4)},0 t{r2(w / 4)},0 t{r2(w / 4)},0 "
                   f"t{r2(w / 4 - 28 * s)},0", stroke=shade(PINE, -0.5), width=1.5 * s, opacity=0.7),
            d.rect(x + 8 * s, y + h, 20 * s, 16 * s, fill=PINE_DARK),
            d.rect(x + w - 28 * s, y + h, 20 * s, 16 * s, fill=PINE_DARK)]


def side_table(d, x, y, w, h, s=1.0):
    """A small table: top at y, feet on y + h."""
    leg = 16 * s
    return [d.ellipse(x + w / 2, y + h, w * 0.55, 12 * s, fill="#000000", opacity=0.25),
            d.rect(x + 14 * s, y + 10 * s, leg, h - 10 * s, fill=d.hgrad(PINE_DARK, shade(PINE, -0.1))),
            d.rect(x + w - 14 * s - leg, y + 10 * s, leg, h - 10 * s, fill=d.hgrad(PINE_DARK, shade(PINE, -0.1))),
            d.rect(x + 6 * s, y + 10 * s, w - 12 * s, 34 * s, fill=d.vgrad(shade(PINE, -0.05), PINE_DARK), stroke=shade(PINE, -0.5), width=1.5),
            heart(d, x + w / 2, y + 27 * s, 8 * s, shade(PINE, -0.55)),
            d.rrect(x - 8 * s, y - 4 * s, w + 16 * s, 16 * s, 4 * s, fill=d.vgrad(shade(PINE, 0.25), PINE_DARK), stroke=shade(PINE, -0.5), width=2)]


def cupboard_top(d, x, y, w, h, s=1.0):
    """The tall cupboard's upper part: a glazed cabinet with plates and mugs on its shelves."""
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(GREEN, 0.05), shade(GREEN, -0.2)), stroke=shade(GREEN, -0.5), width=2),
           d.path(f"M{r2(x - 12 * s)},{r2(y)} h{r2(w + 24 * s)} l{r2(-14 * s)},{r2(-22 * s)} h{r2(-w + 4 * s)} Z", fill=d.vgrad(shade(GREEN, 0.2), shade(GREEN, -0.1)), stroke=shade(GREEN, -0.5), width=2),
           d.rect(x + 14 * s, y + 14 * s, w - 28 * s, h - 28 * s, fill=shade(GREEN, -0.45))]
    inner_x, inner_w = x + 14 * s, w - 28 * s
    for k, sy in enumerate((0.45, 0.92)):
        yy = y + 14 * s + (h - 28 * s) * sy
        out.append(d.rect(inner_x, yy - 6 * s, inner_w, 6 * s, fill=shade(PINE, -0.1)))
        for j in range(3):
            px = inner_x + inner_w * (0.2 + 0.3 * j)
            if (j + k) % 2 == 0:
                out.append(d.ellipse(px, yy - 28 * s, 20 * s, 22 * s, fill=CREAM, stroke="#b9a27a", width=1.2))
                out.append(d.ellipse(px, yy - 28 * s, 12 * s, 13 * s, fill="none", stroke=BLUE, width=2 * s))
            else:
                out.append(d.rrect(px - 12 * s, yy - 30 * s, 24 * s, 24 * s, 4 * s, fill=RED, stroke=shade(RED, -0.4), width=1.2))
                out.append(d.path(f"M{r2(px + 12 * s)},{r2(yy - 24 * s)} q{r2(10 * s)},{r2(4 * s)} 0,{r2(12 * s)}", stroke=shade(RED, -0.2), width=3 * s))
    out.append(d.rect(x + w / 2 - 3 * s, y + 14 * s, 6 * s, h - 28 * s, fill=shade(GREEN, -0.1)))
    out.append(d.rect(x + 14 * s, y + 14 * s, (w - 28 * s) * 0.25, h - 28 * s, fill="#ffffff", opacity=0.08))
    return out


def cupboard_foot(d, x, y, w, s=1.0):
    return [d.ellipse(x + w / 2, y + 16 * s, w * 0.55, 12 * s, fill="#000000", opacity=0.25),
            d.rect(x, y, w, 12 * s, fill=shade(GREEN, -0.3)),
            d.rect(x + 6 * s, y + 12 * s, 24 * s, 14 * s, fill=shade(GREEN, -0.45)),
            d.rect(x + w - 30 * s, y + 12 * s, 24 * s, 14 * s, fill=shade(GREEN, -0.45))]


def fan_stand(d, cx, top, bottom, s=1.0):
    """The fan's pole and round foot."""
    return [d.ellipse(cx, bottom + 4 * s, 70 * s, 12 * s, fill="#000000", opacity=0.25),
            d.rect(cx - 7 * s, top, 14 * s, bottom - top - 10 * s, fill=d.hgrad("#9aa0a4", "#5e6468")),
            d.ellipse(cx, bottom - 6 * s, 62 * s, 16 * s, fill=d.vgrad("#8a9094", "#4e5458"), stroke="#3a3f42", width=1.5)]


def clock_chains(d, cx, top, length, s=1.0):
    """The two chains of the cuckoo clock with their pine-cone weights."""
    out = []
    for k, dx in enumerate((-38, 38)):
        x = cx + dx * s
        ln = length * (1 if k == 0 else 0.8)
        out.append(d.line(x, top, x, top + ln, "#8a6d2f", 3 * s))
        links = " ".join(f"M{r2(x - 3 * s)},{r2(y)} h{r2(6 * s)}" for y in [top + i * 8 * s for i in range(int(ln / (8 * s)))])
        out.append(d.path(links, stroke="#c9a24e", width=2 * s))
        cy = top + ln + 40 * s
        out.append(d.ellipse(x, cy, 16 * s, 42 * s, fill=d.vgrad("#8a5a2e", "#4a2e16"), stroke="#3a220f", width=1.5))
        scales = " ".join(f"M{r2(x - 13 * s)},{r2(cy + t * s)} q{r2(13 * s)},{r2(8 * s)} {r2(26 * s)},0" for t in range(-28, 34, 10))
        out.append(d.path(scales, stroke="#2e1a0b", width=1.5 * s, opacity=0.7))
        out.append(d.circle(x, top + ln, 5 * s, fill="#c9a24e"))
    return out


def rug(d, cx, cy, w, h):
    """An oval rag rug, red and cream rings."""
    out = [d.ellipse(cx + 4, cy + 6, w / 2, h / 2, fill="#000000", opacity=0.25)]
    cols = ["#8e2a21", "#e9d8b0", "#b8372b", "#e9d8b0", "#2f5f8a", "#e9d8b0", "#b8372b"]
    for i, c in enumerate(cols):
        f = 1 - i * 0.13
        out.append(d.ellipse(cx, cy, w / 2 * f, h / 2 * f, fill=c))
    out.append(d.ellipse(cx, cy, w / 2, h / 2, fill="none", stroke="#5e1a14", width=2))
    return out


# ---------------------------------------------------------------------------- items
# Each item is drawn in a 100 x 100 box around (0, 0).


def item_art(d, n, state=1):
    if n in (1, 2, 3):
        colour = ITEM_COLOURS[n]
        if state == 1:
            out = book(d, 0, 0, 62, 84, colour)
            if n == 3:  # the green book's cover: the pendulum it holds, in gold
                out += pendulum_mark(d, 4, 20, 30)
            return out
        # read / opened: the book lying open, a ribbon bookmark out
        out = open_book(d, 0, 4, 92, 60, colour)
        out.append(d.path("M8,-22 v40 l5,-6 l5,6 v-40 Z", fill=BRASS if n != 3 else "#e0c050"))
        if n == 3:  # hollowed out
            out.append(d.rect(-36, -14, 28, 32, fill=shade(colour, -0.4), rx=3))
            out.append(d.rect(10, -14, 28, 32, fill=shade(colour, -0.4), rx=3))
        else:
            lines = " ".join(f"M{x0},{y} h24" for x0 in (-38, 12) for y in range(-14, 22, 7))
            out.append(d.path(lines, stroke="#8c7b5c", width=1.5, opacity=0.8))
        return out
    if n == 4:
        return small_chest(d, 0, 6, 84, 62, open_=(state == 7), shadow=False)
    if n == 5:
        return screwdriver(d, 0, 0, 100)
    if n == 6:
        return gear(d, 0, 0, 40, 12, "#a9b0b4")
    if n == 7:
        return pendulum(d, 0, -2, 92)
    if n == 8:
        return spring(d, 0, 0, 44, 84, 6, "#b9bec2")
    if n == 9:
        return [turned(key(d, 0, 0, 100, BRASS, bow="trefoil"), -30)]
    if n == 10:
        return key(d, 0, 0, 80, "#8c8f92")
    if n == 11:
        return bird(d, 0, 0, 1.0)
    raise ValueError(n)


def small_chest(d, cx, cy, w, h, open_=False, lid_up=0.0, shadow=True):
    """A small banded chest with a keyhole (lid_up 0..1 lifts the lid; open_ shows it open);
    its floor shadow only where it stands in a picture, not as an item's icon."""
    body_y = cy - h * 0.2
    dark = shade("#9c640c", -0.45)
    wood = d.vgrad(shade("#9c640c", 0.15), shade("#9c640c", -0.2))
    out = [d.ellipse(cx, cy + h * 0.5, w * 0.55, h * 0.1, fill="#000000", opacity=0.25)] if shadow else []
    lid_h = h * 0.36
    if open_:
        out.append(d.rrect(cx - w / 2, body_y - lid_h * 1.6, w, lid_h * 1.3, w * 0.08, fill=shade("#9c640c", -0.15), stroke=dark, width=max(1.5, w / 60)))
        out.append(d.rect(cx - w / 2 + w * 0.06, body_y - lid_h * 0.4, w * 0.88, lid_h * 0.6, fill=shade("#9c640c", -0.55)))
    out.append(d.rrect(cx - w / 2, body_y, w, h * 0.7, w * 0.05, fill=wood, stroke=dark, width=max(1.5, w / 60)))
    if not open_:
        ly = body_y - lid_h - lid_up * h * 0.3
        out.append(d.path(f"M{r2(cx - w / 2)},{r2(ly + lid_h)} v{r2(-lid_h * 0.5)} q0,{r2(-lid_h * 0.5)} {r2(w * 0.15)},{r2(-lid_h * 0.5)} "
                          f"h{r2(w * 0.7)} q{r2(w * 0.15)},0 {r2(w * 0.15)},{r2(lid_h * 0.5)} v{r2(lid_h * 0.5)} Z",
                          fill=d.vgrad(shade("#9c640c", 0.25), shade("#9c640c", -0.1)), stroke=dark, width=max(1.5, w / 60)))
        if lid_up:
            out.append(d.rect(cx - w / 2 + w * 0.05, ly + lid_h, w * 0.9, body_y - ly - lid_h, fill="#2a1808"))
        # a carrying handle on the lid: a chest small enough to take along
        top = ly + lid_h * 0.02
        out.append(d.path(f"M{r2(cx - w * 0.16)},{r2(top + lid_h * 0.08)} v{r2(-lid_h * 0.3)} q0,{r2(-lid_h * 0.3)} {r2(w * 0.1)},{r2(-lid_h * 0.3)} "
                          f"h{r2(w * 0.12)} q{r2(w * 0.1)},0 {r2(w * 0.1)},{r2(lid_h * 0.3)} v{r2(lid_h * 0.3)}",
                          stroke="#3a3f42", width=max(2, w / 28)))
        for hx in (-0.16, 0.16):
            out.append(d.rrect(cx + w * hx - w * 0.035, top - lid_h * 0.02, w * 0.07, lid_h * 0.16, w * 0.01, fill=IRON))
    for bx in (0.2, 0.8):
        out.append(d.rect(cx - w / 2 + w * bx - w * 0.04, body_y, w * 0.08, h * 0.7, fill=IRON, opacity=0.9))
    out.append(d.rrect(cx - w * 0.09, body_y + h * 0.06, w * 0.18, h * 0.26, w * 0.03, fill=d.vgrad("#f0d27a", BRASS), stroke="#7a5c1a", width=max(1, w / 90)))
    out.append(d.circle(cx, body_y + h * 0.15, w * 0.025, fill="#1a1208"))
    out.append(d.rect(cx - w * 0.01, body_y + h * 0.15, w * 0.02, h * 0.09, fill="#1a1208"))
    return out


def screwdriver(d, cx, cy, L):
    """A screwdriver lying at a slant: red handle, steel shaft."""
    a = math.radians(-35)
    ux, uy = math.cos(a), math.sin(a)

    def p(t, n):
        return (cx + ux * t - uy * n, cy + uy * t + ux * n)
    handle = pts(p(-L * 0.5, -L * 0.09), p(-L * 0.08, -L * 0.08), p(-L * 0.02, -L * 0.05), p(-L * 0.02, L * 0.05),
                 p(-L * 0.08, L * 0.08), p(-L * 0.5, L * 0.09))
    shaft = pts(p(-L * 0.02, -L * 0.025), p(L * 0.42, -L * 0.025), p(L * 0.5, -L * 0.01), p(L * 0.5, L * 0.01), p(L * 0.42, L * 0.025), p(-L * 0.02, L * 0.025))
    grip = " ".join(f"M{r2(p(t, -L * 0.07)[0])},{r2(p(t, -L * 0.07)[1])} L{r2(p(t, L * 0.07)[0])},{r2(p(t, L * 0.07)[1])}" for t in (-L * 0.4, -L * 0.3, -L * 0.2))
    return [d.polygon(shaft, fill=d.vgrad("#e4e8ea", "#8d9498"), stroke="#4b5154", width=1.5),
            d.polygon(handle, fill=d.vgrad("#e0563c", "#a4301f"), stroke="#6e1f14", width=2),
            d.path(grip, stroke="#7d2416", width=2, opacity=0.8)]



def bird(d, cx, cy, s):
    """The carved cuckoo bird: brown body, cream breast, yellow beak, on a little base."""
    out = [d.path(f"M{r2(cx - 40 * s)},{r2(cy - 4 * s)} q{r2(-14 * s)},{r2(-4 * s)} {r2(-10 * s)},{r2(-16 * s)} l{r2(24 * s)},{r2(8 * s)} Z", fill="#5a3a20"),
           d.path(f"M{r2(cx - 34 * s)},{r2(cy)} C{r2(cx - 30 * s)},{r2(cy - 26 * s)} {r2(cx + 10 * s)},{r2(cy - 30 * s)} {r2(cx + 22 * s)},{r2(cy - 14 * s)} "
                  f"C{r2(cx + 30 * s)},{r2(cy)} {r2(cx + 20 * s)},{r2(cy + 22 * s)} {r2(cx - 6 * s)},{r2(cy + 22 * s)} C{r2(cx - 24 * s)},{r2(cy + 22 * s)} {r2(cx - 34 * s)},{r2(cy + 12 * s)} {r2(cx - 34 * s)},{r2(cy)} Z",
                  fill=d.vgrad("#9a6a3c", "#6a4424"), stroke="#3e2612", width=1.5),
           d.path(f"M{r2(cx + 2 * s)},{r2(cy - 8 * s)} C{r2(cx + 20 * s)},{r2(cy - 6 * s)} {r2(cx + 18 * s)},{r2(cy + 16 * s)} {r2(cx - 4 * s)},{r2(cy + 18 * s)} Z", fill="#eedcb4"),
           d.path(f"M{r2(cx - 26 * s)},{r2(cy - 4 * s)} q{r2(14 * s)},{r2(-10 * s)} {r2(26 * s)},{r2(4 * s)} q{r2(-12 * s)},{r2(8 * s)} {r2(-26 * s)},{r2(-4 * s)} Z", fill="#4a2c14"),
           d.circle(cx + 14 * s, cy - 24 * s, 13 * s, fill=d.vgrad("#9a6a3c", "#6a4424"), stroke="#3e2612", width=1.5),
           d.polygon(pts((cx + 25 * s, cy - 28 * s), (cx + 40 * s, cy - 23 * s), (cx + 25 * s, cy - 19 * s)), fill="#e8b030", stroke="#8a6010", width=1),
           d.circle(cx + 17 * s, cy - 27 * s, 3 * s, fill="#1a1008"),
           d.rrect(cx - 22 * s, cy + 20 * s, 44 * s, 10 * s, 3 * s, fill="#4a2c14")]
    return out


def note_paper(d, x, y, w, h, tilt=0):
    """A sheet of paper pinned to the wall."""
    cx, cy = x + w / 2, y + h / 2
    t = f' transform="rotate({tilt} {r2(cx)} {r2(cy)})"' if tilt else ""
    inner = "".join([d.rect(x + 6, y + 8, w, h, fill="#000000", opacity=0.2),
                     d.rect(x, y, w, h, fill=d.vgrad("#fbf4df", "#efe2bf"), stroke="#c9b58a", width=1.5),
                     d.path(" ".join(f"M{r2(x + 12)},{r2(y + k)} H{r2(x + w - 12)}" for k in range(int(h * 0.2), int(h), 30)),
                            stroke="#a8c4dc", width=1.2, opacity=0.6),
                     d.circle(cx, y + 12, 7, fill=RED, stroke=shade(RED, -0.4), width=1.5)])
    return [f"<g{t}>{inner}</g>"]


# ---------------------------------------------------------------------------- props
# Drawn around each clip's registration point, at close-up size (the overview scales them).

def recess(d, w, h, colour):
    """The dark inside of an opened compartment, its door swung open at the left."""
    return [d.rrect(-w / 2, -h / 2, w, h, 10, fill=shade(colour, -0.35), stroke=shade(colour, -0.6), width=3),
            d.rect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, fill=d.vgrad("#1e140c", "#3a2818"), rx=6),
            d.rect(-w / 2 + 12, h / 2 - 40, w - 24, 28, fill="#4a3420", rx=4),
            d.polygon(pts((-w / 2 - 4, -h / 2 + 2), (-w / 2 - 46, -h / 2 - 16), (-w / 2 - 46, h / 2 + 16), (-w / 2 - 4, h / 2 - 2)),
                      fill=d.hgrad(shade(colour, -0.35), shade(colour, 0.05)), stroke=shade(colour, -0.6), width=2.5)]


def door_panel(d, w, h, colour):
    """A painted compartment door with a raised frame."""
    return [d.rrect(-w / 2, -h / 2, w, h, 12, fill=d.vgrad(shade(colour, 0.12), shade(colour, -0.15)), stroke=shade(colour, -0.55), width=3),
            d.rrect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, 8, fill="none", stroke=shade(colour, 0.3), width=3, opacity=0.8),
            d.rrect(-w / 2 + 18, -h / 2 + 18, w - 36, h - 36, 6, fill="none", stroke=shade(colour, -0.35), width=2, opacity=0.8)]


def lock_plate(d, kind, cx=0, cy=0):
    """The small lock set in a compartment door: three round buttons (colours), four digit
    wheels (numbers) or four small tiles (symbols), seen from too far to read: blank, grey,
    never a setting (the lock up close is where it is set and read), nothing of the answer."""
    out = []
    if kind == "colour":
        out.append(d.rrect(cx - 70, cy - 28, 140, 56, 12, fill=d.vgrad("#f0d27a", "#a98225"), stroke="#6e5514", width=2))
        for k in (-1, 0, 1):
            out.append(d.circle(cx + 42 * k, cy, 15, fill=d.rgrad("#f2f3f4", "#8a9094", 0.4, 0.4, 0.6), stroke="#6e5514", width=2))
    elif kind == "number":
        out.append(d.rrect(cx - 78, cy - 30, 156, 60, 8, fill=d.vgrad("#f0d27a", "#a98225"), stroke="#6e5514", width=2))
        for k in range(4):
            x = cx - 57 + 38 * k
            out.append(d.rrect(x - 14, cy - 20, 28, 40, 4, fill=d.vgrad("#d9d4c8", "#f7f3ea"), stroke="#6e5514", width=1.5))
            out.append(d.line(x - 8, cy - 14, x + 8, cy - 14, "#b9b0a0", 2))
            out.append(d.line(x - 8, cy + 14, x + 8, cy + 14, "#b9b0a0", 2))
    elif kind == "symbol":
        out.append(d.rrect(cx - 82, cy - 30, 164, 60, 8, fill=d.vgrad("#c9ccc8", "#8a8f8c"), stroke="#4c514f", width=2))
        for k in range(4):
            x = cx - 60 + 40 * k
            out.append(d.rrect(x - 15, cy - 19, 30, 38, 4, fill="#f2eee4", stroke="#4c514f", width=1.5))
    return out


def compartment_shut(d, colour, kind):
    out = door_panel(d, 230, 220, colour)
    out += flowers(d, 0, -14, 26)
    out += lock_plate(d, kind, 0, 56)
    return out


def drawer_front(d, colour, w=230, h=220):
    out = [d.rrect(-w / 2, -h / 2, w, h, 10, fill=shade(colour, -0.45), stroke=shade(colour, -0.6), width=2)]
    out += [d.rrect(-w / 2 + 8, -h / 2 + 40, w - 16, h - 80, 8, fill=d.vgrad(shade(colour, 0.12), shade(colour, -0.12)), stroke=shade(colour, -0.55), width=3),
            heart(d, 0, -10, 14, shade(colour, -0.45)),
            d.ellipse(0, 28, 26, 14, fill=d.rgrad("#f0d27a", "#8a6a1c", 0.4, 0.3, 0.7), stroke="#5a4410", width=2)]
    return out


def drawer_open(d, colour, w=230, h=220):
    out = [d.rrect(-w / 2, -h / 2, w, h, 10, fill="#1e140c", stroke=shade(colour, -0.6), width=2),
           # the drawer pulled out towards the viewer: its sides and floor
           d.polygon(pts((-w / 2 + 8, -40), (w / 2 - 8, -40), (w / 2 + 10, 70), (-w / 2 - 10, 70)), fill=d.vgrad("#5a3a1e", "#a0703c")),
           d.rrect(-w / 2 - 12, 60, w + 24, 70, 8, fill=d.vgrad(shade(colour, 0.12), shade(colour, -0.15)), stroke=shade(colour, -0.55), width=3),
           heart(d, 0, 92, 12, shade(colour, -0.45)),
           d.ellipse(0, 112, 22, 10, fill=d.rgrad("#f0d27a", "#8a6a1c", 0.4, 0.3, 0.7), stroke="#5a4410", width=2)]
    return out


def hatch_shut(d, colour):
    """The box's hinged front hatch, shut, a wooden knob to pull it by."""
    out = [d.rrect(-112, -106, 224, 212, 8, fill=d.vgrad(shade(colour, 0.1), shade(colour, -0.15)), stroke=shade(colour, -0.55), width=3)]
    out += [d.path("M-112,-40 H112 M-112,30 H112", stroke=shade(colour, -0.35), width=3, opacity=0.6),
            d.rect(-100, -100, 14, 26, fill=IRON, rx=3), d.rect(-100, 74, 14, 26, fill=IRON, rx=3),
            # a plain wooden knob to pull it open by: no lock, no plate
            d.circle(84, 4, 17, fill="#000000", opacity=0.25),
            d.circle(82, 0, 17, fill=d.rgrad(shade(colour, 0.45), shade(colour, -0.3), 0.4, 0.35, 0.7), stroke=shade(colour, -0.55), width=2)]
    return out


def hatch_open(d, colour):
    return recess(d, 224, 212, colour)


def screw_panel(d, turn=0, out_=0.0):
    """A grey metal plate held by four screws (out_ lifts the screws out of it)."""
    steel = "#8f979b"
    res = [d.rrect(-108, -102, 216, 204, 8, fill=d.vgrad(shade(steel, 0.15), shade(steel, -0.2)), stroke=shade(steel, -0.55), width=3),
           d.path("M-80,-60 h160 M-80,-30 h160 M-80,0 h160 M-80,30 h160 M-80,60 h160", stroke=shade(steel, -0.3), width=4, opacity=0.5)]
    for sx, sy in ((-84, -78), (84, -78), (-84, 78), (84, 78)):
        if out_:
            res.append(d.rect(sx - 4, sy - 22 * out_, 8, 22 * out_, fill="#c9ced1", stroke="#5b6164", width=1))
            res += screwhead(d, sx, sy - 22 * out_, 12, turn + 60)
        else:
            res += screwhead(d, sx, sy, 12, turn)
    return res


def screw_panel_dropping(d):
    """The plate comes loose: it tilts forward, the screws lie loose below."""
    steel = "#8f979b"
    return [d.rrect(-108, -102, 216, 204, 8, fill="#1e140c", stroke="#3a2818", width=3),
            turned([d.rrect(-108, -60, 216, 180, 8, fill=d.vgrad(shade(steel, 0.15), shade(steel, -0.25)), stroke=shade(steel, -0.55), width=3)], 9, -108, 120),
            d.path("M-60,100 l10,6 M-20,108 l12,-3 M40,104 l10,5 M80,110 l-12,2", stroke="#c9ced1", width=6),
            d.path("M-120,-130 l-20,-20 M120,-130 l20,-20 M0,-140 v-24", stroke="#ffffff", width=4, opacity=0.6)]


def cavity(d):
    return [d.rrect(-108, -102, 216, 204, 8, fill=d.vgrad("#1e140c", "#3a2818"), stroke="#3a2818", width=3),
            d.rect(-96, 60, 192, 30, fill="#4a3420", rx=4)]


def case_front(d, colour, w=580, h=340, top=-165, carved=True):
    """A painted case front holding two compartments side by side."""
    out = [d.rrect(-w / 2, top, w, h, 16, fill=d.vgrad(shade(colour, 0.1), shade(colour, -0.2)), stroke=shade(colour, -0.55), width=4),
           d.rrect(-w / 2 + 10, top + 10, w - 20, 40, 10, fill=shade(colour, -0.12))]
    if carved:
        out += [heart(d, 0, top + 30, 12, shade(colour, -0.5)),
                d.circle(-60, top + 30, 5, fill=shade(colour, -0.45)), d.circle(60, top + 30, 5, fill=shade(colour, -0.45)),
                d.path(f"M-200,{top + 30} q20,-12 40,0 t40,0 M200,{top + 30} q-20,-12 -40,0 t-40,0", stroke=shade(colour, -0.45), width=3)]
    out.append(d.rect(-6, top + 54, 12, h - 64, fill=shade(colour, -0.3), rx=4))
    return out


def wooden_box(d, back=False):
    """The wooden box: dark stained wood with iron corner plates (front or back view)."""
    wood = "#6a4226" if back else "#7a4f2e"
    out = [d.ellipse(0, 182, 300, 18, fill="#000000", opacity=0.3),
           d.rrect(-290, -165, 580, 340, 10, fill=d.vgrad(shade(wood, 0.12), shade(wood, -0.22)), stroke=shade(wood, -0.6), width=4),
           d.rect(-290, -165, 580, 34, fill=d.vgrad(shade(wood, 0.25), shade(wood, -0.05))),
           d.path("M-290,-131 H290", stroke=shade(wood, -0.6), width=3)]
    grain = " ".join(f"M-280,{y} q140,{(-1) ** k * 6} 280,0 t280,0" for k, y in enumerate(range(-110, 170, 34)))
    out.append(d.path(grain, stroke=shade(wood, -0.3), width=2, opacity=0.5))
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * 268, (-143 if sy < 0 else 153)
            out.append(d.rrect(cx - 22, cy - 22, 44, 44, 6, fill=IRON, stroke="#33373a", width=2))
            out.append(d.circle(cx, cy, 4, fill="#9aa0a4"))
    if back:
        out.append(d.path("M-20,-150 h40", stroke="#33373a", width=6))
    else:
        out.append(d.rrect(-30, -160, 60, 24, 6, fill=d.vgrad("#f0d27a", "#a98225"), stroke="#6e5514", width=2))
    return out


def fan_head(d, running):
    """The fan's head: chrome cage, blades, hub and its three paper ribbons."""
    out = []
    if running:
        # ribbons stream straight up out of the top of the cage side by side, one row to read
        # left to right: green, red, blue
        for c, x in (("#2f9e4f", -62), ("#d9382a", 0), ("#2a6fc0", 62)):
            out.append(d.path(f"M{x - 13},-118 C{x - 30},-170 {x + 8},-200 {x - 10},-262 L{x + 12},-262 "
                              f"C{x + 30},-200 {x - 8},-170 {x + 13},-118 Z", fill=c, stroke=shade(c, -0.45), width=2))
    out += [d.circle(4, 8, 134, fill="#000000", opacity=0.15),
            d.circle(0, 0, 130, fill=d.rgrad("#ffffff", "#dfe6ea", 0.45, 0.4, 0.7, 0.35, 0.5), stroke="#8a949a", width=5)]
    if running:
        out.append(d.circle(0, 0, 112, fill=d.rgrad("#c7d3da", "#9fb0ba", 0.5, 0.5, 0.5, 0.55, 0.75)))
        out.append(d.path("M-100,-20 A102,102 0 0,1 40,-92 M100,20 A102,102 0 0,1 -40,92 M-30,100 A102,102 0 0,1 -98,-10",
                          stroke="#ffffff", width=5, opacity=0.7))
    else:
        for k in range(3):
            a = 90 + 120 * k
            out.append(turned([d.path("M0,-10 C40,-40 90,-50 108,-12 C90,22 40,24 0,10 Z", fill=d.vgrad("#8fb3c9", "#5e869e"), stroke="#3e5e72", width=2)], a))
        for k, dx in enumerate((-34, 0, 34)):  # the paper ribbons hang limp from the rim
            y0 = -128 + abs(dx) * 0.12
            out.append(d.path(f"M{dx},{r2(y0)} q{(-1) ** k * 8},24 {r2(dx * 0.1)},50 q{(-1) ** k * -6},12 0,22", stroke="#e9e2d2", width=8))
    spokes = " ".join(f"M0,0 L{r2(126 * math.cos(math.radians(15 * k)))},{r2(126 * math.sin(math.radians(15 * k)))}" for k in range(24))
    out += [d.path(spokes, stroke="#aab4ba", width=1.5, opacity=0.9),
            d.circle(0, 0, 92, fill="none", stroke="#aab4ba", width=2),
            d.circle(0, 0, 56, fill="none", stroke="#aab4ba", width=2),
            d.circle(0, 0, 26, fill=d.rgrad("#ffffff", "#8a949a", 0.35, 0.35, 0.7), stroke="#5e686e", width=2),
            d.circle(0, 0, 9, fill="#c93b2d")]
    return out


def fan_neck(d):
    """The motor pod and the collar below the head, where the power lamp sits."""
    return [d.rrect(-16, 100, 32, 60, 8, fill=d.hgrad("#9aa0a4", "#5e6468")),
            d.rrect(-48, 140, 96, 40, 12, fill=d.vgrad("#b9c0c4", "#6e767a"), stroke="#4a5054", width=2)]


def power_lamp(d, on):
    if on:
        return [d.circle(0, 0, 30, fill=d.rgrad("#b6ff9c", "#b6ff9c", inner_opacity=0.8, outer_opacity=0)),
                d.circle(0, 0, 12, fill=d.rgrad("#eaffd8", "#3fcf4a", 0.4, 0.4, 0.6), stroke="#1f6e28", width=2)]
    return [d.circle(0, 0, 12, fill=d.rgrad("#a05048", "#4a1a16", 0.4, 0.4, 0.6), stroke="#2a0e0c", width=2)]


def fan_switch(d):
    """The fan's switch: a rocker on a cream plate clamped to the fan's pole."""
    return [d.rect(-100, -14, 200, 28, fill=d.vgrad("#c9ced1", "#7a8084"), rx=8),
            d.rrect(-84, -66, 172, 140, 16, fill="#000000", opacity=0.2),
            d.rrect(-90, -70, 180, 140, 16, fill=d.vgrad("#fbf6ea", "#e4dac3"), stroke="#a99a7c", width=2.5),
            d.rrect(-40, -48, 80, 96, 10, fill=d.vgrad("#e9e2d0", "#cfc5ad"), stroke="#8c7f64", width=2),
            d.rrect(-30, -40, 60, 44, 8, fill=d.vgrad("#d44a3a", "#a02e22"), stroke="#6e1f14", width=2),
            d.rrect(-30, 4, 60, 36, 8, fill=d.vgrad("#b9ae94", "#d9d0ba"), stroke="#8c7f64", width=2),
            d.circle(-70, -50, 5, fill="#b9ae94"), d.circle(70, 50, 5, fill="#b9ae94")]


CLOCK_FACE = (0, -70, 62)  # centre and radius of the cuckoo clock's face




def cuckoo_house(d, solved):
    """The carved cuckoo clock: shingled roof with carved leaves, the face, the works below."""
    wood = CARVED
    out = [d.rrect(-160, -150, 320, 360, 10, fill="#000000", opacity=0.2, stroke=None)]
    # leaves carved along the eaves and a bird on the peak
    leaves = []
    for k in range(9):
        for side in (-1, 1):
            x = side * (24 + k * 22)
            y = -262 + k * 13.5
            leaves.append(f"M{r2(x)},{r2(y)} q{r2(side * 18)},{r2(-4)} {r2(side * 26)},{r2(14)} q{r2(side * -16)},{r2(6)} {r2(side * -26)},{r2(-14)} Z")
    out.append(d.path(" ".join(leaves), fill="#3f6e2a", stroke="#2a4a1c", width=1.5))
    out += [d.polygon(pts((0, -272), (212, -140), (192, -128), (0, -246), (-192, -128), (-212, -140)), fill=d.vgrad("#4a2c16", "#2e1a0b"), stroke="#1e1006", width=2),
            d.polygon(pts((0, -246), (175, -138), (-175, -138)), fill=d.vgrad(shade(wood, 0.15), shade(wood, -0.1)), stroke="#2e1a0b", width=2),
            d.rect(-165, -150, 330, 360, fill=d.vgrad(shade(wood, 0.12), shade(wood, -0.18)), stroke="#2e1a0b", width=3, rx=8),
            d.path("M-150,-150 V200 M150,-150 V200", stroke=shade(wood, 0.2), width=3, opacity=0.6),
            d.rect(-172, 195, 344, 20, fill=d.vgrad(shade(wood, 0.1), "#2e1a0b"), rx=4)]
    # carved trim round the face and the works window
    out += [d.circle(CLOCK_FACE[0], CLOCK_FACE[1], CLOCK_FACE[2] + 18, fill=shade(wood, -0.25), stroke=shade(wood, 0.2), width=3),
            d.rrect(-150, 75, 300, 112, 12, fill=shade(wood, -0.35), stroke=shade(wood, 0.2), width=3)]
    out += clock_dial(d, *CLOCK_FACE)
    if solved:
        out += clock_hands(d, CLOCK_FACE[0], CLOCK_FACE[1], CLOCK_FACE[2], 3, 0)
        # every part in place: the bird, the swinging pendulum, the wound gear
        out += bird(d, 0, 44, 0.85)
        out += [d.rect(-145, 85, 110, 90, fill="#1a1008", rx=6), d.rect(35, 85, 110, 90, fill="#1a1008", rx=6)]
        out.append(turned(pendulum(d, -90, 128, 80), 12, -90, 88))
        out += gear(d, 90, 130, 34, 12, "#a9b0b4")
        out += spring(d, 130, 130, 14, 60, 5, "#b9bec2")
    else:
        out += clock_hands(d, CLOCK_FACE[0], CLOCK_FACE[1], CLOCK_FACE[2], 10, 10)
        out.append(d.rrect(-40, 62, 80, 12, 4, fill=shade(wood, -0.4)))  # the empty perch
        out += ghost_bird(d, 0, 44, 0.85)
    return out


def dashed(shapes, dash="7 6"):
    """The shapes' strokes drawn dashed: the outline of a part not there yet."""
    return [sh.replace("<path ", f'<path stroke-dasharray="{dash}" ', 1).replace("<ellipse ", f'<ellipse stroke-dasharray="{dash}" ', 1)
            .replace("<rect ", f'<rect stroke-dasharray="{dash}" ', 1)
            for sh in shapes]


GHOST = "#f4ecd8"  # the dashed outlines of the clock's missing parts


def ghost_bird(d, cx, cy, s):
    """The dashed outline of the bird on its empty perch: where the bird goes."""
    return dashed([d.path(f"M{r2(cx - 34 * s)},{r2(cy)} C{r2(cx - 30 * s)},{r2(cy - 26 * s)} {r2(cx + 10 * s)},{r2(cy - 30 * s)} {r2(cx + 22 * s)},{r2(cy - 14 * s)} "
                          f"C{r2(cx + 30 * s)},{r2(cy)} {r2(cx + 20 * s)},{r2(cy + 22 * s)} {r2(cx - 6 * s)},{r2(cy + 22 * s)} C{r2(cx - 24 * s)},{r2(cy + 22 * s)} {r2(cx - 34 * s)},{r2(cy + 12 * s)} {r2(cx - 34 * s)},{r2(cy)} Z",
                          stroke=GHOST, width=2.5, opacity=0.7),
                   d.circle(cx + 14 * s, cy - 24 * s, 13 * s, stroke=GHOST, width=2.5, opacity=0.7)], "5 4")


def works_slot(d):
    return [d.rrect(-55, -45, 110, 90, 8, fill=d.vgrad("#120a04", "#2a1a0c"), stroke=shade(CARVED, 0.3), width=3)]


def pendulum_mark(d, cx, cy, L, colour="#e8c55a", opacity=None):
    """A pendulum's flat silhouette (rod and leaf bob, centred on (cx, cy)): the green book's
    cover emblem, and the faint outline in the empty slot that waits for it."""
    top = cy - L / 2
    return [d.rect(cx - L * 0.035, top, L * 0.07, L * 0.6, fill=colour, opacity=opacity),
            d.path(f"M{r2(cx)},{r2(top + L * 0.5)} C{r2(cx + L * 0.3)},{r2(top + L * 0.6)} {r2(cx + L * 0.3)},{r2(top + L * 0.9)} {r2(cx)},{r2(top + L)} "
                   f"C{r2(cx - L * 0.3)},{r2(top + L * 0.9)} {r2(cx - L * 0.3)},{r2(top + L * 0.6)} {r2(cx)},{r2(top + L * 0.5)} Z",
                   fill=colour, opacity=opacity)]


def ghost_spring(d, cx, cy, w, h, turns):
    """The dashed outline of a coiled spring: where the spring goes, shown once the gear, the
    pendulum and the bird are in (the spring is the last part)."""
    parts = [f"M{r2(cx)},{r2(cy - h / 2)}"]
    step, y = h / (turns * 2), cy - h / 2
    for i in range(turns * 2):
        x = cx + (w / 2 if i % 2 == 0 else -w / 2)
        parts.append(f"Q{r2(x)},{r2(y + step / 2)} {r2(cx)},{r2(y + step)}")
        y += step
    return dashed([d.path(" ".join(parts), stroke=GHOST, width=2.5, opacity=0.8)], "5 4")


def s1_frame(d, f):
    out = works_slot(d)
    out.append(d.circle(0, -36, 5, fill=BRASS))
    if f == 1:  # empty: the pendulum's dashed outline on its hook
        out += dashed([sh.replace('fill="' + GHOST + '"', f'fill="none" stroke="{GHOST}" stroke-width="2.5"')
                       for sh in pendulum_mark(d, 0, 2, 78, GHOST, 0.7)], "5 4")
    if f == 2:
        out += pendulum(d, 0, 2, 78)
    elif f == 3:
        out.append(d.path("M-40,30 A60,60 0 0,0 40,30", stroke="#e8c55a", width=2, opacity=0.6))
        out.append(turned(pendulum(d, 0, 2, 78), 18, 0, -36))
    return out


def s2_frame(d, f):
    """The gear slot: empty axle; gear; gear and a loose spring; half wound; fully wound."""
    out = works_slot(d)
    out.append(d.circle(-10, 0, 6, fill="#8a9094", stroke="#4a5054", width=1.5))
    if f == 1:  # empty: the gear's dashed outline on its axle
        out += dashed([d.path(gear_path(-10, 0, 36, 28.8, 12, hole=8), stroke=GHOST, width=2.5, opacity=0.7)], "5 4")
    if f >= 2:
        out += gear(d, -10, 0, 36, 12, "#a9b0b4")
    if f == 3:
        out.append(turned(spring(d, 34, 0, 14, 70, 5, "#b9bec2"), 40, 34, 0))
    elif f == 4:
        out += spring(d, 34, 4, 16, 56, 4, "#b9bec2")
    elif f == 5:
        out += spring(d, 36, 0, 16, 40, 6, "#dfe3e6")  # wound tight: the clock runs
    return out


def mouth_frame(d, f):
    """The little double door in the gable where the bird lives."""
    out = [d.rrect(-58, -32, 116, 64, 12, fill="#1a0e06", stroke=shade(CARVED, 0.3), width=3)]
    if f == 1:
        out += [d.rrect(-54, -28, 54, 56, 8, fill=d.vgrad(shade(CARVED, 0.25), CARVED), stroke="#1e1006", width=2),
                d.rrect(0, -28, 54, 56, 8, fill=d.vgrad(shade(CARVED, 0.25), CARVED), stroke="#1e1006", width=2),
                heart(d, -27, 0, 8, "#1e1006"), heart(d, 27, 0, 8, "#1e1006"),
                d.circle(-6, 4, 3, fill=BRASS), d.circle(6, 4, 3, fill=BRASS)]
    else:
        out += [d.polygon(pts((-58, -30), (-82, -38), (-82, 38), (-58, 30)), fill=d.hgrad(CARVED, shade(CARVED, 0.25)), stroke="#1e1006", width=2),
                d.polygon(pts((58, -30), (82, -38), (82, 38), (58, 30)), fill=d.hgrad(shade(CARVED, 0.25), CARVED), stroke="#1e1006", width=2),
                d.ellipse(0, 0, 50, 26, fill=d.rgrad("#ffe9a8", "#ffe9a8", inner_opacity=0.5, outer_opacity=0))]
    return out


def s2_window(d, f):
    """The view of the gear slot through the side of the clock (beside its face)."""
    out = [d.rrect(-80, -50, 160, 100, 12, fill=shade(CARVED, 0.1), stroke="#1e1006", width=3),
           d.rrect(-66, -38, 132, 76, 8, fill="#1a1008", stroke=shade(CARVED, 0.35), width=2),
           d.circle(0, 0, 6, fill="#8a9094")]
    if f == 2:
        out += gear(d, 0, 0, 32, 12, "#a9b0b4")
    return out


def door_clip_frame(d, f):
    """The room's door close up: shut; the key turning in its lock; swinging open on daylight."""
    out = [d.rect(-170, -250, 340, 500, fill=d.vgrad(shade(WALNUT, 0.05), shade(WALNUT, -0.3)), rx=6)]
    if f == 3:
        out += [d.rect(-150, -230, 300, 460, fill=d.vgrad("#fff6d8", "#f4d98a")),
                d.polygon(pts((-150, 230), (150, 230), (260, 330), (-40, 330)), fill="#fff3c0", opacity=0.35)]
        out.append(d.polygon(pts((-150, -230), (-40, -250), (-40, 250), (-150, 230)), fill=d.hgrad(shade(PINE, -0.35), shade(PINE, -0.1)), stroke=shade(PINE, -0.55), width=3))
        return out
    out += door_leaf(d, -150, -230, 300, 460)
    if f == 2:  # the key in the lock, its bow turned upright
        kx, ky = DOOR_KEYHOLE
        out.append(turned(key(d, kx - 42, ky, 90, BRASS, bow="trefoil"), 90, kx, ky))
    return out


DOOR_KEYHOLE = (84, 23)  # where door_leaf(-150, -230, 300, 460) puts its keyhole


def end_door_frame(d, f):
    """The door seen across the room: shut (frames 1 to 3) or wide open on the mountains."""
    out = [d.rect(-136, -216, 272, 432, fill=d.vgrad(shade(WALNUT, 0.05), shade(WALNUT, -0.3)), rx=6)]
    if f < 4:
        out += door_leaf(d, -120, -200, 240, 400)
        return out
    out += [d.rect(-120, -200, 240, 400, fill=d.vgrad("#8cc4ea", "#e4f2fa")),
            d.polygon(pts((-120, 40), (-60, -60), (-10, 0), (50, -100), (120, -10), (120, 200), (-120, 200)), fill="#8aa0b4"),
            d.polygon(pts((-76, -34), (-60, -60), (-44, -36)), fill="#ffffff"),
            d.polygon(pts((30, -68), (50, -100), (72, -70)), fill="#ffffff"),
            d.path("M-120,90 Q0,40 120,80 V200 H-120 Z", fill="#6fae4c"),
            d.path("M-120,140 Q0,100 120,130 V200 H-120 Z", fill="#5a9a3e"),
            d.circle(70, -150, 22, fill="#fff6c0"),
            d.polygon(pts((-120, -200), (-200, -240), (-200, 240), (-120, 200)), fill=d.hgrad(shade(PINE, -0.35), shade(PINE, -0.1)), stroke=shade(PINE, -0.55), width=3),
            d.polygon(pts((-120, 200), (120, 200), (200, 260), (-200, 260)), fill="#fff3c0", opacity=0.35)]
    return out


# ---------------------------------------------------------------------------- puzzles


def rivets(d, x0, y0, x1, y1, r=5, colour="#6e5514"):
    return [d.circle(x, y, r, fill=colour) for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]


def lock_body(d, face, edge):
    """A lock plate of the given metal, 600 x 380, set in its door."""
    return [d.rrect(-292, -180, 600, 380, 26, fill="#000000", opacity=0.3),
            d.rrect(-300, -190, 600, 380, 26, fill=d.vgrad(shade(face, 0.25), shade(face, -0.25)), stroke=edge, width=4),
            d.rrect(-282, -172, 564, 344, 18, fill="none", stroke=shade(face, 0.45), width=2.5, opacity=0.8)] + rivets(d, -270, -160, 270, 160, 7, edge)


def number_lock(d):
    out = lock_body(d, "#d4a640", "#6e5514")
    out += [d.rrect(-230, -90, 460, 160, 14, fill="#3a2a12", stroke="#6e5514", width=3)]
    return out


def digit_drum(d):
    """One digit wheel of the number lock, its digit (game text) drawn over it."""
    return [d.rrect(-45, -60, 90, 120, 12, fill=d.vgrad("#9c927c", "#fbf7ec"), stroke="#4a3a1a", width=3),
            d.rect(-43, -20, 86, 40, fill="#fffdf6"),
            d.path("M-40,-44 H40 M-40,44 H40", stroke="#b9ae94", width=2),
            d.polygon(pts((-45, -8), (-54, 0), (-45, 8)), fill="#6e5514"),
            d.polygon(pts((45, -8), (54, 0), (45, 8)), fill="#6e5514")]


def colour_lock(d):
    out = lock_body(d, "#b5b9bb", "#4a5054")
    out += [d.rrect(-240, -90, 480, 170, 85, fill="#2a2e30", stroke="#4a5054", width=3)]
    return out


GEM_COLOURS = ("#d9382a", "#2f9e4f", "#2a6fc0")   # frames 1, 2, 3: red, green, blue


def gem(d, colour):
    return [d.circle(0, 0, 62, fill=d.vgrad("#e4e6e8", "#7a8084"), stroke="#3a3f42", width=3),
            d.circle(0, 0, 50, fill=d.rgrad(shade(colour, 0.55), shade(colour, -0.35), 0.38, 0.32, 0.75), stroke=shade(colour, -0.55), width=2),
            d.path("M-30,-18 Q-20,-36 4,-40", stroke="#ffffff", width=7, opacity=0.7)]


def symbol_lock(d):
    out = lock_body(d, "#3d7a4a", "#1f4a2a")
    out += [d.rrect(-270, -86, 540, 172, 14, fill="#1e3a24", stroke="#14301c", width=3)]
    return out


SHAPE_NAMES = ("circle", "triangle", "square", "star")   # frames 1..4 of a symbol tile


def shape_mark(d, shape, cx, cy, r, fill):
    if shape == "circle":
        return [d.circle(cx, cy, r, fill=fill)]
    if shape == "triangle":
        return [d.polygon(pts((cx, cy - r * 1.1), (cx + r * 1.1, cy + r * 0.85), (cx - r * 1.1, cy + r * 0.85)), fill=fill)]
    if shape == "square":
        return [d.rect(cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, fill=fill)]
    return [d.polygon(star_points(cx, cy + r * 0.1, r * 1.15, r * 0.48), fill=fill)]


def symbol_tile(d, shape):
    return [d.rrect(-55, -65, 110, 130, 12, fill=d.vgrad("#fbf7ec", "#d9d0ba"), stroke="#4a4030", width=3),
            d.rrect(-45, -55, 90, 110, 8, fill="none", stroke="#b9ae94", width=2)] + shape_mark(d, shape, 0, 0, 30, "#1f3a28")


def clock_face_puzzle(d):
    """The large clock face of the clock-hands puzzle, its numerals as game text."""
    out = [d.circle(6, 10, 236, fill="#000000", opacity=0.3),
           d.circle(0, 0, 236, fill=d.vgrad(shade(CARVED, 0.2), shade(CARVED, -0.2)), stroke="#1e1006", width=4)]
    out += clock_dial(d, 0, 0, 200, inner=0.8)
    out.append(d.circle(0, 0, 14, fill=BRASS, stroke="#5a4410", width=2))
    return out



# ---------------------------------------------------------------------------- panels


def panel_frame(d):
    """A close-up panel: a carved wooden frame round a dark felt board."""
    return [d.rrect(-292, -250, 600, 490, 22, fill="#000000", opacity=0.35),
            d.rrect(-300, -260, 600, 490, 22, fill=d.vgrad(shade(PINE, 0.1), PINE_DARK), stroke=shade(PINE, -0.6), width=4),
            d.rrect(-280, -240, 560, 450, 14, fill=d.vgrad("#3e5a3a", "#2a3e28"), stroke=shade(PINE, -0.5), width=3)]


def chest_frame(d, f):
    """The small chest in its panel: locked; the key in; turned; the lid rising; open."""
    if f == 7:
        out = small_chest(d, 0, 40, 300, 230, open_=True)
        return out
    lift = {4: 0.25, 5: 0.55, 6: 0.85}.get(f, 0)
    out = small_chest(d, 0, 40, 300, 230, lid_up=lift)
    kx, ky = CHEST_KEYHOLE
    if f in (2, 3):
        out.append(turned(key(d, kx - 38, ky, 80, "#8c8f92"), 90 if f == 2 else 0, kx, ky))
    return out


CHEST_KEYHOLE = (0, 29)  # the keyhole of small_chest(0, 40, 300, 230)
