"""Level 3's scene backgrounds, with the clues that belong to a scene's own picture: the
gallery's four pictures and the striped banner over the colour box."""
import math

from draw3 import (seg, BLUE, BRICK, COLOURS, COPPER, CREAM, FLOOR_Y, GOLD, GREEN, INK, PLUM, RED, STEEL,
                   SHAPE_COLOURS, SLATE, STONE, YELLOW, add, bird, candle, cat, dark,
                   dots_row, light, line_col, poly_d, room_back, shape, star, wall_only)
from svgkit import write_scenes

CLOCK_NAIL = (560, 112)   # over the clock on "zoom15"

# The gallery: what each picture counts, in the order of the cupboard lock's dials.
GALLERY = [("birds", 6), ("candles", 8), ("cats", 3), ("stars", 10)]


def frame(doc, g, x, y, w, h, wood=COPPER, border=None):
    b = border or max(6, w * 0.06)
    add(g, [doc.rect(x + 4, y + 6, w, h, fill="#000000", opacity=0.2),
            doc.rect(x, y, w, h, fill=doc.vgrad(light(wood, 0.2), dark(wood)), stroke=line_col(wood), width=2),
            doc.rect(x + b, y + b, w - 2 * b, h - 2 * b, fill=dark(wood, -0.3))])
    return x + b, y + b, w - 2 * b, h - 2 * b


def veiled(doc, g, k, x, y, w, h):
    """Gallery picture k seen from across the room: its colours and its subject as one soft
    mass behind the glass's glare, nothing to count; k + 1 dots under it, as up close."""
    what, _ = GALLERY[k]
    if what == "birds":
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#bfe0f0", "#e9f4f8")))
        g.add(doc.path(f"M{x} {y + h * 0.42} Q{x + w / 2} {y + h * 0.52} {x + w} {y + h * 0.42}", stroke=INK, width=1.5))
        g.add(doc.ellipse(x + w / 2, y + h * 0.43, w * 0.4, h * 0.05, fill=INK, opacity=0.45))
    elif what == "candles":
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#3a2f4a", "#5b476e")))
        g.add(doc.rect(x + w * 0.12, y + h * 0.55, w * 0.76, h * 0.25, fill=doc.vgrad("#f3b6c6", "#d9879d")))
        g.add(doc.ellipse(x + w / 2, y + h * 0.47, w * 0.36, h * 0.08, fill="#ffc24a", opacity=0.55))
    elif what == "cats":
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#f0b27a", "#fce8c8")))
        g.add(doc.path(poly_d([(x, y + h), (x, y + h * 0.62), (x + w / 2, y + h * 0.4), (x + w, y + h * 0.62),
                               (x + w, y + h)]), fill="#8e3b2e"))
        g.add(doc.ellipse(x + w / 2, y + h * 0.42, w * 0.3, h * 0.06, fill=INK, opacity=0.45))
    else:
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#142040", "#2e3f6e")))
        g.add(doc.ellipse(x + w / 2, y + h * 0.35, w * 0.42, h * 0.22, fill="#f6e27a", opacity=0.18))
        g.add(doc.path(f"M{x} {y + h} L{x} {y + h * 0.82} Q{x + w * 0.5} {y + h * 0.72} {x + w} {y + h * 0.84} L{x + w} {y + h} Z",
                       fill="#17262a"))
    # the glass catches the lamp's light across the picture
    g.add(doc.path(poly_d([(x, y + h * 0.08), (x + w * 0.55, y), (x + w, y), (x + w, y + h * 0.2),
                           (x + w * 0.2, y + h * 0.72), (x, y + h * 0.78)]), fill="#ffffff", opacity=0.4))
    dot_fill = "#ffffff" if what in ("candles", "stars") else INK
    add(g, dots_row(doc, x + w / 2, y + h * 0.92, k + 1, max(2, 9 * w / 600), dot_fill))


def picture(doc, g, k, x, y, w, h):
    """Gallery picture k (0..3) inside the box x, y, w, h, with k + 1 dots under its scene."""
    what, n = GALLERY[k]
    s = w / 600
    if what == "birds":
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#bfe0f0", "#e9f4f8")))
        g.add(doc.path(f"M{x} {y + h * 0.42} Q{x + w / 2} {y + h * 0.52} {x + w} {y + h * 0.42}", stroke=INK,
                       width=max(1.5, 3 * s)))
        for i in range(n):
            bx = x + w * (0.12 + 0.76 * i / (n - 1))
            add(g, bird(doc, bx, y + h * 0.44 + h * 0.08 * math.sin(math.pi * (bx - x) / w) - 10 * s, 1.6 * s))
        for px in (0.05, 0.95):
            g.add(doc.rect(x + w * px - 4 * s, y + h * 0.38, 8 * s, h * 0.5, fill="#6b5a45"))
    elif what == "candles":
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#3a2f4a", "#5b476e")))
        g.add(doc.ellipse(x + w / 2, y + h * 0.8, w * 0.4, h * 0.06, fill="#e9e1cf"))
        g.add(doc.rect(x + w * 0.12, y + h * 0.55, w * 0.76, h * 0.25, fill=doc.vgrad("#f3b6c6", "#d9879d")))
        g.add(doc.ellipse(x + w / 2, y + h * 0.55, w * 0.38, h * 0.06, fill="#fbe4ea"))
        for i in range(n):
            add(g, candle(doc, x + w * (0.18 + 0.64 * i / (n - 1)), y + h * 0.56, 60 * s, "#f7f1e0"))
    elif what == "cats":
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#f0b27a", "#fce8c8")))
        g.add(doc.path(poly_d([(x, y + h), (x, y + h * 0.62), (x + w / 2, y + h * 0.4), (x + w, y + h * 0.62),
                               (x + w, y + h)]), fill="#8e3b2e"))
        for i in range(6):
            g.add(seg(doc, x, y + h * (0.7 + 0.06 * i), x + w, y + h * (0.7 + 0.06 * i), "#6e2b21", 2 * s))
        for i in range(n):
            cx = x + w * (0.22 + 0.28 * i)
            cy = y + h * (0.62 - 0.22 * (1 - abs(cx - x - w / 2) / (w / 2))) - 12 * s
            add(g, cat(doc, cx, cy, 1.7 * s))
    else:
        g.add(doc.rect(x, y, w, h, fill=doc.vgrad("#142040", "#2e3f6e")))
        # two even rows of five, to count at a glance
        spots = [(0.14 + 0.18 * i, 0.2 + 0.22 * r) for r in range(2) for i in range(5)]
        for fx, fy in spots[:n]:
            g.add(star(doc, x + w * fx, y + h * fy, 22 * s, "#f6e27a"))
        g.add(doc.path(f"M{x} {y + h} L{x} {y + h * 0.82} Q{x + w * 0.5} {y + h * 0.72} {x + w} {y + h * 0.84} L{x + w} {y + h} Z",
                       fill="#17262a"))
    dot_fill = "#ffffff" if what in ("candles", "stars") else INK
    add(g, dots_row(doc, x + w / 2, y + h * 0.92, k + 1, max(2, 9 * s), dot_fill))


# ---------------------------------------------------------------------------- overview

def overview(doc, g):
    room_back(doc, g, FLOOR_Y, rail_y=320, glow_at=(640, 40, 640))
    # a ceiling lamp
    add(g, [seg(doc, 640, 22, 640, 44, INK, 2),
            doc.path("M616 62 L664 62 L652 44 L628 44 Z", fill=doc.vgrad(light(COPPER, 0.3), COPPER), stroke=line_col(COPPER), width=1.5),
            doc.ellipse(640, 64, 14, 4, fill="#fff8dc")])
    # region 1: the diary's little shelf under the cupboard
    add(g, shelf(doc, 75, 318, 200))
    # region 2: the wall of holes is a prop; under the brick a line of stones
    for k in range(5):
        add(g, doc.rrect(408 + 32 * k, 292, 30, 14, 3, fill=STONE, stroke=dark(STONE, -0.3), width=1))
    # region 3: the gallery, four small pictures
    for k in range(4):
        bx, by = 668 + 68 * k, 120 + (k % 2) * 10
        x, y, w, h = frame(doc, g, bx, by, 60, 74, border=5)
        veiled(doc, g, k, x, y, w, h)
    # region 4: the clock's nail
    g.add(doc.circle(1105, 112, 4, fill=INK))
    # region 5: the colour box's stool and the striped banner
    add(g, stool(doc, 245, 548, 150, FLOOR_Y + 10))
    add(g, banner(doc, 60, 356, 80, 110))
    # region 7: the arch to the exit hall
    add(g, hall_arch(doc, 712, 356, 166, 216))
    # region 8: a bench with the hammer on it
    add(g, bench(doc, 1105, 482, 230, FLOOR_Y + 10))


def shelf(doc, x, y, w):
    return [doc.rect(x + 4, y + 14, w, 8, fill="#000000", opacity=0.15),
            doc.rrect(x, y, w, 12, 3, fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=1.5),
            doc.path(f"M{x + 14} {y + 12} l0 20 l18 -20 Z", fill=dark(CREAM, -0.15)),
            doc.path(f"M{x + w - 14} {y + 12} l0 20 l-18 -20 Z", fill=dark(CREAM, -0.15))]


def stool(doc, cx, top, w, floor_y):
    x = cx - w / 2
    return [doc.ellipse(cx, floor_y, w * 0.55, 8, fill="#000000", opacity=0.2),
            doc.rect(x + 12, top, 12, floor_y - top, fill=dark(SLATE)),
            doc.rect(x + w - 24, top, 12, floor_y - top, fill=dark(SLATE)),
            doc.rrect(x, top - 6, w, 14, 4, fill=doc.vgrad(light(SLATE, 0.2), SLATE), stroke=line_col(SLATE), width=1.5)]


def bench(doc, cx, top, w, floor_y):
    x = cx - w / 2
    return [doc.ellipse(cx, floor_y, w * 0.55, 10, fill="#000000", opacity=0.2),
            doc.rect(x + 16, top + 16, 16, floor_y - top - 16, fill=dark(CREAM, -0.2), stroke=line_col(CREAM), width=1.2),
            doc.rect(x + w - 32, top + 16, 16, floor_y - top - 16, fill=dark(CREAM, -0.2), stroke=line_col(CREAM), width=1.2),
            doc.rrect(x, top, w, 20, 4, fill=doc.vgrad(CREAM, dark(CREAM, -0.15)), stroke=line_col(CREAM), width=2),
            doc.rect(x + 10, top + 20, w - 20, 8, fill=dark(CREAM, -0.3))]


def banner(doc, x, y, w, h):
    """The banner of four stripes, one colour each: how the colour box wants its rows. It is
    hemmed in the box's slate, riveted as the box is, and each stripe is four squares, as a row
    of the box is four buttons."""
    out = [seg(doc, x - 6, y, x + w + 6, y, dark(COPPER), 4)]
    sh = h / 4
    b = max(3, w * 0.06)
    out.append(doc.rrect(x - b, y + 4 - b, w + 2 * b, h + 2 * b, b, fill=doc.vgrad(light(SLATE, 0.15), dark(SLATE)),
                         stroke=line_col(SLATE), width=1.5))
    cw = w / 4
    for k, c in enumerate((BLUE, YELLOW, RED, GREEN)):
        for i in range(4):
            out.append(doc.rrect(x + cw * i + cw * 0.08, y + 4 + sh * k + sh * 0.1, cw * 0.84, sh * 0.8, cw * 0.12,
                                 fill=doc.vgrad(light(c, 0.2), dark(c)), stroke=line_col(c), width=1))
    out.append(doc.path(f"M{x - b} {y + 4 + h + b} L{x + w / 2} {y + h + 4 + b + w * 0.3} L{x + w + b} {y + 4 + h + b} Z",
                        fill=doc.vgrad(light(SLATE, 0.15), dark(SLATE)), stroke=line_col(SLATE), width=1.5))
    for px in (x - b / 2, x + w + b / 2):
        for py in (y + 4 - b / 2, y + 4 + h + b / 2):
            out.append(doc.circle(px, py, max(1.5, b * 0.35), fill="#c9ced1"))
    return out


def hall_arch(doc, x, y, w, h):
    """An arched opening onto the exit hall, its far door small at the end."""
    r = w / 2
    out = [doc.path(f"M{x - 12} {y + h} L{x - 12} {y + r} A{r + 12} {r + 12} 0 0 1 {x + w + 12} {y + r} L{x + w + 12} {y + h} Z",
                    fill=doc.vgrad(CREAM, dark(CREAM, -0.2)), stroke=line_col(CREAM), width=2),
           doc.path(f"M{x} {y + h} L{x} {y + r} A{r} {r} 0 0 1 {x + w} {y + r} L{x + w} {y + h} Z",
                    fill=doc.vgrad("#2d3a42", "#4b5a63"))]
    cx = x + w / 2
    out += [doc.path(poly_d([(x, y + h), (cx - w * 0.14, y + h * 0.62), (cx + w * 0.14, y + h * 0.62), (x + w, y + h)]),
                     fill=doc.vgrad("#5e6b73", "#8b969c")),
            doc.rect(cx - w * 0.12, y + h * 0.34, w * 0.24, h * 0.28, fill="#6b4a2e", stroke="#3a2616", width=1.5),
            doc.circle(cx + w * 0.07, y + h * 0.5, 2.5, fill=GOLD)]
    return out


# ---------------------------------------------------------------------------- zoom backgrounds

def zoom1(doc, g):
    room_back(doc, g, 640, rail_y=480)
    # the diary's little shelf under the cupboard (the code box and the key cup are the cupboard's)
    add(g, shelf(doc, 420, 548, 440))


def lock_back(doc, g):
    g.add(doc.rect(0, 0, 1280, 800, fill=doc.vgrad(light(SLATE, 0.1), dark(SLATE, -0.1))))
    for x in range(0, 1280, 80):
        g.add(seg(doc, x, 0, x, 800, dark(SLATE, -0.2), 2, opacity=0.5))


def zoom3(doc, g):
    room_back(doc, g, 640, rail_y=520)


def zoom4(doc, g):
    room_back(doc, g, 640, rail_y=600)
    # a low wall of bricks round the loose one
    for row in range(5):
        for k in range(-1, 10):
            x = 220 + k * 70 + (35 if row % 2 else 0)
            if x < 220 or x > 820:
                continue
            add(g, doc.rrect(x, 420 + row * 30, 66, 26, 3, fill=light(BRICK, 0.05 * ((k + row) % 3)), stroke=dark(BRICK, -0.35), width=1))
    # the locks under the four holes: digits, two digits, symbols, colours
    for col, colour in enumerate((STEEL, "#8e2f2a", "#2f6a5c", PLUM)):
        cx = 250 + 260 * col
        add(g, [doc.rrect(cx - 100, 340, 200, 60, 12, fill=doc.vgrad(light(colour, 0.25), dark(colour)), stroke=line_col(colour), width=2)])
        cells = 2 if col == 1 else 4
        for i in range(cells):
            px = cx - (cells - 1) * 22 + 44 * i
            fill = COLOURS[i] if col == 3 else "#f7f2e4"
            add(g, doc.rrect(px - 17, 350, 34, 40, 5, fill=fill, stroke=line_col(colour), width=1.5))
            if col == 2:
                add(g, shape(doc, "circle", px, 370, 9, SHAPE_COLOURS["circle"]))
            elif col < 2:   # the digit dials, on 1 as their locks start
                add(g, seg(doc, px, 360, px, 380, INK, 3))


def zoom10(doc, g):
    room_back(doc, g, 660, rail_y=540)
    for k in range(4):
        x, y, w, h = frame(doc, g, 70 + 300 * k, 180, 210, 260, border=14)
        veiled(doc, g, k, x, y, w, h)
        add(g, doc.circle(175 + 300 * k, 164, 4, fill=INK))


def gallery_picture(k):
    def draw(doc, g):
        wall_only(doc, g)
        x, y, w, h = frame(doc, g, 330, 60, 620, 480, border=26)
        picture(doc, g, k, x, y, w, h)
    return draw


def zoom15(doc, g):
    room_back(doc, g, 680, rail_y=590)
    # the clock's nail (its sockets and its pin are the clock's own)
    g.add(doc.circle(CLOCK_NAIL[0], CLOCK_NAIL[1], 6, fill=INK))


def zoom16(doc, g):
    room_back(doc, g, 660, rail_y=570)
    add(g, banner(doc, 110, 120, 150, 220))
    add(g, stool(doc, 640, 572, 520, 680))


def zoom17(doc, g):
    room_back(doc, g, 660, rail_y=560)
    # the colour box's stool, left of the window as in the room
    add(g, stool(doc, 150, 510, 200, 670))


def zoom18(doc, g):
    room_back(doc, g, 600, rail_y=600)


def zoom19(doc, g):
    room_back(doc, g, 620, rail_y=580)
    # the colour box's stool at the left edge, on the hall's side of the room
    add(g, stool(doc, 130, 498, 180, 630))


def zoom5(doc, g):
    room_back(doc, g, 640)


SCENES = {"bg1": overview, "zoom1": zoom1, "zoom2": lock_back, "zoom3": zoom3, "zoom4": zoom4,
          "zoom5": zoom5, "zoom6": lock_back, "zoom7": lock_back, "zoom8": lock_back, "zoom9": lock_back,
          "zoom10": zoom10, "zoom11": gallery_picture(0), "zoom12": gallery_picture(1),
          "zoom13": gallery_picture(2), "zoom14": gallery_picture(3), "zoom15": zoom15, "zoom16": zoom16,
          "zoom17": zoom17, "zoom18": zoom18, "zoom19": zoom19}


def scene_sheets(art_dir):
    """Writes one sheet per scene; returns {label: src}. The five locks share a picture."""
    return write_scenes(art_dir, "level3", SCENES, {lock_back: "lock"})[0]
