#!/usr/bin/env bash
# The voice of the screen-reader test: Speech Dispatcher's generic module runs
# it for each piece of text. It writes "start TEXT" to $QUINDO_SPOKEN, takes
# $QUINDO_SPEAK_TIME seconds to "say" it, and writes "end": a piece cut off
# (Speech Dispatcher kills the voice when the screen reader interrupts) has
# no "end". Only shell builtins run after the start, so the kill leaves
# nothing behind.
printf 'start %s\n' "$1" >>"$QUINDO_SPOKEN"
read -r -t "$QUINDO_SPEAK_TIME" <>"$QUINDO_SPEAK_WAIT" || true
printf 'end\n' >>"$QUINDO_SPOKEN"
