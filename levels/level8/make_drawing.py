#!/usr/bin/env python3
"""Writes assets/drawings/level8.json: the drawings of level 8 (the overview "bg1", its zoom
scenes, the nine close-up panels, the strip, the props and the puzzles).

Run from anywhere:  python3 levels/level8/make_drawing.py
Placeholder art: captioned boxes, so every prop, pick-up, item icon and frame reads on screen.
Every symbol name starts with "l8_" so that no other drawing file can replace one of ours; the
class a symbol builds is given separately.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "drawings", "level8.json"))

SYMBOLS = []

# ---------------------------------------------------------------------------- art helpers


def prim(kind, frames=None, fill=None, stroke=None, width=2, **geo):
    """One art primitive; `frames` is a frame number or [from, to]."""
    a = {"type": kind}
    a.update(geo)
    if fill:
        a["fill"] = fill
    if stroke:
        a["stroke"] = stroke
        a["width"] = width
    if frames is not None:
        a["frames"] = [frames, frames] if isinstance(frames, int) else frames
    return a


def label(x, y, w, h, s, size=18, ink="#ffffff", align="center", bold=True, frames=None):
    return prim("text", frames, fill=ink, x=x, y=y, w=w, h=h, text=s, size=size,
                align=align, bold=bold)


def box(x, y, w, h, colour, caption="", size=16, ink="#ffffff", frames=None,
        stroke="#000000", r=8):
    """A rounded box, its caption centred."""
    out = [prim("rrect", frames, colour, stroke, 2, x=x, y=y, w=w, h=h, r=r)]
    if caption:
        th = size * 1.3 * (caption.count("\n") + 1) + 4
        out.append(label(x + 2, y + h / 2 - th / 2, w - 4, th, caption, size, ink,
                         frames=frames))
    return out


def centred(w, h, colour, caption, size=16, frames=None, stroke="#000000", ink="#ffffff"):
    return box(-w / 2, -h / 2, w, h, colour, caption, size, ink, frames, stroke)


def place(name, symbol, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = [frames, frames] if isinstance(frames, int) else frames
    c.update(kw)
    return c


def text_field(name, x, y, w, h, text, size, colour="#ffffff", frames=None):
    c = {"name": name, "x": x, "y": y,
         "text": {"text": text, "size": size, "color": colour, "w": w, "h": h,
                  "align": "center", "bold": True}}
    if frames is not None:
        c["frames"] = [frames, frames] if isinstance(frames, int) else frames
    return c


def still(**kw):
    """Placement flags of a picture that takes no taps."""
    kw.update(mouseEnabled=False, mouseChildren=False)
    return kw


def sym(name, art=(), kids=(), frames=1, cls=None, labels=None):
    s = {"name": name, "frames": frames, "art": [a for part in art for a in
                                                  (part if isinstance(part, list) else [part])],
         "children": list(kids)}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLS.append(s)
    return name


def framed(name, w, h, captions, colours, cls=None, kids=(), size=16):
    """A clip of len(captions) frames: one captioned box per frame."""
    art = []
    for f, cap in enumerate(captions, 1):
        art += centred(w, h, colours[min(f, len(colours)) - 1], cap, size, frames=f,
                       stroke="#ffffff")
    return sym(name, art, kids, frames=len(captions), cls=cls)


def hotspot(name, w, h, caption, colour="#ffffff", size=15):
    """A tappable area: a frame with a caption bar."""
    return sym(name, [prim("rect", None, colour + "10", colour + "cc", 2, x=0, y=0, w=w, h=h),
                      prim("rect", None, "#000000b0", x=0, y=0, w=w, h=24),
                      label(4, 2, w - 8, 22, caption, size, align="left")])


def link_button(name, caption, w=230, h=60):
    return sym(name, [prim("rrect", None, "#1f3a5f", "#ffdd88", 3, x=0, y=0, w=w, h=h, r=10),
                      label(4, 4, w - 8, h - 8, caption, 17, "#ffdd88")])


def use_spot(name, w, h, caption):
    """A use hotspot: a yellow frame with its instruction."""
    return sym(name, [prim("rect", None, "#f4d03f22", "#f4d03f", 3, x=0, y=0, w=w, h=h),
                      label(4, 4, w - 8, h - 8, caption, 14, "#f9e79f")])


# ---------------------------------------------------------------------------- items

ITEMS = {  # number -> (name, colour, icon frames)
    1: ("Wallet", "#7d3c98", ["Wallet", "Wallet\n(open)"]),
    2: ("UV pen", "#5b2c6f", ["UV pen"]),
    3: ("Paper", "#b9770e", ["Paper", "Paper\n(word)"]),
    4: ("Diary", "#922b21", ["Diary", "Diary\n(read)"]),
    5: ("Colour note", "#1e8449", ["Colour\nnote", "Colour\nnote (read)"]),
    6: ("Small key", "#b7950b", ["Small key"]),
    7: ("Round box", "#a04000", ["Round box", "Round box\n(open)"]),
    8: ("Disc note", "#2e86c1", ["Disc note", "Disc note\n(read)"]),
    9: ("Screwdriver", "#616a6b", ["Screw-\ndriver"]),
    10: ("Coins", "#d4ac0d", ["Coins"]),
    11: ("Flower note", "#c0398b", ["Flower\nnote", "Flower\nnote (read)"]),
    12: ("Pink file", "#e75480", ["Pink file", "Pink file\n(read)"]),
    13: ("Blue card", "#1f618d", ["Blue card"]),
    14: ("Black box", "#17202a", ["Black box", "Black box\n(open)"]),
}

SLOT = 110
SLOT_X = [400, 525, 650, 775, 900]
SLOT_Y = 705
PARK = (-300, SLOT_Y)  # where the items wait until picked up


def icon(n):
    name, colour, caps = ITEMS[n]
    art = []
    for f, cap in enumerate(caps, 1):
        art.append(prim("rrect", f, colour, "#ffffff", 3, x=-48, y=-48, w=96, h=96, r=14))
        art.append(label(-46, -45, 92, 20, "#%d" % n, 14, "#ffffffcc", frames=f))
        art.append(label(-47, -24 if n == 10 else -16, 94, 46, cap, 14, frames=f))
    kids = []
    if n == 10:
        kids.append(text_field("coin_txt", -40, 8, 80, 34, "0", 26, "#17202a"))
    return sym("l8_icon%d" % n, art, kids, frames=len(caps))


def pickup_sym(n, w=110, h=74, hint="(take)"):
    name, colour, _ = ITEMS[n]
    return sym("l8_object%d" % n, [
        prim("rrect", None, colour, "#ffffff", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=12),
        label(-w / 2 + 2, -h / 2 + 6, w - 4, 30, name, 15),
        label(-w / 2 + 2, h / 2 - 24, w - 4, 20, hint, 13, "#ffffffcc", bold=False)])


def picture_sym(n, w=90, h=56):
    """A drawn item seen from afar (no pick-up)."""
    name, colour, _ = ITEMS[n]
    return sym("l8_pic%d" % n, [
        prim("rrect", None, colour, "#ffffff", 2, x=-w / 2, y=-h / 2, w=w, h=h, r=10),
        label(-w / 2 + 2, -h / 2 + 6, w - 4, h - 10, name, 13)])


for n in ITEMS:
    icon(n)
    if n != 10:
        pickup_sym(n)
        picture_sym(n)
sym("l8_coin", [prim("ellipse", None, "#f1c40f", "#7d6608", 3, x=-28, y=-28, w=56, h=56),
                label(-28, -12, 56, 24, "COIN", 13, "#7d6608")])
sym("l8_coinpic", [prim("ellipse", None, "#f1c40f", "#7d6608", 2, x=-12, y=-12, w=24, h=24)])

# ---------------------------------------------------------------------------- level-wide clips

sym("l8_slot", [prim("rrect", None, "#2b2b2b", "#9a9a9a", 2, x=-55, y=-55, w=SLOT, h=SLOT,
                     r=10)])
slots = []
for k in range(1, 31):
    page, col = divmod(k - 1, 5)
    slots.append(place("pos%d" % k, "l8_slot", SLOT_X[col], SLOT_Y + 1000 * page))
sym("l8_inventory", [
    prim("rect", None, "#1b1b1bdd", "#777777", 2, x=240, y=640, w=800, h=130),
    label(250, 642, 200, 18, "INVENTORY", 13, "#bbbbbb", "left"),
], slots + [place("obj%d" % n, "l8_icon%d" % n, PARK[0] - 10 * n, PARK[1])
            for n in ITEMS])
sym("l8_prev", [centred(90, 90, "#3d7ebf", "< PAGE")])
sym("l8_next", [centred(90, 90, "#3d7ebf", "PAGE >")])
sym("l8_arrowblock", [prim("rect", None, "#00000060", x=-47, y=-47, w=94, h=94)])
sym("l8_back", [box(0, 0, 150, 54, "#c0392b", "< BACK", 20, stroke="#ffffff")])
sym("l8_panelstop", [prim("rect", None, "#000000aa", x=0, y=0, w=1280, h=636)])
sym("l8_stop", [prim("rect", None, "#00000022", x=0, y=0, w=1280, h=800)])
sym("l8_close", [centred(140, 46, "#922b21", "X  CLOSE", 18, stroke="#ffffff")])

PW, PH = 640, 500  # panel size; the panel's origin is its centre


def panel_art(title, colour):
    return [prim("rrect", None, colour, "#ffffff", 4, x=-PW / 2, y=-PH / 2, w=PW, h=PH, r=18),
            label(-PW / 2 + 20, -PH / 2 + 14, 440, 30, title, 21, align="left")]


def close_button(k):
    return place("close%d" % k, "l8_close", PW / 2 - 90, -PH / 2 + 34, hand=True)


def clue_card(cls, part, closed, opened, colour, paper, ink):
    """A clue card: frame 1 the closed card with its tap part, frame 2 the clue."""
    tap = sym("l8_%s_%s" % (cls, part), [centred(360, 240, colour, closed, 22,
                                                 stroke="#ffffff")])
    return sym("l8_" + cls, [centred(460, 330, paper, "", frames=2, stroke=colour),
                             label(-220, -150, 440, 300, opened, 22, ink, frames=2)],
               [place(part, tap, 0, 0, frames=1, hand=True)], frames=2, cls=cls)


# Panel 1: the wallet (iol_2455). A tap opens it; frame 2 holds the UV pen (item 2).
wallet = sym("l8_wallet_part", [centred(360, 220, "#4a235a", "WALLET (shut)\ntap to open it",
                                        24, stroke="#ffffff")])
sym("l8_iol_2455", [centred(440, 300, "#d7bde2", "", frames=2, stroke="#4a235a"),
                    label(-210, -140, 420, 30, "WALLET: open - something inside", 20,
                          "#4a235a", frames=2)],
    [place("wallet", wallet, 0, 0, frames=1, hand=True),
     place("object2", "l8_object2", 0, 20, frames=2, hand=True)], frames=2, cls="iol_2455")
sym("l8_panel1", [panel_art("Close-up: the wallet", "#3b1f4a")],
    [place("purse", "l8_iol_2455", 0, 30), close_button(1)])

# Panel 2: the paper (kuicopy_2457 is the panel itself). The UV pen shows the hidden word.
paper1 = sym("l8_paper1", [centred(380, 240, "#fdebd0", "A blank sheet of paper.\n"
                                   "Something is written in\ninvisible ink...", 20,
                                   ink="#6e2c00")])
sym("l8_lo_p_2458", [centred(400, 260, "#e8daef", "", frames=2, stroke="#5b2c6f"),
                     label(-190, -120, 380, 240, "Under the UV light:\n\nG R A V E L", 30,
                           "#5b2c6f", frames=2)],
    [place("paper1", paper1, 0, 0, frames=1, hand=True)], frames=2, cls="lo_p_2458")
use_spot("l8_hitobj1", 400, 260, "INVISIBLE INK\nselect an item in the strip,\nthen tap here")
sym("l8_panel2", [panel_art("Close-up: the paper", "#6e4a12")],
    [place("paper", "l8_lo_p_2458", 0, 30),
     place("hitobj1", "l8_hitobj1", -200, -100, hand=True), close_button(2)],
    cls="kuicopy_2457")

# Panels 3, 4, 5, 7: clue cards.
clue_card("luil_2462", "diary1", "DIARY (shut)\ntap to read it", "Dear diary,\n\nthe right "
          "drawer on the desk\nspells the word that\nonly UV light shows.", "#641e16",
          "#fdedec", "#641e16")
clue_card("iuo_2465", "clue1", "COLOUR NOTE (folded)\ntap to unfold it",
          "Paint the dollhouse:\nroof RED, chimney RED,\nmoon RED, wall YELLOW,\n"
          "door GREEN, tree GREEN,\nwindows GREEN - and\nlast an ORANGE sky.",
          "#145a32", "#e9f7ef", "#145a32")
clue_card("oip_2468", "clues", "DISC NOTE (folded)\ntap to unfold it",
          "Turn each disc until its\nred mark touches its\nyellow target.", "#1b4f72",
          "#ebf5fb", "#1b4f72")
clue_card("kiulk_2475", "tulip1", "FLOWER NOTE (folded)\ntap to unfold it",
          "A pressed flower and\none word:\n\nT U L I P", "#78281f", "#fdedec", "#78281f")
for k, cls, title, colour in ((3, "luil_2462", "the diary", "#4a1c16"),
                              (4, "iuo_2465", "the colour note", "#0e3b22"),
                              (5, "oip_2468", "the disc note", "#102f45"),
                              (7, "kiulk_2475", "the flower note", "#4a1a14")):
    sym("l8_panel%d" % k, [panel_art("Close-up: " + title, colour)],
        [place("clue" if k != 3 else "diary", "l8_" + cls, 0, 30), close_button(k)])

# Panel 6: the round box (lkuol_2471) with the disc puzzle on frame 2 and item 9 on frame 3.
boxx = sym("l8_boxx", [centred(360, 240, "#a04000", "ROUND BOX (shut)\ntap to open the lid",
                               22, stroke="#ffffff")])
# The disc puzzle puzzleh5: four discs, each with its red mark; the yellow targets are fixed.
DISC_R = 62
TARGETS = [(DISC_R + 2, 0), (0, DISC_R + 2), (-DISC_R - 2, 0), (0, -DISC_R - 2)]
sym("l8_mark", [prim("rect", None, "#e74c3c", "#ffffff", 2, x=-9, y=-9, w=18, h=18)])
sym("l8_target", [prim("rect", None, "#f4d03f", "#7d6608", 2, x=-12, y=-12, w=24, h=24)])
sym("l8_lamp", [prim("ellipse", 1, "#424949", "#ffffff", 2, x=-14, y=-14, w=28, h=28),
                prim("ellipse", 2, "#58d68d", "#ffffff", 2, x=-14, y=-14, w=28, h=28)],
    frames=2)
for i in range(1, 5):
    sym("l8_disc%d" % i, [prim("ellipse", None, "#5d6d7e", "#ffffff", 3, x=-DISC_R,
                               y=-DISC_R, w=2 * DISC_R, h=2 * DISC_R),
                          prim("line", None, stroke="#abb2b9", width=3,
                               points=[0, 0, 0, -DISC_R + 14]),
                          label(-30, -10, 60, 30, "DISC %d" % i, 14)],
        [place("hit%d" % i, "l8_mark", 0, -DISC_R + 14, **still())])
DISC_X = [-225, -75, 75, 225]
disc_kids = []
for i in range(1, 5):
    tx, ty = TARGETS[i - 1]
    disc_kids += [place("b%d" % i, "l8_target", DISC_X[i - 1] + tx, -10 + ty, **still()),
                  place("z%d" % i, "l8_disc%d" % i, DISC_X[i - 1], -10, hand=True),
                  place("s%d" % i, "l8_lamp", DISC_X[i - 1], 110, **still())]
sym("l8_puzzleh5", [prim("rrect", None, "#212f3c", "#ffffff", 3, x=-300, y=-125, w=600, h=270,
                         r=14),
                    label(-290, -120, 580, 24, "tap a disc to turn it a quarter", 15,
                          "#d5dbdb", bold=False)],
    disc_kids, cls="puzzleh5")
sym("l8_lkuol_2471", [centred(440, 300, "#f6ddcc", "", frames=3, stroke="#a04000"),
                      label(-210, -140, 420, 30, "ROUND BOX: open", 20, "#6e2c00", frames=3)],
    [place("boxx", boxx, 0, 0, frames=1, hand=True),
     place("disc", "l8_puzzleh5", 0, 10, frames=2),
     place("object9", "l8_object9", 0, 20, frames=3, hand=True)], frames=3, cls="lkuol_2471")
sym("l8_panel6", [panel_art("Close-up: the round box", "#4a2507")],
    [place("roundbox", "l8_lkuol_2471", 0, 30), close_button(6)])

# Panel 8: the black box (jujcopy_2478) with the letter lock puzzleh3 and item 12.
LETTERS = [chr(ord("A") + i) for i in range(26)]


def dial(name, values, colour="#fdfefe", ink="#17202a", w=88, h=110, size=34):
    art = []
    for f, v in enumerate(values, 1):
        art.append(prim("rrect", f, colour, "#17202a", 3, x=-w / 2, y=-h / 2, w=w, h=h, r=10))
        art.append(label(-w / 2, -30, w, 56, v, size if len(v) < 4 else 18, ink, frames=f))
    art.append(label(-w / 2, h / 2 - 20, w, 16, "tap", 12, "#7f8c8d", bold=False))
    return sym(name, art, frames=len(values))


dial("l8_dial26", LETTERS)
dial("l8_dial10", [str(v) for v in range(1, 11)])
SHAPES = ["CIRCLE", "SQUARE", "TRIANGLE", "STAR"]
dial("l8_dial4", SHAPES, "#f4ecf7", "#4a235a", 120)


def lock(cls, dsym, cells, title, hint, gap=104, w=720, h=320):
    x0 = -gap * (cells - 1) / 2
    kids = [place("z%d" % k, dsym, x0 + gap * (k - 1), 10, hand=True)
            for k in range(1, cells + 1)]
    return sym("l8_" + cls, [prim("rrect", None, "#2c3e50", "#ffffff", 4, x=-w / 2, y=-h / 2,
                                  w=w, h=h, r=16),
                             label(-w / 2 + 20, -h / 2 + 12, w - 40, 30, title, 22),
                             label(-w / 2 + 20, h / 2 - 44, w - 40, 36, hint, 16, "#d5dbdb",
                                   bold=False)],
               kids, cls=cls)


lock("puzzleh3", "l8_dial26", 5, "LETTER LOCK of the black box", "a flower's name", 96, 560,
     260)
fibox = sym("l8_fibox", [centred(360, 240, "#17202a", "BLACK BOX (shut)\ntap: a letter lock",
                                 22, stroke="#ffffff")])
sym("l8_jujcopy_2478", [centred(440, 300, "#d5d8dc", "", frames=3, stroke="#17202a"),
                        label(-210, -140, 420, 30, "BLACK BOX: open", 20, "#17202a",
                              frames=3)],
    [place("fibox", fibox, 0, 0, frames=1, hand=True),
     place("lock", "l8_puzzleh3", 0, 10, frames=2),
     place("object12", "l8_object12", 0, 20, frames=3, hand=True)], frames=3,
    cls="jujcopy_2478")
sym("l8_panel8", [panel_art("Close-up: the black box", "#101418")],
    [place("blackbox", "l8_jujcopy_2478", 0, 30), close_button(8)])

# Panel 9: the pink file (kiykcopy_2481): shut, open (tap the page), the page unfolded.
files = sym("l8_files", [centred(360, 240, "#e75480", "PINK FILE (shut)\ntap to open it", 22,
                                 stroke="#ffffff")])
files1 = sym("l8_files1", [centred(320, 150, "#fadbd8", "A folded page\n(tap to unfold it)",
                                   20, ink="#78281f", stroke="#e75480")])
sym("l8_kiykcopy_2481", [centred(440, 300, "#fdedec", "", frames=[2, 3], stroke="#e75480"),
                         label(-210, -140, 420, 30, "PINK FILE: open", 20, "#78281f",
                               frames=[2, 3]),
                         label(-200, -80, 400, 200, "Cabinet lock:\n\n3   1   2   7", 32,
                               "#78281f", frames=3)],
    [place("files", files, 0, 0, frames=1, hand=True),
     place("files1", files1, 0, 20, frames=2, hand=True)], frames=3, cls="kiykcopy_2481")
sym("l8_panel9", [panel_art("Close-up: the pink file", "#5b1f33")],
    [place("pinkfile", "l8_kiykcopy_2481", 0, 30), close_button(9)])

# ---------------------------------------------------------------------------- props


def openable(name, cls, item, shut, opened, colour, w=240, h=170, kids_extra=()):
    """An openable: frame 1 shut; frame 2 open with its pick-up."""
    return sym(name, [centred(w, h, colour, shut, 17, frames=1, stroke="#ffffff"),
                      prim("rrect", 2, "#d5dbdb", "#ffffff", 3, x=-w / 2, y=-h / 2, w=w, h=h,
                           r=8),
                      label(-w / 2 + 4, -h / 2 + 4, w - 8, 22, opened, 16, "#1c2833",
                            frames=2)],
               [place("object%d" % item, "l8_object%d" % item, 0, 14, frames=2, hand=True)]
               + list(kids_extra), frames=2, cls=cls)


def view(name, cls, captions, colours, w, h, pics=(), size=13):
    """A view copy (no taps): captioned frames; `pics` are placements shown on some frames."""
    return framed(name, w, h, captions, colours, cls, pics, size)


# The desk drawers (s5) and the dollhouse (s8), with their view copies.
openable("l8_draw1", "kjyu7ik_2500", 4, "LEFT DRAWER\nlocked: symbol lock", "LEFT DRAWER: open",
         "#6e2c00")
openable("l8_draw2", "jutgj_2502", 5, "RIGHT DRAWER\nlocked: letter lock",
         "RIGHT DRAWER: open", "#6e2c00")
openable("l8_keyhouse", "ged_2853", 6, "DOLLHOUSE\nits door is shut", "DOLLHOUSE: open",
         "#1e8449", 260, 190)
openable("l8_cardcup", "_67u_2510", 13, "CARD CUP\nlocked: number lock", "CARD CUP: open",
         "#1f618d")
view("l8_v_draw1", "fdgdfcopy_2255", ["left drawer\nshut", "left drawer\nopen"],
     ["#6e2c00", "#aab7b8"], 100, 70, [place("object4", "l8_pic4", 0, 14, 2, scaleX=0.7,
                                             scaleY=0.5, **still())])
view("l8_v_draw2", "gfhfgfsfgs_2272", ["right drawer\nshut", "right drawer\nopen"],
     ["#6e2c00", "#aab7b8"], 100, 70, [place("object5", "l8_pic5", 0, 14, 2, scaleX=0.7,
                                             scaleY=0.5, **still())])
view("l8_v_keyhouse", "fdgsdf_2345", ["dollhouse\nshut", "dollhouse\nopen"],
     ["#1e8449", "#aab7b8"], 110, 80, [place("object6", "l8_pic6", 0, 16, 2, scaleX=0.7,
                                             scaleY=0.5, **still())])
view("l8_v_cardcup", None, ["card cup\nshut", "card cup\nopen"], ["#1f618d", "#aab7b8"],
     100, 70)

# The pink pillow (s2) and its view copy.
pillow1 = sym("l8_pillow1", [centred(280, 170, "#f1948a", "PINK PILLOW\nsomething rustles "
                                     "inside\n(tap to open it)", 18, stroke="#ffffff")])
sym("l8_pinkpillow", [centred(300, 190, "#fadbd8", "", frames=2, stroke="#f1948a"),
                      label(-146, -90, 292, 24, "PINK PILLOW: unzipped", 16, "#78281f",
                            frames=2)],
    [place("pillow1", pillow1, 0, 0, frames=1, hand=True),
     place("object3", "l8_object3", 0, 14, frames=2, hand=True)], frames=2, cls="kmyuk_2493")
view("l8_v_pinkpillow", "dfgsdfg_2251", ["pink pillow", "pink pillow\nopen"],
     ["#f1948a", "#fadbd8"], 110, 70, [place("object3", "l8_pic3", 0, 14, 2, scaleX=0.7,
                                             scaleY=0.5, **still())])

# The key drawer (s10): kyik_2509 opens with the small key in five frames.
KEYDRAW = ["KEY DRAWER\nlocked (a small keyhole)", "KEY DRAWER\nthe key turns...",
           "KEY DRAWER\nclick...", "KEY DRAWER\nsliding out...", "KEY DRAWER\nalmost open...",
           "KEY DRAWER: open"]
kd_art = []
for f, cap in enumerate(KEYDRAW, 1):
    if f < 6:
        kd_art += centred(260, 170, "#784212", cap, 17, frames=f, stroke="#ffffff")
    else:
        kd_art += [prim("rrect", 6, "#d5dbdb", "#ffffff", 3, x=-130, y=-85, w=260, h=170, r=8),
                   label(-126, -81, 252, 22, cap, 16, "#1c2833", frames=6)]
sym("l8_keydraw", kd_art, [place("object7", "l8_object7", 0, 14, frames=6, hand=True)],
    frames=6, cls="kyik_2509")
view("l8_v_keydraw", "fdgdfcopy_2226",
     ["key drawer\nlocked"] + ["key drawer\nopening"] * 4 + ["key drawer\nopen"],
     ["#784212"] * 5 + ["#aab7b8"], 100, 70,
     [place("object7", "l8_pic7", 0, 14, 6, scaleX=0.7, scaleY=0.5, **still())])

# The photo frame (s15): jtgj_2516, four screws, five coins behind it.
PHOTO = ["PHOTO FRAME\nfixed with four screws", "PHOTO FRAME\nscrew 1 out...",
         "PHOTO FRAME\nscrew 2 out...", "PHOTO FRAME\nscrew 3 out...",
         "PHOTO FRAME\nscrew 4 out...", "PHOTO FRAME: off the wall - coins!"]
COIN_X = [-120, -60, 0, 60, 120]
pf_art = []
for f, cap in enumerate(PHOTO, 1):
    if f < 6:
        pf_art += centred(340, 220, "#5d6d7e", cap, 18, frames=f, stroke="#ffffff")
    else:
        pf_art += [prim("rrect", 6, "#d5dbdb", "#ffffff", 3, x=-170, y=-110, w=340, h=220,
                        r=8),
                   label(-166, -104, 332, 24, cap, 16, "#1c2833", frames=6)]
sym("l8_photoframe", pf_art,
    [place("coins%d" % (10 + i), "l8_coin", COIN_X[i], 20, frames=6, hand=True)
     for i in range(5)], frames=6, cls="jtgj_2516")
view("l8_v_photoframe", "hgfhgjf_2302",
     ["photo frame"] + ["photo frame\nunscrewing"] * 4 + ["photo frame\noff the wall"],
     ["#5d6d7e"] * 5 + ["#aab7b8"], 110, 76,
     [place("coins%d" % (10 + i), "l8_coinpic", -40 + 20 * i, 18, 6, **still())
      for i in range(5)])

# The coin box (s16): juytikj_2519. Five slots; a coin rolls in over two steps.
CB_SLOT_X = [-140, -70, 0, 70, 140]
cb_art = []
cb_kids = []
for f in range(1, 17):
    coins = (f + 1) // 3  # frames 2..4: 1, 5..7: 2, ... 14..16: 5
    rolling = f > 1 and (f - 1) % 3 != 0
    if f == 16:
        cb_art += [prim("rrect", f, "#f9e79f", "#ffffff", 3, x=-190, y=-120, w=380, h=240, r=10),
                   label(-186, -116, 372, 24, "COIN BOX: full - its lid sprang open", 16,
                         "#7d6608", frames=f)]
        continue
    if f == 1:
        cap = "COIN BOX: five slots, all empty"
    elif rolling:
        cap = "COIN BOX: a coin rolls in..."
    else:
        cap = "COIN BOX: %d in - slot %d waits" % (coins, coins + 1)
    cb_art += [prim("rrect", f, "#7d6608", "#ffffff", 3, x=-190, y=-120, w=380, h=240, r=10),
               label(-186, -114, 372, 24, cap, 16, frames=f)]
    for s in range(5):
        full = s < coins
        cb_art.append(prim("ellipse", f, "#f1c40f" if full else "#17202a", "#ffffff", 2,
                           x=CB_SLOT_X[s] - 26, y=-6, w=52, h=52))
    cb_art.append(label(-186, 70, 372, 22, "select the coins, then tap the waiting slot", 13,
                        "#f9e79f", bold=False, frames=f))
use_spot("l8_coinslot", 60, 70, "SLOT")
for k, f in ((5, 4), (6, 7), (7, 10), (8, 13)):
    s = k - 4  # the slot that waits on frame f
    cb_kids.append(place("hitobj%d" % k, "l8_coinslot", CB_SLOT_X[s] - 30, -15, frames=f,
                         hand=True))
cb_kids.append(place("object11", "l8_object11", 0, 30, frames=16, hand=True))
sym("l8_coinbox", cb_art, cb_kids, frames=16, cls="juytikj_2519")
cbv_art = []
for f in range(1, 17):
    coins = (f + 1) // 3
    cbv_art += centred(120, 76, "#f9e79f" if f == 16 else "#7d6608",
                       "coin box\nopen" if f == 16 else "coin box\n%d of 5 coins" % coins, 13,
                       frames=f, stroke="#ffffff")
sym("l8_v_coinbox", cbv_art,
    [place("object11", "l8_pic11", 0, 18, 16, scaleX=0.7, scaleY=0.5, **still())], frames=16,
    cls="sdfsgdf_2310")

# The swipe machine (s21): ki8iok_2521 reads the card; its screen then leads to "s22".
SWIPE = ["CARD READER\nswipe a card here", "CARD READER\nreading...", "CARD READER\nbeep...",
         "CARD READER: accepted"]
sw_art = []
for f, cap in enumerate(SWIPE, 1):
    sw_art += centred(300, 200, "#1b4f72" if f < 4 else "#1e8449", cap, 19, frames=f,
                      stroke="#ffffff")
zoom1 = link_button("l8_zoom1", "Look: the reader's\nscreen lit up", 220, 64)
sym("l8_swipemachine", sw_art, [place("zoom1", zoom1, -110, 20, frames=4, hand=True)],
    frames=4, cls="ki8iok_2521")
view("l8_v_swipemachine", None, ["card reader"] * 3 + ["card reader\naccepted"],
     ["#1b4f72"] * 3 + ["#1e8449"], 110, 70)

# The exit (s23): the end clip ik_2526 and the machine beside it.
sym("l8_escapeway", [centred(260, 330, "#4a235a", "EXIT DOOR\nlocked\n\n(its keypad is on\n"
                                                  "the right)", 20, frames=1,
                             stroke="#ffffff"),
                     centred(260, 330, "#f9e79f", "EXIT DOOR\nOPEN!\nyou escaped", 24,
                             frames=2, ink="#4a235a", stroke="#ffffff")], frames=2,
    cls="ik_2526")
view("l8_v_escapeway", None, ["exit door\nlocked", "exit door\nOPEN"], ["#4a235a", "#f9e79f"],
     110, 120)
framed("l8_machines", 200, 120, ["DOOR MACHINE\nred light", "DOOR MACHINE\ngreen light"],
       ["#641e16", "#145a32"], size=17)
view("l8_v_machines", None, ["machine\nred light", "machine\ngreen light"],
     ["#641e16", "#145a32"], 100, 50)

# ---------------------------------------------------------------------------- the puzzles

lock("puzzleh1", "l8_dial4", 4, "SYMBOL LOCK of the left drawer",
     "A poster in the room shows four symbols.", 150)
lock("puzzleh2", "l8_dial26", 6, "LETTER LOCK of the right drawer",
     "The diary knows which word.")
lock("puzzleh4", "l8_dial10", 4, "NUMBER LOCK of the card cup", "A file holds the code.", 120)

# The colouring puzzle puzzledh5: the dollhouse picture.
PAINT = ["#fdfefe", "#28b463", "#f4d03f", "#e74c3c"]  # white, green, yellow, red
PAINT_NAMES = ["white", "green", "yellow", "red"]
SWATCH = ["#f39c12", "#f1948a", "#8e44ad", "#3498db", "#17202a", "#95a5a6"]
SWATCH_NAMES = ["orange", "pink", "purple", "blue", "black", "grey"]
SKY = [None, 2, 3, 1, 4, 5, 6]  # indicator frame -> swatch shown (None: plain)


def colour_clip(name, kind, **geo):
    art = [prim(kind, f, PAINT[f - 1], "#17202a", 2, **geo) for f in range(1, 5)]
    return sym(name, art, frames=4)


colour_clip("l8_roof", "poly", points=[-200, 0, 0, -110, 200, 0])
colour_clip("l8_brick", "rect", x=-20, y=-9, w=40, h=18)
colour_clip("l8_moon", "ellipse", x=-30, y=-30, w=60, h=60)
colour_clip("l8_wall", "rect", x=-170, y=0, w=340, h=190)
colour_clip("l8_leaf", "ellipse", x=-22, y=-16, w=44, h=32)
colour_clip("l8_door", "rect", x=-34, y=0, w=68, h=110)
colour_clip("l8_window", "rect", x=-32, y=-28, w=64, h=56)
trig_art = []
for f in range(1, 5):
    trig_art += [prim("rrect", f, PAINT[f - 1], "#ffffff", 3, x=0, y=0, w=150, h=50, r=8),
                 label(50, 28, 96, 18, PAINT_NAMES[f - 1], 12, "#17202a", "right", False,
                       frames=f)]
TRIGGERS = [("r1", "ROOF"), ("k1", "CHIMNEY"), ("m1", "MOON"), ("w1", "WALL"), ("l1", "TREE"),
            ("d1", "DOOR"), ("sq1", "WINDOWS")]
for t, cap in TRIGGERS:
    sym("l8_trig_" + t, trig_art + [label(6, 4, 140, 22, cap, 16, "#17202a", "left")], frames=4)
sw_art = [prim("rrect", f, SWATCH[f - 1], "#ffffff", 3, x=-34, y=-30, w=68, h=60, r=10)
          for f in range(1, 7)]
sw_art += [label(-34, 32, 68, 16, SWATCH_NAMES[f - 1], 12, frames=f) for f in range(1, 7)]
sym("l8_swatch", sw_art, frames=6)
sky_art = []
for f, s in enumerate(SKY, 1):
    colour = "#d6eaf8" if s is None else SWATCH[s - 1]
    sky_art += [prim("rect", f, colour, "#17202a", 2, x=0, y=0, w=520, h=410),
                label(6, 4, 300, 20, "SKY: " + ("not painted" if s is None else
                                                 SWATCH_NAMES[s - 1]), 14,
                      "#17202a" if s in (None, 1, 2, 6) else "#ffffff", "left", frames=f)]
sym("l8_sky", sky_art, frames=7)
BX, BY = -450, -215  # the picture's top left
col_kids = [place("ss1", "l8_sky", BX, BY, **still()),
            place("mm1", "l8_moon", BX + 430, BY + 70, **still())]
for i in range(7):
    col_kids.append(place("kk%d" % (i + 1), "l8_brick", BX + 330 + (i % 2) * 42,
                          BY + 150 - 20 * (i // 2) - 0, **still()))
col_kids += [place("rr1", "l8_roof", BX + 220, BY + 210, **still()),
             place("ww1", "l8_wall", BX + 220, BY + 210, **still()),
             place("dd1", "l8_door", BX + 220, BY + 290, **still()),
             place("sqq1", "l8_window", BX + 135, BY + 270, **still()),
             place("sqq2", "l8_window", BX + 305, BY + 270, **still())]
LEAVES = [(0, 0), (40, -10), (80, 0), (10, 30), (50, 25), (90, 30), (20, 60), (60, 58),
          (100, 60)]
for i, (lx, ly) in enumerate(LEAVES, 1):
    col_kids.append(place("ll%d" % i, "l8_leaf", BX + 410 + lx * 0.9, BY + 250 + ly,
                          **still()))
for i, (t, _) in enumerate(TRIGGERS):
    col_kids.append(place(t, "l8_trig_" + t, 110, -215 + 58 * i, hand=True))
for k in range(1, 7):
    col_kids.append(place("s%d" % k, "l8_swatch", 330 + 80 * ((k - 1) % 2),
                          -180 + 110 * ((k - 1) // 2), hand=True))
sym("l8_puzzledh5", [prim("rrect", None, "#1c2833", "#ffffff", 3, x=-470, y=-235, w=940,
                          h=470, r=14),
                     label(275, -232, 190, 22, "SKY PAINT", 15, "#d5dbdb"),
                     label(110, 200, 350, 30, "tap a button: next colour", 14, "#d5dbdb",
                           bold=False)],
    col_kids, cls="puzzledh5")

# The keypad buttons of "s25".
sym("l8_key", [centred(90, 70, "#2c3e50", "", stroke="#ffffff")])
for d in range(10):
    sym("l8_key%d" % d, [centred(90, 70, "#2c3e50", str(d), 30, stroke="#ffffff")])
sym("l8_clr", [centred(90, 70, "#922b21", "CLR", 24, stroke="#ffffff")])

# ---------------------------------------------------------------------------- the level

# frame -> (label, title, colour)
SCENES = {1: ("bg1", "The room", "#2e4053")}
for k in range(1, 7):
    SCENES[1 + k] = ("s%d" % k, "", "#263238")
SCENES[8] = ("s43", "", "#222222")
for k in range(7, 12):
    SCENES[9 + k - 7] = ("s%d" % k, "", "#263238")
SCENES[14] = ("s13", "", "#222222")
for k in range(14, 26):
    SCENES[15 + k - 14] = ("s%d" % k, "", "#263238")
TITLES = {"s1": "The sofa", "s2": "The bed", "s3": "(nothing here)", "s4": "The poster",
          "s5": "The desk", "s6": "Symbol lock", "s43": "(nothing here)",
          "s7": "Letter lock", "s8": "The dollhouse", "s9": "Paint the dollhouse",
          "s10": "The cabinet", "s11": "The shelf", "s13": "(nothing here)",
          "s14": "(nothing here)", "s15": "The photo frame", "s16": "The coin box",
          "s17": "The chest", "s18": "(nothing here)", "s19": "(nothing here)",
          "s20": "Number lock", "s21": "The card reader", "s22": "The reader's screen",
          "s23": "The exit", "s24": "(nothing here)", "s25": "The door keypad"}
FRAME = {lab: f for f, (lab, _, _) in SCENES.items()}
art = []
for f, (lab, title, colour) in SCENES.items():
    art.append(prim("rect", f, colour, x=0, y=0, w=1280, h=800))
    art.append(label(200, 12, 880, 40, "Room 8 - %s" % (title or TITLES[lab]), 28, frames=f))
art.append(label(8, 730, 230, 60, "Tip: tap an item, then where to use it.", 15, "#cccccc",
                 "left", False, frames=1))

kids = []

# "bg1": the overview, 13 links in a grid of cells; views (no taps) under transparent links.
CW, CH = 240, 164
CX = [20, 270, 520, 770, 1020]
CY = [88, 262, 436]
CELLS = {  # link -> (column, row, caption)
    1: (0, 0, "Sofa"), 2: (1, 0, "Bed"), 3: (2, 0, "Poster"), 4: (3, 0, "Desk"),
    5: (4, 0, "Dollhouse"), 6: (0, 1, "Cabinet"), 7: (1, 1, "Shelf"), 8: (2, 1, "Photo frame"),
    9: (3, 1, "Coin box"), 10: (4, 1, "Card reader"), 11: (0, 2, "Exit door"),
    12: (1, 2, "Exit machine"), 13: (2, 2, "Chest"),
}


def cell_centre(n):
    c, r, _ = CELLS[n]
    return CX[c] + CW / 2, CY[r] + CH / 2 + 12


f1 = FRAME["bg1"]
x, y = cell_centre(1)
kids.append(place("object1", "l8_pic1", x, y, f1, **still()))
x, y = cell_centre(2)
kids.append(place("pinkpillow", "l8_v_pinkpillow", x, y, f1, **still()))
x, y = cell_centre(3)
art += box(x - 80, y - 50, 160, 100, "#5b2c6f", "poster of\nfour symbols", 15, frames=f1)
x, y = cell_centre(4)
kids += [place("draw1", "l8_v_draw1", x - 56, y, f1, **still()),
         place("draw2", "l8_v_draw2", x + 56, y, f1, **still())]
x, y = cell_centre(5)
kids.append(place("keyhouse", "l8_v_keyhouse", x, y, f1, **still()))
x, y = cell_centre(6)
kids += [place("keydraw", "l8_v_keydraw", x - 56, y, f1, **still()),
         place("cardcup", "l8_v_cardcup", x + 56, y, f1, **still())]
x, y = cell_centre(7)
kids.append(place("object8", "l8_pic8", x, y, f1, **still()))
x, y = cell_centre(8)
kids.append(place("photoframe", "l8_v_photoframe", x, y, f1, **still()))
x, y = cell_centre(9)
kids.append(place("coinbox", "l8_v_coinbox", x, y, f1, **still()))
x, y = cell_centre(10)
kids.append(place("swipemachine", "l8_v_swipemachine", x, y, f1, **still()))
x, y = cell_centre(11)
kids.append(place("escapeway", "l8_v_escapeway", x, y, f1, **still()))
x, y = cell_centre(12)
kids.append(place("machines", "l8_v_machines", x, y, f1, **still()))
x, y = cell_centre(13)
kids.append(place("object14", "l8_pic14", x, y, f1, **still()))
for n, (c, r, cap) in CELLS.items():
    hotspot("l8_hit%d" % n, CW, CH, "%s  (tap to look)" % cap)
    kids.append(place("hit%d" % n, "l8_hit%d" % n, CX[c], CY[r], f1, hand=True))
art += box(CX[3], CY[2], 2 * CW + 10, CH, "#1c2833", "Find the way out:\nthe exit door opens "
           "with a code.", 17, frames=f1)

# Zoom scenes.
f = FRAME
kids.append(place("object1", "l8_object1", 640, 330, f["s1"], hand=True))
art += box(340, 380, 600, 160, "#6e2c00", "SOFA", 24, frames=f["s1"])
kids.append(place("pinkpillow", "l8_pinkpillow", 640, 320, f["s2"]))
art += box(290, 120, 700, 420, "#e5e8e8", "POSTER\n\nSTAR      TRIANGLE\n\nSQUARE      CIRCLE\n\n"
           "(read left to right, top to bottom)", 30, "#4a235a", frames=f["s4"])
link_button("l8_hita", "Look: the symbol lock")
link_button("l8_hita1", "Look: the letter lock")
kids += [place("draw1", "l8_draw1", 420, 300, f["s5"]),
         place("draw2", "l8_draw2", 860, 300, f["s5"]),
         place("hita", "l8_hita", 305, 420, f["s5"], hand=True),
         place("hita1", "l8_hita1", 745, 420, f["s5"], hand=True),
         place("object1", "l8_pic1", 640, 540, f["s5"], **still())]
art += box(240, 180, 800, 240, "#4d3319", "", frames=f["s5"])
kids.append(place("puzzleh1", "l8_puzzleh1", 640, 330, f["s6"]))
kids.append(place("puzzleh2", "l8_puzzleh2", 640, 330, f["s7"]))
link_button("l8_hita2", "Look: paint the house")
kids += [place("keyhouse", "l8_keyhouse", 640, 290, f["s8"]),
         place("hita2", "l8_hita2", 525, 420, f["s8"], hand=True)]
kids.append(place("puzzledh5", "l8_puzzledh5", 640, 330, f["s9"]))
use_spot("l8_hitobj2", 200, 100, "KEYHOLE\nselect an item,\nthen tap here")
link_button("l8_hita3", "Look: the number lock")
kids += [place("keydraw", "l8_keydraw", 400, 300, f["s10"]),
         place("hitobj2", "l8_hitobj2", 300, 410, f["s10"], hand=True),
         place("cardcup", "l8_cardcup", 880, 300, f["s10"]),
         place("hita3", "l8_hita3", 765, 410, f["s10"], hand=True)]
kids.append(place("object8", "l8_object8", 640, 330, f["s11"], hand=True))
art += box(340, 370, 600, 40, "#6e2c00", "SHELF", 18, frames=f["s11"])
use_spot("l8_hitobj3", 220, 100, "SCREWS\nselect an item,\nthen tap here")
kids += [place("photoframe", "l8_photoframe", 560, 320, f["s15"]),
         place("hitobj3", "l8_hitobj3", 860, 260, f["s15"], hand=True)]
use_spot("l8_hitobj4", 60, 70, "SLOT")
kids += [place("coinbox", "l8_coinbox", 640, 320, f["s16"]),
         place("hitobj4", "l8_hitobj4", 640 + CB_SLOT_X[0] - 30, 320 - 15, f["s16"],
               hand=True)]
kids.append(place("object14", "l8_object14", 640, 330, f["s17"], hand=True))
art += box(440, 380, 400, 160, "#4d3319", "CHEST", 24, frames=f["s17"])
kids.append(place("puzzleh4", "l8_puzzleh4", 640, 330, f["s20"]))
use_spot("l8_hitobj9", 200, 100, "CARD SLOT\nselect an item,\nthen tap here")
kids += [place("swipemachine", "l8_swipemachine", 560, 320, f["s21"]),
         place("hitobj9", "l8_hitobj9", 760, 260, f["s21"], hand=True)]
art += box(340, 140, 600, 380, "#0b5345", "SCREEN\n\nEXIT CODE:\n\n5  5  6  1  1", 36,
           frames=f["s22"])
link_button("l8_hita4", "Look: the door keypad")
kids += [place("pinkpillow", "l8_v_pinkpillow", 110, 150, f["s23"], **still()),
         place("keydraw", "l8_v_keydraw", 110, 250, f["s23"], **still()),
         place("cardcup", "l8_v_cardcup", 110, 350, f["s23"], **still()),
         place("coinbox", "l8_v_coinbox", 1160, 150, f["s23"], **still()),
         place("keyhouse", "l8_v_keyhouse", 1160, 260, f["s23"], **still()),
         place("object14", "l8_pic14", 1160, 360, f["s23"], **still()),
         place("escapeway", "l8_escapeway", 520, 320, f["s23"]),
         place("machines", "l8_machines", 820, 230, f["s23"]),
         place("hita4", "l8_hita4", 705, 340, f["s23"], hand=True)]
# "s25": the keypad and its display.
art += box(440, 70, 400, 560, "#17202a", "", frames=f["s25"])
kids.append(text_field("swp_txt2", 470, 90, 340, 60, "- - - - -", 40, "#58d68d", f["s25"]))
KEYS = [("g1", "l8_key1"), ("g2", "l8_key2"), ("g3", "l8_key3"), ("g4", "l8_key4"),
        ("g5", "l8_key5"), ("g6", "l8_key6"), ("g7", "l8_key7"), ("g8", "l8_key8"),
        ("g9", "l8_key9"), ("clr", "l8_clr"), ("g0", "l8_key0")]
for i, (name, s) in enumerate(KEYS):
    r, c = divmod(i, 3)
    kids.append(place(name, s, 540 + 100 * c, 210 + 85 * r, f["s25"], hand=True))

# The back button on every zoom scene.
kids.append(place("backbtn", "l8_back", 20, 12, [2, 26], hand=True))

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (-675.25, 365.55)
kids += [place("panel_stop", "l8_panelstop", 0, 0, visible=False)]
kids += [place("panel%d_mc" % k, "l8_panel%d" % k, *PANEL_OUT) for k in range(1, 10)]
kids += [place("inventory", "l8_inventory", 0, 0),
         place("prev_inv", "l8_prev", 290, SLOT_Y, hand=True, alpha=0.5),
         place("next_inv", "l8_next", 1010, SLOT_Y, hand=True, alpha=0.5),
         place("prev_hit", "l8_arrowblock", 290, SLOT_Y),
         place("next_hit", "l8_arrowblock", 1010, SLOT_Y),
         place("stop_mc", "l8_stop", 0, 0, visible=False)]

labels = {lab: fr for fr, (lab, _, _) in SCENES.items()}
sym("level8", art, kids, frames=26, cls="level8", labels=labels)

with open(OUT, "w") as fh:
    json.dump({"symbols": SYMBOLS}, fh, indent=1)
    fh.write("\n")
print("wrote", OUT, len(SYMBOLS), "symbols")
