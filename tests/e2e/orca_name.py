#!/usr/bin/python3
"""Starts the system's Orca under the name quindo-orca: orca_name.py ORCA-ARGUMENTS.

Orca names its process "orca" through the setproctitle module, and
"orca --replace" kills every process of the user by that name. The test's Orca
takes another name, so that no Orca of the user (a screen reader in use,
another test) kills it. Every Orca release imports the module at the time it
names itself: the one it finds is this one.
"""
import ctypes
import runpy
import sys
import types

NAME = b"quindo-orca"


def setproctitle(title):
    # PR_SET_NAME: the name that pgrep and ps show.
    ctypes.CDLL(None).prctl(15, ctypes.c_char_p(NAME), 0, 0, 0)


module = types.ModuleType("setproctitle")
module.setproctitle = setproctitle
sys.modules["setproctitle"] = module
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
