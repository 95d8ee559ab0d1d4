#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Builds the examples of the API reference's main page as written, against
# this build tree laid out as an install lays it out (include/labelpack/), and
# starts each offscreen: one still running after a few seconds has started
# and is stopped there. The blocks marked "<!-- tested: NAME -->" run in
# order: a NAME.ui goes through uic, a NAME.cpp is compiled, linked with the
# shared library and started. Every C++ block must be marked.
#   MainPageTest.sh PAGE HEADERS LIBRARY UIC CXX WORK_DIR [FLAGS...]
# HEADERS lists the library's headers, one a line; FLAGS go to the compiler.
set -euo pipefail
page=$1 headers=$2 library=$3 uic=$4 cxx=$5 work=$6
shift 6
source "$(dirname "$0")/MarkedBlocks.sh"

unmarked=$(awk '/^```cpp/ && prev !~ /^<!-- tested: .*\.cpp -->$/ { print NR } { prev = $0 }' "$page")
[ -z "$unmarked" ] || { echo "$page: C++ blocks not marked as tested at lines" $unmarked >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/include/labelpack"
while read -r header; do
  ln -s "$header" "$work/include/labelpack/"
done < "$headers"
cd "$work"

export QT_QPA_PLATFORM=offscreen
for name in $(marked_names "$page"); do
  marked_block "$page" "$name" > "$name"
  echo "--- $name"
  case $name in
  *.ui)
    "$uic" "$name" -o "ui_${name%.ui}.h"
    ;;
  *.cpp)
    # shellcheck disable=SC2046 # pkg-config's flags are words
    "$cxx" -std=c++17 "$@" -I include -I . "$name" -o "${name%.cpp}" \
      $(pkg-config --cflags --libs Qt6Widgets) "$library" -Wl,-rpath,"$(dirname "$library")"
    rc=0
    timeout 5 "./${name%.cpp}" || rc=$?
    [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ] || { echo "$name stopped with $rc" >&2; exit 1; }
    ;;
  *)
    echo "$page: a tested block is a .cpp or a .ui, not $name" >&2
    exit 1
    ;;
  esac
done
