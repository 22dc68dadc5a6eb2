"""Plays the desktop transcript's fixed path in the browser edition and
prints what Orca spoke.

Run by tools/orca-transcript-web.sh, which starts the display, the buses,
speech, Orca and Chromium with the game. The keys are the desktop path's,
step for step, so that the two transcripts read side by side; only the
start differs: the page has to load first.
"""
import sys
import time

from transcript import Log, lone_alt, press, xdotool


def alt(name):
    # Held for a moment, as on the desktop; the page's windows are no
    # windows of the desktop, so nothing tells whether the press was missed.
    xdotool("keydown", "Alt_L")
    time.sleep(0.15)
    xdotool("key", name)
    time.sleep(0.15)
    xdotool("keyup", "Alt_L")


def alt_key(name):
    return lambda: alt(name)


def typed_slowly(text):
    # Chromium tells of a letter typed after the next key is down when the
    # keys come quickly, and Orca then echoes none of them.
    xdotool("type", "--delay", "300", text)


STEPS = [
    ("the name window: type a name", [lambda: time.sleep(0.5), lambda: typed_slowly("Иван")]),
    ("Tab to Играть", [press("Tab")]),
    ("space on Играть", [press("space")]),
    ("Enter on the flag: the first turn", [press("Return")]),
    ("Enter on the flag: a turn", [press("Return")]),
    ("space on the flag: a turn", [press("space")]),
] + [("Tab: the figures", [press("Tab")])] * 17 + [
    ("Alt+Р: the earnings window", [alt_key("Cyrillic_er")]),
    ("space on Искать", [press("space")]),
    ("Tab", [press("Tab")]),
    ("space: the offer", [press("space")]),
    ("Alt+А: the leisure window", [alt_key("Cyrillic_a")]),
    ("space: the first pastime", [press("space")]),
    ("Alt+А: the leisure window again", [alt_key("Cyrillic_a")]),
    ("Shift+Tab", [press("shift+Tab")]),
    ("Shift+Tab", [press("shift+Tab")]),
    ("space: the roulette", [press("space")]),
    ("Tab", [press("Tab")]),
    ("Tab", [press("Tab")]),
    ("space on >", [press("space")]),
    ("Tab", [press("Tab")]),
    ("space on Ставим", [press("space")]),
    ("Shift+Tab", [press("shift+Tab")]),
    ("Shift+Tab", [press("shift+Tab")]),
    ("Shift+Tab", [press("shift+Tab")]),
    ("Shift+Tab", [press("shift+Tab")]),
    ("space on Чет/нечет", [press("space")]),
    ("Tab", [press("Tab")]),
    ("space: a bet", [press("space")]),
    ("Enter: closes a box, or bets again", [press("Return")]),
    ("space: a bet", [press("space")]),
    ("Enter: closes a box, or bets again", [press("Return")]),
    ("space: a bet", [press("space")]),
    ("Enter: closes a box, or bets again", [press("Return")]),
    ("Escape: leave the roulette", [press("Escape")]),
    ("Alt+И: the property window", [alt_key("Cyrillic_i")]),
    ("Escape", [press("Escape")]),
    ("Alt+С: the showdown window", [alt_key("Cyrillic_es")]),
    ("Escape", [press("Escape")]),
    ("Alt+Е: the manager window", [alt_key("Cyrillic_ie")]),
    ("Tab", [press("Tab")]),
    ("Tab", [press("Tab")]),
    ("Escape", [press("Escape")]),
    ("F5: О программе", [press("F5")]),
    ("Escape", [press("Escape")]),
    ("Alt alone: the menu bar", [lone_alt]),
    ("Left: the ? menu", [press("Left")]),
    ("Down", [press("Down")]),
    ("Down", [press("Down")]),
    ("Escape", [press("Escape")]),
    ("Escape", [press("Escape")]),
    ("F1: the help page", [press("F1")]),
    ("Down", [press("Down")]),
    ("Down", [press("Down")]),
    ("Down", [press("Down")]),
    ("Escape", [press("Escape")]),
]


def main():
    steps = STEPS[: int(sys.argv[2])] if len(sys.argv) > 2 else STEPS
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
