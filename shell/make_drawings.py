#!/usr/bin/env python3
"""Writes the shell's drawings: drawings/shell.json with its SVG sheets under art/shell/ of the
output folder (the level packages 11 and 12 are written by levels/level11 and levels/level12).

Run from anywhere:  python3 shell/make_drawings.py [--out DIR]
Without --out it writes into the repo's assets/. The output is deterministic: running it again
writes the same bytes.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from svgkit import (SKIN_BUTTON_SIZE, SKIN_VEIL, Doc, Drawing, art, at, child as place,  # noqa: E402
                    out_folder, rect_art, shade, skin_button, star_points as star, text_art, text_child)

OUT = out_folder(description="Writes the shell's drawings.")
W, H = 1280, 800
OPTIONS_AT = (1176, 16)   # the options button's corner: the back button's place, mirrored

# --- the shell's palette: a warm evening room, amber light, wood and cream -----------------------
INK = "#3d2216"          # outlines and dark text
WALL_TOP, WALL_BOT = "#5a2b3a", "#3a1c28"   # plum wallpaper
WALL_STRIPE = "#6a3546"
WOOD = "#9a5a32"
FLOOR_TOP, FLOOR_BOT = "#7a4526", "#4e2a16"
CREAM = "#fff1d6"
PARCHMENT_TOP, PARCHMENT_BOT = "#fff3dc", "#f2d7a8"
GOLD = "#ffc857"
AMBER = "#f39c2b"        # main buttons
TEAL = "#2a9d8f"         # second buttons
CORAL = "#e0604a"        # rate, close, leave
PLUM = "#8e4a7e"         # walkthrough
GREY = "#8a7a80"         # sound off, locked
GLOW = "#ffd98a"


# --- drawing-document helpers ----------------------------------------------------------------------
def text(x, y, w, h, t, size=24, fill=CREAM, align="center", bold=False, frames=None):
    return text_art(x, y, w, h, t, size, fill, align, bold, frames)


def sheet(doc, name):
    """Writes a sheet of the shell and returns its path under art/."""
    return doc.write(OUT.art, "shell/%s.svg" % name)


def raw(tag, **attrs):
    """An SVG element with attributes the kit has no helper for (fill-rule, transforms)."""
    body = " ".join('%s="%s"' % (k.rstrip("_").replace("_", "-"), v) for k, v in attrs.items())
    return "<%s %s/>" % (tag, body)


def num(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def pts(points):
    return " ".join(num(p) for p in points)


def rrect_d(x, y, w, h, r):
    """Path data of a rounded rectangle (for holes and rings with fill-rule evenodd)."""
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r,
                                     y + h, x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


# --- icons, each drawn in a box of side s centred on (cx, cy) --------------------------------------
def icon_play(doc, cx, cy, s, fill=CREAM):
    return doc.polygon([cx - s * 0.3, cy - s * 0.4, cx + s * 0.42, cy, cx - s * 0.3, cy + s * 0.4],
                       fill=fill, stroke=fill, width=s * 0.08)


def icon_star(doc, cx, cy, s, fill=GOLD):
    return doc.polygon(star(cx, cy, s * 0.5, s * 0.21), fill=fill, stroke=shade(fill, -0.45), width=2)


def icon_grid(doc, cx, cy, s, fill=CREAM):
    q = s * 0.4
    g = s * 0.08
    return [doc.rrect(cx - g / 2 - q + dx * (q + g), cy - g / 2 - q + dy * (q + g), q, q, q * 0.22, fill=fill)
            for dy in (0, 1) for dx in (0, 1)]


def icon_house(doc, cx, cy, s, fill=CREAM, door="#b85c1e"):
    return [doc.polygon([cx - s * 0.5, cy - s * 0.02, cx, cy - s * 0.46, cx + s * 0.5, cy - s * 0.02],
                        fill=fill, stroke=fill, width=s * 0.08),
            doc.rect(cx - s * 0.34, cy - s * 0.06, s * 0.68, s * 0.5, fill=fill),
            doc.rrect(cx - s * 0.1, cy + s * 0.12, s * 0.2, s * 0.32, s * 0.05, fill=door)]


def icon_speaker(doc, cx, cy, s, on, fill=CREAM):
    body = [doc.rrect(cx - s * 0.46, cy - s * 0.14, s * 0.2, s * 0.28, s * 0.04, fill=fill),
            doc.polygon([cx - s * 0.3, cy - s * 0.14, cx - s * 0.04, cy - s * 0.38, cx - s * 0.04, cy + s * 0.38,
                         cx - s * 0.3, cy + s * 0.14], fill=fill, stroke=fill, width=s * 0.05)]
    if on:
        for r in (0.18, 0.34):
            x0 = cx + s * 0.04
            body.append(doc.path("M%s %s A%s %s 0 0 1 %s %s" % (
                num(x0 + s * r * 0.7), num(cy - s * r * 0.9), num(s * r * 1.2), num(s * r * 1.2),
                num(x0 + s * r * 0.7), num(cy + s * r * 0.9)), stroke=fill, width=s * 0.08))
    else:
        x0, x1 = cx + s * 0.08, cx + s * 0.48
        body += [doc.line(x0, cy - s * 0.2, x1, cy + s * 0.2, "#7a1810", s * 0.13),
                 doc.line(x0, cy + s * 0.2, x1, cy - s * 0.2, "#7a1810", s * 0.13)]
    return body


def icon_video(doc, cx, cy, s, fill=CREAM, back=PLUM):
    return [doc.rrect(cx - s * 0.5, cy - s * 0.34, s, s * 0.68, s * 0.14, fill=fill),
            doc.polygon([cx - s * 0.12, cy - s * 0.18, cx + s * 0.2, cy, cx - s * 0.12, cy + s * 0.18], fill=back)]


def icon_arrow(doc, cx, cy, s, left, fill=CREAM):
    k = -1 if left else 1
    p = [cx - k * s * 0.42, cy - s * 0.12, cx + k * s * 0.02, cy - s * 0.12, cx + k * s * 0.02, cy - s * 0.36,
         cx + k * s * 0.46, cy, cx + k * s * 0.02, cy + s * 0.36, cx + k * s * 0.02, cy + s * 0.12,
         cx - k * s * 0.42, cy + s * 0.12]
    return doc.polygon(p, fill=fill, stroke=fill, width=s * 0.08)


def icon_cross(doc, cx, cy, s, fill=CREAM):
    d = s * 0.3
    return [doc.line(cx - d, cy - d, cx + d, cy + d, fill, s * 0.16), doc.line(cx - d, cy + d, cx + d, cy - d, fill, s * 0.16)]


def padlock(doc, cx, cy, s, body="#d9a441"):
    """A padlock with its shackle, s wide."""
    return [doc.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (
                num(cx - s * 0.3), num(cy), num(cy - s * 0.28), num(s * 0.3), num(s * 0.3),
                num(cx + s * 0.3), num(cy - s * 0.28), num(cy)), stroke="#b8b0a8", width=s * 0.13),
            doc.path("M%s %s V%s A%s %s 0 0 1 %s %s" % (
                num(cx - s * 0.3), num(cy - s * 0.1), num(cy - s * 0.28), num(s * 0.3), num(s * 0.3),
                num(cx + s * 0.05), num(cy - s * 0.57)), stroke="#e6e0da", width=s * 0.04),
            doc.rrect(cx - s * 0.5, cy - s * 0.05, s, s * 0.72, s * 0.12, fill=doc.vgrad(shade(body, 0.25), shade(body, -0.2)),
                      stroke=shade(body, -0.5), width=3),
            doc.rect(cx - s * 0.42, cy + s * 0.04, s * 0.84, s * 0.06, fill=shade(body, 0.4), opacity=0.6),
            doc.circle(cx, cy + s * 0.26, s * 0.09, fill=shade(body, -0.6)),
            doc.polygon([cx - s * 0.05, cy + s * 0.28, cx + s * 0.05, cy + s * 0.28, cx + s * 0.07, cy + s * 0.48,
                         cx - s * 0.07, cy + s * 0.48], fill=shade(body, -0.6))]


def door(doc, x, y, w, h, colour="#a4622f", ajar=0.0, light=GLOW, spill=True):
    """A panelled door in its frame; ajar > 0 opens it toward the viewer, showing the light behind."""
    parts = [doc.rect(x - 14, y - 14, w + 28, h + 14, fill=doc.vgrad(shade(colour, -0.15), shade(colour, -0.35))),
             doc.rect(x, y, w, h, fill=doc.vgrad(light, shade(light, -0.15)) if ajar else shade(colour, -0.6))]
    if ajar and spill:
        parts.append(doc.polygon([x, y + h, x + w, y + h, x + w * 1.6, y + h + 120, x - w * 0.2, y + h + 120],
                                 fill=light, opacity=0.25))
    dw = w * (1 - ajar)
    body = doc.vgrad(shade(colour, 0.12), shade(colour, -0.12))
    parts.append(doc.polygon([x, y, x + dw, y - (14 * ajar), x + dw, y + h + 14 * ajar, x, y + h],
                             fill=body, stroke=shade(colour, -0.45), width=2))
    px, pw = x + dw * 0.14, dw * 0.72
    for py, ph in ((y + h * 0.07, h * 0.36), (y + h * 0.52, h * 0.4)):
        parts.append(doc.rrect(px, py, pw, ph, 6, fill=shade(colour, -0.08), stroke=shade(colour, -0.3), width=2))
        parts.append(doc.line(px + 4, py + 4, px + pw - 4, py + 4, shade(colour, 0.3), 2))
    parts.append(doc.circle(x + dw * 0.86, y + h * 0.52, max(4, w * 0.04), fill=GOLD, stroke=shade(GOLD, -0.5), width=1.5))
    return parts


def key_shape(doc, x, y, s, fill=GOLD):
    """An old key lying flat, its bow at (x, y), s long."""
    o = shade(fill, -0.45)
    return [doc.circle(x, y, s * 0.18, fill=fill, stroke=o, width=2),
            doc.circle(x, y, s * 0.08, fill=shade(WALL_BOT, -0.2)),
            doc.rrect(x + s * 0.15, y - s * 0.045, s * 0.85, s * 0.09, s * 0.03, fill=fill, stroke=o, width=2),
            doc.rect(x + s * 0.78, y + s * 0.04, s * 0.07, s * 0.16, fill=fill, stroke=o, width=2),
            doc.rect(x + s * 0.9, y + s * 0.04, s * 0.07, s * 0.11, fill=fill, stroke=o, width=2)]


# --- a room behind the screens ---------------------------------------------------------------------
def wall(doc, top=WALL_TOP, bottom=WALL_BOT, stripe=WALL_STRIPE, floor_y=600):
    parts = [doc.rect(0, 0, W, floor_y, fill=doc.vgrad(top, bottom))]
    for i in range(0, W, 64):
        parts.append(doc.rect(i + 20, 0, 24, floor_y, fill=stripe, opacity=0.35))
        for j in range(40, floor_y - 20, 80):
            parts.append(doc.circle(i + 52 + (j // 80 % 2) * -32 + 16, j, 4, fill=stripe, opacity=0.6))
    parts += floor(doc, floor_y)
    return parts


def floor(doc, y0):
    parts = [doc.rect(0, y0, W, H - y0, fill=doc.vgrad(FLOOR_TOP, FLOOR_BOT))]
    for k, y in enumerate(range(y0 + 28, H, 36)):
        parts.append(doc.line(0, y, W, y, shade(FLOOR_BOT, -0.3), 2, opacity=0.5))
        for x in range((k * 170) % 340, W, 340):
            parts.append(doc.line(x, y - 36 if y - 36 > y0 else y0, x, y, shade(FLOOR_BOT, -0.3), 2, opacity=0.5))
    parts += [doc.rect(0, y0 - 18, W, 22, fill=doc.vgrad(shade(WOOD, 0.1), shade(WOOD, -0.25))),
              doc.rect(0, y0 - 18, W, 3, fill=shade(WOOD, 0.35)),
              doc.rect(0, y0 + 4, W, 8, fill="#000000", opacity=0.2)]
    return parts


def glow(doc, cx, cy, rx, ry, colour=GLOW, opacity=0.55, rings=18):
    """Light falling on a wall: flat translucent rings, brighter toward the middle. (A radial
    gradient with opacity looks smoother but costs several times more to rasterise.)"""
    a = 1 - (1 - opacity) ** (1.0 / rings)
    return [doc.ellipse(cx, cy, rx * (1 - k / float(rings)), ry * (1 - k / float(rings)), fill=colour, opacity=round(a, 3))
            for k in range(rings)]


# --- buttons ---------------------------------------------------------------------------------------
def button_sheet(name, w, h, colour, icon=None, r=None):
    """A raised rounded button w x h (its bottom lip inside the box); icon(doc, cx, cy, s) or None."""
    doc = Doc(w, h)
    r = r if r is not None else min(18, h * 0.3)
    lip = max(4, round(h * 0.07))
    doc.add(doc.rrect(2, lip + 1, w - 4, h - lip - 3, r, fill="#000000", opacity=0.28),
            doc.rrect(2, 2 + lip, w - 4, h - lip - 4, r, fill=shade(colour, -0.4)),
            doc.rrect(2, 2, w - 4, h - lip - 4, r, fill=doc.vgrad(shade(colour, 0.18), shade(colour, -0.12)),
                      stroke=shade(colour, -0.45), width=2.5),
            doc.rrect(8, 6, w - 16, (h - lip) * 0.26, r * 0.6, fill="#ffffff", opacity=0.16))
    if icon:
        doc.add(icon(doc))
    return sheet(doc, name)


def text_button(name, w, h, caption, colour, size, icon=None, frames=None):
    """A button symbol: its sheet, and its caption as the game's text (right of the icon)."""
    lip = max(4, round(h * 0.07))
    face = h - lip - 4
    s = face * 0.56
    icon_w = 0
    draw = None
    if icon:
        icon_w = face * 0.9
        draw = lambda doc: icon(doc, 14 + icon_w / 2, 2 + face / 2, s)
    src = button_sheet(name, w, h, colour, draw)
    tx = 14 + icon_w
    return {"name": name, "frames": 1, "art": [
        art(src),
        text(tx, 2, w - tx - 14, face, caption, size=size, fill=CREAM, bold=True)]}


def round_button(name, d, colour, icon):
    doc = Doc(d, d)
    c = d / 2
    doc.add(doc.circle(c, c + 3, c - 3, fill="#000000", opacity=0.3),
            doc.circle(c, c + 2, c - 4, fill=shade(colour, -0.4)),
            doc.circle(c, c - 1, c - 5, fill=doc.vgrad(shade(colour, 0.2), shade(colour, -0.12)),
                       stroke=shade(colour, -0.45), width=2.5),
            doc.ellipse(c, c * 0.55, c * 0.6, c * 0.28, fill="#ffffff", opacity=0.18),
            icon(doc, c, c - 1, d * 0.5))
    return sheet(doc, name)


drawing = Drawing()
symbols = drawing.symbols

# --- the screens' backgrounds ----------------------------------------------------------------------
def preloader_sheet():
    doc = Doc(W, H)
    doc.add(doc.rect(0, 0, W, H, fill=doc.vgrad("#4a2231", "#24101a")),
            glow(doc, 640, 330, 620, 360, opacity=0.18))
    g = doc.group("emblem")
    g.add(doc.circle(640, 170, 74, fill=doc.vgrad(shade(WOOD, 0.2), shade(WOOD, -0.3)), stroke=INK, width=3),
          doc.circle(640, 170, 60, fill=doc.vgrad("#3a1c28", "#2a1019")),
          key_shape(doc, 598, 170, 92))
    track = doc.group("track")
    track.add(doc.rrect(336, 446, 608, 32, 16, fill="#1c0b12", stroke=shade(GOLD, -0.35), width=2.5),
              doc.rrect(340, 450, 600, 24, 12, fill="#000000", opacity=0.35))
    return sheet(doc, "preloader")


def bar_sheet():
    doc = Doc(600, 24)
    doc.add(doc.rrect(0, 0, 600, 24, 12, fill=doc.vgrad(shade(GOLD, 0.3), shade(AMBER, -0.1))),
            doc.rrect(8, 3, 584, 7, 4, fill="#ffffff", opacity=0.35))
    return sheet(doc, "bar")


def title_sheet():
    doc = Doc(W, H)
    doc.add(wall(doc))
    doc.add(glow(doc, 640, 330, 560, 330, opacity=0.3))
    # the door ajar on the left, warm light coming through
    doc.add(glow(doc, 205, 420, 260, 300, opacity=0.45))
    doc.add(door(doc, 110, 250, 190, 350, ajar=0.35))
    # a side table with a lamp and a key on the right
    doc.add(doc.shadow(1070, 600, 130, 14))
    doc.add(glow(doc, 1070, 300, 200, 170, opacity=0.5))
    doc.add(doc.rect(980, 440, 16, 158, fill=shade(WOOD, -0.3)), doc.rect(1144, 440, 16, 158, fill=shade(WOOD, -0.3)),
            doc.rrect(950, 420, 240, 30, 8, fill=doc.vgrad(shade(WOOD, 0.2), shade(WOOD, -0.15)), stroke=shade(WOOD, -0.45), width=2),
            doc.rrect(985, 450, 170, 54, 6, fill=shade(WOOD, -0.1), stroke=shade(WOOD, -0.45), width=2),
            doc.circle(1070, 477, 6, fill=GOLD))
    doc.add(doc.rrect(1040, 392, 60, 28, 6, fill=doc.vgrad("#5fb3a8", "#2a7d72"), stroke="#1f5a52", width=2),
            doc.rect(1066, 300, 8, 94, fill="#6b4a2a"),
            doc.polygon([1010, 320, 1130, 320, 1105, 240, 1035, 240], fill=doc.vgrad("#ffe6a8", "#f0b95c"), stroke="#b07a2a", width=2))
    doc.add(key_shape(doc, 1120, 410, 60))
    # a wall clock over the door and a potted plant by the table
    doc.add(doc.circle(150, 140, 56, fill="#000000", opacity=0.2),
            doc.circle(146, 134, 56, fill=doc.vgrad(shade(WOOD, 0.2), shade(WOOD, -0.3)), stroke=INK, width=3),
            doc.circle(146, 134, 44, fill=doc.vgrad(CREAM, "#f0dcb8")))
    for k in range(12):
        a = math.radians(30 * k)
        r0 = 36 if k % 3 else 32
        doc.add(doc.line(146 + r0 * math.sin(a), 134 - r0 * math.cos(a), 146 + 40 * math.sin(a), 134 - 40 * math.cos(a), INK, 3 if k % 3 == 0 else 1.5))
    doc.add(doc.line(146, 134, 146 + 18, 134 - 14, INK, 4), doc.line(146, 134, 146 - 4, 134 - 32, INK, 3),
            doc.circle(146, 134, 4, fill=CORAL))
    doc.add(doc.shadow(882, 600, 60, 10))
    for a, c in ((-40, "#3f8f55"), (-15, "#4fa565"), (10, "#3a8050"), (35, "#4fa565"), (-62, "#3a8050"), (58, "#3f8f55")):
        t = math.radians(a)
        tipx, tipy = 882 + 86 * math.sin(t), 530 - 86 * math.cos(t)
        doc.add(doc.path("M882 538 Q%s %s %s %s Q%s %s 882 538 Z" % (
            num(882 + 54 * math.sin(t - 0.35)), num(538 - 54 * math.cos(t - 0.35)), num(tipx), num(tipy),
            num(882 + 54 * math.sin(t + 0.35)), num(538 - 54 * math.cos(t + 0.35))), fill=c, stroke=shade(c, -0.45), width=1.5))
    doc.add(doc.polygon([846, 530, 918, 530, 906, 598, 858, 598], fill=doc.vgrad("#d0704a", "#9a4a2e"), stroke="#5a2616", width=2),
            doc.rect(840, 522, 84, 14, fill="#c0603c", stroke="#5a2616", width=2))
    # the sign board the title is written on
    doc.add(doc.rect(395, 0, 8, 96, fill="#6b4a2a"), doc.rect(877, 0, 8, 96, fill="#6b4a2a"),
            doc.rrect(290 + 6, 90 + 10, 700, 250, 24, fill="#000000", opacity=0.25),
            doc.rrect(290, 90, 700, 250, 24, fill=doc.vgrad(shade(WOOD, 0.15), shade(WOOD, -0.25)), stroke=INK, width=4),
            doc.rrect(306, 106, 668, 218, 16, fill=doc.vgrad("#4a2231", "#2e1420"), stroke=shade(GOLD, -0.3), width=3))
    for x, y in ((320, 120), (960, 120), (320, 310), (960, 310)):
        doc.add(doc.circle(x, y, 6, fill=GOLD, stroke=INK, width=1.5))
    return sheet(doc, "title")


def select_back_sheet():
    """What shows through the level-select window: a lit shelf niche."""
    doc = Doc(W, H)
    doc.add(doc.rect(0, 0, W, H, fill=doc.vgrad("#4a2433", "#2a121d")),
            glow(doc, 650, 340, 520, 220, opacity=0.28))
    doc.add(doc.rect(250, 476, 780, 40, fill=doc.vgrad(shade(WOOD, -0.05), shade(WOOD, -0.4))),
            doc.rect(250, 476, 780, 4, fill=shade(WOOD, 0.3)))
    return sheet(doc, "select-back")


SEL_HOLE = (268, 194, 764, 320)   # the window the level tiles slide through


def select_frame_sheet():
    """The level-select wall with its window: drawn over the sliding strip, so tiles of other
    pages stay hidden behind the wall and never pass under the page arrows."""
    doc = Doc(W, H)
    hx, hy, hw, hh = SEL_HOLE
    hole = rrect_d(hx, hy, hw, hh, 22)
    floor_y = 600
    doc.add(raw("path", d="M0 0H%dV%dH0Z " % (W, floor_y) + hole, fill=doc.vgrad(WALL_TOP, WALL_BOT), fill_rule="evenodd"))
    fx0, fx1, fy0, fy1 = hx - 20, hx + hw + 20, hy - 20, hy + hh + 20   # the frame's outside
    for i in range(0, W, 64):
        x0, x1 = i + 20, i + 44
        for a, b in ((x0, min(x1, fx0)), (max(x0, fx1), x1)):       # beside the frame
            if b > a:
                doc.add(doc.rect(a, 0, b - a, floor_y, fill=WALL_STRIPE, opacity=0.35))
        a, b = max(x0, fx0), min(x1, fx1)                           # above and below it
        if b > a:
            doc.add(doc.rect(a, 0, b - a, fy0, fill=WALL_STRIPE, opacity=0.35),
                    doc.rect(a, fy1, b - a, floor_y - fy1, fill=WALL_STRIPE, opacity=0.35))
        for j in range(40, floor_y - 20, 80):
            cx = i + 52 + (j // 80 % 2) * -32 + 16
            if not (fx0 - 6 < cx < fx1 + 6 and fy0 - 6 < j < fy1 + 6) and not (384 < cx < 896 and 40 < j < 150):
                doc.add(doc.circle(cx, j, 4, fill=WALL_STRIPE, opacity=0.6))
    doc.add(floor(doc, floor_y))
    # the window's wooden frame
    ring = rrect_d(hx - 20, hy - 20, hw + 40, hh + 40, 34) + " " + hole
    doc.add(raw("path", d=rrect_d(hx - 14, hy - 10, hw + 40, hh + 40, 34) + " " + hole, fill="#000000", fill_opacity="0.25", stroke_opacity="0.25", fill_rule="evenodd"),
            raw("path", d=ring, fill=doc.vgrad(shade(WOOD, 0.2), shade(WOOD, -0.3)), stroke=INK, stroke_width="3", fill_rule="evenodd"),
            doc.rrect(hx - 4, hy - 4, hw + 8, hh + 8, 25, stroke=shade(WOOD, -0.5), width=3))
    for x, y in ((hx - 6, hy - 6), (hx + hw + 6, hy - 6), (hx - 6, hy + hh + 6), (hx + hw + 6, hy + hh + 6)):
        doc.add(doc.circle(x, y, 6, fill=GOLD, stroke=INK, width=1.5))
    # the heading's plaque
    doc.add(doc.rrect(396, 54, 500, 92, 20, fill="#000000", opacity=0.25),
            doc.rrect(390, 46, 500, 92, 20, fill=doc.vgrad(shade(WOOD, 0.15), shade(WOOD, -0.25)), stroke=INK, width=3),
            doc.rrect(402, 58, 476, 68, 12, fill=doc.vgrad("#4a2231", "#2e1420")))
    # small lamps either side of the window, where the page arrows are
    for cx in (100, 1180):
        doc.add(glow(doc, cx, 250, 120, 90, opacity=0.3),
                doc.rect(cx - 3, 196, 6, 40, fill="#6b4a2a"),
                doc.polygon([cx - 30, 250, cx + 30, 250, cx + 18, 214, cx - 18, 214], fill=doc.vgrad("#ffe6a8", "#f0b95c"), stroke="#b07a2a", width=2))
    return sheet(doc, "select-frame")


def complete_sheet():
    doc = Doc(W, H)
    doc.add(wall(doc, top="#2f4a3a", bottom="#1d3026", stripe="#3c5c49"))
    # the door wide open: daylight pours in
    doc.add(glow(doc, 640, 300, 640, 420, colour="#fff4c2", opacity=0.35))
    doc.add(door(doc, 1030, 230, 170, 370, colour="#a4622f", ajar=0.7, light="#fff4c2"))
    rnd = random.Random(11)
    colours = [GOLD, CORAL, TEAL, "#7fc8f8", "#f7a8c4", CREAM]
    for i in range(46):
        x, y = rnd.uniform(30, 1250), rnd.uniform(20, 580)
        if 300 < x < 980 and 240 < y < 540:
            continue
        c = colours[i % len(colours)]
        a = rnd.uniform(0, math.pi)
        dx, dy = 9 * math.cos(a), 9 * math.sin(a)
        doc.add(doc.line(x - dx, y - dy, x + dx, y + dy, c, 6))
    for x, y, s in ((180, 150, 46), (1080, 120, 38), (140, 470, 30), (230, 320, 24)):
        doc.add(icon_star(doc, x, y, s))
    # the score plaque behind the score
    doc.add(doc.rrect(346, 254, 600, 130, 26, fill="#000000", opacity=0.25),
            doc.rrect(336, 244, 608, 130, 26, fill=doc.vgrad(shade(WOOD, 0.15), shade(WOOD, -0.25)), stroke=INK, width=3),
            doc.rrect(350, 258, 580, 102, 18, fill=doc.vgrad("#4a2231", "#2e1420")),
            icon_star(doc, 372, 309, 30), icon_star(doc, 908, 309, 30))
    # a ribbon under the heading
    doc.add(doc.polygon([240, 80, 1040, 80, 1010, 118, 1040, 156, 240, 156, 270, 118], fill="#000000", opacity=0.2),
            doc.polygon([230, 70, 1050, 70, 1020, 108, 1050, 146, 230, 146, 260, 108], fill=doc.vgrad(shade(CORAL, 0.1), shade(CORAL, -0.2)), stroke=shade(CORAL, -0.5), width=3))
    return sheet(doc, "complete")


def host_sheet():
    doc = Doc(W, H)
    doc.add(doc.rect(0, 0, W, H, fill=doc.vgrad("#3a1c28", "#1e0d15")), glow(doc, 640, 400, 500, 300, opacity=0.15))
    return sheet(doc, "host")


preloader_src, title_src, back_src = preloader_sheet(), title_sheet(), select_back_sheet()
frame_src, complete_src, host_src = select_frame_sheet(), complete_sheet(), host_sheet()

# --- the shell's timeline ------------------------------------------------------------------------
main_art = [
    art(preloader_src, frames=[1, 2]),
    art(title_src, frames=[3, 3]),
    text(290, 130, 700, 90, "ROOM ESCAPE", size=72, fill=GOLD, bold=True, frames=[3, 3]),
    text(290, 230, 700, 50, "Find the way out of twelve locked rooms", size=26, fill=CREAM, frames=[3, 3]),
    art(back_src, frames=[4, 4]),
    art(host_src, frames=[5, 5]),
    art(complete_src, frames=[6, 6]),
    text(0, 70, W, 76, "Room escaped!", size=64, fill=CREAM, bold=True, frames=[6, 6]),
    text(0, 192, W, 50, "Your score", size=34, fill=GOLD, bold=True, frames=[6, 6]),
]
main_children = [
    place("preloader", "PreloaderClass", 0, 0, frames=[1, 1]),
    # title
    place("play_btn", "shell_playBtn", 490, 400, frames=[3, 3], hand=True),
    place("Rate_mc", "shell_rateBtn", 540, 560, frames=[3, 3], hand=True),
    # level select: the strip slides behind the wall's window, the buttons stand on the wall
    place("coml", "shell_coml", 0, 260, frames=[4, 4]),
    place("selectWall", "shell_selectWall", 0, 0, frames=[4, 4]),
    place("nextlevel", "shell_pagePrevBtn", 40, 320, frames=[4, 4], hand=True),
    place("prevlevel", "shell_pageNextBtn", 1120, 320, frames=[4, 4], hand=True),
    place("more_btn", "shell_moreBtn", 540, 620, frames=[4, 4], hand=True),
    # room host
    place("cont_mc", "shell_container", 0, 0, frames=[5, 5]),
    place("loader_mc", "shell_loader", 440, 330, frames=[5, 5], visible=False),
    place("options", "shell_optionsBtn", OPTIONS_AT[0], OPTIONS_AT[1], frames=[5, 5], hand=True),
    place("ophide", "shell_ophide", OPTIONS_AT[0], OPTIONS_AT[1], frames=[5, 5]),
    # level complete
    {"name": "levelscore_txt", "frames": [6, 6], "x": 340, "y": 260,
     "text": {"text": "0", "size": 84, "color": "#ffffff", "w": 600, "h": 110, "align": "center", "bold": True}},
    place("nextbtnn", "shell_nextBtn", 490, 420, frames=[6, 6], hand=True),
    place("Rate_mc", "shell_rateBtn", 400, 590, frames=[6, 6], hand=True),
    place("more_btn", "shell_moreBtn", 680, 590, frames=[6, 6], hand=True),
    # every screen: the options panel's blocker, the panel (room host), the exit dialog
    place("stopPanel", "shell_stopPanel", 0, 0, frames=[1, 6], visible=False),
    place("optionsPanel", "shell_optionsPanel", 560, -540.15, frames=[5, 5]),
    place("gamesClose_mc", "shell_exitDialog", 647, 1500, frames=[1, 6], visible=False),
]
symbols.append({"name": "Main", "class": "Main", "frames": 6,
                "labels": {"playPage": 3, "levelpage": 4, "addlevel": 5, "escapepage": 6},
                "art": main_art, "children": main_children})
symbols.append({"name": "shell_selectWall", "art": [
    art(frame_src),
    text(402, 58, 476, 68, "Choose a level", size=44, fill=GOLD, bold=True)]})

# --- preloader -------------------------------------------------------------------------------------
symbols.append({"name": "PreloaderClass", "class": "PreloaderClass", "frames": 1, "art": [
    text(0, 250, W, 90, "ROOM ESCAPE", size=64, fill=GOLD, bold=True)],
    "children": [
        place("bar_mc", "shell_bar", 340, 450),
        text_child("count_txt", 340, 496, 600, 40, "Loading 0%", 28, CREAM, bold=None)]})
symbols.append({"name": "shell_bar", "art": [art(bar_sheet())]})

# --- buttons -----------------------------------------------------------------------------------------
symbols.append(text_button("shell_playBtn", 300, 110, "PLAY", AMBER, 48, icon=icon_play))
symbols.append(text_button("shell_rateBtn", 200, 70, "Rate us", CORAL, 26, icon=icon_star))
symbols.append(text_button("shell_moreBtn", 200, 70, "More games", TEAL, 24))
symbols.append(text_button("shell_nextBtn", 300, 100, "Next", AMBER, 44,
                           icon=lambda d, cx, cy, s: icon_arrow(d, cx, cy, s, left=False)))
symbols.append({"name": "shell_pagePrevBtn", "art": [art(round_button(
    "shell_pagePrevBtn", 120, AMBER, lambda d, cx, cy, s: icon_arrow(d, cx, cy, s, left=True)))]})
symbols.append({"name": "shell_pageNextBtn", "art": [art(round_button(
    "shell_pageNextBtn", 120, AMBER, lambda d, cx, cy, s: icon_arrow(d, cx, cy, s, left=False)))]})
# The room host's options button in the top right corner: the levels' control button with a
# gear (the back button stands in the top left corner).
def options_sheet():
    doc = Doc(SKIN_BUTTON_SIZE + 4, SKIN_BUTTON_SIZE + 6)
    doc.add(at(skin_button(doc, "gear"), SKIN_BUTTON_SIZE / 2 + 1, SKIN_BUTTON_SIZE / 2))
    return sheet(doc, "shell_optionsBtn")


symbols.append({"name": "shell_optionsBtn", "art": [
    art(options_sheet(), x=-1), rect_art(0, 0, SKIN_BUTTON_SIZE, SKIN_BUTTON_SIZE, "#00000001")]})

# --- level select strip ------------------------------------------------------------------------------
def tile_sheet():
    doc = Doc(240, 240)
    opened = doc.group("open")
    o = "#8a4414"
    opened.add(doc.rrect(6, 12, 228, 226, 28, fill="#000000", opacity=0.3),
               doc.rrect(4, 4, 232, 226, 28, fill=doc.vgrad("#ffbe5c", "#e07b24"), stroke=o, width=3),
               doc.rrect(18, 18, 204, 198, 20, fill=doc.vgrad(PARCHMENT_TOP, PARCHMENT_BOT), stroke=shade("#e07b24", -0.2), width=2),
               doc.rrect(26, 22, 188, 40, 14, fill="#ffffff", opacity=0.35))
    opened.add(door(doc, 102, 40, 36, 54, colour="#a4622f"))
    opened.add(doc.rect(82, 94, 76, 4, fill=shade(WOOD, -0.3), opacity=0.5))
    locked = doc.group("locked")
    locked.add(doc.rrect(6, 12, 228, 226, 28, fill="#000000", opacity=0.3),
               doc.rrect(4, 4, 232, 226, 28, fill=doc.vgrad("#8e7c84", "#5b4a52"), stroke="#2e2228", width=3),
               doc.rrect(18, 18, 204, 198, 20, fill=doc.vgrad("#4f3e46", "#3a2c33"), stroke="#2e2228", width=2))
    locked.add(padlock(doc, 120, 92, 78, body="#b09a6a"))
    online = doc.group("online")   # a package level comes from the server: a cloud on its corner
    online.add(doc.circle(196, 40, 30, fill=TEAL, stroke=shade(TEAL, -0.45), width=2.5),
               doc.circle(186, 44, 10, fill=CREAM), doc.circle(199, 37, 12, fill=CREAM),
               doc.circle(210, 46, 8, fill=CREAM), doc.rect(186, 44, 24, 10, fill=CREAM))
    return sheet(doc, "level-tile")


tile_src = tile_sheet()
symbols.append({"name": "shell_coml", "children": [place("comlevel", "shell_comlevel", 60, -24.9)]})
strip_children = []
for page in range(1, 8):
    base = 1000 * (page - 1)
    for j, lvl in enumerate((2 * page - 1, 2 * page)):
        strip_children.append(place("levl%d" % lvl, "shell_levl%d" % lvl, base + 300 + 400 * j, 0, hand=False))
symbols.append({"name": "shell_comlevel", "children": strip_children})
for lvl in range(1, 15):
    a = [art(tile_src, "locked", frames=[1, 1]),
         text(18, 150, 204, 56, str(lvl), size=48, fill="#b9a6ad", bold=True, frames=[1, 1]),
         art(tile_src, "open", frames=[2, 2]),
         text(18, 110, 204, 100, str(lvl), size=84, fill=INK, bold=True, frames=[2, 2])]
    if lvl in (11, 12):
        a.append(art(tile_src, "online", frames=[2, 2]))
    symbols.append({"name": "shell_levl%d" % lvl, "frames": 2, "art": a})

# --- room host parts -------------------------------------------------------------------------------
def loader_sheet():
    doc = Doc(400, 140)
    doc.add(doc.rrect(6, 10, 392, 128, 22, fill="#000000", opacity=0.3),
            doc.rrect(2, 2, 392, 128, 22, fill=doc.vgrad(PARCHMENT_TOP, PARCHMENT_BOT), stroke=shade(WOOD, -0.3), width=4))
    # an hourglass with its sand running
    cx, cy = 70, 66
    glass = doc.vgrad("#e8f4f8", "#bcd6de")
    doc.add(doc.rrect(cx - 34, cy - 50, 68, 10, 4, fill=WOOD, stroke=INK, width=2),
            doc.rrect(cx - 34, cy + 40, 68, 10, 4, fill=WOOD, stroke=INK, width=2),
            doc.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
                cx - 26, cy - 40, cx - 26, cy - 10, cx - 4, cy - 6, cx - 4, cy,
                cx - 4, cy + 6, cx - 26, cy + 10, cx - 26, cy + 40) +
                " L%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
                cx + 26, cy + 40, cx + 26, cy + 10, cx + 4, cy + 6, cx + 4, cy,
                cx + 4, cy - 6, cx + 26, cy - 10, cx + 26, cy - 40), fill=glass, stroke="#6b8e98", width=2),
            doc.polygon([cx - 16, cy - 22, cx + 16, cy - 22, cx + 3, cy - 4, cx - 3, cy - 4], fill=GOLD),
            doc.rect(cx - 1.5, cy - 4, 3, 36, fill=GOLD),
            doc.polygon([cx - 22, cy + 40, cx + 22, cy + 40, cx + 8, cy + 26, cx - 8, cy + 26], fill=GOLD))
    return sheet(doc, "loader")


symbols.append({"name": "shell_container"})
# A blocker over the options button while a close-up is open: the veil, in the button's shape.
symbols.append({"name": "shell_ophide", "art": [
    {"type": "rrect", "x": -3, "y": -3, "w": SKIN_BUTTON_SIZE + 6, "h": SKIN_BUTTON_SIZE + 8,
     "r": 20, "fill": SKIN_VEIL}]})
symbols.append({"name": "shell_loader", "art": [
    art(loader_sheet()),
    text(120, 40, 260, 52, "Loading...", size=34, fill=INK, bold=True)]})
# The options panel's blocker takes every tap meant for the level beneath, and veils it as a
# close-up's blocker veils a room (a veil over the whole output lies in the renderer's base, so
# the panel's slide repaints only the panel).
symbols.append({"name": "shell_stopPanel", "art": [rect_art(0, 0, W, H, SKIN_VEIL)]})


def panel_sheet(name, w, h, with_band=True, extra=None):
    doc = Doc(w + 8, h + 12)
    doc.add(doc.rrect(8, 12, w - 4, h - 4, 26, fill="#000000", opacity=0.3),
            doc.rrect(2, 2, w - 4, h - 4, 26, fill=doc.vgrad(shade(WOOD, 0.15), shade(WOOD, -0.3)), stroke=INK, width=4),
            doc.rrect(18, 18, w - 36, h - 36, 16, fill=doc.vgrad(PARCHMENT_TOP, PARCHMENT_BOT), stroke=shade(WOOD, -0.35), width=2))
    if with_band:
        doc.add(doc.rrect(40, 26, w - 80, 56, 16, fill=doc.vgrad("#4a2231", "#2e1420")))
    for x, y in ((12, 12), (w - 14, 12), (12, h - 14), (w - 14, h - 14)):
        doc.add(doc.circle(x, y, 5, fill=GOLD, stroke=INK, width=1.5))
    if extra:
        doc.add(extra(doc))
    return sheet(doc, name)


panel_children = [
    place("closeOp", "shell_closeBtn", 298, -238, hand=True),
    place("menuBtn", "shell_menuBtn", -140, -150),
    place("levelSelectBtn", "shell_levelSelectBtn", -140, -60),
    place("sound", "shell_soundBtn", -140, 30),
    place("walk_mc", "shell_walkBtn", -140, 120, hand=True),
]
symbols.append({"name": "shell_optionsPanel", "art": [
    art(panel_sheet("options-panel", 560, 480), x=-200, y=-248),
    text(-160, -222, 480, 56, "Options", size=40, fill=GOLD, bold=True)],
    "children": panel_children})
# the close button sits on the panel's corner, a round red badge with a cross
symbols.append({"name": "shell_closeBtn", "art": [art(round_button("shell_closeBtn", 76, CORAL, icon_cross), x=-4, y=-16)]})
symbols.append(text_button("shell_menuBtn", 440, 72, "Main menu", AMBER, 30, icon=icon_house))
symbols.append(text_button("shell_levelSelectBtn", 440, 72, "Level select", AMBER, 30, icon=icon_grid))
symbols.append(text_button("shell_walkBtn", 440, 72, "Walkthrough video", PLUM, 30, icon=icon_video))
sound_on = text_button("shell_soundOn", 440, 72, "Sound: on", TEAL, 30,
                       icon=lambda d, cx, cy, s: icon_speaker(d, cx, cy, s, True))
sound_off = text_button("shell_soundOff", 440, 72, "Sound: off", GREY, 30,
                        icon=lambda d, cx, cy, s: icon_speaker(d, cx, cy, s, False))
symbols.append({"name": "shell_soundBtn", "frames": 2,
                "art": [dict(a, frames=[1, 1]) for a in sound_on["art"]] +
                       [dict(a, frames=[2, 2]) for a in sound_off["art"]]})

symbols.append({"name": "shell_exitDialog", "art": [
    art(panel_sheet("exit-dialog", 560, 400, extra=lambda d: door(d, 262, 172, 40, 64, ajar=0.4, spill=False)), x=-287, y=-181),
    text(-247, -155, 480, 56, "Exit the game?", size=40, fill=CREAM, bold=True),
    text(-287, -70, 560, 44, "See you soon!", size=28, fill=INK)],
    "children": [place("yes_btn", "shell_yesBtn", -247, 70, hand=True),
                 place("no_btn", "shell_noBtn", 33, 70, hand=True)]})
symbols.append(text_button("shell_yesBtn", 200, 90, "Yes", CORAL, 40))
symbols.append(text_button("shell_noBtn", 200, 90, "No", TEAL, 40))


# --- a level not built yet: a room still being done up ----------------------------------------------
def placeholder_sheet():
    doc = Doc(W, H)
    plaster = "#cdbba4"
    doc.add(doc.rect(0, 0, W, 560, fill=doc.vgrad(shade(plaster, 0.1), shade(plaster, -0.2))))
    for x, y, w, h in ((90, 210, 220, 140), (830, 120, 160, 110), (1010, 300, 180, 150)):
        doc.add(doc.rrect(x, y, w, h, 30, fill=shade(plaster, 0.25), opacity=0.7))
    doc.add(doc.rect(0, 560, W, 240, fill=doc.vgrad("#a88a64", "#7a6040")))
    for y in range(590, H, 44):
        doc.add(doc.line(0, y, W, y, "#5e4a30", 2, opacity=0.5))
    doc.add(doc.rect(0, 556, W, 8, fill="#8a7a66"))
    # a bare bulb on its flex
    bx = 410
    doc.add(glow(doc, bx, 200, 360, 240, opacity=0.4),
            doc.line(bx, 0, bx, 160, "#2a2a2a", 3),
            doc.rect(bx - 10, 158, 20, 16, fill="#7a7a7a"),
            doc.ellipse(bx, 190, 18, 22, fill=doc.rgrad("#ffffff", "#ffe08a")))
    # a door without its paint, closed
    doc.add(door(doc, 540, 200, 200, 360, colour="#b89a78"))
    # dust sheet over a chair, a ladder, a paint tin with a brush
    doc.add(doc.shadow(250, 626, 130, 16),
            doc.path("M140 630 C130 560 150 480 200 450 C230 430 290 430 320 450 C360 480 370 560 365 630 Z",
                     fill=doc.vgrad("#f4efe6", "#d6cdbd"), stroke="#a89e8c", width=2),
            doc.path("M180 500 C200 540 190 590 200 628", stroke="#c2b8a6", width=3),
            doc.path("M300 470 C290 530 310 580 300 628", stroke="#c2b8a6", width=3))
    lx = 920
    doc.add(doc.shadow(lx + 90, 650, 120, 12),
            doc.line(lx, 650, lx + 60, 250, "#a8a8a8", 10), doc.line(lx + 180, 650, lx + 120, 250, "#a8a8a8", 10))
    for k in range(1, 6):
        t = k / 6.0
        doc.add(doc.line(lx + 60 * (1 - t) + 4, 650 - 400 * (1 - t), lx + 180 - 60 * (1 - t) - 4, 650 - 400 * (1 - t), "#bdbdbd", 7))
    doc.add(doc.shadow(1170, 662, 50, 8),
            doc.rect(1130, 600, 80, 60, fill=doc.hgrad("#6f8fa8", "#4a6880"), stroke="#2e4254", width=2),
            doc.ellipse(1170, 600, 40, 8, fill="#e8e0d0", stroke="#2e4254", width=2),
            doc.rect(1190, 560, 10, 44, fill="#a0683a"), doc.rect(1186, 600, 18, 14, fill="#c0c0c0"))
    return sheet(doc, "placeholder")


symbols.append({"name": "shell_levelPlaceholder",
                "art": [art(placeholder_sheet())],
                "children": [text_child("caption_txt", 340, 60, 600, 80, "Level", 60, INK)]})


drawing.write(OUT, "shell")
