# Debian packages the project needs, sourced by the scripts that build it.
# shellcheck shell=bash
# shellcheck disable=SC2034 # the scripts that source this file read the lists
# The one LLVM release whose clang, sanitizer runtime and clang-tidy the scripts use: Debian 12's.
llvm_version=14
# dpkg-dev: dpkg-buildflags gives Release builds their hardening flags.
core_packages=(cmake ninja-build g++ pkg-config dpkg-dev)
# Qt 6 Widgets and its Wayland platform, and the X and Wayland client libraries the start-up
# tries a display with, to build the window; and the narrow and condensed faces that stand in
# for its Windows font to run it.
window_build_packages=(qt6-base-dev qt6-wayland libgl-dev libxcb1-dev libwayland-dev)
window_packages=("${window_build_packages[@]}" fonts-dejavu-core fonts-dejavu-extra fonts-liberation)
# devscripts: hardening-check; zsh, fish and bash-completion: where each shell finds completions.
# openbox and x11-utils: the window framed as on a desktop, read from outside; fonts-urw-base35:
# Nimbus Sans Narrow for the window's smaller font sets; weston: a headless Wayland compositor;
# adwaita-qt6, qt6ct and qt6-gtk-platformtheme: the styles, colour scheme and GTK theme the form
# keeps its colours under; tzdata: the time zones far from UTC that release dates are tested in;
# gnupg: the source release's signature.
test_packages=(googletest libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick openbox x11-utils weston fonts-urw-base35 adwaita-qt6 qt6ct qt6-gtk-platformtheme python3 desktop-file-utils appstream dpkg-dev groff-base file lintian git devscripts zsh fish bash-completion tzdata gnupg)
bench_packages=(libbenchmark-dev)
screenshot_packages=(xvfb xauth xdotool imagemagick openbox x11-utils)
package_packages=(dpkg-dev file lintian)
sanitizer_packages=(clang "libclang-rt-$llvm_version-dev")
fuzz_packages=(clang "libclang-rt-$llvm_version-dev")
lint_packages=(clang-format "clang-tidy-$llvm_version" clang-tools cppcheck git shellcheck)
