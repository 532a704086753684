#!/usr/bin/env python3
"""Writes assets/drawings/level10.json and its sheets under assets/art/level10/: level 10's
lounge seen in two views that zoom in place.

Run from anywhere:  python3 levels/level10/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/; DIR/drawings/level10.json and DIR/art/level10/ are written.)
The pictures are drawn by rooms10.py (the two room pictures), props10.py (the prop clips, panel
contents and controls) and items10.py (the items); this script places them.

How the zoom shapes the drawing: each view's background rests at (0, 0), scale 1, and a zoom
hotspot at (x, y) with factor f shows the background's point (x, y) at scale f in the middle of
the 1147 x 659 view. The room pictures are drawn at rest size with detail down to fractions of
a pixel where a zoom reaches; the props a zoom shows are drawn at screen size and placed in the
background at the hotspot's point with scale 1 / f, so zoomed they fill the view. Taps land on
invisible rectangles that keep each tappable thing's area.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import items10  # noqa: E402
import props10  # noqa: E402
import rooms10  # noqa: E402
from art10 import centred_tap, tap_area, text  # noqa: E402
from svgkit import ControlSkin, Drawing, child, out_folder, page_arrows, rect_art  # noqa: E402

OUT = out_folder(description="Writes level 10's drawings.")
ART_DIR = OUT.art
DOC = Drawing()
symbol = DOC.symbol
VIEW_W, VIEW_H = 1147, 659

# ---------------------------------------------------------------------------- primitives


def hotspot(name, w, h, x=0, y=0, frames=None):
    """An invisible tappable area centred on (x, y)."""
    return symbol(name, [tap_area(x - w / 2, y - h / 2, w, h, frames)])


# ---------------------------------------------------------------------------- the sheets

ITEMS = items10.items_sheet(ART_DIR)
TV = props10.tv_sheet(ART_DIR)
CABINET = props10.cabinet_sheet(ART_DIR)
LAMP = props10.lamp_sheet(ART_DIR)
WIRE = props10.wire_sheet(ART_DIR)
DOOR = props10.door_sheet(ART_DIR)
CASE = props10.case_sheet(ART_DIR)
DIAL = props10.dial_sheet(ART_DIR)
KEYPAD = props10.keypad_sheet(ART_DIR)
PAPER = props10.paper_sheet(ART_DIR)
REMOTE = props10.remote_sheet(ART_DIR)
BOTTLE = props10.bottle_panel_sheet(ART_DIR)
POUCH = props10.pouch_panel_sheet(ART_DIR)
PANEL_W, PANEL_H = 640, 440
UI = props10.ui_sheet(ART_DIR, VIEW_W, VIEW_H, PANEL_W, PANEL_H)

# ---------------------------------------------------------------------------- the zoom regions

# hotspot number -> (factor, the point of the background it brings to the middle)
VIEW1 = {
    1: (8, (101.5, 321)),     # the bookshelf's middle shelf
    2: (8, (640, 380)),       # the armchair's seat
    3: (3, (365, 318)),       # the TV on its cabinet
    4: (9, (1063.5, 46.5)),   # the wall plate
    5: (4.8, (854.5, 78.5)),  # the high window
    6: (4, (365, 110)),       # the painting
    7: (9, (1063.5, 250)),    # the light switch
    8: (7, (102, 570)),       # the potted plant
    9: (6, (515.5, 575)),     # the rug
    10: (8, (560, 200)),      # the calendar
    11: (3, (946, 539)),      # the sofa
    12: (9, (854.5, 365)),    # the radiator and its valve
}
VIEW2 = {
    1: (5, (150, 200)),       # the table lamp's shade
    2: (9, (683.5, 96.5)),    # the key rack
    3: (4, (960, 290)),       # the door's lock
    4: (4, (583.5, 542.5)),   # the case on the floor
    5: (4, (680, 280)),       # the keypad box on the wall
    6: (5, (420, 370)),       # the wire along the skirting
    7: (7, (130, 360)),       # the side table
    8: (7, (430, 170)),       # the mirror
}


def put(table, n, name, sym, dx=0, dy=0, scale=1, **kw):
    """A child of a background at close-up offset (dx, dy) from region n's point, drawn at
    close-up size (scale 1 / factor)."""
    f, (cx, cy) = table[n]
    return child(name, sym, round(cx + dx / f, 3), round(cy + dy / f, 3), scale=round(scale / f, 6), **kw)


def zoom_hotspots(view, table):
    kids = []
    for n, (f, (cx, cy)) in table.items():
        s = hotspot("l10_v%d_hit%d" % (view, n), VIEW_W / f, VIEW_H / f)
        kids.append(child("hit%d" % n, s, cx, cy, [view + 1, view + 1], hand=True))
    return kids


# ---------------------------------------------------------------------------- items

PICK = 2.0   # a pick-up is its item's picture at twice the icon size (close-up size)

ICON_SCALE = {4: 0.84, 8: 0.84, 10: 0.9, 13: 0.8}  # the icons drawn smaller to stay in their slot
for n, pictures in items10.ITEMS.items():
    frames = len(pictures)
    symbol("l10_icon%d" % n, [items10.item_art(ITEMS, n, f, scale=ICON_SCALE.get(n, 1),
                                               frames=f if frames > 1 else None)
                              for f in range(1, frames + 1)] + [centred_tap(96, 96)], frames=frames)
    shadow = "item%d-1-shadow" % n   # a pick-up lies in the room on its floor shadow
    symbol("l10_object%d" % n, ([ITEMS.at(shadow, scale=PICK)] if shadow in ITEMS.spots else [])
           + [items10.item_art(ITEMS, n, 1, scale=PICK), centred_tap(190, 190)])

# ---------------------------------------------------------------------------- the TV (view 1)

TV_AT = (0, 60)          # the TV's registration point from the TV corner's point
CAB_AT = (0, 160)        # the cabinet's, in the TV
DOORS_Y = TV_AT[1] + CAB_AT[1] - 2.5

hotspot("l10_hitobj7", 200, 130)
hotspot("l10_hitobj8", 200, 120)
symbol("_223323copy2_2967", [CABINET.at("cabinet%d" % f, frames=f) for f in (1, 2, 3)],
       [child("object3", "l10_object3", -200, 10, [2, 2], 0.8, hand=True),
        child("object4", "l10_object4", -80, 20, [2, 2], 0.75, hand=True),
        child("object5", "l10_object5", 150, 0, [3, 3], 0.9, hand=True)],
       frames=3, cls="_223323copy2_2967")

def tv_keypad_text():
    """The TV's last picture is the keypad box itself: its keys' digits and, on its display, the code."""
    kx0, ky0, k = props10.TV_KEYPAD
    out = [text(kx0 + (x - 40) * k, ky0 + (y - 30) * k, round(80 * k, 2), round(60 * k, 2), str(dgt),
                round(40 * k, 2), "#23262b", frames=5)
           for dgt, (x, y) in props10.KEY_AT.items()]
    dx, dy, dw, dh = props10.DISPLAY
    out.append(text(kx0 + dx * k, ky0 + dy * k, round(dw * k, 2), round(dh * k, 2), "8 8 2", round(76 * k, 2), "#58d68d", frames=5))
    return out


TV_KEYPAD_TEXT = tv_keypad_text()
symbol("fdhgjhfkjgk_2965",
       [TV.at("tv%d" % f, frames=f) for f in range(1, 6)]
       + TV_KEYPAD_TEXT,
       [child("tv1", "_223323copy2_2967", *CAB_AT),
        child("hitobj7", "l10_hitobj7", 200, -300, [2, 2], hand=True),
        child("hitobj8", "l10_hitobj8", 235, 5, [3, 3], hand=True)],
       frames=5, cls="fdhgjhfkjgk_2965")

# ---------------------------------------------------------------------------- view 1

hotspot("l10_hita1", 282, 196)
hotspot("l10_hita2", 282, 196)
hotspot("l10_hitobj6", 150, 130)
SOCKET_REST = (VIEW1[3][1][0] + (TV_AT[0] + props10.SOCKET[0]) / 3,
               VIEW1[3][1][1] + (TV_AT[1] + props10.SOCKET[1]) / 3)
VIEW1_ART = rooms10.view1_sheet(ART_DIR, SOCKET_REST)
v1 = [put(VIEW1, 1, "object1", "l10_object1", 0, 112, hand=True),
      put(VIEW1, 2, "object2", "l10_object2", 80, -70, 1.1, hand=True, rotation=70),
      put(VIEW1, 3, "tv", "fdhgjhfkjgk_2965", *TV_AT),
      put(VIEW1, 3, "hita1", "l10_hita1", -147, DOORS_Y, hand=True),
      put(VIEW1, 3, "hita2", "l10_hita2", 147, DOORS_Y, hand=True),
      put(VIEW1, 3, "hitobj6", "l10_hitobj6", TV_AT[0] + props10.SOCKET[0], TV_AT[1] + props10.SOCKET[1], hand=True)]
symbol("Symbol16copy4_2920", [VIEW1_ART.at("room")], v1, cls="Symbol16copy4_2920")

# ---------------------------------------------------------------------------- view 2

symbol("qmmqjwjwwwwcopy3_3094", [LAMP.at("lamp%d" % f, frames=f) for f in (1, 2)],
       [child("object6", "l10_object6", 0, 20, [2, 2], 0.8, hand=True)], frames=2,
       cls="qmmqjwjwwwwcopy3_3094")
hotspot("l10_hita3", 130, 190)

symbol("wirecopy2_3091", [WIRE.at("wire%d" % f, frames=f) for f in (1, 2, 3)],
       [child("object12", "l10_object12", 200, 240, [3, 3], 0.9, hand=True)], frames=3,
       cls="wirecopy2_3091")
hotspot("l10_hitobj5", 880, 480)   # the whole run, from the outlet box to the plug

symbol("Symbol2ff_3082", [DOOR.at("door%d" % f, frames=f) for f in (1, 2, 3)], frames=3,
       cls="Symbol2ff_3082")
hotspot("l10_hitobj9", 200, 240)

# The dial lock on the shut case: four drums s1..s4 of 10 frames (frame n shows n, 10 shows 0).
dial_art = [DIAL.at("drum")]
for f in range(1, 11):
    digit = f % 10
    dial_art += [text(-50, -76, 100, 40, str((digit + 1) % 10), 26, "#d5d9dd", frames=f),
                 text(-50, -36, 100, 72, str(digit), 60, "#1f2328", frames=f)]
dial_art.append(centred_tap(132, 170))
symbol("l10_dial", dial_art, frames=10)
symbol("numPzl1_lvl1", [tap_area(-330, -100, 660, 240)],
       [child("s%d" % k, "l10_dial", -225 + 150 * (k - 1), 20, hand=True) for k in range(1, 5)],
       cls="numPzl1_lvl1")
symbol("boxcopy2_3102", [CASE.at("case%d" % f, frames=f) for f in (1, 2)],
       [child("numPzl1_lvl1", "numPzl1_lvl1", 0, 30, [1, 1]),
        child("object7", "l10_object7", 0, -40, [2, 2], 1.0, hand=True)], frames=2,
       cls="boxcopy2_3102")

# The keypad box: 1 the pad n0..n9, clr and the display letter_txt; 2 open with the key.
pad = []
symbol("l10_clr", [KEYPAD.at("clr"), centred_tap(90, 70)])
for dgt, (kx, ky) in props10.KEY_AT.items():
    symbol("l10_key%d" % dgt, [KEYPAD.at("key"), text(-40, -30, 80, 60, str(dgt), 40, "#23262b"),
                               centred_tap(90, 70)])
    pad.append(child("n%d" % dgt, "l10_key%d" % dgt, kx, ky, [1, 1], hand=True))
pad.append(child("clr", "l10_clr", *props10.CLR_AT, [1, 1], hand=True))
pad.append({"name": "letter_txt", "frames": [1, 1], "x": -240, "y": -254,
            "text": {"text": "", "size": 44, "color": "#58d68d", "w": 480, "h": 64,
                     "align": "center", "bold": True}})
symbol("rerrcopy8_3062", [KEYPAD.at("box%d" % f, frames=f) for f in (1, 2)],
       pad + [child("object13", "l10_object13", 0, 60, [2, 2], 1.1, hand=True)], frames=2,
       cls="rerrcopy8_3062")

VIEW2_ART = rooms10.view2_sheet(ART_DIR)
v2 = [put(VIEW2, 1, "lamp", "qmmqjwjwwwwcopy3_3094"),
      put(VIEW2, 1, "hita3", "l10_hita3", 150, 60, hand=True),
      put(VIEW2, 3, "dor", "Symbol2ff_3082"),
      put(VIEW2, 3, "hitobj9", "l10_hitobj9", 220, 60, hand=True),
      put(VIEW2, 4, "cse", "boxcopy2_3102", 0, 20),
      put(VIEW2, 5, "bro", "rerrcopy8_3062"),
      put(VIEW2, 6, "wire", "wirecopy2_3091"),
      put(VIEW2, 6, "hitobj5", "l10_hitobj5", -80, 80, hand=True),
      put(VIEW2, 7, "object11", "l10_object11", -210, -14, hand=True)]
symbol("fghdgdtjh_3061", [VIEW2_ART.at("room")], v2, cls="fghdgdtjh_3061")

# ---------------------------------------------------------------------------- the panels
# Panel contents keep their frames for the whole level.

symbol("l10_close", [UI.at("close"), centred_tap(80, 80)])


def panel(name, content):
    return symbol(name, [UI.at("panel")],
                  content + [child("close%s" % name[-1], "l10_close", PANEL_W / 2 - 58, -PANEL_H / 2 + 58,
                                   hand=True)])


# The paper: 1 blank (hitobj1); 2, 3 the ink spreads; 4 the numbers show.
hotspot("l10_hitobj1", 380, 300)
symbol("papercopy2_3034",
       [PAPER.at("paper%d" % f, frames=f) for f in (1, 2, 3, 4)]
       + [text(x - 30, -52, 60, 104, digit, 64, ink, frames=f)
          for f, ink in ((3, "#8a96ad"), (4, "#1f2a44"))
          for x, digit in zip(props10.PAPER_DRUMS, "4141")],
       [child("hitobj1", "l10_hitobj1", 0, 0, [1, 1], hand=True)], frames=4,
       cls="papercopy2_3034")
panel("l10_panel2", [child("paint", "papercopy2_3034", 0, 20)])

# The remote: 1 its cover (clk); 2 empty (hitobj2); 3 one battery in (hitobj3); 4 the tray
# slides out; 5 the memory card on it.
hotspot("l10_hitobj2", 250, 130, -30, 0)
hotspot("l10_hitobj3", 250, 130, -30, 0)
hotspot("l10_clk", 250, 130, -30, 0)
symbol("remotecopy5_3046", [REMOTE.at("remote%d" % f, frames=f) for f in range(1, 6)],
       [child("clk", "l10_clk", 0, 0, [1, 1], hand=True),
        child("hitobj2", "l10_hitobj2", 0, 0, [2, 2], hand=True),
        child("hitobj3", "l10_hitobj3", 0, 0, [3, 3], hand=True),
        child("object9", "l10_object9", 255, 0, [5, 5], 0.6, hand=True)],
       frames=5, cls="remotecopy5_3046")
panel("l10_panel4", [child("re", "remotecopy5_3046", -40, 20)])

# The bottle: 1 its wax seal (bt); 2 the stuck cork (hitobj4); 3 open, the ink dropper out.
hotspot("l10_bt", 170, 150, 0, -125)
hotspot("l10_hitobj4", 170, 150, 0, -125)
symbol("dfgh_3054", [BOTTLE.at("bottle%d" % f, frames=f) for f in (1, 2, 3)],
       [child("bt", "l10_bt", 0, 0, [1, 1], hand=True),
        child("hitobj4", "l10_hitobj4", 0, 0, [2, 2], hand=True),
        child("object10", "l10_object10", 190, 70, [3, 3], 0.8, hand=True)],
       frames=3, cls="dfgh_3054")
panel("l10_panel3", [child("bott", "dfgh_3054", -30, 30)])

# The pouch: 1 tied (hita5 on its knot); 2 open with the battery.
hotspot("l10_hita5", 200, 150, 0, -80)
symbol("huyuiuityiyuiy7uiyuicopy2_3040", [POUCH.at("pouch%d" % f, frames=f) for f in (1, 2)],
       [child("hita5", "l10_hita5", 0, 0, [1, 1], hand=True),
        child("object8", "l10_object8", 0, -40, [2, 2], 0.8, hand=True)],
       frames=2, cls="huyuiuityiyuiy7uiyuicopy2_3040")
panel("l10_panel5", [child("pouch", "huyuiuityiyuiy7uiyuicopy2_3040", 0, 30)])

# ---------------------------------------------------------------------------- level-wide clips

SLOT_Y = 730
SLOT_X = [300, 420, 540, 660, 780]
SKIN = ControlSkin("level10", "#3b2a20", 104)
symbol("l10_slot", SKIN.slot())
slots = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    slots.append(child("pos%d" % k, "l10_slot", SLOT_X[col], SLOT_Y + 1000 * page))
symbol("l10_inventory", [SKIN.bar(148, 932, SLOT_Y)], slots + [child("obj%d" % n, "l10_icon%d" % n, -300, -300 - 100 * n)
                                     for n in items10.ITEMS])
symbol("l10_prev", SKIN.arrow("prev"))
symbol("l10_next", SKIN.arrow("next"))
symbol("l10_block", SKIN.block())
symbol("l10_chrome_side", [UI.at("chrome_side")])
symbol("l10_chrome_floor", [UI.at("chrome_floor")])
# Two children: each part is painted as a picture of its own size.
symbol("l10_chrome", [], [child("side", "l10_chrome_side"), child("floor", "l10_chrome_floor")])
symbol("l10_next_btn", [UI.at("toview2"), tap_area(0, 0, 120, 110)])
symbol("l10_nxtbtn", [UI.at("toview1"), tap_area(0, 0, 120, 110)])
symbol("l10_zoomout", SKIN.back_in(120, 110))
symbol("l10_panelstop", SKIN.veil())
symbol("l10_stop", [rect_art(0, 0, 1280, 800, "#00000010")])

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
         child("panel_stop", "l10_panelstop", 0, 0, visible=False),
         child("inventory", "l10_inventory", 0, 0),
         *page_arrows("l10_prev", "l10_next", "l10_block", SLOT_Y, ("prev_hit", "next_hit"),
                      (200, 880), alpha=0.5)]
PANEL_OUT = (-724.35, 346.15)
kids += [child("panel2_mc", "l10_panel2", *PANEL_OUT),
         child("panel3_mc", "l10_panel3", *PANEL_OUT),
         child("panel4_mc", "l10_panel4", *PANEL_OUT),
         child("panel5_mc", "l10_panel5", *PANEL_OUT),
         child("stop_mc", "l10_stop", 0, 0, visible=False)]
symbol("level10", [rect_art(0, 0, 1280, 800, "#2a1d16")],
       kids, frames=3, cls="level10", labels={"bg1": 2, "s1": 3}, autoplay=True)

SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level10"), len(DOC.symbols), "symbols")
