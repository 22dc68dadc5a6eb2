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


def active_title():
    done = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    return done.stdout.strip()


def alt(name, title):
    # Held for a moment: an Alt pressed together with the letter is missed
    # about half the times, and a lone Alt puts the focus on the menu bar.
    # Even so a press is missed now and then: it is tried again until the
    # window it opens is the active one.
    for _ in range(3):
        xdotool("keydown", "Alt_L")
        time.sleep(0.15)
        xdotool("key", name)
        time.sleep(0.15)
        xdotool("keyup", "Alt_L")
        time.sleep(0.6)
        if active_title() == title:
            return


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


def lone_alt():
    xdotool("keydown", "Alt_L")
    time.sleep(0.15)
    xdotool("keyup", "Alt_L")


def press(name):
    return lambda: key(name)


def path(alt, typed):
    """The fixed path, step by step: a title and its actions. alt(key,
    title) presses Alt and a menu's access key, title naming the window it
    opens; typed(text) types a text."""
    return [
        ("the name window: type a name", [lambda: time.sleep(0.5), lambda: typed("Иван")]),
        ("Tab to Играть", [press("Tab")]),
        ("space on Играть", [press("space")]),
        ("Enter on the flag: the first turn", [press("Return")]),
        ("Enter on the flag: a turn", [press("Return")]),
        ("space on the flag: a turn", [press("space")]),
    ] + [("Tab: the figures", [press("Tab")])] * 17 + [
        ("Alt+Р: the earnings window", [lambda: alt("Cyrillic_er", "Заработок")]),
        ("space on Искать", [press("space")]),
        ("Tab", [press("Tab")]),
        ("space: the offer", [press("space")]),
        ("Alt+А: the leisure window", [lambda: alt("Cyrillic_a", "Развлечься")]),
        ("space: the first pastime", [press("space")]),
        ("Alt+А: the leisure window again", [lambda: alt("Cyrillic_a", "Развлечься")]),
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
        ("Alt+И: the property window", [lambda: alt("Cyrillic_i", "Имущество")]),
        ("Alt+С from the property window: the showdown window", [lambda: alt("Cyrillic_es", "Стрелка")]),
        ("Escape: back to the property window", [press("Escape")]),
        ("Escape: back to the main window", [press("Escape")]),
        ("Alt+Е: the manager window", [lambda: alt("Cyrillic_ie", "Менеджер")]),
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
    steps = path(alt, typed)
    steps = steps[: int(sys.argv[2])] if len(sys.argv) > 2 else steps
    log = Log(log_path)
    print("## the game starts")
    for line in log.until_silent(quiet=2.0, longest=10.0):
        print("   " + line)
    for title, actions in steps:
        log.spoken()
        for action in actions:
            action()
        print("## " + title)
        for line in log.until_silent():
            print("   " + line)


if __name__ == "__main__":
    main()
