#!/usr/bin/env python3
"""Prints the lines of the given source folders that no test ran, from gcov's counts.

    coverage_report.py ROOT BUILD_DIR FOLDER...

A line counts as run when any object file that holds it ran it (headers are compiled into
several). Lines gcov does not count (blank, comments, declarations) are left out.
"""
import json
import os
import subprocess
import sys
from collections import defaultdict


def gcov_json(gcda, build):
    result = subprocess.run(["gcov", "--json-format", "--stdout", gcda], cwd=build,
                            capture_output=True, text=True, check=True)
    for chunk in result.stdout.splitlines():
        if chunk.strip():
            yield json.loads(chunk)


def main():
    root, build, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    root = os.path.realpath(root)
    build = os.path.realpath(os.path.join(root, build))
    counts = defaultdict(dict)  # file -> line -> count
    for directory, _, names in os.walk(build):
        for name in names:
            if not name.endswith(".gcda"):
                continue
            for report in gcov_json(os.path.join(directory, name), build):
                for entry in report["files"]:
                    path = os.path.realpath(os.path.join(build, entry["file"]))
                    relative = os.path.relpath(path, root)
                    if relative.split(os.sep)[0] not in folders:
                        continue
                    lines = counts[relative]
                    for line in entry["lines"]:
                        number = line["line_number"]
                        lines[number] = lines.get(number, 0) + line["count"]

    total_run = total = 0
    print("Lines no test runs:")
    missed_any = False
    for relative in sorted(counts):
        source = open(os.path.join(root, relative), encoding="utf-8").read().splitlines()
        for number, count in sorted(counts[relative].items()):
            if count == 0:
                missed_any = True
                print(f"  {relative}:{number}: {source[number - 1].strip()}")
    if not missed_any:
        print("  none")
    print()
    print(f"{'file':48} {'lines run':>12}")
    for relative in sorted(counts):
        lines = counts[relative]
        run = sum(1 for count in lines.values() if count > 0)
        total_run += run
        total += len(lines)
        print(f"{relative:48} {run:5} / {len(lines):<5}")
    print(f"{'all':48} {total_run:5} / {total:<5}")


if __name__ == "__main__":
    main()
