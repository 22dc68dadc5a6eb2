"""Plays a fixed path of the game by keys and prints what Orca spoke.

Run by tools/orca-transcript.sh, which starts the display, the buses,
speech and Orca; this sends each step's keys with xdotool and collects the
"SPEECH OUTPUT" lines Orca logged until it falls silent.
"""
import re
import subprocess
import sys
import time

log_path = sys.argv[1]
# "SPEECH OUTPUT: 'Играть push button.'{'established': False}", the voice's
# settings after the quote.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+\s*)?(?:\{.*\})?\s*$")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(name):
    xdotool("key", "--clearmodifiers", name)


def alt(name):
    # Held for a moment: an Alt pressed together with the letter is missed
    # about half the times, and a lone Alt puts the focus on the menu bar.
    xdotool("keydown", "Alt_L")
    time.sleep(0.15)
    xdotool("key", name)
    time.sleep(0.15)
    xdotool("keyup", "Alt_L")


def typed(text):
    xdotool("type", "--delay", "60", text)


class Log:
    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")

    def spoken(self):
        lines = []
        for line in self.file.read().splitlines():
            match = SPOKEN.search(line)
            if match and match.group(1).strip():
                lines.append(match.group(1))
        return lines

    def until_silent(self, quiet=1.2, longest=6.0):
        heard = []
        start = last = time.monotonic()
        while time.monotonic() - start < longest:
            new = self.spoken()
            if new:
                heard += new
                last = time.monotonic()
            elif time.monotonic() - last > quiet:
                break
            time.sleep(0.1)
        return heard


def tabs(n):
    return [lambda: key("Tab")] * n


STEPS = [
    ("the name window: type a name", [lambda: typed("Иван")]),
    ("Tab to Играть", [lambda: key("Tab")]),
    ("space on Играть", [lambda: key("space")]),
    ("Enter on the flag: the first turn", [lambda: key("Return")]),
    ("Enter on the flag: a turn", [lambda: key("Return")]),
    ("Space on the flag: a turn", [lambda: key("space")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Alt+Р: the earnings window", [lambda: alt("Cyrillic_er")]),
    ("Tab", [lambda: key("Tab")]),
    ("space", [lambda: key("space")]),
    ("Tab", [lambda: key("Tab")]),
    ("space", [lambda: key("space")]),
    ("Alt+А: the leisure window", [lambda: alt("Cyrillic_a")]),
    ("Tab", [lambda: key("Tab")]),
    ("space", [lambda: key("space")]),
    ("Alt+А: the leisure window again", [lambda: alt("Cyrillic_a")]),
    ("Shift+Tab", [lambda: key("shift+Tab")]),
    ("space: the roulette", [lambda: key("space")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("Tab", [lambda: key("Tab")]),
    ("space on >", [lambda: key("space")]),
    ("Tab", [lambda: key("Tab")]),
    ("space on Ставим", [lambda: key("space")]),
    ("Shift+Tab", [lambda: key("shift+Tab")]),
    ("Shift+Tab", [lambda: key("shift+Tab")]),
    ("Shift+Tab", [lambda: key("shift+Tab")]),
    ("Shift+Tab", [lambda: key("shift+Tab")]),
    ("space", [lambda: key("space")]),
    ("Tab", [lambda: key("Tab")]),
    ("space: a bet", [lambda: key("space")]),
    ("Enter: the box, if one is up", [lambda: key("Return")]),
    ("Escape: leave the roulette", [lambda: key("Escape")]),
    ("Alt+И: the property window", [lambda: alt("Cyrillic_i")]),
    ("Escape", [lambda: key("Escape")]),
    ("Alt+С: the showdown window", [lambda: alt("Cyrillic_es")]),
    ("Escape", [lambda: key("Escape")]),
    ("Alt+Е: the manager window", [lambda: alt("Cyrillic_ie")]),
    ("Tab", [lambda: key("Tab")]),
    ("Escape", [lambda: key("Escape")]),
    ("F5: О программе", [lambda: key("F5")]),
    ("Escape", [lambda: key("Escape")]),
    ("F10: the menu bar", [lambda: key("F10")]),
    ("Left: the ? menu", [lambda: key("Left")]),
    ("Down", [lambda: key("Down")]),
    ("Down", [lambda: key("Down")]),
    ("Escape", [lambda: key("Escape")]),
    ("Escape", [lambda: key("Escape")]),
    ("F1: the help page", [lambda: key("F1")]),
    ("Down", [lambda: key("Down")]),
    ("Down", [lambda: key("Down")]),
    ("Escape", [lambda: key("Escape")]),
]


def main():
    log = Log(log_path)
    print("## the game starts")
    for line in log.until_silent(quiet=2.0, longest=10.0):
        print("   " + line)
    for title, actions in STEPS:
        log.spoken()
        for action in actions:
            action()
        print("## " + title)
        for line in log.until_silent():
            print("   " + line)


main()
