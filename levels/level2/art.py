"""Level 2's pictures: a cabin room with mustard wallpaper, walnut floor and a cuckoo clock.

Every sheet is drawn in design pixels. A prop's parts are drawn where the prop stands in its
main zoom scene, so the drawing document places them with x = -px, y = -py (see make_drawing).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import (Doc, add, dark, knob, light, line_col, poly_d, rotate, screw, seg,  # noqa: E402,F401
                    shade, write_scenes)
from svgkit import star_corners as star_points  # noqa: E402

# ---------------------------------------------------------------------------- the palette

WALL = "#e0b764"        # mustard wallpaper
WALL_STRIPE = shade(WALL, -0.07)
CORNICE = "#7b4a26"
FLOOR = "#7a4a2a"       # walnut planks
SKIRT = "#5b351c"
WOOD = "#9a6333"        # furniture: honey oak
WOOD_D = "#5e3718"      # the clock's dark wood
BRASS = "#d1a640"
IRON = "#6f7478"
STEEL = "#a9b1b6"
GREEN = "#2f8a6c"       # the green box
RED = "#c4453a"
BLUE = "#3a6fb5"
PAPER = "#f6efd9"
INK = "#2b1d12"
CHALK = "#2f4a3a"
PLUM = "#7d3c78"        # the purse
GOLD = "#e3b52f"

FLOOR_Y = 575           # overview: where the back wall meets the floor

# ---------------------------------------------------------------------------- small pictures

def star(doc, cx, cy, r, fill=GOLD, outline=None):
    return doc.path(poly_d(star_points(cx, cy, r)), fill=fill, stroke=outline or line_col(fill),
                    width=max(1.5, r / 18))


def moon(doc, cx, cy, r, fill="#f3e6a6", outline=None):
    """A crescent opening to the right."""
    d = (f"M{cx + r * 0.25} {cy - r * 0.97} A{r} {r} 0 1 0 {cx + r * 0.25} {cy + r * 0.97} "
         f"A{r * 0.78} {r * 0.78} 0 1 1 {cx + r * 0.25} {cy - r * 0.97} Z")
    return doc.path(d, fill=fill, stroke=outline or line_col(fill), width=max(1.5, r / 18))


def sun(doc, cx, cy, r, fill="#f0a22e", outline=None):
    out = []
    ink = outline or line_col(fill)
    for k in range(12):
        a = math.radians(30 * k)
        out.append(seg(doc, cx + math.cos(a) * r * 0.66, cy + math.sin(a) * r * 0.66,
                            cx + math.cos(a) * r, cy + math.sin(a) * r, ink if outline else fill,
                            max(2, r / 8)))
    out.append(doc.circle(cx, cy, r * 0.5, fill=fill, stroke=ink, width=max(1.5, r / 20)))
    return out


def dots(doc, cx, cy, n, r=6, gap=18, fill=INK):
    x0 = cx - gap * (n - 1) / 2
    return [doc.circle(x0 + gap * i, cy, r, fill=fill) for i in range(n)]


def frame_box(doc, x, y, w, h, wood=WOOD, border=14, r=6):
    """A wooden picture frame; returns its parts (the inside is left to the caller)."""
    return [doc.rrect(x + 4, y + 6, w, h, r, fill="#000000", opacity=0.18),
            doc.rrect(x, y, w, h, r, fill=doc.vgrad(light(wood), dark(wood, -0.1)),
                      stroke=line_col(wood), width=2),
            doc.rect(x + border, y + border, w - 2 * border, h - 2 * border,
                     fill=dark(wood, -0.35))]


def hand_points(length, width, deg, cx=0, cy=0, tail=14):
    """An ornate clock hand from (cx, cy) pointing at deg (clockwise from +x)."""
    shape = [(-tail, 0), (-tail * 0.6, -width * 0.5), (length * 0.55, -width * 0.45),
             (length * 0.72, -width * 0.9), (length * 0.82, -width * 0.25), (length, 0),
             (length * 0.82, width * 0.25), (length * 0.72, width * 0.9),
             (length * 0.55, width * 0.45), (-tail * 0.6, width * 0.5)]
    return rotate([(cx + x, cy + y) for x, y in shape], deg, cx, cy)


def clock_hand(doc, length, width, deg, cx, cy, fill=INK):
    return doc.path(poly_d(hand_points(length, width, deg, cx, cy)), fill=fill,
                    stroke=shade(fill, 0.25), width=1)


def hand_grip(doc, cx, cy, deg, width, r0=12, r1=46, ridges=(22, 30, 38)):
    """A hand's tail behind its hub, drawn as a ridged grip for the finger: the hand is turned
    by dragging."""
    shape = [(-r0, -width / 2), (-r1, -width / 2), (-r1 - width / 2, 0), (-r1, width / 2), (-r0, width / 2)]
    out = [doc.path(poly_d(rotate([(cx + x, cy + y) for x, y in shape], deg, cx, cy)), fill=INK,
                    stroke=light(INK, 0.3), width=1)]
    for r in ridges:
        (ax, ay), (bx, by) = rotate([(cx - r, cy - width * 0.32), (cx - r, cy + width * 0.32)], deg, cx, cy)
        out.append(seg(doc, ax, ay, bx, by, "#c9b48a", 2, opacity=0.8))
    return out


def dial_face(doc, cx, cy, r, ring=WOOD_D, face="#f7efd8"):
    out = [doc.circle(cx + 3, cy + 5, r + r * 0.12, fill="#000000", opacity=0.22),
           doc.circle(cx, cy, r + r * 0.12, fill=doc.vgrad(light(BRASS, 0.2), dark(BRASS)),
                      stroke=line_col(BRASS), width=2),
           doc.circle(cx, cy, r, fill=doc.rgrad("#fffaf0", face, 0.45, 0.4, 0.7),
                      stroke=dark(face, -0.3), width=2)]
    for h in range(12):
        a = math.radians(-90 + 30 * h)
        big = h % 3 == 0
        r0, r1 = r * (0.74 if big else 0.82), r * 0.92
        out.append(seg(doc, cx + math.cos(a) * r0, cy + math.sin(a) * r0, cx + math.cos(a) * r1,
                            cy + math.sin(a) * r1, INK, r * (0.07 if big else 0.03)))
    for m in range(60):
        if m % 5:
            a = math.radians(-90 + 6 * m)
            out.append(doc.circle(cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9,
                                  r * 0.012 + 0.4, fill=INK))
    return out


# ---------------------------------------------------------------------------- room parts

def wallpaper(doc, g, x, y, w, h, base=WALL):
    g.add(doc.rect(x, y, w, h, fill=doc.vgrad(light(base, 0.12), dark(base, -0.08))))
    sx = x - (x % 46)
    while sx < x + w:
        g.add(doc.rect(max(sx, x), y, min(16, x + w - sx), h, fill=WALL_STRIPE, opacity=0.55))
        sx += 46
    # small diamonds between the stripes
    for cx in range(int(sx - 46 * (w // 46 + 2)), int(x + w), 46):
        if cx + 31 < x or cx + 31 > x + w:
            continue
        for cy in range(int(y) + 30, int(y + h), 60):
            g.add(doc.path(poly_d([(cx + 31, cy - 6), (cx + 36, cy), (cx + 31, cy + 6),
                                   (cx + 26, cy)]), fill=light(base, 0.3), opacity=0.6))


def floor(doc, g, y, h, x=0, w=1280):
    g.add(doc.rect(x, y, w, h, fill=doc.vgrad(dark(FLOOR, -0.1), light(FLOOR, 0.08))))
    k = 0
    yy = y
    step = 22
    while yy < y + h:
        g.add(seg(doc, x, yy, x + w, yy, dark(FLOOR, -0.3), 1.5))
        off = (k * 137) % 260
        for xx in range(x - off, x + w, 260):
            if xx > x:
                g.add(seg(doc, xx, yy, xx, yy + step, dark(FLOOR, -0.3), 1.2))
        yy += step
        step += 4
        k += 1


def skirting(doc, g, y, h=16, x=0, w=1280):
    g.add(doc.rect(x, y, w, h, fill=doc.vgrad(light(SKIRT, 0.1), dark(SKIRT))))
    g.add(seg(doc, x, y + 1, x + w, y + 1, light(SKIRT, 0.35), 2))


def cornice(doc, g, h=26):
    g.add(doc.rect(0, 0, 1280, h, fill=doc.vgrad(light(CORNICE, 0.1), dark(CORNICE))))
    g.add(doc.rect(0, h, 1280, 6, fill="#000000", opacity=0.15))


def lamp_glow(doc, g, cx, cy, r, opacity=0.5):
    g.add(doc.circle(cx, cy, r, fill=doc.rgrad("#fff6d8", "#fff6d8", 0.5, 0.5, 0.5, opacity, 0)))


def room_back(doc, g, floor_y, glow=(640, 120, 520)):
    """The wall, its cornice and skirting and the floor, for a scene."""
    wallpaper(doc, g, 0, 0, 1280, floor_y)
    lamp_glow(doc, g, *glow)
    cornice(doc, g)
    skirting(doc, g, floor_y - 16)
    floor(doc, g, floor_y, 800 - floor_y)


def close_up_back(doc, g, top=PAPER, table=WOOD):
    """A zoom scene onto a table: the wall above, the table top below."""
    wallpaper(doc, g, 0, 0, 1280, 560)
    lamp_glow(doc, g, 640, 300, 560, 0.45)
    g.add(doc.rect(0, 560, 1280, 240, fill=doc.vgrad(light(table), dark(table))))
    g.add(doc.rect(0, 556, 1280, 10, fill=light(table, 0.3)))


# ---------------------------------------------------------------------------- furniture

def wood_panel(doc, x, y, w, h, wood=WOOD, r=8, outline=True):
    return doc.rrect(x, y, w, h, r, fill=doc.vgrad(light(wood, 0.1), dark(wood, -0.12)),
                     stroke=line_col(wood) if outline else None, width=2)


def drawer_front(doc, cx, cy, w=300, h=120, wood=WOOD):
    x, y = cx - w / 2, cy - h / 2
    out = [wood_panel(doc, x, y, w, h, wood, 6),
           doc.rrect(x + 14, y + 12, w - 28, h - 24, 5, fill=None, stroke=dark(wood, -0.3),
                     width=2),
           seg(doc, x + 16, y + 14, x + w - 16, y + 14, light(wood, 0.3), 2)]
    out += [doc.rrect(cx - 40, cy - 9, 80, 18, 9, fill=doc.vgrad(light(BRASS, 0.4), dark(BRASS)),
                      stroke=line_col(BRASS), width=1.5)]
    return out


def drawer_open(doc, cx, cy, w=300, h=120, wood=WOOD):
    """A drawer pulled out: its inside seen from above, its front lip nearer and lower."""
    x, y = cx - w / 2, cy - h / 2
    out = [doc.rect(x + 2, y, w - 4, h, fill=dark(wood, -0.6)),
           doc.path(poly_d([(x - 6, y - 8), (x + w + 6, y - 8), (x + w + 22, y + h - 22),
                            (x - 22, y + h - 22)]), fill=doc.vgrad(dark(wood, -0.5), dark(wood, -0.2)),
                    stroke=line_col(wood), width=2),
           doc.path(poly_d([(x - 6, y - 8), (x + 10, y - 8), (x - 4, y + h - 22), (x - 22, y + h - 22)]),
                    fill=dark(wood, -0.05)),
           doc.path(poly_d([(x + w - 10, y - 8), (x + w + 6, y - 8), (x + w + 22, y + h - 22),
                            (x + w + 4, y + h - 22)]), fill=dark(wood, -0.05))]
    out += [wood_panel(doc, x - 22, y + h - 24, w + 44, 36, wood, 5),
            doc.rrect(cx - 44, y + h - 14, 88, 14, 7, fill=doc.vgrad(light(BRASS, 0.4), dark(BRASS)),
                      stroke=line_col(BRASS), width=1.5)]
    return out


def table(doc, cx, top_y, w, floor_y, wood=WOOD):
    x = cx - w / 2
    out = [doc.ellipse(cx, floor_y, w * 0.55, 10, fill="#000000", opacity=0.18)]
    for lx in (x + 14, x + w - 30):
        out.append(doc.rect(lx, top_y + 14, 16, floor_y - top_y - 14,
                            fill=doc.hgrad(dark(wood), light(wood)), stroke=line_col(wood), width=1.5))
    out += [doc.rrect(x, top_y, w, 18, 4, fill=doc.vgrad(light(wood, 0.25), wood),
                      stroke=line_col(wood), width=2),
            doc.rect(x + 8, top_y + 18, w - 16, 10, fill=dark(wood))]
    return out


def wall_shelf(doc, x, y, w, wood=WOOD):
    return [doc.rect(x + 4, y + 16, w, 8, fill="#000000", opacity=0.15),
            doc.rrect(x, y, w, 14, 3, fill=doc.vgrad(light(wood, 0.2), dark(wood)),
                      stroke=line_col(wood), width=1.5),
            doc.path(f"M{x + 18} {y + 14} l0 26 l22 -26 Z", fill=dark(wood), stroke=line_col(wood),
                     width=1.2),
            doc.path(f"M{x + w - 18} {y + 14} l0 26 l-22 -26 Z", fill=dark(wood),
                     stroke=line_col(wood), width=1.2)]


def door_leaf(doc, x, y, w, h, colour="#3f6b55"):
    """A panelled door with its frame, a brass handle and a lock plate on the right."""
    out = [doc.rect(x - 14, y - 14, w + 28, h + 14, fill=doc.vgrad(light(SKIRT, 0.2), SKIRT),
                    stroke=line_col(SKIRT), width=2),
           doc.rect(x, y, w, h, fill=doc.vgrad(light(colour, 0.1), dark(colour, -0.15)),
                    stroke=line_col(colour), width=2)]
    pw, ph = w * 0.32, h * 0.36
    for px in (x + w * 0.12, x + w * 0.56):
        for py, hh in ((y + h * 0.06, ph), (y + h * 0.52, ph * 1.1)):
            out += [doc.rect(px, py, pw, hh, fill=dark(colour, -0.08), stroke=dark(colour, -0.35),
                             width=2),
                    seg(doc, px + 2, py + hh - 2, px + pw - 2, py + hh - 2, light(colour, 0.25), 2)]
    return out


def door_lock(doc, cx, cy, s=1.0):
    """The lock plate with its keyhole and the handle below it."""
    return [doc.rrect(cx - 13 * s, cy - 30 * s, 26 * s, 74 * s, 8 * s,
                      fill=doc.vgrad(light(BRASS, 0.35), dark(BRASS)), stroke=line_col(BRASS),
                      width=1.5),
            doc.circle(cx, cy - 14 * s, 5 * s, fill=INK),
            doc.path(f"M{cx - 3 * s} {cy - 12 * s} L{cx + 3 * s} {cy - 12 * s} L{cx + 4 * s} "
                     f"{cy} L{cx - 4 * s} {cy} Z", fill=INK),
            doc.rrect(cx - 42 * s, cy + 14 * s, 50 * s, 12 * s, 6 * s,
                      fill=doc.vgrad(light(BRASS, 0.4), dark(BRASS)), stroke=line_col(BRASS),
                      width=1.5)]


# ---------------------------------------------------------------------------- the maze's pieces

def gem(doc, g, x, y, s):
    """The gem that waits in the maze's dead end (and on the paper)."""
    pts = [(x - 20 * s, y - 6 * s), (x - 10 * s, y - 18 * s), (x + 10 * s, y - 18 * s), (x + 20 * s, y - 6 * s),
           (x, y + 20 * s)]
    add(g, doc.circle(x, y, 30 * s, fill="#9be7ff", opacity=0.18))
    add(g, doc.path(poly_d(pts), fill=doc.vgrad("#bff3ff", "#2e9cc8"), stroke="#0f4f6e", width=2 * s))
    add(g, seg(doc, x - 20 * s, y - 6 * s, x + 20 * s, y - 6 * s, "#0f4f6e", 1.5 * s))   # (a straight
    # stroke would measure wrongly)
    for x0, x1 in ((-10, -5), (10, 5)):       # the facets, down to the point
        add(g, seg(doc, x + x0 * s, y - 18 * s, x + x1 * s, y - 6 * s, "#3f8fb0", 1.2 * s))
        add(g, seg(doc, x + x1 * s, y - 6 * s, x, y + 20 * s, "#3f8fb0", 1.2 * s))
    add(g, doc.circle(x - 8 * s, y - 12 * s, 3 * s, fill="#ffffff", opacity=0.9))


def flag(doc, g, x, y, s):
    """The flag at the maze's way out."""
    add(g, doc.ellipse(x, y + 22 * s, 16 * s, 5 * s, fill="#000000", opacity=0.3))
    add(g, seg(doc, x - 8 * s, y + 22 * s, x - 8 * s, y - 26 * s, "#f4f1ea", 3.5 * s))
    add(g, doc.path(f"M{x - 8 * s} {y - 26 * s} L{x + 22 * s} {y - 16 * s} L{x - 8 * s} {y - 4 * s} Z",
                    fill=RED, stroke="#ffffff", width=1.5 * s))


def ball(doc, x, y, r):
    """The maze's brass ball."""
    return [doc.circle(x + 2, y + 3, r, fill="#000000", opacity=0.3),
            doc.circle(x, y, r, fill=doc.rgrad(light(BRASS, 0.6), dark(BRASS), 0.35, 0.35, 0.75),
                       stroke=line_col(BRASS), width=2)]
