"""Level 2's props, drawn where each stands in its main zoom scene (the *_AT points)."""
import math

from art import (seg, add, BLUE, BRASS, GOLD, GREEN, INK, IRON, RED, STEEL, WOOD, WOOD_D, dark,
                 dial_face, drawer_front, drawer_open, door_leaf, door_lock, hand_points, knob, light,
                 line_col, moon, poly_d, rotate, screw, star, sun, hand_grip)
from scenes import CHECKS, PIPES, WALLS, pipe
from art import ball, flag, gem
from scenes import centre as maze_centre
from svgkit import Doc

SHELF_AT = (520, 340)       # "self" on "page2"; the drawers at (-170, 40) and (170, 40) of it
TOP_AT = (520, 210)         # the shelf top's view copy on "page2"
NUT_AT = (640, 330)         # nut_mc on "scruw_bg"
BOX_AT = (640, 330)         # line_puz on "page4", RB_mc on "page7"
CLOCK_AT = (640, 320)       # cuckoo_clock1 on "page6"
FACE_AT = (640, 320)        # the clock-hands puzzle on "clk_zoom"
NEST_AT = (640, 320)        # the holder of item 7 on "cooku_zoom"
DOOR_AT = (640, 315)        # door421 on "page8"
LOCK_AT = (640, 320)        # door42 on "key_zoom"
LOCKS_AT = (640, 320)       # the dial locks on "puzzle_zoom" and "puzzle2"
PANEL_AT = (640, 320)       # the close-up panels' sheet
LOCK_DY = 100               # a drawer's lock hangs this far below the drawer's centre
LOCK_CELL_DX = (-60, 0, 60)  # its three dials across the plate


# ---------------------------------------------------------------------------- the shelf

def shelf_sheet(art_dir):
    doc = Doc()
    sx, sy = SHELF_AT
    g = doc.group("cabinet")
    add(g, doc.rect(sx - 330, sy + 136, 680, 16, fill="#000000", opacity=0.15))
    add(g, doc.rrect(sx - 340, sy - 100, 680, 230, 10,
                     fill=doc.vgrad(light(WOOD, 0.05), dark(WOOD, -0.12)), stroke=line_col(WOOD),
                     width=2.5))
    add(g, doc.rect(sx - 326, sy - 84, 652, 200, fill=dark(WOOD, -0.35)))
    add(g, doc.rect(sx - 6, sy - 84, 12, 200, fill=doc.hgrad(WOOD, dark(WOOD))))
    add(g, doc.rect(sx - 340, sy + 118, 680, 12, fill=dark(WOOD, -0.1)))
    for k, cx in ((1, sx - 170), (2, sx + 170)):
        add(doc.group("drawer%d-shut" % k), drawer_front(doc, cx, sy + 40))
        add(doc.group("drawer%d-open" % k), drawer_open(doc, cx, sy + 40))
    # the shelf top: the board under the purse (overview) and its copy on "page2"
    tx, ty = TOP_AT
    add(doc.group("top"), [doc.rrect(tx - 200, ty + 14, 400, 16, 4,
                                     fill=doc.vgrad(light(WOOD, 0.3), WOOD), stroke=line_col(WOOD),
                                     width=2)])
    add(doc.group("top-small"), [doc.rrect(tx - 110, ty + 10, 220, 10, 3,
                                           fill=doc.vgrad(light(WOOD, 0.3), WOOD),
                                           stroke=line_col(WOOD), width=1.5)])
    # the locks hanging from the drawers' fronts, as their close-ups stand: shut, the dials
    # on their first faces (three stars; three wheels on 1, written by the drawing), open, on
    # the answer (star, moon, sun; 8 3 5) with the shackle out of the hasp
    for k, cx in ((1, sx - 170), (2, sx + 170)):
        cy = sy + 40 + LOCK_DY
        for state in ("shut", "open"):
            gg = doc.group("lock%d-%s" % (k, state))
            top = cy - 60 if state == "shut" else cy - 50
            add(gg, seg(doc, cx, top, cx, cy - 30, IRON, 4))
            if state == "open":
                add(gg, doc.path(f"M{cx} {cy - 50} q-14 -2 -18 -16", stroke=IRON, width=4))
            add(gg, doc.rrect(cx - 100, cy - 30, 200, 62, 14,
                              fill=doc.vgrad(light(BRASS, 0.3), dark(BRASS)), stroke=line_col(BRASS),
                              width=2))
            for i in range(3):
                dx = cx + LOCK_CELL_DX[i]
                add(gg, doc.rrect(dx - 20, cy - 20, 40, 42, 6, fill="#2a2118" if k == 1 else "#f7f2e4",
                                  stroke=line_col(BRASS), width=1.5))
                if k == 1:
                    for j in range(i + 1):
                        add(gg, doc.circle(dx - 5 * i + 10 * j, cy - 25, 2, fill=INK))
                    shape = 0 if state == "shut" else i
                    add(gg, (lambda x, y: star(doc, x, y, 14), lambda x, y: moon(doc, x, y, 13),
                             lambda x, y: sun(doc, x, y, 15))[shape](dx, cy + 1))
    return doc.write(art_dir, "level2/shelf.svg")


# ---------------------------------------------------------------------------- the nut panel

def nut_sheet(art_dir):
    doc = Doc()
    cx, cy = NUT_AT
    plate = [doc.rect(cx - 252, cy - 178, 520, 380, fill="#000000", opacity=0.2),
             doc.rrect(cx - 260, cy - 190, 520, 380, 14,
                       fill=doc.vgrad(light(IRON, 0.25), dark(IRON)), stroke=line_col(IRON), width=3)]
    for x, y in ((-230, -160), (230, -160), (-230, 160), (230, 160)):
        plate += screw(doc, cx + x, cy + y, 9)
    shut = doc.group("shut")
    add(shut, plate)
    add(shut, doc.rrect(cx - 200, cy - 130, 400, 260, 10, fill=doc.vgrad(light(IRON, 0.15), IRON),
                        stroke=dark(IRON, -0.3), width=2))
    add(shut, doc.circle(cx, cy, 82, fill=dark(IRON, -0.2), stroke=dark(IRON, -0.45), width=2))
    add(shut, doc.circle(cx, cy, 30, fill=doc.rgrad(light(STEEL, 0.3), dark(STEEL)), stroke=line_col(STEEL),
                         width=2))
    opened = doc.group("open")
    add(opened, plate)
    add(opened, doc.rrect(cx - 200, cy - 130, 400, 260, 10, fill=doc.vgrad("#1c1a18", "#3a332c"),
                          stroke=dark(IRON, -0.45), width=3))
    add(opened, doc.rect(cx - 190, cy + 96, 380, 24, fill="#4a4036"))
    add(opened, doc.circle(cx, cy - 110, 10, fill=dark(STEEL), stroke=line_col(STEEL), width=2))
    # the cover plate, swung open to the left
    add(opened, doc.path(poly_d([(cx - 200, cy - 130), (cx - 248, cy - 108), (cx - 248, cy + 108),
                                 (cx - 200, cy + 130)]), fill=doc.hgrad(dark(IRON), light(IRON, 0.1)),
                         stroke=line_col(IRON), width=2))
    # the nut, turning a little further each frame and coming off the bolt at the end
    for f in range(1, 17):
        g = doc.group("nut%d" % f)
        lift = 0 if f == 1 else (f - 1) / 15
        r = 60 * (1 + 0.12 * lift)
        oy = -10 * lift
        if f == 16:
            add(g, doc.circle(cx, cy, 22, fill=doc.rgrad(light(STEEL, 0.3), dark(STEEL)), stroke=line_col(STEEL),
                              width=2))
            for k in range(5):
                add(g, seg(doc, cx - 18, cy - 12 + 6 * k, cx + 18, cy - 16 + 6 * k, dark(STEEL, -0.3), 1.5))
            continue
        add(g, doc.circle(cx + 6, cy + 10, r, fill="#000000", opacity=0.25 * (1 - lift * 0.5)))
        hexa = [(cx + r * math.cos(math.radians(60 * i + 24 * (f - 1) + 30)),
                 cy + oy + r * math.sin(math.radians(60 * i + 24 * (f - 1) + 30))) for i in range(6)]
        add(g, doc.path(poly_d(hexa), fill=doc.vgrad(light(STEEL, 0.35), dark(STEEL, -0.1)),
                        stroke=line_col(STEEL), width=3))
        for i in range(6):
            a, b = hexa[i], hexa[(i + 1) % 6]
            add(g, seg(doc, a[0] * 0.88 + cx * 0.12, a[1] * 0.88 + (cy + oy) * 0.12,
                            b[0] * 0.88 + cx * 0.12, b[1] * 0.88 + (cy + oy) * 0.12,
                            light(STEEL, 0.5), 1.5, opacity=0.8))
        add(g, doc.circle(cx, cy + oy, r * 0.4, fill=dark(STEEL, -0.35), stroke=line_col(STEEL), width=2))
        add(g, doc.circle(cx, cy + oy, r * 0.26, fill=doc.rgrad(light(STEEL, 0.2), dark(STEEL)),
                          stroke=line_col(STEEL), width=1.5))
        mark = rotate([(cx + r * 0.55, cy + oy)], 24 * (f - 1) + 30, cx, cy + oy)[0]
        add(g, doc.circle(mark[0], mark[1], 5, fill=RED, opacity=0.9))
    return doc.write(art_dir, "level2/nut.svg")


# ---------------------------------------------------------------------------- the boxes

def box_body(doc, cx, cy, colour, lid_open=False, w=580, h=420):
    x, y = cx - w / 2, cy - h / 2
    out = [doc.ellipse(cx, y + h + 4, w * 0.52, 18, fill="#000000", opacity=0.25)]
    if lid_open:
        out += [doc.path(poly_d([(x + 10, y + 70), (x + w - 10, y + 70), (x + w - 40, y - 30),
                                 (x + 40, y - 30)]), fill=doc.vgrad(dark(colour, -0.1), light(colour, 0.1)),
                         stroke=line_col(colour), width=3),
                doc.path(poly_d([(x + 60, y - 18), (x + w - 60, y - 18), (x + w - 44, y + 60),
                                 (x + 44, y + 60)]), fill=dark(colour, -0.35))]
    out += [doc.rrect(x, y + 70, w, h - 70, 12, fill=doc.vgrad(light(colour, 0.08), dark(colour, -0.12)),
                      stroke=line_col(colour), width=3)]
    if lid_open:
        out += [doc.path(poly_d([(x + 16, y + 70), (x + w - 16, y + 70), (x + w - 30, y + 140),
                                 (x + 30, y + 140)]), fill=doc.vgrad("#1e1a16", "#3b332a")),
                doc.rect(x + 30, y + 140, w - 60, h - 190, fill=doc.vgrad("#3b332a", "#2a241e"),
                         stroke=dark(colour, -0.4), width=2)]
    else:
        out += [doc.rrect(x - 8, y, w + 16, 86, 12, fill=doc.vgrad(light(colour, 0.22), colour),
                          stroke=line_col(colour), width=3),
                seg(doc, x + 6, y + 10, x + w - 6, y + 10, light(colour, 0.4), 3)]
    if not lid_open:
        for bx in (x + 40, x + w - 70):
            out.append(doc.rect(bx, y, 30, h, fill=BRASS, opacity=0.55))
    return out


def tap_turn(doc, cx, cy, r=7.5, colour="#5a4a2c"):
    """A tile's small turning arrow in its corner: a tap moves it on to its next piece."""
    a0, a1 = math.radians(150), math.radians(420)      # clockwise, three quarters round
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    tx, ty = -math.sin(a1), math.cos(a1)               # the way the arrow runs at its end
    nx, ny = math.cos(a1), math.sin(a1)
    head = [(x1 + 4.5 * tx, y1 + 4.5 * ty), (x1 + 4 * nx - 1.5 * tx, y1 + 4 * ny - 1.5 * ty),
            (x1 - 4 * nx - 1.5 * tx, y1 - 4 * ny - 1.5 * ty)]
    return [doc.path(f"M{x0:.2f} {y0:.2f} A{r} {r} 0 1 1 {x1:.2f} {y1:.2f}", stroke=colour, width=2.2,
                     opacity=0.85),
            doc.path(poly_d(head), fill=colour, opacity=0.85)]


def tile(doc, g, cx, cy, frame, size=70):
    """One pipe tile. The two frames of each straight pipe differ by the side of the valve. An
    empty tile is an open socket, dark inside, with the four mouths where a piece plugs in;
    every tile has a turning arrow in its top right corner (a tap puts the next piece in)."""
    half = size / 2
    add(g, doc.rrect(cx - half, cy - half, size, size, 8, fill=doc.vgrad("#f4efe2", "#d8cfba"),
                     stroke="#6b5e45", width=2))
    for sx, sy in ((-1, -1), (-1, 1), (1, 1)):
        add(g, doc.circle(cx + sx * (half - 8), cy + sy * (half - 8), 2.5, fill="#9b8c6c"))
    add(g, tap_turn(doc, cx + half - 11, cy - half + 11))
    if not PIPES[frame]:
        hole = half - 14
        add(g, doc.rrect(cx - hole, cy - hole, 2 * hole, 2 * hole, 5,
                         fill=doc.vgrad("#2a231a", "#4a3f30"), stroke="#5a4c36", width=1.5))
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            w, h = (14, 10) if dy == 0 else (10, 14)
            mx, my = cx + dx * (hole + 4), cy + dy * (hole + 4)
            add(g, doc.rect(mx - w / 2, my - h / 2, w, h, fill="#3a3124", stroke="#6b5e45", width=1))
        add(g, doc.rrect(cx - hole + 4, cy - hole + 4, 2 * hole - 8, 2 * hole - 8, 3, stroke="#cdbf9c",
                         width=1.2, opacity=0.5))
        return
    add(g, pipe(doc, cx, cy, half, frame, "#2c5f50", 24))
    add(g, pipe(doc, cx, cy, half, frame, light(GREEN, 0.1), 17))
    add(g, pipe(doc, cx, cy, half, frame, light(GREEN, 0.45), 4, 0.8))
    valve = {1: (-0.45, 0), 3: (0.45, 0), 2: (0, -0.45), 4: (0, 0.45)}.get(frame)
    if valve:
        vx, vy = cx + valve[0] * half, cy + valve[1] * half
        across = frame in (1, 3)
        add(g, doc.rect(vx - (5 if across else 15), vy - (15 if across else 5), 10 if across else 30,
                        30 if across else 10, fill=BRASS, stroke=line_col(BRASS), width=1.5))
        add(g, doc.circle(vx, vy, 4, fill=RED))
    else:
        add(g, doc.circle(cx, cy, 9, fill=BRASS, stroke=line_col(BRASS), width=1.5))


TILE_STEP = 74              # the tile lock's grid step; its tiles around the box's centre


def tile_pos(k):
    """Where tile k (1..24, six to a row) stands from the box's centre (BOX_AT)."""
    c, r = (k - 1) % 6, (k - 1) // 6
    return (c - 2.5) * TILE_STEP, (r - 1.5) * TILE_STEP + 10


def tile_frame(doc, g, cx, cy):
    """The tile lock's frame around (cx, cy), behind its 24 tiles, with the pipe's brass spouts:
    in above the first tile of row 1, out right of the last tile of row 2."""
    add(g, doc.rrect(cx - 250, cy - 200, 500, 400, 16, fill=doc.vgrad(dark(GREEN, -0.1), dark(GREEN, -0.35)),
                     stroke=line_col(GREEN), width=3))
    add(g, doc.rrect(cx - 228, cy - 150, 456, 308, 8, fill="#1d2a24"))
    x1, y1 = tile_pos(1)
    x2, y2 = tile_pos(12)
    add(g, doc.rect(cx + x1 - 13, cy + y1 - 72, 26, 36, fill=BRASS, stroke=line_col(BRASS), width=2))
    add(g, doc.rect(cx + x2 + 36, cy + y2 - 13, 36, 26, fill=BRASS, stroke=line_col(BRASS), width=2))
    for x, y in ((-230, -180), (230, -180), (-230, 180), (230, 180)):
        add(g, screw(doc, cx + x, cy + y, 7, BRASS))


def green_box_sheet(art_dir):
    from scenes import TILE_START
    doc = Doc()
    cx, cy = BOX_AT
    add(doc.group("shut"), box_body(doc, cx, cy - 10, GREEN))
    add(doc.group("open"), box_body(doc, cx, cy - 10, GREEN, lid_open=True))
    # the shut box's front: the tile lock itself, smaller, its tiles on their first faces (the
    # lock up close starts from them again on every look)
    g = doc.group("plate")
    px, py = cx, cy + 20
    inner = doc.group(None, parent=g, transform="translate(%.2f %.2f) scale(%.2f)" % (
        px - PLATE_SCALE * cx, py - PLATE_SCALE * cy, PLATE_SCALE))
    tile_frame(doc, inner, cx, cy)
    for k, f in enumerate(TILE_START, 1):
        dx, dy = tile_pos(k)
        tile(doc, inner, cx + dx, cy + dy, f)
    tile_frame(doc, doc.group("tileframe"), cx, cy)
    for f in range(1, 10):
        g = doc.group("tile%d" % f)
        tile(doc, g, 40, 40, f)
    return doc.write(art_dir, "level2/greenbox.svg")


PLATE_SCALE = 0.6           # the tile lock as the shut box's front shows it


BOARD_AT = (BOX_AT[0], BOX_AT[1] + 10)   # the maze board on the box (RB_mc's puzzle child)


def maze_wall(doc, x0, y0, x1, y1):
    """A block of red wall between the maze's ways, its bricks in rows."""
    out = [doc.rect(x0 + 3, y0 + 4, x1 - x0, y1 - y0, fill="#000000", opacity=0.3),
           doc.rect(x0, y0, x1 - x0, y1 - y0, fill=doc.vgrad(light(RED, 0.12), dark(RED)),
                    stroke="#5a1a14", width=2.5)]
    for k, y in enumerate(range(int(y0) + 18, int(y1) - 4, 18)):
        out.append(seg(doc, x0 + 2, y, x1 - 2, y, "#7a2a20", 1.5, opacity=0.6))
        for x in range(int(x0) + (20 if k % 2 else 38), int(x1) - 6, 36):
            out.append(seg(doc, x, y - 18, x, y, "#7a2a20", 1.5, opacity=0.6))
    return out


def red_blue_sheet(art_dir):
    doc = Doc()
    cx, cy = BOX_AT
    shut = doc.group("shut")
    add(shut, box_body(doc, cx, cy - 10, "#6b3f6e"))
    add(doc.group("open"), box_body(doc, cx, cy - 10, "#6b3f6e", lid_open=True))
    # the lid's face (its own link): half red, half blue, with a brass catch
    g = doc.group("face")
    fx, fy = cx, cy + 10
    add(g, doc.rrect(fx - 150, fy - 70, 150, 140, 10, fill=doc.vgrad(light(RED, 0.1), dark(RED)),
                     stroke=line_col(RED), width=2.5))
    add(g, doc.rrect(fx, fy - 70, 150, 140, 10, fill=doc.vgrad(light(BLUE, 0.1), dark(BLUE)),
                     stroke=line_col(BLUE), width=2.5))
    add(g, doc.rect(fx - 6, fy - 70, 12, 140, fill=BRASS, stroke=line_col(BRASS), width=1.5))
    add(g, knob(doc, fx, fy, 16))
    # the maze board: a slate floor in the box's blue frame (the reset areas draw the frame),
    # red walls, the start where the ball waits, the gem in its dead end and the flag
    bx, by = BOARD_AT
    g = doc.group("board")
    add(g, doc.rect(bx - 280, by - 180, 560, 360, fill=doc.vgrad("#3a3d44", "#24262b"), stroke=BRASS, width=4))
    for k in range(1, 14):
        add(g, seg(doc, bx - 280 + 40 * k, by - 180, bx - 280 + 40 * k, by + 180, "#ffffff", 1, opacity=0.04))
    for x0, y0, x1, y1 in WALLS:
        add(g, maze_wall(doc, bx + x0, by + y0, bx + x1, by + y1))
    sx, sy = maze_centre(CHECKS[1])
    add(g, doc.circle(bx + sx, by + sy, 24, fill="#1f9a4f", opacity=0.35))
    add(g, doc.circle(bx + sx, by + sy, 24, stroke="#7cf0a6", width=3))
    # a faint dotted trail out of the start, ending in a chevron: the ball is dragged along
    for k in range(4):
        add(g, doc.circle(bx + sx + 36 + 13 * k, by + sy, 3, fill="#7cf0a6", opacity=0.5 - 0.08 * k))
    tx = bx + sx + 36 + 13 * 4
    add(g, doc.path(f"M{tx - 5} {by + sy - 8} L{tx + 3} {by + sy} L{tx - 5} {by + sy + 8}", stroke="#7cf0a6",
                    width=3, opacity=0.35))
    gem(doc, g, bx + maze_centre(CHECKS[4])[0], by + maze_centre(CHECKS[4])[1], 1)
    fx, fy = maze_centre(CHECKS[9])
    flag(doc, g, bx + fx, by + fy, 1)
    add(doc.group("ball"), ball(doc, 360, 40, 12))
    return doc.write(art_dir, "level2/redblue.svg")


# ---------------------------------------------------------------------------- the dial locks

def locks_sheet(art_dir):
    doc = Doc()
    cx, cy = LOCKS_AT
    g = doc.group("shapelock")
    add(g, doc.rrect(cx - 254, cy - 140, 520, 300, 24, fill="#000000", opacity=0.25))
    add(g, doc.rrect(cx - 260, cy - 150, 520, 300, 24, fill=doc.vgrad(light(BRASS, 0.3), dark(BRASS)),
                     stroke=line_col(BRASS), width=3))
    add(g, doc.path(f"M{cx - 120} {cy - 150} L{cx - 120} {cy - 210} Q{cx - 120} {cy - 290} {cx} {cy - 290} "
                    f"Q{cx + 120} {cy - 290} {cx + 120} {cy - 210} L{cx + 120} {cy - 150}",
                    stroke=dark(STEEL), width=34, cap="butt"))
    add(g, doc.path(f"M{cx - 120} {cy - 150} L{cx - 120} {cy - 210} Q{cx - 120} {cy - 290} {cx} {cy - 290} "
                    f"Q{cx + 120} {cy - 290} {cx + 120} {cy - 210} L{cx + 120} {cy - 150}",
                    stroke=light(STEEL, 0.2), width=10, cap="butt"))
    for k in range(3):
        dx = cx - 150 + 150 * k
        add(g, doc.rrect(dx - 70, cy - 72, 140, 164, 16, fill=dark(BRASS, -0.35)))
        for i in range(k + 1):
            add(g, doc.circle(dx - 14 * k + 28 * i, cy - 104, 8, fill=INK))
    for x in (-230, 230):
        add(g, screw(doc, cx + x, cy + 120, 8, BRASS))
    g = doc.group("wheellock")
    add(g, doc.rrect(cx - 234, cy - 140, 480, 300, 24, fill="#000000", opacity=0.25))
    add(g, doc.rrect(cx - 240, cy - 150, 480, 300, 24, fill=doc.vgrad(light(IRON, 0.35), dark(IRON)),
                     stroke=line_col(IRON), width=3))
    for k in range(3):
        dx = cx - 130 + 130 * k
        add(g, doc.rrect(dx - 60, cy - 72, 120, 164, 14, fill=dark(IRON, -0.4)))
    add(g, doc.rect(cx - 230, cy + 6, 460, 8, fill=RED, opacity=0.7))
    for x in (-210, 210):
        add(g, screw(doc, cx + x, cy - 120, 8))
        add(g, screw(doc, cx + x, cy + 120, 8))
    add(g, doc.circle(cx, cy + 126, 12, fill=INK))
    # a shape dial's faces (drawn on a 140 x 160 sheet spot each)
    for f, fn in ((1, lambda x, y: star(doc, x, y, 42)), (2, lambda x, y: moon(doc, x, y, 38)),
                  (3, lambda x, y: sun(doc, x, y, 42))):
        gg = doc.group("shape%d" % f)
        x, y = 100 + 160 * (f - 1), 700
        add(gg, doc.rrect(x - 60, y - 70, 120, 140, 12, fill=doc.vgrad("#3b3026", "#1c150f"),
                          stroke="#0e0a06", width=3))
        add(gg, doc.rect(x - 56, y - 66, 112, 16, fill="#ffffff", opacity=0.08))
        add(gg, fn(x, y))
        add(gg, doc.rect(x - 56, y + 50, 112, 16, fill="#000000", opacity=0.25))
    gg = doc.group("wheel")
    x, y = 700, 700
    add(gg, doc.rrect(x - 50, y - 70, 100, 140, 12, fill=doc.vgrad("#b9b2a0", "#f8f4ea"), stroke="#3a342a", width=3))
    add(gg, doc.rect(x - 46, y - 24, 92, 48, fill="#fffdf6"))
    add(gg, doc.rect(x - 46, y - 66, 92, 30, fill="#000000", opacity=0.18))
    add(gg, doc.rect(x - 46, y + 36, 92, 30, fill="#000000", opacity=0.18))
    for k in (-1, 1):
        add(gg, seg(doc, x - 40, y + 46 * k, x + 40, y + 46 * k, "#8a8170", 2))
    return doc.write(art_dir, "level2/locks.svg")


# ---------------------------------------------------------------------------- the cuckoo clock

FACE_DY = -40               # the clock face's axis below the clock's origin
BIG_REST, SMALL_REST = 105, -145   # where the hands point as drawn (the close-up's rotation 0)


def pendulum_angle(f):
    if f <= 2:
        return 0
    return round(18 * math.sin(2 * math.pi * (f - 3) / 30))


def clock_body(doc, g, cx, cy):
    """The case of the cuckoo clock, its origin at (cx, cy)."""
    add(g, doc.path(poly_d([(cx - 160, cy - 160), (cx - 160, cy + 236), (cx + 164, cy + 236), (cx + 164, cy - 160)]),
                    fill="#000000", opacity=0.2))
    add(g, doc.rrect(cx - 170, cy - 170, 340, 410, 10, fill=doc.vgrad(light(WOOD_D, 0.12), dark(WOOD_D)),
                     stroke=line_col(WOOD_D), width=3))
    # the roof
    add(g, doc.path(poly_d([(cx - 196, cy - 156), (cx, cy - 280), (cx + 196, cy - 156), (cx + 172, cy - 146),
                            (cx, cy - 252), (cx - 172, cy - 146)]), fill=doc.vgrad(light(WOOD_D, 0.25), WOOD_D),
                    stroke=line_col(WOOD_D), width=3))
    add(g, doc.path(poly_d([(cx - 172, cy - 146), (cx, cy - 252), (cx + 172, cy - 146)]),
                    fill=dark(WOOD_D, -0.15)))
    # carved leaves over the face
    for side in (-1, 1):
        for k in range(3):
            lx, ly = cx + side * (60 + 34 * k), cy - 150 + 12 * k
            add(g, doc.path(f"M{lx} {ly} Q{lx + side * 26} {ly - 14} {lx + side * 36} {ly + 6} "
                            f"Q{lx + side * 18} {ly + 18} {lx} {ly} Z", fill="#4f7a3a", stroke="#2c4a20", width=1.5))
    # the window of the pendulum case
    add(g, doc.rrect(cx - 150, cy + 100, 300, 124, 8, fill=doc.vgrad("#2a1a0c", "#3b2614"),
                     stroke=line_col(WOOD_D), width=2))
    add(g, doc.path(f"M{cx - 140} {cy + 110} L{cx - 90} {cy + 110} L{cx - 140} {cy + 170} Z", fill="#ffffff",
                    opacity=0.06))
    add(g, doc.rect(cx - 160, cy + 92, 320, 8, fill=light(WOOD_D, 0.2)))
    for p in dial_face(doc, cx, cy + FACE_DY, 110):
        g.add(p)


def clock_sheet(art_dir):
    doc = Doc()
    cx, cy = CLOCK_AT
    clock_body(doc, doc.group("body"), cx, cy)
    fy = cy + FACE_DY
    # shut, the hands stand where the close-up's hands are drawn; open, at 4 o'clock
    # (with the close-up's grips on their tails, smaller)
    def hand(g, length, width, deg):
        add(g, hand_grip(doc, cx, fy, deg, width * 0.8, r0=7, r1=27, ridges=(13, 18, 23)))
        add(g, clock_hand(doc, length, width, deg, cx, fy))

    g = doc.group("hands-shut")
    hand(g, 58, 12, SMALL_REST)
    g = doc.group("hands-open")
    hand(g, 58, 12, 30)
    hand(g, 88, 9, -90)
    g = doc.group("axis")
    add(g, doc.circle(cx, fy, 9, fill=doc.rgrad(light(BRASS, 0.5), dark(BRASS)), stroke=line_col(BRASS), width=1.5))
    g = doc.group("big")
    hand(g, 88, 9, BIG_REST)
    # the cuckoo's little door at (0, -205): shut, then open with the bird out
    dx, dy = cx, cy - 205
    g = doc.group("cuckoo-shut")
    add(g, doc.rrect(dx - 40, dy - 30, 80, 60, 6, fill=doc.vgrad(light(WOOD_D, 0.3), WOOD_D), stroke=line_col(WOOD_D),
                     width=2))
    add(g, seg(doc, dx, dy - 28, dx, dy + 28, line_col(WOOD_D), 2))
    add(g, doc.circle(dx - 8, dy + 4, 3, fill=BRASS))
    add(g, doc.circle(dx + 8, dy + 4, 3, fill=BRASS))
    g = doc.group("cuckoo-open")
    add(g, doc.rrect(dx - 40, dy - 30, 80, 60, 6, fill="#1a0f06", stroke=line_col(WOOD_D), width=2))
    for side in (-1, 1):
        add(g, doc.path(poly_d([(dx + side * 40, dy - 30), (dx + side * 60, dy - 36), (dx + side * 60, dy + 36),
                                (dx + side * 40, dy + 30)]), fill=light(WOOD_D, 0.25), stroke=line_col(WOOD_D), width=2))
    add(g, bird(doc, dx, dy + 4))
    # the lower part: an empty chain with its hook, then the weight hung on it
    lx, ly = cx - 85, cy + 170
    g = doc.group("hook")
    add(g, chain(doc, lx, ly - 66, ly + 6))
    add(g, doc.path(f"M{lx} {ly + 6} q0 16 10 14 q8 -2 6 -12", stroke=IRON, width=4))
    g = doc.group("weight")
    add(g, chain(doc, lx, ly - 66, ly - 30))
    add(g, cone(doc, lx, ly + 4))
    # the pendulum: nothing, then hung, then swinging
    px, py = cx + 85, cy + 150
    g = doc.group("pend-empty")
    add(g, doc.circle(px, py - 44, 6, fill=BRASS, stroke=line_col(BRASS), width=1.5))
    add(g, doc.path(f"M{px} {py - 38} q0 10 6 10", stroke=BRASS, width=3))
    for a in sorted({pendulum_angle(f) for f in range(2, 63)}):
        g = doc.group("pend%s" % ("m%d" % -a if a < 0 else "%d" % a))
        rod = rotate([(px - 3, py - 44), (px + 3, py - 44), (px + 3, py + 40), (px - 3, py + 40)], -a, px, py - 44)
        add(g, doc.path(poly_d(rod), fill=BRASS, stroke=line_col(BRASS), width=1))
        bob = rotate([(px, py + 48)], -a, px, py - 44)[0]
        add(g, doc.circle(bob[0], bob[1], 20, fill=doc.rgrad(light(BRASS, 0.55), dark(BRASS), 0.35, 0.35, 0.75),
                          stroke=line_col(BRASS), width=2))
        add(g, doc.circle(px, py - 44, 6, fill=BRASS, stroke=line_col(BRASS), width=1.5))
    return doc.write(art_dir, "level2/clock.svg")


def pend_id(f):
    a = pendulum_angle(f)
    return "pend%s" % ("m%d" % -a if a < 0 else "%d" % a)


def clock_hand(doc, length, width, deg, cx, cy, fill=INK):
    return doc.path(poly_d(hand_points(length, width, deg, cx, cy)), fill=fill, stroke=light(fill, 0.3), width=1)


def chain(doc, x, y0, y1):
    out = []
    y = y0
    k = 0
    while y < y1:
        out.append(doc.ellipse(x, y + 5, 3 if k % 2 else 4.5, 6, stroke=dark(BRASS), width=2))
        y += 9
        k += 1
    return out


def cone(doc, x, y):
    out = [doc.path(poly_d([(x - 16, y - 34), (x + 16, y - 34), (x + 20, y), (x + 11, y + 30), (x - 11, y + 30),
                            (x - 20, y)]), fill=doc.hgrad(light(WOOD_D, 0.3), dark(WOOD_D)), stroke=line_col(WOOD_D),
                    width=2)]
    for row in range(5):
        yy = y - 26 + row * 11
        for k in range(3):
            xx = x - 10 + k * 10 + (5 if row % 2 else 0) - 2
            out.append(doc.path(f"M{xx - 5} {yy} Q{xx} {yy + 8} {xx + 5} {yy}", stroke=light(WOOD_D, 0.4), width=1.5))
    return out


def bird(doc, x, y):
    return [doc.ellipse(x, y, 30, 16, fill=doc.vgrad("#d9944a", "#a8642a"), stroke="#5a3414", width=2),
            doc.circle(x + 24, y - 10, 11, fill="#c27a38", stroke="#5a3414", width=2),
            doc.path(f"M{x + 33} {y - 12} l16 4 l-16 5 Z", fill="#f0b23a", stroke="#5a3414", width=1.2),
            doc.circle(x + 27, y - 13, 2.4, fill=INK),
            doc.path(f"M{x - 26} {y - 4} l-18 -8 l4 14 Z", fill="#8a4f22"),
            doc.path(f"M{x - 8} {y - 4} q10 -10 20 0", stroke="#5a3414", width=2)]


FACE_SCALE = 184 / 110      # the close-up of the clock's face against the clock in the room


def face_sheet(art_dir):
    """The clock-hands puzzle: the cuckoo clock of "page6" up close (the same case, roof and
    leaves, its face larger), the hands at their drawn angle, the bare arbor of the big hand."""
    doc = Doc()
    cx, cy = FACE_AT
    g = doc.group("face")
    s = FACE_SCALE
    body = doc.group(None, parent=g,
                     transform="translate(%.2f %.2f) scale(%.4f)" % (cx, cy - s * FACE_DY, s))
    clock_body(doc, body, 0, 0)
    # the case goes on down behind the strip: the pendulum's window is the room view's to show
    add(body, doc.rect(-166, 88, 332, 150, fill=doc.vgrad(dark(WOOD_D, 0.05), dark(WOOD_D))))
    g = doc.group("bighand")
    add(g, hand_grip(doc, cx, cy, BIG_REST, 16))
    add(g, clock_hand(doc, 160, 22, BIG_REST, cx, cy))
    g = doc.group("smallhand")
    add(g, hand_grip(doc, cx, cy, SMALL_REST, 20))
    add(g, clock_hand(doc, 104, 26, SMALL_REST, cx, cy))
    g = doc.group("axis")
    add(g, doc.circle(cx, cy, 14, fill=doc.rgrad(light(BRASS, 0.5), dark(BRASS)), stroke=line_col(BRASS), width=2))
    # the arbor with no hand on it: a square brass pin standing out of the small hand's hub
    g = doc.group("arbor")
    add(g, doc.circle(cx, cy, 17, fill=doc.rgrad(light(BRASS, 0.5), dark(BRASS)), stroke=line_col(BRASS), width=2))
    add(g, doc.rrect(cx - 8, cy - 8, 16, 16, 2, fill=doc.vgrad(light(STEEL, 0.4), dark(STEEL)),
                     stroke="#2a1c10", width=2))
    add(g, doc.circle(cx, cy, 30, stroke=light(BRASS, 0.3), width=2, opacity=0.7))
    return doc.write(art_dir, "level2/face.svg")


def nest_sheet(art_dir):
    """Inside the cuckoo's house: the little room where the bird lives, and a flap."""
    doc = Doc()
    cx, cy = NEST_AT
    g = doc.group("house")
    add(g, doc.rrect(cx - 200, cy - 150, 400, 300, 20, fill=doc.vgrad("#3a230f", "#1e1207"),
                     stroke=line_col(WOOD_D), width=4))
    add(g, doc.rrect(cx - 180, cy - 130, 360, 260, 14, fill=doc.vgrad("#5b3a1c", "#2e1c0c")))
    add(g, doc.rect(cx - 180, cy + 70, 360, 60, fill=doc.vgrad("#c9a36a", "#8f6a38")))
    for k in range(9):
        add(g, seg(doc, cx - 170 + 40 * k, cy + 76, cx - 160 + 40 * k, cy + 126, "#7a5a2e", 2))
    add(g, bird(doc, cx - 110, cy + 40))
    g = doc.group("flap")
    add(g, doc.rrect(cx - 120, cy - 40, 240, 120, 10, fill=doc.vgrad(light(WOOD_D, 0.3), WOOD_D),
                     stroke=line_col(WOOD_D), width=3))
    add(g, knob(doc, cx + 90, cy + 20, 10))
    for x in (-100, 100):
        add(g, screw(doc, cx + x, cy - 24, 5, BRASS))
    return doc.write(art_dir, "level2/nest.svg")


# ---------------------------------------------------------------------------- the door

def door_sheet(art_dir):
    doc = Doc()
    cx, cy = DOOR_AT
    x, y, w, h = cx - 160, cy - 250, 320, 500
    g = doc.group("shut")
    add(g, door_leaf(doc, x, y, w, h))
    add(g, door_lock(doc, cx + 110, cy + 5, 1.4))
    g = doc.group("ajar")
    add(g, doc.rect(x - 14, y - 14, w + 28, h + 14, fill="#4a2a14"))
    add(g, doc.rect(x, y, w, h, fill=doc.rgrad("#fff5d0", "#f2c66a", 0.7, 0.5, 0.8)))
    add(g, doc.path(poly_d([(x, y), (x + w * 0.72, y + 26), (x + w * 0.72, y + h - 10), (x, y + h)]),
                    fill=doc.hgrad("#3f6b55", dark("#3f6b55")), stroke=line_col("#3f6b55"), width=2))
    add(g, door_lock(doc, x + w * 0.6, cy + 5, 1.2))
    g = doc.group("open")
    add(g, doc.rect(x - 14, y - 14, w + 28, h + 14, fill="#4a2a14"))
    add(g, doc.rect(x, y, w, h, fill=doc.rgrad("#ffffff", "#f7d67e", 0.5, 0.45, 0.75)))
    add(g, doc.path(f"M{x} {y + h} L{x + w} {y + h} L{x + w + 80} {y + h + 60} L{x - 80} {y + h + 60} Z",
                    fill="#fff3c4", opacity=0.5))
    add(g, doc.path(poly_d([(x, y), (x + 36, y + 18), (x + 36, y + h - 6), (x, y + h)]),
                    fill=dark("#3f6b55", -0.2), stroke=line_col("#3f6b55"), width=2))
    # the lock close-up on "key_zoom": keyhole, then the key in, then turned
    lx, ly = LOCK_AT
    g = doc.group("lock")
    add(g, doc.rrect(lx - 214, ly - 192, 440, 400, 30, fill="#000000", opacity=0.25))
    add(g, doc.rrect(lx - 220, ly - 200, 440, 400, 30, fill=doc.vgrad(light(BRASS, 0.35), dark(BRASS)),
                     stroke=line_col(BRASS), width=4))
    add(g, doc.rrect(lx - 190, ly - 170, 380, 340, 22, stroke=light(BRASS, 0.4), width=3))
    for sx, sy in ((-180, -160), (180, -160), (-180, 160), (180, 160)):
        add(g, screw(doc, lx + sx, ly + sy, 10, BRASS))
    add(g, doc.circle(lx, ly - 30, 70, fill=dark(BRASS, -0.1), stroke=line_col(BRASS), width=2))
    g = doc.group("hole")
    add(g, doc.circle(lx, ly - 30, 32, fill="#120c06"))
    add(g, doc.path(f"M{lx - 16} {ly - 10} L{lx + 16} {ly - 10} L{lx + 24} {ly + 70} L{lx - 24} {ly + 70} Z",
                    fill="#120c06"))
    g = doc.group("keyin")
    add(g, doc.circle(lx, ly - 30, 32, fill="#120c06"))
    add(g, doc.rect(lx - 9, ly - 110, 18, 110, fill=doc.hgrad(light(GOLD, 0.3), dark(GOLD)), stroke=line_col(GOLD),
                    width=2))
    add(g, doc.circle(lx, ly - 132, 34, fill=doc.rgrad(light(GOLD, 0.5), dark(GOLD), 0.35, 0.35, 0.75),
                      stroke=line_col(GOLD), width=2.5))
    add(g, doc.circle(lx, ly - 132, 12, fill=dark(GOLD, -0.5)))
    g = doc.group("keyturned")
    add(g, doc.circle(lx, ly - 30, 32, fill="#120c06"))
    add(g, doc.rect(lx - 110, ly - 39, 110, 18, fill=doc.vgrad(light(GOLD, 0.3), dark(GOLD)), stroke=line_col(GOLD),
                    width=2))
    add(g, doc.circle(lx - 132, ly - 30, 34, fill=doc.rgrad(light(GOLD, 0.5), dark(GOLD), 0.35, 0.35, 0.75),
                      stroke=line_col(GOLD), width=2.5))
    add(g, doc.circle(lx - 132, ly - 30, 12, fill=dark(GOLD, -0.5)))
    add(g, doc.circle(lx + 120, ly - 140, 16, fill=doc.rgrad("#d7ffd9", "#3fbf5a", 0.4, 0.4, 0.7),
                      stroke="#1f6b30", width=2))
    return doc.write(art_dir, "level2/door.svg")


# ---------------------------------------------------------------------------- strip, buttons, panels

def ui_sheet(art_dir, slot_x, slot_y, slot):
    from items import mini_board, mini_book, mini_poster, photo_picture, purse_picture
    doc = Doc()
    g = doc.group("bar")
    add(g, doc.rrect(244, 584, 800, 130, 18, fill="#000000", opacity=0.3))
    add(g, doc.rrect(240, 578, 800, 130, 18, fill=doc.vgrad(light(WOOD_D, 0.15), dark(WOOD_D)),
                     stroke=line_col(WOOD_D), width=3))
    add(g, seg(doc, 256, 586, 1024, 586, light(WOOD_D, 0.35), 2))
    g = doc.group("slot")
    x, y = slot_x, slot_y
    h = slot / 2
    add(g, doc.rrect(x - h, y - h, slot, slot, 14, fill=doc.vgrad("#2a1a0d", "#4a2f18"), stroke="#1a0f06", width=2))
    add(g, doc.rrect(x - h + 5, y - h + 5, slot - 10, slot - 10, 10, stroke=light(WOOD_D, 0.25), width=1.5))
    for name, flip in (("prev", -1), ("next", 1)):
        g = doc.group(name)
        bx, by = 100 + (0 if flip < 0 else 120), 100
        add(g, doc.circle(bx + 2, by + 4, 44, fill="#000000", opacity=0.25))
        add(g, doc.circle(bx, by, 44, fill=doc.vgrad(light(BRASS, 0.35), dark(BRASS)), stroke=line_col(BRASS), width=3))
        add(g, doc.path(poly_d([(bx + flip * 18, by), (bx - flip * 12, by - 20), (bx - flip * 12, by + 20)]),
                        fill=WOOD_D, stroke=line_col(WOOD_D), width=2))
    g = doc.group("back")
    add(g, doc.rrect(362, 62, 76, 76, 20, fill="#000000", opacity=0.25))
    add(g, doc.rrect(360, 58, 76, 76, 20, fill=doc.vgrad(light(RED, 0.2), dark(RED)), stroke=line_col(RED), width=3))
    add(g, doc.path("M374 96 L396 74 L396 86 L420 86 L420 106 L396 106 L396 118 Z", fill="#fff7e6",
                    stroke=line_col(RED), width=1.5))
    g = doc.group("close")
    add(g, doc.circle(502, 102, 38, fill="#000000", opacity=0.25))
    add(g, doc.circle(500, 98, 38, fill=doc.vgrad(light(RED, 0.2), dark(RED)), stroke="#fff7e6", width=3))
    add(g, [seg(doc, 485, 83, 515, 113, "#fff7e6", 7), seg(doc, 515, 83, 485, 113, "#fff7e6", 7)])
    g = doc.group("plaque")
    add(g, doc.rrect(927, 16, 186, 46, 12, fill="#000000", opacity=0.25))
    add(g, doc.rrect(925, 13, 186, 46, 12, fill=doc.vgrad(light(WOOD_D, 0.1), dark(WOOD_D, -0.2)),
                     stroke=BRASS, width=2))
    g = doc.group("cover")
    add(g, doc.rect(0, 0, 1280, 576, fill=doc.vgrad("#1c120a", "#2e1e10")))
    px, py = PANEL_AT
    g = doc.group("card")
    add(g, doc.rrect(px - 294, py - 247, 600, 500, 22, fill="#000000", opacity=0.3))
    add(g, doc.rrect(px - 300, py - 255, 600, 500, 22, fill=doc.vgrad(light(WOOD, 0.1), dark(WOOD)),
                     stroke=line_col(WOOD), width=4))
    add(g, doc.rrect(px - 280, py - 235, 560, 460, 14, fill=doc.vgrad("#fbf4e0", "#eadbb6")))
    purse_picture(doc, doc.group("purse"), px, py + 20, (mini_poster, mini_book, mini_board))
    photo_picture(doc, doc.group("photo"), px, py + 20)
    return doc.write(art_dir, "level2/ui.svg")
