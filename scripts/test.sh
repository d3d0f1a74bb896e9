#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/check-floors.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
