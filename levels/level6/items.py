"""The objects of level 6 (the flat with the hidden door), each drawn in a 100 x 100 box around
(0, 0): the same drawing serves the pick-up in the room, the icon in the strip and the close-up.
"""
import math

from boards import PIPE_PICTURE
from svgkit import cut_piece, painted_key, shade

ORANGE = "#e8782a"
YELLOW = "#e9c43b"
PAPER = "#f6efdc"
INK = "#2d3142"
PURPLE = "#8e4fb5"
BRONZE = "#b5763a"
IRON = "#5b6470"
GOLD = "#d9a628"
CARD_RED = "#b53a36"
TEAL = "#2f8f88"
NAVY = "#2f4f7f"


def orange_box(p, state=1):
    p.shadow(0, 36, 44, 8)
    if state == 2:  # open: the lid tipped back, the inside dark
        p.poly([(-40, -18), (40, -18), (34, -44), (-34, -44)], ("v", shade(ORANGE, 0.2), ORANGE),
               ol=True)
        p.rect(-40, -18, 80, 54, ("v", ORANGE, shade(ORANGE, -0.25)), 5, ol=True)
        p.rect(-34, -18, 68, 10, shade(ORANGE, -0.6))
    else:
        p.rect(-40, -12, 80, 48, ("v", ORANGE, shade(ORANGE, -0.25)), 5, ol=True)
        p.rect(-43, -26, 86, 16, ("v", shade(ORANGE, 0.25), shade(ORANGE, 0.05)), 5, ol=True)
        p.rect(-15, 0, 30, 20, "#3b3b45", 3, ol=True)
        for i in range(4):
            p.rect(-13 + 7 * i, 4, 5, 12, "#d8d8d8", 1)
    p.rect(-36, 24, 72, 4, shade(ORANGE, -0.35), 2, op=0.5)


def note(p, state=1):
    p.shadow(0, 34, 40, 7, 0.2)
    if state == 2:
        p.poly([(-38, -30), (38, -34), (40, 30), (-36, 32)], PAPER, ol=True)
        p.line(-1, -32, 1, 31, shade(PAPER, -0.15), 1.5)
        for i in range(4):
            p.path(f"M{-28 + 17 * i},-6 q4,-10 8,0 t8,2", stroke="#b33a3a", lw=3)
    else:
        p.poly([(-34, -24), (30, -28), (34, 24), (-30, 28)], PAPER, ol=True)
        p.poly([(-34, -24), (30, -28), (12, -4), (-18, 0)], shade(PAPER, -0.08), ol=True)
        for i in range(3):
            p.line(-20, 8 + 7 * i, 20, 6 + 7 * i, "#9aa0b0", 1.5)


def gear(p, state=1, colour="#8a939c"):
    p.shadow(0, 38, 36, 6, 0.2)
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        r = 38 if (i // 2) % 2 == 0 else 29
        pts.append((r * math.cos(a + 0.06), r * math.sin(a + 0.06)))
    p.poly(pts, ("v", shade(colour, 0.3), shade(colour, -0.2)), ol=True)
    p.circle(0, 0, 20, shade(colour, -0.1), ol=True)
    p.circle(0, 0, 8, "#3a3f45")


def screwdriver(p, state=1):
    p.shadow(0, 30, 44, 6, 0.2)
    g = p.sub(0, 0, 1, -30)
    g.rect(-46, -9, 40, 18, ("v", "#4f8fd0", "#24609e"), 8, ol=True)
    g.rect(-40, -9, 4, 18, "#ffffff", 1, op=0.35)
    g.rect(-8, -6, 10, 12, "#222831", 2)
    g.rect(2, -3, 40, 6, ("v", "#e3e7ea", "#98a1a8"), 1, ol=True, lw=1)
    g.poly([(42, -3), (50, -1), (50, 1), (42, 3)], "#98a1a8")


def bulb(p, state=1, lit=False):
    p.shadow(0, 42, 22, 5, 0.2)
    glass = ("r", "#fffbe6", "#f3d46a") if lit else ("r", "#ffffff", "#cfe3ea")
    p.circle(0, -10, 28, glass, ol="#9aa8ae")
    p.rect(-13, 14, 26, 8, "#c9a54a", 2, ol=True)
    for i in range(3):
        p.rect(-12, 22 + 6 * i, 24, 5, "#b4b9bd", 2, ol=True, lw=1)
    p.rect(-5, 40, 10, 4, "#3a3f45", 2)
    p.path("M-8,12 L-6,-6 L-2,0 L2,-6 L6,0 L8,12", stroke="#8a6d2c", lw=2)
    p.ellipse(-11, -22, 6, 10, "#ffffff", op=0.6)


def yellow_box(p, state=1):
    p.shadow(0, 34, 40, 7)
    c = YELLOW
    if state == 2:
        p.poly([(-34, -14), (34, -14), (46, -36), (-22, -36)], ("v", shade(c, 0.25), c), ol=True)
        p.rect(-34, -14, 68, 46, ("v", c, shade(c, -0.25)), 4, ol=True)
        p.rect(-28, -14, 56, 8, shade(c, -0.6))
    else:
        p.rect(-34, -8, 68, 40, ("v", c, shade(c, -0.25)), 4, ol=True)
        p.rect(-37, -20, 74, 14, ("v", shade(c, 0.3), shade(c, 0.05)), 4, ol=True)
        p.rect(-5, -20, 10, 52, "#c0392b", 1, op=0.85)
        p.ellipse(0, -22, 12, 6, "#c0392b", ol=True)


def card(p, colour, face=None, tilt=-6):
    g = p.sub(0, 0, 1, tilt)
    g.rect(-30, -40, 60, 80, "#000000", 7, op=0.18)
    g.rect(-33, -43, 60, 80, "#fbf7ee", 7, ol="#8b8577")
    g.rect(-28, -38, 50, 70, ("v", shade(colour, 0.2), shade(colour, -0.15)), 5)
    if face:
        face(g)


def way_card(p, state=1):
    def face(g):
        g.rect(-22, -30, 38, 54, "#f3ead2", 3)
        # the pipe board's finished picture, small: the same lake at night
        sub = g.sub(-3, -3, 0.34)
        for r in range(4):
            for c in range(4):
                cut_piece(sub.sub(-75 + 50 * c + 25, -75 + 50 * r + 25), PIPE_PICTURE, c, r, 4, 4,
                          50, 50)
        g.rect(-20, 16, 34, 4, TEAL, 1)
    card(p, TEAL, face)


def star_card(p, state=1):
    def face(g):
        g.star(-3, -4, 20, "#f4d03f", ol=True)
        g.star(-3, -4, 8, "#ffffff")
    card(p, NAVY, face, 5)


def code_card(p, state=1):
    def face(g):
        g.rect(-20, -30, 34, 48, "#f3ead2", 3)
        for i in range(3):
            g.rect(-16 + 10 * i, -24, 8, 14, "#2e7d4f", 2)
        g.line(-16, 2, 10, 2, "#7f8c8d", 2)
        g.line(-16, 10, 4, 10, "#7f8c8d", 2)
    card(p, "#2e7d4f", face, -4)


def deck(p, state=1):
    p.shadow(0, 38, 40, 6, 0.2)
    if state == 2:
        for i, a in enumerate((-24, -8, 8, 24)):
            g = p.sub(-4 + i * 3, 8, 1, a)
            g.rect(-22, -44, 44, 62, "#fbf7ee", 5, ol="#8b8577")
            g.rect(-18, -40, 36, 54, ("v", "#c94b45", "#8f2a26"), 3)
            g.circle(0, -13, 9, "#f6d58e", op=0.8)
    else:
        for i in range(4):
            p.rect(-26 + i, -36 + 4 * i, 52, 70, "#fbf7ee", 5, ol="#8b8577")
        p.rect(-19, -25, 40, 56, ("v", "#c94b45", "#8f2a26"), 3)
        p.line(-19, -25, 21, 31, "#f6d58e", 2, op=0.7)
        p.line(21, -25, -19, 31, "#f6d58e", 2, op=0.7)
        p.circle(1, 3, 10, "#f6d58e", ol=True)


def button_piece(p, state=1):
    p.shadow(0, 26, 30, 6, 0.25)
    p.circle(0, 0, 30, ("v", shade(PURPLE, 0.3), shade(PURPLE, -0.3)), ol=True, lw=2.5)
    p.circle(0, -2, 21, ("v", shade(PURPLE, -0.15), shade(PURPLE, 0.2)), ol=True, lw=1.5)
    for dx, dy in ((-7, -8), (7, -8), (-7, 6), (7, 6)):
        p.circle(dx, dy - 1, 3.5, shade(PURPLE, -0.5))
    p.ellipse(-12, -18, 7, 4, "#ffffff", op=0.5)


def door_key(p, state=1):
    p.shadow(0, 22, 44, 6, 0.2)
    painted_key(p.sub(0, 0, 1.3, -20), BRONZE, "ring", 70, (1, 0, 1, 1))


def cupboard_key(p, state=1):
    p.shadow(0, 22, 40, 6, 0.2)
    painted_key(p.sub(0, 0, 1.15, 25), IRON, "trefoil", 62, (0, 1, 1))


def locker_key(p, state=1):
    p.shadow(0, 22, 40, 6, 0.2)
    painted_key(p.sub(0, 0, 1.2, -35), GOLD, "square", 64, (1, 1, 0, 1))


ITEM_ART = {1: orange_box, 2: note, 3: gear, 4: screwdriver, 5: bulb, 6: yellow_box,
            7: way_card, 8: door_key, 9: cupboard_key, 10: button_piece, 11: star_card,
            12: code_card, 13: deck, 14: locker_key}

