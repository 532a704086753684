#!/usr/bin/env python3
"""Writes assets/drawings/shell.json and packages/level11.json, level12.json.

A package written anew has a new SHA-256: put it into shell/Settings.cpp (the BuildPackage
test fails until the two agree)."""
import json, sys, os

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

def paint(a, fill, stroke, width, frames):
    """Adds what is given of fill, stroke, width and frame span to an art item."""
    if fill: a["fill"] = fill
    if stroke: a["stroke"] = stroke
    if width: a["width"] = width
    if frames: a["frames"] = frames
    return a

def rect(x, y, w, h, fill=None, stroke=None, width=None, frames=None):
    return paint({"type": "rect", "x": x, "y": y, "w": w, "h": h}, fill, stroke, width, frames)

def rrect(x, y, w, h, r, fill=None, stroke=None, width=None, frames=None):
    a = rect(x, y, w, h, fill, stroke, width, frames)
    a["type"] = "rrect"; a["r"] = r
    return a

def ellipse(x, y, w, h, fill=None, stroke=None, width=None, frames=None):
    a = rect(x, y, w, h, fill, stroke, width, frames)
    a["type"] = "ellipse"
    return a

def poly(points, fill=None, stroke=None, width=None, frames=None):
    return paint({"type": "poly", "points": points}, fill, stroke, width, frames)

def line(points, stroke, width=2, frames=None):
    a = {"type": "line", "points": points, "stroke": stroke, "width": width}
    if frames: a["frames"] = frames
    return a

def text(x, y, w, h, t, size=24, fill="#ffffff", align="center", bold=False, frames=None):
    a = {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": t, "size": size,
         "fill": fill, "align": align, "bold": bold}
    if frames: a["frames"] = frames
    return a

def place(name, symbol, x=0, y=0, frames=None, **kw):
    p = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None: p["frames"] = frames
    p.update(kw)
    return p

def button(name, w, h, caption, fill="#2e7dd1", size=28, fg="#ffffff"):
    return {"name": name, "frames": 1, "art": [
        rrect(0, 0, w, h, 14, fill=fill, stroke="#0b1a2a", width=3),
        text(0, (h - size * 1.3) / 2, w, size * 1.3, caption, size=size, fill=fg, bold=True)]}

symbols = []

# --- the shell's timeline ---------------------------------------------------------------------
W, H = 1280, 800
main_art = [
    # preloader and frame 2
    rect(0, 0, W, H, fill="#10223a", frames=[1, 2]),
    # title
    rect(0, 0, W, H, fill="#1b3354", frames=[3, 3]),
    rect(0, 520, W, 280, fill="#24436b", frames=[3, 3]),
    rrect(290, 90, 700, 250, 24, fill="#0e1c2e", stroke="#e0b040", width=6, frames=[3, 3]),
    text(290, 130, 700, 90, "ROOM ESCAPE", size=72, fill="#f2c94c", bold=True, frames=[3, 3]),
    text(290, 230, 700, 50, "Find the way out of twelve locked rooms", size=26, fill="#d8e2ee", frames=[3, 3]),
    # level select
    rect(0, 0, W, H, fill="#1d2f45", frames=[4, 4]),
    text(0, 60, W, 80, "Choose a level", size=56, fill="#f2c94c", bold=True, frames=[4, 4]),
    # room host: shown only while a level is being made or fetched
    rect(0, 0, W, H, fill="#202830", frames=[5, 5]),
    # level complete
    rect(0, 0, W, H, fill="#183a2c", frames=[6, 6]),
    text(0, 70, W, 90, "Room escaped!", size=72, fill="#f2c94c", bold=True, frames=[6, 6]),
    text(0, 200, W, 50, "Your score", size=34, fill="#d8f0e0", frames=[6, 6]),
]
main_children = [
    place("preloader", "PreloaderClass", 0, 0, frames=[1, 1]),
    # title
    place("play_btn", "shell_playBtn", 490, 400, frames=[3, 3], hand=True),
    place("Rate_mc", "shell_rateBtn", 540, 560, frames=[3, 3], hand=True),
    # level select
    place("coml", "shell_coml", 0, 260, frames=[4, 4]),
    place("nextlevel", "shell_pagePrevBtn", 40, 320, frames=[4, 4], hand=True),
    place("prevlevel", "shell_pageNextBtn", 1120, 320, frames=[4, 4], hand=True),
    place("more_btn", "shell_moreBtn", 540, 620, frames=[4, 4], hand=True),
    # room host
    place("cont_mc", "shell_container", 0, 0, frames=[5, 5]),
    place("ophide", "shell_ophide", 1128, 8, frames=[5, 5]),
    place("loader_mc", "shell_loader", 440, 330, frames=[5, 5], visible=False),
    place("options", "shell_optionsBtn", 1134, 14, frames=[5, 5], hand=True),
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

# --- preloader ---------------------------------------------------------------------------------
symbols.append({"name": "PreloaderClass", "class": "PreloaderClass", "frames": 1, "art": [
    text(0, 250, W, 90, "ROOM ESCAPE", size=64, fill="#f2c94c", bold=True),
    rrect(336, 446, 608, 32, 8, fill="#06101c", stroke="#7aa7d8", width=2)],
    "children": [
        place("bar_mc", "shell_bar", 340, 450),
        {"name": "count_txt", "x": 340, "y": 496,
         "text": {"text": "Loading 0%", "size": 28, "color": "#d8e2ee", "w": 600, "h": 40, "align": "center"}}]})
symbols.append({"name": "shell_bar", "art": [rect(0, 0, 600, 24, fill="#f2c94c")]})

# --- buttons -------------------------------------------------------------------------------------
symbols.append(button("shell_playBtn", 300, 110, "PLAY", fill="#2f9e55", size=48))
symbols.append(button("shell_rateBtn", 200, 70, "Rate us", fill="#c9743a"))
symbols.append(button("shell_moreBtn", 200, 70, "More games", fill="#7a4fb5", size=26))
symbols.append(button("shell_nextBtn", 300, 100, "Next", fill="#2e7dd1", size=44))
symbols.append(button("shell_pagePrevBtn", 120, 120, "<", fill="#3b5b82", size=64))
symbols.append(button("shell_pageNextBtn", 120, 120, ">", fill="#3b5b82", size=64))
symbols.append(button("shell_optionsBtn", 130, 60, "Options", fill="#3b5b82", size=26))

# --- level select strip ----------------------------------------------------------------------------
symbols.append({"name": "shell_coml", "children": [place("comlevel", "shell_comlevel", 60, -24.9)]})
strip_art, strip_children = [], []
for page in range(1, 8):
    base = 1000 * (page - 1)
    strip_art.append(text(base + 300, 270, 640, 40, "Page %d of 7" % page, size=26, fill="#9fb4cc"))
    for j, lvl in enumerate((2 * page - 1, 2 * page)):
        strip_children.append(place("levl%d" % lvl, "shell_levl%d" % lvl, base + 300 + 400 * j, 0, hand=False))
symbols.append({"name": "shell_comlevel", "art": strip_art, "children": strip_children})
for lvl in range(1, 15):
    sub = "online" if lvl in (11, 12) else ("coming soon" if lvl > 12 else "")
    art = [
        rrect(0, 0, 240, 240, 20, fill="#4a5563", stroke="#22272e", width=4, frames=[1, 1]),
        text(0, 60, 240, 60, "Level %d" % lvl, size=44, fill="#aab2bd", bold=True, frames=[1, 1]),
        text(0, 140, 240, 40, "locked", size=28, fill="#aab2bd", frames=[1, 1]),
        rrect(0, 0, 240, 240, 20, fill="#e0a43a", stroke="#5a3a0a", width=4, frames=[2, 2]),
        text(0, 60, 240, 60, "Level %d" % lvl, size=44, fill="#1d1d1d", bold=True, frames=[2, 2]),
    ]
    if sub:
        art.append(text(0, 140, 240, 40, sub, size=26, fill="#3a2a0a", frames=[2, 2]))
    symbols.append({"name": "shell_levl%d" % lvl, "frames": 2, "art": art})

# --- room host parts -----------------------------------------------------------------------------
symbols.append({"name": "shell_container"})
symbols.append({"name": "shell_ophide", "art": [rrect(0, 0, 144, 72, 12, fill="#000000aa")]})
symbols.append({"name": "shell_loader", "art": [
    rrect(0, 0, 400, 140, 18, fill="#0e1c2e", stroke="#7aa7d8", width=3),
    text(0, 30, 400, 44, "Loading level...", size=34, fill="#ffffff", bold=True),
    text(0, 84, 400, 30, "fetching the room from the server", size=20, fill="#9fb4cc")]})
symbols.append({"name": "shell_stopPanel", "art": [rect(0, 0, W, H, fill="#00000099")]})

panel_children = [
    place("closeOp", "shell_closeBtn", 298, -238, hand=True),
    place("menuBtn", "shell_menuBtn", -140, -150),
    place("levelSelectBtn", "shell_levelSelectBtn", -140, -60),
    place("sound", "shell_soundBtn", -140, 30),
    place("walk_mc", "shell_walkBtn", -140, 120, hand=True),
]
symbols.append({"name": "shell_optionsPanel", "art": [
    rrect(-200, -248, 560, 480, 24, fill="#13263e", stroke="#e0b040", width=5),
    text(-200, -230, 560, 60, "Options", size=44, fill="#f2c94c", bold=True)],
    "children": panel_children})
symbols.append(button("shell_closeBtn", 52, 52, "X", fill="#b23a3a", size=30))
symbols.append(button("shell_menuBtn", 440, 72, "Main menu", fill="#2e7dd1"))
symbols.append(button("shell_levelSelectBtn", 440, 72, "Level select", fill="#2e7dd1"))
symbols.append(button("shell_walkBtn", 440, 72, "Walkthrough video", fill="#7a4fb5"))
symbols.append({"name": "shell_soundBtn", "frames": 2, "art": [
    rrect(0, 0, 440, 72, 14, fill="#2f9e55", stroke="#0b1a2a", width=3, frames=[1, 1]),
    text(0, 17, 440, 38, "Sound: on", size=30, bold=True, frames=[1, 1]),
    rrect(0, 0, 440, 72, 14, fill="#6b6b6b", stroke="#0b1a2a", width=3, frames=[2, 2]),
    text(0, 17, 440, 38, "Sound: off", size=30, bold=True, frames=[2, 2])]})

symbols.append({"name": "shell_exitDialog", "art": [
    rrect(-287, -181, 560, 400, 24, fill="#13263e", stroke="#e0b040", width=5),
    text(-287, -130, 560, 60, "Exit the game?", size=46, fill="#ffffff", bold=True),
    text(-287, -50, 560, 40, "See you soon!", size=26, fill="#9fb4cc")],
    "children": [place("yes_btn", "shell_yesBtn", -247, 70, hand=True),
                 place("no_btn", "shell_noBtn", 33, 70, hand=True)]})
symbols.append(button("shell_yesBtn", 200, 90, "Yes", fill="#b23a3a", size=40))
symbols.append(button("shell_noBtn", 200, 90, "No", fill="#2f9e55", size=40))

# --- a level not built yet ------------------------------------------------------------------------
def room_art(wall, floor, trim):
    return [
        rect(0, 0, W, H, fill=wall),
        poly([0, 560, W, 560, W, H, 0, H], fill=floor),
        line([0, 560, W, 560], trim, 6),
        rect(540, 200, 200, 360, fill="#5b3a1e", stroke=trim, width=6),
        ellipse(700, 380, 18, 18, fill="#e0b040"),
        text(540, 170, 200, 30, "EXIT", size=24, fill="#ffffff", bold=True),
    ]
symbols.append({"name": "shell_levelPlaceholder",
                "art": room_art("#3d4a57", "#2a3038", "#1a1f24") + [
                    text(0, 640, W, 40, "This room is not built yet: leave it through Options.", size=26, fill="#c8d2dc")],
                "children": [{"name": "caption_txt", "x": 340, "y": 60,
                              "text": {"text": "Level", "size": 60, "color": "#f2c94c", "w": 600, "h": 80,
                                       "align": "center", "bold": True}}]})

with open(os.path.join(ROOT, "assets/drawings/shell.json"), "w") as f:
    json.dump({"symbols": symbols}, f, indent=1)
    f.write("\n")

# --- level packages ---------------------------------------------------------------------------------
def package(n, wall, floor, trim, title, props):
    syms = [
        {"name": "level%d_room" % n, "art": room_art(wall, floor, trim) + [
            text(0, 40, W, 80, "Level %d" % n, size=64, fill="#f2c94c", bold=True),
            text(0, 120, W, 40, title, size=30, fill="#e8e8e8")],
         "children": props},
    ]
    return syms

lamp = {"name": "lamp", "art": [
    line([0, 0, 0, 80], "#222222", 3),
    poly([-50, 80, 50, 80, 30, 40, -30, 40], fill="#e8d27a", stroke="#6a5a20", width=2),
    text(-60, 90, 120, 24, "lamp", size=18, fill="#ffffff")]}
shelf = {"name": "shelf", "art": [
    rect(0, 0, 260, 320, fill="#6b4423", stroke="#2b1a0a", width=4),
    rect(10, 100, 240, 8, fill="#2b1a0a"), rect(10, 200, 240, 8, fill="#2b1a0a"),
    rect(20, 40, 24, 60, fill="#b23a3a"), rect(50, 30, 24, 70, fill="#2e7dd1"), rect(80, 45, 20, 55, fill="#2f9e55"),
    rect(30, 140, 30, 60, fill="#e0a43a"), rect(70, 150, 22, 50, fill="#7a4fb5"),
    text(0, 322, 260, 28, "bookshelf", size=20, fill="#ffffff")]}
barrel = {"name": "barrel", "art": [
    ellipse(0, 0, 160, 220, fill="#7a4a22", stroke="#2b1a0a", width=4),
    line([10, 60, 150, 60], "#2b1a0a", 5), line([10, 160, 150, 160], "#2b1a0a", 5),
    text(0, 224, 160, 28, "barrel", size=20, fill="#ffffff")]}

pkgs = {
    11: {"root": "level11_room", "symbols": package(11, "#2f4a3a", "#1f2e25", "#122019", "The reading room", [
        place("shelf1", "shelf", 120, 240), place("lamp1", "lamp", 960, 0), place("lamp2", "lamp", 320, 0)]) + [shelf, lamp]},
    12: {"root": "level12_room", "symbols": package(12, "#4a3a2a", "#2e241a", "#1a140e", "The cellar", [
        place("barrel1", "barrel", 180, 330), place("barrel2", "barrel", 920, 330), place("lamp1", "lamp", 330, 0,
                                                                                             scaleX=1.2, scaleY=1.2)]) + [barrel, lamp]},
}
for n, doc in pkgs.items():
    with open(os.path.join(ROOT, "packages/level%d.json" % n), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
