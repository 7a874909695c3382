#!/usr/bin/env bash
# Checks programs as hardening-check (devscripts) reads them: PIE, stack protector, relro and
# immediate binding must be there. Two of its checks cannot speak for these programs, so they
# are left out and checked here instead, or not at all:
# - "Fortify Source functions" fails when a program calls no fortified (__*_chk) function. The
#   compiler puts one in only where it knows the destination's size but not the length, and no
#   call in these programs is of that kind. What it lists as unprotected must be one of the
#   calls explained: poll() and read() (data/debian/lintian-overrides), and memcpy, memmove and
#   memset, which libstdc++ calls as builtins that glibc's fortified forms never see. Any other
#   function fails.
# - "Control flow integrity" looks for the IBT and SHSTK mark, which the linker drops when any
#   object lacks it, and Debian 12's start-up files (Scrt1.o, crti.o, crtn.o) do. Where the
#   program still has its symbols, main must begin with the landing pad that -fcf-protection
#   puts at each function (endbr64).
# "Stack clash protection" stays in: it says "unknown", not "no", where no frame is large enough
# to need a probe.
#   check_hardening.sh PROGRAM...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
for program in "$@"; do
    hardening-check --nofortify --nocfprotection "$program" || fail "$program is not hardened"
    unexplained=$(hardening-check --verbose "$program" | sed -n 's/^\tunprotected: //p' |
        grep -vxE 'memcpy|memmove|memset|poll|read' || true)
    [ -z "$unexplained" ] || fail "$program calls unfortified: $(paste -sd " " <<<"$unexplained")"
    if nm "$program" 2>/dev/null | grep -q ' T main$'; then
        entry=$(objdump -d --no-show-raw-insn --disassemble=main "$program" |
            sed -n '/<main>:/{n;p;q}')
        echo "$entry" | grep -q endbr64 || fail "$program: main begins with '$entry', not endbr64"
        echo " main begins with endbr64"
    fi
done
echo "PASS: hardened: $*"
