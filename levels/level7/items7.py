"""The objects of level 7 (the toy-maker's flat), each drawn in a 100 x 100 box around (0, 0):
the same drawing serves the pick-up in the room, the icon in the strip and the close-up.
"""

from svgkit import painted_key, rotate, shade

PAPER = "#f7f0de"
MINT = "#8fc9b0"


# ---------------------------------------------------------------------------- the five photos

def photo_picture(p, what, w=56, h=50):
    """The picture on a photo (and the outline in its gap): moon, tree, boat, house or cat."""
    if what == "moon":
        p.rect(-w / 2, -h / 2, w, h, ("v", "#1f2f5a", "#3b5185"))
        p.circle(4, -2, 15, "#f6eab0")
        p.circle(11, -7, 13, "#2a3c6c")
        for x, y in ((-18, -14), (-10, 12), (18, 14)):
            p.star(x, y, 3, "#ffe27a")
    elif what == "tree":
        p.rect(-w / 2, -h / 2, w, h, ("v", "#bfe6f5", "#e3f4f9"))
        p.rect(-w / 2, 12, w, h / 2 - 12, "#7cc06a")
        p.rect(-3, -2, 6, 18, "#7a4a2e")
        p.circle(0, -8, 14, "#3f8a3a")
    elif what == "boat":
        p.rect(-w / 2, -h / 2, w, h, ("v", "#9fd4f0", "#d9f0f8"))
        p.rect(-w / 2, 10, w, h / 2 - 10, "#3a7fb5")
        p.poly([(-16, 8), (16, 8), (11, 15), (-11, 15)], "#b5553a")
        p.poly([(1, -18), (1, 7), (15, 7)], "#ffffff")
        p.poly([(-1, -12), (-1, 7), (-12, 7)], "#e8e2d2")
    elif what == "house":
        p.rect(-w / 2, -h / 2, w, h, ("v", "#bfe6f5", "#e3f4f9"))
        p.rect(-w / 2, 14, w, h / 2 - 14, "#7cc06a")
        p.rect(-13, -2, 26, 18, "#f2e3c6")
        p.poly([(-17, -1), (0, -16), (17, -1)], "#c0473a")
        p.rect(-3, 6, 6, 10, "#7a4a2e")
    else:  # cat
        p.rect(-w / 2, -h / 2, w, h, ("v", "#f5d9a8", "#f9ead0"))
        p.ellipse(0, 10, 13, 12, "#6b6b6b")
        p.circle(0, -6, 10, "#6b6b6b")
        p.poly([(-9, -11), (-7, -20), (-2, -14)], "#6b6b6b")
        p.poly([(9, -11), (7, -20), (2, -14)], "#6b6b6b")
        p.circle(-4, -7, 1.8, "#f4d03f")
        p.circle(4, -7, 1.8, "#f4d03f")
        p.path("M12,16 q12,-2 10,-14", None, "#6b6b6b", 4)


PHOTO_OF = {1: "moon", 2: "tree", 3: "boat", 4: "house", 5: "cat"}


def photo(n):
    def draw(p, state=1):
        g = p.sub(0, 0, 1, [-6, 5, -3, 7, -8][n - 1])
        g.rect(-33, -37, 70, 80, "#000000", 4, op=0.2)
        g.rect(-36, -40, 70, 80, "#fdfbf5", 4, ol="#a8a294")
        photo_picture(g.sub(-1, -10), PHOTO_OF[n])
    return draw


# ---------------------------------------------------------------------------- the rest

def tile_box(p, state=1):
    p.shadow(0, 36, 42, 7)
    c = "#c98a3a"
    if state == 2:
        p.poly([(-38, -14), (38, -14), (30, -40), (-30, -40)], ("v", shade(c, 0.25), c), ol=True)
    p.rect(-38, -14, 76, 48, ("v", c, shade(c, -0.25)), 5, ol=True)
    if state == 1:
        p.rect(-41, -24, 82, 14, ("v", shade(c, 0.3), shade(c, 0.05)), 5, ol=True)
        # on its front, small, the picture its six tiles make: a rainbow, the sun on its right
        p.rect(-28, -9, 56, 36, "#aee0f5", 2, ol=True, lw=1)
        for i, col in enumerate(("#e74c3c", "#f39c12", "#f7dc6f", "#58d68d", "#5dade2",
                                 "#9b59b6")):
            r = 23 - 2.6 * i
            p.path(f"M{-r:.1f},24 A{r:.1f},{r * 1.2:.1f} 0 0 1 {r:.1f},24", None, col, 2.6)
        p.rect(-28, 20, 56, 7, "#7cc06a", 1)
        p.circle(21, -3, 4, "#f9c93c")
    else:
        p.rect(-32, -14, 64, 8, shade(c, -0.6))


def drawer_key(p, state=1):
    p.shadow(0, 22, 40, 6, 0.2)
    painted_key(p.sub(0, 0, 1.2, -25), "#e2b93b", "ring", 62, (1, 1, 0))


def folded_note(p, state=1):
    p.shadow(0, 32, 38, 7, 0.2)
    if state == 2:
        p.poly([(-38, -30), (38, -32), (38, 30), (-38, 32)], PAPER, ol=True)
        for i, fn in enumerate((_tri, _star, _square, _circle)):
            fn(p, -27 + 18 * i, 0, 7, "#2d3142")
    else:
        p.poly([(-30, -26), (28, -30), (32, 24), (-26, 28)], PAPER, ol=True)
        p.line(-28, 0, 30, -3, shade(PAPER, -0.25), 2)
        p.poly([(-30, -26), (28, -30), (30, -3), (-28, 0)], shade(PAPER, -0.06), ol=True)


def _tri(p, x, y, r, c):
    p.poly([(x, y - r), (x + r, y + r * 0.8), (x - r, y + r * 0.8)], c)


def _star(p, x, y, r, c):
    p.star(x, y, r * 1.2, c)


def _square(p, x, y, r, c):
    p.rect(x - r * 0.85, y - r * 0.85, r * 1.7, r * 1.7, c)


def _circle(p, x, y, r, c):
    p.circle(x, y, r, c)


SYMBOL_DRAW = {"circle": _circle, "square": _square, "triangle": _tri, "star": _star}


def screwdriver(p, state=1):
    p.shadow(0, 30, 44, 6, 0.2)
    g = p.sub(0, 0, 1, 30)
    g.rect(-46, -9, 40, 18, ("v", "#e05a4a", "#a52a1f"), 8, ol=True)
    g.rect(-40, -9, 4, 18, "#ffffff", 1, op=0.35)
    g.rect(-8, -6, 10, 12, "#222831", 2)
    g.rect(2, -3, 40, 6, ("v", "#e3e7ea", "#98a1a8"), 1, ol=True, lw=1)
    g.poly([(42, -4), (48, 0), (42, 4)], "#98a1a8")


def black_box(p, state=1):
    p.shadow(0, 36, 42, 7)
    c = "#2b2f36"
    p.rect(-40, -22, 80, 56, ("v", shade(c, 0.2), shade(c, -0.2)), 6, ol="#0c0e10")
    if state == 1:
        p.rect(-40, -30, 80, 16, ("v", shade(c, 0.35), shade(c, 0.1)), 6, ol="#0c0e10")
        p.rect(-8, -22, 16, 16, "#f1c40f", 3, ol=True)
    elif state == 2:
        p.rect(-40, -30, 80, 16, ("v", shade(c, 0.35), shade(c, 0.1)), 6, ol="#0c0e10")
        p.rect(-8, -36, 16, 12, "#f1c40f", 3, ol=True)
        for x in (-32, 32):
            p.circle(x, -22, 3, "#b8c0c8")
    elif state == 3:
        for i in range(4):
            p.circle(-27 + 18 * i, 2, 7, ["#f5b7b1", "#abebc6", "#aed6f1", "#f9e79f"][i])
        p.rect(-40, -22, 80, 6, "#000000", 2, op=0.3)
    else:
        p.rect(-34, -22, 68, 10, "#0c0e10")
        p.poly([(-40, -22), (40, -22), (32, -44), (-32, -44)], ("v", shade(c, 0.3), c), ol=True)


def toy_box(p, state=1):
    p.shadow(0, 36, 40, 7)
    c = "#f08a3c"
    p.rect(-38, -12, 76, 46, ("v", c, shade(c, -0.25)), 6, ol=True)
    for x in (-22, 0, 22):
        p.circle(x, 12, 6, ["#3498db", "#f1c40f", "#27ae60"][(x + 22) // 22])
    if state == 1:
        p.rect(-41, -24, 82, 14, ("v", shade(c, 0.3), shade(c, 0.05)), 6, ol=True)
    else:
        p.poly([(-38, -12), (38, -12), (46, -38), (-30, -38)], ("v", shade(c, 0.25), c), ol=True)
        p.rect(-34, -12, 68, 8, "#7a3a12" if state == 2 else "#3a1a08")
        if state == 2:  # the inner lid, the red diary's cover seen through its slot
            p.rect(-30, -14, 60, 6, "#e8c79a", 2, ol=True)
            p.rect(-10, -13, 20, 4, "#9a2f2a", 1)


def diary(p, state=1):
    p.shadow(0, 36, 40, 7)
    c = "#9a2f2a"
    if state == 2:
        p.poly([(-44, -26), (0, -20), (44, -26), (44, 30), (0, 36), (-44, 30)], "#fbf3e2", ol=True)
        p.line(0, -20, 0, 36, "#c9b99a", 2)
        for i in range(4):
            p.line(-36, -10 + 10 * i, -8, -8 + 10 * i, "#9aa0b0", 1.5)
            p.line(8, -8 + 10 * i, 36, -10 + 10 * i, "#9aa0b0", 1.5)
    else:
        p.rect(-30, -38, 60, 76, ("v", shade(c, 0.15), shade(c, -0.2)), 5, ol=True)
        p.rect(-24, -38, 4, 76, shade(c, -0.35))
        p.rect(22, -6, 12, 12, "#e0c06a", 2, ol=True)
        p.rect(-12, -20, 26, 14, "#f3e3c0", 2)


def door_handle(p, state=1):
    p.shadow(0, 28, 42, 6, 0.2)
    p.rect(-40, -14, 24, 28, ("v", "#d0d6dc", "#8a939c"), 6, ol=True)
    p.rect(-20, -6, 64, 12, ("v", "#e3e7ea", "#98a1a8"), 6, ol=True)
    p.rect(-34, -4, 10, 8, "#5a636b", 2)


def scissors(p, state=1):
    p.shadow(0, 30, 40, 6, 0.2)
    g = p.sub(0, 0, 1, -30)
    for dy in (-9, 9):
        g.ellipse(-30, dy, 12, 9, None, ol="#d9453a", lw=6)
    g.poly([(-18, -8), (44, -2), (-16, 2)], ("v", "#e3e7ea", "#98a1a8"), ol=True)
    g.poly([(-18, 8), (44, 2), (-16, -2)], ("v", "#d0d6dc", "#8a939c"), ol=True)
    g.circle(-8, 0, 3, "#5a636b")


def teddy(p, state=1):
    p.shadow(0, 42, 34, 7)
    c = "#b07a4a"
    for x in (-20, 20):
        p.circle(x, -30, 10, c, ol=True)
        p.circle(x, -30, 5, shade(c, 0.3))
    p.ellipse(0, 18, 26, 24, c, ol=True)
    p.ellipse(0, 22, 14, 13, shade(c, 0.35))
    p.circle(0, -12, 22, c, ol=True)
    p.ellipse(0, -4, 10, 8, shade(c, 0.4))
    p.circle(0, -7, 3, "#2a1a10")
    for x in (-8, 8):
        p.circle(x, -16, 3, "#2a1a10")
    for x in (-24, 24):
        p.circle(x, 32, 8, c, ol=True)
    p.poly([(-8, 6), (8, 6), (0, 12)], "#c0392b")


def robot(p, state=1):
    p.shadow(0, 44, 34, 7)
    c = "#6fa8d6"
    p.line(0, -40, 0, -30, "#5a636b", 3)
    p.circle(0, -42, 5, "#e74c3c")
    p.rect(-18, -30, 36, 26, ("v", shade(c, 0.2), shade(c, -0.15)), 6, ol=True)
    for x in (-8, 8):
        p.circle(x, -18, 5, "#fdf6d0", ol=True)
    p.rect(-24, -2, 48, 34, ("v", shade(c, 0.1), shade(c, -0.2)), 6, ol=True)
    p.rect(-12, 6, 24, 14, "#2a3a4a", 3)
    for i, col in enumerate(("#e74c3c", "#f1c40f", "#2ecc71")):
        p.circle(-6 + 6 * i, 13, 2.2, col)
    for x in (-30, 30):
        p.rect(x - 5, 0, 10, 24, shade(c, -0.2), 4, ol=True)
    for x in (-12, 12):
        p.rect(x - 6, 32, 12, 12, shade(c, -0.3), 3, ol=True)


# The discs' colours on the turned card, as they stand in the black box (its start frames).
CARD_DISCS = ["#f9e79f", "#aed6f1", "#abebc6", "#f5b7b1", "#f5b7b1", "#aed6f1", "#abebc6", "#f9e79f"]


def arrow_card(p, state=1):
    """The arrow card, its front one arrow; its bottom right corner curls up to show the cream
    back with a coloured disc on it, a curved arrow beside the curl: it turns over. Turned over
    (state 2): its cream back, the eight coloured discs of the key."""
    g = p.sub(0, 0, 1, -4)
    if state == 2:
        g.rect(-30, -40, 64, 80, "#000000", 6, op=0.18)
        g.rect(-33, -43, 64, 80, "#fffaf0", 6, ol="#8b8577")
        for k in range(8):
            c = CARD_DISCS[k]
            g.circle(-18 + 12 * (k % 4), -14 + 24 * (k // 4), 5.5, c, ol=True, lw=1)
        return
    k = 18
    edge = [(-33, -43), (31, -43), (31, 37 - k), (31 - k, 37), (-33, 37)]
    g.poly([(x + 3, y + 3) for x, y in edge], "#000000", op=0.18)
    g.poly(edge, "#fbf7ee", ol="#8b8577")
    g.poly([(-28, -38), (26, -38), (26, 32 - k + 4), (31 - k - 4, 32), (-28, 32)],
           ("v", "#2fa08a", "#1c6f5f"))
    g.poly([(-16, -6), (6, -6), (6, 2), (18, -12), (6, -26), (6, -18), (-16, -18)], "#fbf7ee")
    # the curl: the corner lifted, its back showing, its shadow on the card
    g.poly([(31 - k, 37), (31, 37 - k), (31 - k * 1.1, 37 - k * 1.1)], "#000000", op=0.3)
    g.poly([(31 - k, 37), (31, 37 - k), (31 - k * 0.95, 37 - k * 0.95)], "#fffaf0",
           ol="#8b8577")
    g.circle(31 - k * 0.68, 37 - k * 0.68, 3.2, "#f9e79f", ol=True, lw=1)
    # the arrow: turn me over
    g.path("M-22,26 Q-20,10 0,8", None, "#ffffff", 3.5)
    g.poly([(-1, 2), (9, 8), (-1, 14)], "#ffffff")


def matchbox(p, state=1):
    p.shadow(0, 30, 42, 7)
    if state == 2:
        p.rect(-26, -22, 60, 40, ("v", "#f3e3c0", "#d9c59a"), 3, ol=True)
        for i in range(4):
            p.rect(-20 + 12 * i, -16, 4, 26, "#e8c79a", 1)
            p.circle(-18 + 12 * i, -18, 3.5, "#c0392b")
    p.rect(-40, -14 if state == 1 else -4, 70 if state == 2 else 80, 36 if state == 1 else 26,
           ("v", "#e0523f", "#a52a1f"), 4, ol=True)
    p.rect(-28, -6 if state == 1 else 0, 40, 14, "#f6d58e", 3)
    p.star(-8, 1 if state == 1 else 7, 5, "#a52a1f")


ITEM_ART = {1: photo(1), 2: photo(2), 3: photo(3), 4: photo(4), 5: photo(5), 6: tile_box,
            7: drawer_key, 8: folded_note, 9: screwdriver, 10: black_box, 11: toy_box,
            12: diary, 13: door_handle, 14: scissors, 15: teddy, 16: robot, 17: arrow_card,
            18: matchbox}


def arrow(p, direction, r=22, colour="#2d3142"):
    """An arrow on a disc: 1 up, 2 right, 3 down, 4 left."""
    pts = [(r, 0), (r * 0.1, -r * 0.75), (r * 0.1, -r * 0.3), (-r, -r * 0.3), (-r, r * 0.3),
           (r * 0.1, r * 0.3), (r * 0.1, r * 0.75)]
    p.poly(rotate(pts, {1: -90, 2: 0, 3: 90, 4: 180}[direction]), colour)
