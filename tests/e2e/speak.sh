#!/usr/bin/env bash
# The recording voice of the screen-reader test: Speech Dispatcher's generic
# module runs it for each text. It says the text with espeak-ng's Spanish voice
# at 175 words a minute into a WAV file, writes "start SECONDS TEXT" to
# $QUINDO_SPOKEN (SECONDS the recording's length, from soxi), takes as long as
# the recording lasts, as a voice would, and writes "end": a text cut off
# (Speech Dispatcher kills the voice when the screen reader interrupts) has no
# "end". Only shell builtins run after the start, so the kill leaves nothing
# behind.
text=$1
# Speech Dispatcher recodes a text for a language it has no charset for into
# ISO 8859-1: back to UTF-8.
if ! printf '%s' "$text" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
    text=$(printf '%s' "$text" | iconv -f ISO-8859-1 -t UTF-8)
fi
wav=$QUINDO_SPEAK_DIR/voice-$$.wav
espeak-ng -v es -s 175 -w "$wav" "$text" 2>/dev/null
seconds=$(soxi -D "$wav" 2>/dev/null) || seconds=0
rm -f "$wav"
printf 'start %s %s\n' "$seconds" "$text" >>"$QUINDO_SPOKEN"
read -r -t "$seconds" <>"$QUINDO_SPEAK_WAIT" || true
printf 'end\n' >>"$QUINDO_SPOKEN"
