"""The setproctitle module as the screen-reader test's Orca finds it.

Orca names its process "orca" through this module, and "orca --replace" kills
every process of the user by that name. The test's Orca takes another name,
so that no Orca of the user (a screen reader in use, another test) kills it.
"""
import ctypes

NAME = b"quindo-orca"


def setproctitle(title):
    # PR_SET_NAME: the name that pgrep and ps show.
    ctypes.CDLL(None).prctl(15, ctypes.c_char_p(NAME), 0, 0, 0)
