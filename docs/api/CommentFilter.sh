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
#
# A header's classes are then named, after its last line, with the include
# line a program writes: the headers are installed side by side in
# include/labelpack/, so a class of GradientLabel.h shows
# "#include <labelpack/GradientLabel.h>". Classes nested one level, the
# specializations and the exceptions LP_EXCEPTION makes are named too.
file=$1
sed -E \
  -e 's@^// SPDX-.*@@' \
  -e '/^[[:space:]]*\/\/([^\/!]|$)/{s@\\@\\\\@g;s@<@\\<@g;s@::@\\::@g;s@^([[:space:]]*)//@\1///@}' \
  -e 's@([;,{])([[:space:]]*)//([^/!<]|$)@\1\2///<\3@' \
  "$file" |
  case $file in
  *.h)
    awk -v header="${file##*/}" '
      # The namespaces the line is in, as a qualifier: "lp::".
      function prefix(  i, ns) {
        for (i = 1; i <= depth; i++)
          if (scope[i] != "")
            ns = ns scope[i] "::"
        return ns
      }
      { print }
      # The namespaces open at the left margin, and the function bodies
      # there, so that a "}" there closes the right one.
      /^namespace [A-Za-z_:]+ \{/ { scope[++depth] = $2; next }
      /^\{/ { scope[++depth] = ""; next }
      /^\}/ && !/^\};/ { if (depth > 0) depth--; next }
      /^\};/ { outer = ""; next }
      # The exceptions are made by a macro, LP_EXCEPTION(Name, Base).
      match($0, /^LP_EXCEPTION\([A-Za-z_][A-Za-z0-9_]*,/) {
        named[++count] = prefix() substr($0, 14, RLENGTH - 14)
        next
      }
      # A specialization: "struct TLabelWidget::TQtValue<QColor> {".
      match($0, /^(class|struct)[ ]+[A-Za-z_][A-Za-z0-9_:]*<[^{;]*>[ ]*\{/) {
        spec = substr($0, 1, RLENGTH)
        sub(/^(class|struct)[ ]+/, "", spec)
        sub(/[ ]*\{$/, "", spec)
        named[++count] = prefix() spec
        next
      }
      match($0, /^[ ]*(class|struct)[ ]+(LABELPACK_EXPORT[ ]+)?[A-Za-z_][A-Za-z0-9_]*/) {
        rest = substr($0, RLENGTH + 1)
        if (rest ~ /^[ ]*(;|<|::)/ || $0 ~ /;[ ]*$/ && $0 !~ /\{/)
          next
        n = split(substr($0, 1, RLENGTH), word, /[ ]+/)
        name = word[n]
        ns = prefix()
        if ($0 ~ /^[ ]/) {
          if (outer != "")
            named[++count] = ns outer "::" name
        } else {
          named[++count] = ns name
          if ($0 ~ /\{[ ]*$/)
            outer = name
        }
      }
      END {
        for (i = 1; i <= count; i++)
          printf "/** \\class %s %s <labelpack/%s> */\n", named[i], header, header
      }
    '
    ;;
  *) cat ;;
  esac
