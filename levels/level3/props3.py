"""Level 3's props, drawn where each stands in its main zoom scene (the *_AT points)."""
import math

from draw3 import (dots_row, notches_row, picture_icon, seg, window_icon, BLUE, BRICK, COLOURS, COPPER, CREAM, GOLD,
                   GREEN, INK, PAPER, PLUM, RED, SHAPE_COLOURS, STEEL,
                   SHAPES, SLATE, STONE, YELLOW, add, dark, knob, light, line_col, poly_d, rotate,
                   screw, shape)
from svgkit import Doc

CUP_AT = (640, 290)         # the cupboard on "zoom1"; its cups at (-135, 20) and (135, 20)
KEYCUP_AT = (520, 320)      # "zoom3"
HOLES_AT = (640, 200)       # the wall of holes on "zoom4"; holes at x -390, -130, 130, 390, y 12
BA_AT = (430, 490)          # the loose brick on "zoom4"
WINDOW_AT = (560, 320)      # "zoom17"
CLOCK_AT = (560, 330)       # "zoom15"
BOX_AT = (640, 320)         # the colour box on "zoom16"
LOCK_AT = (640, 320)        # the dial locks on "zoom2", "zoom6".."zoom9"
DOOR_AT = (560, 320)        # "zoom18"
EXIT_AT = (560, 310)        # "zoom19"
PANEL_AT = (640, 320)       # the close-up panels' sheet

CODEBOX_AT = (CUP_AT[0] - 150, CUP_AT[1] - 226)    # the left cup's code box, over the cupboard
POT_SCALE = 0.36
POT_AT = (CUP_AT[0] + 20, CUP_AT[1] - 176 - 110 * POT_SCALE)   # the key cup on the cupboard
# The sign outside the window: its digits left to right, and the dial each is for (as dots).
SIGN_DIGITS = [4, 2, 6, 8]
SIGN_DOTS = [3, 4, 1, 2]
CUPS = {1: (CUP_AT[0] - 135, CUP_AT[1] + 20), 2: (CUP_AT[0] + 135, CUP_AT[1] + 20)}
HOLES = {k: (HOLES_AT[0] - 390 + 260 * (k - 1), HOLES_AT[1] + 12) for k in range(1, 5)}


def compartment(doc, g, cx, cy, w=230, h=200, state="shut", colour=SLATE, round_=False):
    """A little door in a cabinet or wall: shut, open (dark inside) or empty."""
    x, y = cx - w / 2, cy - h / 2
    if state == "shut":
        add(g, doc.rrect(x, y, w, h, 10, fill=doc.vgrad(light(colour, 0.18), dark(colour)), stroke=line_col(colour), width=3))
        add(g, doc.rrect(x + 16, y + 16, w - 32, h - 32, 8, stroke=light(colour, 0.3), width=2))
        add(g, knob(doc, x + w - 30, cy, 10, COPPER))
        return
    add(g, doc.rrect(x, y, w, h, 10, fill=doc.vgrad("#161d22", "#2f3b43"), stroke=line_col(colour), width=3))
    add(g, doc.rect(x + 10, y + h - 40, w - 20, 30, fill="#3b4850"))
    add(g, doc.path(poly_d([(x, y), (x - 40, y + 14), (x - 40, y + h - 14), (x, y + h)]),
                    fill=doc.hgrad(dark(colour), light(colour, 0.1)), stroke=line_col(colour), width=2))


# ---------------------------------------------------------------------------- the cupboard

def cupboard_sheet(art_dir):
    doc = Doc()
    cx, cy = CUP_AT
    g = doc.group("cupboard")
    add(g, doc.rect(cx - 272, cy - 150, 560, 320, fill="#000000", opacity=0.2))
    add(g, doc.rrect(cx - 280, cy - 160, 560, 320, 14, fill=doc.vgrad(light(CREAM, 0.1), dark(CREAM, -0.15)),
                     stroke=line_col(CREAM), width=3))
    add(g, doc.rrect(cx - 296, cy - 176, 592, 30, 8, fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=2))
    for k, (x, y) in CUPS.items():
        add(g, doc.rrect(x - 126, y - 110, 252, 220, 12, fill=dark(CREAM, -0.25)))
    # on the wall over the left cup, the code box of its lock, wired down to the cup: framed
    # as the gallery's pictures are, a little picture beside its dials
    bx, by = CODEBOX_AT
    add(g, doc.rect(bx - 5, by + 30, 10, cy - 176 - by - 30, fill=dark(COPPER)))
    add(g, doc.rect(bx - 96, by - 38, 192, 76, fill=doc.vgrad(light(COPPER, 0.2), dark(COPPER)),
                    stroke=line_col(COPPER), width=2.5))
    add(g, doc.rect(bx - 88, by - 30, 176, 60, fill=dark(COPPER, -0.3)))
    add(g, picture_icon(doc, bx - 62, by, 0.8))
    for k in range(4):
        add(g, doc.rrect(bx - 30 + 30 * k, by - 20, 24, 40, 5, fill="#f7f2e4", stroke=line_col(COPPER), width=1.5))
        add(g, seg(doc, bx - 18 + 30 * k, by - 9, bx - 18 + 30 * k, by + 9, INK, 3))   # each dial on 1
    # on top of the cupboard, the copper key cup of "zoom3", smaller (its keyhole plate is the
    # right cup's: it shows whether the key has turned)
    px, py, f = POT_AT[0], POT_AT[1], POT_SCALE
    add(g, [doc.path(f"M{px - 150 * f} {py + 110 * f} L{px - 120 * f} {py - 120 * f} L{px + 120 * f} {py - 120 * f} "
                     f"L{px + 150 * f} {py + 110 * f} Z", fill=doc.hgrad(dark(COPPER), light(COPPER, 0.3)),
                     stroke=line_col(COPPER), width=2),
            doc.ellipse(px, py - 120 * f, 120 * f, 22 * f, fill=dark(COPPER, -0.45), stroke=line_col(COPPER), width=2),
            doc.rect(px + 140 * f, py + 3 * f, 100 * f, 14 * f, fill=dark(COPPER))])
    for state in ("shut", "open"):
        compartment(doc, doc.group("cup1-" + state), *CUPS[1], state=state)
    x, y = CUPS[2]
    # the right cup: bolted at its top by a rod from the key cup's plate; the key turns the
    # plate's lever, the rod draws the bolt up, the door opens
    hx, hy = px + 360 * f, py                    # the plate's keyhole
    rod_x = hx
    for fr in range(1, 5):
        gg = doc.group("cup2-%d" % fr)
        compartment(doc, gg, x, y, state="open" if fr == 4 else "shut")
        lift = (0, 10, 22, 22)[fr - 1]
        top = y - 110
        add(gg, doc.rect(rod_x - 3, hy + 14, 6, top - hy - 14 + 12 - lift, fill=doc.hgrad(light(COPPER, 0.3), dark(COPPER)),
                         stroke=line_col(COPPER), width=1))
        add(gg, doc.rrect(rod_x - 16, top - 8, 32, 12, 3, fill=dark(COPPER), stroke=line_col(COPPER), width=1.5))
        if fr < 4:
            # the bolt, down into the door while shut
            add(gg, doc.rrect(rod_x - 7, top - 4 - lift, 14, 28, 3, fill=doc.hgrad(light(COPPER, 0.4), dark(COPPER)),
                              stroke=line_col(COPPER), width=1.5))
            add(gg, doc.rrect(rod_x - 16, top + 10, 32, 20, 3, fill=dark(SLATE, -0.1), stroke=line_col(SLATE), width=1.5))
        if fr == 3:
            add(gg, doc.path(f"M{x - 115} {y - 100} L{x - 125} {y - 96} L{x - 125} {y + 96} L{x - 115} {y + 100} Z",
                             fill="#161d22"))
        add(gg, [doc.rrect(px + 240 * f, py - 60 * f, 240 * f, 120 * f, 8, fill=doc.vgrad(light(COPPER, 0.3), dark(COPPER)),
                           stroke=line_col(COPPER), width=2),
                 doc.circle(hx, hy, 36 * f, fill=dark(COPPER, -0.2), stroke=line_col(COPPER), width=1.5)])
        if fr == 1:
            add(gg, [doc.circle(hx, hy - 3, 4, fill=INK), doc.rect(hx - 2.5, hy - 2, 5, 8, fill=INK)])
        else:
            # as on "zoom3" once the key has turned: the lever across, the green light
            p_ = rotate([(hx - 2.5, hy - 18), (hx + 2.5, hy - 18), (hx + 2.5, hy), (hx - 2.5, hy)], 90, hx, hy)
            add(gg, doc.path(poly_d(p_), fill=light(COPPER, 0.3), stroke=line_col(COPPER), width=1))
            add(gg, doc.circle(hx + 23, hy, 6, fill=light(COPPER, 0.3), stroke=line_col(COPPER), width=1))
            add(gg, doc.circle(hx + 32, hy - 14, 4.5, fill=doc.rgrad("#e3ffe6", GREEN, 0.4, 0.4, 0.7), stroke=dark(GREEN), width=1))
    # the key cup of "zoom3": a copper cup on a plate, its keyhole on the right
    kx, ky = KEYCUP_AT
    for f in range(1, 4):
        gg = doc.group("keycup%d" % f)
        add(gg, doc.rrect(kx - 170, ky + 110, 700, 30, 8, fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=2))
        add(gg, doc.path(f"M{kx - 150} {ky + 110} L{kx - 120} {ky - 120} L{kx + 120} {ky - 120} L{kx + 150} {ky + 110} Z",
                         fill=doc.hgrad(dark(COPPER), light(COPPER, 0.3)), stroke=line_col(COPPER), width=3))
        add(gg, doc.ellipse(kx, ky - 120, 120, 22, fill=doc.vgrad(dark(COPPER, -0.45), dark(COPPER, -0.2)), stroke=line_col(COPPER), width=3))
        add(gg, doc.rect(kx + 140, ky + 3, 100, 14, fill=dark(COPPER)))
        # the rod from the plate down through the top, to the right cup's bolt
        add(gg, doc.rect(kx + 352, ky + 40, 16, 80, fill=doc.hgrad(light(COPPER, 0.3), dark(COPPER)), stroke=line_col(COPPER), width=2))
        add(gg, doc.rrect(kx + 240, ky - 60, 240, 120, 16, fill=doc.vgrad(light(COPPER, 0.3), dark(COPPER)), stroke=line_col(COPPER), width=3))
        hx, hy = kx + 360, ky
        add(gg, doc.circle(hx, hy, 36, fill=dark(COPPER, -0.2), stroke=line_col(COPPER), width=2))
        if f == 1:
            add(gg, [doc.circle(hx, hy - 8, 10, fill=INK), doc.path(f"M{hx - 6} {hy - 4} L{hx + 6} {hy - 4} L{hx + 8} {hy + 18} L{hx - 8} {hy + 18} Z", fill=INK)])
        else:
            ang = 0 if f == 2 else 90
            p = rotate([(hx - 6, hy - 50), (hx + 6, hy - 50), (hx + 6, hy), (hx - 6, hy)], ang, hx, hy)
            add(gg, doc.path(poly_d(p), fill=doc.vgrad(light(COPPER, 0.4), dark(COPPER)), stroke=line_col(COPPER), width=2))
            b = rotate([(hx, hy - 64)], ang, hx, hy)[0]
            add(gg, doc.circle(b[0], b[1], 16, fill=doc.vgrad(light(COPPER, 0.4), dark(COPPER)), stroke=line_col(COPPER), width=2))
        if f == 3:
            add(gg, doc.circle(hx + 90, hy - 40, 12, fill=doc.rgrad("#e3ffe6", GREEN, 0.4, 0.4, 0.7), stroke=dark(GREEN), width=2))
    return doc.write(art_dir, "level3/cupboard.svg")


# ---------------------------------------------------------------------------- the wall of holes

def holes_sheet(art_dir):
    doc = Doc()
    cx, cy = HOLES_AT
    g = doc.group("wall")
    add(g, doc.rect(cx - 512, cy - 115, 1040, 250, fill="#000000", opacity=0.2))
    add(g, doc.rrect(cx - 520, cy - 125, 1040, 250, 14, fill=doc.vgrad(light(STONE, 0.15), dark(STONE)), stroke=line_col(STONE), width=3))
    for k in range(1, 13):
        add(g, seg(doc, cx - 520 + 86 * k, cy - 125, cx - 520 + 86 * k, cy + 125, dark(STONE, -0.15), 1.5, opacity=0.5))
    for k, (x, y) in HOLES.items():
        for state in ("shut", "open", "empty"):
            gg = doc.group("hole%d-%s" % (k, state))
            if state == "shut":
                add(gg, doc.circle(x, y, 96, fill=doc.vgrad(light(SLATE, 0.2), dark(SLATE)), stroke=line_col(SLATE), width=3))
                add(gg, doc.circle(x, y, 76, stroke=light(SLATE, 0.3), width=2))
                for a in range(0, 360, 45):
                    p = rotate([(x + 86, y)], a, x, y)[0]
                    add(gg, screw(doc, p[0], p[1], 5, "#c9ced1"))
                add(gg, knob(doc, x, y, 14, COPPER))
            else:
                add(gg, doc.circle(x, y, 96, fill=doc.rgrad("#3a4750", "#11171b", 0.5, 0.6, 0.6), stroke=line_col(SLATE), width=3))
                add(gg, doc.path(f"M{x - 90} {y + 36} Q{x} {y + 70} {x + 90} {y + 36}", stroke="#4b5961", width=4))
                if state == "empty":
                    add(gg, doc.circle(x, y, 96, fill="#000000", opacity=0.15))
    # the loose brick: loose, cracking, crumbling, broken open on its hollow
    bx, by = BA_AT
    for f in range(1, 5):
        gg = doc.group("brick%d" % f)
        if f < 4:
            add(gg, doc.rrect(bx - 150, by - 60, 300, 120, 8, fill=doc.vgrad(light(BRICK, 0.12), dark(BRICK)),
                              stroke=line_col(BRICK), width=3))
            add(gg, doc.rect(bx - 150, by + 52, 300, 8, fill="#000000", opacity=0.2))
            for k in range(12):
                add(gg, doc.circle(bx - 130 + 23 * k, by - 40 + (k * 37) % 80, 2.5, fill=dark(BRICK, -0.3)))
            cracks = [f"M{bx - 20} {by - 60} L{bx - 4} {by - 20} L{bx - 30} {by + 10} L{bx - 10} {by + 60}",
                      f"M{bx + 150} {by - 10} L{bx + 90} {by + 4} L{bx + 60} {by - 30}",
                      f"M{bx - 150} {by + 20} L{bx - 90} {by + 10} L{bx - 70} {by + 40}"]
            for d in cracks[:f]:
                add(gg, doc.path(d, stroke="#3b1c16", width=3 + f))
            if f == 3:
                add(gg, doc.path(poly_d([(bx - 20, by - 60), (bx + 40, by - 60), (bx + 10, by - 20)]), fill="#2a1612"))
        else:
            add(gg, doc.rrect(bx - 150, by - 60, 300, 120, 8, fill=doc.vgrad("#1b1412", "#3a2a24"), stroke=line_col(BRICK), width=3))
            for k, (dx, dy) in enumerate(((-160, 50), (-110, 66), (120, 58), (160, 48), (60, 70))):
                add(gg, doc.path(poly_d([(bx + dx, by + dy), (bx + dx + 22, by + dy - 8), (bx + dx + 30, by + dy + 8),
                                         (bx + dx + 8, by + dy + 14)]), fill=light(BRICK, 0.05 * k), stroke=line_col(BRICK), width=1.5))
    # the cup key's shadow on the hollow's floor, right under the key; it leaves with the key
    gg = doc.group("keyshadow")
    add(gg, doc.ellipse(bx - 70, by + 54, 44, 7, fill="#000000", opacity=0.45))
    return doc.write(art_dir, "level3/holes.svg")


# ---------------------------------------------------------------------------- the window

def window_sheet(art_dir):
    doc = Doc()
    cx, cy = WINDOW_AT
    g = doc.group("frame")
    add(g, doc.rect(cx - 272, cy - 200, 560, 420, fill="#000000", opacity=0.2))
    add(g, doc.rect(cx - 280, cy - 210, 560, 420, fill=doc.vgrad(CREAM, dark(CREAM, -0.15)), stroke=line_col(CREAM), width=3))
    add(g, doc.rect(cx - 300, cy + 206, 600, 22, fill=doc.vgrad(CREAM, dark(CREAM, -0.25)), stroke=line_col(CREAM), width=2))
    sky = doc.vgrad("#9fd0ea", "#e4f3fa")

    def outside(gg, sign):
        add(gg, doc.rect(cx - 260, cy - 190, 520, 380, fill=sky))
        add(gg, doc.path(f"M{cx - 260} {cy + 120} Q{cx - 100} {cy + 60} {cx + 60} {cy + 110} Q{cx + 180} {cy + 70} {cx + 260} {cy + 100} "
                         f"L{cx + 260} {cy + 190} L{cx - 260} {cy + 190} Z", fill="#7fb069"))
        add(gg, doc.ellipse(cx + 150, cy - 110, 60, 18, fill="#ffffff", opacity=0.8))
        if sign:
            # a plate in the steel of the first hole's lock, its four digits out of order, the
            # notches under each (as over that lock's dials) saying which dial it is for
            steel = STEEL
            add(gg, [doc.rect(cx - 6, cy + 50, 12, 100, fill="#6b4a2e"),
                     doc.rrect(cx - 180, cy - 84, 360, 136, 12, fill=doc.vgrad(light(steel, 0.25), dark(steel)),
                               stroke=line_col(steel), width=3)])
            for k, n in enumerate(SIGN_DOTS):
                add(gg, doc.rrect(cx - 135 + 90 * k - 34, cy - 74, 68, 76, 8, fill="#f7f2e4", stroke=line_col(steel), width=2))
                add(gg, notches_row(doc, cx - 135 + 90 * k, cy + 30, n, 16))
            for x in (-166, 166):
                for y in (-70, 38):
                    add(gg, screw(doc, cx + x, cy + y, 5, "#c9ced1"))

    for f in (1, 2, 3):
        gg = doc.group("wi%d" % f)
        outside(gg, f == 3)
        if f < 3:
            glass = "#ffffff"
            for side in (-1, 1):
                x0 = cx if side > 0 else cx - 260
                add(gg, doc.rect(x0, cy - 190, 260, 380, fill=glass, opacity=0.18, stroke=line_col(CREAM), width=2))
                add(gg, doc.path(f"M{x0 + 30} {cy - 170} L{x0 + 90} {cy - 170} L{x0 + 30} {cy - 80} Z", fill="#ffffff", opacity=0.35))
            add(gg, doc.rect(cx - 8, cy - 190, 16, 380, fill=doc.hgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=1.5))
            add(gg, doc.rect(cx - 260, cy - 8, 520, 14, fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=1.5))
        if f == 2:
            # unlatched: the crank socket under the sash, empty
            sx, sy = cx - 110 + 110, cy + 20 + 55
            add(gg, doc.rrect(sx - 100, sy - 46, 200, 92, 14, fill=doc.vgrad(light(COPPER, 0.3), dark(COPPER)), stroke=line_col(COPPER), width=3))
            add(gg, doc.circle(sx, sy, 26, fill="#161d22", stroke=dark(COPPER, -0.3), width=3))
            add(gg, doc.rect(sx - 8, sy - 8, 16, 16, fill="#3b4850"))
        if f == 3:
            for side in (-1, 1):
                x0 = cx + side * 260
                add(gg, doc.path(poly_d([(x0, cy - 190), (x0 + side * 14, cy - 200), (x0 + side * 14, cy + 200), (x0, cy + 190)]),
                                 fill=CREAM, stroke=line_col(CREAM), width=2))
    g = doc.group("latch")
    add(g, doc.rrect(cx - 70, cy + 30, 140, 60, 14, fill=doc.vgrad(light(COPPER, 0.3), dark(COPPER)), stroke=line_col(COPPER), width=3))
    add(g, doc.rrect(cx - 10, cy + 10, 20, 90, 8, fill=doc.hgrad(light(COPPER, 0.4), dark(COPPER)), stroke=line_col(COPPER), width=2))
    return doc.write(art_dir, "level3/window.svg")


# ---------------------------------------------------------------------------- the clock

# Where the clock takes what lights it: the red, green and blue gems in the face's three
# sockets, then the hand on the centre pin.
LIGHTS = [(-110, 30), (0, 90), (110, 30), (0, 0)]
SOCKET_RIMS = [RED, GREEN, BLUE]
NOOK_AT = (120, -70)    # the nook behind the opened face, clear of the sockets' and the pin's taps


def clock_sheet(art_dir):
    doc = Doc()
    cx, cy = CLOCK_AT
    g = doc.group("clock")
    add(g, doc.circle(cx + 6, cy + 10, 200, fill="#000000", opacity=0.22))
    add(g, doc.circle(cx, cy, 200, fill=doc.vgrad(light(SLATE, 0.2), dark(SLATE)), stroke=line_col(SLATE), width=4))
    face = doc.group("face")
    add(face, doc.circle(cx, cy, 178, fill=doc.rgrad("#fffdf6", "#efe7d2", 0.45, 0.4, 0.7), stroke=dark(CREAM, -0.3), width=2))
    for h in range(12):
        a = math.radians(-90 + 30 * h)
        r0 = 150 if h % 3 else 136
        add(face, seg(doc, cx + math.cos(a) * r0, cy + math.sin(a) * r0, cx + math.cos(a) * 166, cy + math.sin(a) * 166,
                           INK, 10 if h % 3 == 0 else 4))
    for (x, y), rim in zip(LIGHTS, SOCKET_RIMS):
        add(face, doc.circle(cx + x, cy + y, 36, fill="#2a3238", stroke=rim, width=6))
    # round the hand's pin, a pip for each gem: the hand goes on once the three are in
    # (a groove from each socket to its pip)
    for (x, y), rim in zip(LIGHTS, SOCKET_RIMS):
        a = math.atan2(y, x)
        d = math.hypot(x, y)
        add(face, seg(doc, cx + math.cos(a) * 30, cy + math.sin(a) * 30, cx + math.cos(a) * (d - 36),
                      cy + math.sin(a) * (d - 36), rim, 3, opacity=0.45))
        add(face, doc.circle(cx + math.cos(a) * 28, cy + math.sin(a) * 28, 7, fill=rim, stroke=line_col(rim), width=1.5))
    add(face, doc.circle(cx, cy, 14, fill=COPPER, stroke=line_col(COPPER), width=2))
    # the clock's one hand, which the centre pin takes (drawn faint until it is there)
    g = doc.group("hand")
    add(g, doc.path(poly_d([(cx - 8, cy), (cx - 6, cy - 96), (cx - 16, cy - 104), (cx, cy - 138), (cx + 16, cy - 104),
                            (cx + 6, cy - 96), (cx + 8, cy)]), fill=doc.vgrad(light(GOLD, 0.25), dark(GOLD)),
                    stroke=line_col(GOLD), width=2))
    add(g, doc.circle(cx, cy, 12, fill=COPPER, stroke=line_col(COPPER), width=2))
    gg = doc.group("open")
    add(gg, doc.circle(cx, cy, 178, fill=doc.rgrad("#3a4750", "#161d22", 0.5, 0.5, 0.6), stroke=dark(CREAM, -0.3), width=2))
    add(gg, doc.path(f"M{cx - 178} {cy} A178 178 0 0 1 {cx - 60} {cy - 168} L{cx - 100} {cy - 200} A220 220 0 0 0 {cx - 240} {cy - 20} Z",
                     fill=doc.vgrad("#fffdf6", "#d8cfb8"), stroke=dark(CREAM, -0.3), width=2))
    g = doc.group("lamp")
    add(g, doc.circle(300, 100, 30, fill=doc.rgrad("#fffbe0", "#f4c542", 0.4, 0.4, 0.7), stroke="#ffffff", width=3))
    add(g, doc.circle(291, 91, 8, fill="#ffffff", opacity=0.8))
    g = doc.group("nook")
    nx, ny = cx + NOOK_AT[0], cy + NOOK_AT[1]
    add(g, doc.rrect(nx - 65, ny - 50, 130, 100, 12, fill=doc.vgrad("#2a3238", "#11171b"), stroke=COPPER, width=3))
    return doc.write(art_dir, "level3/clock.svg")


# ---------------------------------------------------------------------------- the colour box

def colourbox_sheet(art_dir):
    doc = Doc()
    cx, cy = BOX_AT
    g = doc.group("box")
    add(g, doc.rrect(cx - 202, cy - 220, 420, 460, 18, fill="#000000", opacity=0.22))
    add(g, doc.rrect(cx - 210, cy - 230, 420, 460, 18, fill=doc.vgrad(light(SLATE, 0.15), dark(SLATE)), stroke=line_col(SLATE), width=4))
    add(g, doc.rrect(cx - 196, cy - 216, 392, 432, 12, stroke=light(SLATE, 0.25), width=2))
    for x, y in ((-190, -210), (190, -210), (-190, 210), (190, 210)):
        add(g, screw(doc, cx + x, cy + y, 6, "#c9ced1"))
    g = doc.group("row")
    add(g, doc.rrect(cx - 180, 700 - 45, 360, 90, 10, fill=doc.vgrad("#1e262b", "#2f3b43"), stroke=line_col(SLATE), width=2))
    for f, c in enumerate(COLOURS, 1):
        gg = doc.group("cell%d" % f)
        x, y = 100 + 100 * (f - 1), 100
        add(gg, doc.rrect(x - 38, y - 38, 76, 76, 10, fill=doc.vgrad(light(c, 0.2), dark(c)), stroke=line_col(c), width=3))
        add(gg, doc.rrect(x - 30, y - 32, 60, 18, 8, fill="#ffffff", opacity=0.25))
        # each colour carries its own mark, so the four tell apart without colour too
        mark = ("circle", "square", "triangle", "star")[f - 1]
        add(gg, shape(doc, mark, x, y + 6, 12, light(c, 0.45)))
        # along its foot, the four colours a tap steps through, in turn, this one ringed
        add(gg, doc.rrect(x - 29, y + 21, 58, 14, 7, fill="#1e262b", opacity=0.55))
        for i, cc in enumerate(COLOURS):
            add(gg, doc.circle(x - 21 + 14 * i, y + 28, 4.5, fill=cc, stroke="#ffffff" if i == f - 1 else line_col(cc),
                               width=2.5 if i == f - 1 else 1))
    g = doc.group("open")
    add(g, doc.rrect(cx - 202, cy - 190, 404, 400, 16, fill="#000000", opacity=0.22))
    add(g, doc.rrect(cx - 200, cy - 200, 400, 400, 16, fill=doc.vgrad("#1e262b", "#3a4750"), stroke=line_col(SLATE), width=4))
    add(g, doc.path(f"M{cx - 200} {cy - 200} L{cx - 250} {cy - 250} L{cx + 250} {cy - 250} L{cx + 200} {cy - 200} Z",
                    fill=doc.vgrad(light(SLATE, 0.2), SLATE), stroke=line_col(SLATE), width=3))
    add(g, doc.rect(cx - 180, cy + 120, 360, 60, fill="#4b5961"))
    return doc.write(art_dir, "level3/colourbox.svg")


# ---------------------------------------------------------------------------- the dial locks

def locks_sheet(art_dir):
    doc = Doc()
    cx, cy = LOCK_AT
    bodies = {"puz1": (COPPER, 4, "dots"), "puz2": (STEEL, 4, "notches"), "puz3": (PLUM, 4, None),
              "puz4": ("#8e2f2a", 2, None), "puz5": ("#2f6a5c", 4, None)}
    for name, (colour, cells, marks) in bodies.items():
        g = doc.group(name)
        add(g, doc.rrect(cx - 352, cy - 170, 720, 360, 24, fill="#000000", opacity=0.25))
        if name == "puz1":
            # framed as the gallery's pictures are: a wooden frame round a dark mount, a
            # little picture in its corner, dots over its dials as under the pictures
            add(g, doc.rect(cx - 360, cy - 180, 720, 360, fill=doc.vgrad(light(colour, 0.2), dark(colour)), stroke=line_col(colour), width=4))
            add(g, doc.rect(cx - 334, cy - 154, 668, 308, fill=dark(colour, -0.3), stroke=line_col(colour), width=2))
            add(g, picture_icon(doc, cx - 290, cy - 116, 1.2))
        else:
            add(g, doc.rrect(cx - 360, cy - 180, 720, 360, 24, fill=doc.vgrad(light(colour, 0.25), dark(colour)), stroke=line_col(colour), width=4))
            add(g, doc.rrect(cx - 340, cy - 160, 680, 320, 16, stroke=light(colour, 0.3), width=2))
        if name == "puz2":
            add(g, window_icon(doc, cx - 285, cy - 110, 1.1))
        if name == "puz3":
            # the colour card's picture in its corner: four squares, a number under each
            add(g, doc.rrect(cx - 300, cy - 134, 64, 44, 5, fill=PAPER, stroke=light(colour, 0.4), width=2))
            for k, c in enumerate((BLUE, RED, YELLOW, GREEN)):
                add(g, doc.rect(cx - 292 + 13 * k, cy - 126, 10, 10, fill=c))
                add(g, doc.rect(cx - 291 + 13 * k, cy - 110, 8, 3, fill=INK))
        gap = 170 if name == "puz5" else 150
        x0 = -gap * (cells - 1) / 2
        for k in range(cells):
            dx = cx + x0 + gap * k
            w = 146 if name == "puz5" else 116
            add(g, doc.rrect(dx - w / 2, cy - 60, w, 140, 14, fill=dark(colour, -0.45)))
            if marks == "dots":
                add(g, dots_row(doc, dx, cy - 90, k + 1, 7, "#ffffff"))
            elif marks == "notches":
                add(g, notches_row(doc, dx, cy - 92, k + 1, 22))
        if name != "puz1":
            for x in (-320, 320):
                for y in (-140, 140):
                    add(g, screw(doc, cx + x, cy + y, 8, "#c9ced1"))
    # a number drum and the shape drum
    for k, (c, ink) in enumerate((("#f7f2e4", INK), (RED, INK), (GREEN, INK), (BLUE, INK), (YELLOW, INK))):
        g = doc.group("drum%d" % k)
        x, y = 100 + 140 * k, 700
        base = c
        add(g, doc.rrect(x - 50, y - 60, 100, 120, 12, fill=doc.vgrad(dark(base, -0.1), light(base, 0.35)), stroke="#2a2a2a", width=3))
        add(g, doc.rect(x - 46, y - 26, 92, 52, fill=light(base, 0.55)))
        add(g, doc.rect(x - 46, y - 56, 92, 26, fill="#000000", opacity=0.18))
        add(g, doc.rect(x - 46, y + 30, 92, 26, fill="#000000", opacity=0.18))
    for f, s in enumerate(SHAPES, 1):
        g = doc.group("shape%d" % f)
        x, y = 900 + 150 * (f - 1), 700
        add(g, doc.rrect(x - 65, y - 60, 130, 120, 12, fill=doc.vgrad("#d9d0e6", "#fbf8ff"), stroke="#2a2a2a", width=3))
        add(g, shape(doc, s, x, y, 36, SHAPE_COLOURS[s]))
    return doc.write(art_dir, "level3/locks.svg")


# ---------------------------------------------------------------------------- door and exit

def door_sheet(art_dir):
    doc = Doc()
    cx, cy = DOOR_AT
    x, y, w, h = cx - 170, cy - 240, 340, 480
    colour = "#6b4a2e"

    def leaf(gg):
        add(gg, doc.rect(x - 16, y - 16, w + 32, h + 16, fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=2))
        add(gg, doc.rect(x, y, w, h, fill=doc.vgrad(light(colour, 0.12), dark(colour)), stroke=line_col(colour), width=3))
        for k in range(5):
            add(gg, seg(doc, x + 68 * k + 34, y + 10, x + 68 * k + 34, y + h - 10, dark(colour, -0.25), 3, opacity=0.6))
        for yy in (y + 60, y + h - 80):
            add(gg, doc.rect(x + 6, yy, w - 12, 18, fill=dark(colour, -0.2)))
        add(gg, knob(doc, x + w - 40, cy, 14, COPPER))

    lx, ly = cx + 355, cy                      # the lock box on the wall beside the door
    for f in (1, 2, 3):
        gg = doc.group("door%d" % f)
        if f < 3:
            leaf(gg)
        else:
            add(gg, doc.rect(x - 16, y - 16, w + 32, h + 16, fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=2))
            add(gg, doc.rect(x, y, w, h, fill=doc.rgrad("#fffbe8", "#f3d27a", 0.5, 0.45, 0.8)))
            add(gg, doc.path(poly_d([(x, y), (x + 70, y + 26), (x + 70, y + h - 10), (x, y + h)]),
                             fill=doc.hgrad(dark(colour), colour), stroke=line_col(colour), width=2))
        add(gg, doc.rrect(lx - 105, ly - 55, 210, 110, 16, fill=doc.vgrad(light("#8c979d", 0.3), dark("#8c979d")),
                          stroke=line_col("#8c979d"), width=3))
        add(gg, doc.circle(lx, ly, 30, fill="#2a3238", stroke=COPPER, width=3))
        if f == 1:
            add(gg, [doc.circle(lx, ly - 6, 8, fill="#0c1013"), doc.path(f"M{lx - 5} {ly - 2} L{lx + 5} {ly - 2} L{lx + 7} {ly + 16} L{lx - 7} {ly + 16} Z", fill="#0c1013")])
        else:
            ang = 0 if f == 2 else 90
            p = rotate([(lx - 5, ly - 46), (lx + 5, ly - 46), (lx + 5, ly), (lx - 5, ly)], ang, lx, ly)
            add(gg, doc.path(poly_d(p), fill="#9aa6ae", stroke="#3b4650", width=2))
            b = rotate([(lx, ly - 60)], ang, lx, ly)[0]
            add(gg, doc.circle(b[0], b[1], 15, fill=doc.rgrad("#e6edf2", "#7c8a94", 0.35, 0.35, 0.75), stroke="#3b4650", width=2))
            add(gg, doc.circle(lx + 80, ly - 36, 9, fill=doc.rgrad("#e3ffe6", GREEN, 0.4, 0.4, 0.7) if f == 3 else "#5a3030",
                               stroke=INK, width=1.5))
    # the exit hall: the corridor and its far door, shut, opening, then open to daylight
    ex, ey = EXIT_AT
    for f in (1, 2, 3, 4):
        gg = doc.group("hall%d" % f)
        add(gg, doc.rect(ex - 318, ey - 218, 636, 436, fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=3))
        add(gg, doc.rect(ex - 300, ey - 200, 600, 400, fill=doc.vgrad("#3a4750", "#5e6b73"), stroke=line_col(CREAM), width=4))
        add(gg, doc.path(poly_d([(ex - 300, ey + 200), (ex - 70, ey + 40), (ex + 70, ey + 40), (ex + 300, ey + 200)]),
                         fill=doc.vgrad("#6e7b82", "#a8b2b7")))
        add(gg, doc.path(poly_d([(ex - 300, ey - 200), (ex - 70, ey - 100), (ex + 70, ey - 100), (ex + 300, ey - 200)]),
                         fill="#2b363d"))
        for side in (-1, 1):
            add(gg, doc.path(poly_d([(ex + side * 300, ey - 200), (ex + side * 70, ey - 100), (ex + side * 70, ey + 40),
                                     (ex + side * 300, ey + 200)]), fill="#46545c" if side < 0 else "#3e4b52"))
        dw = 120
        if f == 4:
            add(gg, doc.rect(ex - 60, ey - 100, dw, 140, fill=doc.rgrad("#ffffff", "#f7d67e", 0.5, 0.45, 0.8)))
            add(gg, doc.path(poly_d([(ex - 60, ey + 40), (ex + 60, ey + 40), (ex + 150, ey + 200), (ex - 150, ey + 200)]),
                             fill="#fff3c4", opacity=0.45))
        else:
            add(gg, doc.rect(ex - 60, ey - 100, dw, 140, fill=doc.vgrad(light(colour, 0.1), dark(colour)), stroke=line_col(colour), width=2))
            add(gg, doc.circle(ex + 40, ey - 30, 5, fill=COPPER))
            if f > 1:
                open_ = (f - 1) * 22
                add(gg, doc.path(poly_d([(ex - 60, ey - 100), (ex - 60 + open_, ey - 96), (ex - 60 + open_, ey + 36), (ex - 60, ey + 40)]),
                                 fill="#fff2c0", opacity=0.9))
        # the arched opening onto the hall, as the room shows it: the casing over the corridor
        add(gg, doc.path(f"M{ex - 318} {ey - 218} H{ex + 318} V{ey + 218} H{ex - 318} Z "
                         f"M{ex - 300} {ey + 200} H{ex + 300} V{ey + 100} A300 300 0 0 0 {ex - 300} {ey + 100} Z",
                         fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=3))
    return doc.write(art_dir, "level3/door.svg")


# ---------------------------------------------------------------------------- strip, buttons, panels

def ui_sheet(art_dir, slot_x, slot_y, slot):
    doc = Doc()
    g = doc.group("bar")
    add(g, doc.rect(244, 584, 800, 130, fill="#000000", opacity=0.3))
    add(g, doc.rrect(240, 578, 800, 130, 10, fill=doc.vgrad(light(SLATE, 0.15), dark(SLATE)), stroke=CREAM, width=3))
    g = doc.group("slot")
    h = slot / 2
    add(g, doc.rrect(slot_x - h, slot_y - h, slot, slot, 8, fill=doc.vgrad("#1e262b", "#33414a"), stroke=CREAM, width=2))
    for name, flip, bx in (("prev", -1, 100), ("next", 1, 220)):
        g = doc.group(name)
        add(g, doc.rrect(bx - 45, 55, 90, 90, 16, fill=doc.vgrad(light(COPPER, 0.3), dark(COPPER)), stroke=CREAM, width=3))
        add(g, doc.path(f"M{bx + flip * 20} 100 L{bx - flip * 12} 76 L{bx - flip * 12} 124 Z", fill=CREAM, stroke=line_col(COPPER), width=2))
    g = doc.group("back")
    add(g, doc.rrect(360, 58, 76, 76, 14, fill=doc.vgrad(light(COPPER, 0.3), dark(COPPER)), stroke=CREAM, width=3))
    add(g, doc.path("M374 96 L398 72 L398 86 L422 86 L422 106 L398 106 L398 120 Z", fill=CREAM, stroke=line_col(COPPER), width=1.5))
    g = doc.group("close")
    add(g, doc.rrect(462, 60, 76, 76, 14, fill=doc.vgrad(light(RED, 0.2), dark(RED)), stroke=CREAM, width=3))
    add(g, [seg(doc, 484, 82, 516, 114, CREAM, 7), seg(doc, 516, 82, 484, 114, CREAM, 7)])
    px, py = PANEL_AT
    g = doc.group("card")
    add(g, doc.rect(px - 294, py - 252, 600, 510, fill="#000000", opacity=0.3))
    add(g, doc.rrect(px - 300, py - 260, 600, 510, 12, fill=doc.vgrad(light(SLATE, 0.1), dark(SLATE)), stroke=CREAM, width=4))
    add(g, doc.rrect(px - 282, py - 242, 564, 474, 8, fill=doc.vgrad("#f4efe2", "#ddd5c0")))
    return doc.write(art_dir, "level3/ui.svg")


def panels_sheet(art_dir):
    """The close-up pictures: the diary shut and open, the notebook shut and open, the two cards."""
    doc = Doc()
    px, py = PANEL_AT[0], PANEL_AT[1] + 20

    def cover(gg, colour):
        add(gg, doc.rrect(px - 186, py - 146, 380, 300, 14, fill="#000000", opacity=0.25))
        add(gg, doc.rrect(px - 190, py - 150, 380, 300, 14, fill=doc.hgrad(dark(colour), light(colour, 0.1)), stroke=line_col(colour), width=3))
        add(gg, doc.rect(px - 190, py - 150, 40, 300, fill=dark(colour, -0.3)))
        add(gg, doc.rrect(px - 90, py - 70, 200, 110, 10, stroke=GOLD, width=3))
        add(gg, doc.rect(px + 180, py - 144, 8, 288, fill="#f2e9d2"))

    def pages(gg, colour):
        add(gg, doc.path(f"M{px} {py - 130} Q{px - 100} {py - 160} {px - 200} {py - 136} L{px - 200} {py + 140} "
                         f"Q{px - 100} {py + 116} {px} {py + 146} Q{px + 100} {py + 116} {px + 200} {py + 140} L{px + 200} {py - 136} "
                         f"Q{px + 100} {py - 160} {px} {py - 130} Z", fill=colour, stroke=line_col(colour), width=3))
        add(gg, doc.path(f"M{px} {py - 120} Q{px - 96} {py - 146} {px - 186} {py - 124} L{px - 186} {py + 128} "
                         f"Q{px - 96} {py + 106} {px} {py + 134} Q{px + 96} {py + 106} {px + 186} {py + 128} L{px + 186} {py - 124} "
                         f"Q{px + 96} {py - 146} {px} {py - 120} Z", fill=doc.hgrad("#f3ead2", "#fffaf0"), stroke="#c8bc98", width=1.5))
        add(gg, seg(doc, px, py - 120, px, py + 134, "#b8a98a", 2))

    cover(doc.group("diary-shut"), "#8e2f2a")
    gg = doc.group("diary-open")
    pages(gg, "#8e2f2a")
    for k in range(8):
        add(gg, doc.path(f"M{px - 170} {py - 90 + 26 * k} Q{px - 100} {py - 96 + 26 * k} {px - 24} {py - 90 + 26 * k}", stroke="#8f8672", width=3, opacity=0.7))
    # under the writing on the right page: a little lock with two dials
    add(gg, doc.rrect(px + 50, py + 50, 100, 56, 10, stroke="#8e2f2a", width=3))
    add(gg, doc.path(f"M{px + 70} {py + 50} L{px + 70} {py + 36} Q{px + 100} {py + 10} {px + 130} {py + 36} L{px + 130} {py + 50}", stroke="#8e2f2a", width=3))
    for k in range(2):
        add(gg, doc.rrect(px + 64 + 40 * k, py + 62, 32, 32, 5, stroke="#8e2f2a", width=2))
    cover(doc.group("notebook-shut"), SLATE)
    gg = doc.group("notebook-open")
    pages(gg, SLATE)
    for k in range(9):
        add(gg, seg(doc, px - 180, py - 100 + 26 * k, px - 20, py - 100 + 26 * k, "#9fb8cf", 1.5))
        add(gg, seg(doc, px + 20, py - 100 + 26 * k, px + 180, py - 100 + 26 * k, "#9fb8cf", 1.5))
    # the colour card: four colours, each with its number, not in the dials' order
    gg = doc.group("colourcard")
    add(gg, doc.rect(px - 226, py - 146, 460, 300, fill="#000000", opacity=0.2))
    add(gg, doc.rrect(px - 230, py - 150, 460, 300, 10, fill=PAPER, stroke=PLUM, width=8))
    for k, c in enumerate((BLUE, RED, YELLOW, GREEN)):
        x = px - 165 + 110 * k
        add(gg, doc.rrect(x - 45, py - 110, 90, 90, 10, fill=doc.vgrad(light(c, 0.2), dark(c)), stroke=line_col(c), width=3))
    gg = doc.group("symbolcard")
    add(gg, doc.rect(px - 226, py - 146, 460, 300, fill="#000000", opacity=0.2))
    add(gg, doc.rrect(px - 230, py - 150, 460, 300, 10, fill="#f1e9f7", stroke="#a996b8", width=3))
    for k, s in enumerate(("star", "triangle", "circle", "square")):
        x = px - 165 + 110 * k
        add(gg, doc.rrect(x - 48, py - 48, 96, 96, 12, fill="#fbf8ff", stroke="#a996b8", width=2))
        add(gg, shape(doc, s, x, py, 34, SHAPE_COLOURS[s]))
    add(gg, seg(doc, px - 200, py + 100, px + 200, py + 100, "#a996b8", 3))
    add(gg, doc.path(f"M{px + 184} {py + 88} L{px + 204} {py + 100} L{px + 184} {py + 112}", stroke="#a996b8", width=3))
    return doc.write(art_dir, "level3/panels.svg")
