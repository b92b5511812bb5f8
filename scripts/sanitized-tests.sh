#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (kept apart from build/) and runs every test there. A report stops the process
# it is in, so the test fails and names the fault.
set -euo pipefail
export BUILD_DIR="${BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-asan}"
export CONFIGURE_ARGS="-DTP_SANITIZE=ON -DTP_BUILD_BENCH=OFF"
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
configure_and_build
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" "$@"
