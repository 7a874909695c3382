# Debian packages the project needs, sourced by the scripts that build it.
# shellcheck shell=bash
build_packages=(cmake ninja-build g++ pkg-config)
test_packages=(googletest libgtest-dev libgmock-dev)
bench_packages=(libbenchmark-dev)
