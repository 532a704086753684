"""Level 1's pictures: a cosy living room, drawn as SVG parts.

Every object of the room is drawn once, in its own coordinates at close-up size, by a function
that takes the sheet's Doc (for its gradients) and returns SVG elements. The close-ups use the
drawing as it is; the overview and the view copies use the same drawing scaled down with
`at(parts, x, y, s)`, so a thing looks the same everywhere. `Sheet` places parts in one SVG file
with ids and gives the art items that draw them in a symbol's space.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402
from svgkit import Group, line_col, shade, tap_area  # noqa: E402

# ---------------------------------------------------------------------------- palette

WALL = "#9dbfa8"        # sage wallpaper
WALL_STRIPE = "#b7d3bf"
SKIRT = "#f1e6cf"
FLOOR = "#c28a52"       # honey oak planks
RUG = "#c0624a"         # terracotta rug
RUG_EDGE = "#f0d9b0"
WOOD = "#94603a"        # walnut furniture
CHERRY = "#7b3f2a"      # the clock's case
SOFA = "#d7a23e"        # mustard sofa
DOOR = "#36646f"        # deep teal door
BRASS = "#d4a843"
STEEL = "#9aa4ad"
IRON = "#3b3f45"        # the stove
SCREEN = "#1d2126"
TERRA = "#c46a3e"       # the pot
LEAF = "#5c9a4a"
CURTAIN = "#c76b55"
CREAM = "#f6ecd6"
GLOW = "#ffe6a0"
INK = "#2a2320"

FLOOR_Y = 500           # where the wall meets the floor in the close-ups


ol = line_col   # the outline colour of a fill


def at(parts, x=0, y=0, s=1):
    """Parts drawn in their own coordinates, moved to (x, y) and scaled by s."""
    tf = f"translate({_n(x)} {_n(y)})" + (f" scale({_n(s)})" if s != 1 else "")
    g = Group(None, transform=tf)
    g.add(parts)
    return g


def _n(v):
    if isinstance(v, float):
        s = f"{v:.3f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


class Sheet(svgkit.Sheet):
    """One SVG file of parts, each a group with an id standing at its own place of the sheet."""

    def part(self, gid, parts, ox=0, oy=0):
        """Adds parts drawn around their own origin, standing at (ox, oy) in the sheet."""
        tf = f"translate({_n(ox)} {_n(oy)})" if (ox or oy) else None
        self.stand(gid, ox, oy, tf).add(parts)
        return gid

    def use(self, gid, frames=None, s=1, x=0, y=0):
        """The art item that draws part gid with its origin at (x, y) of a symbol, scaled by s."""
        return self.place(gid, frames, x, y, s)


def pad(x, y, w, h):
    """An invisible primitive that takes taps over an object (a finger needs >= 64 px)."""
    return tap_area(x, y, w, h, "#00000001")


# ---------------------------------------------------------------------------- small shapes

def rr(d, x, y, w, h, r, c, grad=True, line=2, opacity=None):
    """A rounded rectangle in colour c with its light-to-dark gradient and a thin outline."""
    fill = d.vgrad(shade(c, 0.12), shade(c, -0.12)) if grad else c
    return d.rrect(x, y, w, h, r, fill=fill, stroke=ol(c) if line else None, width=line or None,
                   opacity=opacity)


def screw(d, x, y, r=7):
    return [d.circle(x, y, r, fill=d.vgrad(shade(STEEL, 0.3), shade(STEEL, -0.2)),
                     stroke=ol(STEEL), width=1.5),
            d.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, ol(STEEL), 1.8)]


def knob(d, x, y, r=9, c=BRASS):
    return [d.circle(x, y + 2, r, fill="#000000", opacity=0.2),
            d.circle(x, y, r, fill=d.rgrad(shade(c, 0.5), shade(c, -0.15), 0.35, 0.35, 0.7),
                     stroke=ol(c), width=1.5)]


def keyhole(d, x, y, s=1):
    return [d.ellipse(x, y, 11 * s, 14 * s, fill=d.vgrad(shade(BRASS, 0.3), shade(BRASS, -0.2)),
                      stroke=ol(BRASS), width=1.5),
            d.circle(x, y - 3 * s, 3.6 * s, fill=INK),
            d.polygon([x - 2.4 * s, y - 2 * s, x + 2.4 * s, y - 2 * s, x + 3.5 * s, y + 8 * s,
                       x - 3.5 * s, y + 8 * s], fill=INK)]


def glow(d, cx, cy, r, colour=GLOW, strength=0.55):
    return d.circle(cx, cy, r, fill=d.rgrad(colour, colour, 0.5, 0.5, 0.5, strength, 0))


# ---------------------------------------------------------------------------- the room

def wall(d, x, y, w, h, stripe=64):
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(WALL, 0.1), shade(WALL, -0.08)))]
    sx = x - (x % stripe)
    while sx < x + w:
        out.append(d.rect(max(sx, x), y, 22, h, fill=WALL_STRIPE, opacity=0.35))
        out.append(d.rect(max(sx + 30, x), y, 3, h, fill=WALL_STRIPE, opacity=0.45))
        sx += stripe
    # a soft darker band under the ceiling
    out.append(d.rect(x, y, w, 40, fill=d.vgrad("#000000", WALL), opacity=0.12))
    return out


def skirting(d, x, y, w, h=22):
    return [d.rect(x, y, w, h, fill=d.vgrad(SKIRT, shade(SKIRT, -0.15))),
            d.rect(x, y, w, 3, fill=shade(SKIRT, 0.4)),
            d.rect(x, y + h - 2, w, 2, fill=shade(SKIRT, -0.35))]


def floor(d, x, y, w, h, plank=34):
    out = [d.rect(x, y, w, h, fill=d.vgrad(shade(FLOOR, -0.12), shade(FLOOR, 0.05)))]
    row, yy = 0, y
    while yy < y + h:
        ph = plank + row * 6
        bottom = min(yy + ph, y + h)
        out.append(d.rect(x, yy - 0.75, w, 1.5, fill=shade(FLOOR, -0.25)))
        off = (row * 157) % 240
        xx = x - off
        while xx < x + w:
            if xx > x:
                out.append(d.rect(xx - 0.6, yy, 1.2, bottom - yy, fill=shade(FLOOR, -0.22)))
            xx += 240
        out.append(d.rect(x, yy + 2, w, min(4, bottom - yy - 2), fill=shade(FLOOR, 0.2),
                          opacity=0.25))
        yy += ph
        row += 1
    return out


def room_back(d, floor_y=FLOOR_Y, w=1280, h=800):
    """Wall, skirting and floor of a close-up."""
    return [wall(d, 0, 0, w, floor_y), floor(d, 0, floor_y, w, h - floor_y),
            skirting(d, 0, floor_y - 22, w),
            d.rect(0, floor_y, w, 18, fill="#000000", opacity=0.12)]


def window(d, x, y, w, h):
    """A window with a late-afternoon sky, its frame, sill and curtains."""
    out = [d.rect(x - 8, y - 8, w + 16, h + 16, fill=d.vgrad(CREAM, shade(CREAM, -0.1)),
                  stroke=ol(CREAM), width=2),
           d.rect(x, y, w, h, fill=d.vgrad("#a8cfe6", "#f6d7a7")),
           d.ellipse(x + w * 0.7, y + h * 0.85, w * 0.45, h * 0.22, fill="#8fb77f"),
           d.ellipse(x + w * 0.2, y + h * 0.92, w * 0.5, h * 0.2, fill="#7aa56c"),
           d.circle(x + w * 0.25, y + h * 0.3, h * 0.09, fill="#fff3c4", opacity=0.9),
           d.ellipse(x + w * 0.62, y + h * 0.25, w * 0.16, h * 0.06, fill="#ffffff", opacity=0.7),
           d.rect(x + w / 2 - 4, y, 8, h, fill=CREAM, stroke=ol(CREAM), width=1),
           d.rect(x, y + h / 2 - 4, w, 8, fill=CREAM, stroke=ol(CREAM), width=1),
           d.polygon([x, y, x + w * 0.35, y, x, y + h * 0.6], fill="#ffffff", opacity=0.18),
           d.rrect(x - 20, y + h + 8, w + 40, 14, 0, fill=d.vgrad(CREAM, shade(CREAM, -0.2)),
                  stroke=ol(CREAM), width=1.5)]
    cw = w * 0.28
    for side in (0, 1):
        cx = x - 30 if side == 0 else x + w + 30 - cw
        fold = [cx + cw * t for t in (0.25, 0.5, 0.75)]
        out.append(d.path(f"M{_n(cx)} {_n(y - 24)} H{_n(cx + cw)} V{_n(y + h + 34)} H{_n(cx)} Z",
                          fill=d.hgrad(shade(CURTAIN, 0.1), shade(CURTAIN, -0.15)),
                          stroke=ol(CURTAIN), width=1.5))
        for fx in fold:
            out.append(d.line(fx, y - 20, fx, y + h + 30, shade(CURTAIN, -0.25), 2, opacity=0.6))
        out.append(d.rrect(cx - 2, y + h * 0.55, cw + 4, 8, 3, fill=BRASS))
    out.append(d.rrect(x - 50, y - 32, w + 100, 9, 4, fill=d.vgrad(shade(WOOD, 0.2), WOOD),
                      stroke=ol(WOOD), width=1.5))
    return out


def rug(d, cx, cy, rx, ry):
    return [d.ellipse(cx, cy, rx, ry, fill=RUG_EDGE),
            d.ellipse(cx, cy, rx - 8, ry - 6, fill=d.vgrad(shade(RUG, 0.05), shade(RUG, -0.1))),
            d.ellipse(cx, cy, rx * 0.72, ry * 0.62, fill="none", stroke=RUG_EDGE, width=3,
                      opacity=0.8),
            d.ellipse(cx, cy, rx * 0.4, ry * 0.32, fill=shade(RUG, 0.2))]


def picture_frame(d, x, y, w, h):
    """A small framed landscape on the wall."""
    return [d.rrect(x, y, w, h, 3, fill=d.vgrad(shade(BRASS, 0.2), shade(BRASS, -0.2)),
                   stroke=ol(BRASS), width=1.5),
            d.rect(x + 6, y + 6, w - 12, h - 12, fill=d.vgrad("#f7e3bf", "#e9b98a")),
            d.polygon([x + 6, y + h - 6, x + w * 0.4, y + h * 0.45, x + w * 0.65, y + h * 0.7,
                       x + w * 0.8, y + h * 0.55, x + w - 6, y + h - 6], fill="#7d9a6a")]


# ---------------------------------------------------------------------------- the box (s2)
# Around (0, 0): a wooden chest, 440 wide, standing on the floor at y = 130.

BOX = "#a8643a"


def box_closed(d):
    return [d.shadow(0, 132, 240, 22, 0.3),
            rr(d, -220, -60, 440, 190, 10, BOX),
            [d.line(-210, yy, 210, yy, shade(BOX, -0.2), 2) for yy in (-5, 50, 100)],
            rr(d, -232, -130, 464, 76, 22, shade(BOX, 0.05)),
            d.rrect(-228, -128, 456, 14, 10, fill=shade(BOX, 0.3), opacity=0.6),
            [rr(d, sx, -130, 26, 260, 4, BRASS) for sx in (-200, 174)],
            latch(d)]


def latch(d):
    """The box's catch: a brass hasp hinged on the lid, with a lip at its foot to lift it by;
    no lock."""
    return [rr(d, -30, -108, 60, 16, 7, shade(BRASS, -0.1)),
            d.line(-24, -100, 24, -100, shade(BRASS, -0.4), 2),
            d.path("M-20 -94 H20 V-44 Q20 -30 0 -26 Q-20 -30 -20 -44 Z",
                   fill=d.vgrad(shade(BRASS, 0.2), shade(BRASS, -0.15)), stroke=ol(BRASS),
                   width=1.5),
            d.rrect(-12, -88, 24, 7, 3, fill=shade(BRASS, 0.45), opacity=0.6),
            d.rrect(-14, -34, 28, 10, 5, fill=shade(BRASS, 0.3), stroke=ol(BRASS), width=1.5)]


def box_open(d):
    inner = shade(BOX, -0.55)
    return [d.shadow(0, 132, 240, 22, 0.3),
            # the lid, up and seen from inside
            rr(d, -226, -300, 452, 190, 18, shade(BOX, -0.1)),
            d.rrect(-200, -280, 400, 150, 10, fill=shade(BOX, -0.3)),
            [rr(d, sx, -300, 26, 190, 4, BRASS) for sx in (-200, 174)],
            # the opening, dark inside
            d.rrect(-220, -110, 440, 60, 6, fill=inner, stroke=ol(BOX), width=2),
            d.rrect(-205, -100, 410, 40, 4, fill=d.vgrad(shade(inner, -0.4), inner)),
            rr(d, -220, -60, 440, 190, 10, BOX),
            [d.line(-210, yy, 210, yy, shade(BOX, -0.2), 2) for yy in (-5, 50, 100)],
            [rr(d, sx, -60, 26, 190, 4, BRASS) for sx in (-200, 174)],
            rr(d, -26, -52, 52, 30, 6, BRASS)]


# ---------------------------------------------------------------------------- the drawers (s7)
# The chest: 460 x 380 around (0, 0); drawers 400 x 140 at (0, -90) and (0, 90).

def chest(d):
    return [d.shadow(0, 192, 250, 20, 0.3),
            rr(d, -230, -190, 460, 372, 8, WOOD),
            rr(d, -244, -206, 488, 26, 8, shade(WOOD, 0.1)),
            d.rrect(-240, -204, 480, 6, 4, fill=shade(WOOD, 0.35), opacity=0.6),
            [rr(d, lx, 176, 34, 22, 4, shade(WOOD, -0.25)) for lx in (-220, 186)]]


def drawer_closed(d, lock=False):
    out = [d.rrect(-204, -74, 408, 148, 8, fill=shade(WOOD, -0.45)),
           rr(d, -200, -70, 400, 140, 8, shade(WOOD, 0.08)),
           d.rrect(-184, -56, 368, 112, 6, fill="none", stroke=shade(WOOD, -0.2), width=2),
           rr(d, -50, -12, 100, 24, 12, BRASS)]
    if lock:
        out.append(keyhole(d, 0, 36, 0.9))
    return out


def drawer_open(d, lock=False):
    inner = shade(WOOD, -0.5)
    out = [d.rrect(-204, -74, 408, 60, 6, fill=shade(WOOD, -0.6)),
           # the drawer's box, pulled out: its floor and sides seen from above
           d.polygon([-215, -64, 215, -64, 200, 6, -200, 6], fill=inner, stroke=ol(WOOD),
                     width=2),
           d.polygon([-200, -54, 200, -54, 190, 0, -190, 0],
                     fill=d.vgrad(shade(inner, -0.3), shade(inner, 0.15))),
           rr(d, -212, 0, 424, 92, 8, shade(WOOD, 0.08)),
           d.rrect(-196, 14, 392, 64, 6, fill="none", stroke=shade(WOOD, -0.2), width=2),
           rr(d, -50, 34, 100, 24, 12, BRASS)]
    if lock:
        out.append(keyhole(d, 0, 70, 0.7))
    return out


# ---------------------------------------------------------------------------- the sofa (s9)
# Around (0, 0): 640 x 300, feet on y = 150. The seat (seat_mc) is at (0, 40), 400 x 120.

def sofa_body(d):
    return [d.shadow(0, 152, 340, 22, 0.3),
            [rr(d, lx, 130, 26, 24, 5, shade(WOOD, -0.2)) for lx in (-290, 264)],
            rr(d, -300, -150, 600, 190, 40, shade(SOFA, -0.05)),
            [rr(d, cx - 128, -128, 256, 150, 30, SOFA) for cx in (-135, 135)],
            rr(d, -300, 40, 600, 100, 18, shade(SOFA, -0.15)),
            [rr(d, ax, -60, 86, 200, 36, shade(SOFA, 0.03)) for ax in (-326, 240)],
            [d.rrect(ax + 10, -52, 66, 12, 6, fill=shade(SOFA, 0.3), opacity=0.5)
             for ax in (-326, 240)],
            # a striped cushion
            rr(d, -290, -70, 95, 85, 20, RUG),
            d.line(-278, -40, -207, -40, RUG_EDGE, 6), d.line(-278, -15, -207, -15, RUG_EDGE, 6)]


LEVER_FOOT = (177, 63)   # where the seat lever stands in the base, in the seat's space
LEVER_KNOB = (222, 18)


def lever_socket(d):
    """The lever's socket on the front of the base: a hole the shape of the lever's foot, and
    a faint outline of its stem and knob where the lever goes."""
    fx, fy = LEVER_FOOT
    kx, ky = LEVER_KNOB
    return [rr(d, fx - 27, fy - 15, 54, 30, 8, shade(SOFA, -0.4)),
            d.rrect(fx - 13, fy - 9, 26, 18, 6, fill=INK, stroke=shade(SOFA, -0.6), width=1.5),
            d.line(fx, fy - 4, kx, ky, shade(SOFA, -0.5), 9, opacity=0.35),
            d.circle(kx, ky, 13, fill=shade(SOFA, -0.5), opacity=0.22),
            d.circle(kx, ky, 13, fill="none", stroke=shade(SOFA, -0.55), width=2, opacity=0.6)]


def seat(d, frame):
    """The seat cushion in its own space (centre at the seat's place): 1 down, 2 lifting,
    3 lifted with the storage under it open."""
    if frame == 1:
        return [rr(d, -240, -62, 480, 100, 26, shade(SOFA, 0.06)),
                d.line(0, -56, 0, 32, shade(SOFA, -0.25), 2.5),
                d.rrect(-226, -56, 452, 14, 7, fill=shade(SOFA, 0.35), opacity=0.45),
                lever_socket(d)]
    cav = [d.rrect(-236, -40, 472, 100, 10, fill=shade(WOOD, -0.55), stroke=ol(WOOD), width=2),
           d.rrect(-222, -28, 444, 80, 8, fill=d.vgrad(shade(WOOD, -0.75), shade(WOOD, -0.45)))]
    lever = [rr(d, 150, 48, 54, 30, 8, shade(SOFA, -0.4)),
             rr(d, 164, 54, 26, 18, 6, shade(STEEL, -0.3)),
             d.line(*LEVER_FOOT, *LEVER_KNOB, STEEL, 9),
             d.line(*LEVER_FOOT, *LEVER_KNOB, shade(STEEL, 0.4), 3),
             d.circle(*LEVER_KNOB, 13, fill=shade(WOOD, 0.1), stroke=ol(WOOD), width=2)]
    if frame == 2:
        return cav + [d.polygon([-240, -40, 240, -40, 236, -130, -236, -110],
                                fill=d.vgrad(shade(SOFA, 0.1), shade(SOFA, -0.2)),
                                stroke=ol(SOFA), width=2)] + lever
    return cav + [rr(d, -240, -190, 480, 90, 26, shade(SOFA, 0.06)),
                  d.rrect(-226, -184, 452, 12, 6, fill=shade(SOFA, 0.35), opacity=0.45),
                  d.rrect(-236, -104, 472, 66, 0, fill=shade(SOFA, -0.3)),
                  [d.line(sx, -104, sx, -40, STEEL, 5) for sx in (-200, 200)]] + lever


# ---------------------------------------------------------------------------- the table (s6)
# Around (0, 0): a side table 520 wide; top at y = -150, feet at y = 170. The drawer is at
# (0, -80) in the apron.

def table(d, frame):
    out = [d.shadow(0, 172, 280, 18, 0.28),
           [rr(d, lx, -110, 30, 282, 6, shade(WOOD, -0.05)) for lx in (-232, 202)],
           rr(d, -210, 70, 420, 18, 4, shade(WOOD, -0.15)),
           rr(d, -260, -112, 520, 70, 6, WOOD),
           rr(d, -275, -150, 550, 40, 10, shade(WOOD, 0.12)),
           d.rrect(-268, -146, 536, 8, 4, fill=shade(WOOD, 0.4), opacity=0.5),
           # a lace doily and a little vase on top
           d.ellipse(120, -152, 70, 10, fill=CREAM),
           rr(d, 104, -210, 32, 58, 12, "#5f86b8"),
           d.line(120, -210, 110, -250, LEAF, 3), d.line(120, -210, 134, -244, LEAF, 3),
           d.circle(110, -252, 9, fill="#f2c14e"), d.circle(134, -246, 8, fill="#e9785d")]
    front = [rr(d, -150, -104, 300, 54, 6, shade(WOOD, 0.1)), rr(d, -30, -83, 60, 14, 7, BRASS)]
    if frame == 1:
        out += front + [screw(d, -136, -92), screw(d, 136, -92), screw(d, -136, -62),
                        screw(d, 136, -62)]
    elif frame == 2:
        out += [d.rrect(-150, -104, 300, 54, 6, fill=shade(WOOD, -0.5))]
        out += [at(front, 0, 14)]
        out += [screw(d, -170, 160, 6), screw(d, 150, 164, 6), screw(d, -40, 166, 6),
                screw(d, 60, 158, 6)]
    else:
        inner = shade(WOOD, -0.5)
        out += [d.rrect(-150, -104, 300, 54, 6, fill=shade(WOOD, -0.7)),
                d.polygon([-240, -60, 240, -60, 262, 40, -262, 40], fill=inner, stroke=ol(WOOD),
                          width=2),
                d.polygon([-226, -52, 226, -52, 244, 34, -244, 34],
                          fill=d.vgrad(shade(inner, -0.3), shade(inner, 0.15))),
                rr(d, -266, 36, 532, 60, 8, shade(WOOD, 0.1)),
                rr(d, -30, 58, 60, 14, 7, BRASS),
                screw(d, -170, 160, 6), screw(d, 150, 164, 6), screw(d, -40, 166, 6),
                screw(d, 60, 158, 6)]
    return out


# ---------------------------------------------------------------------------- the stove (s5)
# Around (0, 0): a cast-iron stove 300 wide, top at -200, feet at 190; the pipe goes up from
# its top (drawn by the scene).

def flames(d, cx, cy, s):
    return [glow(d, cx, cy - 20 * s, 120 * s, "#ffb347", 0.6),
            d.path(f"M{_n(cx - 60 * s)} {_n(cy)} C{_n(cx - 70 * s)} {_n(cy - 60 * s)} "
                   f"{_n(cx - 20 * s)} {_n(cy - 70 * s)} {_n(cx - 10 * s)} {_n(cy - 120 * s)} "
                   f"C{_n(cx + 20 * s)} {_n(cy - 80 * s)} {_n(cx + 30 * s)} {_n(cy - 90 * s)} "
                   f"{_n(cx + 35 * s)} {_n(cy - 130 * s)} C{_n(cx + 70 * s)} {_n(cy - 80 * s)} "
                   f"{_n(cx + 75 * s)} {_n(cy - 40 * s)} {_n(cx + 60 * s)} {_n(cy)} Z",
                   fill=d.vgrad("#ffd36b", "#e8542f")),
            d.path(f"M{_n(cx - 30 * s)} {_n(cy)} C{_n(cx - 35 * s)} {_n(cy - 40 * s)} "
                   f"{_n(cx)} {_n(cy - 45 * s)} {_n(cx + 5 * s)} {_n(cy - 80 * s)} "
                   f"C{_n(cx + 30 * s)} {_n(cy - 45 * s)} {_n(cx + 40 * s)} {_n(cy - 25 * s)} "
                   f"{_n(cx + 30 * s)} {_n(cy)} Z", fill="#fff1b8")]


def logs(d, cx, cy, s=1, charred=False):
    c = "#5a3a22" if not charred else "#3a2618"
    return [d.rrect(cx - 70 * s, cy - 18 * s, 140 * s, 24 * s, 10 * s, fill=c, stroke=ol(c),
                    width=1.5),
            d.rrect(cx - 55 * s, cy - 36 * s, 110 * s, 22 * s, 10 * s, fill=shade(c, 0.15),
                    stroke=ol(c), width=1.5),
            d.circle(cx - 62 * s, cy - 6 * s, 8 * s, fill="#c9a27a"),
            d.circle(cx + 48 * s, cy - 25 * s, 7 * s, fill="#c9a27a")]


SCREW_CORNER = (150, 150)  # where the screwdriver lies on the hearth, in the stove's space


def stove(d, frame):
    out = [d.shadow(0, 192, 190, 18, 0.3),
           rr(d, -200, 166, 400, 30, 6, "#8c8c8c"),  # the hearth plate
           [rr(d, lx, 130, 30, 50, 6, IRON) for lx in (-130, 100)],
           rr(d, -150, -200, 300, 40, 10, shade(IRON, 0.1)),
           rr(d, -140, -165, 280, 300, 14, IRON),
           rr(d, -110, -130, 220, 180, 16, shade(IRON, -0.2)),
           d.rrect(-96, -116, 192, 152, 12, fill="#15110f"),
           rr(d, -110, 70, 220, 40, 8, shade(IRON, 0.05)),
           [d.line(gx, 80, gx, 100, shade(IRON, -0.5), 4) for gx in (-60, -30, 0, 30, 60)],
           d.rrect(118, -60, 16, 60, 6, fill=STEEL)]
    if frame < 3:
        # the hearth's far corner lies in the dark: the outline of something and a glint of
        # steel show there; the fire's light shows it (the screwdriver) on frame 3
        sx, sy = SCREW_CORNER
        out += [# the corner in the stove's shadow: dark, fading out at its edge
                d.ellipse(sx - 8, sy + 6, 96, 54,
                          fill=d.rgrad("#000000", "#000000", 0.5, 0.5, 0.5, 0.8, 0)),
                # in it, only an outline and a glint of steel
                d.line(sx - 34, sy + 28, sx - 10, sy + 4, "#6a5a50", 14, opacity=0.35),
                d.line(sx - 4, sy - 2, sx + 30, sy - 30, "#8a9097", 4, opacity=0.4),
                d.circle(sx + 26, sy - 26, 2.2, fill="#dfe6ec", opacity=0.6)]
    if frame == 1:
        out += [logs(d, 0, 28, 1, True)]
    elif frame == 2:
        out += [logs(d, 0, 28, 1), flames(d, 0, 10, 0.35)]
    else:
        out += [d.rrect(-96, -116, 192, 152, 12, fill="#3b1a0c"), logs(d, 0, 28, 1),
                flames(d, -10, 12, 0.8), glow(d, 0, -40, 260, "#ffb347", 0.35)]
    out.append(d.polygon([-90, -110, -40, -110, -90, -40], fill="#ffffff", opacity=0.12))
    return out


# ---------------------------------------------------------------------------- the TV (s4)
# Around (0, 0): 660 x 420 with its bezel; the screen is 600 x 340.

def tv(d, on):
    out = [rr(d, -60, 206, 120, 18, 6, SCREEN), rr(d, -150, 220, 300, 14, 6, SCREEN),
           rr(d, -330, -210, 660, 420, 20, SCREEN)]
    if not on:
        out += [d.rrect(-300, -180, 600, 340, 8, fill=d.vgrad("#2b3138", "#15191d")),
                d.polygon([-300, -180, -60, -180, -300, 60], fill="#ffffff", opacity=0.06),
                d.polygon([-20, -180, 40, -180, -230, 160, -290, 160], fill="#ffffff",
                          opacity=0.04)]
    else:
        out += [d.rrect(-300, -180, 600, 340, 8, fill=d.vgrad("#3f6fa8", "#a9d3ee")),
                d.rrect(-300, -180, 600, 340, 8,
                       fill=d.rgrad("#ffffff", "#ffffff", 0.5, 0.45, 0.6, 0.35, 0)),
                # the picture: the clock whole, with its hand, pendulum and hook
                at(clock_case(d, 7, plain=True), 0, -5, 0.55)]
    out += [d.circle(290, 192, 5, fill="#6fdc8c" if on else "#b23a3a")]
    return out


# ---------------------------------------------------------------------------- the clock (s10)
# Around (0, 0): a wall clock 260 wide from y = -270 to 230. The face is at (0, -130); the
# glass case for the pendulum from y = -20 to 170; the hook below the case at (0, 205).

FACE = (0, -130)


def hands(d, cx, cy, s=1, hour=10, minute=10):
    import math
    out = []
    for length, width, value, per in ((52, 8, hour + minute / 60, 12), (78, 5, minute, 60)):
        a = math.radians(value / per * 360)
        x, y = cx + math.sin(a) * length * s, cy - math.cos(a) * length * s
        out.append(d.line(cx, cy, x, y, INK, width * s))
        out.append(d.circle(x, y, width * 0.9 * s, fill=INK))
    return out


def clock_face(d, cx, cy, r):
    import math
    out = [d.circle(cx, cy, r + 14, fill=d.vgrad(shade(BRASS, 0.3), shade(BRASS, -0.25)),
                    stroke=ol(BRASS), width=2),
           d.circle(cx, cy, r, fill=d.rgrad("#fffaf0", "#efe2c6", 0.4, 0.35, 0.7),
                    stroke=ol(CREAM), width=1.5)]
    for i in range(12):
        a = math.radians(i * 30)
        r0 = r * (0.78 if i % 3 == 0 else 0.84)
        out.append(d.line(cx + math.sin(a) * r0, cy - math.cos(a) * r0,
                          cx + math.sin(a) * r * 0.93, cy - math.cos(a) * r * 0.93, INK,
                          5 if i % 3 == 0 else 2.5))
    return out


def pendulum(d, x, y, s=1):
    """A pendulum hanging from (x, y)."""
    return [d.line(x, y, x, y + 120 * s, shade(BRASS, -0.2), 5 * s),
            d.circle(x, y + 135 * s, 26 * s,
                     fill=d.rgrad(shade(BRASS, 0.55), shade(BRASS, -0.2), 0.35, 0.35, 0.7),
                     stroke=ol(BRASS), width=1.5)]


def hook(d, x, y, s=1):
    return [d.path(f"M{_n(x)} {_n(y - 12 * s)} V{_n(y + 8 * s)} "
                   f"C{_n(x)} {_n(y + 30 * s)} {_n(x + 24 * s)} {_n(y + 30 * s)} "
                   f"{_n(x + 24 * s)} {_n(y + 12 * s)}", stroke=shade(BRASS, -0.1),
                   width=6 * s),
            d.circle(x, y - 14 * s, 6 * s, fill=BRASS, stroke=ol(BRASS), width=1)]


CORD = "#b8322a"   # the red cord, item 14


def drum(d, c):
    """The winding drum behind the pendulum's glass: an axle between two flanges, with the
    hole the cord goes into."""
    return [d.rrect(-70, 2, 140, 48, 10, fill=shade(c, -0.7)),
            d.rrect(-40, 16, 80, 20, 6, fill=d.vgrad(shade(BRASS, 0.1), shade(BRASS, -0.35)),
                    stroke=ol(BRASS), width=1.5),
            [d.line(x, 17, x, 35, shade(BRASS, -0.4), 1.5) for x in range(-30, 40, 12)],
            [rr(d, fx, 4, 12, 44, 5, BRASS) for fx in (-54, 42)],
            d.circle(0, 26, 5, fill=INK)]


def cord(d, weight_y):
    """The red cord wound on the drum, down to its weight."""
    return [d.line(-30, 23, 30, 23, CORD, 7), d.line(-30, 30, 30, 30, CORD, 7),
            d.line(38, 28, 38, weight_y + 10, CORD, 4),
            rr(d, 22, weight_y, 32, 50, 8, BRASS)]


def clock_case(d, frame, plain=False):
    """The clock's case for its frame (1 parts missing, 2 whole, 3 door open, 4-6 winding,
    7 chimed with its base drawer open). The part places are separate clips, except in
    `plain`, which draws the clock whole (the TV's picture)."""
    c = CHERRY
    out = [d.shadow(8, 240, 120, 10, 0.25) if not plain else "",
           # crown and body
           d.path("M-120 -232 Q0 -300 120 -232 Z", fill=d.vgrad(shade(c, 0.2), c),
                  stroke=ol(c), width=2),
           d.circle(0, -268, 10, fill=BRASS, stroke=ol(BRASS), width=1.5),
           rr(d, -130, -236, 260, 212, 16, c),
           rr(d, -112, -28, 224, 210, 10, c),
           rr(d, -138, 176, 276, 34, 10, shade(c, 0.08)),
           rr(d, -116, 208, 232, 26, 8, shade(c, -0.1)),
           clock_face(d, FACE[0], FACE[1], 82)]
    # the glass case of the pendulum
    glass = [d.rrect(-86, -6, 172, 170, 8, fill=d.vgrad(shade(c, -0.55), shade(c, -0.35))),
             d.rrect(-86, -6, 172, 170, 8, fill="none", stroke=BRASS, width=4)]
    out += glass
    if frame >= 2 or plain:
        out += [d.circle(0, FACE[1], 8, fill=INK)]
    if plain:
        # the picture shows the winding drum through the glass, the red cord wound on it
        out += [hands(d, FACE[0], FACE[1], 1), d.circle(0, FACE[1], 8, fill=INK),
                pendulum(d, 0, 0), drum(d, c), cord(d, 60), hook(d, 0, 222)]
        out += [d.polygon([-86, -6, -30, -6, -86, 80], fill="#ffffff", opacity=0.14)]
        return out
    if frame >= 2:
        # the same hands in every frame, in the TV's picture and in the part that goes in
        out += [hands(d, FACE[0], FACE[1], 1), d.circle(0, FACE[1], 8, fill=INK)]
        swing = {2: 0, 3: 0, 4: -18, 5: 18, 6: -10, 7: 0}[frame]
        out += [Group(None, transform=f"rotate({swing})").add(pendulum(d, 0, 0))]
        out += [hook(d, 0, 222)]
    if frame >= 3:
        # the glass door swung open to the left, the winding spool behind it: a bare axle
        # between two flanges with a hole for the cord
        out += [drum(d, c),
                d.polygon([-86, -6, -150, 10, -150, 150, -86, 164],
                          fill="#d6ecf2", stroke=BRASS, width=3, opacity=0.45)]
    if frame == 3:
        # the clock's weight lies on the case's floor, its ring empty: nothing holds it up;
        # a faint line shows where a cord would run from the drum's hole down to the ring
        out += [d.line(0, 26, 38, 104, "#f0d9b0", 3, opacity=0.3),
                d.circle(0, 26, 9, fill="none", stroke="#f0d9b0", width=2, opacity=0.5),
                rr(d, 22, 120, 32, 40, 8, BRASS),
                d.circle(38, 112, 8, fill="none", stroke=shade(BRASS, -0.2), width=3.5)]
    else:
        out += [d.polygon([-86, -6, -30, -6, -86, 80], fill="#ffffff", opacity=0.14)]
    if frame == 2:
        # the latch pin on the case's right side
        out += [rr(d, 86, 60, 30, 40, 6, BRASS)]
    if frame >= 4:
        out += [cord(d, 120 - (frame - 4) * 30 if frame < 7 else 40)]
    if frame == 7:
        # the base drawer slid out, dark inside
        out += [d.rrect(-110, 206, 220, 14, 3, fill=INK),
                rr(d, -118, 214, 236, 40, 8, shade(c, 0.1)),
                d.rrect(-100, 204, 200, 16, 4, fill=shade(c, -0.75)),
                rr(d, -16, 228, 32, 12, 6, BRASS)]
    return out


def ghost(parts, colour, opacity):
    """Parts redrawn as a faint silhouette in one colour: the outline of a missing part."""
    out = []
    for p in svgkit.flat(parts):
        p = re.sub(r'(fill|stroke)="(?!none)[^"]*"', r'\1="%s"' % colour, p)
        p = re.sub(r' (fill|stroke)-opacity="[^"]*"', "", p)
        p = p.replace("/>", ' fill-opacity="%s" stroke-opacity="%s"/>' % (opacity, opacity * 1.6), 1)
        out.append(p)
    return out


def clock_part(d, name, filled):
    """A part place of the clock in its own space: its mount empty, with a faint outline of the
    part that goes there, or the part in it."""
    if name == "ned":
        if filled:
            return hands(d, 0, 0, 1)
        return [ghost(hands(d, 0, 0, 1), INK, 0.14),
                d.circle(0, 0, 14, fill=shade(BRASS, -0.1), stroke=ol(BRASS), width=2),
                d.circle(0, 0, 5, fill=INK)]
    if name == "pen":
        if filled:
            return pendulum(d, 0, 0)
        return [ghost(pendulum(d, 0, 0), CREAM, 0.16),
                d.circle(0, 135, 26, fill="none", stroke=CREAM, width=2, opacity=0.35),
                d.rrect(-16, -4, 32, 12, 4, fill=shade(BRASS, -0.1), stroke=ol(BRASS), width=1.5),
                d.circle(0, 8, 5, fill="none", stroke=shade(BRASS, -0.2), width=3)]
    if filled:
        return hook(d, 0, 0)
    return [ghost(hook(d, 0, 0), INK, 0.22),
            d.rrect(-14, -24, 28, 20, 5, fill=shade(BRASS, -0.1), stroke=ol(BRASS), width=1.5),
            d.circle(0, -14, 4, fill=INK)]


# places of the parts in the clock's space
CLOCK_PARTS = {"ned": FACE, "pen": (0, 0), "hock": (0, 222)}


# ---------------------------------------------------------------------------- the door (s11)
# Around (0, 0): a panelled door 300 x 500 in its frame (340 x 520).

def door(d, frame):
    out = [d.rrect(-172, -262, 344, 524, 4, fill=d.vgrad(CREAM, shade(CREAM, -0.15)),
                  stroke=ol(CREAM), width=2),
           d.rrect(-150, -240, 300, 502, 2, fill="#1c1a18")]
    if frame == 3:
        # open: warm daylight and a garden path beyond, the door swung inwards to the left
        out += [d.rrect(-150, -240, 300, 502, 2, fill=d.vgrad("#fff3c4", "#f7c978")),
                d.polygon([-150, 262, 150, 262, 40, 60, -40, 60], fill="#d9b98a"),
                d.rect(-150, 40, 300, 24, fill="#8fb77f"),
                d.rrect(-150, -240, 300, 502, 2,
                       fill=d.rgrad("#ffffff", "#fff6d0", 0.5, 0.4, 0.6, 0.7, 0)),
                d.polygon([-150, -240, -232, -270, -232, 300, -150, 262],
                          fill=d.hgrad(shade(DOOR, -0.3), DOOR), stroke=ol(DOOR), width=2),
                knob(d, -212, 20, 8)]
        return out
    panel = lambda x, y, w, h: [d.rrect(x, y, w, h, 6, fill=shade(DOOR, -0.08),
                                       stroke=shade(DOOR, -0.35), width=3),
                                d.rrect(x + 8, y + 8, w - 16, h - 16, 4, fill=shade(DOOR, 0.06))]
    out += [rr(d, -150, -240, 300, 502, 4, DOOR),
            panel(-120, -210, 105, 190), panel(15, -210, 105, 190),
            panel(-120, 10, 105, 220), panel(15, 10, 105, 220),
            rr(d, 100, -30, 30, 90, 10, BRASS), knob(d, 115, 0, 13),
            keyhole(d, 115, 38, 0.8)]
    if frame == 2:
        # the key in the lock, turned
        out += [d.line(115, 38, 115, 70, shade(BRASS, -0.1), 7),
                d.circle(115, 84, 16, fill="none", stroke=shade(BRASS, -0.1), width=6)]
    return out


# ---------------------------------------------------------------------------- the pot (s8)
# Around (0, 0): a terracotta pot, rim at y = 0, base at y = 200; the plant above.

def pot(d, frame):
    wet = frame >= 2
    soil = "#5a3b26" if wet else "#a88462"
    out = [d.shadow(0, 204, 170, 16, 0.3),
           d.polygon([-130, 30, 130, 30, 100, 200, -100, 200],
                     fill=d.hgrad(shade(TERRA, 0.1), shade(TERRA, -0.15)), stroke=ol(TERRA),
                     width=2),
           rr(d, -155, -10, 310, 48, 10, shade(TERRA, 0.05)),
           d.ellipse(0, -4, 140, 14, fill=soil),
           d.path("M-60 120 Q0 140 60 120", stroke=shade(TERRA, -0.25), width=3)]
    if not wet:
        # dry cracks and a wilted stalk
        out += [d.line(-70, -4, -40, -2, shade(soil, -0.3), 2),
                d.line(30, -6, 70, -3, shade(soil, -0.3), 2),
                d.path("M0 -6 C5 -60 30 -90 60 -80", stroke="#8a8a4a", width=6),
                d.ellipse(68, -72, 18, 8, fill="#a49a5a")]
        return out
    stem_top = {2: -70, 3: -130, 4: -120, 5: -120}[frame]
    out += [d.path(f"M0 -6 C-6 -40 6 -60 0 {stem_top}", stroke=shade(LEAF, -0.15), width=8),
            d.ellipse(-38, -40, 34, 13, fill=LEAF, stroke=ol(LEAF), width=1.5),
            d.ellipse(38, -55, 34, 13, fill=shade(LEAF, 0.1), stroke=ol(LEAF), width=1.5)]
    if frame == 2:
        out += [d.ellipse(0, -76, 10, 14, fill=shade(LEAF, 0.25)),
                [d.circle(x, -2, 4, fill="#7fb3d9", opacity=0.8) for x in (-60, -20, 35, 80)]]
    elif frame == 3:
        out += [d.ellipse(0, -150, 26, 36, fill=d.vgrad("#f08a8a", "#c94f5a"), stroke="#8e2f3b",
                          width=1.5),
                d.path("M-22 -130 Q0 -110 22 -130 L14 -112 H-14 Z", fill=LEAF)]
    else:
        import math
        for i in range(6):
            a = math.radians(i * 60 + 30)
            out.append(d.ellipse(math.cos(a) * 58, -160 + math.sin(a) * 58, 46, 30,
                                 fill=d.rgrad("#f7a1a1", "#d9485a", 0.3, 0.5, 0.8),
                                 stroke="#8e2f3b", width=1.5))
            out[-1] = out[-1].replace("<ellipse ", f'<ellipse transform="rotate({i * 60 + 30} '
                                      f'{_n(math.cos(a) * 58)} {_n(-160 + math.sin(a) * 58)})" ')
        out += [d.circle(0, -160, 40, fill=d.rgrad("#ffe28a", "#e6a53a", 0.4, 0.4, 0.7),
                         stroke="#b07a22", width=1.5)]
    return out


# ---------------------------------------------------------------------------- the lamp (s1)
# A ceiling pendant: its origin at the ceiling; the shade from y = 60 to 110.

def lamp(d, light):
    """light: 0 off, 0.5 dim, 1 on."""
    out = []
    if light:
        out.append(glow(d, 0, 110, 190 if light == 1 else 110, GLOW, 0.75 if light == 1 else 0.35))
    out += [d.line(0, 0, 0, 64, INK, 2),
            rr(d, -10, 56, 20, 12, 3, BRASS),
            d.path("M-14 66 L14 66 L52 112 L-52 112 Z",
                   fill=d.vgrad(shade(CREAM, -0.05), shade(CREAM, -0.2)), stroke=ol(CREAM),
                   width=1.5),
            d.ellipse(0, 114, 18 if light else 14, 8,
                      fill=("#fff6c8" if light == 1 else "#f1d789" if light else "#9a917c"))]
    return out


# ---------------------------------------------------------------------------- items (icons)
# Each in a 96 x 96 box around (0, 0).

def item(d, n, frame=1):
    if n == 1:  # pendulum
        return [d.circle(0, -38, 6, fill="none", stroke=shade(BRASS, -0.2), width=3),
                d.line(0, -32, 0, 12, shade(BRASS, -0.2), 5),
                d.circle(0, 22, 22, fill=d.rgrad(shade(BRASS, 0.55), shade(BRASS, -0.2), 0.35,
                                                  0.35, 0.7), stroke=ol(BRASS), width=2)]
    if n == 2:  # the small leather case
        c = "#7a2e3a"
        if frame == 1:
            return [rr(d, -42, -22, 84, 52, 12, c),
                    d.line(-40, -4, 40, -4, shade(c, -0.3), 2),
                    d.path("M-34 20 H34", stroke=shade(c, 0.3), width=1.5, opacity=0.6),
                    rr(d, -9, -12, 18, 18, 4, BRASS), pin_hole(d, 0, -3, 0.3)]
        return [rr(d, -42, -8, 84, 38, 12, c),
                d.polygon([-42, -6, 42, -6, 36, -40, -36, -40], fill=shade(c, 0.1),
                          stroke=ol(c), width=2),
                d.rrect(-34, -12, 68, 8, 3, fill=shade(c, -0.6)),
                rr(d, -9, -44, 18, 12, 4, BRASS)]
    if n == 3:  # screwdriver
        return [d.line(-4, 4, 36, -36, STEEL, 6), d.line(33, -33, 40, -40, shade(STEEL, -0.3), 4),
                d.path("M-40 40 L-10 10", stroke=ol("#d35400"), width=20),
                d.path("M-40 40 L-10 10", stroke="#e0662a", width=16),
                d.line(-30, 22, -20, 12, shade("#e0662a", 0.35), 3)]
    if n == 4:  # hex key
        return [d.path("M-30 -30 L-30 30 L34 30", stroke=ol("#4a5057"), width=15, join="miter",
                       cap="butt"),
                d.path("M-30 -30 L-30 30 L34 30", stroke="#6b737c", width=11, join="miter",
                       cap="butt"),
                d.line(-33, -24, -33, 26, shade("#6b737c", 0.4), 2)]
    if n == 5:  # pin tool
        return [d.line(-30, 30, 30, -30, shade(STEEL, -0.2), 4),
                d.circle(-30, 30, 13, fill=PIN_BLUE, stroke=ol(PIN_BLUE), width=2),
                d.circle(-34, 26, 4, fill="#ffffff", opacity=0.6)]
    if n == 6:  # toy box with a window
        c = "#e3b54a"
        out = [rr(d, -40, -24, 80, 62, 6, c),
               d.rrect(-28, -12, 56, 34, 4, fill="#bfe0f0", stroke=ol(c), width=1.5)]
        out.append(at(toy_car(d, 1), 0, 8, 0.22))
        if frame == 1:
            out += [rr(d, -42, -34, 84, 14, 4, shade(c, 0.1))]
        else:
            out += [d.polygon([-40, -24, -52, -46, -8, -46, 0, -24], fill=shade(c, 0.12),
                              stroke=ol(c), width=1.5),
                    d.polygon([40, -24, 52, -46, 8, -46, 0, -24], fill=shade(c, 0.05),
                              stroke=ol(c), width=1.5)]
            if frame == 3:
                out += [d.rrect(-6, 4, 14, 8, 2, fill=INK)]
        return out
    if n == 7:  # matches
        c = "#c0392b"
        return [[d.line(x, -36, x + 4, 6, "#e8c590", 4) for x in (-14, -4, 6)],
                [d.circle(x, -38, 5, fill="#b8322a") for x in (-14, -4, 6)],
                rr(d, -36, -4, 72, 40, 5, c),
                d.rrect(-30, 4, 60, 12, 2, fill=CREAM), d.rrect(-30, 22, 60, 6, 2, fill="#6b4a3a")]
    if n in (8, 11):  # small key, door key
        big = n == 11
        c = BRASS if big else "#c9b05a"
        s = 1.0 if big else 0.85
        bow = [d.circle(-24 * s, 0, 17 * s, fill="none", stroke=ol(c), width=11 * s),
               d.circle(-24 * s, 0, 17 * s, fill="none", stroke=c, width=7 * s)]
        if big:
            bow += [d.circle(-24, 0, 5, fill=ol(c))]
        return [bow, d.line(-8 * s, 0, 40 * s, 0, ol(c), 10 * s), d.line(-8 * s, 0, 40 * s, 0, c,
                                                                           6 * s),
                d.rrect(26 * s, 0, 8 * s, 16 * s, 1, fill=c, stroke=ol(c), width=1.5),
                d.rrect(36 * s, 0, 6 * s, 12 * s, 1, fill=c, stroke=ol(c), width=1.5)]
    if n == 9:  # the remote
        return remote(d, frame, 0.22)
    if n == 10:  # clock hook
        return at(hook(d, 0, 0, 1), -6, -14, 1.8)
    if n == 12:  # the clock's hands: the same hands the clock shows, on their brass hub
        return [hands(d, 6, 2, 0.6, 3.9, 45),
                d.circle(6, 2, 9, fill=d.rgrad(shade(BRASS, 0.5), shade(BRASS, -0.2), 0.35, 0.35,
                                               0.7), stroke=ol(BRASS), width=2),
                d.circle(6, 2, 3.5, fill=INK)]
    if n == 13:  # seat lever
        return [d.line(-30, 30, 24, -24, STEEL, 9), d.line(-30, 30, 24, -24, shade(STEEL, 0.4), 3),
                rr(d, -44, 22, 26, 18, 6, shade(STEEL, -0.3)),
                d.circle(30, -30, 15, fill=shade(WOOD, 0.1), stroke=ol(WOOD), width=2)]
    if n == 14:  # cord with a tassel
        c = CORD
        return [d.path("M-30 -20 C-40 -50 20 -50 10 -20 C0 10 -40 0 -30 -20", stroke=c, width=5),
                d.path("M10 -20 C30 10 20 20 20 26", stroke=c, width=5),
                rr(d, 12, 22, 16, 10, 3, BRASS),
                d.polygon([12, 32, 28, 32, 34, 46, 6, 46], fill=BRASS, stroke=ol(BRASS), width=1)]
    if n == 15:  # plant food bottle
        return [rr(d, -24, -14, 48, 56, 10, "#6fbf73"),
                d.rrect(-16, 0, 32, 26, 4, fill=CREAM),
                d.ellipse(0, 13, 8, 5, fill=LEAF),
                d.line(0, 18, 0, 8, shade(LEAF, -0.2), 2),
                rr(d, -10, -28, 20, 16, 3, "#ffffff"),
                rr(d, -13, -40, 26, 14, 4, "#3d7ebf")]
    if n == 16:  # battery
        return [rr(d, -18, -34, 36, 72, 8, "#2d2d2d"),
                d.rrect(-18, -34, 36, 24, 8, fill="#c77d2e"),
                rr(d, -7, -42, 14, 10, 3, STEEL),
                d.line(-6, 10, 6, 10, "#ffffff", 2.5), d.line(0, 4, 0, 16, "#ffffff", 2.5)]
    raise ValueError(n)


# ---------------------------------------------------------------------------- the panels' things

PIN_BLUE = "#3d7ebf"   # the pin tool's head, and the rim of the hole it picks


def pin_hole(d, x, y, s):
    """The case's lock: a thin upright slot for a pin, ringed in the pin's blue."""
    return [d.rrect(x - 7 * s, y - 22 * s, 14 * s, 44 * s, 7 * s, fill=PIN_BLUE,
                    stroke=ol(PIN_BLUE), width=max(1, 2 * s)),
            d.rrect(x - 2.5 * s, y - 16 * s, 5 * s, 32 * s, 2.5 * s, fill=INK)]


def case_big(d, frame):
    """The case in its close-up, around (0, 0): 1 shut with its pin-hole clasp, 2 open."""
    c = "#7a2e3a"
    if frame == 1:
        return [d.shadow(0, 112, 190, 14, 0.3),
                rr(d, -180, -90, 360, 200, 34, c),
                d.line(-176, -10, 176, -10, shade(c, -0.35), 3),
                d.path("M-150 80 H150", stroke=shade(c, 0.3), width=2, opacity=0.5),
                [d.circle(x, y, 2, fill=shade(c, 0.3)) for x in range(-150, 160, 20)
                 for y in (-70, 90)],
                rr(d, -34, -44, 68, 64, 10, BRASS),
                pin_hole(d, 0, -12, 1)]
    return [d.shadow(0, 112, 190, 14, 0.3),
            d.polygon([-180, -10, 180, -10, 160, -170, -160, -170], fill=shade(c, 0.05),
                      stroke=ol(c), width=2),
            d.polygon([-156, -20, 156, -20, 140, -150, -140, -150], fill="#e9d6b0"),
            rr(d, -180, -10, 360, 120, 30, c),
            d.rrect(-160, -10, 320, 50, 8, fill="#d9c39a"),
            d.rrect(-150, -4, 300, 38, 8, fill=shade("#d9c39a", -0.3)),
            rr(d, -34, -186, 68, 40, 10, BRASS)]


def toy_car(d, frame):
    """The red toy car, around (0, 0), 300 wide: 1 its battery hatch held by a hex bolt,
    2 the hatch off."""
    c = "#d9443b"
    out = [d.shadow(0, 88, 160, 12, 0.3),
           d.path("M-150 40 L-150 -10 Q-140 -30 -100 -34 L-60 -80 Q-50 -90 -30 -90 L60 -90 "
                  "Q80 -90 92 -70 L120 -34 Q150 -30 150 0 L150 40 Z",
                  fill=d.vgrad(shade(c, 0.15), shade(c, -0.1)), stroke=ol(c), width=3),
           d.path("M-48 -72 L-10 -72 L-10 -36 L-84 -36 Z", fill="#bfe0f0", stroke=ol(c), width=2),
           d.path("M4 -72 L60 -72 L90 -36 L4 -36 Z", fill="#bfe0f0", stroke=ol(c), width=2),
           d.rrect(-156, 20, 312, 22, 8, fill=shade(c, -0.3)),
           d.rrect(120, -16, 26, 14, 4, fill="#fff3c4")]
    for wx in (-90, 90):
        out += [d.circle(wx, 44, 38, fill="#2a2a2a"), d.circle(wx, 44, 16, fill=STEEL)]
    if frame == 1:
        out += [rr(d, -50, -20, 100, 40, 6, shade(c, -0.1)),
                d.polygon([-8, -8, 8, -8, 12, 0, 8, 8, -8, 8, -12, 0], fill=STEEL,
                          stroke=ol(STEEL), width=1.5),
                d.polygon([-4, -4, 4, -4, 6, 0, 4, 4, -4, 4, -6, 0], fill=INK)]
    else:
        out += [d.rrect(-50, -20, 100, 40, 6, fill="#1e1e1e"),
                d.rrect(-40, -12, 80, 24, 4, fill="#3a3a3a"),
                d.line(-36, 0, 36, 0, "#777777", 2)]
    return out


def remote(d, frame, s=1.0):
    """The remote, around (0, 0), 220 x 420 at s = 1: 1 its battery bay open and empty,
    2 the battery in (a faint amber lamp), 3 amber, 4 ready (green), 5 as 4."""
    def S(v):
        return v * s
    out = [d.rrect(S(-104), S(-204), S(208), S(408), S(40),
                   fill=d.vgrad("#3b4048", "#23272c"), stroke="#111418", width=max(1, S(4))),
           d.rrect(S(-90), S(-190), S(180), S(16), S(8), fill="#ffffff", opacity=0.08)]
    # buttons
    for row in range(3):
        for col in range(3):
            out.append(d.circle(S(-54 + col * 54), S(-40 + row * 44), S(16), fill="#59606a"))
    out.append(d.rrect(S(-70), S(-110), S(140), S(44), S(20), fill="#4c535c"))
    lamp_c = {1: "#444444", 2: "#8a6a2a", 3: "#f0a830", 4: "#58d68d", 5: "#58d68d"}[frame]
    out.append(d.circle(S(70), S(-170), S(8), fill=lamp_c))
    if frame >= 3:
        out.append(d.circle(S(70), S(-170), S(18), fill=lamp_c, opacity=0.3))
    out += battery_bay(d, frame >= 2, S)
    # the power button's place (the button itself is a clip on frame 4)
    out.append(d.circle(S(0), S(-150), S(36), fill="#5a2a2a" if frame < 4 else "#3a2020"))
    if s < 0.5:
        # the icon: the button lights up once the remote is ready, and glows in the hand
        out.append(d.circle(0, S(-150), S(30), fill="#d64541" if frame >= 4 else "#7a3431"))
        if frame == 5:
            out.append(d.circle(0, S(-150), S(52), fill="#ff8a7a", opacity=0.35))
    return out


def battery_bay(d, full, S):
    """The remote's battery compartment, open: a spring (-) at the left end, a plate (+) at
    the right, the marks on its floor; full, the battery lies in it, + to the plate."""
    out = [d.rrect(S(-74), S(92), S(148), S(104), S(12), fill="#15181b", stroke="#0b0d0f",
                   width=max(1, S(2))),
           d.rrect(S(-66), S(100), S(132), S(88), S(8), fill="#20252a"),
           # the + plate and the - spring
           d.rrect(S(54), S(122), S(8), S(44), S(2), fill="#d8c07a"),
           d.path(" ".join("%s%s %s" % ("M" if i == 0 else "L", _n(S(-62 + (i % 2) * 10)),
                                          _n(S(124 + i * 5))) for i in range(9)),
                  stroke="#c9ccd0", width=max(1, S(3)))]
    if full:
        c = "#2d2d2d"
        out += [d.rrect(S(-52), S(120), S(96), S(48), S(8), fill=d.vgrad(shade(c, 0.25), c),
                        stroke="#000000", width=max(1, S(1.5))),
                d.rrect(S(14), S(120), S(30), S(48), S(6), fill="#c77d2e"),
                d.rrect(S(44), S(134), S(9), S(20), S(3), fill=STEEL),
                d.rect(S(-34), S(142), S(16), S(4), fill="#ffffff"),
                d.rect(S(24), S(142), S(14), S(4), fill="#ffffff"),
                d.rect(S(29), S(137), S(4), S(14), fill="#ffffff")]
    else:
        # the marks: - by the spring, + by the plate, and the battery's place outlined
        out += [d.rrect(S(-50), S(122), S(96), S(44), S(8), fill="none", stroke="#59606a",
                        width=max(1, S(2))),
                d.rect(S(-34), S(142), S(18), S(4), fill="#b9b9b9"),
                d.rect(S(22), S(142), S(18), S(4), fill="#b9b9b9"),
                d.rect(S(29), S(135), S(4), S(18), fill="#b9b9b9")]
    return out


def power_button(d):
    return [d.circle(0, 0, 40, fill=d.rgrad("#ff7b6b", "#c0392b", 0.4, 0.35, 0.7),
                     stroke="#7b1f16", width=3),
            d.path("M-14 -10 A20 20 0 1 0 14 -10", stroke="#ffffff", width=6),
            d.line(0, -24, 0, -2, "#ffffff", 6)]


# ---------------------------------------------------------------------------- buttons and strip

def button_base(d, w, h, c="#6b4a35"):
    return [d.rrect(-w / 2, -h / 2 + 4, w, h, 18, fill="#000000", opacity=0.25),
            d.rrect(-w / 2, -h / 2, w, h, 18, fill=d.vgrad(shade(c, 0.2), shade(c, -0.15)),
                    stroke=ol(c), width=2.5),
            d.rrect(-w / 2 + 6, -h / 2 + 5, w - 12, h * 0.35, 12, fill="#ffffff", opacity=0.15)]


def arrow_icon(d, direction, size=22):
    k = -1 if direction == "left" else 1
    return [d.path(f"M{_n(-k * size * 0.5)} {_n(-size)} L{_n(k * size * 0.7)} 0 "
                   f"L{_n(-k * size * 0.5)} {_n(size)}", stroke=CREAM, width=10)]


def back_arrow(d):
    return [d.path("M20 0 H-16 M-2 -16 L-18 0 L-2 16", stroke=CREAM, width=9)]


def cross_icon(d, size=16):
    return [d.line(-size, -size, size, size, CREAM, 9), d.line(-size, size, size, -size, CREAM, 9)]
