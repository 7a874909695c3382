#!/usr/bin/env python3
"""Times digitry-solve as a whole program, side by side with what it is measured against.

    cli_output_bench.py DIGITRY_SOLVE PRINT_LINES [--runs N] [--long]

Listing: `digitry-solve --limit 0` into /dev/null and into a pipe, against print_lines, a
plain stdio loop writing the same bytes from memory (goal: within 2x, search and line building
included). Counting: `--count` against listing the same 14-digit case into /dev/null (goal: at
least 10x faster). Each figure is the fastest of N runs, the commands taking turns so that a
busy machine slows them alike.
"""
import argparse
import os
import subprocess
import tempfile
import time

LISTED = [("0", "0000000000"), ("1", "111111111"), ("0", "12345678901234")]
LISTED_LONG = [("1", "11111111111111")]  # 30.7 million lines, seconds per run
COUNTED = [("0", "12345678901234"), ("1111111", "11111111111111"), ("100", "10203040506070"),
           ("314159", "31415926535897"), ("49", "77777777777777")]


def seconds(command):
    start = time.perf_counter()
    subprocess.run(command, shell=True, check=True, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def fastest(commands, runs):
    best = [float("inf")] * len(commands)
    for _ in range(runs):
        for i, command in enumerate(commands):
            best[i] = min(best[i], seconds(command))
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("solve")
    parser.add_argument("print_lines")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--long", action="store_true")
    args = parser.parse_args()

    print(f"\nListing with --limit 0, fastest of {args.runs} (goal: within 2x of the loop)")
    print(f"{'target digits':26} {'lines':>9} {'to':>9} {'digitry-solve':>14} {'stdio loop':>11}"
          f" {'ratio':>6}")
    with tempfile.TemporaryDirectory() as work:
        for target, digits in LISTED + (LISTED_LONG if args.long else []):
            lines = os.path.join(work, "lines")
            subprocess.run(f"{args.solve} --limit 0 {target} {digits} > {lines}", shell=True,
                           check=True)
            count = sum(1 for _ in open(lines, "rb"))
            for sink in ("> /dev/null", "| cat > /dev/null"):
                solve, loop = fastest([f"{args.solve} --limit 0 {target} {digits} {sink}",
                                       f"{args.print_lines} {lines} {sink}"], args.runs)
                where = "/dev/null" if sink.startswith(">") else "pipe"
                print(f"{target + ' ' + digits:26} {count:9} {where:>9} {solve * 1e3:12.1f}ms"
                      f" {loop * 1e3:9.1f}ms {solve / loop:5.2f}x")

    print(f"\nCounting 14 digits, fastest of {args.runs} (goal: at least 10x faster than listing)")
    print(f"{'target digits':26} {'count':>9} {'--count':>10} {'listing':>10} {'faster':>7}")
    for target, digits in COUNTED:
        count = subprocess.run([args.solve, "--count", target, digits], check=True,
                               capture_output=True, text=True).stdout.strip()
        counting, listing = fastest([f"{args.solve} --count {target} {digits} > /dev/null",
                                     f"{args.solve} --limit 0 {target} {digits} > /dev/null"],
                                    args.runs)
        print(f"{target + ' ' + digits:26} {count:>9} {counting * 1e3:8.1f}ms"
              f" {listing * 1e3:8.1f}ms {listing / counting:6.1f}x")


if __name__ == "__main__":
    main()
