"""Level 10's thirteen items, each drawn around (0, 0) within about 45 px: the same picture is
the pick-up in the room (scaled), the icon in the strip and the thing in its close-up panel."""
import math

from art10 import BLACK, BRASS, GLASS, INK, OAK, PAPER, RED, STEEL, Sheet
from svgkit import dark, light, line_col, poly_d, seg, split_floor_shadow

CELL = 120   # items sheet: one row of cells, each item's origin in the middle of its cell


def corkscrew(doc, g):
    g.add(doc.ellipse(0, 40, 34, 5, fill="#000000", opacity=0.18))
    # the wooden T handle
    g.add(doc.rrect(-40, -40, 80, 16, 8, fill=doc.vgrad(light(OAK, 0.2), dark(OAK, -0.2)), stroke=line_col(OAK), width=1.5))
    g.add(doc.rrect(-34, -37, 68, 4, 2, fill=light(OAK, 0.35), opacity=0.7))
    g.add(doc.rect(-4, -25, 8, 12, fill=STEEL, stroke=line_col(STEEL), width=1.2))
    # the worm: a steel spiral
    pts = []
    for i in range(0, 61):
        t = i / 60
        pts.append((math.sin(t * math.pi * 9) * 9, -13 + t * 50))
    g.add(doc.path(poly_d(pts, False), stroke=line_col(STEEL), width=5))
    g.add(doc.path(poly_d(pts, False), stroke=light(STEEL, 0.3), width=2.6))
    g.add(seg(doc, 0, 36, 0, 40, line_col(STEEL), 2))


def remote(doc, g, back=0):
    """back 0: the front; 1, 2: the back open with that many batteries in (A, then B), the other slot empty."""
    g.add(doc.ellipse(4, 44, 22, 4, fill="#000000", opacity=0.18))
    g.add(doc.rrect(-20, -44, 40, 88, 12, fill=doc.vgrad("#3a3f47", BLACK), stroke="#0e1012", width=1.5))
    if back == 0:
        g.add(doc.circle(0, -32, 5, fill=RED, stroke=line_col(RED), width=1))
        for row in range(4):
            for col in range(3):
                g.add(doc.rrect(-13 + col * 9.5, -20 + row * 9, 7, 6, 2, fill="#8d96a0"))
        g.add(doc.circle(0, 24, 9, fill="#566070", stroke="#1a1c20", width=1))
        g.add(doc.circle(0, 24, 3.5, fill="#8d96a0"))
        g.add(doc.rrect(-12, 36, 24, 3, 1.5, fill="#566070"))
    else:
        g.add(doc.rrect(-14, -30, 28, 62, 4, fill="#15171a", stroke="#5a616b", width=1))
        for k in range(2):
            x = -8 + k * 16
            if k < back:
                battery_body(doc, g, x, 0, 6, 27, ("#d4ac0d", "#2b2b2b") if k == 0 else ("#2e6fb0", "#c9d3dc"))
            else:   # an empty slot, a battery's size: its well and its plus mark
                g.add(doc.rrect(x - 6, -27, 12, 54, 4, fill="#1c1f24", stroke="#6a717b", width=1))
                g.add(doc.rect(x - 3, -19, 6, 1.6, fill="#6a717b"), doc.rect(x - 0.8, -21.2, 1.6, 6, fill="#6a717b"))


def battery_body(doc, g, x, y, rw, rh, colours, vertical=True):
    body, band = colours
    g.add(doc.rrect(x - rw, y - rh, rw * 2, rh * 2, rw * 0.6, fill=doc.hgrad(light(body, 0.25), dark(body, -0.2)),
                    stroke=line_col(body), width=1))
    g.add(doc.rect(x - rw, y + rh * 0.35, rw * 2, rh * 0.65, fill=band, opacity=0.9))
    g.add(doc.rrect(x - rw * 0.45, y - rh - rw * 0.45, rw * 0.9, rw * 0.5, 1, fill=STEEL, stroke=line_col(STEEL), width=0.8))
    g.add(doc.rect(x - rw * 0.7, y - rh * 0.8, rw * 0.35, rh * 1.4, fill="#ffffff", opacity=0.25))


def battery(doc, g, colours):
    g.add(doc.ellipse(3, 40, 22, 4, fill="#000000", opacity=0.18))
    inner = doc.group(None, parent=g, transform="rotate(-30)")
    battery_body(doc, inner, 0, 0, 13, 36, colours)
    # the plus mark, drawn as two bars
    inner.add(doc.rect(-5, -22, 10, 2.6, fill=colours[1]), doc.rect(-1.3, -26, 2.6, 10, fill=colours[1]))


def cutters(doc, g):
    g.add(doc.ellipse(2, 42, 30, 4, fill="#000000", opacity=0.18))
    for side in (-1, 1):
        handle = [(side * 4, 0), (side * 16, 14), (side * 26, 40), (side * 16, 42), (side * 6, 16), (0, 4)]
        g.add(doc.path(poly_d(handle), fill=doc.vgrad(light(RED, 0.15), dark(RED, -0.2)), stroke=line_col(RED), width=1.5))
        jaw = [(0, 2), (side * 9, -10), (side * 7, -36), (side * 1, -42), (side * 1, -14)]
        g.add(doc.path(poly_d(jaw), fill=doc.hgrad(light(STEEL, 0.3), dark(STEEL, -0.15)), stroke=line_col(STEEL), width=1.4))
    g.add(doc.circle(0, -2, 5, fill=STEEL, stroke=line_col(STEEL), width=1.2))
    g.add(doc.circle(0, -2, 1.8, fill=line_col(STEEL)))


def antenna(doc, g):
    g.add(doc.ellipse(0, 38, 30, 5, fill="#000000", opacity=0.18))
    g.add(seg(doc, -4, 18, -32, -40, line_col(STEEL), 4.2), seg(doc, -4, 18, -32, -40, light(STEEL, 0.3), 2.2))
    g.add(seg(doc, 4, 18, 32, -40, line_col(STEEL), 4.2), seg(doc, 4, 18, 32, -40, light(STEEL, 0.3), 2.2))
    g.add(doc.circle(-32, -40, 3.2, fill=STEEL, stroke=line_col(STEEL), width=1))
    g.add(doc.circle(32, -40, 3.2, fill=STEEL, stroke=line_col(STEEL), width=1))
    g.add(doc.path("M-24 38 Q-24 12 0 12 Q24 12 24 38 Z", fill=doc.vgrad("#4a4f57", BLACK), stroke="#0e1012", width=1.5))
    g.add(doc.rrect(-26, 34, 52, 6, 3, fill="#15171a"))
    g.add(doc.circle(0, 24, 3, fill=BRASS))


def paper(doc, g, painted=False):
    g.add(doc.ellipse(2, 40, 32, 4, fill="#000000", opacity=0.15))
    sheet = [(-30, -38), (24, -40), (32, 36), (-26, 38)]
    g.add(doc.path(poly_d(sheet), fill="#cfd9ea" if painted else PAPER, stroke=line_col(PAPER), width=1.5))
    g.add(doc.path(poly_d([(-2, -39), (3, 37)], False), stroke=dark(PAPER, -0.12), width=1.2))
    if painted:
        g.add(doc.path(poly_d(sheet), fill=INK, opacity=0.18))
        for k, x in enumerate((-18, -6, 8, 20)):
            # 4 1 4 1, small, as the painted paper shows them
            if k % 2 == 0:
                g.add(doc.path(f"M{x + 3} 8 L{x + 3} -10 L{x - 4} 3 L{x + 5} 3", stroke=INK, width=2.4))
            else:
                g.add(doc.path(f"M{x - 2} -6 L{x + 1} -10 L{x + 1} 8", stroke=INK, width=2.4))


def pouch(doc, g, opened=False):
    leather = "#8a4b25"
    g.add(doc.ellipse(0, 40, 34, 5, fill="#000000", opacity=0.2))
    if opened:
        g.add(doc.ellipse(0, -12, 26, 9, fill="#2d160a", stroke=line_col(leather), width=1.5))
        g.add(doc.path("M-26 -12 Q-40 30 -16 38 L16 38 Q40 30 26 -12 Q0 0 -26 -12 Z",
                       fill=doc.vgrad(light(leather, 0.1), dark(leather, -0.25)), stroke=line_col(leather), width=1.5))
        g.add(doc.path("M-26 -12 Q-30 -26 -16 -30 M26 -12 Q30 -26 16 -30", stroke=dark(leather, -0.1), width=3))
    else:
        g.add(doc.path("M-10 -14 Q-40 4 -30 30 Q-22 40 0 40 Q22 40 30 30 Q40 4 10 -14 Z",
                       fill=doc.vgrad(light(leather, 0.1), dark(leather, -0.25)), stroke=line_col(leather), width=1.5))
        g.add(doc.path("M-10 -14 L-16 -34 L-4 -26 L0 -38 L4 -26 L16 -34 L10 -14 Z",
                       fill=light(leather, 0.05), stroke=line_col(leather), width=1.4))
        g.add(doc.rrect(-13, -18, 26, 7, 3.5, fill="#d9c08a", stroke="#7a6232", width=1))
        g.add(doc.circle(0, -14, 5, fill="#d9c08a", stroke="#7a6232", width=1))
    g.add(doc.path("M-18 14 Q-12 30 0 32", stroke=light(leather, 0.25), width=2, opacity=0.6))


def card(doc, g):
    g.add(doc.ellipse(2, 36, 26, 4, fill="#000000", opacity=0.18))
    shape = [(-22, -32), (12, -32), (22, -22), (22, 32), (-22, 32)]
    g.add(doc.path(poly_d(shape), fill=doc.vgrad("#3b7fc4", "#1f4f86"), stroke="#153a63", width=1.5))
    for k in range(5):
        g.add(doc.rrect(-16 + k * 7, -28, 4.5, 10, 1, fill=BRASS, stroke=dark(BRASS, -0.3), width=0.6))
    g.add(doc.rrect(-16, -8, 32, 30, 3, fill="#e9eef3", stroke="#9fb0c0", width=1))
    g.add(doc.path("M-10 14 L-2 2 L4 10 L8 5 L12 14 Z", fill="#3b7fc4"))


def dropper(doc, g):
    g.add(doc.ellipse(0, 40, 26, 4, fill="#000000", opacity=0.18))
    inner = doc.group(None, parent=g, transform="rotate(35)")
    inner.add(doc.rrect(-9, -44, 18, 26, 9, fill=doc.hgrad("#d04a3a", "#8e2a20"), stroke="#5e1a14", width=1.5))
    inner.add(doc.rrect(-11, -20, 22, 6, 2, fill="#8e2a20"))
    inner.add(doc.path("M-6 -14 L6 -14 L4 30 L0 42 L-4 30 Z", fill=GLASS, stroke=line_col(GLASS), width=1.2, opacity=0.85))
    inner.add(doc.path("M-4.6 6 L4.6 6 L3.4 30 L0 40 L-3.4 30 Z", fill=INK))
    inner.add(doc.rect(-4, -12, 1.6, 30, fill="#ffffff", opacity=0.5))


def bottle(doc, g, state=0):
    """state 0: the cork under its wax seal; 1: the bare cork; 2: open, no cork."""
    glass = "#2c3e56"
    g.add(doc.ellipse(0, 42, 30, 5, fill="#000000", opacity=0.2))
    g.add(doc.path("M-9 -26 L-9 -14 Q-28 -8 -28 8 L-28 34 Q-28 40 -22 40 L22 40 Q28 40 28 34 L28 8 Q28 -8 9 -14 L9 -26 Z",
                   fill=doc.hgrad(light(glass, 0.2), dark(glass, -0.25)), stroke=line_col(glass), width=1.5))
    if state == 1:   # the ink dropper standing in the bottle, seen through the glass
        g.add(doc.rrect(-5, -25, 10, 12, 5, fill="#d04a3a", stroke="#5e1a14", width=1, opacity=0.9))
        g.add(doc.rrect(-6, -14, 12, 3, 1, fill="#8e2a20", opacity=0.9))
        g.add(doc.path("M-3 -11 L3 -11 L2 12 L-2 12 Z", fill=GLASS, stroke=line_col(GLASS), width=0.8, opacity=0.8))
        g.add(doc.rect(-9, -12, 18, 26, fill=glass, opacity=0.25))
    g.add(doc.path("M-24 10 L-24 30", stroke="#ffffff", width=3, opacity=0.3))
    # the label: a pen nib and a drop of ink
    g.add(doc.rrect(-19, 13, 38, 22, 3, fill=PAPER, stroke=dark(PAPER, -0.3), width=1))
    g.add(doc.path("M-8 16 Q-2 22 -3 27 L-8 33 L-13 27 Q-14 22 -8 16 Z", fill=INK))
    g.add(seg(doc, -8, 24, -8, 31, PAPER, 1), doc.circle(-8, 23.5, 1.3, fill=PAPER))
    g.add(doc.path("M8 17 Q13 25 13 28 Q13 32 8 32 Q3 32 3 28 Q3 25 8 17 Z", fill=INK))
    g.add(doc.rrect(-11, -30, 22, 5, 2, fill=light(glass, 0.2), stroke=line_col(glass), width=1))
    if state == 0:
        g.add(doc.path("M-11 -29 L-11 -46 Q0 -52 11 -46 L11 -29 Q14 -22 10 -20 Q8 -26 4 -22 Q0 -28 -6 -22 Q-9 -26 -12 -21 Z",
                       fill=doc.vgrad("#c8413a", "#8d211c"), stroke="#5e1614", width=1.3))
        g.add(doc.rect(-8, -46, 3, 14, fill="#ffffff", opacity=0.25))
    elif state == 1:
        g.add(doc.rrect(-8, -44, 16, 18, 3, fill=doc.hgrad("#d7b27a", "#a77f47"), stroke="#6e5129", width=1.2))
        for y in (-40, -34):
            g.add(doc.circle(-3, y, 1.2, fill="#6e5129"), doc.circle(3, y + 3, 1.1, fill="#6e5129"))
    else:
        g.add(doc.ellipse(0, -27, 8, 2.5, fill="#0b1220"))


def cable(doc, g):
    g.add(doc.ellipse(0, 40, 34, 5, fill="#000000", opacity=0.18))
    for k, r in enumerate((24, 18, 12)):
        g.add(doc.ellipse(-6, 6, r + 4, r * 0.8, stroke="#111316", width=6.5))
        g.add(doc.ellipse(-6, 6, r + 4, r * 0.8, stroke="#3a3e45", width=2.5))
    g.add(doc.path("M20 8 Q30 10 30 -10", stroke="#111316", width=6.5), doc.path("M20 8 Q30 10 30 -10", stroke="#3a3e45", width=2.5))
    g.add(doc.rrect(20, -34, 20, 26, 5, fill=doc.hgrad("#f2f2ee", "#bdbdb6"), stroke="#7d7d76", width=1.2))
    g.add(doc.rect(24, -44, 3.5, 11, fill=STEEL, stroke=line_col(STEEL), width=0.7),
          doc.rect(32.5, -44, 3.5, 11, fill=STEEL, stroke=line_col(STEEL), width=0.7))
    g.add(doc.path("M-36 16 L-44 26", stroke="#b5651d", width=2.5), doc.path("M-36 16 L-42 30", stroke=BRASS, width=2))


def key(doc, g):
    g.add(doc.ellipse(2, 36, 34, 4, fill="#000000", opacity=0.18))
    inner = doc.group(None, parent=g, transform="rotate(-30)")
    metal = doc.hgrad(light(BRASS, 0.3), dark(BRASS, -0.2))
    inner.add(doc.path("M-6 -14 L6 -14 L6 36 L14 36 L14 30 L20 30 L20 24 L14 24 L14 18 L6 18 L6 44 L-6 44 Z",
                       fill=metal, stroke=line_col(BRASS), width=1.3))
    inner.add(doc.circle(0, -28, 17, fill=metal, stroke=line_col(BRASS), width=1.5))
    inner.add(doc.circle(0, -28, 7, fill="#fbf3dd", stroke=line_col(BRASS), width=1.2))
    inner.add(doc.path("M-4 -8 L-4 40", stroke="#ffffff", width=1.6, opacity=0.4))


BAT_A = ("#d4ac0d", "#2b2b2b")
BAT_B = ("#2e6fb0", "#c9d3dc")

# number -> list of (frame picture drawing functions); more than one for panel items' icons
ITEMS = {
    1: [corkscrew],
    2: [remote, lambda d, g: remote(d, g, 1), lambda d, g: remote(d, g, 2)],
    3: [cutters],
    4: [lambda d, g: battery(d, g, BAT_A)],
    5: [antenna],
    6: [paper, lambda d, g: paper(d, g, True)],
    7: [pouch, lambda d, g: pouch(d, g, True)],
    8: [lambda d, g: battery(d, g, BAT_B)],
    9: [card],
    10: [dropper],
    11: [bottle, lambda d, g: bottle(d, g, 1), lambda d, g: bottle(d, g, 2)],
    12: [cable],
    13: [key],
}


def items_sheet(art_dir):
    """One sheet of every item picture; part "item<N>-<frame>" has its origin at its cell's middle."""
    count = sum(len(v) for v in ITEMS.values())
    sheet = Sheet("items", CELL * count, CELL, 0, CELL / 2)
    k = 0
    for n, frames in ITEMS.items():
        for f, fn in enumerate(frames, 1):
            gid = "item%d-%d" % (n, f)
            g = sheet.doc.group(gid)
            inner = sheet.doc.group(None, parent=g, transform="translate(%d,%d)" % (CELL * k + CELL // 2, CELL // 2))
            fn(sheet.doc, inner)
            sheet.spots[gid] = (CELL * k + CELL / 2, CELL / 2)
            # the floor shadow apart: under a pick-up lying in the room, not in the strip
            if split_floor_shadow(sheet.doc, inner, gid + "-shadow"):
                sheet.spots[gid + "-shadow"] = sheet.spots[gid]
            k += 1
    return sheet.write(art_dir)


def item_art(sheet, n, frame=1, x=0, y=0, scale=1, frames=None):
    """Art of item n's picture `frame`, its middle at (x, y)."""
    return sheet.at("item%d-%d" % (n, frame), x, y, scale, frames)
