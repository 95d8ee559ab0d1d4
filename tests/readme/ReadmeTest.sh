#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Follows the README's library lines as written: the blocks marked
# "<!-- tested: NAME -->" run in order, in a scratch folder that has this
# build as `build` and the example as `examples`, with a scratch home, so
# "$HOME/.local" is a fresh prefix. The programs they start run offscreen;
# one still running after a few seconds has started and is stopped there.
#   ReadmeTest.sh README SOURCE_DIR BUILD_DIR WORK_DIR
set -euo pipefail
readme=$1 source=$2 build=$3 work=$4

rm -rf "$work"
mkdir -p "$work/home"
ln -s "$build" "$work/build"
ln -s "$source/examples" "$work/examples"

# The fenced block after each marker, by name.
source "$(dirname "$0")/MarkedBlocks.sh"
block() { marked_block "$readme" "$1"; }
for name in install example app.cpp pkg-config designer labelwindow.py python qml; do
  [ -n "$(block "$name")" ] || { echo "the README has no block marked $name" >&2; exit 1; }
done

block app.cpp > "$work/app.cpp"
block labelwindow.py > "$work/labelwindow.py"
{
  # A program that keeps running has started; one that stops must succeed.
  echo 'started() { local rc=0; timeout 5 "$@" || rc=$?; [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ]; }'
  echo 'set -euo pipefail'
  for name in install example pkg-config designer python qml; do
    echo "echo '--- $name'"
    # A build without the Python module (no PyQt6 on the machine) has no
    # Python lines to follow.
    if [ "$name" = python ] && [ ! -e "$build/python/labelpack/__init__.py" ]; then
      echo "echo 'skipped: this build has no Python module'"
      continue
    fi
    # A build without Qt Quick has no QML module to show.
    if [ "$name" = qml ] && [ ! -e "$build/qml/LabelPack/qmldir" ]; then
      echo "echo 'skipped: this build has no QML module'"
      continue
    fi
    # Lines that start a program the README built, Designer or the qml tool
    # run through started; the rest run as written.
    block "$name" | sed -E \
      -e 's@^(\./app|build-example/[a-z_]+|/usr/bin/python3 labelwindow\.py)$@started \1@' \
      -e 's@^([A-Z_]+=[^ ]+) (/usr/lib/qt6/bin/designer)$@started env \1 \2@' \
      -e 's@^([A-Z_]+=[^ ]+) (/usr/lib/qt6/bin/qml .*)$@started env \1 \2@'
  done
} > "$work/readme.sh"

cd "$work"
export HOME="$work/home" QT_QPA_PLATFORM=offscreen
unset PKG_CONFIG_PATH LD_LIBRARY_PATH QT_PLUGIN_PATH
# Qt's plugin loader tells which libraries it loads: Designer must load ours.
export QT_DEBUG_PLUGINS=1
bash -x readme.sh 2>&1 | tee readme.log
grep -q 'liblabelpack_designer.so" loaded library' readme.log ||
  { echo "Designer did not load the LabelPack plugin" >&2; exit 1; }
