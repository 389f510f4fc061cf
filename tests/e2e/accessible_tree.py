#!/usr/bin/python3
"""Prints the accessible tree of a running program's window, as a screen reader
sees it over AT-SPI: one object a line, "role | name", indented by depth.

    accessible_tree.py APPLICATION WINDOW
"""
import sys

import pyatspi


def walk(accessible, depth, out):
    out.append("%s%s | %s" % ("  " * depth, accessible.getRoleName(), accessible.name))
    for child in accessible:
        if child is not None:
            walk(child, depth + 1, out)


def main(application, window):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != application:
            continue
        for top in app:
            if top is not None and top.name == window:
                lines = []
                walk(top, 0, lines)
                print("\n".join(lines))
                return 0
    print("no window %r of %r on the accessibility bus" % (window, application), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
