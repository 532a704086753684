"""Level 3's twelve items: each drawn once, centred on its spot of the items sheet."""
from draw3 import (seg, BLUE, COPPER, GOLD, GREEN, INK, PAPER, PLUM, RED, SHAPE_COLOURS, SLATE, YELLOW,
                   add, dark, gem, light, line_col, poly_d, rotate, shape)
from svgkit import Doc

ITEM_Y = 80


def item_x(n):
    return 70 + 130 * (n - 1)


def book(doc, g, cx, cy, colour, opened):
    if not opened:
        add(g, [doc.rrect(cx - 30, cy - 38, 60, 74, 5, fill=doc.hgrad(dark(colour), light(colour, 0.1)),
                          stroke=line_col(colour), width=2),
                doc.rect(cx - 30, cy - 38, 10, 74, fill=dark(colour, -0.3)),
                doc.rect(cx + 26, cy - 34, 4, 66, fill="#f2e9d2"),
                doc.rrect(cx - 12, cy - 20, 32, 20, 3, stroke=GOLD, width=2)])
    else:
        add(g, [doc.path(f"M{cx} {cy - 24} Q{cx - 22} {cy - 34} {cx - 42} {cy - 26} L{cx - 42} {cy + 30} "
                         f"Q{cx - 22} {cy + 22} {cx} {cy + 32} Q{cx + 22} {cy + 22} {cx + 42} {cy + 30} L{cx + 42} {cy - 26} "
                         f"Q{cx + 22} {cy - 34} {cx} {cy - 24} Z", fill=colour, stroke=line_col(colour), width=2),
                doc.path(f"M{cx} {cy - 20} Q{cx - 20} {cy - 28} {cx - 38} {cy - 22} L{cx - 38} {cy + 26} "
                         f"Q{cx - 20} {cy + 18} {cx} {cy + 27} Q{cx + 20} {cy + 18} {cx + 38} {cy + 26} L{cx + 38} {cy - 22} "
                         f"Q{cx + 20} {cy - 28} {cx} {cy - 20} Z", fill=PAPER, stroke="#c8bc98", width=1.5),
                seg(doc, cx, cy - 20, cx, cy + 27, "#b8a98a", 1.5)])
        for k in range(4):
            g.add(seg(doc, cx - 32, cy - 10 + 9 * k, cx - 8, cy - 8 + 9 * k, "#9c8f72", 1.5))
            g.add(seg(doc, cx + 8, cy - 8 + 9 * k, cx + 32, cy - 10 + 9 * k, "#9c8f72", 1.5))


def colour_card(doc, g, cx, cy):
    """The colour card as it is up close: four squares on the paper, a number under each (the
    numbers are the drawing's labels), edged in the colour lock's plum."""
    add(g, doc.rrect(cx - 40, cy - 30, 80, 60, 5, fill=PAPER, stroke=PLUM, width=3))
    for k, c in enumerate((BLUE, RED, YELLOW, GREEN)):
        x = cx - 27 + 18 * k
        add(g, doc.rrect(x - 7, cy - 22, 14, 14, 2, fill=c, stroke=line_col(c), width=1))


def symbol_card(doc, g, cx, cy):
    p = rotate([(cx - 36, cy - 28), (cx + 36, cy - 28), (cx + 36, cy + 28), (cx - 36, cy + 28)], 5, cx, cy)
    g.add(doc.path(poly_d(p), fill="#efe6f6", stroke="#a996b8", width=2))
    # the card lies face down, its back's lattice up: its face is read up close (panel 4)
    inner = rotate([(cx - 29, cy - 21), (cx + 29, cy - 21), (cx + 29, cy + 21), (cx - 29, cy + 21)], 5, cx, cy)
    g.add(doc.path(poly_d(inner), fill="#b7a3cc", stroke="#8d77a6", width=1.5))
    for k in range(-3, 4):
        a, b = rotate([(cx - 20 + 12 * k, cy - 21), (cx + 1 + 12 * k, cy + 21)], 5, cx, cy)
        c, d = rotate([(cx + 20 + 12 * k, cy - 21), (cx - 1 + 12 * k, cy + 21)], 5, cx, cy)
        for p0, p1 in ((a, b), (c, d)):
            if abs(p0[0] - cx) < 30 and abs(p1[0] - cx) < 30:
                g.add(seg(doc, p0[0], p0[1], p1[0], p1[1], "#e9e0f2", 1.5))


def hammer(doc, g, cx, cy):
    handle = rotate([(cx - 5, cy - 18), (cx + 5, cy - 18), (cx + 6, cy + 36), (cx - 6, cy + 36)], 35, cx, cy)
    g.add(doc.path(poly_d(handle), fill=doc.hgrad("#c28a4e", "#8a5a2c"), stroke="#5a3a1c", width=2))
    head = rotate([(cx - 30, cy - 32), (cx + 22, cy - 32), (cx + 30, cy - 24), (cx + 22, cy - 16), (cx - 30, cy - 16)],
                  35, cx, cy)
    g.add(doc.path(poly_d(head), fill=doc.vgrad("#b9c1c6", "#6b757b"), stroke="#3b4348", width=2))


def cup_key(doc, g, cx, cy):
    """A small copper key with a cup-shaped bow."""
    shape_ = [(-6, -4), (34, -4), (34, 10), (28, 10), (28, 4), (22, 4), (22, 8), (16, 8), (16, 4), (-6, 4)]
    p = rotate([(cx + x - 6, cy + y) for x, y in shape_], -30, cx, cy)
    g.add(doc.path(poly_d(p), fill=doc.vgrad(light(COPPER, 0.3), dark(COPPER)), stroke=line_col(COPPER), width=2))
    bow = rotate([(cx - 22, cy)], -30, cx, cy)[0]
    g.add(doc.path(f"M{bow[0] - 16} {bow[1] - 10} L{bow[0] + 16} {bow[1] - 10} Q{bow[0] + 14} {bow[1] + 16} {bow[0]} {bow[1] + 16} "
                   f"Q{bow[0] - 14} {bow[1] + 16} {bow[0] - 16} {bow[1] - 10} Z",
                   fill=doc.vgrad(light(COPPER, 0.4), dark(COPPER)), stroke=line_col(COPPER), width=2))
    g.add(doc.ellipse(bow[0], bow[1] - 10, 16, 4, fill=dark(COPPER, -0.4)))


def crank(doc, g, cx, cy):
    g.add(doc.path(f"M{cx - 26} {cy + 26} L{cx - 26} {cy - 20} L{cx + 22} {cy - 20}", stroke="#3b4348", width=11))
    g.add(doc.path(f"M{cx - 26} {cy + 26} L{cx - 26} {cy - 20} L{cx + 22} {cy - 20}", stroke="#9aa4aa", width=6))
    g.add(doc.rrect(cx + 18, cy - 32, 14, 40, 6, fill=doc.hgrad("#c28a4e", "#8a5a2c"), stroke="#5a3a1c", width=2))
    g.add(doc.rect(cx - 32, cy + 20, 12, 16, fill="#3b4348"))


def clock_hand(doc, g, cx, cy):
    pts = [(-40, 0), (-30, -5), (22, -4), (30, -11), (42, 0), (30, 11), (22, 4), (-30, 5)]
    p = rotate([(cx + x, cy + y) for x, y in pts], -45, cx, cy)
    g.add(doc.path(poly_d(p), fill=doc.vgrad(light(GOLD, 0.25), dark(GOLD)), stroke=line_col(GOLD), width=1.5))
    t = rotate([(cx - 34, cy)], -45, cx, cy)[0]
    g.add(doc.circle(t[0], t[1], 6, fill=COPPER, stroke=line_col(COPPER), width=1.5))


def door_key(doc, g, cx, cy):
    shape_ = [(-8, -5), (42, -5), (42, 5), (38, 5), (38, 16), (30, 16), (30, 5), (24, 5), (24, 12), (18, 12), (18, 5), (-8, 5)]
    p = rotate([(cx + x - 12, cy + y) for x, y in shape_], -40, cx, cy)
    g.add(doc.path(poly_d(p), fill=doc.vgrad(light("#b8c4cc", 0.3), "#7c8a94"), stroke="#3b4650", width=2))
    bow = rotate([(cx - 28, cy)], -40, cx, cy)[0]
    g.add(doc.circle(bow[0], bow[1], 17, fill=doc.rgrad("#e6edf2", "#7c8a94", 0.35, 0.35, 0.75), stroke="#3b4650", width=2))
    g.add(doc.path(poly_d([(bow[0], bow[1] - 8), (bow[0] + 8, bow[1]), (bow[0], bow[1] + 8), (bow[0] - 8, bow[1])]),
                   fill=BLUE, stroke="#1c3f66", width=1.5))


def gem_item(colour):
    def draw(doc, g, cx, cy):
        add(g, gem(doc, cx, cy, 30, colour))
    return draw


DRAW = {1: lambda d, g, x, y: book(d, g, x, y, "#8e2f2a", False),
        2: lambda d, g, x, y: book(d, g, x, y, SLATE, False),
        3: colour_card, 4: symbol_card, 5: hammer, 6: gem_item(GREEN), 7: cup_key, 8: crank,
        9: clock_hand, 10: door_key, 11: gem_item(RED), 12: gem_item(BLUE)}
READ = {1: lambda d, g, x, y: book(d, g, x, y, "#8e2f2a", True),
        2: lambda d, g, x, y: book(d, g, x, y, SLATE, True)}


def items_sheet(art_dir):
    doc = Doc(1600, 300)
    for n, fn in DRAW.items():
        fn(doc, doc.group("item%d" % n), item_x(n), ITEM_Y)
    for n, fn in READ.items():
        fn(doc, doc.group("item%d-read" % n), item_x(n), ITEM_Y + 140)
    return doc.write(art_dir, "level3/items.svg")
