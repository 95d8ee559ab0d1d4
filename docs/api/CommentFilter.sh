#!/bin/sh
# Doxygen's input filter: the headers say what a caller needs in plain "//"
# comments above a declaration (and after a field); Doxygen reads those as
# the declaration's documentation. In them a backslash, "<" or "::" is text (a
# resource path, "/proc/<pid>"), not a Doxygen command or an HTML tag.
# Comments that are already Doxygen's ("//!", "///") stay as they are.
exec sed -E \
  -e '/^[[:space:]]*\/\/([^\/!]|$)/{s@\\@\\\\@g;s@<@\\<@g;s@::@\\::@g;s@^([[:space:]]*)//@\1///@}' \
  -e 's@([;,{])([[:space:]]*)//([^/!<]|$)@\1\2///<\3@' \
  "$1"
