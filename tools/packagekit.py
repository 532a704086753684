"""What the generators of the level packages share (levels/level11, levels/level12).

A package carries its art inside it: every part is an SVG text of its own (`part`), placed by
an inline art item. The room is the levels 3 to 5 layout: the strip `storagedevice` with its
slots and items, the page arrows, the back button, the panels' blocker and the close-up
panels; `controls()` draws them. `write_package()` writes packages/levelN.json (or
DIR/packages/ with --out) and, in the repo, the package's digest into shell/Settings.cpp.
"""
import hashlib
import json
import os
import re
import sys

from svgkit import (SKIN_BUTTON_SIZE, SKIN_VEIL, Doc, Group, child, inline_art, page_arrows, rect_art,  # noqa: F401
                    round_button, shade, skin_bar, skin_button, skin_slot, write_text, ASSETS, REPO)

W, H = 1280, 800
SLOT_X = [0, 400, 525, 650, 775, 900]   # centres of the five visible slots (index 1..5)
SLOT_Y = 645
PANEL_OUT = (580, 1500)                  # where a closed panel waits (the layout's panelOut)
TAP = "#ffffff01"                        # tap areas are drawn, nearly clear


def part(w, h, draw, cx=None, cy=None, frames=None):
    """The art item of one drawn part: draw(doc) gives shapes in a w x h box, whose point
    (cx, cy) (its centre by default) stands at the clip's origin."""
    d = Doc(w, h)
    d.add(draw(d))
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    return inline_art(d, -cx, -cy, frames)


def centred(w, h, draw, frames=None):
    """The art item of shapes drawn around (0, 0) (the kit's skin): centred on the origin."""
    def inside(d):
        return Group(transform="translate(%s,%s)" % (w / 2, h / 2)).add(draw(d))
    return part(w, h, inside, frames=frames)


def scene_part(draw, frames=None):
    """A whole scene, drawn in screen coordinates."""
    return part(W, H, draw, 0, 0, frames)


def tap(x, y, w, h, frames=None):
    """An invisible rectangle that takes taps."""
    a = {"type": "rect", "x": x, "y": y, "w": w, "h": h, "fill": TAP}
    if frames is not None:
        a["frames"] = frames
    return a


def hotspot(drawing, name, w, h):
    """A tap area symbol centred on its origin."""
    return drawing.symbol(name, [tap(-w / 2, -h / 2, w, h)])


def pickup(drawing, prefix, n, scale, icon):
    """The pick-up of item n where it lies (symbol prefix + "thing<n>"): icon(doc, n, scale, cx,
    cy) draws the item itself, a finger's tap around it."""
    half = max(34, 40 * scale)
    return drawing.symbol(prefix + "thing%d" % n, [tap(-half, -half, 2 * half, 2 * half),
                                                   part(120, 120, lambda d: icon(d, n, scale, 60, 60))])


def controls(drawing, prefix, colour, items, icon, panels):
    """The level-wide clips of the layout: returns their placements (above the scenes).
    icon(doc, n, frame) draws item n's icon around (0, 0) at slot size; panels is a list of
    (class name, art items, children) of the close-up panels."""
    sym = drawing.symbol
    sym(prefix + "slot", [centred(120, 120, lambda d: skin_slot(d, 110, colour))])
    for n, frames in items.items():
        art = [tap(-50, -50, 100, 100)]
        for f in range(1, frames + 1):
            art.append(part(100, 100, lambda d, n=n, f=f: icon(d, n, f), frames=[f, f]))
        sym(prefix + "obj%d" % n, art, frames=frames)
        sym(prefix + "stobj%d" % n, [], [child("obj%d" % n, prefix + "obj%d" % n)])
    # the bar, around the strip's centre (640, SLOT_Y), from the first arrow to the last
    bar = centred(880, 150, lambda d: skin_bar(d, 860, 132, colour))
    bar["x"], bar["y"] = 640 - 440, SLOT_Y - 75
    sym(prefix + "storagedevice", [bar],
        [child("pos%d" % k, prefix + "slot", SLOT_X[(k - 1) % 5 + 1], SLOT_Y + 1000 * ((k - 1) // 5))
         for k in range(1, 31)]
        + [child("stobj%d" % n, prefix + "stobj%d" % n, -200 - 10 * n, SLOT_Y, hand=True) for n in items])
    sym(prefix + "prev", [tap(-45, -45, 90, 90), centred(100, 100, lambda d: skin_button(d, "prev"))])
    sym(prefix + "next", [tap(-45, -45, 90, 90), centred(100, 100, lambda d: skin_button(d, "next"))])
    sym(prefix + "arrowblock", [tap(-47, -47, 94, 94)])
    half = SKIN_BUTTON_SIZE / 2
    back = centred(100, 100, lambda d: skin_button(d, "back"))
    back["x"], back["y"] = half - 50, half - 50
    sym(prefix + "back", [tap(0, 0, SKIN_BUTTON_SIZE, SKIN_BUTTON_SIZE), back])
    sym(prefix + "panelstop", [rect_art(0, 0, W, H, SKIN_VEIL)])
    sym(prefix + "close", [tap(-40, -40, 80, 80), part(90, 90, lambda d: round_button(d, 45, 45, 38, "#9b3b2e", "close"))])
    kids = [child("back_btn", prefix + "back", 20, 16, hand=True, visible=False),
            child("panel_stop_mc", prefix + "panelstop", 0, 0, visible=False)]
    for k, (cls, art, children) in enumerate(panels, 1):
        sym(cls, art, children + [child("close%d_mc" % k, prefix + "close", 250, -230, hand=True)], frames=2)
        kids.append(child("panel%d_mc" % k, cls, *PANEL_OUT))
    kids += [child("storagedevice", prefix + "storagedevice", 0, 0),
             *page_arrows(prefix + "prev", prefix + "next", prefix + "arrowblock", SLOT_Y)]
    return kids


def panel_frame(d, paper="#f3e7c9"):
    """The board of a close-up panel, drawn in a 640 x 520 box (place it at (312, 270)): above
    the strip when the panel is in."""
    return [d.rrect(8, 12, 624, 500, 26, fill="#000000", opacity=0.3),
            d.rrect(0, 0, 624, 500, 26, fill=d.vgrad("#5a3a22", "#3a2414"), stroke="#24140a", width=3),
            d.rrect(24, 24, 576, 452, 16, fill=paper, stroke=shade(paper, -0.35), width=2)]


def write_package(out, n, room, drawing):
    """Writes the package of level n: in the repo packages/levelN.json and its digest in
    shell/Settings.cpp; with --out, DIR/packages/levelN.json only."""
    doc = {"format": 1, "level": n, "room": room,
           "drawing": {"root": "level%d" % n, "symbols": drawing.symbols}}
    data = json.dumps(doc, indent=1) + "\n"
    in_repo = out.root == ASSETS
    write_text(os.path.join(REPO if in_repo else out.root, "packages", "level%d.json" % n), data)
    if in_repo:
        digest = hashlib.sha256(data.encode("utf-8")).hexdigest()
        settings_path = os.path.join(REPO, "shell", "Settings.cpp")
        with open(settings_path, encoding="utf-8") as f:
            settings = f.read()
        settings, count = re.subn(r'(if \(level == %d\) return ")[0-9a-f]{64}(")' % n, r"\g<1>%s\g<2>" % digest,
                                  settings)
        if count != 1:
            sys.exit("shell/Settings.cpp: no digest line for level %d" % n)
        write_text(settings_path, settings)
    print("wrote level %d's package, %d bytes" % (n, len(data)))
