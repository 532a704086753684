#!/usr/bin/env python3
"""Writes assets/drawings/level10.json: the drawings of level 10, the living room seen in two
views that zoom in place.

Run from anywhere:  python3 levels/level10/make_drawing.py
The art is placeholder drawing: captioned boxes, so every prop, pick-up, item icon, panel and
frame can be told apart and read on screen.

How the zoom shapes the drawing: each view's background rests at (0, 0), scale 1, and a zoom
hotspot at (x, y) with factor f shows the background's point (x, y) at scale f in the middle of
the 1147 x 659 view. So everything a zoom shows is drawn at screen size (a 1147 x 659 "close
view" centred on 0, 0) and placed in the background at the hotspot's point with scale 1 / f:
at rest it is small, zoomed it fills the view and its captions read crisply.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from drawkit import box, ellipse, flat, line, rect, rrect, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level10.json"))

SYMBOLS = []
VIEW_W, VIEW_H = 1147, 659

# ---------------------------------------------------------------------------- primitives


def child(name, symbol, x=0, y=0, frames=None, scale=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    if scale is not None:
        c["scaleX"] = c["scaleY"] = scale
    c.update(kw)
    return c


def still(**kw):
    """Placement flags of a picture that takes no taps."""
    kw.update(mouseEnabled=False, mouseChildren=False)
    return kw


def symbol(name, art=(), children=(), frames=1, cls=None, labels=None, autoplay=False):
    s = {"name": name, "frames": frames, "art": flat(*art), "children": list(children)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    if autoplay:
        s["autoplay"] = True
    SYMBOLS.append(s)
    return name


def centred(w, h, fill, caption, size=18, ink="#ffffff", stroke="#000000", frames=None):
    return box(-w / 2, -h / 2, w, h, fill, caption, size, ink, stroke, frames)


def per_frame(captions, x, y, w, h, size, ink="#ffffff"):
    return [text(x, y, w, h, t, size, ink, "center", True, [f, f]) for f, t in captions.items()]


# ---------------------------------------------------------------------------- items

ITEMS = {  # number -> (name, colour)
    1: ("Corkscrew", "#7b7d7d"),
    2: ("Remote", "#212f3d"),
    3: ("Wire cutters", "#c0392b"),
    4: ("Battery A", "#d4ac0d"),
    5: ("Antenna", "#5d6d7e"),
    6: ("Paper", "#f5f5dc"),
    7: ("Pouch", "#6e2c00"),
    8: ("Battery B", "#b9770e"),
    9: ("Memory card", "#1abc9c"),
    10: ("Ink dropper", "#1b2631"),
    11: ("Bottle", "#196f3d"),
    12: ("Power cable", "#17202a"),
    13: ("DOOR KEY", "#f1c40f"),
}
ICON_FRAMES = {  # panel items: the captions of their icon frames
    2: ["Remote", "Remote\n1 battery", "Remote\n2 batteries"],
    6: ["Paper", "Paper\n(painted)"],
    7: ["Pouch", "Pouch\n(open)"],
    11: ["Bottle\n(corked)", "Bottle\n(cork out)", "Bottle\n(empty)"],
}


def ink_for(colour):
    return "#17202a" if colour in ("#f5f5dc", "#f1c40f", "#d4ac0d") else "#ffffff"


def icon(n):
    name, colour = ITEMS[n]
    caps = ICON_FRAMES.get(n, [name])
    art = []
    for f, cap in enumerate(caps, 1):
        fr = [f, f]
        art.append(rrect(-44, -44, 88, 88, 12, colour, "#ffffff", 3, fr))
        art.append(text(-42, -42, 84, 18, "#%d" % n, 13, "#999999", frames=fr))
        art.append(text(-43, -22, 86, 56, cap, 13 if len(cap) <= 10 else 11, ink_for(colour),
                        bold=True, frames=fr))
    return symbol("l10_icon%d" % n, art, frames=len(caps))


def pickup(n, w=220, h=130, hint="(tap to take)"):
    """A pick-up, drawn at screen size; its name object<N> comes with its placement."""
    name, colour = ITEMS[n]
    ink = ink_for(colour)
    return symbol("l10_object%d" % n, [
        rrect(-w / 2, -h / 2, w, h, 16, colour, "#ffffff", 4),
        text(-w / 2 + 4, -h / 2 + 12, w - 8, 50, name, 30, ink, bold=True),
        text(-w / 2 + 4, h / 2 - 46, w - 8, 34, hint, 22, ink),
    ])


for n in ITEMS:
    icon(n)
    pickup(n)


def use_spot(name, w, h, caption, size=22, ink="#f9e79f"):
    """A use hotspot, drawn at screen size: a yellow frame with its instruction."""
    return symbol(name, [rect(-w / 2, -h / 2, w, h, "#f4d03f30", "#f4d03f", 4),
                         text(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, caption, size, ink,
                              bold=True)])


def opener(name, w, h, caption, size=24, fill="#a04040"):
    """A drawn part that opens something on a tap."""
    return symbol(name, [rrect(-w / 2, -h / 2, w, h, 12, fill, "#ffffff", 3),
                         text(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, caption, size,
                              bold=True)])


# ---------------------------------------------------------------------------- the TV (view 1)

use_spot("l10_hitobj7", 220, 120, "ANTENNA SOCKET\nuse an item here")
use_spot("l10_hitobj8", 220, 120, "CARD SLOT\nuse an item here")
TV = {1: "TV: dark\n(no power)", 2: "TV: snow and hiss...\nno antenna",
      3: "TV: a menu:\n\"INSERT MEMORY CARD\"", 4: "TV: loading the card...",
      5: "TV: the card shows\nKEYPAD CODE  8 8 2"}
tv_art = [rrect(-320, -300, 640, 330, 18, "#1c2833", "#aab7b8", 6),
          rect(-290, -280, 580, 270, "#000000"),
          rect(-290, -280, 580, 270, "#5dade2", frames=[2, 2]),
          rect(-290, -280, 580, 270, "#2e4053", frames=[3, 4]),
          rect(-290, -280, 580, 270, "#f9e79f", frames=[5, 5])]
for f, t in TV.items():
    tv_art.append(text(-280, -270, 380 if f in (2, 3) else 560, 250, t, 34,
                       "#17202a" if f == 5 else "#ffffff", bold=True, frames=[f, f]))
# The cabinet under the TV: a left door (items 3 and 4) and a right door (item 5).
CAB = [rrect(-300, -130, 600, 260, 10, "#6e2c00", "#ffffff", 4),
       text(-290, -126, 580, 30, "TV CABINET", 24, bold=True)]
CAB += [line([0, -100, 0, 125], "#ffffff", 3, [1, 1]),
        text(-290, -60, 280, 120, "left door\n(shut)", 26, frames=[1, 1]),
        text(10, -60, 280, 120, "right door\n(shut)", 26, frames=[1, 1]),
        rect(-290, -96, 580, 220, "#d0a070", frames=[2, 3]),
        text(-290, -96, 580, 30, "open: the left side", 22, "#3e2723", bold=True, frames=[2, 2]),
        text(-290, -96, 580, 30, "open: the right side", 22, "#3e2723", bold=True,
             frames=[3, 3])]
symbol("_223323copy2_2967", CAB,
       [child("object3", "l10_object3", -150, -22, [2, 2], 0.6, hand=True),
        child("object4", "l10_object4", -150, 70, [2, 2], 0.6, hand=True),
        child("object5", "l10_object5", 150, 30, [3, 3], 0.9, hand=True)],
       frames=3, cls="_223323copy2_2967")
symbol("fdhgjhfkjgk_2965", tv_art,
       [child("tv1", "_223323copy2_2967", 0, 160),
        child("hitobj7", "l10_hitobj7", 170, -150, [2, 2], hand=True),
        child("hitobj8", "l10_hitobj8", 170, -150, [3, 3], hand=True)],
       frames=5, cls="fdhgjhfkjgk_2965")

# ---------------------------------------------------------------------------- close views
# Each zoom region: the close view's decor (screen size), and what the background places in it.


def decor(name, title, colour, lines="", size=30):
    art = [rect(-VIEW_W / 2, -VIEW_H / 2, VIEW_W, VIEW_H, colour),
           rect(-VIEW_W / 2, -VIEW_H / 2, VIEW_W, 50, "#00000066"),
           text(-VIEW_W / 2 + 10, -VIEW_H / 2 + 6, VIEW_W - 20, 40, title, 28, bold=True)]
    if lines:
        art.append(text(-VIEW_W / 2 + 60, -200, VIEW_W - 120, 400, lines, size, bold=True))
    return symbol(name, art)


# View 1: hotspot number -> (factor, centre, caption, decor title, colour, decor text)
VIEW1 = {
    1: (8, (101.5, 321), "Bookshelf", "The bookshelf", "#6e4b2a", ""),
    2: (8, (321.5, 341), "Armchair", "The armchair", "#7d3c98", ""),
    3: (3, (201, 120), "TV corner", "The TV corner", "#34495e", ""),
    4: (9, (1063.5, 46.5), "Clock", "The wall clock", "#566573",
        "It stopped at ten past ten.\nNothing else to see."),
    5: (4.8, (854.5, 78.5), "Window", "The window", "#2e86c1",
        "Rain on the glass. The window is nailed shut."),
    6: (4, (563.5, 92.5), "Painting", "The painting", "#7e5109",
        "A ship at sea. Behind it: only wallpaper."),
    7: (9, (1063.5, 146.5), "Switch", "The light switch", "#717d7e",
        "Click. Click. Nothing happens."),
    8: (7, (102, 587), "Plant", "The potted plant", "#196f3d",
        "Plastic leaves, dry soil. Nothing buried."),
    9: (6, (515.5, 575), "Rug", "The rug", "#922b21", "Nothing under the rug."),
    10: (8, (551.5, 291), "Calendar", "The calendar", "#f5eef8",
         "Note: \"The TV needs POWER first,\nthen its ANTENNA, then the CARD.\"", 34),
    11: (3, (946, 539), "Sofa", "The sofa", "#5b2c6f",
         "Soft cushions. Something rattles in the\nother room (the second view)."),
    12: (9, (843.5, 256.5), "Radiator", "The radiator", "#aab7b8", "Warm. Nothing else."),
}
# View 2: hotspot number -> (factor, centre, caption, decor title, colour, decor text)
VIEW2 = {
    1: (5, (144.5, 96), "Lamp", "The lamp", "#4a235a", ""),
    2: (9, (683.5, 96.5), "Note", "A note on the wall", "#fdebd0",
        "\"Paint the paper and its\nnumbers open the case.\""),
    3: (4, (973.5, 102.5), "Door", "The door", "#3e2723", ""),
    4: (4, (583.5, 542.5), "Case", "The case", "#1f618d", ""),
    5: (4, (973.5, 312.5), "Keypad box", "The keypad box", "#1b2631", ""),
    6: (5, (434.5, 96), "Wire", "The wire on the wall", "#424949", ""),
    7: (7, (122, 527), "Side table", "The side table", "#784212", ""),
    8: (7, (382, 347), "Mirror", "The mirror", "#85929e", "You look tired. Get out of here."),
}


def region_kids(view, table):
    """The decor of each region and its hotspot, for the background and for the level."""
    kids = []
    for n, row in table.items():
        f, (cx, cy), caption, title, colour, lines = row[:6]
        size = row[6] if len(row) > 6 else 30
        d = decor("l10_v%d_decor%d" % (view, n), title, colour, lines, size)
        kids.append(child("decor%d" % n, d, cx, cy, scale=1.0 / f, **still()))
    return kids


def at(table, n, dx=0, dy=0):
    """The background point of close-view offset (dx, dy) in region n, and its scale."""
    f, (cx, cy) = table[n][0], table[n][1]
    return cx + dx / f, cy + dy / f, 1.0 / f


def put(table, n, name, sym, dx=0, dy=0, **kw):
    x, y, s = at(table, n, dx, dy)
    return child(name, sym, x, y, scale=s, **kw)


def zoom_hotspots(view, table):
    kids = []
    for n, row in table.items():
        f, (cx, cy), caption = row[0], row[1], row[2]
        w, h = VIEW_W / f, VIEW_H / f
        s = symbol("l10_v%d_hit%d" % (view, n), [
            rect(-w / 2, -h / 2, w, h, "#ffffff10", "#ffffffcc", 2),
            rect(-w / 2, -h / 2, w, 20, "#000000aa"),
            text(-w / 2 + 3, -h / 2 + 2, w - 6, 16, "%s (tap)" % caption, 12, bold=True),
            text(-w / 2 + 3, h / 2 - 16, w - 6, 14, "zoom x%g" % f, 10, "#dddddd"),
        ])
        kids.append(child("hit%d" % n, s, cx, cy, [view + 1, view + 1], hand=True))
    return kids


def room_art(title, wall, floor):
    return [rect(0, 0, VIEW_W, 470, wall), rect(0, 470, VIEW_W, VIEW_H - 470, floor),
            text(420, 200, 320, 40, title, 22, "#ffffff88", bold=True)]


# ---------------------------------------------------------------------------- view 1

opener("l10_hita1", 280, 230, "LEFT DOOR\n(tap to open)", 28)
opener("l10_hita2", 280, 230, "RIGHT DOOR\n(tap to open)", 28)
use_spot("l10_hitobj6", 200, 150, "POWER SOCKET\n(TV unplugged)\nuse an item here", 22)
v1 = region_kids(1, VIEW1)
v1 += [put(VIEW1, 1, "object1", "l10_object1", 0, 60, hand=True),
       put(VIEW1, 2, "object2", "l10_object2", 0, 60, hand=True),
       put(VIEW1, 3, "tv", "fdhgjhfkjgk_2965", -120, 30),
       put(VIEW1, 3, "hita1", "l10_hita1", -265, 190, hand=True),
       put(VIEW1, 3, "hita2", "l10_hita2", 25, 190, hand=True),
       put(VIEW1, 3, "hitobj6", "l10_hitobj6", 380, -120, hand=True)]
symbol("Symbol16copy4_2920", [room_art("VIEW 1 - the living room", "#5d6d7e", "#7e5109")], v1,
       cls="Symbol16copy4_2920")

# ---------------------------------------------------------------------------- view 2

# The lamp: 1 dark; 2 lit, the paper under its shade.
symbol("qmmqjwjwwwwcopy3_3094", [
    ellipse(-200, -280, 400, 200, "#f7dc6f", "#ffffff", 4),
    rect(-20, -90, 40, 300, "#7f8c8d"),
    text(-200, -250, 400, 120, "LAMP: dark", 32, "#17202a", bold=True, frames=[1, 1]),
    text(-200, -250, 400, 120, "LAMP: lit - a paper\nwas hidden in the shade", 24, "#17202a",
         bold=True, frames=[2, 2]),
], [child("object6", "l10_object6", 0, 120, [2, 2], hand=True)], frames=2,
    cls="qmmqjwjwwwwcopy3_3094")
opener("l10_hita3", 200, 110, "LAMP SWITCH\n(tap)", 24)

# The wire: 1 in place; 2 being cut; 3 cut, the power cable free.
WIRE = {1: "WIRE: a cable nailed to the wall", 2: "WIRE: snip...", 3: "WIRE: cut loose"}
symbol("wirecopy2_3091",
       [line([-450, -100, -150, 60, 150, -60, 450, 100], "#17202a", 12, [1, 2]),
        line([-450, -100, -150, 60], "#17202a", 12, [3, 3])]
       + per_frame(WIRE, -450, -250, 900, 60, 32),
       [child("object12", "l10_object12", 200, 40, [3, 3], hand=True)], frames=3,
       cls="wirecopy2_3091")
use_spot("l10_hitobj5", 240, 130, "THE WIRE\nuse an item here")

# The door: the level's end clip. 1 locked; 2 the key turns; 3 open (the end).
DOOR = {1: "DOOR: locked", 2: "DOOR: the key turns...", 3: "THE DOOR IS OPEN!\nYou escaped."}
symbol("Symbol2ff_3082",
       [rrect(-200, -300, 400, 600, 10, "#6e2c00", "#ffffff", 5, [1, 2]),
        rrect(-200, -300, 400, 600, 10, "#f9e79f", "#ffffff", 5, [3, 3]),
        ellipse(140, 0, 36, 36, "#f1c40f", frames=[1, 2])]
       + [text(-190, -260, 380, 140, t, 30, "#17202a" if f == 3 else "#ffffff", bold=True,
               frames=[f, f]) for f, t in DOOR.items()],
       frames=3, cls="Symbol2ff_3082")
use_spot("l10_hitobj9", 220, 130, "DOOR LOCK\nuse an item here")

# The dial lock inside the closed case: four dials s1..s4 of 10 frames (frame n shows n).
dial_art = []
for f in range(1, 11):
    dial_art += [rrect(-60, -75, 120, 150, 12, "#fdfefe", "#17202a", 4, [f, f]),
                 text(-60, -40, 120, 80, str(f), 52, "#17202a", bold=True, frames=[f, f])]
dial_art.append(text(-60, 48, 120, 22, "tap", 16, "#7f8c8d"))
symbol("l10_dial", dial_art, frames=10)
symbol("numPzl1_lvl1", [rrect(-330, -150, 660, 300, 16, "#2c3e50", "#ffffff", 4),
                        text(-320, -146, 640, 36, "DIAL LOCK (4 dials)", 26, bold=True)],
       [child("s%d" % k, "l10_dial", -225 + 150 * (k - 1), 20, hand=True) for k in range(1, 5)],
       cls="numPzl1_lvl1")
# The case: 1 shut with its lock; 2 open with the pouch.
symbol("boxcopy2_3102", [
    rrect(-420, -280, 840, 540, 16, "#154360", "#ffffff", 5, [1, 1]),
    text(-410, -270, 820, 40, "CASE: locked by four dials", 28, bold=True, frames=[1, 1]),
    rrect(-420, -280, 840, 540, 16, "#aed6f1", "#ffffff", 5, [2, 2]),
    text(-410, -270, 820, 40, "CASE: open", 30, "#154360", bold=True, frames=[2, 2]),
], [child("numPzl1_lvl1", "numPzl1_lvl1", 0, 20, [1, 1]),
    child("object7", "l10_object7", 0, 40, [2, 2], hand=True)], frames=2, cls="boxcopy2_3102")

# The keypad box: 1 the pad n0..n9, clr and the display letter_txt; 2 open with the key.
pad = []
for d in range(10):
    row, col = (3, 1) if d == 0 else divmod(d - 1, 3)
    symbol("l10_key%d" % d, [rrect(-45, -35, 90, 70, 10, "#d5dbdb", "#17202a", 3),
                             text(-40, -30, 80, 60, str(d), 40, "#17202a", bold=True)])
    pad.append(child("n%d" % d, "l10_key%d" % d, -110 + 110 * col, -90 + 80 * row, [1, 1],
                     hand=True))
symbol("l10_clr", [rrect(-45, -35, 90, 70, 10, "#e74c3c", "#17202a", 3),
                   text(-45, -25, 90, 50, "CLR", 28, bold=True)])
pad.append(child("clr", "l10_clr", 110, 150, [1, 1], hand=True))
pad.append(child("letter_txt", None, -240, -250, [1, 1],
                 text={"text": "", "size": 44, "color": "#58d68d", "w": 480, "h": 64,
                       "align": "center", "bold": True}))
pad = [dict((k, v) for k, v in c.items() if not (k == "symbol" and v is None)) for c in pad]
symbol("rerrcopy8_3062", [
    rrect(-380, -300, 760, 580, 16, "#1b2631", "#ffffff", 5, [1, 1]),
    rect(-250, -255, 500, 74, "#0b1a10", "#58d68d", 3, [1, 1]),
    text(-370, 220, 740, 40, "KEYPAD BOX: type the code (no enter key)", 24, bold=True,
         frames=[1, 1]),
    rrect(-380, -300, 760, 580, 16, "#d5dbdb", "#ffffff", 5, [2, 2]),
    text(-370, -290, 740, 40, "KEYPAD BOX: open", 30, "#1b2631", bold=True, frames=[2, 2]),
], pad + [child("object13", "l10_object13", 0, 40, [2, 2], hand=True)], frames=2,
    cls="rerrcopy8_3062")

v2 = region_kids(2, VIEW2)
v2 += [put(VIEW2, 1, "lamp", "qmmqjwjwwwwcopy3_3094", -150, 20),
       put(VIEW2, 1, "hita3", "l10_hita3", 330, 150, hand=True),
       put(VIEW2, 3, "dor", "Symbol2ff_3082", -150, 20),
       put(VIEW2, 3, "hitobj9", "l10_hitobj9", 300, 40, hand=True),
       put(VIEW2, 4, "cse", "boxcopy2_3102", 0, 20),
       put(VIEW2, 5, "bro", "rerrcopy8_3062", 0, 20),
       put(VIEW2, 6, "wire", "wirecopy2_3091", 0, 60),
       put(VIEW2, 6, "hitobj5", "l10_hitobj5", -300, 200, hand=True),
       put(VIEW2, 7, "object11", "l10_object11", 0, 60, hand=True)]
symbol("fghdgdtjh_3061", [room_art("VIEW 2 - the hall", "#4d5656", "#5d4037")], v2,
       cls="fghdgdtjh_3061")

# ---------------------------------------------------------------------------- the panels
# Panel contents keep their frames for the whole level.

PANEL_W, PANEL_H = 640, 440
symbol("l10_close", [centred(150, 50, "#922b21", "X  CLOSE", 20, stroke="#ffffff")])


def panel(name, title, colour, content):
    return symbol(name, [rrect(-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H, 18, colour,
                               "#ffffff", 4),
                         text(-PANEL_W / 2 + 16, -PANEL_H / 2 + 12, 420, 30, title, 22, bold=True,
                              align="left")],
                  content + [child("close%s" % name[-1], "l10_close", 220, -PANEL_H / 2 + 36,
                                   hand=True)])


# The paper: 1 blank (hitobj1); 2, 3 the ink spreads; 4 the numbers show.
use_spot("l10_hitobj1", 300, 70, "use an item on the paper", 18, "#7e5109")
PAPER = {1: "A blank sheet.\nSomething could bring\nits writing out.", 2: "The ink spreads...",
         3: "Numbers appear...", 4: "4   1   4   1"}
symbol("papercopy2_3034",
       [rect(-200, -150, 400, 300, "#f5f5dc", "#7e5109", 3)]
       + [text(-190, -120, 380, 200, t, 44 if f == 4 else 26, "#1b2631", bold=True,
               frames=[f, f]) for f, t in PAPER.items()]
       + [rect(-200, -150, 400, 300, "#1b263122", frames=[2, 3])],
       [child("hitobj1", "l10_hitobj1", 0, 105, [1, 1], hand=True)], frames=4,
       cls="papercopy2_3034")
panel("l10_panel2", "Close-up: the paper", "#7e5109", [child("paint", "papercopy2_3034", 0, 30)])

# The remote: 1 its cover (clk); 2 empty (hitobj2); 3 one battery in (hitobj3); 4 the back
# opens; 5 the memory card.
use_spot("l10_hitobj2", 260, 90, "BATTERY SLOT 1\nuse an item here", 18)
use_spot("l10_hitobj3", 260, 90, "BATTERY SLOT 2\nuse an item here", 18)
opener("l10_clk", 260, 90, "BATTERY COVER\n(tap to open)", 20)
REMOTE = {1: "REMOTE: cover shut", 2: "REMOTE: no batteries", 3: "REMOTE: one battery",
          4: "REMOTE: whirr... a tray slides out", 5: "REMOTE: a card in its tray"}
symbol("remotecopy5_3046",
       [rrect(-140, -170, 280, 340, 30, "#212f3d", "#ffffff", 4)]
       + per_frame(REMOTE, -135, -160, 270, 60, 20),
       [child("clk", "l10_clk", 0, 40, [1, 1], hand=True),
        child("hitobj2", "l10_hitobj2", 0, 40, [2, 2], hand=True),
        child("hitobj3", "l10_hitobj3", 0, 40, [3, 3], hand=True),
        child("object9", "l10_object9", 0, 60, [5, 5], 0.8, hand=True)],
       frames=5, cls="remotecopy5_3046")
panel("l10_panel4", "Close-up: the remote", "#283747", [child("re", "remotecopy5_3046", 0, 20)])

# The bottle: 1 corked (bt); 2 open (hitobj4); 3 the ink dropper out.
opener("l10_bt", 200, 80, "CORK\n(tap to loosen)", 20)
use_spot("l10_hitobj4", 240, 90, "STUCK CORK\nuse an item here", 18)
BOTTLE = {1: "BOTTLE: corked", 2: "BOTTLE: the cork is stuck", 3: "BOTTLE: open"}
symbol("dfgh_3054",
       [rrect(-90, -150, 180, 320, 30, "#196f3d", "#ffffff", 4)]
       + per_frame(BOTTLE, -150, -200, 300, 40, 22),
       [child("bt", "l10_bt", 0, -100, [1, 1], hand=True),
        child("hitobj4", "l10_hitobj4", 0, -100, [2, 2], hand=True),
        child("object10", "l10_object10", 0, 40, [3, 3], 0.8, hand=True)],
       frames=3, cls="dfgh_3054")
panel("l10_panel3", "Close-up: the bottle", "#145a32", [child("bott", "dfgh_3054", 0, 40)])

# The pouch: 1 tied (hita5); 2 open with the battery.
opener("l10_hita5", 220, 90, "KNOT\n(tap to untie)", 22)
POUCH = {1: "POUCH: tied shut", 2: "POUCH: open"}
symbol("huyuiuityiyuiy7uiyuicopy2_3040",
       [ellipse(-180, -130, 360, 280, "#6e2c00", "#ffffff", 4)]
       + per_frame(POUCH, -170, -180, 340, 40, 24),
       [child("hita5", "l10_hita5", 0, 0, [1, 1], hand=True),
        child("object8", "l10_object8", 0, 10, [2, 2], 0.8, hand=True)],
       frames=2, cls="huyuiuityiyuiy7uiyuicopy2_3040")
panel("l10_panel5", "Close-up: the pouch", "#4a2511",
      [child("pouch", "huyuiuityiyuiy7uiyuicopy2_3040", 0, 40)])

# ---------------------------------------------------------------------------- level-wide clips

SLOT_Y = 730
SLOT_X = [300, 420, 540, 660, 780]
symbol("l10_slot", [rrect(-50, -50, 100, 100, 10, "#2b2b2b", "#9a9a9a", 2)])
slots = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    slots.append(child("pos%d" % k, "l10_slot", SLOT_X[col], SLOT_Y + 1000 * page))
symbol("l10_inventory", [text(20, 664, 160, 20, "INVENTORY", 14, "#bbbbbb", "left", True),
                         text(20, 684, 170, 100,
                              "Tap an item to select it,\nthen where to use it.", 13,
                              "#999999", "left")],
       slots + [child("obj%d" % n, "l10_icon%d" % n, -300, -300 - 100 * n) for n in ITEMS])
symbol("l10_prev", [centred(80, 90, "#3d7ebf", "<\nPAGE", 18)])
symbol("l10_next", [centred(80, 90, "#3d7ebf", ">\nPAGE", 18)])
symbol("l10_block", [rect(-42, -47, 84, 94, "#00000001")])
symbol("l10_chrome", [rect(VIEW_W, 0, 1280 - VIEW_W, 800, "#1b1b1b"),
                      rect(0, VIEW_H, VIEW_W, 800 - VIEW_H, "#1b1b1b"),
                      line([VIEW_W, 0, VIEW_W, VIEW_H, 0, VIEW_H], "#777777", 3)])
symbol("l10_next_btn", [box(0, 0, 120, 110, "#1e8449", "GO TO\nVIEW 2\n>", 18,
                            stroke="#ffffff")])
symbol("l10_nxtbtn", [box(0, 0, 120, 110, "#1e8449", "<\nBACK TO\nVIEW 1", 18,
                          stroke="#ffffff")])
symbol("l10_zoomout", [box(0, 0, 120, 110, "#c0392b", "ZOOM\nOUT", 22, stroke="#ffffff")])
symbol("l10_panelstop", [rect(0, 0, 1280, VIEW_H, "#000000aa")])
symbol("l10_stop", [rect(0, 0, 1280, 800, "#00000018"),
                    text(VIEW_W + 4, 620, 1280 - VIEW_W - 8, 30, "zooming...", 16, bold=True)])

kids = [
    child("baseImage", "Symbol16copy4_2920", 0, 0, [2, 2]),
    child("baseImage", "fghdgdtjh_3061", 0, 0, [3, 3]),
    child("chrome", "l10_chrome", 0, 0),
]
kids += zoom_hotspots(1, VIEW1) + zoom_hotspots(2, VIEW2)
kids += [child("next_btn", "l10_next_btn", 1153, 100, [2, 2], hand=True),
         child("nxtbtn", "l10_nxtbtn", 1153, 100, [3, 3], hand=True),
         child("pback_btn", "l10_zoomout", 1153, 300, [2, 2], hand=True, visible=False),
         child("pbackk_btn", "l10_zoomout", 1153, 300, [3, 3], hand=True, visible=False),
         child("inventory", "l10_inventory", 0, 0),
         child("prev_inv", "l10_prev", 200, SLOT_Y, hand=True, alpha=0.5),
         child("next_inv", "l10_next", 880, SLOT_Y, hand=True, alpha=0.5),
         child("prev_hit", "l10_block", 200, SLOT_Y),
         child("next_hit", "l10_block", 880, SLOT_Y),
         child("panel_stop", "l10_panelstop", 0, 0, visible=False)]
PANEL_OUT = (-724.35, 346.15)
kids += [child("panel2_mc", "l10_panel2", *PANEL_OUT),
         child("panel3_mc", "l10_panel3", *PANEL_OUT),
         child("panel4_mc", "l10_panel4", *PANEL_OUT),
         child("panel5_mc", "l10_panel5", *PANEL_OUT),
         child("stop_mc", "l10_stop", 0, 0, visible=False)]
symbol("level10", [rect(0, 0, 1280, 800, "#1b1b1b"),
                   text(300, 380, 680, 40, "Room 10", 30, bold=True, frames=[1, 1])],
       kids, frames=3, cls="level10", labels={"bg1": 2, "s1": 3}, autoplay=True)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
