#!/usr/bin/env python3
"""Writes drawings/level8.json and its SVG sheets in art/level8/ of the output folder: the
drawings of level 8 (the overview "bg1", its zoom scenes, the nine close-up panels, the strip, the
props and the puzzles), a lilac bedroom drawn with levels/level8/art.py.

Run from anywhere:  python3 levels/level8/make_drawing.py [--out DIR]
(DIR defaults to the repo's assets/.) The output is deterministic. Every symbol name starts with
"l8_" so that no other drawing file can replace one of ours; the class a symbol builds is given
separately.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import art as A  # noqa: E402
from svgkit import (LOCK_SYMBOLS, ControlSkin, GridDrawing, at, child as place, clue_text,  # noqa: E402
                    cross_icon, dial_wheel, lit_box, lock_symbol_parts, note_paper, out_folder,
                    page_arrows, rect_art, rim_button, shade, soft_glow, still, strip_slots,
                    tap_pad, text_child as text_field)

OUT = out_folder(description="Writes level 8's drawings.")
DOC = GridDrawing("level8")
sym, sheet, hotspot = DOC.symbol, DOC.sheet, DOC.hotspot


# ---------------------------------------------------------------------------- items

ITEMS = {  # number -> icon frames: a drawing per frame and the scale that fits a slot
    1: ([lambda d: A.wallet(d), lambda d: A.wallet(d, True)], [0.45, 0.24]),
    2: ([A.uv_pen], [0.55]),
    3: ([lambda d: A.sheet_paper(d), lambda d: A.sheet_paper(d, True)], [0.38, 0.38]),
    4: ([lambda d: A.diary(d), lambda d: A.diary(d, True)], [0.44, 0.21]),
    5: ([lambda d: A.colour_note(d), lambda d: A.colour_note(d, True)], [0.5, 0.19]),
    6: ([A.small_key], [0.62]),
    7: ([lambda d: A.round_box(d), lambda d: A.round_box(d, True)], [0.27, 0.27]),
    8: ([lambda d: A.disc_note(d), lambda d: A.disc_note(d, True)], [0.5, 0.19]),
    9: ([A.screwdriver], [0.45]),
    10: ([lambda d: [at(A.coin(d, 26), -14, 8), at(A.coin(d, 26), 14, -8)]], [0.85]),
    11: ([lambda d: A.flower_note(d), lambda d: A.flower_note(d, True)], [0.5, 0.21]),
    12: ([lambda d: A.pink_file(d), lambda d: A.pink_file(d, True)], [0.4, 0.2]),
    13: ([lambda d: A.card(d)], [0.55]),
    14: ([lambda d: A.black_box(d), lambda d: A.black_box(d, True)], [0.3, 0.3]),
}

items = DOC.item_sheet("items.svg", 460, 340, {k: draws for k, (draws, _) in ITEMS.items()})
item_art = items.item


SLOT = 110
SLOT_X = [400, 525, 650, 775, 900]
SLOT_Y = 705
PARK = (-300, SLOT_Y)  # where the items wait until picked up

for k, (draws, scales) in ITEMS.items():
    art = [item_art(k, f, scales[f - 1], frames=f) for f in range(1, len(draws) + 1)]
    art.append(tap_pad(-48, -48, 96, 96))
    kids = [text_field("coin_txt", -40, 8, 80, 34, "0", 26, "#ffffff")] if k == 10 else []
    if k == 10:
        art.insert(0, item_art(10, 1, 0.7, x=0, y=-14))
        art.pop(1)
    sym("l8_icon%d" % k, art, kids, frames=len(draws))

PICKUP = {2: 0.8, 3: 0.5, 4: 0.55, 5: 0.6, 6: 0.7, 7: 0.45, 8: 0.6, 9: 0.75, 11: 0.6,
          12: 0.5, 13: 0.65, 14: 0.45, 1: 0.6}
for k, s in PICKUP.items():
    sym("l8_object%d" % k, [item_art(k, 1, s), tap_pad(-55, -37, 110, 74)])
    sym("l8_pic%d" % k, [item_art(k, 1, s * 0.75)])
coins_sheet = sheet("coin.svg", 80, 80)
coins_sheet.part("coin", A.coin(coins_sheet.doc, 28))
sym("l8_coin", [coins_sheet.use("coin"), tap_pad(-32, -32, 64, 64)])
sym("l8_coinpic", [coins_sheet.use("coin", s=0.45)])

# ---------------------------------------------------------------------------- level-wide clips

ui = sheet("ui.svg", 200, 200, cols=4)
d = ui.doc
ui.part("close", rim_button(d, 38, "#c0506f", cross_icon(d, 14, "#ffffff")))
ui.part("panel", [d.rrect(-316, -242, 640, 500, 26, fill="#000000", opacity=0.3),
                  d.rrect(-320, -250, 640, 500, 26, fill=d.vgrad("#f8f1fb", "#e6d8ee"),
                          stroke="#6d4d7e", width=5),
                  d.rrect(-300, -230, 600, 460, 18, fill="none", stroke="#c9b4d8", width=3)])

SKIN = ControlSkin("level8", "#54446a", SLOT)
sym("l8_slot", SKIN.slot())
sym("l8_inventory", [SKIN.bar(238, 1062, SLOT_Y)],
    strip_slots("l8_slot", SLOT_X, SLOT_Y) +
    [place("obj%d" % k, "l8_icon%d" % k, PARK[0] - 10 * k, PARK[1]) for k in ITEMS])
sym("l8_prev", SKIN.arrow("prev"))
sym("l8_next", SKIN.arrow("next"))
sym("l8_arrowblock", SKIN.block())
sym("l8_back", SKIN.back())
sym("l8_panelstop", SKIN.veil())
sym("l8_stop", [rect_art(0, 0, 1280, 800, "#00000022")])
sym("l8_close", [ui.use("close", x=10, y=12), tap_pad(-30, -28, 80, 80)])

PW, PH = 640, 500  # panel size; the panel's origin is its centre


def panel_art():
    return [ui.use("panel")]


def close_button(k):
    return place("close%d" % k, "l8_close", PW / 2 - 90, -PH / 2 + 34, hand=True)


panels = sheet("panels.svg", 560, 420, cols=4)


def drawn(key, draw, s=1.0, frames=None, x=0, y=0):
    """A drawing of the panels sheet (drawn there once); its art item."""
    return panels.drawn(key, draw, frames, s, x, y)


def clue_card(cls, part, closed, opened, extra=(), shut_pad=(300, 200)):
    """A clue card: frame 1 the closed thing with its tap part, frame 2 the clue."""
    w, h = shut_pad
    tap = sym("l8_%s_%s" % (cls, part), [closed, tap_pad(-w / 2, -h / 2, w, h)])
    return sym("l8_" + cls, [opened] + list(extra), [place(part, tap, 0, 0, frames=1, hand=True)],
               frames=2, cls=cls)


# Panel 1: the wallet (iol_2455). A tap opens it; frame 2 holds the UV pen (item 2).
wallet = sym("l8_wallet_part", [drawn("wallet", lambda d: A.wallet(d), 1.6),
                                tap_pad(-150, -100, 300, 200)])
sym("l8_iol_2455", [drawn("wallet-open", lambda d: A.wallet(d, True), 1.1, frames=[2, 2])],
    [place("wallet", wallet, 0, 0, frames=1, hand=True),
     place("object2", "l8_object2", 0, 20, frames=2, hand=True)], frames=2, cls="iol_2455")
sym("l8_panel1", panel_art(), [place("purse", "l8_iol_2455", 0, 30), close_button(1)])

# Panel 2: the paper (kuicopy_2457 is the panel itself). The UV pen shows the hidden word.
paper1 = sym("l8_paper1", [drawn("paper", lambda d: A.sheet_paper(d), 1.7),
                           tap_pad(-180, -130, 360, 260)])
PAPER_S = 1.7
sym("l8_lo_p_2458", [drawn("paper-lit", lambda d: A.sheet_paper(d, True), PAPER_S, frames=[2, 2])]
    + [clue_text(A.SECRET_AT[ch][0] * PAPER_S - 24, A.SECRET_AT[ch][1] * PAPER_S - 26, 60, 52, ch, 40,
                 A.UV_INK, frames=2) for ch, _ in A.SECRET],
    [place("paper1", paper1, 0, 0, frames=1, hand=True)], frames=2, cls="lo_p_2458")
hotspot("l8_hitobj1", 400, 260)
sym("l8_panel2", panel_art(),
    [place("paper", "l8_lo_p_2458", 0, 30),
     place("hitobj1", "l8_hitobj1", -200, -100, hand=True), close_button(2)],
    cls="kuicopy_2457")

# Panels 3, 4, 5, 7: clue cards.
clue_card("luil_2462", "diary1", drawn("diary", lambda d: A.diary(d), 1.3),
          drawn("diary-open", lambda d: A.diary(d, True), 1.0, frames=[2, 2]),
          [clue_text(-170, -90, 160, 190, "My secret\nword hides\nin the paper\nfrom my pillow.\nOnly violet\nlight shows it.",
                19, "#6a2a44", frames=2, bold=False)], (200, 260))
clue_card("iuo_2465", "clue1", drawn("cnote", lambda d: A.colour_note(d), 1.5),
          drawn("cnote-open", lambda d: A.colour_note(d, True), 1.0, frames=[2, 2]))
clue_card("oip_2468", "clues", drawn("dnote", lambda d: A.disc_note(d), 1.5),
          drawn("dnote-open", lambda d: A.disc_note(d, True), 1.0, frames=[2, 2]))
clue_card("kiulk_2475", "tulip1", drawn("fnote", lambda d: A.flower_note(d), 1.5),
          drawn("fnote-open", lambda d: A.flower_note(d, True), 1.0, frames=[2, 2]),
          [clue_text(-20, -40, 200, 70, "TULIP", 46, "#8a2040", frames=2)])
for k, cls in ((3, "luil_2462"), (4, "iuo_2465"), (5, "oip_2468"), (7, "kiulk_2475")):
    sym("l8_panel%d" % k, panel_art(),
        [place("clue" if k != 3 else "diary", "l8_" + cls, 0, 30), close_button(k)])

# Panel 6: the round box (lkuol_2471) with the disc puzzle on frame 2 and item 9 on frame 3.
boxx = sym("l8_boxx", [drawn("rbox", lambda d: A.round_box(d), 1.3), tap_pad(-180, -120, 360, 240)])
# The disc puzzle puzzleh5: four discs, each with its red mark; every disc's rim has four
# notches, one of them (drawn the same as the others) its target, so only the disc note tells.
# The marks start up, the fourth down (up is its target: no disc starts where it ends).
DISC_R = 54  # with its notches a disc keeps clear of its neighbours and of the board's edge
TARGETS = [(DISC_R + 2, 0), (0, DISC_R + 2), (-DISC_R - 2, 0), (0, -DISC_R - 2)]
discs = sheet("discs.svg", 640, 300, cols=4)
d = discs.doc
discs.part("mark", [d.rect(-9, -9, 18, 18, fill="#e74c3c", stroke="#ffffff", width=2)])
discs.part("notch", [d.rect(-12, -12, 24, 24, fill=d.vgrad("#f4d03f", "#c9a227"),
                            stroke="#7d6608", width=2)])
discs.part("face", A.disc_face(d, DISC_R))
discs.part("lamp-off", [d.circle(0, 0, 14, fill=d.rgrad("#6b6b73", "#3a3a42"), stroke="#ffffff",
                                 width=2)])
discs.part("lamp-on", [soft_glow(d, 0, 0, 30, "#7dffb0", 0.7),
                       d.circle(0, 0, 14, fill=d.rgrad("#c8ffd8", "#36c46c"), stroke="#ffffff",
                               width=2)])
discs.part("board", [d.rrect(-300, -125, 600, 270, 24, fill=d.vgrad("#5a3a2a", "#3e271c"),
                             stroke="#2a1a12", width=3),
                     d.rrect(-288, -113, 576, 246, 18, fill="none", stroke="#c0713a", width=2)])
sym("l8_mark", [discs.use("mark")])
sym("l8_target", [discs.use("notch")])
sym("l8_lamp", [discs.use("lamp-off", frames=1), discs.use("lamp-on", frames=2)], frames=2)
for i in range(1, 5):
    sym("l8_disc%d" % i, [discs.use("face"), tap_pad(-DISC_R, -DISC_R, 2 * DISC_R, 2 * DISC_R)],
        [place("hit%d" % i, "l8_mark", 0, -DISC_R + 14, **still())])
DISC_X = [-225, -75, 75, 225]
disc_kids = []
for i in range(1, 5):
    tx, ty = TARGETS[i - 1]
    for j, (ox, oy) in enumerate(TARGETS):  # the three look-alike notches around the target
        if j != i - 1:
            disc_kids.append(place("n%d%d" % (i, j + 1), "l8_target", DISC_X[i - 1] + ox,
                                   -10 + oy, **still()))
    disc_kids += [place("b%d" % i, "l8_target", DISC_X[i - 1] + tx, -10 + ty, **still()),
                  place("z%d" % i, "l8_disc%d" % i, DISC_X[i - 1], -10, hand=True,
                        rotation=A.DISC_START[i - 1]),
                  place("s%d" % i, "l8_lamp", DISC_X[i - 1], 110, **still())]
sym("l8_puzzleh5", [discs.use("board")], disc_kids, cls="puzzleh5")
sym("l8_lkuol_2471", [drawn("rbox-open", lambda d: A.round_box(d, True), 1.3, frames=[3, 3])],
    [place("boxx", boxx, 0, 0, frames=1, hand=True),
     place("disc", "l8_puzzleh5", 0, 10, frames=2, scaleX=0.9, scaleY=0.9),
     place("object9", "l8_object9", 0, 20, frames=3, hand=True)], frames=3, cls="lkuol_2471")
sym("l8_panel6", panel_art(), [place("roundbox", "l8_lkuol_2471", 0, 30), close_button(6)])

# ---------------------------------------------------------------------------- dial locks

LETTERS = [chr(ord("A") + i) for i in range(26)]
locks = sheet("locks.svg", 780, 560, cols=5)
d = locks.doc
locks.part("wheel", [dial_wheel(d, 88, 110, "#fdfcf8", "#d9d2c4", "#3a2d44", 18),
                     [d.line(-36, y, 36, y, "#b8ad98", 1.5) for y in (-44, 44)]])
locks.part("wheel-wide", dial_wheel(d, 120, 110, "#f7eefb", "#d8c6e3", "#3a2d44", 18))
SHAPES = LOCK_SYMBOLS
lock_symbol_parts(locks, 30)


def dial(name, values, wide=False):
    art = [locks.use("wheel-wide" if wide else "wheel"), tap_pad(-44, -55, 88, 110)]
    for f, v in enumerate(values, 1):
        if v in SHAPES:
            art.append(locks.use("shape-" + v, frames=f))
        else:
            art.append(clue_text(-44, -28, 88, 56, v, 38, "#2a2236", frames=f))
    return sym(name, art, frames=len(values))


dial("l8_dial26", LETTERS)
dial("l8_dial10", [str(v % 10) for v in range(1, 11)])  # a wheel of 1..9 and 0
dial("l8_dial4", SHAPES, wide=True)


def lock_body(key, w, h, c):
    if key not in locks.spots:
        d = locks.doc
        locks.part(key, [d.rrect(-w / 2 + 8, -h / 2 + 10, w, h, 30, fill="#000000", opacity=0.3),
                         d.path(f"M{-w * 0.3} {-h / 2 + 10} L{-w * 0.3} {-h / 2 - 60} "
                                f"Q{-w * 0.3} {-h / 2 - 130} 0 {-h / 2 - 130} "
                                f"Q{w * 0.3} {-h / 2 - 130} {w * 0.3} {-h / 2 - 60} "
                                f"L{w * 0.3} {-h / 2 + 10}",
                                stroke="#b8c0c8", width=34),
                         d.path(f"M{-w * 0.3} {-h / 2 + 10} L{-w * 0.3} {-h / 2 - 60} "
                                f"Q{-w * 0.3} {-h / 2 - 130} 0 {-h / 2 - 130} "
                                f"Q{w * 0.3} {-h / 2 - 130} {w * 0.3} {-h / 2 - 60} "
                                f"L{w * 0.3} {-h / 2 + 10}",
                                stroke="#e4e8ec", width=10, opacity=0.6),
                         lit_box(d, -w / 2, -h / 2, w, h, 30, c),
                         d.rrect(-w / 2 + 14, -h / 2 + 10, w - 28, 16, 8, fill="#ffffff",
                                 opacity=0.18),
                         d.rrect(-w / 2 + 30, -75, w - 60, 170, 14, fill=shade(c, -0.5))])
    return locks.use(key)


def lock(cls, dsym, cells, colour, gap=104, w=720, h=320):
    """A padlock in its own colour (the small one on what it locks has the same colour)."""
    x0 = -gap * (cells - 1) / 2
    kids = [place("z%d" % k, dsym, x0 + gap * (k - 1), 10, hand=True)
            for k in range(1, cells + 1)]
    return sym("l8_" + cls, [lock_body("body-" + colour.lstrip("#"), w, h, colour)], kids, cls=cls)


lock("puzzleh3", "l8_dial26", 5, "#3a3f4f", 96, 560, 260)
fibox = sym("l8_fibox", [drawn("bbox", lambda d: A.black_box(d), 1.3), tap_pad(-170, -100, 340, 200)])
sym("l8_jujcopy_2478", [drawn("bbox-open", lambda d: A.black_box(d, True), 1.3, frames=[3, 3])],
    [place("fibox", fibox, 0, 0, frames=1, hand=True),
     place("lock", "l8_puzzleh3", 0, 10, frames=2, scaleX=0.95, scaleY=0.95),
     place("object12", "l8_object12", 0, 20, frames=3, hand=True)], frames=3,
    cls="jujcopy_2478")
sym("l8_panel8", panel_art(), [place("blackbox", "l8_jujcopy_2478", 0, 30), close_button(8)])

# Panel 9: the pink file (kiykcopy_2481): shut, open (tap the page), the page unfolded.
files = sym("l8_files", [drawn("file", lambda d: A.pink_file(d), 1.5), tap_pad(-150, -110, 300, 220)])
files1 = sym("l8_files1", [drawn("file-page", lambda d: note_paper(d, -100, -60, 200, 120,
                                                                "#fdf5f5"), 1.3),
                           tap_pad(-130, -80, 260, 160)])
sym("l8_kiykcopy_2481", [drawn("file-open", lambda d: A.pink_file(d, True), 1.0, frames=[2, 3]),
                         drawn("file-sheet", lambda d: note_paper(d, -170, -110, 340, 220,
                                                               "#fdf8f4", False), 1.0,
                               frames=[3, 3]),
                         drawn("file-lock", lambda d: A.card_cup_lock(d), 1.0, frames=[3, 3])]
    + [clue_text(x - 26, -36, 52, 72, digit, 52, "#1b2a3a", frames=3)
       for x, digit in zip(A.CUP_LOCK_X, "3127")],
    [place("files", files, 0, 0, frames=1, hand=True),
     place("files1", files1, 0, 20, frames=2, hand=True)], frames=3, cls="kiykcopy_2481")
sym("l8_panel9", panel_art(), [place("pinkfile", "l8_kiykcopy_2481", 0, 30), close_button(9)])

# ---------------------------------------------------------------------------- props

# Where things stand in the overview; the close-ups show them enlarged around these points.
HOUSE_AT, HOUSE_S = (1208, 292), 0.5  # the dollhouse on its cabinet, in the overview
KEYDRAW_AT, CARDCUP_AT, CAB_S = (1173, 420), (1238, 420), 0.25  # the cabinet's compartments
COINBOX_AT, COINBOX_S = (1060, 226), 0.3  # the coin box on its wall shelf, in the overview

props = sheet("props.svg", 760, 520, cols=6)


def prop(key, draw, f=None, s=1.0, frames=None, x=0, y=0):
    """A drawing of the props sheet, frame f of it given draw(doc, f); its art item."""
    if f is None:
        return props.drawn(key, draw, frames, s, x, y)
    return props.drawn("%s-%d" % (key, f), lambda d: draw(d, f), frames, s, x, y)


def two(key, draw):
    """The shut and open pictures of an openable (draw(doc, opened))."""
    return [prop(key, lambda d, f: draw(d, f == 2), 1, frames=1),
            prop(key, lambda d, f: draw(d, f == 2), 2, frames=2)]


def openable(name, cls, item, pics, w, h):
    return sym(name, pics + [tap_pad(-w / 2, -h / 2, w, h)],
               [place("object%d" % item, "l8_object%d" % item, 0, 14, frames=2, hand=True)],
               frames=2, cls=cls)


def view(name, cls, pics, frames, kids=()):
    return sym(name, pics, kids, frames=frames, cls=cls)


def small(pics, s):
    return [dict(p, scale=s * p.get("scale", 1), x=p.get("x", 0) * s, y=p.get("y", 0) * s)
            for p in pics]


DRAW1 = two("drawer1", lambda d, o: A.drawer(d, o, "symbol"))
DRAW2 = two("drawer2", lambda d, o: A.drawer(d, o, "letter"))
HOUSE = two("house", A.dollhouse)
CUP = two("cup", A.card_cup)
openable("l8_draw1", "kjyu7ik_2500", 4, DRAW1, 240, 170)
openable("l8_draw2", "jutgj_2502", 5, DRAW2, 240, 170)
openable("l8_keyhouse", "ged_2853", 6, HOUSE, 260, 190)
openable("l8_cardcup", "_67u_2510", 13, CUP, 240, 170)
VS = 0.36  # view copies of the desk drawers and the cabinet in the overview
view("l8_v_draw1", "fdgdfcopy_2255", small(DRAW1, VS), 2,
     [place("object4", "l8_pic4", 0, 6, 2, scaleX=0.5, scaleY=0.5, **still())])
view("l8_v_draw2", "gfhfgfsfgs_2272", small(DRAW2, VS), 2,
     [place("object5", "l8_pic5", 0, 6, 2, scaleX=0.5, scaleY=0.5, **still())])
view("l8_v_keyhouse", "fdgsdf_2345", small(HOUSE, 0.5), 2,
     [place("object6", "l8_pic6", 0, 16, 2, scaleX=0.5, scaleY=0.5, **still())])
view("l8_v_cardcup", None, small(CUP, CAB_S), 2)

# The pink pillow (s2) and its view copy.
PILLOW = two("pillow", A.pillow)
pillow1 = sym("l8_pillow1", [PILLOW[0], tap_pad(-140, -85, 280, 170)])
sym("l8_pinkpillow", [PILLOW[1]],
    [place("pillow1", pillow1, 0, 0, frames=1, hand=True),
     place("object3", "l8_object3", 0, 14, frames=2, hand=True)], frames=2, cls="kmyuk_2493")
view("l8_v_pinkpillow", "dfgsdfg_2251", small(PILLOW, 0.35), 2,
     [place("object3", "l8_pic3", 0, 6, 2, scaleX=0.4, scaleY=0.4, **still())])

# The key drawer (s10): kyik_2509 opens with the small key in five frames.
KD = [prop("keydraw", A.key_drawer, f, frames=f) for f in range(1, 7)]
sym("l8_keydraw", KD + [tap_pad(-130, -85, 260, 170)],
    [place("object7", "l8_object7", 0, 14, frames=6, hand=True)], frames=6, cls="kyik_2509")
view("l8_v_keydraw", "fdgdfcopy_2226", small(KD, CAB_S), 6,
     [place("object7", "l8_pic7", 0, 4, 6, scaleX=0.4, scaleY=0.4, **still())])

# The photo frame (s15): jtgj_2516, four screws, five coins behind it.
COIN_X = [-120, -60, 0, 60, 120]
PF = [prop("photo", A.photo_frame, f, frames=f) for f in range(1, 7)]
sym("l8_photoframe", PF,
    [place("coins%d" % (10 + i), "l8_coin", COIN_X[i], 20, frames=6, hand=True)
     for i in range(5)], frames=6, cls="jtgj_2516")
view("l8_v_photoframe", "hgfhgjf_2302", small(PF, 0.36), 6,
     [place("coins%d" % (10 + i), "l8_coinpic", (COIN_X[i]) * 0.36, 7, 6, scaleX=0.6,
            scaleY=0.6, **still()) for i in range(5)])

# The coin box (s16): juytikj_2519. Five slots; a coin rolls in over two steps.
CB_SLOT_X = A.COIN_SLOTS
CB = [prop("coinbox", A.coin_box, f, frames=f) for f in range(1, 17)]
cb_kids = []
hotspot("l8_coinslot", 64, 70)
for k, f in ((5, 4), (6, 7), (7, 10), (8, 13)):
    s = k - 4  # the slot that waits on frame f
    cb_kids.append(place("hitobj%d" % k, "l8_coinslot", CB_SLOT_X[s] - 32, -15, frames=f,
                         hand=True))
cb_kids.append(place("object11", "l8_object11", 0, -10, frames=16, hand=True))
sym("l8_coinbox", CB, cb_kids, frames=16, cls="juytikj_2519")
sym("l8_v_coinbox", small(CB, 0.3),
    [place("object11", "l8_pic11", 0, -4, 16, scaleX=0.4, scaleY=0.4, **still())], frames=16,
    cls="sdfsgdf_2310")

# The swipe machine (s21): ki8iok_2521 reads the card; its lit screen, with its small digits,
# then leads to "s22": the link covers the whole screen and its rim.
SW = [prop("reader", A.card_reader, f, frames=f) for f in range(1, 5)]
READER_SCREEN = (-130, -92, 260, 90)  # the screen (-120, -82, 240 x 70) and its rim
zoom1 = hotspot("l8_zoom1", *READER_SCREEN[2:])
sym("l8_swipemachine", SW, [place("zoom1", zoom1, *READER_SCREEN[:2], frames=4, hand=True)],
    frames=4, cls="ki8iok_2521")
view("l8_v_swipemachine", None, small(SW, 0.28), 4)

# The exit (s23): the end clip ik_2526 and the machine beside it.
DOOR = two("door", A.exit_door)
sym("l8_escapeway", DOOR, frames=2, cls="ik_2526")
view("l8_v_escapeway", None, DOOR, 2)
MACH = two("machine", A.door_machine)
sym("l8_machines", MACH, frames=2)
view("l8_v_machines", None, small(MACH, 0.36), 2)

# ---------------------------------------------------------------------------- the puzzles

lock("puzzleh1", "l8_dial4", 4, "#7d6bb0", 150)
lock("puzzleh2", "l8_dial26", 6, "#4f9a94")
lock("puzzleh4", "l8_dial10", 4, "#5d8fc9", 120)

# The colouring puzzle puzzledh5: the dollhouse picture, its paint pots and the sky swatches.
PAINT = A.PAINT  # white, green, yellow, red
SWATCH = A.SWATCH
SKY = [None, 2, 3, 1, 4, 5, 6]  # indicator frame -> swatch shown (None: plain)
col = sheet("colouring.svg", 960, 480, cols=4)
d = col.doc


def colour_clip(name, shape):
    art = []
    for f in range(1, 5):
        gid = "%s-%d" % (name, f)
        col.part(gid, shape(d, PAINT[f - 1]))
        art.append(col.use(gid, frames=f))
    return sym(name, art, frames=4)


colour_clip("l8_roof", lambda d, c: [d.polygon([-200, 0, 0, -110, 200, 0], fill=c,
                                               stroke="#17202a", width=2.5),
                                     d.line(-150, -27, 150, -27, "#17202a", 1, opacity=0.3)])
colour_clip("l8_brick", lambda d, c: [d.rect(-20, -9, 40, 18, fill=c, stroke="#17202a", width=2)])
colour_clip("l8_moon", lambda d, c: [d.circle(0, 0, 30, fill=c, stroke="#17202a", width=2),
                                     d.circle(-8, -6, 6, fill="#000000", opacity=0.08)])
colour_clip("l8_wall", lambda d, c: [d.rect(-170, 0, 340, 190, fill=c, stroke="#17202a", width=2.5),
                                     [d.line(-170, y, 170, y, "#17202a", 1, opacity=0.15)
                                      for y in range(30, 190, 30)]])
colour_clip("l8_leaf", lambda d, c: [d.ellipse(0, 0, 22, 16, fill=c, stroke="#17202a", width=2)])
colour_clip("l8_door", lambda d, c: [d.rect(-34, 0, 68, 110, fill=c, stroke="#17202a", width=2.5),
                                     d.circle(20, 58, 5, fill="#17202a")])
colour_clip("l8_window", lambda d, c: [d.rect(-32, -28, 64, 56, fill=c, stroke="#17202a", width=2.5),
                                       d.line(0, -28, 0, 28, "#17202a", 2),
                                       d.line(-32, 0, 32, 0, "#17202a", 2)])
# The triggers: paint pots, each with a small sign of its region, showing its colour.
ICONS = {"r1": lambda d: d.polygon([-14, 6, 0, -8, 14, 6], fill="#17202a"),
         "k1": lambda d: [d.rect(-12, -6, 10, 6, fill="#17202a"), d.rect(2, -6, 10, 6, fill="#17202a"),
                          d.rect(-5, 2, 10, 6, fill="#17202a")],
         "m1": lambda d: d.circle(0, 0, 9, fill="#17202a"),
         "w1": lambda d: d.rect(-12, -8, 24, 16, fill="none", stroke="#17202a", width=3),
         "l1": lambda d: d.ellipse(0, 0, 12, 8, fill="#17202a"),
         "d1": lambda d: [d.rect(-7, -10, 14, 20, fill="#17202a")],
         "sq1": lambda d: [d.rect(-11, -9, 22, 18, fill="none", stroke="#17202a", width=2.5),
                           d.line(0, -9, 0, 9, "#17202a", 2)]}
TRIGGERS = ["r1", "k1", "m1", "w1", "l1", "d1", "sq1"]
# A pot shows the paint it puts on (a tap takes the next of the four, shown in order below it).
for f in range(1, 5):
    c = PAINT[f - 1]
    col.part("pot-%d" % f, [d.rrect(4, 6, 150, 60, 12, fill="#000000", opacity=0.25),
                            d.rrect(0, 0, 150, 62, 12, fill="#efe7f3", stroke="#6d4d7e", width=2.5),
                            d.ellipse(100, 26, 30, 17, fill=c, stroke="#17202a", width=2),
                            d.ellipse(92, 20, 10, 5, fill="#ffffff", opacity=0.5),
                            [d.circle(76 + 16 * k, 52, 5, fill=PAINT[k], stroke="#17202a", width=1)
                             for k in range(4)],
                            d.circle(76 + 16 * (f - 1), 52, 8, fill="none", stroke="#6d4d7e", width=2)])
for t in TRIGGERS:
    col.part("sign-" + t, [d.circle(0, 0, 18, fill="#ffffff", stroke="#6d4d7e", width=2),
                           ICONS[t](d)])
    sym("l8_trig_" + t, [col.use("pot-%d" % f, frames=f) for f in range(1, 5)]
        + [col.use("sign-" + t, x=34, y=31), tap_pad(0, 0, 150, 64)], frames=4)
# The skies to choose from: each card is a small sky over the picture's green ground, with a
# cloud, so that it reads as the picture's sky and not as a paint.
for f in range(1, 7):
    col.part("swatch-%d" % f, [d.rrect(-30, -26, 68, 60, 12, fill="#000000", opacity=0.25),
                               d.rrect(-34, -30, 68, 60, 12, fill=SWATCH[f - 1], stroke="#ffffff",
                                       width=3),
                               d.path("M-32 20 Q-10 8 10 14 Q22 17 32 12 L32 22 Q32 28 26 28 "
                                      "L-26 28 Q-32 28 -32 22 Z", fill="#8fc07a"),
                               [d.circle(x, y, r, fill="#ffffff", opacity=0.9)
                                for x, y, r in ((-12, -8, 8), (-2, -13, 9), (9, -8, 8))],
                               d.rect(-20, -8, 36, 8, fill="#ffffff", opacity=0.9)])
sym("l8_swatch", [col.use("swatch-%d" % f, frames=f) for f in range(1, 7)]
    + [tap_pad(-36, -33, 72, 66)], frames=6)
for f, s in enumerate(SKY, 1):
    c = "#eef2f6" if s is None else SWATCH[s - 1]
    col.part("sky-%d" % f, [d.rect(0, 0, 520, 410, fill=c, stroke="#17202a", width=2.5),
                            d.rect(0, 330, 520, 80, fill="#bfe0a8" if s is None else "#8fc07a",
                                   stroke="#17202a", width=2),
                            d.rect(444, 300, 14, 100, fill="#7a4a2a", stroke="#17202a",
                                   width=1.5)])
sym("l8_sky", [col.use("sky-%d" % f, frames=f) for f in range(1, 8)], frames=7)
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
for i, (lx, ly) in enumerate(A.LEAVES, 1):
    col_kids.append(place("ll%d" % i, "l8_leaf", BX + 410 + lx * 0.9, BY + 250 + ly,
                          **still()))
for i, t in enumerate(TRIGGERS):
    col_kids.append(place(t, "l8_trig_" + t, 110, -229 + 66 * i, hand=True))
for k in range(1, 7):
    col_kids.append(place("s%d" % k, "l8_swatch", 330 + 80 * ((k - 1) % 2),
                          -180 + 110 * ((k - 1) // 2), hand=True))
col.part("easel", [d.rrect(-466, -231, 940, 470, 24, fill="#000000", opacity=0.3),
                   d.rrect(-470, -235, 940, 470, 24, fill=d.vgrad("#6a4a3a", "#4a3226"),
                           stroke="#2a1a12", width=3),
                   d.rrect(-458, -223, 532, 434, 10, fill="#f7f1e6"),
                   d.rrect(288, -228, 172, 336, 16, fill="#3a2a20", opacity=0.5),
                   [d.path("M%d 140 q-10 40 0 70" % x, stroke="#d9c2a0", width=8) for x in (320, 360, 400, 440)]])
sym("l8_puzzledh5", [col.use("easel")], col_kids, cls="puzzledh5")

# The keypad buttons of "s25".
keys = sheet("keys.svg", 120, 100, cols=4)
d = keys.doc
keys.part("key", [d.rrect(-42, -30, 90, 70, 14, fill="#000000", opacity=0.3),
                  d.rrect(-45, -35, 90, 70, 14, fill=d.vgrad("#f4f0f7", "#cfc5d8"),
                          stroke="#4a3d58", width=2.5),
                  d.rrect(-38, -30, 76, 12, 6, fill="#ffffff", opacity=0.6)])
keys.part("clr", [d.rrect(-42, -30, 90, 70, 14, fill="#000000", opacity=0.3),
                  d.rrect(-45, -35, 90, 70, 14, fill=d.vgrad("#f08c8c", "#c0504f"),
                          stroke="#6a2020", width=2.5),
                  d.path("M-18 0 L-4 -14 L22 -14 L22 14 L-4 14 Z", fill="#ffffff"),
                  d.line(2, -6, 14, 6, "#c0504f", 3), d.line(2, 6, 14, -6, "#c0504f", 3)])
sym("l8_key", [keys.use("key"), tap_pad(-45, -35, 90, 70)])
for dg in range(10):
    sym("l8_key%d" % dg, [keys.use("key"), clue_text(-45, -26, 90, 52, str(dg), 36, "#3a2d44"),
                          tap_pad(-45, -35, 90, 70)])
sym("l8_clr", [keys.use("clr"), tap_pad(-45, -35, 90, 70)])

# ---------------------------------------------------------------------------- the scenes

SCENES = {1: "bg1"}
for k in range(1, 7):
    SCENES[1 + k] = "s%d" % k
SCENES[8] = "s43"
for k in range(7, 12):
    SCENES[9 + k - 7] = "s%d" % k
SCENES[14] = "s13"
for k in range(14, 26):
    SCENES[15 + k - 14] = "s%d" % k
FRAME = {lab: f for f, lab in SCENES.items()}
rooms = sheet("scenes.svg", 1280, 800, cols=4)
d = rooms.doc


def back(extra=(), floor_y=A.FLOOR_Y):
    return [A.room_back(d, floor_y), extra]


# The overview: the room seen from its middle, every object where its link is.
OV = {  # link -> hotspot box (x, y, w, h)
    1: (880, 330, 250, 150), 2: (300, 320, 250, 160), 3: (320, 80, 150, 180),
    4: (580, 300, 280, 140), 5: (1150, 210, 120, 120), 6: (1140, 340, 130, 160),
    7: (600, 110, 200, 90), 8: (840, 70, 140, 120), 9: (1000, 180, 120, 100),
    10: (200, 110, 90, 100), 11: (40, 110, 160, 350), 12: (204, 240, 90, 90),
    13: (560, 470, 220, 150),
}
# The desk, and at its right the end of the sofa as the overview has it beside the desk.
DESK_S = 0.36  # the overview's desk scale; s5 shows the desk at 1 : 1
DESK_AT = (720 - 640 * DESK_S, 300 - 190 * DESK_S)


def desk_view(x, y):
    """A point of the overview in s5's coordinates."""
    return (x - DESK_AT[0]) / DESK_S, (y - DESK_AT[1]) / DESK_S


SOFA_AT, SOFA_S = (1005, 420), 0.4
WALLET_AT = (925, 440)  # the wallet on the sofa's left seat, in the overview
READER_AT, KEYPAD_AT, PILLOW_AT = (245, 160), (248, 285), (425, 363)
DOOR_AT, DOOR_S = (120, 290), (0.55, 0.95)  # the door in the overview
POSTER_AT, BED_AT = (395, 170), (425, 400)
overview = [A.room_back(d, 470), A.rug(d, 660, 560, 300, 60), A.ceiling_lamp(d, 640, 40),
            # the shelf (7) and the coin box's shelf (9)
            A.shelf(d), A.box_shelf(d),
            # the bed (2) under the poster (3)
            at(A.bed(d), *BED_AT, 0.37), at(A.poster(d, far=True), *POSTER_AT, 0.38),
            # the desk (4): a small copy of the close-up's desk
            at(A.desk(d), *DESK_AT, DESK_S),
            # the sofa (1)
            at(A.sofa(d), *SOFA_AT, SOFA_S),
            # the cabinet (6) with the dollhouse (5) on it
            A.side_cabinet(d),
            # the chest (13)
            at(A.chest(d), 670 - 640 * 0.5, 545 - 460 * 0.5, 0.5),
            # the door frame wall side (11)
            ]
rooms.part("bg1", overview, 0, 0)
ART = [rooms.use("bg1", frames=1)]

# zoom backgrounds, each with its furniture
rooms.part("s1", back([A.rug(d, 640, 640, 420, 70), at(A.sofa(d), 640, 420)]), 0, 0)
rooms.part("s2", back([at(A.bed(d), 640, 420, 1.0)]), 0, 0)
# The poster, the photo and the card reader hang high on the wall: their close-ups show no floor.
rooms.part("s4", [A.wall(d, 0, 0, 1280, 800), at(A.poster(d), 640, 300, 1.15)], 0, 0)
rooms.part("s5", back([A.desk(d), at(A.sofa(d), *desk_view(*SOFA_AT), SOFA_S / DESK_S)], 560), 0, 0)
rooms.part("lockwall", [d.rect(0, 0, 1280, 800, fill=d.vgrad("#4a3d58", "#2a2236")),
                        soft_glow(d, 640, 340, 520, "#c9b4d8", 0.25)], 0, 0)


def overview_map(anchor, to, k):
    """The map of a close-up that shows the overview's point `anchor` at `to`, k times larger."""
    return lambda x, y: (to[0] + (x - anchor[0]) * k, to[1] + (y - anchor[1]) * k)


# "s8": the dollhouse on its cabinet, 2.6 times the overview, with what stands around it there:
# the coin box on its shelf, the end of the sofa, the cabinet's two locked compartments.
S8_K = 2.6
s8_at = overview_map(HOUSE_AT, (640, 290), S8_K)
rooms.part("s8", [A.room_back(d, s8_at(0, 470)[1]),
                  at([A.box_shelf(d), A.sofa_at(d, SOFA_AT, SOFA_S), A.side_cabinet(d)],
                     *s8_at(0, 0), S8_K)], 0, 0)
# "s10": the cabinet's two compartments, 4 times the overview; the sofa's end at its left and the
# dollhouse's base above.
S10_K = 4
s10_at = overview_map((1205, 420), (640, 330), S10_K)
rooms.part("s10", [A.room_back(d, s10_at(0, 470)[1]),
                   at([A.sofa_at(d, SOFA_AT, SOFA_S), A.side_cabinet(d),
                       at(A.dollhouse(d), *HOUSE_AT, HOUSE_S)], *s10_at(0, 0), S10_K)], 0, 0)


def close_up(parts, at_xy, scale, to_xy=(640, 320)):
    """Parts drawn in the overview's coordinates as a close-up shows them: the overview's point
    at_xy at to_xy, enlarged by 1 / scale (the overview's scale of the thing)."""
    k = 1 / scale
    return at(parts, to_xy[0] - at_xy[0] * k, to_xy[1] - at_xy[1] * k, k)


NOTE_AT, NOTE_S = (740, 166), 0.5 * 0.6 * 0.75  # the disc note on the shelf, in the overview
S11 = 3.4  # the close-up's scale of the shelf
rooms.part("s11", [A.wall(d, 0, 0, 1280, 800), close_up(A.shelf(d), (700, 180), 1 / S11, (640, 370))],
           0, 0)
rooms.part("s15", [A.wall(d, 0, 0, 1280, 800)], 0, 0)
rooms.part("s16", [A.wall(d, 0, 0, 1280, 800), close_up(A.box_shelf(d), COINBOX_AT, COINBOX_S)], 0, 0)
rooms.part("s17", back([A.chest(d)], 480), 0, 0)
rooms.part("s21", [A.wall(d, 0, 0, 1280, 800)], 0, 0)
rooms.part("s22", [d.rect(0, 0, 1280, 800, fill="#1f1a26"),
                   d.rrect(300, 110, 680, 440, 40, fill=d.vgrad("#e8e3ec", "#bdb4c6"),
                           stroke="#4a3d58", width=4),
                   d.rrect(340, 150, 600, 360, 16, fill=d.vgrad("#0e6b55", "#08402f"),
                           stroke="#2a2236", width=4),
                   soft_glow(d, 640, 330, 320, "#7dffb0", 0.25),
                   [d.line(360, y, 920, y, "#7dffb0", 1, opacity=0.12) for y in range(170, 500, 12)]],
           0, 0)
# "s23": the door's corner of the room as the overview has it, twice as large: the door, the card
# reader and the keypad beside it, the poster and the bed with its pink pillow.
S23_K, S23_X0, S23_Y0 = 2, -60, 100


def door_view(x, y):
    """A point of the overview in s23's coordinates."""
    return (x - S23_X0) * S23_K, (y - S23_Y0) * S23_K


rooms.part("s23", [A.room_back(d, door_view(0, 470)[1]),
                   at(A.poster(d, far=True), *door_view(*POSTER_AT), 0.38 * S23_K),
                   at(A.bed(d), *door_view(*BED_AT), 0.37 * S23_K)], 0, 0)
rooms.part("s25", [A.room_back(d, 700),
                   d.rrect(432, 62, 416, 576, 40, fill="#000000", opacity=0.25),
                   d.rrect(440, 60, 400, 570, 40, fill=d.vgrad("#e4dfe9", "#bbb1c4"),
                           stroke="#4a3d58", width=4),
                   d.rrect(462, 84, 356, 76, 12, fill="#142018", stroke="#4a3d58", width=3)],
           0, 0)
rooms.part("empty", back(), 0, 0)
for lab, key in (("s1", "s1"), ("s2", "s2"), ("s4", "s4"), ("s5", "s5"), ("s6", "lockwall"),
                 ("s7", "lockwall"), ("s8", "s8"), ("s9", "lockwall"), ("s10", "s10"),
                 ("s11", "s11"), ("s15", "s15"), ("s16", "s16"), ("s17", "s17"),
                 ("s20", "lockwall"), ("s21", "s21"), ("s22", "s22"), ("s23", "s23"),
                 ("s25", "s25")):
    ART.append(rooms.use(key, frames=FRAME[lab]))
for lab in ("s3", "s43", "s13", "s14", "s18", "s19", "s24"):
    ART.append(rooms.use("empty", frames=FRAME[lab]))

kids = []
f1 = FRAME["bg1"]


def centre(k):
    x, y, w, h = OV[k]
    return x + w / 2, y + h / 2


kids += [place("object1", "l8_pic1", *WALLET_AT, f1, scaleX=0.5, scaleY=0.5, **still()),
         place("pinkpillow", "l8_v_pinkpillow", *PILLOW_AT, f1, **still()),
         place("draw1", "l8_v_draw1", 641, 340, f1, **still()),
         place("draw2", "l8_v_draw2", 798, 340, f1, **still()),
         place("keyhouse", "l8_v_keyhouse", *HOUSE_AT, f1, **still()),
         place("keydraw", "l8_v_keydraw", *KEYDRAW_AT, f1, **still()),
         place("cardcup", "l8_v_cardcup", *CARDCUP_AT, f1, **still()),
         place("object8", "l8_pic8", *NOTE_AT, f1, scaleX=0.5, scaleY=0.5, **still()),
         place("photoframe", "l8_v_photoframe", 910, 130, f1, **still()),
         place("coinbox", "l8_v_coinbox", *COINBOX_AT, f1, **still()),
         place("swipemachine", "l8_v_swipemachine", *READER_AT, f1, **still()),
         place("escapeway", "l8_v_escapeway", *DOOR_AT, f1, scaleX=DOOR_S[0], scaleY=DOOR_S[1],
               **still()),
         place("machines", "l8_v_machines", *KEYPAD_AT, f1, **still()),
         place("object14", "l8_pic14", 670, 500, f1, scaleX=0.7, scaleY=0.7, **still())]
for k, (x, y, w, h) in OV.items():
    hotspot("l8_hit%d" % k, w, h)
    kids.append(place("hit%d" % k, "l8_hit%d" % k, x, y, f1, hand=True))

# Zoom scenes.
f = FRAME
kids.append(place("object1", "l8_object1", 640 + (WALLET_AT[0] - SOFA_AT[0]) / SOFA_S,
                  420 + (WALLET_AT[1] - SOFA_AT[1]) / SOFA_S, f["s1"], hand=True))
kids.append(place("pinkpillow", "l8_pinkpillow", 640, 320, f["s2"]))
# the links into the locks: the padlocks on the drawers, large enough for a finger
hotspot("l8_hita", 230, 110)
hotspot("l8_hita1", 230, 110)
kids += [place("draw1", "l8_draw1", 420, 300, f["s5"]),
         place("draw2", "l8_draw2", 860, 300, f["s5"]),
         place("hita", "l8_hita", 305, 290, f["s5"], hand=True),
         place("hita1", "l8_hita1", 745, 290, f["s5"], hand=True),
         place("object1", "l8_pic1", *desk_view(*WALLET_AT), f["s5"], scaleX=0.5 / DESK_S,
               scaleY=0.5 / DESK_S, **still())]
kids.append(place("puzzleh1", "l8_puzzleh1", 640, 360, f["s6"]))
kids.append(place("puzzleh2", "l8_puzzleh2", 640, 360, f["s7"]))
# the dollhouse itself leads to its colouring, until it is painted and opens
hotspot("l8_hita2", 320, 250)
kids += [place("coinbox", "l8_v_coinbox", *s8_at(*COINBOX_AT), f["s8"], scaleX=S8_K, scaleY=S8_K,
               **still()),
         place("keydraw", "l8_v_keydraw", *s8_at(*KEYDRAW_AT), f["s8"], scaleX=S8_K, scaleY=S8_K,
               **still()),
         place("cardcup", "l8_v_cardcup", *s8_at(*CARDCUP_AT), f["s8"], scaleX=S8_K, scaleY=S8_K,
               **still()),
         place("keyhouse", "l8_keyhouse", *s8_at(*HOUSE_AT), f["s8"], scaleX=HOUSE_S * S8_K,
               scaleY=HOUSE_S * S8_K),
         place("hita2", "l8_hita2", 640 - 160, 290 - 135, f["s8"], hand=True)]
kids.append(place("puzzledh5", "l8_puzzledh5", 640, 330, f["s9"]))
hotspot("l8_hitobj2", 120, 100)
hotspot("l8_hita3", 240, 170)
KD10, CC10 = s10_at(*KEYDRAW_AT), s10_at(*CARDCUP_AT)
kids += [place("keydraw", "l8_keydraw", *KD10, f["s10"]),
         place("hitobj2", "l8_hitobj2", KD10[0] - 60, KD10[1] - 30, f["s10"], hand=True),
         place("cardcup", "l8_cardcup", *CC10, f["s10"]),
         place("hita3", "l8_hita3", CC10[0] - 120, CC10[1] - 85, f["s10"], hand=True)]
kids.append(place("object8", "l8_object8", 640 + (NOTE_AT[0] - 700) * S11, 370 + (NOTE_AT[1] - 180) * S11,
                  f["s11"], scaleX=NOTE_S * S11 / 0.6, scaleY=NOTE_S * S11 / 0.6, hand=True))
hotspot("l8_hitobj3", 340, 220)
kids += [place("photoframe", "l8_photoframe", 640, 300, f["s15"], scaleX=1.4, scaleY=1.4),
         place("hitobj3", "l8_hitobj3", 640 - 238, 300 - 154, f["s15"], hand=True,
               scaleX=1.4, scaleY=1.4)]
hotspot("l8_hitobj4", 64, 70)
kids += [place("coinbox", "l8_coinbox", 640, 320, f["s16"]),
         place("hitobj4", "l8_hitobj4", 640 + CB_SLOT_X[0] - 32, 320 - 15, f["s16"],
               hand=True)]
kids.append(place("object14", "l8_object14", 640, 372, f["s17"], hand=True))
kids.append(place("puzzleh4", "l8_puzzleh4", 640, 360, f["s20"]))
hotspot("l8_hitobj9", 280, 90)
kids += [place("swipemachine", "l8_swipemachine", 640, 320, f["s21"], scaleX=1.5, scaleY=1.5),
         place("hitobj9", "l8_hitobj9", 500, 330, f["s21"], hand=True)]
ART.append(clue_text(360, 260, 560, 140, "5 5 6 1 1", 96, "#9dffc8", frames=f["s22"]))
hotspot("l8_hita4", 170, 120)


READER_S23 = 0.65 * S23_K
sym("l8_readershade", [props.drawn("reader-shade", lambda d: [
    d.ellipse(0, 0, 120, 90, fill=d.rgrad("#2a2236", "#2a2236", 0.5, 0.5, 0.5, 0.4, 0)),
    d.rrect(-300 * 0.28 * READER_S23 / 2, -200 * 0.28 * READER_S23 / 2, 300 * 0.28 * READER_S23,
            200 * 0.28 * READER_S23, 6, fill="#2a2236", opacity=0.3)])])


def hidden():
    """A view copy out of this view: it keeps its frame from the flags but is not seen."""
    return dict(still(), visible=False)


kids += [place("pinkpillow", "l8_v_pinkpillow", *door_view(*PILLOW_AT), f["s23"], scaleX=S23_K,
               scaleY=S23_K, **still()),
         # the reader is worked from its own close-up: here it is drawn small, up in the shade
         # of the door's corner, so that it does not ask for a tap
         place("swipemachine", "l8_v_swipemachine", *door_view(*READER_AT), f["s23"],
               scaleX=READER_S23, scaleY=READER_S23, **still()),
         place("readershade", "l8_readershade", *door_view(*READER_AT), f["s23"], **still()),
         # the key drawer, the card cup, the coin box, the dollhouse and the chest's black box
         # are across the room, out of this view
         place("keydraw", "l8_v_keydraw", *KEYDRAW_AT, f["s23"], **hidden()),
         place("cardcup", "l8_v_cardcup", *CARDCUP_AT, f["s23"], **hidden()),
         place("coinbox", "l8_v_coinbox", 1060, 226, f["s23"], **hidden()),
         place("keyhouse", "l8_v_keyhouse", *HOUSE_AT, f["s23"], **hidden()),
         place("object14", "l8_pic14", 670, 500, f["s23"], **hidden()),
         place("escapeway", "l8_escapeway", *door_view(*DOOR_AT), f["s23"],
               scaleX=DOOR_S[0] * S23_K, scaleY=DOOR_S[1] * S23_K),
         place("machines", "l8_machines", *door_view(*KEYPAD_AT), f["s23"], scaleX=0.36 * S23_K,
               scaleY=0.36 * S23_K),
         place("hita4", "l8_hita4", door_view(*KEYPAD_AT)[0] - 85, door_view(*KEYPAD_AT)[1] - 60,
               f["s23"], hand=True)]
# "s25": the keypad and its display.
kids.append(text_field("swp_txt2", 470, 90, 340, 60, "- - - - -", 40, "#58d68d", f["s25"]))
KEYS = [("g1", "l8_key1"), ("g2", "l8_key2"), ("g3", "l8_key3"), ("g4", "l8_key4"),
        ("g5", "l8_key5"), ("g6", "l8_key6"), ("g7", "l8_key7"), ("g8", "l8_key8"),
        ("g9", "l8_key9"), ("clr", "l8_clr"), ("g0", "l8_key0")]
for i, (name, s) in enumerate(KEYS):
    r, c = divmod(i, 3)
    kids.append(place(name, s, 540 + 100 * c, 210 + 85 * r, f["s25"], hand=True))

# The back button on every zoom scene.
kids.append(place("backbtn", "l8_back", 20, 16, [2, 26], hand=True))

# Level-wide clips, on every frame, above the scenes.
PANEL_OUT = (-675.25, 365.55)
kids += [place("panel_stop", "l8_panelstop", 0, 0, visible=False)]
kids += [place("panel%d_mc" % k, "l8_panel%d" % k, *PANEL_OUT) for k in range(1, 10)]
kids += [place("inventory", "l8_inventory", 0, 0),
         *page_arrows("l8_prev", "l8_next", "l8_arrowblock", SLOT_Y, ("prev_hit", "next_hit"),
                      alpha=0.5),
         place("stop_mc", "l8_stop", 0, 0, visible=False)]

labels = {lab: fr for fr, lab in SCENES.items()}
sym("level8", ART, kids, frames=26, cls="level8", labels=labels)

SKIN.write(OUT.art)
print("wrote", DOC.write(OUT, "level8"), len(DOC.symbols), "symbols,", len(DOC.sheets), "sheets")
