#!/bin/sh
# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Doxygen's input filter: the headers say what a caller needs in plain "//"
# comments above a declaration (and after a field); Doxygen reads those as
# the declaration's documentation. In them a backslash, "<" or "::" is text (a
# resource path, "/proc/<pid>"), not a Doxygen command or an HTML tag.
# Comments that are already Doxygen's ("//!", "///") stay as they are. The
# licence lines at the top of each file are no one's documentation: they are
# blanked, which keeps the line numbers of Doxygen's messages.
exec sed -E \
  -e 's@^// SPDX-.*@@' \
  -e '/^[[:space:]]*\/\/([^\/!]|$)/{s@\\@\\\\@g;s@<@\\<@g;s@::@\\::@g;s@^([[:space:]]*)//@\1///@}' \
  -e 's@([;,{])([[:space:]]*)//([^/!<]|$)@\1\2///<\3@' \
  "$1"
