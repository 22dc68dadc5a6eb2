"""Runs Debian's Orca with its debug log written line by line.

Orca buffers its --debug-file, so what it spoke would reach the file only
in large blocks, long after the key that caused it. Opened line-buffered,
each "SPEECH OUTPUT" line is there as soon as Orca speaks it. This file must
not be called "orca": Orca refuses to start while another process of that
name runs.
"""
import builtins
import runpy
import sys

log = sys.argv[1]
real_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
