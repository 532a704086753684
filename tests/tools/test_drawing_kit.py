"""The drawing kit's output folder and documents, and the check that drawings are fresh.

Run by CTest (drawing_kit); every file it makes lives in a temporary folder under TMPDIR,
which CTest points into the build folder.
"""
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import check_drawings  # noqa: E402
import svgkit  # noqa: E402


def put(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class Folders(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.tmp = self._tmp.name

    def tearDown(self):
        self._tmp.cleanup()


class OutFolderTest(Folders):
    def test_default_is_the_repos_assets(self):
        out = svgkit.out_folder([])
        self.assertEqual(out.root, svgkit.ASSETS)
        self.assertEqual(out.art, os.path.join(svgkit.ASSETS, "art"))
        self.assertEqual(out.drawing("level3"), os.path.join(svgkit.ASSETS, "drawings", "level3.json"))

    def test_out_dir_is_made_absolute(self):
        out = svgkit.out_folder(["--out", "some/where"])
        self.assertEqual(out.root, os.path.abspath("some/where"))

    def test_bad_command_lines_stop_with_a_message(self):
        for argv in (["--out"], ["--frobnicate"], ["stray"]):
            err = io.StringIO()
            with self.subTest(argv=argv), redirect_stderr(err), self.assertRaises(SystemExit) as e:
                svgkit.out_folder(argv)
            self.assertEqual(e.exception.code, 2)
            self.assertIn("usage", err.getvalue())

    def test_document_and_sheet_land_in_the_out_folder(self):
        out = svgkit.Output(os.path.join(self.tmp, "o"))
        doc = svgkit.Drawing()
        doc.symbol("s", [[svgkit.tap_area(0, 0, 64, 64)]], [svgkit.child("c", "t", frames=3)])
        sheet = svgkit.Sheet("lv/a.svg", 10, 10)
        sheet.stand("p", 0, 0)
        sheet.write(out.art)
        path = doc.write(out, "lv")
        self.assertEqual(sorted(check_drawings.files_under(out.root)),
                         [os.path.join("art", "lv", "a.svg"), os.path.join("drawings", "lv.json")])
        with open(path, "rb") as f:
            data = f.read()
        self.assertTrue(data.endswith(b"}\n") and b"\r" not in data)
        sym = json.loads(data)["symbols"][0]
        self.assertEqual(sym["art"], [{"type": "rect", "x": 0, "y": 0, "w": 64, "h": 64}])
        self.assertEqual(sym["children"][0]["frames"], [3, 3])

    def test_a_grid_drawing_writes_its_sheets_with_the_document(self):
        out = svgkit.Output(os.path.join(self.tmp, "o"))
        doc = svgkit.GridDrawing("lv")
        doc.sheet("a.svg", 10, 10).part("p", [])
        doc.sheet("b.svg", 10, 10)
        doc.hotspot("hit", 70, 80)
        doc.write(out, "lv")
        self.assertEqual(sorted(check_drawings.files_under(out.root)),
                         [os.path.join("art", "lv", n) for n in ("a.svg", "b.svg")] +
                         [os.path.join("drawings", "lv.json")])
        self.assertEqual(doc.symbols[0]["art"], [{"type": "rect", "x": 0, "y": 0, "w": 70, "h": 80,
                                                  "fill": "#00000001"}])


class PartFilesTest(Folders):
    """Every part drawn by id becomes a file of its own when the document is written."""

    def test_parts_drawn_by_id_get_files_of_their_own(self):
        out = svgkit.Output(os.path.join(self.tmp, "o"))
        props = svgkit.Sheet("lv/props.svg", 300, 200)
        warm, cold = props.doc.vgrad("#ff8800", "#aa4400"), props.doc.vgrad("#0088ff", "#0044aa")
        props.stand("lid", 100, 50, "translate(100,50)").add(props.doc.rect(0, 0, 10, 10, fill=warm))
        props.stand("box", 200, 150, "translate(200,150)").add(props.doc.rect(0, 0, 10, 10, fill=cold))
        props.stand("unused", 0, 0).add(props.doc.circle(5, 5, 5, fill="#000000"))
        props.write(out.art)
        scene = svgkit.Doc()
        scene.group("scene").add(scene.rect(0, 0, 1280, 800, fill="#123456"))
        scene.write(out.art, "lv/scene.svg")
        whole = svgkit.Doc(10, 10)
        whole.group("a").add(whole.rect(0, 0, 10, 10, fill="#ffffff"))
        whole.write(out.art, "lv/whole.svg")
        doc = svgkit.Drawing()
        doc.symbol("s", [props.place("lid", 1, x=5), props.place("box", 2),
                         svgkit.art("lv/scene.svg", "scene"), svgkit.art("lv/whole.svg")])
        doc.write(out, "lv")
        # a sheet of several parts drawn by id becomes a folder of them; one drawn by one id
        # is that part; one drawn whole stays
        self.assertEqual(sorted(check_drawings.files_under(os.path.join(out.art, "lv"))),
                         [os.path.join("props", "box.svg"), os.path.join("props", "lid.svg"),
                          "scene.svg", "whole.svg"])
        art = doc.symbols[0]["art"]
        self.assertEqual(art, [{"type": "svg", "src": "lv/props/lid.svg", "x": -95, "y": -50, "frames": [1, 1]},
                               {"type": "svg", "src": "lv/props/box.svg", "x": -200, "y": -150, "frames": [2, 2]},
                               {"type": "svg", "src": "lv/scene.svg"}, {"type": "svg", "src": "lv/whole.svg"}])
        with open(os.path.join(out.art, "lv", "props", "lid.svg"), encoding="utf-8") as f:
            lid = f.read()
        # the sheet's user space (the item's place stays), the part and only the paints it uses
        self.assertIn('viewBox="0 0 300 200"', lid)
        self.assertIn('<g id="lid" transform="translate(100,50)">', lid)
        self.assertIn(warm[5:-1], lid)
        self.assertNotIn(cold[5:-1], lid)
        self.assertNotIn('id="box"', lid)

    def test_a_part_of_a_sheet_not_yet_written_is_refused(self):
        out = svgkit.Output(os.path.join(self.tmp, "o"))
        doc = svgkit.Drawing()
        doc.symbol("s", [svgkit.art("lv/never.svg", "p")])
        with self.assertRaises(ValueError):
            doc.write(out, "lv")


class PlacingTest(unittest.TestCase):
    def test_a_part_is_placed_by_its_spot_and_scale(self):
        sheet = svgkit.Sheet("lv/a.svg")
        sheet.stand("p", 100, 50)
        cases = [  # (x, y, scale) -> item's x, y, scale
            ((0, 0, None), (-100, -50, None)),
            ((10, 20, 0.5), (-40, -5, 0.5)),
            ((100, 50, 1), (None, None, None)),   # the spot lands on the origin: no offset
        ]
        for (x, y, s), (ex, ey, es) in cases:
            with self.subTest(x=x, y=y, scale=s):
                a = sheet.place("p", None, x, y, s)
                self.assertEqual((a.get("x"), a.get("y"), a.get("scale")), (ex, ey, es))
                self.assertEqual((a["src"], a["id"]), ("lv/a.svg", "p"))

    def test_centred_parts_round_their_places(self):
        sheet = svgkit.CentredSheet("lv/b.svg", 800)
        sheet.part("q", 0.5)
        a = sheet.place("q", [2, 2], 1 / 3, 0, 0.3)
        self.assertEqual((a["x"], a["y"], a["scale"], a["frames"]), (-119.67, -120.0, 0.3, [2, 2]))
        self.assertRegex(sheet.doc.svg(), r'id="q" transform="translate\(400(\.0)?,400(\.0)?\) scale\(0.5\)"')

    def test_a_part_id_is_used_once_per_sheet(self):
        sheet = svgkit.Sheet("lv/a.svg")
        sheet.stand("p", 0, 0)
        with self.assertRaises(ValueError):
            sheet.stand("p", 1, 1)



class GridSheetTest(unittest.TestCase):
    def test_parts_fill_the_cells_row_by_row_and_the_sheet_grows(self):
        sheet = svgkit.GridSheet("lv/g.svg", 100, 80, cols=2)
        for gid in ("a", "b", "c"):
            sheet.part(gid, [])
        sheet.part("fixed", [], 0, 0)   # an origin of its own takes no cell
        self.assertEqual(sheet.spots, {"a": (50, 40), "b": (150, 40), "c": (50, 120), "fixed": (0, 0)})
        self.assertEqual((sheet.doc.w, sheet.doc.h), (200, 160))
        svg = sheet.doc.svg()
        self.assertIn('<g id="c" transform="translate(50 120)">', svg)
        self.assertIn('<g id="fixed">', svg)

    def test_a_part_is_drawn_once_and_used_where_asked(self):
        sheet = svgkit.GridSheet("lv/g.svg", 100, 80)
        calls = []

        def draw(doc):
            calls.append(doc)
            return [doc.circle(0, 0, 5)]
        first = sheet.drawn("dot", draw, frames=2, s=0.5, x=10)
        again = sheet.drawn("dot", draw)
        self.assertEqual(len(calls), 1)
        self.assertEqual(first, {"type": "svg", "src": "lv/g.svg", "id": "dot", "x": -15.0,
                                 "y": -20.0, "scale": 0.5, "frames": [2, 2]})
        self.assertEqual(again, {"type": "svg", "src": "lv/g.svg", "id": "dot", "x": -50.0, "y": -40.0})


class KitTest(unittest.TestCase):
    def test_no_kit_name_is_defined_twice(self):
        # Generators append their shapes to the kit; a second definition would silently
        # replace the first for every generator.
        import ast
        with open(svgkit.__file__, encoding="utf-8") as f:
            tree = ast.parse(f.read())
        seen, twice = set(), []
        for node in tree.body:
            names = ([node.name] if isinstance(node, (ast.FunctionDef, ast.ClassDef)) else
                     [t.id for t in getattr(node, "targets", []) if isinstance(t, ast.Name)])
            twice += [name for name in names if name in seen]
            seen.update(names)
        self.assertEqual(twice, [])

    def test_text_children_and_page_arrows(self):
        t = svgkit.text_child("n_txt", 1, 2, 30, 40, "0", 20, frames=3, bold=None)
        self.assertEqual(t, {"name": "n_txt", "x": 1, "y": 2, "frames": [3, 3],
                             "text": {"text": "0", "size": 20, "color": "#ffffff", "w": 30, "h": 40,
                                      "align": "center"}})
        arrows = svgkit.page_arrows("p", "n", "b", 700, xs=(300, 980), alpha=0.5)
        self.assertEqual([(c["name"], c["x"], c.get("alpha")) for c in arrows],
                         [("prev_inv", 300, 0.5), ("next_inv", 980, 0.5), ("phit", 300, None),
                          ("nhit", 980, None)])

class ControlSkinTest(Folders):
    def test_controls_are_placed_where_the_strip_and_buttons_stand(self):
        skin = svgkit.ControlSkin("levelX", slot=104)
        bar = skin.bar(240, 1040, 700)
        # the bar is drawn around its middle: that middle lands on (640, 700) of the strip
        self.assertEqual((bar["id"], bar["x"] + 640, bar["y"] + 120), ("bar", 640, 700))
        back, tap = skin.back()
        self.assertEqual((back["x"] + 420, back["y"] + 380), (42, 42))  # its corner at (0, 0)
        self.assertEqual((tap["x"], tap["y"], tap["w"], tap["h"]), (0, 0, 84, 84))
        self.assertGreaterEqual(svgkit.SKIN_BUTTON_SIZE, 72)
        # the block over a dimmed arrow takes taps and draws nothing one could see
        block, = skin.block()
        self.assertEqual(block["fill"], "#00000001")
        veil, = skin.veil()
        self.assertEqual((veil["x"], veil["y"], veil["w"], veil["h"]), (0, 0, 1280, 800))
        rel = skin.write(self.tmp)
        with open(os.path.join(self.tmp, rel), encoding="utf-8") as f:
            sheet = f.read()
        for gid in ("bar", "slot", "prev", "next", "back"):
            self.assertIn('id="%s"' % gid, sheet)

    def test_a_floor_shadow_becomes_a_part_of_its_own(self):
        doc = svgkit.Doc(200, 200)
        g = doc.group("item3", transform="translate(10,0)")
        g.add(doc.ellipse(50, 90, 30, 5, fill="#000000", opacity=0.2),
              doc.circle(50, 50, 30, fill="#c08040"), doc.ellipse(50, 20, 10, 4, fill="#000000"))
        self.assertEqual(svgkit.split_floor_shadow(doc, g), "item3-shadow")
        # the translucent black ellipse moved; the item's own black ellipse stayed
        self.assertEqual(len(g.parts), 2)
        shadow = [p for p in doc.root.parts if getattr(p, "gid", None) == "item3-shadow"][0]
        self.assertEqual(shadow.attrs, {"transform": "translate(10,0)"})
        self.assertEqual(len(shadow.parts), 1)
        self.assertIsNone(svgkit.split_floor_shadow(doc, g))


class CompareTest(Folders):
    def folders(self, written, kept):
        w, k = os.path.join(self.tmp, "w"), os.path.join(self.tmp, "k")
        for rel, text in written.items():
            put(w, rel, text)
        for rel, text in kept.items():
            put(k, rel, text)
        os.makedirs(w, exist_ok=True)
        os.makedirs(k, exist_ok=True)
        return check_drawings.compare(w, k)

    def test_what_differs_is_named(self):
        same = {"drawings/lv.json": "{}\n", "art/lv/a.svg": "<svg/>"}
        cases = [
            ("fresh", same, same, []),
            ("hand edit", same, {**same, "drawings/lv.json": "{ }\n"},
             ["differs: assets/drawings/lv.json"]),
            ("new sheet", {**same, "art/lv/b.svg": "<svg/>"}, same,
             ["not checked in: assets/art/lv/b.svg"]),
            ("stale sheet", same, {**same, "art/lv/old.svg": "<svg/>"},
             ["no longer written: assets/art/lv/old.svg"]),
            # sheets written somewhere else (say, into the repo) leave the document's folder stale
            ("sheets elsewhere", {"drawings/lv.json": "{}\n"}, same,
             ["no longer written: assets/art/lv/a.svg"]),
            # level packages are checked in beside assets/, not inside it
            ("package fresh", {**same, "packages/l11.json": "{}"},
             {**same, "../packages/l11.json": "{}"}, []),
            ("package edited", {**same, "packages/l11.json": "{}"},
             {**same, "../packages/l11.json": "{ }", "packages/l11.json": "{}"},
             ["differs: packages/l11.json"]),
            ("package new", {**same, "packages/l11.json": "{}"}, same,
             ["not checked in: packages/l11.json"]),
            # other generators' documents and folders are theirs
            ("others", same, {**same, "drawings/other.json": "{}", "art/other/x.svg": "",
                              "art/lv/sub/deep.svg": ""}, []),
        ]
        for name, written, kept, want in cases:
            with self.subTest(name):
                self.assertEqual(self.folders(written, kept), want)
                self._tmp.cleanup()
                os.makedirs(self.tmp)


class GeneratorsTest(Folders):
    def test_only_generators_that_take_an_out_folder_are_run(self):
        put(self.tmp, "levels/a/make_drawing.py", "OUT = out_folder()\n")
        put(self.tmp, "levels/b/make_drawing.py", "OUT = 'assets'\n")
        put(self.tmp, "levels/c/other.py", "OUT = out_folder()\n")
        put(self.tmp, "shell/make_drawings.py", "OUT = svgkit.out_folder(description='x')\n")
        self.assertEqual(check_drawings.generators(self.tmp),
                         [os.path.join("levels", "a", "make_drawing.py"),
                          os.path.join("shell", "make_drawings.py")])

    def test_the_repo_generators_are_found(self):
        found = check_drawings.generators()
        for n in (1, 2, 3, 4, 5, 6, 7, 10):
            self.assertIn(os.path.join("levels", "level%d" % n, "make_drawing.py"), found)

    def test_a_failing_generator_is_a_problem(self):
        put(self.tmp, "gen.py", "import sys\nprint('no room drawn')\nsys.exit(3)\n")
        problems = check_drawings.run("gen.py", os.path.join(self.tmp, "out"), self.tmp)
        self.assertEqual(len(problems), 1)
        self.assertIn("exit 3", problems[0])
        self.assertIn("no room drawn", problems[0])

    def test_main_reports_stale_output_and_fails(self):
        put(self.tmp, "assets/drawings/lv.json", "old\n")
        gen = os.path.join(self.tmp, "gen.py")
        put(self.tmp, "gen.py", "import os, sys\nout = sys.argv[2]\n"
            "os.makedirs(os.path.join(out, 'drawings'))\n"
            "open(os.path.join(out, 'drawings', 'lv.json'), 'w').write('new\\n')\n")
        stdout = io.StringIO()
        with redirect_stdout(stdout):
            rc = check_drawings.main(["--work", os.path.join(self.tmp, "work"),
                                      "--assets", os.path.join(self.tmp, "assets"), gen])
        self.assertEqual(rc, 1)
        self.assertIn("differs: assets/drawings/lv.json", stdout.getvalue())

class PainterTest(Folders):
    def test_a_polygon_is_cut_to_the_rectangle(self):
        square = [(0, 0), (2, 0), (2, 2), (0, 2)]
        cases = [("inside", (-1, -1, 3, 3), square),
                 ("outside", (5, 5, 6, 6), []),
                 ("a corner", (1, 1, 3, 3), [(1, 1), (2, 1), (2, 2), (1, 2)]),
                 ("a band across", (-1, 0.5, 3, 1.5), [(0, 0.5), (2, 0.5), (2, 1.5), (0, 1.5)])]
        for name, box, want in cases:
            with self.subTest(name):
                got = svgkit.clip_polygon(square, *box)
                self.assertEqual(sorted(got), sorted(want))

    def test_a_triangle_cut_keeps_the_slanted_edge(self):
        got = svgkit.clip_polygon([(0, 0), (4, 0), (0, 4)], 0, 0, 2, 4)
        self.assertEqual(sorted(got), [(0, 0), (0, 4), (2, 0), (2, 2)])

    def test_sheets_land_in_the_given_folder_and_stale_ones_go(self):
        art_dir = os.path.join(self.tmp, "art")
        put(art_dir, "lv/old.svg", "<svg/>")
        sheets = svgkit.PaintedSheets(art_dir, "lv")
        one = sheets.one("box", 40, 20, lambda p: p.rect(-10, -5, 20, 10, "#808080"), cx=10)
        many = sheets.frames("lamp", 30, 30, {2: lambda p: p.circle(0, 0, 5, "#ffffff"),
                                              1: lambda p: p.circle(0, 0, 5, "#000000")})
        self.assertEqual(sorted(os.listdir(os.path.join(art_dir, "lv"))), ["box.svg", "lamp.svg"])
        self.assertEqual(one, [{"type": "svg", "src": "lv/box.svg", "x": -10, "y": -10.0}])
        self.assertEqual([(a["id"], a["frames"]) for a in many], [("f1", [1, 1]), ("f2", [2, 2])])
        with open(os.path.join(art_dir, "lv", "box.svg")) as f:
            self.assertIn('<g id="art" transform="translate(10,10)">', f.read())
        with self.assertRaises(AssertionError):
            sheets.one("box", 10, 10, lambda p: None)

    def test_close_up_labels_run_on_without_s12(self):
        labels = svgkit.close_up_labels(31)
        self.assertNotIn("s12", labels)
        self.assertEqual((labels["bg1"], labels["s6"], labels["s43"], labels["s7"], labels["s13"],
                          labels["s31"]), (1, 7, 8, 9, 14, 32))
        self.assertEqual(sorted(labels.values()), list(range(1, 33)))


if __name__ == "__main__":
    unittest.main()
