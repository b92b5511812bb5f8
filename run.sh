#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
install_missing
configure_and_build --target game_bin
exec "$BUILD_DIR/bin/game" "$@"
