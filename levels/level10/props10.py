"""Level 10's prop clips, drawn at close-up size around their registration points: the TV and
its cabinet, the lamp, the wire, the door, the case and its dial lock, the keypad box, the four
panel contents and the level's controls. Each function fills one sheet; part ids name the frame.
"""
import random

import items10
from art10 import (BLACK, BRASS, INK, IRON, LAMP, PAPER, RED, STEEL, WOOD, Sheet,
                   box3d)
from svgkit import dark, light, line_col, poly_d, seg

# ---------------------------------------------------------------------------- the TV

SOCKET = (390, 186)     # the wall socket in the TV's space (the background draws it)
TV_KEYPAD = (0, -143, 0.4)   # the keypad box drawn on the TV screen: its middle and scale


def tv_sheet(art_dir):
    s = Sheet("tv", 1400, 900, 700, 470)
    d = s.doc
    for f in range(1, 6):
        g = s.part("tv%d" % f)
        if f >= 2:   # the power cable from the TV's back to the wall socket
            path = f"M300 -60 Q360 -40 350 60 Q345 {SOCKET[1] - 10} {SOCKET[0] - 14} {SOCKET[1] + 4}"
            g.add(d.path(path, stroke="#111316", width=12), d.path(path, stroke="#3a3e45", width=5))
            g.add(d.rrect(SOCKET[0] - 26, SOCKET[1] - 16, 30, 34, 6, fill="#e8e8e2", stroke="#8a8a84", width=2))
        if f >= 3:   # the antenna on the TV's top, in its socket
            a = d.group(None, parent=g, transform="translate(200,-330) scale(1.0)")
            items10.antenna(d, a)
        # the body: a rounded bezel on two short feet
        g.add(d.rect(-210, 20, 30, 14, fill="#15171a"), d.rect(180, 20, 30, 14, fill="#15171a"))
        g.add(d.rrect(-320, -300, 640, 325, 22, fill=d.vgrad("#3b4048", "#181a1e"), stroke="#0b0c0e", width=4))
        g.add(d.rrect(-300, -282, 600, 270, 10, fill="#0d0f12"))
        screen = {1: d.vgrad("#1d2a33", "#0a0f13"), 2: "#6b7580", 3: d.vgrad("#2c5d8a", "#173a5c"),
                  4: d.vgrad("#2c5d8a", "#173a5c"), 5: d.vgrad("#f6edc9", "#e2d29a")}[f]
        g.add(d.rrect(-288, -270, 576, 246, 8, fill=screen))
        if f == 1:
            g.add(d.path("M-270 -255 L-120 -255 L-250 -60 L-270 -60 Z", fill="#ffffff", opacity=0.06))
        if f == 2:   # static snow
            rnd = random.Random(10)
            for _ in range(420):
                x, y = rnd.uniform(-284, 280), rnd.uniform(-266, -30)
                c = rnd.choice(["#ffffff", "#cfd5db", "#2a2f35", "#9aa3ac"])
                g.add(d.rect(round(x, 1), round(y, 1), rnd.choice([4, 6, 8]), 3, fill=c))
            for y in (-200, -120, -70):
                g.add(d.rect(-288, y, 576, 5, fill="#ffffff", opacity=0.25))
        if f in (3, 4):   # the menu: a card picture with an arrow into a slot
            g.add(d.rrect(-120, -230, 160, 180, 12, fill="#ffffff", opacity=0.12))
            c = d.group(None, parent=g, transform="translate(-40,-140) scale(1.6)")
            items10.card(d, c)
            g.add(d.path("M70 -140 L150 -140 M130 -160 L150 -140 L130 -120", stroke="#ffffff", width=10))
            if f == 4:   # loading
                g.add(d.rrect(-200, -60, 400, 20, 10, fill="#0e2236", stroke="#8fb8dc", width=3))
                g.add(d.rrect(-196, -56, 230, 12, 6, fill="#8fd0ff"))
        if f == 5:   # the card's picture: the keypad box on the wall, its display showing the code
            keypad_box(d, d.group(None, parent=g, transform="translate(%g,%g) scale(%g)" % TV_KEYPAD), keys=True)
        # the front: a brand strip, a power lamp and the card slot
        g.add(d.rect(-300, -10, 600, 4, fill="#2a2e34"))
        lamp_col = "#c0392b" if f == 1 else "#4cd964"
        g.add(d.circle(-270, 6, 6, fill=lamp_col, stroke="#0b0c0e", width=1.5))
        g.add(d.rrect(180, -2, 110, 14, 4, fill="#0b0c0e", stroke="#5a616b", width=2))
        if f >= 4:
            g.add(d.rrect(205, -8, 60, 12, 2, fill="#3b7fc4", stroke="#153a63", width=2))
        if f == 2:   # the empty antenna socket on the top
            g.add(d.rrect(180, -316, 40, 18, 5, fill="#5a616b", stroke="#0b0c0e", width=2))
            g.add(d.circle(200, -316, 6, fill="#0b0c0e"))
        g.add(d.path("M-310 -290 Q-316 -150 -310 10", stroke="#ffffff", width=4, opacity=0.12))
    return s.write(art_dir)


def cabinet_sheet(art_dir):
    s = Sheet("cabinet", 760, 360, 380, 170)
    d = s.doc
    for f in range(1, 4):
        g = s.part("cabinet%d" % f)
        g.add(d.ellipse(0, 128, 320, 14, fill="#000000", opacity=0.25))
        g.add(d.rect(-280, 100, 24, 28, fill=dark(WOOD, -0.3)), d.rect(256, 100, 24, 28, fill=dark(WOOD, -0.3)))
        g.add(box3d(d, -300, -120, 600, 225, WOOD, 10, top=0))
        g.add(d.rrect(-306, -130, 612, 22, 6, fill=d.vgrad(light(WOOD, 0.25), WOOD), stroke=line_col(WOOD), width=2))
        for k, x0 in enumerate((-288, 6)):
            opened = (f == 2 and k == 0) or (f == 3 and k == 1)
            if opened:
                g.add(d.rrect(x0, -100, 282, 195, 6, fill=d.vgrad("#2a170c", "#4a2c18")))
                g.add(d.rect(x0 + 6, 30, 270, 10, fill=dark(WOOD, -0.1)))
                hinge = x0 if k == 0 else x0 + 282
                sign = -1 if k == 0 else 1
                leaf = [(hinge, -104), (hinge + sign * 70, -124), (hinge + sign * 70, 116), (hinge, 98)]
                g.add(d.path(poly_d(leaf), fill=d.hgrad(light(WOOD, 0.12), dark(WOOD, -0.15)), stroke=line_col(WOOD), width=2))
                g.add(d.circle(hinge + sign * 55, 0, 7, fill=BRASS, stroke=line_col(BRASS), width=1.5))
            else:
                g.add(d.rrect(x0, -100, 282, 195, 6, fill=d.vgrad(light(WOOD, 0.1), dark(WOOD, -0.1)), stroke=line_col(WOOD), width=2))
                g.add(d.rrect(x0 + 22, -80, 238, 155, 6, stroke=dark(WOOD, -0.3), width=3))
                g.add(d.rrect(x0 + 26, -76, 230, 147, 5, stroke=light(WOOD, 0.12), width=1.5))
                kx = x0 + 252 if k == 0 else x0 + 30
                g.add(d.circle(kx, -2, 9, fill=d.rgrad(light(BRASS, 0.4), dark(BRASS, -0.2)), stroke=line_col(BRASS), width=1.5))
    return s.write(art_dir)


# ---------------------------------------------------------------------------- view 2's props

def lamp_sheet(art_dir):
    s = Sheet("lamp", 900, 1300, 450, 420)
    d = s.doc
    for f in (1, 2):
        g = s.part("lamp%d" % f)
        if f == 2:
            g.add(d.ellipse(0, -60, 420, 300, fill=d.rgrad(LAMP, LAMP, inner_opacity=0.55, outer_opacity=0)))
            g.add(d.path("M-200 -80 L200 -80 L420 600 L-420 600 Z", fill=LAMP, opacity=0.12))
        # the stem and its round foot on the side table's top (830 below)
        g.add(d.ellipse(0, 832, 150, 18, fill="#000000", opacity=0.25))
        g.add(d.rrect(-14, -110, 28, 910, 10, fill=d.hgrad(light(BRASS, 0.3), dark(BRASS, -0.25)), stroke=line_col(BRASS), width=2))
        g.add(d.path("M-120 830 Q-120 780 0 776 Q120 780 120 830 Z", fill=d.vgrad(light(BRASS, 0.2), dark(BRASS, -0.3)), stroke=line_col(BRASS), width=2))
        for y in (260, 560):
            g.add(d.rrect(-22, y, 44, 30, 8, fill=dark(BRASS, -0.1), stroke=line_col(BRASS), width=2))
        # the shade: a pleated drum
        fill = d.vgrad("#fff3cf", "#ffd98a") if f == 2 else d.vgrad("#e8dcc0", "#c9b58f")
        g.add(d.path("M-140 -280 L140 -280 L210 -80 L-210 -80 Z", fill=fill, stroke=line_col("#c9b58f"), width=3))
        for k in range(-6, 7):
            g.add(d.path(f"M{k * 20} -280 L{k * 30} -80", stroke=dark("#c9b58f", -0.1), width=2, opacity=0.35))
        g.add(d.rrect(-144, -290, 288, 16, 6, fill=dark(BRASS, -0.05), stroke=line_col(BRASS), width=2))
        g.add(d.rrect(-214, -90, 428, 16, 6, fill=dark(BRASS, -0.05), stroke=line_col(BRASS), width=2))
        if f == 2:
            g.add(d.ellipse(0, -76, 150, 18, fill="#fffbe8"))
        # the pull cord and its knob (the switch)
        g.add(seg(d, 150, -80, 150, 90, "#8a7b5a", 4))
        g.add(d.path("M136 90 L164 90 L158 140 L142 140 Z", fill=d.hgrad(light(BRASS, 0.3), dark(BRASS, -0.2)), stroke=line_col(BRASS), width=2))
    return s.write(art_dir)


def wire_sheet(art_dir):
    s = Sheet("wire", 1200, 700, 600, 350)
    d = s.doc
    cable_dark, cable = "#111316", "#3a3e45"
    for f in (1, 2, 3):
        g = s.part("wire%d" % f)
        # the old outlet box on the wainscot at the left, with the cable's plug in it
        g.add(d.rrect(-520, -210, 120, 150, 10, fill=d.vgrad("#e8e8e2", "#c8c8c0"), stroke="#8a8a84", width=3))
        for y in (-175, -95):
            g.add(d.circle(-460, y, 6, fill="#8a8a84"))
        g.add(d.rrect(-478, -160, 36, 56, 8, fill="#f4f4ef", stroke="#8a8a84", width=2))
        # the cable, clipped to the wall, down to the skirting and along it
        full = "M-460 -104 Q-460 -20 -380 0 L250 0 Q330 0 330 80 L330 260"
        left = "M-460 -104 Q-460 -20 -380 0 L-90 0"
        right = "M-30 0 L250 0 Q330 0 330 80 L330 260"
        paths = [full] if f == 1 else ([left, right] if f == 2 else [left])
        for p in paths:
            g.add(d.path(p, stroke=cable_dark, width=22), d.path(p, stroke=cable, width=10))
            g.add(d.path(p, stroke="#ffffff", width=3, opacity=0.15))
        if f <= 2:   # the free end: a mains plug resting on the skirting
            g.add(d.rrect(314, 250, 32, 42, 7, fill=d.hgrad("#f2f2ee", "#bdbdb6"), stroke="#7d7d76", width=3))
            g.add(d.rect(320, 292, 6, 20, fill=STEEL, stroke=line_col(STEEL), width=1.5),
                  d.rect(334, 292, 6, 20, fill=STEEL, stroke=line_col(STEEL), width=1.5))
        if f == 1:   # the worn stretch where it cuts: cracked sheath, copper showing
            g.add(d.rrect(-104, -18, 88, 36, 10, fill="#6b6156", stroke="#2a2622", width=3))
            for x in (-94, -74, -54, -34):
                g.add(seg(d, x, -13, x + 10, 13, "#2a2622", 3))
            g.add(d.rrect(-80, -5, 40, 10, 4, fill="#c8772a", stroke="#7a4210", width=2))
        if f >= 2:   # the cut copper ends
            g.add(d.circle(-88, 0, 6, fill="#b5651d"))
        if f == 2:
            g.add(d.circle(-32, 0, 6, fill="#b5651d"))
        if f == 2:
            for a, b in ((-70, -40), (-50, -44), (-62, 40), (-44, 36)):
                g.add(seg(d, -60, 0, a, b, "#ffd257", 4))
        for x in (-300, -160, 100) if f <= 2 else (-300, -160):   # the nailed clips
            g.add(d.path(f"M{x - 22} 14 Q{x} -30 {x + 22} 14", stroke=STEEL, width=8))
            g.add(d.circle(x - 20, 14, 5, fill=IRON), d.circle(x + 20, 14, 5, fill=IRON))
    return s.write(art_dir)


def door_sheet(art_dir):
    s = Sheet("door", 1000, 1900, 520, 1100)
    d = s.doc
    leaf = "#7a4a2b"
    for f in (1, 2, 3):
        g = s.part("door%d" % f)
        # the frame around the opening (rest: 850..1050 x 60..435 around the hotspot at 960, 290)
        g.add(d.rect(-440, -940, 840, 1520, fill=d.vgrad(CREAM_D, "#d8caa8"), stroke=line_col("#d8caa8"), width=4))
        # the way out: a green sign over the door, a figure running out through a doorway
        g.add(d.rrect(-150, -1060, 300, 110, 12, fill=d.vgrad("#3fae5c", "#23803e"), stroke="#145a28", width=4))
        g.add(d.rrect(40, -1040, 56, 72, 4, stroke="#ffffff", width=7))
        g.add(d.circle(-40, -1030, 11, fill="#ffffff"))
        g.add(d.path("M-44 -1016 L-30 -990 L-6 -984 M-30 -990 L-54 -972 M-36 -1004 L-70 -1000 M-30 -990 L-20 -960",
                     stroke="#ffffff", width=9))
        g.add(d.path("M30 -1004 L10 -1004 M22 -1014 L34 -1004 L22 -994", stroke="#ffffff", width=6))
        if f == 3:
            g.add(d.rect(-392, -900, 744, 1480, fill=d.vgrad("#fffbe6", "#ffe9a8")))
            g.add(d.path("M-392 580 L352 580 L560 760 L-600 760 Z", fill="#fff1b8", opacity=0.5))
            g.add(d.path(poly_d([(-392, -900), (-250, -1000), (-250, 700), (-392, 580)]),
                         fill=d.hgrad(dark(leaf, -0.2), light(leaf, 0.1)), stroke=line_col(leaf), width=4))
            continue
        g.add(d.rect(-392, -900, 744, 1480, fill=d.hgrad(light(leaf, 0.08), dark(leaf, -0.12)), stroke=line_col(leaf), width=4))
        for y0, h in ((-840, 560), (-180, 700)):
            for x0 in (-340, 40):
                g.add(d.rrect(x0, y0, 260, h, 10, stroke=dark(leaf, -0.35), width=8))
                g.add(d.rrect(x0 + 10, y0 + 10, 240, h - 20, 8, stroke=light(leaf, 0.15), width=3))
        # the lock plate, handle and keyhole (the hotspot zooms onto them)
        g.add(d.rrect(190, -80, 60, 230, 24, fill=d.hgrad(light(BRASS, 0.35), dark(BRASS, -0.25)), stroke=line_col(BRASS), width=3))
        g.add(d.rrect(120, -30, 110, 34, 17, fill=d.vgrad(light(BRASS, 0.4), dark(BRASS, -0.25)), stroke=line_col(BRASS), width=3))
        g.add(d.circle(220, -13, 22, fill=d.rgrad(light(BRASS, 0.4), dark(BRASS, -0.2)), stroke=line_col(BRASS), width=3))
        if f == 1:
            g.add(d.circle(220, 70, 11, fill="#1a1008"), d.path("M214 72 L226 72 L230 110 L210 110 Z", fill="#1a1008"))
        else:
            kg = d.group(None, parent=g, transform="translate(222,88) rotate(60) scale(1.9)")
            items10.key(d, kg)
    return s.write(art_dir)


CREAM_D = "#efe3c8"


def case_sheet(art_dir):
    s = Sheet("case", 1000, 800, 500, 420)
    d = s.doc
    leather = "#2f4f6f"
    for f in (1, 2):
        g = s.part("case%d" % f)
        g.add(d.ellipse(0, 268, 440, 30, fill="#000000", opacity=0.28))
        if f == 2:   # the lid up, the lining inside
            g.add(d.path("M-400 -200 L400 -200 L360 -360 L-360 -360 Z", fill=d.vgrad(dark(leather, -0.2), leather), stroke=line_col(leather), width=4))
            g.add(d.path("M-370 -210 L370 -210 L336 -340 L-336 -340 Z", fill="#7a2d3a"))
        if f == 1:   # the carrying handle
            g.add(d.rrect(-130, -262, 260, 70, 30, stroke=dark(leather, -0.3), width=26))
        g.add(d.rrect(-420, -200, 840, 460, 36, fill=d.vgrad(light(leather, 0.12), dark(leather, -0.2)), stroke=line_col(leather), width=4))
        g.add(d.rrect(-396, -176, 792, 412, 26, stroke=light(leather, 0.2), width=3, opacity=0.7))
        for x in (-300, 300):
            g.add(d.rrect(x - 40, -206, 80, 40, 8, fill=d.vgrad(light(STEEL, 0.3), dark(STEEL, -0.2)), stroke=line_col(STEEL), width=2))
        if f == 2:
            g.add(d.rrect(-380, -180, 760, 120, 16, fill="#5c1f2a"))
        else:
            # the lock's plate (the dials sit on it)
            g.add(d.rrect(-340, -120, 680, 300, 24, fill=d.vgrad("#c9ced3", "#8e969e"), stroke="#5a616b", width=4))
            g.add(d.rrect(-326, -106, 652, 272, 18, stroke="#ffffff", width=2, opacity=0.4))
    return s.write(art_dir)


def dial_sheet(art_dir):
    """One dial drum per digit: frame n shows n (frame 10 shows 0), the next digit half seen above."""
    s = Sheet("dial", 200, 240, 100, 120)
    d = s.doc
    g = s.part("drum")
    g.add(d.rrect(-66, -85, 132, 170, 14, fill="#3a3f47", stroke="#15171a", width=3))
    g.add(d.rrect(-54, -75, 108, 150, 10, fill=d.vgrad("#6b7078", "#f4f4f0")))
    g.add(d.rrect(-54, -75, 108, 40, 10, fill="#000000", opacity=0.25))
    g.add(d.rrect(-54, 35, 108, 40, 10, fill="#000000", opacity=0.35))
    g.add(d.rect(-54, -30, 108, 60, fill="#ffffff", opacity=0.5))
    g.add(d.path("M-66 -20 L-76 0 L-66 20 Z M66 -20 L76 0 L66 20 Z", fill=RED))
    # a tap rolls the drum on to the next digit, the one shown over the window, marked by an up arrow
    g.add(d.path("M-40 -46 L-30 -64 L-20 -46 Z M30 -46 L40 -64 L50 -46 Z", fill="#f4f4f0"))
    return s.write(art_dir)


KEYPAD_BODY = "#4a5560"
# the keys' middles on the box: digit -> (x, y); 0 under 8, the clear key right of it
KEY_AT = {dgt: ((-110 + 110 * ((dgt - 1) % 3), -90 + 80 * ((dgt - 1) // 3)) if dgt else (0, 150))
          for dgt in range(10)}
CLR_AT = (110, 150)
DISPLAY = (-256, -262, 512, 80)   # the display's x, y, w, h on the box


def keypad_key(d, g, x, y, clear=False):
    if clear:
        g.add(d.rrect(x - 45, y - 35, 90, 70, 12, fill=d.vgrad("#e06a5c", "#a83226"), stroke="#5e1a14", width=3))
        g.add(d.path(f"M{x - 16} {y - 16} L{x + 16} {y + 16} M{x + 16} {y - 16} L{x - 16} {y + 16}", stroke="#ffffff", width=9))
    else:
        g.add(d.rrect(x - 45, y - 35, 90, 70, 12, fill=d.vgrad("#f2f2ec", "#c9cbc4"), stroke="#5a5e63", width=3))
        g.add(d.rrect(x - 38, y - 30, 76, 16, 8, fill="#ffffff", opacity=0.5))


def keypad_box(d, g, shut=True, keys=False):
    """The keypad box on its wall plate; shut, its face (keys=True draws the keys too); else open."""
    body = KEYPAD_BODY
    g.add(d.rect(-390, -300, 780, 590, fill="#000000", opacity=0.18))
    g.add(d.rrect(-380, -300, 760, 580, 22, fill=d.vgrad(light(body, 0.15), dark(body, -0.2)), stroke=line_col(body), width=5))
    for x, y in ((-350, -270), (350, -270), (-350, 250), (350, 250)):
        g.add(d.circle(x, y, 9, fill=STEEL, stroke=line_col(STEEL), width=2))
    if shut:
        dx, dy, dw, dh = DISPLAY
        g.add(d.rrect(-330, -270, 660, 520, 16, fill=d.vgrad(light(body, 0.05), dark(body, -0.1)), stroke=dark(body, -0.4), width=4))
        g.add(d.rrect(dx, dy, dw, dh, 10, fill="#0b1a10", stroke="#1d2a20", width=5))
        g.add(d.rrect(dx + 10, dy + 8, dw - 20, 16, 6, fill="#ffffff", opacity=0.06))
        g.add(d.rect(-190, -160, 380, 370, fill=dark(body, -0.35), rx=16))
        g.add(d.circle(270, -150, 12, fill="#7a1f16", stroke="#0b0c0e", width=2))
        g.add(d.rrect(240, -40, 40, 120, 12, fill=d.hgrad(light(STEEL, 0.3), dark(STEEL, -0.3)), stroke=line_col(STEEL), width=3))
        if keys:
            for x, y in KEY_AT.values():
                keypad_key(d, g, x, y)
            keypad_key(d, g, *CLR_AT, clear=True)
    else:
        g.add(d.rrect(-330, -270, 660, 520, 16, fill=d.vgrad("#1c2126", "#2e353c")))
        g.add(d.rect(-320, 120, 640, 16, fill="#3a434c"))
        leaf = [(-330, -270), (-470, -320), (-470, 300), (-330, 250)]
        g.add(d.path(poly_d(leaf), fill=d.hgrad(dark(body, -0.25), light(body, 0.1)), stroke=line_col(body), width=4))


def keypad_sheet(art_dir):
    s = Sheet("keypad", 900, 720, 450, 330)
    d = s.doc
    for f in (1, 2):
        keypad_box(d, s.part("box%d" % f), shut=f == 1)
    keypad_key(d, s.part("key"), 0, 0)
    keypad_key(d, s.part("clr"), 0, 0, clear=True)
    return s.write(art_dir)


# ---------------------------------------------------------------------------- the panels' things

PAPER_DRUMS = (-111, -37, 37, 111)  # the x of the sketch's four drums on the paper


def paper_sheet(art_dir):
    s = Sheet("paper", 500, 400, 250, 200)
    d = s.doc
    sheet = [(-190, -140), (180, -150), (200, 140), (-175, 150)]
    for f in (1, 2, 3, 4):
        g = s.part("paper%d" % f)
        g.add(d.path(poly_d([(x + 8, y + 10) for x, y in sheet]), fill="#000000", opacity=0.18))
        g.add(d.path(poly_d(sheet), fill=d.vgrad(PAPER, dark(PAPER, -0.06)), stroke=dark(PAPER, -0.35), width=2))
        g.add(d.path("M-8 -146 L10 146", stroke=dark(PAPER, -0.1), width=2))
        if f >= 2:
            reach = {2: -40, 3: 80, 4: 160}[f]
            wash = (f"M-190 -140 L180 -150 L{190 if f == 4 else 185} {min(reach, 140)} "
                    f"Q60 {reach + 30} -40 {reach - 10} Q-120 {reach + 25} -182 {min(reach, 150)} Z")
            g.add(d.path(wash, fill=INK, opacity=0.22 if f < 4 else 0.28))
            g.add(d.circle(-120, reach - 10, 10, fill=INK, opacity=0.25))
        if f >= 3:
            # under the ink, a sketch of the blue case: its handle, its plate and the four drums
            # that the digits (the game's text) fill
            k = 0.45 if f == 3 else 1
            leather = "#2f4f6f"
            g.add(d.rrect(-60, -118, 120, 34, 14, stroke=leather, width=10, opacity=k))
            g.add(d.rrect(-170, -90, 340, 180, 22, fill=leather, stroke=line_col(leather), width=3, opacity=0.85 * k))
            g.add(d.rrect(-156, -62, 312, 124, 14, fill="#c9ced3", stroke="#5a616b", width=3, opacity=k))
            for x in PAPER_DRUMS:
                g.add(d.rrect(x - 30, -52, 60, 104, 8, fill="#f4f4f0", stroke="#15171a", width=3, opacity=k))
    return s.write(art_dir)


def remote_sheet(art_dir):
    """The remote seen from its back, lying across the panel."""
    s = Sheet("remote", 600, 300, 300, 150)
    d = s.doc
    for f in range(1, 6):
        g = s.part("remote%d" % f)
        g.add(d.ellipse(10, 100, 220, 16, fill="#000000", opacity=0.2))
        g.add(d.rrect(-220, -90, 440, 180, 50, fill=d.vgrad("#3a3f47", BLACK), stroke="#0b0c0e", width=3))
        g.add(d.rrect(-206, -80, 410, 30, 15, fill="#ffffff", opacity=0.06))
        if f == 1:   # the battery cover, with its thumb grip
            g.add(d.rrect(-150, -60, 240, 120, 14, fill=d.vgrad("#454b54", "#25282d"), stroke="#0b0c0e", width=3))
            for k in range(5):
                g.add(d.rrect(46 + k * 8, -30, 3, 60, 1.5, fill="#5d6570"))
        else:
            g.add(d.rrect(-150, -60, 240, 120, 10, fill="#101215", stroke="#5a616b", width=2))
            # two battery slots, the same size: opened empty, then battery A, then battery B
            held = {2: 0, 3: 1}.get(f, 2)
            for k in range(2):
                y = -30 + k * 60
                if k < held:
                    grp = d.group(None, parent=g, transform=f"translate(-30,{y}) rotate(90)")
                    items10.battery_body(d, grp, 0, 0, 22, 110, items10.BAT_A if k == 0 else items10.BAT_B)
                else:   # an empty slot: a battery-shaped well, its spring and its contact
                    g.add(d.rrect(-140, y - 23, 220, 46, 12, fill="#1c1f24", stroke="#4a515b", width=2))
                    g.add(d.path(f"M-136 {y - 10} l6 5 l-6 5 l6 5 l-6 5", stroke=STEEL, width=3))
                    g.add(d.rrect(76, y - 10, 8, 20, 3, fill="#8a6a2a"))
                    g.add(d.rect(34, y - 2, 16, 4, fill="#4a515b"), d.rect(40, y - 8, 4, 16, fill="#4a515b"))
        # the card tray at the right end: shut, sliding, out
        if f >= 4:
            out = 50 if f == 4 else 110
            g.add(d.rrect(180, -40, out + 40, 80, 8, fill="#2a2f35", stroke="#0b0c0e", width=2))
            g.add(d.rrect(186, -32, out + 26, 64, 6, fill="#15171a"))
        else:
            g.add(d.rect(206, -30, 8, 60, fill="#0b0c0e"))
    return s.write(art_dir)


def item_panel_sheet(art_dir, name, w, h, frames, draw):
    """A panel's sheet of an item's states drawn large: part <name><f> is draw(doc, group, f)
    at 3.6 times the item's size."""
    s = Sheet(name, w, h, w // 2, h // 2)
    for f in frames:
        g = s.part("%s%d" % (name, f))
        draw(s.doc, s.doc.group(None, parent=g, transform="scale(3.6)"), f)
    return s.write(art_dir)


def bottle_panel_sheet(art_dir):
    return item_panel_sheet(art_dir, "bottle", 600, 480, (1, 2, 3),
                            lambda d, g, f: items10.bottle(d, g, f - 1))


def pouch_panel_sheet(art_dir):
    return item_panel_sheet(art_dir, "pouch", 500, 420, (1, 2),
                            lambda d, g, f: items10.pouch(d, g, f == 2))


# ---------------------------------------------------------------------------- controls

def ui_sheet(art_dir, view_w, view_h, panel_w, panel_h):
    s = Sheet("ui", 1280, 800, 0, 0)
    d = s.doc
    frame = "#3b2a20"
    # The frame round the view in two parts, the side and the floor, each a picture of its own
    # size: one part of the whole screen would be a screen-sized picture, most of it clear.
    g = s.part("chrome_side")
    g.add(d.rect(view_w, 0, 1280 - view_w, 800, fill=d.hgrad(light(frame, 0.08), dark(frame, -0.2))))
    g.add(d.rect(view_w - 3, 0, 6, view_h + 3, fill=BRASS))
    g = s.part("chrome_floor")
    g.add(d.rect(0, view_h, view_w, 800 - view_h, fill=d.vgrad(light(frame, 0.1), dark(frame, -0.25))))
    g.add(d.rect(0, view_h - 3, view_w, 6, fill=BRASS))
    sl = s.part("slot")
    sl.add(d.rrect(-50, -50, 100, 100, 12, fill=d.vgrad("#f4ead3", "#e0d2b2"), stroke="#8a6a3a", width=3))
    sl.add(d.rrect(-44, -44, 88, 14, 7, fill="#ffffff", opacity=0.35))
    for gid, sign in (("prev", -1), ("next", 1)):
        b = s.part(gid)
        b.add(d.rrect(-40, -45, 80, 90, 16, fill=d.vgrad("#8a5a34", "#5a3620"), stroke="#2a180c", width=3))
        b.add(d.path(f"M{-sign * 12} -22 L{sign * 14} 0 L{-sign * 12} 22", stroke="#f4ead3", width=10))
    for gid, to_right in (("toview2", True), ("toview1", False)):
        b = s.part(gid)
        b.add(d.rrect(0, 0, 120, 110, 20, fill=d.vgrad("#8a5a34", "#5a3620"), stroke="#2a180c", width=3))
        # turning round: an arrow that goes up, over and comes back down the other side
        if to_right:
            b.add(d.path("M32 82 L32 50 A28 28 0 0 1 88 50 L88 62", stroke="#f4ead3", width=10))
            b.add(d.path("M72 58 L88 80 L104 58 Z", fill="#f4ead3"))
        else:
            b.add(d.path("M88 82 L88 50 A28 28 0 0 0 32 50 L32 62", stroke="#f4ead3", width=10))
            b.add(d.path("M16 58 L32 80 L48 58 Z", fill="#f4ead3"))
    b = s.part("zoomout")
    b.add(d.rrect(0, 0, 120, 110, 20, fill=d.vgrad("#c0563f", "#8e3424"), stroke="#4e1a10", width=3))
    b.add(d.circle(52, 48, 24, stroke="#ffffff", width=8), seg(d, 70, 66, 94, 90, "#ffffff", 12))
    b.add(seg(d, 40, 48, 64, 48, "#ffffff", 7))
    p = s.part("panel")
    w, h = panel_w, panel_h
    p.add(d.rrect(-w / 2 + 6, -h / 2 + 10, w, h, 26, fill="#000000", opacity=0.3))
    p.add(d.rrect(-w / 2, -h / 2, w, h, 24, fill=d.vgrad("#8a5a34", "#5a3620"), stroke="#2a180c", width=4))
    p.add(d.rrect(-w / 2 + 18, -h / 2 + 18, w - 36, h - 36, 14, fill=d.vgrad("#f7efdc", "#e4d5b4"), stroke="#8a6a3a", width=3))
    c = s.part("close")
    c.add(d.circle(0, 0, 36, fill=d.vgrad("#d9544a", "#9b2a20"), stroke="#4e1a10", width=3))
    c.add(d.path("M-14 -14 L14 14 M14 -14 L-14 14", stroke="#ffffff", width=8))
    return s.write(art_dir)
