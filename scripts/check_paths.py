#!/usr/bin/env python3
"""Fails on a comment or document that names a path of this repository that is not there.

    scripts/check_paths.py [ROOT]

Reads every file git tracks: the documents whole (Markdown, NEWS, the man pages), and of the
code only its comments (C++, shell, CMake, Python, fish, zsh, XML and the configuration files).
A path is a word with a slash whose first folder is one of the repository's, as seen from the
top or from the file's own folder ("search/engine/", "tests/window/*_test.cpp", "install/" in
tests/); it must name a file or folder there, a glob something. A bare file name with a source
suffix ("first_term_values.cpp") must be the name of a file somewhere in the tree, or of one
the build makes from it (NAME.in, the uic header of NAME.ui). Words that only look like paths
(build/ folders, /usr/..., web addresses) are not checked.
"""

import fnmatch
import os
import re
import subprocess
import sys

# Names that are not the tree's and are named on purpose: the build's own files, system
# headers, and files of other packages.
OUTSIDE_NAMES = {
    "build.ninja", "compile_commands.json", "link.txt", "CMakeCache.txt", "CPackConfig.cmake",
    "CTestTestfile.cmake", "LastTest.log", "targets.txt", "malloc.h", "langinfo.h",
    "unistd.h", "pty.h", "bash_completion", "config.fish",
}

# Findings left, for now, to the rewrite of search/engine/ and search/values/, which another
# change is making at the same time: (file, word). Each is reported, not failed; delete a line
# once its comment is true again. One that no longer turns up is said so, and should go too.
PENDING = set()

SOURCE_SUFFIXES = (".cpp", ".h", ".sh", ".py", ".ui", ".zsh", ".fish", ".bash", ".cmake",
                   ".conf", ".json", ".md", ".in", ".txt", ".supp", ".png", ".svg", ".xml")
WORD = re.compile(r"[A-Za-z0-9_.*+-]*(?:/[A-Za-z0-9_.*+-]*)+|[A-Za-z0-9_+-][A-Za-z0-9_.+-]*\.[a-z]+")
URL = re.compile(r"[a-z]+://\S+|\S+@\S+")


def tracked_files(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                            capture_output=True).stdout
    return [name for name in listed.decode().split("\0") if name]


def kind_of(path):
    name = os.path.basename(path)
    suffix = os.path.splitext(name)[1]
    if suffix == ".md" or name == "NEWS" or re.search(r"\.[0-9]\.in$", name):
        return "document"
    if suffix in (".cpp", ".h") or name.endswith(".h.in"):
        return "c++"
    if suffix in (".conf", ".xml", ".ui") or name.endswith(".xml.in"):
        return "xml"
    if (suffix in (".sh", ".py", ".cmake", ".bash", ".zsh", ".fish", ".supp")
            or name in ("CMakeLists.txt", ".clang-tidy", ".clang-format", ".gitignore",
                        "lintian-overrides", "sanitizer-ignorelist.txt")
            or suffix == ".desktop"
            or name.startswith("_") or path.startswith(("scripts/", ".ci/"))):
        return "hash"
    return None


def commented_lines(text, kind):
    """Yields (line number, text) of what a reader takes as prose."""
    lines = text.split("\n")
    if kind == "document":
        yield from enumerate(lines, 1)
        return
    if kind == "c++":
        in_block = False
        for number, line in enumerate(lines, 1):
            if in_block:
                end = line.find("*/")
                yield number, line if end < 0 else line[:end]
                in_block = end < 0
                continue
            start = line.find("//")
            block = line.find("/*")
            if block >= 0 and (start < 0 or block < start):
                end = line.find("*/", block + 2)
                yield number, line[block + 2:] if end < 0 else line[block + 2:end]
                in_block = end < 0
            elif start >= 0 and not line[:start].rstrip().endswith(("\"", "R\"(")):
                if line[:start].count('"') % 2 == 0:
                    yield number, line[start + 2:]
        return
    if kind == "xml":
        in_comment = False
        for number, line in enumerate(lines, 1):
            rest = line
            while rest:
                if in_comment:
                    end = rest.find("-->")
                    yield number, rest if end < 0 else rest[:end]
                    if end < 0:
                        break
                    in_comment, rest = False, rest[end + 3:]
                else:
                    start = rest.find("<!--")
                    if start < 0:
                        break
                    in_comment, rest = True, rest[start + 4:]
        return
    for number, line in enumerate(lines, 1):
        stripped = line.lstrip()
        if stripped.startswith("#!"):
            continue
        if stripped.startswith("#"):
            yield number, stripped[1:]
        elif " # " in line:
            yield number, line[line.index(" # ") + 3:]


class Tree:
    def __init__(self, root, files):
        self.root = root
        self.files = set(files)
        self.folders = {os.path.dirname(name) for name in files}
        for folder in list(self.folders):
            while folder:
                folder = os.path.dirname(folder)
                self.folders.add(folder)
        self.names = {os.path.basename(name) for name in files}

    def exists(self, path):
        path = os.path.normpath(path).rstrip("/")
        if any(c in path for c in "*?["):
            return any(fnmatch.fnmatch(name, path) for name in self.files | self.folders)
        return path in self.files or path in self.folders

    def is_folder(self, path):
        return os.path.normpath(path) in self.folders

    def made_from(self, name):
        stem = os.path.splitext(name)[0]
        return (name + ".in" in self.names
                or (name.startswith("ui_") and stem[3:] + ".ui" in self.names)
                or (name.startswith("moc_") and stem[4:] + ".h" in self.names))


def is_placeholder(word):
    """NAME_fuzz.cpp, fuzz/corpus/NAME, OUTPUT.png: a metavariable stands for the name."""
    return re.search(r"(^|[/_.-])[A-Z]{3,}([/_.-]|$)", word) is not None


def findings_of(tree, path, text):
    kind = kind_of(path)
    if kind is None:
        return
    here = os.path.dirname(path)
    for number, line in commented_lines(text, kind):
        line = URL.sub(" ", line)
        for match in WORD.finditer(line):
            word = match.group(0).rstrip(".,:;)")
            start = match.start()
            if not word or (start > 0 and line[start - 1] in "/~$<"):
                continue  # absolute, home, a variable's, or a system header
            if "/" in word:
                first = word.split("/", 1)[0]
                bases = [base for base in ("", here)
                         if first and tree.is_folder(os.path.join(base, first))]
                if not bases or first in (".", ".."):
                    continue
                if (not any(tree.exists(os.path.join(base, word)) for base in bases)
                        and not is_placeholder(word)):
                    yield number, word
            elif word.endswith(SOURCE_SUFFIXES) and not word.startswith((".", "-")):
                if (word not in tree.names and word not in OUTSIDE_NAMES
                        and not tree.made_from(word) and "*" not in word
                        and not is_placeholder(word)):
                    yield number, word


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    files = tracked_files(root)
    tree = Tree(root, files)
    failed = False
    seen_pending = set()
    for path in files:
        try:
            with open(os.path.join(root, path), encoding="utf-8") as file:
                text = file.read()
        except (UnicodeDecodeError, FileNotFoundError, IsADirectoryError):
            continue
        for number, word in findings_of(tree, path, text):
            if (path, word) in PENDING:
                seen_pending.add((path, word))
                print(f"{path}:{number}: '{word}' is not in the tree (pending, see PENDING)")
                continue
            print(f"{path}:{number}: '{word}' names no file or folder of the repository")
            failed = True
    for path, word in sorted(PENDING - seen_pending):
        print(f"scripts/check_paths.py: ({path!r}, {word!r}) no longer turns up: delete it "
              "from PENDING")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
