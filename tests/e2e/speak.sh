#!/usr/bin/env bash
# The recording voice of the screen-reader test: Speech Dispatcher's generic
# module runs it for each text. It says the text with espeak-ng's Spanish voice
# at 175 words a minute into a WAV file, writes "start SECONDS TEXT" to
# $QUINDO_SPOKEN (SECONDS the recording's length, from soxi), takes as long as
# the recording lasts, as a voice would, and writes "end": a text cut off
# (Speech Dispatcher kills the voice when the screen reader interrupts) has no
# "end". Only shell builtins run after the start, so the kill leaves nothing
# behind.
wav=$QUINDO_SPEAK_DIR/voice-$$.wav
espeak-ng -v es -s 175 -w "$wav" "$1" 2>/dev/null
seconds=$(soxi -D "$wav" 2>/dev/null) || seconds=0
rm -f "$wav"
printf 'start %s %s\n' "$seconds" "$1" >>"$QUINDO_SPOKEN"
read -r -t "$seconds" <>"$QUINDO_SPEAK_WAIT" || true
printf 'end\n' >>"$QUINDO_SPOKEN"
