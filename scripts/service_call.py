#!/usr/bin/env python3
"""The caller of scripts/service-check: on the board the installed unit runs, under its hardening, she
applies (the check's board makes new callers sysops), runs the HELLO door, uploads a file and downloads
it again with lrzsz, and uses the sysop menu's pseudo-shell: a DOS command through the shims, the
account it runs as, and a write outside the board directory, which must be refused. Exits non-zero,
saying where, when anything is not as it should be."""
import os
import random
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "soak"))
from board import wait_until_answered   # noqa: E402
from caller import Line, apply as apply_as, transfer   # noqa: E402

SECTION = "UL/DL [General Files]: "
SHELL = "DOS Psuedo Shell - Use EXTREME caution with this command."


def step(text):
    print("service-check: " + text, flush=True)


def apply(line):
    line.answer("", "N")
    apply_as(line, "Service Check", "hardened")
    line.answer("Display User and System Stats (Y/n)? ", "N")
    while True:
        seen = line.wait_for("MAIN MENU: ", "Press RETURN: ", "EMAIL: ", "-- More")
        if seen == "MAIN MENU: ":
            line.mark -= len(seen)
            return
        line.type({"Press RETURN: ": "\r", "EMAIL: ": "A", "-- More": "\r"}[seen])


def door(line):
    line.answer("MAIN MENU: ", "D")
    line.answer("DOOR MENU: ", "hello\r")
    line.wait_for("Type a line and press ENTER: ")
    line.type("under the unit\r")
    line.wait_for("You typed: under the unit")
    line.answer("DOOR MENU: ", "q\r")
    step("the HELLO door ran and echoed the caller's line")


def transfers(line, work):
    data = random.Random(21).randbytes(150000)
    with open(os.path.join(work, "upload.bin"), "wb") as f:
        f.write(data)
    line.answer("MAIN MENU: ", "X")
    if line.wait_for("UL/DL [All]: ", SECTION) != SECTION:
        line.answer("", "S")
        line.answer("Select Transfer Section: ", "A")
        line.wait_for(SECTION)
    line.answer("", "U")
    line.answer("File Name  : ", "SVCCHECK.BIN\r")
    line.answer("Description: ", "Sent under the service unit\r")
    line.wait_for("Enter Send mode now. Ctrl X will Abort.")
    if transfer(line, ["sz", "-b", "-q", "upload.bin"], work) != 0:
        raise SystemExit("service-check: the upload's sz failed")
    line.wait_for("Bytes Recvd   : %d\r\n" % len(data))
    step("uploaded %d bytes with ZMODEM" % len(data))
    line.answer(SECTION, "D")
    line.answer("Download File #: ", "3\r")
    line.answer("DL Command: ", "D")
    line.wait_for("Enter Receive mode now. Ctrl X twice will Abort.")
    received = os.path.join(work, "received")
    os.mkdir(received)
    if transfer(line, ["rz", "-b", "-q"], received) != 0:
        raise SystemExit("service-check: the download's rz failed")
    line.wait_for("Total DL Bytes: ")
    with open(os.path.join(received, "SVCCHECK.BIN"), "rb") as f:
        if f.read() != data:
            raise SystemExit("service-check: the download arrived changed")
    step("downloaded it again with ZMODEM, byte for byte")
    line.answer(SECTION, "M")


def shell_command(line, command):
    """The command's output, as the pseudo-shell shows it."""
    line.wait_for(">")
    start = len(line.got)
    line.answer("", command + "\r")
    while line.wait_for(SHELL, "-- More") != SHELL:
        line.type("\r")
    return line.got[start:].decode("latin-1")


def pseudo_shell(line):
    line.answer("MAIN MENU: ", "^")
    line.answer("SYSOP MENU: ", "S")
    line.wait_for(SHELL)
    listing = shell_command(line, "DIR ORVACFG.DAT")
    if "ORVACFG.DAT" not in listing:
        raise SystemExit("service-check: DIR listed no ORVACFG.DAT: %r" % listing)
    account = shell_command(line, "id -un")
    if "orvanet" not in account:
        raise SystemExit("service-check: the shell does not run as orvanet: %r" % account)
    refused = shell_command(line, "touch /usr/local/share/orvanet/written 2>&1 || echo REFUSED")
    if "REFUSED" not in refused:
        raise SystemExit("service-check: a write outside the board directory went through: %r" % refused)
    step("the pseudo-shell ran DIR through the shims, as orvanet, and could not write to /usr/local")
    line.wait_for(">")
    line.answer("", "\r")
    line.answer("SYSOP MENU: ", "Q")


def main():
    port = int(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        line = wait_until_answered(port, Line)
        try:
            apply(line)
            door(line)
            transfers(line, work)
            pseudo_shell(line)
            line.answer("MAIN MENU: ", "G")
            line.answer("(N/y/abort)? ", "N")
            line.wait_for_close()
        finally:
            line.hang_up()
    step("the call ended with the goodbye")


if __name__ == "__main__":
    main()
