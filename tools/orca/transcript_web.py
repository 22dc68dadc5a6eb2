"""Plays the desktop transcript's fixed path in the browser edition and
prints what Orca spoke.

Run by tools/orca-transcript-web.sh, which starts the display, the buses,
speech, Orca and Chromium with the game. The keys are the desktop path's
(transcript.path), step for step, so that the two transcripts read side by
side; only the start differs: the page has to load first.
"""
import sys
import time

from transcript import Log, path, xdotool


def alt(name, _title):
    # Held for a moment, as on the desktop; the page's windows are no
    # windows of the desktop, so nothing tells whether the press was missed.
    xdotool("keydown", "Alt_L")
    time.sleep(0.15)
    xdotool("key", name)
    time.sleep(0.15)
    xdotool("keyup", "Alt_L")


def typed_slowly(text):
    # Chromium tells of a letter typed after the next key is down when the
    # keys come quickly, and Orca then echoes none of them.
    xdotool("type", "--delay", "300", text)


def main():
    steps = path(alt, typed_slowly)
    steps = steps[: int(sys.argv[2])] if len(sys.argv) > 2 else steps
    log = Log(sys.argv[1])
    print("## the page loads")
    for line in log.until_silent(quiet=3.0, longest=20.0):
        print("   " + line)
    for title, actions in steps:
        log.spoken()
        for action in actions:
            action()
        print("## " + title)
        for line in log.until_silent():
            print("   " + line)


main()
