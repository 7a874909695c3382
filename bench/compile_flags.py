"""Prints the compiler flags that a build gives one source file, from its compile_commands.json,
without the include paths, the output and the file itself: scripts/bench compiles an earlier
commit's engine with them, so that it differs from the current one only in its code.

    compile_flags.py COMPILE_COMMANDS SOURCE_SUFFIX
"""

import json
import shlex
import sys


def main() -> int:
    commands, suffix = sys.argv[1], sys.argv[2]
    for entry in json.load(open(commands, encoding="utf-8")):
        if not entry["file"].endswith(suffix):
            continue
        kept = []
        words = iter(shlex.split(entry["command"])[1:])
        for word in words:
            if word in ("-o", "-c"):
                next(words, None)
            elif not word.startswith("-I"):
                kept.append(word)
        print(" ".join(kept))
        return 0
    print(f"compile_flags.py: no command for {suffix}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
