# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# The fenced blocks of a Markdown file that a "<!-- tested: NAME -->" line
# marks, for the tests that run them as written. Sourced.
#   marked_block FILE NAME   the block after the marker NAME
#   marked_names FILE        the names of the marked blocks, in order

marked_block() {
  awk -v name="$2" '
    $0 == "<!-- tested: " name " -->" { marked = 1; next }
    marked && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }
  ' "$1"
}

marked_names() {
  sed -n 's/^<!-- tested: \(.*\) -->$/\1/p' "$1"
}
