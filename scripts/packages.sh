# Debian packages the project needs, sourced by the scripts that build it. The README's build
# list and its table of what each test label needs are these lists, word for word: the test
# package_lists (tests/docs/check_package_lists.sh) compares them.
# shellcheck shell=bash
# shellcheck disable=SC2034 # the scripts that source this file read the lists
# The one LLVM release whose clang, sanitizer runtime and clang-tidy the scripts use: Debian 12's.
llvm_version=14

# What configuring and building the two programs needs: the search and the command line alone
# need only the first four (the core preset), the window Qt 6 Widgets (qt6-base-dev brings the
# OpenGL headers its CMake files ask for) and the X and Wayland client libraries the start-up
# tries a display with. Nothing here is only for running: a fresh Debian 12 with exactly these
# configures and builds (a Release build then warns that dpkg-buildflags is missing).
core_packages=(cmake ninja-build g++ pkg-config)
program_build_packages=("${core_packages[@]}" qt6-base-dev libxcb1-dev libwayland-dev)
# The same with the tests' binaries (GoogleTest; Qt Test comes with qt6-base-dev): the README's
# build list, what `cmake --preset dev && cmake --build --preset dev` needs.
build_packages=("${program_build_packages[@]}" libgtest-dev)
# dpkg-dev: dpkg-buildflags gives Release builds Debian's hardening flags.
release_packages=(dpkg-dev)
# What the window needs to show as made: the narrow and condensed faces that stand in for its
# Windows font, and Qt's Wayland platform, without which a Wayland session shows it through
# XWayland (the .deb recommends both).
run_packages=(fonts-dejavu-core fonts-dejavu-extra fonts-liberation qt6-wayland)

# What the tests of each label need beyond the build list: the README's label table, in its
# order. A test whose tools are missing is skipped and names them.
test_labels=(core slow cli gui x11 wayland install debian build docs)
core_label_packages=()
slow_label_packages=()
# Each shell's completion asked through that shell.
cli_label_packages=(zsh fish bash-completion)
# The faces the window chooses among and the smaller sets of tests/window/fonts/ (Nimbus Sans
# Narrow); the styles, colour scheme and GTK theme the form keeps its colours under.
gui_label_packages=(fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-urw-base35
    adwaita-qt6 qt6ct qt6-gtk-platformtheme)
# An X server with a window manager, and the window read from outside (xprop, xwininfo, import,
# compare; python3 closes it as a user would).
x11_label_packages=(xvfb xauth xdotool openbox x11-utils imagemagick python3)
# A headless Wayland compositor, its screenshots read with imagemagick, and Qt's Wayland platform.
wayland_label_packages=(weston imagemagick qt6-wayland)
# The installed files' own checkers, each shell finding its completion, git and gnupg for the
# source release and its signature, and tzdata for the time zones far from UTC that release
# dates are tested in.
install_label_packages=(desktop-file-utils appstream groff-base zsh fish bash-completion git gnupg
    tzdata)
# Debian's own tools: the package's build (dpkg-shlibdeps, dpkg-buildflags), lintian, file and
# hardening-check.
debian_label_packages=(dpkg-dev lintian file devscripts)
build_label_packages=()
docs_label_packages=()
test_packages=()
for label in "${test_labels[@]}"; do
    declare -n label_packages="${label}_label_packages"
    test_packages+=("${label_packages[@]}")
done
unset -n label_packages
unset label

# valgrind: callgrind counts the instructions inside each searcher.
bench_packages=(libbenchmark-dev python3 valgrind)
screenshot_packages=(xvfb xauth xdotool imagemagick openbox x11-utils)
package_packages=(dpkg-dev file lintian)
sanitizer_packages=(clang "libclang-rt-$llvm_version-dev")
fuzz_packages=(clang "libclang-rt-$llvm_version-dev")
# python3: the check that every path a comment or document names is in the tree.
lint_packages=(clang-format "clang-tidy-$llvm_version" clang-tools cppcheck git shellcheck python3)
