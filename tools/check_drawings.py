#!/usr/bin/env python3
"""Checks that the checked-in drawings are what their generators write.

    python3 tools/check_drawings.py --work DIR [--assets DIR] [GENERATOR ...]

Runs every generator that takes an output folder (each levels/*/make_drawing.py and
shell/make_drawings.py that reads `--out` through the kit's out_folder()) with --out set to a
fresh folder under DIR, then compares what it wrote with the assets folder: a file that
differs, a file the generator writes that is not checked in, and a checked-in file in a folder
the generator writes (under art/) that it no longer writes. What a generator writes under
packages/ (the shell's level packages) is compared with the packages/ folder beside the assets
folder. Exits 1 naming those files, 0 when all match.
Generators named on the command line are checked instead of the discovered ones.
"""
import argparse
import filecmp
import glob
import os
import shutil
import subprocess
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PATTERNS = ["levels/*/make_drawing.py", "shell/make_drawings.py"]
MARK = "out_folder("   # a generator that takes --out parses it with the kit's out_folder()


def generators(repo=REPO):
    """The generators under repo that take an output folder, as repo-relative paths."""
    found = []
    for pattern in PATTERNS:
        for path in sorted(glob.glob(os.path.join(repo, pattern))):
            with open(path, encoding="utf-8") as f:
                if MARK in f.read():
                    found.append(os.path.relpath(path, repo))
    return found


def files_under(root):
    out = set()
    for folder, _, names in os.walk(root):
        for n in names:
            out.add(os.path.relpath(os.path.join(folder, n), root))
    return out


def checked_in(assets, rel):
    """The checked-in copy of a written file rel and its name in a report: packages/ stands
    beside the assets folder, everything else inside it."""
    if rel.split(os.sep, 1)[0] == "packages":
        return os.path.join(os.path.dirname(os.path.abspath(assets)), rel), rel
    return os.path.join(assets, rel), f"assets/{rel}"


def compare(written, assets):
    """Problems of one generator's output folder against the assets folder, as lines."""
    made = files_under(written)
    problems = []
    for rel in sorted(made):
        kept, shown = checked_in(assets, rel)
        if not os.path.exists(kept):
            problems.append(f"not checked in: {shown}")
        elif not filecmp.cmp(os.path.join(written, rel), kept, shallow=False):
            problems.append(f"differs: {shown}")
    # An art folder belongs to the generator that writes it; drawings/ holds every document.
    # A document drawings/<name>.json has its sheets in art/<name>/.
    folders = {os.path.dirname(rel) for rel in made if rel.startswith("art" + os.sep)}
    folders |= {os.path.join("art", os.path.splitext(os.path.basename(rel))[0]) for rel in made
                if os.path.dirname(rel) == "drawings"}
    for folder in sorted(folders):
        for rel in sorted(files_under(os.path.join(assets, folder))):
            rel = os.path.join(folder, rel)
            if os.path.dirname(rel) == folder and rel not in made:
                problems.append(f"no longer written: assets/{rel}")
    return problems


def run(generator, out, repo=REPO):
    """Runs one generator into out; returns its problems (a failed run is one)."""
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    # No bytecode caches: the check writes nothing into the source tree.
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    r = subprocess.run([sys.executable, os.path.join(repo, generator), "--out", out],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
    if r.returncode != 0:
        return [f"failed (exit {r.returncode}):\n{r.stdout.rstrip()}"]
    return []


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--work", required=True, help="scratch folder for the generators' output")
    p.add_argument("--assets", default=os.path.join(REPO, "assets"))
    p.add_argument("generator", nargs="*", help="repo-relative generator paths")
    a = p.parse_args(argv)
    todo = a.generator or generators()
    if not todo:
        print("no generator takes --out")
        return 1
    bad = 0
    for gen in todo:
        out = os.path.join(os.path.abspath(a.work), gen.replace(os.sep, "_").replace("/", "_"))
        problems = run(gen, out) or compare(out, a.assets)
        if problems:
            bad += 1
            print(f"{gen}: the checked-in drawings are not what it writes (re-run it):")
            for line in problems:
                print("  " + line)
        else:
            print(f"{gen}: fresh")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
