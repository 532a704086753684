"""Level 2's seven items, each drawn once and used in the strip, in the room and in view copies."""
import math

from art import (seg, hand_grip, BRASS, GOLD, INK, PAPER, PLUM, STEEL, WOOD_D, dark, dial_face, hand_points,
                 light, line_col, poly_d, rotate)
from svgkit import Doc, split_floor_shadow

ITEM_Y = 80


def item_x(n):
    """Where item n stands in the items sheet (its centre)."""
    return 80 + 140 * (n - 1)


def purse(doc, g, cx, cy):
    body = [(cx - 40, cy - 12), (cx + 40, cy - 12), (cx + 44, cy + 26), (cx + 30, cy + 36),
            (cx - 30, cy + 36), (cx - 44, cy + 26)]
    g.add(doc.ellipse(cx, cy + 38, 38, 5, fill="#000000", opacity=0.2))
    g.add(doc.path(poly_d(body), fill=doc.vgrad(light(PLUM, 0.2), dark(PLUM)),
                   stroke=line_col(PLUM), width=2.5))
    g.add(doc.path(f"M{cx - 36} {cy - 4} Q{cx} {cy + 8} {cx + 36} {cy - 4}", stroke=light(PLUM, 0.35),
                   width=2))
    g.add(doc.path(f"M{cx - 30} {cy - 12} Q{cx - 30} {cy - 34} {cx} {cy - 34} "
                   f"Q{cx + 30} {cy - 34} {cx + 30} {cy - 12}", stroke=dark(BRASS), width=5))
    g.add(doc.path(f"M{cx - 30} {cy - 12} Q{cx - 30} {cy - 34} {cx} {cy - 34} "
                   f"Q{cx + 30} {cy - 34} {cx + 30} {cy - 12}", stroke=light(BRASS, 0.3), width=2))
    for dx in (-7, 7):
        g.add(doc.circle(cx + dx, cy - 14, 6, fill=doc.rgrad(light(BRASS, 0.6), BRASS, 0.35, 0.35, 0.7),
                         stroke=line_col(BRASS), width=1.2))
    for i in range(7):
        g.add(doc.circle(cx - 27 + 9 * i, cy + 26, 1.5, fill=light(PLUM, 0.45)))


def spanner(doc, g, cx, cy):
    ang = -38
    shape = [(-34, -6), (26, -6), (30, -13), (44, -17), (50, -9), (38, -5), (38, 5), (50, 9),
             (44, 17), (30, 13), (26, 6), (-34, 6)]
    g.add(doc.ellipse(cx + 2, cy + 36, 34, 5, fill="#000000", opacity=0.2))
    p = rotate([(cx + x, cy + y) for x, y in shape], ang, cx, cy)
    g.add(doc.path(poly_d(p), fill=doc.vgrad(light(STEEL, 0.3), dark(STEEL)), stroke=line_col(STEEL),
                   width=2))
    ring = rotate([(cx - 36, cy)], ang, cx, cy)[0]
    g.add(doc.circle(ring[0], ring[1], 13, fill=doc.vgrad(light(STEEL, 0.3), dark(STEEL)),
                     stroke=line_col(STEEL), width=2))
    g.add(doc.path(poly_d(rotate([(ring[0] + 6 * math.cos(math.radians(60 * i)),
                                   ring[1] + 6 * math.sin(math.radians(60 * i))) for i in range(6)],
                                 ang, *ring)), fill="#3b3f42"))
    a, b = rotate([(cx - 20, cy), (cx + 20, cy)], ang, cx, cy)
    g.add(seg(doc, a[0], a[1], b[0], b[1], light(STEEL, 0.5), 2))


def big_hand(doc, g, cx, cy):
    """The clock's big hand, off its clock: the face's own long hand (the same blade and leaf,
    the same ridged grip on its tail behind the brass hub), and in the hub the square hole that
    fits the clock's bare arbor."""
    deg = -52
    hx, hy = cx - 14, cy + 11
    g.add(doc.ellipse(cx, cy + 36, 34, 5, fill="#000000", opacity=0.2))
    for p in hand_grip(doc, hx, hy, deg, 10, r0=6, r1=26, ridges=(12, 18, 24)):
        g.add(p)
    p = hand_points(70, 12, deg, hx, hy, tail=8)
    g.add(doc.path(poly_d(p), fill=INK, stroke=light(INK, 0.35), width=1.5))
    g.add(doc.circle(hx, hy, 7, fill=BRASS, stroke=line_col(BRASS), width=1.5))
    sq = rotate([(hx - 3, hy - 3), (hx + 3, hy - 3), (hx + 3, hy + 3), (hx - 3, hy + 3)], deg, hx, hy)
    g.add(doc.path(poly_d(sq), fill="#2a1c10"))


def photo(doc, g, cx, cy):
    frame = rotate([(cx - 38, cy - 30), (cx + 38, cy - 30), (cx + 38, cy + 34), (cx - 38, cy + 34)],
                   -8, cx, cy)
    inner = rotate([(cx - 32, cy - 24), (cx + 32, cy - 24), (cx + 32, cy + 22), (cx - 32, cy + 22)],
                   -8, cx, cy)
    g.add(doc.path(poly_d(rotate([(x + 3, y + 4) for x, y in frame], 0)), fill="#000000", opacity=0.2))
    g.add(doc.path(poly_d(frame), fill="#fbf6e8", stroke="#b8ab8a", width=1.5))
    g.add(doc.path(poly_d(inner), fill=doc.vgrad("#c79a62", "#8a6137")))
    house = [(cx - 12, cy + 18), (cx - 12, cy - 6), (cx, cy - 18), (cx + 12, cy - 6), (cx + 12, cy + 18)]
    g.add(doc.path(poly_d(rotate(house, -8, cx, cy)), fill="#5a3a1c"))
    f = rotate([(cx, cy + 2)], -8, cx, cy)[0]
    # the clock's face too small to read the time: that is the close-up's
    g.add(doc.circle(f[0], f[1], 8, fill="#efd9a8"))
    g.add(doc.circle(f[0], f[1], 1.6, fill="#3b2410"))


def weight(doc, g, cx, cy):
    g.add(doc.ellipse(cx, cy + 38, 22, 5, fill="#000000", opacity=0.2))
    g.add(doc.circle(cx, cy - 32, 7, stroke=dark(BRASS), width=3))
    g.add(doc.rect(cx - 2, cy - 26, 4, 8, fill=dark(BRASS)))
    cone = [(cx - 16, cy - 18), (cx + 16, cy - 18), (cx + 19, cy + 14), (cx + 10, cy + 34),
            (cx - 10, cy + 34), (cx - 19, cy + 14)]
    g.add(doc.path(poly_d(cone), fill=doc.hgrad(light(WOOD_D, 0.25), dark(WOOD_D)),
                   stroke=line_col(WOOD_D), width=2))
    for row in range(4):
        y = cy - 12 + row * 12
        for k in range(3):
            x = cx - 10 + k * 10 + (5 if row % 2 else 0) - 2
            g.add(doc.path(f"M{x - 5} {y} Q{x} {y + 9} {x + 5} {y}", stroke=light(WOOD_D, 0.35),
                           width=1.5))


def pendulum(doc, g, cx, cy):
    g.add(doc.ellipse(cx, cy + 40, 24, 5, fill="#000000", opacity=0.2))
    g.add(doc.rect(cx - 3, cy - 38, 6, 50, fill=doc.hgrad(light(BRASS, 0.3), dark(BRASS)),
                   stroke=line_col(BRASS), width=1))
    g.add(doc.rect(cx - 6, cy - 42, 12, 7, fill=dark(BRASS), stroke=line_col(BRASS), width=1))
    leaf = (f"M{cx} {cy + 4} C{cx + 26} {cy + 8} {cx + 26} {cy + 34} {cx} {cy + 40} "
            f"C{cx - 26} {cy + 34} {cx - 26} {cy + 8} {cx} {cy + 4} Z")
    g.add(doc.path(leaf, fill=doc.rgrad(light(BRASS, 0.55), dark(BRASS), 0.35, 0.35, 0.75),
                   stroke=line_col(BRASS), width=2))
    g.add(seg(doc, cx, cy + 8, cx, cy + 36, dark(BRASS), 1.5))


def key(doc, g, cx, cy):
    g.add(doc.ellipse(cx, cy + 36, 34, 5, fill="#000000", opacity=0.2))
    shape = [(-8, -4), (40, -4), (40, 4), (36, 4), (36, 14), (29, 14), (29, 4), (24, 4), (24, 11),
             (18, 11), (18, 4), (-8, 4)]
    p = rotate([(cx + x - 12, cy + y) for x, y in shape], -40, cx, cy)
    g.add(doc.path(poly_d(p), fill=doc.vgrad(light(GOLD, 0.3), dark(GOLD)), stroke=line_col(GOLD),
                   width=2))
    bow = rotate([(cx - 26, cy)], -40, cx, cy)[0]
    g.add(doc.circle(bow[0], bow[1], 16, fill=doc.rgrad(light(GOLD, 0.5), dark(GOLD), 0.35, 0.35, 0.75),
                     stroke=line_col(GOLD), width=2))
    g.add(doc.circle(bow[0], bow[1], 6, fill=dark(GOLD, -0.55)))
    for k in range(4):
        a = math.radians(45 + 90 * k)
        g.add(doc.circle(bow[0] + 11 * math.cos(a), bow[1] + 11 * math.sin(a), 2.2,
                         fill=light(GOLD, 0.6)))


DRAW = {1: purse, 2: spanner, 3: big_hand, 4: photo, 5: weight, 6: pendulum, 7: key}


SHADOWED = set()   # items whose floor shadow is a part of its own ("item<N>-shadow")


def items_sheet(art_dir):
    doc = Doc(1000, 160)
    for n, fn in DRAW.items():
        g = doc.group("item%d" % n)
        fn(doc, g, item_x(n), ITEM_Y)
        if split_floor_shadow(doc, g):
            SHADOWED.add(n)
    return doc.write(art_dir, "level2/items.svg")


def photo_picture(doc, g, cx, cy):
    """The photo's close-up: the cuckoo clock at four o'clock with its cuckoo out."""
    g.add(doc.rect(cx - 214, cy - 156, 440, 330, fill="#000000", opacity=0.25))
    g.add(doc.rect(cx - 220, cy - 162, 440, 330, fill="#fbf6e8", stroke="#b8ab8a", width=2))
    g.add(doc.rect(cx - 200, cy - 142, 400, 262, fill=doc.vgrad("#d7ad74", "#96683b")))
    # wall and the clock
    g.add(doc.path(poly_d([(cx - 70, cy + 110), (cx - 70, cy - 60), (cx, cy - 130), (cx + 70, cy - 60),
                           (cx + 70, cy + 110)]), fill="#5d3b1c", stroke="#3b2410", width=2))
    g.add(doc.path(poly_d([(cx - 86, cy - 50), (cx, cy - 138), (cx + 86, cy - 50)], close=False),
                   stroke="#3b2410", width=8))
    g.add(doc.rect(cx - 16, cy - 100, 32, 26, fill="#2a180b"))
    g.add(doc.ellipse(cx + 8, cy - 86, 22, 10, fill="#c98b3e"))
    g.add(doc.circle(cx + 22, cy - 90, 3, fill="#2a180b"))
    g.add(doc.path(f"M{cx + 28} {cy - 88} l12 3 l-12 3 Z", fill="#e9a33a"))
    # the face as large as the case allows, its two hands bold: the big one up at 12, the small
    # one at 4
    for p in dial_face(doc, cx, cy - 8, 58, face="#fbf3de"):
        g.add(p)
    g.add(doc.path(poly_d(hand_points(50, 12, -90, cx, cy - 8, tail=10)), fill="#160c04",
                   stroke="#fbf3de", width=1.5))
    g.add(doc.path(poly_d(hand_points(33, 16, 30, cx, cy - 8, tail=8)), fill="#160c04",
                   stroke="#fbf3de", width=1.5))
    g.add(doc.circle(cx, cy - 8, 6, fill="#c59a3f", stroke="#160c04", width=1.5))
    g.add(seg(doc, cx - 40, cy + 60, cx - 40, cy + 96, "#3b2410", 2))
    g.add(doc.ellipse(cx - 40, cy + 104, 8, 12, fill="#3b2410"))
    g.add(seg(doc, cx + 34, cy + 50, cx + 34, cy + 90, "#c59a3f", 3))
    g.add(doc.circle(cx + 34, cy + 96, 11, fill="#c59a3f"))
    # age: a darker vignette and a bent corner
    g.add(doc.rect(cx - 200, cy - 142, 400, 262, fill=doc.rgrad("#000000", "#000000", 0.5, 0.5, 0.7, 0, 0.35)))
    g.add(doc.path(f"M{cx + 220} {cy + 128} L{cx + 220} {cy + 168} L{cx + 180} {cy + 168} Z",
                   fill="#e2d7bb", stroke="#b8ab8a", width=1.5))


def purse_picture(doc, g, cx, cy, icons):
    """The open purse with its note: a sketch of drawer 1's three-dial lock, each dial joined
    to the picture that names it (the poster, the book, the board)."""
    body = [(cx - 190, cy - 60), (cx + 190, cy - 60), (cx + 205, cy + 120), (cx + 150, cy + 150),
            (cx - 150, cy + 150), (cx - 205, cy + 120)]
    g.add(doc.path(poly_d(body), fill=doc.vgrad(light(PLUM, 0.2), dark(PLUM)), stroke=line_col(PLUM),
                   width=3))
    g.add(doc.path(f"M{cx - 170} {cy - 60} Q{cx - 170} {cy - 150} {cx} {cy - 150} "
                   f"Q{cx + 170} {cy - 150} {cx + 170} {cy - 60}", stroke=dark(BRASS), width=10))
    g.add(doc.path(f"M{cx - 170} {cy - 60} Q{cx - 170} {cy - 150} {cx} {cy - 150} "
                   f"Q{cx + 170} {cy - 150} {cx + 170} {cy - 60}", stroke=light(BRASS, 0.3), width=4))
    # the note, pulled half out
    note = rotate([(cx - 160, cy - 126), (cx + 160, cy - 126), (cx + 160, cy + 110), (cx - 160, cy + 110)],
                  -3, cx, cy)
    g.add(doc.path(poly_d(note), fill=PAPER, stroke="#c8bc98", width=2))
    # sketch of the lock: three dials
    for i in range(3):
        dx = cx - 100 + 100 * i
        g.add(doc.rrect(dx - 32, cy - 90, 64, 72, 10, fill="#fffdf5", stroke=INK, width=3))
        for p in dots_row(doc, dx, cy - 104, i + 1):
            g.add(p)
        g.add(seg(doc, dx, cy - 14, dx, cy + 12, INK, 3))
        g.add(doc.path(f"M{dx - 8} {cy + 4} L{dx} {cy + 14} L{dx + 8} {cy + 4}", stroke=INK, width=3))
        g.add(doc.path(f"M{dx - 10} {cy - 64} Q{dx} {cy - 78} {dx + 10} {cy - 64} "
                       f"Q{dx + 10} {cy - 52} {dx} {cy - 48} L{dx} {cy - 40}", stroke="#8a3a2a", width=4))
        g.add(doc.circle(dx, cy - 30, 3, fill="#8a3a2a"))
        icons[i](doc, g, dx, cy + 46)
    # the pocket in front
    g.add(doc.path(f"M{cx - 200} {cy + 90} Q{cx} {cy + 124} {cx + 200} {cy + 90} L{cx + 205} {cy + 120} "
                   f"L{cx + 150} {cy + 150} L{cx - 150} {cy + 150} L{cx - 205} {cy + 120} Z",
                   fill=doc.vgrad(PLUM, dark(PLUM, -0.3)), stroke=line_col(PLUM), width=3))


def dots_row(doc, cx, cy, n, r=5, fill=INK):
    gap = r * 3.6
    return [doc.circle(cx - gap / 2 * (n - 1) + gap * k, cy, r, fill=fill) for k in range(n)]


def mini_poster(doc, g, cx, cy):
    g.add(doc.rect(cx - 26, cy - 32, 52, 64, fill="#6b4524", stroke=INK, width=2.5))
    g.add(doc.rect(cx - 20, cy - 26, 40, 52, fill="#22305a"))
    for x, y in ((-10, -14), (9, -6), (-4, 14)):
        g.add(doc.circle(cx + x, cy + y, 2, fill="#f5e9a8"))


def mini_book(doc, g, cx, cy):
    g.add(doc.path(f"M{cx} {cy - 20} Q{cx - 20} {cy - 30} {cx - 38} {cy - 22} L{cx - 38} {cy + 26} "
                   f"Q{cx - 20} {cy + 18} {cx} {cy + 28} Q{cx + 20} {cy + 18} {cx + 38} {cy + 26} "
                   f"L{cx + 38} {cy - 22} Q{cx + 20} {cy - 30} {cx} {cy - 20} Z", fill="#fff6e0",
                   stroke=INK, width=2.5))
    g.add(seg(doc, cx, cy - 20, cx, cy + 28, INK, 2))


def mini_board(doc, g, cx, cy):
    g.add(doc.rect(cx - 36, cy - 26, 72, 50, fill="#6b4524", stroke=INK, width=2.5))
    g.add(doc.rect(cx - 30, cy - 20, 60, 38, fill="#35594a"))
    g.add(doc.path(f"M{cx - 18} {cy + 6} q8 -12 16 0 t16 0", stroke="#f0f0e8", width=2))
