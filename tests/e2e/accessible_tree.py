#!/usr/bin/env python3
"""Prints what a screen reader finds in a running program through AT-SPI, one object a line:
role|name|description|focused|labelled by. Usage: accessible_tree.py <application name>"""
import sys

import pyatspi


def walk(accessible, depth=0):
    if accessible is None or depth > 12:
        return
    focused = accessible.getState().contains(pyatspi.STATE_FOCUSED)
    labels = [relation.getTarget(i).name
              for relation in accessible.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    print(f"{accessible.getRoleName()}|{accessible.name}|{accessible.description}|"
          f"{'focused' if focused else ''}|{','.join(labels)}")
    for child in accessible:
        walk(child, depth + 1)


def main():
    found = False
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == sys.argv[1]:
            found = True
            walk(application)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
