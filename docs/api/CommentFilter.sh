#!/bin/sh
# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Doxygen's input filter: the headers say what a caller needs in plain "//"
# comments above a declaration (and after a field); Doxygen reads those as
# the declaration's documentation. In them a backslash, "<", "&" or "::" is
# text (a resource path, "/proc/<pid>", "&&"), not a Doxygen command, an HTML
# tag or entity, or a link. Their quotes become curly ones: Doxygen keeps the
# text between straight quotes as it is, escapes and all.
# Comments that are already Doxygen's ("//!", "///") stay as they are. The
# licence lines at the top of each file are no one's documentation: they are
# blanked, which keeps the line numbers of Doxygen's messages.
#
# In a header, each class's comment then gets the include line a program
# writes: the headers are installed side by side in include/labelpack/, so a
# class of GradientLabel.h shows "#include <labelpack/GradientLabel.h>". The
# command goes at the end of the comment's last line (its first line when the
# last is a table row), so no line moves. Doxygen takes an include name only
# from a class's own documentation: a class without a comment gets none, and
# is reported as undocumented all the same.
file=$1
# The main page is Markdown whose C++ examples keep their comments as written.
case $file in *.md) exec cat "$file" ;; esac
sed -E \
  -e 's@^// SPDX-.*@@' \
  -e 's@^// -{4,}.*@@' \
  -e '/^[[:space:]]*\/\/([^\/!]|$)/{s@"([^"]*)"@“\1”@g;s@\\@\\\\@g;s@&@\\&@g;s@<@\\<@g;s@::@\\::@g;s@^([[:space:]]*)//@\1///@}' \
  -e 's@([;,{])([[:space:]]*)//([^/!<]|$)@\1\2///<\3@' \
  "$file" |
  case $file in
  *.h)
    awk -v header="${file##*/}" '
      { line[NR] = $0 }
      END {
        # A comment with a blank line after it is a note on what follows,
        # and one above a Q_PROPERTY line (which Doxygen does not show) is
        # about the property: neither documents the next declaration.
        for (i = 1; i <= NR; i++) {
          if (line[i] !~ /^[ ]*\/\/\// || line[i] ~ /^[ ]*\/\/\/@/)
            continue
          for (j = i; j < NR && line[j + 1] ~ /^[ ]*\/\/\// && line[j + 1] !~ /^[ ]*\/\/\/@/; j++)
            ;
          if (j == NR || line[j + 1] ~ /^[ ]*$/ || line[j + 1] ~ /^[ ]*Q_PROPERTY\(/)
            for (k = i; k <= j; k++)
              sub(/\/\/\//, "//", line[k])
          i = j
        }
        # The comment above "#pragma once" says what the header holds.
        for (i = 1; i <= NR && line[i] !~ /^#/; i++)
          if (line[i] ~ /^\/\/\//)
            top = i
        if (top)
          line[top] = line[top] " \\file"
        command = " \\headerfile " header " <labelpack/" header ">"
        for (i = 1; i <= NR; i++) {
          # A class or struct with a body (not a forward declaration), a
          # specialization, or an exception that LP_EXCEPTION makes.
          head = line[i] ~ /^[ ]*(class|struct)[ ]+[A-Za-z_]/ && line[i] !~ /;[ ]*$/ ||
                 line[i] ~ /^[ ]*(class|struct)[ ]+.*\{\};[ ]*$/ || line[i] ~ /^LP_EXCEPTION\(/
          if (!head)
            continue
          last = i - 1
          if (last > 0 && line[last] ~ /^[ ]*template[ ]*</)
            last--
          if (last < 1 || line[last] !~ /^[ ]*\/\/[\/!]/)
            continue
          at = last
          if (line[last] ~ /^[ ]*\/\/[\/!][ ]*\|/) {
            while (at > 1 && line[at - 1] ~ /^[ ]*\/\/[\/!]/)
              at--
          }
          line[at] = line[at] command
        }
        for (i = 1; i <= NR; i++)
          print line[i]
      }
    '
    ;;
  *) cat ;;
  esac
